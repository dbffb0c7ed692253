// The frame of the drawing panel: the canvas events, the right-button zoom and
// pan, the wheel, the Escape poll, and the dispatch to the edit functions.

#include "drawing/Container_Zeich.h"

#include "app/Norlu.h"
#include "app/PageMenu.h"
#include "common/ClassCanvas.h"
#include "common/ControlSchrift.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichHilfe.h"
#include "model/project/AnzSchalter.h"
#include "platform/Tastatur.h"

#include <QPushButton>
#include <QTimer>

namespace {

// The modes (values of AktFkt) whose left press is passed on as Down.
bool PressModus(int64_t f)
{
    switch (f) {
    case 4: case 5: case 10: case 11: case 12: case 17: case 20: case 21: case 22: case 23:
    case 27: case 29: case 31: case 35: case 36: case 37: case 38: case 39:
        return true;
    default:
        return false;
    }
}

// A subset of the press modes that also receive Drag once the threshold is passed.
bool DragModus(int64_t f)
{
    switch (f) {
    case 4: case 5: case 12: case 17: case 27: case 31: case 35:
        return true;
    default:
        return false;
    }
}

// The modes that receive Up on a left release. Modes 20 to 23, 29 and 36 to 39 act on the press
// only.
bool ReleaseModus(int64_t f)
{
    switch (f) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 10: case 11: case 12: case 13:
    case 14: case 15: case 17: case 18: case 19: case 26: case 27: case 28: case 31: case 35:
        return true;
    default:
        return false;
    }
}

} // namespace

Container_Zeich::Container_Zeich(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("ContZeich");
    resize(324, 318);
    mCanvZeich = new ClassCanvas(this);
    mCanvZeich->setObjectName("CanvZeich");
    mCanvZeich->setFocusPolicy(Qt::NoFocus);
    // The canvas starts one pixel short of the container; Resized later makes it fill the
    // container.
    mCanvZeich->setGeometry(0, 0, width() - 1, height() - 1);
    mCanvZeich->Paint = [this](Grafik &g) { CanvZeich_Paint(g); };
    mCanvZeich->MouseMove = [this](int32_t x, int32_t y) { CanvZeich_MouseMove(x, y); };
    mCanvZeich->MouseDown = [this](int32_t x, int32_t y) { return CanvZeich_MouseDown(x, y); };
    mCanvZeich->MouseDrag = [this](int32_t x, int32_t y) { CanvZeich_MouseDrag(x, y); };
    mCanvZeich->MouseUp = [this](int32_t x, int32_t y) { CanvZeich_MouseUp(x, y); };
    mCanvZeich->MouseWheel = [this](int32_t x, int32_t y, int32_t dx, int32_t dy) {
        return CanvZeich_MouseWheel(x, y, dx, dy);
    };
    mCanvZeich->MouseExit = [this] { CanvZeich_MouseExit(); };
    mCanvZeich->MouseEnter = [this] { CanvZeich_MouseEnter(); };
    mTimerESC = new QTimer(this);
    // Escape is polled every 100 ms while the timer runs.
    mTimerESC->setInterval(100);
    connect(mTimerESC, &QTimer::timeout, this, [this] { TimerESC_Action(); });
    ContainerSchriftSetzen(this);
}

Container_Zeich::~Container_Zeich() = default;

void Container_Zeich::Resized()
{
    // Before PageMenu exists the size stays unchanged. Afterwards the panel is 125 pixels narrower
    // than PageMenu.
    if (!PageMenu)
        return;
    resize(PageMenu->width() - 125, PageMenu->height());
    mCanvZeich->setGeometry(0, 0, width(), height());
}

void Container_Zeich::FktAufrufen(int32_t code, Grafik *g)
{
    // A call with no context is an event (move, press, drag, release). mHoverFkt records which
    // mode made the last search, so the paint only draws overlays found by the current mode.
    if (!g)
        mHoverFkt = AktFkt;
    // Several modes share a handler, for example 1 with 28 and 10 with 11. An unknown mode does
    // nothing.
    switch (AktFkt) {
    case 1: case 28: FktSortBeliebig(code, g); break;
    case 2: FktZeichneLinie(code, g); break;
    case 3: FktVerbinden(code, g); break;
    case 4: FktSchiebeEndpunkt(code, g); break;
    case 5: FktSchiebePfad(code, g); break;
    case 6: FktLoescheEndpunkt(code, g); break;
    case 7: FktLoeschePfad(code, g); break;
    case 10: case 11: FktHilfsLinie(code, g); break;
    case 12: FktFraesPosSetzen(code, g); break;
    case 13: FktPerforierung(code, g); break;
    case 14: case 15: FktSortVorNachPfad(code, g); break;
    case 17: FktNullpunktSetzen(code, g); break;
    case 18: FktBuendig(code, g); break;
    case 19: FktDaten2D(code, g); break;
    case 20: case 21: FktSortVorWeiter(code, g); break;
    case 22: case 23: FktSortAnfangEnde(code, g); break;
    case 26: FktImpFarbTab(code, g); break;
    case 27: FktSchiebeGruppe(code, g); break;
    case 29: FktKopieren(code, g); break;
    case 31: FktKopiereFenster(code, g); break;
    case 35: FktText(code, g); break;
    case 36: case 37: case 38: FktTextSort(code, g); break;
    case 39: FktTextSortBeliebig(code, g); break;
    default: break;
    }
}

void Container_Zeich::CanvZeich_Paint(Grafik &g)
{
    ClassZeich *z = AktZeich;
    if (FokusAktiv || !z)
        return;
    // While a zoom window is dragged, the paint draws only its black frame from the press to the
    // mouse.
    if (z->ZoomKey == enMaus::ZoomFenster) {
        g.SetDrawingColor(0);
        z->Z_MausFenster(g);
        return;
    }
    // The pan line went into the picture as the mouse moved; a pending right
    // click draws nothing. The paint changes no state, so a repaint between a
    // right press and its release cannot lose the click.
    if (z->ZoomKey != enMaus::Keine)
        return;
    // What the overlay shows was found by this mode's own hover or drag.
    if (mHoverFkt != AktFkt)
        return;
    // Colour and pen are reset so that the mode's overlay does not inherit what the last drawing
    // left set.
    g.SetDrawingColor(0);
    g.SetPenSize(1);
    FktAufrufen(z->MausKey, &g);
}

void Container_Zeich::CanvZeich_MouseMove(int32_t x, int32_t y)
{
    ClassZeich *z = AktZeich;
    if (FokusAktiv || !z)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    // Only clears the mark; the result is not needed here.
    z->MausBewegt();
    // During a right-button gesture only the position is shown. With an edit mode active, its
    // hover runs with Move and the overlay is repainted.
    if (z->ZoomKey != enMaus::Keine) {
        PosAnzeigen(*z);
        z->MausKey = enMaus::Keine;
    } else if (AktFkt != 0) {
        z->MausKey = enMaus::Move;
        FktAufrufen(enMaus::Move, nullptr);
        mCanvZeich->Invalidate();
    } else {
        PosAnzeigen(*z);
        z->ZoomKey = enMaus::Keine;
    }
}

bool Container_Zeich::CanvZeich_MouseDown(int32_t x, int32_t y)
{
    ClassZeich *z = AktZeich;
    // While focus is active, the click only removes focus and does nothing else.
    if (FokusAktiv) {
        FokusLoeschen();
        return false;
    }
    if (!z)
        return false;
    const bool rechts = mCanvZeich->RechteTaste();
    // The press acts where it is: a mouse arrives by moving there, touch and
    // synthesized input may not, so the hover runs here first.
    if (x != z->MausPixX() || y != z->MausPixY()) {
        // A right press only moves the stored position, so no edit mode's hover reacts to it.
        if (rechts) {
            z->SetMausPixX(x);
            z->SetMausPixY(y);
        } else {
            CanvZeich_MouseMove(x, y);
        }
    }
    PosAnzeigen(*z);
    // The press point is saved in pixels and µm, which the drag threshold, zoom window and pan
    // measure from.
    z->MausDownPixX = z->MausPixX();
    z->MausDownPixY = z->MausPixY();
    z->MausDownMmX = z->MausMmX;
    z->MausDownMmY = z->MausMmY;
    Drag = false;
    mDragBekannt = false;
    z->MausBewegt();
    if (rechts) {
        // Ctrl with the right button pans. Otherwise it is a zoom click that a drag can turn into
        // a zoom window.
        z->ZoomKey = CtrlUnten() ? enMaus::ZoomPan : enMaus::ZoomKlick;
        z->MausKey = enMaus::Keine;
        return true;
    }
    if (PressModus(AktFkt))
        FktAufrufen(enMaus::Down, nullptr);
    return true;
}

void Container_Zeich::CanvZeich_MouseDrag(int32_t x, int32_t y)
{
    ClassZeich *z = AktZeich;
    if (!z)
        return;
    z->SetMausPixX(x);
    z->SetMausPixY(y);
    // Nothing happens until the mouse is more than 6 pixels from the press. Once Drag is set,
    // coming back within that distance still counts as dragging.
    if (!z->MausDragStart() && !Drag)
        return;
    // A repeated event at the same position is ignored.
    if (mDragBekannt && x == mDragX && y == mDragY)
        return;
    mDragX = x;
    mDragY = y;
    mDragBekannt = true;
    Drag = true;
    switch (z->ZoomKey) {
    case enMaus::ZoomKlick:
        PosAnzeigen(*z);
        if (z->MausDragStart())
            z->ZoomKey = enMaus::ZoomFenster;
        z->MausKey = enMaus::Keine;
        break;
    case enMaus::ZoomFenster:
        PosAnzeigen(*z);
        mCanvZeich->Invalidate();
        z->MausKey = enMaus::Keine;
        break;
    case enMaus::ZoomPan:
        PosAnzeigen(*z);
        // Into the view's own picture only; the lines stay until the release redraws.
        if (Gr && z->PicZeich && Gr->Bild() == z->PicZeich)
            z->Z_CursorLinieOfs();
        mCanvZeich->Invalidate();
        z->MausKey = enMaus::Keine;
        break;
    default:
        // A left drag clears any gesture key and reaches only the modes listed in DragModus.
        z->ZoomKey = enMaus::Keine;
        if (DragModus(AktFkt)) {
            z->MausKey = enMaus::Drag;
            FktAufrufen(enMaus::Drag, nullptr);
            mCanvZeich->Invalidate();
        }
        break;
    }
}

void Container_Zeich::CanvZeich_MouseUp(int32_t, int32_t)
{
    ClassZeich *z = AktZeich;
    if (!z) {
        Drag = false;
        return;
    }
    // The gesture key is read and cleared first, so no path leaves a gesture behind.
    const int32_t zoom = z->ZoomKey;
    z->ZoomKey = enMaus::Keine;
    if (zoom == enMaus::ZoomKlick) {
        // A right click zooms to the text under the mouse. Failing that, it zooms to the nearest
        // vertex of the active group, point paths included, but only within SnapRadius. With
        // neither, it zooms to the whole project.
        z->Z_FangeNaechsterText(Anz.TextWahl);
        if (z->TextNr >= 0 && z->CText) {
            ZoomAnpassen(z->CText->CDimKontur);
        } else {
            z->Z_FangeNaechsterVec(false, true, true);
            if (z->PfadNr < 0 || !z->CPfad || z->MinAbst > z->SnapRadius)
                ZoomProjekt();
            else
                ZoomAnpassen(z->CPfad->CDimKontur);
        }
    } else if (zoom == enMaus::ZoomFenster) {
        z->Z_ZoomMaus();
    } else if (zoom == enMaus::ZoomPan) {
        z->Z_Pan();
    }
    if (zoom == enMaus::ZoomKlick || zoom == enMaus::ZoomFenster || zoom == enMaus::ZoomPan) {
        ZeichnungAktualisieren();
        // The searches of the zoom are no edit function's pick, and the
        // scale has changed: the next click needs a hover first.
        z->PfadNr = -1;
        z->VecNr = -1;
        z->TextNr = -1;
        mHoverFkt = -1;
    } else if (!mCanvZeich->RechteTaste() && ReleaseModus(AktFkt)) {
        // A right release after Escape ended its gesture is no click.
        FktAufrufen(enMaus::Up, nullptr);
    }
    Drag = false;
}

// Only the vertical delta zooms, and every path returns false. Text mode gets Abbruch after each
// wheel zoom.
bool Container_Zeich::CanvZeich_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    ClassZeich *z = AktZeich;
    if (deltaY == 0 || !z)
        return false;
    z->Z_ZoomRad(x, y, deltaY);
    ZeichnungAktualisieren();
    if (AktFkt == enFkt::Text)
        FktText(enMaus::Abbruch, nullptr);
    return false;
}

void Container_Zeich::CanvZeich_MouseExit()
{
    ClassZeich *z = AktZeich;
    if (FokusAktiv || !z)
        return;
    FokusLoeschen();
    switch (AktFkt) {
    // On leaving, each mode restores its data panel or cancels its gesture.
    case 18:
    case 19:
        AktPfadDatenAnzeigen(true);
        break;
    case 17:
        if (AktPrj)
            AktPrj->DatenAnzeigen();
        break;
    case 27:
        ZeichnungAktualisieren();
        if (AktGrp)
            AktGrp->DatenAnzeigen(true);
        break;
    case 2:
        FktZeichneLinie(enMaus::Abbruch, nullptr);
        break;
    case 31:
        KopierMarkenLoeschen();
        break;
    case 35:
        ZeichnungAktualisieren();
        // Mode 35 redraws, then frames the active text with colour 0 directly in Gr and shows the
        // picture.
        if (AktText && Gr) {
            AktText->CDimKontur.ZeichneRahmen(0);
            z->Z_Fertig();
        }
        TextDatenZeigen(AktText);
        FktText(enMaus::Abbruch, nullptr);
        break;
    default:
        break;
    }
    // Nothing picked stays behind, unless a held press still needs it.
    if (!mCanvZeich->MausGedrueckt()) {
        z->PfadNr = -1;
        z->VecNr = -1;
        z->TextNr = -1;
        mHoverFkt = -1;
    }
    z->MausKey = enMaus::Keine;
    mCanvZeich->Invalidate();
}

void Container_Zeich::CanvZeich_MouseEnter()
{
    // On entry, each listed mode's gesture is cancelled, whatever AktFkt is.
    if (FokusAktiv)
        return;
    FktDaten2D(enMaus::Abbruch, nullptr);
    FktEngstelle(enMaus::Abbruch, nullptr);
    FktFraesPosSetzen(enMaus::Abbruch, nullptr);
    FktSchiebePfad(enMaus::Abbruch, nullptr);
    FktVerbinden(enMaus::Abbruch, nullptr);
    FktNullpunktSetzen(enMaus::Abbruch, nullptr);
    FktZeichneLinie(enMaus::Abbruch, nullptr);
    FktSchiebeGruppe(enMaus::Abbruch, nullptr);
    FktText(enMaus::Abbruch, nullptr);
}

void Container_Zeich::TimerESC_Action()
{
    // Does nothing unless Escape is held at this tick.
    if (!TasteUnten(TasteEsc))
        return;
    switch (AktFkt) {
    case 2:
        FktZeichneLinie(enMaus::Abbruch, nullptr);
        break;
    case 3:
        FktVerbinden(enMaus::Abbruch, nullptr);
        break;
    // The sorting modes reset the sort number, leave the mode by setting AktFkt to 0, and redraw.
    case 1:
    case 28:
        Anz.SortNr = 0;
        UiRuf(ZeichPanels.SortIndexButSort, -1);
        AktFkt = 0;
        ZeichnungAktualisieren();
        break;
    case 31:
        KopierMarkenLoeschen();
        break;
    default:
        break;
    }
    // Whatever the mode, the gesture keys and the view's picks are cleared.
    if (ClassZeich *z = AktZeich) {
        z->MausKey = enMaus::Keine;
        z->ZoomKey = enMaus::Keine;
        z->PfadNr = -1;
        z->VecNr = -1;
        z->TextNr = -1;
    }
    // The picks the presses of the sorting and the group move act on go with
    // the view's; a group already grabbed still moves at the release.
    mSort.AnfangEndePfadNr = -1;
    mSort.VorWeiterPfadNr = -1;
    mLinie.FangTyp = 0;
    if (!mCanvZeich->MausGedrueckt())
        mSchiebeGrp.Grp.reset();
    mHoverFkt = -1;
    UiRuf(ZeichPanels.SortIndexButSort, -1);
    mCanvZeich->Invalidate();
}

void Container_Zeich::MausFangAnzeigen(int32_t x, int32_t y)
{
    if (!HauptFenster)
        return;
    // Writes the given position in both position labels of the main window.
    HauptFenster->BLabPos(0)->setText("X " + MmText2(x));
    HauptFenster->BLabPos(1)->setText("Y " + MmText2(y));
    HauptFenster->BLabPos(1)->update();
}

void Container_Zeich::PfadGeaendert(const std::shared_ptr<ClassPfad> &pfad, bool listeGeaendert)
{
    // Without a project or a path nothing changes.
    if (!AktPrj || !pfad)
        return;
    AktPfad = pfad;
    // Renumbers only when the list itself changed, then recomputes from the path outward: the path
    // and its milling path, its group's bounds, then the project's bounds and its data-change
    // handling.
    if (listeGeaendert)
        AktPrj->NummerierePfade();
    pfad->Init();
    pfad->BerechneFrsBahn();
    if (auto g = GruppeAn(pfad->GrpNr))
        g->MinMaxErmitteln();
    AktPrj->MinMaxErmitteln();
    AktPrj->DatenAenderungMitWkz(true);
    UiRuf(PrjPanels.ProjektDatenAnzeigen);
}

// Takes both arguments and does nothing, so the cancel call in CanvZeich_MouseEnter has no effect.
void Container_Zeich::FktEngstelle(int32_t, Grafik *)
{
}
