// The spindle, laser and saw page in the machine panel, made headless, with a
// recording driver: motor choice, fields, the test and the laser icon, start
// modes and the input list.

#include "panels/machine/Container_MaschFrsMot.h"

#include "common/ClassCanvas.h"
#include "common/ClassSlider.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/Sprache.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/WkzPanels.h"
#include "panels/machine/Container_Maschine.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/AufnahmeDrv.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"
#include "support/TestMaschine.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>

#include "SeitenTestBasis.h"

#include <gtest/gtest.h>

namespace {

// Records the motor sends too and knows the motor taken last, as the serial driver does.
class MotorDrv : public AufnahmeDrv
{
public:
    // Records each motor selection and remembers its number. The page compares that number through
    // `GesendeterMotor` to skip sending the same motor twice.
    bool FrsMotor(const ClassMotor *m) override
    {
        Aufrufe << "FrsMotor " + QString::number(m->MotNr);
        Gesendet = m->MotNr;
        return true;
    }
    int32_t GesendeterMotor() const override { return Gesendet; }
    int32_t Gesendet = -1;
};

// Fixture for the spindle, laser and saw page. It takes the page from the machine panel, sets its
// texts, and chooses motor 0. It then shows the machine data and clears the changed flag, so each
// test sees only its own edits mark the machine.
class FrsMotSeite : public SeitenTestBasis
{
protected:
    void SetUp() override
    {
        SeitenTestBasis::SetUp();
        ASSERT_TRUE(ContMaschFrsMot);
        Seite = ContMaschFrsMot.data();
        Seite->SpracheEinstellen();
        Seite->SetIndexButMotorTyp(0);
        AktMasch->DatenAnzeigen();
        MaschGeaendert(false);
    }
    // `Drv` and `Verbunden` are shared across tests and set by `Verbinden`. Resetting them here
    // keeps a connected state from leaking into the next test.
    void TearDown() override
    {
        Drv.reset();
        Verbunden = false;
        SeitenTestBasis::TearDown();
    }
    void Verbinden()
    {
        Drv = Motoren;
        Verbunden = true;
    }
    // Simulates typing: the text is set first and the field's focus-lost handler runs afterwards,
    // since that handler reads the text.
    void Tippen(QLineEdit *t, const QString &text, const std::function<void()> &verlassen)
    {
        t->setText(text);
        verlassen();
    }


    Container_MaschFrsMot *Seite = nullptr;
    std::shared_ptr<MotorDrv> Motoren = std::make_shared<MotorDrv>();
};

TEST_F(FrsMotSeite, ChoosingAMotorShowsItAndSendsItOnceWhileConnected)
{
    // Index 2 is the laser. It opens page 1 of the saw/laser stack and shows "%" as the unit. The
    // laser icon becomes visible but stays disabled until the test output is on. Choosing a motor
    // does not mark the machine changed.
    Seite->SetIndexButMotorTyp(2);
    EXPECT_EQ(Seite->CAktMot, AktMasch->CMotLaser);
    EXPECT_EQ(Seite->ButMotorTyp[2]->BackgroundColor(), FarbeGewaehlt);
    EXPECT_EQ(Seite->PageSaegeLaser()->currentIndex(), 1);
    EXPECT_EQ(Seite->LabDrzEinheit(1)->text(), "%");
    EXPECT_FALSE(Seite->CIcoLaser()->isHidden());
    EXPECT_FALSE(Seite->IcoLaser->Enabled());
    EXPECT_FALSE(MaschGeaendert());

    Verbinden();
    // Index 1 is the saw. The second click sends nothing because the driver already reports motor
    // 1 as sent.
    Seite->CButMotorTyp_MouseUp(1);
    Seite->CButMotorTyp_MouseUp(1);
    EXPECT_EQ(Motoren->Aufrufe, QStringList({"FrsMotor 1"}));
    EXPECT_TRUE(Seite->CIcoLaser()->isHidden());
    // The driver forgot the motor (a reconnection): the same choice sends again.
    Motoren->Gesendet = -1;
    Seite->CButMotorTyp_MouseUp(1);
    EXPECT_EQ(Motoren->Aufrufe.size(), 2);
    // A value without a motor keeps the current one and marks no button.
    Seite->SetIndexButMotorTyp(7);
    EXPECT_EQ(Seite->CAktMot, AktMasch->CMotSaege);
    for (auto &k : Seite->ButMotorTyp)
        EXPECT_EQ(k->BackgroundColor(), FarbeNichtGewaehlt);
}

TEST_F(FrsMotSeite, SpeedFieldsAreLimitedStoredAndSentWhileConnected)
{
    Verbinden();
    // Each speed field sends motor 0 on leaving, even though the driver already reports 0. That
    // gives two sends, and tool 0 is redisplayed after each field.
    Motoren->Gesendet = 0;
    QList<int32_t> gezeigt;
    WkzPanels.Anzeigen = [&](const WkzAnzeigeWerte &w) { gezeigt << w.WkzNr; };
    Tippen(Seite->TextDrehzMaxUpm(), "24000", [&] { Seite->TextDrehzMaxUpm_FocusLost(); });
    Tippen(Seite->TextDrehzMinUpm(), "7900", [&] { Seite->TextDrehzMinUpm_FocusLost(); });
    // Tool 0 shows its speed within the new range.
    EXPECT_EQ(gezeigt, QList<int32_t>({0, 0}));
    EXPECT_EQ(AktMasch->CMotFrs->DrehzMaxUpm, 24000);
    EXPECT_EQ(AktMasch->CMotFrs->DrehzMinUpm, 7900);
    // 7900 of 24000 is 32.9 %. The text rounds it to "33", while the slider truncates it to 32.
    EXPECT_EQ(Seite->TextDrehzMinProz()->text(), "33");
    EXPECT_EQ(Seite->SlideAusgDrehz->Value(), 32);
    EXPECT_TRUE(MaschGeaendert());
    EXPECT_EQ(Motoren->Aufrufe, QStringList({"FrsMotor 0", "FrsMotor 0"}));
    // Letters read as no number: the floor of the range.
    Tippen(Seite->TextDrehzMaxUpm(), "abc", [&] { Seite->TextDrehzMaxUpm_FocusLost(); });
    // Unreadable text is taken as the lowest speed, 100. The minimum is pulled down with it so it
    // never exceeds the maximum.
    EXPECT_EQ(AktMasch->CMotFrs->DrehzMaxUpm, 100);
    EXPECT_EQ(AktMasch->CMotFrs->DrehzMinUpm, 100);
}

TEST_F(FrsMotSeite, OffsetsAndFocalPointOfTheLaser)
{
    Seite->SetIndexButMotorTyp(2);
    ClassMotor &l = *AktMasch->CMotLaser;
    // Typing 3 mm stores 2000 and rewrites the field as "2.00", so the offset is capped at 2 mm.
    // "1.2345" is truncated to 1234.
    Tippen(Seite->TextOfs(0), "3", [&] { Seite->TextOfs_FocusLost(0); });
    EXPECT_EQ(l.Offset[0], 2000);
    EXPECT_EQ(Seite->TextOfs(0)->text(), "2.00");
    Tippen(Seite->TextOfs(1), "1.2345", [&] { Seite->TextOfs_FocusLost(1); });
    EXPECT_EQ(l.Offset[1], 1234);
    MaschGeaendert(false);
    // "1.2341" also truncates to 1234, equal to the stored value. Nothing is stored, the machine
    // stays unchanged, and the typed text is left as it is.
    Tippen(Seite->TextOfs(1), "1.2341", [&] { Seite->TextOfs_FocusLost(1); });
    EXPECT_FALSE(MaschGeaendert());
    EXPECT_EQ(Seite->TextOfs(1)->text(), "1.2341");

    l.LaserPoint = {100, 100};
    // "0.005" is stored as 10. A leading "+" adds to the current value: 100 + 50 = 150, shown as
    // ".15".
    Tippen(Seite->TextDatLaser(0), "0.005", [&] { Seite->TextDatLaser_FocusLost(0); });
    EXPECT_EQ(l.LaserPoint[0], 10);
    Tippen(Seite->TextDatLaser(1), "+0.05", [&] { Seite->TextDatLaser_FocusLost(1); });
    EXPECT_EQ(l.LaserPoint[1], 150);
    EXPECT_EQ(Seite->TextDatLaser(1)->text(), ".15");
}

TEST_F(FrsMotSeite, TestSwitchAndSliderSendTheSpeed)
{
    AktMasch->CMotFrs->DrehzMaxUpm = 24000;
    AktMasch->CMotFrs->DrehzMinUpm = 0;
    Seite->SetIndexButMotorTyp(0);
    Verbinden();
    // Off: a drag step only hints and shows the speed.
    const int32_t x = Seite->SlideAusgDrehz->MinPix + (Seite->SlideAusgDrehz->MaxPix - Seite->SlideAusgDrehz->MinPix) * 37 / 100 + 1;
    Seite->SlideAusgDrehz->MausMove(Seite->SlideAusgDrehz->KnopfPix());
    ASSERT_TRUE(Seite->CSlideAusgDrehz_MouseDown(Seite->SlideAusgDrehz->KnopfPix()));
    Seite->CSlideAusgDrehz_MouseDrag(x);
    const int32_t p = Seite->SlideAusgDrehz->Value();
    // With the test output off, dragging only shows the percent and the speed, which is percent ×
    // 240 for a 24000 maximum. Button 1 takes the hint colour and nothing is sent.
    EXPECT_EQ(Seite->TextSlidDrehz(1)->text(), QString::number(p));
    EXPECT_EQ(Seite->TextSlidDrehz(0)->text(), QString::number(p * 240));
    EXPECT_EQ(Seite->ButFrsMotAusg[1]->BackgroundColor(), 0xFF8040u);
    EXPECT_TRUE(Motoren->Aufrufe.isEmpty());
    // Switching the test on sends the current speed p. A drag to an unchanged position sends
    // nothing, and a further drag leads to speed q.
    Seite->CButFrsMotAusg_MouseUp(1);
    Seite->CSlideAusgDrehz_MouseDrag(x); // the same position: nothing
    Seite->CSlideAusgDrehz_MouseDrag(x + 4);
    Seite->CSlideAusgDrehz_MouseUp();
    const int32_t q = Seite->SlideAusgDrehz->Value();
    // Index 2 reports that the speed input dropped. The page shows the output as off and sends
    // nothing; the later click on off sends speed 0.
    Seite->SetIndexButFrsMotAusg(2); // the speed input fell: shows off, sends nothing
    EXPECT_EQ(Seite->IndexButFrsMotAusg(), 0);
    Seite->CButFrsMotAusg_MouseUp(0);
    EXPECT_EQ(Motoren->Aufrufe, QStringList({"Drehzahl " + QString::number(p), "Drehzahl " + QString::number(q),
                                             "Drehzahl 0"}));
}

TEST_F(FrsMotSeite, TheLaserGoesOffWheneverItsReleaseIsLost)
{
    Verbinden();
    Seite->SetIndexButMotorTyp(2);
    Motoren->Aufrufe.clear();
    // The test output must be on before the icon is enabled, and only then can the laser be fired
    // by holding the icon.
    Seite->CButFrsMotAusg_MouseUp(1);
    ASSERT_TRUE(Seite->IcoLaser->Enabled());
    struct Fall
    {
        const char *was;
        std::function<void()> verlieren;
    };
    const Fall faelle[] = {
        {"release", [&] { Seite->CIcoLaser_MouseUp(); }},
        {"test off", [&] { Seite->CButFrsMotAusg_MouseUp(0); }},
        {"motor change", [&] { Seite->SetIndexButMotorTyp(0); }},
        {"machine disabled", [&] { Panel->SetIndexButFreigabe(0); }},
    };
    // Each case re-arms the laser and then loses the release a different way. Every way sends the
    // same two unbuffered commands and leaves the laser off.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        Seite->SetIndexButMotorTyp(2);
        Seite->SetIndexButFrsMotAusg(1);
        Motoren->Aufrufe.clear();
        ASSERT_TRUE(Seite->CIcoLaser_MouseDown());
        f.verlieren();
        EXPECT_EQ(Motoren->Aufrufe.filter("SendenOhneWarten"),
                  QStringList({"SendenOhneWarten >E", "SendenOhneWarten >A"}));
        EXPECT_FALSE(Seite->LaserAn());
    }
    // A disabled icon fires nothing.
    Seite->SetIndexButFrsMotAusg(0);
    Motoren->Aufrufe.clear();
    EXPECT_FALSE(Seite->CIcoLaser_MouseDown());
    EXPECT_TRUE(Motoren->Aufrufe.filter("SendenOhneWarten").isEmpty());
}

TEST_F(FrsMotSeite, StartModesAndWiringFromAHandEditedMachineShowWithoutRewriting)
{
    // Values outside the known choices, as if edited by hand. The display shows them as "-" or
    // leaves every button unmarked, and writes nothing back to the machine.
    AktMasch->StartFrsMit = 9;
    AktMasch->StartLasMit = -4;
    AktMasch->FktFrsMotIstEinSchalter = 5;
    Verbunden = true;
    AktMasch->DatenAnzeigen();
    Verbunden = false;
    EXPECT_EQ(Seite->ListEing()->item(0, 2)->text(), "-");
    for (auto &k : Seite->ButStartFrsMit)
        EXPECT_EQ(k->BackgroundColor(), FarbeNichtGewaehlt);
    EXPECT_EQ(AktMasch->StartFrsMit, 9);
    EXPECT_EQ(AktMasch->FktFrsMotIstEinSchalter, 5);
    EXPECT_FALSE(MaschGeaendert());
}

TEST_F(FrsMotSeite, StartModeChoiceAndJumperCheckFollowTheController)
{
    Seite->CButStartFrsMit_MouseUp(2);
    EXPECT_EQ(AktMasch->StartFrsMit, 2);
    EXPECT_TRUE(MaschGeaendert());
    // While connected, an active external start input turns the chosen button to the hint colour
    // and the jumper label red. Without the input the button shows as normally selected.
    Verbunden = true;
    MaschEing->ExternStart(1);
    Seite->DatenAnzeigen();
    EXPECT_EQ(Seite->ButStartFrsMit[2]->BackgroundColor(), 0xFF8040u);
    EXPECT_EQ(Seite->LabJumper(2)->palette().color(QPalette::WindowText), QColor(0xF81818));
    MaschEing->ExternStart(0);
    Seite->DatenAnzeigen();
    EXPECT_EQ(Seite->ButStartFrsMit[2]->BackgroundColor(), FarbeGewaehlt);
    Verbunden = false;
    // The laser start mode is stored and marked on its own, independent of the milling start mode.
    Seite->CButStartLasMit_MouseUp(1);
    EXPECT_EQ(AktMasch->StartLasMit, 1);
    EXPECT_EQ(Seite->ButStartLasMit[1]->BackgroundColor(), FarbeGewaehlt);
}

TEST_F(FrsMotSeite, InputWiringChoiceUploadsAndMarksTheMachine)
{
    Drv = Motoren;
    // The queued answer 1 picks the second of the two menu items. The first item, the current
    // wiring, carries the check mark. The choice is stored, shown, and uploaded through the driver
    // as config 0, and it marks the machine changed.
    Dialoge().MenuAntworten.enqueue(1);
    Seite->ListEing_Klick(0, 2);
    EXPECT_EQ(AktMasch->FktFrsMotIstEinSchalter, 1);
    EXPECT_EQ(Seite->ListEing()->item(0, 2)->text(), "Eingang invertiert");
    EXPECT_TRUE(Motoren->Aufrufe.contains("ConfigUpload 0"));
    EXPECT_TRUE(MaschGeaendert());
    ASSERT_EQ(Dialoge().MenuBaeume.size(), 1);
    EXPECT_EQ(Dialoge().MenuBaeume[0].size(), 2u);
    EXPECT_TRUE(Dialoge().MenuBaeume[0][0].Haken);
    // The lamp and name columns and row 1 open nothing.
    Seite->ListEing_Klick(0, 1);
    Seite->ListEing_Klick(1, 2);
    EXPECT_EQ(Dialoge().MenuBaeume.size(), 1);
}

TEST_F(FrsMotSeite, EnablingLocksTheConfigurationAndFreesTheTest)
{
    // Enabling the machine locks the drive settings and the correction-type button and frees the
    // test group. Disabling reverses this and switches the test output off.
    Panel->SetIndexButFreigabe(1);
    EXPECT_FALSE(Seite->GrpAntrieb()->isEnabled());
    EXPECT_FALSE(Seite->ButKorTyp->Enabled());
    EXPECT_TRUE(Seite->GrpTest()->isEnabled());
    EXPECT_TRUE(Seite->ButFrsMotAusg[1]->Enabled());
    Panel->SetIndexButFreigabe(0);
    EXPECT_TRUE(Seite->GrpAntrieb()->isEnabled());
    EXPECT_FALSE(Seite->GrpTest()->isEnabled());
    EXPECT_EQ(Seite->IndexButFrsMotAusg(), 0);
}

TEST_F(FrsMotSeite, EnglishTexts)
{
    // The language setting is global, so the test switches back to language 0 and resets the texts
    // at its end to keep the next tests on German.
    Einst.Spr = 1;
    SprachTexteSetzen();
    Panel->SpracheEinstellen();
    Seite->SpracheEinstellen();
    EXPECT_EQ(Seite->ButMotorTyp[0]->Caption(), "Spindle");
    EXPECT_EQ(Seite->GrpEA(2)->title(), "Milling start with...");
    EXPECT_EQ(Seite->GrpLaserPoint()->title(), "Laser focal point");
    EXPECT_EQ(Seite->ButStartFrsMit[2]->Caption(), "Extern");
    EXPECT_EQ(Seite->ListEing()->item(0, 1)->text(), "Spindle is on");
    Einst.Spr = 0;
    SprachTexteSetzen();
}

} // namespace
