#pragma once
// The call stack at this moment, as the protocol keeps it after an error that
// nothing caught.

#include <QStringList>

// One entry a frame, innermost first, from the caller of this function on;
// `auslassen` drops that many more frames (the reporting code's own). An
// entry is the demangled function name where the frame's module exports it,
// else the module and the offset into it.
QStringList Aufrufstapel(int auslassen = 0);
