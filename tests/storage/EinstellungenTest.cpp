/*
 * Tests the settings file. EinstellungenLaden reads Einstellungen.dat below PfadDat into the
 * record Einst, MaschNamen, BackupPfad and DictEinst, limiting out-of-range values, and writes the
 * defaults when the file is missing or foreign. EinstellungenSpeichern writes everything back, but
 * only when forced or when EinstGeaendert is set. Panels add their blocks through EinstPanelBlock
 * pairs of write and read callbacks, called in a fixed order, and a block whose panel is absent is
 * carried over from the file. The OS_ key names the platform that wrote the file; messages go to
 * ScriptDialoge and ProtokollListe.
 */
#include "storage/Einstellungen.h"

#include "app/Pfade.h"
#include "common/Protokoll.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Whichever of "L" and "W" is not the running platform, so a test can write a file as if it came
// from the other one.
QString AnderesOS() { return EigenesOS() == "L" ? "W" : "L"; }

class EinstTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString datei;

    void SetUp() override
    {
        PfadDat = dir.path() + "/Dat/";
        datei = PfadDat + "Einstellungen.dat";
        EinstellungenAuslesen(); // every setting and block back to its default
        // Clears the flag, so each test starts unmarked.
        EinstGeaendert(false);
    }
    // A settings file holding the header and the given lines.
    void Datei(const QByteArray &zeilen)
    {
        DateiSchreiben(datei, "Norlu_Einstellungen:---\r\n" + zeilen + "END----:---\r\n");
    }
};

// The exact bytes of a default save: the header, OS_ of the running platform, then the blocks Mas,
// Cfg, Kopie, Imp, Frs and Dat, each framed by its _Anf and _End markers.
const QByteArray StandardDatei = "Norlu_Einstellungen:---\r\n"
                                 "OS_:" + EigenesOS().toLatin1() + "\r\n"
                                 "Mas_Anf:---\r\nMas_1:\r\nMas_2:\r\nMas_3:\r\nMas_4:\r\nMas_5:\r\n"
                                 "LMN:0\r\nMas_End:---\r\n"
                                 "Cfg_Anf:---\r\nWin:0\r\nWiL:60\r\nWiT:60\r\nWiW:780\r\nWiH:680\r\n"
                                 "ZSN:0\r\nFbA:0\r\nFPA:0\r\nTaA:1\r\nHoA:1\r\nPeA:1\r\nEiA:0\r\nGSp:1\r\n"
                                 "PBr:2\r\nNuA:1\r\nNFB:0\r\nSpr:0\r\nKey:0\r\nMRa:5000\r\nASv:2\r\n"
                                 "MxL:10\r\nVRi:0\r\nDrE:1\r\nBkP:\r\nCfg_End:---\r\n"
                                 "Kopie_Anf:---\r\nKpT:0\r\nKpG:0\r\nKopie_End:---\r\n"
                                 "Imp_Anf:---\r\nImp_End:---\r\n"
                                 "Frs_Anf:---\r\nFrs_End:---\r\n"
                                 "Dat_Anf:---\r\nD_MRa:5000\r\nD_FRa:100\r\nD_SPo:0\r\nD_IAl:50\r\nDat_End:---\r\n"
                                 "END----:---\r\n";

} // namespace

TEST_F(EinstTest, FirstStartWritesTheDefaults)
{
    Einst.Spr = 1; // left over from before: must not survive
    EinstellungenLaden();
    // With no file present the defaults are written byte for byte, the flag stays clear, and no
    // message is shown.
    EXPECT_EQ(DateiLesen(datei), StandardDatei);
    EXPECT_EQ(Einst.Spr, 0);
    EXPECT_FALSE(EinstGeaendert());
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
}

TEST_F(EinstTest, SavedSettingsComeBackEqual)
{
    EinstStruct e;
    // Every field is set off its default, and the machine names include a colon and non-ASCII
    // letters.
    e.FbA = 3; e.GSp = false; e.HoA = false; e.IAl = 70; e.PBr = 5; e.Spr = 1;
    e.TaA = 2; e.WiL = -5; e.WiT = 12; e.WiW = 1600; e.WiH = 900; e.MRa = 7000; e.PeA = false;
    e.ASv = 4; e.LMN = 3; e.MxL = 250; e.FRa = 80; e.SPo = 6; e.ZSN = 1; e.VRi = 1; e.Win = 2;
    e.DrE = false; e.FPA = 2; e.KpT = 2; e.KpG = true; e.NFB = 1; e.Key = 1; e.EiA = true;
    Einst = e;
    MaschNamen = {"Fräse", "", "Laser: groß", "", "Fünf"};
    BackupPfad = "/srv/sicherung/";
    ASSERT_TRUE(EinstellungenSpeichern(true));
    const QByteArray erste = DateiLesen(datei);

    Einst = EinstStruct();
    MaschNamen = {};
    BackupPfad.clear();
    EinstellungenLaden();
    EXPECT_EQ(MaschNamen[2], "Laser: groß");
    EXPECT_EQ(MaschNamen[4], "Fünf");
    EXPECT_EQ(BackupPfad, "/srv/sicherung/");
    EXPECT_EQ(Einst.WiL, -5);
    EXPECT_EQ(Einst.MRa, 7000);
    EXPECT_TRUE(Einst.KpG);
    EXPECT_FALSE(Einst.PeA);
    // Save, reset, load and save again must give identical bytes, so nothing is lost or reordered
    // on the way.
    ASSERT_TRUE(EinstellungenSpeichern(true));
    EXPECT_EQ(DateiLesen(datei), erste);
}

TEST_F(EinstTest, ReadingRules)
{
    // NuA always reads true; a PeF key overrides PeA; MRa:7000 alone gives 5000, because the value
    // comes from D_MRa, whose default is 5000; an empty value reads 0. Out-of-range values are
    // limited: LMN 7→4 and -1→0, Spr 3→1, MxL 0→1 and 99999→1000, FPA 9→2, TaA -4→0, NFB 3→2, Key
    // 2→1, PBr 40→6.
    struct Fall
    {
        const char *name;
        QByteArray zeilen;
        std::function<void()> pruefen;
    } faelle[] = {
        {"NuA is always true", "NuA:0\r\n", [] { EXPECT_TRUE(Einst.NuA); }},
        {"PeF overrides PeA", "PeA:1\r\nPeF:0\r\n", [] { EXPECT_FALSE(Einst.PeA); }},
        {"D_MRa overrides MRa", "MRa:7000\r\n", [] { EXPECT_EQ(Einst.MRa, 5000); }},
        {"empty value reads 0", "WiL:\r\nHoA:\r\n", [] { EXPECT_EQ(Einst.WiL, 0); EXPECT_FALSE(Einst.HoA); }},
        {"slot too high", "LMN:7\r\n", [] { EXPECT_EQ(Einst.LMN, 4); }},
        {"slot negative", "LMN:-1\r\n", [] { EXPECT_EQ(Einst.LMN, 0); }},
        {"language", "Spr:3\r\n", [] { EXPECT_EQ(Einst.Spr, 1); }},
        {"zero line length", "MxL:0\r\n", [] { EXPECT_EQ(Einst.MxL, 1); }},
        {"huge line length", "MxL:99999\r\n", [] { EXPECT_EQ(Einst.MxL, 1000); }},
        {"view choices", "FPA:9\r\nTaA:-4\r\nNFB:3\r\nKey:2\r\nPBr:40\r\n", [] {
             EXPECT_EQ(Einst.FPA, 2); EXPECT_EQ(Einst.TaA, 0); EXPECT_EQ(Einst.NFB, 2);
             EXPECT_EQ(Einst.Key, 1); EXPECT_EQ(Einst.PBr, 6);
         }},
        {"own platform", "OS_:" + EigenesOS().toLatin1() + "\r\nBkP:/b/\r\n", [] {
             EXPECT_FALSE(EinstVonLinux); EXPECT_EQ(BackupPfad, "/b/");
         }},
        {"other platform", "OS_:" + AnderesOS().toLatin1() + "\r\nBkP:E:\\b\\\r\n", [] {
             // From the other platform the backup folder is dropped and EinstVonLinux is set.
             EXPECT_TRUE(EinstVonLinux); EXPECT_EQ(BackupPfad, "");
         }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from a fresh record, so one case's values cannot satisfy another's
        // checks.
        Einst = EinstStruct();
        Datei(f.zeilen);
        EinstellungenLaden();
        f.pruefen();
    }
}

TEST_F(EinstTest, KeysNotWrittenByUsVanishAtTheNextSave)
{
    // The next save writes PeA:0 taken from PeF, drops PeF and the unknown key, and stamps the
    // running platform into OS_.
    Datei("OS_:" + AnderesOS().toLatin1() + "\r\nPeA:1\r\nPeF:0\r\nAltSchluessel:5\r\n");
    EinstellungenLaden();
    ASSERT_TRUE(EinstellungenSpeichern(true));
    const QByteArray neu = DateiLesen(datei);
    EXPECT_TRUE(neu.contains("\r\nPeA:0\r\n"));
    EXPECT_FALSE(neu.contains("PeF"));
    EXPECT_FALSE(neu.contains("AltSchluessel"));
    EXPECT_TRUE(neu.contains("\r\nOS_:" + EigenesOS().toLatin1() + "\r\n"));
}

TEST_F(EinstTest, ANarrowWindowIsWrittenWithTheMinimumSize)
{
    // A width of 300 is below the minimum and is written as 780, while the height of 5000 is
    // written as it is. Einst keeps 300, and the rectangle from HauptFensterGrenzen is stored in
    // HauptFensterRect.
    Einst.WiW = 300;
    Einst.WiH = 5000;
    HauptFensterGrenzen = [] { return QRect(10, 20, 300, 5000); };
    ASSERT_TRUE(EinstellungenSpeichern(true));
    const QByteArray neu = DateiLesen(datei);
    EXPECT_TRUE(neu.contains("\r\nWiW:780\r\nWiH:5000\r\n"));
    EXPECT_EQ(Einst.WiW, 300);
    EXPECT_EQ(HauptFensterRect, QRect(10, 20, 300, 5000));
}

TEST_F(EinstTest, OnlyAForcedOrMarkedSaveWrites)
{
    // An unforced, unmarked save reports success but writes nothing and does not ask for the
    // window rectangle.
    HauptFensterGrenzen = [] { return QRect(1, 2, 3, 4); };
    EXPECT_TRUE(EinstellungenSpeichern(false));
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(HauptFensterRect, QRect());

    EinstGeaendert(true);
    EXPECT_TRUE(EinstellungenSpeichern(false));
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_FALSE(EinstGeaendert());
}

TEST_F(EinstTest, AForeignFileIsKeptBesideBeforeTheDefaultsAreWritten)
{
    // A lowercase header makes the file foreign: it is copied to .bak, the copy is logged, and the
    // defaults are written over it.
    DateiSchreiben(datei, "norlu_einstellungen:---\r\nSpr:1\r\n");
    ProtokollListe.clear();
    EinstellungenLaden();
    EXPECT_EQ(DateiLesen(datei + ".bak"), QByteArray("norlu_einstellungen:---\r\nSpr:1\r\n"));
    EXPECT_EQ(DateiLesen(datei), StandardDatei);
    EXPECT_EQ(Einst.Spr, 0);
    ASSERT_FALSE(ProtokollListe.isEmpty());
    EXPECT_TRUE(ProtokollListe.last().contains("Einstellungen.dat.bak"));
}

TEST_F(EinstTest, AFailedWriteKeepsTheFlagAndTellsTheUser)
{
    // A file named blockiert stops the folders from being created, so the save fails, keeps the
    // flag, and shows one message naming the file.
    DateiSchreiben(dir.path() + "/blockiert", "x");
    PfadDat = dir.path() + "/blockiert/Dat/";
    EinstGeaendert(true);
    EXPECT_FALSE(EinstellungenSpeichern(false));
    EXPECT_TRUE(EinstGeaendert());
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen[0].Text.contains("Einstellungen.dat"));
}

TEST_F(EinstTest, PanelsWriteAndReadTheirBlocksInOrder)
{
    // Each block records name+ when written, after setting its markers and one key, and name? with
    // the value read back when loaded. All four are written, then all four read, each time in the
    // order K, I, F, D, and they follow Cfg_End in that order.
    QStringList reihe;
    auto block = [&](const QString &name, const QString &anf, const QString &end) {
        return EinstPanelBlock{[&reihe, name, anf, end] {
                                   reihe << name + "+";
                                   DictEinst.Set(anf, "---");
                                   DictEinst.Set(name + "_X", int32_t{1});
                                   DictEinst.Set(end, "---");
                               },
                               [&reihe, name] { reihe << name + "?" + DictEinst.Value(name + "_X"); }};
    };
    EinstBlockKopieren = block("K", "Kopie_Anf", "Kopie_End");
    EinstBlockImport = block("I", "Imp_Anf", "Imp_End");
    EinstBlockFraesen = block("F", "Frs_Anf", "Frs_End");
    EinstBlockDatei = block("D", "Dat_Anf", "Dat_End");
    ASSERT_TRUE(EinstellungenSpeichern(true));
    EinstellungenLaden();
    EXPECT_EQ(reihe, (QStringList{"K+", "I+", "F+", "D+", "K?1", "I?1", "F?1", "D?1"}));
    EXPECT_TRUE(DateiLesen(datei).endsWith("Cfg_End:---\r\nKopie_Anf:---\r\nK_X:1\r\nKopie_End:---\r\n"
                                      "Imp_Anf:---\r\nI_X:1\r\nImp_End:---\r\nFrs_Anf:---\r\nF_X:1\r\n"
                                      "Frs_End:---\r\nDat_Anf:---\r\nD_X:1\r\nDat_End:---\r\nEND----:---\r\n"));
}

TEST_F(EinstTest, APanelBlockIsCarriedOverWhileItsPanelIsAbsent)
{
    // With no file panel, the Dat block is carried over as read: D_MRa takes the new value 4500,
    // unknown keys keep their places, and the missing known keys D_FRa, D_SPo and D_IAl are added
    // before Dat_End.
    Datei("OS_:" + EigenesOS().toLatin1() + "\r\nDat_Anf:---\r\nD_CWi:120\r\nD_MRa:4000\r\nDL_Anz:0\r\nD0_LPf:/Norlu/PRJ/\r\n"
          "D0_LPj:Schild\r\nDat_End:---\r\n");
    EinstellungenLaden();
    EXPECT_EQ(Einst.MRa, 4000);
    Einst.MRa = 4500;
    ASSERT_TRUE(EinstellungenSpeichern(true));
    EXPECT_TRUE(DateiLesen(datei).endsWith("Dat_Anf:---\r\nD_CWi:120\r\nD_MRa:4500\r\nDL_Anz:0\r\n"
                                      "D0_LPf:/Norlu/PRJ/\r\nD0_LPj:Schild\r\nD_FRa:100\r\nD_SPo:0\r\n"
                                      "D_IAl:50\r\nDat_End:---\r\nEND----:---\r\n"));
}

TEST_F(EinstTest, ACarriedBlockDoesNotOverwriteASettingOfTheRecord)
{
    // The language key stands only inside a block whose end marker is lost.
    Datei("OS_:" + EigenesOS().toLatin1() + "\r\nKopie_Anf:---\r\nSpr:0\r\nKpT:1\r\n");
    // Kopie_End is missing, so the Kopie block reaches to the end of the file and holds Spr. After
    // the save, Spr comes from the record and appears only once, while KpT survives.
    EinstellungenLaden();
    EXPECT_EQ(Einst.KpT, 1);
    Einst.Spr = 1;
    ASSERT_TRUE(EinstellungenSpeichern(true));
    EinstellungenLaden();
    EXPECT_EQ(Einst.Spr, 1);
    EXPECT_EQ(Einst.KpT, 1);
    const QByteArray neu = DateiLesen(datei);
    EXPECT_EQ(neu.count("Spr:"), 1);
}

TEST_F(EinstTest, TheFilePanelsFoldersOfTheOtherPlatformAreNotCarriedOver)
{
    // From the other platform, the folder keys D_IPf and D0_LPf are dropped while D_MRa is kept.
    Datei("OS_:" + AnderesOS().toLatin1() + "\r\nDat_Anf:---\r\nD_IPf:E:\\Import\\\r\nD_MRa:4000\r\n"
          "DL_Anz:0\r\nD0_LPf:E:\\PRJ\\\r\nD0_LPj:Schild\r\nDat_End:---\r\n");
    EinstellungenLaden();
    EXPECT_EQ(Einst.MRa, 4000);
    ASSERT_TRUE(EinstellungenSpeichern(true));
    const QByteArray neu = DateiLesen(datei);
    EXPECT_FALSE(neu.contains("D_IPf"));
    EXPECT_FALSE(neu.contains("D0_LPf"));
    EXPECT_TRUE(neu.contains("\r\nD_MRa:4000\r\n"));
}

TEST_F(EinstTest, AnUnreadableFileGivesDefaultsAndIsLeftAlone)
{
    QDir().mkpath(datei); // a folder where the file should be
    Einst.Spr = 1;
    // A folder in place of the file gives the defaults, is left as it is, and produces one
    // message.
    EinstellungenLaden();
    EXPECT_EQ(Einst.Spr, 0);
    EXPECT_TRUE(QFileInfo(datei).isDir());
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
}

TEST_F(EinstTest, AForeignFileThatCannotBeKeptBesideIsLeftAlone)
{
    const QByteArray fremd = "norlu_einstellungen:---\r\nSpr:1\r\n";
    DateiSchreiben(datei, fremd);
    // The .bak name is taken by a folder, so the copy fails. The foreign file stays unchanged, no
    // defaults are written over it, the flag stays clear, and the log records that the file was
    // not kept.
    DateiSchreiben(datei + ".bak/belegt", "x"); // a folder in the way of the copy
    ProtokollListe.clear();
    EinstellungenLaden();
    EXPECT_EQ(Einst.Spr, 0);
    EXPECT_EQ(DateiLesen(datei), fremd);
    EXPECT_FALSE(EinstGeaendert());
    ASSERT_FALSE(ProtokollListe.isEmpty());
    EXPECT_TRUE(ProtokollListe.last().contains("nicht gesichert"));
}
