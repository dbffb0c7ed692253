// Whether a path can be cut with the saw of the current machine.

#include "model/ClassPfad.h"

#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"
#include "toolpath/ListenZugriff.h"
#include "toolpath/PosGCodeStruct.h"

#include <cmath>

namespace {

int32_t Vorzeichen(int64_t d)
{
    return (d > 0) - (d < 0);
}

} // namespace

// Returns a message when the path cannot be sawn, and an empty string when it can. If the saw's
// direction differs from the path's, the path is reversed and the project marked changed.
QString ClassPfad::SaegeTest()
{
    if (PfadTyp == 2)
        return QStringLiteral("Pfad ist Punkt !");
    if (PfadTyp == 1)
        return QStringLiteral("Pfad ist geschlossen !");
    // A path that was never classified may have fewer than two vertices.
    if (LastVec() < 1)
        return {};

    // Without a machine or saw, the axis is X and the direction is 0, which turns off both
    // direction checks.
    int32_t achse = 0;
    int32_t richt = 0;
    if (AktMasch && AktMasch->CMotSaege) {
        achse = AktMasch->CMotSaege->SaegeAchse;
        richt = AktMasch->CMotSaege->SaegeRicht;
    }
    auto aufAchse = [&](const ClassVector &v) { return achse == 0 ? v.X : v.Y; };
    auto quer = [&](const ClassVector &v) { return achse == 0 ? v.Y : v.X; };

    const auto &v0 = Obj(CVec[0]);
    const int64_t a0 = aufAchse(v0);
    const int64_t c0 = quer(v0);
    // The sign of the first step along the axis sets the direction the path must keep.
    const int32_t s = Vorzeichen(aufAchse(Obj(CVec[1])) - a0);

    // Every vertex must lie within 10 of the first one across the axis, e.g. Y 200 against 211
    // fails.
    for (size_t i = 1; i < CVec.size(); ++i)
        if (std::fabs(static_cast<double>(quer(Obj(CVec[i])) - c0)) > 10)
            return QStringLiteral("Pfad ist schräg !");

    int64_t p = a0;
    for (size_t i = 1; i < CVec.size(); ++i) {
        const int64_t a = aufAchse(Obj(CVec[i]));
        // A step of zero gives sign 0 and so also fails when a direction is set.
        if (Vorzeichen(a - p) != s && richt != 0)
            return QStringLiteral("Richtungswechsel mitten im Pfad !");
        p = a;
    }

    if (richt != 0 && richt != s) {
        DrehePfad();
        PrjGeaendert(true);
    }
    return {};
}
