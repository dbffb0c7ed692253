// The machine page in the real window, reached through the main menu.

#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_TeachIn.h"

#include "app/Norlu.h"
#include "app/PageMenu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "machine/MaschZustand.h"
#include "support/NorluFenster.h"

#include <QDir>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void Foto(QWidget *w, const QString &name)
{
    const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
    QDir().mkpath(ordner);
    EXPECT_TRUE(w->grab().toImage().save(ordner + "/" + name + ".png"));
}

TEST(MaschineFenster, MachinePageShowsThePanelWithANewJogPanel)
{
    NorluFenster f;
    ASSERT_TRUE(ContMaschine);
    EXPECT_EQ(ContMaschine->parentWidget(), f.Fenster().PageMenu()->widget(5));
    QPointer<Container_TeachIn> erster = ContTeachIn;
    ASSERT_TRUE(erster);
    EXPECT_FALSE(erster->isVisible());

    f.MenuKlicken(5);
    ASSERT_EQ(f.Fenster().PageMenu()->currentIndex(), 5);
    ASSERT_TRUE(ContTeachIn);
    EXPECT_NE(ContTeachIn.data(), erster.data());
    EXPECT_EQ(ContTeachIn->parentWidget(), ContMaschine->CanvTeachPlatzHalter());
    EXPECT_TRUE(ContTeachIn->isVisible());
    EXPECT_TRUE(ContTeachIn->TimerKeyTeach()->isActive());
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
    EXPECT_FALSE(Freigabe);
    EXPECT_FALSE(ContTeachIn->TimerKeyTeach()->isActive());
}

TEST(MaschineFenster, TickerRunsOnTheMachinePageOnlyWhenConnectedAtThatMoment)
{
    NorluFenster f;
    Verbunden = true;
    f.MenuKlicken(5);
    EXPECT_TRUE(ContMaschine->TickerAktiv());
    f.MenuKlicken(0);
    EXPECT_FALSE(ContMaschine->TickerAktiv());
    Verbunden = false;
    f.MenuKlicken(5);
    Verbunden = true; // a later connection does not switch it on
    EXPECT_FALSE(ContMaschine->TickerAktiv());
    Verbunden = false;
}

} // namespace
