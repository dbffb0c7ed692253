/*
 * Form tests for the file panel, built on the DateiPanelTest fixture. They check the captions in
 * both languages and the parts hidden for the whole run, and they read and write the settings
 * block through the settings file. They also cover the description editor, the backup with its
 * messages, and the progress bar. Skript() supplies the answers to the file and folder dialogs and
 * records the dialogs and messages, and each test reads its checks from there.
 */
#include "DateiPanelFixture.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Dict.h"
#include "drawing/Container_Zeich.h"
#include "model/project/PrjPanels.h"
#include "platform/Tastatur.h"
#include "storage/Einstellungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using DateiPanelFormTest = DateiPanelTest;

// Each case sets the language, applies the texts again and compares group titles, button captions,
// the eight caption labels, the wait label, the list header and the backup target text.
TEST_F(DateiPanelFormTest, Beschriftungen)
{
    struct Fall
    {
        int32_t spr;
        QStringList gruppen, knoepfe, labCap;
        QString augenblick, kopf0, ziel;
    };
    const Fall faelle[] = {
        {0,
         {"Projekt", "Letzte Projekte", "Importieren", "Datensicherung", "Beschreibung"},
         {"Öffnen", "Neu (Leer)", "Speichern als", "Löschen", "Entfernen", "Liste Leeren", "Ziel-Pfad", "Import", "Start"},
         {"Bevorzugte Startposition", "Fräsrichtung", "Ränder", "Fang-Radius", "Auflösung", "Gesamt", "Kopiert",
          "Nur offene Pfade"},
         "Augenblick ...", "Prj-Pfad", "Ziel : /sicher/"},
        {1,
         {"Project", "Last Projects", "Importing", "Backup", "Description"},
         {"Open", "New (Empty)", "Save as", "Delete", "Remove", "Remove all", "Destination", "Import", "Start"},
         {"Preferred starting pos.", "Mill direction", "Borders", "Catch area", "Resolution", "Total", "Copied",
          "Only open paths"},
         "Please wait ...", "Prj-Path", "Destination : /sicher/"},
    };
    // Set first, because the target text ends with this folder in both languages.
    BackupPfad = "/sicher/";
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.spr);
        Einst.Spr = f.spr;
        SprachTexteSetzen();
        panel->SpracheEinstellen();
        QStringList gruppen;
        for (QGroupBox *g : {panel->Grp(0), panel->Grp(1), panel->Grp(2), panel->Grp(5), panel->GrpBeschreibung()})
            gruppen << g->title();
        EXPECT_EQ(gruppen, f.gruppen);
        QStringList knoepfe;
        for (ClassStdButton *b : {panel->ButPrjLaden.get(), panel->ButPrjNeu.get(), panel->ButPrjSpeichern.get(),
                                  panel->ButPrjLoeschen.get(), panel->ButPrjEntfernen.get(),
                                  panel->ButPrjListeLeeren.get(), panel->ButZielPfad.get(),
                                  panel->ButImportieren.get(), panel->ButBackup.get()})
            knoepfe << b->Caption();
        EXPECT_EQ(knoepfe, f.knoepfe);
        QStringList labCap;
        for (int32_t i = 0; i < 8; ++i)
            labCap << panel->LabCap(i)->text();
        EXPECT_EQ(labCap, f.labCap);
        EXPECT_EQ(panel->LabAugenblick()->text(), f.augenblick);
        EXPECT_EQ(panel->ListLtzDatei()->headerItem()->text(0), f.kopf0);
        EXPECT_EQ(panel->ListLtzDatei()->headerItem()->text(1), "Name");
        EXPECT_EQ(panel->Kopie.KopiereBackText, f.ziel);
    }
    // The set Grp has members 0, 1, 2 and 5; hidden for the whole run: the turning choice and its note.
    EXPECT_EQ(panel->Grp(3), nullptr);
    EXPECT_EQ(panel->Grp(4), nullptr);
    EXPECT_EQ(panel->OptStartPos(8), nullptr);
    panel->show();
    EXPECT_FALSE(panel->ChkDrehenErlaubt()->isVisible());
    EXPECT_FALSE(panel->LabCap(7)->isVisible());
    EXPECT_FALSE(panel->LabAugenblick()->isVisible());
    // Pins the list position and the panel size of the fixed layout.
    EXPECT_EQ(panel->ListLtzDatei()->mapTo(panel.get(), QPoint()), QPoint(15, 111));
    EXPECT_EQ(panel->size(), QSize(720, 520));
}

// Writes a settings file by hand with two real projects, a last-projects list of A, Weg and B, and
// D_ImS 1. It then loads the file and saves it back.
TEST_F(DateiPanelFormTest, EinstellungsBlockUeberDieDatei)
{
    Projekt(Prj("A.Norlu"), "A");
    Projekt(Prj("B.Norlu"), "B");
    Dict &d = DictEinst;
    d.Clear();
    d.Set("Norlu_Einstellungen", "---");
    d.Set("OS_", EigenesOS());
    d.Set("Dat_Anf", "---");
    d.Set("D_CWi", 80);
    d.Set("D_PPf", PfadPrj);
    d.Set("D_SPo", 3);
    d.Set("D_ImS", 1);
    d.Set("DL_Anz", 2);
    // Each entry i of the last-projects list is stored as a folder key Di_LPf and a name key
    // Di_LPj.
    for (const auto &[i, n] : {std::pair{0, "A"}, {1, "Weg"}, {2, "B"}}) {
        d.Set("D" + QString::number(i) + "_LPf", PfadPrj);
        d.Set("D" + QString::number(i) + "_LPj", n);
    }
    d.Set("Dat_End", "---");
    d.Set("END----", "---");
    DictSchreiben(d, PfadDat + "Einstellungen.dat");

    EinstellungenLaden();
    // The safeguard drops A, the project of the import that was cut off; Weg is missing.
    EXPECT_EQ(Zeilen(), QStringList{PfadPrj + "|B"});
    EXPECT_EQ(Einst.SPo, 3);
    EXPECT_EQ(panel->ImportSicherung, 0);
    EXPECT_EQ(panel->SpaltenBreiten(), "80%,21%");
    EXPECT_TRUE(EinstGeaendert());

    ASSERT_TRUE(EinstellungenSpeichern(false));
    const QByteArray datei = DateiLesen(PfadDat + "Einstellungen.dat");
    // In the saved file each key:value line ends in CR LF. The column width goes from 80 to 75,
    // only B remains as entry 0, and ImS is back to 0.
    EXPECT_TRUE(datei.contains("D_CWi:75\r\n"));
    EXPECT_TRUE(datei.contains("DL_Anz:0\r\nD0_LPf:" + PfadPrj.toUtf8() + "\r\nD0_LPj:B\r\nDat_End"));
    EXPECT_TRUE(datei.contains("D_ImS:0\r\n"));
    EXPECT_EQ(panel->SpaltenBreiten(), "75%,26%");
}

TEST_F(DateiPanelFormTest, Beschreibung)
{
    Projekt(Prj("A.Norlu"), "A");
    Skript().DateiAntworten << QStringList{Prj("A.Norlu")};
    panel->CButPrjLaden_MouseUp();
    panel->show();
    // Makes the panel the active window so that focus and key events reach the editor.
    QApplication::setActiveWindow(panel.get());
    QPlainTextEdit *t = panel->TextBeschreibung();
    // Filled by the display: not stored back, not modified.
    PrjGeaendert(false);
    // In Beschreibung, "~" separates the lines, which the editor shows as separate blocks.
    AktPrj->Beschreibung = "Erste~Zweite";
    AktPrj->DatenAnzeigen();
    EXPECT_EQ(t->toPlainText(), "Erste\nZweite");
    EXPECT_EQ(t->document()->blockCount(), 2);
    EXPECT_FALSE(PrjGeaendert());

    t->clear();
    t->setFocus();
    QTest::keyClicks(t, "A");
    // Return is stored as "~" and a typed "~" stays "~", so A, Return, B~C is stored as "A~B~C"
    // and shows as three blocks.
    QTest::keyClick(t, Qt::Key_Return);
    QTest::keyClicks(t, "B~C");
    EXPECT_EQ(AktPrj->Beschreibung, "A~B~C");
    EXPECT_TRUE(PrjGeaendert());
    // Escape takes the focus from the editor and leaves the stored text as it was.
    QTest::keyClick(t, Qt::Key_Escape);
    EXPECT_FALSE(t->hasFocus());
    EXPECT_EQ(AktPrj->Beschreibung, "A~B~C");
    AktPrj->DatenAnzeigen();
    EXPECT_EQ(t->document()->blockCount(), 3);
}

TEST_F(DateiPanelFormTest, DatensicherungMitMeldung)
{
    // Puts a file into the tree so the backup has something to copy.
    DateiSchreiben(PfadEltern + "Norlu/Dat/Einstellungen.dat", "x");
    const QString ziel = tmp.filePath("Stick");
    QDir().mkpath(ziel);

    struct Fall
    {
        QString ordner;
        bool escape;
        QString meldung;
    };
    const Fall faelle[] = {
        {ziel, false, "Fertig"},
        {ziel, true, "Abbruch mit ESC"},
        {PfadEltern + "PRJ", false, "Probleme bei Datensicherung"}, // inside the tree it would copy
    };
    // Each case answers the folder dialog and sets the Esc state during the backup. It expects
    // exactly one message and the folder stored with a trailing slash.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.meldung.toStdString());
        Skript().Leeren();
        Skript().OrdnerAntworten << f.ordner;
        TasteSetzen(TasteEsc, f.escape);
        panel->CButBackup_MouseUp();
        // Reset after each press so that Esc does not carry over into the next case.
        TasteSetzen(TasteEsc, false);
        ASSERT_EQ(Skript().Meldungen.size(), 1);
        EXPECT_EQ(Skript().Meldungen[0].Titel, "Datensicherung");
        EXPECT_EQ(Skript().Meldungen[0].Text, f.meldung);
        EXPECT_EQ(BackupPfad, f.ordner + "/");
    }
    EXPECT_TRUE(QFile::exists(ziel + "/Norlu/Dat/Einstellungen.dat"));
    EXPECT_EQ(Skript().DateiDialoge.last()[1], "Ziel-Pfad für Datensicherung (Backup)");
    // The settings file keeps the last chosen folder under BkP.
    EXPECT_TRUE(DateiLesen(PfadDat + "Einstellungen.dat").contains("BkP:" + (PfadEltern + "PRJ/").toUtf8()));

    // Cancelled: nothing copied, no message; a stored folder that is no path gives way to none.
    Skript().Leeren();
    // With no answer queued the dialog yields no folder, so nothing is copied. The stored text
    // that is no path makes the dialog start at an empty folder.
    BackupPfad = "kein Pfad";
    panel->CButBackup_MouseUp();
    EXPECT_TRUE(Skript().Meldungen.isEmpty());
    EXPECT_EQ(Skript().DateiDialoge.last()[2], "");
}

TEST_F(DateiPanelFormTest, FortschrittsStreifen)
{
    panel->show();
    ClassCanvas *c = panel->CanvBackText();
    auto bild = [&] { return c->grab().toImage(); };
    // The fill colour of the bar.
    const QRgb gruen = qRgb(0x80, 0xFF, 0x80);
    // A total of 1000 and then 500 fills half the bar. After these two calls both count fields
    // read 1.
    panel->KopiereFortschrittAnz(1000, "/a/datei.bin");
    panel->KopiereFortschrittAnz(500, QString());
    const QImage halb = bild();
    // W = 285 - 2, half of it filled from x 1.
    EXPECT_EQ(halb.pixel(1 + 140, 18), gruen);
    EXPECT_NE(halb.pixel(1 + 142, 18), gruen);
    EXPECT_EQ(panel->TextBackGesamt()->text(), "1");
    EXPECT_EQ(panel->TextBackKopiert()->text(), "1");
    // -1 with no file name leaves no bar drawn.
    panel->KopiereFortschrittAnz(-1, QString());
    EXPECT_NE(bild().pixel(10, 18), gruen); // no bar without a file
}

} // namespace
