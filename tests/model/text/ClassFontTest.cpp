/*
 * Checks how ClassFont fills itself from a key/value Dict and how fonts are looked up in the
 * global FontListe. A font with no metric keys gets the defaults, and its 256-slot glyph table
 * stays empty. The tests then cover glyph keys "C_code" and their stroke keys "C_code_n", read in
 * order up to the first missing number and at most eleven, and which character codes count at all.
 * Geladen turns a list of pairs into a loaded font, and Punkte picks out one stroke's points. The
 * fixture saves FontListe at construction and writes it back at destruction, so tests that rebuild
 * the list leave no trace.
 */
#include "common/Dict.h"
#include "model/text/ClassFont.h"
#include "model/text/FontListe.h"

#include <gtest/gtest.h>

namespace {

ClassFont Geladen(const std::vector<std::pair<QString, QString>> &eintraege)
{
    Dict d;
    for (const auto &[k, v] : eintraege)
        d.Set(k, v);
    ClassFont f;
    f.FontDictLaden(d);
    return f;
}

// Zeichen(code) is dereferenced unchecked, so only call this for codes the font holds; at() turns
// a stroke index beyond ClsSeg into a thrown exception and so a test failure.
std::vector<PosStruct> Punkte(const ClassFont &f, int code, size_t strich)
{
    return f.Zeichen(code)->ClsSeg.at(strich).Pos;
}

// Restores the global font list after a test that fills it.
struct FontListeFixture : ::testing::Test
{
    // The copy is taken when the fixture is built, before the test body runs; the destructor also
    // runs after a failed ASSERT, so the list is always restored.
    std::vector<std::shared_ptr<ClassFont>> alt = FontListe;
    ~FontListeFixture() override { FontListe = alt; }

    // Each font carries only a name; its place in the list is the number FontNrSuchen and
    // FontAusListe use.
    static void Setzen(std::initializer_list<const char *> namen)
    {
        FontListe.clear();
        for (const char *n : namen) {
            auto f = std::make_shared<ClassFont>();
            f->FontName = n;
            FontListe.push_back(f);
        }
    }
};

} // namespace

TEST(ClassFont, EmptyDictionaryGivesDefaultsAndNoGlyphs)
{
    const ClassFont f = Geladen({{"END----", "---"}});
    EXPECT_EQ(f.StdBreite, 1000);
    EXPECT_EQ(f.StdHoehe, 1000);
    EXPECT_EQ(f.UnterLaenge, 250);
    EXPECT_EQ(f.Outline, 0);
    // The table has its 256 slots even when the dictionary defines no glyph, yet CharVorhanden is
    // false for every one of them.
    ASSERT_EQ(f.ClsChar.size(), 256u);
    for (int c = 0; c < 256; ++c)
        EXPECT_FALSE(f.CharVorhanden(QString(QChar(c)))) << c;
}

TEST(ClassFont, MetricsAndTheExampleGlyph)
{
    // Code 73 is 'I'; the glyph value starts with the width, and a stroke value is a
    // semicolon-separated list of "x,y" points.
    const ClassFont f = Geladen({{"SBr", "2000"}, {"SHo", "2800"}, {"ULa", "-700"}, {"Out", "1"},
                                 {"C_73", "300,0,0"}, {"C_73_0", "150,250;150,1000"}});
    EXPECT_EQ(f.StdBreite, 2000);
    EXPECT_EQ(f.StdHoehe, 2800);
    EXPECT_EQ(f.UnterLaenge, -700);
    EXPECT_EQ(f.Outline, 1);
    ASSERT_TRUE(f.CharVorhanden("I"));
    EXPECT_EQ(f.Zeichen(73)->Breite, 300);
    ASSERT_EQ(f.Zeichen(73)->ClsSeg.size(), 1u);
    EXPECT_EQ(Punkte(f, 73, 0), (std::vector<PosStruct>{{150, 250}, {150, 1000}}));
}

TEST(ClassFont, StrokeListsAndPieces)
{
    const ClassFont f = Geladen({
        {"C_32", "400,0,0"},                                                       // blank: width, no strokes
        {"C_65", "500"}, {"C_65_0", "0,0;1,1"}, {"C_65_1", "2,2"}, {"C_65_3", "9,9"}, // gap at 2 ends the list
        {"C_66", "500"}, {"C_66_0", ";150,250;;150,1000;"},                        // empty pieces skipped
        {"C_67", "500"}, {"C_67_0", ";"}, {"C_67_1", "5,6"},                       // a stroke without points
        {"C_68", "500"}, {"C_68_0", "7;1,2;-3,-4"},                                // one-number piece skipped
        {"C_69", ""},                                                              // glyph without a width
    });
    ASSERT_TRUE(f.CharVorhanden(" "));
    EXPECT_EQ(f.Zeichen(32)->Breite, 400);
    EXPECT_TRUE(f.Zeichen(32)->ClsSeg.empty());

    // Strokes 0 and 1 are read; C_65_3 never is, because C_65_2 is absent.
    ASSERT_EQ(f.Zeichen(65)->ClsSeg.size(), 2u);
    EXPECT_EQ(Punkte(f, 65, 1), (std::vector<PosStruct>{{2, 2}}));

    ASSERT_EQ(f.Zeichen(66)->ClsSeg.size(), 1u);
    EXPECT_EQ(Punkte(f, 66, 0), (std::vector<PosStruct>{{150, 250}, {150, 1000}}));

    ASSERT_EQ(f.Zeichen(67)->ClsSeg.size(), 2u);
    EXPECT_TRUE(Punkte(f, 67, 0).empty());
    EXPECT_EQ(Punkte(f, 67, 1), (std::vector<PosStruct>{{5, 6}}));

    EXPECT_EQ(Punkte(f, 68, 0), (std::vector<PosStruct>{{1, 2}, {-3, -4}}));

    ASSERT_TRUE(f.CharVorhanden("E"));
    // An empty value still makes the glyph present, with width 0 and no strokes.
    EXPECT_EQ(f.Zeichen(69)->Breite, 0);
    EXPECT_TRUE(f.Zeichen(69)->ClsSeg.empty());
}

TEST(ClassFont, AtMostElevenStrokes)
{
    std::vector<std::pair<QString, QString>> e{{"C_77", "100"}};
    // Thirteen stroke keys, 0 to 12, each holding the single point (s, 0).
    for (int s = 0; s <= 12; ++s)
        e.emplace_back("C_77_" + QString::number(s), QString("%1,0").arg(s));
    const ClassFont f = Geladen(e);
    ASSERT_EQ(f.Zeichen(77)->ClsSeg.size(), 11u);
    // The last stroke kept is number 10, whose point (10, 0) comes from arg(s).
    EXPECT_EQ(Punkte(f, 77, 10), (std::vector<PosStruct>{{10, 0}}));
}

TEST(ClassFont, CodesOutsideTheTableAreNotRead)
{
    // 31 and 256 lie outside the codes read; 228 and 246 are the Latin-1 codes of 'ä' and 'ö'.
    const ClassFont f = Geladen({{"C_31", "100"}, {"C_256", "100"}, {"C_228", "600"}, {"c_246", "700"}});
    EXPECT_EQ(f.Zeichen(31), nullptr);
    EXPECT_EQ(f.Zeichen(256), nullptr);
    EXPECT_TRUE(f.CharVorhanden(QString::fromUtf8("ä")));
    EXPECT_TRUE(f.CharVorhanden(QString::fromUtf8("ö"))); // keys ignore letter case
    EXPECT_FALSE(f.CharVorhanden(QString::fromUtf8("€")));
    // A character outside the 256-entry table is never present, whether from the BMP or not.
    EXPECT_FALSE(f.CharVorhanden(QString::fromUtf8("😀")));
    EXPECT_FALSE(f.CharVorhanden(QString()));
    EXPECT_TRUE(f.CharVorhanden(QString::fromUtf8("äx"))); // only the first character counts
}

TEST_F(FontListeFixture, FontNrSuchenIgnoresLetterCase)
{
    // Lookup ignores case and returns the list index: 2 for "script", 0 for "STANDARD", -1 when no
    // name matches.
    Setzen({"Standard", "Draft", "Script"});
    EXPECT_EQ(FontNrSuchen("script"), 2);
    EXPECT_EQ(FontNrSuchen("STANDARD"), 0);
    EXPECT_EQ(FontNrSuchen("Bangkok"), -1);
    EXPECT_EQ(FontAusListe(1)->FontName, "Draft");
    // Index 3 is one past the end of a three-font list, so the result is null, as for -1.
    EXPECT_EQ(FontAusListe(3), nullptr);
    EXPECT_EQ(FontAusListe(-1), nullptr);
    FontListe.clear();
    EXPECT_EQ(FontNrSuchen("Standard"), -1);
}
