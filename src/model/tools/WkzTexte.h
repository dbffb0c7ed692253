#pragma once
// Texts the tool models show: kind names and lengths in millimetres.

#include <QString>
#include <cstdint>

// Short kind name with its trailing blank in the current language; "- " for a
// kind outside 0..6.
QString WkzTypKurzText(int32_t typ);
// Long kind name in the current language; "-" outside 0..6.
QString WkzTypText(int32_t typ);

// Millimetres with two and three decimals, "." as decimal point.
QString WkzMmText2(int32_t tausendstel);
QString WkzMmText3(int32_t tausendstel);
