// The milling page in the real main window: reached through the main menu, its
// views arranged by the view button, left while a job runs, and written to
// screenshots (build/tests/screens) for people to look at.

#include "FraesSeite.h"

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "drawing/ClassZeich.h"
#include "machine/MaschZustand.h"
#include "machine/run/Container_Fraesen.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "support/ScriptDialoge.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

TEST(FraesenSeite, ReachedThroughTheMainMenu)
{
    NorluFenster f;
    ZurFraesSeite(f);
    ASSERT_EQ(f.Fenster().PageMenu()->currentIndex(), 3);
    ASSERT_TRUE(ContFraesen);
    EXPECT_EQ(ContFraesen->parentWidget(), f.Fenster().PageMenu()->widget(3));
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);
    // Every tool range of the fixture is milled by a tool that cuts.
    EXPECT_GE(ContFraesen->LastBereich(), 0);
    // Two copies: part and copies views side by side, both drawn.
    EXPECT_FALSE(ContFraesen->CanvNutz->isHidden());
    ASSERT_TRUE(ZeichFrsTeil->PicZeich);
    ASSERT_TRUE(ZeichFrsNutzen->PicZeich);
    EXPECT_EQ(ZeichFrsTeil->PicZeich->size(), ContFraesen->CanvTeil->size());
    EXPECT_EQ(ContFraesen->height(), f.Fenster().CanvStatusLeiste()->y() - 40);
    const QImage bild = f.Bildschirmfoto("FraesenTeilNutzen");
    EXPECT_FALSE(bild.isNull());
}

TEST(FraesenSeite, ViewButtonArrangesTheViews)
{
    NorluFenster f;
    ZurFraesSeite(f);
    // One above the other, the part view a quarter of the height.
    ScriptDialoge::Aktiv()->MenuAntworten.enqueue(30);
    ContMenu->CButAnsicht_MouseUp();
    EXPECT_EQ(ContFraesen->FrsAnsicht, 3);
    EXPECT_EQ(ContFraesen->FrsAnsAuft, 1);
    const QRect teil = ContFraesen->CanvTeil->geometry();
    const QRect nutz = ContFraesen->CanvNutz->geometry();
    EXPECT_EQ(teil.left(), 126);
    EXPECT_EQ(teil.height(), ContFraesen->height() / 4 - 5);
    EXPECT_GT(nutz.top(), teil.bottom());
    EXPECT_FALSE(f.Bildschirmfoto("FraesenUebereinander").isNull());
}

TEST(FraesenSeite, TeachArrangementShowsTheTableAlone)
{
    NorluFenster f;
    ZurFraesSeite(f);
    ContFraesen->FrsModus(enFrsMod::Nullpunkt);
    EXPECT_TRUE(ContFraesen->CanvTeil->isHidden());
    EXPECT_FALSE(ContFraesen->CanvTeach->isHidden());
    EXPECT_EQ(ContFraesen->CanvTeach->geometry(), QRect(126, 0, ContFraesen->width() - 126, ContFraesen->height()));
    ASSERT_TRUE(ZeichFrsTeach->PicZeich);
    EXPECT_FALSE(f.Bildschirmfoto("FraesenTeach").isNull());
    ContFraesen->FrsModus(enFrsMod::Aus);
    EXPECT_TRUE(ContFraesen->CanvTeach->isHidden());
}

TEST(FraesenSeite, LeavingThePageEndsARun)
{
    NorluFenster f;
    ZurFraesSeite(f);
    ContFraesen->FrsModus(enFrsMod::Alles);
    ContFraesen->Auswahl[0].CwbVon = 0;
    ContFraesen->Auswahl[0].CwbBis = ContFraesen->LastBereich();
    ASSERT_TRUE(ContFraesen->FraesenWkzBereich());
    ASSERT_TRUE(ContFraesen->LaufAktiv());
    f.MenuKlicken(1);
    EXPECT_EQ(f.Fenster().PageMenu()->currentIndex(), 1);
    EXPECT_FALSE(ContFraesen->LaufAktiv());
    EXPECT_EQ(FrsPhase, FrsPhaseAus);
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);
    // The main menu is free again; the milling button itself follows the
    // project checks, which the edit page runs (off without a controller).
    EXPECT_TRUE(ContMenu->ButMenu[4]->Enabled());
}

} // namespace
