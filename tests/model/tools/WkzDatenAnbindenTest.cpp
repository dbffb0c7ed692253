// The machine, tool and correction files through the models they hold.
#include "ToolsFixture.h"

#include "model/tools/WkzDatenAnbinden.h"
#include "storage/MaschDateien.h"
#include "storage/MaschDaten.h"
#include "storage/WkzDaten.h"

#include <QTextStream>

class WkzDatenAnbindenTest : public ToolsTest
{
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        // This runs after the base SetUp, so PfadDat already points into the temporary folder when
        // the tool data is bound.
        WkzDatenAnbinden();
    }
    void Schreiben(const QString &name, const QString &text)
    {
        // Stages a raw file in the data folder, so a load can be tested against text the code
        // never wrote.
        QFile f(PfadDat + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    static Dict Gespeichert()
    {
        // MaschSpeichern fills DictMasch. Comparing two such dicts checks that a load followed by
        // a save loses nothing.
        MaschSpeichern(true);
        return DictMasch;
    }
};

TEST_F(WkzDatenAnbindenTest, MachineWithMotorsAndMagazineSurvivesItsFile)
{
    // The file number is the machine number plus one: machine 2 is stored as Maschine_3.dat,
    // machine 0 as Maschine_1.dat.
    MaschLaden(2); // no file yet: defaults, written at once
    ASSERT_EQ(AktMasch->Nr, 2);
    EXPECT_TRUE(QFile::exists(PfadDat + "Maschine_3.dat"));
    EXPECT_EQ(AktMasch->WkzRueckzug, 2000);
    EXPECT_EQ(AktMasch->CMotLaser->HochlaufDauer, 1);

    AktMasch->Name("Portal");
    AktMasch->VerfahrWegMax = {600000, 400000, 120000};
    AktMasch->CMotFrs->DrehzMaxUpm = 24000;
    AktMasch->CMotSaege->SaegeAchse = 1;
    WkzWechsler->Typ = 2;
    WkzWechsler->Format = 6;
    WkzWechsler->StationenSetzen(3);
    WkzWechsler->Station[2]->WkzNr = 9;
    WkzWechsler->Station[2]->WkzTyp = 2;
    WkzWechsler->Station[2]->SpitzenWinkel = 30;
    WkzInSpindelSetzen(9);
    const Dict vorher = Gespeichert();

    // The magazine and last tool are reset, so the values checked after the reload can only come
    // from the file.
    WkzWechsler = std::make_shared<ClassWkzWechsler>();
    LetztesWkz = 0;
    MaschLaden(2);
    EXPECT_EQ(AktMasch->Name(), "Portal");
    EXPECT_EQ(AktMasch->CMotFrs->DrehzMaxUpm, 24000);
    EXPECT_EQ(WkzWechsler->Station[2]->SpitzenWinkel, 30);
    // Richtung is not among the magazine's keys, so -2 is worked out again on load from the stored
    // magazine values.
    EXPECT_EQ(WkzWechsler->Richtung, -2);
    EXPECT_EQ(LetztesWkz, 9);
    EXPECT_EQ(Gespeichert(), vorher);
}

TEST_F(WkzDatenAnbindenTest, DamagedMachineFileLoadsWithDefaults)
{
    // Each damaged value falls back to its default or to 0 (a non-number, a negative count,
    // out-of-range indices). The line without a colon and the cut-off last line are passed over.
    Schreiben("Maschine_1.dat", "Norlu_Maschine:---\r\nNam:Alt\r\nX_StU:abc\r\nWW_Anz:-9\r\nWW_Frm:99\r\n"
                                "WW_WiM:4711\r\nLWz:77\r\nIvP:3\r\nM1_SAc:5\r\nkaputt ohne Doppelpunkt\r\nZ_V");
    MaschLaden(0);
    EXPECT_EQ(AktMasch->Name(), "Alt");
    EXPECT_EQ(AktMasch->StepsUmdr[0], 0); // as read; the axis test raises it when shown
    EXPECT_EQ(AktMasch->VerfahrWegMax[2], 100000);
    EXPECT_EQ(WkzWechsler->AnzStationen, 0);
    EXPECT_EQ(WkzWechsler->Format, 0);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_EQ(LetztesWkz, 0);
    EXPECT_EQ(AktMasch->InvPls, 0);
    EXPECT_EQ(AktMasch->CMotSaege->SaegeAchse, 0);
    AktMasch->DatenAnzeigen();
    EXPECT_EQ(AktMasch->StepsUmdr[0], 100);
}

TEST_F(WkzDatenAnbindenTest, ToolTableSurvivesItsFile)
{
    MaschLaden(0);
    AktMasch->CMotLaser->LaserPoint = {200, 200};
    // With no tool file, WkzLaden creates fresh tools with Z feed 100 and one cutting edge.
    WkzLaden(); // no file: fresh tools, written at once
    EXPECT_TRUE(QFile::exists(PfadDat + "Werkzeug_1.dat"));
    EXPECT_EQ(Wkz(7).VorschZProz, 100);
    EXPECT_EQ(Wkz(7).AnzSchneiden, 1);

    Wkz(7).WkzTyp(2);
    Wkz(7).Radius = 250;
    Wkz(7).SpitzenWinkel = 30;
    Wkz(7).Farbe = 12;
    Wkz(7).Verriegelt = true;
    Wkz(12).WkzTyp(6);
    Wkz(12).Radius = 100;
    WkzSpeichern(true);
    const Dict vorher = DictWkz;

    // A new list drops everything in memory, so the checks below see only what WkzLaden read.
    WkzListe = WkzListeNeu();
    WkzLaden();
    EXPECT_EQ(Wkz(7).Radius, 250);
    EXPECT_EQ(Wkz(7).SpitzenWinkel, 30);
    EXPECT_EQ(Wkz(7).Farbe, 12);
    EXPECT_TRUE(Wkz(7).Verriegelt);
    // The motor is not stored; the laser kind picks the machine's laser motor on load.
    EXPECT_EQ(Wkz(12).CMot, AktMasch->CMotLaser);
    EXPECT_EQ(Wkz(0).WkzTyp(), 0);
    WkzSpeichern(true);
    EXPECT_EQ(DictWkz, vorher);
}

TEST_F(WkzDatenAnbindenTest, CorrectionsTravelInTheirOwnFile)
{
    MaschLaden(0);
    AktMasch->CMotFrs->KorTyp = 1; // measured corrections stay stored
    WkzLaden();
    Wkz(4).WkzTyp(1);
    Wkz(4).Korrektur(-350);
    EXPECT_TRUE(WkzKorSpeichern());
    // The correction in memory is cleared, so only the correction file can restore the -350.
    Wkz(4).mKorrektur = 0;
    WkzKorLaden();
    EXPECT_EQ(Wkz(4).Korrektur(), -350);
    EXPECT_FALSE(WkzKorGeaendert());
}

// A length measured in the magazine stays after a restart, whatever the
// motor's correction kind; without a magazine "always required" drops it.
TEST_F(WkzDatenAnbindenTest, StoredCorrectionIsKeptWhereNoToolIsChangedByHand)
{
    // Without a magazine, KorTyp 0 drops the stored length, while KorTyp 1 keeps it. With a
    // magazine, it is kept even under KorTyp 0.
    struct Fall
    {
        int32_t Magazin;
        int32_t KorTyp;
        int32_t Erwartet;
        const char *Anzeige;
    };
    const Fall faelle[] = {
        {0, 0, 0, ".00"},
        {0, 1, 20000, "20.00"},
        {1, 0, 20000, "20.00"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "magazine " << f.Magazin << " KorTyp " << f.KorTyp);
        MaschLaden(0);
        WkzLaden();
        Wkz(1).WkzTyp(1);
        Wkz(1).Korrektur(20000);
        ASSERT_TRUE(WkzKorSpeichern());
        AktMasch->CMotFrs->KorTyp = f.KorTyp;
        WkzWechsler->Typ = f.Magazin;
        Wkz(1).mKorrektur = 0;
        WkzKorLaden();
        EXPECT_EQ(Wkz(1).Korrektur(), f.Erwartet);
        EXPECT_EQ(Wkz(1).AnzeigeWerte().Korrektur, f.Anzeige);
        // Loading leaves the file as it was.
        EXPECT_FALSE(WkzKorGeaendert());
        // The magazine kind goes back to 0, so the next row starts without a magazine.
        WkzWechsler->Typ = 0;
    }
}
