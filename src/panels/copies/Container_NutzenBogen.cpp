// The copies page's sheet: the picture of the material with every copy, the
// zoom, the overlay the hover and the drag leave, and the position labels.

#include "panels/copies/Container_Nutzen.h"

#include "app/Norlu.h"
#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "model/project/ClassNutzen.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzenBogen.h"

#include <QImage>
#include <QPushButton>

namespace {

// Black draws the sheet outline, the order numbers and every overlay line, orange the copies'
// content, and green and red the order path's segments.
constexpr uint32_t Schwarz = 0x000000;
constexpr uint32_t Orange = 0xFF8000;
constexpr uint32_t Gruen = 0x009900;
constexpr uint32_t Rot = 0xF81818;

} // namespace

namespace {

// Builds the view window for the whole sheet: the sheet runs from 0 to GesMat on each axis, and
// 2000 is added on every side, which is the 2 mm that BogenFenster names. The far edges are summed
// in 64 bits and clamped by Int32Begrenzt, so a sheet near the Int32 limit cannot overflow. For
// example, a 3000 x 2000 sheet gives Links -2000, Unten -2000, Rechts 5000 and Oben 4000.
ClassMinMax GanzerBogen(const ClassPrj &prj)
{
    ClassMinMax f;
    f.Links = -2000;
    f.Unten = -2000;
    f.Rechts = Int32Begrenzt(static_cast<int64_t>(prj.GesMat[0]) + 2000);
    f.Oben = Int32Begrenzt(static_cast<int64_t>(prj.GesMat[1]) + 2000);
    return f;
}

} // namespace

// Only sets the window and draws nothing. ZoomVoll follows it with GesMatAnzeigen.
void Container_Nutzen::BogenFenster()
{
    if (!ZeichNutzen || !AktPrj)
        return;
    ZeichNutzen->CDimFenster = GanzerBogen(*AktPrj);
}

// Compares all four edges exactly with a window freshly built from the current GesMat. A sheet
// size changed since the window was set therefore also counts as not the whole sheet.
bool Container_Nutzen::ZeigtGanzenBogen() const
{
    if (!ZeichNutzen || !AktPrj)
        return false;
    const ClassMinMax g = GanzerBogen(*AktPrj);
    const ClassMinMax &f = ZeichNutzen->CDimFenster;
    return f.Links == g.Links && f.Unten == g.Unten && f.Rechts == g.Rechts && f.Oben == g.Oben;
}

void Container_Nutzen::GesMatAnzeigen()
{
    // Cleared first, so that any early return leaves the picture marked as stale and the next
    // MouseEnter draws it again. Early returns happen when drawing is locked, there is no view or
    // project, or Z_Starten fails.
    mBildAktuell = false;
    if (!ZeichnenFrei || !ZeichNutzen || !AktPrj)
        return;
    ClassZeich &z = *ZeichNutzen;
    AktZeich = &z;
    if (!z.Z_Starten())
        return;
    // A new picture holds no orange pick mark, and the cached drag picture may show an old layout.
    // Dropping both makes the copy pick and ZiehBildZeichnen start over.
    mOrangeNutzen = nullptr;
    mZiehBild.reset();
    mZiehNutzen = nullptr;
    Grafik &g = *Gr;
    const auto &mat = AktPrj->GesMat;
    g.SetDrawingColor(Schwarz);
    z.Z_Rechteck(0, 0, mat[0], mat[1]);
    const int32_t seite = Seite();
    // On the division page the arrows mark the two edge handles that HoverEinteilung tests: the
    // middle of the right edge and the middle of the top edge. On the order page the whole path is
    // drawn, all green because d is -1.
    if (seite == 0) {
        ZeichnePfeilHoriz(g, z.mm2PixX(mat[0]), z.mm2PixY(mat[1] / 2));
        ZeichnePfeilVert(g, z.mm2PixX(mat[0] / 2), z.mm2PixY(mat[1]));
    } else if (seite == 1) {
        ZeigeReihenfolge(-1);
    }
    // Locked copies (Gesperrt != 0) get no content drawn but still get their spots on pages 0 and
    // 1. The spot call's flag is true only on the division page.
    for (const auto &k : NutzBogen.ClsNutzen) {
        if (k->Gesperrt == 0)
            k->AnzeigenNutzenPrj(g, 0, 0, Orange);
        if (seite == 0 || seite == 1)
            k->AnzeigenNutzenSpot(g, seite == 0);
    }
    const PosStruct p = AktPrj->NullpNutzPos(-1);
    NullpunktZeichnen(p.X, p.Y, z, g);
    z.Z_Fertig();
    // Set only after Z_Fertig, so MouseEnter skips the redraw only for a picture that was drawn
    // through to the end.
    mBildAktuell = true;
}

// First maps the project point into copy n's sheet position with the copy's own PosPrjToMasch,
// then maps that position into view pixels.
void Container_Nutzen::PosPrjToMasch(const ClassZeich &z, const ClassVector &v, const ClassNutzen &n, int32_t &x,
                                     int32_t &y)
{
    int32_t bx = 0, by = 0;
    n.PosPrjToMasch(v.X, v.Y, bx, by);
    x = z.mm2PixX(bx);
    y = z.mm2PixY(by);
}

void Container_Nutzen::ZoomVoll()
{
    BogenFenster();
    GesMatAnzeigen();
}

// Walks ClsNutz in list order. The first segment runs from the first copy to itself, so every copy
// i gets a segment ending at its XS/YS point and the label i+1 beside it. Segment i is red when i
// <= d: d = -1 makes all segments green, and d = 2 makes the segments ending at copies 1 to 3 red.
void Container_Nutzen::ZeigeReihenfolge(int32_t d)
{
    // With every copy locked there is no path to draw.
    if (!Gr || !ZeichNutzen || !AktPrj || AktPrj->ClsNutz.empty())
        return;
    const ClassZeich &z = *ZeichNutzen;
    Grafik &g = *Gr;
    const auto &liste = AktPrj->ClsNutz;
    int32_t vx = z.mm2PixX(liste.front()->XS);
    int32_t vy = z.mm2PixY(liste.front()->YS);
    // The path is drawn with a 2 px pen. The pen goes back to 1 after the loop so later drawing is
    // unaffected.
    g.SetPenSize(2);
    for (size_t i = 0; i < liste.size(); ++i) {
        const int32_t px = z.mm2PixX(liste[i]->XS);
        const int32_t py = z.mm2PixY(liste[i]->YS);
        g.SetDrawingColor(static_cast<int32_t>(i) > d ? Gruen : Rot);
        g.DrawLine(vx, vy, px, py);
        g.SetDrawingColor(Schwarz);
        g.DrawText(QString::number(i + 1), px - 6, py - 10);
        vx = px;
        vy = py;
    }
    g.SetPenSize(1);
}

bool Container_Nutzen::CanvGesMat_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    if (deltaY == 0 || !ZeichNutzen)
        return false;
    ClassZeich &z = *ZeichNutzen;
    const double f = deltaY >= 1 ? 1.2 : 1 / 1.2;
    const double w = mCanvGesMat->width();
    const double h = mCanvGesMat->height();
    const int32_t links = ZuInt32(x - x * f);
    const int32_t rechts = ZuInt32(x + (w - x) * f);
    const int32_t unten = ZuInt32(y + (h - y) * f);
    const int32_t oben = ZuInt32(y - y * f);
    // A step beyond the bounds does nothing: the scale stays above 0 and every
    // edge inside the Int32 range of the view.
    const double mpp = z.mmProPix;
    // The same edges in sheet units, for the bound check. x adds to ZoomOfsLinks, while y is
    // subtracted from ZoomOfsOben because pixel rows run downward.
    const double l = links * mpp + z.ZoomOfsLinks;
    const double r = rechts * mpp + z.ZoomOfsLinks;
    const double u = z.ZoomOfsOben - unten * mpp;
    const double o = z.ZoomOfsOben - oben * mpp;
    auto innen = [](double v) { return v >= -NutzZoomMax && v <= NutzZoomMax; };
    if (!(mpp > 0) || !innen(l) || !innen(r) || !innen(u) || !innen(o) || r - l < NutzZoomMin
        || o - u < NutzZoomMin)
        return false;
    z.Z_ZoomPos(links, rechts, unten, oben);
    GesMatAnzeigen();
    return false;
}

void Container_Nutzen::MausPosAnzeigen(int32_t x, int32_t y)
{
    if (!HauptFenster)
        return;
    if (x != KeinWert)
        HauptFenster->BLabPos(0)->setText("X " + MmText2(x));
    if (y != KeinWert)
        HauptFenster->BLabPos(1)->setText("Y " + MmText2(y));
    HauptFenster->BLabPos(1)->update();
}

// Reuses the picture while the held copy stays the same; GesMatAnzeigen drops it on every redraw.
// The picture is canvas-sized and holds only this copy's content, which CanvGesMat_Paint then
// shifts by the drag. The caller must have checked that ZeichNutzen and CNutz are set.
void Container_Nutzen::ZiehBildZeichnen()
{
    const ClassNutzen *k = ZeichNutzen->CNutz.get();
    if (mZiehBild && mZiehNutzen == k)
        return;
    mZiehBild = NeuesBild(mCanvGesMat->width(), mCanvGesMat->height());
    mZiehNutzen = k;
    Grafik g(mZiehBild);
    // AktZeich is set before AnzeigenNutzenPrj, as GesMatAnzeigen and HoverNullpunkt also do
    // before drawing copies.
    AktZeich = ZeichNutzen;
    k->AnzeigenNutzenPrj(g, 0, 0, Orange);
}

// Draws only the overlay on top of the sheet picture, and nothing while FokusAktiv. With no copy
// marked (NutzNr < 0), the mouse state picks a sheet overlay: a line from the press point, a
// dragged edge line across the sheet, or the free zero point. Otherwise the state picks the marked
// copy's overlay.
void Container_Nutzen::CanvGesMat_Paint(Grafik &g)
{
    if (FokusAktiv || !ZeichNutzen || !AktPrj)
        return;
    const ClassZeich &z = *ZeichNutzen;
    g.SetPenSize(1);
    g.SetDrawingColor(Schwarz);
    if (z.NutzNr < 0) {
        switch (z.MausKey) {
        case enMaus::Messen:
        case enMaus::MatX:
        case enMaus::MatY:
            g.DrawLine(z.MausPixX(), z.MausPixY(), z.MausDownPixX, z.MausDownPixY);
            break;
        case enMaus::MatXZiehen: {
            const int32_t x = z.mm2PixX(z.GesMatX);
            g.DrawLine(x, z.mm2PixY(0), x, z.mm2PixY(AktPrj->GesMat[1]));
            break;
        }
        case enMaus::MatYZiehen: {
            const int32_t y = z.mm2PixY(z.GesMatY);
            g.DrawLine(z.mm2PixX(0), y, z.mm2PixX(AktPrj->GesMat[0]), y);
            break;
        }
        case enMaus::NullpSetzen:
            NullpunktZeichnen(NeueNullpPos.X, NeueNullpPos.Y, z, g);
            break;
        default:
            break;
        }
        return;
    }
    const ClassNutzen *k = z.CNutz.get();
    switch (z.MausKey) {
    case enMaus::SpotZiehen: {
        if (!k || z.NutzenSpot == SpotNutzen)
            break;
        // The held copy moved along its handle's axis: its picture, drawn once, shifted.
        ZiehBildZeichnen();
        // The shift is the pixel difference between the copy's XP with and without the drag
        // offset, so it stays correct wherever the view's origin lies. Only the handle's axis
        // moves: a SpotX drag always gives dy 0.
        const int32_t dx = z.NutzenSpot == SpotX ? z.mm2PixX(AddWrap(k->XP, z.OfsMmX())) - z.mm2PixX(k->XP) : 0;
        const int32_t dy = z.NutzenSpot == SpotY ? z.mm2PixY(AddWrap(k->YP, z.OfsMmY())) - z.mm2PixY(k->YP) : 0;
        g.DrawPicture(*mZiehBild, dx, dy);
        break;
    }
    case enMaus::Nutzen: {
        if (!k)
            break;
        // The line runs from the mouse to the copy's point, or to its handle 13 px below it
        // (SpotX) or 13 px left of it (SpotY). These are the same offsets HoverEinteilung tests.
        int32_t x = z.mm2PixX(k->XS);
        int32_t y = z.mm2PixY(k->YS);
        if (z.NutzenSpot == SpotX)
            y += 13;
        else if (z.NutzenSpot == SpotY)
            x -= 13;
        g.DrawLine(z.MausPixX(), z.MausPixY(), x, y);
        break;
    }
    case enMaus::NullpSetzen:
        NullpunktZeichnen(z.NutzenFang.X, z.NutzenFang.Y, z, g);
        break;
    // The zero point is shown as it would lie if the hovered copy were made the zero point's copy.
    case enMaus::NullpNutzen: {
        const PosStruct p = AktPrj->NullpNutzPos(z.NutzNr);
        NullpunktZeichnen(p.X, p.Y, z, g);
        break;
    }
    default:
        break;
    }
}
