#pragma once
#include <QString>

// The last machine status letter the controller reported.
inline QString MaschStatusText;
