// The start-up sequence: window placement, command line, machine slot,
// protocol and the project loaded at start.

#include "app/Container_Menu.h"
#include "app/Norlu.h"
#include "app/Start.h"
#include "common/ClassStdButton.h"
#include "common/Protokoll.h"
#include "model/project/ClassPrj.h"
#include "panels/files/Container_Datei.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/NorluFenster.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each case feeds stored window bounds into the placement for one or two 1920 by 1080 screens with
// a 780 by 680 minimum.
TEST(FensterPlatzieren, StoredBoundsWithinLimitsAndTheOffScreenRule)
{
    const QSize minimum(780, 680);
    const QSize schirm(1920, 1080);
    struct Fall
    {
        const char *was;
        int32_t win, l, t, w, h, schirme;
        int32_t zustand;
        QRect rechteck;
        bool korrigiert;
    } faelle[] = {
        {"limits", 0, 60, 60, 5000, 100, 1, 0, QRect(60, 60, 4000, 680), false},
        {"left 1870 stays", 0, 1870, 60, 800, 700, 1, 0, QRect(1870, 60, 800, 700), false},
        {"left 1871 comes back", 0, 1871, 60, 800, 700, 1, 0, QRect(50, 50, 780, 680), true},
        {"top 780 stays", 0, 60, 780, 800, 700, 1, 0, QRect(60, 780, 800, 700), false},
        {"top 781 comes back", 2, 60, 781, 800, 700, 1, 0, QRect(50, 50, 780, 680), true},
        {"two screens: no rule", 0, 1871, 781, 800, 700, 2, 0, QRect(1871, 781, 800, 700), false},
        {"maximised", 2, 60, 60, 800, 700, 1, 2, QRect(60, 60, 800, 700), false},
        {"minimised", 1, 60, 60, 800, 700, 1, 1, QRect(60, 60, 800, 700), false},
        {"negative corner is not tested", 0, -500, -20, 800, 3000, 1, 0, QRect(-500, -20, 800, 2500), false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        EinstStruct e;
        e.Win = f.win;
        e.WiL = f.l;
        e.WiT = f.t;
        e.WiW = f.w;
        e.WiH = f.h;
        const FensterPlatz p = FensterPlatzieren(e, f.schirme, schirm, minimum);
        EXPECT_EQ(p.Zustand, f.zustand);
        EXPECT_EQ(p.Rechteck, f.rechteck);
        EXPECT_EQ(p.Korrigiert, f.korrigiert);
        // A corrected placement is also written back into the settings, so the next start sees the
        // repaired bounds.
        if (f.korrigiert) {
            EXPECT_EQ(e.Win, 0);
            EXPECT_EQ(QRect(e.WiL, e.WiT, e.WiW, e.WiH), f.rechteck);
        }
    }
}

// Quoted arguments are read in order. In the "vonnorlu" case the project is the second quoted
// argument behind the marker, and one alone gives none. The folder keeps its trailing separator in
// either slash style, and a path ending in a separator has no file name, so it is no project.
TEST(Kommandozeile, TheSecondQuotedArgumentIsAProject)
{
    struct Fall
    {
        QString zeile;
        bool projekt;
        QString ordner, name;
    } faelle[] = {
        {R"("C:\Cnc\Prog\norlu.exe" "D:\Jobs\sign.norlu")", true, R"(D:\Jobs\)", "sign.norlu"},
        {R"("/opt/Norlu/norlu" "/home/a/Teile/Rahmen.Norlu")", true, "/home/a/Teile/", "Rahmen.Norlu"},
        {R"("norlu" vonnorlu "x" "D:\P\a.norlu")", true, R"(D:\P\)", "a.norlu"},
        {R"("norlu" VonNorlu "D:\P\a.norlu")", false, {}, {}}, // one quoted argument behind the marker
        {R"("norlu")", false, {}, {}},
        {R"("norlu" "D:\Jobs\")", false, {}, {}}, // no file name
        {"", false, {}, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        QString ordner, name;
        EXPECT_EQ(KommandozeilenProjekt(f.zeile, ordner, name), f.projekt);
        if (f.projekt) {
            EXPECT_EQ(ordner, f.ordner);
            EXPECT_EQ(name, f.name);
        }
    }
    // Each argument is quoted and the arguments are joined by single spaces; the space inside "a
    // b" stays within its quotes.
    EXPECT_EQ(Kommandozeile({"/opt/Norlu/norlu", "/tmp/a b.Norlu"}), R"("/opt/Norlu/norlu" "/tmp/a b.Norlu")");
}

TEST(NorluStart, LoadsTheLastProjectAndShowsTheFilePage)
{
    NorluFenster f;
    Norlu &n = f.Fenster();
    EXPECT_EQ(n.LabVersion()->text(), VersionText());
    EXPECT_TRUE(VersionText().startsWith("V 5.1.19 "));
    EXPECT_TRUE(DatenInitFertig);
    EXPECT_TRUE(ZeichnenFrei);
    EXPECT_EQ(ContMenu->IndexButMenu(), 0);
    EXPECT_FALSE(ContMenu->Button1()->isVisible());
    EXPECT_FALSE(ContMenu->Button2()->isVisible());
    EXPECT_FALSE(n.ButZurueck->Enabled());
    ASSERT_TRUE(AktPrj);
    EXPECT_EQ(AktPrj->GroesseX(), 200000);
    EXPECT_EQ(AktPrj->LastPfad(), 3); // three paths and the text group's placeholder
    EXPECT_EQ(ContDatei->GewaehlteZeilenNr(), 0);
    ASSERT_GE(ProtokollListe.size(), 5);
    // The protocol opens with "Start", an empty line and the program folder without its last six
    // characters, followed by the command line and "---".
    EXPECT_EQ(ProtokollListe.mid(0, 3), (QStringList{"Start", "", f.ProgOrdner().chopped(6)}));
    EXPECT_TRUE(ProtokollListe[3].startsWith("Command : "));
    EXPECT_EQ(ProtokollListe[4], "---");
    // The folders of the program tree it was started in.
    EXPECT_TRUE(QFile::exists(f.ProgOrdner() + "Dat/Maschine_1.dat"));
}

TEST(NorluStart, CommandLineProjectGoesOnTopAndIsLoaded)
{
    const QString name = "Zweit.Norlu";
    QTemporaryDir dir;
    FixturProjektSchreiben(dir.path() + "/" + name);
    // Make it tell apart from the fixture in the list.
    QFile datei(dir.path() + "/" + name);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QByteArray inhalt = datei.readAll().replace("PGX:200000", "PGX:120000");
    datei.close();
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
    datei.close();

    NorluFenster::Vorgaben v;
    v.Kommandozeile = Kommandozeile({"/x/Norlu/norlu", dir.path() + "/" + name});
    NorluFenster f(v);
    // The command-line project goes on top of the fixture's row. The list shows its name without
    // the extension, and the protocol follows the command line with folder, file name and "---".
    ASSERT_EQ(ContDatei->ZeilenAnzahl(), 2);
    QString o, n;
    ContDatei->Zeile(0, o, n);
    EXPECT_EQ(o, dir.path() + "/");
    EXPECT_EQ(n, "Zweit");
    EXPECT_EQ(AktPrj->GroesseX(), 120000);
    const int i = static_cast<int>(ProtokollListe.indexOf("Command : " + v.Kommandozeile));
    ASSERT_GE(i, 0);
    EXPECT_EQ(ProtokollListe.mid(i + 1, 3), (QStringList{dir.path() + "/", name, "---"}));
}

// The values in "dateien" are slot numbers; the file of slot s is Maschine_(s+1).dat. With slot 3
// missing, the lowest existing slot, 1, is taken; slot 4 exists and stays; with no files at all
// slot 0 is used.
TEST(NorluStart, MissingMachineFileTakesTheLowestThatExists)
{
    struct Fall
    {
        int32_t lmn;
        std::vector<int32_t> dateien;
        int32_t slot;
        bool geaendert;
    } faelle[] = {{3, {1, 4}, 1, true}, {4, {1, 4}, 4, false}, {2, {}, 0, true}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.lmn);
        NorluFenster::Vorgaben v;
        v.MitProjekt = false; // the fixture would bring a machine of its own
        v.LMN = fall.lmn;
        v.Maschinen = fall.dateien;
        EinstGeaendert(false);
        NorluFenster f(v);
        EXPECT_EQ(Einst.LMN, fall.slot);
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(MaschVorhanden[static_cast<size_t>(i)],
                      std::find(fall.dateien.begin(), fall.dateien.end(), i) != fall.dateien.end());
        // Without the file of its slot the machine keeps its defaults and writes them.
        EXPECT_TRUE(QFile::exists(f.ProgOrdner() + "Dat/Maschine_" + QString::number(fall.slot + 1) + ".dat"));
    }
}

// With no settings and no project, the defaults are written, the language is 0, the file list is
// empty and the project has no path (LastPfad -1).
TEST(NorluStart, FirstStartWithoutSettingsWritesDefaults)
{
    NorluFenster::Vorgaben v;
    v.MitEinstellungen = false;
    v.MitProjekt = false;
    NorluFenster f(v);
    EXPECT_TRUE(QFile::exists(f.ProgOrdner() + "Dat/Einstellungen.dat"));
    EXPECT_EQ(Einst.Spr, 0);
    EXPECT_EQ(ContDatei->ZeilenAnzahl(), 0);
    ASSERT_TRUE(AktPrj); // an empty project
    EXPECT_EQ(AktPrj->LastPfad(), -1);
}
