// The fret-scale page: its form, captions and the display of the
// generator's values; the slot list paints its own row backgrounds.

#include "panels/generators/Container_Mensur.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "drawing/Grafik.h"
#include "panels/generators/ClassMensur.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

constexpr uint32_t Gelb = 0xFFFF00;

// Places a control given in the panel's coordinates inside its parent.
void Platz(QWidget *panel, QWidget *w, int32_t x, int32_t y, int32_t b, int32_t h)
{
    // Example: the grid group sits at page (10,10) on a stack page at page (5,10), so TextRaster
    // at page (120,85) lands at (110,75) inside the group.
    const QPoint p = w->parentWidget() == panel ? QPoint(x, y) : w->parentWidget()->mapFrom(panel, QPoint(x, y));
    w->setGeometry(p.x(), p.y(), b, h);
}

// Rows with an entry: yellow where the generator marks them, else the
// background, never the selection's colour; rows below the list as the list draws them.
class ZeilenFarbe : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Rows the table has beyond the generator's slot list, or any row without a generator, are
    // painted the default way.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!GenMensur || index.row() >= static_cast<int>(GenMensur->MensPos.size())) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem o(option);
        // The selection state is cleared so a selected row never shows the selection colour. The
        // fill is white or yellow by ZeileGelb, and the cleared background brush keeps the default
        // paint from covering that fill.
        o.state &= ~QStyle::State_Selected;
        p->fillRect(option.rect, FarbeZuQColor(GenMensur->ZeileGelb(index.row()) ? Gelb : 0xFFFFFF));
        o.backgroundBrush = Qt::NoBrush;
        QStyledItemDelegate::paint(p, o, index);
    }
};

} // namespace

Container_Mensur::Container_Mensur(QWidget *parent) : QWidget(parent)
{
    setObjectName("Container_Mensur");
    resize(554, 508);
    setFocusPolicy(Qt::NoFocus);

    // Page 0 holds the fret scale, page 1 the even grid; WerteAnzeigen switches between them by
    // Seite.
    mPageMensurTyp = new QStackedWidget(this);
    ControlBenennen(mPageMensurTyp, "PageMensurTyp");
    mPageMensurTyp->setGeometry(5, 10, 230, 350);
    for (int32_t i = 0; i < 2; ++i)
        mPageMensurTyp->addWidget(new QWidget);
    for (int32_t i = 0; i < 2; ++i)
        mPageMensurTyp->widget(i)->setGeometry(0, 0, 230, 350);

    // mGrp is keyed by the given index: 0 is the grid's group on page 1, 1 the fret scale's on
    // page 0.
    auto grp = [this](int32_t i, QWidget *eltern, int32_t x, int32_t y, int32_t b, int32_t h) {
        auto *g = new QGroupBox(eltern);
        ControlBenennen(g, "Grp", i);
        Platz(this, g, x, y, b, h);
        mGrp[i] = g;
        return g;
    };
    QGroupBox *raster = grp(0, mPageMensurTyp->widget(1), 10, 10, 220, 175);
    QGroupBox *mensur = grp(1, mPageMensurTyp->widget(0), 10, 10, 220, 335);
    mGrpRand = new QGroupBox("Material", this);
    ControlBenennen(mGrpRand, "GrpRand");
    mGrpRand->setGeometry(10, 370, 220, 90);

    // satz chooses which map the label is filed in, mLab or mLabCap, under index i; rechts aligns
    // the text right.
    auto lab = [this](std::map<int32_t, QLabel *> &satz, const char *name, int32_t i, QWidget *eltern,
                      const char *text, int32_t x, int32_t y, int32_t b, int32_t h, bool rechts) {
        auto *l = new QLabel(QString::fromUtf8(text), eltern);
        ControlBenennen(l, name, i);
        Platz(this, l, x, y, b, h);
        l->setAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        satz[i] = l;
        return l;
    };
    // Unit labels are filed in mLab by index.
    auto einheit = [&](int32_t i, QWidget *eltern, int32_t x, int32_t y) {
        lab(mLab, "Lab", i, eltern, "mm", x, y, 25, 20, false);
    };
    // The same two-map registration as on the guitar-neck page. Every field is 55 by 22 pixels and
    // gets its events filtered by the page.
    auto text = [this](Feld f, const char *name, QWidget *eltern, int32_t x, int32_t y) {
        auto *t = new QLineEdit(eltern);
        ControlBenennen(t, name);
        Platz(this, t, x, y, 55, 22);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        FeldHintergrund(t, 0xFFFFFF);
        t->installEventFilter(this);
        mText[f] = t;
        mFelder[t] = f;
    };

    // The even grid (page 1).
    einheit(15, raster, 185, 115);
    einheit(12, raster, 185, 85);
    text(Feld::Raster, "TextRaster", raster, 120, 85);
    text(Feld::RasterLaenge, "TextRasterLaenge", raster, 120, 115);
    // A disabled line edit that only shows the slot count. WerteAnzeigen writes it only when Seite
    // is 1.
    mLabAnzSchlitze = new QLineEdit(raster);
    ControlBenennen(mLabAnzSchlitze, "LabAnzSchlitze");
    Platz(this, mLabAnzSchlitze, 120, 145, 55, 22);
    mLabAnzSchlitze->setEnabled(false);
    lab(mLabCap, "LabCap", 13, raster, "Anzahl Schlitze", 20, 145, 90, 20, true);
    lab(mLabCap, "LabCap", 12, raster, "Rasterlänge", 20, 115, 90, 20, true);
    lab(mLabCap, "LabCap", 11, raster, "Raster", 20, 85, 90, 20, true);
    lab(mLabCap, "LabCap", 10, raster, "Werkzeug", 20, 50, 90, 20, true);
    // Both page headings use an 18-pixel font.
    QFont gross = font();
    gross.setPixelSize(18);
    lab(mLabCap, "LabCap", 14, raster, "Raster", 20, 25, 75, 20, false)->setFont(gross);

    // The fret scale (page 0).
    for (const auto &[i, y] : {std::pair{2, 85}, {5, 115}, {6, 175}, {10, 205}, {11, 235}})
        einheit(i, mensur, 185, y);
    // The scale fields are made from the bottom row up, and Qt's default focus chain follows this
    // creation order.
    text(Feld::TrennTiefe, "TextTrennTiefe", mensur, 120, 235);
    text(Feld::AufLaenge, "TextAufLaenge", mensur, 120, 205);
    text(Feld::ZusatzPos, "TextZusatzPos", mensur, 120, 175);
    text(Feld::AnzBuende, "TextAnzBuende", mensur, 120, 145);
    text(Feld::Mensur, "TextMensur", mensur, 120, 115);
    text(Feld::Versatz, "TextVersatz", mensur, 120, 85);
    lab(mLab, "Lab", 26, mensur, "Mensur", 20, 25, 77, 20, false)->setFont(gross);
    lab(mLabCap, "LabCap", 0, mensur, "Werkzeug", 20, 50, 90, 20, true);
    lab(mLabCap, "LabCap", 1, mensur, "Versatz", 20, 85, 90, 20, true);
    lab(mLabCap, "LabCap", 2, mensur, "Mensur", 20, 115, 90, 20, true);
    lab(mLabCap, "LabCap", 3, mensur, "Anzahl Bünde", 20, 145, 90, 20, true);
    lab(mLabCap, "LabCap", 4, mensur, "Zusätzliche Position", 20, 170, 90, 30, true)->setWordWrap(true);
    lab(mLabCap, "LabCap", 5, mensur, "Auf Länge sägen", 15, 205, 95, 20, true);
    lab(mLabCap, "LabCap", 6, mensur, "Sägetiefe beim durchtrennen", 20, 227, 90, 30, true)->setWordWrap(true);
    // Index 0 is Offset, 1 Ausraeumen, 2 AnfGanzDurch, in the same order WerteAnzeigen sets them.
    // A toggle passes this index and the new state to Chk_ValueChanged.
    const std::array<std::pair<const char *, const char *>, 3> checks{{{"ChkOffset", "+ 0.3 mm"},
                                                                       {"ChkAusraeumen", "Ersten Zwischenraum ausräumen"},
                                                                       {"ChkAnfGanzDurch", "Erster Schlitz ganz durchsägen"}}};
    const std::array<int32_t, 3> chkBreite{100, 208, 187};
    for (size_t i = 0; i < 3; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(checks[i].second), mensur);
        ControlBenennen(c, checks[i].first);
        Platz(this, c, 20, 270 + 25 * int32_t(i), chkBreite[i], 20);
        c->installEventFilter(this);
        connect(c, &QCheckBox::toggled, this, [this, i](bool an) { Chk_ValueChanged(int32_t(i), an); });
        mChk[i] = c;
    }

    // The tool buttons of both pages show and choose the one saw.
    for (int32_t i = 0; i < 2; ++i) {
        auto *c = new ClassCanvas(i == 0 ? mensur : raster);
        ControlBenennen(c, "CButWkzAuswahl", i);
        Platz(this, c, 120, 50, 80, 20);
        c->setFocusPolicy(Qt::NoFocus);
        auto &k = ButWkzAuswahl[size_t(i)];
        k = std::make_unique<ClassStdButton>(c, this);
        k->SetMenuStyle(2);
        StdButtonVerbinden(*k, [this] { CButWkzAuswahl_MouseUp(); });
        mCButWkzAuswahl[size_t(i)] = c;
    }

    // Starts with no rows and four columns. Rows are selected whole and one at a time, and are
    // neither edited nor sorted, so they stay in slot order.
    mListMensur = new QTableWidget(0, 4, this);
    ControlBenennen(mListMensur, "ListMensur");
    mListMensur->setGeometry(250, 15, 293, 320);
    mListMensur->setHorizontalHeaderLabels({"Nr.", "Position", "Mensur", " "});
    mListMensur->verticalHeader()->hide();
    mListMensur->setSelectionMode(QAbstractItemView::SingleSelection);
    mListMensur->setSelectionBehavior(QAbstractItemView::SelectRows);
    mListMensur->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mListMensur->setSortingEnabled(false);
    mListMensur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table is the delegate's parent and owns it.
    mListMensur->setItemDelegate(new ZeilenFarbe(mListMensur));
    QHeaderView *kopf = mListMensur->horizontalHeader();
    // Columns 0 to 2 are fixed at 50, 80 and 80 pixels; the fourth takes what remains of the
    // 293-pixel width.
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    kopf->setSectionsClickable(false);
    kopf->setStyleSheet("QHeaderView::section { background-color: #E0E0E0; }");
    for (int32_t s = 0; s < 3; ++s)
        mListMensur->setColumnWidth(s, s == 0 ? 50 : 80);

    mCanvBrett = new ClassCanvas(this);
    ControlBenennen(mCanvBrett, "CanvBrett");
    mCanvBrett->setGeometry(250, 370, 293, 125);
    mCanvBrett->setFocusPolicy(Qt::NoFocus);
    // Mouse moves over the fret board go to CanvBrett_MouseMove with the pixel position.
    mCanvBrett->MouseMove = [this](int32_t x, int32_t y) { CanvBrett_MouseMove(x, y); };

    einheit(29, mGrpRand, 196, 427);
    einheit(17, mGrpRand, 196, 397);
    text(Feld::RandLinks, "TextRandLinks", mGrpRand, 131, 397);
    text(Feld::RandUntOb, "TextRandUntOb", mGrpRand, 131, 427);
    lab(mLabCap, "LabCap", 15, mGrpRand, "Rand Unten/Oben", 20, 427, 100, 20, true);
    lab(mLabCap, "LabCap", 9, mGrpRand, "Linker Rand", 20, 397, 100, 20, true);
    // The page opens on the fret scale.
    mPageMensurTyp->setCurrentIndex(0);
}

Container_Mensur::~Container_Mensur() = default;

QLineEdit *Container_Mensur::Text(Feld f) const
{
    const auto it = mText.find(f);
    return it == mText.end() ? nullptr : it->second;
}

QGroupBox *Container_Mensur::Grp(int32_t i) const
{
    const auto it = mGrp.find(i);
    return it == mGrp.end() ? nullptr : it->second;
}

QLabel *Container_Mensur::Lab(int32_t i) const
{
    const auto it = mLab.find(i);
    return it == mLab.end() ? nullptr : it->second;
}

QLabel *Container_Mensur::LabCap(int32_t i) const
{
    const auto it = mLabCap.find(i);
    return it == mLabCap.end() ? nullptr : it->second;
}

ClassCanvas *Container_Mensur::CButWkzAuswahl(int32_t i) const
{
    return i == 0 || i == 1 ? mCButWkzAuswahl[size_t(i)] : nullptr;
}

void Container_Mensur::Event_Opening()
{
    // The two headings keep their size in the fixed-pitch font.
    ContainerSchriftSetzen(this);
}

void Container_Mensur::SpracheEinstellen()
{
    const struct
    {
        int32_t Nr;
        const char *De, *En;
    } texte[] = {{0, "Werkzeug", "Tool"},
                 {1, "Versatz", "Offset"},
                 {3, "Anzahl Bünde", "Number of slots"},
                 {4, "Zusätzliche Position", "Additional position"},
                 {5, "Auf Länge sägen", "Saw to length"},
                 {6, "Sägetiefe beim durchtrennen", "Depth on Saw trough"},
                 {9, "Linker Rand", "Left Border"},
                 {11, "Raster", "Grid"},
                 {12, "Raster Länge", "Grid length"},
                 {13, "Anzahl Schlitze", "Number of slots"},
                 {15, "Rand Unten/Oben", "Border top/bottom"}};
    // Caption 2 is not in the table and keeps its constructor text in both languages.
    for (const auto &t : texte)
        mLabCap[t.Nr]->setText(SprachText(QString::fromUtf8(t.De), t.En));
    // The grid page's tool caption and heading copy captions 0 and 11, so these two lines must
    // come after the loop.
    mLabCap[10]->setText(mLabCap[0]->text());
    mLabCap[14]->setText(mLabCap[11]->text());
}

void Container_Mensur::WerteAnzeigen(const MensurAnzeigeWerte &w)
{
    // Both tool buttons show the one saw.
    for (auto &k : ButWkzAuswahl)
        k->SetCaption(w.WkzCaption);
    const std::pair<Feld, const QString *> felder[] = {
        {Feld::Versatz, &w.Versatz},       {Feld::Mensur, &w.Mensur},   {Feld::AnzBuende, &w.AnzBuende},
        {Feld::ZusatzPos, &w.ZusatzPos},   {Feld::AufLaenge, &w.AufLaenge}, {Feld::TrennTiefe, &w.TrennTiefe},
        {Feld::Raster, &w.Raster},         {Feld::RasterLaenge, &w.RasterLaenge},
        {Feld::RandLinks, &w.RandLinks},   {Feld::RandUntOb, &w.RandUntOb}};
    for (const auto &[f, t] : felder)
        mText[f]->setText(*t);
    const std::array<bool, 3> chk{w.Offset, w.Ausraeumen, w.AnfGanzDurch};
    // Each checkbox is blocked only while it is set, so the page's own change never reaches
    // Chk_ValueChanged.
    for (size_t i = 0; i < 3; ++i) {
        // Set by the page, not by the user: no change is taken.
        const QSignalBlocker sperre(mChk[i]);
        mChk[i]->setChecked(chk[i]);
    }
    // Clearing the rows first drops the old items. Then the third column's heading is set, and a
    // new item is made for each cell, with numbers right-aligned and the fourth column
    // left-aligned. Without ListeNeu the list stays as it was.
    if (w.ListeNeu) {
        mListMensur->setRowCount(0);
        mListMensur->horizontalHeaderItem(2)->setText(w.Spalte3);
        mListMensur->setRowCount(static_cast<int>(w.Zeilen.size()));
        for (size_t z = 0; z < w.Zeilen.size(); ++z) {
            for (int s = 0; s < 4; ++s) {
                auto *item = new QTableWidgetItem(w.Zeilen[z][size_t(s)]);
                item->setTextAlignment((s < 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                mListMensur->setItem(static_cast<int>(z), s, item);
            }
        }
    }
    // The slot count is only written for the grid page. With Seite -1, neither the count nor the
    // page changes.
    if (w.Seite == 1)
        mLabAnzSchlitze->setText(w.AnzSchlitze);
    if (w.Seite == 0 || w.Seite == 1)
        mPageMensurTyp->setCurrentIndex(w.Seite);
}
