// The tool centre on the contour, the flush ends of open paths and the plunge marks.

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

void ClassPfad::AddEinstiche(const decltype(CFB1) &linien, int32_t radius)
{
    if (linien.empty())
        return;
    const auto &erste = Obj(linien[0]);
    AddKreis(erste.A.X, erste.A.Y, radius);
    if (PfadTyp == 0 && LastLin >= 0 && static_cast<size_t>(LastLin) < linien.size()) {
        const auto &letzte = Obj(linien[static_cast<size_t>(LastLin)]);
        AddKreis(letzte.E.X, letzte.E.Y, radius);
    }
}

void ClassPfad::BerechneBuendig()
{
    if (LastLin < 0 || CVec.empty())
        return;
    auto &erste = Obj(CLin[0]);
    auto &letzte = Obj(CLin[static_cast<size_t>(LastLin)]);
    if (WkzBuendig() < 1) {
        const auto &v0 = Obj(CVec.front());
        const auto &vn = Obj(CVec.back());
        erste.A = {v0.X, v0.Y};
        letzte.E = {vn.X, vn.Y};
        return;
    }
    const int32_t r = WkzRadius();
    // A line of length 0 has no direction to shorten along; it stays as it is.
    if (erste.Laenge != 0)
        erste.LinieKuerzen(Max(SubWrap(erste.Laenge, r), 50), 0);
    if (letzte.Laenge != 0)
        letzte.LinieKuerzen(Max(SubWrap(letzte.Laenge, r), 50), 1);
}

void ClassPfad::BerechneFrsPosAuf()
{
    const int32_t r = WkzRadius();
    const size_t anzahl = static_cast<size_t>(LastLin + 1);
    NeueListe(CFB1, anzahl);
    NeueListe(CKont1, anzahl);
    NeueListe(CKont2, anzahl);
    for (size_t i = 0; i < anzahl; ++i) {
        const auto &l = Obj(CLin[i]);
        auto &f = Obj(CFB1[i]);
        f.A = l.A;
        f.E = l.E;
        l.Parallele(Obj(CKont1[i]), r, 1);
        l.Parallele(Obj(CKont2[i]), r, -1);
    }

    auto ecke = [&](size_t a, size_t b) {
        const auto &la = Obj(CLin[a]);
        const auto &lb = Obj(CLin[b]);
        if (la.EckTyp == 0)
            return;
        // The edge on the inside of the turn is cut back; the outside gets an arc.
        const double q = la.EckTyp == -1 ? ViertelDrehung : -ViertelDrehung;
        auto &innen = la.EckTyp == -1 ? CKont1 : CKont2;
        auto &ka = Obj(innen[a]);
        auto &kb = Obj(innen[b]);
        // A crossing beyond both lines stays uncut: the edges overlap near the
        // vertex instead of reaching out to where the lines' extensions meet.
        PosStruct p;
        if (!SchnittpunktBerechnen(ka.A, ka.E, kb.A, kb.E, p)) {
            kb.A = ka.E;
        } else if (KreuzungErreichbar(p, la, lb, r)) {
            ka.E = p;
            kb.A = p;
        }
        AnhaengenPtr(ClsKontBogen,
                     BogenErstellen(la.E.X, la.E.Y, r, static_cast<float>(la.Winkel + q),
                                    static_cast<float>(lb.Winkel + q)));
    };
    for (size_t i = 0; i + 1 < anzahl; ++i)
        ecke(i, i + 1);
    if (PfadTyp == 1)
        ecke(anzahl - 1, 0);

    if (PfadTyp == 0)
        AddEinstiche(CFB1, r);
}
