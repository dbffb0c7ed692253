// The contour page's typed entries.

#include "common/Zahl.h"
#include "model/KonturEingabe.h"

#include <gtest/gtest.h>

// The cases show leading spaces and a plus sign are read and reading stops at the first non-digit.
// Any result below 1 becomes 1, so "", "abc", "0" and "-5" give 1. Anything above 1000, up to an
// overlong number, gives 1000.
TEST(KonturEingabe, MaxLaengeNimmtDieFuehrendeGanzeZahlImBereich)
{
    struct Fall
    {
        const char *Text;
        int32_t Erwartet;
    } faelle[] = {
        {"12", 12},   {"  12 ", 12}, {"12.5", 12},  {"12mm", 12}, {"", 1},     {"abc", 1}, {"0", 1},
        {"-5", 1},    {"+7", 7},     {"5000", 1000}, {"1000", 1000}, {"99999999999999", 1000}, {"1", 1},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(MaxLaengeEingabe(QString::fromUtf8(f.Text)), f.Erwartet) << f.Text;
}

TEST(KonturEingabe, TiefeUndRadiusNieNegativKeinWertAendertNichts)
{
    EXPECT_EQ(NichtNegativ(1000, 1500), 1500);
    EXPECT_EQ(NichtNegativ(1000, 0), 0);
    // Only KeinWert keeps the first argument; every other negative is clamped to 0, so -1 and -250
    // both give 0.
    EXPECT_EQ(NichtNegativ(1000, -1), 0); // not "the tool's preset"
    EXPECT_EQ(NichtNegativ(1000, -250), 0);
    EXPECT_EQ(NichtNegativ(1000, KeinWert), 1000);
}
