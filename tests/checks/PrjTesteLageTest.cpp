/*
 * Exercises the project's placement checks on a PruefTest fixture, whose project P(), error list
 * FehlerListe, recorded panel calls (rufe) and field colours (Farbe) are inspected after each
 * call. Teste_Material sets material position and size against the travel, clamps the position and
 * checks height and perforation. Teste_PasstAufMat sets groups and texts against the sheet, and
 * Teste_PasstAufMaschine sets milling paths against the travel. TesteProjekt runs the checks and
 * then sets the error button. Entries read "code,extra\ttext", travel blocks close with an empty
 * ",\t" line, and Sprache(1) switches the texts to English.
 */
#include "PruefFixture.h"

using MaterialTest = PruefTest;

namespace {
const uint32_t gelb = PruefGelb;
const uint32_t transp = FarbeTransp;
} // namespace

TEST_F(MaterialTest, MaterialAusserhalbDesVerfahrwegs)
{
    // X runs from 0 to 650000, past the 600000 travel in X. The X block has four lines: the error,
    // two hints pointing to the pages that set the sizes, and the closing line.
    P().MatPos = {0, 0};
    P().GesMat = {650000, 50000};
    EXPECT_FALSE(P().Teste_Material());
    EXPECT_EQ(FehlerListe, (QStringList{"H5 M0,\tMaterial außerhalb Verfahrweg  X",
                                        "H1 B0,\t   > [Bearbeiten][Projekt] : Prj-Größe",
                                        "H2 N0,\t   > [Nutzen][Einteilen] : Mat-Größe / Ränder / Nutzen", ",\t"}));
    EXPECT_EQ(Farbe(PruefFeld::GesMat, 0), gelb);
    EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 0), gelb);
    EXPECT_EQ(Farbe(PruefFeld::MatPos, 0), transp); // no position to blame
    EXPECT_EQ(Farbe(PruefFeld::Rand, 0), 0u);       // the copies page marks its own
    // The position was not moved, so no MatPos call is made; the copies check is called for axis 0
    // only.
    EXPECT_EQ(rufe, (std::vector<PanelRuf>{{"TesteNutzen", 0}}));
    // Slot 1 of each field belongs to Y, and Y fits, so every Y slot is cleared.
    for (PruefFeld f : {PruefFeld::PrjGroesse, PruefFeld::MatPos, PruefFeld::GesMat, PruefFeld::Rand,
                        PruefFeld::AnzColRow, PruefFeld::RestRand})
        EXPECT_EQ(Farbe(f, 1), transp);

    FehlerListe.clear();
    Sprache(1);
    // A Y size of 400001 is one past the 400000 Y travel. It adds a second four-line block after
    // the X block, which gives 8 entries.
    P().GesMat = {650000, 400001};
    EXPECT_FALSE(P().Teste_Material());
    ASSERT_EQ(FehlerListe.size(), 8);
    EXPECT_EQ(FehlerListe[0], "H5 M0,\tMaterial outside travel range  X");
    EXPECT_EQ(FehlerListe[1], "H1 B0,\t   > [Edit][Project] : Project size");
    EXPECT_EQ(FehlerListe[2], "H2 N0,\t   > [Part][Define] : Material size / Borders / Part");
    EXPECT_EQ(FehlerListe[4], "H5 M0,\tMaterial outside travel range  Y");
}

TEST_F(MaterialTest, PositionWirdBegrenztUndAngezeigt)
{
    // The size alone fits, but 100000 + 550000 = 650000 does not. The X position is moved to 0,
    // and a note with an empty code is recorded. The check still passes, and the panel gets MatPos
    // 0 with value 0.
    P().MatPos = {100000, 20000};
    P().GesMat = {550000, 50000};
    EXPECT_TRUE(P().Teste_Material());
    EXPECT_EQ(FehlerListe, QStringList{",\tMaterial-Position wurde begrenzt"});
    EXPECT_EQ(P().MatPos, (std::array<int32_t, 2>{0, 20000}));
    EXPECT_EQ(rufe, (std::vector<PanelRuf>{{"MatPos", 0, 0}}));
    for (PruefFeld f : {PruefFeld::PrjGroesse, PruefFeld::MatPos, PruefFeld::GesMat, PruefFeld::Rand,
                        PruefFeld::AnzColRow, PruefFeld::RestRand})
        EXPECT_EQ(Farbe(f, 0), transp);

    // The whole run: every check runs behind the note, and the note alone
    // turns the error button orange.
    WkzWechsler->Typ = 1;
    WkzWechsler->Richtung = 1;
    WkzWechsler->PosMaxWegXY = 600000;
    WkzWechsler->FarbeAnzStat = 0;
    P().MatPos = {100000, 0};
    rufe.clear();
    P().TesteProjekt();
    EXPECT_EQ(FehlerListe, QStringList{",\tMaterial-Position wurde begrenzt"});
    EXPECT_EQ(WkzWechsler->FarbeAnzStat, WwFarbeHellgrau); // the magazine check ran
    // The note alone makes the button orange and closes menu 3, and the milling menu call does not
    // follow.
    EXPECT_EQ(rufe, (std::vector<PanelRuf>{{"MatPos", 0, 0},
                                           {"ButFehler", 1, static_cast<int32_t>(FehlerButOrange)},
                                           {"ButMenu3", 0}}));
}

TEST_F(MaterialTest, GrenzfaelleDerFlaecheUndDerHoehe)
{
    struct Fall
    {
        // The label of a case is used for SCOPED_TRACE; z is the project height and perfor is the
        // perforation depth.
        const char *was;
        std::array<int32_t, 2> matPos, gesMat;
        int32_t z, perfor;
        QStringList eintraege;
        std::array<int32_t, 2> matPosDanach;
    };
    // In the "beyond Int32" case, 2000000000 + 2000000000 = 4000000000 would wrap in 32 bits to
    // -294967296. The position is clamped to 0, and the 2000000000 width still fails X.
    const Fall faelle[] = {
        {"exactly on the travel", {0, 100000}, {600000, 300000}, 10000, 0, {}, {0, 100000}},
        {"one past it", {0, 0}, {600001, 1000}, 10000, 0,
         {"H5 M0,\tMaterial außerhalb Verfahrweg  X", "H1 B0,\t   > [Bearbeiten][Projekt] : Prj-Größe",
          "H2 N0,\t   > [Nutzen][Einteilen] : Mat-Größe / Ränder / Nutzen", ",\t"},
         {0, 0}},
        // Summed in 32 bits this position and size would wrap back into range.
        {"beyond Int32", {2000000000, 0}, {2000000000, 1000}, 10000, 0,
         {",\tMaterial-Position wurde begrenzt", "H5 M0,\tMaterial außerhalb Verfahrweg  X",
          "H1 B0,\t   > [Bearbeiten][Projekt] : Prj-Größe",
          "H2 N0,\t   > [Nutzen][Einteilen] : Mat-Größe / Ränder / Nutzen", ",\t"},
         {0, 0}},
        {"no height, any perforation", {0, 0}, {1000, 1000}, 0, 5000, {"H1 B0,\tKeine Projekt-Höhe !"}, {0, 0}},
        {"perforation as deep as the sheet", {0, 0}, {1000, 1000}, 5000, 5000,
         {"H1 B1 P1,\tPerforation zu tief !"}, {0, 0}},
        {"perforation one less", {0, 0}, {1000, 1000}, 5000, 4999, {}, {0, 0}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        FehlerListe.clear();
        farben.clear();
        P().MatPos = f.matPos;
        P().GesMat = f.gesMat;
        P().GroesseZ = f.z;
        P().PerforTiefe = f.perfor;
        // The check passes exactly when it records no entry.
        EXPECT_EQ(P().Teste_Material(), f.eintraege.isEmpty());
        EXPECT_EQ(FehlerListe, f.eintraege);
        EXPECT_EQ(P().MatPos, f.matPosDanach);
        // Slot 2 is the height. The perforation is blamed only when there is a height and the
        // depth reaches it, so 5000 against 5000 fails, 4999 passes, and height 0 with depth 5000
        // reports only the missing height.
        EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 2), f.z == 0 ? gelb : transp);
        EXPECT_EQ(Farbe(PruefFeld::PerforTiefe, 0), f.z >= 1 && f.perfor >= f.z ? gelb : transp);
    }
}

TEST_F(MaterialTest, ReihenfolgeAllerBloecke)
{
    // Every block fails at once, which fixes their order: the clamp note, the X block, the Y block
    // and the height entry (1 + 4 + 4 + 1 = 10). The copies page is called once for each axis.
    P().MatPos = {10, 0};
    P().GesMat = {700000, 500000};
    P().GroesseZ = 0;
    EXPECT_FALSE(P().Teste_Material());
    ASSERT_EQ(FehlerListe.size(), 10);
    EXPECT_EQ(FehlerListe[0], ",\tMaterial-Position wurde begrenzt");
    EXPECT_EQ(FehlerListe[1], "H5 M0,\tMaterial außerhalb Verfahrweg  X");
    EXPECT_EQ(FehlerListe[5], "H5 M0,\tMaterial außerhalb Verfahrweg  Y");
    EXPECT_EQ(FehlerListe[9], "H1 B0,\tKeine Projekt-Höhe !");
    EXPECT_EQ(rufe, (std::vector<PanelRuf>{{"MatPos", 0, 0}, {"TesteNutzen", 0}, {"TesteNutzen", 1}}));
}

// An older machine file, or a magazine taught but for its farthest X: no job
// may pass, the list names the reason, and the material keeps its position.
TEST_F(MaterialTest, MagazinOhneMaxWegSperrtJedenJob)
{
    // The magazine with type 1, direction 2 and a limit of 0 adds "H5 M5" first and leaves the
    // position alone. Its position and size fields stay clear, and only the Y block calls the
    // copies check.
    ClassWkzWechsler &ww = *WkzWechsler;
    ww.Typ = 1;
    ww.Richtung = 2;
    ww.PosMaxWegXY = 0;
    P().MatPos = {100000, 0};
    P().GesMat = {100000, 400001};
    EXPECT_FALSE(P().Teste_Material());
    EXPECT_EQ(FehlerListe, (QStringList{"H5 M5,\tMagazin: Max. Pos. Motor nicht eingelernt",
                                        "H5 M0,\tMaterial außerhalb Verfahrweg  Y",
                                        "H1 B0,\t   > [Bearbeiten][Projekt] : Prj-Größe",
                                        "H2 N0,\t   > [Nutzen][Einteilen] : Mat-Größe / Ränder / Nutzen", ",\t"}));
    EXPECT_EQ(P().MatPos, (std::array<int32_t, 2>{100000, 0}));
    EXPECT_EQ(Farbe(PruefFeld::MatPos, 0), transp);
    EXPECT_EQ(Farbe(PruefFeld::GesMat, 0), transp);
    EXPECT_EQ(rufe, (std::vector<PanelRuf>{{"TesteNutzen", 1}}));

    // The whole run stops at it, the way to milling closed.
    Sprache(1);
    // Y now fits, so the magazine entry is the only one, and it alone turns the button orange.
    P().GesMat = {100000, 50000};
    rufe.clear();
    P().TesteProjekt();
    EXPECT_EQ(FehlerListe, QStringList{"H5 M5,\tMagazine: Max. pos. motor not taught"});
    EXPECT_EQ(rufe, (std::vector<PanelRuf>{{"ButFehler", 1, static_cast<int32_t>(FehlerButOrange)},
                                           {"ButMenu3", 0}}));
    // Taught, the same project passes every check.
    ww.PosMaxWegXY = 500000;
    // With the limit at 500000, X reaches 100000 + 100000 = 200000, which is within it.
    P().TesteProjekt();
    EXPECT_TRUE(FehlerListe.isEmpty()) << FehlerListe.join(" | ").toStdString();
}

using PasstAufMatTest = PruefTest;

TEST_F(PasstAufMatTest, GruppenAusserhalb)
{
    // The sheet is 100000 by 50000. The fixture's group 0 and the three added groups make four,
    // and setze keeps each contour box inside while it varies the milling track.
    P().GroesseX(100000);
    P().GroesseY(50000);
    Gruppe("Eins");
    Gruppe("Zwei");
    Gruppe("Drei");
    auto setze = [&](int32_t g, ClassMinMax b) {
        P().ClsGrp[static_cast<size_t>(g)]->CDimFrsBahn = b;
        P().ClsGrp[static_cast<size_t>(g)]->CDimKontur = Box(10, 20, 10, 20);
    };
    struct Fall
    {
        const char *was;
        std::array<ClassMinMax, 4> boxen;
        QStringList eintraege;
    };
    // The empty box has its minimum above its maximum, and it never counts as outside.
    const ClassMinMax drin = Box(0, 100000, 0, 50000);
    const ClassMinMax leer = Box(2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1);
    const QString kopf = ",\t--- Projekt/Gruppe außerhalb Material ---";
    // A hint line opens each list. It carries G0 only when group 0 itself is out, and every other
    // group outside is named by index and name.
    const Fall faelle[] = {
        {"edges exactly on the sheet, and an empty box", {drin, drin, leer, drin}, {}},
        {"group 0 one unit right", {Box(0, 100001, 0, 10), drin, drin, drin},
         {kopf, "H1 B0,G0\tMaterialgröße oder Rand"}},
        {"groups 0 and 3", {Box(-1, 10, 0, 10), drin, drin, Box(0, 10, 0, 50001)},
         {kopf, "H1 B0,G0\tMaterialgröße oder Rand", "H1 B2,G3\tDrei"}},
        {"only group 2, below", {drin, drin, Box(0, 10, -1, 10), drin},
         {kopf, "H1 B0,\tMaterialgröße oder Rand", "H1 B2,G2\tZwei"}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        FehlerListe.clear();
        farben.clear();
        for (int32_t g = 0; g < 4; ++g)
            setze(g, f.boxen[static_cast<size_t>(g)]);
        EXPECT_EQ(P().Teste_PasstAufMat(), f.eintraege.isEmpty());
        EXPECT_EQ(FehlerListe, f.eintraege);
        // Both size slots share one colour, set from the overall result.
        const uint32_t farbe = f.eintraege.isEmpty() ? transp : gelb;
        EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 0), farbe);
        EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 1), farbe);
    }

    // Generator and text groups are not reported as groups.
    FehlerListe.clear();
    // Marked with IstSpezFkt 4, group 2 passes even while it lies outside.
    P().ClsGrp[2]->IstSpezFkt = 4;
    setze(2, Box(-5, 10, 0, 10));
    EXPECT_TRUE(P().Teste_PasstAufMat());

    // The border reference picks contours or milling tracks.
    P().ClsGrp[1]->CDimFrsBahn = Box(-500, 10, 0, 10);
    // RandTyp 1 judges by contours, so group 1's track at -500 passes; RandTyp 0 judges by tracks
    // and fails.
    P().RandTyp = 1;
    EXPECT_TRUE(P().Teste_PasstAufMat());
    P().RandTyp = 0;
    EXPECT_FALSE(P().Teste_PasstAufMat());
}

TEST_F(PasstAufMatTest, TexteNurWennDieGruppenPassen)
{
    P().GroesseX(100000);
    P().GroesseY(50000);
    P().ClsGrp[0]->CDimFrsBahn = Box(0, 10, 0, 10);
    auto a = Text(1, "Anna");
    auto b = Text(1, "Bert");
    // Anna ends at 100100 in X and Bert at 50001 in Y, so both are out by a little. Each text line
    // carries its index, T0 or T1.
    a->CDimFrsBahn = Box(99000, 100100, 0, 10);
    b->CDimFrsBahn = Box(0, 10, 49000, 50001);
    EXPECT_FALSE(P().Teste_PasstAufMat());
    EXPECT_EQ(FehlerListe, (QStringList{",\t--- Text außerhalb Material ---", "H1 B0,\tMaterialgröße",
                                        "H1 B3 T0,T0\tText : Anna", "H1 B3 T0,T1\tText : Bert"}));

    // A group outside hides the texts.
    FehlerListe.clear();
    // With a group outside, only the group heading and the hint are recorded, and the texts are
    // not checked.
    P().ClsGrp[0]->CDimFrsBahn = Box(0, 10, 0, 60000);
    EXPECT_FALSE(P().Teste_PasstAufMat());
    EXPECT_EQ(FehlerListe.size(), 2);

    // Mended: both size fields lose their mark.
    FehlerListe.clear();
    P().ClsGrp[0]->CDimFrsBahn = Box(0, 10, 0, 10);
    a->CDimFrsBahn = b->CDimFrsBahn = Box(0, 10, 0, 10);
    EXPECT_TRUE(P().Teste_PasstAufMat());
    EXPECT_TRUE(FehlerListe.isEmpty());
    EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 0), transp);
    EXPECT_EQ(Farbe(PruefFeld::PrjGroesse, 1), transp);
}

using PasstAufMaschineTest = PruefTest;

TEST_F(PasstAufMaschineTest, FraespfadeImVerfahrweg)
{
    struct Fall
    {
        const char *was;
        std::array<int32_t, 2> matPos;
        ClassMinMax frsPfad;
        bool x, y;
    };
    // The travel is 600000 by 400000, with both edges included, and the milling box is shifted by
    // the material position. In "both axes", an offset of 100 moves 600000 to 600100.
    const ClassMinMax leer = Box(2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1);
    const Fall faelle[] = {
        {"exactly the travel", {0, 0}, Box(0, 600000, 0, 400000), false, false},
        {"one beyond X", {0, 0}, Box(0, 600001, 0, 400000), true, false},
        {"both axes", {100, 100}, Box(0, 600000, 0, 400000), true, true},
        {"below the origin", {0, 0}, Box(-1, 10, 0, 10), true, false},
        {"no milling paths", {300000, 200000}, leer, false, false},
        // 32-bit sums would wrap these back inside.
        {"near the Int32 limit", {2000000000, 0}, Box(0, 2000000000, 0, 10), true, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        FehlerListe.clear();
        farben.clear();
        P().MatPos = f.matPos;
        P().CDimFrsPfad = f.frsPfad;
        // Slot 0 of the position field is blamed for X and slot 1 for Y.
        EXPECT_EQ(P().Teste_PasstAufMaschine(), !f.x && !f.y);
        QStringList erwartet;
        if (f.x || f.y)
            erwartet << ",\t--- Fräspfad außerhalb Verfahrweg ---";
        if (f.x)
            erwartet << "H3,\tMaterialposition X";
        if (f.y)
            erwartet << "H3,\tMaterialposition Y";
        EXPECT_EQ(FehlerListe, erwartet);
        EXPECT_EQ(Farbe(PruefFeld::MatPos, 0), f.x ? gelb : transp);
        EXPECT_EQ(Farbe(PruefFeld::MatPos, 1), f.y ? gelb : transp);
    }
}

TEST_F(PasstAufMaschineTest, MagazinBegrenztX)
{
    // The path reaches 500000 in X, which is inside the travel, until a magazine limit of 450000
    // narrows X.
    P().CDimFrsPfad = Box(0, 500000, 0, 10);
    EXPECT_TRUE(P().Teste_PasstAufMaschine());
    WkzWechsler->Typ = 1;
    WkzWechsler->PosMaxWegXY = 450000;
    Sprache(1);
    EXPECT_FALSE(P().Teste_PasstAufMaschine());
    EXPECT_EQ(FehlerListe,
              (QStringList{",\t--- Milling path outside the travel path ---", "H3,\tMaterial position X"}));
}
