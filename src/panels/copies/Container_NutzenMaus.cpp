// The mouse on the copies sheet: the hover marks the element nearest to the
// mouse, the press grabs it, the drag shows the change and the release writes
// it. Hit tests are in canvas pixels without a capture radius; a candidate
// wins only when strictly nearer, so the first one tested wins a tie.

#include "panels/copies/Container_Nutzen.h"

#include "common/Arithmetik.h"
#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzenBogen.h"
#include "panels/copies/Container_NutzEinteil.h"
#include "panels/copies/Container_NutzNullp.h"
#include "platform/Tastatur.h"
#include "storage/Geaendert.h"

#include <QLineEdit>

namespace {

// The same orange as the sheet picture's copies, because the copy pick draws into that same
// picture.
constexpr uint32_t Orange = 0xFF8000;

// The nearest of the points tested so far.
struct Naechster
{
    int32_t Abstand = INT32_MAX;
    int32_t Nr = -1;
    int32_t Spot = SpotNutzen;

    // A strictly smaller distance is required to replace the current best. If a copy point and its
    // SpotX handle both lie 5 px away, the copy point tested first stays, with Spot SpotNutzen.
    void Pruefen(int32_t mx, int32_t my, int32_t px, int32_t py, int32_t nr, int32_t spot)
    {
        const int32_t d = ::Abstand(mx, my, px, py);
        if (d < Abstand) {
            Abstand = d;
            Nr = nr;
            Spot = spot;
        }
    }
};

} // namespace

// Records the press point in pixels and sheet units; Paint's measuring and edge lines start from
// it. A right click shows the whole sheet, and a press while FokusAktiv only clears the focus.
// Pages 1 and 2 stop after recording. On page 0, Shift starts measuring, a copy marked by the
// hover stays as it is for the drag, and an edge handle turns into its drag state.
bool Container_Nutzen::CanvGesMat_MouseDown(int32_t x, int32_t y)
{
    if (!ZeichNutzen || !AktPrj)
        return false;
    if (FokusAktiv) {
        FokusLoeschen();
        return false;
    }
    ClassZeich &z = *ZeichNutzen;
    z.SetMausPixX(x);
    z.SetMausPixY(y);
    z.MausDownPixX = z.MausPixX();
    z.MausDownPixY = z.MausPixY();
    z.MausDownMmX = z.MausMmX;
    z.MausDownMmY = z.MausMmY;
    if (mCanvGesMat->RechteTaste()) {
        ZoomVoll();
        return false;
    }
    if (Seite() != 0)
        return true;
    if (ShiftUnten()) {
        z.NutzNr = -1;
        z.NutzenSpot = SpotNutzen;
        z.MausKey = enMaus::Messen;
        if (ContNutzEinteil) {
            // The measure field starts at 0.00 and stays editable while measuring; MouseUp makes
            // it read-only again.
            ContNutzEinteil->TextMessen()->setText("0.00");
            ContNutzEinteil->TextMessen()->setReadOnly(false);
        }
        mCanvGesMat->Invalidate();
        return true;
    }
    if (z.NutzNr >= 0)
        return true;
    // The drag starts from the current sheet size, so a release without movement passes back the
    // unchanged value.
    if (z.MausKey == enMaus::MatX) {
        z.GesMatX = AktPrj->GesMat[0];
        z.MausKey = enMaus::MatXZiehen;
    } else if (z.MausKey == enMaus::MatY) {
        z.GesMatY = AktPrj->GesMat[1];
        z.MausKey = enMaus::MatYZiehen;
    }
    return true;
}

// On the zero-point page a release applies the free zero point or the picked copy. Either one
// marks the project changed, shows the layout again and redraws the sheet. With neither, it
// returns and leaves MausKey untouched. On page 0 the release either finishes a sheet-edge drag or
// measurement, or passes the grabbed copy handle to NutzSpotLoslassen.
void Container_Nutzen::CanvGesMat_MouseUp(int32_t, int32_t)
{
    if (!ZeichNutzen || !AktPrj)
        return;
    ClassZeich &z = *ZeichNutzen;
    if (Seite() == 2) {
        bool geaendert = false;
        // The free point shown while placing it becomes the zero point.
        if (z.MausKey == enMaus::NullpSetzen && AktFkt == FktNullpunktSetzen) {
            AktPrj->NullpunktPos(NeueNullpPos);
            AktFkt = 0;
            geaendert = true;
        }
        // The index is checked against LastNutz, so a mark left over from a larger layout writes
        // nothing.
        if (z.NutzNr >= 0 && z.NutzNr <= AktPrj->LastNutz()) {
            if (ContNutzNullp)
                ContNutzNullp->SetIndexButNullpNutzNr(0);
            AktPrj->NullpNutzNr = z.NutzNr;
            geaendert = true;
        }
        if (!geaendert)
            return;
        if (ContNutzNullp)
            ContNutzNullp->CanvNullpunkt()->Invalidate();
        PrjGeaendert(true);
        DatenAnzeigen();
        GesMatAnzeigen();
        z.MausKey = enMaus::Keine;
        return;
    }
    // Edge drags pass axis 0 or 1 with the dragged value to NutzGesMatLoslassen. Measuring and
    // every other state pass axis -1 with value 0.
    if (z.NutzNr < 0 || !z.CNutz) {
        int32_t achse = -1;
        int32_t wert = 0;
        if (z.MausKey == enMaus::MatXZiehen) {
            achse = 0;
            wert = z.GesMatX;
        } else if (z.MausKey == enMaus::MatYZiehen) {
            achse = 1;
            wert = z.GesMatY;
        } else if (z.MausKey == enMaus::Messen) {
            z.MausKey = enMaus::Keine;
            if (ContNutzEinteil)
                ContNutzEinteil->TextMessen()->setReadOnly(true);
        }
        NutzGesMatLoslassen(achse, wert);
        z.MausKey = enMaus::Keine;
        return;
    }
    // The release acts on the copy marked when the button went down; the layout may replace it.
    const std::shared_ptr<ClassNutzen> k = z.CNutz;
    // The handle is copied and MausKey cleared before the call, so NutzSpotLoslassen works on the
    // grabbed copy and handle even if it changes the view's fields. The shared_ptr copy keeps the
    // object alive through that call.
    const int32_t spot = z.NutzenSpot;
    z.MausKey = enMaus::Keine;
    NutzSpotLoslassen(*k, spot, z.OfsMmX(), z.OfsMmY());
}

void Container_Nutzen::CanvGesMat_MouseEnter()
{
    if (FokusAktiv)
        return;
    FokusLoeschen();
    // A large project takes long to draw: only a picture with pick marks, or one
    // left behind while the page did not show, is drawn again.
    if (!mBildAktuell)
        GesMatAnzeigen();
}

// Clears the mark and the mouse state, so the repaint leaves no overlay behind once the mouse has
// left the canvas.
void Container_Nutzen::CanvGesMat_MouseExit()
{
    if (FokusAktiv || !ZeichNutzen)
        return;
    FokusLoeschen();
    ZeichNutzen->NutzNr = -1;
    ZeichNutzen->MausKey = enMaus::Keine;
    mCanvGesMat->Invalidate();
}

// Every move clears the mark first, so a hover that finds nothing leaves nothing marked. The hover
// functions set the mark again when they find something.
void Container_Nutzen::CanvGesMat_MouseMove(int32_t x, int32_t y)
{
    if (FokusAktiv || !ZeichNutzen || !AktPrj)
        return;
    ClassZeich &z = *ZeichNutzen;
    z.SetMausPixX(x);
    z.SetMausPixY(y);
    z.NutzNr = -1;
    z.NutzenSpot = SpotNutzen;
    if (Seite() == 2)
        HoverNullpunkt(x, y);
    else
        HoverEinteilung(x, y);
}

// Works in two modes chosen by AktFkt. The copy pick marks the copy whose point is nearest. The
// free zero point (NullpunktTyp 9 with FktNullpunktSetzen) follows the mouse. In any other case
// only the position labels change.
void Container_Nutzen::HoverNullpunkt(int32_t x, int32_t y)
{
    ClassZeich &z = *ZeichNutzen;
    ClassPrj &prj = *AktPrj;
    MausPosAnzeigen(z.MausMmX, z.MausMmY);
    if (AktFkt == FktNutzenWahl) {
        Naechster n;
        for (size_t i = 0; i < prj.ClsNutz.size(); ++i) {
            const ClassNutzen &k = *prj.ClsNutz[i];
            n.Pruefen(x, y, z.mm2PixX(k.XS), z.mm2PixY(k.YS), static_cast<int32_t>(i), SpotNutzen);
        }
        // Every copy locked: nothing to pick, and the release changes nothing.
        if (n.Nr < 0) {
            z.MausKey = enMaus::Keine;
            mCanvGesMat->Invalidate();
            return;
        }
        const auto &k = prj.ClsNutz[static_cast<size_t>(n.Nr)];
        z.CNutz = k;
        z.NutzNr = n.Nr;
        MausPosAnzeigen(k->XS, k->YS);
        // Drawing the same copy orange again would change no pixel.
        if (mOrangeNutzen != k.get() && Gr && ZeichNutzen->PicZeich && Gr->Bild() == ZeichNutzen->PicZeich) {
            AktZeich = ZeichNutzen;
            k->AnzeigenNutzenPrj(*Gr, 0, 0, Orange);
            mOrangeNutzen = k.get();
            mBildAktuell = false;
        }
        z.MausKey = enMaus::NullpNutzen;
        mCanvGesMat->Invalidate();
        return;
    }
    // With Ctrl held, the point snaps to a helper line first. Failing that, it snaps to the
    // nearest copy vector when Z_FangeNaechstNutzVec finds a path (PfadNr >= 0).
    if (prj.NullpunktTyp == 9 && AktFkt == FktNullpunktSetzen) {
        NeueNullpPos = {z.MausMmX, z.MausMmY};
        if (CtrlUnten() && !z.Z_FangeHilfslinien(NeueNullpPos)) {
            z.Z_FangeNaechstNutzVec();
            if (z.PfadNr >= 0)
                NeueNullpPos = z.NutzenFang;
        }
        // The result is clamped into the sheet; for a sheet 3000 wide, a mouse at X -150 gives X
        // 0. MausKey NullpSetzen then lets MouseUp write the point.
        NeueNullpPos.X = Begrenze(NeueNullpPos.X, 0, prj.GesMat[0]);
        NeueNullpPos.Y = Begrenze(NeueNullpPos.Y, 0, prj.GesMat[1]);
        if (ContNutzNullp) {
            ContNutzNullp->TextNullpPos(0)->setText(MmText2(NeueNullpPos.X));
            ContNutzNullp->TextNullpPos(1)->setText(MmText2(NeueNullpPos.Y));
        }
        z.MausKey = enMaus::NullpSetzen;
        mCanvGesMat->Invalidate();
    }
}

// Used on pages 0 and 1; Shift only shows the mouse position, for measuring. Every copy's point is
// tested. Page 0 also tests each copy's handles, 13 px below the point for Spot bit 1 and 13 px
// left of it for bit 2. The two edge handles win only when strictly nearer than the best copy, and
// the right edge is tested first. For example, with the nearest copy at 20 px and both edge
// handles at 15 px, the right edge wins.
void Container_Nutzen::HoverEinteilung(int32_t x, int32_t y)
{
    ClassZeich &z = *ZeichNutzen;
    const ClassPrj &prj = *AktPrj;
    const bool einteilen = Seite() == 0;
    if (ShiftUnten()) {
        MausPosAnzeigen(z.MausMmX, z.MausMmY);
        z.MausKey = enMaus::Keine;
        mCanvGesMat->Invalidate();
        return;
    }
    Naechster n;
    const auto &liste = NutzBogen.ClsNutzen;
    for (size_t i = 0; i < liste.size(); ++i) {
        const ClassNutzen &k = *liste[i];
        const int32_t px = z.mm2PixX(k.XS);
        const int32_t py = z.mm2PixY(k.YS);
        const auto nr = static_cast<int32_t>(i);
        n.Pruefen(x, y, px, py, nr, SpotNutzen);
        if (einteilen && (k.Spot & 1))
            n.Pruefen(x, y, px, py + 13, nr, SpotX);
        if (einteilen && (k.Spot & 2))
            n.Pruefen(x, y, px - 13, py, nr, SpotY);
    }
    const int32_t w = prj.GesMat[0];
    const int32_t h = prj.GesMat[1];
    const int32_t xr = z.mm2PixX(w), yr = z.mm2PixY(h / 2);
    const int32_t xo = z.mm2PixX(w / 2), yo = z.mm2PixY(h);
    int32_t kante = -1; // 0 right edge, 1 top edge
    int32_t best = n.Abstand;
    if (const int32_t d = Abstand(x, y, xr, yr); d < best) {
        best = d;
        kante = 0;
    }
    if (Abstand(x, y, xo, yo) < best)
        kante = 1;
    // On the order page, a nearest edge handle marks nothing, not even a copy that was found.
    if (kante >= 0) {
        // The order page offers no edge handle, and marks nothing then.
        if (einteilen) {
            MausPosAnzeigen(kante == 0 ? w : w / 2, kante == 0 ? h / 2 : h);
            // Paint's MatX/MatY line runs from the mouse to this handle point. MouseDown later
            // replaces it with the press point.
            z.MausDownPixX = kante == 0 ? xr : xo;
            z.MausDownPixY = kante == 0 ? yr : yo;
            z.MausKey = kante == 0 ? enMaus::MatX : enMaus::MatY;
        }
    } else if (n.Nr >= 0) {
        const auto &k = liste[static_cast<size_t>(n.Nr)];
        MausPosAnzeigen(k->XS, k->YS);
        z.CNutz = k;
        z.NutzNr = n.Nr;
        z.NutzenSpot = n.Spot;
        z.MausKey = enMaus::Nutzen;
    }
    mCanvGesMat->Invalidate();
}

// Pages 1 and 2 only repaint, which moves Paint's overlay. On page 0 the drag moves a copy's
// handle, measures, or drags a sheet edge.
void Container_Nutzen::CanvGesMat_MouseDrag(int32_t x, int32_t y)
{
    if (!ZeichNutzen || !AktPrj)
        return;
    ClassZeich &z = *ZeichNutzen;
    z.SetMausPixX(x);
    z.SetMausPixY(y);
    const int32_t dx = z.OfsMmX();
    const int32_t dy = z.OfsMmY();
    if (Seite() != 0) {
        mCanvGesMat->Refresh();
        return;
    }
    // When MausDragStart is true, a marked copy's X or Y handle switches to SpotZiehen, and Paint
    // shifts the copy's picture. The copy's own point (SpotNutzen) keeps only its line to the
    // mouse.
    if (z.NutzNr >= 0 && z.CNutz && z.MausDragStart()) {
        if (z.NutzenSpot == SpotX) {
            z.MausKey = enMaus::SpotZiehen;
            MausPosAnzeigen(AddWrap(z.CNutz->XS, dx), KeinWert);
        } else if (z.NutzenSpot == SpotY) {
            z.MausKey = enMaus::SpotZiehen;
            MausPosAnzeigen(KeinWert, AddWrap(z.CNutz->YS, dy));
        }
    } else if (z.MausKey == enMaus::Messen) {
        MausPosAnzeigen(z.MausMmX, z.MausMmY);
        if (ContNutzEinteil) {
            QLineEdit *t = ContNutzEinteil->TextMessen();
            t->setText(MmText2(Abstand(0, 0, dx, dy)));
            t->deselect();
            t->repaint();
        }
    } else if (z.MausKey == enMaus::MatXZiehen || z.MausKey == enMaus::MatYZiehen) {
        const int32_t achse = z.MausKey == enMaus::MatXZiehen ? 0 : 1;
        // NutzGesMatGezogen turns the drag offset on one axis into the new sheet size. That size
        // is kept in GesMatX/GesMatY for Paint's edge line and for MouseUp.
        const int32_t wert = NutzGesMatGezogen(achse, achse == 0 ? dx : dy);
        (achse == 0 ? z.GesMatX : z.GesMatY) = wert;
        if (ContNutzEinteil) {
            ContNutzEinteil->TextGesMat(achse)->setText(MmText2(wert));
            ContNutzEinteil->TextGesMat(achse)->repaint();
        }
        MausPosAnzeigen(achse == 0 ? wert : KeinWert, achse == 1 ? wert : KeinWert);
    }
    mCanvGesMat->Refresh();
}
