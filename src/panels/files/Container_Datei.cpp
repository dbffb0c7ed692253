// The file panel's form, its opening, captions and wait notice, and the hooks
// through which the rest of the program reaches it.

#include "panels/files/Container_Datei.h"

#include "app/MenuPanels.h"
#include "app/Norlu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/Vorschau.h"
#include "import/ImportPanels.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjDatenAnbinden.h"
#include "panels/files/DateiBlock.h"
#include "panels/files/DateiForm.h"
#include "model/project/PrjPanels.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/PrjDaten.h"
#include "storage/PrjDatei.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Files the list takes when dropped: drawings and projects.
bool Abwerfbar(const QString &pfad)
{
    // The extension after the last dot is compared in lower case, so "Teil.DXF" and "a.b.plt" are
    // taken, while a name without an extension has an empty suffix and is refused.
    static const QStringList endungen{"dxf", "plt", "nu4", "nu5", "norlu"};
    return endungen.contains(QFileInfo(pfad).suffix().toLower());
}

// Collects the local paths of the drag's URLs in the drag's order. Null mime data or only remote
// URLs give an empty list, which the drag check in eventFilter refuses.
QStringList Dateien(const QMimeData *m)
{
    QStringList d;
    if (m)
        for (const QUrl &u : m->urls())
            if (u.isLocalFile())
                d << u.toLocalFile();
    return d;
}

} // namespace

// Event_Opening sets the fonts, the wait notice and the column width on controls that the two
// builders create, so it has to run after both of them.
Container_Datei::Container_Datei(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContDatei");
    resize(720, 520);
    setFocusPolicy(Qt::NoFocus);
    FormErzeugen();
    ImportFormErzeugen();
    Event_Opening();
}

Container_Datei::~Container_Datei()
{
    // The backup display must not repaint controls that are gone.
    Kopie.Neuzeichnen = nullptr;
}

// The rectangles are form coordinates even for controls inside a group: the Backup button at x 415
// lies just inside the group that starts at 410, and the group is only 295 wide.
void Container_Datei::FormErzeugen()
{
    QWidget *p = this;
    // Backup group.
    mGrp[5] = FormSetzen(new QGroupBox("Backup", p), p, "Grp5", 410, 320, 295, 75);
    mCButBackup = FormCanvas(mGrp[5], p, "CButBackup", 415, 338, 53, 22);
    mLabCap[5] = FormLabel(mGrp[5], p, "LabCap5", "Gesamt", 485, 338, 45, 20, Qt::AlignRight);
    mTextBackGesamt = FormFeld(mGrp[5], p, "TextBackGesamt", 535, 338, 39, true);
    mLabCap[6] = FormLabel(mGrp[5], p, "LabCap6", "Kopiert", 585, 338, 45, 20, Qt::AlignRight);
    mTextBackKopiert = FormFeld(mGrp[5], p, "TextBackKopiert", 635, 338, 39, true);
    mCanvBackText = FormCanvas(mGrp[5], p, "CanvBackText", 415, 366, 285, 22);
    // The backup strip's text and bar are drawn by CanvBackText_Paint whenever the canvas is
    // refreshed.
    mCanvBackText->Paint = [this](Grafik &g) { CanvBackText_Paint(g); };

    // Project group.
    mGrp[0] = FormSetzen(new QGroupBox("Projekt", p), p, "Grp0", 10, 10, 390, 50);
    mCButPrjLaden = FormCanvas(mGrp[0], p, "CButPrjLaden", 20, 29, 83, 22);
    mCButPrjNeu = FormCanvas(mGrp[0], p, "CButPrjNeu", 115, 29, 83, 22);
    mCButPrjSpeichern = FormCanvas(mGrp[0], p, "CButPrjSpeichern", 210, 29, 83, 22);
    mCButPrjLoeschen = FormCanvas(mGrp[0], p, "CButPrjLoeschen", 305, 29, 83, 22);

    // Recent-project list group.
    mGrp[1] = FormSetzen(new QGroupBox("Projekt", p), p, "Grp1", 10, 65, 390, 250);
    mCButPrjEntfernen = FormCanvas(mGrp[1], p, "CButPrjEntfernen", 20, 84, 83, 22);
    mCButPrjListeLeeren = FormCanvas(mGrp[1], p, "CButPrjListeLeeren", 115, 84, 83, 22);
    mListLtzDatei = FormSetzen(new QTreeWidget(mGrp[1]), p, "ListLtzDatei", 15, 111, 380, 201);
    mListLtzDatei->setColumnCount(2);
    mListLtzDatei->setHeaderLabels({"Pfad", "Name"});
    mListLtzDatei->setRootIsDecorated(false);
    // Row order is recency, with row 0 the newest. Sorting would break that order and the row
    // numbers the hooks use.
    mListLtzDatei->setSortingEnabled(false);
    // A single selected row, because that row stands for the current project.
    mListLtzDatei->setSelectionMode(QAbstractItemView::SingleSelection);
    mListLtzDatei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListLtzDatei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows can only be dropped in, not dragged out or reordered. The drag and drop events
    // themselves are handled by the filter on the viewport.
    mListLtzDatei->setDragDropMode(QAbstractItemView::DropOnly);
    mListLtzDatei->setDropIndicatorShown(true);
    mListLtzDatei->setAcceptDrops(true);
    mListLtzDatei->viewport()->setAcceptDrops(true);
    mListLtzDatei->setUniformRowHeights(true);
    mListLtzDatei->header()->setStyleSheet("QHeaderView::section { background-color: #E0E0E0; }");
    mListLtzDatei->header()->setSectionsClickable(false);
    // The widths come from the stored percentages in SpaltenAnwenden, so the last column must not
    // stretch on its own.
    mListLtzDatei->header()->setStretchLastSection(false);
    // The viewport filter receives the drag events; the filter on the list itself receives its
    // focus-in.
    mListLtzDatei->viewport()->installEventFilter(this);
    mListLtzDatei->installEventFilter(this);
    connect(mListLtzDatei, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *z, int) {
        // The handler takes a row number, so the pressed item is turned into its top-level index.
        ListLtzDatei_CellPressed(mListLtzDatei->indexOfTopLevelItem(z));
    });
    connect(mListLtzDatei, &QTreeWidget::itemDoubleClicked, this, [this] { ListLtzDatei_DoublePressed(); });
    connect(mListLtzDatei->header(), &QHeaderView::sectionResized, this, [this](int spalte, int, int breite) {
        const int gesamt = mListLtzDatei->viewport()->width();
        // mSpaltenSetzen skips the resizes the code makes itself, so applying widths does not feed
        // back into them. A zero-width viewport, while hidden, would divide by zero.
        if (mSpaltenSetzen || spalte != 0 || gesamt <= 0)
            return;
        // Dragged by the user: kept as the new width.
        mSpaltenBreiten = Col1WidthText(breite * 100 / gesamt);
        Col1Width();
        EinstGeaendert(true);
    });

    // Preview, wait notice and description.
    mCanvVorschau = FormCanvas(p, p, "CanvVorschau", 10, 325, 390, 180);
    // With tracking on, MouseMove arrives without a button held.
    mCanvVorschau->setMouseTracking(true);
    mCanvVorschau->MouseMove = [this](int32_t x, int32_t y) { CanvVorschau_MouseMove(x, y); };
    // 170 wide, not the design's 150: "Please wait ..." takes 165 px at 20 px
    // in Consolas and its stand-in.
    mLabAugenblick = FormLabel(p, p, "LabAugenblick", "Augenblick ....", 124, 490, 170, 30, Qt::AlignHCenter);
    // Hidden until Augenblick(true) swaps it in for the preview.
    mLabAugenblick->setVisible(false);
    mGrpBeschreibung = FormSetzen(new QGroupBox("Beschreibung", p), p, "GrpBeschreibung", 410, 400, 295, 105);
    mTextBeschreibung = FormSetzen(new QPlainTextEdit(mGrpBeschreibung), p, "TextBeschreibung", 415, 420, 285, 80);
    mTextBeschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mTextBeschreibung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus instead of inserting a tab character.
    mTextBeschreibung->setTabChangesFocus(true);
    mTextBeschreibung->setContextMenuPolicy(Qt::NoContextMenu);
    mTextBeschreibung->installEventFilter(this);
    // Qt also emits textChanged for text set from code, not only for typing.
    connect(mTextBeschreibung, &QPlainTextEdit::textChanged, this, [this] { TextBeschreibung_TextChanged(); });

    // The custom buttons and what their release does.
    struct Knopf
    {
        // A reference to the member itself, so the loop can create each button in place.
        std::unique_ptr<ClassStdButton> &but;
        ClassCanvas *canv;
        void (Container_Datei::*aktion)();
    };
    for (const Knopf &k : {Knopf{ButPrjLaden, mCButPrjLaden, &Container_Datei::CButPrjLaden_MouseUp},
                           Knopf{ButPrjNeu, mCButPrjNeu, &Container_Datei::CButPrjNeu_MouseUp},
                           Knopf{ButPrjSpeichern, mCButPrjSpeichern, &Container_Datei::CButPrjSpeichern_MouseUp},
                           Knopf{ButPrjLoeschen, mCButPrjLoeschen, &Container_Datei::CButPrjLoeschen_MouseUp},
                           Knopf{ButPrjEntfernen, mCButPrjEntfernen, &Container_Datei::CButPrjEntfernen_MouseUp},
                           Knopf{ButPrjListeLeeren, mCButPrjListeLeeren,
                                 &Container_Datei::CButPrjListeLeeren_MouseUp},
                           Knopf{ButBackup, mCButBackup, &Container_Datei::CButBackup_MouseUp}}) {
        k.but = std::make_unique<ClassStdButton>(k.canv, this);
        // The member pointer is copied into the lambda, because k refers to the initializer list,
        // which is gone once the loop ends.
        StdButtonVerbinden(*k.but, [this, a = k.aktion] { (this->*a)(); });
    }
    // This caption is not set again in SpracheEinstellen, so "Start" is kept in both languages.
    ButBackup->SetCaption("Start");
    // repaint paints at once rather than queueing, so the counts show even while the caller keeps
    // the event loop busy. The destructor clears this hook.
    Kopie.Neuzeichnen = [this] {
        mTextBackGesamt->setText(Kopie.TextBackGesamt);
        mTextBackKopiert->setText(Kopie.TextBackKopiert);
        mTextBackGesamt->repaint();
        mTextBackKopiert->repaint();
        mCanvBackText->Refresh();
    };
}

void Container_Datei::Event_Opening()
{
    ContainerSchriftSetzen(this);
    // The font is taken from the label as it is after ContainerSchriftSetzen, so only the size
    // changes, not the family.
    QFont f = mLabAugenblick->font();
    f.setPixelSize(20);
    mLabAugenblick->setFont(f);
    // Beside the preview's left edge, over its lower half.
    mLabAugenblick->move(mCanvVorschau->x() + 60, 400);
    SetCol1Width(50);
    // Starts with the preview shown and the notice hidden.
    Augenblick(false, QString());
    KopiereFortschrittAnz(-2, QString());
}

QGroupBox *Container_Datei::Grp(int32_t i) const
{
    // Negative or too large indices give null. An entry not yet created also stays null from the
    // {} initialisation.
    return i >= 0 && i < static_cast<int32_t>(mGrp.size()) ? mGrp[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_Datei::LabCap(int32_t i) const
{
    return i >= 0 && i < static_cast<int32_t>(mLabCap.size()) ? mLabCap[static_cast<size_t>(i)] : nullptr;
}

QRadioButton *Container_Datei::OptStartPos(int32_t i) const
{
    return i >= 0 && i < static_cast<int32_t>(mOptStartPos.size()) ? mOptStartPos[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_Datei::Label1(int32_t i) const
{
    return i >= 0 && i < static_cast<int32_t>(mLabel1.size()) ? mLabel1[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_Datei::CIcoVorgRichtung(int32_t i) const
{
    // Only 0 and 1 exist, matching the array of two.
    return i == 0 || i == 1 ? mCIcoVorgRichtung[static_cast<size_t>(i)] : nullptr;
}

// Uses controls from both builders (ButZielPfad, mChkDrehenErlaubt, mGrp[2]), so it may only run
// after the constructor has finished.
void Container_Datei::SpracheEinstellen()
{
    mGrp[0]->setTitle(SprachText("Projekt", "Project"));
    mGrp[1]->setTitle(SprachText("Letzte Projekte", "Last Projects"));
    mGrp[2]->setTitle(SprachText("Importieren", "Importing"));
    mGrp[5]->setTitle(SprachText("Datensicherung", "Backup"));
    mGrpBeschreibung->setTitle(SprachText("Beschreibung", "Description"));
    ButPrjLaden->SetCaption(SprachText("Öffnen", "Open"));
    ButPrjNeu->SetCaption(SprachText("Neu (Leer)", "New (Empty)"));
    ButPrjSpeichern->SetCaption(SprachText("Speichern als", "Save as"));
    ButPrjLoeschen->SetCaption(SprachText("Löschen", "Delete"));
    ButPrjEntfernen->SetCaption(SprachText("Entfernen", "Remove"));
    ButPrjListeLeeren->SetCaption(SprachText("Liste Leeren", "Remove all"));
    ButZielPfad->SetCaption(SprachText("Ziel-Pfad", "Destination"));
    mChkDrehenErlaubt->setText(SprachText("Drehen erlauben", "Allow turning"));
    // The loop below indexes this table by mLabCap.size(), so both must keep eight entries in the
    // same order. Entries 5 and 6 are the backup labels.
    const QStringList labCap[] = {{"Bevorzugte Startposition", "Preferred starting pos."},
                                  {"Fräsrichtung", "Mill direction"},
                                  {"Ränder", "Borders"},
                                  {"Fang-Radius", "Catch area"},
                                  {"Auflösung", "Resolution"},
                                  {"Gesamt", "Total"},
                                  {"Kopiert", "Copied"},
                                  {"Nur offene Pfade", "Only open paths"}};
    for (size_t i = 0; i < mLabCap.size(); ++i)
        mLabCap[i]->setText(SprachText(labCap[i]));
    mLabAugenblick->setText(SprachText("Augenblick ...", "Please wait ..."));
    // Only column 0 is renamed; column 1 keeps "Name".
    mListLtzDatei->headerItem()->setText(0, SprachText("Prj-Pfad", "Prj-Path"));
    // The destination line of the backup strip is this prefix followed by BackupPfad, then
    // repainted.
    Kopie.KopiereBackText = SprachText("Ziel : ", "Destination : ") + BackupPfad;
    mCanvBackText->Refresh();
}

void Container_Datei::Augenblick(bool an, const QString &)
{
    // The notice and the preview overlap, so only one of them is visible at a time.
    mCanvVorschau->setVisible(!an);
    mLabAugenblick->setVisible(an);
    // What follows runs on this thread and keeps the event loop from painting.
    repaint();
}

void Container_Datei::Titel(const QString &titel)
{
    // Without a main window the title is dropped.
    if (HauptFenster)
        HauptFenster->setWindowTitle(titel);
}

bool Container_Datei::eventFilter(QObject *o, QEvent *e)
{
    if (o == mListLtzDatei->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto *d = static_cast<QDropEvent *>(e);
            const QStringList dateien = Dateien(d->mimeData());
            // Only the first file decides: dragging "a.dxf" then "b.txt" is accepted, while
            // "b.txt" then "a.dxf" is refused.
            if (!dateien.isEmpty() && Abwerfbar(dateien.first()))
                d->acceptProposedAction();
            else
                d->ignore();
            // The event is consumed so the tree's own drag handling does not run.
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto *d = static_cast<QDropEvent *>(e);
            d->acceptProposedAction();
            // Every local file of the drop is passed on, not only the first.
            ListLtzDatei_DropObject(Dateien(d->mimeData()));
            return true;
        }
        return false;
    }
    if (o == mListLtzDatei && e->type() == QEvent::FocusIn) {
        ListLtzDatei_FocusReceived();
        // false lets the list still take the focus as usual.
        return false;
    }
    if (o == mTextBeschreibung) {
        if (e->type() == QEvent::FocusIn) {
            FokusAktiv = true;
        } else if (e->type() == QEvent::FocusOut) {
            // The selection is cleared on leaving, so it does not stay marked in a field without
            // focus.
            QTextCursor c = mTextBeschreibung->textCursor();
            c.clearSelection();
            mTextBeschreibung->setTextCursor(c);
            FokusAktiv = false;
        } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            // The field loses the focus and the project's data is shown again. true keeps Escape
            // away from the editor.
            FokusLoeschen();
            DatenAnzeigen();
            return true;
        }
        return false;
    }
    for (QLineEdit *feld : {mTextCfgMatRand, mTextCfgFangRadius, mTextCfgImpAufl}) {
        if (o != feld)
            continue;
        if (e->type() == QEvent::FocusIn) {
            FokusAktiv = true;
            // A white background marks the field being edited.
            feld->setStyleSheet("background-color: rgba(255, 255, 255, 254);");
        } else if (e->type() == QEvent::FocusOut) {
            if (feld == mTextCfgMatRand)
                TextCfgMatRand_FocusLost();
            else if (feld == mTextCfgFangRadius)
                TextCfgFangRadius_FocusLost();
            else
                TextCfgImpAufl_FocusLost();
        } else if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            // The handler's result decides whether the field itself still receives the key.
            return TextCfg_KeyDown(feld, k->key(), k->text());
        }
        return false;
    }
    // The start-position buttons only report focus, for FokusAktiv.
    for (size_t i = 0; i < mOptStartPos.size(); ++i) {
        if (o != mOptStartPos[i])
            continue;
        if (e->type() == QEvent::FocusIn)
            FokusAktiv = true;
        else if (e->type() == QEvent::FocusOut)
            FokusAktiv = false;
        return false;
    }
    return QWidget::eventFilter(o, e);
}

void Container_Datei::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The widths are percentages of the viewport, so a new size needs them applied again.
    SpaltenAnwenden();
}

void Container_Datei::HakenInstallieren()
{
    // A QPointer turns null when the panel is deleted, so a hook called later does nothing instead
    // of touching a freed object.
    QPointer<Container_Datei> ich(this);
    PrjDaten.GewaehlteZeile = [ich](QString &ordner, QString &name) {
        // Gives false once the panel is gone.
        return ich && ich->Zeile(ich->GewaehlteZeilenNr(), ordner, name);
    };
    PrjDaten.ZeileWaehlen = [ich](const QString &ordner, const QString &name) {
        if (!ich)
            return;
        // A linear search with exact, case-sensitive comparison; the first match is selected.
        // Without a match the selection stays as it was.
        for (int32_t i = 0; i < ich->ZeilenAnzahl(); ++i) {
            QString o, n;
            ich->Zeile(i, o, n);
            if (o == ordner && n == name) {
                ich->ZeileWaehlen(i);
                return;
            }
        }
    };
    // Selects no row, starts an empty project that has no file, and shows its values.
    PrjDaten.OhneZeile = [ich] {
        if (!ich)
            return;
        ich->ZeileWaehlen(-1);
        NeuesPrj();
        PrjOhneDatei();
        UiRuf(PrjPanels.PrjWerteAnzeigen, PrjAnzeigeWerteBerechnen(*AktPrj));
    };
    EinstBlockDatei.Erstellen = [ich] {
        if (ich)
            ich->DictErstellen();
    };
    EinstBlockDatei.Auslesen = [ich] {
        if (ich)
            ich->DictAuslesen();
    };
    MenuPanels.KopiereFortschrittAnz = [ich](int32_t wert, const QString &text) {
        if (ich)
            ich->KopiereFortschrittAnz(wert, text);
    };
    ImportPanels.Augenblick = [ich](bool an, const QString &text) {
        if (ich)
            ich->Augenblick(an, text);
    };
    ImportPanels.DateiEinsort = [ich](const QString &ordner, const QString &name, bool anhaengen) {
        if (!ich)
            return;
        // DateiEinsort writes the shortened folder and name back, and the hook's arguments are
        // const, so copies are passed.
        QString o = ordner, n = name;
        ich->DateiEinsort(o, n, anhaengen);
    };
    // Assigned without the guard, because VorschauZeichnen is not a member of the panel.
    ImportPanels.VorschauZeichnen = VorschauZeichnen;
}
