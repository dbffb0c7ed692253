/*
 * Copies the ticked machining values of one path onto another through a table that holds one
 * member pointer per copy row, each tagged with the target kinds that take it. The row loop
 * filters by the target's PfadTyp, writes the tool through its setter and the other rows directly,
 * and then recomputes the target's milling path.
 */
#include "model/DatenKopieren.h"

#include "model/ClassPfad.h"

namespace {

enum Ziel
{
    Jedes,       // every target
    KeinPunkt,   // targets that are not points
    Geschlossen, // closed targets only
};

struct Zeile
{
    int32_t ClassPfad::*Feld; // null: the tool, through its setter
    Ziel Fuer;
};

// Entry i serves row i of KopierZeilen, so the order must match the row numbering; entry 0, the
// tool, has no member pointer.
constexpr Zeile Zeilen[13] = {
    {nullptr, Jedes},
    {&ClassPfad::mWkzTiefe, Jedes},
    {&ClassPfad::mWkzAbstechen, Jedes},
    {&ClassPfad::WkzEilTiefe, Jedes},
    {&ClassPfad::mWkzSchlichtXY, KeinPunkt},
    {&ClassPfad::mWkzSchlichtZ, Jedes},
    {&ClassPfad::WkzVorschubProz, Jedes},
    {&ClassPfad::Tasche, Geschlossen},
    {&ClassPfad::WkzFrsPos, KeinPunkt},
    {&ClassPfad::mWkzEckeAbrunden, KeinPunkt},
    {&ClassPfad::mWkzEckeInnen, KeinPunkt},
    {&ClassPfad::mWkzNachBearb, KeinPunkt},
    {&ClassPfad::mWkzGanzSchlichtXY, KeinPunkt},
};

} // namespace

void DatenKopieren(const ClassPfad &von, ClassPfad &nach, const KopierZeilen &zeilen)
{
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Zeile &z = Zeilen[i];
        // PfadTyp 2 is a point and 1 a closed path, as the header's rules read. For example, row 7
        // on an open path (PfadTyp 0) is skipped, and row 4 on a point is skipped.
        if (zeilen[i] != 1 || (z.Fuer == KeinPunkt && nach.PfadTyp == 2)
            || (z.Fuer == Geschlossen && nach.PfadTyp != 1))
            continue;
        if (z.Feld)
            nach.*z.Feld = von.*z.Feld;
        else
            nach.WkzNr(von.WkzNr());
    }
    // The milling path is recomputed even when no row was ticked.
    nach.BerechneFrsBahn();
}
