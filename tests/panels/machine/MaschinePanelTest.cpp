// The machine panel made headless: enable states, homing, the page menu,
// captions, the ticker, port errors, the lock and the machine display.

#include "panels/machine/Container_Maschine.h"

#include "app/Pfade.h"
#include "app/Start.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/MaschPanels.h"
#include "panels/machine/MaschTexte.h"
#include "platform/SerialLinkSpeicher.h"
#include "platform/Tastatur.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/AufnahmeDrv.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"
#include "support/SeamWechsel.h"
#include "support/SimUhr.h"
#include "support/TestMaschine.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture that builds a headless Container_Maschine over a fresh TestMaschine. ContMaschine points
// at it for code that reaches the panel through that global.
class MaschinePanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AktMasch = TestMaschine();
        Panel = std::make_unique<Container_Maschine>();
        ContMaschine = Panel.get();
        // Hooks are installed, the opening event is run and the captions are set before any test
        // touches the panel.
        Panel->HakenInstallieren();
        Panel->Event_Opening();
        Panel->SpracheEinstellen();
    }

    // The panel is destroyed after each test, so each test gets a new one.
    void TearDown() override { Panel.reset(); }

    // A memory line and a recording driver in place of the panel's port.
    void Aufnehmen()
    {
        // The memory line is opened and published as Seriell. Drv becomes the recording driver, so
        // driver calls land in Treiber->Aufrufe and bytes in Link->Geschrieben.
        Link = std::make_shared<SerialLinkSpeicher>();
        Link->Oeffnen("speicher");
        Seriell = Link;
        Drv = Treiber;
    }

    // Gives the scripted dialogs of this test: messages and menus shown are recorded, and answers
    // are taken from queues.
    ScriptDialoge &Dialoge() { return *ScriptDialoge::Aktiv(); }

    std::unique_ptr<Container_Maschine> Panel;
    std::shared_ptr<SerialLinkSpeicher> Link;
    std::shared_ptr<AufnahmeDrv> Treiber = std::make_shared<AufnahmeDrv>();
};

TEST_F(MaschinePanel, OpensDisabledOnTheDataPageWithTheLockClosedAndPublishesItsPort)
{
    // After opening, the global Seriell is the panel's own port.
    EXPECT_EQ(Seriell.get(), Panel->SerialConn());
    EXPECT_EQ(TxtSchrittweiten, QStringList({"0.01", "0.1", "1", "10", "50", "100"}));
    EXPECT_FALSE(Freigabe);
    EXPECT_EQ(Panel->IndexButMaschMenu(), 0);
    EXPECT_EQ(Panel->ButFreigabe[0]->BackgroundColor(), FarbeGewaehlt);
    EXPECT_EQ(Panel->ButMaschMenu[0]->BackgroundColor(), FarbeGewaehlt);
    EXPECT_FALSE(Panel->RiegelOffen());
    EXPECT_FALSE(Panel->IcoRiegel->Value());
    EXPECT_FALSE(Panel->TickerAktiv());
    // The homing set has no member 3; the all-axes button stands below the rows.
    EXPECT_EQ(Panel->CButRefFahren(3), nullptr);
    // The all-axes button (index 4) is placed at (685, 185) in panel coordinates.
    EXPECT_EQ(Panel->CButRefFahren(4)->mapTo(Panel.get(), QPoint(0, 0)), QPoint(685, 185));
    // The menu row reads 4, 0, 1, 2, 3, 5 from the left.
    EXPECT_EQ(Panel->CButMaschMenu(4)->x(), 10);
    EXPECT_EQ(Panel->CButMaschMenu(5)->x(), 360);
}

TEST_F(MaschinePanel, CaptionsAndListsFollowTheLanguageBothWays)
{
    struct Fall
    {
        std::function<QString()> Lesen;
        QString De, En;
    };
    Container_Maschine &p = *Panel;
    // Each row reads one caption or joined list and gives its German and English text.
    const std::vector<Fall> faelle = {
        {[&] { return p.ButMaschMenu[0]->Caption(); }, "Daten", "Data"},
        {[&] { return p.ButMaschMenu[1]->Caption(); }, "Eing/Ausg", "Inp./Outp."},
        {[&] { return p.ButMaschMenu[2]->Caption(); }, "Positionen", "Positions"},
        {[&] { return p.ButMaschMenu[3]->Caption(); }, "Antriebe", "Motors"},
        {[&] { return p.ButMaschMenu[4]->Caption(); }, "Auswahl", "Selection"},
        {[&] { return p.ButMaschMenu[5]->Caption(); }, "Magazin", "Magazine"},
        {[&] { return p.ButFreigabe[0]->Caption(); }, "Sperren [ESC]", "Disable [ESC]"},
        {[&] { return p.ButFreigabe[1]->Caption(); }, "Freigabe", "Enable"},
        {[&] { return p.ButRefFahren[0]->Caption(); }, "Ref X", "Home X"},
        {[&] { return p.ButRefFahren[2]->Caption(); }, "Ref Z", "Home Z"},
        {[&] { return p.ButRefFahren[4]->Caption(); }, "Ref XYZ", "Home XYZ"},
        {[&] { return p.GrpHand()->title(); }, "Handbetrieb", "Manual operation"},
        {[] { return TxtEingPolaritaet.join('|'); }, "Eingang normal|Eingang invertiert|Nicht vorhanden ",
         "Input normal|Input inverted|Not available "},
        {[] { return TxtAchseXY.join('|'); }, "X-Achse|Y-Achse", "X-Axis|Y-Axis"},
        {[] { return TxtRichtung.join('|'); }, "Nach Minus|Nach Plus", "Minus direction|Plus direction"},
        {[] { return TxtGeschwindigkeiten.join('|'); }, "Sehr Langsam|Langsam|Schnell|Eilgang",
         "Very slow|Slowly|Fast|Rapid"},
    };
    // English (1) is set first and German (0) second, so switching is checked in both directions.
    // Einst.Spr ends on 0.
    for (const int32_t spr : {1, 0}) {
        Einst.Spr = spr;
        Panel->SpracheEinstellen();
        for (size_t i = 0; i < faelle.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "row " << i << " language " << spr);
            EXPECT_EQ(faelle[i].Lesen(), spr == 1 ? faelle[i].En : faelle[i].De);
        }
    }
    EXPECT_EQ(p.ButRefFahren[3], nullptr);
}

TEST_F(MaschinePanel, PageMenuMarksOnlyItsButtonAndResetsTheMotorPage)
{
    QTemporaryDir dir;
    // PfadDat points to a temporary folder, so the save done on the page change writes there.
    PfadDat = dir.path() + "/";
    int32_t motor = -1;
    // The hook records the motor chosen. Opening page 5 selects motor 0.
    MaschPanels.MotorWaehlen = [&](int32_t m) { motor = m; };
    MaschGeaendert(true);
    Panel->CButMaschMenu_MouseUp(5);
    EXPECT_EQ(Panel->PageMasch()->currentIndex(), 5);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Panel->ButMaschMenu[i]->BackgroundColor(), i == 5 ? FarbeGewaehlt : FarbeNichtGewaehlt) << i;
    EXPECT_EQ(motor, 0);
    // What the page left marked modified is written now.
    EXPECT_FALSE(MaschGeaendert());
    EXPECT_TRUE(QFile::exists(PfadDat + "Maschine_1.dat"));
    // The error navigation passes page numbers from the error list.
    Panel->SetIndexButMaschMenu(7);
    // Index 7 lies above the last page, and the menu ends on page 5, the highest.
    EXPECT_EQ(Panel->IndexButMaschMenu(), 5);
}

TEST_F(MaschinePanel, EnableStatesTable)
{
    struct Fall
    {
        int32_t Wert;
        bool Homed;
        bool E, R;
        uint32_t Farbe0, Farbe1;
    };
    // Value 0 disables and marks the disable button. Value 1 enables and marks the enable button;
    // the panel is ready only when homed. Value 2 also enables, and ready follows homing, but
    // neither button is marked.
    const Fall faelle[] = {
        {0, true, false, false, FarbeGewaehlt, FarbeNichtGewaehlt},
        {1, false, true, false, FarbeNichtGewaehlt, FarbeGewaehlt},
        {1, true, true, true, FarbeNichtGewaehlt, FarbeGewaehlt},
        // Any other value enables; neither button is marked.
        {2, true, true, true, FarbeNichtGewaehlt, FarbeNichtGewaehlt},
    };
    Aufnehmen();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Wert << " homed " << f.Homed);
        // Verbunden is set each round, because Aufnehmen runs only once.
        Verbunden = true;
        ReferenzOk = f.Homed;
        Panel->SetIndexButFreigabe(f.Wert);
        EXPECT_EQ(Freigabe, f.E);
        EXPECT_EQ(Panel->Bereit, f.R);
        EXPECT_EQ(Panel->ButFreigabe[0]->BackgroundColor(), f.Farbe0);
        EXPECT_EQ(Panel->ButFreigabe[1]->BackgroundColor(), f.Farbe1);
        // The homing buttons are enabled exactly while the machine is; index 3 does not exist.
        for (size_t i : {0u, 1u, 2u, 4u})
            EXPECT_EQ(Panel->ButRefFahren[i]->Enabled(), f.E);
    }
}

TEST_F(MaschinePanel, DisablingWhileConnectedSwitchesOffWhatIsOnAndMarksItOff)
{
    Aufnehmen();
    Verbunden = true;
    // Disabling sends "Kuehlung 0" for output 0 and "Ausgaenge 2 0" for output 2. Outputs 1 and 3
    // are already off, and output 4 stays at 1, so {1,0,1,0,1} becomes {0,0,0,0,1}.
    AusgZustand = {1, 0, 1, 0, 1};
    Panel->SetIndexButFreigabe(0);
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"Kuehlung 0", "Ausgaenge 2 0"}));
    EXPECT_EQ(AusgZustand, std::vector<int32_t>({0, 0, 0, 0, 1}));

    // A switch-off the controller refused is still shown as on.
    Treiber->Aufrufe.clear();
    // The driver now reports failure, so output 1 keeps its mark of 1.
    Treiber->AusgangErgebnis = false;
    AusgZustand = {0, 1, 0, 0, 0};
    Panel->SetIndexButFreigabe(0);
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"Ausgaenge 1 0"}));
    EXPECT_EQ(AusgZustand[1], 1);

    // Without a connection nothing goes out.
    Treiber->Aufrufe.clear();
    Verbunden = false;
    AusgZustand = {1, 1, 1, 1, 0};
    Panel->SetIndexButFreigabe(0);
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());
}

TEST_F(MaschinePanel, EnablingWithTheEmergencyStopLeavesTheMachineDisabledAndTheLockAsItWas)
{
    Aufnehmen();
    Verbunden = true;
    // DatenInitFertig makes the lock take effect, as the start-up test below shows.
    DatenInitFertig = true;
    Panel->SetRiegelEingabe(true);
    // The emergency-stop input makes the enable fail with an alarm. Freigabe stays false, the
    // disable button stays marked, and the lock that was opened stays open.
    MaschEing->NotStop(1);
    Panel->CButFreigabe_MouseUp(1);
    ASSERT_EQ(Dialoge().Meldungen.size(), 1);
    EXPECT_EQ(Dialoge().Meldungen[0].Titel, "Alarm !");
    EXPECT_TRUE(Dialoge().Meldungen[0].Text.startsWith("Maschine nicht Bereit !"));
    EXPECT_FALSE(Freigabe);
    EXPECT_EQ(Panel->ButFreigabe[0]->BackgroundColor(), FarbeGewaehlt);
    EXPECT_EQ(Panel->ButFreigabe[1]->BackgroundColor(), FarbeNichtGewaehlt);
    EXPECT_TRUE(Panel->RiegelOffen());
}

TEST_F(MaschinePanel, EnableAndDisableButtonsCloseTheLock)
{
    DatenInitFertig = true;
    for (const int32_t i : {1, 0}) {
        // The lock is opened before each press, so a closed lock afterwards shows that the press
        // closed it.
        Panel->SetRiegelEingabe(true);
        Panel->CButFreigabe_MouseUp(i);
        EXPECT_EQ(Freigabe, i == 1);
        EXPECT_FALSE(Panel->RiegelOffen()) << i;
    }
    // Not connected: the machine counts as enabled, the panel is not ready.
    Panel->CButFreigabe_MouseUp(1);
    EXPECT_TRUE(Freigabe);
    EXPECT_FALSE(Panel->Bereit);
    EXPECT_TRUE(Panel->ButRefFahren[4]->Enabled());
}

TEST_F(MaschinePanel, RefusedHomingShowsTheFailureAfterTheRefusalsOwnMessage)
{
    Aufnehmen();
    struct Fall
    {
        bool Verbunden;
        bool ImMagazin;
        QStringList Texte;
    };
    const QString magazin = "Maschine steht vermutlich im Magazin.";
    // Unconnected, only the homing failure text appears. Connected with input 3 set, the magazine
    // warning comes first and the failure text second.
    const Fall faelle[] = {
        {false, false, {TxtRefFehler}},
        {true, true, {magazin, TxtRefFehler}},
    };
    // A test tool changer is installed so the magazine check has something to look at.
    TestMagazin(*WkzWechsler);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(qPrintable(f.Texte.join("|")));
        Dialoge().Meldungen.clear();
        Verbunden = f.Verbunden;
        MaschEing->Input(3, f.ImMagazin ? 1 : 0);
        Panel->CButRefFahren_MouseUp(4);
        ASSERT_EQ(Dialoge().Meldungen.size(), f.Texte.size());
        for (qsizetype i = 0; i < f.Texte.size(); ++i)
            EXPECT_TRUE(Dialoge().Meldungen[i].Text.startsWith(f.Texte[i])) << qPrintable(Dialoge().Meldungen[i].Text);
        // No homing command is sent in either case.
        EXPECT_TRUE(Treiber->Aufrufe.filter("Referenzfahrt").isEmpty());
    }
}

TEST_F(MaschinePanel, HomingAllAxesWhileEnabledMakesThePanelReady)
{
    Aufnehmen();
    Verbunden = true;
    // Enabled but not yet homed, the panel is not ready. Homing all axes sends "Referenzfahrt 4"
    // and makes it ready without any message.
    Panel->SetIndexButFreigabe(1);
    ASSERT_FALSE(Panel->Bereit);
    Panel->CButRefFahren_MouseUp(4);
    EXPECT_EQ(Treiber->Aufrufe.filter("Referenzfahrt"), QStringList({"Referenzfahrt 4"}));
    EXPECT_TRUE(Panel->Bereit);
    EXPECT_TRUE(Dialoge().Meldungen.isEmpty());
}

TEST_F(MaschinePanel, TickerTable)
{
    struct Fall
    {
        int32_t Status;
        bool Esc;
        int32_t DrvNr;
        bool MitTreiber;
        int32_t StatusDanach;
        bool Reset; // the byte 24 on the line
    };
    // Escape acts only on a halted machine, which becomes aborted; a running one is left as it is.
    // The reset byte is written only for types 2 and 3. The driver's tick runs once per call
    // whenever a driver exists.
    const Fall faelle[] = {
        {MaschStatusHalt, false, 1, true, MaschStatusHalt, false},
        {MaschStatusLaeuft, true, 1, true, MaschStatusLaeuft, false},
        {MaschStatusHalt, true, 1, true, MaschStatusAbbruch, false},
        {MaschStatusHalt, true, 2, true, MaschStatusAbbruch, true},
        {MaschStatusHalt, true, 3, true, MaschStatusAbbruch, true},
        {MaschStatusHalt, true, 0, true, MaschStatusAbbruch, false},
        // No driver: the driver's tick is left out.
        {MaschStatusHalt, true, 0, false, MaschStatusAbbruch, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Status << " esc " << f.Esc << " type " << f.DrvNr);
        // Aufnehmen runs each round, giving a fresh Link whose Geschrieben holds only this round's
        // bytes, and restoring Drv after the no-driver case.
        Aufnehmen();
        Treiber->Ticker = 0;
        if (!f.MitTreiber)
            Drv.reset();
        AktMasch->DrvNr = f.DrvNr;
        MaschStatusSetzen(f.Status);
        TasteSetzen(TasteEsc, f.Esc);
        Panel->TimerMaschTicker_Action();
        EXPECT_EQ(MaschStatus(), f.StatusDanach);
        EXPECT_EQ(Link->Geschrieben.contains(QByteArray(1, char(24))), f.Reset);
        EXPECT_EQ(Treiber->Ticker, f.MitTreiber ? 1 : 0);
    }
}

TEST_F(MaschinePanel, TickerTicksInsideAWaitAndEscapeActsOnce)
{
    // The simulated clock stands in for real time while wechsel is alive, so Warten advances it
    // deterministically.
    SimUhr uhr;
    UhrWechsel wechsel(&uhr);
    Aufnehmen();
    AktMasch->DrvNr = 2;
    Panel->TickerEin(true);
    MaschStatusSetzen(MaschStatusHalt);
    TasteSetzen(TasteEsc, true);
    // A homing waits without the event loop; the ticker still comes every 100 ms.
    Warten(350);
    // Ticks fall at 100, 200 and 300 ms within the 350. Escape is still held, yet it acts only
    // once: one abort and one reset byte.
    EXPECT_EQ(Treiber->Ticker, 3);
    EXPECT_EQ(MaschStatus(), MaschStatusAbbruch);
    EXPECT_EQ(Link->Geschrieben.count(QByteArray(1, char(24))), 1);
    // A position sent starts a new period.
    Panel->TickerNeustart();
    // After the restart, 90 ms brings no tick and 110 ms brings the fourth.
    Warten(90);
    EXPECT_EQ(Treiber->Ticker, 3);
    Warten(20);
    EXPECT_EQ(Treiber->Ticker, 4);
    Panel->TickerEin(false);
    // With the ticker off, 300 ms add no tick.
    Warten(300);
    EXPECT_EQ(Treiber->Ticker, 4);
}

TEST_F(MaschinePanel, PortErrorIsLoggedWrittenAndReportedAndChangesNothingElse)
{
    struct Fall
    {
        int32_t Spr;
        QString Alarm;
        QString Text;
    };
    // In German the last alarm follows two carriage returns. In English with no alarm, the text
    // ends in those two returns. Both texts are compared exactly.
    const Fall faelle[] = {
        {0, "Notaus", "Probleme mit der RS232/USB !\r\rNotaus"},
        {1, "", "Problems with the RS232/USB  !\r\r"},
    };
    QTemporaryDir dir;
    // PfadEltern points to a temporary folder, so Protokoll.txt is written there.
    PfadEltern = dir.path() + "/";
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Spr);
        Aufnehmen();
        Einst.Spr = f.Spr;
        Verbunden = true;
        LetzterAlarm = f.Alarm;
        ProtokollListe.clear();
        Dialoge().Meldungen.clear();
        // Error 9 logs "RS232-Error 9" with its text first and "Close" last, closes the line and
        // shows one alarm. Verbunden and Drv are left untouched.
        Panel->SerialConn_Error(9, QString::fromUtf8("Gerät entfernt"));
        ASSERT_GE(ProtokollListe.size(), 3);
        EXPECT_EQ(ProtokollListe[0], QString::fromUtf8("RS232-Error 9 Gerät entfernt"));
        EXPECT_EQ(ProtokollListe.last(), "Close");
        EXPECT_TRUE(QFile::exists(PfadEltern + "Protokoll.txt"));
        EXPECT_FALSE(Link->IstOffen());
        ASSERT_EQ(Dialoge().Meldungen.size(), 1);
        EXPECT_EQ(Dialoge().Meldungen[0].Titel, "Alarm !");
        EXPECT_EQ(Dialoge().Meldungen[0].Text, f.Text);
        EXPECT_TRUE(Verbunden);
        EXPECT_EQ(Drv, Treiber);
    }
}

TEST_F(MaschinePanel, LockLetsEverythingThroughUntilTheStartUpIsDone)
{
    // Before start-up is done the lock answers yes, and no blink starts.
    DatenInitFertig = false;
    EXPECT_TRUE(Panel->RiegelEingabe());
    EXPECT_FALSE(Panel->ThreadRiegel.Laeuft());
    // Once start-up is done, an open lock also answers yes without a blink, and MaschRiegelEingabe
    // gives the same answer.
    DatenInitFertig = true;
    Panel->SetRiegelEingabe(true);
    EXPECT_TRUE(Panel->RiegelEingabe());
    EXPECT_FALSE(Panel->ThreadRiegel.Laeuft());
    EXPECT_TRUE(MaschRiegelEingabe());
}

TEST_F(MaschinePanel, ClosedLockRefusesAndBlinksThreeTimesPerBlink)
{
    SimUhr uhr;
    UhrWechsel wechsel(&uhr);
    DatenInitFertig = true;
    // Icon drawings are counted from here, so only this blink's drawings are measured.
    const int32_t vorher = Panel->IcoRiegel->Zeichnungen();
    // Ten refusals in a row start a single blink.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Panel->RiegelEingabe());
    EXPECT_TRUE(Panel->ThreadRiegel.Laeuft());
    Warten(850);
    // Six sleeps of 150 ms take 900 ms, so the blink is still running at 850 and has ended at 950.
    EXPECT_TRUE(Panel->ThreadRiegel.Laeuft()); // six sleeps of 150 ms
    Warten(100);
    EXPECT_FALSE(Panel->ThreadRiegel.Laeuft());
    // Queued icon updates are delivered before they are counted.
    QCoreApplication::processEvents();
    // Ten questions, one blink: open, closed, three times.
    EXPECT_EQ(Panel->IcoRiegel->Zeichnungen() - vorher, 6);
    EXPECT_FALSE(Panel->IcoRiegel->Value());
    EXPECT_FALSE(Panel->RiegelOffen());
    // A question after the blink starts the next.
    EXPECT_FALSE(Panel->RiegelEingabe());
    EXPECT_TRUE(Panel->ThreadRiegel.Laeuft());
}

TEST_F(MaschinePanel, BlinkEndsOnTheLocksStateWhenTheLockOpenedMeanwhile)
{
    SimUhr uhr;
    UhrWechsel wechsel(&uhr);
    DatenInitFertig = true;
    // A refusal starts the blink. The lock opens at 400 ms, and by 1000 ms the blink has ended.
    EXPECT_FALSE(Panel->RiegelEingabe());
    Warten(400);
    Panel->SetRiegelEingabe(true);
    Warten(600);
    QCoreApplication::processEvents();
    ASSERT_FALSE(Panel->ThreadRiegel.Laeuft());
    // The icon ends on the lock's state (open), not on the blink's last frame.
    EXPECT_TRUE(Panel->IcoRiegel->Value());
}

TEST_F(MaschinePanel, LockIconTogglesWhileDisabledClosesWhileEnabledAndSavesEachTime)
{
    QTemporaryDir dir;
    PfadDat = dir.path() + "/";
    DatenInitFertig = true;
    struct Fall
    {
        bool Freigabe;
        bool Vorher, Nachher;
    };
    // While disabled, a click toggles the lock either way. While enabled, the lock always ends
    // closed. Every click saves, which clears the modified flag.
    const Fall faelle[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Freigabe << f.Vorher);
        Freigabe = f.Freigabe;
        Panel->SetRiegelEingabe(f.Vorher);
        MaschGeaendert(true);
        Panel->CIcoRiegel_MouseUp();
        EXPECT_EQ(Panel->RiegelOffen(), f.Nachher);
        EXPECT_EQ(Panel->IcoRiegel->Value(), f.Nachher);
        EXPECT_FALSE(MaschGeaendert());
    }
}

TEST_F(MaschinePanel, MachineDisplayFillsThePanelAndThePartsAppendedAfterIt)
{
    MaschZustandAnmelden();
    AktMasch->Name("Fräse");
    // Nr 1 is displayed as "2)".
    AktMasch->Nr = 1;
    // The homed X axis shows TxtRefStatus[1]. The unhomed Y axis shows TxtRefStatus[0] in red
    // (0xF8, 0x18, 0x18).
    AchseReferenziert = {true, false, false};
    QString weiterer;
    // A second handler appended to Anzeigen receives the same values, and it keeps the
    // InfoMaschine text.
    HakenAnhaengen(MaschPanels.Anzeigen, std::function<void(const MaschAnzeigeWerte &)>(
                                             [&](const MaschAnzeigeWerte &w) { weiterer = w.InfoMaschine; }));
    AktMasch->DatenAnzeigen();
    EXPECT_EQ(Panel->InfoMasch->Caption(), QString::fromUtf8("Maschine : 2) Fräse"));
    EXPECT_EQ(weiterer, Panel->InfoMasch->Caption());
    EXPECT_EQ(Panel->LabRefStatus(0)->text(), TxtRefStatus[1]);
    EXPECT_EQ(Panel->LabRefStatus(1)->text(), TxtRefStatus[0]);
    EXPECT_EQ(Panel->LabRefStatus(1)->palette().color(QPalette::WindowText), QColor(0xF8, 0x18, 0x18));
    // A panel gone leaves the others' parts working.
    Panel.reset();
    weiterer.clear();
    AktMasch->DatenAnzeigen();
    EXPECT_FALSE(weiterer.isEmpty());
}

} // namespace
