// The tool-path driver of a path and its contour line list.

#include "model/ClassPfad.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"
#include "toolpath/ListenZugriff.h"
#include "toolpath/PosGCodeStruct.h"

// Rebuilds all milling geometry of the path from its vertices. It empties the result lists, finds
// the contour box, lets Init classify the path, computes the tool-centre lines for the path type
// and milling side, and finally sets the milling-track box. With no tool, or a tool of type 0, no
// lines are built and the contour box serves as both milling boxes.
void ClassPfad::BerechneFrsBahn()
{
    // An inner-corner point left from an earlier run would still be milled after
    // the option, the side or the geometry changed.
    for (auto &v : CVec)
        Obj(v).InnenEckePos.reset();

    // These lists are emptied before any early return, so no line or arc from an earlier run is
    // kept on any branch below.
    CFB1.clear();
    CFB2.clear();
    CKont1.clear();
    CKont2.clear();
    ClsKontKreis.clear();
    ClsKontBogen.clear();
    ClsKontLinie.clear();

    // A path without vertices gets empty line lists and all three boxes reset.
    if (CVec.empty()) {
        CLin.clear();
        LastLin = -1;
        Obj(CDimKontur).Init();
        Obj(CDimFrsPfad).Init();
        Obj(CDimFrsBahn).Init();
        return;
    }

    MinMaxKonturErmitteln();
    // The milling-path box starts from its initial state; only the branches below fill it or
    // extend it.
    Obj(CDimFrsPfad).Init();

    if (!CWkz || CWkz->WkzTyp() == 0) {
        Obj(CDimKontur).CopyTo(Obj(CDimFrsBahn));
        Obj(CDimKontur).CopyTo(Obj(CDimFrsPfad));
        return;
    }

    // Init rebuilds CLin, LastLin, PfadTyp and the corner types from the current vertices, so
    // every branch below reads up-to-date values.
    Init();
    // A point path gets a single plunge circle of the tool radius at its vertex.
    if (PfadTyp == 2) {
        const auto &v = Obj(CVec[0]);
        AddKreis(v.X, v.Y, WkzRadius());
        Obj(CDimKontur).CopyTo(Obj(CDimFrsPfad));
    } else if (LastLin >= 0) {
        // On open paths the end lines are shortened or reset for flush milling before any offset
        // is taken from them.
        if (PfadTyp == 0)
            BerechneBuendig();
        // Side 0 keeps the tool centre on the contour, so the milling-path box equals the contour
        // box.
        if (WkzFrsPos == 0) {
            BerechneFrsPosAuf();
            Obj(CDimKontur).CopyTo(Obj(CDimFrsPfad));
        } else {
            BerechneFrsPosLiRe();
        }
    }

    // The track box is the path box grown by one tool radius on every side, e.g. Links 100 and
    // Rechts 500 with r 30 give 70 and 530.
    const int32_t r = WkzRadius();
    const auto &p = Obj(CDimFrsPfad);
    auto &b = Obj(CDimFrsBahn);
    b.Links = SubWrap(p.Links, r);
    b.Rechts = AddWrap(p.Rechts, r);
    b.Unten = SubWrap(p.Unten, r);
    b.Oben = AddWrap(p.Oben, r);
}

// Classifies the path from its vertices and rebuilds its lines. A single vertex, or two equal
// ones, gives PfadTyp 2. Three or more with equal first and last vertex give 1, otherwise 0. It
// then sets each line's corner angle and the milling direction.
void ClassPfad::Init()
{
    CLin.clear();
    LastLin = -1;
    const int32_t n = LastVec();
    // With no vertices, CLin stays empty and PfadTyp keeps its old value.
    if (n < 0)
        return;
    if (n == 0) {
        PfadTyp = 2;
        return;
    }
    const auto &v0 = Obj(CVec[0]);
    const auto &vn = Obj(CVec[static_cast<size_t>(n)]);
    const bool gleich = v0.X == vn.X && v0.Y == vn.Y;
    // Two equal vertices are merged into one point and the project is marked as changed.
    if (n == 1) {
        if (gleich) {
            PfadTyp = 2;
            CVec.erase(CVec.begin() + 1);
            PrjGeaendert(true);
            return;
        }
        PfadTyp = 0;
    } else {
        PfadTyp = gleich ? 1 : 0;
    }

    LastLin = n - 1;
    NeueListe(CLin, static_cast<size_t>(n));
    for (int32_t i = 0; i <= LastLin; ++i)
        Obj(CLin[i]).LinieErstellen(Obj(CVec[i]), Obj(CVec[i + 1]));

    // Stores the turn from l to the following line, and its sign as -1, 0 or 1 in EckTyp.
    auto ecke = [](ClassLinie &l, const ClassLinie &naechste) {
        l.WinkelEcke = WinkelDiff(l.Winkel, naechste.Winkel);
        l.EckTyp = (l.WinkelEcke > 0) - (l.WinkelEcke < 0);
        return l.WinkelEcke;
    };
    float summe = 0;
    for (int32_t i = 0; i < LastLin; ++i)
        summe = summe + ecke(Obj(CLin[i]), Obj(CLin[i + 1]));
    // Only a closed path has a corner from its last line back to its first. A positive sum of
    // turns gives direction -1; a zero or negative sum gives 1.
    if (PfadTyp == 1)
        summe = summe + ecke(Obj(CLin[LastLin]), Obj(CLin[0]));
    FrsRichtung = 0 < summe ? -1 : 1;
}

// Bounding box of the vertices only, without the tool. Both bounds start at the first vertex, so a
// value below Links can never also be above Rechts, which makes the else branches enough.
void ClassPfad::MinMaxKonturErmitteln()
{
    auto &b = Obj(CDimKontur);
    if (CVec.empty()) {
        b.Init();
        return;
    }
    const auto &v0 = Obj(CVec[0]);
    b.Links = b.Rechts = v0.X;
    b.Unten = b.Oben = v0.Y;
    for (size_t i = 1; i < CVec.size(); ++i) {
        const auto &v = Obj(CVec[i]);
        if (v.X < b.Links)
            b.Links = v.X;
        else if (v.X > b.Rechts)
            b.Rechts = v.X;
        if (v.Y < b.Unten)
            b.Unten = v.Y;
        else if (v.Y > b.Oben)
            b.Oben = v.Y;
    }
}

// Appends a circle with centre (x, y) and radius rad to ClsKontKreis.
void ClassPfad::AddKreis(int32_t x, int32_t y, int32_t rad)
{
    auto &k = Anhaengen(ClsKontKreis);
    k.X = x;
    k.Y = y;
    k.Rad = rad;
}
