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
