// Entering the milling page: the job's tool ranges, the reset of the
// committed selection, and every path's move lists.

#include "FrsTestProjekt.h"

#include "machine/MaschUI.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/GeneratorPanels.h"
#include "model/ClassVector.h"
#include "model/tools/ClassMaschine.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class EintrittTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AktMasch = TestMaschine();
        AktPrj = std::make_shared<ClassPrj>();
        WkzListe[1]->WkzTyp(1);
        WkzListe[2]->WkzTyp(0); // "Kontur": never milled
    }

    // A path of tool wkz from (0, 0) to (20, 0) mm.
    std::shared_ptr<ClassPfad> Strecke(int32_t wkz, int32_t spez = 0)
    {
        auto p = PfadAnhaengen(wkz, 0, 0, 0);
        p->IstSpezFkt = spez;
        for (int32_t x : {0, 20000}) {
            auto v = std::make_shared<ClassVector>();
            v->X = x;
            p->CVec.push_back(v);
        }
        p->Init();
        p->BerechneFrsBahn();
        return p;
    }

    static bool HatBewegungen(const ClassPfad &p)
    {
        return !p.ClsFrsBahnTasche->FrsDat.empty() || !p.ClsFrsBahnSchrupp->FrsDat.empty()
               || !p.ClsFrsBahnSchlicht->FrsDat.empty();
    }

    Container_Fraesen F;
};

TEST_F(EintrittTest, ToolRangesLeaveOutContourTools)
{
    int32_t zeilen = -1;
    bool startAn = true;
    FrsPanels.ListWkzBereichZeilen = [&](int32_t n) { zeilen = n; };
    FrsPanels.ButFraesenStartEnabled = [&](bool an) { startAn = an; };
    Strecke(1);
    Strecke(2);
    Strecke(1);
    AktPrj->WkzBereichErmitteln();
    ASSERT_EQ(AktPrj->ClsWkzBereich.size(), 3u);
    F.Init();
    ASSERT_EQ(F.LastBereich(), 1);
    EXPECT_EQ(F.ClsWkzBerFrs[0], AktPrj->ClsWkzBereich[0]);
    EXPECT_EQ(F.ClsWkzBerFrs[1], AktPrj->ClsWkzBereich[2]);
    EXPECT_EQ(zeilen, 2);
    EXPECT_FALSE(startAn);
    EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
    EXPECT_EQ(F.PageFrsMenu->currentIndex(), 0);
    EXPECT_EQ(AktPfad, AktPrj->ClsPfad[0]);
    EXPECT_EQ(FrsWkz, WkzListe[1]);
    // Only contour tools: nothing to mill.
    for (const auto &p : AktPrj->ClsPfad)
        p->WkzNr(2);
    AktPrj->WkzBereichErmitteln();
    F.Init();
    EXPECT_EQ(F.LastBereich(), -1);
    EXPECT_EQ(zeilen, 0);
}

TEST_F(EintrittTest, CommittedSelectionIsResetAndStaleIndexesDropped)
{
    Strecke(1);
    AktPrj->WkzBereichErmitteln();
    F.Auswahl[0] = {3, 5, 7, 2, 9, 2};
    F.Init();
    // The range end is the previous visit's last range (none on the first);
    // a path or text beyond the lists is no choice.
    EXPECT_EQ(F.Auswahl[0], (AuswahlStruct{0, -1, -1, 0, -1, 0}));
    F.Auswahl[0].PfadNr = 0;
    F.Auswahl[0].TextNr = -1;
    F.Init();
    EXPECT_EQ(F.Auswahl[0], (AuswahlStruct{0, 0, -1, 0, 0, 0}));
}

TEST_F(EintrittTest, WithoutPathsTheCurrentObjectsStay)
{
    auto pfad = std::make_shared<ClassPfad>();
    AktPfad = pfad;
    FrsWkz = WkzListe[4];
    F.Init();
    EXPECT_EQ(AktPfad, pfad);
    EXPECT_EQ(FrsWkz, WkzListe[4]);
    EXPECT_EQ(F.LastBereich(), -1);
}

TEST_F(EintrittTest, MoveListsOfEveryPathAndTextStroke)
{
    WkzListe[1]->VorgTiefe = 3000;
    WkzListe[3]->MaxPrjFrsTiefe = 999; // a tool no path uses
    auto a = Strecke(1);
    auto b = Strecke(2);
    auto platzhalter = Strecke(1, 4);
    auto text = TextAnhaengen(1, {0});
    auto strich = text->ClsPfad[0];
    for (int32_t x : {0, 5000}) {
        auto v = std::make_shared<ClassVector>();
        v->X = x;
        strich->CVec.push_back(v);
    }
    strich->Init();
    strich->BerechneFrsBahn();
    // The generators are asked once per path of theirs.
    int mensur = 0, hals = 0;
    GeneratorPanels.MensurFrsBahnBerechnen = [&] { ++mensur; };
    GeneratorPanels.GitHalsFrsBahnBerechnen = [&] { ++hals; };
    Strecke(1, 1);
    Strecke(1, 2);
    Strecke(1, 3);
    bool menuAn = false;
    MaschUI.FrsMenuEnable = [&](bool an) { menuAn = an; };
    F.AlleFrsBahnenBerechnen();
    EXPECT_TRUE(HatBewegungen(*a));
    EXPECT_TRUE(HatBewegungen(*strich));
    // A contour tool and a text placeholder get no moves of their own.
    EXPECT_FALSE(HatBewegungen(*b));
    EXPECT_FALSE(HatBewegungen(*platzhalter));
    EXPECT_EQ(mensur, 2);
    EXPECT_EQ(hals, 1);
    EXPECT_EQ(WkzListe[1]->MaxPrjFrsTiefe, 3000);
    EXPECT_EQ(WkzListe[3]->MaxPrjFrsTiefe, 0);
    EXPECT_TRUE(menuAn);
}

} // namespace
