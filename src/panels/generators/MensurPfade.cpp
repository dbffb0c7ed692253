// The slot paths of the fret-scale generator and their saw passes.

#include "panels/generators/ClassMensur.h"

#include "common/UiRuf.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"

#include <algorithm>

namespace {

// Polls the waiting threads through UiRuf; the loops below call it once per slot or path.
void Abgeben()
{
    UiRuf(WartenThreadsPoll);
}

} // namespace

// Appends the slot's two ends at the same x, YA first and YE second. UI_DrvFrsBahnBerechnen takes
// CVec[0] as the start and CVec[1] as the end, so BerechnePfade must set YA and YE first.
void ClassMensur::VectorEintragen(ClassPfad &pfad, int32_t x) const
{
    auto a = std::make_shared<ClassVector>();
    a->X = x;
    a->Y = YA;
    auto b = std::make_shared<ClassVector>();
    b->X = x;
    b->Y = YE;
    pfad.CVec.push_back(std::move(a));
    pfad.CVec.push_back(std::move(b));
}

void ClassMensur::BerechnePfade()
{
    const int32_t r = CWkz ? CWkz->Radius : 0;
    const int32_t h = AktPrj ? AktPrj->GroesseY() : 0;
    // A saw motor with a nonzero SaegeRicht cuts from the bottom margin up, otherwise from the top
    // margin down. For example, h 100000 and RandUntenOben 5000 give YA 5000 and YE 95000 in the
    // first case and the reverse in the second.
    const bool richtung = AktMasch && AktMasch->CMotSaege && AktMasch->CMotSaege->SaegeRicht != 0;
    YA = richtung ? RandUntenOben : SubWrap(h, RandUntenOben);
    YE = richtung ? SubWrap(h, RandUntenOben) : RandUntenOben;
    if (CPMen) {
        for (const auto &l : {CPMen->ClsFrsBahnTasche, CPMen->ClsFrsBahnSchrupp, CPMen->ClsFrsBahnSchlicht})
            if (l)
                l->Init();
    }
    // The old slot paths are dropped even when there is no project.
    ClsPfad.clear();
    if (!AktPrj)
        return;
    const auto &grp = AktPrj->CGrpMens;
    // Reset so that DimErweitern in the loop builds the group bounds from this run's slots only.
    if (grp)
        grp->CDimKontur.Init();
    const int32_t art = AktPrj->HatSpezFkt;
    // Only a fret scale (1) or an even grid (2) gets one path per MensPos entry; PfadNr is the
    // entry's index.
    if (art == 1 || art == 2) {
        for (size_t k = 0; k < MensPos.size(); ++k) {
            auto p = std::make_shared<ClassPfad>();
            ClsPfad.push_back(p);
            p->PfadNr = static_cast<int32_t>(k);
            p->IstSpezFkt = art;
            p->GrpNr = grp ? grp->GrpNr : 0;
            p->WkzNr(mWkzNr);
            p->WkzTiefe(MensPos[k].Tiefe);
            VectorEintragen(*p, MensPos[k].Pos);
            p->BerechneFrsBahn();
            if (grp)
                grp->CDimKontur.DimErweitern(p->CDimKontur);
            Abgeben();
        }
    }
    if (grp && !ClsPfad.empty()) {
        grp->CDimKontur.CopyTo(grp->CDimFrsPfad);
        ClassMinMax &b = grp->CDimFrsBahn;
        // The milling bounds are the slots' bounds widened by the tool radius; for example, Links
        // 10000 with a radius of 1500 gives 8500.
        b.Links = SubWrap(grp->CDimKontur.Links, r);
        b.Rechts = AddWrap(grp->CDimKontur.Rechts, r);
        b.Unten = SubWrap(grp->CDimKontur.Unten, r);
        b.Oben = AddWrap(grp->CDimKontur.Oben, r);
        // After the copies, the contour spans the whole board: GesLaenge wide and the project's
        // height high.
        grp->CDimKontur.Links = 0;
        grp->CDimKontur.Rechts = GesLaenge;
        grp->CDimKontur.Unten = 0;
        grp->CDimKontur.Oben = h;
    }
    // The project width only grows to GesLaenge and never shrinks; the height stays.
    AktPrj->GroesseSetzen(std::max(AktPrj->GroesseX(), GesLaenge), AktPrj->GroesseY());
}

void ClassMensur::PfadSuchen()
{
    // Puts the project's first fret-scale or grid path into CPMen; if there is none, CPMen keeps
    // its earlier value.
    if (!AktPrj)
        return;
    for (const auto &p : AktPrj->ClsPfad) {
        if (p && (p->IstSpezFkt == 1 || p->IstSpezFkt == 2)) {
            CPMen = p;
            return;
        }
        Abgeben();
    }
}

// Writes the saw passes into CPMen's finishing list; without that list nothing is written.
void ClassMensur::UI_DrvFrsBahnBerechnen()
{
    PfadSuchen();
    DatenAnzeigen();
    if (!CPMen || !CPMen->ClsFrsBahnSchlicht)
        return;
    ClassFrsCode &l = *CPMen->ClsFrsBahnSchlicht;
    // The retract height of the generator's saw on this machine, known before
    // the run activates any tool.
    const int32_t rueck = CWkz ? CWkz->RueckzugZ() : 0;
    bool erster = true;
    for (const auto &p : ClsPfad) {
        if (!p || p->CVec.size() < 2)
            continue;
        const ClassVector &a = *p->CVec[0];
        const ClassVector &b = *p->CVec[1];
        p->AbstechTabBerechnen();
        // A copy of the depth list, taken after AbstechTabBerechnen; entry 0 is skipped below.
        const std::vector<int32_t> tiefen = AbstechTiefen;
        // The tool-length test of the run counts the slots' depth.
        if (CWkz && p->WkzTiefe() > CWkz->MaxPrjFrsTiefe)
            CWkz->MaxPrjFrsTiefe = p->WkzTiefe();
        // Only before the first slot: move over its start, then go to the retract height.
        if (erster) {
            erster = false;
            l.SetPos(a.X, a.Y, KeinWert, 1);
            l.SetPos(KeinWert, KeinWert, rueck, 1);
        }
        // One pass per depth after the first, so three entries give passes at tiefen[1] and
        // tiefen[2]. Each pass goes back over a, plunges, cuts to b and retracts, so every pass
        // runs the same way. Positioning moves pass 1 as the last argument; the plunge and the cut
        // pass 0.
        for (size_t j = 1; j < tiefen.size(); ++j) {
            l.SetPos(a.X, a.Y, KeinWert, 1);
            l.SetPos(KeinWert, KeinWert, tiefen[j], 0);
            l.SetPos(b.X, b.Y, KeinWert, 0);
            l.SetPos(KeinWert, KeinWert, rueck, 1);
            Abgeben();
        }
        Abgeben();
    }
}
