// The path data panel's form, its display of a path's values and its captions.

#include "panels/edit/Container_Daten.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "drawing/Grafik.h"
#include "model/PfadAnzeige.h"
#include "panels/edit/Container_Bearb.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Background given to a value field whose warning flag is set in the shown values. WerteAnzeigen
// gives every other field FarbeTransp instead.
constexpr uint32_t Gelb = 0xFFFF00;

// Controls in the group box are placed by the panel's coordinates.
constexpr int32_t GrpOben = 25;

} // namespace

// Builds the whole panel at fixed pixel positions, children first and then their buttons.
// WerteAnzeigen fills it later, and the release handlers act on it. Each ClassStdButton gets this
// panel as its second argument and is held by the public unique_ptr members, so the buttons live
// exactly as long as the panel.
Container_Daten::Container_Daten(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContDaten");
    resize(125, 445);
    setFocusPolicy(Qt::NoFocus);

    // The box starts at panel height 25 because the top 20 pixels hold the group-choice button,
    // which is placed at (1, 0).
    mGrpDat = new QGroupBox("Daten", this);
    ControlBenennen(mGrpDat, "GrpDat");
    mGrpDat->setGeometry(0, GrpOben, 125, 367);
    // Turns a panel position into a box position by subtracting GrpOben from the top. For example,
    // field 1 at panel top 78 lands at 53 inside the box.
    auto inGrp = [](QWidget *w, int32_t l, int32_t o, int32_t b, int32_t h) {
        w->setGeometry(l, o - GrpOben, b, h);
    };

    // Each capPlatz row holds {left, top, width}. Label 0 heads the post-processing row at panel
    // top 309, and label 1 heads the full-finishing row at 348.
    const char *capText[2] = {"Nachbearbeiten", "Beim Schlichten XY"};
    const int32_t capPlatz[2][3] = {{3, 309, 115}, {0, 348, 116}};
    for (size_t i = 0; i < 2; ++i) {
        mLabCap[i] = new QLabel(capText[i], mGrpDat);
        ControlBenennen(mLabCap[i], "LabCap", static_cast<int32_t>(i));
        mLabCap[i]->setAlignment(Qt::AlignCenter);
        inGrp(mLabCap[i], capPlatz[i][0], capPlatz[i][1], capPlatz[i][2], 20);
    }

    // Value fields and their switches, by value number.
    const char *feldName[6] = {nullptr, "TextDatTiefe", "TextDatAbstechen", "TextDatEiltiefe", "TextDatSchlichtXY",
                               "TextDatSchlichtZ"};
    const char *canvName[6] = {nullptr, "CanvDatTiefe", "CanvDatAbstechen", nullptr, "CanvDatSchlichtXY",
                               "CanvDatSchlichtZ"};
    // Each row is 31 pixels lower than the last: nr 1 sits at 78, 2 at 109, 3 at 140, 4 at 171 and
    // 5 at 202. The field sits at x 69 and its switch at x 45. Index 0 of both arrays stays null.
    // Value 3 gets no switch, so mCanvDat[3] also stays null.
    for (int32_t nr = 1; nr <= 5; ++nr) {
        const int32_t oben = 78 + 31 * (nr - 1);
        auto *t = new QLineEdit(mGrpDat);
        ControlBenennen(t, feldName[nr]);
        inGrp(t, 69, oben, 50, 22);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        FeldHintergrund(t, 0xFFFFFF);
        // Focus and key events of every field go to eventFilter, which finds the field's number by
        // comparing it with TextDat(1..5).
        t->installEventFilter(this);
        mTextDat[static_cast<size_t>(nr)] = t;
        if (canvName[nr]) {
            auto *c = new ClassCanvas(mGrpDat);
            ControlBenennen(c, canvName[nr]);
            inGrp(c, 45, oben, 20, 22);
            mCanvDat[static_cast<size_t>(nr)] = c;
        }
    }
    // The two row switches use value numbers 11 and 12, outside the field numbering. These are the
    // numbers that CanvDat_MouseUp receives and that get reported. mCanvDat slots 0, 3 and 6 to 10
    // stay null.
    auto *ganz = new ClassCanvas(mGrpDat);
    ControlBenennen(ganz, "CanvDatGanzSchlicht");
    inGrp(ganz, 3, 365, 20, 22);
    mCanvDat[12] = ganz;
    auto *nach = new ClassCanvas(mGrpDat);
    ControlBenennen(nach, "CanvDatNachBearb");
    inGrp(nach, 3, 326, 20, 22);
    mCanvDat[11] = nach;
    // These are exactly the six non-null switches. A press clears the keyboard focus before the
    // release switches, so a field still being edited ends its edit first.
    for (int32_t nr : {1, 2, 4, 5, 11, 12}) {
        ClassCanvas *c = mCanvDat[static_cast<size_t>(nr)];
        c->setFocusPolicy(Qt::NoFocus);
        c->MouseDown = [](int32_t, int32_t) {
            FokusLoeschen();
            return true;
        };
        c->MouseUp = [this, nr](int32_t, int32_t) { CanvDat_MouseUp(nr); };
    }

    mChkIstKeineInsel = new QCheckBox("Ist keine Insel", mGrpDat);
    ControlBenennen(mChkIstKeineInsel, "ChkIstKeineInsel");
    inGrp(mChkIstKeineInsel, 12, 290, 100, 20);
    mChkIstKeineInsel->installEventFilter(this);
    // eventFilter tracks the box's focus in FokusAktiv, and the handler reads that flag to tell a
    // user's click from a value set by the panel.
    connect(mChkIstKeineInsel, &QCheckBox::toggled, this, [this] { ChkIstKeineInsel_ValueChanged(); });

    // Placed before the button is made: it draws at the canvas's size of then.
    auto knopf = [this, inGrp](QWidget *eltern, const char *name, QRect ort, std::unique_ptr<ClassStdButton> &b,
                               int32_t stil, auto aktion) {
        // A canvas whose parent is the panel itself takes the rectangle as it is. One inside the
        // group box is shifted by inGrp. The stil value goes straight to SetMenuStyle.
        auto *c = new ClassCanvas(eltern);
        ControlBenennen(c, name);
        c->setFocusPolicy(Qt::NoFocus);
        if (eltern == this)
            c->setGeometry(ort);
        else
            inGrp(c, ort.x(), ort.y(), ort.width(), ort.height());
        b = std::make_unique<ClassStdButton>(c, this);
        b->SetMenuStyle(stil);
        StdButtonVerbinden(*b, aktion);
        return c;
    };
    mCButWkzAuswahl = knopf(mGrpDat, "CButWkzAuswahl", QRect(45, 46, 74, 20), ButWkzAuswahl, 2,
                            [this] { CButWkzAuswahl_MouseUp(); });
    mCButNachBearb = knopf(mGrpDat, "CButNachBearb", QRect(26, 327, 95, 20), ButNachBearb, 1,
                           [this] { CButNachBearb_MouseUp(); });
    mCButVorschub = knopf(mGrpDat, "CButVorschub", QRect(46, 235, 70, 20), ButVorschub, 1,
                          [this] { CButVorschub_MouseUp(); });
    mCButGanzSchlichtXY = knopf(mGrpDat, "CButGanzSchlichtXY", QRect(26, 366, 95, 20), ButGanzSchlichtXY, 1,
                                [this] { CButGanzSchlichtXY_MouseUp(); });
    mCButTascheAuswahl = knopf(mGrpDat, "CButTascheAuswahl", QRect(46, 260, 70, 30), ButTascheAuswahl, 1,
                               [this] { CButTascheAuswahl_MouseUp(); });

    // Row icons: pictures only; a click on them does nothing.
    for (int32_t i = 0; i < 8; ++i) {
        auto *c = new ClassCanvas(mGrpDat);
        ControlBenennen(c, "CIcoDaten", i);
        inGrp(c, 3, 42 + 31 * i, 32, 28);
        c->setFocusPolicy(Qt::NoFocus);
        mCIcoDaten[static_cast<size_t>(i)] = c;
        IcoDaten[static_cast<size_t>(i)] = std::make_unique<ClassStdIcon>(c, this, 35 + i, -1);
    }

    // Both buttons sit below the group box, which ends at 25 + 367 = 392, so they use panel
    // coordinates.
    mCButKopieren = knopf(this, "CButKopieren", QRect(3, 395, 117, 20), ButKopieren, 2,
                          [this] { CButKopieren_MouseUp(); });
    mCButAendern = knopf(this, "CButAendern", QRect(3, 420, 117, 20), ButAendern, 0, [this] { CButAendern_MouseUp(); });
    // The change button waits for a change to offer.
    ButAendern->SetEnabled(false);
    // ContBearb is a QPointer, so once the edit column is gone the click does nothing.
    mCButGruppeWahl = knopf(this, "CButGruppeWahl", QRect(1, 0, 124, 20), ButGruppeWahl, 1, [] {
        if (ContBearb)
            ContBearb->GruppeWahl();
    });

    ContainerSchriftSetzen(this);
}

Container_Daten::~Container_Daten() = default;

// The accessors return null outside their range, for example TextDat(0) or TextDat(6). CanvDat
// also returns null inside its range for slots that were never filled, such as 3.
QLineEdit *Container_Daten::TextDat(int32_t nr) const
{
    return nr >= 1 && nr <= 5 ? mTextDat[static_cast<size_t>(nr)] : nullptr;
}

ClassCanvas *Container_Daten::CanvDat(int32_t nr) const
{
    return nr >= 0 && nr <= 12 ? mCanvDat[static_cast<size_t>(nr)] : nullptr;
}

QLabel *Container_Daten::LabCap(int32_t i) const
{
    return i == 0 || i == 1 ? mLabCap[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_Daten::CIcoDaten(int32_t i) const
{
    return i >= 0 && i < 8 ? mCIcoDaten[static_cast<size_t>(i)] : nullptr;
}

// Fills every control from one value set. Fields 1, 2, 4 and 5 take their text and own/preset
// state from a PfadWert. Field 3 has none, so it takes the plain text EilTiefe, is never slanted
// and gets no switch backdrop. Every field's text is drawn in w.Farbe.
void Container_Daten::WerteAnzeigen(const PfadAnzeigeWerte &w)
{
    ButTascheAuswahl->SetTextColor(w.Farbe);
    ButTascheAuswahl->SetCaption(w.TascheAuswahl);
    ButWkzAuswahl->SetCaption(w.WkzAuswahl);
    ButWkzAuswahl->SetTextColor(w.Farbe);

    const PfadWert *werte[6] = {nullptr, &w.Tiefe, &w.Abstechen, nullptr, &w.SchlichtXY, &w.SchlichtZ};
    const bool gelb[6] = {false, w.TiefeGelb, false, w.EilTiefeGelb, w.SchlichtXYGelb, w.SchlichtZGelb};
    for (int32_t nr = 1; nr <= 5; ++nr) {
        QLineEdit *t = mTextDat[static_cast<size_t>(nr)];
        const PfadWert *v = werte[nr];
        t->setText(v ? v->Text : w.EilTiefe);
        // A value the tool presets is shown slanted.
        QFont f = t->font();
        f.setItalic(v && !v->Eigen);
        t->setFont(f);
        // The cut-off field keeps whatever background it has.
        if (nr != 2)
            FeldHintergrund(t, gelb[nr] ? Gelb : FarbeTransp);
        QPalette p = t->palette();
        p.setColor(QPalette::Text, FarbeZuQColor(w.Farbe));
        t->setPalette(p);
        if (v)
            mCanvDat[static_cast<size_t>(nr)]->SetBackdrop(DatIcons[v->Eigen ? 1 : 0]);
    }

    ButVorschub->SetCaption(w.Vorschub);
    ButVorschub->SetTextColor(w.Farbe);
    // A negative TascheIcon leaves whatever picture icon 7 shows already.
    if (w.TascheIcon >= 0)
        IcoDaten[7]->NeuesIcon(w.TascheIcon);

    // Pocket and island only for a closed path; showing the box takes nothing.
    ButTascheAuswahl->SetEnabled(w.Geschlossen);
    mChkIstKeineInsel->setEnabled(w.Geschlossen);
    {
        // Blocks the toggled signal while the box is set, so showing a value does not run
        // ChkIstKeineInsel_ValueChanged.
        const QSignalBlocker still(mChkIstKeineInsel);
        mChkIstKeineInsel->setChecked(w.KeineInsel);
    }

    mCanvDat[11]->SetBackdrop(DatIcons[w.NachBearb.Eigen ? 1 : 0]);
    ButNachBearb->SetCaption(w.NachBearb.Text);
    mCanvDat[12]->SetBackdrop(DatIcons[w.GanzSchlicht.Eigen ? 1 : 0]);
    ButGanzSchlichtXY->SetCaption(w.GanzSchlicht.Text);
    // The caption, button and switch of the full-finishing row are enabled or disabled together.
    mLabCap[1]->setEnabled(w.GanzSchlichtAn);
    ButGanzSchlichtXY->SetEnabled(w.GanzSchlichtAn);
    mCanvDat[12]->setEnabled(w.GanzSchlichtAn);
}

// Sets only the fixed captions. SprachText chooses between the German and the English text. The
// captions of the menu buttons depend on the path and come from WerteAnzeigen.
void Container_Daten::SpracheEinstellen()
{
    mGrpDat->setTitle(SprachText("Werkz.Daten", "Tool data"));
    mLabCap[0]->setText(SprachText("Nachbearbeiten", "Postprocessing"));
    mLabCap[1]->setText(SprachText("Beim Schlichten XY", "When finishing XY"));
    mChkIstKeineInsel->setText(SprachText("Ist keine Insel", "Is no Isle"));
    ButKopieren->SetCaption(SprachText("Kopiere Daten", "Copie data"));
    ButAendern->SetCaption(SprachText(QString::fromUtf8("Ändere Daten"), "Change data"));
}
