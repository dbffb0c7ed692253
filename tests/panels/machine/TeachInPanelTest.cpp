// The jog panel made headless: its opening, selectors, jog moves through a
// recording driver, key commands, the teach area and its replacement per visit.

#include "panels/machine/Container_TeachIn.h"

#include "app/MenuPanels.h"
#include "common/ClassCanvas.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/FrsZustand.h"
#include "machine/run/TeachInPanels.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/machine/MaschTexte.h"
#include "platform/NumLock.h"
#include "platform/SerialLinkSpeicher.h"
#include "platform/Tastatur.h"
#include "storage/EinstStruct.h"
#include "support/AufnahmeDrv.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"
#include "support/SeamWechsel.h"
#include "support/SimUhr.h"
#include "support/TestMaschine.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh jog panel with a recording driver installed as Drv and an in-memory
// serial link installed as Seriell. Driver calls can then be checked as text, and raw bytes as the
// link's written list.
class TeachInPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SchrittweitenSetzen();
        MaschTexteSetzen();
        AktMasch = TestMaschine();
        // These feed rates show up in the recorded feed commands: speed choice 1 sends "Vorschub
        // 1000 2000", choice 3 three times that, and a diagonal move at choice 1 about 1.41 times
        // (1410, 2820).
        AktMasch->VorschStart = {1000, 2000, 500};
        Drv = Treiber;
        Link = std::make_shared<SerialLinkSpeicher>();
        Link->Oeffnen("speicher");
        Seriell = Link;
        Panel = std::make_unique<Container_TeachIn>();
        // The global ContTeachIn must point at this panel, because the UiRuf calls in later tests
        // act on the panel through it.
        ContTeachIn = Panel.get();
        Container_TeachIn::HakenInstallieren();
        Panel->Event_Opening();
    }

    // The colour of a selector's pixel as it paints.
    static uint32_t Pixel(ClassCanvas *c, int x, int y)
    {
        // The canvas renders onto a white RGB32 image, so any pixel it leaves unpainted reads as
        // white.
        QImage bild(c->size(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        c->render(&bild);
        // Masking off the alpha byte lets tests compare against plain RGB values such as 0x80FF80.
        return bild.pixel(x, y) & 0xFFFFFF;
    }

    // Records each message shown and answers it from the queue MeldungAntworten.
    ScriptDialoge &Dialoge() { return *ScriptDialoge::Aktiv(); }

    std::shared_ptr<AufnahmeDrv> Treiber = std::make_shared<AufnahmeDrv>();
    std::shared_ptr<SerialLinkSpeicher> Link;
    std::unique_ptr<Container_TeachIn> Panel;
};

// After opening, speed selector 0 is painted as chosen in green and selector 1 in grey, matching
// the slowest speed shown in the label. The 24 key table entries are those of keypad setting 0.
TEST_F(TeachInPanel, OpensAtItsGroupsSizeWithTheSmallestChoicesAndBothTimersOff)
{
    EXPECT_EQ(Panel->size(), QSize(125, 236));
    EXPECT_FALSE(Panel->TimerKeyTeach()->isActive());
    EXPECT_FALSE(Panel->TimerKeyFrs()->isActive());
    EXPECT_EQ(Panel->TimerKeyTeach()->interval(), 30);
    EXPECT_EQ(Panel->LabTeachSchrittw()->text(), "0.01");
    EXPECT_EQ(Panel->LabTeachGeschw()->text(), "Sehr Langsam");
    EXPECT_EQ(Panel->Tastatur.CKeyTeach.size(), 24u);
    EXPECT_EQ(Panel->Lab(3)->font().family(), "Consolas");
    EXPECT_EQ(Panel->Lab(1)->font().family(), "Arial");
    EXPECT_EQ(Pixel(Panel->CanvTeachGeschw(0), 12, 10), 0x80FF80u);
    EXPECT_EQ(Pixel(Panel->CanvTeachGeschw(1), 12, 10), 0xE0E0E0u);
}

TEST_F(TeachInPanel, CaptionsInBothLanguagesAndTheSpeedNameFollowsTheLanguage)
{
    // Einst.Spr 1 switches to English. The texts are set again before SpracheEinstellen, and
    // DatenAnzeigen refreshes the speed name, which lives in a label of its own.
    Einst.Spr = 1;
    MaschTexteSetzen();
    Panel->SpracheEinstellen();
    Panel->DatenAnzeigen();
    EXPECT_EQ(Panel->GrpTeach()->title(), "Moving");
    EXPECT_EQ(Panel->Lab(0)->text(), "Cursor and page keys");
    EXPECT_EQ(Panel->Lab(1)->text(), "Step size");
    EXPECT_EQ(Panel->Lab(2)->text(), "Feed rate");
    EXPECT_EQ(Panel->Lab(3)->text(), "mm");
    EXPECT_EQ(Panel->LabTeachGeschw()->text(), "Very slow");
    // Going back to 0 with SpracheEinstellen alone, without setting the texts again, gives the
    // German captions.
    Einst.Spr = 0;
    Panel->SpracheEinstellen();
    EXPECT_EQ(Panel->GrpTeach()->title(), "Fahren");
    EXPECT_EQ(Panel->Lab(0)->text(), "Cursor und Bild Tasten");
}

TEST_F(TeachInPanel, SelectorsChangeTheChoicesWithinTheirEnds)
{
    // S- at the smallest step stays at 0. Seven S+ clicks stop at 5, the upper end, shown as
    // "100".
    Panel->CanvTeachSchritt_MouseUp(0); // S- at 0.01
    EXPECT_EQ(Panel->H_HandSchrittwWahl, 0);
    for (int i = 0; i < 7; ++i)
        Panel->CanvTeachSchritt_MouseUp(1);
    EXPECT_EQ(Panel->H_HandSchrittwWahl, 5);
    EXPECT_EQ(Panel->LabTeachSchrittw()->text(), "100");
    Panel->CanvTeachGeschw_MouseUp(3);
    EXPECT_EQ(Panel->H_HandVorschWahl, 3);
    EXPECT_EQ(Panel->LabTeachGeschw()->text(), "Eilgang");
    // The fastest choice is painted red. The previously chosen selector 0 goes back to grey.
    EXPECT_EQ(Pixel(Panel->CanvTeachGeschw(3), 12, 10), 0xF81818u);
    EXPECT_EQ(Pixel(Panel->CanvTeachGeschw(0), 12, 10), 0xE0E0E0u);
    // The selectors work whatever the machine does.
    Freigabe = false;
    MaschStatusSetzen(MaschStatusAlarm);
    Panel->CanvTeachGeschw_MouseUp(1);
    EXPECT_EQ(Panel->H_HandVorschWahl, 1);
}

TEST_F(TeachInPanel, JogPadClickMovesOneStepAndWaitsUntilTheMachineStands)
{
    // With speed choice 1 and step choice 2, member 1 sends the feed and then an X target of 6000,
    // which is 5000 plus a step of 1000. The pad then waits until the machine stands, leaving the
    // status idle.
    Freigabe = true;
    PosGesendet = {5000, 7000, 0};
    Panel->H_HandVorschWahl = 1;
    Panel->H_HandSchrittwWahl = 2;
    Panel->CanvTeachPos_MouseUp(1);
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"Vorschub 1000 2000", "Pos 6000 KW KW 0 0", "WarteBisMaschSteht"}));
    EXPECT_EQ(MaschStatus(), MaschStatusRuht);

    // Member 4, Z minus with its arrow down, sends Z plus; member 5 the reverse.
    Treiber->Aufrufe.clear();
    // At speed 3 no feed command is recorded. The second Z target of 0 shows that each step starts
    // from the target sent by the one before.
    Panel->H_HandVorschWahl = 3;
    Panel->CanvTeachPos_MouseUp(4);
    Panel->CanvTeachPos_MouseUp(5);
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"Pos KW KW 1000 1 0", "WarteBisMaschSteht", "Pos KW KW 0 1 0",
                                             "WarteBisMaschSteht"}));
}

TEST_F(TeachInPanel, JogPadIgnoresClicksUnlessIdleAndEnabled)
{
    // Each case breaks exactly one condition: running, alarm, or not enabled. None of the clicks
    // may reach the driver.
    struct Fall
    {
        int32_t Status;
        bool Freigabe;
    };
    for (const Fall f : {Fall{MaschStatusLaeuft, true}, Fall{MaschStatusAlarm, true}, Fall{MaschStatusRuht, false}}) {
        MaschStatusSetzen(f.Status);
        Freigabe = f.Freigabe;
        Panel->CanvTeachPos_MouseUp(0);
    }
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());
}

TEST_F(TeachInPanel, RefusedStepSetsTheAlarmStatus)
{
    // With the driver refusing the position, the step leaves the alarm status and never waits for
    // the machine.
    Treiber->PosErgebnis = false;
    Panel->H_TeachPosTippen("M0+0");
    EXPECT_EQ(MaschStatus(), MaschStatusAlarm);
    EXPECT_FALSE(Treiber->Aufrufe.contains("WarteBisMaschSteht"));
}

TEST_F(TeachInPanel, ContinuousIncrementsAreDroppedWithFourUnacknowledged)
{
    Panel->H_HandVorschWahl = 3;
    Panel->H_TeachPosMove("M+00");
    // A continuous increment sends its feed first and then a short move.
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"Vorschub 3000 6000", "Pos 600 KW KW 0 1"}));
    Treiber->Aufrufe.clear();
    Panel->H_HandVorschWahl = 1;
    Panel->H_TeachPosMove("M++0");
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"Vorschub 1410 2820", "Pos 800 200 KW 0 1"}));
    // With four answers outstanding the next increment is dropped rather than queued.
    OffeneAntworten = 4;
    Treiber->Aufrufe.clear();
    Panel->H_TeachPosMove("M+00");
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());
}

TEST_F(TeachInPanel, OverridesAndTheirRefusals)
{
    Panel->KeyFrs("V+");
    Panel->KeyFrs("D-");
    Panel->H_FraesenVorschub("VX");
    Panel->H_FraesenDrehzahl("V+");
    FrsPhase = FrsPhasePause;
    Panel->KeyFrs("V-");
    FrsPhase = FrsPhaseAus;
    MaschStatusSetzen(MaschStatusSonder);
    Panel->KeyFrs("D+");
    Panel->KeyFrs("EN");
    // Only the first two commands get through. The handler calls with codes it does not take, V-
    // during a pause, and D+ and EN in the special status send nothing.
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"VorschubOverride 1", "DrehzahlOverride -1"}));
}

TEST_F(TeachInPanel, ReturnAndHomeKeysTakeTheTaughtPositionOver)
{
    int32_t uebernommen = 0;
    // The hook counts how often the taught position is taken over by the project.
    FrsPanels.NullpUebernehmen = [&] { ++uebernommen; };
    AktPrj = std::make_shared<ClassPrj>();
    AktPrj->MatPos = {1000, 2000};
    Verbunden = true;

    // Without a valid taught position, Return takes nothing over.
    Panel->KeyTeach("EN");
    EXPECT_EQ(uebernommen, 0);
    // Home without a valid position goes to the tool change without a question.
    Panel->KeyTeach("HO");
    EXPECT_TRUE(Dialoge().Meldungen.isEmpty());
    EXPECT_FALSE(Treiber->Aufrufe.filter("Pos").isEmpty());

    Panel->NullpPosOk = true;
    Panel->TeachMatPos = {1000, 2000};
    Panel->KeyTeach("EN");
    EXPECT_EQ(uebernommen, 1);
    Panel->KeyTeach("HO"); // equal to the project's: no question
    EXPECT_TRUE(Dialoge().Meldungen.isEmpty());
    // A taught position that differs from the project's makes Home ask first. Declining keeps the
    // project's position, yet the move is still sent. Accepting takes it over.
    Panel->TeachMatPos = {1500, 2000};
    Dialoge().MeldungAntworten.enqueue(false);
    Treiber->Aufrufe.clear();
    Panel->KeyTeach("HO");
    ASSERT_EQ(Dialoge().Meldungen.size(), 1);
    EXPECT_EQ(Dialoge().Meldungen[0].Text, QString::fromUtf8("Neue Position übernehmen ?"));
    EXPECT_EQ(uebernommen, 1);
    EXPECT_FALSE(Treiber->Aufrufe.filter("Pos").isEmpty()) << "the move comes all the same";
    Dialoge().MeldungAntworten.enqueue(true);
    Panel->KeyTeach("HO");
    EXPECT_EQ(uebernommen, 2);
}

TEST_F(TeachInPanel, EscapeParksHoldsAtZZeroOrAsksInAPause)
{
    auto fraesen = std::make_unique<Container_Fraesen>();
    ContFraesen = fraesen.get();
    // In the positioning phase with Z at 0, Escape writes real-time byte 131 straight to the
    // serial link and calls no driver method.
    FrsPhase = FrsPhasePos;
    PosMasch = {0, 0, 0};
    Panel->KeyFrs("ES");
    EXPECT_EQ(Link->Geschrieben, QByteArrayList({QByteArray(1, char(131))}));
    EXPECT_TRUE(Treiber->Aufrufe.isEmpty());
    // With Z below zero, Escape starts parking instead.
    PosMasch[2] = -5000;
    Panel->KeyFrs("ES");
    EXPECT_EQ(Treiber->Aufrufe, QStringList({"ParkenStart"}));
    // In the Aus, Bef and Fehler phases Escape does nothing and asks nothing.
    for (const int64_t phase : {FrsPhaseAus, FrsPhaseBef, FrsPhaseFehler})
        FrsPhase = phase, Panel->KeyFrs("ES");
    EXPECT_EQ(Treiber->Aufrufe.size(), 1);
    EXPECT_TRUE(Dialoge().Meldungen.isEmpty());
    // Waiting at the tool step it asks to end the run; declined, nothing happens.
    FrsPhase = FrsPhaseWarteStart;
    Panel->KeyFrs("ES");
    ASSERT_EQ(Dialoge().Meldungen.size(), 1);
    EXPECT_EQ(Dialoge().Meldungen[0].Text, "Bearbeitung Abbrechen ?");
    EXPECT_EQ(Treiber->Aufrufe.size(), 1);
    EXPECT_EQ(FrsPhase, FrsPhaseWarteStart);
}

TEST_F(TeachInPanel, EscapeInAPauseAsksOnceEscapeIsLetGoOrAfterABoundedWait)
{
    auto fraesen = std::make_unique<Container_Fraesen>();
    ContFraesen = fraesen.get();
    FrsPhase = FrsPhasePause;
    // The simulated clock counts in microseconds. The Tick hook lets Escape come up at 0.7 s.
    SimUhr uhr(0, 1000);
    UhrWechsel wechsel(&uhr);
    TasteSetzen(TasteEsc, true);
    uhr.Tick = [&](int64_t t) {
        if (t >= 700000)
            TasteSetzen(TasteEsc, false);
    };
    Panel->KeyFrs("ES");
    const int64_t gefragt = uhr.Zeit;
    ASSERT_EQ(Dialoge().Meldungen.size(), 1);
    EXPECT_EQ(Dialoge().Meldungen[0].Text, "Bearbeitung Abbrechen ?");
    // The question comes only after Escape is let go, within one clock step of it.
    EXPECT_GE(gefragt, 700000);
    EXPECT_LT(gefragt, 800000);

    // A key that never comes up does not hold the program.
    uhr.Tick = nullptr;
    uhr.Zeit = 0;
    TasteSetzen(TasteEsc, true);
    Panel->KeyFrs("ES");
    EXPECT_EQ(Dialoge().Meldungen.size(), 2);
    // When Escape stays down, the question still comes after about 3 s.
    EXPECT_GE(uhr.Zeit, 3000000);
    EXPECT_LT(uhr.Zeit, 3100000);
}

TEST_F(TeachInPanel, TeachAreaCheckMarksTheSideOutsideAndTakesTheInside)
{
    bool knopf = true;
    // The hook captures whether the take-over button is enabled.
    FrsPanels.ButNullpPosOkEnabled = [&](bool an) { knopf = an; };
    AktPrj = std::make_shared<ClassPrj>();
    AktPrj->GroesseX(100000);
    AktPrj->GroesseY(50000);
    AktPrj->GesMat = {100000, 50000};
    AktPrj->NullpunktPos({5000, 5000});
    AktMasch->VerfahrWegMax = {300000, 200000, 100000};
    Panel->TeachMatPos = {111, 222};

    PosMasch = {4000, 6000, 0};
    Panel->TeachBereichBerechnen(true);
    // The frame matches the machine travel minus the material: X runs from 5000 to 205000, a span
    // of 300000 - 100000 = 200000, and Y runs from 5000 to 155000.
    EXPECT_EQ(Panel->TeachPosRahmen, (BoxStruct{5000, 5000, 205000, 155000, 200000, 150000}));
    // X 4000 lies below the frame's 5000, giving -1, while Y 6000 lies inside, giving 0. The
    // position is not valid, the button is off, the taught position is unchanged, and the left pad
    // turns orange.
    EXPECT_EQ(Panel->TeachPosXok, -1);
    EXPECT_EQ(Panel->TeachPosYok, 0);
    EXPECT_FALSE(Panel->NullpPosOk);
    EXPECT_FALSE(knopf);
    EXPECT_EQ(Panel->TeachMatPos, (PosStruct{111, 222}));
    EXPECT_EQ(Pixel(Panel->CanvTeachPos(0), 25, 25), 0xFF8000u);
    EXPECT_EQ(Pixel(Panel->CanvTeachPos(1), 25, 25), 0xE0E0E0u);

    PosMasch = {100000, 6000, 0};
    Panel->TeachPosTesten();
    EXPECT_TRUE(Panel->NullpPosOk);
    EXPECT_TRUE(knopf);
    // Inside the frame, the taught position is the machine position less the frame's lower corner:
    // 100000 - 5000 = 95000 and 6000 - 5000 = 1000. TeachInPanels reports the same value.
    EXPECT_EQ(Panel->TeachMatPos, (PosStruct{95000, 1000}));
    EXPECT_EQ(TeachInPanels.TeachMatPos(), (PosStruct{95000, 1000}));

    // Computing without the check clears the marks only.
    PosMasch = {900000, 6000, 0};
    Panel->TeachPosTesten();
    ASSERT_EQ(Panel->TeachPosXok, 1);
    Panel->TeachBereichBerechnen(false);
    EXPECT_EQ(Panel->TeachPosXok, 0);
    EXPECT_FALSE(Panel->NullpPosOk);
    EXPECT_FALSE(knopf);
    EXPECT_EQ(Pixel(Panel->CanvTeachPos(1), 25, 25), 0xE0E0E0u);
}

TEST_F(TeachInPanel, TeachAreaUsesTheMagazinesXTravel)
{
    AktPrj = std::make_shared<ClassPrj>();
    AktPrj->GesMat = {100000, 50000};
    TestMagazin(*WkzWechsler);
    Panel->TeachBereichBerechnen(false);
    // Once a magazine is set, the frame's X end is taken from the magazine's travel instead of the
    // machine's.
    EXPECT_EQ(Panel->TeachPosRahmen.XMax, WkzWechsler->PosMaxWegXY - 100000);
}

TEST_F(TeachInPanel, NumLockIsPressedOnlyWhenOffAndNotHeld)
{
    // The stub layer reports NumLock as on or held through An and counts the presses.
    struct Schicht : NumLockSchicht
    {
        bool An = false;
        int Gedrueckt = 0;
        bool NumLockAnOderGehalten() override { return An; }
        void NumLockDruecken() override { ++Gedrueckt; }
    } schicht;
    NumLockWechsel wechsel(&schicht);
    Panel->SetNumLock();
    schicht.An = true;
    Panel->SetNumLock();
    // Only the first call, made with NumLock off, presses it.
    EXPECT_EQ(schicht.Gedrueckt, 1);
}

TEST_F(TeachInPanel, ConnectionTestResetsTheChoices)
{
    Panel->H_HandSchrittwWahl = 4;
    Panel->H_HandVorschWahl = 2;
    // The reset sets both choices back to the smallest and refreshes their labels.
    UiRuf(MaschUI.TeachInZuruecksetzen);
    EXPECT_EQ(Panel->H_HandSchrittwWahl, 0);
    EXPECT_EQ(Panel->LabTeachSchrittw()->text(), "0.01");
    EXPECT_EQ(Panel->LabTeachGeschw()->text(), "Sehr Langsam");
}

TEST_F(TeachInPanel, KeypadSettingRebuildsTheTables)
{
    Einst.Key = 1;
    UiRuf(MenuPanels.TeachInKeyInit);
    // Keypad setting 1 gives a table of 36 entries, and setting 0 restores 24.
    EXPECT_EQ(Panel->Tastatur.CKeyTeach.size(), 36u);
    Einst.Key = 0;
    UiRuf(MenuPanels.TeachInKeyInit);
    EXPECT_EQ(Panel->Tastatur.CKeyTeach.size(), 24u);
}

TEST_F(TeachInPanel, EveryVisitMakesANewPanelAndRemovesTheOld)
{
    // The fixture gives up ownership here. The old panel dies through the posted deferred delete
    // and never through the unique_ptr.
    Panel.release()->deleteLater(); // the pages own their jog panels from here
    auto maschine = std::make_unique<Container_Maschine>();
    ContMaschine = maschine.get();
    maschine->HakenInstallieren();
    maschine->Event_Opening();
    // The lock is opened so the test can see the new visit close it.
    maschine->SetRiegelEingabe(true);
    QPointer<Container_TeachIn> alt = ContTeachIn;
    alt->H_HandSchrittwWahl = 3;

    // Visiting page 5 builds a new panel in the machine panel's placeholder at (0, 0), with reset
    // choices and its key timer running. The lock is closed again.
    UiRuf(MenuPanels.TeachInNeu, 5);
    ASSERT_TRUE(ContTeachIn);
    EXPECT_NE(ContTeachIn.data(), alt.data());
    EXPECT_EQ(ContTeachIn->parentWidget(), maschine->CanvTeachPlatzHalter());
    EXPECT_EQ(ContTeachIn->pos(), QPoint(0, 0));
    EXPECT_EQ(ContTeachIn->H_HandSchrittwWahl, 0);
    EXPECT_TRUE(ContTeachIn->TimerKeyTeach()->isActive());
    EXPECT_FALSE(maschine->RiegelOffen());
    // The old panel is gone only after the deferred delete is delivered, which the QPointer shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alt);

    auto fraesen = std::make_unique<Container_Fraesen>();
    ContFraesen = fraesen.get();
    QPointer<Container_TeachIn> zweiter = ContTeachIn;
    // Visiting page 3 with a milling container puts the panel on its menu page 2 at (0, 200) with
    // the key timer off.
    UiRuf(MenuPanels.TeachInNeu, 3);
    EXPECT_EQ(ContTeachIn->parentWidget(), fraesen->FrsMenuSeite(2));
    EXPECT_EQ(ContTeachIn->pos(), QPoint(0, 200));
    EXPECT_FALSE(ContTeachIn->TimerKeyTeach()->isActive());
    EXPECT_FALSE(zweiter->TimerKeyTeach()->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(zweiter);
    // The milling mode's timers reach the new panel.
    UiRuf(TeachInPanels.TimerKeyFrsEnabled, true);
    EXPECT_TRUE(ContTeachIn->TimerKeyFrs()->isActive());
}

} // namespace
