/*
 * Tests the loading and saving of the machine, tool and tool-correction files. SetUp ties the
 * storage hooks in MaschDaten and WkzDaten to the test's own machine record and 51 tool records.
 * It points PfadDat at a temporary folder and installs lambdas that fill or read the shared
 * dictionaries and append to ablauf. Each test can then check which files were written, in what
 * order and with which bytes. The cases cover first starts, round trips, unforced saves, failed
 * writes, foreign or unreadable files and slots outside the five machines.
 */
#include "storage/MaschDateien.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "storage/MaschDaten.h"
#include "storage/WkzDaten.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stand-ins for the machine and tool records: a few fields each, written and
// read the way the models do (own keys, defaults for missing ones).
struct TestMasch
{
    int32_t Nr = 0;
    QString Name;
    // Starts at 0 while DictAuslesen falls back to 300000, so a default load is visible.
    int32_t Weg = 0;
    // Counts MotorenStandard calls: a first start expects 1, a load from an existing file expects
    // 0.
    int32_t MotorenNeu = 0;
};
struct TestWkz
{
    int32_t Typ = 1;
    int32_t Rad = 1500;
    int32_t Kor = 0;
    // KorBleibt reports true while this is nonzero; 0 makes a loaded correction drop to 0.
    int32_t KorTyp = 1;
};

class MaschDateienTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    TestMasch masch;
    // Index 0 is handled by Wkz0Setzen; indices 1 to 50 are the tools written to the files.
    std::vector<TestWkz> wkz = std::vector<TestWkz>(51);
    QStringList ablauf; // which file each write went to

    void SetUp() override
    {
        // Every path the storage code builds here starts from PfadDat, so all files land in the
        // temporary folder.
        PfadDat = dir.path() + "/Dat/";
        MaschDaten.Nr = [this] { return masch.Nr; };
        // Replaces the whole record, so MotorenNeu and the other unread fields restart from zero
        // on each load.
        MaschDaten.Erzeugen = [this](int32_t s) { masch = TestMasch(); masch.Nr = s; };
        MaschDaten.DictErstellen = [this] {
            DictMasch.Set("M_Nam", masch.Name);
            DictMasch.Set("M_Weg", masch.Weg);
            ablauf << "Maschine";
        };
        MaschDaten.DictAuslesen = [this] {
            masch.Name = DictMasch.Value("M_Nam", "Neu");
            masch.Weg = DictMasch.Int("M_Weg", 300000);
        };
        MaschDaten.MotorenStandard = [this] { ++masch.MotorenNeu; };
        WkzDaten.DictErstellen = [this](int32_t i, Dict &d) {
            // Logs once per tool-file write, on tool 1, not once per tool.
            if (i == 1)
                ablauf << "Werkzeug";
            const QString n = QString::number(i);
            // The begin and end markers frame each tool's block; the first-start test checks them
            // at the file's start and end.
            d.Set("Wkz_Anf_" + n, "---");
            d.Set("W" + n + "_Typ", wkz[i].Typ);
            d.Set("W" + n + "_Rad", wkz[i].Rad);
            d.Set("Wkz_End_" + n, "---");
        };
        WkzDaten.DictAuslesen = [this](int32_t i, const Dict &d) {
            const QString n = QString::number(i);
            wkz[i].Typ = d.Int("W" + n + "_Typ", 1);
            wkz[i].Rad = d.Int("W" + n + "_Rad", 1500);
        };
        WkzDaten.Wkz0Setzen = [this] { wkz[0].Typ = 0; };
        // Korrektur is read per tool when the correction file is written, so the single log entry
        // comes from tool 1.
        WkzDaten.Korrektur = [this](int32_t i) {
            if (i == 1)
                ablauf << "Wkz_Kor";
            return wkz[i].Kor;
        };
        // Unlike KorrekturLaden, this also sets the correction flag.
        WkzDaten.KorrekturSetzen = [this](int32_t i, int32_t v) { wkz[i].Kor = v; WkzKorGeaendert(true); };
        WkzDaten.KorrekturLaden = [this](int32_t i, int32_t v) { wkz[i].Kor = v; };
        WkzDaten.KorBleibt = [this](int32_t i) { return wkz[i].KorTyp != 0; };
    }
    // Builds the exact correction-file bytes: header, Anz:50, one W<i>_Kor line for tools 1 to 50,
    // then the end marker, all with CRLF. Only tool 7 gets the given value, so KorDatei(150) has
    // W7_Kor:150 and 49 lines with 0.
    QByteArray KorDatei(int32_t sieben)
    {
        QByteArray s = "Norlu_WKZKOR:---\r\nAnz:50\r\n";
        for (int i = 1; i <= 50; ++i)
            s += "W" + QByteArray::number(i) + "_Kor:" + QByteArray::number(i == 7 ? sieben : 0) + "\r\n";
        return s + "END----:---\r\n";
    }
};

} // namespace

TEST_F(MaschDateienTest, FirstStartCreatesTheThreeFilesFromDefaults)
{
    wkz[0].Typ = 4;
    // The correction is overwritten from the freshly written default file, so 99 becomes 0.
    wkz[3].Kor = 99;
    MaschLaden(0);
    WkzLaden();
    WkzKorLaden();
    EXPECT_EQ(ablauf, (QStringList{"Maschine", "Werkzeug", "Wkz_Kor"}));
    // Slot 0 is stored as file number 1.
    EXPECT_EQ(DateiLesen(PfadDat + "Maschine_1.dat"),
              QByteArray("Norlu_Maschine:---\r\nM_Nam:Neu\r\nM_Weg:300000\r\nEND----:---\r\n"));
    const QByteArray werkzeuge = DateiLesen(PfadDat + "Werkzeug_1.dat");
    EXPECT_TRUE(werkzeuge.startsWith("Norlu_WKZ:---\r\nWkz_Anf_1:---\r\nW1_Typ:1\r\nW1_Rad:1500\r\nWkz_End_1:---\r\n"));
    EXPECT_TRUE(werkzeuge.endsWith("Wkz_End_50:---\r\nEND----:---\r\n"));
    EXPECT_EQ(DateiLesen(PfadDat + "Wkz_Kor_1.dat"), KorDatei(0));
    EXPECT_EQ(wkz[0].Typ, 0);
    EXPECT_EQ(wkz[3].Kor, 0);
    EXPECT_EQ(masch.MotorenNeu, 1);
    // Writing defaults on a first start leaves all three flags cleared.
    EXPECT_FALSE(MaschGeaendert() || WkzGeaendert() || WkzKorGeaendert());
}

TEST_F(MaschDateienTest, EachSlotReadsBackWhatItWrote)
{
    // Slot 2 maps to Maschine_3.dat, checked below.
    MaschLaden(2);
    // The colon in the value checks that the key separator survives a round trip.
    masch.Name = "Portal: 2";
    masch.Weg = 612000;
    wkz[5].Typ = 6;
    wkz[5].Rad = 100;
    wkz[7].Kor = -250;
    ASSERT_TRUE(MaschSpeichern(true));
    ASSERT_TRUE(WkzSpeichern(true));
    // WkzKorSpeichern has no force argument, so the flag is set by hand to make it write.
    WkzKorGeaendert(true);
    ASSERT_TRUE(WkzKorSpeichern());
    EXPECT_TRUE(QFile::exists(PfadDat + "Maschine_3.dat"));
    EXPECT_FALSE(QFile::exists(PfadDat + "Maschine_1.dat"));

    MaschLaden(0); // another slot: defaults
    EXPECT_EQ(masch.Name, "Neu");
    // Fresh tools, so the values below can only come from the files.
    wkz = std::vector<TestWkz>(51);
    MaschLaden(2);
    WkzLaden();
    WkzKorLaden();
    EXPECT_EQ(Einst.LMN, 2);
    EXPECT_EQ(masch.Name, "Portal: 2");
    EXPECT_EQ(masch.Weg, 612000);
    // Erzeugen reset it, and MotorenStandard did not run because the file exists.
    EXPECT_EQ(masch.MotorenNeu, 0);
    EXPECT_EQ(wkz[5].Typ, 6);
    EXPECT_EQ(wkz[5].Rad, 100);
    EXPECT_EQ(wkz[7].Kor, -250);
    // Loading corrections from a file leaves them unmarked.
    EXPECT_FALSE(WkzKorGeaendert());
}

TEST_F(MaschDateienTest, ACorrectionCountsOnlyOnAMotorWithCorrection)
{
    for (int32_t korTyp : {1, 0}) {
        SCOPED_TRACE(korTyp);
        // Rewritten each pass so both passes start from the same file.
        DateiSchreiben(PfadDat + "Wkz_Kor_1.dat", KorDatei(150));
        wkz[7].KorTyp = korTyp;
        wkz[7].Kor = 3;
        WkzKorLaden();
        // With KorTyp 1 the file's 150 is taken; with 0 the correction becomes 0, not 150 and not
        // the earlier 3.
        EXPECT_EQ(wkz[7].Kor, korTyp ? 150 : 0);
        EXPECT_FALSE(WkzKorGeaendert());
        EXPECT_EQ(DateiLesen(PfadDat + "Wkz_Kor_1.dat"), KorDatei(150)); // kept until the next write
    }
}

TEST_F(MaschDateienTest, AFileOfAnotherKindIsKeptBesideAndReplaced)
{
    // The correction file's header holds "_WKZKOR:", not "_WKZ:", and the other way round.
    const QByteArray wkzKopf = "Norlu_WKZ:---\r\nW7_Kor:150\r\n";
    // Each file gets the other kind's content, so both header checks must reject.
    DateiSchreiben(PfadDat + "Wkz_Kor_1.dat", wkzKopf);
    DateiSchreiben(PfadDat + "Werkzeug_1.dat", KorDatei(150));
    wkz[7].Kor = 5;
    wkz[9].Rad = 1;
    WkzLaden();
    WkzKorLaden();
    // The rejected correction file is replaced by defaults, so tool 7 gets 0 instead of 150 or 5.
    EXPECT_EQ(wkz[7].Kor, 0);
    EXPECT_EQ(wkz[9].Rad, 1500);
    EXPECT_EQ(DateiLesen(PfadDat + "Wkz_Kor_1.dat"), KorDatei(0));
    // The rejected file is kept byte for byte under its name with .bak added.
    EXPECT_EQ(DateiLesen(PfadDat + "Wkz_Kor_1.dat.bak"), wkzKopf);
    EXPECT_EQ(DateiLesen(PfadDat + "Werkzeug_1.dat.bak"), KorDatei(150));
    EXPECT_TRUE(DateiLesen(PfadDat + "Werkzeug_1.dat").startsWith("Norlu_WKZ:---\r\n"));
}

TEST_F(MaschDateienTest, UnforcedSavesWriteOnlyWhatIsMarked)
{
    EXPECT_TRUE(MaschSpeichern(false));
    EXPECT_TRUE(WkzSpeichern(false));
    EXPECT_TRUE(WkzKorSpeichern());
    // With nothing marked, unforced saves report success and create no file.
    EXPECT_TRUE(QDir(PfadDat).entryList(QDir::Files).isEmpty());

    WkzGeaendert(true);
    EXPECT_TRUE(WkzSpeichern(false));
    EXPECT_FALSE(WkzGeaendert());
    // Only the marked tool file is written.
    EXPECT_EQ(QDir(PfadDat).entryList(QDir::Files), QStringList{"Werkzeug_1.dat"});
}

TEST_F(MaschDateienTest, AFailedWriteKeepsTheFlagAndTheProgramGoesOn)
{
    // A plain file named voll blocks the folder below it, so every write there fails.
    DateiSchreiben(dir.path() + "/voll", "x");
    PfadDat = dir.path() + "/voll/Dat/";
    MaschGeaendert(true);
    WkzKorGeaendert(true);
    EXPECT_FALSE(MaschSpeichern(false));
    EXPECT_FALSE(WkzKorSpeichern());
    // A failed save keeps its flag set for a later retry and posts one message each.
    EXPECT_TRUE(MaschGeaendert());
    EXPECT_TRUE(WkzKorGeaendert());
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 2);
}

TEST_F(MaschDateienTest, AnUnreadableMachineFileIsLeftAlone)
{
    QDir().mkpath(PfadDat + "Maschine_1.dat"); // a folder where the file should be
    MaschLaden(0);
    EXPECT_EQ(masch.Name, "Neu");
    // One message for the failed read; no defaults are written over the folder, and no hook logs
    // to ablauf.
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_TRUE(QFileInfo(PfadDat + "Maschine_1.dat").isDir());
    EXPECT_TRUE(ablauf.isEmpty());
}

TEST_F(MaschDateienTest, ASlotOutsideTheFiveMachinesReadsTheNearestOne)
{
    struct Fall { int32_t slot; int32_t erwartet; const char *datei; };
    // Slots clamp to 0..4, even at the int32 extremes: slot 7 becomes 4 with Maschine_5.dat, and
    // slot -2 becomes 0 with Maschine_1.dat.
    const Fall faelle[] = {{7, 4, "Maschine_5.dat"}, {-2, 0, "Maschine_1.dat"},
                           {2147483647, 4, "Maschine_5.dat"}, {-2147483647 - 1, 0, "Maschine_1.dat"}};
    for (const auto &f : faelle) {
        EXPECT_EQ(MaschDateiName(f.slot), PfadDat + f.datei) << f.slot;
        // Set to -99 so the next check shows that Erzeugen ran with the clamped slot.
        masch.Nr = -99;
        MaschLaden(f.slot);
        EXPECT_EQ(masch.Nr, f.erwartet) << f.slot;
        EXPECT_EQ(Einst.LMN, f.erwartet) << f.slot;
        EXPECT_EQ(AktMaschSlot(), f.erwartet) << f.slot;
        // The missing file was created with defaults on load.
        EXPECT_TRUE(QFile::exists(PfadDat + f.datei)) << f.slot;
    }
    // A machine that reports a damaged number still saves into one of the five files.
    masch.Nr = 12;
    // Number 12 saves as slot 4 into Maschine_5.dat, so only the two files made in the loop exist
    // afterwards.
    ASSERT_TRUE(MaschSpeichern(true));
    EXPECT_EQ(AktMaschSlot(), 4);
    const QStringList dateien = QDir(PfadDat).entryList({"Maschine_*"}, QDir::Files, QDir::Name);
    EXPECT_EQ(dateien, (QStringList{"Maschine_1.dat", "Maschine_5.dat"}));
}
