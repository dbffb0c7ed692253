// The job command list: which copies, tool changes, paths and move lists each
// builder writes, and the progress total.

#include "FrsTestProjekt.h"

#include "machine/MaschUI.h"

#include <gtest/gtest.h>

namespace {

class BefehleTest : public ::testing::Test
{
protected:
    void SetUp() override { AktPrj = std::make_shared<ClassPrj>(); }

    // The worked example: range 0 = paths 0..1 with tool 3, range 1 = the texts
    // of tool 5, two copies.
    void Beispiel()
    {
        PfadAnhaengen(3, 0, 10, 12);
        PfadAnhaengen(3, 0, 0, 5);
        TextAnhaengen(5, {4, 3});
        KopienSetzen(2);
        F.ClsWkzBerFrs = {Bereich(3, 0, 1), Bereich(5, 0, 0, true)};
    }

    QStringList Zeilen(const char *text) const { return QString(text).split(' '); }

    Container_Fraesen F;
};

TEST_F(BefehleTest, WorkedExampleWritesTwentySevenLinesAndTotal58)
{
    Beispiel();
    F.Auswahl[0].CwbVon = 0;
    F.Auswahl[0].CwbBis = 1;
    ASSERT_TRUE(F.FraesenWkzBereich());
    EXPECT_EQ(FrsBefehle, Zeilen("N,0 W,3 P,0 F,1 F,2 P,1 F,2 N,1 P,2 F,1 F,2 P,3 F,2 N,0 E,0 W,5 P,4 F,2 P,5 F,2 "
                                 "N,1 P,6 F,2 P,7 F,2 E,0 L,0"));
    const auto &p = AktPrj->ClsPfad;
    const auto &s = AktPrj->ClsText[0]->ClsPfad;
    const std::vector<std::shared_ptr<ClassPfad>> erwartet{p[0], p[1], p[0], p[1], s[0], s[1], s[0], s[1]};
    EXPECT_EQ(F.ClsFrsPfad, erwartet);
    // F_Starten took the total over as the bar's maximum and started the run.
    EXPECT_EQ(FrsPosZaehler, 0);
    EXPECT_EQ(FrsPhase, FrsPhaseBef);
    EXPECT_TRUE(F.ThreadFraesen.Laeuft());
}

TEST_F(BefehleTest, ProgressTotalIsEntriesLessOnePerList)
{
    Beispiel();
    int32_t maximum = -2;
    MaschUI.BalkenInit = [&](int32_t n) { maximum = n; };
    F.Auswahl[0].CwbVon = 0;
    F.Auswahl[0].CwbBis = 1;
    F.FraesenWkzBereich();
    EXPECT_EQ(maximum, 2 * (9 + 11 + 4) + 2 * (3 + 2));
}

TEST_F(BefehleTest, EmptySectionIsEndAndLastLineOnlyAndStillStarts)
{
    Beispiel();
    struct Fall
    {
        int32_t Von, Bis;
    } faelle[] = {{1, 0}, {5, 7}, {-3, -1}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Von);
        F.Auswahl[0].CwbVon = f.Von;
        F.Auswahl[0].CwbBis = f.Bis;
        ASSERT_TRUE(F.FraesenWkzBereich());
        EXPECT_EQ(FrsBefehle, Zeilen("E,0 L,0"));
        EXPECT_TRUE(F.ThreadFraesen.Laeuft());
    }
}

TEST_F(BefehleTest, SameToolInConsecutiveRangesGetsNoChange)
{
    PfadAnhaengen(2, 0, 0, 1);
    PfadAnhaengen(2, 0, 0, 1);
    PfadAnhaengen(4, 0, 0, 1);
    F.ClsWkzBerFrs = {Bereich(2, 0, 0), Bereich(2, 1, 1), Bereich(4, 2, 2)};
    F.Auswahl[0].CwbVon = 0;
    F.Auswahl[0].CwbBis = 2;
    F.FraesenWkzBereich();
    EXPECT_EQ(FrsBefehle, Zeilen("N,0 W,2 P,0 F,2 N,0 P,1 F,2 N,0 E,0 W,4 P,2 F,2 E,0 L,0"));
}

TEST_F(BefehleTest, AbHierStartsAtTheChosenPathWithItsStage)
{
    PfadAnhaengen(3, 2, 2, 2);
    PfadAnhaengen(3, 2, 2, 2);
    PfadAnhaengen(6, 2, 2, 2);
    KopienSetzen(2);
    F.ClsWkzBerFrs = {Bereich(3, 0, 1), Bereich(6, 2, 2)};
    struct Fall
    {
        int32_t Nutz, Pfad, Stufe;
        const char *Zeilen;
    } faelle[] = {
        // Copy 1 of range 0 from path 1, finishing only for that path; later
        // ranges on every copy, copy 0 included.
        {1, 1, 2, "N,1 W,3 P,0 F,2 N,0 E,0 W,6 P,1 F,0 F,1 F,2 N,1 P,2 F,0 F,1 F,2 E,0 L,0"},
        {0, 1, 1, "N,0 W,3 P,0 F,1 F,2 N,1 P,1 F,0 F,1 F,2 N,1 P,2 F,0 F,1 F,2 N,0 E,0 W,6 P,3 F,0 F,1 F,2 "
                  "N,1 P,4 F,0 F,1 F,2 E,0 L,0"},
        // A start that is never reached: an empty job.
        {2, 0, 0, "E,0 L,0"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Zeilen);
        F.Auswahl[0] = {f.Nutz, f.Pfad, -1, 0, 1, f.Stufe};
        F.FraesenAbHier();
        EXPECT_EQ(FrsBefehle, Zeilen(f.Zeilen));
        EXPECT_EQ(F.AbFrsAbschnitt, f.Zeilen == std::string("E,0 L,0") ? f.Stufe : 0);
    }
}

TEST_F(BefehleTest, AbHierChecksTheToolBeforeATextsCopyLine)
{
    PfadAnhaengen(3, 0, 0, 1);
    TextAnhaengen(5, {1});
    TextAnhaengen(5, {1});
    KopienSetzen(2);
    F.ClsWkzBerFrs = {Bereich(3, 0, 0), Bereich(5, 0, 0, true)};
    F.Auswahl[0] = {0, -1, 1, 1, 1, 2};
    F.FraesenAbHier();
    // Text 1 on copy 0 first, then both texts on copy 1: tool check, then "N".
    EXPECT_EQ(FrsBefehle, Zeilen("W,5 N,0 P,0 F,2 N,1 P,1 F,2 N,1 P,2 F,2 E,0 L,0"));
}

TEST_F(BefehleTest, NurDieserPfadMillsTheChoiceOnEveryCopy)
{
    PfadAnhaengen(3, 2, 2, 2);
    PfadAnhaengen(0, 2, 2, 2);
    TextAnhaengen(5, {1, 1, 1});
    KopienSetzen(2);
    F.ClsWkzBerFrs = {Bereich(3, 0, 0), Bereich(0, 1, 1), Bereich(5, 0, 0, true)};
    struct Fall
    {
        AuswahlStruct Wahl;
        const char *Zeilen;
    } faelle[] = {
        // The stage applies on every copy.
        {{0, 0, -1, 0, 0, 1}, "N,0 W,3 P,0 F,1 F,2 N,1 P,1 F,1 F,2 E,0 L,0"},
        // A range of tool 0 mills nothing.
        {{0, 1, -1, 1, 1, 0}, "N,0 N,1 E,0 L,0"},
        // Neither path nor text: only the copies and the tool change.
        {{0, -1, -1, 0, 0, 0}, "N,0 W,3 N,1 E,0 L,0"},
        // A text: one "P" per stroke, consecutive.
        {{0, -1, 0, 2, 2, 0}, "N,0 W,5 P,0 F,2 P,1 F,2 P,2 F,2 N,1 P,3 F,2 P,4 F,2 P,5 F,2 E,0 L,0"},
        // A text or path index beyond its list (a stale choice) mills nothing.
        {{0, -1, 7, 2, 2, 0}, "N,0 W,5 N,1 E,0 L,0"},
        {{0, 9, -1, 0, 0, 0}, "N,0 W,3 N,1 E,0 L,0"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Zeilen);
        F.Auswahl[0] = f.Wahl;
        ASSERT_TRUE(F.FraesenNurDieserPfad());
        EXPECT_EQ(FrsBefehle, Zeilen(f.Zeilen));
    }
}

TEST_F(BefehleTest, NurDieserPfadWithoutAValidRangeStartsNoJob)
{
    PfadAnhaengen(3, 0, 0, 2);
    for (int32_t cwb : {0, -1, 1}) {
        SCOPED_TRACE(cwb);
        F.ClsWkzBerFrs = cwb == 1 ? std::vector{Bereich(3, 0, 0)} : std::vector<std::shared_ptr<ClassWkzBereich>>{};
        FrsBefehle = Zeilen("X,1");
        F.Auswahl[0] = {0, 0, -1, cwb, cwb, 0};
        EXPECT_FALSE(F.FraesenNurDieserPfad());
        EXPECT_EQ(FrsBefehle, Zeilen("X,1"));
        EXPECT_FALSE(F.ThreadFraesen.Laeuft());
    }
}

TEST_F(BefehleTest, StageSelectsTheListsOfAPath)
{
    auto p = PfadAnhaengen(1, 3, 4, 5);
    auto nurSchlicht = PfadAnhaengen(1, 0, 0, 1);
    struct Fall
    {
        std::shared_ptr<ClassPfad> Pfad;
        int32_t Stufe;
        const char *Zeilen;
        int32_t Summe;
    } faelle[] = {
        {p, 0, "F,0 F,1 F,2", 2 + 3 + 4},
        {p, 1, "F,1 F,2", 3 + 4},
        {p, 2, "F,2", 4},
        {p, -1, "F,1 F,2", 3 + 4}, // below 0 takes roughing, not the pocket
        {nurSchlicht, 0, "F,2", 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Zeilen);
        FrsBefehle.clear();
        FrsPosZaehler = 0;
        F.FraesenAbschnitt(*f.Pfad, f.Stufe);
        EXPECT_EQ(FrsBefehle, Zeilen(f.Zeilen));
        EXPECT_EQ(FrsPosZaehler, f.Summe);
    }
}

TEST_F(BefehleTest, RangeOfAPathOrATextsTool)
{
    PfadAnhaengen(3, 0, 0, 1);
    PfadAnhaengen(3, 0, 0, 1);
    PfadAnhaengen(0, 0, 0, 0); // a text placeholder, covered by the text range only
    TextAnhaengen(5, {1});
    TextAnhaengen(8, {1});
    F.ClsWkzBerFrs = {Bereich(3, 0, 1), Bereich(5, 2, 2, true), Bereich(5, 2, 2, true)};
    EXPECT_EQ(F.ErmittleCwbVonPfad(0), 0);
    EXPECT_EQ(F.ErmittleCwbVonPfad(1), 0);
    EXPECT_EQ(F.ErmittleCwbVonPfad(2), -1);
    EXPECT_EQ(F.ErmittleCwbVonText(0), 1);
    EXPECT_EQ(F.ErmittleCwbVonText(1), -1);
    EXPECT_EQ(F.ErmittleCwbVonText(5), -1);
    F.ClsWkzBerFrs.clear();
    EXPECT_EQ(F.LastBereich(), -1);
    EXPECT_EQ(F.ErmittleCwbVonPfad(0), -1);
}

} // namespace
