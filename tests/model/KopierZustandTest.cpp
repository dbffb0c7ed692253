// The copy switches as the settings store them, and the change report.

#include "model/KopierZustand.h"

#include "model/ClassPfad.h"

#include <gtest/gtest.h>

namespace {

// Writes the given values into places 0, 1, 2 and so on in order. Places not reached keep the 0 of
// the value-initialised list.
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
    // KopText writes every place, trailing zeros included, comma-separated with no spaces, so an
    // all-zero list still gives fourteen pieces.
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
    // Presetting every place to 1 makes any place that KopLesen leaves alone show up as 1 in the
    // expected list.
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
    // Each case starts from its own copy of vorher, so the result shows both the places read and
    // the places skipped. "1, 1 ,0" shows that spaces around a piece are tolerated.
    for (const Fall &f : faelle) {
        KopChkListe k = f.vorher;
        KopLesen(QString::fromUtf8(f.text), k);
        EXPECT_EQ(k, f.erwartet) << f.text;
    }
}

TEST(KopierZustand, SelectionModeAndRows)
{
    // Only 1 reads as 1; 0, 5 and -1 all read as 0.
    EXPECT_EQ(KpTLesen(1), 1);
    EXPECT_EQ(KpTLesen(0), 0);
    EXPECT_EQ(KpTLesen(5), 0);
    EXPECT_EQ(KpTLesen(-1), 0);

    // KopZeilen keeps the first thirteen places, each reduced to 1 or 0, so the 3 in place 1
    // becomes 0. It drops place 13, which is why the trailing 1 is missing from the result.
    const KopierZeilen z = KopZeilen(Liste({1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(z, (KopierZeilen{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(KopierZustand, ReportOffersOnlyARealChange)
{
    // Melden always stores the number, the old value and the new value. It returns true only when
    // the two values differ, and the number 8 is still kept for the refused report.
    KopAenderung a;
    EXPECT_TRUE(a.Melden(9, -1, 2000));
    EXPECT_EQ(a.Nr, 9);
    EXPECT_EQ(a.Alt, -1);
    EXPECT_EQ(a.Neu, 2000);
    EXPECT_FALSE(a.Melden(8, 1, 1));
    EXPECT_EQ(a.Nr, 8);
}

TEST(KopierZustand, ChangeReachesOnlyQualifyingPaths)
{
    struct Fall
    {
        const char *was;
        int32_t nr, alt, neu;
        int32_t wkz, typ, feld; // the path before
        int32_t erwartet;       // its field after
        bool neuRechnen;
    };
    // The current path has tool 2.
    const Fall faelle[] = {
        {"own old depth", 1, 5000, 6000, 2, 0, 5000, 6000, true},
        {"depth from the tool", 1, 5000, 6000, 2, 0, -1, -1, true},
        {"another own depth", 1, 5000, 6000, 2, 0, 4000, 4000, true},
        {"another tool", 1, 5000, 6000, 3, 0, 5000, 5000, false},
        {"finishing XY on a point", 4, 0, 300, 2, 2, 0, 0, true},
        {"finishing XY on a closed path", 4, 0, 300, 2, 1, 0, 300, true},
        {"pocket on an open path", 7, 0, 2, 2, 0, 0, 0, true},
        {"pocket on a closed path", 7, 0, 2, 2, 1, 0, 2, true},
        {"side on a point", 8, 0, 1, 2, 2, 0, 0, true},
        {"full finishing back to the tool", 12, 1, -1, 2, 1, 1, -1, true},
    };
    // Each case builds a fresh path with its tool, kind and field, reports the change, then checks
    // both the return value and the field.
    for (const Fall &f : faelle) {
        ClassPfad p;
        p.WkzNr(f.wkz);
        p.PfadTyp = f.typ;
        *KopFeld(p, f.nr) = f.feld;
        KopAenderung a;
        a.Melden(f.nr, f.alt, f.neu);
        EXPECT_EQ(DatenAendern(a, 2, p), f.neuRechnen) << f.was;
        EXPECT_EQ(*KopFeld(p, f.nr), f.erwartet) << f.was;
    }
}

TEST(KopierZustand, ToolChangeTakesThePathsOfTheOldTool)
{
    KopAenderung a;
    // Number 0 is the tool number: the report 3 to 5 moves paths still on tool 3 to tool 5 and
    // leaves tool 4 alone. KopFeld has no field for number 13 and gives nullptr.
    a.Melden(0, 3, 5);
    ClassPfad alt, ander;
    alt.WkzNr(3);
    ander.WkzNr(4);
    // The current path already carries tool 5.
    EXPECT_TRUE(DatenAendern(a, 5, alt));
    EXPECT_EQ(alt.WkzNr(), 5);
    EXPECT_FALSE(DatenAendern(a, 5, ander));
    EXPECT_EQ(ander.WkzNr(), 4);
    EXPECT_EQ(KopFeld(alt, 13), nullptr);
}
