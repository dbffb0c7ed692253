#pragma once
// The group page's edits that can be refused: a typed position and a scale.
// Both are checked whole before anything moves, so a refused edit leaves the
// project as it was.

#include <cstdint>

class ClassGruppe;
class ClassPrj;

// Whether moving the group's paths, texts and position by (dx, dy) keeps every
// coordinate inside Int32.
bool GruppeVerschiebbar(const ClassPrj &prj, const ClassGruppe &grp, int64_t dx, int64_t dy);

enum class SkalierFehler
{
    Keiner,
    Faktor,  // no value, or a factor of 0 or below
    Bereich, // a vertex would leave Int32
};

// Scales the vertices of the group's paths about its GrpPos by wert thousandths
// of a percent (100000 keeps them) and recomputes their milling paths. The
// factor is held in single precision; each result is truncated toward zero.
SkalierFehler GruppeSkalieren(ClassPrj &prj, const ClassGruppe &grp, int32_t wert);
