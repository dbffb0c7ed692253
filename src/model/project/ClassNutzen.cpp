/*
 * Draws one copy of the project on the material sheet and maps project positions onto it.
 * PosPrjToMasch turns a project point by the copy's quarter turn, shifts it by the per-turn
 * offsets in DrehOffsetX/DrehOffsetY and then by the copy's XP/YP. Pix adds the caller's sheet
 * shift and converts the result to pixels of AktZeich. Every drawing method passes its points
 * through Pix, so paths, milling tracks, arcs, texts and the frame all follow the copy's turn and
 * place. The offset tables must be filled by ClassPrj::DatenAnzeigen before any of them draws.
 */
#include "model/project/ClassNutzen.h"

#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "storage/EinstStruct.h"

namespace {

constexpr uint32_t Hellgrau = 0xC0C0C0;
constexpr uint32_t Schwarz = 0x000000;
constexpr uint32_t Gruen = 0x009900;
constexpr uint32_t Rot = 0xF81818;

} // namespace

void ClassNutzen::PosPrjToMasch(int32_t x, int32_t y, int32_t &X, int32_t &Y) const
{
    // Each turn rotates 90° counter-clockwise about the origin, and the offset moves the turned
    // box back to start at the origin. Example with a 100000 by 50000 project and turn 1 (offsets
    // 50000, 0): corner (0,0) goes to (50000,0) and corner (100000,50000) goes to (0,100000). The
    // box then covers 0..50000 by 0..100000 before XP/YP are added.
    const int32_t d = DrehIndex();
    int32_t xd = x;
    int32_t yd = y;
    switch (d) {
    case 1:
        xd = SubWrap(0, y);
        yd = x;
        break;
    case 2:
        xd = SubWrap(0, x);
        yd = SubWrap(0, y);
        break;
    case 3:
        xd = y;
        yd = SubWrap(0, x);
        break;
    default:
        break;
    }
    X = AddWrap(AddWrap(xd, DrehOffsetX[static_cast<size_t>(d)]), XP);
    Y = AddWrap(AddWrap(yd, DrehOffsetY[static_cast<size_t>(d)]), YP);
}

void ClassNutzen::PosToPix(int32_t x, int32_t y, int32_t &px, int32_t &py) const
{
    if (!AktZeich) {
        px = 0;
        py = 0;
        return;
    }
    px = AktZeich->mm2PixX(x);
    py = AktZeich->mm2PixY(y);
}

void ClassNutzen::Pix(int32_t x, int32_t y, int32_t ofsX, int32_t ofsY, double &px, double &py) const
{
    // The result is computed as whole pixels and only widened to double.
    int32_t X = 0, Y = 0;
    PosPrjToMasch(x, y, X, Y);
    int32_t ix = 0, iy = 0;
    PosToPix(AddWrap(ofsX, X), AddWrap(ofsY, Y), ix, iy);
    px = ix;
    py = iy;
}

void ClassNutzen::AnzeigenPfad(Grafik &g, const ClassPfad &pfad, int32_t ofsX, int32_t ofsY) const
{
    if (pfad.CVec.empty())
        return;
    double x0 = 0, y0 = 0;
    Pix(pfad.CVec[0]->X, pfad.CVec[0]->Y, ofsX, ofsY, x0, y0);
    // Path type 2 is a single point, drawn as a 3 by 3 pixel square centred on the first position.
    if (pfad.PfadTyp == 2) {
        g.FillRectangle(x0 - 1, y0 - 1, 3, 3);
        return;
    }
    for (size_t i = 1; i < pfad.CVec.size(); ++i) {
        double x1 = 0, y1 = 0;
        Pix(pfad.CVec[i]->X, pfad.CVec[i]->Y, ofsX, ofsY, x1, y1);
        g.DrawLine(x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }
    // With NFB 2 every copy gets the milling tracks. With any other non-zero NFB, only copies in
    // rows 0..1 and columns 0..2 get them, which keeps a large grid of copies cheap to draw.
    const bool extras = Einst.NFB != 0 && (Einst.NFB == 2 || (Reihe <= 1 && Spalte <= 2));
    if (!extras)
        return;
    // The saved state is restored at the end, so the grey drawing colour does not reach the
    // caller.
    g.SaveState();
    g.SetDrawingColor(Hellgrau);
    if (!pfad.CKont1.empty()) {
        AnzeigenFraesbahn(g, pfad.CKont1, ofsX, ofsY);
        float r = 0;
        // Circle radius in pixels from the tool radius. With WkzRadius 1500 and mmProPix 500, r is
        // 3. Circles are drawn only when r is above 1 pixel.
        if (AktZeich && AktZeich->mmProPix > 0)
            r = static_cast<float>(pfad.WkzRadius() / static_cast<double>(AktZeich->mmProPix));
        if (r > 1.0f && ZeichNutzen) {
            for (const auto &k : pfad.ClsKontKreis) {
                if (!k)
                    continue;
                double kx = 0, ky = 0;
                Pix(k->X, k->Y, ofsX, ofsY, kx, ky);
                ZeichNutzen->Z_KreisPix(static_cast<int32_t>(kx), static_cast<int32_t>(ky), ZuInt32(r));
            }
        }
    }
    if (!pfad.CKont2.empty())
        AnzeigenFraesbahn(g, pfad.CKont2, ofsX, ofsY);
    for (const auto &b : pfad.ClsKontBogen)
        if (b)
            AnzeigenBogen(*b, ofsX, ofsY);
    g.RestoreState();
}

// Each line is drawn from its start point A to its end point E. When it carries an arc with
// positions, the arc is also drawn as a polyline through those positions. Null entries are
// skipped.
void ClassNutzen::AnzeigenFraesbahn(Grafik &g, const std::vector<std::shared_ptr<ClassLinie>> &linien,
                                    int32_t ofsX, int32_t ofsY) const
{
    g.SetDrawingColor(Hellgrau);
    for (const auto &l : linien) {
        if (!l)
            continue;
        double ax = 0, ay = 0, ex = 0, ey = 0;
        Pix(l->A.X, l->A.Y, ofsX, ofsY, ax, ay);
        Pix(l->E.X, l->E.Y, ofsX, ofsY, ex, ey);
        g.DrawLine(ax, ay, ex, ey);
        if (l->Bog && !l->Bog->Pos.empty()) {
            double x0 = 0, y0 = 0;
            Pix(l->Bog->Pos[0].X, l->Bog->Pos[0].Y, ofsX, ofsY, x0, y0);
            for (size_t i = 1; i < l->Bog->Pos.size(); ++i) {
                double x1 = 0, y1 = 0;
                Pix(l->Bog->Pos[i].X, l->Bog->Pos[i].Y, ofsX, ofsY, x1, y1);
                g.DrawLine(x0, y0, x1, y1);
                x0 = x1;
                y0 = y1;
            }
        }
    }
}

void ClassNutzen::AnzeigenBogen(const ClassBogen &bogen, int32_t ofsX, int32_t ofsY) const
{
    // Draws on Gr, not on a passed Grafik; without Gr or without positions nothing is drawn.
    if (!Gr || bogen.Pos.empty())
        return;
    double x0 = 0, y0 = 0;
    Pix(bogen.Pos[0].X, bogen.Pos[0].Y, ofsX, ofsY, x0, y0);
    for (size_t i = 1; i < bogen.Pos.size(); ++i) {
        double x1 = 0, y1 = 0;
        Pix(bogen.Pos[i].X, bogen.Pos[i].Y, ofsX, ofsY, x1, y1);
        Gr->DrawLine(x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }
}

void ClassNutzen::AnzeigenText(Grafik &g, const ClassText &text, int32_t ofsX, int32_t ofsY) const
{
    for (const auto &p : text.ClsPfad)
        if (p)
            AnzeigenPfad(g, *p, ofsX, ofsY);
}

// wkzNr -1 draws every text; any other value draws only the texts of that tool.
void ClassNutzen::AnzeigenAlleTexte(Grafik &g, int32_t wkzNr, int32_t ofsX, int32_t ofsY) const
{
    if (!AktPrj)
        return;
    for (const auto &t : AktPrj->ClsText)
        if (t && (wkzNr == -1 || t->WkzNr() == wkzNr))
            AnzeigenText(g, *t, ofsX, ofsY);
}

void ClassNutzen::AnzeigenNutzenPrj(Grafik &g, int32_t ofsX, int32_t ofsY, uint32_t farbe) const
{
    // The colour is set before the project check, so it is in effect even when there is no project
    // to draw.
    g.SetDrawingColor(farbe);
    if (!AktPrj)
        return;
    const int32_t spf = AktPrj->HatSpezFkt;
    // The generator drawings get the copy's XP/YP added to the shift, but not its turn.
    if (spf == 1 || spf == 2)
        UiRuf(PrjPanels.MensurNachZeichnen, g, AddWrap(ofsX, XP), AddWrap(ofsY, YP));
    else if (spf == 3)
        UiRuf(PrjPanels.GitHalsZeichnen, AddWrap(ofsX, XP), AddWrap(ofsY, YP), false);
    g.SetPenSize(1);
    // Paths with IstSpezFkt 1..4 are left out; this list of paths does not draw them.
    for (const auto &p : AktPrj->ClsPfad)
        if (p && (p->IstSpezFkt < 1 || p->IstSpezFkt > 4))
            AnzeigenPfad(g, *p, ofsX, ofsY);
    for (const auto &t : AktPrj->ClsText)
        if (t)
            AnzeigenText(g, *t, ofsX, ofsY);
}

void ClassNutzen::AnzeigenRahmen(Grafik &g, int32_t ofsX, int32_t ofsY) const
{
    if (!AktPrj)
        return;
    // The frame is a dashed rectangle around the milling-track extent. Its two corners go through
    // Pix, so it turns with the copy; the dash is cleared again at the end.
    g.SetLineDash({2, 6});
    const ClassMinMax &b = AktPrj->CDimFrsBahn;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Pix(b.Links, b.Unten, ofsX, ofsY, x1, y1);
    Pix(b.Rechts, b.Oben, ofsX, ofsY, x2, y2);
    g.DrawLine(x1, y1, x2, y1);
    g.DrawLine(x1, y2, x2, y2);
    g.DrawLine(x1, y1, x1, y2);
    g.DrawLine(x2, y1, x2, y2);
    g.SetLineDash({});
}

void ClassNutzen::AnzeigenNutzenSpot(Grafik &g, bool mitPfeilen) const
{
    g.SaveState();
    g.SetPenSize(1);
    g.SetDrawingColor(Schwarz);
    int32_t px = 0, py = 0;
    // The handle sits at the sheet position XS/YS, which is not turned.
    PosToPix(XS, YS, px, py);
    // An 11 by 11 black outline is centred on the handle, around a 7 by 7 filled square. The
    // square is green when the copy is free and red when Gesperrt is 1 or 2.
    g.DrawRectangle(px - 5.0, py - 5.0, 11, 11);
    g.SetDrawingColor(Gesperrt == 0 ? Gruen : Rot);
    g.FillRectangle(px - 3.0, py - 3.0, 7, 7);
    // Bit value 1 draws the horizontal arrow 13 pixels below the handle, and bit value 2 draws the
    // vertical arrow 13 pixels to its left.
    if (mitPfeilen && Spot >= 1) {
        g.SetDrawingColor(Schwarz);
        if (Spot & 1)
            UiRuf(PrjPanels.NutzenPfeilHoriz, g, px, py + 13);
        if (Spot & 2)
            UiRuf(PrjPanels.NutzenPfeilVert, g, px - 13, py);
    }
    g.RestoreState();
}
