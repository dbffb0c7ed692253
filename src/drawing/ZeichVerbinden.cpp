// Joining two open paths at the crossing of their end segments, and closing
// one (mode 3): a click on an open end, then on a second one.

#include "drawing/Container_Zeich.h"

#include "common/Arithmetik.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/ZeichHilfe.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"

namespace {

// A null vertex gives a default PosStruct.
PosStruct PosVon(const std::shared_ptr<ClassVector> &v)
{
    return v ? PosStruct{v->X, v->Y} : PosStruct{};
}

// The segment between two vertices of a path, as the path's own segment list has it.
ClassLinie Strecke(const ClassPfad &p, int32_t von, int32_t bis)
{
    ClassLinie l;
    l.A = PosVon(p.CVec[static_cast<size_t>(von)]);
    l.E = PosVon(p.CVec[static_cast<size_t>(bis)]);
    return l;
}

// Both edges count as on the sheet.
bool AufBlatt(const PosStruct &p)
{
    return p.X >= 0 && p.X <= AktPrj->GroesseX() && p.Y >= 0 && p.Y <= AktPrj->GroesseY();
}

// Still the open end that was picked: in the list at its number, the vertex its first or last.
bool EndeGueltig(const std::shared_ptr<ClassPfad> &p, int32_t pfadNr, int32_t vecNr)
{
    return p && p == PfadAn(pfadNr) && p->PfadTyp == 0 && p->LastVec() >= 1 && (vecNr == 0 || vecNr == p->LastVec());
}

void NichtVerbunden()
{
    MeldungAnzeigen(SprachText(QString::fromUtf8("Pfade können nicht verbunden werden !"),
                               "Paths can not be connected !"));
}

void NichtGeschlossen()
{
    MeldungAnzeigen(SprachText("Pfad kann nicht geschlossen werden !", "Path can not be closed !"));
}

} // namespace

void Container_Zeich::FktVerbinden(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    VerbindenZustand &s = mVerbinden;
    if (g) {
        if (code != enMaus::Move || !s.Zeigen)
            return;
        g->SetDrawingColor(0);
        // Before the first end is picked, the cursor goes to the found end. Afterwards a line runs
        // from the first end, held in Schnittpunkt during the hover, to the found end.
        if (s.ErstesEndeGewaehlt == 0)
            z->Z_CursorPosToMaus(s.Gefunden, *g);
        else
            z->Z_LiniePosToPos(*g, s.Schnittpunkt, s.Gefunden);
        return;
    }
    switch (code) {
    case enMaus::Move:
        s.Zeigen = false;
        if (s.ErstesEndeGewaehlt == 0)
            z->Z_FangeBuendig(-1, -1);
        else
            z->Z_FangeBuendig(s.PfadNr1, s.VecNr1);
        if (z->PfadNr < 0 || !z->CVec)
            break;
        MausFangAnzeigen(z->CVec->X, z->CVec->Y);
        s.Gefunden = PosVon(z->CVec);
        s.Zeigen = true;
        if (s.ErstesEndeGewaehlt != 0)
            s.Schnittpunkt = PosVon(s.Vec1);
        break;
    case enMaus::Up:
        // A release on a path for which SpezFkt13 holds cancels the key state and picks nothing.
        if (z->PfadNr >= 0 && z->CPfad && SpezFkt13(z->CPfad->IstSpezFkt)) {
            z->MausKey = enMaus::Keine;
            break;
        }
        if (z->PfadNr < 0)
            break;
        if (s.ErstesEndeGewaehlt == 0) {
            // An invalid first click is ignored, and the state stays at 0.
            if (!EndeGueltig(z->CPfad, z->PfadNr, z->VecNr))
                break;
            s.ErstesEndeGewaehlt = 1;
            s.Pfad1 = z->CPfad;
            s.Vec1 = z->CVec;
            s.PfadNr1 = z->PfadNr;
            s.VecNr1 = z->VecNr;
            // The view lets go of the picked end.
            z->CPfad = std::make_shared<ClassPfad>();
            z->CVec = std::make_shared<ClassVector>();
            break;
        }
        // The state resets before any test, so an invalid second click starts over.
        s.ErstesEndeGewaehlt = 0;
        s.Pfad2 = z->CPfad;
        s.Vec2 = z->CVec;
        s.PfadNr2 = z->PfadNr;
        s.VecNr2 = z->VecNr;
        z->MausKey = enMaus::Keine;
        s.Zeigen = false;
        // Either path changed since its click: the pick is void.
        if (!EndeGueltig(s.Pfad1, s.PfadNr1, s.VecNr1))
            break;
        // Different path numbers join two paths. The same number closes that path, and
        // PfadSchliessen refuses it when both clicks hit the same end.
        if (s.PfadNr1 != s.PfadNr2) {
            if (EndeGueltig(s.Pfad2, s.PfadNr2, s.VecNr2))
                PfadeVerbinden();
        } else {
            PfadSchliessen();
        }
        break;
    case enMaus::Abbruch:
        s.ErstesEndeGewaehlt = 0;
        break;
    default:
        break;
    }
}

// The paths are reversed as needed so that p1's picked end is its last vertex and p2's picked end
// is its first. p1's last vertex moves to the crossing of those two end segments, p2's vertices
// from index 1 onward are appended as copies, and p2 leaves the list.
void Container_Zeich::PfadeVerbinden()
{
    VerbindenZustand &s = mVerbinden;
    ClassPfad &p1 = *s.Pfad1;
    ClassPfad &p2 = *s.Pfad2;
    const bool dreh1 = s.VecNr1 == 0;
    if (dreh1)
        p1.DrehePfad();
    s.Vec1 = p1.CVec.back();
    const ClassLinie lin1 = Strecke(p1, p1.LastVec() - 1, p1.LastVec());
    const bool dreh2 = s.VecNr2 > 0;
    if (dreh2)
        p2.DrehePfad();
    const ClassLinie lin2 = Strecke(p2, 0, 1);
    SchnittpunktLinien(lin1, lin2, s.Schnittpunkt);
    // When the crossing lies off the sheet, both reversals are undone, so the paths stay as they
    // were.
    if (!AufBlatt(s.Schnittpunkt) || !s.Vec1) {
        if (dreh1)
            p1.DrehePfad();
        if (dreh2)
            p2.DrehePfad();
        NichtVerbunden();
        return;
    }
    s.Vec1->X = s.Schnittpunkt.X;
    s.Vec1->Y = s.Schnittpunkt.Y;
    for (int32_t i = 1; i <= p2.LastVec(); ++i) {
        auto v = std::make_shared<ClassVector>();
        // A null vertex of p2 is appended as a default vertex.
        if (const auto &q = p2.CVec[static_cast<size_t>(i)])
            q->CopyTo(*v);
        p1.CVec.push_back(v);
    }
    AktPfad = s.Pfad1;
    AktPrj->ClsPfad.erase(AktPrj->ClsPfad.begin() + s.PfadNr2);
    PfadGeaendert(s.Pfad1, true);
}

void Container_Zeich::PfadSchliessen()
{
    VerbindenZustand &s = mVerbinden;
    ClassPfad &p = *s.Pfad1;
    // The same end clicked twice, or fewer than three vertices, is refused.
    if (s.VecNr1 == s.VecNr2 || p.LastVec() < 2) {
        NichtGeschlossen();
        return;
    }
    const auto &erster = p.CVec.front();
    const auto &letzter = p.CVec.back();
    if (!erster || !letzter)
        return;
    // With exactly three vertices, a closing segment is appended without looking for a crossing.
    bool anhaengen = p.LastVec() == 2;
    if (!anhaengen) {
        // Parallel first and last segments have no corner: moving both ends onto
        // one vertex would collapse the shape, so a closing segment is added.
        const ClassLinie lin1 = Strecke(p, p.LastVec() - 1, p.LastVec());
        const ClassLinie lin2 = Strecke(p, 0, 1);
        // When a crossing exists, both end vertices move onto it, so the ring closes without an
        // extra vertex. A crossing off the sheet refuses the close.
        if (SchnittpunktBerechnen(lin1.A, lin1.E, lin2.A, lin2.E, s.Schnittpunkt)) {
            if (!AufBlatt(s.Schnittpunkt)) {
                NichtGeschlossen();
                return;
            }
            erster->X = letzter->X = s.Schnittpunkt.X;
            erster->Y = letzter->Y = s.Schnittpunkt.Y;
        } else {
            anhaengen = true;
        }
    }
    // The appended vertex copies the first one, so the last vertex equals the first, as mode 4
    // keeps for closed paths.
    if (anhaengen) {
        auto v = std::make_shared<ClassVector>();
        v->X = erster->X;
        v->Y = erster->Y;
        p.CVec.push_back(v);
    }
    p.PfadTyp = 1;
    p.IstKeineInsel = 0;
    PfadGeaendert(s.Pfad1, false);
}
