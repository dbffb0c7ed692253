/*
 * Tests SprachText and SprachTexteSetzen. Einst.Spr equal to 1 selects English, and any other
 * value selects German. SprachText reads Einst.Spr directly. The global texts and lists change
 * only when SprachTexteSetzen runs after Einst.Spr is set. Lists are rewritten entry by entry, so
 * entries set or appended elsewhere survive a language switch. The file also tests the
 * control-character constants, TextGleich and TextUTF8.
 */
#include "common/Sprache.h"
#include "storage/EinstStruct.h"

#include <gtest/gtest.h>

namespace {

class Sprache : public ::testing::Test
{
protected:
    static void Setzen(int32_t spr)
    {
        // Einst.Spr must be set before SprachTexteSetzen, which reads it.
        Einst.Spr = spr;
        SprachTexteSetzen();
    }
};

struct TextFall
{
    // A pointer to the global is kept, so each check reads the value after the latest switch.
    const QString *global;
    const char *deutsch;
    const char *englisch;
};

// The expected strings must match character for character, spaces included.
const TextFall textFaelle[] = {
    {&TxtRefFehler, "Referenzfahrt fehlgeschlagen !", "Problems during Homing !"},
    {&TxtUebernehmen, "Übernehmen", "Apply"},
    {&TxtTiefe, "Tiefe", "Depht"},
    {&TxtRaenderAnpassen, "Ränder Rechts/Oben anpassen", "Adjust borders right/top"},
    {&TxtWirklichLoeschen, " wirklich LÖSCHEN ???", " really DELETE  ???"},
    {&TxtAbbrechen, "Abbrechen", "Abort"},
    {&TxtVon, " von ", " from "},
    {&TxtKopiereDaten, "Kopiere Daten", "Copie Data"},
    {&TxtImportFarben,
     "Importierte Farben wurden noch nicht zu Werkzeugen übernommen !\rMach dies als Erstes !",
     "Imported colors have not yet been applied to tools !\rDo this first !"},
};

} // namespace

TEST_F(Sprache, SprachTextPicksByLanguageAndAnyOtherNumberIsGerman)
{
    struct Fall { int32_t spr; const char *erwartet; };
    // Only 1 gives English. 2, -1 and INT32_MIN all give German.
    const Fall faelle[] = {{0, "Ja"}, {1, "Yes"}, {2, "Ja"}, {-1, "Ja"}, {INT32_MIN, "Ja"}};
    for (const auto &f : faelle) {
        Einst.Spr = f.spr;
        EXPECT_EQ(SprachText("Ja", "Yes"), QString::fromUtf8(f.erwartet)) << f.spr;
    }
    Einst.Spr = 1;
    // With English selected, a list holding only a German text gives an empty string.
    EXPECT_EQ(SprachText(QStringList{"nur deutsch"}), QString());
}

TEST_F(Sprache, SingleTextsFollowTheLanguageBackAndForth)
{
    // Switching back and forth and repeating a language shows that each call fully rewrites the
    // texts.
    for (int32_t spr : {1, 0, 0, 1, 1}) {
        Setzen(spr);
        for (const auto &f : textFaelle)
            EXPECT_EQ(*f.global, QString::fromUtf8(spr == 1 ? f.englisch : f.deutsch)) << f.deutsch;
    }
}

TEST_F(Sprache, ListsHoldTheLanguagesColumn)
{
    Setzen(1);
    EXPECT_EQ(TxtWkzTyp, (QStringList{"Contour", "Cutter", "Gravers", "RadiusCut", "Drill", "Saw", "Laser"}));
    EXPECT_EQ(TxtTaschenArt.size(), 6);
    EXPECT_EQ(TxtKopierFelder.size(), 13);
    EXPECT_EQ(TxtKopierFelder.last(), "When finish XY");
    EXPECT_EQ(TxtNeinJa, (QStringList{"No", "Yes"}));
    EXPECT_EQ(TxtFertigAbstechKurz.value(4), "CutOf-Forw");
    EXPECT_EQ(TxtRandBezug, (QStringList{"To milling path", "To the contour"}));
    Setzen(0);
    EXPECT_EQ(TxtSonderPfad, (QStringList{"Aus", "Mensur", "Raster", "Git-Hals"}));
    EXPECT_EQ(TxtFertigAbstech.value(2), "Abstech-Rückwärts");
    EXPECT_EQ(TxtMotorArt, (QStringList{"Spindel", "Säge", "Laser"}));
    for (int32_t spr : {0, 1}) {
        Setzen(spr);
        ASSERT_EQ(TxtWkzTypKurz.size(), 7);
        for (const QString &t : TxtWkzTypKurz) {
            // Each short tool type ends in exactly one space.
            EXPECT_TRUE(t.endsWith(' ')) << t.toStdString();
            EXPECT_FALSE(t.endsWith("  ")) << t.toStdString();
        }
    }
}

TEST_F(Sprache, AnOutOfRangeLanguageGivesGermanListsToo)
{
    Setzen(1);
    // 7 gives German even straight after English.
    Setzen(7);
    EXPECT_EQ(TxtNeinJa, (QStringList{"Nein", "Ja"}));
    EXPECT_EQ(TxtAbbrechen, "Abbrechen");
    EXPECT_EQ(TreiberNamen.value(0), "Aus");
}

TEST_F(Sprache, ListsWrittenByEntryKeepTheirOtherEntries)
{
    // Entry 1 of TreiberNamen and a sixth entry of TxtFertigAbstech are set outside
    // SprachTexteSetzen, and both must survive every switch. The changes are undone at the end
    // because these lists are shared.
    TreiberNamen[1] = "Norlu-Drive";
    TxtFertigAbstech.append("extra");
    for (int32_t spr : {1, 0}) {
        Setzen(spr);
        EXPECT_EQ(TreiberNamen.size(), 4);
        EXPECT_EQ(TreiberNamen[0], spr == 1 ? "Off" : "Aus");
        EXPECT_EQ(TreiberNamen[1], "Norlu-Drive");
        EXPECT_EQ(TxtFertigAbstech.size(), 6);
        EXPECT_EQ(TxtFertigAbstech[5], "extra");
    }
    TreiberNamen[1].clear();
    TxtFertigAbstech.removeLast();
}

TEST_F(Sprache, CharacterConstants)
{
    Setzen(1);
    // \r, then code points 27, 30, 31 and 24.
    EXPECT_EQ(ChrCR, QString("\r"));
    EXPECT_EQ(ChrEsc.at(0).unicode(), 27);
    EXPECT_EQ(ChrPfeilOben.at(0).unicode(), 30);
    EXPECT_EQ(ChrPfeilUnten.at(0).unicode(), 31);
    EXPECT_EQ(ChrCtrlX.at(0).unicode(), 24);
}

TEST(TextGleich, LetterCaseCounts)
{
    // TextGleich compares with letter case, umlauts included. TextUTF8 gives the text back
    // unchanged.
    EXPECT_TRUE(TextGleich("", ""));
    EXPECT_TRUE(TextGleich("Ab", "Ab"));
    EXPECT_FALSE(TextGleich("Ab", "aB"));
    EXPECT_FALSE(TextGleich("i", "I"));
    EXPECT_FALSE(TextGleich("Ä", "ä"));
    EXPECT_EQ(TextUTF8("Grüße"), "Grüße");
}
