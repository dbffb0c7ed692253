/*
 * Exercises ClassPrj through the PrjTest fixture: a new project's defaults, numbering on add and
 * delete, size changes and their notifications, bounding boxes, mirroring and turning, moving,
 * tool runs, tool use and renumbering, display values, and the save and load round trip after a
 * delete. Many methods work on global state such as AktPrj, AktGrp, AktPfad and WkzListe, and
 * report through PrjPanels callbacks. The tests therefore replace those callbacks with recorders
 * and replace AktPrj wherever a case needs a fresh project.
 */
#include "PrjFixture.h"

#include "model/project/PrjPanels.h"
#include "model/tools/ClassMaschine.h"
#include "support/PrintTo.h"

TEST_F(PrjTest, NeuesProjekt)
{
    // A new project has one group as AktGrp, one sheet, no paths and no texts, and a size of
    // 100000 by 50000. Every guide line is -1, and the current path exists but is not in the path
    // list.
    EXPECT_EQ(P().LastGrp(), 0);
    EXPECT_EQ(AktGrp, P().ClsGrp[0]);
    EXPECT_EQ(P().LastNutz(), 0);
    EXPECT_EQ(P().LastPfad(), -1);
    EXPECT_EQ(P().LastText(), -1);
    EXPECT_EQ(P().GroesseX(), 100000);
    EXPECT_EQ(P().GroesseY(), 50000);
    for (const auto &r : P().HilfLin)
        for (int32_t v : r)
            EXPECT_EQ(v, -1);
    ASSERT_TRUE(AktPfad);
    EXPECT_TRUE(std::find(P().ClsPfad.begin(), P().ClsPfad.end(), AktPfad) == P().ClsPfad.end());
    EXPECT_EQ(P().CDimKontur, Box(0, 0, 0, 0));
}

TEST_F(PrjTest, AddNummeriert)
{
    Pfad(0, 1);
    Pfad(0, 1);
    Pfad(0, 1);
    // AddPfad numbers by list position, so after three paths the new one is 3. AddText gives 2
    // after two texts, with tool and group 0, and appends it last.
    EXPECT_EQ(P().AddPfad()->PfadNr, 3);
    EXPECT_EQ(P().AddGruppe()->GrpNr, 1);
    Text(0);
    Text(0);
    auto t = P().AddText();
    EXPECT_EQ(t->TextNr(), 2);
    EXPECT_EQ(t->WkzNr(), 0);
    EXPECT_EQ(t->GrpNr, 0);
    EXPECT_EQ(P().ClsText.back(), t);
}

TEST_F(PrjTest, GroessenUndMaxGroesse)
{
    P().GroesseZ = 7;
    // PrjGroesse reads X, Y and Z by index, and 3 gives 0. MaxGroesse follows the machine's travel
    // until HatSpezFkt is set, then the project size.
    EXPECT_EQ(P().PrjGroesse(0), 100000);
    EXPECT_EQ(P().PrjGroesse(1), 50000);
    EXPECT_EQ(P().PrjGroesse(2), 7);
    EXPECT_EQ(P().PrjGroesse(3), 0);
    EXPECT_EQ(P().MaxGroesse(0), AktMasch->VerfahrWeg(0));
    P().HatSpezFkt = 1;
    EXPECT_EQ(P().MaxGroesse(0), 100000);
}

// A new size of the current project reaches the project panel, the fit and
// the sheet with its checks in that order; a size that stays, or a project
// still being built, tells no one.
TEST_F(PrjTest, GroesseSetzenMeldetNurEineNeueGroesseDesAktuellenProjekts)
{
    QStringList gemeldet;
    PrjPanels.ProjektDatenAnzeigen = [&] { gemeldet << "Panel " + QString::number(AktPrj->GroesseX()); };
    PrjPanels.ZoomProjekt = [&] { gemeldet << "Zoom"; };
    PrjPanels.NutzenDatenAnzeigen = [&] { gemeldet << "Bogen"; };

    // Setting the size it already has calls nothing. A new size calls panel, zoom and sheet in
    // that order, the panel already reading the new X, and CDimMat spans from 0 to the new size.
    P().GroesseSetzen(100000, 50000);
    EXPECT_TRUE(gemeldet.isEmpty());
    P().GroesseSetzen(480000, 50000);
    EXPECT_EQ(gemeldet, (QStringList{"Panel 480000", "Zoom", "Bogen"}));
    gemeldet.clear();
    P().GroesseSetzen(480000, 60000);
    EXPECT_EQ(gemeldet.size(), 3);
    EXPECT_EQ(P().CDimMat, Box(0, 480000, 0, 60000));

    gemeldet.clear();
    ClassPrj neu;
    // A project that is not AktPrj stores the size without calling any callback.
    neu.GroesseSetzen(300000, 20000);
    EXPECT_EQ(neu.GroesseX(), 300000);
    EXPECT_EQ(neu.GroesseY(), 20000);
    EXPECT_TRUE(gemeldet.isEmpty());
}

TEST_F(PrjTest, LoescheGruppeSchliesstNummernUndNummeriertNeu)
{
    P().AddGruppe();
    P().AddGruppe();
    Pfad(0, 1);
    Pfad(1, 1);
    Pfad(2, 2);
    Pfad(1, 1);
    Pfad(2, 2);
    Text(1, 1);
    auto t2 = Text(2, 2);
    AktGrp = P().ClsGrp[2];
    // Groups 0 to 2 hold paths in groups 0, 1, 2, 1, 2 and texts in groups 1 and 2, with group 2
    // current. Deleting group 1 removes its two paths and its text, renumbers group 2 to 1 along
    // with its members, and sends the current group and path back to the first ones. It also
    // rebuilds the runs, so run 1 spans paths 1 to 2.
    P().LoescheGruppe(1);
    ASSERT_EQ(P().LastGrp(), 1);
    EXPECT_EQ(P().ClsGrp[1]->GrpNr, 1);
    ASSERT_EQ(P().LastPfad(), 2);
    EXPECT_EQ(P().ClsPfad[0]->GrpNr, 0);
    EXPECT_EQ(P().ClsPfad[1]->GrpNr, 1);
    EXPECT_EQ(P().ClsPfad[2]->GrpNr, 1);
    // Numbers are list indexes again: the areas and the next save see them.
    for (int32_t i = 0; i <= P().LastPfad(); ++i)
        EXPECT_EQ(P().ClsPfad[static_cast<size_t>(i)]->PfadNr, i);
    ASSERT_EQ(P().LastText(), 0);
    EXPECT_EQ(P().ClsText[0], t2);
    EXPECT_EQ(t2->GrpNr, 1);
    EXPECT_EQ(t2->TextNr(), 0);
    EXPECT_EQ(AktGrp, P().ClsGrp[0]);
    EXPECT_EQ(AktPfad, P().ClsPfad[0]);
    EXPECT_TRUE(PrjGeaendert());
    ASSERT_EQ(P().LastBereich(), 1);
    EXPECT_EQ(P().ClsWkzBereich[1]->Von, 1);
    EXPECT_EQ(P().ClsWkzBereich[1]->Bis, 2);
}

TEST_F(PrjTest, LoescheGruppeSonderfaelle)
{
    // The only group stays, an unknown number changes nothing.
    Pfad(0, 1);
    P().LoescheGruppe(0);
    P().LoescheGruppe(5);
    P().LoescheGruppe(-1);
    EXPECT_EQ(P().LastGrp(), 0);
    EXPECT_EQ(P().LastPfad(), 0);

    // Deleting the fret-scale group clears the special function; the last paths go with it.
    auto g = P().AddGruppe();
    g->IstSpezFkt = 1;
    P().CGrpMens = g;
    P().HatSpezFkt = 1;
    P().ClsPfad.clear();
    Pfad(1, 1);
    // Deleting group 1, which holds the last path, empties the path list and leaves AktPfad empty.
    P().LoescheGruppe(1);
    EXPECT_EQ(P().HatSpezFkt, 0);
    EXPECT_FALSE(P().CGrpMens);
    EXPECT_TRUE(P().ClsPfad.empty());
    EXPECT_FALSE(AktPfad);
}

TEST_F(PrjTest, LoescheSpzFktPfade)
{
    for (int32_t g : {0, 2, 2, 1})
        Pfad(g, 1);
    // With paths in groups 0, 2, 2 and 1, both group-2 paths go and the call returns 1. A second
    // call, finding none, returns 0.
    EXPECT_EQ(P().LoescheSpzFktPfade(2), 1);
    ASSERT_EQ(P().LastPfad(), 1);
    EXPECT_EQ(P().ClsPfad[1]->GrpNr, 1);
    EXPECT_EQ(P().LoescheSpzFktPfade(2), 0);
}

TEST_F(PrjTest, MinMaxErmitteln)
{
    struct Fall
    {
        int32_t spf;
        bool kontur, frs;
    };
    for (const Fall f : {Fall{0, true, true}, Fall{1, true, false}, Fall{3, false, false}}) {
        AktPrj = std::make_shared<ClassPrj>();
        auto &g = *P().ClsGrp[0];
        g.IstSpezFkt = f.spf;
        g.CDimKontur = Box(10, 20, 30, 40);
        g.CDimFrsPfad = Box(11, 21, 31, 41);
        g.CDimFrsBahn = Box(9, 22, 29, 42);
        if (f.spf == 1)
            P().CGrpMens = P().ClsGrp[0];
        // Kind 0 contributes both boxes and the fret-scale kind 1 only the contour box. Kind 3
        // contributes neither, so the milled box stays empty.
        P().MinMaxErmitteln();
        EXPECT_EQ(P().CDimKontur == Box(10, 20, 30, 40), f.kontur) << f.spf;
        EXPECT_EQ(P().CDimFrsBahn == Box(9, 22, 29, 42), f.frs) << f.spf;
        if (!f.frs) {
            EXPECT_EQ(P().CDimFrsBahn.Links, Leer());
        }
    }
    // Texts widen all three boxes.
    auto t = Text(1);
    t->CDimKontur = Box(-5, 0, 0, 100);
    t->CDimFrsPfad = Box(-5, 0, 0, 100);
    t->CDimFrsBahn = Box(-6, 1, -1, 101);
    P().MinMaxErmitteln();
    EXPECT_EQ(P().CDimFrsBahn, Box(-6, 1, -1, 101));
}

TEST_F(PrjTest, SpiegelnDrehenTabelle)
{
    struct Fall
    {
        int32_t code, gx;
        PosStruct erwartet;
        int32_t neuX, neuY;
    };
    const Fall faelle[] = {
        {1, 100000, {90000, 20000}, 100000, 50000},
        {1, 100001, {90000, 20000}, 100001, 50000},
        {2, 100000, {10000, 30000}, 100000, 50000},
        {3, 100000, {30000, 10000}, 50000, 100000},
        {4, 100000, {20000, 90000}, 50000, 100000},
        {5, 100000, {90000, 30000}, 100000, 50000},
    };
    for (const auto &f : faelle) {
        AktPrj = std::make_shared<ClassPrj>();
        P().GroesseX(f.gx);
        auto p = Pfad(0, 1, {{10000, 20000}});
        P().ClsGrp[0]->GrpPos = {10000, 20000};
        bool geloescht = false;
        PrjPanels.NutzenLoeschen = [&] { geloescht = true; };
        // Worked from (10000,20000) in 100000 by 50000: code 1 gives 100000-10000 = 90000, code 2
        // gives 50000-20000 = 30000, code 3 gives (50000-20000, 10000) and swaps the size, and
        // code 5 does both mirrors. A width of 100001 gives the same 90000, and every code calls
        // NutzenLoeschen.
        P().SpiegelnDrehen(f.code);
        EXPECT_EQ(p->CVec[0]->X, f.erwartet.X) << f.code;
        EXPECT_EQ(p->CVec[0]->Y, f.erwartet.Y) << f.code;
        EXPECT_EQ(P().GroesseX(), f.neuX) << f.code;
        EXPECT_EQ(P().GroesseY(), f.neuY) << f.code;
        EXPECT_TRUE(geloescht);
        // The group's reference point follows the project like its members.
        if (f.gx == 100000) {
            EXPECT_EQ(P().ClsGrp[0]->GrpPos, f.erwartet) << f.code;
        }
    }
}

TEST_F(PrjTest, SpiegelnDrehenTrifftJedenTextEinmal)
{
    auto tg = P().AddGruppe();
    tg->IstSpezFkt = 4;
    auto platz = Pfad(tg->GrpNr, 1);
    platz->IstSpezFkt = 4;
    auto a = Text(1, tg->GrpNr);
    auto b = Text(1, tg->GrpNr);
    auto c = Text(2, 0); // a text outside any text group
    for (const auto &t : {a, b, c})
        t->Pos = {10000, 20000};
    // The texts in the text group and the one outside it are each mirrored exactly once to 90000.
    P().SpiegelnDrehen(1);
    for (const auto &t : {a, b, c})
        EXPECT_EQ(t->Pos.X, 90000);
    EXPECT_EQ(platz->CVec[0]->X, 0); // a placeholder is not turned itself
}

TEST_F(PrjTest, GruppeSpiegelnUmGrpPos)
{
    auto p = Pfad(0, 1, {{10000, 20000}});
    auto &g = *P().ClsGrp[0];
    g.GrpPos = {30000, 0};
    // Mirroring about GrpPos 30000 takes 10000 to 2*30000-10000 = 50000. With 0 the reference
    // point stays; with 1 it goes to 100000-30000 = 70000.
    g.SpiegelnDrehen(1, 0);
    EXPECT_EQ(p->CVec[0]->X, 50000);
    EXPECT_EQ(g.GrpPos.X, 30000);
    g.SpiegelnDrehen(1, 1);
    EXPECT_EQ(g.GrpPos.X, 70000);
}

TEST_F(PrjTest, Verschieben)
{
    auto p = Pfad(0, 1, {{98000, 49000}, {1000, 1000}});
    P().MinMaxErmitteln();
    P().ClsGrp[0]->MinMaxErmitteln();
    P().MinMaxErmitteln();
    P().HilfLin[1][0] = 3000;
    P().HilfLin[0][1] = 100;
    // The point 98000 plus 5000 gives 103000, and the project grows to 103000 by 54000. A set
    // guide line shifts with the offset, while -1 marks an unset line that stays.
    P().Verschieben(5000, 5000);
    EXPECT_EQ(p->CVec[0]->X, 103000);
    EXPECT_EQ(P().GroesseX(), 103000); // grown to hold the moved path
    EXPECT_EQ(P().GroesseY(), 54000);
    EXPECT_EQ(P().HilfLin[0][1], 5100);
    EXPECT_EQ(P().HilfLin[0][0], -1);
    P().Verschieben(-5000, 0);
    EXPECT_EQ(P().HilfLin[1][0], 3000);
    P().Verschieben(-5000, 0);
    // 3000 shifted by -5000 ends at -2000, and from then on the line is no longer shifted.
    EXPECT_EQ(P().HilfLin[1][0], -2000);
    P().Verschieben(5000, 0);
    EXPECT_EQ(P().HilfLin[1][0], -2000); // no longer set
}

TEST_F(PrjTest, WkzBereiche)
{
    // The (tool, group) pairs are (1,0), (1,0), (2,0), (1,0), (1,1). A run ends at each change of
    // tool or group, giving four runs, and the run holding the kind-4 path is marked IstText.
    for (auto [w, g] : {std::pair{1, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}})
        Pfad(g, w);
    P().ClsPfad[2]->IstSpezFkt = 4;
    int32_t zeilen = -1, gewaehlt = -1;
    QStringList gruppen;
    PrjPanels.WkzBereichListe = [&](int32_t z, int32_t k) {
        zeilen = z;
        gewaehlt = k;
    };
    PrjPanels.GruppenListe = [&](const QStringList &n, int32_t) { gruppen = n; };
    P().AddGruppe()->GrpName = "B";
    P().WkzBereichErmitteln();
    struct Erw
    {
        int32_t wkz, grp, von, bis;
        bool text;
    };
    const Erw erw[] = {{1, 0, 0, 1, false}, {2, 0, 2, 2, true}, {1, 0, 3, 3, false}, {1, 1, 4, 4, false}};
    ASSERT_EQ(P().LastBereich(), 3);
    for (int i = 0; i < 4; ++i) {
        const auto &b = *P().ClsWkzBereich[static_cast<size_t>(i)];
        EXPECT_EQ(b.CwbNr, i);
        EXPECT_EQ(b.WkzNr, erw[i].wkz);
        EXPECT_EQ(b.GrpNr, erw[i].grp);
        EXPECT_EQ(b.Von, erw[i].von);
        EXPECT_EQ(b.Bis, erw[i].bis);
        EXPECT_EQ(b.IstText, erw[i].text);
    }
    EXPECT_EQ(zeilen, 4);
    EXPECT_EQ(gruppen, (QStringList{"", "B"}));

    // The current area is carried over by number; a number past the end falls back to 0.
    P().CAktWB = P().ClsWkzBereich[3];
    P().WkzBereichErmitteln();
    EXPECT_EQ(P().CAktWB->CwbNr, 3);
    // With two paths only run 0 is left, so the remembered number 3 is past the end and the
    // current run falls back to 0, reported as the chosen row.
    P().ClsPfad.resize(2);
    P().WkzBereichErmitteln();
    EXPECT_EQ(P().CAktWB, P().ClsWkzBereich[0]);
    EXPECT_EQ(gewaehlt, 0);

    P().ClsPfad.clear();
    // Without paths the list keeps one empty entry, and the list callback gets one row.
    P().WkzBereichErmitteln();
    EXPECT_EQ(P().LastBereich(), 0);
    EXPECT_FALSE(P().ClsWkzBereich[0]);
    EXPECT_EQ(zeilen, 1);
}

TEST_F(PrjTest, WkzVerwendetUndNrAendern)
{
    Wkz(9).Verwendet = true;
    auto p = Pfad(0, 3);
    auto t = Text(4);
    auto mens = WkzListe[7];
    P().HatSpezFkt = 1;
    PrjPanels.MensurWkz = [&] { return mens; };
    int32_t mensNr = 2;
    PrjPanels.MensurWkzNr = [&](int32_t n) { mensNr = n; };
    // The flags are recalculated from scratch: tool 9 is cleared, while the path's tool 3, the
    // text's tool 4 and the fret scale's tool 7 from MensurWkz are set.
    P().WkzVerwendet();
    EXPECT_FALSE(Wkz(9).Verwendet);
    EXPECT_TRUE(Wkz(3).Verwendet);
    EXPECT_TRUE(Wkz(4).Verwendet);
    EXPECT_TRUE(Wkz(7).Verwendet);

    P().ClsGrp[0]->WkzNr = 3;
    // The path and the group's tool move from 3 to 5, and CWkz follows to list entry 5. The text
    // on tool 4 stays, and the fret scale's number reaches MensurWkzNr only when its own tool 7 is
    // renumbered.
    P().WkzNrAendern(3, 5);
    EXPECT_EQ(p->WkzNr(), 5);
    EXPECT_EQ(p->CWkz, WkzListe[5]);
    EXPECT_EQ(P().ClsGrp[0]->WkzNr, 5);
    EXPECT_EQ(t->WkzNr(), 4);
    EXPECT_EQ(mensNr, 2); // the fret scale cuts with tool 7, which was not renumbered
    P().WkzNrAendern(7, 8);
    EXPECT_EQ(mensNr, 8);
}

TEST_F(PrjTest, DatenAnzeigen)
{
    P().Beschreibung = "Erste~Zweite";
    P().PerforTiefe = 1500;
    P().PerforBreite = 4;
    P().ImportFormat = 2;
    PrjAnzeigeWerte w;
    PrjPanels.PrjWerteAnzeigen = [&](const PrjAnzeigeWerte &x) { w = x; };
    // "~" in the description becomes carriage return 13, and depth 1500 shows as "1.50". The turn
    // offsets come from the 100000 by 50000 size.
    P().DatenAnzeigen();
    EXPECT_TRUE(w.Titel.startsWith("Norlu  "));
    EXPECT_EQ(w.Beschreibung, "Erste" + QString(QChar(13)) + "Zweite");
    EXPECT_TRUE(w.BearbSeiteImport);
    EXPECT_EQ(w.PerforTiefe, "1.50");
    EXPECT_EQ(w.PerforBreite, "1.0 mm");
    EXPECT_FALSE(w.TextButtons);
    EXPECT_EQ(DrehOffsetX, (std::array<int32_t, 4>{0, 50000, 100000, 0}));
    EXPECT_EQ(DrehOffsetY, (std::array<int32_t, 4>{0, 0, 50000, 100000}));

    // A damaged width choice still names a caption.
    P().PerforBreite = 42;
    // A width choice out of range still yields a caption: 42 shows "2.0 mm" and -3 shows "50 %".
    EXPECT_EQ(PrjAnzeigeWerteBerechnen(P()).PerforBreite, "2.0 mm");
    P().PerforBreite = -3;
    EXPECT_EQ(PrjAnzeigeWerteBerechnen(P()).PerforBreite, "50 %");
}

TEST_F(PrjTest, DatenAenderungMitWkzZeichnetNurAufWunsch)
{
    int gezeichnet = 0, geprueft = 0;
    PrjPanels.ZeichnungAktualisieren = [&] { ++gezeichnet; };
    PrjPanels.TesteProjekt = [&] { ++geprueft; };
    Pfad(0, 2);
    // Without a redraw the call still runs two project checks, marks tool 2 used, rebuilds the
    // runs and marks the project changed. Passing true adds exactly one redraw.
    P().DatenAenderungMitWkz(false);
    EXPECT_EQ(gezeichnet, 0);
    EXPECT_EQ(geprueft, 2); // the current path's display checks too
    EXPECT_TRUE(Wkz(2).Verwendet);
    EXPECT_EQ(P().LastBereich(), 0);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_TRUE(ZeichnenFrei);
    P().DatenAenderungMitWkz(true);
    EXPECT_EQ(gezeichnet, 1);
}

TEST_F(PrjTest, BerechneFraesBahnenNachGruppenArt)
{
    int mensur = 0;
    PrjPanels.MensurDatenAnzeigen = [&] { ++mensur; };
    auto p = Pfad(0, 1, {{1000, 1000}, {5000, 1000}});
    for (int32_t spf : {1, 2, 3, 4})
        P().AddGruppe()->IstSpezFkt = spf;
    for (bool b : {false, true}) {
        mensur = 0;
        P().CDimKontur = Box(0, 0, 0, 0);
        // Either flag calls MensurDatenAnzeigen twice with groups of kinds 1 to 4 present. The
        // contour box comes from the kind-0 path: 1000 to 5000 by 1000 to 1000.
        P().BerechneFraesBahnen(b);
        EXPECT_EQ(mensur, 2) << b;
        EXPECT_EQ(P().CDimKontur, Box(1000, 5000, 1000, 1000)) << b;
    }
}

TEST_F(PrjTest, NachGruppeLoeschenLaedtDieGespeicherteDateiAlles)
{
    P().AddGruppe();
    P().AddGruppe();
    Pfad(0, 1, {{0, 0}, {1000, 0}});
    Pfad(1, 1, {{0, 0}, {2000, 0}});
    Pfad(2, 2, {{0, 0}, {3000, 0}});
    Pfad(2, 2, {{0, 0}, {4000, 0}});
    Text(1, 1);
    Text(2, 2)->Txt = "B";
    P().LoescheGruppe(1);
    P().DictErstellen();

    AktPrj = std::make_shared<ClassPrj>();
    // The loaded project holds the compacted numbering: paths ending at 1000, 3000 and 4000 in
    // groups 0, 1 and 1, and text "B" in group 1.
    P().DictAuslesen();
    ASSERT_EQ(P().LastGrp(), 1);
    ASSERT_EQ(P().LastPfad(), 2);
    const int32_t laengen[] = {1000, 3000, 4000};
    const int32_t gruppen[] = {0, 1, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(P().ClsPfad[i]->CVec.back()->X, laengen[i]) << i;
        EXPECT_EQ(P().ClsPfad[i]->GrpNr, gruppen[i]) << i;
    }
    ASSERT_EQ(P().LastText(), 0);
    EXPECT_EQ(P().ClsText[0]->Txt, "B");
    EXPECT_EQ(P().ClsText[0]->GrpNr, 1);
}
