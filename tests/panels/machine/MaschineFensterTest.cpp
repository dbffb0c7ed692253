// The machine page in the real window, reached through the main menu.

#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_MasDat.h"
#include "panels/machine/Container_MaschEA.h"
#include "panels/machine/Container_MaschWahl.h"
#include "panels/machine/Container_TeachIn.h"

#include "app/Norlu.h"
#include "app/PageMenu.h"
#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "machine/MaschZustand.h"
#include "support/NorluFenster.h"

#include <QDir>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Saves a grab of the widget as a PNG under the test output folder's screens directory. The folder
// is created first, and a failed save fails the test.
void Foto(QWidget *w, const QString &name)
{
    const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
    QDir().mkpath(ordner);
    EXPECT_TRUE(w->grab().toImage().save(ordner + "/" + name + ".png"));
}

TEST(MaschineFenster, MachinePageShowsThePanelWithANewJogPanel)
{
    // Building the window already places ContMaschine on page 5 of the page menu, together with a
    // first TeachIn panel that is still hidden.
    NorluFenster f;
    ASSERT_TRUE(ContMaschine);
    EXPECT_EQ(ContMaschine->parentWidget(), f.Fenster().PageMenu()->widget(5));
    QPointer<Container_TeachIn> erster = ContTeachIn;
    ASSERT_TRUE(erster);
    EXPECT_FALSE(erster->isVisible());

    // Opening page 5 replaces that TeachIn with a new one inside the placeholder. The QPointer
    // keeps the old address so the two can be compared.
    f.MenuKlicken(5);
    ASSERT_EQ(f.Fenster().PageMenu()->currentIndex(), 5);
    ASSERT_TRUE(ContTeachIn);
    EXPECT_NE(ContTeachIn.data(), erster.data());
    EXPECT_EQ(ContTeachIn->parentWidget(), ContMaschine->CanvTeachPlatzHalter());
    EXPECT_TRUE(ContTeachIn->isVisible());
    EXPECT_TRUE(ContTeachIn->TimerKeyTeach()->isActive());
    // The page opens with the lock closed, and InfoMasch names slot 1.
    EXPECT_FALSE(ContMaschine->RiegelOffen());
    EXPECT_TRUE(ContMaschine->InfoMasch->Caption().startsWith("Maschine : 1)"));
    // Not connected: the ticker stays off.
    EXPECT_FALSE(ContMaschine->TickerAktiv());
    const QImage bild = f.Bildschirmfoto("Maschine");
    EXPECT_FALSE(bild.isNull());
    Foto(ContTeachIn, "TeachIn");

    // Leaving the page disables the machine and stops the jog keys.
    ContMaschine->SetIndexButFreigabe(1);
    f.MenuKlicken(0);
    // Going to menu page 0 clears Freigabe and stops the jog-key timer.
    EXPECT_FALSE(Freigabe);
    EXPECT_FALSE(ContTeachIn->TimerKeyTeach()->isActive());
}

TEST(MaschineFenster, MenuButtonsShowTheDataInputsOutputsAndSelectionPages)
{
    NorluFenster::Vorgaben v;
    // Slots 0 and 2 are occupied at start-up.
    v.Maschinen = {0, 2};
    NorluFenster f(v);
    f.MenuKlicken(5);
    ASSERT_TRUE(ContMasDat && ContMaschEA && ContMaschWahl);
    struct Fall
    {
        int32_t Knopf;
        QWidget *Seite;
        const char *Foto;
    };
    // Each button's index equals its page's index in PageMasch. The order visits a different page
    // on every click, ending on the data page.
    const std::vector<Fall> faelle{{1, ContMaschEA, "MaschEA"}, {4, ContMaschWahl, "MaschWahl"},
                                   {0, ContMasDat, "MasDat"}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Foto);
        KlickAuf(ContMaschine->CButMaschMenu(fall.Knopf));
        EXPECT_EQ(ContMaschine->PageMasch()->currentIndex(), fall.Knopf);
        EXPECT_TRUE(fall.Seite->isVisible());
        // Every page sits at (0, 10) inside the page stack.
        EXPECT_EQ(fall.Seite->pos(), QPoint(0, 10));
        Foto(fall.Seite, fall.Foto);
    }
    // The start-up filled them: the table with the machine, the slots with both machines.
    EXPECT_EQ(ContMasDat->ListDat()->Zelle(0, 1), "X");
    EXPECT_FALSE(ContMasDat->ListDat()->Zelle(1, 1).isEmpty());
    EXPECT_TRUE(ContMaschWahl->ButMaschWahl[2]->Enabled());
    EXPECT_FALSE(ContMaschWahl->ButMaschWahl[1]->Enabled());
    EXPECT_EQ(ContMaschWahl->ButMaschWahl[0]->BackgroundColor(), FarbeGewaehlt);
    // Input row 8 shows its name and its polarity text.
    EXPECT_EQ(ContMaschEA->ListEing()->Zelle(8, 1), "NotAus");
    EXPECT_EQ(ContMaschEA->ListEing()->Zelle(8, 2), "Eingang normal");
}

TEST(MaschineFenster, TickerRunsOnTheMachinePageOnlyWhenConnectedAtThatMoment)
{
    NorluFenster f;
    // The connection is read when the page opens. Connected at that moment, the ticker starts, and
    // leaving the page stops it.
    Verbunden = true;
    f.MenuKlicken(5);
    EXPECT_TRUE(ContMaschine->TickerAktiv());
    f.MenuKlicken(0);
    EXPECT_FALSE(ContMaschine->TickerAktiv());
    Verbunden = false;
    f.MenuKlicken(5);
    Verbunden = true; // a later connection does not switch it on
    EXPECT_FALSE(ContMaschine->TickerAktiv());
    // The global is reset so later tests start unconnected.
    Verbunden = false;
}

} // namespace
