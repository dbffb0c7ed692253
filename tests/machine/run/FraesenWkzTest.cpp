// The tool step of a run and the tool length checks, against the driver over
// an in-memory link: motor and tool changes, spindle and coolant, the wait for
// the operator's start, and the clearance and reach of a tool.

#include "FrsSpeicherTest.h"

#include "app/Pfade.h"
#include "common/Sprache.h"
#include "machine/run/FrsPanels.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkzWechsler.h"
#include "storage/EinstStruct.h"
#include "support/ScriptDialoge.h"

#include <QFile>

namespace {

// Fixture with tools 1 and 2 as type-1 cutters at 12000 1/min and tool 3 as type 6 at 500 1/min,
// each with coolant 2, a 40 mm correction, XY feed 1000 and Z feed at 50 %.
class WkzTest : public FrsSpeicherTest
{
protected:
    void SetUp() override
    {
        FrsSpeicherTest::SetUp();
        // Z travel 100 mm, retract 5 mm and material height 10 mm are the numbers the length cases
        // below are built from.
        AktMasch->VerfahrWegMax[2] = 100000;
        AktMasch->WkzRueckzug = 5000;
        // A 12000 1/min tool on this 24000 1/min spindle runs at 50 %, which is why the tests
        // expect DrehzProz 50 and ">P50".
        AktMasch->CMotFrs->DrehzMaxUpm = 24000;
        AktMasch->CMotSaege->DrehzMaxUpm = 24000;
        AktMasch->CMotLaser->DrehzMaxUpm = 1000;
        AktPrj->GroesseZ = 10000;
        // A fresh tool changer, so a test can set its type (1 in the magazine test) without
        // affecting the others.
        MaschEing = std::make_shared<ClassEing>();
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        for (int32_t nr : {1, 2, 3}) {
            ClassWkz &w = *WkzListe[size_t(nr)];
            w.WkzTyp(nr == 3 ? 6 : 1);
            w.DrehzUpm = nr == 3 ? 500 : 12000;
            w.Kuehlmittel = 2;
            w.mKorrektur = 40000;
            w.VorschXY = 1000;
            w.VorschZProz = 50;
        }
        // Cleared last, so only messages raised by the test itself are counted.
        Meldungen().Leeren();
    }

    static ScriptDialoge &Meldungen() { return *ScriptDialoge::Aktiv(); }
    // Only the texts of the shown messages, in order; titles are checked separately where needed.
    QStringList Texte() const
    {
        QStringList r;
        for (const auto &m : ScriptDialoge::Aktiv()->Meldungen)
            r << m.Text;
        return r;
    }

    // A job that changes to tool wkz and mills one path with it.
    void WechselJob(int32_t wkz)
    {
        // Two finishing positions, so the counter below starts at the last one, as JobStarten does
        // with n - 1.
        auto p = PfadAnhaengen(wkz, 0, 0, 2);
        F.ClsFrsPfad = {p};
        // The "W" command carries the tool number, which makes the run go through its tool step
        // before the path.
        FrsBefehle = QStringList{"N,0", "W," + QString::number(wkz), "P,0", "F,2", "E,0", "L,0"};
        FrsPosZaehler = 1;
        F.F_Starten();
    }
};

TEST_F(WkzTest, LengthCheckOfOneTool)
{
    Verbunden = true;
    FrsWkz = WkzListe[1];
    WkzListe[1]->MaxPrjFrsTiefe = 15101;
    // Ten accepting replies, enough for the off commands a failing case sends.
    m_Antworten = QByteArrayList(10, "&");
    struct Fall
    {
        int32_t Korrektur;
        bool Ok;
        const char *Text; // the message, null for none
    } faelle[] = {
        {0, false, "Werkzeug-Korrektur fehlt !"},
        // Retract 5 mm + material 10 mm + 0.1 mm margin: 15100 leaves no clearance.
        {15100, false, "Material zu hoch oder\rWerkzeug zu kurz !"},
        {15101, true, nullptr},
        // Reach 94899 + 15101 - 10000 is exactly the Z travel of 100 mm.
        {94899, true, nullptr},
        {94900, false, "Material zu hoch oder\rWerkzeug zu kurz !"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Korrektur);
        Meldungen().Leeren();
        // Cleared per case so Zeilen() shows only what this check wrote.
        Link->Geschrieben.clear();
        WkzListe[1]->mKorrektur = f.Korrektur;
        EXPECT_EQ(F.WkzKorTesten(1), f.Ok);
        EXPECT_EQ(Texte(), f.Text ? QStringList{f.Text} : QStringList{});
        // A missing correction stops coolant and spindle, whether they ran or not.
        EXPECT_EQ(Zeilen(), f.Korrektur == 0 ? QStringList({">K0", ">P0"}) : QStringList{});
    }
    // With language 1 the same failure reports its English text.
    Einst.Spr = 1;
    SprachTexteSetzen();
    Meldungen().Leeren();
    WkzListe[1]->mKorrektur = 0;
    F.WkzKorTesten(1);
    EXPECT_EQ(Texte(), QStringList{"Tool compensation is missing !"});
}

TEST_F(WkzTest, LengthCheckOfEveryUsedTool)
{
    // Tool 3 is marked unused, so its missing correction below must not be reported.
    for (int32_t nr : {1, 2, 3})
        WkzListe[size_t(nr)]->Verwendet = nr != 3;
    WkzListe[3]->mKorrektur = 0; // not used: no matter
    WkzListe[1]->MaxPrjFrsTiefe = 90000; // fails only the reach, which this check leaves to the run
    EXPECT_TRUE(F.WkzKorWwTesten());
    EXPECT_TRUE(Texte().isEmpty());
    WkzListe[2]->mKorrektur = 0;
    EXPECT_FALSE(F.WkzKorWwTesten());
    WkzListe[2]->mKorrektur = 15100;
    WkzListe[1]->mKorrektur = 0;
    // Messages are not cleared between calls, so the list holds the tool 2 message from the first
    // failing call, then the tool 1 message from this one.
    EXPECT_FALSE(F.WkzKorWwTesten());
    EXPECT_EQ(Texte(), (QStringList{"Werkzeug-Korrektur fehlt !\rWerkzeug " + WkzListe[2]->Name(),
                                    "Werkzeug-Korrektur fehlt !\rWerkzeug " + WkzListe[1]->Name()}));
    // Nothing goes to the controller.
    EXPECT_TRUE(Zeilen().isEmpty());
}

TEST_F(WkzTest, SameMotorAndToolStillActivatesAndStoresIt)
{
    // Motor 0 and tool 1 are already current, so no change message is expected, yet the change is
    // still sent and stored.
    LetzterMotor = 0;
    LetztesWkz = 1;
    Verbunden = true;
    m_Antworten = QByteArrayList(30, "&");
    WechselJob(1);
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteStart; }));
    EXPECT_TRUE(Texte().isEmpty());
    EXPECT_EQ(F.FrsModus(), enFrsMod::WkzWechsel);
    // Overrides back to 100 %, the motor selected in the controller.
    EXPECT_TRUE(Link->Geschrieben.contains(ClassCncNorlu::EchtzeitCode(144)));
    EXPECT_TRUE(Link->Geschrieben.contains(ClassCncNorlu::EchtzeitCode(152)));
    EXPECT_TRUE(Zeilen().contains("$T0"));
    // The tool step writes the machine data file into the temporary data path set by the base
    // fixture.
    EXPECT_TRUE(QFile::exists(PfadDat + "Maschine_1.dat"));
    EXPECT_EQ(DrehzProz, 50);
    // Start mode 0: spindle and coolant stay off until the start.
    EXPECT_FALSE(Zeilen().contains(">P50"));
    EXPECT_TRUE(ProtokollListe.contains("WarteAufStart"));
    EXPECT_EQ(F.LetztWkzNr, 1);
}

TEST_F(WkzTest, MotorChangeIsRefusedWithAMagazine)
{
    // Changer type 1 together with a saw, which needs a different motor, gives the refusal
    // message.
    WkzWechsler->Typ = 1;
    WkzListe[2]->WkzTyp(5); // the saw
    LetztesWkz = 2;
    WechselJob(2);
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
    EXPECT_EQ(Texte(), QStringList{"Motorwechsel bei Werkzeugechsler\nnicht möglich !"});
    // The refusal happens before anything is sent: no motor is stored and no line is written.
    EXPECT_EQ(LetzterMotor, 0);
    EXPECT_TRUE(Zeilen().isEmpty());
}

TEST_F(WkzTest, MotorChangeByHandAsksForTheMotor)
{
    Einst.Spr = 1;
    SprachTexteSetzen();
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        Meldungen().Leeren();
        // The queued answer decides the motor dialog: OK stores motor 2 and waits for the start,
        // cancel ends the run.
        Meldungen().MeldungAntworten.enqueue(ok);
        m_Antworten = QByteArrayList(30, "&");
        LetzterMotor = 0;
        // Tool 3 is already the last tool, so the only question is the motor change for its type.
        LetztesWkz = 3;
        WechselJob(3);
        ASSERT_TRUE(Pumpen([&] { return FrsPhase == FrsPhaseWarteStart || Beendet(); }));
        ASSERT_EQ(Meldungen().Meldungen.size(), 1);
        EXPECT_EQ(Meldungen().Meldungen[0].Titel, "CHANGE SPINDLE");
        EXPECT_EQ(Meldungen().Meldungen[0].Text, "Insert Laser");
        EXPECT_EQ(LetzterMotor, ok ? 2 : 0);
        EXPECT_EQ(FrsPhase, ok ? FrsPhaseWarteStart : FrsPhaseAus);
        F.LaufStoppen();
        // A new project keeps the paths of earlier rounds out of the next job.
        AktPrj = std::make_shared<ClassPrj>();
    }
}

TEST_F(WkzTest, ManualChangeRemindsOfTheCorrectionWhenTheMotorNeedsOne)
{
    for (int32_t korTyp : {0, 1}) {
        SCOPED_TRACE(korTyp);
        Meldungen().Leeren();
        m_Antworten = QByteArrayList(30, "&");
        AktMasch->CMotFrs->KorTyp = korTyp;
        // Last tool 2 and a job with tool 1 forces a manual change, and motor KorTyp 0 adds the
        // correction reminder.
        LetztesWkz = 2;
        WechselJob(1);
        ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteStart; }));
        EXPECT_EQ(Texte(), korTyp == 0 ? QStringList{"Das Werkzeug wurde gewechselt.\rWerkzeugkorrektur erforderlich !"}
                                       : QStringList{});
        EXPECT_EQ(LetztesWkz, 1);
        F.LaufStoppen();
        AktPrj = std::make_shared<ClassPrj>();
    }
}

TEST_F(WkzTest, ExternalStartSwitchesOnAtTheChangeAndGoesOnAtSpeed)
{
    // Start mode 2 switches spindle and coolant on at the change itself, so the last two lines are
    // ">P50" and ">K2" (coolant 2 from SetUp).
    AktMasch->StartFrsMit = 2;
    LetztesWkz = 1;
    m_Antworten = QByteArrayList(30, "&");
    WechselJob(1);
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteStart; }));
    QStringList z = Zeilen();
    EXPECT_EQ(z.mid(z.size() - 2), (QStringList{">P50", ">K2"}));
    // Without the injected input the run stays in the wait for 50 simulated ms.
    Pumpen([] { return false; }, 50);
    EXPECT_EQ(FrsPhase, FrsPhaseWarteStart);
    Link->Einspeisen("<F1,D1\r\n");
    // Two streamed positions mean the job's path has been sent.
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 2; }));
    EXPECT_EQ(F.FrsModus(), enFrsMod::Laeuft);
}

TEST_F(WkzTest, ScreenStartAsksOncePerPress)
{
    LetztesWkz = 1;
    m_Antworten = QByteArrayList(30, "&");
    WechselJob(1);
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteStart; }));
    // No press: no question, nothing switched on.
    Pumpen([] { return false; }, 100);
    EXPECT_TRUE(Meldungen().Meldungen.isEmpty());
    // A press answered with cancel: the question once, then waiting again.
    F.PerMausStarten = true;
    ASSERT_TRUE(Pumpen([&] { return !Meldungen().Meldungen.isEmpty(); }));
    Pumpen([] { return false; }, 100);
    // The press flag is consumed, so a cancelled question is asked only once.
    EXPECT_FALSE(F.PerMausStarten);
    EXPECT_EQ(Texte(), QStringList{"Spindel Eingeschaltet ?"});
    EXPECT_FALSE(Zeilen().contains(">P50"));
    // A press answered OK: spindle and coolant on, then on at speed.
    Meldungen().MeldungAntworten.enqueue(true);
    F.PerMausStarten = true;
    ASSERT_TRUE(Pumpen([&] { return Zeilen().contains(">K2"); }));
    EXPECT_EQ(FrsPhase, FrsPhaseWarteStart);
    // Spindle and coolant are already on; the run goes on only after this input line arrives.
    Link->Einspeisen("<D1\r\n");
    ASSERT_TRUE(Pumpen([] { return FrsPhase != FrsPhaseWarteStart; }));
    EXPECT_EQ(F.FrsModus(), enFrsMod::Laeuft);
}

TEST_F(WkzTest, HeldStartInputWithAFailingCheckShowsOneMessage)
{
    // Start mode 1 takes the start from the machine input, here fed as "<S1" and "<S0".
    AktMasch->StartFrsMit = 1;
    WkzListe[1]->mKorrektur = 0;
    LetztesWkz = 1;
    m_Antworten = QByteArrayList(40, "&");
    WechselJob(1);
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteStart; }));
    Link->Einspeisen("<S1\r\n");
    // The input stays held for 500 ms while the check fails, yet only one message is shown.
    Pumpen([] { return false; }, 500);
    EXPECT_EQ(Texte(), QStringList{"Werkzeug-Korrektur fehlt !"});
    EXPECT_EQ(FrsPhase, FrsPhaseWarteStart);
    // Released and pressed again: a new request, a new message.
    Link->Einspeisen("<S0\r\n");
    Pumpen([] { return false; }, 20);
    Link->Einspeisen("<S1\r\n");
    Pumpen([] { return false; }, 100);
    // Releasing and pressing again gives exactly one more message.
    EXPECT_EQ(Texte().size(), 2);
}

TEST_F(WkzTest, SpindleOffTriesBothAndReportsTheSpeedFailure)
{
    FrsWkz = WkzListe[1];
    // The first line gets the error reply "!5", the second is accepted.
    m_Antworten = {"!5", "&"};
    EXPECT_FALSE(F.DrehzKuehlEinAus(0));
    // Switching off still sends coolant off after the failed spindle line.
    EXPECT_EQ(Zeilen(), (QStringList{">P0", ">K0"}));
    // On: spindle first, and nothing more once it fails.
    Link->Geschrieben.clear();
    m_Antworten = {"!5", "&"};
    EXPECT_FALSE(F.DrehzKuehlEinAus(1));
    // Switching on sends the spindle line first and stops after its failure, so coolant is never
    // sent.
    EXPECT_EQ(Zeilen(), QStringList{">P50"});
}

TEST_F(WkzTest, SpeedDisplayOfTheRunsTool)
{
    QString posit = "alt", wkz = "alt";
    FrsPanels.LabFrsDrehz = [&](const QString &t) { posit = t; };
    FrsPanels.LabWkzDrehz = [&](const QString &t) { wkz = t; };
    // With no run tool the labels are left untouched.
    F.AnzeigenDrehz();
    EXPECT_EQ(posit, "alt");
    FrsWkz = WkzListe[1];
    F.AnzeigenDrehz();
    // Speed and percentage joined by "\r", the same text on both labels.
    EXPECT_EQ(posit, "12000\r50");
    EXPECT_EQ(wkz, posit);
}

TEST_F(WkzTest, PathFeedShareInSinglePrecision)
{
    struct Fall
    {
        int32_t Prozent, XY, Z;
    } faelle[] = {{100, 1000, 500}, {70, 699, 349}, {50, 500, 250}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Prozent);
        auto p = PfadAnhaengen(1, 0, 0, 1);
        p->WkzVorschubProz = f.Prozent;
        F.ClsFrsPfad = {p};
        F.F_BefPfad(0);
        EXPECT_EQ(Treiber->VorschXY, f.XY);
        EXPECT_EQ(Treiber->VorschZ, f.Z);
    }
}

TEST_F(WkzTest, PathLabelCountsTheJobsPaths)
{
    QString text;
    // Label slot 3 carries the path count; the other slots are ignored.
    FrsPanels.LabNutzPfad = [&](int32_t i, const QString &t) {
        if (i == 3)
            text = t;
    };
    auto p = PfadAnhaengen(1, 0, 0, 1);
    F.ClsFrsPfad = std::vector<std::shared_ptr<ClassPfad>>(17, p);
    // Index 16 of 17 paths shows as "17 von 17", a one-based position out of the job's path count.
    F.F_BefPfad(16);
    EXPECT_EQ(text, "17 von 17");
}

} // namespace
