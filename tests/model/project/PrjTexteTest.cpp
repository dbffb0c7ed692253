#include "PrjFixture.h"

#include "model/project/PrjPanels.h"

TEST_F(PrjTest, ErsterUndLetzterTextVonWkz)
{
    for (int32_t w : {5, 5, 3, 5})
        Text(w);
    struct Fall
    {
        int32_t wkz, erster, letzter;
    };
    for (const Fall f : {Fall{5, 0, 1}, Fall{3, 2, 2}, Fall{9, -1, -1}}) {
        EXPECT_EQ(P().ErsterTextVonWkz(f.wkz), f.erster) << f.wkz;
        EXPECT_EQ(P().LetzterTextVonWkz(f.wkz), f.letzter) << f.wkz;
    }
    Text(3);
    EXPECT_EQ(P().LetzterTextVonWkz(3), 2);
    AktPrj = std::make_shared<ClassPrj>();
    Text(1);
    Text(2);
    Text(2);
    EXPECT_EQ(P().LetzterTextVonWkz(2), P().LastText());
}

TEST_F(PrjTest, TextGruppeErmittelnUndNeu)
{
    auto andere = P().AddGruppe();
    andere->WkzNr = 4; // ordinary group with the same tool
    auto t = Text(4);
    EXPECT_EQ(P().TextGruppeErmitteln(4), -1);
    P().TextGruppeNeu(*t);
    ASSERT_EQ(P().LastGrp(), 2);
    const auto &g = *P().ClsGrp[2];
    EXPECT_EQ(g.GrpName, "TEXT");
    EXPECT_EQ(g.IstSpezFkt, 4);
    EXPECT_EQ(g.WkzNr, 4);
    EXPECT_EQ(AktGrp, P().ClsGrp[2]);
    EXPECT_EQ(t->GrpNr, 2);
    ASSERT_EQ(P().LastPfad(), 0);
    EXPECT_EQ(P().ClsPfad[0]->IstSpezFkt, 4);
    EXPECT_EQ(P().ClsPfad[0]->GrpNr, 2);
    EXPECT_EQ(P().ClsPfad[0]->WkzNr(), 4);
    EXPECT_TRUE(P().ClsWkzBereich[0]->IstText);

    // A second text of the tool joins the group; a second text group is not asked for.
    auto u = Text(4);
    AktGrp = P().ClsGrp[0];
    P().TextGruppeNeu(*u);
    EXPECT_EQ(P().LastGrp(), 2);
    EXPECT_EQ(P().LastPfad(), 0);
    EXPECT_EQ(u->GrpNr, 2);
    EXPECT_EQ(AktGrp, P().ClsGrp[2]);
    auto zweite = P().AddGruppe();
    zweite->IstSpezFkt = 4;
    zweite->WkzNr = 4;
    EXPECT_EQ(P().TextGruppeErmitteln(4), 2);
}

TEST_F(PrjTest, LoescheText)
{
    bool an = true;
    PrjPanels.TextGrpEnable = [&](bool v) { an = v; };
    int anzeigen = 0;
    PrjPanels.TextDatenAnzeigen = [&](bool) { ++anzeigen; };

    P().LoescheText(0); // empty list: nothing at all
    EXPECT_EQ(anzeigen, 0);
    EXPECT_FALSE(PrjGeaendert());

    Pfad(0, 1);
    auto a = Text(3);
    auto b = Text(3);
    P().TextGruppeNeu(*a);
    P().TextGruppeNeu(*b);
    ASSERT_EQ(P().LastGrp(), 1);

    P().LoescheText(0); // one of two texts of the tool
    ASSERT_EQ(P().LastText(), 0);
    EXPECT_EQ(P().ClsText[0], b);
    EXPECT_EQ(P().LastGrp(), 1);
    EXPECT_EQ(AktText, b);
    EXPECT_TRUE(an);

    P().LoescheText(0); // the last one takes its text group and placeholder
    EXPECT_EQ(P().LastText(), -1);
    EXPECT_EQ(P().LastGrp(), 0);
    ASSERT_EQ(P().LastPfad(), 0);
    EXPECT_EQ(P().ClsPfad[0]->IstSpezFkt, 0);
    ASSERT_TRUE(AktText);
    EXPECT_TRUE(std::find(P().ClsText.begin(), P().ClsText.end(), AktText) == P().ClsText.end());
    EXPECT_FALSE(an);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(PrjTest, LoescheTextNimmtKeineFremdeGruppe)
{
    // The only text of a tool sits in group 0 or in an ordinary group: only the text goes.
    P().AddGruppe();
    Pfad(0, 1);
    Pfad(1, 1);
    auto t = Text(6, 1);
    P().LoescheText(0);
    EXPECT_EQ(P().LastText(), -1);
    EXPECT_EQ(P().LastGrp(), 1);
    EXPECT_EQ(P().LastPfad(), 1);

    auto u = Text(6, 0);
    P().TextAusGrpEntfernen(*u);
    EXPECT_EQ(P().LastGrp(), 1);
    EXPECT_EQ(P().LastPfad(), 1);
}

TEST_F(PrjTest, TextAusGrpEntfernen)
{
    auto a = Text(2);
    auto b = Text(2);
    P().TextGruppeNeu(*a);
    P().TextGruppeNeu(*b);
    P().TextAusGrpEntfernen(*a); // another text of the tool remains
    EXPECT_EQ(P().LastGrp(), 1);
    EXPECT_EQ(P().LastText(), 1);
    P().ClsText.erase(P().ClsText.begin() + 1);
    P().TextAusGrpEntfernen(*a);
    EXPECT_EQ(P().LastGrp(), 0);
    EXPECT_EQ(P().LastText(), -1);
    EXPECT_EQ(P().LastPfad(), -1);
}

TEST_F(PrjTest, LoescheTextLaesstDieLetzteGruppeStehen)
{
    // The tool's text group has become the project's only group.
    Pfad(0, 1);
    auto t = Text(3);
    P().TextGruppeNeu(*t);
    ASSERT_EQ(P().LastGrp(), 1);
    P().LoescheGruppe(0);
    ASSERT_EQ(P().LastGrp(), 0);
    ASSERT_EQ(t->GrpNr, 0);
    ASSERT_EQ(P().TextGruppeErmitteln(3), 0);

    P().LoescheText(0);
    EXPECT_EQ(P().LastText(), -1);
    EXPECT_EQ(P().LastGrp(), 0);
    EXPECT_EQ(P().ClsGrp[0]->GrpNr, 0);
}

// A text given another tool: what groups, placeholders, tools used and tool
// areas the project is left with.
TEST_F(PrjTest, TextWkzSetzenNimmtDieLeereTextGruppeMit)
{
    struct Fall
    {
        const char *Name;
        std::vector<int32_t> Texte; // tools of the texts; the first is given tool 1
        bool GruppeNull;            // the texts' group became group 0, the only one
        bool EigenerPfad;           // the old text group holds an ordinary path too
        int32_t Neu;
        std::vector<int32_t> Platzhalter; // tools of the placeholder paths afterwards
        std::vector<int32_t> Verwendet;   // tools marked used afterwards
    };
    const Fall faelle[] = {
        {"only text of its tool", {4}, false, false, 1, {1}, {1, 5}},
        {"one of two texts of its tool", {4, 4}, false, false, 1, {4, 1}, {1, 4, 5}},
        {"the same tool again", {4}, false, false, 4, {4}, {4, 5}},
        // Taken all the same: the new tool's group is there by then.
        {"the project's only group", {4}, true, false, 1, {1}, {1}},
        // A group holding more than its placeholder is not the texts' alone.
        {"old group with a path of its own", {4}, false, true, 1, {4, 1}, {1, 4, 5}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        AktPrj = std::make_shared<ClassPrj>();
        for (auto &w : WkzListe)
            if (w)
                w->Verwendet = false;
        if (!f.GruppeNull)
            Pfad(0, 5);
        std::vector<std::shared_ptr<ClassText>> texte;
        for (int32_t w : f.Texte) {
            texte.push_back(Text(w));
            P().TextGruppeNeu(*texte.back());
        }
        if (f.GruppeNull) {
            P().LoescheGruppe(0);
            ASSERT_EQ(P().LastGrp(), 0);
        }
        if (f.EigenerPfad)
            Pfad(texte[0]->GrpNr, 4);
        P().WkzBereichErmitteln();
        const auto vorher = P().ClsGrp;

        P().TextWkzSetzen(*texte[0], f.Neu);

        std::vector<int32_t> platz, bereiche, verwendet;
        for (const auto &p : P().ClsPfad)
            if (p->IstSpezFkt == 4)
                platz.push_back(p->WkzNr());
        EXPECT_EQ(platz, f.Platzhalter);
        // Every placeholder has its text group, every text group its placeholder.
        for (const auto &p : P().ClsPfad)
            if (p->IstSpezFkt == 4) {
                ASSERT_LE(p->GrpNr, P().LastGrp());
                EXPECT_EQ(P().ClsGrp[size_t(p->GrpNr)]->IstSpezFkt, 4);
                EXPECT_EQ(P().ClsGrp[size_t(p->GrpNr)]->WkzNr, p->WkzNr());
            }
        for (size_t g = 0; g < P().ClsGrp.size(); ++g)
            EXPECT_EQ(P().ClsGrp[g]->GrpNr, int32_t(g));
        for (const auto &t : P().ClsText) {
            ASSERT_LE(t->GrpNr, P().LastGrp());
            EXPECT_EQ(P().ClsGrp[size_t(t->GrpNr)]->WkzNr, t->WkzNr());
        }
        EXPECT_EQ(P().LastText(), int32_t(f.Texte.size()) - 1);
        EXPECT_EQ(texte[0]->WkzNr(), f.Neu);
        EXPECT_EQ(AktGrp, P().ClsGrp[size_t(texte[0]->GrpNr)]);
        if (f.Neu == f.Texte[0]) {
            EXPECT_EQ(P().ClsGrp, vorher);
        }
        for (size_t w = 1; w < WkzListe.size(); ++w)
            if (WkzListe[w]->Verwendet)
                verwendet.push_back(int32_t(w));
        EXPECT_EQ(verwendet, f.Verwendet);
        // The tool areas are those of the paths left.
        for (const auto &b : P().ClsWkzBereich)
            if (b && b->IstText)
                bereiche.push_back(b->WkzNr);
        EXPECT_EQ(bereiche, f.Platzhalter);
    }
}

// A file written before a retool took the old group along: the group comes in
// without it, and its tool is not needed.
TEST_F(PrjTest, GelesenOhneVerwaisteTextGruppe)
{
    Pfad(0, 5);
    auto t = Text(4);
    P().TextGruppeNeu(*t);
    auto u = Text(2);
    P().TextGruppeNeu(*u);
    t->WkzNr(1); // as the tool page did: the text moved, its group stayed
    P().TextGruppeNeu(*t);
    ASSERT_EQ(P().LastGrp(), 3);
    P().DictErstellen();
    ASSERT_EQ(DictPrj.Int("G1_WNr", -1), 4);
    PrjGeaendert(false);

    AktPrj = std::make_shared<ClassPrj>();
    P().DictAuslesen();
    P().WkzVerwendet();
    ASSERT_EQ(P().LastGrp(), 2);
    std::vector<int32_t> gruppen, platz;
    for (const auto &g : P().ClsGrp)
        gruppen.push_back(g->IstSpezFkt == 4 ? g->WkzNr : -1);
    EXPECT_EQ(gruppen, (std::vector<int32_t>{-1, 2, 1}));
    for (const auto &p : P().ClsPfad)
        platz.push_back(p->IstSpezFkt == 4 ? p->WkzNr() : -p->WkzNr());
    EXPECT_EQ(platz, (std::vector<int32_t>{-5, 2, 1}));
    ASSERT_EQ(P().LastText(), 1);
    EXPECT_EQ(P().ClsText[0]->GrpNr, 2);
    EXPECT_EQ(P().ClsText[1]->GrpNr, 1);
    EXPECT_FALSE(Wkz(4).Verwendet);
    EXPECT_TRUE(Wkz(1).Verwendet);
    EXPECT_EQ(AktGrp, P().ClsGrp.front());
    EXPECT_FALSE(PrjGeaendert());
}
