#pragma once
// Numeric ground rules shared by every subsystem: the no-value marker, the
// one real-to-Int32 conversion, and the decimal turn constants the system
// compares against (never the exact multiples of pi).

#include <cstdint>

inline constexpr int32_t KeinWert = INT32_MIN; // no-value marker -2147483648

inline constexpr double ViertelDrehung = 1.570796327;
inline constexpr double HalbeDrehung = 3.141592654;
inline constexpr double GanzeDrehung = 6.283185307;
inline constexpr double AchtelDrehung = 0.7853981635;

// Truncates toward zero; NaN or a value outside the Int32 range gives KeinWert.
// (A plain static_cast of an out-of-range double is undefined behaviour.)
inline int32_t ZuInt32(double v)
{
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return KeinWert;
    return static_cast<int32_t>(v);
}

// A 64-bit sum brought into the Int32 range, held at its nearer end.
inline int32_t Int32Begrenzt(int64_t v)
{
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

// Rounds half away from zero, with the same no-value rule.
int32_t RundeInt32(double v);

// Int32 sums and differences that the system lets wrap (a relative entry added
// to the no-value marker). Done in unsigned arithmetic, so defined in any build.
inline int32_t AddWrap(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t SubWrap(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t MulWrap(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The platform's text-to-integer reading of stored values: optional blanks,
// an optional sign, then digits up to the first other character. No digits
// gives 0; a number beyond Int32 is clamped to its range.
int32_t TextZuInt(const class QString &s);
