// The main menu's view options, documents list, save button and help icon.

#include "app/Container_Menu.h"
#include "app/MenuPanels.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "platform/Dialoge.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/NorluFenster.h"
#include "support/ScriptDialoge.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The marked entries of the last menu, by their texts.
QStringList Markiert(const std::vector<MenuEintrag> &eintraege)
{
    // Walks the entry tree depth first: an entry's own text comes before the marked texts of its
    // sub-entries, so the list keeps the order the menu shows.
    QStringList m;
    for (const MenuEintrag &e : eintraege) {
        if (e.Haken)
            m << e.Text;
        m << Markiert(e.Unter);
    }
    return m;
}

} // namespace

// The cases run in order and share the settings, so each case's marks before its click show what
// the case before it chose.
TEST(Ansicht, EditPageOptionsAreStoredAndMarked)
{
    NorluFenster f;
    f.MenuKlicken(1);
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    int32_t pfadReiter = 0;
    // The lambda reads pfadReiter by reference, so setting it in the loop switches the tab the
    // view menu is built for without touching the page.
    PanelSeiten.IndexPfadMenu = [&pfadReiter] { return pfadReiter; };
    struct Fall
    {
        int32_t reiter, antwort;
        QStringList markiertVorher;
        int32_t fpa, taa;
        bool eia;
    } faelle[] = {
        {0, 101, {"Aus", "Ein"}, 1, 1, false},
        {0, 32, {"Einfach", "Ein"}, 1, 2, false},
        {3, 40, {"Einfach", "Mit Reihenfolge"}, 1, 2, true},
        {3, 40, {"Einfach", "Mit Reihenfolge", QString::fromUtf8("Eilgänge anzeigen")}, 1, 2, false},
        {0, -1, {"Einfach", "Mit Reihenfolge"}, 1, 2, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.antwort);
        pfadReiter = fall.reiter;
        s.Leeren();
        // Cleared before each click so the check after it sees only this click, including the last
        // case, which answers -1 and chooses nothing.
        EinstGeaendert(false);
        s.MenuAntworten.enqueue(fall.antwort);
        KlickAuf(ContMenu->CButAnsicht());
        ASSERT_EQ(s.MenuBaeume.size(), 1);
        EXPECT_EQ(Markiert(s.MenuBaeume[0]), fall.markiertVorher);
        // On tab 3 the menu has five top entries instead of three; the two cases answering 40
        // there show that entry toggling EiA, true and then false.
        EXPECT_EQ(s.MenuBaeume[0].size(), fall.reiter == 3 ? 5u : 3u);
        EXPECT_EQ(Einst.FPA, fall.fpa);
        EXPECT_EQ(Einst.TaA, fall.taa);
        EXPECT_EQ(Einst.EiA, fall.eia);
        EXPECT_TRUE(EinstGeaendert()); // every click, chosen or not
    }
}

// The page hooks are replaced by a counter and plain variables, so the test sees what the view
// menu asks of the copies and milling pages.
TEST(Ansicht, CopiesAndMillingPages)
{
    NorluFenster f;
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    int zoom = 0;
    int32_t ansicht = 0, auft = 0;
    MenuPanels.NutzenZoomVoll = [&zoom] { ++zoom; };
    MenuPanels.FrsAnsicht = [&ansicht] { return ansicht; };
    MenuPanels.FrsAnsAuft = [&auft] { return auft; };
    MenuPanels.FrsFensterAnordnen = [&](int32_t a, int32_t b) {
        ansicht = a;
        auft = b;
    };
    f.MenuKlicken(2);
    s.MenuAntworten.enqueue(2);
    KlickAuf(ContMenu->CButAnsicht());
    EXPECT_EQ(Einst.NFB, 2);
    EXPECT_EQ(zoom, 1);
    EXPECT_EQ(Markiert(s.MenuBaeume.last()), QStringList{QString::fromUtf8("Ohne Fräsbahnen")});

    // Answer 32 is recorded as ansicht 3 and auft 3 through FrsFensterAnordnen; the next open,
    // answered -1, reads them back through FrsAnsicht and FrsAnsAuft to set its marks.
    ContMenu->SetIndexButMenu(3);
    s.MenuAntworten.enqueue(32);
    KlickAuf(ContMenu->CButAnsicht());
    EXPECT_TRUE(Markiert(s.MenuBaeume.last()).isEmpty()); // nothing chosen yet
    EXPECT_EQ(ansicht, 3);
    EXPECT_EQ(auft, 3);
    s.MenuAntworten.enqueue(-1);
    KlickAuf(ContMenu->CButAnsicht());
    const auto &m = s.MenuBaeume.last();
    ASSERT_EQ(m.size(), 9u);
    EXPECT_TRUE(m[8].Haken); // "75 : 25" one above the other
    EXPECT_TRUE(m[0].Gesperrt && m[5].Gesperrt); // the two headings cannot be chosen
}

// Of the five names only the three .pdf and .txt files are listed, the suffix shown in upper case;
// the folder named Alt.pdf and Bild.png stay out, and a.b.pdf shows that only the last suffix
// counts.
TEST(Dokumente, PdfAndTextFilesOfTheDocumentFolder)
{
    NorluFenster f;
    const QString dok = f.ProgOrdner() + "Dok/";
    for (const QString name : {"Anleitung.pdf", "Liesmich.TXT", "Bild.png", "a.b.pdf"}) {
        QFile d(dok + name);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(dok + "Alt.pdf"); // a folder, whatever its name
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    KlickAuf(ContMenu->CButInfo());
    ASSERT_EQ(s.Menus.size(), 1);
    QStringList eintraege = s.Menus[0];
    eintraege.sort();
    EXPECT_EQ(eintraege, (QStringList{"Anleitung.PDF", "Liesmich.TXT", "a.b.PDF"}));
    EXPECT_TRUE(s.Dokumente.isEmpty());

    const auto &baum = s.MenuBaeume[0];
    const auto a = std::find_if(baum.begin(), baum.end(), [](const MenuEintrag &e) { return e.Text == "a.b.PDF"; });
    // The entry's Tag is what the scripted menu returns, so the second click picks a.b.pdf; the
    // path recorded is the file's own name on disk, not the upper-case text shown.
    s.MenuAntworten.enqueue(a->Tag);
    s.DokumentOeffnenGelingt = false; // the desktop cannot open it: nothing else happens
    KlickAuf(ContMenu->CButInfo());
    EXPECT_EQ(s.Dokumente, QStringList{dok + "a.b.pdf"});
}

TEST(Dokumente, NoDocumentNoMenu)
{
    // An empty pop-up would be invisible yet swallow the next click.
    NorluFenster f;
    const QString dok = f.ProgOrdner() + "Dok/";
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    // Three states follow: the empty folder, a folder holding only a picture, and no folder at
    // all; none of them may open a menu.
    KlickAuf(ContMenu->CButInfo()); // the empty folder as shipped
    QFile bild(dok + "Bild.png");
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.close();
    KlickAuf(ContMenu->CButInfo());
    QDir(dok).removeRecursively(); // no folder at all
    KlickAuf(ContMenu->CButInfo());
    EXPECT_TRUE(s.Menus.isEmpty());
    EXPECT_TRUE(s.Dokumente.isEmpty());
}

TEST(Speichern, SaveButtonWritesWhatIsModified)
{
    NorluFenster f;
    PrjGeaendert(true);
    ASSERT_TRUE(ContMenu->ButSpeichern->Enabled());
    // Removing the file first makes the check prove that the click wrote it.
    QFile::remove(f.ProjektDatei());
    KlickAuf(ContMenu->CButSpeichern());
    EXPECT_TRUE(QFile::exists(f.ProjektDatei()));
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_FALSE(ContMenu->ButSpeichern->Enabled());
}

TEST(HilfeIcon, AClickExplainsADragCarriesEmptyText)
{
    NorluFenster f;
    ScriptDialoge &s = *ScriptDialoge::Aktiv();
    ClassCanvas *icon = ContMenu->CIcoHelp();
    KlickAuf(icon);
    ASSERT_EQ(s.Meldungen.size(), 1);
    EXPECT_EQ(s.Meldungen[0].Titel, "Hilfe");
    EXPECT_EQ(s.Meldungen[0].Text, "Ziehe die Maus zu einem Eingabefeld oder einem Knopf");
    EXPECT_TRUE(s.Gezogen.isEmpty());

    // Pressing and moving 195 pixels to the right starts a drag instead of a click: it carries one
    // empty text and shows no message.
    QTest::mousePress(icon, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(icon, QPoint(200, 5));
    EXPECT_EQ(s.Gezogen, QStringList{QString()});
    // The drag took the release: the icon takes the next press again.
    QTest::mouseRelease(icon, Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
    EXPECT_EQ(s.Meldungen.size(), 1);
    KlickAuf(icon);
    EXPECT_EQ(s.Meldungen.size(), 2);
}
