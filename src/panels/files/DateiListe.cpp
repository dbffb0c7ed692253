// The recent-project list: its rows, entering a project on top, what a click,
// a double click and a drop on it do, and its block of the settings file.

#include "panels/files/Container_Datei.h"

#include "app/Container_Menu.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Dict.h"
#include "drawing/Vorschau.h"
#include "import/DateiImportieren.h"
#include "model/project/PrjDatenAnbinden.h"
#include "panels/files/DateiBlock.h"
#include "storage/AllesSpeichern.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>

int32_t Container_Datei::ZeilenAnzahl() const
{
    return mListLtzDatei->topLevelItemCount();
}

int32_t Container_Datei::GewaehlteZeilenNr() const
{
    const QList<QTreeWidgetItem *> sel = mListLtzDatei->selectedItems();
    // -1 when nothing is selected; otherwise the index of the first selected row.
    return sel.isEmpty() ? -1 : mListLtzDatei->indexOfTopLevelItem(sel.first());
}

void Container_Datei::ZeileWaehlen(int32_t i)
{
    mListLtzDatei->clearSelection();
    // An index outside the list leaves no row selected.
    if (QTreeWidgetItem *z = mListLtzDatei->topLevelItem(i)) {
        z->setSelected(true);
        mListLtzDatei->setCurrentItem(z);
    }
}

// Returns false for a missing row and leaves ordner and name as they were.
bool Container_Datei::Zeile(int32_t i, QString &ordner, QString &name) const
{
    const QTreeWidgetItem *z = mListLtzDatei->topLevelItem(i);
    if (!z)
        return false;
    ordner = z->text(0);
    name = z->text(1);
    return true;
}

void Container_Datei::ListeFokus()
{
    mListLtzDatei->setFocus();
}

std::vector<LtzZeile> Container_Datei::Zeilen() const
{
    std::vector<LtzZeile> z;
    for (int32_t i = 0; i < ZeilenAnzahl(); ++i) {
        LtzZeile r;
        Zeile(i, r.Ordner, r.Name);
        z.push_back(r);
    }
    return z;
}

void Container_Datei::ZeilenSetzen(const std::vector<LtzZeile> &zeilen)
{
    mListLtzDatei->clear();
    for (const LtzZeile &r : zeilen)
        mListLtzDatei->addTopLevelItem(new QTreeWidgetItem(QStringList{r.Ordner, r.Name}));
}

// An empty name enters nothing and only refreshes the buttons. Otherwise ordner and name are
// normalized in place, so the caller sees the stored forms: "Teil.Norlu" becomes "Teil". The row
// is then entered on top, the list rebuilt and row 0 selected.
void Container_Datei::DateiEinsort(QString &ordner, QString &name, bool)
{
    if (name.isEmpty()) {
        EintraegeVorhanden();
        return;
    }
    ordner = LtzOrdner(ordner);
    name = LtzName(name);
    EinstGeaendert(true);
    std::vector<LtzZeile> z = Zeilen();
    LtzEinsortieren(z, {ordner, name});
    ZeilenSetzen(z);
    ZeileWaehlen(0);
    EintraegeVorhanden();
}

// An empty list gets a new project with no file and the title "Kein Projekt geladen". Menu buttons
// 1, 2 and 4 and the four project buttons are enabled just when rows exist.
void Container_Datei::EintraegeVorhanden()
{
    const bool zeilen = ZeilenAnzahl() > 0;
    if (!zeilen) {
        NeuesPrj();
        PrjOhneDatei();
        Titel("Kein Projekt geladen");
    }
    if (ContMenu) {
        // The first project of a start that had none: the menu, once free,
        // frees the machine and milling pages too, not only those of the project.
        if (zeilen && ContMenu->HauptMenuEnable())
            ContMenu->SetHauptMenuEnable(true);
        else
            for (const size_t i : {1, 2, 4})
                ContMenu->ButMenu[i]->SetEnabled(zeilen);
    }
    for (ClassStdButton *b : {ButPrjLoeschen.get(), ButPrjSpeichern.get(), ButPrjEntfernen.get(),
                              ButPrjListeLeeren.get()})
        b->SetEnabled(zeilen);
}

void Container_Datei::ListLtzDatei_FocusReceived()
{
    // The list never keeps the focus: an entry being typed elsewhere is taken first.
    FokusLoeschen();
    AllesSpeichern(false);
}

// Presses outside the rows are ignored.
void Container_Datei::ListLtzDatei_CellPressed(int32_t zeile)
{
    if (zeile < 0 || zeile >= ZeilenAnzahl())
        return;
    // The project leaving is saved before another takes its place.
    PrjSpeichern(false);
    ZeileWaehlen(zeile);
    Augenblick(true, QString());
    PrjLaden();
    VorschauZeichnen();
    EinstGeaendert(true);
    Augenblick(false, QString());
}

// Loads the selected row's project, then switches to menu 1 and to edit page 0 and edit menu 0.
// The row was selected by the press before the double click.
void Container_Datei::ListLtzDatei_DoublePressed()
{
    Augenblick(true, QString());
    PrjSpeichern(false);
    PrjLaden();
    VorschauZeichnen();
    Augenblick(false, QString());
    if (ContMenu)
        ContMenu->SetIndexButMenu(1);
    UiRuf(PanelSeiten.SetBearbSeite, 0);
    UiRuf(PanelSeiten.SetIndexBearbMenu, 0);
}

// Only the first dropped file counts. Its ending is the part after the last dot in upper case:
// "C:/a/Teil.v2.Norlu" gives "NORLU", name "Teil.v2.Norlu" and folder "C:/a/". Import files are
// imported, project files entered on top and loaded, and other endings only redraw and save.
void Container_Datei::ListLtzDatei_DropObject(const QStringList &dateien)
{
    AllesSpeichern(false);
    if (dateien.isEmpty()) {
        AllesSpeichern(false);
        return;
    }
    const QString pfad = dateien.first();
    const QString endung = pfad.section(u'.', -1).toUpper();
    if (endung == "DXF" || endung == "PLT" || endung == "NU4") {
        if (DateiImport)
            DateiImport(pfad);
        else
            DateiImportieren(pfad);
    } else if (endung == "NORLU" || endung == "NU5") {
        QString name = QFileInfo(pfad).fileName();
        QString ordner = pfad.chopped(name.size());
        DateiEinsort(ordner, name, false);
        PrjLaden();
    }
    VorschauZeichnen();
    EinstGeaendert(true);
    AllesSpeichern(false);
}

// Collects the block's values; Col1Width() also clamps and reapplies the stored widths.
void Container_Datei::DictErstellen()
{
    DateiBlockWerte w;
    w.Col1Width = Col1Width();
    DateiBlockGlobaleLesen(w);
    w.ImportSicherung = ImportSicherung;
    w.Zeilen = Zeilen();
    DateiBlockSchreiben(DictEinst, w);
}

// A block that dropped rows or replaced the project folder marks the settings for writing.
void Container_Datei::DictAuslesen()
{
    const DateiBlockWerte w = DateiBlockLesen(DictEinst, EinstVonLinux, PlatteVorhanden);
    mSpaltenBreiten = Col1WidthText(w.Col1Width);
    SpaltenAnwenden();
    DateiBlockGlobaleSetzen(w);
    ImportSicherung = w.ImportSicherung;
    ZeilenSetzen(w.Zeilen);
    if (w.Geaendert)
        EinstGeaendert(true);
}

// Reads the first width, clamped to 25..75, and writes it back as text: "80%,21%" gives 75 and the
// text "75%,26%".
int32_t Container_Datei::Col1Width()
{
    const int32_t w = Col1WidthAusText(mSpaltenBreiten);
    SetCol1Width(w);
    return w;
}

void Container_Datei::SetCol1Width(int32_t w)
{
    mSpaltenBreiten = Col1WidthText(w);
    SpaltenAnwenden();
}

// With a viewport of 400 and w 50, the columns get 400 * 50 / 100 = 200 and 400 * 51 / 100 = 204.
// mSpaltenSetzen is true only while these two widths are set.
void Container_Datei::SpaltenAnwenden()
{
    // The widths in percent of the list; their sum is 101.
    const int32_t w = std::clamp(mSpaltenBreiten.section(u'%', 0, 0).toInt(), 0, 101);
    const int32_t breite = mListLtzDatei->viewport()->width();
    mSpaltenSetzen = true;
    mListLtzDatei->setColumnWidth(0, breite * w / 100);
    mListLtzDatei->setColumnWidth(1, breite * (101 - w) / 100);
    mSpaltenSetzen = false;
}
