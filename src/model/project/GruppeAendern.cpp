/*
 * Checks and applies the group page's refusable edits: a move is only tested for Int32 range,
 * while a scale is tested on every vertex of the group's paths before any vertex changes. Texts
 * and the group position enter only the move check; scaling touches path vertices only.
 */
#include "model/project/GruppeAendern.h"

#include "common/Zahl.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"

#include <cmath>
#include <limits>

namespace {

bool ImBereich(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

bool ImBereich(double v)
{
    // The half-open upper bound accepts any value that fits an int32 after truncation:
    // 2147483647.0 passes, 2147483648.0 fails.
    return v >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
           v < static_cast<double>(std::numeric_limits<int32_t>::max()) + 1.0;
}

} // namespace

bool GruppeVerschiebbar(const ClassPrj &prj, const ClassGruppe &grp, int64_t dx, int64_t dy)
{
    // dx and dy are 64-bit, so x + dx cannot overflow while being tested.
    const auto passt = [dx, dy](int32_t x, int32_t y) { return ImBereich(x + dx) && ImBereich(y + dy); };
    if (!passt(grp.GrpPos.X, grp.GrpPos.Y))
        return false;
    for (const auto &p : prj.ClsPfad) {
        if (!p || p->GrpNr != grp.GrpNr)
            continue;
        for (const auto &v : p->CVec)
            if (v && !passt(v->X, v->Y))
                return false;
    }
    for (const auto &t : prj.ClsText)
        if (t && t->GrpNr == grp.GrpNr && !passt(t->Pos.X, t->Pos.Y))
            return false;
    return true;
}

SkalierFehler GruppeSkalieren(ClassPrj &prj, const ClassGruppe &grp, int32_t wert)
{
    if (wert == KeinWert || wert <= 0)
        return SkalierFehler::Faktor;
    // 100000 gives a factor of 1.0, 50000 gives 0.5.
    const float f = static_cast<float>(static_cast<double>(wert) / 100000.0);
    const int32_t cx = grp.GrpPos.X;
    const int32_t cy = grp.GrpPos.Y;
    const auto neu = [f](int32_t v, int32_t c) {
        // E.g. v 200 about c 100 with f 0.5 gives trunc(100 * 0.5 + 100) = 150.
        return std::trunc(static_cast<double>(static_cast<int64_t>(v) - c) * static_cast<double>(f) + c);
    };
    // A first pass only tests, so a Bereich result leaves every vertex unchanged.
    for (const auto &p : prj.ClsPfad) {
        if (!p || p->GrpNr != grp.GrpNr)
            continue;
        for (const auto &v : p->CVec)
            if (v && !(ImBereich(neu(v->X, cx)) && ImBereich(neu(v->Y, cy))))
                return SkalierFehler::Bereich;
    }
    for (const auto &p : prj.ClsPfad) {
        if (!p || p->GrpNr != grp.GrpNr)
            continue;
        for (const auto &v : p->CVec) {
            if (!v)
                continue;
            v->X = static_cast<int32_t>(neu(v->X, cx));
            v->Y = static_cast<int32_t>(neu(v->Y, cy));
        }
        // The milling path is recomputed from the scaled vertices of each path.
        p->BerechneFrsBahn();
    }
    return SkalierFehler::Keiner;
}
