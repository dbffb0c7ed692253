// The tool-centre lines of a path as a flat list of positions, with the extra
// moves into inner corners and the perforation tabs.

#include "model/ClassPfad.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/EckPunkt.h"
#include "toolpath/ListenZugriff.h"
#include "toolpath/PosGCodeStruct.h"

#include <algorithm>
#include <cmath>

namespace {

// Angle step of the points of an arc, by its radius in pixels of the edit view.
float BogenSchritt(int32_t rad)
{
    // Without an edit view or a positive scale the radius counts as endlessly large, which gives
    // the smallest step.
    float rPix = HUGE_VALF;
    if (ZeichBearb && ZeichBearb->mmProPix > 0)
        rPix = static_cast<float>(rad / static_cast<double>(ZeichBearb->mmProPix));
    // E.g. rad 100 at mmProPix 10 is 10 pixels, which falls through to the third step.
    if (rPix < 4)
        return 0.7853982f;
    if (rPix < 8)
        return 0.5235988f;
    if (rPix < 16)
        return 0.3926991f;
    if (rPix < 32)
        return 0.1745329f;
    return 0.0872665f;
}

// Point of the arc at angle w, rounded to whole units.
PosStruct BogenPunkt(const ClassBogen &b, float w)
{
    const double wd = w;
    return {ZuInt32(std::cos(wd) * b.Rad + b.X), ZuInt32(std::sin(wd) * b.Rad + b.Y)};
}

} // namespace

// Takes the tab length and depth from the current project. Without a project both are 0, and a tab
// length of 0 starts no tab.
void ClassPfad::KonvFrsb2Pos(int32_t modus, std::vector<PosGCodeStruct> &liste, bool perfor)
{
    int32_t weg = 0;
    int32_t tiefe = 0;
    if (AktPrj) {
        if (CWkz)
            weg = CWkz->PerforWeg(PerfBreiteIndex(AktPrj->PerforBreite));
        tiefe = AktPrj->PerforTiefe;
    }
    KonvFrsb2Pos(modus, liste, perfor, weg, tiefe);
}

// Mode 1 reads CFB1 and mode 2 reads CFB2; any other mode leaves the list empty.
void ClassPfad::KonvFrsb2Pos(int32_t modus, std::vector<PosGCodeStruct> &liste, bool perfor,
                             int32_t perforWeg, int32_t perforTiefe)
{
    liste.clear();
    auto *quelle = modus == 1 ? &CFB1 : modus == 2 ? &CFB2 : nullptr;
    const int32_t tiefe = WkzTiefe();
    // A tab is never cut deeper than the path itself.
    const int32_t tabTiefe = std::min(perforTiefe, tiefe);
    int32_t rest = 0;
    if (!quelle)
        return;

    // akt carries its depth from entry to entry. A tab lowers Z until tabEnde sets the full depth
    // again.
    PosGCodeStruct akt;
    akt.Z = tiefe;
    auto anhaengen = [&] { liste.push_back(akt); };
    // The tab's end point is written twice, first at tab depth and then at full depth, so the tool
    // drops straight down there.
    auto tabEnde = [&] {
        anhaengen();
        akt.Z = tiefe;
        anhaengen();
    };

    for (size_t i = 0; i < quelle->size(); ++i) {
        auto &u = Obj((*quelle)[i]);
        // Vertex i is the start of line i. Lines without a matching vertex get no corner move and
        // no tab.
        const ClassVector *v = i < CVec.size() ? &Obj(CVec[i]) : nullptr;
        akt.X = u.A.X;
        akt.Y = u.A.Y;
        anhaengen();
        // The tool goes out into the inner corner and back to the line start before following the
        // line.
        if (v && v->InnenEckePos) {
            akt.X = v->InnenEckePos->X;
            akt.Y = v->InnenEckePos->Y;
            anhaengen();
            akt.X = u.A.X;
            akt.Y = u.A.Y;
            anhaengen();
        }
        // A tab of no length would never end and leave the rest of the contour
        // at the tab depth.
        if (perfor && rest == 0 && v && v->Perfor == 1 && perforWeg > 0) {
            rest = perforWeg;
            akt.Z = tabTiefe;
            anhaengen();
        }
        // The rest of a running tab is consumed along this line; if the tab ends inside it, its
        // end point is written.
        if (rest >= 1 && PerfRestWegBerechnen(u, rest, akt))
            tabEnde();
        akt.X = u.E.X;
        akt.Y = u.E.Y;
        anhaengen();

        if (!u.Bog)
            continue;
        const ClassBogen &b = *u.Bog;
        const float diff = b.WiEnd - b.WiAnf;
        // The step takes the sign of the arc's direction. An arc with equal start and end angle
        // has step 0 and gets only its end point.
        const float schritt = BogenSchritt(b.Rad) * static_cast<float>((diff > 0) - (diff < 0));
        if (schritt != 0) {
            ClassLinie sehne;
            sehne.A = u.E;
            // Points stop one step short of the end angle, so the exact end point written after
            // the loop has no near twin.
            const float grenze = b.WiEnd - schritt;
            // Far-off angles would stop the float sum from advancing.
            const double maxPunkte = std::fabs(static_cast<double>(diff) / schritt) + 2;
            int32_t punkte = 0;
            for (float w = b.WiAnf + schritt;
                 (schritt > 0 ? w <= grenze : w >= grenze) && ++punkte <= maxPunkte;
                 w = w + schritt) {
                const PosStruct q = BogenPunkt(b, w);
                if (rest >= 1) {
                    // A tab can also end inside a chord of the arc.
                    sehne.E = q;
                    if (PerfRestWegBerechnen(sehne, rest, akt))
                        tabEnde();
                }
                sehne.A = q;
                akt.X = q.X;
                akt.Y = q.Y;
                anhaengen();
            }
        }
        const PosStruct ende = BogenPunkt(b, b.WiEnd);
        akt.X = ende.X;
        akt.Y = ende.Y;
        anhaengen();
    }

    // Only neighbouring entries that are the same in X, Y and Z are merged, e.g. a line's end and
    // the next line's start.
    liste.erase(std::unique(liste.begin(), liste.end(),
                            [](const PosGCodeStruct &p, const PosGCodeStruct &q) {
                                return p.X == q.X && p.Y == q.Y && p.Z == q.Z;
                            }),
                liste.end());
}

// Moves rest along the line. If the line is long enough, eintrag gets the point at distance rest
// from A, rest becomes 0 and the result is true; otherwise rest shrinks by the line length. E.g.
// rest 30 on (0,0)-(100,0) gives f 0.3 and X 30.
bool ClassPfad::PerfRestWegBerechnen(ClassLinie &linie, int32_t &rest, PosGCodeStruct &eintrag)
{
    linie.ErmittleLaenge();
    if (rest <= linie.Laenge) {
        // The ratio is rounded to float precision before use.
        const double f = static_cast<float>(static_cast<double>(rest) / linie.Laenge);
        eintrag.X = ZuInt32(linie.A.X - (static_cast<double>(linie.A.X) - linie.E.X) * f);
        eintrag.Y = ZuInt32(linie.A.Y - (static_cast<double>(linie.A.Y) - linie.E.Y) * f);
        rest = 0;
        return true;
    }
    rest = SubWrap(rest, linie.Laenge);
    return false;
}

PosStruct ClassPfad::SollPos(int32_t linie, int32_t, int32_t vec, int32_t abstand)
{
    // Without both lines there is no corner: the no-value marker leaves the axes
    // where they are rather than sending the tool to a made-up point.
    if (linie < 0 || linie > LastLin || vec < 0 || vec > LastLin || vec > LastVec())
        return {KeinWert, KeinWert};
    // The legs' angles are the lines' own, not taken again from the vertices.
    const float w1 = Obj(CLin[static_cast<size_t>(linie)]).Winkel;
    const float w2 = Obj(CLin[static_cast<size_t>(vec)]).Winkel;
    const auto &v = Obj(CVec[static_cast<size_t>(vec)]);
    // The offset point near vertex vec, from both lines' angles, the distance, the milling side
    // and the radius limit.
    return EckVersatzPos(w1, w2, {v.X, v.Y}, abstand, WkzFrsPos, EckAbstandMaxRadien);
}

// Draws a small diamond of 5 pixels around each perforation vertex, except the first and the last
// vertex.
void ClassPfad::AnzeigenPerfor()
{
    if (!Gr || !AktZeich)
        return;
    Gr->SetDrawingColor(0);
    Gr->SetPenSize(1);
    for (int32_t i = 1; i < LastVec(); ++i) {
        const auto &v = Obj(CVec[static_cast<size_t>(i)]);
        if (v.Perfor != 1)
            continue;
        const double x = AktZeich->mm2PixX(v.X);
        const double y = AktZeich->mm2PixY(v.Y);
        Gr->DrawLine(x + 5, y, x, y + 5);
        Gr->DrawLine(x, y + 5, x - 5, y);
        Gr->DrawLine(x - 5, y, x, y - 5);
        Gr->DrawLine(x, y - 5, x + 5, y);
    }
}
