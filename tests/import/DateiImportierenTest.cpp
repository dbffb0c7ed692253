/*
 * Tests the whole import of a source drawing through DateiImportieren: a file is written under a
 * temporary folder and imported, and each test checks the project file written, the recent-project
 * list, the loaded project and the messages shown. The fixture moves the program and project
 * folders into the temporary directory. It also replaces the list hooks with lambdas over a local
 * Liste, so the selection and insertion of rows can be watched without the panel. Script dialogs
 * take answers from queues and record each question, so a test enqueues replies before calling the
 * import and clears the record between rounds.
 */
#include "import/DateiImportieren.h"

#include "ImportFixture.h"
#include "app/Pfade.h"
#include "common/Protokoll.h"
#include "model/project/PrjDatenAnbinden.h"
#include "storage/PrjDaten.h"
#include "storage/PrjDatei.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// The recent-project list as the file panel keeps it: newest first, one row selected.
struct Liste
{
    // Pairs of (project folder, project name), newest first, so index 0 is the row the last import
    // put in.
    std::vector<std::pair<QString, QString>> Zeilen;
    // -1 means no row is selected; the hook below then reports no selection.
    int Gewaehlt = -1;
};

class DateiImportTest : public ImportTest
{
protected:
    // Removed when each test ends, so every test starts with empty program and project folders.
    QTemporaryDir dir;
    Liste liste;
    QString prj; // the import folder

    void SetUp() override
    {
        ImportTest::SetUp();
        // Both folder paths end in "/", so prj + name + ".Norlu" is a full file path.
        PfadProg = dir.path() + "/Norlu/";
        PfadDat = PfadProg + "Dat/";
        PfadPrj = dir.path() + "/PRJ/";
        prj = PfadPrj;
        QDir().mkpath(prj);
        PrjDatenAnbinden();
        liste = {};
        // Reports the selected row through the out-parameters, and returns false when Gewaehlt is
        // outside the list, for example -1 on an empty list.
        PrjDaten.GewaehlteZeile = [this](QString &o, QString &n) {
            if (liste.Gewaehlt < 0 || liste.Gewaehlt >= static_cast<int>(liste.Zeilen.size()))
                return false;
            o = liste.Zeilen[static_cast<size_t>(liste.Gewaehlt)].first;
            n = liste.Zeilen[static_cast<size_t>(liste.Gewaehlt)].second;
            return true;
        };
        // Any equal row is erased first, so importing the same name twice leaves one row and moves
        // it to the front; the new front is then selected. The bool argument is ignored.
        ImportPanels.DateiEinsort = [this](const QString &o, const QString &n, bool) {
            std::erase(liste.Zeilen, std::make_pair(o, n));
            liste.Zeilen.insert(liste.Zeilen.begin(), {o, n});
            liste.Gewaehlt = 0;
        };
    }

    // Sources go into a "quelle" subfolder, apart from the project folder, so the project folder
    // holds only what the import itself writes.
    QString Quelle(const QString &name, const QByteArray &inhalt)
    {
        const QString p = dir.path() + "/quelle/" + name;
        DateiSchreiben(p, inhalt);
        return p;
    }
    // Four DXF LINE entities (codes 10/20 start, 11/21 end) tracing a closed 10 mm square from (0,
    // 0) to (10, 10), followed by EOF and with no SECTION around them.
    static QByteArray Quadrat()
    {
        return "0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n0\nLINE\n10\n10\n20\n0\n11\n10\n21\n10\n0\nLINE\n10\n10\n20\n10\n11\n0\n21\n"
               "10\n0\nLINE\n10\n0\n20\n10\n11\n0\n21\n0\n0\nEOF\n";
    }
    // The active dialog object whose queues answer the import's questions and whose lists record
    // what was asked.
    ScriptDialoge &Skript() { return *ScriptDialoge::Aktiv(); }
};

} // namespace

// The project name is the file name up to its first dot with leading spaces dropped:
// "Teil.neu.dxf" gives "Teil", and " Gehäuse.Dxf" gives "Gehäuse" despite its upper-case
// extension.
TEST_F(DateiImportTest, ADrawingBecomesTheLoadedProjectOfItsName)
{
    const struct
    {
        const char *Datei, *Projekt;
    } faelle[] = {{"Teil.neu.dxf", "Teil"}, {" Gehäuse.Dxf", "Gehäuse"}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Datei);
        const QString q = Quelle(QString::fromUtf8(f.Datei), Quadrat());
        const auto vorher = AktPrj;
        ASSERT_TRUE(DateiImportieren(q));
        const QString name = QString::fromUtf8(f.Projekt);
        EXPECT_TRUE(QFile::exists(prj + name + ".Norlu"));
        EXPECT_EQ(liste.Zeilen.front(), std::make_pair(prj, name));
        // What the loader built from the written file.
        EXPECT_NE(AktPrj, vorher);
        // The four lines join into one closed path, and the group is named after the project.
        ASSERT_EQ(Anzahl(), 1);
        EXPECT_EQ(Nr(0).PfadTyp, 1);
        EXPECT_EQ(P().ClsGrp.front()->GrpName, name);
        EXPECT_EQ(P().ImportFormat, 1);
        // 10 mm square plus a 5 mm margin on each side: 10000 + 2 * 5000 = 20000.
        EXPECT_EQ(P().GroesseX(), 20000);
        EXPECT_FALSE(PrjGeaendert());
        EXPECT_TRUE(Skript().Meldungen.isEmpty());
    }
    // Two different names leave two rows in the list.
    EXPECT_EQ(liste.Zeilen.size(), 2u);
}

// Declining the overwrite question leaves the old file, the loaded project and the list as they
// were. Accepting it writes a new project and moves the existing "Schild" row to the front instead
// of adding a second row.
TEST_F(DateiImportTest, AnExistingProjectIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString q = Quelle("Schild.dxf", Quadrat());
    // A content no import writes, so the test can tell whether the file was replaced.
    DateiSchreiben(prj + "Schild.Norlu", "alt");
    liste.Zeilen = {{prj, "Anderes"}, {prj, "Schild"}};
    liste.Gewaehlt = 0;
    const auto vorher = AktPrj;

    Skript().MeldungAntworten.enqueue(false);
    EXPECT_FALSE(DateiImportieren(q));
    ASSERT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_EQ(Skript().Meldungen[0].Text, "Datei Schild.Norlu bereits vorhanden !\rÜberschreiben ?");
    EXPECT_EQ(Skript().Meldungen[0].Titel, "ACHTUNG !");
    EXPECT_EQ(DateiLesen(prj + "Schild.Norlu"), "alt");
    EXPECT_EQ(AktPrj, vorher);
    EXPECT_EQ(liste.Gewaehlt, 0);
    EXPECT_EQ(liste.Zeilen.size(), 2u);

    // Drops the first round's recorded message, so the second round starts its count from zero.
    Skript().Leeren();
    Skript().MeldungAntworten.enqueue(true);
    EXPECT_TRUE(DateiImportieren(q));
    EXPECT_TRUE(DateiLesen(prj + "Schild.Norlu").startsWith("Norlu_Projekt"));
    EXPECT_EQ(liste.Zeilen, (std::vector<std::pair<QString, QString>>{{prj, "Schild"}, {prj, "Anderes"}}));
}

TEST_F(DateiImportTest, AlternativeToolsAreOfferedEntryByEntry)
{
    // Sets the type and radius of one tool-list entry, so the import can see several tools as
    // alternatives.
    auto wkz = [](int32_t nr, int32_t typ, int32_t r) {
        WkzListe[static_cast<size_t>(nr)]->WkzTyp(typ);
        WkzListe[static_cast<size_t>(nr)]->Radius = r;
    };
    // Tools 7 and 9 share a type and have close radii; tool 8 has the same type but a radius twice
    // as large.
    wkz(7, 4, 500);
    wkz(9, 4, 510);
    wkz(8, 4, 1000);
    struct Fall
    {
        const char *Name;
        QByteArray Text;
        QList<int32_t> Antworten;
        QStringList Gefragt;
        int32_t Werkzeug;
    };
    // The Drill entry matches tools 7 and 9 and asks with the list "7;9"; an answer of 0 keeps the
    // first tool offered. The Fiducial entry matches only tool 8, so nothing is asked.
    const Fall faelle[] = {
        {"7;9, the user takes 9", "*1.0:Drill;PD40,0;", {9}, {"7;9"}, 9},
        {"7;9, the user keeps 7", "*1.0:Drill;PD40,0;", {0}, {"7;9"}, 7},
        {"a single tool asks nothing", "*2.0:Fiducial;PD40,0;", {}, {}, 8},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        Skript().Leeren();
        Skript().MeldungAntworten.enqueue(true); // from the second round on the file exists
        for (int32_t a : f.Antworten)
            Skript().AltWkzAntworten.enqueue(a);
        ASSERT_TRUE(DateiImportieren(Quelle("Platte.plt", f.Text)));
        EXPECT_EQ(Skript().AltWkzListen, f.Gefragt);
        EXPECT_EQ(Nr(0).WkzNr(), f.Werkzeug);
    }
}

TEST_F(DateiImportTest, EntriesChainThroughTheToolsTheEarlierOnesLeft)
{
    auto wkz = [](int32_t nr, int32_t r) {
        WkzListe[static_cast<size_t>(nr)]->WkzTyp(1);
        WkzListe[static_cast<size_t>(nr)]->Radius = r;
    };
    // Three tools of one type with radii 1000, 1040 and 1080.
    wkz(3, 1000);
    wkz(5, 1040);
    wkz(8, 1080);
    // The first piece gives 3;5 and tool 3 to the first stroke, the second 5;8
    // and tool 5 to the second. Choosing 5, then 8, leaves both with tool 8.
    Skript().AltWkzAntworten.enqueue(5);
    Skript().AltWkzAntworten.enqueue(8);
    ASSERT_TRUE(DateiImportieren(Quelle("Kette.plt", "*2.0:Rubout;PD40,0;PU;*2.12:Rubout;PU0,4000;PD0,5000;")));
    EXPECT_EQ(Skript().AltWkzListen, (QStringList{"3;5", "5;8"}));
    ASSERT_EQ(Anzahl(), 2);
    EXPECT_EQ(Nr(0).WkzNr(), 8);
    EXPECT_EQ(Nr(1).WkzNr(), 8);
}

TEST_F(DateiImportTest, DxfAndOlderProjectsNeverAskForTools)
{
    ASSERT_TRUE(DateiImportieren(Quelle("Teil.dxf", Quadrat())));
    EXPECT_TRUE(Skript().AltWkzListen.isEmpty());
}

// Refused in turn: a wrong extension, an empty name before ".dxf", a name made only of spaces, and
// a name without a dot.
TEST_F(DateiImportTest, OnlyTheThreeKindsAndARealNameAreImported)
{
    const auto vorher = AktPrj;
    for (const char *name : {"Teil.txt", ".dxf", "  .plt", "ohnepunkt"}) {
        SCOPED_TRACE(name);
        Skript().Leeren();
        EXPECT_FALSE(DateiImportieren(Quelle(name, Quadrat())));
        EXPECT_EQ(Skript().Meldungen.size(), 1);
        EXPECT_EQ(AktPrj, vorher);
        EXPECT_TRUE(liste.Zeilen.empty());
    }
    // A refused import leaves no project file behind.
    EXPECT_TRUE(QDir(prj).entryList(QDir::Files).isEmpty());
}

// The fixture's HATCH is left out: the import still succeeds, shows one message listing the kinds
// left out, and writes the kind to the log list.
TEST_F(DateiImportTest, WhatWasLeftOutIsReportedAndLogged)
{
    ASSERT_TRUE(DateiImportieren(Daten("r2000.dxf")));
    ASSERT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_TRUE(Skript().Meldungen[0].Text.contains("Nicht importiert:"));
    EXPECT_TRUE(Skript().Meldungen[0].Text.contains("1 x HATCH"));
    EXPECT_TRUE(ProtokollListe.join("\n").contains("HATCH"));
}

TEST_F(DateiImportTest, AProjectThatCannotBeWrittenStaysCurrentAndModified)
{
    // A plain file takes the path used as the project folder, so writing the project below it
    // fails.
    DateiSchreiben(dir.path() + "/belegt", "eine Datei, kein Ordner");
    PfadProjekt = dir.path() + "/belegt/";
    // The import still returns true; the built project stays loaded and marked modified, and the
    // write failure is shown as a message.
    ASSERT_TRUE(DateiImportieren(Quelle("Teil.dxf", Quadrat())));
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(Anzahl(), 1);
    EXPECT_FALSE(Skript().Meldungen.isEmpty()); // the failed write was shown
}

// Each bad input must return false with exactly one message starting "Import von ", and must leave
// the loaded project, the list, the existing project file and the tools unchanged.
TEST_F(DateiImportTest, BadFilesEndQuicklyWithAMessageAndChangeNothing)
{
    // A small existing project, selected in the list, shows whether a refused import touches the
    // selection or the file.
    DateiSchreiben(prj + "Alt.Norlu", "Norlu_Projekt:---\r\nEND----:---\r\n");
    liste.Zeilen = {{prj, "Alt"}};
    liste.Gewaehlt = 0;
    const auto vorher = AktPrj;
    // The radius of one tool is recorded so that any change to the tool list shows up at the end.
    const auto werkzeugVorher = WkzListe[23]->Radius;
    const QByteArray quadrat = Quadrat();
    struct Fall
    {
        QString Name;
        QByteArray Daten;
    };
    // For example, "abgeschnitten.dxf" drops the last six bytes of the square, which are
    // "0\nEOF\n". "riesig.plt" gives a coordinate far beyond the 32-bit range, and "gross.dxf" is
    // 65 MiB of spaces.
    std::vector<Fall> faelle = {
        {"abgeschnitten.dxf", quadrat.left(quadrat.size() - 6)},
        {"binaer.dxf", QByteArray("0\nLINE\n\0\x01\x02", 11)},
        {"nan.dxf", "0\nPOINT\n10\nnan\n0\nEOF\n"},
        {"leer.dxf", ""},
        {"ohneinhalt.dxf", "0\nEOF\n"},
        {"riesig.plt", "PD0,0;PD0," + QByteArray::number(2LL << 40) + ";"},
        {"leer.plt", "IN;SP1;"},
        {"abgeschnitten.nu4", QByteArray("\x65\x00\x03\x00\x02", 5)},
        {"werkzeugnur.nu4", QByteArray("\x65\x00\x03\x00\x02\x00\x02\x00\xf4\x01\x0c\x00\x03\x00\x31\x01\x32\x00\x00\x00\x00\x00", 22)},
        {"gross.dxf", QByteArray(65 * 1024 * 1024, ' ')},
    };
    // Mutants of a good drawing: bytes changed at random places.
    QRandomGenerator zufall(6502);
    // Sixty mutants, each with three bytes overwritten; the fixed seed makes every run test the
    // same mutants.
    for (int k = 0; k < 60; ++k) {
        QByteArray m = quadrat;
        for (int j = 0; j < 3; ++j)
            m[zufall.bounded(m.size())] = static_cast<char>(zufall.bounded(256));
        faelle.push_back({"mutant" + QString::number(k) + ".dxf", m});
    }
    const QByteArray altDatei = DateiLesen(prj + "Alt.Norlu");
    QElapsedTimer uhr;
    uhr.start();
    int abgelehnt = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name.toStdString());
        Skript().Leeren();
        const bool ok = DateiImportieren(Quelle(f.Name, f.Daten));
        // A mutant that still reads is loaded. The current project and the list are restored here,
        // so the next case is checked against the same starting state.
        if (ok) {
            // A mutant that still reads is a good import of its own name.
            EXPECT_TRUE(f.Name.startsWith("mutant"));
            AktPrj = vorher;
            // Removes the row the successful import added and keeps only "Alt".
            std::erase_if(liste.Zeilen, [](const auto &z) { return z.second != "Alt"; });
            liste.Gewaehlt = 0;
            continue;
        }
        ++abgelehnt;
        ASSERT_EQ(Skript().Meldungen.size(), 1);
        EXPECT_TRUE(Skript().Meldungen[0].Text.startsWith("Import von ")) << Skript().Meldungen[0].Text.toStdString();
        EXPECT_EQ(AktPrj, vorher);
        EXPECT_EQ(liste.Zeilen, (std::vector<std::pair<QString, QString>>{{prj, "Alt"}}));
        EXPECT_EQ(liste.Gewaehlt, 0);
    }
    // The ten fixed cases must all be refused (only mutants may succeed), so at least ten refusals
    // follow, whatever the mutants do.
    EXPECT_GE(abgelehnt, 10);
    // All seventy imports, the 65 MiB file among them, must finish within 20 seconds.
    EXPECT_LT(uhr.elapsed(), 20000);
    EXPECT_EQ(DateiLesen(prj + "Alt.Norlu"), altDatei);
    EXPECT_EQ(WkzListe[23]->Radius, werkzeugVorher);
    EXPECT_FALSE(WkzGeaendert());
    // The only project files allowed are the old one and those of mutants that imported.
    for (const QString &n : QDir(prj).entryList(QDir::Files))
        EXPECT_TRUE(n == "Alt.Norlu" || n.startsWith("mutant")) << n.toStdString();
}

// Each case runs in German (Spr 0) and in English (Spr 1). Each run must show exactly one message,
// and its whole text is compared.
TEST_F(DateiImportTest, MessagesNameWhatWasLeftOutInBothLanguages)
{
    // Two LWPOLYLINEs inside an ENTITIES section; neither is imported, so the file yields nothing.
    const QByteArray nurLw = "0\nSECTION\n2\nENTITIES\n"
                             "0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n10\n10\n20\n0\n"
                             "0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n5\n10\n10\n20\n5\n"
                             "0\nENDSEC\n0\nEOF\n";
    struct Fall
    {
        const char *Datei;
        QByteArray Inhalt;
        bool Importiert;
        const char *Deutsch, *Englisch;
    };
    const Fall faelle[] = {
        {"nurlw.dxf", nurLw, false,
         "Import von nurlw.dxf nicht möglich:\nDie Datei enthält nichts, was sich importieren lässt.\n"
         "Nicht importiert:\n2 x LWPOLYLINE",
         "Cannot import nurlw.dxf:\nThe file holds nothing that can be imported.\nNot imported:\n2 x LWPOLYLINE"},
        // Wedges, rectangles, fills and a label only; the fill type is a plain setting.
        {"flaechen.plt", "IN;SP1;PU0,0;EW100,0,90;RA200,200;FT1;WG50,0,45;LBNorlu\x03;", false,
         "Import von flaechen.plt nicht möglich:\nDie Datei enthält nichts, was sich importieren lässt.\n"
         "Nicht importiert:\n1 x EW\n1 x RA\n1 x WG\n1 x LB",
         "Cannot import flaechen.plt:\nThe file holds nothing that can be imported.\nNot imported:\n1 x EW\n1 x RA\n"
         "1 x WG\n1 x LB"},
        // No ";" at all: the first command swallows the whole file.
        {"ohne.plt", "IN\nSP1\nPU0,0\nPD400,0\nPD400,400\nPU\n", false,
         "Import von ohne.plt nicht möglich:\nDie Datei enthält nichts, was sich importieren lässt.\n"
         "Nicht importiert:\n1 x SP (ohne „;“ davor)\n2 x PU (ohne „;“ davor)\n2 x PD (ohne „;“ davor)",
         "Cannot import ohne.plt:\nThe file holds nothing that can be imported.\nNot imported:\n"
         "1 x SP (no \";\" before it)\n2 x PU (no \";\" before it)\n2 x PD (no \";\" before it)"},
        // The pen width runs on into two of the three circles.
        {"kreise.plt", "IN;SP1;PA400,400;CI40;PW0.4\nPA800,400CI40\nPA1200,400CI40;", true,
         "Import von kreise.plt:\nNicht importiert:\n2 x PA (ohne „;“ davor)\n2 x CI (ohne „;“ davor)",
         "Import of kreise.plt:\nNot imported:\n2 x PA (no \";\" before it)\n2 x CI (no \";\" before it)"},
        {"skaliert.plt", "IN;IP0,0,4000,4000;SC0,100,0,100;SP1;PU0,0;PD40,0;PD40,40;", true,
         "Import von skaliert.plt:\nNicht importiert:\n1 x SC (Skalierung, nicht ausgeführt)",
         "Import of skaliert.plt:\nNot imported:\n1 x SC (scaling, not carried out)"},
    };
    for (const auto &f : faelle) {
        for (const int32_t spr : {0, 1}) {
            SCOPED_TRACE(testing::Message() << f.Datei << " language " << spr);
            Einst.Spr = spr;
            Skript().Leeren();
            liste = {};
            // The first language's import must not make the second ask before overwriting.
            QFile::remove(prj + QFileInfo(f.Datei).completeBaseName() + PrjEndung);
            const auto vorher = AktPrj;
            // A refused file returns false; an imported one returns true and still shows the list
            // of what was left out.
            EXPECT_EQ(DateiImportieren(Quelle(f.Datei, f.Inhalt)), f.Importiert);
            ASSERT_EQ(Skript().Meldungen.size(), 1);
            EXPECT_EQ(Skript().Meldungen[0].Text.toStdString(), spr == 1 ? f.Englisch : f.Deutsch);
            if (!f.Importiert) {
                EXPECT_EQ(AktPrj, vorher);
                EXPECT_TRUE(liste.Zeilen.empty());
            }
        }
    }
    // Restores German for the tests that follow.
    Einst.Spr = 0;
}
