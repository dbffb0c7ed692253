// The milling page's set-up and run panels in the real window, reached through
// the main menu: the menu with its position fields, the selection with its
// tool-range list, the tool step with its length correction and the run
// progress; each written to build/tests/screens in German and English.

#include "FraesSeite.h"

#include "common/ClassCanvas.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "machine/MaschUI.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/TeachInPanels.h"
#include "machine/run/FrsZustand.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "panels/milling/Container_FrsAuswahl.h"
#include "panels/milling/Container_FrsMenu.h"
#include "panels/milling/Container_FrsNullp.h"
#include "panels/milling/Container_FrsPosit.h"
#include "panels/milling/Container_FrsWkz.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/AufnahmeDrv.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh main window already on the milling page, with two copies on the sheet.
class FrsFenster : public ::testing::Test
{
protected:
    std::unique_ptr<NorluFenster> f;

    void SetUp() override
    {
        // Built in SetUp rather than the constructor so the ASSERTs below can stop a test.
        f = std::make_unique<NorluFenster>();
        // An active window lets the focus checks in the field tests see focus moves.
        f->Fenster().activateWindow();
        ZurFraesSeite(*f);
        ASSERT_TRUE(ContFrsMenu && ContFrsAuswahl && ContFrsWkz && ContFrsPosit);
        ASSERT_TRUE(AktMasch);
        // Travel limits in the same thousandths as the positions (12000 shows as "12.00"), so
        // 1000.00, 600.00 and 150.00.
        AktMasch->VerfahrWegMax = {1000000, 600000, 150000};
    }
    // The window is destroyed before the next test builds its own.
    void TearDown() override { f.reset(); }

    static void Fokus(QLineEdit *t)
    {
        // The mouse reason makes this act like a click into the field; processEvents delivers the
        // focus-in before anything is typed.
        t->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // keyClicks sends one key event per character, so the field's handlers run as for real typing.
    static void Tippen(QLineEdit *t, const QString &text) { QTest::keyClicks(t, text); }

    void Sprache(int32_t spr)
    {
        // Order matters: the setting first, then the text table, then the window recaptions from
        // that table.
        Einst.Spr = spr;
        SprachTexteSetzen();
        f->Fenster().SpracheEinstellen();
    }
    // The panel's screenshot in both languages; zeigen shows the panel anew
    // where the language is taken when it is shown.
    void Fotos(const QString &name, const std::function<void()> &zeigen = {})
    {
        // Language 0 gives the "_de" picture, 1 the "_en" one.
        for (int32_t spr : {0, 1}) {
            Sprache(spr);
            if (zeigen)
                zeigen();
            EXPECT_FALSE(f->Bildschirmfoto(name + (spr == 0 ? "_de" : "_en")).isNull());
        }
        // Back to German so later checks compare German captions.
        Sprache(0);
    }
    // Stack index of the milling page's panel: the tests below show 0 menu, 1 tool step, 2 zero
    // point, 3 run progress, 4 selection.
    int32_t Seite() const { return ContFraesen->PageFrsMenu->currentIndex(); }
};

TEST_F(FrsFenster, MenuShowsOnTheMillingPage)
{
    EXPECT_EQ(Seite(), 0);
    EXPECT_TRUE(ContFrsMenu->isVisible());
    EXPECT_EQ(ContFrsMenu->size(), QSize(125, 540));
    // Entering the page in simulation enables every mode.
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_TRUE(ContFrsMenu->ButFrsMenu[static_cast<size_t>(i)]->Enabled()) << i;
    // Button 2 reads "Fräsen Alles" in German; after the switch it reads "Mill all" in English.
    EXPECT_EQ(ContFrsMenu->ButFrsMenu[2]->Caption(), QString::fromUtf8("Fräsen Alles"));
    Fotos("FrsMenu");
    // Switching to English recaptions both the buttons and the group titles; the first title
    // checked stays "Material-Pos.".
    Sprache(1);
    EXPECT_EQ(ContFrsMenu->ButFrsMenu[2]->Caption(), "Mill all");
    EXPECT_EQ(ContFrsMenu->Grp(0)->title(), "Material-Pos.");
    EXPECT_EQ(ContFrsMenu->Grp(1)->title(), "Origin pos.");
    Sprache(0);
}

TEST_F(FrsFenster, EnableRuleOnTheButtons)
{
    // With simulation off and no driver, the machine counts as not homed.
    Simulation = false;
    // Not homed: the homing button alone.
    ContFrsMenu->FrsMenuEnable(true);
    EXPECT_TRUE(ContFrsMenu->ButFrsMenu[0]->Enabled());
    EXPECT_FALSE(ContFrsMenu->ButFrsMenu[3]->Enabled());
    EXPECT_FALSE(ContFrsMenu->ButZurPosition->Enabled());
    // Errors listed: nothing.
    f->Fenster().ButFehler->SetEnabled(true);
    // An enabled error button counts as errors listed; even in simulation, every mode button goes
    // off.
    Simulation = true;
    ContFrsMenu->FrsMenuEnable(true);
    EXPECT_FALSE(ContFrsMenu->ButFrsMenu[0]->Enabled());
    EXPECT_FALSE(ContFrsMenu->ButFrsMenu[5]->Enabled());
    // Greyed again so the remaining checks see a project without errors.
    f->Fenster().ButFehler->SetEnabled(false);
    // The driver's connection test swaps the notice and the move-to button.
    UiRuf(MaschUI.LabSimulationVisible, true);
    // The UiRuf calls set the two widgets the way the driver's connection test would.
    UiRuf(MaschUI.CButZurPositionVisible, false);
    EXPECT_FALSE(ContFrsMenu->LabSimulation()->isHidden());
    EXPECT_TRUE(ContFrsMenu->CButZurPosition()->isHidden());
}

TEST_F(FrsFenster, MaterialFieldTakesRelativeAndUnchangedEntries)
{
    ClassPrj &prj = *AktPrj;
    // 12000 and 5000 in thousandths show as "12.00" and "5.00".
    prj.MatPos = {12000, 5000};
    ContFraesen->DatenAnzeigen();
    QLineEdit *x = ContFrsMenu->TextMatPos(0);
    EXPECT_EQ(x->text(), "12.00");
    // The modified flag is cleared so the later check proves that the entry itself set it.
    PrjGeaendert(false);

    // A leading "+" alone stays in the field with the cursor after it and marks a relative entry:
    // "+5" on 12.00 gives 17000.
    Fokus(x);
    Tippen(x, "+");
    EXPECT_EQ(x->text(), "+");
    EXPECT_EQ(x->cursorPosition(), 1);
    Tippen(x, "5");
    // Ending focus is what takes the entry; the field then shows the stored value reformatted.
    FokusLoeschen();
    EXPECT_EQ(prj.MatPos[0], 17000);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(x->text(), "17.00");

    // "12" where 12.00 stood stores and marks nothing, and keeps the typed text.
    prj.MatPos[0] = 12000;
    // The field is reset to "12.00" before the next entry.
    ContFraesen->DatenAnzeigen();
    PrjGeaendert(false);
    Fokus(x);
    // Selecting all makes the typed text replace the shown text.
    x->selectAll();
    Tippen(x, "12");
    FokusLoeschen();
    EXPECT_EQ(prj.MatPos[0], 12000);
    // "12" equals the stored 12000, so nothing is stored or flagged, and the field is not
    // reformatted.
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_EQ(x->text(), "12");

    // No number: like a value below 0.
    Fokus(x);
    // Text that is no number is treated like a negative value and clamped to 0.
    x->selectAll();
    Tippen(x, "abc");
    FokusLoeschen();
    EXPECT_EQ(prj.MatPos[0], 0);
}

TEST_F(FrsFenster, ZeroPointFieldMovesTheSheet)
{
    ClassPrj &prj = *AktPrj;
    // A teach field shows MatPos plus the zero-point offset: 100000 + 30000 shows as "130.00", and
    // 50000 + 20000 as "70.00".
    prj.NullpMatNutz = 0;
    prj.NullpunktTyp = 9;
    prj.mNullpunktPos = {30000, 20000};
    prj.MatPos = {100000, 50000};
    ContFraesen->DatenAnzeigen();
    EXPECT_EQ(ContFrsMenu->TextTeachPos(0)->text(), "130.00");
    EXPECT_EQ(ContFrsMenu->TextTeachPos(1)->text(), "70.00");
    QLineEdit *t = ContFrsMenu->TextTeachPos(0);
    Fokus(t);
    t->selectAll();
    Tippen(t, "150");
    // Return moves to the partner field and ends this entry.
    QTest::keyClick(t, Qt::Key_Return);
    // processEvents lets the focus move to the partner field finish.
    QCoreApplication::processEvents();
    // Typing 150 in the teach field moves the sheet instead: 150.00 − 30.00 offset gives MatPos X
    // 120000.
    EXPECT_EQ(prj.MatPos[0], 120000);
    EXPECT_EQ(ContFrsMenu->TextMatPos(0)->text(), "120.00");
    EXPECT_TRUE(ContFrsMenu->TextTeachPos(1)->hasFocus());

    // Escape drops what was typed and leaves no field focused.
    QLineEdit *y = ContFrsMenu->TextTeachPos(1);
    // The Y field already has focus from the Return above.
    y->selectAll();
    Tippen(y, "99");
    QTest::keyClick(y, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(y->hasFocus());
    // MatPos Y stays 50000 and the field shows its old text again.
    EXPECT_EQ(prj.MatPos[1], 50000);
    EXPECT_EQ(y->text(), "70.00");
}

TEST_F(FrsFenster, MoveToMenuWithoutDriverDoesNothing)
{
    // The menu is shown with four entries and answer 2 is taken, but without a driver no mode
    // starts.
    ScriptDialoge::Aktiv()->MenuAntworten.enqueue(2);
    ContFrsMenu->CButZurPosition_MouseUp();
    ASSERT_EQ(ScriptDialoge::Aktiv()->MenuBaeume.size(), 1);
    EXPECT_EQ(ScriptDialoge::Aktiv()->MenuBaeume[0].size(), 4u);
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);
}

TEST_F(FrsFenster, MillAllShowsTheSelection)
{
    // KlickAuf presses the button as a mouse would; processEvents lets its handlers finish.
    KlickAuf(ContFrsMenu->CButFrsMenu(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Alles);
    EXPECT_EQ(Seite(), 4);
    EXPECT_TRUE(ContFrsAuswahl->isVisible());
    EXPECT_EQ(ContFrsAuswahl->LabAuswahl()->text(), "Alles");
    // In mill-all mode the range list and path group are off and stage 0 is checked.
    EXPECT_FALSE(ContFrsAuswahl->ListWkzBereich()->isEnabled());
    EXPECT_FALSE(ContFrsAuswahl->GrpWahlPfad()->isEnabled());
    EXPECT_TRUE(ContFrsAuswahl->OptAbFrsAbschnitt(0)->isChecked());
    // Two copies: the copy group is enabled and counts them.
    EXPECT_TRUE(ContFrsAuswahl->GrpWahlNutzen()->isEnabled());
    // The second copy comes from ZurFraesSeite, so the first of two is chosen.
    EXPECT_EQ(ContFrsAuswahl->LabNutzenWahl()->text(), "1 von 2");
    const AuswahlStruct &a = ContFraesen->Auswahl[0];
    // Mill all selects every range, 0 through LastBereich.
    EXPECT_EQ(a.CwbVon, 0);
    EXPECT_EQ(a.CwbBis, ContFraesen->LastBereich());
    // Not connected: the start button stays disabled.
    EXPECT_FALSE(ContFrsAuswahl->ButFraesenStart->Enabled());
    // Re-entering the mode after each language switch refreshes the panel's texts.
    Fotos("FrsAuswahl", [] { ContFraesen->FrsModus(enFrsMod::Alles); });

    // Aborting returns to the menu and resets the chosen path and text to −1.
    KlickAuf(ContFrsAuswahl->CButAuswahlAbbruch());
    QCoreApplication::processEvents();
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);
    EXPECT_EQ(Seite(), 0);
    EXPECT_EQ(ContFraesen->Auswahl[0].PfadNr, -1);
    EXPECT_EQ(ContFraesen->Auswahl[0].TextNr, -1);
}

TEST_F(FrsFenster, RangeListPressAndDrag)
{
    // In range-only mode the list is on; at least two rows are needed for the drag.
    ContFraesen->FrsModus(enFrsMod::NurBereich);
    QListWidget *l = ContFrsAuswahl->ListWkzBereich();
    ASSERT_TRUE(l->isEnabled());
    const int32_t last = ContFraesen->LastBereich();
    ASSERT_GE(last, 1);
    // There is one row per range index, 0 through last.
    ASSERT_EQ(l->count(), last + 1);
    QWidget *v = l->viewport();
    const QPoint zeile0 = l->visualItemRect(l->item(0)).center();
    const QPoint zeile1 = l->visualItemRect(l->item(1)).center();
    // A press on row 1 selects just range 1.
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, zeile1);
    EXPECT_EQ(ContFraesen->Auswahl[0].CwbVon, 1);
    EXPECT_EQ(ContFraesen->Auswahl[0].CwbBis, 1);
    // QTest::mouseMove carries no pressed button, so a hand-built move with the left button held
    // follows.
    QTest::mouseMove(v, zeile0);
    QMouseEvent zug(QEvent::MouseMove, QPointF(zeile0), l->mapToGlobal(zeile0), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(v, &zug);
    // Dragging up to row 0 gives the range 0 to 1, lower end first.
    EXPECT_EQ(ContFraesen->Auswahl[0].CwbVon, 0);
    EXPECT_EQ(ContFraesen->Auswahl[0].CwbBis, 1);
    // Dragged off the list, below every row: the last row holds.
    const QPoint unten(zeile0.x(), v->height() + 50);
    // The point lies below the viewport, beyond every row.
    QMouseEvent weg(QEvent::MouseMove, QPointF(unten), l->mapToGlobal(unten), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(v, &weg);
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, unten);
    // Below the list the range runs from the pressed row 1 to the last row.
    EXPECT_EQ(ContFraesen->Auswahl[0].CwbVon, 1);
    EXPECT_EQ(ContFraesen->Auswahl[0].CwbBis, last);
    // AuswVon keeps the row the press started on.
    EXPECT_EQ(ContFraesen->AuswVon, 1);
}

TEST_F(FrsFenster, StartRefusesAnEmptyRange)
{
    ContFraesen->FrsModus(enFrsMod::NurBereich);
    // −1 at both ends means no range is chosen; Start must then leave the mode alone and start no
    // run.
    ContFraesen->Auswahl[0].CwbVon = -1;
    ContFraesen->Auswahl[0].CwbBis = -1;
    ContFrsAuswahl->CButFraesenStart_MouseUp();
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::NurBereich);
    EXPECT_FALSE(ContFraesen->LaufAktiv());
}

TEST_F(FrsFenster, StageButtonActsOnAClick)
{
    // Path-only mode must have chosen a path, PfadNr ≥ 0.
    ContFraesen->FrsModus(enFrsMod::NurPfad);
    ASSERT_GE(ContFraesen->Auswahl[0].PfadNr, 0);
    QRadioButton *fertig = ContFrsAuswahl->OptAbFrsAbschnitt(2);
    ASSERT_TRUE(fertig->isEnabled());
    // Set by the program: the selection keeps its stage.
    fertig->setChecked(true);
    // A programmatic check leaves the stored stage at 0; only the click below changes it.
    EXPECT_EQ(ContFraesen->Auswahl[0].AbFrsAbschnitt, 0);
    KlickAuf(fertig);
    QCoreApplication::processEvents();
    EXPECT_EQ(ContFraesen->Auswahl[0].AbFrsAbschnitt, 2);
    // After the click, focus does not stay on the radio button.
    EXPECT_FALSE(fertig->hasFocus());
}

// Adds the tool step: tool 3 with radius 1500 shows a diameter of "3.00", and correction 45200
// shows as "45.20".
class FrsWkzFenster : public FrsFenster
{
protected:
    void SetUp() override
    {
        FrsFenster::SetUp();
        std::shared_ptr<ClassWkz> w = WkzListe.at(3);
        ASSERT_TRUE(w);
        w->WkzTyp(1);
        w->Radius = 1500;
        w->Korrektur(45200);
        // FrsWkz is the tool the panel shows; the machine position starts at zero.
        FrsWkz = w;
        PosMasch = {0, 0, 0};
        // The tool-change mode shows stack page 1.
        ContFraesen->FrsModus(enFrsMod::WkzWechsel);
        ContFraesen->DatenAnzeigen();
    }
    // Unlocks the field, replaces its text and ends the entry with Return (take) or Escape (drop).
    void Eingeben(const QString &text, Qt::Key ende = Qt::Key_Return)
    {
        // The entry button is what lifts the field's read-only state.
        ContFrsWkz->CButWkzKorEingabe_MouseUp();
        QCoreApplication::processEvents();
        QLineEdit *t = ContFrsWkz->TextWkzKor();
        t->selectAll();
        QTest::keyClicks(t, text);
        QTest::keyClick(t, ende);
        QCoreApplication::processEvents();
    }
};

TEST_F(FrsWkzFenster, ShowsTheTool)
{
    EXPECT_EQ(Seite(), 1);
    EXPECT_TRUE(ContFrsWkz->isVisible());
    EXPECT_EQ(ContFrsWkz->LabWkzDurchm()->text(), "3.00");
    EXPECT_EQ(ContFrsWkz->TextWkzKor()->text(), "45.20");
    EXPECT_TRUE(ContFrsWkz->TextWkzKor()->isReadOnly());
    EXPECT_EQ(ContFrsWkz->LabCap(0)->text(), "Durchmesser");
    // Designed at 16: "Consolas" at 16 pixels.
    EXPECT_EQ(ContFrsWkz->LabWkzName(1)->font().family(), "Consolas");
    // The caption check uses German because the fixture runs in language 0.
    EXPECT_EQ(ContFrsWkz->LabWkzName(1)->font().pixelSize(), 16);
    Fotos("FrsWkz");
}

TEST_F(FrsWkzFenster, TypedCorrection)
{
    struct Fall
    {
        const char *text;
        int32_t z;
        int32_t erwartet;
    };
    // Cases: "45.5" gives 45500; a comma also works as the decimal mark; "1.2349" is cut to 1234;
    // "20" with Z at 12000 gives 32000, the typed length plus Z; results below 0 and text with no
    // number give 0.
    const Fall faelle[] = {
        {"45.5", 0, 45500},
        {"12,5", 0, 12500},
        {"12.5", 0, 12500},
        {"1.2349", 0, 1234}, // cut, not rounded
        {"20", 12000, 32000},
        {"-50", 0, 0}, // 45.2 - 50 below 0
        {"abc", 0, 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        // Each case starts again from 45200 and a fresh display, so no earlier case carries over.
        FrsWkz->Korrektur(45200);
        PosMasch[2] = fall.z;
        ContFrsWkz->DatenAnzeigen();
        Eingeben(fall.text);
        EXPECT_EQ(FrsWkz->Korrektur(), fall.erwartet);
        EXPECT_TRUE(ContFrsWkz->TextWkzKor()->isReadOnly());
        // After each entry the field is read-only again and shows the stored value as MmText2
        // writes it.
        EXPECT_EQ(ContFrsWkz->TextWkzKor()->text(), MmText2(fall.erwartet));
    }
}

TEST_F(FrsWkzFenster, EntryWithoutAChangeTakesNothing)
{
    // With Z at 3000, taking the shown "45.20" as typed would store 48200, so an unchanged 45200
    // proves nothing was taken.
    PosMasch[2] = 3000;
    QLineEdit *t = ContFrsWkz->TextWkzKor();
    // A click into the read-only field and out again.
    Fokus(t);
    FokusLoeschen();
    EXPECT_EQ(FrsWkz->Korrektur(), 45200);
    // Confirming the shown text.
    ContFrsWkz->CButWkzKorEingabe_MouseUp();
    // Return on the unchanged text leaves the correction as it was.
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(FrsWkz->Korrektur(), 45200);
    // Escape gives the shown value back.
    Eingeben("30", Qt::Key_Escape);
    // Escape drops "30" and restores the shown "45.20".
    EXPECT_EQ(FrsWkz->Korrektur(), 45200);
    EXPECT_EQ(t->text(), "45.20");
    EXPECT_TRUE(t->isReadOnly());
}

TEST_F(FrsWkzFenster, MeasuringWithoutAResultKeepsTheCorrection)
{
    // The question is answered Yes, but with no driver set the measuring fails.
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    ContFrsWkz->CButWkzKorMachen_MouseUp();
    EXPECT_EQ(FrsWkz->Korrektur(), 45200);
    // Two messages are recorded: the question, then the failure notice.
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 2);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen[1].Text.startsWith("Probleme bei "));
}

// A driver whose measurement reports the given length (or none: -1).
struct MessDrv : AufnahmeDrv
{
    // −1 stands for no length; WkzKorrektur stores it as the result and reports success.
    int32_t Ergebnis = -1;
    bool WkzKorrektur() override
    {
        WkzKorErgebnis = Ergebnis;
        return true;
    }
};

TEST_F(FrsWkzFenster, MeasuredCorrection)
{
    auto drv = std::make_shared<MessDrv>();
    // The global driver is replaced for this test and reset at its end so later tests run without
    // it.
    Drv = drv;
    // Acknowledged without a length: a failure, the old correction stays.
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    // The driver reports success, yet a result of −1 still counts as a failure.
    ContFrsWkz->CButWkzKorMachen_MouseUp();
    EXPECT_EQ(FrsWkz->Korrektur(), 45200);
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 2);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen[1].Text.startsWith("Probleme bei "));

    // "Nein" measures nothing.
    ScriptDialoge::Aktiv()->Leeren();
    // A length of 55200 is ready, but answering No never measures it.
    drv->Ergebnis = 55200;
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(false);
    ContFrsWkz->CButWkzKorMachen_MouseUp();
    EXPECT_EQ(FrsWkz->Korrektur(), 45200);

    // Yes takes the measured 55200, which shows as "55.20".
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    ContFrsWkz->CButWkzKorMachen_MouseUp();
    EXPECT_EQ(FrsWkz->Korrektur(), 55200);
    EXPECT_EQ(ContFrsWkz->TextWkzKor()->text(), "55.20");
    Drv.reset();
}

TEST_F(FrsWkzFenster, AbortAsksOnlyDuringARun)
{
    // No run: the menu at once.
    ContFrsWkz->CButWkzAbbruch_MouseUp();
    // With no run in progress, abort returns to the menu without a question.
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());

    ContFraesen->FrsModus(enFrsMod::WkzWechsel);
    // The waiting-for-start phase counts as a run, so abort asks; answering No keeps both the mode
    // and the phase.
    FrsPhase = FrsPhaseWarteStart;
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(false);
    ContFrsWkz->CButWkzAbbruch_MouseUp();
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::WkzWechsel);
    EXPECT_EQ(FrsPhase, FrsPhaseWarteStart);
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    ContFrsWkz->CButWkzAbbruch_MouseUp();
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);
    EXPECT_EQ(FrsPhase, FrsPhaseAus);
    // Only the two aborts during the run asked, one question each.
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 2);
}

TEST_F(FrsWkzFenster, StartOnlyInTheToolStep)
{
    // Start in the tool step sets the mouse-start flag; in the running mode it is left unset.
    ContFraesen->PerMausStarten = false;
    ContFrsWkz->CButWkzStart_MouseUp();
    EXPECT_TRUE(ContFraesen->PerMausStarten);
    ContFraesen->PerMausStarten = false;
    ContFraesen->FrsModus(enFrsMod::Laeuft);
    ContFrsWkz->CButWkzStart_MouseUp();
    EXPECT_FALSE(ContFraesen->PerMausStarten);
}

TEST_F(FrsWkzFenster, ProgressShowsFeedsAndCounters)
{
    // A feed of 20000 at 150 % shows as "30.0"; the third line shows the percentage itself.
    FrsWkz->VorschXY = 20000;
    VorschubProz = 150;
    ContFraesen->FrsModus(enFrsMod::Laeuft);
    EXPECT_EQ(Seite(), 3);
    EXPECT_TRUE(ContFrsPosit->isVisible());
    const QStringList zeilen = ContFrsPosit->LabVorsch()->text().split('\n');
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], "30.0");
    EXPECT_EQ(zeilen[2], "150");
    // UiRuf calls the panel hook the way the run code would.
    UiRuf(FrsPanels.LabNutzPfad, 1, QString("2 von 6"));
    EXPECT_EQ(ContFrsPosit->LabNutzPfad(1)->text(), "2 von 6");
    // −12500 shows as "−12.50".
    UiRuf(FrsPanels.FrsPositPosAnzeigen, -12500, 3000, 0);
    EXPECT_EQ(ContFrsPosit->LabFrsPos(0)->text(), "-12.50");
    Fotos("FrsPosit");
}

// A spindle whose top speed is 0 gives no percentage: both speed labels show
// the marker for no value, not the number behind it.
TEST_F(FrsWkzFenster, SpeedPercentWithoutATopSpeed)
{
    ASSERT_TRUE(FrsWkz->CMot);
    ClassMotor &m = *FrsWkz->CMot;
    const struct Fall
    {
        int32_t Max, Upm;
        const char *Text;
    } faelle[] = {{0, 0, "0\n-"}, {24000, 12000, "12000\n50"}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Text);
        // Min 0 with max 0 gives no percentage ("−"); with max 24000, 12000 gives 50.
        m.DrehzMinUpm = 0;
        m.DrehzMaxUpm = fall.Max;
        FrsWkz->DrehzUpm = fall.Upm;
        // The percentage is worked out from the tool before the display reads it.
        DrehzProz = FrsWkz->GetDrehzProz();
        ContFraesen->AnzeigenDrehz();
        EXPECT_EQ(ContFrsWkz->LabWkzDrehz()->text(), fall.Text);
        // The progress page shows the same text; the step is left again for the next case.
        ContFraesen->FrsModus(enFrsMod::Laeuft);
        UiRuf(MaschUI.AnzeigenDrehzOverride);
        EXPECT_EQ(ContFrsPosit->LabFrsDrehz()->text(), fall.Text);
        ContFraesen->FrsModus(enFrsMod::WkzWechsel);
    }
}

TEST_F(FrsFenster, ZeroPointTeachIn)
{
    // Mode button 1 enters zero-point teach-in, stack page 2.
    KlickAuf(ContFrsMenu->CButFrsMenu(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Nullpunkt);
    EXPECT_EQ(Seite(), 2);
    EXPECT_TRUE(ContFrsNullp->isVisible());
    Fotos("FrsNullp");

    // The move question names the zero point; No moves nothing.
    ContFraesen->PosSollOderMasch = 1;
    // No answer is queued, so the question counts as answered No.
    ContFrsNullp->CButZumNullp_MouseUp();
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    const PosStruct np = AktPrj->NullpunktTeachPos();
    // The question ends with the teach position's X and Y as MmText2 writes them.
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen[0].Text.endsWith("X " + MmText2(np.X) + "   Y " + MmText2(np.Y)));
    EXPECT_EQ(ContFraesen->PosSollOderMasch, 1);

    // Accept takes the jog panel's position and, without a controller, ends the mode.
    TeachInPanels.TeachMatPos = [] { return PosStruct{23000, 17000}; };
    // The jog panel's position is replaced by a fixed point, so Accept stores 23000 and 17000.
    ContFrsNullp->CButNullpPosOk_MouseUp();
    EXPECT_EQ(AktPrj->MatPos[0], 23000);
    EXPECT_EQ(AktPrj->MatPos[1], 17000);
    EXPECT_EQ(ContFrsMenu->TextMatPos(0)->text(), "23.00");
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);

    // Abort without a controller: back at once, no question.
    ContFraesen->FrsModus(enFrsMod::Nullpunkt);
    // Without a controller, abort asks nothing: the message count stays at 1 and MatPos keeps
    // 23000.
    ContFrsNullp->CButTeachAbbruch_MouseUp();
    EXPECT_EQ(ContFraesen->FrsModus(), enFrsMod::Aus);
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_EQ(AktPrj->MatPos[0], 23000);
}

} // namespace
