/*
 * Renders the file page's preview into a new image on every call. VorschauZeichnen makes
 * ZeichVorschau the current view and points the shared Gr at a Grafik on the new VorschauBild; Gr
 * still points there after the call. It then fits the project area into the canvas, draws plain
 * paths, texts and the special-function drawing in their tool colours, and sets the image as the
 * canvas backdrop. PosAnzeigen writes a view's mouse position into the main window's two position
 * buttons.
 */
#include "drawing/Vorschau.h"

#include "app/Norlu.h"
#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"

#include <QPushButton>

namespace {

constexpr uint32_t Hintergrund = 0xF0F0F0;

std::unique_ptr<Grafik> g_Grafik;

uint32_t WkzFarbe(int32_t nr)
{
    // A negative or too large number, or an empty list slot, falls back to the last colour of
    // WkzFarben.
    if (nr < 0 || nr >= static_cast<int32_t>(WkzListe.size()) || !WkzListe[static_cast<size_t>(nr)])
        return WkzFarben.back();
    return WkzListe[static_cast<size_t>(nr)]->Col();
}

uint32_t WkzFarbe(const std::shared_ptr<ClassWkz> &w)
{
    return w ? w->Col() : WkzFarben.back();
}

} // namespace

void VorschauZeichnen()
{
    if (!ZeichVorschau)
        return;
    AktZeich = ZeichVorschau;
    ClassCanvas *canvas = ZeichVorschau->Canvas;
    if (!canvas)
        return;
    if (!AktPrj) {
        canvas->Invalidate();
        return;
    }
    canvas->setVisible(true);
    const int32_t w = canvas->width();
    const int32_t h = canvas->height();
    if (w <= 0 || h <= 0)
        return;
    // The old Grafik is released before VorschauBild is replaced, since it was built on the
    // previous image.
    g_Grafik.reset();
    VorschauBild = NeuesBild(w, h);
    g_Grafik = std::make_unique<Grafik>(VorschauBild);
    Gr = g_Grafik.get();
    Gr->SetPenSize(1);
    Gr->SetDrawingColor(Hintergrund);
    Gr->FillRectangle(0, 0, w, h);

    const double bw = AktPrj->GroesseX();
    const double bh = AktPrj->GroesseY();
    // A project without area has no scale: the background alone.
    if (bw > 0 && bh > 0) {
        ClassZeich &z = *ZeichVorschau;
        const float sx = static_cast<float>((w - 2) / bw);
        const float sy = static_cast<float>((h - 2) / bh);
        // sx greater than sy means the height limits the scale. The scale then comes from the
        // height, and ZoomOfsLinks centres the area horizontally. Example for the other branch: bw
        // 400, bh 100 on a 402 x 202 canvas gives sx 1 and sy 2, so mmProPix is 400/402, about
        // 0.995, and ZoomOfsOben is 100 + (201 - 100) / 2, about 150, which centres the area
        // vertically.
        if (sx > sy) {
            z.mmProPix = static_cast<float>(bh / h);
            z.ZoomOfsLinks = ZuInt32((bw - static_cast<double>(z.mmProPix) * w) * 0.5);
            z.ZoomOfsOben = AktPrj->GroesseY();
        } else {
            z.mmProPix = static_cast<float>(bw / w);
            z.ZoomOfsLinks = 0;
            z.ZoomOfsOben = ZuInt32(bh + (static_cast<double>(z.mmProPix) * h - bh) * 0.5);
        }
        const double mpp = z.mmProPix;
        const double x0 = z.mm2PixX(0);
        const double y0 = z.mm2PixY(0) - 1;
        const double pw = ZuInt32(bw / mpp);
        // ph is 2 minus the area's height in pixels, so it is negative for any area taller than 2
        // pixels. The rectangle then runs from y0 in negative y direction.
        const double ph = 2 - ZuInt32(bh / mpp);
        Gr->SetDrawingColor(0xFFFFFF);
        Gr->FillRectangle(x0, y0, pw, ph);
        Gr->SetDrawingColor(0x000000);
        Gr->DrawRectangle(x0, y0, pw, ph);

        for (const auto &p : AktPrj->ClsPfad) {
            // Only paths with IstSpezFkt 0 are drawn here; the special-function drawing comes from
            // the PrjPanels callbacks below.
            if (!p || p->IstSpezFkt != 0)
                continue;
            Gr->SetDrawingColor(WkzFarbe(p->WkzNr()));
            p->AnzeigenPfad();
        }
        for (const auto &t : AktPrj->ClsText) {
            if (!t)
                continue;
            Gr->SetDrawingColor(WkzFarbe(t->WkzNr()));
            t->NachZeichnen(*Gr, 0, 0);
        }
        if (AktPrj->HatSpezFkt == 1 || AktPrj->HatSpezFkt == 2) {
            if (PrjPanels.MensurWkz)
                Gr->SetDrawingColor(WkzFarbe(PrjPanels.MensurWkz()));
            if (PrjPanels.MensurAnzeigenFraesbahnen)
                PrjPanels.MensurAnzeigenFraesbahnen(true);
        } else if (AktPrj->HatSpezFkt == 3) {
            if (PrjPanels.GitHalsWkz)
                Gr->SetDrawingColor(WkzFarbe(PrjPanels.GitHalsWkz()));
            if (PrjPanels.GitHalsZeichnen)
                PrjPanels.GitHalsZeichnen(0, 0, true);
        }
    }
    canvas->SetBackdrop(VorschauBild);
}

void PosAnzeigen(const ClassZeich &zeich)
{
    if (!HauptFenster)
        return;
    QPushButton *x = HauptFenster->BLabPos(0);
    QPushButton *y = HauptFenster->BLabPos(1);
    x->setText("X " + MmText2(zeich.MausMmX));
    y->setText("Y " + MmText2(zeich.MausMmY));
    // repaint draws the buttons at once instead of waiting for the event loop, so the position
    // follows the mouse even while the event loop is busy.
    x->repaint();
    y->repaint();
}
