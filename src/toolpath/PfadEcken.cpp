// Outer and inner corners of the tool path beside the contour.

#include "model/ClassPfad.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/EckPunkt.h"
#include "toolpath/ListenZugriff.h"
#include "toolpath/PosGCodeStruct.h"

#include <cmath>

namespace {

// Below this turn (2 degrees) a sharp outer corner is joined instead of bridged.
constexpr double FastGerade = 0.03490658503888889;
// Length of the auxiliary normals of a rounded corner.
constexpr int32_t HilfsNormale = 5000;

// The subtraction is done in double and rounded back to float once.
float Minus(float w, double d)
{
    return static_cast<float>(static_cast<double>(w) - d);
}

// The point laenge away from p along angle w, or backwards when vorzeichen is -1.
PosStruct PunktInRichtung(const PosStruct &p, float w, int32_t laenge, int32_t vorzeichen)
{
    const double wd = w;
    return {ZuInt32(p.X + vorzeichen * std::cos(wd) * laenge),
            ZuInt32(p.Y + vorzeichen * std::sin(wd) * laenge)};
}

// Halfway between two offset-line ends, the sums taken in Int32.
PosStruct Mitte(const PosStruct &a, const PosStruct &b)
{
    return {ZuInt32(AddWrap(a.X, b.X) * 0.5), ZuInt32(AddWrap(a.Y, b.Y) * 0.5)};
}

} // namespace

// Joins the offset tracks of lines a and b around the outer-corner vertex la.E. Without a rounding
// radius, a near-straight corner takes the crossing and any other gets an arc of radius r around
// the vertex. With a rounding radius, the arc's centre moves to the crossing of the lines'
// parallels at that radius, and the tool goes round it at r + rund. The second track, at an extra
// WkzSchlichtXY, follows the same way when that value is at least 1.
void ClassPfad::BerechneEckeAussen(int32_t a, int32_t b)
{
    const auto &la = Obj(CLin[static_cast<size_t>(a)]);
    const auto &lb = Obj(CLin[static_cast<size_t>(b)]);
    const int32_t s = WkzFrsPos;
    const PosStruct v = la.E;

    // The offset lies a quarter turn to the side WkzFrsPos gives. wb is moved a full turn so that
    // it lies below wa for s -1 and above it otherwise, which fixes the arc's sense.
    const float q = static_cast<float>(s * ViertelDrehung);
    const float wa = la.Winkel - q;
    float wb = lb.Winkel - q;
    if (s == -1) {
        if (wb > wa)
            wb = Minus(wb, GanzeDrehung);
    } else if (wb < wa) {
        wb = Minus(wb, -GanzeDrehung);
    }

    const int32_t r = WkzRadius();
    int32_t rund = WkzEckeAbrunden();
    const int32_t xy = WkzSchlichtXY();
    auto &box = Obj(CDimFrsPfad);
    auto &f1a = Obj(CFB1[static_cast<size_t>(a)]);
    auto &f1b = Obj(CFB1[static_cast<size_t>(b)]);

    // A negative rounding radius is no rounding.
    if (rund <= 0) {
        if (std::fabs(static_cast<double>(la.WinkelEcke)) < FastGerade) {
            PosStruct p;
            SchnittpunktLinien(f1a, f1b, p);
            f1a.E = p;
            f1b.A = p;
            box.DimErweiternPos(p);
            return;
        }
        f1a.Abrunden(v.X, v.Y, r, wa, wb, f1b, box);
        if (xy >= 1)
            Obj(CFB2[static_cast<size_t>(a)])
                .Abrunden(v.X, v.Y, AddWrap(r, xy), wa, wb, Obj(CFB2[static_cast<size_t>(b)]), box);
        return;
    }

    // The rounding never reaches beyond half of the shorter neighbouring line.
    const int32_t h = ZuInt32(Min(la.Laenge, lb.Laenge) * 0.5);
    const PosStruct p1 = PunktInRichtung(v, la.Winkel, h, -1);
    const PosStruct p2 = PunktInRichtung(v, lb.Winkel, h, 1);
    const float qa = q + la.Winkel;
    const float qb = q + lb.Winkel;
    // d1 and d2 are 5000-long normals on the tool's side. g, the distance from p1 to h1.E after
    // Schnittpunkt, caps rund so that the rounding fits where the two normals meet.
    const PosStruct d1{ZuInt32(std::cos(static_cast<double>(qa)) * HilfsNormale),
                       ZuInt32(std::sin(static_cast<double>(qa)) * HilfsNormale)};
    const PosStruct d2{ZuInt32(std::cos(static_cast<double>(qb)) * HilfsNormale),
                       ZuInt32(std::sin(static_cast<double>(qb)) * HilfsNormale)};
    ClassLinie h1;
    ClassLinie h2;
    h1.A = p1;
    h1.E = {AddWrap(p1.X, d1.X), AddWrap(p1.Y, d1.Y)};
    h2.A = {AddWrap(p2.X, d2.X), AddWrap(p2.Y, d2.Y)};
    h2.E = p2;
    h1.Schnittpunkt(h2);
    const int32_t g = Abstand(p1.X, p1.Y, h1.E.X, h1.E.Y);
    if (g < rund)
        rund = g;

    // The crossing c of the lines' parallels at -rund is the rounding centre. For example, r 1000
    // and rund 2000 give a tool arc of radius 3000 and a contour arc of radius 2000 in
    // ClsKontBogen.
    la.Parallele(h1, -rund, s);
    lb.Parallele(h2, -rund, s);
    h1.Schnittpunkt(h2);
    const PosStruct c = h1.E;

    f1a.Abrunden(c.X, c.Y, AddWrap(r, rund), wa, wb, f1b, box);
    AnhaengenPtr(ClsKontBogen, BogenErstellen(c.X, c.Y, rund, wa, wb));
    if (xy >= 1)
        Obj(CFB2[static_cast<size_t>(a)])
            .Abrunden(c.X, c.Y, AddWrap(AddWrap(r, rund), xy), wa, wb,
                      Obj(CFB2[static_cast<size_t>(b)]), box);
}

// Inner corner at vertex c between lines a and c. PosDrehen gives the point p at r beside both
// lines. If WkzEckeInnen is at least 1 and p lies more than r + EckeInnenZugabe from the vertex
// (1100 for r 1000), the tool is sent further into the corner; otherwise the tracks meet at p and
// an arc of radius r round p is added to ClsKontBogen.
void ClassPfad::BerechneEckeInnen(int32_t a, int32_t b, int32_t c)
{
    const int32_t s = WkzFrsPos;
    const int32_t r = WkzRadius();
    auto &vc = Obj(CVec[static_cast<size_t>(c)]);
    const auto &la = Obj(CLin[static_cast<size_t>(a)]);
    const auto &lc = Obj(CLin[static_cast<size_t>(c)]);
    auto &f1a = Obj(CFB1[static_cast<size_t>(a)]);
    auto &f1c = Obj(CFB1[static_cast<size_t>(c)]);
    auto &box = Obj(CDimFrsPfad);

    PosStruct p = PosDrehen(Obj(CVec[static_cast<size_t>(a)]), Obj(CVec[static_cast<size_t>(b)]),
                           vc, r, s);
    ClassLinie l;
    l.A = {vc.X, vc.Y};
    l.E = p;
    l.Init();

    if (WkzEckeInnen() >= 1 && AddWrap(EckeInnenZugabe, r) < l.Laenge) {
        if (Min(la.Laenge, lc.Laenge) < l.Laenge) {
            // Lines too short to reach the corner point: meet halfway instead.
            p = Mitte(f1c.E, f1a.A);
            f1a.E = p;
            f1c.A = p;
        } else {
            f1a.E = p;
            f1c.A = p;
            // After LinieKuerzen, l.A is taken as the tool centre of the extra move, so a circle
            // of radius r is added there and stored on the vertex as InnenEckePos.
            l.LinieKuerzen(SubWrap(l.Laenge, r), 0);
            auto pos = std::make_shared<ClassPos>();
            pos->X = l.A.X;
            pos->Y = l.A.Y;
            vc.InnenEckePos = pos;
            AddKreis(pos->X, pos->Y, r);
            box.DimErweiternPos(l.A);
            // Beyond a quarter turn the groove gets both of its edges, as the parallels at +r and
            // -r; otherwise only the move's centre line is added.
            if (std::fabs(static_cast<double>(la.WinkelEcke)) > ViertelDrehung) {
                // The two edges of the groove cut on the way into the corner.
                auto &rechts = Anhaengen(ClsKontLinie);
                l.Parallele(rechts, r, 1);
                auto &links = Anhaengen(ClsKontLinie);
                l.Parallele(links, r, -1);
            } else {
                AnhaengenKopie(ClsKontLinie, l);
            }
        }
    } else {
        // A crossing beyond both lines: meet halfway, as lines too short for the extra move do.
        if (!KreuzungErreichbar(p, la, lc, r))
            p = Mitte(f1c.E, f1a.A);
        f1a.E = p;
        f1c.A = p;
        // For s 1, wc is kept at or below wa; otherwise wa is kept at or below wc, so the arc runs
        // from wa to wc in the tool side's sense.
        const float q = static_cast<float>(s * ViertelDrehung);
        float wa = la.Winkel + q;
        float wc = lc.Winkel + q;
        if (s == 1) {
            if (wc > wa)
                wc = Minus(wc, GanzeDrehung);
        } else if (wa > wc) {
            wa = Minus(wa, GanzeDrehung);
        }
        AnhaengenPtr(ClsKontBogen, BogenErstellen(p.X, p.Y, r, wa, wc));
    }
    // The box grows by the final p in both branches.
    box.DimErweiternPos(p);
}

// The second track's inner corner, at r + WkzSchlichtXY, with no extra move and no arc. If p lies
// farther from the vertex than the shorter line is long, the two track ends meet at their midpoint
// instead.
void ClassPfad::BerechneEckeInnenSchrup(int32_t a, int32_t b, int32_t c)
{
    const int32_t rs = AddWrap(WkzRadius(), WkzSchlichtXY());
    const auto &vc = Obj(CVec[static_cast<size_t>(c)]);
    auto &f2a = Obj(CFB2[static_cast<size_t>(a)]);
    auto &f2c = Obj(CFB2[static_cast<size_t>(c)]);
    PosStruct p = PosDrehen(Obj(CVec[static_cast<size_t>(a)]), Obj(CVec[static_cast<size_t>(b)]),
                           vc, rs, WkzFrsPos);
    const int32_t g = Abstand(p.X, p.Y, vc.X, vc.Y);
    if (Min(Obj(CLin[static_cast<size_t>(a)]).Laenge, Obj(CLin[static_cast<size_t>(c)]).Laenge) < g)
        p = Mitte(f2c.E, f2a.A);
    f2a.E = p;
    f2c.A = p;
    Obj(CDimFrsPfad).DimErweiternPos(p);
}
