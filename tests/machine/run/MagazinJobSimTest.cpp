// A workshop's days with a tool magazine, against the controller simulator
// over a real pseudo-terminal: a fresh magazine taught on the magazine page in
// the page's own order, two tools entered and measured on the tool page, and a
// two-tool job run to its end from an empty spindle; and a tool put in by hand
// while the magazine was off, which the magazine must not take for an empty
// spindle once it is on again.

#include "FrsSimTest.h"

#include "machine/WkzWechselSequenzen.h"
#include "storage/DictDatei.h"
#include "storage/MaschDateien.h"
#include "model/tools/ClassEing.h"
#include "model/tools/WkzDatenAnbinden.h"
#include "panels/machine/Container_MaschMagazin.h"
#include "panels/machine/Container_MaschMagazinWerte.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/tools/WerkzFixture.h"

#include <QRegularExpression>

namespace {

class MagazinJobTest : public FrsSimTest
{
protected:
    void SetUp() override
    {
        FrsSimTest::SetUp();
        if (HasFatalFailure())
            return;
        ControllerSimulator::Optionen o = Optionen();
        o.MessLaengeUm = 40000;
        Sim.SetOptionen(o);
        WkzDatenAnbinden();
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        AktMasch->WkzKorPos = {450000, 30000, 0};
        // As the controller's machines do: Z homes at its top and counts downward.
        AktMasch->RefPosEcke[2] = 0;
        ZSicher = AktMasch->ZSicherWert();
        LetztesWkz = 0;
        for (int32_t t = 1; t <= 2; ++t) {
            FraeserEinrichten(*WkzListe[size_t(t)]);
            WkzListe[size_t(t)]->Radius = 1000 * t;
            WkzListe[size_t(t)]->mKorrektur = 0;
        }
        Sim.Eingang('1', 1); // lid closed
        Sim.Eingang('3', 0);
        ASSERT_TRUE(Pumpen([] { return MaschEing->Input(1) == 1; }));

        m_Werkz = WerkzSeiteBauen();
        m_Maschine = std::make_unique<Container_Maschine>();
        ContMaschine = m_Maschine.get();
        m_Maschine->HakenInstallieren();
        m_Maschine->Event_Opening();
        m_Maschine->SpracheEinstellen();
        ASSERT_TRUE(ContMaschMagazin);
        // The panel brings a line of its own; the driver stays on the simulator's.
        Seriell = Link;
        ReferenzOk = true;
    }

    void TearDown() override
    {
        m_Maschine.reset();
        m_Werkz.reset();
        FrsSimTest::TearDown();
    }

    static ScriptDialoge &Skript() { return *ScriptDialoge::Aktiv(); }

    // The machine driven to the position, which the controller then reports.
    void Dorthin(int32_t x, int32_t y, int32_t z)
    {
        ASSERT_TRUE(Drv->Pos(x, y, z, 1, false));
        ASSERT_TRUE(MaschWarteBisSteht());
        ASSERT_TRUE(Pumpen([&] { return PosMasch == std::array<int32_t, 3>{x, y, z}; }, 2000));
    }

    // A teach button of the magazine page pressed where the machine stands,
    // its question answered yes; false when the page refused.
    bool Lehren(int32_t satz)
    {
        const qsizetype vorher = Skript().Meldungen.size();
        Skript().MeldungAntworten.enqueue(true);
        ContMaschMagazin->Teach_MouseUp(satz, 0);
        Skript().MeldungAntworten.clear();
        return Skript().Meldungen.size() == vorher + 1 && !Skript().Meldungen.back().Text.contains("nicht erlaubt");
    }

    std::unique_ptr<QWidget> m_Werkz;
    std::unique_ptr<Container_Maschine> m_Maschine;
};

TEST_F(MagazinJobTest, FreshMagazineTaughtMeasuredAndATwoToolJobRunToItsEnd)
{
    Container_MaschMagazin &seite = *ContMaschMagazin;
    ClassWkzWechsler &ww = *WkzWechsler;

    // Type, stations, spacing, layout.
    Skript().MenuAntworten.enqueue(1);
    seite.CanvButTyp_MouseUp();
    Skript().MenuAntworten.enqueue(2);
    seite.CButAnzStat_MouseUp();
    seite.TextStatAbstand()->setText("60");
    seite.TextStatAbstand_FocusLost();
    seite.CBut_Richt_MouseUp(8);
    ASSERT_EQ(ww.Typ, 1);
    ASSERT_EQ(ww.AnzStationen, 2);
    ASSERT_EQ(ww.StatAbstand, 60000);

    // Corner station, approach above it, farthest X in front of the magazine.
    ASSERT_NO_FATAL_FAILURE(Dorthin(590000, 80000, 40000));
    ASSERT_TRUE(Lehren(MagStatEcke));
    ASSERT_NO_FATAL_FAILURE(Dorthin(590000, 80000, 20000));
    ASSERT_TRUE(Lehren(MagAnfahren));
    ASSERT_NO_FATAL_FAILURE(Dorthin(520000, 80000, 20000));
    ASSERT_TRUE(Lehren(MagMaxWeg));
    EXPECT_EQ(AktMasch->VerfahrWeg(0), 520000);

    // Tools 1 and 2 entered into stations 1 and 2 on the tool page.
    for (int32_t t = 1; t <= 2; ++t) {
        ContWerkz->WkzAuswahl(t);
        ContWkzMagazin->ListStatBut_CellPressed(t, 1);
        ASSERT_EQ(ww.WkzImMagazin(t), t);
    }
    MagazinInsSim(Sim, ww);
    ContWerkz->WkzAuswahl(1);

    // Both measured through the magazine, the spindle empty afterwards.
    Sim.ProtokollLeeren();
    Skript().Meldungen.clear();
    Skript().MenuAntworten.enqueue(0);
    ContWerkz->CButWkzKorMachen_MouseUp();
    for (const auto &m : std::as_const(Skript().Meldungen))
        ADD_FAILURE() << m.Text.toStdString();
    EXPECT_EQ(SimVerlauf(Sim), (QStringList{"DeckelAuf 0", "Geholt 1", "Gemessen 1", "Abgelegt 1", "Geholt 2",
                                            "Gemessen 2", "Abgelegt 2"}));
    EXPECT_NE(WkzListe[1]->Korrektur(), 0);
    EXPECT_NE(WkzListe[2]->Korrektur(), 0);
    EXPECT_EQ(WkzInSpindel(), 0);

    // A job of tool 1, then tool 2.
    Pfad->WkzNr(1);
    PfadAnhaengen(2, 0, 6, 5);
    AktPrj->WkzBereichErmitteln();
    F.Init();
    AktMasch->StartFrsMit = 2;
    Sim.ProtokollLeeren();
    AllesFraesen();
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 20000));
    // The end of a tool's block may offer to keep a changed speed; nothing else is said.
    for (const auto &m : std::as_const(Skript().Meldungen))
        if (!m.Text.endsWith("abspeichern ?"))
            ADD_FAILURE() << m.Text.toStdString();
    // The measuring left the lid open; the job's changes leave it so.
    EXPECT_EQ(SimVerlauf(Sim), (QStringList{"Geholt 1", "SpindelAn 1", "Schnitt 1", "SpindelAus 1", "Abgelegt 1",
                                            "Geholt 2", "SpindelAn 2", "Schnitt 2", "SpindelAus 2", "Abgelegt 2"}));
    EXPECT_EQ(Sim.WkzInSpindel(), 0);
    EXPECT_EQ(Sim.Ausgang(1), 1);
    EXPECT_EQ(MaschEing->Input(2), 1);
    EXPECT_EQ(Sim.Spindel(), 0);
    EXPECT_EQ(WkzInSpindel(), 0);
    EXPECT_EQ(LetztesWkz, 0);

    // The lid button closes it.
    ContWkzMagazin->DeckelBut();
    ASSERT_TRUE(ContWkzMagazin->ButDeckel[0]->Enabled());
    KlickAuf(ContWkzMagazin->CButDeckel[0]);
    EXPECT_EQ(Sim.Ausgang(1), 0);
    EXPECT_EQ(MaschEing->Input(1), 1);
    EXPECT_EQ(SimVerlauf(Sim).last(), "DeckelZu 0");
}

// The magazine switched off on its page, a job cut with tool 4 changed in by
// hand, the magazine switched on again: the next job must not fetch tool 1
// with tool 4 still in the spindle. No station takes tool 4 back, so the job
// asks for it to be taken out before anything moves toward the magazine.
// Cancel ends the run; OK empties the spindle and the job fetches its tool.
TEST_F(MagazinJobTest, ToolPutInByHandStopsTheMagazineJobUntilItIsTakenOut)
{
    Container_MaschMagazin &seite = *ContMaschMagazin;
    ClassWkzWechsler &ww = *WkzWechsler;
    TestMagazin(ww);
    MagazinInsSim(Sim, ww);
    WkzListe[1]->mKorrektur = 40000;
    FraeserEinrichten(*WkzListe[4]);
    AktMasch->StartFrsMit = 2;
    AktMasch->CMotFrs->KorTyp = 1; // no length reminder at the hand change

    Skript().MenuAntworten.enqueue(0);
    seite.CanvButTyp_MouseUp();
    ASSERT_EQ(ww.Typ, 0);
    Pfad->WkzNr(4);
    AktPrj->WkzBereichErmitteln();
    F.Init();
    AllesFraesen();
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 10000));
    ASSERT_EQ(WkzInSpindel(), 4);
    ASSERT_TRUE(Skript().Meldungen.isEmpty());

    Skript().MenuAntworten.enqueue(1);
    seite.CanvButTyp_MouseUp();
    ASSERT_EQ(ww.Typ, 1);
    EXPECT_EQ(WkzInSpindel(), 4);
    Pfad->WkzNr(1);
    AktPrj->WkzBereichErmitteln();

    const struct
    {
        int32_t Spr;
        QString Text;
    } faelle[] = {
        {0, "Werkzeug 4 in der Spindel hat" + ChrCR + "keinen passenden Platz im Magazin." + ChrCR
                + "Bitte von Hand entnehmen !"},
        {1, "Tool 4 in the spindle has" + ChrCR + "no matching station in the magazine." + ChrCR
                + "Please take it out by hand !"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Spr);
        Einst.Spr = f.Spr;
        Skript().Meldungen.clear();
        Sim.ProtokollLeeren();
        F.Init();
        AllesFraesen();
        ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 10000));
        ASSERT_EQ(Skript().Meldungen.size(), 1);
        EXPECT_EQ(Skript().Meldungen[0].Text, f.Text);
        EXPECT_EQ(Skript().Meldungen[0].Aktion, "OK");
        EXPECT_EQ(Skript().Meldungen[0].Zweiter, TxtAbbrechen.toUpper());
        // Nothing toward the magazine: no lid, no clamp, no move along X or Y.
        const QStringList z = Sim.Zeilen();
        EXPECT_FALSE(z.contains(">11") || z.contains(">31")) << z.join(' ').toStdString();
        EXPECT_TRUE(z.filter(QRegularExpression("^%[^RK].*[XY]")).isEmpty()) << z.join(' ').toStdString();
        EXPECT_TRUE(SimVerlauf(Sim).isEmpty()) << SimVerlauf(Sim).join(' ').toStdString();
        EXPECT_EQ(Sim.WkzInSpindel(), 0);
        EXPECT_EQ(Sim.Spindel(), 0);
        // Tool 4 stays recorded in the spindle; tool 1 stays in its station.
        EXPECT_EQ(WkzInSpindel(), 4);
        EXPECT_EQ(ww.WkzImMagazin(1), 1);
        EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
    }

    // Taken out: the spindle is empty on file, and the job runs with tool 1.
    Einst.Spr = 0;
    Skript().Meldungen.clear();
    Skript().MeldungAntworten.enqueue(true);
    Sim.ProtokollLeeren();
    F.Init();
    AllesFraesen();
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 20000));
    ASSERT_FALSE(Skript().Meldungen.isEmpty());
    EXPECT_TRUE(Skript().Meldungen[0].Text.startsWith("Werkzeug 4 in der Spindel"));
    for (const auto &m : Skript().Meldungen.mid(1))
        if (!m.Text.endsWith("abspeichern ?"))
            ADD_FAILURE() << m.Text.toStdString();
    EXPECT_EQ(SimVerlauf(Sim), (QStringList{"DeckelAuf 0", "Geholt 1", "SpindelAn 1", "Schnitt 1", "SpindelAus 1",
                                            "Abgelegt 1"}));
    EXPECT_EQ(WkzInSpindel(), 0);
    EXPECT_EQ(LetztesWkz, 0);
    EXPECT_EQ(ww.WkzImMagazin(1), 1);
    Dict datei;
    ASSERT_EQ(DatenDateiLaden(MaschDateiName(AktMaschSlot()), "Maschine", datei), LadeErgebnis::Gelesen);
    EXPECT_EQ(datei.Int("WW_WiM", -1), 0);
    EXPECT_EQ(datei.Int("LWz", -1), 0);
}

// A station whose record stops matching its tool during a job: the change
// refuses the station, and the run ends the orderly way, saying so once, with
// the spindle off. A stop of the run during a change says nothing more.
TEST_F(MagazinJobTest, AFailedChangeInAJobIsReportedUnlessTheRunWasStopped)
{
    ClassWkzWechsler &ww = *WkzWechsler;
    for (int32_t t = 1; t <= 2; ++t)
        FraeserEinrichten(*WkzListe[size_t(t)]);
    TestMagazin(ww);
    MagazinInsSim(Sim, ww);
    AktMasch->StartFrsMit = 2;
    Pfad->WkzNr(1);
    PfadAnhaengen(2, 0, 6, 5);
    AktPrj->WkzBereichErmitteln();
    const auto poll = WartenThreadsPoll;
    const auto ohneSpeichern = [] {
        QStringList r;
        for (const auto &m : std::as_const(Skript().Meldungen))
            if (!m.Text.endsWith("abspeichern ?"))
                r << m.Text;
        return r;
    };

    // Tool 2's station changes its record while tool 1 cuts.
    const auto umtragen = [&] {
        if (ww.Station[2]->Radius == 2000 && SimVerlauf(Sim).contains("Schnitt 1"))
            ww.Station[2]->Radius = 2500;
    };
    WartenThreadsPoll = [&] {
        umtragen();
        poll();
    };
    Skript().Meldungen.clear();
    Sim.ProtokollLeeren();
    F.Init();
    AllesFraesen();
    const bool beendet = Pumpen(
        [&] {
            umtragen();
            return Beendet();
        },
        20000);
    WartenThreadsPoll = poll;
    ASSERT_TRUE(beendet);
    EXPECT_EQ(ohneSpeichern(), QStringList{"Probleme beim Werkzeugwechsel !"});
    EXPECT_EQ(SimVerlauf(Sim), (QStringList{"DeckelAuf 0", "Geholt 1", "SpindelAn 1", "Schnitt 1", "SpindelAus 1",
                                            "Abgelegt 1"}));
    EXPECT_EQ(Sim.Spindel(), 0);
    EXPECT_EQ(Sim.Kuehlung(), 0);
    EXPECT_EQ(WkzInSpindel(), 0);
    EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);

    // The same refusal, with the run stopped as the menu stops it once tool 1
    // is back in its station.
    bool gestoppt = false;
    WartenThreadsPoll = [&] {
        if (!gestoppt && WkzInSpindel() == 0 && SimVerlauf(Sim).contains("Abgelegt 1")) {
            gestoppt = true;
            UiRuf(MaschUI.ThreadFraesenStoppen);
        }
        poll();
    };
    Skript().Meldungen.clear();
    Sim.ProtokollLeeren();
    F.Init();
    AllesFraesen();
    const bool gestopptBeendet = Pumpen([&] { return Beendet(); }, 20000);
    WartenThreadsPoll = poll;
    ASSERT_TRUE(gestopptBeendet);
    EXPECT_TRUE(gestoppt);
    EXPECT_EQ(ohneSpeichern(), QStringList{});
    EXPECT_EQ(SimVerlauf(Sim), (QStringList{"Geholt 1", "SpindelAn 1", "Schnitt 1", "SpindelAus 1", "Abgelegt 1"}));
    EXPECT_EQ(Sim.Spindel(), 0);
    EXPECT_EQ(WkzInSpindel(), 0);
}

} // namespace
