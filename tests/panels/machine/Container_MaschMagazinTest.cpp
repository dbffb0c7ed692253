// The magazine page in the machine panel, made headless: display, layout
// buttons, the type and station menus, spacing and the teach buttons.

#include "panels/machine/Container_MaschMagazin.h"

#include "common/ClassCanvas.h"
#include "common/ClassSkizze.h"
#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/machine/Container_MaschMagazinWerte.h"
#include "panels/machine/Container_Maschine.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"
#include "support/TestMaschine.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "SeitenTestBasis.h"

#include <gtest/gtest.h>

namespace {

class MagazinSeite : public SeitenTestBasis
{
protected:
    void SetUp() override
    {
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        SkizzeErzeugen();
        SeitenTestBasis::SetUp();
        ASSERT_TRUE(ContMaschMagazin);
        Seite = ContMaschMagazin.data();
        WkzWechsler->DatenAnzeigen();
        MaschGeaendert(false);
    }


    Container_MaschMagazin *Seite = nullptr;
};

TEST_F(MagazinSeite, OnlyLayoutsSixAndEightShowAndChoosingOneResetsTheCorner)
{
    for (int32_t i = 1; i <= 8; ++i)
        EXPECT_EQ(Seite->CBut_Richt(i)->isHidden(), i != 6 && i != 8) << i;
    EXPECT_EQ(Seite->CBut_Richt(0), nullptr);
    EXPECT_EQ(Seite->ButRicht[6]->Caption(), "321");
    WkzWechsler->Typ = 1;
    WkzWechsler->PosMaxWegXY = 550000;
    WkzWechsler->PosStationEcke = {1, 2};
    Seite->CBut_Richt_MouseUp(8);
    EXPECT_EQ(WkzWechsler->PosStationEcke.X, 550000);
    EXPECT_EQ(WkzWechsler->PosStationEcke.Y, 0);
    EXPECT_EQ(WkzWechsler->Ecke, 3);
    EXPECT_EQ(WkzWechsler->Richtung, 2);
    EXPECT_EQ(Seite->ButRicht[8]->BackgroundColor(), FarbeGewaehlt);
    EXPECT_EQ(Seite->ButRicht[6]->BackgroundColor(), FarbeNichtGewaehlt);
    EXPECT_EQ(Seite->TextPosStatEcke(0)->text(), "550.00");
    EXPECT_TRUE(MaschGeaendert());
    // A hidden layout button does nothing.
    Seite->CBut_Richt_MouseUp(1);
    EXPECT_EQ(WkzWechsler->Format, 8);
    Seite->SetIndexBut_Richtung(9);
    for (int32_t i = 1; i <= 8; ++i)
        EXPECT_EQ(Seite->ButRicht[size_t(i)]->BackgroundColor(), FarbeNichtGewaehlt);
}

TEST_F(MagazinSeite, StationMenuShrinksAndGrowsTheMagazine)
{
    WkzWechsler->Typ = 1;
    WkzWechsler->StationenSetzen(8);
    WkzWechsler->Station[7]->WkzNr = 3;
    Dialoge().MenuAntworten.enqueue(5);
    Seite->CButAnzStat_MouseUp();
    EXPECT_EQ(WkzWechsler->AnzStationen, 5);
    EXPECT_EQ(WkzWechsler->Station.size(), 6u);
    EXPECT_EQ(WkzWechsler->Status.size(), 6u);
    EXPECT_TRUE(Dialoge().MenuBaeume[0][7].Haken);
    Dialoge().MenuAntworten.enqueue(8);
    Seite->CButAnzStat_MouseUp();
    EXPECT_EQ(WkzWechsler->AnzStationen, 8);
    EXPECT_EQ(WkzWechsler->Station[7]->WkzNr, 0);
    EXPECT_EQ(Seite->ButAnzStat->Caption(), "8");
    // The count already set changes and marks nothing.
    MaschGeaendert(false);
    Dialoge().MenuAntworten.enqueue(8);
    Seite->CButAnzStat_MouseUp();
    EXPECT_FALSE(MaschGeaendert());
}

TEST_F(MagazinSeite, TypeMenuKeepsSlidingInDisabledAndMarksAHandEditedTypeNowhere)
{
    WkzWechsler->Typ = 7;
    WkzWechsler->DatenAnzeigen();
    EXPECT_EQ(Seite->ButTyp->Caption(), "");
    Seite->CanvButTyp_MouseUp();
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
    for (const MenuEintrag &e : Dialoge().MenuBaeume[0])
        EXPECT_FALSE(e.Haken);
    EXPECT_TRUE(Dialoge().MenuBaeume[0][2].Gesperrt);
    EXPECT_EQ(WkzWechsler->Typ, 7); // dismissed: nothing rewritten
    EXPECT_FALSE(MaschGeaendert());
    Dialoge().MenuAntworten.enqueue(1);
    Seite->CanvButTyp_MouseUp();
    EXPECT_EQ(WkzWechsler->Typ, 1);
    EXPECT_EQ(Seite->ButTyp->Caption(), "Von oben");
    EXPECT_FALSE(Seite->TextPosAnfahren(0)->isEnabled());
    EXPECT_FALSE(Seite->TextStatAbstand()->isReadOnly());
    // The sketch was drawn onto the sketch canvas.
    ASSERT_TRUE(Seite->CanvSkizze()->Backdrop());
    EXPECT_EQ(Seite->CanvSkizze()->Backdrop()->size(), QSize(265, 250));
}

TEST_F(MagazinSeite, SpacingFieldTakesTypedMillimetres)
{
    WkzWechsler->Typ = 1;
    WkzWechsler->StatAbstand = 12345;
    WkzWechsler->DatenAnzeigen();
    Seite->TextStatAbstand_FocusLost();
    EXPECT_EQ(WkzWechsler->StatAbstand, 12345);
    EXPECT_FALSE(MaschGeaendert());
    Seite->TextStatAbstand()->setText("250");
    Seite->TextStatAbstand_FocusLost();
    EXPECT_EQ(WkzWechsler->StatAbstand, 200000);
    EXPECT_EQ(Seite->TextStatAbstand()->text(), "200.00");
    EXPECT_TRUE(MaschGeaendert());
}

TEST_F(MagazinSeite, TeachRefusesAFailedCheckAndStoresTheCheckedPosition)
{
    WkzWechsler->Typ = 1;
    WkzWechsler->PosMaxWegXY = 600000; // the X travel while a magazine is fitted
    WkzWechsler->Format = 6;
    WkzWechsler->StationenSetzen(4);
    WkzWechsler->StatAbstand = 50000;
    WkzWechsler->BerechnePositionen();
    WkzWechsler->DatenAnzeigen();
    PosMasch = {100000, 300000, 50000};
    Seite->Teach_MouseUp(MagStatEcke, 0);
    ASSERT_EQ(Dialoge().Meldungen.size(), 1);
    EXPECT_EQ(Dialoge().Meldungen[0].Text, "Position nicht erlaubt !");
    EXPECT_EQ(Seite->LabPosStatEcke(0)->palette().color(QPalette::WindowText), QColor(0xF81818));
    EXPECT_FALSE(MaschGeaendert());

    WkzWechsler->TesteInit();
    PosMasch = {560000, 300000, 50000};
    // The position changes while the question is open: the checked one is stored.
    Dialoge().MeldungAntworten.enqueue(true);
    Seite->Teach_MouseUp(MagStatEcke, 0);
    EXPECT_EQ(WkzWechsler->PosStationEcke.X, 560000);
    EXPECT_EQ(WkzWechsler->PosAblageZ, 50000);
    EXPECT_TRUE(MaschGeaendert());
    // Move to on the corner station: the check only, no question, no move.
    const int32_t vorher = int32_t(Dialoge().Meldungen.size());
    Seite->Teach_MouseUp(MagStatEcke, 1);
    EXPECT_EQ(Dialoge().Meldungen.size(), vorher);
}

TEST_F(MagazinSeite, TeachButtonsFollowTheReadyState)
{
    Panel->SetIndexButFreigabe(1);
    EXPECT_FALSE(Seite->ButPosStatEcke[1]->Enabled());
    EXPECT_FALSE(Seite->ButPosMotor[0]->Enabled());
    Einst.Spr = 1;
    SprachTexteSetzen();
    Seite->SpracheEinstellen();
    EXPECT_EQ(Seite->GrpMag(1)->title(), "Station in the corner");
    EXPECT_EQ(Seite->ButPosStatEcke[1]->Caption(), "Move to");
    EXPECT_EQ(Seite->GrpMag(0)->title(), "Position");
    Einst.Spr = 0;
    SprachTexteSetzen();
}

} // namespace
