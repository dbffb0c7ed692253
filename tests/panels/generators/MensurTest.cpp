// The fret-scale generator without its page: slot lists, slot paths, set-up
// of a project, saw passes and the project block.

#include "GeneratorFixture.h"

#include "common/Dict.h"
#include "machine/MaschUI.h"
#include "model/project/NutzEinteil.h"

namespace {

// Fixture for the fret-scale generator `M()` on project `P()`. Each test starts with tool 3
// selected. The project and its first group are marked with special function 1, the fret scale,
// and that group becomes the scale group `CGrpMens`. Tests of the even grid switch both marks to
// 2.
class MensurTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        Wkz(3, 5, 300);
        M().WkzNr(3);
        P().HatSpezFkt = 1;
        P().CGrpMens = P().ClsGrp.front();
        P().CGrpMens->IstSpezFkt = 1;
    }

    // Sets the three inputs that every fret-scale list depends on. All values are in thousandths
    // of a millimetre, so 650000 is a 650 mm scale and 10000 is a 10 mm left margin.
    void Mensur(int32_t mensur, int32_t buende, int32_t rand)
    {
        M().Mensur = mensur;
        M().AnzBuende = buende;
        M().RandLinks = rand;
    }
};

} // namespace

TEST_F(MensurTest, FretScaleSlotList)
{
    // One row per variant: the shift, offset, clearing and radius inputs, the expected absolute
    // slot positions, the remaining-length texts, and the expected total board length.
    struct Fall
    {
        const char *Name;
        int32_t Versatz, Offset, Ausraeumen, Radius;
        std::vector<int32_t> Pos;
        std::vector<QString> Rest;
        int32_t GesLaenge;
    };
    const Fall faelle[] = {
        {"plain", 0, 0, 0, 300, {10000, 46482, 80916, 113417}, {"650.00", "613.52", "579.08", "546.58"}, 113717},
        // The frets move, the scale origin stays and so do the remaining lengths.
        {"offset", 0, 1, 0, 300, {10000, 46782, 81216, 113717}, {"650.00", "613.52", "579.08", "546.58"}, 114017},
        {"shift", 3000, 0, 0, 300, {10000, 13000, 49482, 83916, 116417},
         {"653.00", "650.00", "613.52", "579.08", "546.58"}, 116717},
        // The first gap cleared in passes under 1.8 radii apart, in single precision.
        {"clear r300", 3000, 0, 1, 300,
         {10000, 10428, 10857, 11285, 11714, 12142, 12571, 13000, 49482, 83916, 116417},
         {"653.00", "", "", "", "", "", "", "650.00", "613.52", "579.08", "546.58"}, 116717},
        {"clear r0", 3000, 0, 1, 0, {10000, 13000, 49482, 83916, 116417},
         {"653.00", "650.00", "613.52", "579.08", "546.58"}, 116417},
        {"clear r500", 3000, 0, 1, 500, {10000, 10750, 11500, 12250, 13000, 49482, 83916, 116417},
         {"653.00", "", "", "", "650.00", "613.52", "579.08", "546.58"}, 116917},
    };
    // Every case sets all its inputs again, because `DatenAnzeigen` rebuilds the list from the
    // current fields. Values left from the previous case would otherwise leak in. In "plain", 3
    // frets give 4 slots: the scale origin at the margin plus one per fret. The remaining length
    // is the scale minus the distance from the origin: 650000 - (46482 - 10000) = 613518, shown as
    // "613.52".
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        Mensur(650000, 3, 10000);
        M().Versatz = f.Versatz;
        M().Offset = f.Offset;
        M().Ausraeumen = f.Ausraeumen;
        M().CWkz->Radius = f.Radius;
        // The project is set narrower than the board on purpose, so the check below sees it
        // widened to `GesLaenge`.
        P().GroesseX(100000);
        M().DatenAnzeigen();
        EXPECT_EQ(Positionen(M().MensPos), f.Pos);
        std::vector<QString> rest;
        for (const StrucMensur &s : M().MensPos)
            rest.push_back(s.RestMensur);
        EXPECT_EQ(rest, f.Rest);
        // In every case the total is the last slot plus the radius: 113417 + 300 = 113717 for
        // "plain", and exactly 116417 for "clear r0".
        EXPECT_EQ(M().GesLaenge, f.GesLaenge);
        EXPECT_EQ(P().GroesseX(), f.GesLaenge); // the project grows to the board
        // The value table has one row per slot, clearing passes included. Scale mode uses page 0
        // and the "Mensur" heading, where the even grid uses page 1 and " ".
        EXPECT_EQ(M().Werte.Zeilen.size(), f.Pos.size());
        EXPECT_EQ(M().Werte.Spalte3, "Mensur");
        EXPECT_EQ(M().Werte.Seite, 0);
    }
    // Of the last case: the clearing passes are labelled, the scale slots numbered in order.
    EXPECT_EQ(M().MensPos[1].Bez, QString::fromUtf8("Räumen"));
    // In the last case (r500), index 4 is the slot at 13000. The shift slot is number 1, the three
    // clearing passes carry no number, so the scale origin is "2". With r300 the passes are spaced
    // 3000/7 = 428.57 apart, truncated to 10428. With r500 they are 750 apart. With r0 there are
    // none.
    EXPECT_EQ(M().MensPos[4].Nr, "2");
    // Column 1 shows the absolute position in millimetres with two decimals: 49482 becomes
    // "49.48".
    EXPECT_EQ(M().Werte.Zeilen[5][1], "49.48");
}

TEST_F(MensurTest, ExtraPositionCutAndFirstSlotThroughSortIn)
{
    Mensur(650000, 3, 10000);
    M().Versatz = 3000;
    // Measured from the margin, so the extra slot lands at 10000 + 39482 = 49482, equal to fret
    // slot 3. It is expected right after that slot.
    M().ZusatzPos = 39482; // the distance of fret slot 3 from the margin
    // The length cut is placed at margin + 60000 = 70000 and sorted in between the frets at 49482
    // and 83916. It carries `TrennTiefe` as its depth.
    M().AufLaenge = 60000; // shorter than the last fret
    M().TrennTiefe = 8000;
    M().AnfGanzDurch = 1;
    M().DatenAnzeigen();
    EXPECT_EQ(Positionen(M().MensPos), (std::vector<int32_t>{10000, 13000, 49482, 49482, 70000, 83916, 116417}));
    const auto &l = M().MensPos;
    EXPECT_EQ(l[2].Nr, "3");
    EXPECT_EQ(l[3].Bez, "Zusatzpos."); // after the fret slot of equal position
    EXPECT_EQ(l[4].Bez, "Trennen");
    EXPECT_EQ(l[4].Tiefe, 8000);
    EXPECT_EQ(l[0].Nr, "1"); // the first slot keeps number and length but is cut through
    EXPECT_EQ(l[0].RestMensur, "653.00");
    EXPECT_EQ(l[0].Bez, "Trennen");
    EXPECT_EQ(l[0].Tiefe, 8000);
    EXPECT_EQ(M().Werte.ZusatzPos, "39.48");

    // With language 1 the labels come out in English. A label longer than ten characters is
    // truncated to its first ten.
    Einst.Spr = 1;
    M().DatenAnzeigen();
    EXPECT_EQ(M().MensPos[3].Bez, "Addit. pos"); // cut to its ten characters
    EXPECT_EQ(M().MensPos[4].Bez, "Cut");
}

TEST_F(MensurTest, EmptyAndVeryLongScales)
{
    // Zero frets give no slot at all, not even the origin, and no message. `GesLaenge` is then 300
    // with no slot to add it to.
    Mensur(650000, 0, 10000);
    M().DatenAnzeigen();
    EXPECT_TRUE(M().MensPos.empty());
    EXPECT_EQ(M().GesLaenge, 300);
    EXPECT_TRUE(Dialog().Meldungen.empty());

    // The remaining length stops at 8; slot 1000 shows its first three digits.
    Mensur(650000, 999, 10000);
    // 999 frets give 1000 slots. From index 194 on, every position sits at the scale end minus 8,
    // because the remaining length does not go below 8. The number column shows only three digits,
    // so slot 1000 reads "100".
    M().DatenAnzeigen();
    ASSERT_EQ(M().MensPos.size(), 1000u);
    EXPECT_EQ(M().MensPos.back().Nr, "100");
    EXPECT_EQ(M().MensPos.back().Pos, 10000 + 650000 - 8);
    EXPECT_EQ(M().MensPos[194].Pos, 10000 + 650000 - 8);
    EXPECT_TRUE(Dialog().Meldungen.empty());
}

TEST_F(MensurTest, TooManySlotsOrPositionsBeyondInt32GiveNoListAndOneMessage)
{
    struct Fall
    {
        const char *Name;
        int32_t Mensur, Buende, Rand;
    };
    const Fall faelle[] = {
        {"5000 frets and the origin", 650000, 5000, 10000},
        {"margin near the Int32 end", 650000, 3, 2147480000},
    };
    // Both inputs overflow, one through the slot count and one through the Int32 range of the
    // positions. `DatenAnzeigen` runs twice, yet exactly one message is expected. A valid scale
    // afterwards rebuilds 4 slots, and that re-arms the message for the next case.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        Dialog().Meldungen.clear();
        Mensur(f.Mensur, f.Buende, f.Rand);
        M().DatenAnzeigen();
        M().DatenAnzeigen();
        EXPECT_TRUE(M().MensPos.empty());
        EXPECT_TRUE(M().ClsPfad.empty());
        EXPECT_EQ(Dialog().Meldungen.size(), 1u); // not again until a list was made
        EXPECT_EQ(M().AnzBuende, f.Buende);       // the entry is kept
        Mensur(650000, 3, 10000);
        M().DatenAnzeigen();
        EXPECT_EQ(M().MensPos.size(), 4u);
    }
}

TEST_F(MensurTest, EvenGridSlotList)
{
    // Special function 2 selects the even grid. Project and scale group must both carry it.
    P().HatSpezFkt = 2;
    P().CGrpMens->IstSpezFkt = 2;
    struct Fall
    {
        const char *Name;
        int32_t Rand, Laenge, Raster, Radius;
        std::vector<int32_t> Pos;
        int32_t GesLaenge;
    };
    const Fall faelle[] = {
        {"even", 10000, 100000, 25000, 500, {10000, 35000, 60000, 85000, 110000}, 110500},
        {"no short last gap", 20000, 100000, 30000, 300, {20000, 53333, 86666, 120000}, 120300},
        // The single-precision step puts the fourth slot at 49999.
        {"single step", 0, 100000, 16000, 300, {0, 16666, 33333, 49999, 66666, 83333, 100000}, 100300},
        {"spacing longer than the length", 10000, 20000, 25000, 300, {10000, 30000}, 30300},
        {"negative spacing", 10000, 100000, -5000, 300, {10000, 110000}, 110300},
        {"no spacing", 20000, 100000, 0, 300, {20000, 120000}, 120300},
        {"no length", 10000, 0, 25000, 300, {10000}, 10300},
        {"nothing", 10000, 0, 0, 300, {}, 10300},
    };
    // The gap count is the length divided by the spacing, rounded down and at least one. For "no
    // short last gap", 100000/30000 gives 3 gaps of 33333, not a short fourth. The last slot is
    // always at margin + length. A spacing of zero or less gives one gap. Zero length gives only
    // the margin slot, and zero length with zero spacing gives none. Even then `GesLaenge` is
    // margin + radius = 10300.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        M().RandLinks = f.Rand;
        M().RasterLaenge = f.Laenge;
        M().Raster = f.Raster;
        M().CWkz->Radius = f.Radius;
        M().DatenAnzeigen();
        EXPECT_EQ(Positionen(M().MensPos), f.Pos);
        EXPECT_EQ(M().GesLaenge, f.GesLaenge);
        // Every entry is listed and counted.
        EXPECT_EQ(M().Werte.AnzSchlitze, QString::number(f.Pos.size()));
        ASSERT_EQ(M().Werte.Zeilen.size(), f.Pos.size());
        for (size_t k = 0; k < f.Pos.size(); ++k)
            EXPECT_EQ(M().Werte.Zeilen[k][0], QString::number(k + 1));
        EXPECT_EQ(M().Werte.Spalte3, " ");
        EXPECT_EQ(M().Werte.Seite, 1);
    }
    M().RandLinks = 10000;
    M().RasterLaenge = 100000;
    M().Raster = 25000;
    M().DatenAnzeigen();
    EXPECT_EQ(M().Werte.Zeilen[1], (std::array<QString, 4>{"2", "35.00", "", ""}));
    EXPECT_EQ(M().Werte.Raster, "25.00");

    // More than 5000 slots: no list and a message.
    M().Raster = 10;
    M().DatenAnzeigen();
    EXPECT_TRUE(M().MensPos.empty());
    EXPECT_EQ(Dialog().Meldungen.size(), 1u);
}

TEST_F(MensurTest, SlotPathsRunAcrossTheBlankWithTheSawDirection)
{
    P().HatSpezFkt = 2;
    P().CGrpMens->IstSpezFkt = 2;
    P().GroesseY(50000);
    P().GroesseX(50000);
    M().CWkz->Radius = 500;
    M().RandUntenOben = 5000;
    M().RandLinks = 10000;
    M().RasterLaenge = 100000;
    M().Raster = 25000;
    // The saw direction only swaps the ends of each path. Each slot yields one two-point path at
    // its X position, running from the lower margin 5000 to board height minus margin, 45000.
    for (const int32_t richtung : {1, 0}) {
        SCOPED_TRACE(richtung);
        AktMasch->CMotSaege->SaegeRicht = richtung;
        M().DatenAnzeigen();
        ASSERT_EQ(M().ClsPfad.size(), 5u);
        for (size_t k = 0; k < 5; ++k) {
            const ClassPfad &p = *M().ClsPfad[k];
            EXPECT_EQ(p.PfadNr, int32_t(k));
            EXPECT_EQ(p.IstSpezFkt, 2);
            EXPECT_EQ(p.WkzNr(), 3);
            EXPECT_EQ(p.mWkzTiefe, -1);
            ASSERT_EQ(p.CVec.size(), 2u);
            EXPECT_EQ(p.CVec[0]->X, 10000 + 25000 * int32_t(k));
            EXPECT_EQ(p.CVec[0]->Y, richtung ? 5000 : 45000);
            EXPECT_EQ(p.CVec[1]->Y, richtung ? 45000 : 5000);
        }
    }
    const ClassGruppe &g = *P().CGrpMens;
    auto box = [](const ClassMinMax &b) { return std::array<int32_t, 4>{b.Links, b.Rechts, b.Unten, b.Oben}; };
    // The path box is the slot extent. The tool-path box is that extent grown by the radius 500 on
    // all sides. The outline runs from 0 to `GesLaenge` and over the full board height.
    EXPECT_EQ(box(g.CDimFrsPfad), (std::array<int32_t, 4>{10000, 110000, 5000, 45000}));
    EXPECT_EQ(box(g.CDimFrsBahn), (std::array<int32_t, 4>{9500, 110500, 4500, 45500}));
    EXPECT_EQ(box(g.CDimKontur), (std::array<int32_t, 4>{0, 110500, 0, 50000}));
    EXPECT_EQ(P().GroesseX(), 110500);

    // Fewer slots leave none of the old paths; no slots leave the outline empty.
    M().RasterLaenge = 0;
    M().DatenAnzeigen();
    EXPECT_EQ(M().ClsPfad.size(), 1u);
    M().Raster = 0;
    M().DatenAnzeigen();
    EXPECT_TRUE(M().ClsPfad.empty());
    EXPECT_GT(g.CDimKontur.Links, g.CDimKontur.Rechts);
    EXPECT_EQ(box(g.CDimFrsBahn), (std::array<int32_t, 4>{9500, 10500, 4500, 45500}));
    EXPECT_EQ(P().GroesseX(), 110500); // never shrinks here
}

TEST_F(MensurTest, FirstMarkedPathBecomesTheSpecialPath)
{
    std::vector<std::shared_ptr<ClassPfad>> p;
    // Nine ordinary paths from the fixture helper. None is marked yet, so the search leaves
    // `CPMen` unchanged.
    for (int32_t i = 0; i < 9; ++i)
        p.push_back(Pfad({{0, 0}, {1000, 0}}));
    const auto vorher = M().CPMen;
    M().PfadSuchen();
    EXPECT_EQ(M().CPMen, vorher);
    p[7]->IstSpezFkt = 2;
    p[3]->IstSpezFkt = 2;
    // Paths 7 and 3 are both marked. The search returns path 3, the first one in list order.
    M().PfadSuchen();
    EXPECT_EQ(M().CPMen, p[3]);
}

TEST_F(MensurTest, InitTurnsTheProjectIntoAFretScale)
{
    // Tool 3 gets type 1, which leaves tools 4 and 9. `Init` picks tool 4, the lower number, for
    // the generator, the special path, the scale group and tool range 0.
    WkzListe[3]->WkzTyp(1);
    Wkz(4, 5, 400);
    Wkz(9, 5, 400);
    for (int32_t i = 0; i < 12; ++i)
        Pfad({{0, 0}, {1000, 0}}, 1);
    P().AddGruppe();
    for (int32_t i = 0; i < 3; ++i)
        P().AddText();
    P().HatSpezFkt = 0;
    M().Mensur = 648000; // kept from an earlier project
    M().AnzBuende = 2;
    // `Init(2)` reduces the project to one special path in group 0 and keeps two groups and all
    // three texts. It sets the project's special function to 2 and opens page 1. The earlier scale
    // length is kept.
    M().Init(2);
    ASSERT_EQ(P().LastPfad(), 0);
    const ClassPfad &s = *P().ClsPfad[0];
    EXPECT_EQ(M().CPMen.get(), &s);
    EXPECT_EQ(s.IstSpezFkt, 2);
    EXPECT_EQ(s.GrpNr, 0);
    EXPECT_EQ(M().WkzNr(), 4);
    EXPECT_EQ(s.WkzNr(), 4);
    EXPECT_EQ(P().CGrpMens, P().ClsGrp[0]);
    EXPECT_EQ(P().ClsGrp[0]->IstSpezFkt, 2);
    EXPECT_EQ(P().ClsGrp[0]->WkzNr, 4);
    EXPECT_EQ(P().LastGrp(), 1);
    EXPECT_EQ(P().LastText(), 2);
    EXPECT_EQ(P().HatSpezFkt, 2);
    EXPECT_EQ(M().Werte.Seite, 1);
    EXPECT_EQ(M().Mensur, 648000);
    ASSERT_EQ(P().LastBereich(), 0);
    EXPECT_EQ(P().ClsWkzBereich[0]->WkzNr, 4);

    // Without a saw everything carries tool 0.
    for (int32_t nr : {4, 9})
        WkzListe[size_t(nr)]->WkzTyp(1);
    P().HatSpezFkt = 0;
    M().Init(1);
    EXPECT_EQ(M().WkzNr(), 0);
    EXPECT_EQ(P().ClsPfad[0]->WkzNr(), 0);
    EXPECT_EQ(P().CGrpMens->WkzNr, 0);
}

TEST_F(MensurTest, DisplayClearsThreePresetsAndSizesASingleRowSheet)
{
    ClassWkz &w = *WkzListe[3];
    w.VorgEilTiefe = 2000;
    w.VorgSchlichtXY = 300;
    w.VorgBuendig = 1;
    P().GroesseY(60000);
    P().GesMat = {300000, 200000};
    NutzEinteil.AnzColRow = {1, 2};
    // Each display zeroes three presets of the current tool. The sheet height follows the board
    // height of 60000 only in a 1×1 layout; with 1×2 it keeps 200000.
    M().DatenAnzeigen();
    EXPECT_EQ(w.VorgEilTiefe, 0);
    EXPECT_EQ(w.VorgSchlichtXY, 0);
    EXPECT_EQ(w.VorgBuendig, 0);
    EXPECT_EQ(P().GesMat[1], 200000);
    NutzEinteil.AnzColRow = {1, 1};
    M().DatenAnzeigen();
    EXPECT_EQ(P().GesMat[1], 60000);

    // The board is drawn only while its page is shown.
    EXPECT_FALSE(M().Werte.Brett);
    // The board picture is built only when the menu index reports page 8.
    MaschUI.IndexButMenu = [] { return 8; };
    M().DatenAnzeigen();
    EXPECT_TRUE(M().Werte.Brett);
}

TEST_F(MensurTest, TheToolReachesTheSpecialPathAndGroup)
{
    Wkz(7, 5, 500);
    M().Init(1);
    // `WkzNrSetzen` passes the number on to the current tool, the special path and the scale group
    // in one call.
    M().WkzNrSetzen(7);
    EXPECT_EQ(M().CWkz, WkzListe[7]);
    EXPECT_EQ(M().CPMen->WkzNr(), 7);
    EXPECT_EQ(P().CGrpMens->WkzNr, 7);
    // A number outside the tool list takes no tool.
    M().WkzNr(51);
    EXPECT_EQ(M().WkzNr(), 0);
    EXPECT_EQ(M().CWkz, WkzListe[0]);
}
