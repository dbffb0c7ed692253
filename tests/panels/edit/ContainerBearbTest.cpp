// The edit column and its path menu in the real window: tabs, pages, edit
// functions, the save and undo snapshot of a click, and the group choice.

#include "BearbFenster.h"

#include "app/PanelSeiten.h"
#include "drawing/ZeichPanels.h"
#include "common/Sprache.h"
#include "model/PfadAnzeige.h"
#include "model/project/AnzSchalter.h"
#include "model/project/PrjPanels.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/PrjDatei.h"
#include "storage/Zurueck.h"

#include <QFile>

namespace {

uint32_t Farbe(const Container_Bearb &b, int32_t i)
{
    return b.ButBearbMenu[static_cast<size_t>(i)]->BackgroundColor();
}

} // namespace

TEST_F(BearbFenster, TheColumnStandsLeftOfTheDrawing)
{
    EXPECT_TRUE(ContBearb->isVisible());
    EXPECT_EQ(ContBearb->geometry(), QRect(0, 0, 128, 620));
    EXPECT_EQ(ContZeich->x(), 128);
    // The path page's page panel begins 45 pixels below that page's top.
    EXPECT_EQ(ContBearb->PagePfad()->parentWidget(), ContBearb->PageBearb()->widget(1));
    EXPECT_EQ(ContBearb->PagePfad()->y(), 45);
    EXPECT_EQ(ContBearb->PageBearb()->count(), 7);
    EXPECT_EQ(ContBearb->PagePfad()->count(), 4);
    // The loaded project opened on the project tab, the path menu on its data page.
    EXPECT_EQ(ContBearb->IndexBearbMenu(), 0);
    EXPECT_EQ(ContPfadMenu->IndexPfadMenu(), 0);
    EXPECT_EQ(ContBearb->ButBearbMenu[0]->Caption(), "Projekt");
    EXPECT_EQ(ContBearb->ButBearbMenu[3]->Caption(), "Text");
    EXPECT_EQ(ContPfadMenu->ButPfadMenu[3]->Caption(), "Sortieren");

    Einst.Spr = 1;
    SprachTexteSetzen();
    f->Fenster().SpracheEinstellen();
    EXPECT_EQ(ContBearb->ButBearbMenu[0]->Caption(), "Project");
    EXPECT_EQ(ContBearb->ButBearbMenu[2]->Caption(), "Group");
    EXPECT_EQ(ContBearb->ButBearbMenu[3]->Caption(), "Text");
    EXPECT_EQ(ContPfadMenu->ButPfadMenu[2]->Caption(), "Graphics");
}

TEST_F(BearbFenster, EachPageSetsItsTabAndEditFunction)
{
    int32_t sortiert = 0, textSort = -99, gruppe = 0;
    PrjPanels.TextSortieren = [&] { ++sortiert; };
    ZeichPanels.TextIndexButSort = [&](int32_t i) { textSort = i; };
    PrjPanels.GrpDatenAnzeigen = [&](const ClassGruppe &, bool) { ++gruppe; };
    struct Fall
    {
        int32_t Seite;
        int64_t Fkt;
        int32_t Tab; // -1 none marked
    } faelle[] = {
        {0, 0, 0}, {1, 19, 1}, {2, 27, 2}, {3, 35, 3}, {4, 0, -1}, {5, 0, -1}, {6, 0, -1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Seite);
        AktFkt = 99;
        ContBearb->SetIndexBearbMenu(fall.Seite);
        EXPECT_EQ(ContBearb->IndexBearbMenu(), fall.Seite);
        EXPECT_EQ(BearbSeite(), fall.Seite);
        EXPECT_EQ(AktFkt, fall.Fkt);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(Farbe(*ContBearb, i), i == fall.Tab ? 0x40E0D0u : 0xE0E0E0u) << i;
    }
    EXPECT_EQ(sortiert, 1);
    EXPECT_EQ(textSort, -1);
    EXPECT_EQ(gruppe, 2); // the group page, and the path page's search for the current group

    // Shown as a page alone: tabs and edit function stay.
    ContBearb->SetIndexBearbMenu(1);
    AktFkt = 5;
    BearbSeite(6);
    EXPECT_EQ(ContBearb->IndexBearbMenu(), 6);
    EXPECT_EQ(Farbe(*ContBearb, 1), 0x40E0D0u);
    EXPECT_EQ(AktFkt, 5);
    // A page the column does not have changes nothing.
    ContBearb->SetIndexBearbMenu(9);
    EXPECT_EQ(ContBearb->IndexBearbMenu(), 6);
    EXPECT_EQ(AktFkt, 5);
}

TEST_F(BearbFenster, ATabClickSavesAModifiedProjectAndTakesASnapshot)
{
    QFile(f->ProjektDatei()).remove();
    for (Dict &d : UndoDicts)
        d.Clear();
    PrjGeaendert(true);
    // The press takes the focus; the release goes to the tab wherever it happens.
    Klick(ContBearb->CButBearbMenu(2), QPoint(500, 300));
    EXPECT_EQ(ContBearb->IndexBearbMenu(), 2);
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_TRUE(QFile::exists(f->ProjektDatei()));
    EXPECT_FALSE(UndoDicts[0].Eintraege().empty());

    // The same tab again runs the selection again.
    AktFkt = 0;
    Klick(ContBearb->CButBearbMenu(2));
    EXPECT_EQ(AktFkt, 27);
}

TEST_F(BearbFenster, TheFirstPathMenuChoiceMarksOnlyItsTab)
{
    // A column of its own, not yet touched by the start-up.
    Container_PfadMenu m;
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(m.ButPfadMenu[static_cast<size_t>(i)]->BackgroundColor(), 0xDDDDDDu);
    m.SetIndexPfadMenu(2);
    EXPECT_EQ(m.ButPfadMenu[2]->BackgroundColor(), 0x40E0D0u);
    EXPECT_EQ(m.ButPfadMenu[0]->BackgroundColor(), 0xDDDDDDu);
    m.SetIndexPfadMenu(3);
    EXPECT_EQ(m.ButPfadMenu[2]->BackgroundColor(), 0xE0E0E0u);
    EXPECT_EQ(m.ButPfadMenu[1]->BackgroundColor(), 0xDDDDDDu);
}

TEST_F(BearbFenster, PathMenuPagesSetUpTheDrawingAndThePanels)
{
    QList<int32_t> kontur, sortIcon;
    int32_t bereich = 0, aendernAus = 0;
    BearbPanels.KonturIndexButKontur = [&](int32_t i) { kontur << i; };
    ZeichPanels.KonturButAendernEnabled = [&](bool an) { aendernAus += an ? 0 : 1; };
    BearbPanels.SortBereichAuswaehlen = [&] { ++bereich; };
    ZeichPanels.SortIndexButSort = [&](int32_t i) { sortIcon << i; };
    ContBearb->SetIndexBearbMenu(1);
    kontur.clear();
    aendernAus = 0;
    struct Fall
    {
        int32_t Seite;
        int64_t Fkt;
    } faelle[] = {{0, 19}, {1, 0}, {2, 0}, {3, 0}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Seite);
        Anz.SortWkzNr = 5;
        Klick(ContPfadMenu->CButPfadMenu(fall.Seite));
        EXPECT_EQ(ContPfadMenu->IndexPfadMenu(), fall.Seite);
        EXPECT_EQ(ContBearb->PagePfad()->currentIndex(), fall.Seite);
        EXPECT_EQ(AktFkt, fall.Fkt);
        EXPECT_EQ(Anz.SortWkzNr, fall.Seite == 3 ? -1 : 5);
    }
    EXPECT_EQ(kontur, QList<int32_t>{7});
    EXPECT_EQ(bereich, 1);
    EXPECT_EQ(sortIcon, QList<int32_t>{-1});
    EXPECT_EQ(aendernAus, 4);

    // Back to the path tab through the column: the page set up again, its marks left.
    ContBearb->SetIndexBearbMenu(0);
    ContBearb->SetIndexBearbMenu(1);
    EXPECT_EQ(ContPfadMenu->IndexPfadMenu(), 3);
    EXPECT_EQ(bereich, 2);
    EXPECT_EQ(sortIcon, QList<int32_t>{-1});
}

TEST_F(BearbFenster, APathMenuClickSavesWhileTheSelectorAloneDoesNot)
{
    PrjGeaendert(true);
    ContPfadMenu->SetIndexPfadMenu(2);
    EXPECT_TRUE(PrjGeaendert());
    Klick(ContPfadMenu->CButPfadMenu(2));
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(BearbFenster, AGroupIsChosenFromAMenuOfTheProjectsGroups)
{
    // Groups: 0 (paths 0 to 2), the text group 1, a plain group 2 with path 4, an empty group 3.
    ClassPrj &p = Prj();
    ASSERT_EQ(p.LastGrp(), 1);
    auto g2 = p.AddGruppe();
    g2->GrpName = "Zwei";
    auto g3 = p.AddGruppe();
    g3->GrpName = "Leer";
    auto pfad = p.AddPfad();
    pfad->GrpNr = 2;
    AktGrp = p.ClsGrp[0];
    QStringList kappen;
    int32_t gruppenPanel = 0;
    BearbPanels.KonturGruppeWahlCap = [&](const QString &s) { kappen << s; };
    PrjPanels.GrpDatenAnzeigen = [&](const ClassGruppe &, bool) { ++gruppenPanel; };

    D().MenuAntworten.enqueue(2);
    ContBearb->GruppeWahl();
    ASSERT_EQ(D().MenuBaeume.size(), 1);
    const auto &menu = D().MenuBaeume.front();
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_TRUE(menu[0].Haken);
    EXPECT_TRUE(menu[1].Gesperrt); // the text group
    EXPECT_FALSE(menu[1].Haken);
    EXPECT_EQ(menu[2].Text, "Zwei");
    EXPECT_EQ(menu[2].Tag, 2);
    EXPECT_EQ(AktGrp, g2);
    EXPECT_EQ(AktPfad, pfad);
    EXPECT_EQ(gruppenPanel, 1);
    EXPECT_EQ(kappen.last(), "Zwei");

    // A group without paths makes the project's path 0 current.
    D().MenuAntworten.enqueue(3);
    ContBearb->GruppeWahl();
    EXPECT_EQ(AktGrp, g3);
    EXPECT_EQ(AktPfad, p.ClsPfad[0]);

    // Group 0 sets only the captions; the group panel keeps what it shows.
    gruppenPanel = 0;
    kappen.clear();
    D().MenuAntworten.enqueue(0);
    ContBearb->GruppeWahl();
    EXPECT_EQ(AktGrp, p.ClsGrp[0]);
    EXPECT_EQ(gruppenPanel, 0);
    EXPECT_EQ(kappen, QStringList{p.ClsGrp[0]->GrpName});

    // Dismissed, or a disabled entry: nothing changes.
    D().MenuAntworten.enqueue(1);
    ContBearb->GruppeWahl();
    ContBearb->GruppeWahl();
    EXPECT_EQ(AktGrp, p.ClsGrp[0]);
}

TEST_F(BearbFenster, AGroupChosenInAProjectWithoutPathsLeavesNoCurrentPath)
{
    AktPrj = std::make_shared<ClassPrj>();
    AktPrj->AddGruppe()->GrpName = "Eins";
    D().MenuAntworten.enqueue(1);
    ContBearb->GruppeWahl();
    EXPECT_EQ(AktGrp, AktPrj->ClsGrp[1]);
    EXPECT_EQ(AktPfad, nullptr);
}

TEST_F(BearbFenster, AGeneratorGroupSwitchesThePathAndTextTabsOff)
{
    ClassGruppe g;
    g.IstSpezFkt = 3;
    g.DatenAnzeigen(true);
    EXPECT_FALSE(ContBearb->ButBearbMenu[1]->Enabled());
    EXPECT_FALSE(ContBearb->CButBearbMenu(3)->isEnabled());
    EXPECT_TRUE(ContBearb->ButBearbMenu[2]->Enabled());
    g.IstSpezFkt = 4;
    g.DatenAnzeigen(true);
    EXPECT_TRUE(ContBearb->ButBearbMenu[1]->Enabled());
    EXPECT_TRUE(ContBearb->ButBearbMenu[3]->Enabled());
}

TEST_F(BearbFenster, TheImportColoursStandOnPageFour)
{
    EXPECT_EQ(ContImport->parentWidget(), ContBearb->PageBearb()->widget(4));
    ContBearb->SetIndexBearbMenu(4);
    EXPECT_TRUE(ContImport->isVisible());
    ContBearb->SetIndexBearbMenu(0);
    EXPECT_FALSE(ContImport->isVisible());
}
