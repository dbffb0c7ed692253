// The teach view of the machine table (travel, sheet, copies, teach frame,
// zero point) with its wheel zoom, and the machine position: labels of the
// panel the mode shows and the tool markers over the views, which move without
// redrawing a picture.

#include "machine/run/Container_Fraesen.h"

#include "common/ClassCanvas.h"
#include "common/ClassOval.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/ProjektZeichnung.h"
#include "machine/ClassFrsCode.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/FraesenZeichnen.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/GeneratorPanels.h"
#include "machine/run/TeachInPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "storage/EinstStruct.h"

namespace {

bool Sichtbar(const QWidget *w)
{
    // A null widget counts as hidden.
    return w && !w->isHidden();
}

std::array<int32_t, 2> MotorOffset()
{
    // The run tool's motor offset, or 0,0 when there is no tool or motor.
    if (FrsWkz && FrsWkz->CMot)
        return FrsWkz->CMot->Offset;
    return {0, 0};
}

} // namespace

void Container_Fraesen::ZoomVollTeach()
{
    if (!Sichtbar(CanvTeach) || !ZeichFrsTeach || !AktMasch)
        return;
    // Fits the teach view's window to the machine's travel in X and Y.
    FensterMitRand(ZeichFrsTeach->CDimFenster, AktMasch->VerfahrWeg(0), AktMasch->VerfahrWeg(1));
    AnzeigenTeach();
}

void Container_Fraesen::AnzeigenTeach()
{
    if (!Sichtbar(CanvTeach) || !ZeichFrsTeach || !AktPrj || !AktMasch)
        return;
    // The sheet sits at the project's MatPos, unless the position is taken from the machine and
    // the teach panel supplies its own.
    PosStruct ofs{AktPrj->MatPos[0], AktPrj->MatPos[1]};
    if (PosSollOderMasch != 0 && TeachInPanels.TeachMatPos)
        ofs = TeachInPanels.TeachMatPos();
    AktZeich = ZeichFrsTeach;
    if (!ZeichFrsTeach->Z_Starten())
        return;
    Grafik &g = *Gr;
    ClassPrj &prj = *AktPrj;
    g.SetDrawingColor(0xE6E6E6);
    ZeichFrsTeach->Z_RechteckFill(0, 0, AktMasch->VerfahrWeg(0), AktMasch->VerfahrWeg(1));
    g.SetDrawingColor(0x000000);
    ZeichFrsTeach->Z_Rechteck(ofs.X, ofs.Y, prj.GesMat[0], prj.GesMat[1]);
    // Copy frames are green when the teach panel accepts the zero point, and red otherwise.
    const bool ok = TeachInPanels.NullpPosOk && TeachInPanels.NullpPosOk();
    const uint32_t rahmenFarbe = ok ? 0x009900 : 0xF81818;
    for (const auto &n : prj.ClsNutz) {
        if (!n)
            continue;
        // Neck outlines and every other item are drawn shifted by the sheet offset.
        if (prj.HatSpezFkt == 3)
            UiRuf(GeneratorPanels.GitHalsUmrisse, AddWrap(n->XP, ofs.X), AddWrap(n->YP, ofs.Y), true);
        // With Einst.NuA, each copy shows its plain paths (IstSpezFkt 0) and its texts in their
        // tool colours. Otherwise only the copy's frame is shown.
        if (Einst.NuA) {
            for (const auto &p : prj.ClsPfad) {
                if (!p || p->IstSpezFkt != 0)
                    continue;
                g.SetDrawingColor(WkzFarbe(p->CWkz));
                n->AnzeigenPfad(g, *p, ofs.X, ofs.Y);
            }
            for (const auto &t : prj.ClsText) {
                if (!t)
                    continue;
                g.SetDrawingColor(WkzFarbe(t->CWkz));
                n->AnzeigenText(g, *t, ofs.X, ofs.Y);
            }
        } else {
            g.SetDrawingColor(rahmenFarbe);
            n->AnzeigenRahmen(g, ofs.X, ofs.Y);
        }
    }
    if (TeachInPanels.TeachPosRahmen) {
        // r[0] and r[1] give the frame's corner and r[4] and r[5] its size; r[2] and r[3] are not
        // drawn.
        const std::array<int32_t, 6> r = TeachInPanels.TeachPosRahmen();
        g.SetDrawingColor(0xFF00FF);
        g.SetLineDash({3.0, 4.0});
        ZeichFrsTeach->Z_Rechteck(r[0], r[1], r[4], r[5]);
        g.SetLineDash({});
    }
    const PosStruct np = prj.NullpNutzPos(-1);
    // The zero point is moved by the same sheet offset as the rest of the picture.
    NullpunktZeichnen(AddWrap(np.X, ofs.X), AddWrap(np.Y, ofs.Y), *ZeichFrsTeach, g);
    ZeichFrsTeach->Z_Fertig();
    // The canvas is invalidated so that it shows the new picture.
    CanvTeach->Invalidate();
}

void Container_Fraesen::PosMaschToPrj(int32_t &x, int32_t &y) const
{
    // x and y are only written at the end. With no copy, no project or a Dreh outside 0..3, they
    // keep the values passed in.
    if (!FrsNutzen || !AktPrj)
        return;
    const int32_t d = FrsNutzen->Dreh;
    if (d < 0 || d > 3)
        return;
    const std::array<int32_t, 2> ofs = MotorOffset();
    // The position is taken from PosMasch itself, not from x and y, with the motor offset, the
    // rotation offset, the copy's place and the sheet position taken away.
    const int32_t px = PosMasch[0] - ofs[0] - DrehOffsetX[static_cast<size_t>(d)] - FrsNutzen->XP - AktPrj->MatPos[0];
    const int32_t py = PosMasch[1] - ofs[1] - DrehOffsetY[static_cast<size_t>(d)] - FrsNutzen->YP - AktPrj->MatPos[1];
    // Undoes the copy's quarter turns. Example: with Dreh 1, px = 10 and py = 5, the result is x =
    // 5 and y = -10.
    switch (d) {
    case 0: x = px; y = py; break;
    case 1: x = py; y = -px; break;
    case 2: x = -px; y = -py; break;
    default: x = -py; y = px; break;
    }
}

// Places a small marker over a view at a position in mm, or hides it. The view's scale turns mm
// into pixels.
void Container_Fraesen::ZeichneMPosWkz(int32_t x, int32_t y, ClassCanvas *canvas, ClassZeich *zeich,
                                       ClassOval *oval, uint32_t farbe)
{
    if (!canvas || !zeich || !oval)
        return;
    const int32_t px = zeich->mm2PixX(x);
    const int32_t py = zeich->mm2PixY(y);
    // The marker's corner in panel coordinates, 3 pixels left of and above the point.
    const int64_t links = int64_t(px) + canvas->x() - 3;
    const int64_t oben = int64_t(py) + canvas->y() - 3;
    // The marker is hidden for KeinWert or a corner outside the canvas, edges included. For
    // example, px = 2 gives a corner 1 pixel left of the canvas, so the marker is hidden.
    if (px == KeinWert || py == KeinWert || links < canvas->x() || links > canvas->x() + canvas->width()
        || oben < canvas->y() || oben > canvas->y() + canvas->height()) {
        oval->hide();
        return;
    }
    oval->FillColor(farbe);
    // Moved in canvas coordinates, that is px - 3 and py - 3.
    oval->move(static_cast<int>(links - canvas->x()), static_cast<int>(oben - canvas->y()));
    oval->show();
}

void Container_Fraesen::PosAnzeigen()
{
    switch (FrsModus()) {
    case enFrsMod::Aus: {
        // The tool changer's position tests run only when the machine menu's button index is 5.
        if (MaschUI.IndexButMaschMenu && MaschUI.IndexButMaschMenu() == 5 && WkzWechsler) {
            const Pos3dStruct pos{PosMasch[0], PosMasch[1], PosMasch[2]};
            WkzWechsler->TesteInit();
            WkzWechsler->TestePosStatEcke(pos);
            WkzWechsler->TestePosAnfahren(pos);
            WkzWechsler->TestePosMaxWeg(pos);
        }
        for (int32_t i = 0; i < 3; ++i)
            UiRuf(MaschUI.LabHandPos, i, MmText2(PosMasch[static_cast<size_t>(i)]));
        break;
    }
    case enFrsMod::Laeuft:
    case enFrsMod::Geparkt: {
        if (!AktMasch || !AktPrj)
            break;
        // The height above the work is PosMasch[2] minus ZKorrektur, or ZSicher minus PosMasch[2]
        // minus ZKorrektur when RefPosEcke[2] is not 0. It is green from 0 upward, red below, and
        // shown negated.
        const int32_t h = AktMasch->RefPosEcke[2] == 0 ? SubWrap(PosMasch[2], ZKorrektur)
                                                       : SubWrap(SubWrap(ZSicher, PosMasch[2]), ZKorrektur);
        const uint32_t farbe = h >= 0 ? 0x80FF80 : 0xF81818;
        // Positions relative to the sheet's place on the table.
        const int32_t xs = SubWrap(PosMasch[0], AktPrj->MatPos[0]);
        const int32_t ys = SubWrap(PosMasch[1], AktPrj->MatPos[1]);
        UiRuf(FrsPanels.FrsPositPosAnzeigen, xs, ys, -h);
        // Without the run's copy and tool there is no place on the part to mark.
        if (Sichtbar(CanvTeil) && FrsNutzen && FrsWkz) {
            int32_t px = xs;
            int32_t py = ys;
            PosMaschToPrj(px, py);
            ZeichneMPosWkz(px, py, CanvTeil, ZeichFrsTeil, OvalTeil, farbe);
        }
        if (Sichtbar(CanvNutz) && FrsWkz) {
            const std::array<int32_t, 2> ofs = MotorOffset();
            // The copies view is in sheet coordinates, so only the motor offset is taken away; no
            // rotation applies.
            ZeichneMPosWkz(SubWrap(xs, ofs[0]), SubWrap(ys, ofs[1]), CanvNutz, ZeichFrsNutzen, OvalNutz, farbe);
        }
        break;
    }
    case enFrsMod::Nullpunkt: {
        UiRuf(FrsPanels.LabTeachPos, 0, MmText2(PosMasch[0]));
        UiRuf(FrsPanels.LabTeachPos, 1, MmText2(PosMasch[1]));
        if (FrsWkz)
            UiRuf(FrsPanels.LabTeachPos, 2, MmText2(SubWrap(FrsWkz->Korrektur(), PosMasch[2])));
        const PosStruct ofs = TeachInPanels.TeachMatOfs ? TeachInPanels.TeachMatOfs() : PosStruct{};
        UiRuf(FrsPanels.LabTeachMatPos, 0, MmText2(SubWrap(PosMasch[0], ofs.X)));
        UiRuf(FrsPanels.LabTeachMatPos, 1, MmText2(SubWrap(PosMasch[1], ofs.Y)));
        // The position is tested before its result is read for the marker colour. The whole teach
        // view is then redrawn on every position update.
        UiRuf(TeachInPanels.TeachPosTesten);
        const bool ok = TeachInPanels.NullpPosOk && TeachInPanels.NullpPosOk();
        ZeichneMPosWkz(PosMasch[0], PosMasch[1], CanvTeach, ZeichFrsTeach, OvalTeach, ok ? 0x80FF80 : 0xF81818);
        AnzeigenTeach();
        break;
    }
    default:
        break;
    }
}

// Draws nothing itself.
void Container_Fraesen::CanvTeach_Paint(Grafik &)
{
    // The canvas shows the picture AnzeigenTeach handed it.
}

bool Container_Fraesen::CanvTeach_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    // Ignored while the machine runs or when there is no vertical wheel movement. It always
    // returns false.
    if (MaschStatus() == MaschStatusLaeuft || deltaY == 0 || !ZeichFrsTeach || !CanvTeach)
        return false;
    // The teach view, whichever view the mouse was over last.
    ZeichFrsTeach->Z_ZoomRad(x, y, deltaY);
    AnzeigenTeach();
    CanvTeach->Invalidate();
    return false;
}

void Container_Fraesen::CanvTrenner_Paint(Grafik &g)
{
    // The separator is filled grey.
    g.SetDrawingColor(0x808080);
    g.FillRectangle(0, 0, g.Width() - 1, g.Height() - 1);
}
