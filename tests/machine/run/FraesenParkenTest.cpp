// Pause, park and resume, the start, pause and continue controls, and the
// report of overrides changed while a tool was cutting.

#include "FrsSpeicherTest.h"

#include "common/ClassOval.h"
#include "common/Sprache.h"
#include "machine/run/FrsPanels.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMotor.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/ScriptDialoge.h"

#include <QFile>

namespace {

// Each case feeds tool, start mode, phase and machine status to StartPauseWeiterBerechnen and
// checks every value it returns; the table covers screen start (0), cycle start (1), external
// start (2), an unknown mode and a laser.
TEST(StartPauseWeiter, ValuesByStartModeToolPhaseAndStatus)
{
    ClassWkz fraeser(1);
    fraeser.mWkzTyp = 1;
    fraeser.mKorrektur = 30000;
    ClassWkz laser(2);
    laser.mWkzTyp = 6;
    // ohneKor differs from fraeser only in having no mKorrektur; in the table it is the one
    // external-caption case whose InfoWkzStartEnabled stays false.
    ClassWkz ohneKor(3);
    ohneKor.mWkzTyp = 1;
    // Captions come from the texts loaded here, so this runs before the first calculation; the
    // German strings below are what the starting Einst.Spr yields.
    SprachTexteSetzen();
    struct Fall
    {
        const char *Name;
        const ClassWkz *Wkz;
        int32_t Start;
        int64_t Phase;
        int32_t Status;
        bool Eingang, WeiterEnabled;
        const char *InfoWkz, *InfoWeiter;
        bool InfoWkzEnabled;
        const char *Pause;
        const char *InfoPause; // null: hidden
    } faelle[] = {
        {"screen, running", &fraeser, 0, FrsPhasePos, 1, false, false, "", "", false, "Pause", nullptr},
        {"screen, parked", &fraeser, 0, FrsPhasePause, 1, false, true, "", "", false, "Abbrechen", "PAUSIERT"},
        {"cycle start", &fraeser, 1, FrsPhasePos, 1, true, false, "Fräsen Start mit;[Cycle Start]",
         "Weiter mit;[Cycle Start]", true, "Pause", nullptr},
        {"external", &fraeser, 2, FrsPhasePos, 8, true, false, "Fräsen Start mit;[Extern Start]",
         "Weiter mit;[Extern Start]", true, "Pause", "CYCLE HOLD"},
        // A start mode outside 0..2 reads as external too.
        {"unknown start", &ohneKor, 7, FrsPhasePause, 8, true, false, "Fräsen Start mit;[Extern Start]",
         "Weiter mit;[Extern Start]", false, "Abbrechen", "PAUSIERT"},
        // A laser is started on the screen whatever the mode.
        {"laser", &laser, 1, FrsPhasePause, 1, false, true, "", "", false, "Abbrechen", "PAUSIERT"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        const StartPauseWeiterWerte w = StartPauseWeiterBerechnen(f.Wkz, f.Start, f.Phase, f.Status);
        EXPECT_EQ(w.EingangStart, f.Eingang);
        EXPECT_EQ(w.ButFrsWeiterEnabled, f.WeiterEnabled);
        EXPECT_EQ(w.InfoWkzStartCaption, f.InfoWkz);
        EXPECT_EQ(w.InfoFrsWeiterCaption, f.InfoWeiter);
        EXPECT_EQ(w.InfoWkzStartEnabled, f.InfoWkzEnabled);
        EXPECT_EQ(w.ButFrsPauseCaption, f.Pause);
        // A null InfoPause stands for a hidden label, and a hidden label must also have an empty
        // caption.
        EXPECT_EQ(w.InfoFrsPauseVisible, f.InfoPause != nullptr);
        EXPECT_EQ(w.InfoFrsPauseCaption, f.InfoPause ? f.InfoPause : "");
    }
    // Changing Einst.Spr alone changes nothing; the texts are reloaded before the paused
    // cycle-start case is computed again, which then gives English captions.
    Einst.Spr = 1;
    SprachTexteSetzen();
    const StartPauseWeiterWerte w = StartPauseWeiterBerechnen(&fraeser, 1, FrsPhasePause, 1);
    EXPECT_EQ(w.InfoWkzStartCaption, "Milling start with;[Cycle Start]");
    EXPECT_EQ(w.InfoFrsWeiterCaption, "Continue with;[Cycle Start]");
    EXPECT_EQ(w.ButFrsPauseCaption, "Abort");
    EXPECT_EQ(w.InfoFrsPauseCaption, "PAUSED");
}

class ParkenTest : public FrsSpeicherTest
{
protected:
    void SetUp() override
    {
        FrsSpeicherTest::SetUp();
        // A fresh input object for each test, so only the input records fed by a test decide what
        // ParkenWeiter sees.
        MaschEing = std::make_shared<ClassEing>();
        FrsWkz = WkzListe[1];
        FrsWkz->WkzTyp(1);
        ScriptDialoge::Aktiv()->Leeren();
    }
    // Single-byte writes are the real-time codes. The byte goes through unsigned char so that
    // codes above 127 (128, 129, 130, 132) come out positive rather than negative.
    QList<int> Codes() const
    {
        QList<int> r;
        for (const QByteArray &b : std::as_const(Link->Geschrieben))
            if (b.size() == 1)
                r << static_cast<unsigned char>(b.at(0));
        return r;
    }
};

// With status 1 only 128 is written; with status 8 (cycle hold) 132 goes first, then 128, so the
// hold is released before parking. The mode becomes Geparkt at once.
TEST_F(ParkenTest, ParkingFromACycleHoldReleasesItFirst)
{
    for (int32_t status : {1, 8}) {
        SCOPED_TRACE(status);
        Link->Geschrieben.clear();
        MaschStatusSetzen(status);
        F.FrsModus(enFrsMod::Laeuft);
        F.ParkenStarten();
        EXPECT_EQ(Codes(), status == 8 ? QList<int>({132, 128}) : QList<int>{128});
        EXPECT_EQ(F.FrsModus(), enFrsMod::Geparkt);
        // The phase follows the controller's report, not the button.
        EXPECT_EQ(FrsPhase, FrsPhaseAus);
    }
}

TEST_F(ParkenTest, ContinueDecidesByTheStartMode)
{
    // The table: mode 2 continues on input F1, mode 1 on S1, and mode 0 asks and follows the
    // answer. Mode 5 continues on neither, even with both inputs on, and asks nothing.
    struct Fall
    {
        int32_t Start;
        const char *Eingaenge; // input record fed first
        bool Antwort;          // to the question of start mode 0
        bool Weiter;
    } faelle[] = {
        {2, "<F1", false, true}, {2, "<F0", false, false}, {1, "<S1", false, true},
        {1, "<S0", false, false}, {0, "<S1", true, true},   {0, "<S1", false, false},
        {5, "<S1,F1", true, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Start);
        AktMasch->StartFrsMit = f.Start;
        // The record is fed and polled so the input state is already set when ParkenWeiter reads
        // it.
        Link->Einspeisen(QByteArray(f.Eingaenge) + "\r\n");
        WartenSeriellPoll();
        Link->Geschrieben.clear();
        ScriptDialoge::Aktiv()->Leeren();
        // The answer is queued before the call; only mode 0 shows a dialog and uses it, as the
        // dialog count checks.
        ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(f.Antwort);
        F.FrsModus(enFrsMod::Geparkt);
        // ParkenWeiter acts only in the pause phase; no controller report arrives here, so the
        // phase is set by hand.
        FrsPhase = FrsPhasePause;
        F.ParkenWeiter();
        // 129 is the continue code, written only when the run resumes.
        EXPECT_EQ(Codes(), f.Weiter ? QList<int>{129} : QList<int>{});
        EXPECT_EQ(F.FrsModus(), f.Weiter ? enFrsMod::Laeuft : enFrsMod::Geparkt);
        EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), f.Start == 0 ? 1 : 0);
    }
    // Outside a pause nothing happens.
    FrsPhase = FrsPhasePos;
    Link->Geschrieben.clear();
    F.ParkenWeiter();
    EXPECT_TRUE(Codes().isEmpty());
}

TEST_F(ParkenTest, CancelWhileParkedEndsTheRun)
{
    Verbunden = true;
    m_Antworten = QByteArrayList(20, "&");
    JobStarten(10);
    ASSERT_TRUE(Pumpen([&] { return m_Positionen >= 2; }));
    Link->Einspeisen("/P:3\r\n");
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhasePause; }));
    // "No" keeps the pause.
    F.ParkenGanzAbbrechen();
    EXPECT_EQ(FrsPhase, FrsPhasePause);
    EXPECT_TRUE(F.ThreadFraesen.Laeuft());
    // "Yes": cancel code, spindle and coolant off, the page at rest.
    AktMasch->WkzWechselPos = {0, 0};
    KeepAlive = "/I\r\n";
    Link->Einspeisen("/I\r\n");
    WartenSeriellPoll();
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    F.ParkenGanzAbbrechen();
    // 130 is the cancel code; >K0 and >P0 are the coolant and spindle lines.
    EXPECT_TRUE(Codes().contains(130));
    EXPECT_TRUE(Zeilen().contains(">K0"));
    EXPECT_TRUE(Zeilen().contains(">P0"));
    EXPECT_FALSE(F.ThreadFraesen.Laeuft());
    EXPECT_EQ(FrsPhase, FrsPhaseAus);
    EXPECT_EQ(F.FrsModus(), enFrsMod::Abgebrochen);
    EXPECT_TRUE(MenuAn);
    // The part's oval is moved far out of view.
    EXPECT_LT(F.OvalTeil->x(), -10000);
    // A late park report finds no run.
    const int vorher = m_Positionen;
    Link->Einspeisen("/P:7\r\n");
    Pumpen([] { return false; }, 200);
    EXPECT_EQ(FrsPhase, FrsPhaseAus);
    EXPECT_EQ(m_Positionen, vorher);
}

// Worked numbers: XY 20000 reads as 20.0 mm/s and Z at 25 % as 5.0; at 120 % they become 24.0 and
// 6.0. The speed is 12000 of 24000, so 50 %; 60 % gives 14400. LetztWkzNr 1 marks a tool change in
// this run.
TEST_F(ParkenTest, OverrideReportOffersTheNewFeedAndSpeed)
{
    FrsWkz->VorschXY = 20000;
    FrsWkz->VorschZProz = 25;
    AktMasch->CMotFrs->DrehzMaxUpm = 24000;
    FrsWkz->DrehzUpm = 12000;
    F.LetztWkzNr = 1;
    VorschubProz = 120;
    F.NeueOverrideDrehzProz = 60;
    // Yes to the feed and no to the speed, so only VorschXY takes the new value (24000) and
    // DrehzUpm keeps 12000.
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(false);
    F.WkzDatenGeandert();
    const auto &m = ScriptDialoge::Aktiv()->Meldungen;
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].Titel, "Vorschub wurde verändert !");
    EXPECT_EQ(m[0].Text, "Von : \r100 %   XY 20.0  Z 5.0 mm/Sek\rNach : \r120 %   XY 24.0  Z 6.0 mm/Sek\r\r"
                         "Im Projekt abspeichern ?");
    EXPECT_EQ(m[0].Aktion, TxtUebernehmen.toUpper());
    EXPECT_EQ(m[1].Titel, "Drehzahl wurde verändert !");
    EXPECT_EQ(m[1].Text, "Von : \r50 %   12000 1/min\rNach : \r60 %   14400 1/min\r\rIm Projekt abspeichern ?");
    EXPECT_EQ(FrsWkz->VorschXY, 24000);
    EXPECT_EQ(FrsWkz->DrehzUpm, 12000);
    // Taken over, marked and saved at once.
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_FALSE(WkzGeaendert());
    // Taking a value over writes the tool's file under PfadDat.
    EXPECT_TRUE(QFile::exists(PfadDat + "Werkzeug_1.dat"));
}

// XY 5000 and Z at 10 % read as 5.0 and .5 mm/s. A speed of 50 % equals 12000 of 24000, so it
// brings no speed dialog; 70 % brings one. No answers are queued, so nothing is taken over and no
// file is written.
TEST_F(ParkenTest, OverrideReportOnlyForWhatChanged)
{
    FrsWkz->VorschXY = 5000;
    FrsWkz->VorschZProz = 10;
    AktMasch->CMotFrs->DrehzMaxUpm = 24000;
    FrsWkz->DrehzUpm = 12000;
    struct Fall
    {
        int32_t LetztWkz, Vorschub, Drehz;
        int Dialoge;
        const char *Text; // of the first dialog
    } faelle[] = {
        // Z never below 0.1 mm/s.
        {1, 1, 50, 1, "Von : \r100 %   XY 5.0  Z .5 mm/Sek\rNach : \r1 %   XY .1  Z .1 mm/Sek\r\r"
                      "Im Projekt abspeichern ?"},
        {1, 100, 50, 0, nullptr},
        {1, 100, 70, 1, nullptr},
        // No tool change in this run: no report.
        {-1, 130, 70, 0, nullptr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Vorschub);
        ScriptDialoge::Aktiv()->Leeren();
        F.LetztWkzNr = f.LetztWkz;
        VorschubProz = f.Vorschub;
        F.NeueOverrideDrehzProz = f.Drehz;
        F.WkzDatenGeandert();
        EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), f.Dialoge);
        if (f.Text) {
            EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.value(0).Text, f.Text);
        }
        EXPECT_EQ(FrsWkz->VorschXY, 5000);
    }
    EXPECT_FALSE(WkzGeaendert());
    EXPECT_FALSE(QFile::exists(PfadDat + "Werkzeug_1.dat"));
}

// With no offsets, the turn maps the machine position back into the copy: 0 keeps (5000, 2000); 1
// gives x = MY, y = -MX; 3 gives x = -MY, y = MX; 2 negates both. Turn 4 leaves x and y at the 77
// and 88 they came in with.
TEST_F(ParkenTest, MachinePositionIntoTheCopy)
{
    AktPrj->MatPos = {0, 0};
    FrsNutzen = std::make_shared<ClassNutzen>();
    struct Fall
    {
        int32_t Dreh, MX, MY, X, Y;
    } faelle[] = {
        {1, -2000, 5000, 5000, 2000},
        {3, 2000, -5000, 5000, 2000},
        {2, -5000, -2000, 5000, 2000},
        {0, 5000, 2000, 5000, 2000},
        // A turn outside 0..3 leaves the values as they came.
        {4, 1, 2, 77, 88},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Dreh);
        FrsNutzen->Dreh = f.Dreh;
        PosMasch = {f.MX, f.MY, 0};
        int32_t x = 77, y = 88;
        F.PosMaschToPrj(x, y);
        EXPECT_EQ(x, f.X);
        EXPECT_EQ(y, f.Y);
    }
    // The motor offset, the copy's place and the sheet's place come off.
    FrsNutzen->Dreh = 0;
    FrsNutzen->XP = 100;
    FrsNutzen->YP = 200;
    AktPrj->MatPos = {1000, 2000};
    FrsWkz->CMot->Offset = {10, 20};
    PosMasch = {5000, 6000, 0};
    int32_t x = 0, y = 0;
    F.PosMaschToPrj(x, y);
    // Each offset is subtracted: 5000 - 10 - 100 - 1000 = 3890 for x, and the same pattern for y.
    EXPECT_EQ(x, 5000 - 10 - 100 - 1000);
    EXPECT_EQ(y, 6000 - 20 - 200 - 2000);
}

} // namespace
