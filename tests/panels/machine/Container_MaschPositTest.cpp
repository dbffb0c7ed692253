// The positions page in the machine panel, made headless: typed values,
// keys, the teach questions and the enable state.

#include "panels/machine/Container_MaschPosit.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "panels/machine/Container_Maschine.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/AufnahmeDrv.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"
#include "support/TestMaschine.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include "SeitenTestBasis.h"

#include <gtest/gtest.h>

namespace {

// SetUp applies the language texts and shows the machine's data, then clears the changed flag.
// Each test therefore sees only the changes it makes itself.
class PositSeite : public SeitenTestBasis
{
protected:
    void SetUp() override
    {
        SeitenTestBasis::SetUp();
        ASSERT_TRUE(ContMaschPosit);
        Seite = ContMaschPosit.data();
        Seite->SpracheEinstellen();
        AktMasch->DatenAnzeigen();
        MaschGeaendert(false);
    }

    // Types text into a field and leaves it.
    void Tippen(PositFeld f, int32_t i, const QString &text)
    {
        // The value is read and stored only when the field loses focus, so the text is set first
        // and the focus-lost handler is called afterwards.
        Seite->Feld(f, i)->setText(text);
        Seite->Feld_FocusLost(f, i);
    }


    Container_MaschPosit *Seite = nullptr;
};

TEST_F(PositSeite, TheMachinePanelShowsItAsPageTwoWithTheMachinesValues)
{
    // Menu button 2 brings this page up as index 2 of the machine panel's stacked pages.
    Panel->CButMaschMenu_MouseUp(2);
    EXPECT_EQ(Panel->PageMasch()->currentIndex(), 2);
    EXPECT_TRUE(Panel->PageMaschSeite(2)->isAncestorOf(Seite));
    AktMasch->WkzWechselPos = {123450, 6000};
    AktMasch->WkzRueckzug = 2600;
    AktMasch->FktWkzKorSchalter = 2;
    AktMasch->DatenAnzeigen();
    // Positions are stored in thousandths of a millimetre and shown in millimetres with two
    // decimals. The retract of 2600 shows as whole millimetres, "3".
    EXPECT_EQ(Seite->TextWkzWechsPos(0)->text(), "123.45");
    EXPECT_EQ(Seite->TextWkzWechsPos(1)->text(), "6.00");
    EXPECT_EQ(Seite->TextWkzRueckzug()->text(), "3");
    EXPECT_EQ(Seite->LabWkzAutMan()->text(), "MANUELL");
    // Caption index 0 has no label.
    EXPECT_EQ(Seite->LabCap(0), nullptr);
}

TEST_F(PositSeite, TypedValuesAreLimitedStoredAndShown)
{
    // The travel limit, then a relative entry that the limit brings to 0.
    Tippen(PositFeld::WkzWechsPos, 0, "9999");
    // The typed 9999 mm is held to the 600 mm X travel.
    EXPECT_EQ(AktMasch->WkzWechselPos[0], 600000);
    EXPECT_EQ(Seite->TextWkzWechsPos(0)->text(), "600.00");
    EXPECT_TRUE(MaschGeaendert());
    AktMasch->WkzWechselPos[0] = 5000;
    // "-10" is relative: 5 mm minus 10 mm gives -5 mm, which the lower limit raises to 0.
    Tippen(PositFeld::WkzWechsPos, 0, "-10");
    EXPECT_EQ(AktMasch->WkzWechselPos[0], 0);
    // Retract: half a millimetre becomes 1 mm.
    Tippen(PositFeld::WkzRueckzug, 0, "0.5");
    EXPECT_EQ(AktMasch->WkzRueckzug, 1000);
    EXPECT_EQ(Seite->TextWkzRueckzug()->text(), "1");
}

TEST_F(PositSeite, TheStoredValueTypedAgainOrANumberTooLargeStoresNothing)
{
    AktMasch->ParkPos[1] = 12500;
    AktMasch->DatenAnzeigen();
    // "12.5" equals the stored 12500, so nothing is stored and the field keeps the text as typed,
    // not "12.50".
    Tippen(PositFeld::ParkPos, 1, "12.5");
    EXPECT_FALSE(MaschGeaendert());
    EXPECT_EQ(Seite->TextParkPos(1)->text(), "12.5");
    // Beyond the number range: kept, and the field shows the stored value again.
    AktMasch->WkzKorPos[2] = -3000;
    Tippen(PositFeld::KorPos, 2, "99999999999");
    EXPECT_EQ(AktMasch->WkzKorPos[2], -3000);
    EXPECT_EQ(Seite->TextKorPos(2)->text(), "-3.00");
    EXPECT_FALSE(MaschGeaendert());
    // Letters read as 0, which the X limit keeps.
    AktMasch->ParkPos[0] = 7000;
    Tippen(PositFeld::ParkPos, 0, "abc");
    EXPECT_EQ(AktMasch->ParkPos[0], 0);
}

TEST_F(PositSeite, ANewSensorHeightMakesEveryToolCorrectionInvalid)
{
    // Tool 1 gets a correction of 1500. Typing the unchanged height of 30 mm keeps it, while 30.01
    // mm changes the height and zeroes the correction.
    WkzListe[1]->Korrektur(1500);
    AktMasch->WkzKorHoehe = 30000;
    AktMasch->DatenAnzeigen();
    Tippen(PositFeld::WkzKorEinstHoehe, 0, "30");
    EXPECT_EQ(WkzListe[1]->Korrektur(), 1500);
    Tippen(PositFeld::WkzKorEinstHoehe, 0, "30.01");
    EXPECT_EQ(AktMasch->WkzKorHoehe, 30010);
    EXPECT_EQ(WkzListe[1]->Korrektur(), 0);
}

TEST_F(PositSeite, SignKeysStartARelativeEntryAndEscapeTakesTheValue)
{
    QLineEdit *t = Seite->TextKorVorsch();
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
    // The key is reported as handled. The field then holds just the sign, with the cursor after
    // it, ready for the number.
    EXPECT_TRUE(Seite->Feld_KeyDown(PositFeld::KorVorsch, 0, &plus));
    EXPECT_EQ(t->text(), "+");
    EXPECT_EQ(t->cursorPosition(), 1);
    // Escape in a focused field: the loss of focus takes "25" before the page is refilled.
    AktMasch->WkzKorPos[0] = 1000;
    // The panel is shown and made the active window so the field can really take focus. qWaitFor
    // waits up to 1000 ms for that.
    Panel->show();
    Panel->activateWindow();
    QApplication::setActiveWindow(Panel.get());
    QLineEdit *x = Seite->TextKorPos(0);
    x->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([x] { return x->hasFocus(); }, 1000));
    x->setText("25");
    QTest::keyClick(x, Qt::Key_Escape);
    EXPECT_FALSE(x->hasFocus());
    EXPECT_EQ(AktMasch->WkzKorPos[0], 25000);
    EXPECT_EQ(x->text(), "25.00");
}

TEST_F(PositSeite, TeachTakesOverOnYesAndLeavesEverythingOnNo)
{
    // PosMasch stands for the machine's current position. Answering no leaves the stored Z at 3000
    // and the changed flag clear.
    PosMasch = {111000, 222000, 33000};
    AktMasch->WkzKorPos = {1000, 2000, 3000};
    Dialoge().MeldungAntworten.enqueue(false);
    Seite->Teach_MouseUp(PaarKorPosZ, 0);
    EXPECT_EQ(AktMasch->WkzKorPos[2], 3000);
    EXPECT_FALSE(MaschGeaendert());
    Dialoge().MeldungAntworten.enqueue(true);
    Seite->Teach_MouseUp(PaarKorPosZ, 0);
    // Only Z is taken over from PosMasch; X and Y keep their earlier values.
    EXPECT_EQ(AktMasch->WkzKorPos, (std::array<int32_t, 3>{1000, 2000, 33000}));
    EXPECT_EQ(Seite->TextKorPos(2)->text(), "33.00");
    EXPECT_TRUE(MaschGeaendert());
    // One question is recorded per click, and the second is the Z take-over question.
    ASSERT_EQ(Dialoge().Meldungen.size(), 2);
    EXPECT_EQ(Dialoge().Meldungen[1].Text, QString::fromUtf8("Werkzeug-Korrektur-Position Z Übernehmen ?"));
}

TEST_F(PositSeite, TheMeasuringZApproachMovesOnlyZInRapidAfterYes)
{
    // The recording driver replaces Drv for this test and is reset at the end. Answering no
    // records no call; yes records one call that carries the stored Z, 44000.
    auto drv = std::make_shared<AufnahmeDrv>();
    Drv = drv;
    AktMasch->WkzKorPos[2] = 44000;
    Dialoge().MeldungAntworten.enqueue(false);
    Seite->Teach_MouseUp(PaarKorPosZ, 1);
    EXPECT_TRUE(drv->Aufrufe.isEmpty());
    Dialoge().MeldungAntworten.enqueue(true);
    Seite->Teach_MouseUp(PaarKorPosZ, 1);
    EXPECT_EQ(drv->Aufrufe, QStringList({"Pos KW KW 44000 1 0"}));
    Drv.reset();
}

TEST_F(PositSeite, EnableStateSwitchesTeachButtonsAndSensorFields)
{
    // With index 1 (enabled but not homed), the teach buttons and the sensor fields are off.
    Panel->SetIndexButFreigabe(1);
    // Enabled but not homed: the teach buttons stay off, the sensor fields lock.
    EXPECT_FALSE(Seite->ButParkPos[1]->Enabled());
    EXPECT_FALSE(Seite->CButParkPos(1)->isEnabled());
    EXPECT_FALSE(Seite->TextKorPos(2)->isEnabled());
    EXPECT_FALSE(Seite->GrpDat(0)->isEnabled());
    Panel->SetIndexButFreigabe(0);
    EXPECT_TRUE(Seite->TextKorPos(2)->isEnabled());
    EXPECT_TRUE(Seite->GrpDat(0)->isEnabled());
    // After switching back with index 0, the sensor fields and the group are enabled again, but
    // the tool-change teach button stays off.
    EXPECT_FALSE(Seite->ButWkzWechPos[0]->Enabled());
}

TEST_F(PositSeite, ThePointerNeverEnablesAFieldThatTheEnabledMachineLocked)
{
    // The bare Enter or Leave event is sent straight to the field, as the pointer would send it.
    auto zeigen = [](QLineEdit *t, QEvent::Type art) {
        QEvent e(art);
        QCoreApplication::sendEvent(t, &e);
    };
    Panel->SetIndexButFreigabe(1);
    // Both lock states are tried: opened through SetRiegelEingabe, closed through Verriegeln. The
    // lock thread is stopped before the fields are checked.
    for (const bool riegelOffen : {true, false}) {
        if (riegelOffen)
            Panel->SetRiegelEingabe(true);
        else
            Verriegeln();
        Panel->ThreadRiegel.Stop();
        for (int32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "lock open " << riegelOffen << ", axis " << i);
            QLineEdit *t = Seite->TextKorPos(i);
            zeigen(t, QEvent::Enter);
            EXPECT_FALSE(t->isEnabled());
            zeigen(t, QEvent::Leave);
            EXPECT_FALSE(t->isEnabled());
        }
        // The tool-retract field lies in a group the enabled machine locks.
        QLineEdit *rueckzug = Seite->Feld(PositFeld::WkzRueckzug, 0);
        zeigen(rueckzug, QEvent::Enter);
        zeigen(rueckzug, QEvent::Leave);
        EXPECT_FALSE(rueckzug->isEnabled());
    }
    // Disabled again, the fields follow the pointer and the lock as before.
    Panel->SetIndexButFreigabe(0);
    QLineEdit *t = Seite->TextKorPos(0);
    zeigen(t, QEvent::Enter);
    EXPECT_FALSE(t->isEnabled()); // the lock is still closed
    zeigen(t, QEvent::Leave);
    // With the lock closed, entering disables the field and leaving enables it again. Once the
    // lock is opened, entering leaves it enabled.
    EXPECT_TRUE(t->isEnabled());
    Panel->SetRiegelEingabe(true);
    zeigen(t, QEvent::Enter);
    EXPECT_TRUE(t->isEnabled());
}

TEST_F(PositSeite, CaptionsFollowTheLanguage)
{
    // Language 1 gives the English captions. Einst is global, so the language is set back to 0 and
    // the captions refreshed at the end.
    Einst.Spr = 1;
    SprachTexteSetzen();
    Seite->SpracheEinstellen();
    EXPECT_EQ(Seite->GrpWkz(0)->title(), "Tool change position X/Y");
    EXPECT_EQ(Seite->LabCap(4)->text(), "Measuring Device.");
    EXPECT_EQ(Seite->ButWkzKorPosXY[1]->Caption(), "Move to");
    EXPECT_EQ(Seite->GrpDat(2)->title(), "Park-Position");
    EXPECT_EQ(Seite->LabCap(12)->text(), "mm/Sek.");
    Einst.Spr = 0;
    SprachTexteSetzen();
    Seite->SpracheEinstellen();
    // Back in German, the captions are rebuilt with their umlauts.
    EXPECT_EQ(Seite->GrpDat(0)->title(), QString::fromUtf8("Werkzeug Rückzug"));
    EXPECT_EQ(Seite->ButWkzKorPosXY[0]->Caption(), QString::fromUtf8("Übernehmen"));
}

} // namespace
