/*
 * Converts between project units (thousandths of a millimetre) and canvas pixels through one
 * scale, mmProPix, and two offsets, ZoomOfsLinks and ZoomOfsOben, which Z_Starten derives on each
 * redraw by fitting CDimFenster into the canvas. The zoom and pan methods only rewrite CDimFenster
 * from pixel positions under the current mapping, so they take effect at the next Z_Starten. The
 * mouse setters store pixel positions together with their µm values, and the caller's MausDown
 * fields hold the press point that offsets, drag windows and the drag threshold are measured from.
 * The primitives draw through the global Gr, which Z_Starten points at this view's context; the
 * overlays draw into a context the caller passes.
 */
#include "drawing/ClassZeich.h"

#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/text/ClassText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

ClassZeich::ClassZeich() = default;

// Clears the global Gr only when it is this view's context, so it cannot point at a freed context;
// another view's Gr is left alone.
ClassZeich::~ClassZeich()
{
    if (Gr == mGr.get())
        Gr = nullptr;
}

int32_t ClassZeich::Pix2mmX(int32_t px) const
{
    // Example: mmProPix 50, ZoomOfsLinks 1000, px 10 gives 10 * 50 + 1000 = 1500 µm.
    return ZuInt32(px * static_cast<double>(mmProPix) + ZoomOfsLinks);
}

int32_t ClassZeich::Pix2mmY(int32_t py) const
{
    // ZoomOfsOben is the µm value of pixel row 0 and pixel y grows downward, so the distance is
    // subtracted: ZoomOfsOben 20000, mmProPix 50, py 100 gives 15000.
    return ZuInt32(ZoomOfsOben - py * static_cast<double>(mmProPix));
}

// Before the first redraw the scale is 0: the quotient is then no number and
// the conversion gives the no-value marker rather than undefined behaviour.
int32_t ClassZeich::mm2PixX(int32_t x) const
{
    // This is the inverse of Pix2mmX: 1500 µm with the numbers above gives (1500 - 1000) / 50 = 10
    // pixels.
    return ZuInt32(SubWrap(x, ZoomOfsLinks) / static_cast<double>(mmProPix));
}

int32_t ClassZeich::mm2PixY(int32_t y) const
{
    return ZuInt32(SubWrap(ZoomOfsOben, y) / static_cast<double>(mmProPix));
}

void ClassZeich::SetMausPixX(int32_t v)
{
    // The distance is taken in 64 bits so that it cannot overflow. It is measured from the
    // previous stored position, so many small steps of at most 5 pixels never set the mark.
    if (std::llabs(static_cast<int64_t>(v) - mMausPixX) > 5)
        mMausBewegt = true;
    mMausPixX = v;
    MausMmX = Pix2mmX(v);
}

void ClassZeich::SetMausPixY(int32_t v)
{
    if (std::llabs(static_cast<int64_t>(v) - mMausPixY) > 5)
        mMausBewegt = true;
    mMausPixY = v;
    MausMmY = Pix2mmY(v);
}

bool ClassZeich::MausBewegt()
{
    // Reads the mark and clears it.
    const bool b = mMausBewegt;
    mMausBewegt = false;
    return b;
}

bool ClassZeich::Z_Starten()
{
    const int32_t w = Canvas ? Canvas->width() : 0;
    const int32_t h = Canvas ? Canvas->height() : 0;
    const double breite = CDimFenster.Breite();
    const double hoehe = CDimFenster.Hoehe();

    double neuProPix = 0;
    bool hoeheBegrenzt = false;
    if (w > 0 && h > 0) {
        // Two pixels are kept back from each quotient. The axis with the smaller quotient limits
        // the fit. Example: a 402 x 202 canvas and a 10000 x 10000 box give qb 0.04 and qh 0.02,
        // so the height limits and neuProPix = 10000 / 202 ≈ 49.5.
        const float qb = static_cast<float>((w - 2) / breite);
        const float qh = static_cast<float>((h - 2) / hoehe);
        hoeheBegrenzt = qb > qh;
        neuProPix = static_cast<float>(hoeheBegrenzt ? hoehe / h : breite / w);
    }
    // A zero-size canvas or box leaves neuProPix as 0, infinite or NaN, and the negated comparison
    // also rejects NaN.
    if (!(neuProPix > 0) || !std::isfinite(neuProPix)) {
        // Nothing to fit: keep the mapping, and let Gr draw nowhere rather
        // than into the picture of another view.
        mGr = std::make_unique<Grafik>(std::shared_ptr<QImage>());
        Gr = mGr.get();
        return false;
    }

    mGr.reset(); // ends the painter of the previous picture
    PicZeich = NeuesBild(w, h);
    mGr = std::make_unique<Grafik>(PicZeich);
    Gr = mGr.get();
    Gr->SetAntiAlias(false);
    Gr->SetDrawingColor(FarbeTransp);
    // Clears the whole picture to the transparent colour, then draws a grey one-pixel frame three
    // pixels short of the right edge.
    Gr->FillRectangle(0, 0, w, h);
    Gr->SetPenSize(1);
    Gr->SetDrawingColor(0x808080);
    Gr->DrawRectangle(0, 0, w - 3, h);

    // The scale and offsets change only on this successful path, so a skipped redraw keeps the old
    // mapping.
    mmProPix = static_cast<float>(neuProPix);
    const double mpp = mmProPix;
    // When the height limits, the box's top sits at pixel row 0 and the surplus width is split on
    // both sides. Example: 402 pixels * 49.5 ≈ 19899 µm for a 10000 µm box moves the left edge
    // about 4950 µm left of CDimFenster.Links.
    if (hoeheBegrenzt) {
        ZoomOfsLinks = ZuInt32(CDimFenster.Links + (breite - w * mpp) * 0.5);
        ZoomOfsOben = CDimFenster.Oben;
    } else {
        ZoomOfsLinks = CDimFenster.Links;
        // When the width limits, the left edge sits at pixel 0 and the top is raised by half of
        // the surplus height.
        ZoomOfsOben = ZuInt32(CDimFenster.Oben + (h * mpp - hoehe) * 0.5);
    }
    // Catch radius of 6 pixels, expressed in µm.
    SnapRadius = ZuInt32(mpp * 6);
    // CDimZoom records the µm values of the corner pixels, and Z_ImFenster tests against it.
    CDimZoom.Links = Pix2mmX(0);
    CDimZoom.Rechts = Pix2mmX(w - 1);
    CDimZoom.Oben = Pix2mmY(0);
    CDimZoom.Unten = Pix2mmY(h - 1);
    return true;
}

void ClassZeich::Z_Fertig()
{
    // After a skipped Z_Starten the context has no picture of its own, so the canvas keeps what it
    // showed.
    if (Canvas && PicZeich && mGr && mGr->Bild() == PicZeich)
        Canvas->SetBackdrop(PicZeich);
}

void ClassZeich::Z_ZoomPos(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    // Since pixel y runs downward, y1 is the lower edge and y2 the upper one.
    CDimFenster.Links = Pix2mmX(x1);
    CDimFenster.Rechts = Pix2mmX(x2);
    CDimFenster.Unten = Pix2mmY(y1);
    CDimFenster.Oben = Pix2mmY(y2);
}

void ClassZeich::Z_ZoomRad(int32_t x, int32_t y, int32_t delta)
{
    if (delta == 0 || !Canvas)
        return;
    // Each distance from the mouse to an edge is scaled by c. Example: width 400, x 100, c 1.2
    // gives pixel edges -20 and 460, a box 1.2 times the canvas, which zooms out around the mouse.
    const double c = delta > 0 ? 1.2 : 1 / 1.2;
    const double w = Canvas->width();
    const double h = Canvas->height();
    Z_ZoomPos(ZuInt32(x - x * c), ZuInt32((w - x) * c + x), ZuInt32(c * (h - y) + y), ZuInt32(y - c * y));
}

void ClassZeich::Z_ZoomMaus()
{
    // Taking the min and max makes a drag in any direction give an ordered box. The larger pixel y
    // is the lower edge.
    CDimFenster.Links = Pix2mmX(std::min(mMausPixX, MausDownPixX));
    CDimFenster.Rechts = Pix2mmX(std::max(mMausPixX, MausDownPixX));
    CDimFenster.Unten = Pix2mmY(std::max(mMausPixY, MausDownPixY));
    CDimFenster.Oben = Pix2mmY(std::min(mMausPixY, MausDownPixY));
}

void ClassZeich::Z_Pan()
{
    const int32_t dx = OfsMmX();
    const int32_t dy = OfsMmY();
    // Subtracting the mouse's µm travel since the press moves the content with the mouse: a drag
    // of 1000 µm to the right shifts the box 1000 µm to the left.
    CDimFenster.Links = SubWrap(CDimFenster.Links, dx);
    CDimFenster.Rechts = SubWrap(CDimFenster.Rechts, dx);
    CDimFenster.Unten = SubWrap(CDimFenster.Unten, dy);
    CDimFenster.Oben = SubWrap(CDimFenster.Oben, dy);
}

int32_t ClassZeich::OfsMmX() const
{
    return SubWrap(MausMmX, MausDownMmX);
}

int32_t ClassZeich::OfsMmY() const
{
    return SubWrap(MausMmY, MausDownMmY);
}

int32_t ClassZeich::FensterBreite() const
{
    // Signed: a drag left or up gives a negative width or height, which Z_MausFenster passes on as
    // it is.
    return SubWrap(mMausPixX, MausDownPixX);
}

int32_t ClassZeich::FensterHoehe() const
{
    return SubWrap(mMausPixY, MausDownPixY);
}

bool ClassZeich::MausDragStart() const
{
    // A drag starts beyond 6 pixels on either axis, one more than the threshold of SetMausPixX and
    // SetMausPixY.
    return std::llabs(static_cast<int64_t>(mMausPixX) - MausDownPixX) > 6
           || std::llabs(static_cast<int64_t>(mMausPixY) - MausDownPixY) > 6;
}

void ClassZeich::Z_LiniePos(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (Gr)
        Gr->DrawLine(mm2PixX(x1), mm2PixY(y1), mm2PixX(x2), mm2PixY(y2));
}

void ClassZeich::Z_KreisMM(int32_t x, int32_t y, int32_t r)
{
    if (!Gr)
        return;
    // The radius is converted to pixels and truncated, and the oval is its bounding square of side
    // 2 * rp.
    const int32_t rp = ZuInt32(r / static_cast<double>(mmProPix));
    Gr->DrawOval(static_cast<double>(mm2PixX(x)) - rp, static_cast<double>(mm2PixY(y)) - rp, 2.0 * rp, 2.0 * rp);
}

void ClassZeich::Z_KreisPix(int32_t x, int32_t y, int32_t r)
{
    if (Gr)
        Gr->DrawOval(static_cast<double>(x) - r, static_cast<double>(y) - r, 2.0 * r, 2.0 * r);
}

void ClassZeich::Z_Rechteck(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (Gr)
        Gr->DrawRectangle(mm2PixX(x), mm2PixY(y), w / static_cast<double>(mmProPix),
                          -h / static_cast<double>(mmProPix));
}

void ClassZeich::Z_RechteckFill(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (Gr)
        Gr->FillRectangle(mm2PixX(x), mm2PixY(y), w / static_cast<double>(mmProPix),
                          -h / static_cast<double>(mmProPix));
}

void ClassZeich::Z_CursorLinieOfs()
{
    if (!Gr)
        return;
    // Leaves Gr's colour set to black.
    Gr->SetDrawingColor(0);
    Gr->DrawLine(MausDownPixX, MausDownPixY, mMausPixX, mMausPixY);
}

void ClassZeich::Z_CursorPosToMaus(const PosStruct &pos, Grafik &g)
{
    g.SetDrawingColor(0);
    g.DrawLine(mm2PixX(pos.X), mm2PixY(pos.Y), mMausPixX, mMausPixY);
}

void ClassZeich::Z_CursorLinie(Grafik &g)
{
    if (!CVec)
        return;
    Z_CursorPosToMaus(PosStruct{CVec->X, CVec->Y}, g);
}

void ClassZeich::Z_LiniePosToPos(Grafik &g, const PosStruct &p1, const PosStruct &p2)
{
    g.DrawLine(mm2PixX(p1.X), mm2PixY(p1.Y), mm2PixX(p2.X), mm2PixY(p2.Y));
}

void ClassZeich::Z_MausFenster(Grafik &g)
{
    g.DrawRectangle(MausDownPixX, MausDownPixY, FensterBreite(), FensterHoehe());
}

void ClassZeich::Z_NachZeichnenPfad(Grafik &g, const ClassPfad &pfad, int32_t dx, int32_t dy)
{
    // A path without vertices has nothing to show.
    if (pfad.CVec.empty() || !pfad.CVec[0])
        return;
    const ClassVector &erster = *pfad.CVec[0];
    // Point paths draw only the marker of their first vertex.
    if (pfad.PfadTyp == 2) {
        Z_PunktPix(g, AddWrap(erster.X, dx), AddWrap(erster.Y, dy));
        return;
    }
    int32_t xa = mm2PixX(AddWrap(erster.X, dx));
    int32_t ya = mm2PixY(AddWrap(erster.Y, dy));
    // Runs to LastVec inclusive. A null entry is skipped, so the next line starts from the last
    // vertex drawn. Each vertex is converted only once.
    for (int32_t i = 1; i <= pfad.LastVec(); ++i) {
        const auto &v = pfad.CVec[static_cast<size_t>(i)];
        if (!v)
            continue;
        const int32_t xb = mm2PixX(AddWrap(v->X, dx));
        const int32_t yb = mm2PixY(AddWrap(v->Y, dy));
        g.DrawLine(xa, ya, xb, yb);
        xa = xb;
        ya = yb;
    }
}

void ClassZeich::Z_NachZeichnenText(Grafik &g, const ClassText &text, int32_t dx, int32_t dy)
{
    const std::vector<structPosTyp> &pos = text.FrsPos;
    // The bound i + 1 < size handles an empty list. Entry i joins entry i + 1, so the last entry
    // only ends a line.
    for (size_t i = 0; i + 1 < pos.size(); ++i) {
        if (pos[i].Marker != 0)
            continue;
        g.DrawLine(mm2PixX(AddWrap(pos[i].X, dx)), mm2PixY(AddWrap(pos[i].Y, dy)), mm2PixX(AddWrap(pos[i + 1].X, dx)),
                   mm2PixY(AddWrap(pos[i + 1].Y, dy)));
    }
}

void ClassZeich::Z_PunktPix(Grafik &g, int32_t x, int32_t y)
{
    // Takes µm even though the name says pixels. The squares span px - 1 to px + 1, or px - 2 to
    // px + 2.
    const double px = mm2PixX(x);
    const double py = mm2PixY(y);
    if (g.PenSize() == 1)
        g.FillRectangle(px - 1, py - 1, 3, 3);
    else
        g.FillRectangle(px - 2, py - 2, 5, 5);
}

bool ClassZeich::Z_ImFenster(int32_t links, int32_t rechts, int32_t unten, int32_t oben) const
{
    // Y points up, so the box's bottom is compared with the visible top. Boxes that only touch
    // still count as overlapping.
    if (CDimZoom.Rechts < links)
        return false;
    if (rechts < CDimZoom.Links)
        return false;
    if (CDimZoom.Oben < unten)
        return false;
    return oben >= CDimZoom.Unten;
}
