// The tool-centre path one tool radius beside the contour, with the roughing path
// of a finishing allowance and the outline of the far side of the cut.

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

#include <cstdlib>

namespace {

int32_t RichtungsCode(const PosStruct &von, const PosStruct &nach)
{
    const int32_t sx = (nach.X > von.X) - (nach.X < von.X);
    const int32_t sy = (nach.Y > von.Y) - (nach.Y < von.Y);
    return 10 * sy + sx + 11;
}

} // namespace

void ClassPfad::BerechneInnenKont(int32_t a, int32_t b)
{
    auto &l1 = Obj(CKont1[static_cast<size_t>(a)]);
    auto &l2 = Obj(CKont1[static_cast<size_t>(b)]);
    PosStruct p;
    SchnittpunktLinien(l1, l2, p);
    const auto &ka = Obj(CLin[static_cast<size_t>(a)]);
    const auto &kb = Obj(CLin[static_cast<size_t>(b)]);
    const int32_t xy = WkzSchlichtXY();
    // The outline lies one more radius beyond the outer of the two tool paths.
    const int32_t abstand = AddWrap(AddWrap(WkzRadius(), WkzRadius()), xy >= 1 ? xy : 0);
    // Cut only when the crossing lies ahead of L1's start and before L2's end,
    // and not beyond both contour lines.
    if (RichtungsCode(l1.A, p) == l1.Richtung && RichtungsCode(p, l2.E) == l2.Richtung
        && KreuzungErreichbar(p, ka, kb, abstand)) {
        l1.E = p;
        l2.A = p;
    }
}

void ClassPfad::BerechneFrsPosLiRe()
{
    const int32_t r = WkzRadius();
    const int32_t s = WkzFrsPos;
    const int32_t n = LastLin;
    const int32_t xy = WkzSchlichtXY();
    const size_t anzahl = static_cast<size_t>(n + 1);
    const bool offen = PfadTyp == 0;
    const bool geschlossen = PfadTyp == 1;

    NeueListe(CFB1, anzahl);
    NeueListe(CKont1, anzahl);
    for (size_t i = 0; i < anzahl; ++i)
        Obj(CLin[i]).Parallele(Obj(CFB1[i]), r, s);
    if (xy > 0) {
        NeueListe(CFB2, anzahl);
        for (size_t i = 0; i < anzahl; ++i)
            Obj(CLin[i]).Parallele(Obj(CFB2[i]), AddWrap(r, xy), s);
    }

    // Truncation leaves hairline steps between offset lines of collinear neighbours.
    for (int32_t i = 0; i < n; ++i) {
        auto &l = Obj(CFB1[i]);
        auto &m = Obj(CFB1[i + 1]);
        if (std::abs(int64_t{l.E.X} - m.A.X) < 3 && std::abs(int64_t{l.E.Y} - m.A.Y) < 3)
            m.A = l.E;
    }

    auto eckTyp = [&](int32_t i) { return Obj(CLin[i]).EckTyp; };
    auto innen = [&](int32_t i) { return eckTyp(i) != 0 && eckTyp(i) != s; };

    // Every outer corner before the first inner one: an inner corner may read an
    // end point that an outer corner has set.
    for (int32_t i = 0; i < n; ++i)
        if (eckTyp(i) == s)
            BerechneEckeAussen(i, i + 1);
    if (geschlossen && eckTyp(n) == s)
        BerechneEckeAussen(n, 0);

    for (int32_t i = 0; i < n; ++i)
        if (innen(i)) {
            BerechneEckeInnen(i, i + 2, i + 1);
            if (xy >= 1)
                BerechneEckeInnenSchrup(i, i + 2, i + 1);
        }
    if (geschlossen && innen(n)) {
        BerechneEckeInnen(n, 1, 0);
        if (xy >= 1)
            BerechneEckeInnenSchrup(n, 1, 0);
    }

    auto &box = Obj(CDimFrsPfad);
    if (offen) {
        box.DimErweiternPos(Obj(CFB1[0]).A);
        box.DimErweiternPos(Obj(CFB1[anzahl - 1]).E);
        if (xy >= 1) {
            box.DimErweiternPos(Obj(CFB2[0]).A);
            box.DimErweiternPos(Obj(CFB2[anzahl - 1]).E);
        }
    }

    for (size_t i = 0; i < anzahl; ++i) {
        auto &l = Obj(CKont1[i]);
        const auto &quelle = xy >= 1 ? Obj(CFB2[i]) : Obj(CFB1[i]);
        quelle.Parallele(l, r, s);
        l.Richtung = l.ErmittleRichtung();
        if (quelle.Bog) {
            auto bogen = std::make_shared<ClassBogen>();
            quelle.Bog->CopyTo(*bogen, AddWrap(quelle.Bog->Rad, r));
            l.Bog = bogen;
        }
    }

    for (int32_t i = 0; i < n; ++i)
        if (innen(i))
            BerechneInnenKont(i, i + 1);
    if (geschlossen && innen(n))
        BerechneInnenKont(n, 0);

    AddKreis(Obj(CFB1[0]).A.X, Obj(CFB1[0]).A.Y, r);
    if (xy >= 1)
        AddKreis(Obj(CFB2[0]).A.X, Obj(CFB2[0]).A.Y, r);
    if (offen) {
        AddKreis(Obj(CFB1[anzahl - 1]).E.X, Obj(CFB1[anzahl - 1]).E.Y, r);
        if (xy >= 1)
            AddKreis(Obj(CFB2[anzahl - 1]).E.X, Obj(CFB2[anzahl - 1]).E.Y, r);
    }
}
