/*
 * Drives the copies' layout through its entry points for counts, steps, material, margins, turn,
 * pairs, centring, order, handle releases and clicks. After each edit it checks the grid, the
 * sheet size, the locks and the project's changed flag. Most cases reset the copies' globals, lay
 * a sheet out with Bogen and then clear the changed flag, so that the edit alone sets it. Sizes
 * are in thousandths of a millimetre and are shown in millimetres with two decimals.
 */
#include "NutzFixture.h"

TEST_F(NutzTest, AnzahlPasstDasMaterialAn)
{
    struct Fall
    {
        const char *Name;
        int32_t Achse;
        std::array<int32_t, 2> Groesse, Rand, PaarOfs;
        int32_t Paar, Eingabe;
        int32_t Abstand, GesMat, Anzahl; // after the entry and the layout
    };
    // Entering a count resets that axis' step to the copy size and sets the material to margin +
    // (count - 1) steps + size, so 10000 + 2 * 50000 + 50000 = 160000. With pairs, four columns
    // start at 10, 70, 120 and 180 mm and end at 230 mm. Rows add the lift: 5000 + 30000 + 30000 +
    // 8000 = 73000.
    const Fall faelle[] = {
        {"columns, pairs off", 0, {50000, 30000}, {10000, 5000}, {50000, 0}, 0, 3, 50000, 160000, 3},
        {"columns, pairs on keep their pair step", 0, {50000, 30000}, {10000, 5000}, {60000, 0}, 1, 4, 50000, 230000,
         4},
        {"rows add the partners' lift", 1, {50000, 30000}, {10000, 5000}, {50000, 8000}, 1, 2, 30000, 73000, 2},
        // Edge: 0, negative and 1 all give one copy of margin + size.
        {"zero", 0, {50000, 30000}, {10000, 5000}, {50000, 0}, 0, 0, 50000, 60000, 1},
        {"negative rows", 1, {50000, 30000}, {10000, 5000}, {50000, 8000}, 1, -3, 30000, 43000, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        NutzGlobaleLeeren();
        Bogen({500000, 500000}, f.Rand, {77000, 77000}, f.PaarOfs, 0, f.Paar, f.Groesse);
        PrjGeaendert(false);
        EXPECT_TRUE(NutzAnzahlEingeben(f.Achse, f.Eingabe));
        const auto a = static_cast<size_t>(f.Achse);
        EXPECT_EQ(NutzEinteil.NutzAbstand[a], f.Abstand);
        EXPECT_EQ(P().GesMat[a], f.GesMat);
        EXPECT_EQ(NutzEinteil.AnzColRow[a], f.Anzahl);
        // The pair offset stays as it was in every case.
        EXPECT_EQ(NutzEinteil.PaarOfs, f.PaarOfs);
        EXPECT_EQ(NutzEinteil.NutzEnde[a], f.GesMat); // nothing left over
        EXPECT_TRUE(PrjGeaendert());
    }
    // With pairs on, four columns start at 10, 70, 120 and 180 mm.
    NutzGlobaleLeeren();
    Bogen({500000, 500000}, {10000, 5000}, {77000, 77000}, {60000, 0}, 0, 1, {50000, 30000});
    NutzAnzahlEingeben(0, 4);
    EXPECT_EQ(N(1).XP, 70000);
    EXPECT_EQ(N(2).XP, 120000);
    EXPECT_EQ(N(3).XP, 180000);
}

TEST_F(NutzTest, UnveraenderteOderUnmoeglicheAnzahlAendertNichts)
{
    Bogen({300000, 100000}, {0, 0}, {100000, 50000}, {100000, 0});
    PrjGeaendert(false);
    // Three columns already fit 300 mm at a 100 mm step, so entering 3 again is refused and the
    // flag stays clear.
    EXPECT_FALSE(NutzAnzahlEingeben(0, 3));
    EXPECT_FALSE(PrjGeaendert());

    // A count whose material would leave Int32 is refused.
    const auto material = P().GesMat;
    EXPECT_FALSE(NutzAnzahlEingeben(0, 2000000000));
    EXPECT_EQ(P().GesMat, material);
    EXPECT_EQ(NutzEinteil.AnzColRow[0], 3);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(NutzTest, SchrittEingabe)
{
    struct Fall
    {
        const char *Name;
        int32_t Achse;
        std::array<int32_t, 2> Abstand, PaarOfs;
        int32_t Paar, Eingabe;
        std::array<int32_t, 2> AbstandDanach;
        int32_t PaarOfsXDanach, GesMatZuwachs;
    };
    // The sheets hold 3 columns (4 with pairs) and 2 rows; GesMat grows by the change per step.
    const Fall faelle[] = {
        {"X, pairs off", 0, {50000, 50000}, {50000, 0}, 0, 55000, {55000, 50000}, 55000, 10000},
        {"X, pair step", 0, {50000, 50000}, {60000, 0}, 1, 120000, {60000, 50000}, 60000, 30000},
        {"X, pair step below its floor", 0, {50000, 50000}, {60000, 0}, 1, 30000, {1000, 50000}, 60000, -147000},
        {"Y", 1, {50000, 50000}, {50000, 0}, 0, 40000, {50000, 40000}, 50000, -10000},
        {"below 1 mm", 1, {50000, 50000}, {50000, 0}, 0, -5000, {50000, 1000}, 50000, -49000},
        {"unchanged still counts as an edit", 1, {50000, 50000}, {50000, 0}, 0, 50000, {50000, 50000}, 50000, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        NutzGlobaleLeeren();
        // Pairs need the wider sheet to hold four columns; the growth checked below depends on
        // these counts.
        const int32_t breite = f.Paar ? 220000 : 150000;
        Bogen({breite, 100000}, {0, 0}, f.Abstand, f.PaarOfs, 0, f.Paar, {50000, 50000});
        PrjGeaendert(false);
        const auto vorher = P().GesMat;
        EXPECT_TRUE(NutzAbstandEingeben(f.Achse, f.Eingabe));
        EXPECT_EQ(NutzEinteil.NutzAbstand, f.AbstandDanach);
        EXPECT_EQ(NutzEinteil.PaarOfs[0], f.PaarOfsXDanach);
        // The growth is (count - 1) times the change of the step, 2 * 5000 for three columns. With
        // pairs the entry is the pair-to-pair step, so 120000 - 60000 gives a step of 60000 and a
        // growth of 3 * 10000. An entry of 30000 leaves -30000, which is floored at 1000, giving 3
        // * -49000 = -147000.
        EXPECT_EQ(P().GesMat[static_cast<size_t>(f.Achse)] - vorher[static_cast<size_t>(f.Achse)], f.GesMatZuwachs);
        EXPECT_TRUE(PrjGeaendert());
    }
}

TEST_F(NutzTest, SchrittOhneWertOderZuGrossWirdAbgewiesen)
{
    NutzEinteilWerte gezeigt;
    // The hook records what the panel would show, so the field can be read after a refused entry.
    NutzPanels.Anzeigen = [&](const NutzEinteilWerte &w) { gezeigt = w; };
    Bogen({300000, 100000}, {0, 0}, {100000, 50000}, {100000, 0});
    const NutzEinteilStruct vorher = NutzEinteil;
    const auto material = P().GesMat;
    PrjGeaendert(false);
    gezeigt = {};
    EXPECT_FALSE(NutzAbstandEingeben(0, KeinWert));
    // Three columns: a step of 2000 m would need a material beyond Int32.
    EXPECT_FALSE(NutzAbstandEingeben(0, 2000000000));
    EXPECT_EQ(NutzEinteil.NutzAbstand, vorher.NutzAbstand);
    EXPECT_EQ(NutzEinteil.PaarOfs, vorher.PaarOfs);
    EXPECT_EQ(P().GesMat, material);
    EXPECT_FALSE(PrjGeaendert());
    // The field shows the kept step again.
    EXPECT_EQ(gezeigt.Abstand[0], "100.00");
}

TEST_F(NutzTest, MaterialUndRandEingabe)
{
    Bogen({300000, 100000}, {0, 0}, {100000, 50000}, {100000, 0});
    struct Fall
    {
        const char *Name;
        bool Rand;
        int32_t Achse, Eingabe;
        bool Genommen;
        int32_t Wert;
    };
    const Fall faelle[] = {
        {"material", false, 0, 305000, true, 305000},
        {"material unchanged", false, 0, 305000, false, 305000},
        {"material without value", false, 1, KeinWert, false, 100000},
        {"margin", true, 1, 3000, true, 3000},
        {"negative margin is 0", true, 1, -4000, true, 0},
        {"negative margin at 0 already", true, 1, -4000, false, 0},
        {"margin without value", true, 0, KeinWert, false, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        PrjGeaendert(false);
        // The cases run in order on the same sheet, so each starts from the value the one before
        // left. The second material entry and the second negative margin are refused only because
        // the case before already set that value.
        const bool genommen = f.Rand ? NutzRandEingeben(f.Achse, f.Eingabe) : NutzGesMatEingeben(f.Achse, f.Eingabe);
        EXPECT_EQ(genommen, f.Genommen);
        EXPECT_EQ(PrjGeaendert(), f.Genommen);
        // Margins live in EckePos and material in GesMat.
        const auto &feld = f.Rand ? P().EckePos : P().GesMat;
        EXPECT_EQ(feld[static_cast<size_t>(f.Achse)], f.Wert);
    }
}

TEST_F(NutzTest, EckDrehungSetztDieSchritteAufDieGedrehteGroesse)
{
    NutzEinteilWerte gezeigt;
    NutzPanels.Anzeigen = [&](const NutzEinteilWerte &w) { gezeigt = w; };
    Bogen({300000, 200000}, {0, 0}, {310000, 220000}, {305000, 7000}, 0, 1, {300000, 200000});
    NutzEckeDrehenWaehlen(1);
    // A quarter turn puts the turned copy's size into the steps, 300 x 200 becoming 200 x 300. It
    // sets the pair offset's X to the new width of 200000, while the lift of 7000 stays.
    EXPECT_EQ(NutzEinteil.NutzAbstand, (std::array<int32_t, 2>{200000, 300000}));
    EXPECT_EQ(NutzEinteil.PaarOfs, (std::array<int32_t, 2>{200000, 7000}));
    EXPECT_EQ(NutzEinteil.PaarGedreht, 1);
    EXPECT_EQ(gezeigt.EckeDrehen, "90°");
    EXPECT_TRUE(PrjGeaendert());

    // After a reset of a 100 x 50 mm project, 90 degrees: two upright copies, the sheet grows.
    NutzGlobaleLeeren();
    P().GroesseX(100000);
    P().GroesseY(50000);
    NutzenLoeschen();
    // NutzenLoeschen resets both the sheet and the copy size to the project, 100 x 50 mm.
    EXPECT_EQ(P().GesMat, (std::array<int32_t, 2>{100000, 50000}));
    EXPECT_EQ(NutzEinteil.NutzGroesse, (std::array<int32_t, 2>{100000, 50000}));
    NutzEckeDrehenWaehlen(1);
    EXPECT_EQ(NutzEinteil.NutzGroesse, (std::array<int32_t, 2>{50000, 100000}));
    // Upright, the 50 mm wide copies fit twice across 100 mm, but at 100 mm high they need a
    // taller sheet, so GesMat Y grows from 50000 to 100000.
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{2, 1}));
    EXPECT_EQ(P().GesMat, (std::array<int32_t, 2>{100000, 100000}));
    EXPECT_EQ(NutzEinteil.NutzEnde, (std::array<int32_t, 2>{100000, 100000}));
}

TEST_F(NutzTest, PaareAusSetztDieSchritteZurueck)
{
    Bogen({400000, 200000}, {0, 0}, {130000, 70000}, {90000, 12000}, 0, 1);
    // Pairs are already on, so choosing them again keeps the steps and the offset.
    NutzPaarGedrehtWaehlen(1);
    EXPECT_EQ(NutzEinteil.NutzAbstand, (std::array<int32_t, 2>{130000, 70000}));
    EXPECT_EQ(NutzEinteil.PaarOfs, (std::array<int32_t, 2>{90000, 12000}));
    NutzPaarGedrehtWaehlen(0);
    EXPECT_EQ(NutzEinteil.PaarGedreht, 0);
    // Turning pairs off sets the steps back to the copy size and the offset to one width with no
    // lift; four by four copies then fit on 400 x 200 mm.
    EXPECT_EQ(NutzEinteil.NutzAbstand, (std::array<int32_t, 2>{100000, 50000}));
    EXPECT_EQ(NutzEinteil.PaarOfs, (std::array<int32_t, 2>{100000, 0}));
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{4, 4}));
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(NutzTest, ZentrierenUndRaenderAnpassen)
{
    struct Fall
    {
        const char *Name;
        int32_t Wahl, Breite, RandX;
        int32_t RandDanach, BreiteDanach, RestDanach;
    };
    // Copies 100 mm wide at a step of 100 mm (60 mm copies at 60 in the last row).
    const Fall faelle[] = {
        {"centre X", 1, 160000, 10000, 30000, 160000, 30000},
        {"centre X, odd sum truncated", 1, 110001, 10001, 5000, 110001, 5001},
        {"fit right", 4, 450000, 10000, 10000, 420000, 10000},
        {"fit right and top leaves the margin", 6, 450000, 10000, 10000, 420000, 10000},
    };
    // Centring X splits the free width, 160000 - 100000 = 60000, into a margin and a rest of 30000
    // each; an odd 10001 gives a margin of 5000 and a rest of 5001. Fitting right cuts the sheet
    // to the last column's end plus the margin: 10000 + 300000 + 100000 + 10000 = 420000.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        NutzGlobaleLeeren();
        Bogen({f.Breite, 100000}, {f.RandX, 0}, {100000, 50000}, {100000, 0});
        PrjGeaendert(false);
        NutzZentrieren(f.Wahl);
        EXPECT_EQ(P().EckePos[0], f.RandDanach);
        EXPECT_EQ(P().GesMat[0], f.BreiteDanach);
        EXPECT_EQ(P().GesMat[0] - NutzEinteil.NutzEnde[0], f.RestDanach);
        EXPECT_TRUE(PrjGeaendert());
    }

    // Centring both axes takes both from the values before the choice.
    Bogen({160000, 80000}, {10000, 0}, {100000, 50000}, {100000, 0});
    NutzZentrieren(3);
    // X is centred as in the first case, and Y splits 80000 - 50000 = 30000 in half.
    EXPECT_EQ(P().EckePos, (std::array<int32_t, 2>{30000, 15000}));

    // The new layout may fit one more column: 50 mm copies at 60 mm.
    NutzGlobaleLeeren();
    Bogen({370000, 100000}, {130000, 0}, {60000, 50000}, {60000, 0}, 0, 0, {50000, 50000});
    ASSERT_EQ(P().GesMat[0] - NutzEinteil.NutzEnde[0], 10000);
    ASSERT_EQ(NutzEinteil.AnzColRow[0], 4);
    // The free 130000 + 10000 = 140000 halves to a margin of 70000, from which five columns at 60
    // mm end at 360 mm and still leave 10000.
    NutzZentrieren(1);
    EXPECT_EQ(P().EckePos[0], 70000);
    EXPECT_EQ(P().GesMat[0] - NutzEinteil.NutzEnde[0], 10000);
    EXPECT_EQ(NutzEinteil.AnzColRow[0], 5);

    // A heading or no choice changes nothing.
    PrjGeaendert(false);
    NutzZentrieren(0);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(NutzTest, ReihenfolgeWaehlenNummeriertNeu)
{
    Bogen({300000, 100000}, {0, 0}, {100000, 50000}, {100000, 0});
    P().NullpNutzNr = 4;
    // Order 2 on the 3 x 2 grid runs up and down the columns in turn, and the zero point's copy
    // number goes back to 0.
    NutzReihenfolgeWaehlen(2);
    EXPECT_EQ(NutzReihenfolge, 2);
    EXPECT_EQ(P().NullpNutzNr, 0);
    EXPECT_EQ(Ordnung(), (std::vector<int32_t>{0, 3, 4, 1, 2, 5}));
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(NutzTest, LoslassenAufEinemGriff)
{
    struct Fall
    {
        const char *Name;
        int32_t Paar;
        size_t Nutzen;
        int32_t Spot, Dx, Dy;
        std::array<int32_t, 2> Rand, Abstand, PaarOfs, GesMat; // after
    };
    // 100 x 30 mm copies, margins (10, 5), steps 110 / 40, pair lift 0 (3 x 2 on 330 x 100).
    const Fall faelle[] = {
        {"first copy X far left: margin 0", 0, 0, SpotX, -50000, 0, {0, 5000}, {110000, 40000}, {110000, 0},
         {330000, 100000}},
        {"first copy X right: sheet grows", 0, 0, SpotX, 300000, 0, {310000, 5000}, {110000, 40000},
         {110000, 0}, {410000, 100000}},
        {"second column, pairs off: both steps", 0, 1, SpotX, 5000, 0, {10000, 5000}, {115000, 40000},
         {115000, 0}, {330000, 100000}},
        {"second column, pairs on: pair step only", 1, 1, SpotX, 5000, 0, {10000, 5000}, {110000, 40000},
         {115000, 0}, {330000, 100000}},
        {"second column below 1 mm", 0, 1, SpotX, -200000, 0, {10000, 5000}, {1000, 40000}, {1000, 0},
         {330000, 100000}},
        {"third column, pairs on: column step widens the sheet", 1, 2, SpotX, 100000, 0, {10000, 5000},
         {210000, 40000}, {110000, 0}, {430000, 100000}},
        {"third column narrowed: the sheet stays", 1, 2, SpotX, -50000, 0, {10000, 5000}, {60000, 40000},
         {110000, 0}, {330000, 100000}},
        {"first copy Y far down: margin 0", 0, 0, SpotY, 0, -9000, {10000, 0}, {110000, 40000}, {110000, 0},
         {330000, 100000}},
        {"partner lift far up: copy height less 1 mm", 1, 1, SpotY, 0, 90000, {10000, 5000}, {110000, 40000},
         {110000, 29000}, {330000, 100000}},
        {"partner lift far down: 0", 1, 1, SpotY, 0, -90000, {10000, 5000}, {110000, 40000}, {110000, 0},
         {330000, 100000}},
        {"row step below 1 mm", 0, 3, SpotY, 0, -60000, {10000, 5000}, {110000, 1000}, {110000, 0},
         {330000, 100000}},
        {"row step up: sheet grows", 0, 4, SpotY, 0, 70000, {10000, 5000}, {110000, 110000}, {110000, 0},
         {330000, 145000}},
        {"Y handle of row 0, column 2: nothing", 0, 2, SpotY, 0, 50000, {10000, 5000}, {110000, 40000}, {110000, 0},
         {330000, 100000}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        NutzGlobaleLeeren();
        Bogen({330000, 100000}, {10000, 5000}, {110000, 40000}, {110000, 0}, 0, f.Paar, {100000, 30000});
        ASSERT_EQ(NutzBogen.ClsNutzen.size(), 6u);
        PrjGeaendert(false);
        // The handle a release acts on depends on the copy. Copy 0 moves the margins; copy 1 moves
        // the pair offset, or both steps with pairs off, and with its Y handle the lift. Copy 2
        // moves the column step, and copies 3 and 4 the row step. Copy 2's Y handle changes
        // nothing, yet the project is still marked changed.
        NutzSpotLoslassen(N(f.Nutzen), f.Spot, f.Dx, f.Dy);
        // The margin stops at 0, a step at 1000, and the lift between 0 and the copy height less 1
        // mm, 30000 - 1000 = 29000. The sheet grows when copies pass it, as to 5000 + 110000 +
        // 30000 = 145000 for a row step of 110000, and otherwise stays.
        EXPECT_EQ(P().EckePos, f.Rand);
        EXPECT_EQ(NutzEinteil.NutzAbstand, f.Abstand);
        EXPECT_EQ(NutzEinteil.PaarOfs, f.PaarOfs);
        EXPECT_EQ(P().GesMat, f.GesMat);
        EXPECT_TRUE(PrjGeaendert());
    }
}

TEST_F(NutzTest, KlickSperrtUndEntsperrt)
{
    Bogen({330000, 125000}, {10000, 5000}, {110000, 55000}, {100000, 20000}, 0, 1);
    P().NullpNutzNr = 3;
    // With pairs on, copy 4 lies off the sheet, so five copies are produced before the click and
    // four once copy 2 is locked. The lock also sets the zero point's copy back to 0.
    NutzSpotLoslassen(N(2), SpotNutzen, 0, 0);
    EXPECT_EQ(N(2).Gesperrt, 1);
    EXPECT_EQ(P().NullpNutzNr, 0);
    EXPECT_EQ(NutzBogen.AnzNutzProduz, 4);
    NutzSpotLoslassen(N(2), SpotNutzen, 0, 0);
    EXPECT_EQ(N(2).Gesperrt, 0);

    // A copy off the sheet cannot be locked; the click still lays the copies out.
    P().NullpNutzNr = 3;
    PrjGeaendert(false);
    NutzSpotLoslassen(N(4), SpotNutzen, 0, 0);
    EXPECT_EQ(N(4).Gesperrt, 2);
    EXPECT_EQ(P().NullpNutzNr, 3);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(NutzTest, MaterialKanteZiehen)
{
    Bogen({330000, 125000}, {10000, 5000}, {105000, 55000}, {105000, 0});
    // Dragging returns the width the sheet would take without setting it, 330000 + 25000. The Y
    // edge stops at 5000 + 50000 = 55000.
    EXPECT_EQ(NutzGesMatGezogen(0, 25000), 355000);
    // Never narrower than the first column's far edge.
    EXPECT_EQ(NutzGesMatGezogen(0, -900000), 110000);
    EXPECT_EQ(NutzGesMatGezogen(1, -900000), 55000);
    EXPECT_EQ(P().GesMat[0], 330000);
    // Releasing sets the width and lays the copies out again: at 430 mm a fourth column from 325
    // to 425 mm fits.
    NutzGesMatLoslassen(0, 430000);
    EXPECT_EQ(NutzEinteil.AnzColRow[0], 4);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(NutzTest, FeldMarkenDerMaterialPruefung)
{
    const struct
    {
        int32_t Rand, Breite;
        NutzFeldMarken Marken;
    } faelle[] = {
        {0, 100000, {false, false, false}},
        {1, 100001, {true, false, false}},
        {0, 200000, {false, true, false}},
        {0, 100001, {false, false, true}},
    };
    // Each case sets exactly one mark: a margin of 1, a second column on 200 mm, or the one unit
    // left over on 100001.
    for (const auto &f : faelle) {
        Bogen({f.Breite, 50000}, {f.Rand, 0}, {100000, 50000}, {100000, 0});
        const NutzFeldMarken m = TesteNutzen(0);
        EXPECT_EQ(m.Rand, f.Marken.Rand) << f.Rand << " " << f.Breite;
        EXPECT_EQ(m.AnzColRow, f.Marken.AnzColRow) << f.Rand << " " << f.Breite;
        EXPECT_EQ(m.RestRand, f.Marken.RestRand) << f.Rand << " " << f.Breite;
    }
}
