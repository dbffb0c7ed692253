// The main menu in the real window: its buttons reach their pages, the
// settings pop-up switches the language of every caption.

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "panels/files/Container_Datei.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"
#include "support/GlobaleZuruecksetzen.h"
#include "support/NorluFenster.h"
#include "support/ScriptDialoge.h"

#include <QGroupBox>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t Gewaehlt = 0x40E0D0;
constexpr uint32_t NichtGewaehlt = 0xE0E0E0;

int32_t Seite(NorluFenster &f)
{
    return f.Fenster().PageMenu()->currentIndex();
}

} // namespace

TEST(HauptMenu, EachButtonShowsItsPageAndMovesTheHighlight)
{
    NorluFenster f;
    // The milling page needs a project without errors, as the fixture is (its
    // checks grey the error button), and a controller or the simulation.
    EXPECT_FALSE(f.Fenster().ButFehler->Enabled());
    Simulation = true;
    ASSERT_EQ(Seite(f), 0);
    EXPECT_EQ(ContMenu->ButMenu[0]->BackgroundColor(), Gewaehlt);
    int32_t vorher = 0;
    for (const int32_t i : {1, 2, 3, 4, 5, 0, 1}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ContMenu->ButMenu[static_cast<size_t>(i)]->Enabled());
        f.MenuKlicken(i);
        EXPECT_EQ(Seite(f), i);
        EXPECT_EQ(ContMenu->IndexButMenu(), i);
        EXPECT_EQ(ContMenu->ButMenu[static_cast<size_t>(i)]->BackgroundColor(), Gewaehlt);
        if (vorher != i) {
            EXPECT_EQ(ContMenu->ButMenu[static_cast<size_t>(vorher)]->BackgroundColor(), NichtGewaehlt);
        }
        vorher = i;
    }
    // A button never chosen keeps the face the buttons start with.
    EXPECT_EQ(ContMenu->ButMenu[6]->BackgroundColor(), 0xDDDDDDu);
}

TEST(HauptMenu, SpecialButtonIsOffWithoutASpecialFunctionAndItsPagesAreEmpty)
{
    NorluFenster f;
    // Without a special function there is no page to lead to; switching the
    // whole menu on leaves the button off.
    ASSERT_EQ(AktPrj->HatSpezFkt, 0);
    ContMenu->SetHauptMenuEnable(true);
    EXPECT_FALSE(ContMenu->ButMenu[6]->Enabled());
    EXPECT_EQ(ContMenu->ButMenu[6]->Caption(), "Spezial");
    f.MenuKlicken(6);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->MenuBaeume.isEmpty());
    EXPECT_EQ(Seite(f), 0);
    // Callers that assign the page directly: 6 and 7 show their empty page
    // with the special button marked.
    for (const int32_t n : {6, 7}) {
        ContMenu->SetIndexButMenu(n);
        EXPECT_EQ(Seite(f), n);
        EXPECT_EQ(ContMenu->ButMenu[6]->BackgroundColor(), Gewaehlt);
        EXPECT_TRUE(f.Fenster().PageMenu()->widget(n)->children().isEmpty());
    }
}

TEST(HauptMenu, EveryPageChangeSavesWhatIsModified)
{
    NorluFenster f;
    f.MenuKlicken(1);
    PrjGeaendert(true);
    EinstGeaendert(true);
    f.MenuKlicken(2);
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_FALSE(EinstGeaendert());
}

TEST(HauptMenu, WithoutRecentProjectsTheMenuIsOff)
{
    NorluFenster::Vorgaben v;
    v.MitProjekt = false;
    NorluFenster f(v);
    for (size_t i = 0; i <= 6; ++i)
        EXPECT_FALSE(ContMenu->ButMenu[i]->Enabled()) << i;
    EXPECT_EQ(f.Fenster().windowTitle(), "Kein Projekt geladen");
    f.MenuKlicken(1);
    EXPECT_EQ(Seite(f), 0);
}

TEST(HauptMenu, LanguageChoiceRecaptionsWindowMenuAndPanels)
{
    NorluFenster f;
    ASSERT_EQ(ContMenu->ButMenu[0]->Caption(), "Datei");
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    s.MenuAntworten.enqueue(11);
    QTest::mousePress(ContMenu->CanvEinstell(), Qt::LeftButton);
    QTest::mouseRelease(ContMenu->CanvEinstell(), Qt::LeftButton);
    ASSERT_EQ(s.Menus.size(), 1);
    EXPECT_EQ(s.Menus[0], (QStringList{"Deutsch", "English", "-", "Nur Tastatur", "Keypad IP68"}));
    EXPECT_TRUE(s.MenuBaeume[0][0].Haken);
    EXPECT_EQ(Einst.Spr, 1);
    EXPECT_TRUE(EinstGeaendert());
    EXPECT_EQ(ContMenu->ButMenu[0]->Caption(), "File");
    EXPECT_EQ(ContMenu->ButMenu[3]->Caption(), "Milling");
    EXPECT_EQ(ContMenu->ButAnsicht->Caption(), "View");
    EXPECT_EQ(f.Fenster().ButZurueck->Caption(), "Back");
    EXPECT_EQ(f.Fenster().ButFehler->Caption(), "Error");
    EXPECT_EQ(f.Fenster().ButMaschOk->Caption(), "Connect");
    EXPECT_EQ(ContDatei->ListLtzDatei()->headerItem()->text(0), "Prj-Path");

    // The menu opens on the press; in English it still offers "Deutsch" first.
    s.MenuAntworten.enqueue(10);
    QTest::mousePress(ContMenu->CanvEinstell(), Qt::LeftButton);
    EXPECT_EQ(s.Menus[1], (QStringList{"Deutsch", "English", "-", "Only keyboard", "Keypad IP68"}));
    EXPECT_EQ(ContMenu->ButMenu[0]->Caption(), "Datei");
    EXPECT_EQ(f.Fenster().ButZurueck->Caption(), QString::fromUtf8("Zurück"));
}

TEST(HauptMenu, DismissedSettingsMenuChangesNothing)
{
    NorluFenster f;
    EinstGeaendert(false);
    QTest::mousePress(ContMenu->CanvEinstell(), Qt::LeftButton);
    EXPECT_EQ(Einst.Spr, 0);
    EXPECT_FALSE(EinstGeaendert());
}

TEST(HauptMenu, SpecialButtonLeadsToTheGeneratorsPage)
{
    NorluFenster f;
    struct Fall
    {
        int32_t spf, seite;
        QString caption;
    } faelle[] = {{1, 8, "Mensur"}, {2, 8, "Raster"}, {3, 9, "Git-Hals"}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.spf);
        AktPrj->HatSpezFkt = fall.spf;
        ContMenu->SpezFktButAnzeigen(true);
        EXPECT_TRUE(ContMenu->ButMenu[6]->Enabled());
        EXPECT_EQ(ContMenu->ButMenu[6]->Caption(), fall.caption);
        f.MenuKlicken(6);
        EXPECT_EQ(Seite(f), fall.seite);
        EXPECT_EQ(ContMenu->IndexButMenu(), fall.seite);
        EXPECT_EQ(ContMenu->LetztIndexButMenu(), 6);
        EXPECT_EQ(ContMenu->ButMenu[6]->BackgroundColor(), Gewaehlt);
        f.MenuKlicken(1);
        EXPECT_EQ(ContMenu->ButMenu[6]->BackgroundColor(), NichtGewaehlt);
    }
}

TEST(HauptMenu, AFirstStartWithoutADriverEndsWithTheWholeMenuFree)
{
    // The machine of a first start has no driver, so no connection test runs
    // after the start; the new project may come before or after that moment.
    for (const bool projektZuerst : {false, true}) {
        SCOPED_TRACE(projektZuerst);
        {
            NorluFenster::Vorgaben v;
            v.MitEinstellungen = false;
            v.MitProjekt = false;
            NorluFenster f(v);
            ASSERT_FALSE(Drv);
            EXPECT_FALSE(ContMenu->ButMenu[0]->Enabled()); // no project: start-up locks the menu
            auto neuesProjekt = [&f] {
                ScriptDialoge::Aktiv()->SpeichernAntworten << f.PrjOrdner() + "Erstes.Norlu";
                KlickAuf(ContDatei->CButPrjNeu());
            };
            if (projektZuerst)
                neuesProjekt();
            // The delayed connection attempt of the start.
            QTest::qWait(2300);
            if (!projektZuerst)
                neuesProjekt();
            ASSERT_EQ(PrjNameGewaehlt(), "Erstes");
            f.MenuKlicken(1);
            ASSERT_EQ(Seite(f), 1);
            // Milling follows the connection through the project checks.
            for (const size_t i : {0, 1, 2, 4, 5})
                EXPECT_TRUE(ContMenu->ButMenu[i]->Enabled()) << i;
            f.MenuKlicken(5);
            EXPECT_EQ(Seite(f), 5);
            f.MenuKlicken(0);
            EXPECT_EQ(Seite(f), 0);
        }
        GlobaleZuruecksetzen();
    }
}
