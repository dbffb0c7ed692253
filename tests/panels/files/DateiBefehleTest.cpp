/*
 * Drives the file panel's commands (open, new, save as, delete, remove, clear list, row press and
 * dropped files) against project files in a temporary project folder. Each test checks the
 * recent-project rows, which project is current and which files exist or keep their bytes. Dialog
 * and message answers are queued in the script object before the handler that asks for them. Rows
 * read as "folder|name", newest on top, and Geladen reports the current project by its
 * description.
 */
#include "DateiPanelFixture.h"

#include "common/ClassStdButton.h"
#include "storage/AllesSpeichern.h"

#include <QFile>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

using DateiBefehleTest = DateiPanelTest;

// Several files chosen in one dialog are entered in order, so the last one chosen ends on top (C,
// B, A), row 0 is selected and that project is loaded.
TEST_F(DateiBefehleTest, OeffnenMehrereUndErneut)
{
    for (const char *n : {"A", "B", "C"})
        Projekt(Prj(QString(n) + ".Norlu"), n);
    // One queued answer feeds exactly one dialog; all three paths come back from the single open
    // dialog.
    Skript().DateiAntworten << QStringList{Prj("A.Norlu"), Prj("B.Norlu"), Prj("C.Norlu")};
    panel->CButPrjLaden_MouseUp();
    EXPECT_EQ(Zeilen(), (QStringList{PfadPrj + "|C", PfadPrj + "|B", PfadPrj + "|A"}));
    EXPECT_EQ(panel->GewaehlteZeilenNr(), 0);
    EXPECT_EQ(Geladen(), "C");
    // Each dialog is recorded as kind, title, start folder and filter; the filter admits the older
    // .NU5 files as well.
    ASSERT_EQ(Skript().DateiDialoge.size(), 1);
    EXPECT_EQ(Skript().DateiDialoge[0],
              (QStringList{"Oeffnen", "Öffne Norlu-Projekt", PfadPrj, "Norlu-Projekt (*.Norlu *.NU5)"}));

    // A file already listed moves up; the count stays.
    Skript().DateiAntworten << QStringList{Prj("B.Norlu")};
    panel->CButPrjLaden_MouseUp();
    EXPECT_EQ(Zeilen(), (QStringList{PfadPrj + "|B", PfadPrj + "|C", PfadPrj + "|A"}));
    EXPECT_EQ(Geladen(), "B");

    // Closed without a choice: the top row is loaded afresh.
    panel->ZeileWaehlen(2);
    // PrjLaden loads the selected row, here row 2, which holds A.
    PrjLaden();
    EXPECT_EQ(Geladen(), "A");
    // No answer is queued, so the dialog returns nothing; the panel then selects row 0 and loads B
    // from its file again.
    panel->CButPrjLaden_MouseUp();
    EXPECT_EQ(panel->GewaehlteZeilenNr(), 0);
    EXPECT_EQ(Geladen(), "B");

    // An older project is entered under its bare name and loaded as a current one.
    Projekt(Prj("Alt.NU5"), "Alt");
    Skript().DateiAntworten << QStringList{Prj("Alt.NU5")};
    panel->CButPrjLaden_MouseUp();
    EXPECT_EQ(Zeilen().first(), PfadPrj + "|Alt");
    EXPECT_EQ(Geladen(), "Alt");
    // Opening the .NU5 file leaves a .Norlu file beside it under the same bare name.
    EXPECT_TRUE(QFile::exists(Prj("Alt.Norlu")));
}

TEST_F(DateiBefehleTest, FehlgeschlagenesLadenAendertKeineDatei)
{
    Projekt(Prj("A.Norlu"), "A");
    // A file with the project extension whose content is not what Projekt writes; the checks below
    // expect loading it to fail.
    DateiSchreiben(Prj("Fremd.Norlu"), "Norlu_WKZ:---\r\nTxt:fremd\r\n");
    Skript().DateiAntworten << QStringList{Prj("A.Norlu")};
    panel->CButPrjLaden_MouseUp();
    ASSERT_EQ(Geladen(), "A");
    AktPrj->Beschreibung = "A geändert";
    // A is marked as changed, so any later save writes it; the loop checks that neither failing
    // path receives those contents.
    PrjGeaendert(true);
    const QByteArray fremd = DateiLesen(Prj("Fremd.Norlu"));

    // Both a foreign file and a missing file must leave the current project, its selection and the
    // files on disk as they were.
    for (const QString &datei : {Prj("Fremd.Norlu"), Prj("Fehlt.Norlu")}) {
        SCOPED_TRACE(datei.toStdString());
        Skript().DateiAntworten << QStringList{datei};
        panel->CButPrjLaden_MouseUp();
        // The previous project stays current, with its row selected.
        EXPECT_EQ(Geladen(), "A geändert");
        EXPECT_EQ(PrjNameGewaehlt(), "A");
        // Saving everything after the failure must keep Fremd.Norlu byte for byte and must not
        // create Fehlt.Norlu, so the failed path never became the current project's file.
        AllesSpeichern(false);
        EXPECT_EQ(DateiLesen(Prj("Fremd.Norlu")), fremd);
        EXPECT_FALSE(QFile::exists(Prj("Fehlt.Norlu")));
    }

    // Its row removed, a top row that cannot be loaded leaves no row and an empty project.
    panel->ZeileWaehlen(2);
    // A stands at row 2, so the two failed paths were entered as rows above it.
    ASSERT_EQ(PrjNameGewaehlt(), "A");
    panel->CButPrjEntfernen_MouseUp();
    EXPECT_EQ(panel->GewaehlteZeilenNr(), -1);
    EXPECT_EQ(Geladen(), "");
    AktPrj->Beschreibung = "leer";
    PrjGeaendert(true);
    // The empty project, marked as changed, is saved again, and still neither failed path is
    // written.
    AllesSpeichern(true);
    EXPECT_EQ(DateiLesen(Prj("Fremd.Norlu")), fremd);
    EXPECT_FALSE(QFile::exists(Prj("Fehlt.Norlu")));
}

TEST_F(DateiBefehleTest, NeuesLeeresProjekt)
{
    Projekt(Prj("A.Norlu"), "A");
    Skript().DateiAntworten << QStringList{Prj("A.Norlu")};
    panel->CButPrjLaden_MouseUp();

    panel->CButPrjNeu_MouseUp(); // closed without a file
    EXPECT_EQ(Zeilen().size(), 1);
    EXPECT_EQ(Geladen(), "A");
    // The save dialog proposes "Neu" in the project folder and offers only the current extension.
    EXPECT_EQ(Skript().DateiDialoge.last(), (QStringList{"Speichern", "Speichern Neues (Leeres) Norlu-Projekt",
                                                         PfadPrj + "Neu", "Norlu-Projekt (*.Norlu)"}));

    // The setting PBr is carried into the new project's PerforBreite, checked below.
    Einst.PBr = 5;
    Skript().SpeichernAntworten << Prj("Leer.Norlu");
    panel->CButPrjNeu_MouseUp();
    EXPECT_EQ(Zeilen(), (QStringList{PfadPrj + "|Leer", PfadPrj + "|A"}));
    EXPECT_EQ(Geladen(), "");
    EXPECT_EQ(AktPrj->PerforBreite, 5);
    // The new project's first group takes the file's bare name.
    EXPECT_EQ(AktPrj->ClsGrp[0]->GrpName, "Leer");
    EXPECT_FALSE(AktPrj->DatumErstellt.isEmpty());
    EXPECT_TRUE(QFile::exists(Prj("Leer.Norlu")));

    // Under the name of an existing project: its row moves up, its file holds the empty project.
    Skript().SpeichernAntworten << Prj("A.Norlu");
    panel->CButPrjNeu_MouseUp();
    EXPECT_EQ(Zeilen(), (QStringList{PfadPrj + "|A", PfadPrj + "|Leer"}));
    // Loading the top row again shows an empty description, so A's file now holds the empty
    // project.
    PrjLaden();
    EXPECT_EQ(Geladen(), "");
}

TEST_F(DateiBefehleTest, SpeichernAls)
{
    Projekt(Prj("A.Norlu"), "A");
    Projekt(Prj("B.Norlu"), "B");
    // B then A: A stands on top and is the current project.
    Skript().DateiAntworten << QStringList{Prj("B.Norlu"), Prj("A.Norlu")};
    panel->CButPrjLaden_MouseUp();
    const QByteArray altA = DateiLesen(Prj("A.Norlu"));
    const auto prj = AktPrj;
    // Marked values that show whether saving under a new name resets the creation date and renames
    // the group.
    prj->DatumErstellt = "gestern";
    prj->ClsGrp[0]->GrpName = "A";

    Skript().SpeichernAntworten << Prj("A2.Norlu");
    panel->CButPrjSpeichern_MouseUp();
    // The save dialog proposes the current project's name in the project folder.
    EXPECT_EQ(Skript().DateiDialoge.last()[2], PfadPrj + "A");
    EXPECT_EQ(Zeilen(), (QStringList{PfadPrj + "|A2", PfadPrj + "|A", PfadPrj + "|B"}));
    EXPECT_EQ(AktPrj, prj); // the project in memory stays current
    // The file of the old name keeps its bytes; only A2.Norlu is written.
    EXPECT_EQ(DateiLesen(Prj("A.Norlu")), altA);
    EXPECT_NE(prj->DatumErstellt, "gestern");
    EXPECT_EQ(prj->ClsGrp[0]->GrpName, "A2");
    EXPECT_TRUE(QFile::exists(Prj("A2.Norlu")));

    // Under its own name from a lower row: no new row, date and group name kept.
    prj->DatumErstellt = "gestern";
    // Rows are A2, A, B, so row 2 is B.
    panel->ZeileWaehlen(2);
    PrjLaden();
    const auto b = AktPrj;
    b->DatumErstellt = "gestern";
    b->Beschreibung = "B neu";
    Skript().SpeichernAntworten << Prj("B.Norlu");
    panel->CButPrjSpeichern_MouseUp();
    EXPECT_EQ(Zeilen(), (QStringList{PfadPrj + "|B", PfadPrj + "|A2", PfadPrj + "|A"}));
    EXPECT_EQ(b->DatumErstellt, "gestern");
    // Loading the top row from its file shows that the new description was written.
    PrjLaden();
    EXPECT_EQ(Geladen(), "B neu");
}

TEST_F(DateiBefehleTest, Loeschen)
{
    Projekt(Prj("A.Norlu"), "A");
    Projekt(Prj("B.Norlu"), "B");
    // An older file with the same bare name must survive the deletion of B.Norlu.
    Projekt(Prj("B.NU5"), "B alt");
    Skript().DateiAntworten << QStringList{Prj("A.Norlu"), Prj("B.Norlu")};
    panel->CButPrjLaden_MouseUp();
    ASSERT_EQ(Geladen(), "B");

    // false answers the confirmation with the second button, so nothing is deleted.
    Skript().MeldungAntworten << false;
    panel->CButPrjLoeschen_MouseUp();
    EXPECT_TRUE(QFile::exists(Prj("B.Norlu")));
    EXPECT_EQ(Zeilen().size(), 2);
    ASSERT_EQ(Skript().Meldungen.size(), 1);
    EXPECT_EQ(Skript().Meldungen[0].Text, Prj("B.Norlu") + ChrCR + " wirklich LÖSCHEN ???");
    EXPECT_EQ(Skript().Meldungen[0].Aktion, "LÖSCHEN");
    EXPECT_EQ(Skript().Meldungen[0].Zweiter, "ABBRECHEN");

    // Pending changes on the project to be deleted; after the deletion no change is pending any
    // more.
    AktPrj->Beschreibung = "B geändert";
    PrjGeaendert(true);
    Skript().MeldungAntworten << true;
    panel->CButPrjLoeschen_MouseUp();
    EXPECT_FALSE(QFile::exists(Prj("B.Norlu")));
    EXPECT_TRUE(QFile::exists(Prj("B.NU5")));
    EXPECT_EQ(Zeilen(), QStringList{PfadPrj + "|A"});
    // With B gone, the next row A is loaded.
    EXPECT_EQ(Geladen(), "A");
    EXPECT_FALSE(PrjGeaendert());

    Skript().MeldungAntworten << true;
    panel->CButPrjLoeschen_MouseUp();
    EXPECT_FALSE(QFile::exists(Prj("A.Norlu")));
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_EQ(Geladen(), "");
    // With no rows left, every command that needs a row is disabled, while open and new stay
    // enabled.
    for (ClassStdButton *b : {panel->ButPrjLoeschen.get(), panel->ButPrjSpeichern.get(),
                              panel->ButPrjEntfernen.get(), panel->ButPrjListeLeeren.get()})
        EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(panel->ButPrjLaden->Enabled());
    EXPECT_TRUE(panel->ButPrjNeu->Enabled());
}

TEST_F(DateiBefehleTest, EntfernenUndLeerenLassenDieDateien)
{
    for (const char *n : {"A", "B", "C"})
        Projekt(Prj(QString(n) + ".Norlu"), n);
    Skript().DateiAntworten << QStringList{Prj("A.Norlu"), Prj("B.Norlu"), Prj("C.Norlu")};
    panel->CButPrjLaden_MouseUp();
    AktPrj->Beschreibung = "C geändert";
    PrjGeaendert(true);

    // The top row C goes, its file stays, and the next row B is loaded.
    panel->CButPrjEntfernen_MouseUp();
    EXPECT_EQ(Zeilen(), (QStringList{PfadPrj + "|B", PfadPrj + "|A"}));
    EXPECT_EQ(Geladen(), "B");
    // The removed project's changes were saved first.
    panel->ZeileWaehlen(-1);
    Projekt(Prj("X.Norlu"), "x");
    Skript().DateiAntworten << QStringList{Prj("C.Norlu")};
    // Opening C again shows its changed description, so the change was written before the row was
    // removed.
    panel->CButPrjLaden_MouseUp();
    EXPECT_EQ(Geladen(), "C geändert");

    // Clearing the list leaves no current project, deletes no file and marks the settings as
    // changed.
    panel->CButPrjListeLeeren_MouseUp();
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_EQ(Geladen(), "");
    for (const char *n : {"A", "B", "C"})
        EXPECT_TRUE(QFile::exists(Prj(QString(n) + ".Norlu")));
    EXPECT_TRUE(EinstGeaendert());
}

TEST_F(DateiBefehleTest, ZeileAnklicken)
{
    Projekt(Prj("A.Norlu"), "A");
    Projekt(Prj("B.Norlu"), "B");
    Skript().DateiAntworten << QStringList{Prj("A.Norlu"), Prj("B.Norlu")};
    panel->CButPrjLaden_MouseUp();
    AktPrj->Beschreibung = "B geändert";
    PrjGeaendert(true);
    // Cleared so that the row press's own effect on the settings is seen.
    EinstGeaendert(false);

    // Pressing row 1 loads A, selects that row and marks the settings as changed.
    panel->ListLtzDatei_CellPressed(1);
    EXPECT_EQ(Geladen(), "A");
    EXPECT_EQ(panel->GewaehlteZeilenNr(), 1);
    EXPECT_TRUE(EinstGeaendert());
    panel->ListLtzDatei_CellPressed(0);
    EXPECT_EQ(Geladen(), "B geändert"); // saved before A was loaded

    // Through the list itself: a press on the second row.
    QTreeWidget *l = panel->ListLtzDatei();
    // The panel is shown so that the list lays out its rows and visualItemRect gives a real place
    // to click.
    panel->show();
    const QRect r = l->visualItemRect(l->topLevelItem(1));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(Geladen(), "A");
}

TEST_F(DateiBefehleTest, AbgeworfeneDateien)
{
    Projekt(Prj("A.Norlu"), "A");
    Projekt(Prj("Alt.NU5"), "Alt");
    QStringList importiert;
    // Imports are recorded and reported as successful, and no drawing is read.
    DateiImport = [&](const QString &pfad) {
        importiert << pfad;
        return true;
    };
    struct Fall
    {
        QStringList dateien;
        QStringList zeilen;
        QString geladen;
        QStringList importiert;
    };
    // The cases run in order on one panel, so each expects the rows the case before it left
    // behind.
    const Fall faelle[] = {
        {{Prj("A.Norlu"), Prj("Alt.NU5")}, {PfadPrj + "|A"}, "A", {}}, // the first file only
        {{Prj("Alt.NU5")}, {PfadPrj + "|Alt", PfadPrj + "|A"}, "Alt", {}},
        {{"/irgendwo/Zeichnung.v1.DxF"}, {PfadPrj + "|Alt", PfadPrj + "|A"}, "Alt", {"/irgendwo/Zeichnung.v1.DxF"}},
        {{"/irgendwo/Notiz.txt"}, {PfadPrj + "|Alt", PfadPrj + "|A"}, "Alt", {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.dateien.first().toStdString());
        importiert.clear();
        // Reset before each drop, since a drop may mark the settings as changed.
        EinstGeaendert(false);
        panel->ListLtzDatei_DropObject(f.dateien);
        EXPECT_EQ(Zeilen(), f.zeilen);
        EXPECT_EQ(Geladen(), f.geladen);
        EXPECT_EQ(importiert, f.importiert);
    }
}

} // namespace

namespace {

TEST_F(DateiBefehleTest, AbwurfAufDieListe)
{
    Projekt(Prj("A.Norlu"), "A");
    panel->show();
    QWidget *v = panel->ListLtzDatei()->viewport();
    // Builds drag data with one local-file URL; the caller owns the object through a unique_ptr.
    auto daten = [](const QString &pfad) {
        auto *m = new QMimeData;
        m->setUrls({QUrl::fromLocalFile(pfad)});
        return m;
    };
    // Only drawings and projects are taken.
    std::unique_ptr<QMimeData> text(daten(tmp.filePath("Notiz.txt")));
    // Drag events go to the viewport, since the list's scroll area handles them there; a text file
    // is not accepted.
    QDragEnterEvent nein(QPoint(5, 5), Qt::CopyAction, text.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &nein);
    EXPECT_FALSE(nein.isAccepted());

    std::unique_ptr<QMimeData> prj(daten(Prj("A.Norlu")));
    QDragEnterEvent ja(QPoint(5, 5), Qt::CopyAction, prj.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &ja);
    EXPECT_TRUE(ja.isAccepted());
    // Dropping the project enters it as the only row and loads it.
    QDropEvent ab(QPointF(5, 5), Qt::CopyAction, prj.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &ab);
    EXPECT_EQ(Zeilen(), QStringList{PfadPrj + "|A"});
    EXPECT_EQ(Geladen(), "A");
}

} // namespace
