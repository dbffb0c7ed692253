// The slots drawn: the fret board of the generator's page, and the slots in
// the project drawings, the milling views and the copies sheet.

#include "panels/generators/ClassMensur.h"

#include "common/ClassCanvas.h"
#include "common/UiRuf.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"

#include <QImage>

namespace {

// Colour of the outline that shows the tool's width around each slot.
constexpr uint32_t Fussabdruck = 0xC0C0C0;

void Abgeben()
{
    UiRuf(WartenThreadsPoll);
}

// The last fret board and the context that drew it; Gr stays on it until
// another drawing starts.
std::shared_ptr<QImage> PicMensur;
// Owns the drawing context; Gr may point at it, so Gr is cleared before the context is replaced.
std::unique_ptr<Grafik> GrMensur;

} // namespace

// Draws the fret board into a new image the size of ZeichMensur's canvas and makes that image the
// backdrop. It also sets the drawing's scale and offsets, makes it AktZeich and makes the new
// context Gr.
void ClassMensur::AnzeigenImCont()
{
    if (!ZeichMensur || !ZeichMensur->Canvas || !AktPrj)
        return;
    ClassZeich &z = *ZeichMensur;
    AktZeich = &z;
    const int32_t w = z.Canvas->width();
    const int32_t h = z.Canvas->height();
    if (w <= 0 || h <= 0)
        return;
    // Gr must not keep pointing into the context that the next line frees.
    if (Gr == GrMensur.get())
        Gr = nullptr;
    GrMensur.reset();
    PicMensur = NeuesBild(w, h);
    GrMensur = std::make_unique<Grafik>(PicMensur);
    Gr = GrMensur.get();
    Grafik &g = *GrMensur;

    const double gx = AktPrj->GroesseX();
    const double gy = AktPrj->GroesseY();
    // The extra 10000 gives the board a margin of 5000 on each side, matching the -5000 and +5000
    // offsets below.
    const double b = gx + 10000;
    const double t = gy + 10000;
    g.SetDrawingColor(FarbeTransp);
    g.FillRectangle(0, 0, w, h);
    g.SetDrawingColor(0x000000);
    g.DrawRectangle(0, 0, w - 1, h - 1);
    g.SetPenSize(1);

    const float sx = static_cast<float>((w - 2) / b);
    const float sy = static_cast<float>((h - 2) / t);
    // The axis with the smaller scale sets mmProPix and the other axis is centred. For example, w
    // 500 and h 200 with a 90000 by 40000 board give sx 0.00498 > sy 0.00396, so mmProPix is 250
    // and ZoomOfsLinks is -5000 + (100000 - 125000) * 0.5 = -17500.
    if (sx > sy) {
        z.mmProPix = static_cast<float>(t / h);
        z.ZoomOfsLinks = ZuInt32(-5000 + (b - z.mmProPix * static_cast<double>(w)) * 0.5);
        z.ZoomOfsOben = ZuInt32(gy + 5000);
    } else {
        z.mmProPix = static_cast<float>(b / w);
        z.ZoomOfsLinks = -5000;
        z.ZoomOfsOben = ZuInt32(gy + 5000 + (z.mmProPix * static_cast<double>(h) - t) * 0.5);
    }
    const double mpp = z.mmProPix;

    g.SetDrawingColor(0x808080);
    g.DrawRectangle(z.mm2PixX(0) - 1, z.mm2PixY(0), gx / mpp + 2, -(gy / mpp));

    const int32_t radius = CWkz ? CWkz->Radius : 0;
    // The tool radius in pixels, or 0 without a tool.
    const int32_t r = ZuInt32(radius / mpp);
    const int32_t y1 = z.mm2PixY(RandUntenOben);
    const int32_t y2 = z.mm2PixY(SubWrap(AktPrj->GroesseY(), RandUntenOben));
    // The outline box reaches one radius past each slot end.
    const int32_t f1 = z.mm2PixY(SubWrap(RandUntenOben, radius));
    const int32_t f2 = z.mm2PixY(AddWrap(SubWrap(AktPrj->GroesseY(), RandUntenOben), radius));
    for (const StrucMensur &s : MensPos) {
        const int32_t x = z.mm2PixX(s.Pos);
        g.SetDrawingColor(Fussabdruck);
        g.DrawLine(x - r, f1, x - r, f2);
        g.DrawLine(x + r, f1, x + r, f2);
        g.DrawLine(x - r, f1, x + r, f1);
        g.DrawLine(x - r, f2, x + r, f2);
        // The slot line is drawn in the tool's colour, or in 0 without a tool.
        g.SetDrawingColor(CWkz ? CWkz->Col() : 0);
        g.DrawLine(x, y1, x, y2);
        Abgeben();
    }
    z.Canvas->SetBackdrop(PicMensur);
}

// Draws the slots into the current context Gr, offset in project units; without Gr, AktZeich or a
// project nothing is drawn.
void ClassMensur::AnzeigenFraesbahnen(int32_t ofsX, int32_t ofsY, bool mitFarbe) const
{
    if (!Gr || !AktZeich || !AktPrj)
        return;
    Grafik &g = *Gr;
    const ClassZeich &z = *AktZeich;
    g.SetPenSize(1);
    const int32_t radius = CWkz ? CWkz->Radius : 0;
    const int32_t r = ZuInt32(radius / static_cast<double>(z.mmProPix));
    const int32_t gy = AktPrj->GroesseY();
    const int32_t y1 = z.mm2PixY(AddWrap(RandUntenOben, ofsY));
    const int32_t y2 = z.mm2PixY(AddWrap(SubWrap(gy, RandUntenOben), ofsY));
    const int32_t f1 = z.mm2PixY(AddWrap(SubWrap(RandUntenOben, radius), ofsY));
    const int32_t f2 = z.mm2PixY(AddWrap(AddWrap(SubWrap(gy, RandUntenOben), radius), ofsY));
    for (const StrucMensur &s : MensPos) {
        const int32_t x = z.mm2PixX(AddWrap(s.Pos, ofsX));
        // The tool outlines are drawn only when FrsBahnAlle is on.
        if (Anz.FrsBahnAlle) {
            g.SetDrawingColor(Fussabdruck);
            g.DrawLine(x - r, f1, x - r, f2);
            g.DrawLine(x + r, f1, x + r, f2);
            g.DrawLine(x - r, f1, x + r, f1);
            g.DrawLine(x - r, f2, x + r, f2);
        }
        // Without colour, the slot lines keep whatever colour g has.
        if (mitFarbe && CWkz)
            g.SetDrawingColor(CWkz->Col());
        g.DrawLine(x, y1, x, y2);
        Abgeben();
    }
}

// Draws each slot as a line from the top margin to the bottom margin, in project units plus the
// offset, through the drawing's Z_LiniePosToPos into the given g rather than Gr. No tool outlines
// are drawn.
void ClassMensur::NachZeichnen(Grafik &g, int32_t ofsX, int32_t ofsY, bool mitFarbe) const
{
    if (!AktZeich || !AktPrj)
        return;
    if (mitFarbe && CWkz)
        g.SetDrawingColor(CWkz->Col());
    const int32_t oben = AddWrap(SubWrap(AktPrj->GroesseY(), RandUntenOben), ofsY);
    const int32_t unten = AddWrap(RandUntenOben, ofsY);
    for (const StrucMensur &s : MensPos) {
        const int32_t x = AddWrap(s.Pos, ofsX);
        AktZeich->Z_LiniePosToPos(g, PosStruct{x, oben}, PosStruct{x, unten});
        Abgeben();
    }
}
