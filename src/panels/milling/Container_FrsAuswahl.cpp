/*
 * Builds the milling selection panel and keeps it in step with the global Container_Fraesen. The
 * run mode decides which controls are enabled, and the selection in ContFraesen->Auswahl[0] is
 * shown in the labels, the stage buttons and the tool-range list. Presses and drags on the list
 * pass through an event filter into BereichDruecken, BereichZiehen and BereichOrdnen, which keep
 * the drag state AuswVon, AuswBis and AuswLetzt on ContFraesen and the chosen range up to date.
 * After each change the part and sheet views are redrawn through AnsichtenZeichnen.
 * HakenInstallieren exposes five entry points through FrsPanels, and each one does nothing once
 * the panel is gone.
 */
#include "panels/milling/Container_FrsAuswahl.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "machine/ClassFrsCode.h"
#include "machine/MaschZustand.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/tools/ClassWkz.h"
#include "panels/milling/FrsForm.h"
#include "panels/milling/FrsRegeln.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>

namespace {

// The rows draw their tool range themselves; the list's own look stays out.
class BereichZellen : public QStyledItemDelegate
{
public:
    // The QPointer lets a paint that comes after the panel is destroyed draw nothing.
    BereichZellen(Container_FrsAuswahl *panel, QObject *eltern) : QStyledItemDelegate(eltern), mPanel(panel) {}
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (mPanel)
            mPanel->ZeileZeichnen(p, option.rect, index.row());
    }
    // Every row is 104 by 30, and the uniform item sizes set on the list let the view rely on this
    // single value.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {104, 30}; }

private:
    QPointer<Container_FrsAuswahl> mPanel;
};

constexpr int32_t SeiteOben = 325; // top of PagePfadNutzWahl on the panel

} // namespace

Container_FrsAuswahl::Container_FrsAuswahl(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContFrsAuswahl");
    resize(125, 540);
    setFocusPolicy(Qt::NoFocus);

    mCButAuswahlAbbruch = FrsKnopf(this, "CButAuswahlAbbruch", {9, 505, 105, 22}, ButAuswahlAbbruch,
                                   [this] { CButAuswahlAbbruch_MouseUp(); });
    mCButFraesenStart = FrsKnopf(this, "CButFraesenStart", {9, 475, 105, 22}, ButFraesenStart,
                                 [this] { CButFraesenStart_MouseUp(); });

    mGrpWahlBereich = new QGroupBox("Bereich", this);
    ControlBenennen(mGrpWahlBereich, "GrpWahlBereich");
    mGrpWahlBereich->setGeometry(0, 85, 125, 232);
    mListWkzBereich = new QListWidget(this);
    ControlBenennen(mListWkzBereich, "ListWkzBereich");
    mListWkzBereich->setGeometry(2, 101, 121, 211);
    mListWkzBereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListWkzBereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListWkzBereich->setSelectionMode(QAbstractItemView::NoSelection);
    mListWkzBereich->setUniformItemSizes(true);
    // The delegate is parented to the list, so it is destroyed together with the list.
    mListWkzBereich->setItemDelegate(new BereichZellen(this, mListWkzBereich));
    // Mouse events arrive on the viewport, while focus and key events arrive on the list itself,
    // so both are filtered.
    mListWkzBereich->viewport()->installEventFilter(this);
    mListWkzBereich->installEventFilter(this);

    mGrpWahlNutzen = new QGroupBox("Nutzen", this);
    ControlBenennen(mGrpWahlNutzen, "GrpWahlNutzen");
    mGrpWahlNutzen->setGeometry(0, 30, 125, 45);
    // mLabCap is indexed by the page that holds the label: 1 for the part group, 2 for the text
    // page and 0 for the path page.
    mLabCap[1] = FrsLabel(this, "LabCap", 1, "Nr.", {5, 46, 25, 20});
    FrsCanvas(this, "CanvWahl", 0, {32, 46, 85, 23});
    mLabNutzenWahl = FrsLabel(this, "LabNutzenWahl", -1, "Nutz", {33, 47, 83, 20}, Qt::AlignCenter);
    mLabAuswahl = FrsLabel(this, "LabAuswahl", -1, "Auswahl", {10, 0, 115, 25}, Qt::AlignCenter, 16);

    mPagePfadNutzWahl = new QStackedWidget(this);
    ControlBenennen(mPagePfadNutzWahl, "PagePfadNutzWahl");
    mPagePfadNutzWahl->setGeometry(0, SeiteOben, 125, 141);
    mPagePfadNutzWahl->setFocusPolicy(Qt::NoFocus);
    auto *seite0 = new QWidget;
    auto *seite1 = new QWidget;
    mPagePfadNutzWahl->addWidget(seite0);
    mPagePfadNutzWahl->addWidget(seite1);
    // Page children are given in panel coordinates and shifted up by SeiteOben, because the pages
    // sit at that offset inside the stacked widget; for example y 370 becomes 45 on the page.
    auto s = [](int32_t x, int32_t y, int32_t w, int32_t h) { return QRect(x, y - SeiteOben, w, h); };

    mCanvWahlText = FrsCanvas(seite1, "CanvWahlText", -1, s(0, 325, 125, 45));
    mLabWahlText = FrsLabel(seite1, "LabWahlText", -1, "Text", s(1, 326, 100, 20));
    mCanvWahlText->Paint = [this](Grafik &g) { CanvTextZeichnen(mCanvWahlText, g, mLabWahlText); };
    mLabCap[2] = FrsLabel(seite1, "LabCap", 2, "Nr.", s(5, 340, 25, 20));
    FrsCanvas(seite1, "CanvWahl", 2, s(35, 340, 85, 23));
    mLabTextWahl = FrsLabel(seite1, "LabTextWahl", -1, "Text", s(35, 341, 83, 20), Qt::AlignCenter);

    mGrpWahlPfad = new QGroupBox("Pfad", seite0);
    ControlBenennen(mGrpWahlPfad, "GrpWahlPfad");
    mGrpWahlPfad->setGeometry(s(0, 325, 125, 110));
    const std::array<const char *, 3> stufen{"Ab Tasche", "Ab Vorfräsen", "Ab Fertigfräsen"};
    // Wider and further left than the form: the English captions need the room.
    const std::array<QRect, 3> lage{s(4, 370, 120, 20), s(4, 390, 108, 20), s(4, 410, 105, 20)};
    for (int32_t k = 0; k < 3; ++k) {
        auto *o = new QRadioButton(QString::fromUtf8(stufen[static_cast<size_t>(k)]), seite0);
        ControlBenennen(o, "OptAbFrsAbschnitt", k);
        o->setGeometry(lage[static_cast<size_t>(k)]);
        o->installEventFilter(this);
        // A click of a member chooses its stage; what the program sets does not.
        connect(o, &QRadioButton::clicked, this, [this, k] { OptAbFrsAbschnitt_Click(k); });
        mOpt[static_cast<size_t>(k)] = o;
    }
    // The last stage is checked at start, and AuswahlAnzeigen later checks the stage the selection
    // names.
    mOpt[2]->setChecked(true);
    FrsCanvas(seite0, "CanvWahl", 3, s(33, 341, 85, 23));
    mLabPfadWahl = FrsLabel(seite0, "LabPfadWahl", -1, "Pfad", s(34, 342, 83, 20), Qt::AlignCenter);
    mLabCap[0] = FrsLabel(seite0, "LabCap", 0, "Nr.", s(5, 341, 25, 20));

    // The frames lie behind the controls they hold.
    mGrpWahlBereich->lower();
    mGrpWahlNutzen->lower();
    mGrpWahlPfad->lower();
    mPagePfadNutzWahl->setCurrentIndex(0);
}

Container_FrsAuswahl::~Container_FrsAuswahl() = default;

// Indexes outside 0..2 give null.
QLabel *Container_FrsAuswahl::LabCap(int32_t i) const
{
    return i >= 0 && i < 3 ? mLabCap[static_cast<size_t>(i)] : nullptr;
}

QRadioButton *Container_FrsAuswahl::OptAbFrsAbschnitt(int32_t i) const
{
    return i >= 0 && i < 3 ? mOpt[static_cast<size_t>(i)] : nullptr;
}

void Container_FrsAuswahl::Event_Opening()
{
    mListWkzBereich->horizontalScrollBar()->setValue(3);
    ContainerSchriftSetzen(this);
}

// Rows carry no text. The delegate draws each row from the tool range with the same index in
// ClsWkzBerFrs.
void Container_FrsAuswahl::ZeilenSetzen(int32_t n)
{
    mListWkzBereich->clear();
    for (int32_t i = 0; i < n; ++i)
        mListWkzBereich->addItem(QString());
}

// Enables the list only in NurBereich, the path group and its buttons only in AbPfad and NurPfad,
// and the part group only when LastNutz is not 0. The selection is then rebuilt with AuswahlNeu,
// shown and drawn. A mode not handled in the switch leaves the caption as it was.
void Container_FrsAuswahl::FrsBereich(int32_t modus)
{
    if (!ContFraesen)
        return;
    ButFraesenStart->SetEnabled(Verbunden);
    mGrpWahlNutzen->setEnabled(AktPrj && AktPrj->LastNutz() != 0);
    switch (modus) {
    case enFrsMod::Alles:
        mLabAuswahl->setText(SprachText("Alles", "Complete"));
        break;
    case enFrsMod::AbPfad:
        mLabAuswahl->setText(SprachText("Ab Pfad", "Starting path"));
        break;
    case enFrsMod::NurPfad:
        mLabAuswahl->setText(SprachText("Nur dieser Pfad", "Only this Path"));
        break;
    case enFrsMod::NurBereich:
        mLabAuswahl->setText(SprachText("Bereich", "Section"));
        break;
    default:
        break;
    }
    mListWkzBereich->setEnabled(modus == enFrsMod::NurBereich);
    mGrpWahlPfad->setEnabled(modus == enFrsMod::AbPfad || modus == enFrsMod::NurPfad);
    for (QRadioButton *o : mOpt)
        o->setEnabled(mGrpWahlPfad->isEnabled());
    ContFraesen->Auswahl[0] = AuswahlNeu(AktPrj.get(), ContFraesen->LastBereich());
    AuswahlAnzeigen(ContFraesen->Auswahl[0]);
    AnsichtenZeichnen();
}

// A valid path number shows the path page and enables each stage button only where the group is
// enabled and StufeWaehlen allows that stage. Otherwise a valid text number shows the text page,
// and with neither the page stays as it was. Checking a button here does not reach
// OptAbFrsAbschnitt_Click, so the selection is not changed.
void Container_FrsAuswahl::AuswahlAnzeigen(const AuswahlStruct &s)
{
    mListWkzBereich->viewport()->update();
    const int32_t lastNutz = AktPrj ? AktPrj->LastNutz() : 0;
    mLabNutzenWahl->setText(NrVon(s.NutzNr, lastNutz));
    const ClassPfad *pfad = nullptr;
    if (AktPrj && s.PfadNr >= 0 && s.PfadNr <= AktPrj->LastPfad())
        pfad = AktPrj->ClsPfad[static_cast<size_t>(s.PfadNr)].get();
    if (pfad) {
        mPagePfadNutzWahl->setCurrentIndex(0);
        mLabPfadWahl->setText(NrVon(s.PfadNr, AktPrj->LastPfad()));
        const bool tasche = pfad->ClsFrsBahnTasche && pfad->ClsFrsBahnTasche->LastFrsDat() >= 0;
        const bool schrupp = pfad->ClsFrsBahnSchrupp && pfad->ClsFrsBahnSchrupp->LastFrsDat() >= 0;
        const StufenWahl w = StufeWaehlen(s.AbFrsAbschnitt, tasche, schrupp);
        const bool gruppe = mGrpWahlPfad->isEnabled();
        for (size_t k = 0; k < 3; ++k)
            mOpt[k]->setEnabled(gruppe && w.Enabled[k]);
        if (w.Gewaehlt >= 0)
            mOpt[static_cast<size_t>(w.Gewaehlt)]->setChecked(true);
    } else if (AktPrj && s.TextNr >= 0 && s.TextNr <= AktPrj->LastText()) {
        mPagePfadNutzWahl->setCurrentIndex(1);
        mLabTextWahl->setText(NrVon(s.TextNr, AktPrj->LastText()));
    }
    // Without ContFraesen the mode counts as 0. In Alles and NurBereich the first stage is checked
    // last, overriding any stage chosen above.
    const int32_t modus = ContFraesen ? ContFraesen->FrsModus() : 0;
    if (modus == enFrsMod::Alles || modus == enFrsMod::NurBereich)
        mOpt[0]->setChecked(true);
}

void Container_FrsAuswahl::SpracheEinstellen()
{
    mGrpWahlBereich->setTitle(SprachText("Werkzeug-Bereich", "Tools section"));
    mGrpWahlPfad->setTitle(SprachText("Pfad/Text", "Path/Text"));
    mGrpWahlNutzen->setTitle(SprachText("Nutzen", "Part"));
    mOpt[0]->setText(SprachText("Ab Tasche", "From mill pocket"));
    mOpt[1]->setText(SprachText("Ab Schruppen", "From roughing"));
    mOpt[2]->setText(SprachText("Ab Schlichten", "From finish"));
    ButFraesenStart->SetCaption(SprachText(QString::fromUtf8("Fräsen"), "Milling"));
    ButAuswahlAbbruch->SetCaption(TxtAbbrechen);
    for (QLabel *l : mLabCap)
        l->setText(SprachText("Nr.", "No."));
}

void Container_FrsAuswahl::AnsichtenZeichnen()
{
    if (!ContFraesen)
        return;
    ContFraesen->AnzeigenTeil(ContFraesen->Auswahl[0]);
    ContFraesen->AnzeigenNutzen(ContFraesen->Auswahl[0]);
}

// Does nothing in WkzWechsel, so a click while a tool change runs starts nothing. The mode becomes
// WkzWechsel only when the start call reports success.
void Container_FrsAuswahl::CButFraesenStart_MouseUp()
{
    if (!ContFraesen || ContFraesen->FrsModus() == enFrsMod::WkzWechsel)
        return;
    Container_Fraesen &f = *ContFraesen;
    bool gestartet = false;
    switch (f.FrsModus()) {
    case enFrsMod::Alles:
    case enFrsMod::NurBereich:
        // A range that names no tool range (an empty job) is not started.
        gestartet = BereichGueltig(f.Auswahl[0], f.LastBereich()) && f.FraesenWkzBereich();
        break;
    case enFrsMod::AbPfad:
        gestartet = f.FraesenAbHier();
        break;
    case enFrsMod::NurPfad:
        gestartet = f.FraesenNurDieserPfad();
        break;
    default:
        break;
    }
    if (gestartet && ContFraesen)
        ContFraesen->FrsModus(enFrsMod::WkzWechsel);
}

// Cancel switches the mode off and resets the selection to no path or text, part 0, the full range
// 0..LastBereich and stage 0, then redraws the views.
void Container_FrsAuswahl::CButAuswahlAbbruch_MouseUp()
{
    if (!ContFraesen)
        return;
    ContFraesen->FrsModus(enFrsMod::Aus);
    AuswahlStruct &a = ContFraesen->Auswahl[0];
    a.PfadNr = -1;
    a.TextNr = -1;
    a.NutzNr = 0;
    a.CwbVon = 0;
    a.CwbBis = ContFraesen->LastBereich();
    a.AbFrsAbschnitt = 0;
    AnsichtenZeichnen();
}

// Returns the row under the point. Off the rows it returns -2 above the first row, n (one past the
// last row) anywhere else, and -1 for an empty list; these values go to BereichZiehen unchanged.
int32_t Container_FrsAuswahl::ZeileBei(int32_t x, int32_t y) const
{
    const QModelIndex i = mListWkzBereich->indexAt(QPoint(x, y));
    if (i.isValid())
        return i.row();
    const int32_t n = mListWkzBereich->count();
    if (n == 0)
        return -1;
    // Off the rows: above the first shown row counts as the first, else the last.
    const QRect erste = mListWkzBereich->visualRect(mListWkzBereich->model()->index(0, 0));
    return y < erste.top() ? -2 : n;
}

// Always returns true, so the list never handles a press itself. The press row comes straight from
// indexAt, so a point off the rows gives -1, unlike the rows ZeileBei gives while dragging.
bool Container_FrsAuswahl::ListWkzBereich_MouseDown(int32_t x, int32_t y)
{
    if (!mListWkzBereich->isEnabled() || !ContFraesen)
        return true;
    mListWkzBereich->clearSelection();
    BereichZug z;
    // A press below the rows (or in an empty list) chooses nothing.
    mZiehen = BereichDruecken(z, mListWkzBereich->indexAt(QPoint(x, y)).row(), ContFraesen->LastBereich());
    if (!mZiehen)
        return true;
    Container_Fraesen &f = *ContFraesen;
    f.AuswVon = z.Von;
    f.AuswBis = z.Bis;
    f.AuswLetzt = z.Letzt;
    BereichOrdnen(z, f.Auswahl[0]);
    AuswahlAnzeigen(f.Auswahl[0]);
    AnsichtenZeichnen();
    return true;
}

// Rebuilds the drag state from ContFraesen and lets BereichZiehen extend it to the row under the
// pointer. Only Bis and Letzt are written back, so the start row of the drag stays fixed. A false
// result leaves everything untouched and unredrawn.
void Container_FrsAuswahl::ListWkzBereich_MouseDrag(int32_t x, int32_t y)
{
    if (!mZiehen || !mListWkzBereich->isEnabled() || !ContFraesen)
        return;
    Container_Fraesen &f = *ContFraesen;
    BereichZug z{f.AuswVon, f.AuswBis, f.AuswLetzt};
    if (!BereichZiehen(z, ZeileBei(x, y), f.LastBereich()))
        return;
    f.AuswBis = z.Bis;
    f.AuswLetzt = z.Letzt;
    BereichOrdnen(z, f.Auswahl[0]);
    mListWkzBereich->viewport()->update();
    AuswahlAnzeigen(f.Auswahl[0]);
    AnsichtenZeichnen();
}

// Ends the drag and applies the stored drag state once more, so the final range matches the last
// row reached.
void Container_FrsAuswahl::ListWkzBereich_MouseUp()
{
    if (!mZiehen || !mListWkzBereich->isEnabled() || !ContFraesen)
        return;
    mZiehen = false;
    Container_Fraesen &f = *ContFraesen;
    BereichOrdnen({f.AuswVon, f.AuswBis, f.AuswLetzt}, f.Auswahl[0]);
    mListWkzBereich->viewport()->update();
    AuswahlAnzeigen(f.Auswahl[0]);
    AnsichtenZeichnen();
}

// Reached only through a click on a stage button, and it stores the stage index k directly in the
// selection.
void Container_FrsAuswahl::OptAbFrsAbschnitt_Click(int32_t k)
{
    if (!ContFraesen)
        return;
    ContFraesen->Auswahl[0].AbFrsAbschnitt = k;
    AnsichtenZeichnen();
    FokusLoeschen();
}

// While MausAufCanv is not 0, the rows show Auswahl[1] instead of the chosen range. Rows within
// CwbVon..CwbBis get a grey fill. The top line shows TEXT for a text range or else the group's
// name, and the second line shows the tool name; each is drawn only when its index is in range.
void Container_FrsAuswahl::ZeileZeichnen(QPainter *p, const QRect &r, int32_t zeile) const
{
    if (!ContFraesen || zeile < 0 || zeile > ContFraesen->LastBereich())
        return;
    const Container_Fraesen &f = *ContFraesen;
    const AuswahlStruct &a = f.MausAufCanv != 0 ? f.Auswahl[1] : f.Auswahl[0];
    p->save();
    p->translate(r.topLeft());
    Grafik g(p, r.width(), r.height());
    g.SetFontName(mListWkzBereich->font().family());
    // A font set by point size reports no pixel size, so 12 is used instead.
    g.SetFontSize(mListWkzBereich->font().pixelSize() > 0 ? mListWkzBereich->font().pixelSize() : 12);
    if (a.CwbVon <= zeile && zeile <= a.CwbBis) {
        g.SetDrawingColor(0xE0E0E0);
        g.FillRoundRectangle(0, 1, r.width(), r.height() - 2, 4, 4);
    }
    g.SetDrawingColor(0x000000);
    g.DrawRoundRectangle(0, 1, r.width(), r.height() - 2, 4, 4);
    const ClassWkzBereich *b = f.ClsWkzBerFrs[static_cast<size_t>(zeile)].get();
    if (b) {
        QString oben = "TEXT";
        if (!b->IstText) {
            oben.clear();
            if (AktPrj && b->GrpNr >= 0 && b->GrpNr <= AktPrj->LastGrp() && AktPrj->ClsGrp[static_cast<size_t>(b->GrpNr)])
                oben = AktPrj->ClsGrp[static_cast<size_t>(b->GrpNr)]->GrpName;
        }
        WkzBereichZelleText(g, oben, 13);
        if (b->WkzNr >= 0 && b->WkzNr < static_cast<int32_t>(WkzListe.size()) && WkzListe[static_cast<size_t>(b->WkzNr)])
            WkzBereichZelleText(g, WkzListe[static_cast<size_t>(b->WkzNr)]->Name(), 26);
    }
    p->restore();
}

// A press and a double click both count as a press. Moves count only with a button held, but every
// move and release is consumed, so the list does no selecting of its own.
bool Container_FrsAuswahl::eventFilter(QObject *o, QEvent *e)
{
    if (o == mListWkzBereich->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto *m = static_cast<QMouseEvent *>(e);
            return ListWkzBereich_MouseDown(static_cast<int32_t>(m->position().x()),
                                            static_cast<int32_t>(m->position().y()));
        }
        case QEvent::MouseMove: {
            const auto *m = static_cast<QMouseEvent *>(e);
            if (m->buttons() != Qt::NoButton)
                ListWkzBereich_MouseDrag(static_cast<int32_t>(m->position().x()),
                                         static_cast<int32_t>(m->position().y()));
            return true;
        }
        case QEvent::MouseButtonRelease:
            ListWkzBereich_MouseUp();
            return true;
        default:
            break;
        }
        return QWidget::eventFilter(o, e);
    }
    // FokusAktiv follows the focus of the list and the stage buttons. Gaining focus clears any
    // selection on the list.
    const bool liste = o == mListWkzBereich;
    const bool opt = std::find(mOpt.begin(), mOpt.end(), o) != mOpt.end();
    if (liste || opt) {
        if (e->type() == QEvent::FocusIn) {
            FokusAktiv = true;
            if (liste)
                mListWkzBereich->clearSelection();
        } else if (e->type() == QEvent::FocusOut) {
            FokusAktiv = false;
        } else if (liste && e->type() == QEvent::KeyPress) {
            return true; // the keyboard does not move a selection of its own
        }
    }
    return QWidget::eventFilter(o, e);
}

// Each hook holds a QPointer rather than this, so a call made after the panel is destroyed does
// nothing.
void Container_FrsAuswahl::HakenInstallieren()
{
    QPointer<Container_FrsAuswahl> ich(this);
    FrsPanels.FrsBereich = [ich](int32_t modus) {
        if (ich)
            ich->FrsBereich(modus);
    };
    FrsPanels.ButFraesenStartEnabled = [ich](bool an) {
        if (ich)
            ich->ButFraesenStart->SetEnabled(an);
    };
    FrsPanels.ListWkzBereichZeilen = [ich](int32_t n) {
        if (ich)
            ich->ZeilenSetzen(n);
    };
    FrsPanels.AuswahlAnzeigen = [ich](const AuswahlStruct &s) {
        if (ich)
            ich->AuswahlAnzeigen(s);
    };
    FrsPanels.FrsAuswahlSpracheEinstellen = [ich] {
        if (ich)
            ich->SpracheEinstellen();
    };
}
