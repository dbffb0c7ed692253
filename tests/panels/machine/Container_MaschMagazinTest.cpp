// The magazine page in the machine panel, made headless: display, layout
// buttons, the type and station menus, spacing and the teach buttons.

#include "panels/machine/Container_MaschMagazin.h"

#include "common/ClassCanvas.h"
#include "common/ClassSkizze.h"
#include "common/ClassStdButton.h"
#include "common/Dict.h"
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
    // The stations stand at the machine's end of X, beyond the farthest X in front of them.
    EXPECT_EQ(WkzWechsler->PosStationEcke.X, 600000);
    EXPECT_EQ(WkzWechsler->PosStationEcke.Y, 0);
    EXPECT_EQ(WkzWechsler->PosAnfahrenXY, 600000);
    EXPECT_EQ(WkzWechsler->Ecke, 3);
    EXPECT_EQ(WkzWechsler->Richtung, 2);
    EXPECT_EQ(Seite->ButRicht[8]->BackgroundColor(), FarbeGewaehlt);
    EXPECT_EQ(Seite->ButRicht[6]->BackgroundColor(), FarbeNichtGewaehlt);
    EXPECT_EQ(Seite->TextPosStatEcke(0)->text(), "600.00");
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

TEST_F(MagazinSeite, StationButtonAndMenuAgreeOnAMagazineWithoutStations)
{
    WkzWechsler->Typ = 1;
    WkzWechsler->DatenAnzeigen();
    EXPECT_EQ(Seite->ButAnzStat->Caption(), "0");
    Seite->CButAnzStat_MouseUp();
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
    for (const MenuEintrag &e : Dialoge().MenuBaeume[0])
        EXPECT_FALSE(e.Haken) << e.Text.toStdString();
    // Choosing 1 is a change like any other.
    Dialoge().MenuAntworten.enqueue(1);
    Seite->CButAnzStat_MouseUp();
    EXPECT_EQ(WkzWechsler->AnzStationen, 1);
    EXPECT_EQ(Seite->ButAnzStat->Caption(), "1");
    Seite->CButAnzStat_MouseUp();
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 3);
    EXPECT_TRUE(Dialoge().MenuBaeume[2][0].Haken);
}

// A fresh magazine on the 600 x 400 x 100.5 mm machine, taught through the
// page's own handlers in the order the page shows: type, stations, spacing,
// layout, corner station, approach, farthest X.
TEST_F(MagazinSeite, FreshMagazineIsTaughtInTheNaturalOrder)
{
    ClassWkzWechsler &ww = *WkzWechsler;
    Dialoge().MenuAntworten.enqueue(1);
    Seite->CanvButTyp_MouseUp();
    Dialoge().MenuAntworten.enqueue(3);
    Seite->CButAnzStat_MouseUp();
    Seite->TextStatAbstand()->setText("50");
    Seite->TextStatAbstand_FocusLost();
    Seite->CBut_Richt_MouseUp(8);
    ASSERT_EQ(ww.Typ, 1);
    ASSERT_EQ(ww.AnzStationen, 3);
    EXPECT_EQ(ww.PosStationEcke.X, 600000);

    struct Schritt
    {
        int32_t Satz;
        std::array<int32_t, 3> Pos;
    };
    // Z counts downward from the top: the approach lies above the put-down.
    const Schritt schritte[] = {
        {MagStatEcke, {590000, 100000, 40000}},
        {MagAnfahren, {590000, 100000, 20000}},
        {MagMaxWeg, {500000, 150000, 20000}},
    };
    for (const Schritt &s : schritte) {
        SCOPED_TRACE(s.Satz);
        PosMasch = s.Pos;
        Dialoge().MeldungAntworten.enqueue(true);
        const qsizetype vorher = Dialoge().Meldungen.size();
        Seite->Teach_MouseUp(s.Satz, 0);
        ASSERT_EQ(Dialoge().Meldungen.size(), vorher + 1);
        EXPECT_NE(Dialoge().Meldungen.back().Text, "Position nicht erlaubt !");
    }
    EXPECT_EQ(ww.PosStationEcke.X, 590000);
    EXPECT_EQ(ww.PosStationEcke.Y, 100000);
    EXPECT_EQ(ww.PosAblageZ, 40000);
    EXPECT_EQ(ww.PosAnfahrenXY, 590000);
    EXPECT_EQ(ww.PosAnfahrenZ, 20000);
    EXPECT_EQ(ww.PosMaxWegXY, 500000);
    // The approach keeps 2 mm above the put-down the corner gave.
    EXPECT_TRUE(MagTeachPruefen(ww, MagAnfahren, {590000, 0, 38000}));
    EXPECT_FALSE(MagTeachPruefen(ww, MagAnfahren, {590000, 0, 38001}));
    // The farthest X now bounds the travel; the corner may be taught again.
    EXPECT_EQ(AktMasch->VerfahrWeg(0), 500000);
    PosMasch = {595000, 100000, 40000};
    EXPECT_TRUE(MagTeachPruefen(ww, MagStatEcke, PosMasch));
    // The farthest X stays 10 mm in front of the approach at least.
    EXPECT_FALSE(MagTeachPruefen(ww, MagMaxWeg, {580001, 0, 0}));
    EXPECT_TRUE(MagTeachPruefen(ww, MagMaxWeg, {580000, 0, 0}));
}

TEST_F(MagazinSeite, ASuccessfulTeachClearsTheRedOfAnEarlierRefusal)
{
    ClassWkzWechsler &ww = *WkzWechsler;
    ww.Typ = 1;
    ww.StationenSetzen(3);
    ww.StatAbstand = 50000;
    MagFormatWaehlen(ww, 8);
    ww.DatenAnzeigen();
    const QColor rot(0xF81818), schwarz(Qt::black);
    auto farbe = [](QLabel *l) { return l->palette().color(QPalette::WindowText); };
    PosMasch = {100000, 100000, 5000};
    Seite->Teach_MouseUp(MagStatEcke, 0);
    EXPECT_EQ(farbe(Seite->LabPosStatEcke(0)), rot);
    EXPECT_EQ(farbe(Seite->LabPosStatEcke(2)), rot);
    PosMasch = {590000, 100000, 40000};
    Dialoge().MeldungAntworten.enqueue(true);
    Seite->Teach_MouseUp(MagStatEcke, 0);
    for (int32_t a = 0; a < 3; ++a)
        EXPECT_EQ(farbe(Seite->LabPosStatEcke(a)), schwarz) << a;
    // A refused farthest X, then a good approach: no red is left anywhere.
    PosMasch = {100000, 0, 0};
    Seite->Teach_MouseUp(MagMaxWeg, 0);
    EXPECT_EQ(farbe(Seite->LabPosMaxWeg(0)), rot);
    PosMasch = {590000, 100000, 20000};
    Dialoge().MeldungAntworten.enqueue(true);
    Seite->Teach_MouseUp(MagAnfahren, 0);
    EXPECT_EQ(ww.PosAnfahrenZ, 20000);
    EXPECT_EQ(farbe(Seite->LabPosMaxWeg(0)), schwarz);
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

// While the magazine is off only the hand change records the spindle's tool;
// switching it on must not leave the magazine's record behind, in memory or
// in the machine file.
TEST_F(MagazinSeite, SwitchingTheMagazineOnTakesOverTheToolInTheSpindle)
{
    struct Fall
    {
        int32_t LetztesWkz;
        int32_t WkzImMotor;
    };
    const Fall faelle[] = {
        {4, 0}, // put in by hand
        {0, 3}, // taken out by hand: the magazine's old record goes
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "LetztesWkz " << f.LetztesWkz << " WkzImMotor " << f.WkzImMotor);
        WkzWechsler->Typ = 0;
        WkzWechsler->WkzImMotor = f.WkzImMotor;
        LetztesWkz = f.LetztesWkz;
        ASSERT_EQ(WkzInSpindel(), f.LetztesWkz);
        Dialoge().MenuAntworten.enqueue(1);
        Seite->CanvButTyp_MouseUp();
        ASSERT_EQ(WkzWechsler->Typ, 1);
        EXPECT_EQ(WkzInSpindel(), f.LetztesWkz);
        Dict d;
        WkzWechsler->DictErstellen(d);
        EXPECT_EQ(d.Int("WW_WiM", -1), f.LetztesWkz);
    }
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
