// The copy switches as the settings store them, and the change report.

#include "model/KopierZustand.h"

#include <gtest/gtest.h>

namespace {

KopChkListe Liste(std::initializer_list<int32_t> werte)
{
    KopChkListe k{};
    size_t i = 0;
    for (int32_t v : werte)
        k[i++] = v;
    return k;
}

} // namespace

TEST(KopierZustand, KopWrittenAsFourteenPlaces)
{
    EXPECT_EQ(KopText(Liste({1, 1, 1})), "1,1,1,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(KopText(KopChkListe{}), "0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Place 13 has no row but travels through.
    KopChkListe k{};
    KopLesen("0,0,0,0,0,0,0,0,0,0,0,0,0,1", k);
    EXPECT_EQ(k[13], 1);
    EXPECT_EQ(KopText(k), "0,0,0,0,0,0,0,0,0,0,0,0,0,1");
}

TEST(KopierZustand, KopReadPieceByPiece)
{
    struct Fall
    {
        const char *text;
        KopChkListe vorher, erwartet;
    };
    const KopChkListe eins = Liste({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    const Fall faelle[] = {
        {"1,0,1", {}, Liste({1, 0, 1})},
        // Places beyond the last piece keep what they held.
        {"0", eins, Liste({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"", eins, eins},
        // Anything but 1 is off, and stored as 0.
        {"2,1,-1,7", {}, Liste({0, 1, 0, 0})},
        // A piece that is no number leaves its place alone.
        {"x,1,,1", eins, eins},
        {"1, 1 ,0", {}, Liste({1, 1, 0})},
        // More than fourteen pieces: the rest is dropped.
        {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", {}, eins},
    };
    for (const Fall &f : faelle) {
        KopChkListe k = f.vorher;
        KopLesen(QString::fromUtf8(f.text), k);
        EXPECT_EQ(k, f.erwartet) << f.text;
    }
}

TEST(KopierZustand, SelectionModeAndRows)
{
    EXPECT_EQ(KpTLesen(1), 1);
    EXPECT_EQ(KpTLesen(0), 0);
    EXPECT_EQ(KpTLesen(5), 0);
    EXPECT_EQ(KpTLesen(-1), 0);

    const KopierZeilen z = KopZeilen(Liste({1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(z, (KopierZeilen{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(KopierZustand, ReportOffersOnlyARealChange)
{
    KopAenderung a;
    EXPECT_TRUE(a.Melden(9, -1, 2000));
    EXPECT_EQ(a.Nr, 9);
    EXPECT_EQ(a.Alt, -1);
    EXPECT_EQ(a.Neu, 2000);
    EXPECT_FALSE(a.Melden(8, 1, 1));
    EXPECT_EQ(a.Nr, 8);
}
