// How one path shows on a project drawing: its contour, its start arrow and its
// milling path with the pocket.

#include "model/ClassPfad.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/ProjektZeichnung.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/project/AnzSchalter.h"
#include "model/project/PfadZeichnen.h"
#include "model/project/PrjPanels.h"
#include "storage/EinstStruct.h"
#include "toolpath/ClassTasche.h"

#include <cmath>

namespace {

constexpr uint32_t Grau = 0x808080;
constexpr uint32_t Silber = 0xC0C0C0;
constexpr uint32_t HellGruen = 0x80FF80;
constexpr uint32_t Rot = 0xF81818;

// Null entries are skipped. Each element draws with the colour set on Gr beforehand.
template <class L> void AlleAnzeigen(const L &liste)
{
    for (const auto &e : liste)
        if (e)
            e->Anzeigen();
}

} // namespace

void ClassPfad::AnzeigenPfad() const
{
    // Nothing is drawn for IstSpezFkt 4, without a graphics context, or without a drawing.
    if (IstSpezFkt == 4 || !Gr || !AktZeich)
        return;
    // A path without vertices has no contour to show.
    if (!CVec.empty() && CVec[0])
        AktZeich->Z_NachZeichnenPfad(*Gr, *this, 0, 0);
    // Extra circles are drawn red and extra lines light green, after the contour so that they lie
    // on top.
    if (!ClsKontKreisZus.empty()) {
        Gr->SetDrawingColor(Rot);
        AlleAnzeigen(ClsKontKreisZus);
    }
    Gr->SetDrawingColor(HellGruen);
    AlleAnzeigen(ClsKontLinieZus);
}

void ClassPfad::AnzeigenHotSpot(bool silber) const
{
    // The arrow follows the first segment, so it needs two vertices.
    if (PfadTyp == 2 || !Gr || !AktZeich || CVec.size() < 2 || !CVec[0] || !CVec[1])
        return;
    // The arrow shaft is 13 pixels along the first segment. Sine is subtracted because pixel y
    // runs downwards; for example, an angle of 0 gives a tip at x0+13, y0.
    const double a = WinkelPos(*CVec[0], *CVec[1]);
    const int32_t x0 = AktZeich->mm2PixX(CVec[0]->X);
    const int32_t y0 = AktZeich->mm2PixY(CVec[0]->Y);
    const int32_t x1 = ZuInt32(x0 + 13 * std::cos(a));
    const int32_t y1 = ZuInt32(y0 - 13 * std::sin(a));
    Gr->SetDrawingColor(silber ? Silber : 0x000000);
    Gr->SetPenSize(2);
    Gr->DrawLine(x0, y0, x1, y1);
    // Each barb runs 6 pixels back from the tip, at the segment angle turned each way by
    // AchtelDrehung.
    for (const double w : {a - AchtelDrehung, a + AchtelDrehung})
        Gr->DrawLine(ZuInt32(x1 - 6 * std::cos(w)), ZuInt32(y1 + 6 * std::sin(w)), x1, y1);
    // The width is reset to 1 for the drawings that follow, but the colour stays.
    Gr->SetPenSize(1);
}

void ClassPfad::AnzeigenFraesbahn() const
{
    if (!Gr || !AktZeich)
        return;
    // The current path always shows its milling path; other paths show it only when FrsBahnAlle is
    // set.
    const bool alle = Anz.FrsBahnAlle || (AktPfad && AktPfad->PfadNr == PfadNr);
    // This is the tool radius in pixels; for example, WkzRadius 500 at mmProPix 1000 gives rp 0.5.
    const double rp = WkzRadius() / static_cast<double>(AktZeich->mmProPix);
    const bool aufKontur = WkzFrsPos == 0;
    // Under a pixel (half a pixel beside the contour) the milling path would
    // only blur the contour.
    if (alle && !((aufKontur && rp < 1) || rp < 0.5)) {
        // Offset milling paths are drawn grey when FPA is 1 or more. When FPA is 2 or more, silver
        // tool circles are also drawn at each segment end once rp exceeds 1, and for CFB2 only
        // when WkzSchlichtXY is 1 or more.
        if (!aufKontur && Einst.FPA >= 1) {
            if (Einst.FPA >= 2) {
                Gr->SetDrawingColor(Silber);
                if (rp > 1) {
                    const int32_t r = WkzRadius();
                    for (const auto &l : CFB1)
                        if (l)
                            AktZeich->Z_KreisMM(l->E.X, l->E.Y, r);
                    if (WkzSchlichtXY() >= 1)
                        for (const auto &l : CFB2)
                            if (l)
                                AktZeich->Z_KreisMM(l->E.X, l->E.Y, r);
                }
            }
            Gr->SetDrawingColor(Grau);
            AlleAnzeigen(CFB1);
            AlleAnzeigen(CFB2);
        }
        Gr->SetDrawingColor(Silber);
        AlleAnzeigen(CKont1);
        AlleAnzeigen(CKont2);
        AlleAnzeigen(ClsKontLinie);
        AlleAnzeigen(ClsKontBogen);
        // Circle elements are drawn only above one pixel of radius.
        if (rp > 1)
            AlleAnzeigen(ClsKontKreis);
    }
    // The pocket depends only on TaA, not on the current-path choice or the size test.
    if (CTasche && Einst.TaA >= 1)
        CTasche->Anzeigen();
}

// Installs the three drawing hooks. Code that draws paths through PfadZeichnen needs this call to
// have run first.
void PfadZeichnenAnmelden()
{
    PfadZeichnen.AnzeigenPfad = [](const ClassPfad &p) { p.AnzeigenPfad(); };
    PfadZeichnen.AnzeigenFraesbahn = [](const ClassPfad &p) { p.AnzeigenFraesbahn(); };
    PfadZeichnen.AnzeigenHotSpot = [](const ClassPfad &p, bool silber) { p.AnzeigenHotSpot(silber); };
}
