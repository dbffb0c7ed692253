/*
 * Tests Dict, a store whose keys match regardless of letter case. It keeps the first spelling and
 * the insertion order of its keys, and holds values as text. Int reads a leading number leniently,
 * turns unreadable text into 0 and caps overflow at INT32_MAX. The ranged Int gives the default
 * for a value outside the range, and for a missing key. Nummern lists the numbers that follow a
 * prefix in sorted order and follows every Set, Remove and Clear.
 */
#include "common/Dict.h"

#include <gtest/gtest.h>

TEST(Dict, KeysIgnoreCaseAndKeepInsertionOrder)
{
    Dict d;
    d.Set("Norlu_Projekt", "---");
    d.Set("P0_Typ", int32_t{3});
    // The value is replaced, but the first spelling "P0_Typ" and its position stay.
    d.Set("p0_typ", int32_t{4}); // same key: replaced in place
    d.Set("END----", "---");
    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Keys(), (QStringList{"Norlu_Projekt", "P0_Typ", "END----"}));
    // A stored int32_t reads back as its decimal text.
    EXPECT_EQ(d.Value("P0_TYP"), "4");
    EXPECT_TRUE(d.HasKey("end----"));
}

TEST(Dict, MissingKeysGiveTheDefaultAndBadNumbersReadLeniently)
{
    Dict d;
    d.Set("A", "12abc");
    d.Set("B", "junk");
    d.Set("C", " -7");
    d.Set("D", "99999999999");
    // "12abc" gives 12, "junk" gives 0 rather than the default, and " -7" skips the space. Only a
    // missing key gives the default.
    EXPECT_EQ(d.Int("A", 5), 12);
    EXPECT_EQ(d.Int("B", 5), 0);
    EXPECT_EQ(d.Int("C", 5), -7);
    EXPECT_EQ(d.Int("D", 5), INT32_MAX);
    EXPECT_EQ(d.Int("X", 5), 5);
    EXPECT_EQ(d.Value("X", "dflt"), "dflt");
}

TEST(Dict, RangedIntGivesTheDefaultOutsideItsRange)
{
    Dict d;
    d.Set("Lo", int32_t{0});
    d.Set("Hi", int32_t{6});
    d.Set("Unter", int32_t{-1});
    d.Set("Ueber", int32_t{7});
    d.Set("Riesig", "99999999999"); // reads as INT32_MAX, still outside
    d.Set("Text", "junk");          // reads as 0: inside
    struct Fall { const char *key; int32_t erwartet; };
    // -1, 7 and INT32_MAX are outside 0..6 and give the default 3. "junk" reads as 0, which lies
    // inside.
    const Fall faelle[] = {{"Lo", 0}, {"Hi", 6}, {"Unter", 3}, {"Ueber", 3}, {"Riesig", 3}, {"Text", 0}, {"Fehlt", 3}};
    for (const auto &f : faelle)
        EXPECT_EQ(d.Int(f.key, 3, 0, 6), f.erwartet) << f.key;
    // A default outside the range is still what a bad value gives.
    EXPECT_EQ(d.Int("Unter", 9, 0, 6), 9);
}

TEST(Dict, RemoveKeepsTheIndexOfLaterEntries)
{
    Dict d;
    d.Set("a", "1");
    d.Set("b", "2");
    d.Set("c", "3");
    // Remove ignores case and returns false once the key is gone.
    EXPECT_TRUE(d.Remove("A"));
    EXPECT_FALSE(d.Remove("a"));
    EXPECT_EQ(d.Value("c"), "3");
    // "C" updates the existing "c", keeping its spelling.
    d.Set("C", "4");
    EXPECT_EQ(d.Keys(), (QStringList{"b", "c"}));
    EXPECT_EQ(d.Value("c"), "4");
}

TEST(Dict, NummernListsTheNumberedKeysOfAPrefix)
{
    Dict d;
    for (const char *k : {"P1V10", "p1v2", "P1V0", "P1V03", "P1V", "P1V99999999999", "P1V2147483647", "P11V5",
                          "P1_VAn", "Q1V4", "P1V\u0663"})
        d.Set(QString::fromUtf8(k), "x");
    // Leading zeros, numbers beyond Int32 and non-ASCII digits name no number.
    EXPECT_EQ(d.Nummern("P1V"), (std::vector<int32_t>{0, 2, 10, 2147483647}));
    // The prefix matches regardless of case.
    EXPECT_EQ(d.Nummern("p11v"), (std::vector<int32_t>{5}));
    EXPECT_TRUE(d.Nummern("P2V").empty());

    // The list follows every change of the keys.
    d.Set("P1V7", "x");
    EXPECT_EQ(d.Nummern("P1V"), (std::vector<int32_t>{0, 2, 7, 10, 2147483647}));
    d.Remove("P1V0");
    EXPECT_EQ(d.Nummern("P1V"), (std::vector<int32_t>{2, 7, 10, 2147483647}));
    // The copy keeps its own list after the original is cleared.
    const Dict kopie = d;
    d.Clear();
    EXPECT_TRUE(d.Nummern("P1V").empty());
    EXPECT_EQ(kopie.Nummern("P1V").size(), 4u);
}
