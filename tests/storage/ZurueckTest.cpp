/*
 * Tests the undo history. Each PrjDictErstellen records the built dictionary into UndoDicts,
 * newest at index 0, and ZurueckHolen reads states back into the record. Stand sets the size and
 * time stamp and then builds the dictionary, which is the step that records.
 */
#include "storage/Zurueck.h"

#include "PrjTestSupport.h"
#include "app/Pfade.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"
#include "storage/PrjDaten.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZurueckTest : public ::testing::Test
{
protected:
    PrjAttrappe prj;
    void SetUp() override
    {
        prj.Verbinden();
    }
    void Stand(int32_t x, const char *zeit)
    {
        prj.Akt->GroesseX = x;
        prj.Akt->Geaendert = zeit;
        PrjDictErstellen();
    }
};

} // namespace

TEST_F(ZurueckTest, BackWalksThroughTheSavedStates)
{
    QTemporaryDir dir;
    PfadPrj = dir.path() + "/PRJ/";
    PfadDat = dir.path() + "/Dat/";
    prj.Zeilen.push_back({PfadPrj, "S"});
    prj.Gewaehlt = 0;
    prj.Akt->GroesseX = 1;
    prj.Akt->Geaendert = "t1";
    ASSERT_TRUE(PrjSpeichern(true));
    prj.Akt->GroesseX = 2;
    prj.Akt->Geaendert = "t2";
    PrjGeaendert(true);
    ASSERT_TRUE(PrjSpeichern(false));
    // The second save leaves two states and enables the Back button.
    EXPECT_TRUE(prj.ZurueckAn);

    prj.Akt->GroesseX = 3; // unsaved edit, dropped by Back
    ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(prj.Akt->GroesseX, 2);
    EXPECT_TRUE(prj.ZurueckAn);
    ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(prj.Akt->GroesseX, 1);
    // After the oldest state is restored, Back is disabled; another call fails and leaves the
    // record as it is.
    EXPECT_FALSE(prj.ZurueckAn);
    EXPECT_FALSE(ZurueckHolen());
    EXPECT_EQ(prj.Akt->GroesseX, 1);
    EXPECT_EQ(prj.Ablauf.count("zurück"), 2);
    EXPECT_FALSE(PrjGeaendert()); // Back marks nothing
}

TEST_F(ZurueckTest, AnUnchangedDictionaryIsRecordedOnce)
{
    Stand(1, "t1");
    Stand(1, "t1");
    // The seven entries of the full dictionary; the identical second build adds nothing.
    EXPECT_EQ(UndoDicts[0].Count(), 7);
    EXPECT_EQ(UndoDicts[1].Count(), 0);
    Stand(1, "t2"); // a new time stamp alone makes a new state
    EXPECT_EQ(UndoDicts[1].Count(), 7);
}

TEST_F(ZurueckTest, TheSameEntriesInAnotherOrderDiffer)
{
    Stand(1, "t1");
    Dict umgestellt;
    // Copies the entries in reverse order.
    for (auto it = DictPrj.Eintraege().rbegin(); it != DictPrj.Eintraege().rend(); ++it)
        umgestellt.Set(it->Key, it->Value);
    PrjDaten.DictErstellen = [&] { DictPrj = umgestellt; };
    PrjDictErstellen();
    EXPECT_EQ(UndoDicts[0], umgestellt);
    // The earlier state moves to index 1 and still starts with the header key, so order alone
    // counts as a change.
    EXPECT_EQ(UndoDicts[1].Keys().first(), "Norlu_Projekt");
}

TEST_F(ZurueckTest, OnlyTheNewestThreeAreKeptAndSnapshotsAreCopies)
{
    Stand(1, "t1");
    Stand(2, "t2");
    Stand(3, "t3");
    Stand(4, "t4");
    DictPrj.Set("P_GrX", "99"); // a later change of the dictionary leaves the snapshots alone
    EXPECT_EQ(UndoDicts[0].Value("P_GrX"), "4");
    EXPECT_EQ(UndoDicts[1].Value("P_GrX"), "3");
    EXPECT_EQ(UndoDicts[2].Value("P_GrX"), "2");
    // Three Backs restore 4, 3 and 2 in turn; state 1 is gone because only three are kept.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(prj.Akt->GroesseX, 2);
    EXPECT_FALSE(prj.ZurueckAn);
    EXPECT_FALSE(ZurueckHolen());
}
