/*
 * Checks PfadAnzeigeWerteBerechnen, which turns one path and its tool into what the path panel
 * shows: texts, own-versus-preset marks, yellow warnings, icon numbers and which control groups
 * are enabled. Every case builds its path through the fixture's Pfad, which configures tool 1 in
 * the shared WkzListe. Tool presets set before calling Pfad therefore carry into the result. The
 * last test goes through ClassPfad::DatenAnzeigen and replaced PrjPanels callbacks to see when a
 * redisplay actually reaches the panel.
 */
#include "model/PfadAnzeige.h"

#include "common/Sprache.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "storage/EinstStruct.h"

#include <gtest/gtest.h>

namespace {

class PfadAnzeigeTest : public ::testing::Test
{
protected:
    // Returns a reference into the shared WkzListe, so a change made here reaches every later
    // lookup of that tool within the same test.
    ClassWkz &Wkz(int32_t nr) { return *WkzListe[static_cast<size_t>(nr)]; }

    // A cutter of radius 1.5 mm, presets 0; the path milled outside, depth 5 mm own.
    ClassPfad Pfad()
    {
        // Only type and radius are set here; the tool's other presets keep whatever the shared
        // list holds.
        Wkz(1).WkzTyp(1);
        Wkz(1).Radius = 1500;
        ClassPfad p;
        p.WkzNr(1);
        p.PfadTyp = 1;
        p.WkzFrsPos = 1;
        p.WkzTiefe(5000);
        p.WkzSchlichtXY(0);
        p.WkzSchlichtZ(0);
        p.WkzVorschubProz = 100;
        return p;
    }
};

} // namespace

TEST_F(PfadAnzeigeTest, YellowMarksValuesThatDoNotFit)
{
    struct Fall
    {
        const char *Name;
        int32_t Tiefe, Eil, SchlichtZ, SchlichtXY, Material;
        bool TiefeGelb, EilGelb, ZGelb, XYGelb;
    } faelle[] = {
        {"depth 5 = rapid 3 + Z 2: all three", 5000, 3000, 2000, 0, 20000, true, true, true, false},
        {"depth 5 = Z 5 without rapid depth", 5000, 0, 5000, 0, 20000, true, false, true, false},
        {"depth equal to the material", 5000, 0, 0, 0, 5000, false, false, false, false},
        {"deeper than the material", 5010, 0, 0, 0, 5000, true, false, false, false},
        {"depth just above rapid + Z", 5001, 3000, 2000, 0, 20000, false, false, false, false},
        {"XY allowance equal to the radius", 5000, 0, 0, 1500, 20000, false, false, false, true},
        {"XY allowance just below", 5000, 0, 0, 1499, 20000, false, false, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        ClassPfad p = Pfad();
        p.WkzTiefe(f.Tiefe);
        p.WkzEilTiefe = f.Eil;
        p.WkzSchlichtZ(f.SchlichtZ);
        p.WkzSchlichtXY(f.SchlichtXY);
        // Depth 5000 against rapid 3000 plus Z 2000 does not exceed the sum, so depth, rapid depth
        // and Z turn yellow; 5001 clears all three. A part that is 0 is never marked. Depth 5010
        // over material 5000 marks only the depth, and XY turns yellow once it reaches the 1500
        // radius.
        const PfadAnzeigeWerte w = PfadAnzeigeWerteBerechnen(p, true, f.Material);
        EXPECT_EQ(w.TiefeGelb, f.TiefeGelb);
        EXPECT_EQ(w.EilTiefeGelb, f.EilGelb);
        EXPECT_EQ(w.SchlichtZGelb, f.ZGelb);
        EXPECT_EQ(w.SchlichtXYGelb, f.XYGelb);
    }
    // Milled on the contour the allowance in force is 0, while the field shows the stored one.
    ClassPfad p = Pfad();
    p.WkzFrsPos = 0;
    p.WkzSchlichtXY(3000);
    PfadAnzeigeWerte w = PfadAnzeigeWerteBerechnen(p, true, 20000);
    EXPECT_FALSE(w.SchlichtXYGelb);
    EXPECT_EQ(w.SchlichtXY.Text, "3.00");
    Wkz(1).Radius = 0;
    // With radius 0 the allowance in force, 0, now reaches the radius and turns yellow, while the
    // shown text still comes from the stored 3000.
    EXPECT_TRUE(PfadAnzeigeWerteBerechnen(p, true, 20000).SchlichtXYGelb);
    // Values near the ends of the number range do not wrap in the sum.
    p = Pfad();
    p.WkzEilTiefe = 2147483000;
    p.WkzSchlichtZ(2147483000);
    // The exact sum of 2147483000 and 2147483000 lies beyond the int32 range, yet depth and rapid
    // depth are still marked against the 5000 depth.
    w = PfadAnzeigeWerteBerechnen(p, true, 20000);
    EXPECT_TRUE(w.TiefeGelb);
    EXPECT_TRUE(w.EilTiefeGelb);
}

TEST_F(PfadAnzeigeTest, PocketCaptionAndIconByKind)
{
    struct Fall
    {
        int32_t Tasche;
        const char *Text;
        int32_t Icon;
    } faelle[] = {
        {0, "Aus", 29},
        {2, "Mit Inseln", 31},
        {3, "Stempel;Erhaben", 32},
        {4, "Stempel;Vertieft", 33},
        {5, "Spirale", 34},
        {6, "Aus", -1},  // from a damaged file: entry 0 and no icon
        {-3, "Aus", -1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Tasche);
        ClassPfad p = Pfad();
        p.Tasche = f.Tasche;
        // Kinds 0 and 2 to 5 get their own caption and icons 29 and 31 to 34. Kinds 6 and -3 fall
        // back to the first caption but get icon -1, so only the icon tells a damaged value from
        // kind 0.
        const PfadAnzeigeWerte w = PfadAnzeigeWerteBerechnen(p, true, 20000);
        EXPECT_EQ(w.TascheAuswahl, QString::fromUtf8(f.Text));
        EXPECT_EQ(w.TascheIcon, f.Icon);
    }
}

TEST_F(PfadAnzeigeTest, OwnValuesAndPresetsAreMarked)
{
    // The path's -1 fields follow these presets: depth 6000 and post-machining 0.
    Wkz(1).VorgTiefe = 6000;
    Wkz(1).VorgNachBearb = 0;
    ClassPfad p = Pfad();
    p.WkzTiefe(-1);
    p.mWkzAbstechen = 1000;
    p.mWkzNachBearb = -1;
    PfadAnzeigeWerte w = PfadAnzeigeWerteBerechnen(p, true, 20000);
    // Depth -1 shows the tool's 6000 as "6.00" and is not marked own, while the cut-off 1000 is
    // the path's own.
    EXPECT_EQ(w.Tiefe.Text, "6.00");
    EXPECT_FALSE(w.Tiefe.Eigen);
    EXPECT_TRUE(w.Abstechen.Eigen);
    // A value taken from the tool is shown with the "Wkz:" prefix; an own value of 1 shows its
    // plain caption.
    EXPECT_EQ(w.NachBearb.Text, "Wkz:Aus");
    EXPECT_FALSE(w.NachBearb.Eigen);
    p.mWkzNachBearb = 1;
    w = PfadAnzeigeWerteBerechnen(p, true, 20000);
    EXPECT_EQ(w.NachBearb.Text, QString::fromUtf8("Fert-Rückw"));
    EXPECT_TRUE(w.NachBearb.Eigen);
    // Rapid depth 0 shows as "0.00" and feed 100 as "100 %". The tool caption is the tool's name
    // followed by one space.
    EXPECT_EQ(w.EilTiefe, "0.00");
    EXPECT_EQ(w.Vorschub, "100 %");
    EXPECT_EQ(w.WkzAuswahl, Wkz(1).Name() + " ");
}

TEST_F(PfadAnzeigeTest, FullFinishingOnlyWithAnXYAllowance)
{
    ClassPfad p = Pfad();
    p.mWkzGanzSchlichtXY = 1;
    PfadAnzeigeWerte w = PfadAnzeigeWerteBerechnen(p, true, 20000);
    // With XY allowance 0 the control is off and shows the first caption, although the own choice
    // 1 stays marked own. An allowance of 200 enables it and shows the caption for 1.
    EXPECT_FALSE(w.GanzSchlichtAn);
    EXPECT_EQ(w.GanzSchlicht.Text, "Wie Abstechen");
    EXPECT_TRUE(w.GanzSchlicht.Eigen);
    p.WkzSchlichtXY(200);
    w = PfadAnzeigeWerteBerechnen(p, true, 20000);
    EXPECT_TRUE(w.GanzSchlichtAn);
    EXPECT_EQ(w.GanzSchlicht.Text, "Ganze Tiefe");
    p.mWkzGanzSchlichtXY = 4; // not a choice: entry 0
    EXPECT_EQ(PfadAnzeigeWerteBerechnen(p, true, 20000).GanzSchlicht.Text, "Wie Abstechen");
}

TEST_F(PfadAnzeigeTest, PathKindSwitchesPocketIslandAndContourGroups)
{
    struct Fall
    {
        int32_t Typ, FrsPos, Insel;
        bool Geschlossen, KeineInsel, Ecken, Gruppen;
        int32_t Buendig;
    } faelle[] = {
        {1, 1, 1, true, true, true, true, -1},
        {1, -1, 0, true, false, true, true, -1},
        {1, 1, 7, true, false, true, true, -1}, // only 1 ticks the box
        {0, 0, 0, false, true, false, true, 1},  // open: the box ticked, flush ends in force
        {2, 1, 0, false, true, true, false, -1}, // a point: no contour groups
    };
    // The tool presets flush ends to 1, and every case sets the path to -1, so BuendigEigen stays
    // false. Only the open path shows index 1; the others give -1.
    Wkz(1).VorgBuendig = 1;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Typ * 100 + f.FrsPos * 10 + f.Insel);
        ClassPfad p = Pfad();
        p.PfadTyp = f.Typ;
        p.WkzFrsPos = f.FrsPos;
        p.IstKeineInsel = f.Insel;
        p.mWkzBuendig = -1;
        // Closed means kind 1, and corners are on for every kind except the open kind 0.
        // KeineInsel is ticked for IstKeineInsel exactly 1 or for any path that is not closed. The
        // contour groups are off only on a point.
        const PfadAnzeigeWerte w = PfadAnzeigeWerteBerechnen(p, true, 20000);
        EXPECT_EQ(w.Geschlossen, f.Geschlossen);
        EXPECT_EQ(w.KeineInsel, f.KeineInsel);
        EXPECT_EQ(w.EckenAn, f.Ecken);
        EXPECT_EQ(w.KonturGruppenAn, f.Gruppen);
        EXPECT_EQ(w.IndexButBuendig, f.Buendig);
        EXPECT_FALSE(w.BuendigEigen);
    }
}

TEST_F(PfadAnzeigeTest, CornerIconsFollowTheValuesInForce)
{
    Wkz(1).VorgEckeAbrunden = 0;
    Wkz(1).VorgEckeInnen = 1;
    ClassPfad p = Pfad();
    p.mWkzEckeAbrunden = -1;
    p.mWkzEckeInnen = -1;
    PfadAnzeigeWerte w = PfadAnzeigeWerteBerechnen(p, true, 20000);
    // Both corner fields follow the tool: rounding preset 0 gives icon 23 and inside preset 1
    // gives icon 26, shown as "Wkz.Ein".
    EXPECT_EQ(w.IcoEckeAbrunden, 23);
    EXPECT_FALSE(w.EckeAbrunden.Eigen);
    EXPECT_EQ(w.IcoEckeInnen, 26);
    EXPECT_EQ(w.EckeInnen, "Wkz.Ein");
    p.mWkzEckeAbrunden = 500;
    p.mWkzEckeInnen = 0;
    // False as the second argument gives the preview colour. Own rounding 500 shows as ".50" with
    // no leading zero, with icon 24, and own inside 0 gives icon 25.
    w = PfadAnzeigeWerteBerechnen(p, false, 20000);
    EXPECT_EQ(w.IcoEckeAbrunden, 24);
    EXPECT_EQ(w.EckeAbrunden.Text, ".50");
    EXPECT_TRUE(w.EckeAbrunden.Eigen);
    EXPECT_EQ(w.IcoEckeInnen, 25);
    EXPECT_EQ(w.Farbe, PfadFarbeVorschau);
}

TEST_F(PfadAnzeigeTest, APreviewOfThePathShownLastDoesNothing)
{
    AktPrj = std::make_shared<ClassPrj>();
    int32_t werte = 0, pruefungen = 0;
    QList<std::pair<int32_t, bool>> labels;
    // The callbacks count panel updates, project checks and number labels, so a skipped display
    // leaves no trace in any of them.
    PrjPanels.PfadWerteAnzeigen = [&](const PfadAnzeigeWerte &) { ++werte; };
    PrjPanels.TesteProjekt = [&] { ++pruefungen; };
    PrjPanels.PfadNrAnzeigen = [&](int32_t nr, bool a) { labels.append({nr, a}); };
    ClassPfad p = Pfad();
    p.PfadNr = 0;
    // Nothing was shown yet, and the number remembered is 0.
    p.DatenAnzeigen(false);
    EXPECT_EQ(werte, 0);
    EXPECT_EQ(pruefungen, 0);
    // True forces the display each time, so two calls give two panel updates and two checks.
    p.DatenAnzeigen(true);
    p.DatenAnzeigen(true);
    EXPECT_EQ(werte, 2);
    EXPECT_EQ(pruefungen, 2);
    ClassPfad q = Pfad();
    q.PfadNr = 4;
    // The first display of path 4 goes through and records 4 in PfadNrAngezeigt. The repeat finds
    // that number and is skipped, label included, which is why only three labels arrive.
    q.DatenAnzeigen(false);
    q.DatenAnzeigen(false);
    EXPECT_EQ(werte, 3);
    EXPECT_EQ(PfadNrAngezeigt, 4);
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels.back(), std::make_pair(4, false));
}
