/*
 * Parses the line-dividing length by hand and keeps a typed perforation depth or radius
 * non-negative.
 */
#include "model/KonturEingabe.h"

#include "common/Zahl.h"

#include <algorithm>

int32_t MaxLaengeEingabe(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool minus = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        minus = t[i] == '-';
        ++i;
    }
    int64_t v = 0;
    // Only ASCII digits count. The running value is capped at 1000000, so "99999999" cannot
    // overflow and still clamps to 1000.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i)
        v = std::min<int64_t>(v * 10 + (t[i].unicode() - '0'), 1000000);
    if (minus)
        v = -v;
    // Negative numbers and 0 become 1.
    return static_cast<int32_t>(std::clamp<int64_t>(v, 1, 1000));
}

int32_t NichtNegativ(int32_t alt, int32_t eingabe)
{
    if (eingabe == KeinWert)
        return alt;
    return std::max(eingabe, 0);
}
