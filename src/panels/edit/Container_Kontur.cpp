/*
 * Builds and runs the contour page of the path menu, whose controls edit the current path
 * (AktPfad), the current project (AktPrj) or the settings (Einst). Most handlers work the same
 * way: read the value, store it if it changed, recompute the path's milling track, mark the
 * project or settings as changed, then redraw the drawing. Own/preset fields of a path hold -1
 * when the path takes its tool's value; the toggle canvases switch between -1 and a value of the
 * path's own. Other parts of the program push values into the page only through the hooks
 * HakenInstallieren sets, which stay inert once the panel is gone.
 */
#include "panels/edit/Container_Kontur.h"

#include "checks/PruefPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "common/UiRuf.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "model/ClassPfad.h"
#include "model/KonturEingabe.h"
#include "model/PfadAnzeige.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/BearbPanels.h"
#include "panels/edit/Container_Bearb.h"
#include "platform/Dialoge.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"

#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Icon picture of each contour icon element; 2, 5 and 6 do not exist.
constexpr int32_t KonturIcon[9] = {24, 25, -1, 44, 42, -1, -1, 7, 43};

// Menu tags of the line-dividing menu that are no tool number (a dismissed
// menu answers -1, so the scopes cannot use negative tags).
constexpr int32_t TeilenAktPfad = 100001;
// Each scope tag lies far above any tool index, so a tag can never be mistaken for a tool in
// CButLinienTeilen_MouseUp.
constexpr int32_t TeilenProjekt = 100002;
constexpr int32_t TeilenUeberschrift = 100003;

// The value the path's tool presets for one of its own/preset fields.
template <typename Lesen>
int32_t Vorgabe(int32_t &feld, Lesen lesen)
{
    // Puts -1 into the field for the time of the call so the reader returns the tool's preset,
    // then writes the path's own value back; the field is unchanged afterwards.
    const int32_t eigen = feld;
    feld = -1;
    const int32_t v = lesen();
    feld = eigen;
    return v;
}

// Sets the field's text colour and italic style; callers pass italic when the shown value is the
// tool's preset rather than the path's own.
void FeldFarbe(QLineEdit *t, uint32_t farbe, bool kursiv)
{
    QPalette p = t->palette();
    p.setColor(QPalette::Text, FarbeZuQColor(farbe));
    t->setPalette(p);
    QFont f = t->font();
    f.setItalic(kursiv);
    t->setFont(f);
}

} // namespace

// The controls are created in page order, and every index the accessors and arrays use is set
// here. Contour icons 2, 5 and 6 and their canvases are never made, so those slots stay null.
Container_Kontur::Container_Kontur(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContKontur");
    resize(125, 445);
    setFocusPolicy(Qt::NoFocus);

    // Positions in panel coordinates; a group's controls are placed inside it.
    const auto gruppe = [this](const char *name, const char *titel, int32_t oben, int32_t hoehe) {
        auto *g = new QGroupBox(QString::fromUtf8(titel), this);
        ControlBenennen(g, name);
        g->setGeometry(0, oben, 125, hoehe);
        return g;
    };
    const auto inGrp = [](QWidget *w, int32_t x, int32_t y, int32_t b, int32_t h) {
        // Groups sit at x 0, so only y needs converting: the corner field at panel y 250 in the
        // group at 230 lands at 20 inside it.
        w->setGeometry(x, y - w->parentWidget()->y(), b, h);
    };
    // Placed before the button is made: it draws at the canvas's size of then.
    const auto knopf = [this, inGrp](QWidget *eltern, const char *name, QRect ort, std::unique_ptr<ClassStdButton> &b,
                                     int32_t stil, std::function<void()> aktion) {
        auto *c = new ClassCanvas(eltern);
        ControlBenennen(c, name);
        c->setFocusPolicy(Qt::NoFocus);
        // A control placed straight on the panel takes the rectangle as is; one inside a group
        // goes through the conversion.
        if (eltern == this)
            c->setGeometry(ort);
        else
            inGrp(c, ort.x(), ort.y(), ort.width(), ort.height());
        // The button is bound to the canvas only after the canvas has its final size.
        b = std::make_unique<ClassStdButton>(c, this);
        b->SetMenuStyle(stil);
        StdButtonVerbinden(*b, std::move(aktion));
        return c;
    };
    const auto feld = [this](QWidget *eltern, const char *name) {
        auto *t = new QLineEdit(eltern);
        ControlBenennen(t, name);
        t->setContextMenuPolicy(Qt::NoContextMenu);
        // The panel's eventFilter receives this field's focus and key events, which is how the
        // focus-lost handlers and FeldTaste are reached.
        t->installEventFilter(this);
        return t;
    };
    // Placed before the icon is made: the icon takes its sheet from the canvas's width.
    const auto icon = [this, inGrp](QWidget *eltern, const char *name, int32_t i, int32_t bild, QPoint ort,
                                    std::unique_ptr<ClassStdIcon> &ico, std::function<void()> aktion) {
        auto *c = new ClassCanvas(eltern);
        ControlBenennen(c, name, i);
        c->setFocusPolicy(Qt::NoFocus);
        inGrp(c, ort.x(), ort.y(), 32, 28);
        ico = std::make_unique<ClassStdIcon>(c, this, bild, -1);
        ClassStdIcon *p = ico.get();
        // The icon pointer is captured rather than the unique_ptr slot, so the hover handlers
        // reach the icon made in this call.
        c->MouseEnter = [p] { p->SetMouseOver(true); };
        c->MouseExit = [p] { p->SetMouseOver(false); };
        c->MouseDown = [](int32_t, int32_t) {
            FokusLoeschen();
            return true;
        };
        c->MouseUp = [aktion = std::move(aktion)](int32_t, int32_t) { aktion(); };
        return c;
    };
    const auto kontur = [&](QWidget *eltern, int32_t i, int32_t x, int32_t y) {
        auto *c = icon(eltern, "CIcoKontur", i, KonturIcon[i], QPoint(x, y), IcoKontur[static_cast<size_t>(i)],
                       [this, i] { CIcoKontur_MouseUp(i); });
        mCIcoKontur[static_cast<size_t>(i)] = c;
    };
    const auto lab = [&](QWidget *eltern, int32_t i, const char *text, int32_t x, int32_t y, int32_t b) {
        auto *l = new QLabel(QString::fromUtf8(text), eltern);
        ControlBenennen(l, "Lab", i);
        inGrp(l, x, y, b, 20);
        // Label numbers run 10 to 12, stored at slots 0 to 2.
        mLab[static_cast<size_t>(i - 10)] = l;
    };

    mGrpFrsPos = gruppe("GrpFrsPos", "Zeige/FrsPos", 25, 52);
    kontur(mGrpFrsPos, 4, 45, 43);
    kontur(mGrpFrsPos, 7, 5, 43);

    mGrpBuendig = gruppe("GrpBuendig", "Bündig", 80, 52);
    mCanvBuendigWkz = new ClassCanvas(mGrpBuendig);
    ControlBenennen(mCanvBuendigWkz, "CanvBuendigWkz");
    mCanvBuendigWkz->setFocusPolicy(Qt::NoFocus);
    inGrp(mCanvBuendigWkz, 90, 102, 20, 22);
    mCanvBuendigWkz->MouseDown = [](int32_t, int32_t) {
        FokusLoeschen();
        return true;
    };
    mCanvBuendigWkz->MouseUp = [this](int32_t, int32_t) { CanvBuendigWkz_MouseUp(); };
    // Icon b shows picture b + 8, so icon 0 shows 8 at x 5 and icon 1 shows 9 at x 45.
    for (int32_t b : {1, 0}) {
        auto *c = icon(mGrpBuendig, "CIcoBuendig", b, b + 8, QPoint(b == 0 ? 5 : 45, 98),
                       IcoBuendig[static_cast<size_t>(b)], [this, b] { CIcoBuendig_MouseUp(b); });
        mCIcoBuendig[static_cast<size_t>(b)] = c;
    }

    mGrpPerfor = gruppe("GrpPerfor", "Perforation", 135, 92);
    lab(mGrpPerfor, 10, "Tiefe", 70, 145, 45);
    lab(mGrpPerfor, 11, "Breite", 70, 184, 45);
    mCButPerfBreite = knopf(mGrpPerfor, "CButPerfBreite", QRect(60, 201, 53, 20), ButPerfBreite, 1,
                            [this] { CButPerfBreite_MouseUp(); });
    kontur(mGrpPerfor, 3, 5, 155);
    kontur(mGrpPerfor, 8, 5, 190);
    mTextPerforTiefe = feld(mGrpPerfor, "TextPerforTiefe");
    inGrp(mTextPerforTiefe, 60, 162, 55, 22);

    mGrpEcken = gruppe("GrpEcken", "Ecken", 230, 87);
    mTextEckeAbrunden = feld(mGrpEcken, "TextEckeAbrunden");
    inGrp(mTextEckeAbrunden, 67, 250, 50, 22);
    mCanvEckeAbrunden = new ClassCanvas(mGrpEcken);
    ControlBenennen(mCanvEckeAbrunden, "CanvEckeAbrunden");
    mCanvEckeAbrunden->setFocusPolicy(Qt::NoFocus);
    inGrp(mCanvEckeAbrunden, 45, 250, 20, 22);
    mCanvEckeAbrunden->MouseDown = [](int32_t, int32_t) {
        FokusLoeschen();
        return true;
    };
    mCanvEckeAbrunden->MouseUp = [this](int32_t, int32_t) { CanvEckeAbrunden_MouseUp(); };
    mCButEckeInnen = knopf(mGrpEcken, "CButEckeInnen", QRect(45, 287, 72, 20), ButEckeInnen, 1,
                           [this] { CButEckeInnen_MouseUp(); });
    kontur(mGrpEcken, 0, 5, 246);
    kontur(mGrpEcken, 1, 5, 281);

    mGrpLinTeilen = gruppe("GrpLinTeilen", "Lin Teilen", 320, 67);
    mTextMaxLaenge = feld(mGrpLinTeilen, "TextMaxLaenge");
    inGrp(mTextMaxLaenge, 77, 336, 40, 22);
    lab(mGrpLinTeilen, 12, "Max. Länge", 6, 336, 69);
    mCButLinienTeilen =
        knopf(mGrpLinTeilen, "CButLinienTeilen", QRect(10, 361, 105, 20), ButLinienTeilen, 1,
              [this] { CButLinienTeilen_MouseUp(); });

    mCButKopieren = knopf(this, "CButKopieren", QRect(3, 395, 117, 20), ButKopieren, 2,
                          [this] { CButKopieren_MouseUp(); });
    mCButAendern = knopf(this, "CButAendern", QRect(3, 420, 117, 20), ButAendern, 0, [this] { CButAendern_MouseUp(); });
    // The change button waits for a change to offer.
    ButAendern->SetEnabled(false);
    mCButGruppeWahl = knopf(this, "CButGruppeWahl", QRect(1, 0, 124, 20), ButGruppeWahl, 1, [] {
        if (ContBearb)
            ContBearb->GruppeWahl();
    });

    setTabOrder(mTextPerforTiefe, mTextEckeAbrunden);
    setTabOrder(mTextEckeAbrunden, mTextMaxLaenge);
    ContainerSchriftSetzen(this);
    // Seven texts, one for each tag 0 to 6 of the perforation-width menu.
    TxtPerfBreite = {"50 %", "75 %", "100 %", "0.5 mm", "1.0 mm", "1.5 mm", "2.0 mm"};
}

Container_Kontur::~Container_Kontur() = default;

ClassCanvas *Container_Kontur::CIcoKontur(int32_t i) const
{
    // Slots 2, 5 and 6 are never filled, so for them this returns null even inside the range.
    return i >= 0 && i < 9 ? mCIcoKontur[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_Kontur::CIcoBuendig(int32_t i) const
{
    return i == 0 || i == 1 ? mCIcoBuendig[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_Kontur::Lab(int32_t i) const
{
    return i >= 10 && i <= 12 ? mLab[static_cast<size_t>(i - 10)] : nullptr;
}

void Container_Kontur::SetIndexButKontur(int32_t v)
{
    // Null slots 2, 5 and 6 are skipped.
    for (size_t i = 0; i < IcoKontur.size(); ++i) {
        if (!IcoKontur[i])
            continue;
        const int32_t k = static_cast<int32_t>(i);
        // Icons 0 and 1 are marked together, as are 3 and 8; 4 and 7 are marked alone. For v 8,
        // icons 3 and 8 get mark 1 and AktFkt becomes 13; v -1 clears every mark and sets AktFkt
        // to 0.
        const bool paar = ((v == 0 || v == 1) && (k == 0 || k == 1)) || ((v == 3 || v == 8) && (k == 3 || k == 8));
        IcoKontur[i]->SetMark(paar || ((v == 4 || v == 7) && k == v) ? 1 : 0);
    }
    switch (v) {
    case 0:
    case 1:
    case 7:
        AktFkt = 19;
        break;
    case 3:
    case 8:
        AktFkt = 13;
        break;
    case 4:
        AktFkt = 12;
        break;
    default:
        AktFkt = 0;
        break;
    }
}

void Container_Kontur::SetIndexButBuendig(int32_t v)
{
    // v -1 leaves both icons unmarked.
    for (int32_t i = 0; i < 2; ++i)
        IcoBuendig[static_cast<size_t>(i)]->SetMark(v == i ? 1 : 0);
}

void Container_Kontur::BuendigAnzeigen(const ClassPfad &p)
{
    // The backdrop tells whether the path has its own flush value (-1 means the tool's).
    mCanvBuendigWkz->SetBackdrop(DatIcons[p.mWkzBuendig == -1 ? 0 : 2]);
    // Only paths of type 0 show a marked flush icon; any other type clears both marks.
    SetIndexButBuendig(p.PfadTyp == 0 ? p.WkzBuendig() : -1);
}

void Container_Kontur::PfadAnzeigen(const PfadAnzeigeWerte &w)
{
    mGrpEcken->setEnabled(w.EckenAn);
    for (QGroupBox *g : {mGrpLinTeilen, mGrpPerfor, mGrpBuendig})
        g->setEnabled(w.KonturGruppenAn);
    mTextEckeAbrunden->setText(w.EckeAbrunden.Text);
    FeldFarbe(mTextEckeAbrunden, w.Farbe, !w.EckeAbrunden.Eigen);
    mCanvEckeAbrunden->SetBackdrop(DatIcons[w.EckeAbrunden.Eigen ? 1 : 0]);
    IcoKontur[0]->NeuesIcon(w.IcoEckeAbrunden);
    ButEckeInnen->SetCaption(w.EckeInnen);
    ButEckeInnen->SetTextColor(w.Farbe);
    IcoKontur[1]->NeuesIcon(w.IcoEckeInnen);
    mCanvBuendigWkz->SetBackdrop(DatIcons[w.BuendigEigen ? 2 : 0]);
    SetIndexButBuendig(w.IndexButBuendig);
}

void Container_Kontur::PerforAnzeigen(const QString &tiefe, const QString &breite)
{
    mTextPerforTiefe->setText(tiefe);
    ButPerfBreite->SetCaption(breite);
}

void Container_Kontur::DatenAnzeigen()
{
    mTextMaxLaenge->setText(QString::number(Einst.MxL));
}

void Container_Kontur::Aendern(int32_t nr, int32_t alt, int32_t neu)
{
    // Passes the field number with the old and new own values to the drawing side's copy-change
    // hook.
    UiRuf(ZeichPanels.KopAendern, nr, alt, neu);
}

void Container_Kontur::PfadNeuBerechnen(bool taschen)
{
    // AktPfad must be set; every caller checks it before coming here.
    AktPfad->BerechneFrsBahn();
    // Pockets are refreshed only on request and only when a project is loaded.
    if (taschen && AktPrj)
        AktPrj->RefreshTaschen();
}

void Container_Kontur::CIcoKontur_MouseUp(int32_t i)
{
    ButAendern->SetEnabled(false);
    SetIndexButKontur(i);
    FokusLoeschen();
    ZeichnungAktualisieren();
}

// Choosing a flush side ends any contour function, so the contour marks are cleared first.
void Container_Kontur::CIcoBuendig_MouseUp(int32_t b)
{
    FokusLoeschen();
    SetIndexButKontur(-1);
    if (!AktPfad)
        return;
    // Nothing is stored or redrawn when the chosen side is already in effect, but the edit
    // function below is still set.
    if (b != AktPfad->WkzBuendig()) {
        AktPfad->WkzBuendig(b);
        AktPfad->BerechneFrsBahn();
        BuendigAnzeigen(*AktPfad);
        ButAendern->SetEnabled(false);
        PrjGeaendert(true);
        ZeichnungAktualisieren();
    }
    AktFkt = 18;
}

void Container_Kontur::CanvBuendigWkz_MouseUp()
{
    ButAendern->SetEnabled(false);
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    // Switching to own starts from the tool's preset, so the effective value stays the same and
    // only its source changes: with own -1 and preset 1, the own value becomes 1; a second press
    // returns it to -1.
    p.mWkzBuendig = p.mWkzBuendig == -1 ? Vorgabe(p.mWkzBuendig, [&p] { return p.WkzBuendig(); }) : -1;
    BuendigAnzeigen(p);
    p.BerechneFrsBahn();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

void Container_Kontur::CButPerfBreite_MouseUp()
{
    ButAendern->SetEnabled(false);
    if (!AktPrj)
        return;
    std::vector<MenuEintrag> menu;
    // Tags 0 to 6 match the seven texts; a separator with tag -1 follows the third entry.
    for (int32_t i = 0; i < 7; ++i) {
        menu.push_back({TxtPerfBreite.value(i), i, false, false, {}});
        if (i == 2)
            menu.push_back({"-", -1, false, false, {}});
    }
    const int32_t t = Dialoge().MenuWahl(menu, QCursor::pos());
    // A dismissed menu or the separator leaves everything unchanged.
    if (t < 0 || t > 6)
        return;
    AktPrj->PerforBreite = t;
    // The choice is also kept in the settings, beside the project's own value.
    Einst.PBr = t;
    AktPrj->DatenAnzeigen();
    ZeichnungAktualisieren();
    EinstGeaendert(true);
    PrjGeaendert(true);
}

void Container_Kontur::TextPerforTiefe_FocusLost()
{
    mTextPerforTiefe->deselect();
    FokusAktiv = false;
    if (!AktPrj)
        return;
    const int32_t alt = AktPrj->PerforTiefe;
    const int32_t v = NichtNegativ(alt, ZahlEingabe(alt, mTextPerforTiefe, 2));
    // On an unchanged value the field is rewritten with the stored value's text, replacing
    // whatever form was typed.
    if (v == alt) {
        mTextPerforTiefe->setText(MmText2(alt));
        return;
    }
    AktPrj->PerforTiefe = v;
    AktPrj->DatenAnzeigen();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

void Container_Kontur::TextEckeAbrunden_FocusLost()
{
    mTextEckeAbrunden->deselect();
    FokusAktiv = false;
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    // The own value, possibly -1, is kept so the change hook receives old and new own values.
    AltDat = p.mWkzEckeAbrunden;
    // The typed number is compared with the effective value, so typing the preset value itself
    // stores nothing.
    const int32_t wirksam = p.WkzEckeAbrunden();
    const int32_t v = NichtNegativ(wirksam, ZahlEingabe(wirksam, mTextEckeAbrunden, 2));
    if (v != wirksam) {
        p.WkzEckeAbrunden(v);
        PfadNeuBerechnen(true);
        p.DatenAnzeigen(true);
        PrjGeaendert(true);
        ZeichnungAktualisieren();
    } else {
        p.DatenAnzeigen(true);
    }
    // The hook is told even when nothing changed; it then gets equal old and new values.
    Aendern(9, AltDat, p.mWkzEckeAbrunden);
}

void Container_Kontur::CanvEckeAbrunden_MouseUp()
{
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    AltDat = p.mWkzEckeAbrunden;
    // Toggles between the tool's preset (-1) and an own value that starts at the preset, as for
    // the flush tool.
    p.mWkzEckeAbrunden =
        p.mWkzEckeAbrunden == -1 ? Vorgabe(p.mWkzEckeAbrunden, [&p] { return p.WkzEckeAbrunden(); }) : -1;
    p.DatenAnzeigen(true);
    PfadNeuBerechnen(true);
    PrjGeaendert(true);
    ZeichnungAktualisieren();
    Aendern(9, AltDat, p.mWkzEckeAbrunden);
}

void Container_Kontur::CButEckeInnen_MouseUp()
{
    if (!AktPfad)
        return;
    ClassPfad &p = *AktPfad;
    AltDat = p.mWkzEckeInnen;
    // Whether the tool's preset turns inner corners on, shown in the first entry's text.
    const bool vorgAn = Vorgabe(p.mWkzEckeInnen, [&p] { return p.WkzEckeInnen(); }) != 0;
    const QString immer = SprachText("Immer ", "Always ");
    std::vector<MenuEintrag> menu = {
        {vorgAn ? SprachText("Wkz.Ein", "Tool On") : SprachText("Wkz Aus", "Tool Off"), 0, false, false, {}},
        {immer + TxtAusEin.value(0), 1, false, false, {}},
        {immer + TxtAusEin.value(1), 2, false, false, {}},
    };
    // Own value -1, 0 or 1 maps to entry 0, 1 or 2: a path following its tool gets the check mark
    // on the first entry.
    const int32_t haken = p.mWkzEckeInnen + 1;
    if (haken >= 0 && haken <= 2)
        menu[static_cast<size_t>(haken)].Haken = true;
    const int32_t t = Dialoge().MenuWahl(menu, QCursor::pos());
    if (t >= 0 && t <= 2) {
        // Tag t stores own value t - 1, so entry 0 returns the path to its tool's preset.
        p.WkzEckeInnen(t - 1);
        p.DatenAnzeigen(true);
        p.BerechneFrsBahn();
        PrjGeaendert(true);
        ZeichnungAktualisieren();
    }
    Aendern(10, AltDat, p.mWkzEckeInnen);
}

void Container_Kontur::TextMaxLaenge_FocusLost()
{
    mTextMaxLaenge->deselect();
    FokusAktiv = false;
    const int32_t v = MaxLaengeEingabe(mTextMaxLaenge->text());
    if (v != Einst.MxL) {
        Einst.MxL = v;
        EinstGeaendert(true);
    }
    // The field shows what is stored, also when a typed "-4" stays at 1.
    DatenAnzeigen();
}

void Container_Kontur::CButLinienTeilen_MouseUp()
{
    SetIndexButKontur(-1);
    if (!AktPrj)
        return;
    std::vector<MenuEintrag> menu = {
        {SprachText("Nur beim aktuellen Pfad", "Only on the current path"), TeilenAktPfad, false, !AktPfad, {}},
        {"-", -1, false, false, {}},
        {SprachText("Bei ganzem Projekt", "For the whole project"), TeilenProjekt, false, false, {}},
        {"-", -1, false, false, {}},
        {SprachText("Nur bei Werkzeug ...", "Only for Tool ..."), TeilenUeberschrift, false, true, {}},
    };
    // Tool tags stop at the last valid list index: with AnzWkz 12 and a list of 10, tags run 0 to
    // 9. Only tools in use are listed.
    const int32_t letztes = std::min(AnzWkz(), static_cast<int32_t>(WkzListe.size()) - 1);
    for (int32_t i = 0; i <= letztes; ++i) {
        const auto &w = WkzListe[static_cast<size_t>(i)];
        if (w && w->Verwendet)
            menu.push_back({w->Name(), i, false, false, {}});
    }
    const int32_t t = Dialoge().MenuWahl(menu, QCursor::pos());
    // Picking the path entry while no path is current falls through to the else branch and only
    // redisplays.
    if (t == TeilenAktPfad && AktPfad) {
        AktPfad->LinienTeilen();
    } else if (t == TeilenProjekt || (t >= 0 && t <= letztes)) {
        for (const auto &p : AktPrj->ClsPfad)
            if (p && (t == TeilenProjekt || p->WkzNr() == t))
                p->LinienTeilen();
    } else {
        // Dismissed menus, separators and the heading change nothing.
        DatenAnzeigen();
        return;
    }
    PrjGeaendert(true);
    ZeichnungAktualisieren();
    DatenAnzeigen();
}

void Container_Kontur::CButKopieren_MouseUp()
{
    ButAendern->SetEnabled(false);
    // The edit column is switched to the copy page before the copy hook opens it.
    BearbSeite(6);
    UiRuf(BearbPanels.KopOeffnen);
}

void Container_Kontur::CButAendern_MouseUp()
{
    UiRuf(BearbPanels.KopAendernAutom);
    ButAendern->SetEnabled(false);
}

bool Container_Kontur::eventFilter(QObject *o, QEvent *e)
{
    auto *t = qobject_cast<QLineEdit *>(o);
    // Only the line-edit fields are handled; every other watched object passes through.
    if (!t)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        // Returning false lets the field take focus and keys normally; only a key FeldTaste claims
        // is stopped.
        FokusAktiv = true;
        if (t == mTextPerforTiefe)
            ButAendern->SetEnabled(false);
        else if (t == mTextMaxLaenge)
            SetIndexButKontur(-1);
        return false;
    case QEvent::FocusOut:
        // Leaving a field commits its text through the matching handler.
        if (t == mTextPerforTiefe)
            TextPerforTiefe_FocusLost();
        else if (t == mTextEckeAbrunden)
            TextEckeAbrunden_FocusLost();
        else if (t == mTextMaxLaenge)
            TextMaxLaenge_FocusLost();
        return false;
    case QEvent::KeyPress:
        return FeldTaste(t, static_cast<QKeyEvent *>(e));
    default:
        return false;
    }
}

bool Container_Kontur::FeldTaste(QLineEdit *t, QKeyEvent *e)
{
    // A key FeldVorzeichen handles is consumed and never reaches the field.
    if (FeldVorzeichen(t, e->text()))
        return true;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return or Enter calls FokusLoeschen and then focuses the field again, so typing can go
        // on.
        FokusLoeschen();
        t->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (e->key() == Qt::Key_Escape) {
        // Escape rewrites the field from the stored value through its owner's display, dropping
        // what was typed.
        FokusLoeschen();
        if (t == mTextPerforTiefe && AktPrj)
            AktPrj->DatenAnzeigen();
        else if (t == mTextEckeAbrunden && AktPfad)
            AktPfad->DatenAnzeigen(true);
        else if (t == mTextMaxLaenge)
            DatenAnzeigen();
    }
    return false;
}

void Container_Kontur::SpracheEinstellen()
{
    // mLab slots 0 to 2 hold labels 10 to 12.
    mLab[0]->setText(SprachText("Tiefe", "Depht"));
    mLab[1]->setText(SprachText("Breite", "Width"));
    mLab[2]->setText(SprachText(QString::fromUtf8("Max. Länge"), "Max. length"));
    mGrpFrsPos->setTitle(SprachText(QString::fromUtf8("Zeigen/Fräspos."), "Show/Milling Pos."));
    mGrpBuendig->setTitle(SprachText(QString::fromUtf8("Bündig"), "Ends aligned"));
    mGrpEcken->setTitle(SprachText("Ecken", "Corners"));
    mGrpLinTeilen->setTitle(SprachText("Linie Teilen", "Lines divide"));
    ButLinienTeilen->SetCaption(SprachText("Teilen", "Divide"));
    ButKopieren->SetCaption(SprachText("Kopiere Daten", "Copie data"));
    ButAendern->SetCaption(SprachText(QString::fromUtf8("Ändere Daten"), "Change data"));
}

void Container_Kontur::HakenInstallieren()
{
    // Each hook holds a guarded pointer and does nothing once the panel is destroyed.
    QPointer<Container_Kontur> ich(this);
    BearbPanels.KonturIndexButKontur = [ich](int32_t v) {
        if (ich)
            ich->SetIndexButKontur(v);
    };
    BearbPanels.KonturGruppeWahlCap = [ich](const QString &s) {
        if (ich)
            ich->ButGruppeWahl->SetCaption(s);
    };
    BearbPanels.KonturPfadAnzeigen = [ich](const PfadAnzeigeWerte &w) {
        if (ich)
            ich->PfadAnzeigen(w);
    };
    ZeichPanels.KonturButAendernEnabled = [ich](bool an) {
        if (ich)
            ich->ButAendern->SetEnabled(an);
    };
    ZeichPanels.BuendigAnzeigen = [ich](const ClassPfad &p) {
        if (ich)
            ich->BuendigAnzeigen(p);
    };
    // The previous field-colour hook is kept and gets every field except the perforation depth, so
    // other panels' hooks still work after this one is installed.
    PruefPanels.FeldFarbe = [ich, vorher = PruefPanels.FeldFarbe](PruefFeld feld, int32_t i, uint32_t farbe) {
        if (feld == PruefFeld::PerforTiefe && ich)
            FeldHintergrund(ich->mTextPerforTiefe, farbe);
        else
            UiRuf(vorher, feld, i, farbe);
    };
}
