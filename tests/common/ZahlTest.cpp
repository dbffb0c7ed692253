/*
 * Tests ZuInt32, which truncates toward zero and gives KeinWert for NaN, infinities and values
 * outside int32. -2147483648.0 also gives KeinWert. AddWrap and SubWrap wrap on overflow.
 * TextZuInt reads the leading whole number, gives 0 when there is none and caps overflow.
 */
#include "common/Zahl.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>

TEST(Zahl, ZuInt32TruncatesAndMarksWhatDoesNotFit)
{
    struct Fall { double v; int32_t erwartet; };
    const Fall faelle[] = {
        {1.9, 1}, {-1.9, -1}, {1004.9999999999999, 1004}, {2147483647.0, 2147483647},
        {2147483647.9, 2147483647}, {2147483648.0, KeinWert}, {-2147483648.0, KeinWert},
        {-2147483648.5, KeinWert}, {-2147483649.0, KeinWert}, {std::nan(""), KeinWert},
        {INFINITY, KeinWert}, {-INFINITY, KeinWert},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(ZuInt32(f.v), f.erwartet) << f.v;
}

TEST(Zahl, WrappingSumsOfTheNoValueMarker)
{
    // -2147478648 is INT32_MIN + 5000, so KeinWert here behaves as INT32_MIN.
    EXPECT_EQ(AddWrap(KeinWert, 5000), -2147478648);
    EXPECT_EQ(AddWrap(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(SubWrap(INT32_MIN, 1), INT32_MAX);
}

TEST(Zahl, TextZuIntReadsTheLeadingNumber)
{
    EXPECT_EQ(TextZuInt("42"), 42);
    EXPECT_EQ(TextZuInt("-42,5"), -42);
    EXPECT_EQ(TextZuInt(""), 0);
    EXPECT_EQ(TextZuInt("+"), 0);
    // A number too far below range is capped at INT32_MIN.
    EXPECT_EQ(TextZuInt("-99999999999999999999"), INT32_MIN);
}
