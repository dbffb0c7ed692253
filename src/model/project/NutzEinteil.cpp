// The edits of the copies division: typed counts, steps, material and margins,
// the corner rotation, rotated pairs, centring, the order pattern, and what a
// release of the sheet's handles writes.

#include "model/project/NutzEinteil.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzenBogen.h"
#include "storage/Geaendert.h"

#include <algorithm>

namespace {

bool InInt32(int64_t v)
{
    return v >= INT32_MIN && v <= INT32_MAX;
}

// The material grows, never shrinks, to reach the far edge of a moved copy.
void MaterialMindestens(int32_t achse, int64_t kante)
{
    int32_t &m = AktPrj->GesMat[static_cast<size_t>(achse)];
    // The edge is clamped into Int32 before the comparison.
    m = std::max(m, Int32Begrenzt(kante));
}

void Geaendert()
{
    // Every accepted edit marks the project changed and refreshes the copies data display.
    PrjGeaendert(true);
    NutzenDatenAnzeigen();
}

} // namespace

int32_t NutzAbstandAnzeige(int32_t achse)
{
    const NutzEinteilStruct &n = NutzEinteil;
    // On X with a pair step the shown step is the sum of both: NutzAbstand 120 and PaarOfs 80 show
    // 200.
    if (achse == 0 && n.PaarOfs[0] != n.NutzAbstand[0])
        return Int32Begrenzt(static_cast<int64_t>(n.NutzAbstand[0]) + n.PaarOfs[0]);
    return n.NutzAbstand[achse == 0 ? 0 : 1];
}

bool AnpassenAnzColRow(int32_t achse)
{
    if (!AktPrj || (achse != 0 && achse != 1))
        return false;
    NutzEinteilStruct &n = NutzEinteil;
    const auto a = static_cast<size_t>(achse);
    // A count below 1 is treated as 1, giving material of margin plus one copy.
    const int64_t anz = std::max(n.AnzColRow[a], 1);
    const int32_t groesse = n.NutzGroesse[a];
    const int64_t rand = AktPrj->EckePos[a];
    int64_t mat = 0;
    if (achse == 0) {
        const int32_t paar = n.PaarGedreht == 0 ? groesse : n.PaarOfs[0];
        // Copies 2, 4, ... follow a pair step, copies 3, 5, ... a column step.
        mat = rand + anz / 2 * NutzSchritt(paar) + (anz - 1) / 2 * NutzSchritt(groesse) + groesse;
        // On overflow nothing is changed and false is returned.
        if (!InInt32(mat))
            return false;
        n.PaarOfs[0] = paar;
    } else {
        // On Y, 3 rows give 2 row steps, and the pair offset PaarOfs[1] is added on top.
        mat = rand + (anz - 1) * NutzSchritt(groesse) + groesse + n.PaarOfs[1];
        if (!InInt32(mat))
            return false;
    }
    // Steps are reset to the copy size whenever the count is recomputed.
    n.NutzAbstand[a] = groesse;
    AktPrj->GesMat[a] = static_cast<int32_t>(mat);
    return true;
}

bool NutzAnzahlEingeben(int32_t achse, int32_t neu)
{
    if (!AktPrj || (achse != 0 && achse != 1))
        return false;
    const auto a = static_cast<size_t>(achse);
    // An unchanged count returns false without refreshing the display.
    if (neu == NutzEinteil.AnzColRow[a])
        return false;
    const int32_t alt = NutzEinteil.AnzColRow[a];
    NutzEinteil.AnzColRow[a] = neu;
    if (!AnpassenAnzColRow(achse)) {
        // The old count is restored and the display refreshed so the field shows it again.
        NutzEinteil.AnzColRow[a] = alt;
        NutzenDatenAnzeigen();
        return false;
    }
    Geaendert();
    return true;
}

bool NutzAbstandEingeben(int32_t achse, int32_t neu)
{
    if (!AktPrj || (achse != 0 && achse != 1))
        return false;
    if (neu == KeinWert) {
        NutzenDatenAnzeigen();
        return false;
    }
    NutzEinteilStruct &n = NutzEinteil;
    const auto a = static_cast<size_t>(achse);
    const int64_t schritte = std::max(n.AnzColRow[a] - 1, 0);
    const bool paarSchritt = achse == 0 && n.PaarOfs[0] != n.NutzAbstand[0];
    const int64_t gezeigt = paarSchritt ? static_cast<int64_t>(n.NutzAbstand[0]) + n.PaarOfs[0] : n.NutzAbstand[a];
    // With a pair step the typed value is the total, so it must leave at least NutzMinSchritt for
    // the column part beyond PaarOfs[0].
    const int64_t untergrenze = paarSchritt ? static_cast<int64_t>(n.PaarOfs[0]) + NutzMinSchritt : NutzMinSchritt;
    const int64_t w = std::max<int64_t>(neu, untergrenze);
    if (w != gezeigt) {
        // The material changes by the step change times the number of gaps: 4 copies with a step
        // from 100 to 120 add 60.
        const int64_t mat = AktPrj->GesMat[a] + (w - gezeigt) * schritte;
        const int64_t abstand = paarSchritt ? w - n.PaarOfs[0] : w;
        if (!InInt32(mat) || !InInt32(abstand)) {
            NutzenDatenAnzeigen();
            return false;
        }
        AktPrj->GesMat[a] = static_cast<int32_t>(mat);
        n.NutzAbstand[a] = static_cast<int32_t>(abstand);
        // Without a pair step PaarOfs[0] follows the step, so the X axis stays in that state.
        if (achse == 0 && !paarSchritt)
            n.PaarOfs[0] = n.NutzAbstand[0];
    }
    // Geaendert runs even when the clamped value equals the shown one.
    Geaendert();
    return true;
}

namespace {

bool ProjektWertEingeben(std::array<int32_t, 2> &feld, int32_t achse, int32_t neu, int32_t untergrenze)
{
    if (!AktPrj || (achse != 0 && achse != 1))
        return false;
    const auto a = static_cast<size_t>(achse);
    if (neu == KeinWert) {
        NutzenDatenAnzeigen();
        return false;
    }
    const int32_t v = std::max(neu, untergrenze);
    if (v == feld[a]) {
        // The display is refreshed only when clamping changed the typed value, so the field shows
        // the stored one.
        if (v != neu)
            NutzenDatenAnzeigen();
        return false;
    }
    feld[a] = v;
    Geaendert();
    return true;
}

} // namespace

bool NutzGesMatEingeben(int32_t achse, int32_t neu)
{
    // INT32_MIN as lower bound leaves the material unclamped.
    return AktPrj && ProjektWertEingeben(AktPrj->GesMat, achse, neu, INT32_MIN);
}

bool NutzRandEingeben(int32_t achse, int32_t neu)
{
    // Margins are clamped to 0 and above.
    return AktPrj && ProjektWertEingeben(AktPrj->EckePos, achse, neu, 0);
}

void NutzEckeDrehenWaehlen(int32_t k)
{
    if (!AktPrj)
        return;
    NutzEinteilStruct &n = NutzEinteil;
    n.EckeDrehen = k;
    // Corners 0 and 2 keep the project's width and height, 1 and 3 swap them; pair offset and
    // steps are reset to that size.
    const bool gerade = k == 0 || k == 2;
    const int32_t breite = gerade ? AktPrj->GroesseX() : AktPrj->GroesseY();
    const int32_t hoehe = gerade ? AktPrj->GroesseY() : AktPrj->GroesseX();
    n.PaarOfs[0] = breite;
    n.NutzAbstand = {breite, hoehe};
    Geaendert();
}

void NutzPaarGedrehtWaehlen(int32_t an)
{
    if (!AktPrj)
        return;
    NutzEinteilStruct &n = NutzEinteil;
    n.PaarGedreht = an != 0 ? 1 : 0;
    // Switching pairs off resets the pair offset to (copy width, 0) and the steps to the copy
    // size; switching on keeps the values.
    if (n.PaarGedreht == 0) {
        n.PaarOfs = {n.NutzGroesse[0], 0};
        n.NutzAbstand = n.NutzGroesse;
    }
    NutzenDatenAnzeigen();
    PrjGeaendert(true);
}

void NutzZentrieren(int32_t wahl)
{
    if (!AktPrj || wahl < 1 || wahl > 6)
        return;
    ClassPrj &prj = *AktPrj;
    const NutzEinteilStruct &n = NutzEinteil;
    auto zentrieren = [&](size_t a) {
        // E.g. EckePos 10, GesMat 1000 and NutzEnde 950 give a new EckePos of 30.
        const int64_t raender = static_cast<int64_t>(prj.EckePos[a]) + prj.GesMat[a] - n.NutzEnde[a];
        prj.EckePos[a] = Int32Begrenzt(raender / 2);
    };
    auto anpassen = [&](size_t a) { prj.GesMat[a] = Int32Begrenzt(static_cast<int64_t>(prj.EckePos[a]) + n.NutzEnde[a]); };
    // Choices 1 to 3 centre X, Y or both; 4 to 6 fit the material on X, Y or both.
    if (wahl == 1 || wahl == 3)
        zentrieren(0);
    if (wahl == 2 || wahl == 3)
        zentrieren(1);
    if (wahl == 4 || wahl == 6)
        anpassen(0);
    if (wahl == 5 || wahl == 6)
        anpassen(1);
    Geaendert();
}

void NutzReihenfolgeWaehlen(int32_t i)
{
    NutzReihenfolge = i;
    // The zero point copy number is reset before the order is recomputed.
    if (AktPrj)
        AktPrj->NullpNutzNr = 0;
    NutzBogen.ReihenfolgeErmitteln();
    PrjGeaendert(true);
}

void NutzSpotLoslassen(ClassNutzen &k, int32_t spot, int32_t dx, int32_t dy)
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    NutzEinteilStruct &n = NutzEinteil;
    const std::array<int64_t, 2> rand{prj.EckePos[0], prj.EckePos[1]};
    // v moved by d, at least untergrenze.
    auto verschoben = [](int32_t v, int32_t d, int64_t untergrenze) {
        return Int32Begrenzt(std::max<int64_t>(static_cast<int64_t>(v) + d, untergrenze));
    };
    if (spot == SpotNutzen) {
        // A copy with Gesperrt 2 is never toggled; otherwise the lowest bit flips and the zero
        // point copy is reset.
        if (k.Gesperrt != 2) {
            k.Gesperrt ^= 1;
            prj.NullpNutzNr = 0;
        }
    } else if (spot == SpotX) {
        // On X the column of the released copy decides what moves: 0 the margin, 1 the pair
        // offset, 2 the column step.
        if (k.Spalte == 0) {
            prj.EckePos[0] = verschoben(k.XP, dx, 0);
            MaterialMindestens(0, static_cast<int64_t>(prj.EckePos[0]) + n.NutzGroesse[0]);
        } else if (k.Spalte == 1) {
            n.PaarOfs[0] = verschoben(n.PaarOfs[0], dx, NutzMinSchritt);
            if (n.PaarGedreht == 0)
                n.NutzAbstand[0] = n.PaarOfs[0];
            MaterialMindestens(0, rand[0] + n.PaarOfs[0] + n.NutzGroesse[0]);
        } else if (k.Spalte == 2) {
            n.NutzAbstand[0] = verschoben(n.NutzAbstand[0], dx, NutzMinSchritt);
            MaterialMindestens(0, rand[0] + n.PaarOfs[0] + n.NutzAbstand[0] + n.NutzGroesse[0]);
        }
    } else if (spot == SpotY) {
        // On Y, row 0 column 0 moves the margin, row 0 column 1 the pair offset, and row 1 the row
        // step.
        if (k.Reihe == 0 && k.Spalte == 0) {
            prj.EckePos[1] = verschoben(k.YP, dy, 0);
            MaterialMindestens(1, static_cast<int64_t>(prj.EckePos[1]) + n.NutzGroesse[1]);
        } else if (k.Reihe == 0 && k.Spalte == 1) {
            int32_t v = verschoben(n.PaarOfs[1], dy, INT32_MIN);
            // The Y pair offset is held in 0 to copy height minus NutzMinSchritt.
            Begrenzen(v, 0, Int32Begrenzt(static_cast<int64_t>(n.NutzGroesse[1]) - NutzMinSchritt));
            n.PaarOfs[1] = v;
            MaterialMindestens(1, rand[1] + n.PaarOfs[1] + n.NutzGroesse[1]);
        } else if (k.Reihe == 1) {
            n.NutzAbstand[1] = verschoben(n.NutzAbstand[1], dy, NutzMinSchritt);
            MaterialMindestens(1, rand[1] + n.PaarOfs[1] + n.NutzAbstand[1] + n.NutzGroesse[1]);
        }
    }
    Geaendert();
}

int32_t NutzGesMatGezogen(int32_t achse, int32_t d)
{
    if (!AktPrj || (achse != 0 && achse != 1))
        return 0;
    const auto a = static_cast<size_t>(achse);
    // During a drag the material never goes below margin plus one copy: EckePos 10, size 100,
    // GesMat 500 and d -450 give 110.
    const int64_t gezogen = static_cast<int64_t>(AktPrj->GesMat[a]) + d;
    const int64_t erste = static_cast<int64_t>(AktPrj->EckePos[a]) + NutzEinteil.NutzGroesse[a];
    return Int32Begrenzt(std::max(gezogen, erste));
}

void NutzGesMatLoslassen(int32_t achse, int32_t wert)
{
    if (!AktPrj)
        return;
    // The released value is written unchecked; Geaendert runs even for an invalid axis.
    if (achse == 0 || achse == 1)
        AktPrj->GesMat[static_cast<size_t>(achse)] = wert;
    Geaendert();
}

NutzFeldMarken TesteNutzen(int32_t achse)
{
    NutzFeldMarken m;
    if (!AktPrj || (achse != 0 && achse != 1))
        return m;
    const auto a = static_cast<size_t>(achse);
    // Marks are set for a margin of at least 1, at least 2 copies and at least 1 unit of material
    // past the copies' end; without a project or with an invalid axis all marks keep their
    // defaults.
    m.Rand = AktPrj->EckePos[a] >= 1;
    m.AnzColRow = NutzEinteil.AnzColRow[a] >= 2;
    m.RestRand = static_cast<int64_t>(AktPrj->GesMat[a]) - NutzEinteil.NutzEnde[a] >= 1;
    return m;
}
