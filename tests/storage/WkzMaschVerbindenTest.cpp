/*
 * Tests WkzMaschDatenVerbinden, which ties the real machine, motor and tool model classes into the
 * storage hooks. The tests run the machine, tool and correction loads and saves against a
 * temporary data folder. SetUp resets the settings, the current machine and the tool list before
 * wiring. TearDown clears every hook, flag and global again and restores PfadDat, so tests stay
 * independent.
 */
#include "storage/WkzMaschVerbinden.h"

#include "app/Pfade.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/DatenMelden.h"
#include "storage/DatenSeiten.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Lesen(const QString &pfad)
{
    QFile f(pfad);
    // Returns <missing> for a file that cannot be opened, so the comparisons fail visibly instead
    // of matching an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class WkzMaschVerbindenTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Taken at construction, before SetUp changes PfadDat, for TearDown to restore.
    QString altDat = PfadDat;

    void SetUp() override
    {
        PfadDat = dir.path() + "/Dat/";
        Einst = EinstStruct();
        AktMasch.reset();
        WkzListe = WkzListeNeu();
        WkzMaschDatenVerbinden();
    }
    void TearDown() override
    {
        MaschDaten = {};
        WkzDaten = {};
        DatenHaken = {};
        MaschPanels.NameMelden = nullptr;
        AktMasch.reset();
        WkzListe = WkzListeNeu();
        MaschGeaendert(false);
        WkzGeaendert(false);
        WkzKorGeaendert(false);
        MaschNamen = {};
        PfadDat = altDat;
    }
};

} // namespace

TEST_F(WkzMaschVerbindenTest, FirstStartWritesTheModelsDefaults)
{
    // Tool 0's type is set so the check below shows the load resets it to 0.
    WkzListe[0]->WkzTyp(3);
    MaschLaden(0);
    WkzLaden();
    WkzKorLaden();
    ASSERT_NE(AktMasch, nullptr);
    EXPECT_EQ(AktMasch->Nr, 0);
    EXPECT_TRUE(Lesen(PfadDat + "Maschine_1.dat").startsWith("Norlu_Maschine:---\r\nMasch_Anf:---\r\n"));
    const QByteArray wkz = Lesen(PfadDat + "Werkzeug_1.dat");
    EXPECT_TRUE(wkz.startsWith("Norlu_WKZ:---\r\nWkz_Anf_1:---\r\nW1_Typ:"));
    EXPECT_TRUE(wkz.endsWith("Wkz_End_50:---\r\nEND----:---\r\n"));
    // Tool 0 is never written to the tool file.
    EXPECT_FALSE(wkz.contains("Wkz_Anf_0"));
    EXPECT_TRUE(Lesen(PfadDat + "Wkz_Kor_1.dat").startsWith("Norlu_WKZKOR:---\r\nAnz:50\r\nW1_Kor:0\r\n"));
    EXPECT_EQ(WkzListe[0]->WkzTyp(), 0);
    EXPECT_FALSE(MaschGeaendert() || WkzGeaendert() || WkzKorGeaendert());
}

TEST_F(WkzMaschVerbindenTest, MachineToolsAndCorrectionsComeBack)
{
    MaschLaden(1);
    AktMasch->Name("Portal");
    AktMasch->CMotFrs->KorTyp = 1;
    AktMasch->VerfahrWegMax[0] = 612000;
    WkzListe[7]->WkzTyp(2);
    WkzListe[7]->Radius = 3000;
    WkzListe[7]->Korrektur(150); // the model's setter marks the corrections
    WkzListe[8]->WkzTyp(6);      // laser motor: no correction type
    WkzListe[8]->Korrektur(40);
    EXPECT_TRUE(WkzKorGeaendert());
    ASSERT_TRUE(MaschSpeichern(true));
    ASSERT_TRUE(WkzSpeichern(true));
    ASSERT_TRUE(WkzKorSpeichern());
    const QByteArray maschine = Lesen(PfadDat + "Maschine_2.dat");

    MaschLaden(0);
    // Slot 0 has no file yet, so its defaults give an empty name.
    EXPECT_EQ(AktMasch->Name(), "");
    WkzListe = WkzListeNeu();
    // Cleared so the name checked below must come from the reload.
    MaschNamen = {};
    MaschLaden(1);
    WkzLaden();
    WkzKorLaden();
    EXPECT_EQ(AktMasch->Name(), "Portal");
    EXPECT_EQ(MaschNamen[1], "Portal");
    EXPECT_EQ(AktMasch->VerfahrWegMax[0], 612000);
    EXPECT_EQ(WkzListe[7]->WkzTyp(), 2);
    EXPECT_EQ(WkzListe[7]->Radius, 3000);
    EXPECT_EQ(WkzListe[7]->Korrektur(), 150);
    // Tool 8's correction of 40 does not come back, because tool 8 has no correction type.
    EXPECT_EQ(WkzListe[8]->Korrektur(), 0);
    EXPECT_FALSE(WkzKorGeaendert()); // loading does not mark
    ASSERT_TRUE(MaschSpeichern(true));
    // Saving right after the reload gives the same bytes, so a round trip changes nothing.
    EXPECT_EQ(Lesen(PfadDat + "Maschine_2.dat"), maschine);
}

TEST_F(WkzMaschVerbindenTest, ModelChangesArmTheFlags)
{
    MaschLaden(0);
    // These only mark the flags; nothing is written here.
    MaschAendern();
    WkzAendern();
    EXPECT_TRUE(MaschGeaendert());
    EXPECT_TRUE(WkzGeaendert());
    MaschSichern(); // a magazine change writes the machine at once
    EXPECT_FALSE(MaschGeaendert());
}
