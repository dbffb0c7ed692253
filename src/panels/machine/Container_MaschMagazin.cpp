// The magazine page's form, captions, display and handlers.

#include "panels/machine/Container_MaschMagazin.h"

#include "common/ClassCanvas.h"
#include "common/ClassSkizze.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/UiRuf.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/WwPanels.h"
#include "panels/machine/Container_MaschMagazinWerte.h"
#include "panels/machine/MaschSeitenFeld.h"
#include "panels/tools/Container_WkzMagazin.h"
#include "panels/tools/Container_Werkz.h"
#include "platform/Dialoge.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Builds a read-only value display with a white background and a fixed size of 60 by 22, named by
// name and index i. The x and y values are page coordinates, so the page is passed to SeitenPlatz
// together with the parent eltern.
QLineEdit *Anzeige(QWidget *page, QWidget *eltern, const char *name, int32_t i, int32_t x, int32_t y)
{
    auto *t = new QLineEdit(eltern);
    ControlBenennen(t, name, i);
    SeitenPlatz(page, t, x, y, 60, 22);
    t->setReadOnly(true);
    FeldHintergrund(t, 0xFFFFFF);
    return t;
}

// Colours a label's text through its WindowText palette role. farbe is read as an RGB value, and
// QColor::fromRgb ignores any alpha bits.
void TextFarbe(QLabel *l, uint32_t farbe)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(farbe));
    l->setPalette(p);
}

// The tool panel's magazine page button: 0 off (and the panel on its data
// page), 1 on.
void WkzMenuSetzen(int32_t w)
{
    // Any w other than 1 disables the button. Only w equal to 0 also moves the panel to index 0.
    if (!ContWerkz)
        return;
    ContWerkz->ButWkzMenu[1]->SetEnabled(w == 1);
    if (w == 0)
        ContWerkz->SetIndexButWkzMenu(0);
}

} // namespace

Container_MaschMagazin::Container_MaschMagazin(QWidget *parent) : QWidget(parent)
{
    setObjectName("Container_MaschMagazin");
    resize(500, 434);
    setFocusPolicy(Qt::NoFocus);
    // Shortens the SeitenLabel calls by fixing this page as the coordinate reference; a is the
    // alignment.
    auto lab = [this](QWidget *e, const char *name, int32_t i, const QString &t, int32_t x, int32_t y, int32_t w,
                      int32_t h, int32_t a) { return SeitenLabel(this, e, name, i, t, x, y, w, h, a); };
    const int32_t rechts = Qt::AlignRight;

    // Every position here is in page coordinates, even for nested widgets. Group 1 at x 285 lies
    // inside group 0, which starts at x 280 and is only 210 wide, so the numbers cannot be
    // relative to group 0.
    mGrpMag[0] = SeitenGruppe(this, this, "GrpMag", 0, "Position", 280, 5, 210, 325);
    mGrpMag[3] = SeitenGruppe(this, mGrpMag[0], "GrpMag", 3, "Anfahren", 285, 170, 200, 85);
    mTextPosAnfahren[0] = Anzeige(this, mGrpMag[3], "TextPosAnfahren", 0, 415, 195);
    mLabPosAnfahren[0] = lab(mGrpMag[3], "LabPosAnfahren", 0, "XY", 390, 193, 18, 25, rechts);
    mTextPosAnfahren[1] = Anzeige(this, mGrpMag[3], "TextPosAnfahren", 1, 415, 220);
    mLabPosAnfahren[1] = lab(mGrpMag[3], "LabPosAnfahren", 1, "Z2", 390, 218, 18, 25, rechts);
    mCButPosAnfahr = SeitenCanvas(this, mGrpMag[3], "CButPosAnfahr", 0, 295, 195, 90, 20);
    mGrpMag[1] = SeitenGruppe(this, mGrpMag[0], "GrpMag", 1, "Station 1", 285, 30, 200, 130);
    mTextPosStatEcke[1] = Anzeige(this, mGrpMag[1], "TextPosStatEcke", 1, 415, 80);
    mTextPosStatEcke[0] = Anzeige(this, mGrpMag[1], "TextPosStatEcke", 0, 415, 55);
    mLabPosStatEcke[1] = lab(mGrpMag[1], "LabPosStatEcke", 1, "Y1", 390, 78, 18, 25, rechts);
    mLabPosStatEcke[0] = lab(mGrpMag[1], "LabPosStatEcke", 0, "X1", 390, 53, 18, 25, rechts);
    mCButPosStatEcke[0] = SeitenCanvas(this, mGrpMag[1], "CButPosStatEcke", 0, 295, 55, 90, 20);
    mLabStationEckeNr = lab(mGrpMag[1], "LabStationEckeNr", -1, "Station", 295, 105, 90, 25, Qt::AlignHCenter);
    mCButPosStatEcke[1] = SeitenCanvas(this, mGrpMag[1], "CButPosStatEcke", 1, 295, 80, 90, 20);
    mTextPosStatEcke[2] = Anzeige(this, mGrpMag[1], "TextPosStatEcke", 2, 415, 105);
    mLabPosStatEcke[2] = lab(mGrpMag[1], "LabPosStatEcke", 2, "Z1", 390, 103, 18, 25, rechts);
    mGrpMag[4] = SeitenGruppe(this, mGrpMag[0], "GrpMag", 4, "Motor", 285, 260, 200, 65);
    mTextPosMotor = Anzeige(this, mGrpMag[4], "TextPosMotor", 0, 415, 285);
    mLabPosMaxWeg = lab(mGrpMag[4], "LabPosMaxWeg", 0, "XY", 390, 283, 18, 25, rechts);
    mCButPosMotor = SeitenCanvas(this, mGrpMag[4], "CButPosMotor", 0, 295, 285, 90, 20);

    mGrpMag[2] = SeitenGruppe(this, this, "GrpMag", 2, "Mag Pos", 5, 5, 265, 160);
    mCanvSeite = SeitenCanvas(this, mGrpMag[2], "CanvSeite", -1, 10, 30, 125, 125);
    mCanvSeite->Paint = [this](Grafik &g) { CanvSeite_Paint(g); };
    // The numbering buttons, relative to the top view; only 6 and 8 show.
    const std::array<QRect, 9> ort{QRect(), QRect(25, 5, 33, 20),  QRect(25, 100, 33, 20), QRect(67, 5, 33, 20),
                                   QRect(67, 100, 33, 20), QRect(5, 25, 20, 33), QRect(100, 25, 20, 33),
                                   QRect(5, 67, 20, 33),   QRect(100, 67, 20, 33)};
    // Index 0 is never built: ort[0] is empty, and mCBut_Richt[0] and ButRicht[0] stay null, so
    // both loops over these arrays run from 1 to 8. Buttons 1 to 4 lie flat on the top and bottom
    // edges. Buttons 5 to 8 stand upright and rotated on the left and right edges. Example: button
    // 6 with ort (100, 25, 20, 33) lands at page (110, 55), on the right edge of the 125-wide
    // view.
    for (int32_t i = 1; i <= 8; ++i) {
        const QRect &r = ort[size_t(i)];
        auto *c = SeitenCanvas(this, mCanvSeite, "CBut_Richt", i, 10 + r.x(), 30 + r.y(), r.width(), r.height());
        mCBut_Richt[size_t(i)] = c;
        mTransparent[size_t(i)] = i != 6 && i != 8;
        // A hidden button is also disabled and is never bound to CBut_Richt_MouseUp.
        c->setVisible(!mTransparent[size_t(i)]);
        auto &k = ButRicht[size_t(i)];
        k = std::make_unique<ClassStdButton>(c, this);
        k->SetFontSize(16);
        if (i >= 5)
            k->SetRotate(true);
        k->SetCaption(i <= 4 ? "123" : "321");
        k->SetEnabled(!mTransparent[size_t(i)]);
        if (mTransparent[size_t(i)]) {
            // Its press only takes the focus away.
            c->MouseDown = [](int32_t, int32_t) {
                FokusLoeschen();
                return true;
            };
        } else {
            // Only the visible buttons 6 and 8 get here, and each passes its own index as the
            // layout number.
            MaschKnopfVerbinden(*k, [this, i] { CBut_Richt_MouseUp(i); });
        }
    }

    mCanvButTyp = SeitenCanvas(this, mGrpMag[2], "CanvButTyp", -1, 160, 30, 88, 35);
    mLabCap[0] = lab(mGrpMag[2], "LabCap", 0, "Anzahl Stationen", 160, 65, 100, 25, Qt::AlignLeft);
    mCButAnzStat = SeitenCanvas(this, mGrpMag[2], "CButAnzStat", -1, 160, 88, 60, 20);
    mLabCap[1] = lab(mGrpMag[2], "LabCap", 1, QString::fromUtf8("Abstände"), 160, 110, 100, 25, Qt::AlignLeft);
    mTextStatAbstand = new QLineEdit(mGrpMag[2]);
    ControlBenennen(mTextStatAbstand, "TextStatAbstand");
    SeitenPlatz(this, mTextStatAbstand, 160, 133, 60, 22);
    MaschFeldVerbinden(mTextStatAbstand, {[this] { TextStatAbstand_FocusLost(); },
                                          [this](QKeyEvent *e) { return TextStatAbstand_KeyDown(e); }, nullptr, false});
    mLabCap[2] = lab(mGrpMag[2], "LabCap", 2, "mm", 225, 133, 30, 25, Qt::AlignLeft);
    // DatenAnzeigen prepares this sketch canvas again with Init every time it redraws.
    mCanvSkizze = SeitenCanvas(this, this, "CanvSkizze", -1, 5, 177, 265, 250);

    // Type and count open a menu on release, and both get menu style 1. The teach buttons are
    // bound through StdButtonVerbinden instead.
    ButTyp = std::make_unique<ClassStdButton>(mCanvButTyp, this);
    ButTyp->SetMenuStyle(1);
    MaschKnopfVerbinden(*ButTyp, [this] { CanvButTyp_MouseUp(); });
    ButAnzStat = std::make_unique<ClassStdButton>(mCButAnzStat, this);
    ButAnzStat->SetMenuStyle(1);
    MaschKnopfVerbinden(*ButAnzStat, [this] { CButAnzStat_MouseUp(); });
    // SpracheEinstellen captions member 0 of a pair as take-over and member 1 as move-to.
    // Teach_MouseUp stores a position only for member 0.
    for (int32_t i = 0; i < 2; ++i) {
        ButPosStatEcke[size_t(i)] = std::make_unique<ClassStdButton>(mCButPosStatEcke[size_t(i)], this);
        StdButtonVerbinden(*ButPosStatEcke[size_t(i)], [this, i] { Teach_MouseUp(MagStatEcke, i); });
    }
    ButPosAnfahr[0] = std::make_unique<ClassStdButton>(mCButPosAnfahr, this);
    // Approach and motor each have only a take-over button. FreigabeSetzen and SpracheEinstellen
    // touch only member 0 of these two.
    StdButtonVerbinden(*ButPosAnfahr[0], [this] { Teach_MouseUp(MagAnfahren, 0); });
    ButPosMotor[0] = std::make_unique<ClassStdButton>(mCButPosMotor, this);
    StdButtonVerbinden(*ButPosMotor[0], [this] { Teach_MouseUp(MagMaxWeg, 0); });
}

Container_MaschMagazin::~Container_MaschMagazin() = default;

QGroupBox *Container_MaschMagazin::GrpMag(int32_t i) const { return SetGlied(mGrpMag, i); }
QLineEdit *Container_MaschMagazin::TextPosAnfahren(int32_t i) const { return SetGlied(mTextPosAnfahren, i); }
QLabel *Container_MaschMagazin::LabPosAnfahren(int32_t i) const { return SetGlied(mLabPosAnfahren, i); }
QLineEdit *Container_MaschMagazin::TextPosStatEcke(int32_t i) const { return SetGlied(mTextPosStatEcke, i); }
QLabel *Container_MaschMagazin::LabPosStatEcke(int32_t i) const { return SetGlied(mLabPosStatEcke, i); }
ClassCanvas *Container_MaschMagazin::CButPosStatEcke(int32_t i) const { return SetGlied(mCButPosStatEcke, i); }
// Member 0 of the numbering buttons never exists, so an index below 1 returns null without reading
// the array.
ClassCanvas *Container_MaschMagazin::CBut_Richt(int32_t i) const { return i >= 1 ? SetGlied(mCBut_Richt, i) : nullptr; }
QLabel *Container_MaschMagazin::LabCap(int32_t i) const { return SetGlied(mLabCap, i); }

void Container_MaschMagazin::Event_Opening()
{
    ContainerSchriftSetzen(this);
}

void Container_MaschMagazin::SpracheEinstellen()
{
    // Group 0 keeps the title it got in the constructor, and the mLabCap captions are not changed
    // here.
    mGrpMag[1]->setTitle("Station in " + SprachText("der Ecke", "the corner"));
    mGrpMag[2]->setTitle(SprachText("Magazin-Typ", "Magazine type"));
    mGrpMag[3]->setTitle(SprachText("Vor der Station", "In front of the station"));
    mGrpMag[4]->setTitle(SprachText("Max. Pos. Motor", "Max. pos. motor"));
    ButPosStatEcke[0]->SetCaption(TxtUebernehmen);
    ButPosStatEcke[1]->SetCaption(TxtAnfahren);
    ButPosAnfahr[0]->SetCaption(TxtUebernehmen);
    ButPosMotor[0]->SetCaption(TxtUebernehmen);
}

void Container_MaschMagazin::HakenInstallieren()
{
    // The hook holds a guarded pointer, so a call after the page is destroyed does nothing.
    // Assigning it replaces any hook set before.
    QPointer<Container_MaschMagazin> ich(this);
    WwPanels.MaschMagazinAnzeigen = [ich] {
        if (ich)
            ich->DatenAnzeigen();
    };
}

void Container_MaschMagazin::SetIndexBut_Richtung(int32_t v)
{
    // Every button is recoloured, hidden ones included. A v outside 1 to 8, such as a format of 0,
    // therefore leaves all buttons unselected.
    for (int32_t i = 1; i <= 8; ++i)
        ButRicht[size_t(i)]->SetBackgroundColor(i == v ? FarbeGewaehlt : FarbeNichtGewaehlt);
}

// The colours are read from the model, where MagTeachPruefen sets them. They go to the six axis
// labels: three for the corner station, two for the approach and one for the farthest position.
void Container_MaschMagazin::LabelFarben()
{
    if (!WkzWechsler)
        return;
    const ClassWkzWechsler &ww = *WkzWechsler;
    for (size_t i = 0; i < 3; ++i)
        TextFarbe(mLabPosStatEcke[i], ww.FarbePosStatEcke[i]);
    for (size_t i = 0; i < 2; ++i)
        TextFarbe(mLabPosAnfahren[i], ww.FarbePosAnfahren[i]);
    TextFarbe(mLabPosMaxWeg, ww.FarbePosMaxWeg);
}

void Container_MaschMagazin::DatenAnzeigen()
{
    if (!WkzWechsler)
        return;
    ClassWkzWechsler &ww = *WkzWechsler;
    // Computing the values runs MagLenOk for every type except 0, so showing the page can change
    // the model's colours.
    const MagAnzeigeWerte w = MagAnzeigeBerechnen(ww);
    ButAnzStat->SetCaption(w.AnzStat);
    ButTyp->SetCaption(w.Typ);
    for (size_t i = 0; i < 3; ++i)
        mTextPosStatEcke[i]->setText(w.PosStatEcke[i]);
    mTextPosAnfahren[0]->setText(w.PosAnfahren[0]);
    mTextPosAnfahren[1]->setText(w.PosAnfahren[1]);
    mTextPosMotor->setText(w.PosMotor);
    mTextStatAbstand->setText(w.StatAbstand);
    SetIndexBut_Richtung(w.Format);
    // The sketch is prepared at the canvas's current size before anything is drawn. Type 0, or a
    // type the page does not know, draws nothing after Init. Anzeigen at the end shows the result
    // once every control has been set.
    if (Skizze) {
        Skizze->Init(mCanvSkizze->width(), mCanvSkizze->height(), mCanvSkizze);
        if (w.Skizze == 1)
            MagSkizzeVonOben(*Skizze, ww.Richtung, ww.AnzStationen);
        else if (w.Skizze == 2)
            MagSkizzeEinschieben(*Skizze, ww.Richtung, ww.AnzStationen);
    }
    // -1 comes from a type the page does not know and leaves the tool panel's button as it is.
    if (w.WkzMenu >= 0)
        WkzMenuSetzen(w.WkzMenu);
    mTextPosAnfahren[0]->setEnabled(w.AnfahrenEnabled);
    mLabPosAnfahren[0]->setEnabled(w.AnfahrenEnabled);
    // Only a numbering direction of plus or minus 1 or 2 sets axis texts. Any other direction
    // keeps the labels' previous text, which at first is XY.
    if (w.AchsTexte) {
        mLabPosAnfahren[0]->setText(w.LabAnfahren);
        mLabPosMaxWeg->setText(w.LabMaxWeg);
    }
    // Type 0 locks the spacing field and the count button but leaves their last colours. For other
    // types, WwFarbeTransp from the model is mapped to the page's own transparent colour.
    if (w.Aus) {
        mTextStatAbstand->setReadOnly(true);
        ButAnzStat->SetEnabled(false);
    } else {
        mTextStatAbstand->setReadOnly(false);
        ButAnzStat->SetEnabled(true);
        FeldHintergrund(mTextStatAbstand, w.FarbeStatAbstand == WwFarbeTransp ? FarbeTransp : w.FarbeStatAbstand);
        ButAnzStat->SetBackgroundColor(w.FarbeAnzStat);
    }
    mLabStationEckeNr->setText(w.StationEckeNr);
    LabelFarben();
    // Repainting the top view keeps the corner mark in step with a changed corner, type or format.
    mCanvSeite->Invalidate();
    if (Skizze)
        Skizze->Anzeigen();
}

void Container_MaschMagazin::FreigabeSetzen(bool r)
{
    ButPosStatEcke[0]->SetEnabled(r);
    ButPosStatEcke[1]->SetEnabled(r);
    ButPosAnfahr[0]->SetEnabled(r);
    ButPosMotor[0]->SetEnabled(r);
}

// The fill and frame are always drawn. The corner mark is drawn only when both the type and the
// layout are at least 1.
void Container_MaschMagazin::CanvSeite_Paint(Grafik &g)
{
    g.SetDrawingColor(0xF8F8F8);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    g.SetDrawingColor(0x000000);
    g.DrawRectangle(0, 0, g.Width(), g.Height());
    if (!WkzWechsler || WkzWechsler->Typ < 1 || WkzWechsler->Format < 1)
        return;
    int32_t x = 0, y = 0;
    // Corners 0 to 3 put the 10 by 10 cross near the matching corner of the 125-wide view; for
    // example, corner 3 spans 104 to 114 on both axes. Any other value leaves the cross at the
    // origin.
    switch (WkzWechsler->Ecke) {
    case 0:
        x = 8, y = 8;
        break;
    case 1:
        x = 104, y = 8;
        break;
    case 2:
        x = 8, y = 104;
        break;
    case 3:
        x = 104, y = 104;
        break;
    default:
        break;
    }
    g.SetDrawingColor(0x808080);
    g.SetPenSize(3);
    g.DrawLine(x, y, x + 10, y + 10);
    g.DrawLine(x + 10, y, x, y + 10);
}

void Container_MaschMagazin::CBut_Richt_MouseUp(int32_t i)
{
    if (i < 1 || i > 8 || mTransparent[size_t(i)] || !WkzWechsler)
        return;
    // The button index becomes the stored format, which SetIndexBut_Richtung then marks during
    // DatenAnzeigen.
    MagFormatWaehlen(*WkzWechsler, i);
    DatenAnzeigen();
    MaschGeaendert(true);
}

void Container_MaschMagazin::CanvButTyp_MouseUp()
{
    if (!WkzWechsler)
        return;
    ClassWkzWechsler &ww = *WkzWechsler;
    std::vector<MenuEintrag> menu{
        {TxtAusEin.value(0), 0, false, false, {}},
        {SprachText("Von oben ablegen", "Deposit from above"), 1, false, false, {}},
        {SprachText("Seitlich einschieben", "Slide in sideways"), 2, false, true, {}},
    };
    // A stored type without an entry marks none.
    if (ww.Typ >= 0 && ww.Typ <= 2)
        menu[size_t(ww.Typ)].Haken = true;
    const int32_t w = Dialoge().MenuWahl(menu, QCursor::pos());
    // The menu values 0 to 2 are the type numbers themselves. The tool changer is looked up again
    // after the menu returns, before the choice is applied.
    if (w < 0 || !WkzWechsler)
        return;
    MagazinTypSetzen(w);
    DatenAnzeigen();
    MaschGeaendert(true);
}

void Container_MaschMagazin::CButAnzStat_MouseUp()
{
    if (!WkzWechsler)
        return;
    ClassWkzWechsler &ww = *WkzWechsler;
    std::vector<MenuEintrag> menu;
    // The mark agrees with the button's caption: none while no station is set.
    const int32_t haken = ww.AnzStationen;
    for (int32_t n = 1; n <= ClassWkzWechsler::MaxStationen; ++n)
        menu.push_back({QString::number(n), n, n == haken, false, {}});
    const int32_t n = Dialoge().MenuWahl(menu, QCursor::pos());
    // Nothing changes when no count was chosen, when the tool changer is gone, or when the same
    // count was picked. The stored count is read only after the tool changer has been checked.
    if (n < 1 || !WkzWechsler || n == ww.AnzStationen)
        return;
    ww.StationenSetzen(n);
    // The tool panel's magazine list is rebuilt for the new number of stations before the page is
    // redisplayed and the project is checked.
    if (ContWkzMagazin)
        ContWkzMagazin->InitListe();
    DatenAnzeigen();
    MaschGeaendert(true);
    if (AktPrj)
        AktPrj->TesteProjekt();
}

void Container_MaschMagazin::TextStatAbstand_FocusLost()
{
    // This cleanup runs first, even when there is no tool changer.
    mTextStatAbstand->deselect();
    FokusAktiv = false;
    if (!WkzWechsler)
        return;
    ClassWkzWechsler &ww = *WkzWechsler;
    // ZahlEingabe reads the typed number, given the stored value. MagAbstandWerten then rejects an
    // unchanged text or number and clamps anything else.
    const int32_t v = ZahlEingabe(ww.StatAbstand, mTextStatAbstand, 2);
    const MagAbstand a = MagAbstandWerten(ww.StatAbstand, mTextStatAbstand->text(), v);
    if (a.Speichern) {
        ww.StatAbstand = a.Wert;
        MaschGeaendert(true);
    }
    // The page is redisplayed and the project checked even when nothing was stored, so a rejected
    // entry shows the stored value again.
    DatenAnzeigen();
    if (AktPrj)
        AktPrj->TesteProjekt();
}

bool Container_MaschMagazin::TextStatAbstand_KeyDown(QKeyEvent *e)
{
    // FeldVorzeichen sees the key text first; when it takes the key, nothing else happens.
    if (FeldVorzeichen(mTextStatAbstand, e->text()))
        return true;
    // Any other key returns false and goes to the field as usual. Return, Enter and Escape all end
    // the entry in the same way.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter && e->key() != Qt::Key_Escape)
        return false;
    FokusLoeschen();
    DatenAnzeigen();
    return true;
}

void Container_MaschMagazin::Teach_MouseUp(int32_t satz, int32_t i)
{
    // mTeachLaeuft blocks a second teach while this one runs, including while its messages are
    // open.
    if (mTeachLaeuft || !WkzWechsler)
        return;
    mTeachLaeuft = true;
    ClassWkzWechsler &ww = *WkzWechsler;
    // The texts quote the station label as it is currently shown.
    const MagTeachTexte t = MagTeachTexteBerechnen(satz, mLabStationEckeNr->text());
    // The position checked is the one stored, whatever the controller reports meanwhile.
    const std::array<int32_t, 3> pos = PosMasch;
    const bool ok = MagTeachPruefen(ww, satz, pos);
    // The labels are recoloured at once, so a refused position shows its marks together with the
    // refusal.
    LabelFarben();
    if (!ok) {
        MeldungAnzeigen(t.Verboten, t.Position, 1);
    } else if (i == 0 && MeldungAnzeigen(t.Frage, t.Titel, 2) && WkzWechsler) {
        MagTeachSpeichern(*WkzWechsler, satz, pos);
        DatenAnzeigen();
        MaschGeaendert(true);
        // A taught border may lift the checks' block on milling.
        if (AktPrj)
            AktPrj->TesteProjekt();
    }
    // The guard is cleared on every path that got past the first check, whatever the answer was.
    mTeachLaeuft = false;
}
