/*
 * Builds the group page: two group boxes with canvas-drawn buttons, a one-column list of groups,
 * and fields for the name, the position and the scale. The project and drawing code reach the page
 * only through the hooks set in HakenInstallieren, which call DatenAnzeigen or ListeFuellen. Both
 * of these select list rows with the list's signals blocked, so only a user press in
 * ListGruppe_CellPressed changes AktGrp. eventFilter sends focus and key events of the four fields
 * to per-field handlers; these write into AktGrp and mark the project changed, and the global
 * FokusAktiv records that an edit has begun. MinMaxErmitteln, PosBegrenzen, GruppeFangen and
 * ErsteGruppe give the drawing view bounds and hit tests over the project's groups.
 */
#include "panels/edit/Container_Gruppe.h"

#include "app/MenuPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/GruppeAendern.h"
#include "model/project/PrjPanels.h"
#include "panels/edit/Container_Sortieren.h"
#include "panels/generators/SpezFkt.h"
#include "platform/Dialoge.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <QCursor>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Text colour DatenAnzeigen uses when aktuell is false; the current group is shown in black.
constexpr uint32_t FarbeFremd = 0xF81818;

// Named line edit at r with its context menu turned off; index is -1 for single fields and 0 or 1
// for the two position fields.
QLineEdit *Feld(QWidget *eltern, const char *name, int32_t index, QRect r)
{
    auto *t = new QLineEdit(eltern);
    ControlBenennen(t, name, index);
    t->setGeometry(r);
    t->setContextMenuPolicy(Qt::NoContextMenu);
    return t;
}

// Changes only the palette's text role, so the field keeps its other colours.
void FeldFarbe(QLineEdit *t, uint32_t farbe)
{
    QPalette p = t->palette();
    p.setColor(QPalette::Text, QColor::fromRgb(farbe));
    t->setPalette(p);
}

} // namespace

Container_Gruppe::Container_Gruppe(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContGruppe");
    resize(125, 480);
    setFocusPolicy(Qt::NoFocus);

    mGrp[0] = new QGroupBox("Funktionen", this);
    ControlBenennen(mGrp[0], "Grp", 0);
    mGrp[0]->setGeometry(0, 0, 125, 45);
    mCButSpezWahl = Knopf(mGrp[0], "CButSpezWahl", 18, 18, 90, ButSpezWahl, 1, &Container_Gruppe::CButSpezWahl_MouseUp);

    QGroupBox *g = mGrp[1] = new QGroupBox("Gruppen", this);
    ControlBenennen(g, "Grp", 1);
    g->setGeometry(0, 50, 125, 416);
    const int32_t oben = 50; // the box's controls are placed in panel coordinates

    // With oben 50, the name field at panel y 136 lands at y 86 inside the box.
    mTextGrpName = Feld(g, "TextGrpName", -1, QRect(5, 136 - oben, 115, 22));
    mLabCap[0] = new QLabel("Name", g);
    ControlBenennen(mLabCap[0], "LabCap", 0);
    mLabCap[0]->setGeometry(13, 116 - oben, 65, 20);

    mListGruppe = new QTableWidget(0, 1, g);
    ControlBenennen(mListGruppe, "ListGruppe");
    mListGruppe->setGeometry(2, 304 - oben, 121, 155);
    mListGruppe->horizontalHeader()->hide();
    mListGruppe->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mListGruppe->verticalHeader()->hide();
    mListGruppe->verticalHeader()->setDefaultSectionSize(22);
    mListGruppe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListGruppe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListGruppe->setSelectionMode(QAbstractItemView::SingleSelection);
    mListGruppe->setSelectionBehavior(QAbstractItemView::SelectRows);
    mListGruppe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only a press by the user chooses a group; a refill selects silently.
    connect(mListGruppe, &QTableWidget::cellPressed, this, [this](int r, int) { ListGruppe_CellPressed(r); });

    mTextSkalieren = Feld(g, "TextSkalieren", -1, QRect(66, 255 - oben, 54, 22));
    // Every edit re-checks whether scaling is possible, so ButSkalieren follows the typed factor.
    connect(mTextSkalieren, &QLineEdit::textChanged, this, [this] { TextSkalieren_TextChanged(); });

    mCButGrpNeu = Knopf(g, "CButGrpNeu", 18, 68 - oben, 90, ButGrpNeu, 2, &Container_Gruppe::CButGrpNeu_MouseUp);
    mCButGrpLoeschen =
        Knopf(g, "CButGrpLoeschen", 18, 93 - oben, 90, ButGrpLoeschen, 0, &Container_Gruppe::CButGrpLoeschen_MouseUp);
    mCButSkalieren =
        Knopf(g, "CButSkalieren", 5, 256 - oben, 58, ButSkalieren, 0, &Container_Gruppe::CButSkalieren_MouseUp);
    mCButDrehen = Knopf(g, "CButDrehen", 5, 226 - oben, 115, ButDrehen, 1, &Container_Gruppe::CButDrehen_MouseUp);

    // X sits at box y 120 and Y at 145, 25 pixels apart.
    for (int32_t i = 0; i < 2; ++i)
        mTextGrpPos[static_cast<size_t>(i)] = Feld(g, "TextGrpPos", i, QRect(65, 170 + 25 * i - oben, 55, 22));
    mLabCap[3] = new QLabel("Y", g);
    ControlBenennen(mLabCap[3], "LabCap", 3);
    mLabCap[3]->setGeometry(5, 195 - oben, 39, 20);
    mLabCap[2] = new QLabel("Pos. X", g);
    ControlBenennen(mLabCap[2], "LabCap", 2);
    mLabCap[2]->setGeometry(5, 170 - oben, 39, 20);
    for (int32_t i : {2, 3})
        mLabCap[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The filter routes these fields' focus and key events to eventFilter.
    for (QLineEdit *t : {mTextGrpName, mTextSkalieren, mTextGrpPos[0], mTextGrpPos[1]})
        t->installEventFilter(this);

    // These are created before any MinMaxErmitteln or PosBegrenzen call, because both dereference
    // them without a check.
    CDimKontur = std::make_unique<ClassMinMax>();
    CDimFrsPfad = std::make_unique<ClassMinMax>();
    CDimFrsBahn = std::make_unique<ClassMinMax>();
    ContainerSchriftSetzen(this);
}

Container_Gruppe::~Container_Gruppe() = default;

// Makes a 20-pixel-high canvas of width b at x,y in eltern and stores its ClassStdButton in knopf,
// so this page owns the button and eltern owns the canvas. The button's press calls the member
// function aktion through the member pointer.
ClassCanvas *Container_Gruppe::Knopf(QWidget *eltern, const char *name, int32_t x, int32_t y, int32_t b,
                                     std::unique_ptr<ClassStdButton> &knopf, int32_t stil,
                                     void (Container_Gruppe::*aktion)())
{
    auto *c = new ClassCanvas(eltern);
    ControlBenennen(c, name);
    c->setGeometry(x, y, b, 20);
    c->setFocusPolicy(Qt::NoFocus);
    knopf = std::make_unique<ClassStdButton>(c, this);
    knopf->SetMenuStyle(stil);
    StdButtonVerbinden(*knopf, [this, aktion] { (this->*aktion)(); });
    return c;
}

// Any index other than 0 or 1 gives nullptr.
QGroupBox *Container_Gruppe::Grp(int32_t i) const
{
    return i == 0 || i == 1 ? mGrp[static_cast<size_t>(i)] : nullptr;
}

QLineEdit *Container_Gruppe::TextGrpPos(int32_t i) const
{
    return i == 0 || i == 1 ? mTextGrpPos[static_cast<size_t>(i)] : nullptr;
}

// Indexes outside 0..3 give nullptr.
QLabel *Container_Gruppe::LabCap(int32_t i) const
{
    return i >= 0 && i < 4 ? mLabCap[static_cast<size_t>(i)] : nullptr;
}

// Does nothing without a project. e1 allows naming and deleting only for a group other than group
// 0 that is not a special function (IstSpezFkt <= 0). e2 allows scaling and moving any non-special
// group. For example, group 0 with IstSpezFkt 0 gets a disabled name field and delete button but
// enabled scale and position fields.
void Container_Gruppe::DatenAnzeigen(const ClassGruppe &grp, bool aktuell)
{
    if (!AktPrj)
        return;
    const uint32_t farbe = aktuell ? 0x000000 : FarbeFremd;
    for (QLineEdit *t : {mTextGrpName, mTextGrpPos[0], mTextGrpPos[1]})
        FeldFarbe(t, farbe);
    {
        // The blocker is scoped to these braces, so the list's signals stay held only while the
        // row is selected.
        const QSignalBlocker still(mListGruppe);
        if (grp.GrpNr >= 0 && grp.GrpNr < mListGruppe->rowCount())
            mListGruppe->selectRow(grp.GrpNr);
    }
    mTextGrpPos[0]->setText(MmText2(grp.GrpPos.X));
    mTextGrpPos[1]->setText(MmText2(grp.GrpPos.Y));
    // value() gives a default caption when HatSpezFkt has no entry.
    ButSpezWahl->SetCaption(TxtSonderPfad.value(AktPrj->HatSpezFkt));
    const bool e1 = grp.GrpNr != 0 && grp.IstSpezFkt <= 0;
    ButGrpLoeschen->SetEnabled(e1);
    mTextGrpName->setEnabled(e1);
    mTextGrpName->setText(grp.GrpName);
    const bool e2 = grp.IstSpezFkt <= 0;
    ButSkalieren->SetEnabled(e2);
    mTextSkalieren->setEnabled(e2);
    // The factor field is reset to 100 % each time a group is shown.
    mTextSkalieren->setText("100.0 %");
    // The same text again sends no change: the button follows it here.
    TextSkalieren_TextChanged();
    for (QLineEdit *t : mTextGrpPos)
        t->setEnabled(e2);
    if (ContSortieren)
        ContSortieren->SortBoxAnzeigen();
}

// The list owns the new items. A gewaehlt outside 0..count-1 leaves no row newly selected, and the
// blocker keeps the refill from emitting selection signals.
void Container_Gruppe::ListeFuellen(const QStringList &namen, int32_t gewaehlt)
{
    const QSignalBlocker still(mListGruppe);
    mListGruppe->clearContents();
    mListGruppe->setRowCount(static_cast<int>(namen.size()));
    for (int r = 0; r < namen.size(); ++r)
        mListGruppe->setItem(r, 0, new QTableWidgetItem(namen[r]));
    if (gewaehlt >= 0 && gewaehlt < namen.size())
        mListGruppe->selectRow(gewaehlt);
}

// A list row r stands for ClsGrp[r], so the row is first checked against LastGrp and for an empty
// slot. After AktGrp and AktPfad are set, the group is shown as current, the drawing is redrawn
// and focus is cleared.
void Container_Gruppe::ListGruppe_CellPressed(int32_t zeile)
{
    if (!AktPrj || zeile < 0 || zeile > AktPrj->LastGrp() || !AktPrj->ClsGrp[static_cast<size_t>(zeile)])
        return;
    ClassPrj &prj = *AktPrj;
    AktGrp = prj.ClsGrp[static_cast<size_t>(zeile)];
    // A group without paths leaves no current path.
    const int32_t n = AktGrp->SucheErstenPfad();
    // The first path counts only if its index is in range, its slot is filled and it belongs to
    // this group; an empty group gives, for example, n = -1 and AktPfad nullptr.
    const bool hatPfad = n >= 0 && n <= prj.LastPfad() && prj.ClsPfad[static_cast<size_t>(n)] &&
                         prj.ClsPfad[static_cast<size_t>(n)]->GrpNr == AktGrp->GrpNr;
    AktPfad = hatPfad ? prj.ClsPfad[static_cast<size_t>(n)] : nullptr;
    AktGrp->DatenAnzeigen(true);
    ZeichnungAktualisieren();
    FokusLoeschen();
}

bool Container_Gruppe::eventFilter(QObject *o, QEvent *e)
{
    auto *t = qobject_cast<QLineEdit *>(o);
    if (!t)
        return false;
    // pos is 0 or 1 for the position fields and -1 for the name and scale fields.
    const int32_t pos = t == mTextGrpPos[0] ? 0 : t == mTextGrpPos[1] ? 1 : -1;
    switch (e->type()) {
    case QEvent::FocusIn:
        // Set on entry so the focus-out handlers can tell that an edit really began.
        FokusAktiv = true;
        return false;
    case QEvent::FocusOut:
        if (pos >= 0)
            TextGrpPos_FocusLost(pos);
        else if (t == mTextGrpName)
            TextGrpName_FocusLost();
        else {
            // Only the scale field gets here; it just drops the selection, because the factor is
            // applied by the button.
            t->deselect();
            FokusAktiv = false;
        }
        return false;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        if (pos >= 0)
            return TextGrpPos_KeyDown(pos, k);
        if (t == mTextGrpName)
            return TextGrpName_KeyDown(k);
        // Escape in the scale field refills the page from the current group and consumes the key.
        if (k->key() == Qt::Key_Escape) {
            FokusLoeschen();
            if (AktGrp)
                AktGrp->DatenAnzeigen(true);
            return true;
        }
        // Returning false lets the line edit handle the event as usual.
        return false;
    }
    default:
        return false;
    }
}

bool Container_Gruppe::TextGrpName_KeyDown(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // After FokusLoeschen the field takes focus again so typing can go on; returning false
        // passes the key on to the line edit.
        FokusLoeschen();
        mTextGrpName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (e->key() == Qt::Key_Escape) {
        FokusLoeschen();
        if (AktGrp)
            AktGrp->DatenAnzeigen(true);
        return true;
    }
    return false;
}

void Container_Gruppe::TextGrpName_FocusLost()
{
    mTextGrpName->deselect();
    // Without a preceding FocusIn nothing is applied, and clearing the flag keeps a second focus
    // loss from applying the name twice.
    if (!FokusAktiv)
        return;
    FokusAktiv = false;
    // An unchanged name returns here, so the project is not marked changed.
    if (!AktGrp || mTextGrpName->text() == AktGrp->GrpName)
        return;
    AktGrp->GrpName = mTextGrpName->text();
    // The list shows the name at once, not only after the next refill.
    if (QTableWidgetItem *item = mListGruppe->item(AktGrp->GrpNr, 0))
        item->setText(AktGrp->GrpName);
    AktGrp->DatenAnzeigen(true);
    PrjGeaendert(true);
}

bool Container_Gruppe::TextGrpPos_KeyDown(int32_t i, QKeyEvent *e)
{
    // A key taken by FeldVorzeichen is consumed.
    if (FeldVorzeichen(mTextGrpPos[static_cast<size_t>(i)], e->text()))
        return true;
    if (FeldSchritt(e) != 0) {
        // The other field is 1 - i, so 0 goes to 1 and 1 to 0. Moving focus fires this field's
        // FocusOut, which applies the typed value.
        QLineEdit *andere = mTextGrpPos[static_cast<size_t>(1 - i)];
        andere->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (e->key() == Qt::Key_Escape) {
        // Leaving the field applies what was typed; the page then shows it.
        FokusLoeschen();
        if (AktGrp)
            AktGrp->DatenAnzeigen(true);
        return true;
    }
    return false;
}

void Container_Gruppe::TextGrpPos_FocusLost(int32_t i)
{
    QLineEdit *t = mTextGrpPos[static_cast<size_t>(i)];
    t->deselect();
    // Cleared unconditionally, unlike in the name handler, so each focus loss tries to apply the
    // value.
    FokusAktiv = false;
    if (!AktPrj || !AktGrp)
        return;
    ClassGruppe &grp = *AktGrp;
    const int32_t alt = i == 0 ? grp.GrpPos.X : grp.GrpPos.Y;
    const int32_t neu = ZahlEingabe(alt, t, 2);
    // Invalid or unchanged input puts the stored value back into the field.
    if (neu == alt || neu == KeinWert) {
        t->setText(MmText2(alt));
        return;
    }
    // The difference is taken in 64 bits; for example, neu 2000000000 and alt -2000000000 give
    // 4000000000, which would overflow int32.
    const int64_t d = static_cast<int64_t>(neu) - alt;
    const int64_t dx = i == 0 ? d : 0;
    const int64_t dy = i == 0 ? 0 : d;
    // A rejected shift restores the old text and shows a warning; the group stays where it was.
    if (!GruppeVerschiebbar(*AktPrj, grp, dx, dy)) {
        t->setText(MmText2(alt));
        MeldungAnzeigen(SprachText("Position außerhalb des Zahlenbereichs !", "Position out of range !"), QString(),
                        1);
        return;
    }
    grp.Verschieben(static_cast<int32_t>(dx), static_cast<int32_t>(dy));
    grp.Refresh();
    AktPrj->MinMaxErmitteln();
    PrjGeaendert(true);
}

void Container_Gruppe::TextSkalieren_TextChanged()
{
    // The button is on only while the field is enabled and the factor read with three decimals
    // differs from 100000, the value the 100.0 % reset text gives.
    ButSkalieren->SetEnabled(mTextSkalieren->isEnabled() && ZahlEingabe(100000, mTextSkalieren, 3) != 100000);
}

void Container_Gruppe::CButSkalieren_MouseUp()
{
    if (!AktPrj || !AktGrp)
        return;
    // The scaling runs only after the confirmation dialog returns true.
    if (!MeldungAnzeigen(SprachText("Gruppe Skalieren ?", "Group scaling ?"), QString(), 2))
        return;
    const int32_t v = ZahlEingabe(100000, mTextSkalieren, 3);
    // Faktor and Bereich show their message and change nothing more. On success the group's bounds
    // are recomputed before the project's, and then the pockets, the page, the change flag and the
    // drawing are refreshed.
    switch (GruppeSkalieren(*AktPrj, *AktGrp, v)) {
    case SkalierFehler::Faktor:
        MeldungAnzeigen(SprachText("Der Faktor muss größer als 0 sein !", "The factor must be above 0 !"), QString(),
                        1);
        return;
    case SkalierFehler::Bereich:
        MeldungAnzeigen(SprachText("Die Gruppe würde den Zahlenbereich verlassen !",
                                   "The group would leave the number range !"),
                        QString(), 1);
        return;
    case SkalierFehler::Keiner:
        break;
    }
    AktGrp->MinMaxErmitteln();
    AktPrj->MinMaxErmitteln();
    AktPrj->RefreshTaschen();
    AktGrp->DatenAnzeigen(true);
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

void Container_Gruppe::CButDrehen_MouseUp()
{
    // Nothing happens when LastGrp() is 0.
    if (!AktPrj || !AktGrp || AktPrj->LastGrp() == 0)
        return;
    const QStringList menu = {"Spiegeln Horizontal", "Spiegeln Vertikal", QString::fromUtf8("Drehen 90° Links"),
                              QString::fromUtf8("Drehen 90° Rechts"), QString::fromUtf8("Drehen 180°")};
    const int wahl = Dialoge().PopupMenu(menu, QCursor::pos());
    // Any index outside the five entries returns without a change.
    if (wahl < 0 || wahl >= menu.size())
        return;
    // Menu entries are numbered from 1 for SpiegelnDrehen; for example, "Drehen 180°" at index 4
    // passes 5.
    AktGrp->SpiegelnDrehen(wahl + 1, 0);
    AktGrp->Refresh();
    AktPrj->MinMaxErmitteln();
    PrjGeaendert(true);
}

void Container_Gruppe::CButGrpLoeschen_MouseUp()
{
    if (!AktPrj || !AktGrp)
        return;
    // The group is deleted by its number only after the confirmation dialog returns true.
    if (!MeldungAnzeigen(SprachText(QString::fromUtf8("Gruppe Löschen ?"), "Group Delete ?"), QString(), 4))
        return;
    AktPrj->LoescheGruppe(AktGrp->GrpNr);
}

void Container_Gruppe::CButGrpNeu_MouseUp()
{
    if (!AktPrj)
        return;
    // The project is saved before the import dialog opens.
    PrjSpeichern(false);
    const QStringList dateien = Dialoge().DateienOeffnen("Importiere Norlu-Projekt zu Gruppe", PrjOrdnerGewaehlt(),
                                                         "Norlu-Projekt (*.Norlu)", true);
    for (const QString &pfad : dateien) {
        // The group name is the file name up to its first dot; for example, "Teil.A" plus
        // extension gives "Teil".
        const QString name = QFileInfo(pfad).fileName().section('.', 0, 0);
        const QString kopf = SprachText("Projekt (Neu Gruppe) : ", "Project (New group) : ") + name + ChrCR;
        QString fehler;
        QString meldung;
        switch (DatenDateiLesen(pfad, "Projekt", DictPrj, &fehler)) {
        case DateiStatus::Gelesen:
            // After a successful read, DictGrpAuslesen returning -1 or -2 gives a message, and any
            // other value counts as success.
            switch (AktPrj->DictGrpAuslesen(name)) {
            case -1:
                meldung = SprachText(QString::fromUtf8("Spezial-Funktionen können nicht als Gruppe eingelesen werden !"),
                                     "Special funktions could not be read in as a group !");
                break;
            case -2:
                meldung = SprachText("Werkzeuge nicht kompatibel !", "Tools not compatible !");
                break;
            default:
                break;
            }
            break;
        case DateiStatus::Fremd:
            meldung = SprachText("Probleme beim einlesen !", "Problems with reading in !");
            break;
        case DateiStatus::Fehlt:
        case DateiStatus::Fehler:
            meldung = SprachText("Datei kann nicht gelesen werden !", "File cannot be read !") +
                      (fehler.isEmpty() ? QString() : ChrCR + fehler);
            break;
        }
        // Files without a message go on silently. If the user answers false on a message, the
        // remaining files are skipped.
        if (!meldung.isEmpty() && !MeldungAnzeigen(kopf + meldung, QString(), 5))
            break;
    }
    AktPrj->Refresh();
    AktPrj->WkzBereichErmitteln();
    // After an import the drawing view is switched to moving groups and zoomed to the whole
    // project.
    AktFkt = enFkt::SchiebeGruppe;
    if (AktGrp)
        AktGrp->DatenAnzeigen(true);
    ZoomProjekt();
    ZeichnungAktualisieren();
}

void Container_Gruppe::CButSpezWahl_MouseUp()
{
    SpezFktButtonGedrueckt();
}

bool Container_Gruppe::GruppeFangen(int32_t x, int32_t y)
{
    if (!AktZeich)
        return false;
    // GrpNr is -1 and CGrp is empty unless a group is hit.
    AktZeich->GrpNr = -1;
    if (AktPrj)
        for (const auto &g : AktPrj->ClsGrp) {
            if (!g)
                continue;
            const ClassMinMax &b = g->CDimKontur;
            // The box edges count as inside. Groups are tried in ClsGrp order, so where boxes
            // overlap the lower index wins.
            if (b.Links <= x && x <= b.Rechts && b.Unten <= y && y <= b.Oben) {
                AktZeich->GrpNr = g->GrpNr;
                AktZeich->CGrp = g;
                return true;
            }
        }
    AktZeich->CGrp.reset();
    return false;
}

void Container_Gruppe::MinMaxErmitteln()
{
    // Without a project the three boxes stay in their initial state.
    CDimKontur->Init();
    CDimFrsPfad->Init();
    CDimFrsBahn->Init();
    if (!AktPrj)
        return;
    for (const auto &g : AktPrj->ClsGrp) {
        if (!g)
            continue;
        CDimKontur->DimErweitern(g->CDimKontur);
        CDimFrsPfad->DimErweitern(g->CDimFrsPfad);
        CDimFrsBahn->DimErweitern(g->CDimFrsBahn);
    }
}

void Container_Gruppe::PosBegrenzen(int32_t &dx, int32_t &dy) const
{
    if (!AktPrj)
        return;
    const ClassMinMax &b = *CDimKontur;
    // Shrinks d so that the box [lo, hi] moved by d stays within 0..max; the sums are taken in 64
    // bits to avoid overflow. For example, with Links 10, Rechts 90 and max 100, a dx of -30
    // becomes -10 and a dx of +20 becomes +10. If both ends would leave the range, the lower bound
    // is kept.
    const auto begrenzen = [](int32_t &d, int32_t lo, int32_t hi, int32_t max) {
        if (static_cast<int64_t>(lo) + d < 0)
            d = -lo;
        else if (static_cast<int64_t>(hi) + d > max)
            d = static_cast<int32_t>(static_cast<int64_t>(max) - hi);
    };
    begrenzen(dx, b.Links, b.Rechts, AktPrj->MaxGroesse(0));
    begrenzen(dy, b.Unten, b.Oben, AktPrj->MaxGroesse(1));
}

void Container_Gruppe::ErsteGruppe()
{
    // Index 1 is taken as the first group, so a project with LastGrp below 1 leaves AktGrp empty.
    if (!AktPrj || AktPrj->LastGrp() < 1)
        AktGrp.reset();
    else
        AktGrp = AktPrj->ClsGrp[1];
}

// ButSpezWahl's caption is not set here; DatenAnzeigen and the ButSpezWahlCaption hook set it.
void Container_Gruppe::SpracheEinstellen()
{
    ButGrpNeu->SetCaption(SprachText("Neu", "New"));
    ButGrpLoeschen->SetCaption(SprachText(QString::fromUtf8("Löschen"), "Delete"));
    ButDrehen->SetCaption(SprachText("Drehen/Spiegeln", "Rotate/Mirroring"));
    ButSkalieren->SetCaption(SprachText("Skalieren", "Scaling"));
    mGrp[0]->setTitle(SprachText("Funktionen", "Functions"));
    mGrp[1]->setTitle(SprachText("Gruppen", "Groups"));
}

void Container_Gruppe::HakenInstallieren()
{
    // Each hook holds a QPointer, so it does nothing once the page is destroyed.
    QPointer<Container_Gruppe> ich(this);
    PrjPanels.GrpDatenAnzeigen = [ich](const ClassGruppe &grp, bool aktuell) {
        if (ich)
            ich->DatenAnzeigen(grp, aktuell);
    };
    PrjPanels.GruppenListe = [ich](const QStringList &namen, int32_t gewaehlt) {
        if (ich)
            ich->ListeFuellen(namen, gewaehlt);
    };
    // The group the drawing points at is shown with aktuell false, in the red text colour.
    ZeichPanels.GrpVorschau = [ich](const ClassGruppe &grp) {
        if (ich)
            ich->DatenAnzeigen(grp, false);
    };
    ZeichPanels.GrpPosAnzeigen = [ich](const QString &x, const QString &y) {
        if (!ich)
            return;
        ich->TextGrpPos(0)->setText(x);
        ich->TextGrpPos(1)->setText(y);
        // repaint draws at once, so the position follows the mouse while a group is being moved.
        ich->repaint();
    };
    MenuPanels.ButSpezWahlCaption = [ich](const QString &s) {
        if (ich)
            ich->ButSpezWahl->SetCaption(s);
    };
}
