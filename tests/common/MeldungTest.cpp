/*
 * Tests MeldungAnzeigen, which hands a message to the dialog object from ScriptDialoge::Aktiv.
 * That object records the message in Meldungen and answers from MeldungAntworten. Button labels
 * depend on the type (1 to 5) and on the language, and an empty title becomes the language's
 * warning title. MeldungOffen is true only while the dialog runs, and showing a message takes the
 * focus away. The file also tests FehlerMerken, which adds eleven error lines to FehlerListe. A
 * twelfth call adds an empty line and a "many errors" line, and further calls add nothing.
 */
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "storage/EinstStruct.h"
#include "support/ScriptDialoge.h"
#include "support/SeamWechsel.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class Meldung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test needs an active dialog object to record the messages.
        skript = ScriptDialoge::Aktiv();
        ASSERT_NE(skript, nullptr);
    }
    static void Sprache(int32_t spr)
    {
        // SprachTexteSetzen must follow the change, or the text globals keep the old language.
        Einst.Spr = spr;
        SprachTexteSetzen();
    }
    ScriptDialoge *skript = nullptr;
};

// Records MeldungOffen while the dialog is shown.
class OffenPruefer : public ScriptDialoge
{
public:
    bool offenWaehrend = false;
    bool Meldung(const QString &t, const QString &m, const QString &a, const QString &z) override
    {
        // The flag is read inside the dialog call, so it shows its value while the message is
        // open.
        offenWaehrend = MeldungOffen;
        return ScriptDialoge::Meldung(t, m, a, z);
    }
};

} // namespace

TEST_F(Meldung, ButtonsOfEveryTypeInBothLanguages)
{
    struct Fall { int32_t spr; int32_t typ; const char *aktion; const char *zweiter; };
    const Fall faelle[] = {
        {1, 1, "OK", ""},          {0, 1, "OK", ""},
        {0, 2, "Ja", "Nein"},      {1, 2, "Yes", "No"},
        {0, 3, "ÜBERNEHMEN", "BEIBEHALTEN"}, {1, 3, "APPLY", "IGNORE"},
        {0, 4, "LÖSCHEN", "ABBRECHEN"},      {1, 4, "DELETE", "ABORT"},
        {0, 5, "OK", "ABBRECHEN"}, {1, 5, "OK", "ABORT"},
    };
    for (const auto &f : faelle) {
        Sprache(f.spr);
        // Leeren empties the record, so index 0 is this call's message.
        skript->Leeren();
        MeldungAnzeigen("Text", "", f.typ);
        ASSERT_EQ(skript->Meldungen.size(), 1);
        const auto &m = skript->Meldungen[0];
        EXPECT_EQ(m.Aktion, QString::fromUtf8(f.aktion)) << f.typ << "/" << f.spr;
        EXPECT_EQ(m.Zweiter, QString::fromUtf8(f.zweiter)) << f.typ << "/" << f.spr;
        // An empty title becomes "WARNING !" or "ACHTUNG !". A given title is kept, as the next
        // test shows.
        EXPECT_EQ(m.Titel, f.spr == 1 ? "WARNING !" : "ACHTUNG !");
        EXPECT_EQ(m.Text, "Text");
    }
}

TEST_F(Meldung, ResultIsTheActionButtonAndTheFlagIsSetOnlyWhileOpen)
{
    OffenPruefer pruefer;
    DialogeWechsel wechsel(&pruefer);
    // Answers are used in order. The result is true only when the action button was chosen.
    pruefer.MeldungAntworten.enqueue(true);
    pruefer.MeldungAntworten.enqueue(false);
    EXPECT_TRUE(MeldungAnzeigen("a", "Titel", 2));
    EXPECT_TRUE(pruefer.offenWaehrend);
    EXPECT_FALSE(MeldungOffen);
    EXPECT_FALSE(MeldungAnzeigen("b", "Titel", 3));
    EXPECT_FALSE(MeldungOffen);
    EXPECT_EQ(pruefer.Meldungen[0].Titel, "Titel");
}

TEST_F(Meldung, TakesTheFocusAway)
{
    QLineEdit feld;
    feld.show();
    feld.activateWindow();
    feld.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(feld.hasFocus());
    // Focus is lost even though the message is only recorded.
    MeldungAnzeigen("x");
    EXPECT_FALSE(feld.hasFocus());
}

TEST_F(Meldung, FehlerListeTakesElevenEntriesThenMarksTheRest)
{
    for (int i = 0; i < 11; ++i)
        FehlerMerken("H1 B1 P0", "G0 P" + QString::number(i), "Fehler " + QString::number(i));
    ASSERT_EQ(FehlerListe.size(), 11);
    EXPECT_EQ(FehlerListe[3], "H1 B1 P0,G0 P3\tFehler 3");
    // The twelfth call does not store "zwölf". It adds ",\t" and the many-errors line instead,
    // which makes 13 entries.
    FehlerMerken("H5", "", "zwölf");
    ASSERT_EQ(FehlerListe.size(), 13);
    EXPECT_EQ(FehlerListe[11], ",\t");
    EXPECT_EQ(FehlerListe[12], ",\tSehr viele dieser Fehler !");
    FehlerMerken("H5", "", "dreizehn");
    FehlerMerken("H5", "", "vierzehn");
    EXPECT_EQ(FehlerListe.size(), 13);
    // Clearing the list starts the count again. Empty first and second arguments still leave the
    // comma.
    FehlerListe.clear();
    FehlerMerken("", "", "Kopf");
    EXPECT_EQ(FehlerListe, QStringList{",\tKopf"});
}

TEST_F(Meldung, ManyErrorsLineFollowsTheLanguage)
{
    Sprache(1);
    // The twelfth entry brings the many-errors line, here in English after Sprache(1).
    for (int i = 0; i < 12; ++i)
        FehlerMerken("H1", "", "x");
    EXPECT_EQ(FehlerListe.last(), ",\tVery many of these errors !");
}
