// The tool page's machine functions against the controller simulator over a
// real pseudo-terminal: homing and the tool-change position, typed and
// measured tool lengths, tool changes by station, and the magazine lid.

#include "machine/SeqSimHilfe.h"
#include "panels/tools/WerkzFixture.h"

#include "common/Warten.h"
#include "model/tools/WkzDatenAnbinden.h"
#include "model/tools/WwPanels.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"

#include <QGroupBox>

namespace {

class WerkzSimTest : public SeqTest
{
protected:
    void SetUp() override
    {
        SeqTest::SetUp();
        if (HasFatalFailure())
            return;
        WkzDatenAnbinden();
        // Cutters of 2, 4 and 6 mm, in range for the display, so showing one
        // leaves it matching its station's record.
        for (int32_t s = 1; s <= 3; ++s) {
            WkzListe[static_cast<size_t>(s)]->Radius = 1000 * s;
            WkzWechsler->WkzEintragen(s, s);
        }
        fenster = WerkzSeiteBauen();
        ContWkzMagazin->InitListe();
        WkzWechsler->DatenAnzeigen();
        ContWerkz->WkzAuswahl(1);
    }
    void TearDown() override
    {
        fenster.reset();
        SeqTest::TearDown();
    }

    static Container_Werkz &W() { return *ContWerkz; }
    static Container_WkzMagazin &M() { return *ContWkzMagazin; }
    static ClassWkz &Wkz(int32_t nr) { return *WkzListe[static_cast<size_t>(nr)]; }
    static ScriptDialoge &Skript() { return *ScriptDialoge::Aktiv(); }

    // The correction of tool nr as the correction file holds it.
    static int32_t KorImFile(int32_t nr)
    {
        Dict d;
        if (DatenDateiLaden(WkzKorDateiName(AktMaschSlot()), "WKZKOR", d) != LadeErgebnis::Gelesen)
            return -1;
        return d.Int("W" + QString::number(nr) + "_Kor", -1);
    }

    std::unique_ptr<QWidget> fenster;
};

} // namespace

TEST_F(WerkzSimTest, HomingThenTheToolChangePosition)
{
    EXPECT_TRUE(W().ButReferenz->Enabled());
    EXPECT_FALSE(W().ButWkzKorMachen->Enabled()); // not homed yet
    KlickAuf(W().CButReferenz);
    EXPECT_TRUE(ReferenzOk);
    const auto pos = Sim.Position();
    EXPECT_EQ(pos[0], 300000);
    EXPECT_EQ(pos[1], 20000);
    EXPECT_TRUE(W().ButWkzKorMachen->Enabled());
    EXPECT_TRUE(W().ButWkzWechselPos->Enabled());
    EXPECT_TRUE(Skript().Meldungen.isEmpty());

    Dorthin(100000, 200000);
    KlickAuf(W().CButWkzWechselPos);
    ASSERT_TRUE(WartenBis([&] { return Sim.Position()[0] == 300000 && Sim.Position()[1] == 20000; }, 2000));
}

TEST_F(WerkzSimTest, HomingRefusedInTheMagazineShowsBothMessages)
{
    Sim.Eingang('3', 1);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 1; }, 1000));
    W().CButReferenz_MouseUp();
    ASSERT_EQ(Skript().Meldungen.size(), 2);
    EXPECT_EQ(Skript().Meldungen[1].Text, "Referenzfahrt fehlgeschlagen !");
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
}

TEST_F(WerkzSimTest, TypedCorrectionAddsTheReportedZ)
{
    Dorthin(100000, 100000);
    ASSERT_EQ(PosMasch[2], 50000);
    Wkz(1).Korrektur(12000);
    WkzKorGeaendert(false);
    W().WkzAuswahl(1);
    KlickAuf(W().CButWkzKorEingabe);
    ASSERT_FALSE(W().TextWkzKor->isReadOnly());
    ASSERT_TRUE(W().TextWkzKor->hasFocus());
    QTest::keyClicks(W().TextWkzKor, "+");
    EXPECT_EQ(W().TextWkzKor->text(), "+");
    QTest::keyClicks(W().TextWkzKor, "0.5");
    QTest::keyClick(W().TextWkzKor, Qt::Key_Return);
    EXPECT_EQ(Wkz(1).Korrektur(), 62500);
    EXPECT_EQ(KorImFile(1), 62500);
    EXPECT_TRUE(W().TextWkzKor->isReadOnly());
    EXPECT_EQ(W().TextWkzKor->text(), "62.50");

    // Into the read-only field and out again: nothing, whatever the Z.
    W().TextWkzKor->setFocus();
    W().TextWkzKor->clearFocus();
    EXPECT_EQ(Wkz(1).Korrektur(), 62500);
}

TEST_F(WerkzSimTest, MeasuringTheSpindlesToolAndAStationsTool)
{
    ReferenzOk = true;
    // The spindle's tool: measured where it is, then put back.
    ASSERT_TRUE(WkzHolen(1));
    Sim.ProtokollLeeren();
    Skript().MenuAntworten.enqueue(1);
    W().CButWkzKorMachen_MouseUp();
    ASSERT_EQ(Skript().MenuBaeume.size(), 1);
    ASSERT_EQ(Skript().MenuBaeume[0].size(), 2u); // the spindle's and all tools
    EXPECT_EQ(Skript().MenuBaeume[0][0].Text, "Werkzeug im Motor :  1 Frs 2.00");
    EXPECT_EQ(Wkz(1).Korrektur(), 12345);
    EXPECT_EQ(KorImFile(1), 12345);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_EQ(Sim.Zeilen().filter(QRegularExpression("^%K")).size(), 1);
    EXPECT_TRUE(Skript().Meldungen.isEmpty());

    // The selected station's tool: fetched, measured, put back.
    M().AktStationSetzen(2);
    Sim.ProtokollLeeren();
    Skript().MenuAntworten.enqueue(2);
    W().CButWkzKorMachen_MouseUp();
    ASSERT_EQ(Skript().MenuBaeume.back().size(), 2u);
    EXPECT_EQ(Skript().MenuBaeume.back()[0].Text, QString::fromUtf8("Ausgewählte Station :  2 Frs 4.00"));
    EXPECT_EQ(Wkz(2).Korrektur(), 12345);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_TRUE(M().ListStatDat->isEnabled());
    EXPECT_TRUE(W().ListWkz->isEnabled());

    // A dismissed menu changes nothing and says nothing.
    Sim.ProtokollLeeren();
    Skript().MenuAntworten.enqueue(-1);
    W().CButWkzKorMachen_MouseUp();
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    EXPECT_TRUE(Skript().Meldungen.isEmpty());
}

TEST_F(WerkzSimTest, AllToolsRunWithALostAcknowledgementKeepsTheOldCorrections)
{
    for (int32_t i = 1; i <= 3; ++i)
        Wkz(i).Korrektur(7777);
    // Lost when the fetch of tool 2 marks its station: after tool 1 was measured.
    bool verloren = false;
    auto vorher = WwPanels.ListenNeuZeichnen;
    WwPanels.ListenNeuZeichnen = [&, vorher] {
        UiRuf(vorher);
        const auto &st = WkzWechsler->Status;
        if (!verloren && st[2].Motor == 2 && st[2].Laden == 0 && st[1].Motor == 0) {
            verloren = true;
            Sim.AntwortenVerlieren(1);
        }
    };
    Skript().MenuAntworten.enqueue(0);
    W().CButWkzKorMachen_MouseUp();
    EXPECT_TRUE(verloren);
    EXPECT_EQ(Wkz(1).Korrektur(), 12345);
    EXPECT_EQ(Wkz(2).Korrektur(), 7777);
    EXPECT_EQ(Wkz(3).Korrektur(), 7777);
    EXPECT_EQ(KorImFile(2), 7777);
    ASSERT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_EQ(Skript().Meldungen[0].Text, "Probleme bei Werkzeug-Korrektur !");
    EXPECT_TRUE(M().ListStatDat->isEnabled());
    EXPECT_TRUE(M().ListStatBut->isEnabled());
}

TEST_F(WerkzSimTest, AllToolsRunMeasuresEachToolOnce)
{
    // Stations 1 and 3 hold tool 1.
    WkzWechsler->WkzEintragen(3, 1);
    Skript().MenuAntworten.enqueue(0);
    W().CButWkzKorMachen_MouseUp();
    EXPECT_EQ(Sim.Zeilen().filter(QRegularExpression("^%K")).size(), 2);
    EXPECT_EQ(Wkz(1).Korrektur(), 12345);
    EXPECT_EQ(Wkz(2).Korrektur(), 12345);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_TRUE(Skript().Meldungen.isEmpty());
    // The list and the data panel still agree on the chosen tool 1 (2 mm),
    // though tool 2 was measured last.
    EXPECT_EQ(W().ListWkz->currentIndex().row(), 1);
    EXPECT_EQ(WkzWahl, WkzListe[1]);
    EXPECT_EQ(ContWkzDaten->TextDatDurchm->text(), "2.00");
}

TEST_F(WerkzSimTest, WithoutAMagazineTheSpindleIsMeasuredIntoTheChosenTool)
{
    WkzWechsler->Typ = 0;
    W().WkzAuswahl(4);
    Skript().MeldungAntworten.enqueue(false);
    W().CButWkzKorMachen_MouseUp();
    EXPECT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_EQ(Skript().Meldungen[0].Text, "Werkzeug-Korrektur Ausführen ?");
    EXPECT_TRUE(Sim.Zeilen().isEmpty());

    Skript().MeldungAntworten.enqueue(true);
    W().CButWkzKorMachen_MouseUp();
    EXPECT_EQ(Wkz(4).Korrektur(), 12345);
    EXPECT_EQ(W().TextWkzKor->text(), "12.35");
    EXPECT_EQ(Skript().Meldungen.size(), 2);

    // Not connected: nothing at all.
    VerbindungStatus(false);
    W().CButWkzKorMachen_MouseUp();
    EXPECT_EQ(Skript().Meldungen.size(), 2);
}

TEST_F(WerkzSimTest, ToolChangeByStation)
{
    ReferenzOk = true;
    WkzWechsler->MagazinTesten();
    ASSERT_EQ(WkzWechsler->Status[2].Motor, 2);
    M().ListStatBut_CellPressed(2, 2);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 2);
    EXPECT_EQ(WkzWechsler->Status[2].Motor, 1);
    EXPECT_EQ(W().ListWkz->Zelle(2, 4), "M 2");
    EXPECT_TRUE(M().ListStatBut->isEnabled());

    M().ListStatBut_CellPressed(2, 2);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_EQ(W().ListWkz->Zelle(2, 4), "S 2");
    EXPECT_TRUE(Skript().Meldungen.isEmpty());

    // A refused output: the message once, the lists open again.
    Sim.FehlerBei(">31", "!12");
    M().ListStatBut_CellPressed(3, 2);
    ASSERT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_EQ(Skript().Meldungen[0].Text, "Probleme beim Werkzeugwechsel !");
    EXPECT_TRUE(M().ListStatDat->isEnabled());
    EXPECT_TRUE(W().ListWkz->isEnabled());
}

TEST_F(WerkzSimTest, LidButtonsFollowTheLidInputs)
{
    DeckelFristUs = 500000;
    M().DeckelBut();
    EXPECT_FALSE(M().ButDeckel[0]->Enabled()); // closed: only "Öffnen"
    EXPECT_TRUE(M().ButDeckel[1]->Enabled());
    W().SetIndexButWkzMenu(1);

    KlickAuf(M().CButDeckel[1]);
    EXPECT_EQ(MaschEing->Input(2), 1);
    EXPECT_TRUE(M().ButDeckel[0]->Enabled());
    EXPECT_FALSE(M().ButDeckel[1]->Enabled());
    EXPECT_EQ(M().ButDeckel[1]->BackgroundColor(), 0xE0E0E0u);
    EXPECT_TRUE(Sim.Zeilen().contains(">11"));

    KlickAuf(M().CButDeckel[0]);
    EXPECT_EQ(MaschEing->Input(1), 1);
    EXPECT_FALSE(M().ButDeckel[0]->Enabled());
    EXPECT_TRUE(M().ButDeckel[1]->Enabled());

    // A jammed lid: the alarm once, then the buttons as the inputs are.
    Sim.DeckelKlemmt(true);
    KlickAuf(M().CButDeckel[1]);
    ASSERT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_EQ(Skript().Meldungen[0].Text, "Deckel klemmt !");
    EXPECT_EQ(Skript().Meldungen[0].Titel, "Alarm !");
    EXPECT_TRUE(M().ButDeckel[0]->Enabled() || M().ButDeckel[1]->Enabled());
    EXPECT_EQ(M().ButDeckel[1]->BackgroundColor(), 0xE0E0E0u);

    // Disconnected, both are off.
    VerbindungStatus(false);
    EXPECT_FALSE(M().ButDeckel[0]->Enabled());
    EXPECT_FALSE(M().ButDeckel[1]->Enabled());
}
