/*
 * Checks how the sheet lays out its grid of copies: positions, turns, handles, locks and the count
 * produced, and what the layout page shows. It covers when locks survive a new layout, the neck
 * special function, the caps on runaway grids and the milling order modes. The copies block is
 * written to and read from a Dict, including damaged values, and a last test checks the pixels of
 * the two drawn arrows.
 */
#include "NutzFixture.h"

#include "common/Dict.h"

#include <chrono>

namespace {

// One copy's expected place: corner, turn, handle and lock.
struct Platz
{
    int32_t XP, YP, Dreh, Spot, Gesperrt;
};

struct AuslegeFall
{
    const char *Name;
    std::array<int32_t, 2> GesMat, Rand, Abstand, PaarOfs;
    int32_t Drehen, Paar;
    std::array<int32_t, 2> AnzColRow, NutzEnde, GesMatDanach;
    std::vector<Platz> Plaetze; // every copy, grid order
    // This is the count of copies actually produced; a copy reaching past the sheet is not
    // counted.
    int32_t Produz;
};

} // namespace

TEST_F(NutzTest, AuslegenSetztJedenNutzen)
{
    // In the first case columns sit at 10, 115 and 220 mm and rows at 5 and 60 mm, so the last
    // copy ends at 320 x 110 mm. The handles read 3 on the first copy, 7 on the second column, 2
    // on the first copy of the second row and 0 elsewhere.
    const AuslegeFall faelle[] = {
        {"3 x 2 evenly spaced",
         {330000, 125000}, {10000, 5000}, {105000, 55000}, {105000, 0}, 0, 0,
         {3, 2}, {320000, 110000}, {330000, 125000},
         {{10000, 5000, 0, 3, 0}, {115000, 5000, 0, 7, 0}, {220000, 5000, 0, 0, 0},
          {10000, 60000, 0, 2, 0}, {115000, 60000, 0, 0, 0}, {220000, 60000, 0, 0, 0}},
         6},
        {"rotated pairs: the upper partner reaches above the sheet",
         {330000, 125000}, {10000, 5000}, {110000, 55000}, {100000, 20000}, 0, 1,
         {3, 2}, {320000, 110000}, {330000, 125000},
         {{10000, 5000, 0, 3, 0}, {110000, 25000, 2, 7, 0}, {220000, 5000, 0, 1, 0},
          {10000, 60000, 0, 2, 0}, {110000, 80000, 2, 0, 2}, {220000, 60000, 0, 0, 0}},
         5},
        {"quarter turn: six copies standing upright",
         {330000, 125000}, {10000, 5000}, {50000, 100000}, {50000, 0}, 1, 0,
         {6, 1}, {310000, 105000}, {330000, 125000},
         {{10000, 5000, 1, 3, 0}, {60000, 5000, 1, 7, 0}, {110000, 5000, 1, 0, 0},
          {160000, 5000, 1, 0, 0}, {210000, 5000, 1, 0, 0}, {260000, 5000, 1, 0, 0}},
         6},
        // Edge: no column fits an 80 mm sheet; the sheet grows to margin + copy.
        {"sheet too narrow for one column",
         {80000, 125000}, {10000, 5000}, {100000, 55000}, {100000, 0}, 0, 0,
         {1, 2}, {110000, 110000}, {110000, 125000},
         {{10000, 5000, 0, 3, 0}, {10000, 60000, 0, 2, 0}},
         2},
        // Edge: a copy ending exactly on the edge fits.
        {"sheet exactly margin + copy",
         {110000, 55000}, {10000, 5000}, {100000, 50000}, {100000, 0}, 0, 0,
         {1, 1}, {110000, 55000}, {110000, 55000},
         {{10000, 5000, 0, 3, 0}},
         1},
        {"one unit narrower grows to margin + copy",
         {109999, 54999}, {10000, 5000}, {100000, 50000}, {100000, 0}, 0, 0,
         {1, 1}, {110000, 55000}, {110000, 55000},
         {{10000, 5000, 0, 3, 0}},
         1},
    };
    for (const AuslegeFall &f : faelle) {
        SCOPED_TRACE(f.Name);
        NutzGlobaleLeeren();
        // With pairs, the partner in the second column sits one pair offset on, 10 + 100 = 110 mm,
        // lifted by 20 mm and turned by 2, half a turn. The third column follows one step later at
        // 220 mm. The partner in the second row reaches 80 + 50 = 130 mm, past the 125 mm sheet,
        // so it gets lock 2 and only five copies are produced.
        Bogen(f.GesMat, f.Rand, f.Abstand, f.PaarOfs, f.Drehen, f.Paar);
        EXPECT_EQ(NutzEinteil.AnzColRow, f.AnzColRow);
        EXPECT_EQ(NutzEinteil.NutzEnde, f.NutzEnde);
        EXPECT_EQ(P().GesMat, f.GesMatDanach);
        ASSERT_EQ(NutzBogen.ClsNutzen.size(), f.Plaetze.size());
        // NutzGroesse is the turned size, so the centre XS, YS uses it; the upright copies of the
        // quarter-turn case are 50 x 100 mm.
        const auto s = NutzEinteil.NutzGroesse;
        for (size_t i = 0; i < f.Plaetze.size(); ++i) {
            SCOPED_TRACE(i);
            const Platz &p = f.Plaetze[i];
            EXPECT_EQ(N(i).XP, p.XP);
            EXPECT_EQ(N(i).YP, p.YP);
            EXPECT_EQ(N(i).XS, p.XP + s[0] / 2);
            EXPECT_EQ(N(i).YS, p.YP + s[1] / 2);
            EXPECT_EQ(N(i).Dreh, p.Dreh);
            EXPECT_EQ(N(i).Spot, p.Spot);
            EXPECT_EQ(N(i).Gesperrt, p.Gesperrt);
            // Copies are stored row by row, so the column is the index modulo the column count and
            // the row is its quotient.
            EXPECT_EQ(N(i).Spalte, static_cast<int32_t>(i) % f.AnzColRow[0]);
            EXPECT_EQ(N(i).Reihe, static_cast<int32_t>(i) / f.AnzColRow[0]);
        }
        EXPECT_EQ(NutzBogen.AnzNutzProduz, f.Produz);
        // Laying out alone leaves the changed flag clear.
        EXPECT_FALSE(PrjGeaendert());
    }
    // None of the cases raises a message.
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
}

TEST_F(NutzTest, DieEinteilungsSeiteZeigtDasErgebnis)
{
    NutzEinteilWerte gezeigt;
    NutzPanels.Anzeigen = [&](const NutzEinteilWerte &w) { gezeigt = w; };
    Bogen({330000, 125000}, {10000, 5000}, {105000, 55000}, {105000, 0});
    EXPECT_EQ(gezeigt.AnzColRow, (std::array<QString, 2>{"3", "2"}));
    EXPECT_EQ(gezeigt.GesMat, (std::array<QString, 2>{"330.00", "125.00"}));
    EXPECT_EQ(gezeigt.Rand, (std::array<QString, 2>{"10.00", "5.00"}));
    // The rest is the sheet less the copies' end: 330 - 320 = 10 mm and 125 - 110 = 15 mm.
    EXPECT_EQ(gezeigt.RestRand, (std::array<QString, 2>{"10.00", "15.00"}));
    EXPECT_EQ(gezeigt.Abstand, (std::array<QString, 2>{"105.00", "55.00"}));
    EXPECT_EQ(gezeigt.AnzProduz, "6");
    EXPECT_EQ(gezeigt.EckeDrehen, "0°");

    // With pairs the column field shows the step from pair to pair; a single row shows "---".
    Bogen({330000, 60000}, {10000, 5000}, {130000, 55000}, {120000, 0}, 3, 1);
    // The step of 130 mm plus the pair offset of 120 mm gives 250 mm.
    EXPECT_EQ(gezeigt.Abstand[0], "250.00");
    EXPECT_TRUE(gezeigt.AbstandEnabled[0]);
    // The 60 mm sheet holds only one row.
    EXPECT_EQ(gezeigt.Abstand[1], "---");
    EXPECT_FALSE(gezeigt.AbstandEnabled[1]);
    EXPECT_EQ(gezeigt.EckeDrehen, "270°");
    EXPECT_FALSE(gezeigt.GitHals);
}

TEST_F(NutzTest, GleicheAnzahlenBehaltenDieSperren)
{
    Bogen({330000, 125000}, {10000, 5000}, {105000, 55000}, {105000, 0});
    N(4).Gesperrt = 1;
    P().NullpNutzNr = 2;
    const auto vier = NutzBogen.ClsNutzen[4];

    // Another row step that still gives two rows keeps the object and its lock.
    NutzEinteil.NutzAbstand[1] = 60000;
    // Two rows still fit, 5000 + 60000 + 50000 = 115000 within 125000, so the grid objects and the
    // lock are reused and copy 4 moves to 65000.
    NutzenDatenAnzeigen();
    EXPECT_EQ(NutzBogen.ClsNutzen[4], vier);
    EXPECT_EQ(N(4).Gesperrt, 1);
    EXPECT_EQ(N(4).YP, 65000);
    EXPECT_EQ(P().NullpNutzNr, 2);

    // Four columns build a new grid: the lock is gone, the zero point's copy is the first.
    P().GesMat[0] = 430000;
    // At 430 mm a fourth column fits; the new count builds fresh copies, which drops the lock and
    // resets the zero point's copy.
    NutzenDatenAnzeigen();
    ASSERT_EQ(NutzEinteil.AnzColRow[0], 4);
    EXPECT_EQ(N(4).Gesperrt, 0);
    EXPECT_EQ(P().NullpNutzNr, 0);
}

TEST_F(NutzTest, GitarrenhalsHatKeineDrehungUndKeinePaare)
{
    NutzEinteilWerte gezeigt;
    NutzPanels.Anzeigen = [&](const NutzEinteilWerte &w) { gezeigt = w; };
    P().HatSpezFkt = 3;
    // Special function 3 overrides a turn and pairs set before the layout.
    Bogen({330000, 125000}, {0, 0}, {100000, 50000}, {120000, 0}, 1, 1);
    EXPECT_EQ(NutzEinteil.EckeDrehen, 0);
    EXPECT_EQ(NutzEinteil.PaarGedreht, 0);
    EXPECT_EQ(N(0).Dreh, 0);
    EXPECT_TRUE(gezeigt.GitHals);

    // Init clears them for every special function.
    P().HatSpezFkt = 1;
    NutzEinteil.EckeDrehen = 2;
    NutzEinteil.PaarGedreht = 1;
    // Init also makes the first copy the current one.
    NutzBogen.Init();
    EXPECT_EQ(NutzEinteil.EckeDrehen, 0);
    EXPECT_EQ(NutzEinteil.PaarGedreht, 0);
    EXPECT_EQ(NutzBogen.CAktNutzen, NutzBogen.ClsNutzen.front());
}

TEST_F(NutzTest, DerBogenEinesHalsesFolgtDemHals)
{
    NutzEinteilWerte gezeigt;
    NutzPanels.Anzeigen = [&](const NutzEinteilWerte &w) { gezeigt = w; };
    P().HatSpezFkt = 3;
    // The sheet of a longer neck (330 mm) shrinks to the neck and its margins.
    Bogen({330000, 125000}, {2000, 3000}, {330000, 50000}, {330000, 0});
    // The sheet is margin + neck, 2000 + 100000 and 3000 + 50000, and the zero rests show as
    // ".00".
    EXPECT_EQ(P().GesMat, (std::array<int32_t, 2>{102000, 53000}));
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(gezeigt.GesMat, (std::array<QString, 2>{"102.00", "53.00"}));
    EXPECT_EQ(gezeigt.RestRand, (std::array<QString, 2>{".00", ".00"}));
    // A longer neck widens it again; steps shorter than the neck add no copy.
    Bogen({102000, 53000}, {2000, 3000}, {40000, 20000}, {40000, 0}, 0, 0, {250000, 50000});
    // A 250 mm neck gives 2000 + 250000 = 252000; the shorter steps still leave one copy, and this
    // resize is not marked as an edit.
    EXPECT_EQ(P().GesMat, (std::array<int32_t, 2>{252000, 53000}));
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{1, 1}));
    EXPECT_FALSE(PrjGeaendert());

    // Any other project keeps a sheet wider than its copies.
    P().HatSpezFkt = 1;
    Bogen({330000, 125000}, {2000, 3000}, {330000, 50000}, {330000, 0});
    EXPECT_EQ(P().GesMat, (std::array<int32_t, 2>{330000, 125000}));
}

TEST_F(NutzTest, EinfacherNutzenNurBeiEinemNutzen)
{
    const struct
    {
        std::array<int32_t, 2> GesMat;
        bool Einfach;
    } faelle[] = {{{100000, 50000}, true}, {{100000, 100000}, false}, {{200000, 50000}, false}};
    for (const auto &f : faelle) {
        // The copy is simple only when exactly one 100 x 50 mm copy fills the sheet; a second row
        // or column clears it.
        Bogen(f.GesMat, {0, 0}, {100000, 50000}, {100000, 0});
        EXPECT_EQ(EinfacherNutzen(), f.Einfach) << f.GesMat[0] << " x " << f.GesMat[1];
    }
}

TEST_F(NutzTest, SchritteOhneFortschrittEndenUndGrosseBogenWerdenBegrenzt)
{
    // A project of no size with its steps reset to that size: the layout takes 1 mm steps.
    Bogen({10000, 3000}, {0, 0}, {0, 0}, {0, 0}, 0, 0, {0, 0});
    // With no size and 1 mm steps, a 10 mm sheet holds columns at 0, 1, ..., 10 mm, 11 of them,
    // and 3 mm hold 4 rows.
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{11, 4}));
    EXPECT_EQ(N(1).XP, 1000);

    // 1 mm copies on a 10 m sheet: 10,000 copies at most, with one message.
    const auto start = std::chrono::steady_clock::now();
    Bogen({10000000, 10000000}, {0, 0}, {1000, 1000}, {1000, 0}, 0, 0, {1000, 1000});
    // The layout must finish within two seconds, although the uncapped grid would hold 10000 x
    // 10000 copies.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Rows are capped at 10000 and the columns get 10000 / rows, here 1.
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{1, 10000}));
    EXPECT_EQ(NutzBogen.ClsNutzen.size(), 10000u);
    EXPECT_EQ(P().ClsNutz.size(), 10000u);
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen[0].Text.contains("10000"));
    // The next pass keeps the grid and says nothing more.
    NutzenDatenAnzeigen();
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);

    // A margin read as the no-value marker counts from far below the sheet: still bounded.
    Bogen({200000, 200000}, {0, KeinWert}, {100000, 50000}, {100000, 0});
    EXPECT_LE(static_cast<int64_t>(NutzEinteil.AnzColRow[0]) * NutzEinteil.AnzColRow[1], NutzMaxAnzahl);
}

TEST_F(NutzTest, ReihenfolgeNachMuster)
{
    struct Fall
    {
        const char *Name;
        std::array<int32_t, 2> GesMat; // 100 x 50 copies edge to edge
        std::vector<int32_t> Gesperrt;
        std::array<std::vector<int32_t>, 4> Ordnung; // modes 0..3
    };
    // Indexes run row by row, 0 to 2 in the first row. Mode 0 snakes along the rows, 1 runs every
    // row left to right, 2 snakes up and down the columns and 3 runs every column upward. Locked
    // copies are left out, and a single row or column gives the same order in every mode.
    const Fall faelle[] = {
        {"3 x 2", {300000, 100000}, {}, {{{0, 1, 2, 5, 4, 3}, {0, 1, 2, 3, 4, 5}, {0, 3, 4, 1, 2, 5}, {0, 3, 1, 4, 2, 5}}}},
        {"3 x 2, copy 4 locked", {300000, 100000}, {4}, {{{0, 1, 2, 5, 3}, {0, 1, 2, 3, 5}, {0, 3, 1, 2, 5}, {0, 3, 1, 2, 5}}}},
        {"single copy", {100000, 50000}, {}, {{{0}, {0}, {0}, {0}}}},
        {"one row of four", {400000, 50000}, {}, {{{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}}},
        {"one column of three", {100000, 150000}, {}, {{{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}}},
        {"all locked", {200000, 50000}, {0, 1}, {{{}, {}, {}, {}}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        NutzGlobaleLeeren();
        Bogen(f.GesMat, {0, 0}, {100000, 50000}, {100000, 0});
        for (int32_t g : f.Gesperrt)
            N(static_cast<size_t>(g)).Gesperrt = 1;
        for (int32_t modus = 0; modus < 4; ++modus) {
            SCOPED_TRACE(modus);
            NutzReihenfolge = modus;
            NutzBogen.ReihenfolgeErmitteln();
            EXPECT_EQ(Ordnung(), f.Ordnung[static_cast<size_t>(modus)]);
            // Numbers follow the milling order, starting from 1.
            for (size_t i = 0; i < P().ClsNutz.size(); ++i)
                EXPECT_EQ(P().ClsNutz[i]->Nr, static_cast<int32_t>(i) + 1);
        }
    }
    // A mode outside 0..3 mills nothing.
    NutzReihenfolge = 7;
    NutzBogen.ReihenfolgeErmitteln();
    EXPECT_TRUE(P().ClsNutz.empty());
}

TEST_F(NutzTest, NutzenNebenDemMaterialWerdenNichtNummeriert)
{
    Bogen({330000, 125000}, {10000, 5000}, {110000, 55000}, {100000, 20000}, 0, 1);
    N(0).Nr = 0;
    N(4).Nr = 99;
    NutzBogen.ReihenfolgeErmitteln();
    // Copy 4 lies off the sheet, so it is left out of the order and keeps its number, while copy
    // 3, fifth in the order, gets 5.
    EXPECT_EQ(Ordnung(), (std::vector<int32_t>{0, 1, 2, 5, 3}));
    EXPECT_EQ(N(4).Nr, 99);
    EXPECT_EQ(N(3).Nr, 5);
}

TEST_F(NutzTest, BlockStehtZwischenDatenUndWerkzeugen)
{
    Bogen({300000, 100000}, {0, 0}, {100000, 50000}, {100000, 0});
    N(1).Gesperrt = 1;
    N(5).Gesperrt = 1;
    NutzReihenfolge = 2;
    P().DictErstellen();
    const QStringList keys = DictPrj.Keys();
    const qsizetype anf = keys.indexOf("Nutz_Anf");
    ASSERT_EQ(anf, keys.indexOf("PrjDat_End") + 1);
    EXPECT_EQ(keys.mid(anf, 12),
              (QStringList{"Nutz_Anf", "N_EDr", "N_POX", "N_POY", "N_PGd", "N_ROX", "N_ROY", "N_CRX", "N_CRY",
                           "N_RFo", "N_Spe", "Nutz_End"}));
    EXPECT_EQ(keys.value(anf + 12), "PrjWkz_Anf");
    // Locks are written as grid indexes joined by ";", and the column count and the order mode as
    // plain numbers.
    EXPECT_EQ(DictPrj.Value("N_Spe"), "1;5");
    EXPECT_EQ(DictPrj.Value("N_CRX"), "3");
    EXPECT_EQ(DictPrj.Value("N_RFo"), "2");
}

TEST_F(NutzTest, BlockHinUndZurueck)
{
    struct Fall
    {
        const char *Name;
        std::vector<int32_t> Gesperrt;
        QString Spe;
    };
    const Fall faelle[] = {
        {"no lock", {}, ""},
        {"copy 0 alone", {0}, "0"},
        {"two locks", {1, 5}, "1;5"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        NutzGlobaleLeeren();
        Bogen({330000, 125000}, {10000, 5000}, {110000, 55000}, {100000, 10000}, 2, 1);
        for (int32_t g : f.Gesperrt)
            N(static_cast<size_t>(g)).Gesperrt = 1;
        NutzReihenfolge = 3;
        NutzenDatenAnzeigen();
        const NutzEinteilStruct vorher = NutzEinteil;
        Dict d;
        NutzBogen.DictErstellen(d);
        EXPECT_EQ(d.Value("N_Spe"), f.Spe);

        // Clearing the globals before reading shows that the values come from the Dict alone.
        NutzGlobaleLeeren();
        NutzBogen.DictAuslesen(d);
        NutzenDatenAnzeigen();
        EXPECT_EQ(NutzEinteil.AnzColRow, vorher.AnzColRow);
        EXPECT_EQ(NutzEinteil.NutzAbstand, vorher.NutzAbstand);
        EXPECT_EQ(NutzEinteil.PaarOfs, vorher.PaarOfs);
        EXPECT_EQ(NutzEinteil.EckeDrehen, 2);
        EXPECT_EQ(NutzEinteil.PaarGedreht, 1);
        EXPECT_EQ(NutzReihenfolge, 3);
        for (size_t i = 0; i < NutzBogen.ClsNutzen.size(); ++i) {
            const bool gesperrt = std::find(f.Gesperrt.begin(), f.Gesperrt.end(), static_cast<int32_t>(i)) != f.Gesperrt.end();
            // Only the locks that were written come back as 1; every other copy reads back free.
            EXPECT_EQ(N(i).Gesperrt == 1, gesperrt) << i;
        }
    }
}

TEST_F(NutzTest, NebenDemMaterialIstKeineSperre)
{
    // The upper partner lies above the sheet (Gesperrt 2): written free, read back free.
    Bogen({330000, 125000}, {10000, 5000}, {110000, 55000}, {100000, 20000}, 0, 1);
    ASSERT_EQ(N(4).Gesperrt, 2);
    Dict d;
    NutzBogen.DictErstellen(d);
    EXPECT_EQ(d.Value("N_Spe"), "");
    // Reading back on the same layout clears the off-sheet state as well, so copy 4 comes back 0
    // rather than 2.
    NutzBogen.DictAuslesen(d);
    EXPECT_EQ(N(4).Gesperrt, 0);
}

TEST_F(NutzTest, OhneBlockGeltenDieRueckgabewerte)
{
    P().GroesseX(100000);
    P().GroesseY(50000);
    P().GesMat = {330000, 125000};
    NutzEinteil.EckeDrehen = 3;
    NutzReihenfolge = 2;
    // With no block, the steps reset to the copy size and the pair offset to one width without
    // lift, while turn, pairs and order go to 0.
    NutzBogen.DictAuslesen(Dict());
    EXPECT_EQ(NutzEinteil.NutzAbstand, (std::array<int32_t, 2>{100000, 50000}));
    EXPECT_EQ(NutzEinteil.PaarOfs, (std::array<int32_t, 2>{100000, 0}));
    EXPECT_EQ(NutzEinteil.EckeDrehen, 0);
    EXPECT_EQ(NutzEinteil.PaarGedreht, 0);
    EXPECT_EQ(NutzReihenfolge, 0);
    NutzenDatenAnzeigen();
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{3, 2}));
    EXPECT_EQ(NutzBogen.AnzNutzProduz, 6);
}

TEST_F(NutzTest, BeschaedigterBlockLaedtSofort)
{
    struct Fall
    {
        const char *Name;
        QString EDr, PGd, CRX, CRY, Spe;
        int32_t EckeDrehen, PaarGedreht;
        std::array<int32_t, 2> AnzColRow;
        std::vector<int32_t> Gesperrt;
    };
    // Turns wrap modulo 4, so 7 and -1 both give 3, and any pair value other than 0 turns pairs
    // on. Counts below 1 become 1. Lock items count only when they are whole numbers inside the
    // grid, " 3" with its space included. Huge rows are capped at 10000 and the columns get 10000
    // / rows, 10000 / 30 = 333.
    const Fall faelle[] = {
        {"turn modulo 4, pairs not 0", "7", "5", "3", "2", "1;5", 3, 1, {3, 2}, {1, 5}},
        {"negative turn", "-1", "-3", "3", "2", "", 3, 1, {3, 2}, {}},
        {"counts below 1", "0", "0", "0", "-4", "0", 0, 0, {1, 1}, {0}},
        {"items outside the grid or not numbers", "0", "0", "3", "2", "x;99;-2; 3;4.5;;2", 0, 0, {3, 2}, {2, 3}},
        {"huge counts stay within one layout", "0", "0", "2000000000", "2000000000", "0;9999;10000", 0, 0,
         {1, 10000}, {0, 9999}},
        {"huge columns share the rest", "0", "0", "700", "30", "", 0, 0, {333, 30}, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        NutzGlobaleLeeren();
        Dict d;
        d.Set("N_EDr", f.EDr);
        d.Set("N_PGd", f.PGd);
        d.Set("N_CRX", f.CRX);
        d.Set("N_CRY", f.CRY);
        d.Set("N_Spe", f.Spe);
        // Reading lays the copies out at once, so the grid can be checked without a further
        // layout.
        NutzBogen.DictAuslesen(d);
        EXPECT_EQ(NutzEinteil.EckeDrehen, f.EckeDrehen);
        EXPECT_EQ(NutzEinteil.PaarGedreht, f.PaarGedreht);
        EXPECT_EQ(NutzEinteil.AnzColRow, f.AnzColRow);
        ASSERT_EQ(NutzBogen.ClsNutzen.size(), static_cast<size_t>(f.AnzColRow[0]) * f.AnzColRow[1]);
        std::vector<int32_t> gesperrt;
        for (size_t i = 0; i < NutzBogen.ClsNutzen.size(); ++i)
            if (N(i).Gesperrt == 1)
                gesperrt.push_back(static_cast<int32_t>(i));
        EXPECT_EQ(gesperrt, f.Gesperrt);
    }
}

TEST_F(NutzTest, PfeileZeichnenIhreStriche)
{
    auto bild = NeuesBild(40, 40);
    {
        // The Grafik lives only inside the braces, so the pixels are read after it is gone.
        Grafik g(bild);
        g.SetDrawingColor(0x000000);
        ZeichnePfeilHoriz(g, 20, 10);
        ZeichnePfeilVert(g, 20, 28);
    }
    auto schwarz = [&](int x, int y) { return bild->pixelColor(x, y) == QColor(0, 0, 0); };
    // Horizontal: shaft, bases at x 15 and 25, tips at x 11 and 29.
    EXPECT_TRUE(schwarz(20, 10));
    EXPECT_TRUE(schwarz(15, 6));
    EXPECT_TRUE(schwarz(25, 14));
    EXPECT_TRUE(schwarz(11, 10));
    EXPECT_TRUE(schwarz(29, 10));
    // The pixel one past the tip is not black.
    EXPECT_FALSE(schwarz(30, 10));
    // Vertical: bases at y 23 and 33, tips at y 19 and 37.
    EXPECT_TRUE(schwarz(16, 23));
    EXPECT_TRUE(schwarz(24, 33));
    EXPECT_TRUE(schwarz(20, 19));
    EXPECT_TRUE(schwarz(20, 37));
    EXPECT_FALSE(schwarz(20, 38));
}
