// Mirroring and turning of points.

#include "toolpath/PfadTransform.h"

#include "common/Zahl.h"
#include "model/ClassPfad.h"

#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"

// E.g. code 1 with mx 100 moves x 30 to 170.
PosStruct PunktSpiegelnDrehen(int32_t code, bool projektBezug, int32_t mx, int32_t my,
                              int32_t gx, int32_t gy, PosStruct p)
{
    const int32_t x = p.X;
    const int32_t y = p.Y;
    switch (code) {
    case 1:
        return {SubWrap(MulWrap(2, mx), x), y};
    case 2:
        return {x, SubWrap(MulWrap(2, my), y)};
    case 3:
        if (projektBezug)
            return {SubWrap(gy, y), x};
        // About (mx, my), e.g. with both 0 the point (10, 0) goes to (0, 10).
        return {SubWrap(AddWrap(mx, my), y), SubWrap(AddWrap(my, x), mx)};
    case 4:
        if (projektBezug)
            return {y, SubWrap(gx, x)};
        return {SubWrap(AddWrap(mx, y), my), SubWrap(AddWrap(my, mx), x)};
    case 5:
        return {SubWrap(MulWrap(2, mx), x), SubWrap(MulWrap(2, my), y)};
    default:
        return p;
    }
}

void PfadSpiegelnDrehen(ClassPfad &pfad, int32_t code, bool projektBezug, int32_t mx, int32_t my,
                        int32_t gx, int32_t gy)
{
    for (auto &v : pfad.CVec) {
        const PosStruct p = PunktSpiegelnDrehen(code, projektBezug, mx, my, gx, gy, {v->X, v->Y});
        v->X = p.X;
        v->Y = p.Y;
    }
    if (code == 1 || code == 2) {
        // DrehePfad negates the side once more.
        pfad.WkzFrsPos = SubWrap(0, pfad.WkzFrsPos);
        pfad.DrehePfad();
    } else {
        // A turn keeps the vertex order, so rebuilding the lines is enough.
        pfad.Init();
    }
    pfad.CMatrix.reset();
    pfad.CTasche.reset();
}

// Reference 1 turns about the project centre, e.g. size 400 by 300 gives (200, 150); any other
// reference uses the group position. Without the needed project or group nothing changes.
void ClassPfad::SpiegelnDrehen(int32_t code, int32_t referenz, const ClassGruppe *grp)
{
    int32_t mx = 0, my = 0, gx = 0, gy = 0;
    if (AktPrj) {
        gx = AktPrj->GroesseX();
        gy = AktPrj->GroesseY();
    }
    if (referenz == 1) {
        if (!AktPrj)
            return;
        mx = ZuInt32(gx * 0.5);
        my = ZuInt32(gy * 0.5);
    } else {
        if (!grp)
            return;
        mx = grp->GrpPos.X;
        my = grp->GrpPos.Y;
    }
    PfadSpiegelnDrehen(*this, code, referenz == 1, mx, my, gx, gy);
}
