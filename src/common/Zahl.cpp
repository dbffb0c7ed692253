/*
 * Rounds reals to Int32 and reads leading integers from text, with both results range-checked.
 */
#include "common/Zahl.h"

#include <QString>
#include <cmath>

int32_t RundeInt32(double v)
{
    if (std::isnan(v))
        return KeinWert;
    return ZuInt32(std::round(v));
}

int32_t TextZuInt(const QString &s)
{
    int i = 0;
    const int n = s.size();
    while (i < n && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool neg = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        neg = s[i] == u'-';
        ++i;
    }
    int64_t v = 0;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') {
        // Digits stop accumulating once v reaches 10^10, so the int64 cannot overflow; such a
        // value still clamps, for example "-9999999999" gives INT32_MIN.
        if (v < 10000000000LL)
            v = v * 10 + (s[i].unicode() - u'0');
        ++i;
    }
    if (neg)
        v = -v;
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}
