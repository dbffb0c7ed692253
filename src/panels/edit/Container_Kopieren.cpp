/*
 * Builds the copy page: thirteen row widgets, each with a switch button and two value labels with
 * a symbol canvas on either side, showing a value of the current path and of a target caught in
 * the drawing. KopChk holds one switch per row; a click on a row's button flips it, shows all rows
 * again and marks the settings as changed. AnzeigenAktDaten refreshes the selection caption, the
 * "all groups" box and the source column, and arms the drawing's copy function while the page
 * shows. AnzeigenZielDaten fills in the target column when the drawing reports a target.
 * HakenInstallieren publishes these methods as hooks through a QPointer, so a hook called after
 * the page is gone does nothing or returns an empty result.
 */
#include "panels/edit/Container_Kopieren.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/BearbPanels.h"
#include "panels/edit/Container_Bearb.h"
#include "panels/edit/Container_Daten.h"
#include "platform/Dialoge.h"
#include "storage/EinstKopieren.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>

namespace {

// Shared by the target symbols and the target label text, so both columns of target data match.
constexpr uint32_t ZielFarbe = 0xF81818;

// Gives an empty string for any index outside the list, such as -1 or one past the end, so raw
// codes can be passed straight in.
QString Eintrag(const QStringList &l, int32_t i)
{
    return i >= 0 && i < l.size() ? l[i] : QString();
}

// 1 reads as outside, -1 as inside, and every other value, 0 included, as on the contour.
QString PosText(int32_t p)
{
    if (p == 1)
        return SprachText("Aussen", "Outside");
    if (p == -1)
        return SprachText("Innen", "Inside");
    return SprachText("Auf", "On");
}

QString WkzName(int32_t nr)
{
    const auto i = static_cast<size_t>(nr);
    // The && stops at a negative number before the huge size_t value is used; a null slot in
    // WkzListe also gives an empty name.
    return nr >= 0 && i < WkzListe.size() && WkzListe[i] ? WkzListe[i]->Name() : QString();
}

// -1 means the value is taken from the tool; any other value is formatted by MmText2.
QString WieWkz(int32_t v)
{
    return v == -1 ? SprachText("'Wie Wkz'", "'Like tool'") : MmText2(v);
}

// For -1 the text follows the current path's tool: without a current path or tool it reads as
// "Tool Off". 0 is always off and every other value always on.
QString TxtFreiFraes(int32_t v)
{
    if (v == -1) {
        const bool an = AktPfad && AktPfad->CWkz && AktPfad->CWkz->VorgEckeInnen != 0;
        return an ? SprachText("Wkz. Ein", "Tool On") : SprachText("Wkz. Aus", "Tool Off");
    }
    return v == 0 ? SprachText("Immer Aus", "Always Off") : SprachText("Immer Ein", "Always On");
}

// A reported value in words, as the change question shows it.
QString AenderungText(int32_t nr, int32_t v)
{
    switch (nr) {
    case 0:
        return WkzName(v);
    case 6:
        return QString::number(v) + "%";
    case 7:
        return Eintrag(TxtTaschenArt, v);
    case 8:
        return PosText(v);
    case 10:
        return TxtFreiFraes(v);
    case 11:
        return v == -1 ? WieWkz(v) : Eintrag(TxtFertigAbstechKurz, v);
    case 12:
        return v == -1 ? WieWkz(v) : Eintrag(TxtAbstechTiefe, v);
    default:
        return WieWkz(v);
    }
}

// Row nr of a path: its text and its symbol code (-2 none, -1 the tool's
// preset, else the path's own value).
std::pair<QString, int32_t> Wert(const ClassPfad &p, int32_t nr)
{
    // Rows 3, 6, 7 and 8 report code 0, so their own-value symbol always shows; any nr of 12 or
    // above lands in the default and reads row 12.
    switch (nr) {
    case 0:
        return {WkzName(p.WkzNr()), -2};
    case 1:
        return {MmText2(p.WkzTiefe()), p.mWkzTiefe};
    case 2:
        return {MmText2(p.WkzAbstechen()), p.mWkzAbstechen};
    case 3:
        return {MmText2(p.WkzEilTiefe), 0};
    case 4:
        return {MmText2(p.WkzSchlichtXY()), p.mWkzSchlichtXY};
    case 5:
        return {MmText2(p.WkzSchlichtZ()), p.mWkzSchlichtZ};
    case 6:
        return {QString::number(p.WkzVorschubProz) + " %", 0};
    case 7:
        return {Eintrag(TxtTaschenArt, p.Tasche), 0};
    case 8:
        return {PosText(p.WkzFrsPos), 0};
    case 9:
        return {MmText2(p.WkzEckeAbrunden()), p.mWkzEckeAbrunden};
    case 10:
        return {Eintrag(TxtAusEin, p.WkzEckeInnen()), p.mWkzEckeInnen};
    case 11:
        return {Eintrag(TxtFertigAbstechKurz, p.WkzNachBearb()), p.mWkzNachBearb};
    default:
        return {Eintrag(TxtAbstechTiefe, p.WkzGanzSchlichtXY()), p.mWkzGanzSchlichtXY};
    }
}

// Which rows a path of this kind has at all (a point has no side, corners or
// finishing; only a closed path has a pocket).
bool ZeileGilt(const ClassPfad &p, int32_t nr)
{
    // Example: a path of PfadTyp 2 has rows 0, 1, 2, 3, 5 and 6 only; row 7 also needs PfadTyp 1.
    if (nr == 7)
        return p.PfadTyp == 1;
    if (nr == 4 || nr >= 8)
        return p.PfadTyp != 2;
    return true;
}

// Draws into an 18 by 15 pixel canvas in the colour the caller has set: -2 draws nothing, -1 the
// preset figure, and any other code the own-value figure.
void ZeichneWkzFeld(Grafik &g, int32_t code)
{
    if (code == -2)
        return;
    if (code == -1) {
        g.DrawLine(3, 0, 3, 14);
        g.DrawLine(13, 0, 13, 14);
        g.DrawLine(3, 14, 13, 14);
        g.DrawLine(7, 13, 12, 8);
        g.DrawLine(4, 10, 12, 2);
        g.DrawLine(4, 4, 8, 0);
        return;
    }
    for (int y : {1, 4, 7, 10})
        g.DrawLine(3, y, 12, y);
    g.DrawLine(6, 13, 9, 13);
    g.DrawLine(3, 2, 3, 9);
    g.DrawLine(6, 2, 6, 12);
    g.DrawLine(9, 2, 9, 12);
    g.DrawLine(12, 2, 12, 9);
}

// Vertical centring is always added to the alignment given; the label is a child of eltern, which
// owns it.
QLabel *Label(QWidget *eltern, const char *name, const QString &text, int x, int y, int b, int h,
              Qt::Alignment a)
{
    auto *l = new QLabel(text, eltern);
    ControlBenennen(l, name);
    l->setGeometry(x, y, b, h);
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
}

} // namespace

// The top strip holds source symbol, switch button and target symbol side by side; the three
// labels sit below them. The panel stacks rows 30 pixels apart.
Container_KopierFeld::Container_KopierFeld(Container_Kopieren *panel, QWidget *parent)
    : QWidget(parent), mPanel(panel)
{
    resize(125, 28);
    setFocusPolicy(Qt::NoFocus);
    mCanvWkzQuelle = new ClassCanvas(this);
    ControlBenennen(mCanvWkzQuelle, "CanvWkzQuelle");
    mCanvWkzQuelle->setGeometry(0, 0, 18, 15);
    mCanvBut = new ClassCanvas(this);
    ControlBenennen(mCanvBut, "CanvBut");
    mCanvBut->setGeometry(19, 0, 86, 15);
    mCanvWkzZiel = new ClassCanvas(this);
    ControlBenennen(mCanvWkzZiel, "CanvWkzZiel");
    mCanvWkzZiel->setGeometry(106, 0, 18, 15);
    for (auto *c : {mCanvWkzQuelle, mCanvBut, mCanvWkzZiel})
        c->setFocusPolicy(Qt::NoFocus);
    mLabQuelle = Label(this, "LabQuelle", "QDat", 0, 14, 57, 18, Qt::AlignRight);
    mLabTrenn = Label(this, "LabTrenn", ">", 52, 14, 20, 18, Qt::AlignHCenter);
    mLabZiel = Label(this, "LabZiel", "ZDat", 67, 14, 57, 18, Qt::AlignLeft);

    mCanvBut->Paint = [this](Grafik &g) {
        // A row number outside 0..13 is drawn as switched off; only a stored 1 counts as on.
        const bool an = Nr >= 0 && Nr < 14 && mPanel->KopChk[static_cast<size_t>(Nr)] == 1;
        g.SetDrawingColor(an ? 0x40E0D0 : 0xE0E0E0);
        g.FillRectangle(0, 0, g.Width() - 1, g.Height() - 1);
        g.SetDrawingColor(0);
        g.SetFontName(StdSchrift);
        g.SetFontSize(StdSchriftGroesse);
        // Centres the row name horizontally, with its baseline at 11.
        g.DrawText(Name, static_cast<int>((g.Width() - g.TextWidth(Name)) / 2), 11);
    };
    mCanvBut->MouseDown = [](int32_t, int32_t) {
        // Takes focus away from any field being edited before the switch changes.
        FokusLoeschen();
        return true;
    };
    mCanvBut->MouseUp = [this](int32_t, int32_t) {
        if (Nr < 0 || Nr >= 14)
            return;
        // XOR flips the stored switch. AnzeigenAktDaten then shows every row again, which also
        // drops the caught target, and EinstGeaendert lets the new choice be saved.
        mPanel->KopChk[static_cast<size_t>(Nr)] ^= 1;
        mPanel->AnzeigenAktDaten();
        mCanvBut->update();
        EinstGeaendert(true);
    };
    mCanvWkzQuelle->Paint = [this](Grafik &g) {
        g.SetDrawingColor(0);
        ZeichneWkzFeld(g, mWkzQuelle);
    };
    mCanvWkzZiel->Paint = [this](Grafik &g) {
        g.SetDrawingColor(ZielFarbe);
        ZeichneWkzFeld(g, mWkzZiel);
    };
    ContainerSchriftSetzen(this);
}

void Container_KopierFeld::WkzQuelle(int32_t code)
{
    // Stores a symbol code as Wert gives it and repaints only this canvas.
    mWkzQuelle = code;
    mCanvWkzQuelle->update();
}

void Container_KopierFeld::WkzZiel(int32_t code)
{
    mWkzZiel = code;
    mCanvWkzZiel->update();
}

// Buttons and the box sit at the bottom; the rows follow at y = 16 + 30 * nr, so row 12 starts at
// 376, above the selection button at 413.
Container_Kopieren::Container_Kopieren(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContKopieren");
    resize(125, 485);
    setFocusPolicy(Qt::NoFocus);

    mLabCap = Label(this, "LabCap", "Kopieren", 5, -3, 57, 20, Qt::AlignLeft);
    mCButFertig = new ClassCanvas(this);
    ControlBenennen(mCButFertig, "CButFertig");
    mCButFertig->setGeometry(30, 460, 65, 20);
    mChkAlleGruppen = new QCheckBox("Alle Gruppen", this);
    ControlBenennen(mChkAlleGruppen, "ChkAlleGruppen");
    mChkAlleGruppen->setGeometry(1, 435, 121, 20);
    mCButAuswahl = new ClassCanvas(this);
    ControlBenennen(mCButAuswahl, "CButAuswahl");
    mCButAuswahl->setGeometry(1, 413, 123, 20);

    // Wraps a canvas in a ClassStdButton held by the panel and connects the action to it.
    const auto knopf = [this](ClassCanvas *c, std::unique_ptr<ClassStdButton> &b, int32_t stil,
                              std::function<void()> aktion) {
        c->setFocusPolicy(Qt::NoFocus);
        b = std::make_unique<ClassStdButton>(c, this);
        b->SetMenuStyle(stil);
        StdButtonVerbinden(*b, std::move(aktion));
    };
    knopf(mCButFertig, ButFertig, 0, [this] { CButFertig_MouseUp(); });
    // Placeholder caption; SpracheEinstellen replaces it with the language text.
    ButFertig->SetCaption("OK");
    knopf(mCButAuswahl, ButAuswahl, 1, [this] { CButAuswahl_MouseUp(); });

    // Only a change the user makes is stored: the display writes the box too.
    connect(mChkAlleGruppen, &QCheckBox::toggled, this, [this](bool an) {
        // The focus test tells a click from the setChecked in AnzeigenAktDaten, which also blocks
        // the signal.
        if (!mChkAlleGruppen->hasFocus())
            return;
        FokusLoeschen();
        Einst.KpG = an;
        EinstGeaendert(true);
    });

    ContainerSchriftSetzen(this);
    // The rows are made after ContainerSchriftSetzen; each row sets its own font in its
    // constructor.
    for (int32_t nr = 0; nr < 13; ++nr) {
        auto *f = new Container_KopierFeld(this, this);
        ControlBenennen(f, "ContFeld", nr);
        f->move(0, 16 + 30 * nr);
        f->Nr = nr;
        ContFeld[static_cast<size_t>(nr)] = f;
    }
}

Container_Kopieren::~Container_Kopieren() = default;

void Container_Kopieren::SpracheEinstellen()
{
    // Only the first selection text is set here; the second depends on row 0's switch and is set
    // by AnzeigenAktDaten, called at the end, before the caption is chosen.
    ZielMsgText[0] = SprachText("Klicken", "Click");
    ButFertig->SetCaption(SprachText("Fertig", "Ready"));
    mLabCap->setText(SprachText("Kopieren", "Copying"));
    mChkAlleGruppen->setText(SprachText("Bei allen Gruppen", "On all groups"));
    for (int32_t i = 0; i < 13; ++i) {
        ContFeld[static_cast<size_t>(i)]->Name = Eintrag(TxtKopierFelder, i);
        ContFeld[static_cast<size_t>(i)]->CanvBut()->update();
    }
    AnzeigenAktDaten();
}

void Container_Kopieren::ZeilenFuellen(const ClassPfad *quelle, const ClassPfad *ziel)
{
    // A row shows text only when its switch is on and the path has that row; otherwise both texts
    // stay empty and code -2 hides the symbol. Either path may be null, which empties that column.
    for (int32_t nr = 0; nr < 13; ++nr) {
        Container_KopierFeld *f = ContFeld[static_cast<size_t>(nr)];
        const bool an = KopChk[static_cast<size_t>(nr)] == 1;
        QString q, z;
        int32_t qc = -2, zc = -2;
        if (an && quelle && ZeileGilt(*quelle, nr)) {
            std::tie(q, qc) = Wert(*quelle, nr);
        }
        if (an && ziel && ZeileGilt(*ziel, nr)) {
            std::tie(z, zc) = Wert(*ziel, nr);
        }
        f->LabQuelle()->setText(q);
        f->LabZiel()->setText(z);
        // The target colour is set again on every fill.
        QPalette pal = f->LabZiel()->palette();
        pal.setColor(QPalette::WindowText, FarbeZuQColor(ZielFarbe));
        f->LabZiel()->setPalette(pal);
        f->LabTrenn()->setText(an ? ">" : QString());
        f->WkzQuelle(qc);
        f->WkzZiel(zc);
    }
}

void Container_Kopieren::AnzeigenAktDaten()
{
    // The window mode's text says whether the tool row is copied along.
    ZielMsgText[1] = KopChk[0] == 1 ? SprachText("Fenster, mit Wkz", "Window, with tool")
                                    : SprachText("Fenster,dieses Wkz", "Window, same tool");
    // The mode both indexes the caption list and picks the drawing function: 1 means copying by
    // window.
    const int32_t modus = KpTLesen(Einst.KpT);
    ButAuswahl->SetCaption(ZielMsgText[static_cast<size_t>(modus)]);
    {
        // The blocker lasts only for this scope, so the toggled handler is not reached by the
        // display and the signal works again afterwards.
        const QSignalBlocker sperre(mChkAlleGruppen);
        mChkAlleGruppen->setChecked(Einst.KpG);
    }
    // Only the source column is filled; clearing CFangZiel makes the next reported target show
    // even if it is the same path.
    ZeilenFuellen(AktPfad.get(), nullptr);
    CFangZiel = nullptr;
    // The drawing picks targets only while this page shows.
    if (isVisible())
        AktFkt = modus == 1 ? enFkt::KopiereFenster : enFkt::Kopieren;
}

void Container_Kopieren::AnzeigenZielDaten(const ClassPfad &ziel, bool neu)
{
    // A repeated report of the same target address is skipped unless neu is set.
    if (!neu && CFangZiel == &ziel)
        return;
    CFangZiel = &ziel;
    ZeilenFuellen(AktPfad.get(), &ziel);
}

void Container_Kopieren::Aendern(int32_t nr, int32_t alt, int32_t neu)
{
    // Melden stores the change and says whether the change buttons apply; the data page button and
    // the contour button both follow that answer.
    const bool an = Aenderung.Melden(nr, alt, neu);
    if (ContDaten)
        ContDaten->ButAendern->SetEnabled(an);
    UiRuf(ZeichPanels.KonturButAendernEnabled, an);
}

QString Container_Kopieren::AendernFrage() const
{
    // Row name, old value and new value are put into words through AenderungText, with \r as line
    // breaks.
    const int32_t nr = Aenderung.Nr;
    const QString name = Eintrag(TxtKopierFelder, nr);
    return SprachText(QString::fromUtf8("Daten Ändern : ") + name + "\r Von ", "Value change : " + name + "\r from ") +
           AenderungText(nr, Aenderung.Alt) + SprachText(" nach ", " to ") + AenderungText(nr, Aenderung.Neu) +
           "\r\r" +
           SprachText(QString::fromUtf8("Datenänderung bei allen Pfaden mit gleichem Werkzeug vornehmen ?"),
                      "Make data change on all paths with the same tool ?");
}

void Container_Kopieren::AendernAutom()
{
    // Without a project or current path nothing is asked and nothing is redrawn.
    if (!AktPrj || !AktPfad)
        return;
    if (MeldungAnzeigen(AendernFrage(), QString(), 2)) {
        // The project is saved before the other paths change.
        PrjSpeichern(false);
        const int32_t aktNr = AktPfad->PfadNr;
        const int32_t aktWkz = AktPfad->WkzNr();
        // The group of AktGrp is used when there is one, else the current path's group.
        const int32_t grp = AktGrp ? AktGrp->GrpNr : AktPfad->GrpNr;
        // The paths may change, so the caught target is dropped.
        CFangZiel = nullptr;
        for (const auto &p : AktPrj->ClsPfad) {
            // Skips empty slots, special-function paths, paths of other groups and the current
            // path itself.
            if (!p || p->IstSpezFkt != 0 || p->GrpNr != grp || p->PfadNr == aktNr)
                continue;
            // DatenAendern gets the current tool number and decides per path; only a path it
            // changes has its cutter path computed again.
            if (DatenAendern(Aenderung, aktWkz, *p))
                p->BerechneFrsBahn();
        }
    }
    // Runs after a "no" as well as after a "yes".
    AktPrj->DatenAenderungMitWkz(false);
    const auto g = static_cast<size_t>(AktPfad->GrpNr);
    // The group number is range-checked before it indexes ClsGrp.
    if (AktPfad->GrpNr >= 0 && g < AktPrj->ClsGrp.size())
        AktGrp = AktPrj->ClsGrp[g];
    ZeichnungAktualisieren();
}

void Container_Kopieren::CButFertig_MouseUp()
{
    // Switches the edit menu to page 1.
    if (ContBearb)
        ContBearb->SetIndexBearbMenu(1);
}

void Container_Kopieren::CButAuswahl_MouseUp()
{
    const int wahl = Dialoge().PopupMenu({ZielMsgText[0], ZielMsgText[1]}, QCursor::pos());
    // Any answer other than the two entries, such as a dismissed menu, leaves the mode unchanged.
    if (wahl != 0 && wahl != 1)
        return;
    Einst.KpT = wahl;
    // Otherwise the mode reaches the file only with some other setting.
    EinstGeaendert(true);
    // Shows the new caption and arms the drawing function of the new mode.
    AnzeigenAktDaten();
}

void Container_Kopieren::DictErstellen() const
{
    // The switches go into the settings block through KopBlockErstellen; DictAuslesen reads them
    // back the same way.
    KopBlockErstellen(KopChk);
}

void Container_Kopieren::DictAuslesen()
{
    KopBlockAuslesen(KopChk);
}

void Container_Kopieren::HakenInstallieren()
{
    // The QPointer turns null once the page is destroyed; then each hook does nothing, returns
    // empty rows or reports "all groups" as off.
    QPointer<Container_Kopieren> ich(this);
    ZeichPanels.KopChk = [ich]() -> KopierZeilen { return ich ? KopZeilen(ich->KopChk) : KopierZeilen{}; };
    ZeichPanels.KopAlleGruppen = [ich] { return ich && ich->ChkAlleGruppen()->isChecked(); };
    ZeichPanels.AnzeigenZielDaten = [ich](const ClassPfad &z, bool neu) {
        if (ich)
            ich->AnzeigenZielDaten(z, neu);
    };
    ZeichPanels.KopAendern = [ich](int32_t nr, int32_t alt, int32_t neu) {
        if (ich)
            ich->Aendern(nr, alt, neu);
    };
    BearbPanels.KopAendernAutom = [ich] {
        if (ich)
            ich->AendernAutom();
    };
    BearbPanels.KopOeffnen = [ich] {
        if (ich)
            ich->AnzeigenAktDaten();
    };
    EinstBlockKopieren.Erstellen = [ich] {
        if (ich)
            ich->DictErstellen();
    };
    EinstBlockKopieren.Auslesen = [ich] {
        if (ich)
            ich->DictAuslesen();
    };
}
