/*
 * Builds and runs the text tool page: a fixed 125 by 445 panel with the tool group, the
 * mill-position group, the sort-mode group and the tool-order list, all placed in panel
 * coordinates. Clicks and edits change the current text (AktText) or project (AktPrj), then call
 * NeuBerechnen, ZeichnungAktualisieren or PrjGeaendert so the rest of the program follows.
 * WerteAnzeigen and ListeFuellen carry values the other way, from the model into the controls. The
 * mCodeWahl flag marks selections made by code so that ListWkz_Gewaehlt does not treat them as
 * clicks. HakenInstallieren hands the drawing view hooks that reach this panel only while it
 * exists.
 */
#include "panels/text/Container_TextWkz.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "import/ImportPanels.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/text/TextAnzeige.h"
#include "model/text/TextEingabe.h"
#include "model/text/TextReihenfolge.h"
#include "model/tools/ClassWkz.h"
#include "panels/text/Container_Text.h"
#include "storage/Geaendert.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Sort icon members, their places in the panel and the edit function each starts.
struct SortIcon
{
    // i is both the slot in IcoSort and mCIcoSort and the icon image number; x and y are panel
    // coordinates, which the constructor's in lambda shifts into the group box.
    int32_t i, x, y;
    // CIcoSort_MouseUp copies this into AktFkt when the icon starts a sort mode.
    int64_t fkt;
};
// Only slots 2, 6, 0 and 1 get an icon, so CIcoSort returns null for 3 to 5. CIcoSort_MouseUp
// looks its entry up by i, so the order of this table does not matter.
constexpr SortIcon SortIcons[4] = {{2, 5, 202, enFkt::TextSortAnfang},
                                   {6, 5, 237, enFkt::TextSortBeliebig},
                                   {0, 45, 202, enFkt::TextSortVor},
                                   {1, 85, 202, enFkt::TextSortWeiter}};
// Mill-position members 0 inside, 1 on the line, 2 outside.
constexpr int32_t FrsPosIcon[3] = {17, 16, 18};
// The x per position gives the on-screen order, left to right: on the line (5), outside (45),
// inside (85).
constexpr int32_t FrsPosX[3] = {85, 5, 45};
// DatenY puts the three data icons on the rows of the tool button (y 21), the depth field (54) and
// the rapid-depth field (88).
constexpr int32_t DatenIcon[3] = {35, 36, 38};
constexpr int32_t DatenY[3] = {17, 52, 87};

// Does nothing until the text panel exists; every model change on this page ends here.
void NeuBerechnen()
{
    if (ContText)
        ContText->NeuBerechnen();
}

// Redisplays the current text's values, which also discards anything typed into a field; it needs
// both the text panel and a current text.
void Zeigen()
{
    if (ContText && AktText)
        ContText->DatenAnzeigen(*AktText, true);
}

// Only the text colour changes; the palette is copied, edited and set back so the field's other
// roles stay as they were.
void FeldFarbe(QLineEdit *t, uint32_t farbe)
{
    QPalette p = t->palette();
    p.setColor(QPalette::Text, QColor::fromRgb(farbe));
    t->setPalette(p);
}

} // namespace

Container_TextWkz::Container_TextWkz(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContTextWkz");
    // The geometry below is laid out for exactly this size.
    resize(125, 445);
    setFocusPolicy(Qt::NoFocus);

    // Every group box spans the full panel width at x 0, which is why the in lambda shifts only y.
    auto gruppe = [this](const QString &name, int32_t index, const QString &text, int32_t y, int32_t h) {
        auto *g = new QGroupBox(text, this);
        ControlBenennen(g, name, index);
        g->setGeometry(0, y, 125, h);
        return g;
    };
    // Controls are placed in panel coordinates; inside a group box they move by its corner.
    auto in = [](QGroupBox *g, QWidget *w, int32_t x, int32_t y, int32_t b, int32_t h) {
        // Example: a sort icon at panel y 202 in the group at y 184 lands at y 18 inside the box.
        w->setGeometry(x, y - g->y(), b, h);
    };
    // Makes a 32 by 28 canvas and stores its icon object in the caller's slot, so the member
    // arrays own the icons.
    auto icon = [this, &in](QGroupBox *g, const QString &name, int32_t index, int32_t x, int32_t y, int32_t nr,
                            std::unique_ptr<ClassStdIcon> &ico) {
        auto *c = new ClassCanvas(g);
        ControlBenennen(c, name, index);
        in(g, c, x, y, 32, 28);
        c->setFocusPolicy(Qt::NoFocus);
        ico = std::make_unique<ClassStdIcon>(c, this, nr, -1);
        return c;
    };
    // Hover toggles the icon's highlight. A press clears the keyboard focus, and the action runs
    // on release.
    auto klickbar = [](ClassCanvas *c, ClassStdIcon *p, std::function<void()> aktion) {
        c->MouseEnter = [p] { p->SetMouseOver(true); };
        c->MouseExit = [p] { p->SetMouseOver(false); };
        c->MouseDown = [](int32_t, int32_t) {
            FokusLoeschen();
            return true;
        };
        c->MouseUp = [aktion = std::move(aktion)](int32_t, int32_t) { aktion(); };
    };

    mGrpTextSort = gruppe("GrpTextSort", -1, "Sort", 184, 88);
    for (const SortIcon &s : SortIcons) {
        auto &ico = IcoSort[static_cast<size_t>(s.i)];
        ClassCanvas *c = icon(mGrpTextSort, "CIcoSort", s.i, s.x, s.y, s.i, ico);
        // A copy of the slot number is captured, so each icon's lambda keeps its own value.
        const int32_t i = s.i;
        klickbar(c, ico.get(), [this, i] { CIcoSort_MouseUp(i); });
        mCIcoSort[static_cast<size_t>(i)] = c;
    }
    // These texts are placeholders; SetIndexButSort at the end of the constructor sets the real
    // two-line prompt.
    for (int32_t i = 0; i < 2; ++i) {
        auto *l = new QLabel(i == 0 ? "Ersten Text" : "anklicken", mGrpTextSort);
        ControlBenennen(l, "LabBeliebig", i);
        in(mGrpTextSort, l, 45, i == 0 ? 239 : 254, 66, 18);
        mLabBeliebig[static_cast<size_t>(i)] = l;
    }

    mGrpFrsPos = gruppe("GrpFrsPos", -1, "FrsPos", 127, 52);
    // The icons are created in screen order from left to right, and the FrsPosX table puts each
    // one at its place.
    for (int32_t i : {0, 2, 1}) {
        auto &ico = IcoFrsPos[static_cast<size_t>(i)];
        ClassCanvas *c = icon(mGrpFrsPos, "CIcoFrsPos", i, FrsPosX[i], 145, FrsPosIcon[i], ico);
        klickbar(c, ico.get(), [this, i] { CIcoFrsPos_MouseUp(i); });
        mCIcoFrsPos[static_cast<size_t>(i)] = c;
    }

    mGrp[1] = gruppe("Grp", 4, "SortWkz", 277, 140);
    mListWkz = new QListWidget(mGrp[1]);
    ControlBenennen(mListWkz, "ListWkz");
    // The 97-wide list leaves room at x 105 for the 15-wide arrow canvases.
    in(mGrp[1], mListWkz, 5, 296, 97, 112);
    mListWkz->setSelectionMode(QAbstractItemView::SingleSelection);
    mListWkz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListWkz->setDragDropMode(QAbstractItemView::NoDragDrop);
    // The filter only watches focus changes so that focusing the list ends a sort mode.
    mListWkz->installEventFilter(this);
    connect(mListWkz, &QListWidget::itemSelectionChanged, this, [this] { ListWkz_Gewaehlt(); });
    // The down arrow (ab) sits at y 331 under the up arrow at 296. Each canvas paints with its own
    // enabled state, so a disabled arrow is drawn grey.
    for (bool ab : {true, false}) {
        auto *c = new ClassCanvas(mGrp[1]);
        ControlBenennen(c, ab ? "CanvAb" : "CanvAuf");
        in(mGrp[1], c, 105, ab ? 331 : 296, 15, 30);
        c->setFocusPolicy(Qt::NoFocus);
        c->Paint = [this, c, ab](Grafik &g) { PfeilZeichnen(g, ab, c->isEnabled()); };
        // Unlike klickbar, a press on an arrow leaves the focus where it is.
        c->MouseDown = [](int32_t, int32_t) { return true; };
        c->MouseUp = [this, ab](int32_t, int32_t) { ab ? CanvAb_MouseUp() : CanvAuf_MouseUp(); };
        (ab ? mCanvAb : mCanvAuf) = c;
    }

    mGrp[0] = gruppe("Grp", 3, "Wkz", 0, 122);
    auto feld = [this, &in](const QString &name, int32_t y) {
        auto *t = new QLineEdit(mGrp[0]);
        ControlBenennen(t, name);
        in(mGrp[0], t, 67, y, 50, 22);
        t->setContextMenuPolicy(Qt::NoContextMenu);
        t->installEventFilter(this);
        return t;
    };
    // The rapid-depth field is built first but sits lower, at y 88; the tab order below follows
    // the fields' roles, not the build order.
    mTextEiltiefe = feld("TextEiltiefe", 88);
    mTextTiefe = feld("TextTiefe", 54);
    // A click here switches between the text's own depth and the tool's; WerteAnzeigen sets the
    // icon that shows which one applies.
    mCanvDatTiefe = new ClassCanvas(mGrp[0]);
    ControlBenennen(mCanvDatTiefe, "CanvDatTiefe");
    in(mGrp[0], mCanvDatTiefe, 45, 54, 20, 22);
    mCanvDatTiefe->setFocusPolicy(Qt::NoFocus);
    mCanvDatTiefe->MouseDown = [](int32_t, int32_t) { return true; };
    mCanvDatTiefe->MouseUp = [this](int32_t, int32_t) { CanvDatTiefe_MouseUp(); };
    mCButWkzAuswahl = new ClassCanvas(mGrp[0]);
    ControlBenennen(mCButWkzAuswahl, "CButWkzAuswahl");
    in(mGrp[0], mCButWkzAuswahl, 45, 21, 72, 20);
    mCButWkzAuswahl->setFocusPolicy(Qt::NoFocus);
    ButWkzAuswahl = std::make_unique<ClassStdButton>(mCButWkzAuswahl, this);
    ButWkzAuswahl->SetMenuStyle(2);
    StdButtonVerbinden(*ButWkzAuswahl, [this] { CButWkzAuswahl_MouseUp(); });
    // The data icons get no click handler; they only label the three rows.
    for (int32_t i = 0; i < 3; ++i)
        mCIcoDaten[static_cast<size_t>(i)] =
            icon(mGrp[0], "CIcoDaten", i, 5, DatenY[i], DatenIcon[i], IcoDaten[static_cast<size_t>(i)]);

    setTabOrder(mListWkz, mTextEiltiefe);
    setTabOrder(mTextEiltiefe, mTextTiefe);

    // Both calls need the icons and labels built above, since they dereference them.
    // SetIndexButSort(-1) also writes the language-dependent prompt.
    SetIndexButFrsPos(0);
    SetIndexButSort(-1);
    ContainerSchriftSetzen(this);
}

Container_TextWkz::~Container_TextWkz() = default;

// Keeps the outside numbering 3 and 4; any other index gives null.
QGroupBox *Container_TextWkz::Grp(int32_t i) const
{
    return i == 3 || i == 4 ? mGrp[static_cast<size_t>(i - 3)] : nullptr;
}

// Slots 3 to 5 are never filled, so they give null like an index out of range.
ClassCanvas *Container_TextWkz::CIcoSort(int32_t i) const
{
    return i >= 0 && i < 7 ? mCIcoSort[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_TextWkz::LabBeliebig(int32_t i) const
{
    return i == 0 || i == 1 ? mLabBeliebig[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_TextWkz::CIcoFrsPos(int32_t i) const
{
    return i >= 0 && i < 3 ? mCIcoFrsPos[static_cast<size_t>(i)] : nullptr;
}

// With v -1 every icon loses its mark; empty slots are skipped.
void Container_TextWkz::SetIndexButSort(int32_t v)
{
    for (size_t i = 0; i < IcoSort.size(); ++i)
        if (IcoSort[i])
            IcoSort[i]->SetMark(static_cast<int32_t>(i) == v ? 1 : 0);
    // The stored value lets a second click on the same icon turn the mode off.
    LetztButSort = v;
    Anz.TextWahl = -1;
    // The two labels form one prompt across two lines, so the halves are ordered differently in
    // the two languages.
    mLabBeliebig[0]->setText(SprachText("Ersten Text", "Click on"));
    mLabBeliebig[1]->setText(SprachText("anklicken", "first text"));
    // Without a mode, clicks on texts must not reorder them any more.
    if (v < 0 && AktFkt >= enFkt::TextSortAnfang && AktFkt <= enFkt::TextSortBeliebig)
        AktFkt = enFkt::Text;
}

// Any v outside 0 to 2 clears all three marks.
void Container_TextWkz::SetIndexButFrsPos(int32_t v)
{
    for (size_t i = 0; i < 3; ++i)
        IcoFrsPos[i]->SetMark(static_cast<int32_t>(i) == v ? 1 : 0);
}

void Container_TextWkz::GrpFrsPosEnable(bool an)
{
    mGrpFrsPos->setEnabled(an);
    for (auto &ico : IcoFrsPos)
        ico->SetEnabled(an);
}

// mAn is kept so that WerteAnzeigen and AufAbEnable combine their own conditions with the panel
// state.
void Container_TextWkz::GrpEnable(bool an)
{
    mAn = an;
    GrpFrsPosEnable(an);
    mGrp[0]->setEnabled(an);
    mGrp[1]->setEnabled(an);
    mGrpTextSort->setEnabled(an);
    ButWkzAuswahl->SetEnabled(an);
    mCanvAb->setEnabled(an);
    mCanvAuf->setEnabled(an);
    mListWkz->setEnabled(an);
    for (auto &ico : IcoDaten)
        ico->SetEnabled(an);
    // Only sort icons 0 and 1 are switched here; icons 2 and 6 keep their enabled state.
    IcoSort[0]->SetEnabled(an);
    IcoSort[1]->SetEnabled(an);
    // The arrows were just enabled without regard to the selection; AufAbEnable narrows them again
    // to what the selected row allows.
    if (an)
        AufAbEnable();
}

void Container_TextWkz::SpracheEinstellen()
{
    // The German title has an umlaut, hence the UTF-8 conversion.
    mGrpFrsPos->setTitle(SprachText(QString::fromUtf8("Fräsposition"), "Mill position"));
    mGrpTextSort->setTitle(SprachText("Sortiere Text", "Sorting text"));
    mGrp[0]->setTitle(SprachText("Werkzeug", "Tool"));
    mGrp[1]->setTitle(SprachText("Sortiere Werkzeuge", "Sorting tools"));
}

void Container_TextWkz::WerteAnzeigen(const TextAnzeigeWerte &w)
{
    FeldFarbe(mTextTiefe, w.Farbe);
    FeldFarbe(mTextEiltiefe, w.Farbe);
    ButWkzAuswahl->SetTextColor(w.Farbe);
    ButWkzAuswahl->SetCaption(w.WkzName);
    mTextTiefe->setText(w.Tiefe);
    // Italic marks a depth taken from the tool rather than set on the text.
    QFont f = mTextTiefe->font();
    f.setItalic(w.TiefeVomWkz);
    mTextTiefe->setFont(f);
    mCanvDatTiefe->SetBackdrop(DatIcons[w.TiefeVomWkz ? 0 : 1]);
    mTextEiltiefe->setText(w.EilTiefe);
    // The mill-position group only comes on when the values allow it and the whole panel is
    // enabled.
    GrpFrsPosEnable(w.FrsPosGrpAn && mAn);
    // A negative index leaves the current marks as they are.
    if (w.IndexButFrsPos >= 0)
        SetIndexButFrsPos(w.IndexButFrsPos);
    // Selects the row without raising ListWkz_Gewaehlt, because ListWkzMarkieren sets mCodeWahl.
    ListWkzMarkieren(w.WkzNr);
}

// The flag stays up while clear() and the refill change the selection, so ListWkz_Gewaehlt ignores
// those changes. A tool missing from the tool list shows its number. The tool number is stored in
// UserRole so ZeilenWkz can map a row back to it.
void Container_TextWkz::ListeFuellen(const std::vector<int32_t> &reihenf)
{
    mCodeWahl = true;
    mListWkz->clear();
    for (int32_t nr : reihenf) {
        const std::shared_ptr<ClassWkz> w = WkzAusListe(nr);
        auto *item = new QListWidgetItem(w ? w->Name() : QString::number(nr), mListWkz);
        item->setData(Qt::UserRole, nr);
    }
    mCodeWahl = false;
    // The rebuilt list has no selection, so the arrows are re-evaluated.
    AufAbEnable();
}

// A row out of range gives -1.
int32_t Container_TextWkz::ZeilenWkz(int32_t zeile) const
{
    const QListWidgetItem *item = mListWkz->item(zeile);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

// Searches row by row and selects the first row with that tool number; with no match the list is
// left untouched.
void Container_TextWkz::ListWkzMarkieren(int32_t wkzNr)
{
    for (int32_t i = 0; i < mListWkz->count(); ++i)
        if (ZeilenWkz(i) == wkzNr) {
            mCodeWahl = true;
            mListWkz->setCurrentRow(i);
            mCodeWahl = false;
            AufAbEnable();
            return;
        }
}

// The row counts only when its item is really selected. Example with 4 rows (letzte 3): row 0
// enables only down, row 3 only up, and no selection disables both.
void Container_TextWkz::AufAbEnable()
{
    const int32_t s = mListWkz->currentItem() && mListWkz->currentItem()->isSelected() ? mListWkz->currentRow() : -1;
    const int32_t letzte = mListWkz->count() - 1;
    const bool an = mAn;
    mCanvAuf->setEnabled(an && s >= 1);
    mCanvAb->setEnabled(an && s >= 0 && s < letzte);
    // The arrows are repainted because PfeilZeichnen reads the enabled state.
    mCanvAuf->Invalidate();
    mCanvAb->Invalidate();
}

// The canvas is 15 by 30 pixels. The shaft is 3 wide and 9 high at x 6 to 8. The head is 6 rows
// whose half-width k runs from 0 at the tip to 5. Down: shaft y 8 to 16, tip at y 21, widest at y
// 16 (x 2 to 12). Up: tip at y 8, widest at 13, shaft y 13 to 21.
void Container_TextWkz::PfeilZeichnen(Grafik &g, bool ab, bool an)
{
    CanvRahmenZeichnen(g, 0xE0E0E0);
    g.SetDrawingColor(an ? 0x000000 : 0x808080);
    g.FillRectangle(6, ab ? 8 : 13, 3, 9);
    for (int32_t k = 0; k <= 5; ++k) {
        const int32_t y = ab ? 21 - k : 8 + k;
        g.DrawLine(7 - k, y, 7 + k, y);
    }
}

void Container_TextWkz::CIcoSort_MouseUp(int32_t i)
{
    // A second click on the marked icon ends the mode; any other icon sets AktFkt from the table
    // and marks itself.
    if (i == LetztButSort) {
        SetIndexButSort(-1);
        Anz.TextSort = false;
    } else {
        for (const SortIcon &s : SortIcons)
            if (s.i == i)
                AktFkt = s.fkt;
        SetIndexButSort(i);
        Anz.TextSort = true;
    }
    ZeichnungAktualisieren();
}

// Without a current text the marks do not change either. The stored value is i - 1: 0 (inside)
// becomes -1, 1 (on the line) becomes 0, and 2 (outside) becomes 1.
void Container_TextWkz::CIcoFrsPos_MouseUp(int32_t i)
{
    if (!AktText)
        return;
    SetIndexButFrsPos(i);
    AktText->WkzFrsPos = i - 1;
    NeuBerechnen();
}

void Container_TextWkz::Tauschen(int32_t frueher, int32_t spaeter, bool spaeterAktuell)
{
    if (!AktPrj)
        return;
    auto &texte = AktPrj->ClsText;
    // Each tool's group is found by the index of its first text; -1 means the tool no longer has a
    // text.
    const int32_t ia = AktPrj->ErsterTextVonWkz(frueher);
    const int32_t ib = AktPrj->ErsterTextVonWkz(spaeter);
    // A row the texts no longer back does nothing.
    if (ia < 0 || ib < 0)
        return;
    // The text that will become current is taken before reordering, because the indices ia and ib
    // no longer point to it afterwards.
    const std::shared_ptr<ClassText> neu = texte[static_cast<size_t>(spaeterAktuell ? ib : ia)];
    // When the reorder is refused nothing else changes: no current text, no resort, no modified
    // flag.
    if (!TextGruppeVorziehen(texte, frueher, spaeter))
        return;
    AktText = neu;
    if (ContText)
        ContText->TextSortieren();
    AktPrj->WkzBereichErmitteln();
    // Reordering ends any sort mode, marks the project as changed and re-evaluates the arrows.
    SetIndexButSort(-1);
    AufAbEnable();
    PrjGeaendert(true);
}

// Example with rows holding tools 3 and 5 and row 0 selected: Tauschen(3, 5, true) moves tool 5's
// group ahead of tool 3's, and tool 5's first text becomes current.
void Container_TextWkz::CanvAb_MouseUp()
{
    const int32_t s = mListWkz->currentRow();
    // The last row cannot move down, and -1 means nothing is selected.
    if (s < 0 || s >= mListWkz->count() - 1)
        return;
    Tauschen(ZeilenWkz(s), ZeilenWkz(s + 1), true);
}

// Row s and the one above it swap places; the first text of the tool from row s - 1 becomes
// current.
void Container_TextWkz::CanvAuf_MouseUp()
{
    const int32_t s = mListWkz->currentRow();
    if (s < 1 || s >= mListWkz->count())
        return;
    Tauschen(ZeilenWkz(s - 1), ZeilenWkz(s), false);
}

void Container_TextWkz::ListWkz_Gewaehlt()
{
    // Selections set by ListeFuellen or ListWkzMarkieren stop here.
    if (mCodeWahl || !AktPrj)
        return;
    const int32_t s = mListWkz->currentRow();
    if (s < 0)
        return;
    FokusLoeschen();
    AufAbEnable();
    const int32_t t = ZeilenWkz(s);
    // The search runs from the last text down and stops at the first match, so the text with the
    // highest index using that tool becomes current. Its group is taken only when its number is in
    // range.
    for (int32_t i = AktPrj->LastText(); i >= 0; --i) {
        const auto &text = AktPrj->ClsText[static_cast<size_t>(i)];
        if (text && text->WkzNr() == t) {
            AktText = text;
            Zeigen();
            if (text->GrpNr >= 0 && text->GrpNr <= AktPrj->LastGrp())
                AktGrp = AktPrj->ClsGrp[static_cast<size_t>(text->GrpNr)];
            break;
        }
    }
    ZeichnungAktualisieren();
}

bool Container_TextWkz::eventFilter(QObject *o, QEvent *e)
{
    if (o == mListWkz) {
        // Focusing the list ends any sort mode. Returning false lets the list handle the event as
        // usual.
        if (e->type() == QEvent::FocusIn) {
            FokusAktiv = true;
            SetIndexButSort(-1);
        } else if (e->type() == QEvent::FocusOut) {
            FokusAktiv = false;
        }
        return false;
    }
    if (o != mTextTiefe && o != mTextEiltiefe)
        return QWidget::eventFilter(o, e);
    auto *t = static_cast<QLineEdit *>(o);
    switch (e->type()) {
    case QEvent::FocusIn:
        FokusAktiv = true;
        // While editing, the field loses its background colour.
        FeldHintergrund(t, FarbeTransp);
        SetIndexButSort(-1);
        return false;
    case QEvent::FocusOut:
        // Losing focus commits the typed depth.
        Tiefe_FocusLost(t == mTextEiltiefe);
        return false;
    case QEvent::KeyPress:
        return Tiefe_KeyDown(t, static_cast<QKeyEvent *>(e));
    default:
        return false;
    }
}

// Commits the typed value. Text that is not a number, or one that TextTiefeNeu rejects, brings
// back the stored values. An unchanged value skips the recalculation. Rapid depth is written to
// the field directly, depth through the WkzTiefe setter.
void Container_TextWkz::Tiefe_FocusLost(bool eil)
{
    QLineEdit *t = eil ? mTextEiltiefe : mTextTiefe;
    t->deselect();
    FokusAktiv = false;
    if (!AktText)
        return;
    ClassText &text = *AktText;
    const int32_t alt = eil ? text.WkzEilTiefe : text.WkzTiefe();
    const auto v = EingabeHatZahl(t->text()) ? TextTiefeNeu(ZahlEingabe(alt, t, 2)) : std::nullopt;
    if (!v) {
        // No number, or one beyond range: nothing changes.
        Zeigen();
        return;
    }
    if (*v == alt)
        return;
    if (eil)
        text.WkzEilTiefe = *v;
    else
        text.WkzTiefe(*v);
    NeuBerechnen();
}

// A sign key handled by FeldVorzeichen is consumed. Escape leaves the field and redisplays the
// stored values. A step key (FeldSchritt not 0) moves the focus to the other depth field,
// whichever way it points, and the key itself still passes on.
bool Container_TextWkz::Tiefe_KeyDown(QLineEdit *t, QKeyEvent *e)
{
    if (FeldVorzeichen(t, e->text()))
        return true;
    if (e->key() == Qt::Key_Escape) {
        FokusLoeschen();
        Zeigen();
        return true;
    }
    if (FeldSchritt(e) != 0)
        (t == mTextTiefe ? mTextEiltiefe : mTextTiefe)->setFocus(Qt::OtherFocusReason);
    return false;
}

// Toggles the depth source. An own depth goes back to -1. Otherwise the tool's preset depth is
// copied, raised to at least 0 (preset -3 gives 0), and 0 is used when the text has no tool.
void Container_TextWkz::CanvDatTiefe_MouseUp()
{
    FokusLoeschen();
    if (!AktText)
        return;
    ClassText &t = *AktText;
    if (t.mWkzTiefe != -1)
        t.mWkzTiefe = -1;
    else
        t.mWkzTiefe = t.CWkz ? std::max(t.CWkz->VorgTiefe, 0) : 0;
    SetIndexButSort(-1);
    NeuBerechnen();
}

// Order matters: the texts are sorted and the tools in use are marked before the tool panel opens.
// Take-over mode 5 is set before WkzAuswahl selects the text's current tool, so the take-over
// button is already enabled.
void Container_TextWkz::CButWkzAuswahl_MouseUp()
{
    if (!AktText)
        return;
    SetIndexButSort(-1);
    if (ContText)
        ContText->TextSortieren();
    UiRuf(ImportPanels.IndexButMenu, 4);
    if (AktPrj)
        AktPrj->WkzVerwendet();
    // Mode 5: the tool chosen there goes to the current text.
    UiRuf(ImportPanels.WkzUebernehmenModus, 5);
    UiRuf(ImportPanels.WkzAuswahl, AktText->WkzNr());
}

// Each hook holds a guarded pointer and does nothing once the panel is destroyed. Assigning
// replaces any hook set before. A hint written through TextSortHinweis lasts until SetIndexButSort
// writes the standard prompt again.
void Container_TextWkz::HakenInstallieren()
{
    QPointer<Container_TextWkz> ich(this);
    ZeichPanels.TextWkzMarkieren = [ich](int32_t nr) {
        if (ich)
            ich->ListWkzMarkieren(nr);
    };
    ZeichPanels.TextIndexButSort = [ich](int32_t v) {
        if (ich)
            ich->SetIndexButSort(v);
    };
    ZeichPanels.TextSortHinweis = [ich](const QString &oben, const QString &unten) {
        if (!ich)
            return;
        ich->LabBeliebig(0)->setText(oben);
        ich->LabBeliebig(1)->setText(unten);
    };
}
