// The tool page as a picker: an opener's code, and what the take-over gives
// the chosen tool to. The panels of the objects are stood in for by their hooks.

#include "WerkzFixture.h"

#include "app/MenuPanels.h"
#include "app/PanelSeiten.h"
#include "drawing/ZeichPanels.h"
#include "model/PfadAnzeige.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "panels/tools/WkzUebernahme.h"

namespace {

class UebernahmeTest : public WerkzTest
{
protected:
    // The opener protocol, then the tool chosen in the list and the button pressed.
    void Uebernehmen(int32_t code, int32_t vorher, int32_t nachher)
    {
        // The picker is opened with a code and a starting tool, and the test asserts the page took
        // both. Then the row is pressed and the button clicked with the project flag cleared, so
        // any marking afterwards comes from the take-over.
        WkzAuswahlOeffnen(code, vorher);
        ASSERT_EQ(W().Uebernehmen, code);
        ASSERT_TRUE(W().ButUebernehmen->Enabled());
        ASSERT_EQ(WkzWahl->WkzNr, vorher);
        W().ListWkz_CellPressed(nachher, 1);
        PrjGeaendert(false);
        KlickAuf(W().CButUebernehmen);
    }
};

} // namespace

TEST_F(UebernahmeTest, APathTakesTheTool)
{
    struct Kopie
    {
        int32_t art, alt, neu;
    };
    std::vector<Kopie> kopiert;
    ZeichPanels.KopAendern = [&](int32_t art, int32_t alt, int32_t neu) { kopiert.push_back({art, alt, neu}); };
    int pfadGezeigt = 0;
    PrjPanels.PfadWerteAnzeigen = [&](const PfadAnzeigeWerte &) { ++pfadGezeigt; };
    auto p = Pfad(1);
    p->ImpFarbNr = 3;
    AktPfad = p;

    // Taking tool 4 for a path sets its number, resets ImpFarbNr to -1 and gives offset 4000 from
    // the new radius. It also sets AktFkt to 19 and sends one copy notice: kind 0, from 1 to 4.
    Uebernehmen(UebernahmePfad, 1, 4);
    EXPECT_EQ(p->WkzNr(), 4);
    EXPECT_EQ(p->ImpFarbNr, -1);
    EXPECT_EQ(Versatz(*p), 4000); // milled with the new tool's radius
    EXPECT_EQ(AktFkt, 19);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_GE(pfadGezeigt, 1);
    ASSERT_EQ(kopiert.size(), 1u);
    EXPECT_EQ(kopiert[0].art, 0);
    EXPECT_EQ(kopiert[0].alt, 1);
    EXPECT_EQ(kopiert[0].neu, 4);

    // The tool it has already: old and new equal, so the copy panel's buttons go off.
    Uebernehmen(UebernahmePfad, 4, 4);
    ASSERT_EQ(kopiert.size(), 2u);
    EXPECT_EQ(kopiert[1].alt, kopiert[1].neu);
}

TEST_F(UebernahmeTest, FretScaleTakesTheTool)
{
    std::vector<int32_t> nummern;
    int gezeigt = 0;
    PrjPanels.MensurWkzNr = [&](int32_t nr) { nummern.push_back(nr); };
    PrjPanels.MensurDatenAnzeigen = [&] { ++gezeigt; };
    // The fret scale hook receives number 2 once and its display is refreshed once.
    Uebernehmen(UebernahmeMensur, 1, 2);
    EXPECT_EQ(nummern, std::vector<int32_t>{2});
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(UebernahmeTest, GuitarNeckTakesOnlyARadiusCutter)
{
    std::vector<int32_t> nummern;
    std::vector<bool> gezeigt;
    PrjPanels.GitHalsWkzNr = [&](int32_t nr) { nummern.push_back(nr); };
    PrjPanels.GitHalsDatenAnzeigen = [&](bool b) { gezeigt.push_back(b); };

    // Tool 2 is no radius cutter, so no number is handed over and one message is shown. The picker
    // code stays set.
    Uebernehmen(UebernahmeGitHals, 1, 2);
    EXPECT_TRUE(nummern.empty());
    ASSERT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_EQ(Skript().Meldungen[0].Text,
              QString::fromUtf8("Gitarrenhals kann nur mit Radius-Fräser bearbeitet werden !"));
    EXPECT_TRUE(PrjGeaendert()); // the shared end runs all the same
    EXPECT_EQ(W().Uebernehmen, UebernahmeGitHals);

    Wkz(3).WkzTyp(3);
    // Tool 3 made type 3 is accepted: the number goes over and the display hook is called with
    // false.
    Uebernehmen(UebernahmeGitHals, 1, 3);
    EXPECT_EQ(nummern, std::vector<int32_t>{3});
    EXPECT_EQ(gezeigt, std::vector<bool>{false});
}

TEST_F(UebernahmeTest, AnEngravingTextTakesTheTool)
{
    std::vector<int32_t> textSeiten;
    int sortiert = 0, berechnet = 0;
    PanelSeiten.SetIndexButTextMenu = [&](int32_t n) { textSeiten.push_back(n); };
    PrjPanels.TextSortieren = [&] { ++sortiert; };
    ZeichPanels.TextNeuBerechnen = [&] { ++berechnet; };
    auto t = AktPrj->AddText();
    t->WkzNr(1);
    AktText = t;
    // A text takes tool 5. The text page is set to 1, the texts are sorted and recomputed once
    // each, and AktFkt becomes 35.
    Uebernehmen(UebernahmeText, 1, 5);
    EXPECT_EQ(t->WkzNr(), 5);
    EXPECT_EQ(textSeiten, std::vector<int32_t>{1});
    EXPECT_EQ(sortiert, 1);
    EXPECT_EQ(berechnet, 1);
    EXPECT_EQ(AktFkt, 35);
}

TEST_F(UebernahmeTest, CodeZeroAssignsNothingButMarksTheProject)
{
    auto p = Pfad(1);
    AktPfad = p;
    // Code none assigns nothing: the path keeps tool 1.
    Uebernehmen(UebernahmeKeine, 1, 3);
    EXPECT_EQ(p->WkzNr(), 1);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(UebernahmeTest, EnteringTheToolPageEndsAPick)
{
    WkzAuswahlOeffnen(UebernahmePfad, 3);
    // Entering the tool page with tool 2 ends the pick. The code returns to none, the button and
    // its control go off, and WkzUebernehmen reports 0.
    MenuPanels.WerkzSeiteVorbereiten(2);
    EXPECT_EQ(W().Uebernehmen, UebernahmeKeine);
    EXPECT_FALSE(W().ButUebernehmen->Enabled());
    EXPECT_FALSE(W().CButUebernehmen->isEnabled());
    EXPECT_EQ(WkzWahl->WkzNr, 2);
    EXPECT_EQ(MenuPanels.WkzUebernehmen(), 0);
}

TEST_F(UebernahmeTest, DoubleClickOnARowTakesItOver)
{
    auto p = Pfad(1);
    AktPfad = p;
    WkzAuswahlOeffnen(UebernahmePfad, 1);
    const QRect r = W().ListWkz->visualRect(W().ListWkz->model()->index(2, 1));
    // The opener has enabled the button, so a real double click on row 2 assigns tool 2 at once.
    QTest::mouseDClick(W().ListWkz->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(p->WkzNr(), 2);
}
