/*
 * Builds and drives the machine panel's inputs and outputs page. It has an inputs list whose rows
 * follow the EingZeilen table, an outputs list, and a menu button for the step-pulse polarity.
 * Level cells are painted on demand from the live input states through EingPegel. The function
 * column edits ClassMaschine settings through member pointers and then sends the whole
 * configuration to the controller. Output rows switch controller outputs directly when connected,
 * and Event_Opening must create the rows before SpracheEinstellen or DatenAnzeigen write cells.
 */
#include "panels/machine/Container_MaschEA.h"

#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/EingPanels.h"
#include "model/tools/MaschPanels.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/machine/MaschTexte.h"
#include "platform/Dialoge.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QGroupBox>

namespace {

// Row height in pixels of both lists; the setting and output menus open at ZeilenHoehe times the
// anchor row plus 18, so anchor row 3 opens at y 84.
constexpr int32_t ZeilenHoehe = 22;

// One input row: the setting it edits (rows of a group share one), the last
// menu entry, and the row the menu stands under (-1: the clicked row).
struct EingZeile
{
    const char *De;
    const char *En;
    // Read and written through (*AktMasch).*Fkt, so one table entry drives both the displayed text
    // and the menu's edit.
    int32_t ClassMaschine::*Fkt;
    // Highest value the menu offers: 1 gives entries 0 and 1, and 2 adds the third setting, which
    // EingPegel shows as the grey cross.
    int32_t Letzter;
    int32_t Anker;
};

// Indexed by input row 0..14; rows 12..14 have no fixed name because DatenAnzeigen names them by
// tool changer, and SpracheEinstellen reads De/En only for rows 0..11.
const std::array<EingZeile, 15> EingZeilen{{
    {"Ref X", "Home X", &ClassMaschine::FktRefSchalter, 1, 0},
    {"Ref Y", "Home Y", &ClassMaschine::FktRefSchalter, 1, 0},
    {"Ref Z", "Home Z", &ClassMaschine::FktRefSchalter, 1, 0},
    {"Brems X", "Brake X", &ClassMaschine::FktBremsSchalter, 2, 3},
    {"Brems Y", "Brake Y", &ClassMaschine::FktBremsSchalter, 2, 3},
    {"Brems Z", "Brake Z", &ClassMaschine::FktBremsSchalter, 2, 3},
    {"Werkz. Korr", "Tool Length", &ClassMaschine::FktWkzKorSchalter, 2, 6},
    {"Tür/Stop", "Door/Stop", &ClassMaschine::FktTuerStopSchalter, 2, 7},
    {"NotAus", "Emergency", &ClassMaschine::FktNotStopSchalter, 2, 8},
    {"Strg. Alarm", "Drive Alarm", &ClassMaschine::FktDrvAlarmSchalter, 2, 9},
    {"Cycle-Start", "Cycle-Start", &ClassMaschine::FktStartStopSchalter, 2, 10},
    {"Feed-Hold", "Feed-Hold", &ClassMaschine::FktStartStopSchalter, 2, 10},
    {nullptr, nullptr, &ClassMaschine::FktInpSchalter, 1, -1},
    {nullptr, nullptr, &ClassMaschine::FktInpSchalter, 1, -1},
    {nullptr, nullptr, &ClassMaschine::FktInpSchalter, 1, -1},
}};

// The first row of each group carries the setting's text and the menu marker.
bool GruppenKopf(int32_t zeile)
{
    // Heads are rows 0, 3, 6, 7, 8, 9, 10 and 12; rows 1, 2, 4, 5, 11, 13 and 14 belong to the
    // group above and get no text or marker of their own.
    return zeile == 0 || zeile == 3 || (zeile >= 6 && zeile <= 10) || zeile == 12;
}

// Input rows 12..14 and output rows 1..3 with a tool magazine.
const std::array<QStringList, 3> MagEing{QStringList{"Mag.Deckel Ok", "Mag.lid Ok"},
                                         QStringList{"Wkz.im Motor", "Tool in Motor"},
                                         QStringList{"Posit.im Mag.", "Posit.in mag."}};
// Index i names row i+1 in the outputs list and row 12+i in the inputs list; each entry holds the
// German and English text that SprachText picks from.
const std::array<QStringList, 3> MagAusg{QStringList{"Magazin-Deckel", "Magazine lid"},
                                         QStringList{"WkzWechs-Klemm", "Tool change clamp"},
                                         QStringList{"Motor Ein", "Motor on"}};

// A setting's text; a value no menu offers (a hand-edited file) shows none.
QString FktText(int32_t wert)
{
    return wert >= 0 && wert < TxtEingPolaritaet.size() ? TxtEingPolaritaet[wert] : QString();
}

QString AusgText(int32_t zustand)
{
    // Same bounds check for output states, shown in capitals; a stored state outside TxtAusEin
    // leaves the cell empty.
    return zustand >= 0 && zustand < TxtAusEin.size() ? TxtAusEin[zustand].toUpper() : QString();
}

ClassListe *Liste(QWidget *eltern, const QString &name, int32_t spalten, const QString &breiten, const QRect &r)
{
    // The list is parented to its group box; breiten is passed on unchanged as the width string.
    auto *l = new ClassListe(spalten, eltern);
    ControlBenennen(l, name);
    l->setGeometry(r);
    l->SpaltenBreiten(breiten);
    l->KopfZeile(true);
    // A list never keeps the focus, and losing it drops the selection.
    l->FocusReceived = [] { FokusLoeschen(); };
    l->FocusLost = [l] { l->clearSelection(); };
    return l;
}

} // namespace

Container_MaschEA::Container_MaschEA(QWidget *parent) : QWidget(parent)
{
    setObjectName("Container_MaschEA");
    resize(460, 392);
    setFocusPolicy(Qt::NoFocus);

    mGrpEA[0] = new QGroupBox("Eing", this);
    ControlBenennen(mGrpEA[0], "GrpEA", 0);
    mGrpEA[0]->setGeometry(5, 5, 270, 380);
    mListEing = Liste(mGrpEA[0], "ListEing", 3, "45,100", QRect(5, 20, 260, 352));
    mListEing->SetKopfText(0, "Pegel");
    mListEing->SetKopfText(1, "Eingang");
    mListEing->SetKopfText(2, "Funktion");
    // Every cell paint of the inputs list goes through ListEing_PaintCellBackground, which draws
    // the level lamps and the menu markers.
    mListEing->PaintCellBackground = [this](Grafik &g, int32_t r, int32_t c) {
        return ListEing_PaintCellBackground(g, r, c);
    };
    mListEing->MouseDown = [this](int32_t, int32_t) { return ListEing_MouseDown(); };
    mListEing->MouseUp = [this](int32_t x, int32_t y) { ListEing_MouseUp(x, y); };
    // While the pointer is over the list it is enabled only if MaschRiegelEingabe allows input,
    // and leaving re-enables it, so the lock acts only while hovering.
    mListEing->MouseEnter = [this] { mListEing->setEnabled(MaschRiegelEingabe()); };
    mListEing->MouseExit = [this] { mListEing->setEnabled(true); };

    mGrpEA[1] = new QGroupBox("Ausg", this);
    ControlBenennen(mGrpEA[1], "GrpEA", 1);
    mGrpEA[1]->setGeometry(285, 5, 170, 140);
    mListAusg = Liste(mGrpEA[1], "ListAusg", 2, "45", QRect(5, 20, 160, 110));
    mListAusg->SetKopfText(0, "Pegel");
    mListAusg->SetKopfText(1, "Ausgang");
    // The outputs list selects nothing itself: every press waits for its release.
    mListAusg->MouseDown = [](int32_t, int32_t) { return true; };
    mListAusg->MouseUp = [this](int32_t x, int32_t y) { ListAusg_MouseUp(x, y); };

    mCButInvPls = new ClassCanvas(this);
    ControlBenennen(mCButInvPls, "CButInvPls");
    mCButInvPls->setGeometry(290, 157, 140, 20);
    mCButInvPls->setFocusPolicy(Qt::NoFocus);
    // The button draws on mCButInvPls and its clicks reach CButInvPls_MouseUp.
    ButInvPls = std::make_unique<ClassStdButton>(mCButInvPls, this);
    ButInvPls->SetMenuStyle(1);
    // An enabled machine keeps the polarity button off whatever the pointer does.
    RiegelKnopfVerbinden(*ButInvPls, [this] { CButInvPls_MouseUp(); }, [this] { return mGrpEna; });
}

Container_MaschEA::~Container_MaschEA() = default;

void Container_MaschEA::Event_Opening()
{
    ContainerSchriftSetzen(this);
    mListEing->ZeilenLoeschen();
    // Sixteen input rows: 0..14 follow EingZeilen, and row 15 has no table entry, so EingPegel
    // paints it at level 0.
    for (int32_t i = 0; i < 16; ++i)
        mListEing->ZeileAnfuegen(QString());
    mListAusg->ZeilenLoeschen();
    // Five output rows; DatenAnzeigen fills the states of rows 0..3, and ListAusg_MouseUp accepts
    // rows up to 4, leaving AusgWahl to reject any beyond AusgZustand.
    for (int32_t i = 0; i < 5; ++i)
        mListAusg->ZeileAnfuegen(QString());
}

void Container_MaschEA::SpracheEinstellen()
{
    mGrpEA[0]->setTitle(SprachText("Eingänge", "Inputs"));
    mGrpEA[1]->setTitle(SprachText("Ausgänge", "Outputs"));
    mListEing->SetKopfText(0, SprachText("Pegel", "Level"));
    mListEing->SetKopfText(1, TxtEingang);
    mListEing->SetKopfText(2, SprachText("Funktion", "Function"));
    // Only rows 0..11 have fixed names; rows 12..14 are named in DatenAnzeigen because their text
    // depends on the tool changer.
    for (int32_t r = 0; r < 12; ++r)
        mListEing->SetZelle(r, 1, SprachText(EingZeilen[size_t(r)].De, EingZeilen[size_t(r)].En));
    mListAusg->SetKopfText(0, SprachText("Pegel", "Level"));
    mListAusg->SetKopfText(1, QString());
    // Output row 0 is the coolant; rows 1..3 are named in DatenAnzeigen.
    mListAusg->SetZelle(0, 1, SprachText("Kühlmittel", "Cooling"));
    // Index 0 is positive and 1 negative, matching the InvPls values CButInvPls_MouseUp writes.
    TxtPulsInvert = QStringList{SprachText("Schritt PLS Positiv", "Step PLS Positiv"),
                                SprachText("Schritt PLS Negativ", "Step PLS Negativ")};
    // Redraws so the magazine-dependent names take on the new language as well.
    DatenAnzeigen();
}

void Container_MaschEA::DatenAnzeigen()
{
    // Without a current machine the setting texts stay as they were, but the output states and row
    // names still refresh.
    if (AktMasch) {
        for (int32_t r = 0; r < 15; ++r)
            if (GruppenKopf(r))
                mListEing->SetZelle(r, 2, FktText((*AktMasch).*EingZeilen[size_t(r)].Fkt));
    }
    for (int32_t n = 0; n < 4; ++n)
        mListAusg->SetZelle(n, 0, AusgText(AusgZustand[size_t(n)]));
    // A tool changer of type 1 or above turns input rows 12..14 and output rows 1..3 into magazine
    // signals; otherwise they get generic names with their number.
    const bool magazin = WkzWechsler && WkzWechsler->Typ >= 1;
    for (int32_t n = 1; n <= 3; ++n) {
        const size_t i = size_t(n - 1);
        mListAusg->SetZelle(n, 1, magazin ? SprachText(MagAusg[i]) : TxtAusgang + " " + QString::number(n));
        // For n = 2 this names input row 13 and output row 2, with either MagEing[1] and
        // MagAusg[1] or the generic text followed by " 2".
        mListEing->SetZelle(11 + n, 1, magazin ? SprachText(MagEing[i]) : TxtEingang + " " + QString::number(n));
    }
}

void Container_MaschEA::HakenInstallieren()
{
    // The QPointer turns each hook into a no-op once the page has been destroyed.
    QPointer<Container_MaschEA> ich(this);
    // Assigned rather than attached, so any later assignment to EingZeileNeu replaces this repaint
    // of the level cell in column 0.
    EingPanels.EingZeileNeu = [ich](int32_t r) {
        if (ich)
            ich->mListEing->ZelleNeuZeichnen(r, 0);
    };
    // Attached through HakenAnhaengen, as the spindle page also does for MaschPanels.Anzeigen;
    // each display refreshes the page and the polarity button's caption.
    HakenAnhaengen(MaschPanels.Anzeigen, std::function<void(const MaschAnzeigeWerte &)>(
                                             [ich](const MaschAnzeigeWerte &w) {
                                                 if (!ich)
                                                     return;
                                                 ich->DatenAnzeigen();
                                                 ich->ButInvPls->SetCaption(w.InvPls);
                                             }));
}

void Container_MaschEA::SetGrpEna(bool an)
{
    // Read by the lambda given to RiegelKnopfVerbinden in the constructor, so the polarity button
    // follows this flag on pointer events too.
    mGrpEna = an;
    mGrpEA[0]->setEnabled(an);
    ButInvPls->SetEnabled(an);
}

int32_t Container_MaschEA::EingPegel(int32_t zeile)
{
    // Rows outside 0..14 and a missing input source read as level 0.
    if (zeile < 0 || zeile >= 15 || !MaschEing)
        return 0;
    const ClassEing &e = *MaschEing;
    int32_t zustand = 0;
    // Rows 0..2 read Ref(0..2), rows 3..5 read Brems(0..2), rows 6..11 each read one signal, and
    // rows 12..14 read Input(1..3); for example row 13 reads Input(2).
    if (zeile < 3)
        zustand = e.Ref(zeile);
    else if (zeile < 6)
        zustand = e.Brems(zeile - 3);
    else if (zeile == 6)
        zustand = e.WkzKor();
    else if (zeile == 7)
        zustand = e.TuerStop();
    else if (zeile == 8)
        zustand = e.NotStop();
    else if (zeile == 9)
        zustand = e.DrvAlarm();
    else if (zeile == 10)
        zustand = e.CycleStart();
    else if (zeile == 11)
        zustand = e.FeedHold();
    else
        zustand = e.Input(zeile - 11);
    // The reference switches are always fitted.
    if (zeile >= 3 && AktMasch && (*AktMasch).*EingZeilen[size_t(zeile)].Fkt == 2)
        return -1;
    // A state the level colours do not cover (a negative one included) shows as unknown.
    return zustand >= 0 && zustand <= 1 ? zustand : -1;
}

bool Container_MaschEA::ListEing_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte)
{
    const int32_t w = g.Width();
    const int32_t h = g.Height();
    // Column 0 fills a rounded lamp in EingFarben[pegel] for level 0 or 1, and level -1 draws a
    // grey cross inset by 3 pixels.
    if (spalte == 0) {
        const int32_t pegel = EingPegel(zeile);
        if (pegel < 0) {
            g.SetDrawingColor(0x808080);
            g.DrawLine(3, 3, w - 6, h - 6);
            g.DrawLine(3, h - 6, w - 6, 3);
        } else {
            g.SetDrawingColor(EingFarben[size_t(pegel)]);
            g.FillRoundRectangle(3, 3, w - 6, h - 6, 10, 10);
        }
    } else if (spalte == 2 && GruppenKopf(zeile)) {
        ZelleHintergrund(g, -1);
    }
    return false;
}

bool Container_MaschEA::ListEing_MouseDown()
{
    // A press on the inputs list is accepted only when MaschRiegelEingabe allows input.
    return MaschRiegelEingabe();
}

void Container_MaschEA::FktWahl(int32_t letzter, int32_t &wert, int32_t ankerZeile)
{
    mListEing->clearSelection();
    std::vector<MenuEintrag> menu;
    // One entry per value 0..letzter, with the current one checked; letzter 2 and wert 1 give
    // three entries with the middle one checked.
    for (int32_t i = 0; i <= letzter; ++i) {
        MenuEintrag e;
        e.Text = FktText(i);
        e.Tag = i;
        e.Haken = i == wert;
        menu.push_back(e);
    }
    const QPoint ort = mListEing->mapToGlobal(QPoint(112, ZeilenHoehe * ankerZeile + 18));
    const int32_t tag = Dialoge().MenuWahl(menu, ort);
    // Only a tag inside 0..letzter is written back through the reference; any other return leaves
    // wert unchanged.
    if (tag >= 0 && tag <= letzter)
        wert = tag;
}

void Container_MaschEA::ListEing_MouseUp(int32_t x, int32_t y)
{
    const int32_t spalte = mListEing->SpalteBei(x);
    // Clicks outside the function column only clear the selection.
    if (spalte != 2) {
        mListEing->clearSelection();
        return;
    }
    // With the inputs group disabled or no current machine, the click does nothing at all, not
    // even an upload.
    if (!mGrpEA[0]->isEnabled() || !AktMasch)
        return;
    const int32_t zeile = mListEing->ZeileBei(y);
    if (zeile < 0)
        return;
    if (zeile < 15) {
        const EingZeile &z = EingZeilen[size_t(zeile)];
        // Rows without an anchor open the menu under themselves; for example row 4 edits
        // FktBremsSchalter with values 0..2 and opens the menu under row 3.
        FktWahl(z.Letzter, (*AktMasch).*z.Fkt, z.Anker < 0 ? zeile : z.Anker);
    }
    // Dismissed or not, the controller gets the configuration as it now stands.
    if (Drv)
        Drv->ConfigUpload(0);
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    if (MaschEing)
        MaschEing->Refresh();
    mListEing->ZelleNeuZeichnen(zeile, 2);
    // Flags the machine data as changed.
    MaschGeaendert(true);
}

void Container_MaschEA::AusgWahl(int32_t zeile)
{
    // Rows outside AusgZustand are ignored before any menu opens.
    if (zeile < 0 || zeile >= int32_t(AusgZustand.size()))
        return;
    // Clears the inputs list's selection; the outputs list never selects anything itself.
    mListEing->clearSelection();
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < 2; ++i) {
        MenuEintrag e;
        e.Text = TxtAusEin.value(i);
        e.Tag = i;
        e.Haken = AusgZustand[size_t(zeile)] == i;
        menu.push_back(e);
    }
    // The menu opens under the clicked output row, for example at y 62 in the list for row 2.
    const QPoint ort = mListAusg->mapToGlobal(QPoint(42, ZeilenHoehe * zeile + 18));
    const int32_t tag = Dialoge().MenuWahl(menu, ort);
    if (tag < 0 || tag > 1)
        return;
    // Unconnected, nothing was switched: the cell goes on showing the stored state.
    if (!Verbunden || !Drv)
        return;
    // The cell and stored state change only after the connection check; then row 0 goes to the
    // controller through Kuehlung, and rows from 1 on go through Ausgaenge with their row number.
    mListAusg->SetZelle(zeile, 0, AusgText(tag));
    AusgZustand[size_t(zeile)] = tag;
    if (zeile == 0)
        Drv->Kuehlung(tag);
    else
        Drv->Ausgaenge(zeile, tag);
}

void Container_MaschEA::ListAusg_MouseUp(int32_t x, int32_t y)
{
    // Both the outputs group and the list itself must be enabled.
    if (!mGrpEA[1]->isEnabled() || !mListAusg->isEnabled())
        return;
    const int32_t zeile = mListAusg->ZeileBei(y);
    // Rows 0..4 in any column are accepted; a negative column is rejected.
    if (zeile < 0 || zeile > 4 || mListAusg->SpalteBei(x) < 0)
        return;
    AusgWahl(zeile);
}

void Container_MaschEA::CButInvPls_MouseUp()
{
    // Needs input allowed by MaschRiegelEingabe and a current machine.
    if (!MaschRiegelEingabe() || !AktMasch)
        return;
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < 2; ++i) {
        MenuEintrag e;
        e.Text = TxtPulsInvert.value(i);
        e.Tag = i;
        e.Haken = AktMasch->InvPls == i;
        menu.push_back(e);
    }
    // Opens at the pointer rather than under a list row.
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    if (tag < 0 || tag > 1)
        return;
    // Only stored and redisplayed here: there is no ConfigUpload, unlike the input settings.
    AktMasch->InvPls = tag;
    AktMasch->DatenAnzeigen();
    MaschGeaendert(true);
}
