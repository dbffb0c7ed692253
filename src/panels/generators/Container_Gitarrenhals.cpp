// The guitar-neck page: its form, captions and the display of the
// generator's values.

#include "panels/generators/Container_Gitarrenhals.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/ClassZeich.h"
#include "drawing/Vorschau.h"
#include "drawing/Grafik.h"
#include "panels/generators/ClassGitarrenhals.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Places a control given in the panel's coordinates inside its parent.
void Platz(QWidget *panel, QWidget *w, int32_t x, int32_t y, int32_t b, int32_t h)
{
    const QPoint p = w->parentWidget() == panel ? QPoint(x, y) : w->parentWidget()->mapFrom(panel, QPoint(x, y));
    w->setGeometry(p.x(), p.y(), b, h);
}

} // namespace

// Every control is built here at fixed pixel positions given in the page's coordinates. Each
// parent's geometry is set before its children are placed, because Platz maps through the parent's
// current position.
Container_Gitarrenhals::Container_Gitarrenhals(QWidget *parent) : QWidget(parent)
{
    setObjectName("Container_Gitarrenhals");
    resize(775, 530);
    setFocusPolicy(Qt::NoFocus);

    // Makes a canvas under the given parent, names it with its index, and places it. Canvases
    // never take keyboard focus.
    auto canvas = [this](const char *name, int32_t index, QWidget *eltern, int32_t x, int32_t y, int32_t b,
                         int32_t h) {
        auto *c = new ClassCanvas(eltern);
        ControlBenennen(c, name, index);
        Platz(this, c, x, y, b, h);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    // Registers each number field in two maps: mText finds the control by Feld, and mFelder finds
    // the Feld by control for code that only has the event's object. The page filters the field's
    // events.
    auto text = [this](Feld f, const char *name, int32_t index, QWidget *eltern, int32_t x, int32_t y,
                       int32_t b) {
        auto *t = new QLineEdit(eltern);
        ControlBenennen(t, name, index);
        Platz(this, t, x, y, b, 22);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        FeldHintergrund(t, 0xFFFFFF);
        t->installEventFilter(this);
        mText[f] = t;
        mFelder[t] = f;
        return t;
    };
    auto label = [this](const char *name, int32_t index, QWidget *eltern, const char *text, int32_t x, int32_t y,
                        int32_t b, int32_t h) {
        auto *l = new QLabel(QString::fromUtf8(text), eltern);
        ControlBenennen(l, name, index);
        Platz(this, l, x, y, b, h);
        return l;
    };
    // A button canvas and the custom button that draws on it.
    auto knopf = [&](ClassCanvas *&c, std::unique_ptr<ClassStdButton> &k, const char *name, int32_t index,
                     QWidget *eltern, int32_t x, int32_t y, int32_t b, int32_t h, int32_t stil,
                     std::function<void()> aktion) {
        c = canvas(name, index, eltern, x, y, b, h);
        k = std::make_unique<ClassStdButton>(c, this);
        if (stil != 0)
            k->SetMenuStyle(stil);
        StdButtonVerbinden(*k, std::move(aktion));
    };

    // The dimension sketch with its fields.
    mCanvGH = canvas("CanvGH", -1, this, 5, 5, 490, 305);
    // The sketch is drawn by CanvGH_Paint at every repaint.
    mCanvGH->Paint = [this](Grafik &g) { CanvGH_Paint(g); };
    ClassCanvas *gh = mCanvGH;
    // Positions are in page coordinates; with gh at (5,5), TextGesLaenge at (220,35) lands at
    // (215,30) inside the sketch.
    text(Feld::GesLaenge, "TextGesLaenge", -1, gh, 220, 35, 60);
    text(Feld::RandLinks, "TextRandLinks", -1, gh, 130, 265, 50);
    text(Feld::HalsLaenge, "TextHalsLaenge", -1, gh, 220, 265, 60);
    text(Feld::HalsHoehe, "TextHalsHoehe", -1, gh, 57, 84, 50);
    text(Feld::HalsBreite, "TextHalsBreite", -1, gh, 57, 193, 50);
    text(Feld::UnterlageHoehe, "TextUnterlageHoehe", -1, gh, 405, 109, 50);
    text(Feld::Abstand0, "TextAbstand", 0, gh, 35, 265, 50);
    text(Feld::RandRechts, "TextRandRechts", -1, gh, 320, 265, 50);
    // The two read-only distance boxes. The second Abstand entry is made between them, so the
    // sibling order is LabAbstand 0, TextAbstand 1, LabAbstand 1, which Qt's default focus chain
    // follows.
    for (int32_t i = 0; i < 2; ++i) {
        auto *t = new QLineEdit(gh);
        ControlBenennen(t, "LabAbstand", i);
        Platz(this, t, i == 0 ? 35 : 414, 240, 50, 22);
        t->setReadOnly(true);
        FeldHintergrund(t, 0xFFFFFF);
        t->installEventFilter(this);
        mLabAbstand[size_t(i)] = t;
        if (i == 0)
            text(Feld::Abstand1, "TextAbstand", 1, gh, 414, 265, 50);
    }
    for (int32_t i = 0; i < 2; ++i) {
        // Both buttons are the only radio buttons in gh, so Qt's auto-exclusivity makes them one
        // choice. The initial check happens before connect, so it calls no handler. Switching
        // toggles both buttons; only the one turned on passes its index to
        // OptParallel_ValueChanged.
        auto *o = new QRadioButton(i == 0 ? "Parallel" : "Beliebig", gh);
        ControlBenennen(o, "OptParallel", i);
        Platz(this, o, 414, 185 + 20 * i, 73, 20); // "Arbitrary" needs 6 more than the form's 67
        o->setChecked(i == 0);
        o->installEventFilter(this);
        connect(o, &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                OptParallel_ValueChanged(i);
        });
        mOptParallel[size_t(i)] = o;
    }
    // The title is the only caption with a 16-pixel font.
    QLabel *titel = mLabCap[0] = label("LabCap", 0, gh, "Gitarrenhals", 15, 8, 122, 20);
    SchriftPixel(titel, 16);
    for (int32_t i = 0; i < 2; ++i) {
        // Index 0 is the left value at x 190 or 189, index 1 the right at x 270, aligned right.
        // Only the height labels get a transparent background.
        QLabel *h = mLabKonturHoehe[size_t(i)] = label("LabKonturHoehe", i, gh, "0.0", i == 0 ? 190 : 270, 93, 40, 20);
        QLabel *b = mLabKonturBreite[size_t(i)] = label("LabKonturBreite", i, gh, "0.0", i == 0 ? 189 : 270, 195, 40, 20);
        h->setAttribute(Qt::WA_TranslucentBackground);
        if (i == 1) {
            h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Starts hidden. Its frame is grey only while the generator exists and reports GHok, and red
    // otherwise, including when there is no generator.
    mCanvMatAnpassen = canvas("CanvMatAnpassen", -1, gh, 405, 35, 25, 25);
    mCanvMatAnpassen->hide();
    mCanvMatAnpassen->Paint = [](Grafik &g) {
        CanvRahmenZeichnen(g, GenGitHals && GenGitHals->GHok ? 0xE0E0E0 : 0xF81818);
        MatAnpassenZeichnen(g);
    };
    mCanvMatAnpassen->MouseDown = [this](int32_t, int32_t) { return CanvMatAnpassen_MouseDown(); };
    knopf(mCButTauschen, ButTauschen, "CButTauschen", -1, gh, 205, 136, 90, 20, 0, [this] { CButTauschen_MouseUp(); });
    // Index 1 (x 468) is built before index 0 (x 12), so it comes first among gh's children.
    for (int32_t i : {1, 0}) {
        knopf(mCButZentrieren[size_t(i)], ButZentrieren[size_t(i)], "CButZentrieren", i, gh, i == 0 ? 12 : 468, 240,
              19, 46, 0, [this, i] { CButZentrieren_MouseUp(i); });
    }

    // The two views.
    mCanvNormal = canvas("CanvNormal", -1, this, 5, 320, 490, 205);
    mCanvQuerschnitt = canvas("CanvQuerschnitt", -1, this, 500, 320, 270, 205);
    // Each view captures the address of its global drawer rather than the drawer itself, so a
    // replaced drawer is used at the next move. While the drawer is empty, moves are ignored;
    // otherwise the pixel position goes to it and PosAnzeigen shows it.
    for (const auto &[c, ansicht] : {std::pair{mCanvNormal, &ZeichGhNormal}, {mCanvQuerschnitt, &ZeichGhQuer}}) {
        c->MouseMove = [zeich = ansicht](int32_t x, int32_t y) {
            if (!*zeich)
                return;
            (*zeich)->SetMausPixX(x);
            (*zeich)->SetMausPixY(y);
            PosAnzeigen(**zeich);
        };
    }

    // The machining group.
    for (int32_t i = 0; i < 2; ++i) {
        // Group 0 (machining) spans y 0 to 210, group 1 (passes shown) y 255 to 310; both are
        // placed before their contents.
        auto *g = new QGroupBox(this);
        ControlBenennen(g, "Grp", i);
        g->setGeometry(500, i == 0 ? 0 : 255, 270, i == 0 ? 210 : 55);
        mGrp[size_t(i)] = g;
    }
    QGroupBox *g0 = mGrp[0];
    // With group 0 at (500,0), a caption at page x 676 lands at x 176 inside the box.
    mLabCap[6] = label("LabCap", 6, g0, "(0.2 mm bis Wkz-Radius)", 676, 50, 90, 30);
    mLabCap[7] = label("LabCap", 7, g0, "(20% bis 200%)", 676, 95, 91, 20);
    mLabCap[8] = label("LabCap", 8, g0, "(Wkz- Schlichten XY)", 676, 170, 90, 30);
    mLabCap[9] = label("LabCap", 9, g0, "(Wkz- Abstechen)", 676, 130, 90, 30);
    mLabel1[7] = label("Label1", 7, g0, "mm", 645, 135, 28, 20);
    mLabel1[10] = label("Label1", 10, g0, "mm", 645, 175, 28, 20);
    text(Feld::SchlichtenYZ, "TextSchlichtenYZ", -1, g0, 595, 175, 44);
    text(Feld::Abstechen, "TextAbstechen", -1, g0, 595, 135, 44);
    mLabel1[4] = label("Label1", 4, g0, "mm", 645, 55, 28, 20);
    text(Feld::Aufloesung, "TextAufloesung", -1, g0, 595, 55, 44);
    mLabCap[1] = label("LabCap", 1, g0, "Werkzeug", 510, 20, 80, 20);
    mLabCap[2] = label("LabCap", 2, g0, "Auflösung Kontur", 508, 50, 80, 30);
    mLabCap[3] = label("LabCap", 3, g0, "Vorschub Schlichten", 508, 90, 80, 30);
    mLabCap[5] = label("LabCap", 5, g0, "Abstechen Schruppen", 518, 130, 70, 30);
    mLabCap[4] = label("LabCap", 4, g0, "Aufmass Schlichten", 518, 170, 70, 30);
    // Captions 1 to 5 sit left of their controls and align right; the multi-line ones wrap.
    for (int32_t i : {1, 2, 3, 4, 5})
        mLabCap[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int32_t i : {2, 3, 4, 5, 6, 8, 9})
        mLabCap[i]->setWordWrap(true);
    knopf(mCButWkzAuswahl, ButWkzAuswahl, "CButWkzAuswahl", -1, g0, 595, 20, 80, 20, 2, [this] { CButWkzAuswahl_MouseUp(); });
    knopf(mCButVorschub, ButVorschub, "CButVorschub", -1, g0, 595, 95, 70, 20, 1, [this] { CButVorschub_MouseUp(); });
    QGroupBox *g1 = mGrp[1];
    mLabCap[10] = label("LabCap", 10, g1, "Fräsbahnen Anzeigen", 510, 270, 66, 30);
    mLabCap[10]->setWordWrap(true);
    knopf(mCButSchlichtSchrupp, ButSchlichtSchrupp, "CButSchlichtSchrupp", -1, g1, 585, 276, 80, 20, 1,
          [this] { CButSchlichtSchrupp_MouseUp(); });
    knopf(mCButLinksRechts, ButLinksRechts, "CButLinksRechts", -1, g1, 680, 276, 80, 20, 1,
          [this] { CButLinksRechts_MouseUp(); });
}

Container_Gitarrenhals::~Container_Gitarrenhals() = default;

// Returns null for a Feld that has no field; the constructor makes all twelve.
QLineEdit *Container_Gitarrenhals::Text(Feld f) const
{
    const auto it = mText.find(f);
    return it == mText.end() ? nullptr : it->second;
}

// Indexes other than 0 and 1 give null instead of reading past the array.
QLineEdit *Container_Gitarrenhals::LabAbstand(int32_t i) const
{
    return i == 0 || i == 1 ? mLabAbstand[size_t(i)] : nullptr;
}

QRadioButton *Container_Gitarrenhals::OptParallel(int32_t i) const
{
    return i == 0 || i == 1 ? mOptParallel[size_t(i)] : nullptr;
}

QLabel *Container_Gitarrenhals::LabCap(int32_t i) const
{
    const auto it = mLabCap.find(i);
    return it == mLabCap.end() ? nullptr : it->second;
}

QLabel *Container_Gitarrenhals::LabKonturHoehe(int32_t i) const
{
    return i == 0 || i == 1 ? mLabKonturHoehe[size_t(i)] : nullptr;
}

QLabel *Container_Gitarrenhals::LabKonturBreite(int32_t i) const
{
    return i == 0 || i == 1 ? mLabKonturBreite[size_t(i)] : nullptr;
}

QLabel *Container_Gitarrenhals::Label1(int32_t i) const
{
    const auto it = mLabel1.find(i);
    return it == mLabel1.end() ? nullptr : it->second;
}

QGroupBox *Container_Gitarrenhals::Grp(int32_t i) const
{
    return i == 0 || i == 1 ? mGrp[size_t(i)] : nullptr;
}

ClassCanvas *Container_Gitarrenhals::CButZentrieren(int32_t i) const
{
    return i == 0 || i == 1 ? mCButZentrieren[size_t(i)] : nullptr;
}

void Container_Gitarrenhals::Event_Opening()
{
    // Fonts are set first; the generator then pushes its settings back through EinstellungAnzeigen
    // only if it exists.
    ContainerSchriftSetzen(this);
    if (GenGitHals)
        GenGitHals->EinstellungAnzeigen();
}

void Container_Gitarrenhals::SpracheEinstellen()
{
    ButTauschen->SetCaption(SprachText("< Tauschen >", "< Swap >"));
    ButZentrieren[0]->SetCaption("=");
    ButZentrieren[1]->SetCaption("=");
    const struct
    {
        int32_t Nr;
        QString De, En;
    } texte[] = {{0, "Gitarrenhals", "Guitar neck"},
                 {1, "Werkzeug", "Tool"},
                 {2, QString::fromUtf8("Auflösung Kontur"), "Resolution contour"},
                 {3, "Vorschub Schlichten", "Feed" + ChrCR + "finish"},
                 {4, "Aufmass Schlichten", "Oversize" + ChrCR + "finish"},
                 {5, "Abstechen Schruppen", "Cutting off" + ChrCR + "roughing"},
                 {6, "(0.2 mm bis Wkz-Radius)", "(from 0.2mm to Tool radius)"},
                 {8, "(Wkz-" + ChrCR + "Schlichten XY)", "(Tool finish XY)"},
                 {9, "(Wkz- Abstechen)", "(Tool cutting off)"},
                 {10, QString::fromUtf8("Fräsbahnen Anzeigen"), "Show milling path"}};
    // A caption's line break is a carriage return; the label breaks at a newline.
    for (const auto &t : texte)
        mLabCap[t.Nr]->setText(SprachText(t.De, t.En).replace(QChar(13), QChar(10)));
    // Captions 8 and 9 move vertically with the language. The page y (168 or 175, 128 or 135) is
    // mapped into the group's coordinates and x is kept.
    mLabCap[8]->move(mLabCap[8]->x(), mLabCap[8]->parentWidget()->mapFrom(this, QPoint(0, SprachText("168", "175").toInt())).y());
    mLabCap[9]->move(mLabCap[9]->x(), mLabCap[9]->parentWidget()->mapFrom(this, QPoint(0, SprachText("128", "135").toInt())).y());
    mOptParallel[1]->setText(SprachText("Beliebig", "Arbitrary"));
    // The generator sets its own language-dependent texts; the sketch is then repainted.
    if (GenGitHals)
        GenGitHals->SpracheEinstellen();
    mCanvGH->Invalidate();
}

// Only the two captions of the pass-choice buttons change here.
void Container_Gitarrenhals::EinstellungAnzeigen(const QString &schliSchr, const QString &linksRechts)
{
    ButSchlichtSchrupp->SetCaption(schliSchr);
    ButLinksRechts->SetCaption(linksRechts);
}

void Container_Gitarrenhals::WerteAnzeigen(const GitHalsAnzeigeWerte &w)
{
    ButWkzAuswahl->SetCaption(w.WkzCaption);
    {
        // Selected by the page, not by the user: no choice is taken.
        const QSignalBlocker a(mOptParallel[0]);
        const QSignalBlocker b(mOptParallel[1]);
        // A Parallel value other than 0 or 1 leaves the choice as it is. Auto-exclusivity still
        // unchecks the other button, but with both blocked neither toggled handler runs.
        if (w.Parallel == 0 || w.Parallel == 1)
            mOptParallel[size_t(w.Parallel)]->setChecked(true);
    }
    ButZentrieren[1]->SetEnabled(w.Zentrieren1);
    ButVorschub->SetCaption(w.Vorschub);
    // no comment.
    const std::pair<Feld, const QString *> felder[] = {
        {Feld::GesLaenge, &w.GesLaenge},         {Feld::HalsBreite, &w.HalsBreite},
        {Feld::HalsLaenge, &w.HalsLaenge},       {Feld::RandLinks, &w.RandLinks},
        {Feld::RandRechts, &w.RandRechts},       {Feld::HalsHoehe, &w.HalsHoehe},
        {Feld::UnterlageHoehe, &w.UnterlageHoehe}, {Feld::Aufloesung, &w.Aufloesung},
        {Feld::SchlichtenYZ, &w.SchlichtenYZ},   {Feld::Abstechen, &w.Abstechen},
        {Feld::Abstand0, &w.Abstand[0]},         {Feld::Abstand1, &w.Abstand[1]}};
    // All twelve fields get their text from the values, by the Feld-to-text pairs above.
    for (const auto &[f, t] : felder)
        mText[f]->setText(*t);
    // Index 0 fills the left labels and distance box, index 1 the right ones.
    for (size_t i = 0; i < 2; ++i) {
        mLabKonturHoehe[i]->setText(w.KonturHoehe[i]);
        mLabKonturBreite[i]->setText(w.KonturBreite[i]);
        mLabAbstand[i]->setText(w.RestAbstand[i]);
    }
    // Whether the second distance can be typed in depends on the generator's values.
    mText[Feld::Abstand1]->setReadOnly(w.Abstand1NurLesen);
}
