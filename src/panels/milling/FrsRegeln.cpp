/*
 * Milling rules computed from their arguments alone, except that some texts depend on the current
 * language. This lets the panels share them and lets them be checked without widgets. Positions
 * and ranges are widened to 64 bits where a sum or difference could overflow.
 */
#include "panels/milling/FrsRegeln.h"

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"

#include <algorithm>
#include <cmath>

// An error button disables both groups. Otherwise the reference is enabled, and the modes follow
// v, except that simulation forces them on and a missing machine release forces them off.
FrsMenuFreigabe FrsMenuFreigabeBerechnen(bool fehlerButton, bool simulation, bool maschFreigabe, bool v)
{
    if (fehlerButton)
        return {false, false};
    if (simulation)
        v = true;
    else if (!maschFreigabe)
        v = false;
    return {true, v};
}

// Example: v 500, z 100, travel 3000 and sheet 1000 give 400, inside 0 to 2000. v 50 with z 100
// gives 0.
int32_t MatPosBegrenzen(int32_t v, int32_t z, int32_t verfahrWeg, int32_t gesMat)
{
    const int64_t w = int64_t(v) - z;
    const int64_t oben = int64_t(verfahrWeg) - gesMat;
    // The lower bound first: with the sheet larger than the travel every
    // entry of 0 or more gives the (negative) upper bound.
    if (w < 0)
        return 0;
    if (w > oben)
        return static_cast<int32_t>(std::clamp<int64_t>(oben, INT32_MIN, INT32_MAX));
    return static_cast<int32_t>(w);
}

// Example: abAbschnitt 0 without pocket positions but with roughing chooses stage 1. abAbschnitt 1
// with both chooses stage 1. Stage 2 is always enabled.
StufenWahl StufeWaehlen(int32_t abAbschnitt, bool taschePositionen, bool schruppPositionen)
{
    StufenWahl s;
    if (taschePositionen) {
        s.Enabled[0] = true;
        if (abAbschnitt == 0)
            s.Gewaehlt = 0;
    }
    if (schruppPositionen) {
        s.Enabled[1] = true;
        if (s.Gewaehlt < 0 && (abAbschnitt == 0 || abAbschnitt == 1))
            s.Gewaehlt = 1;
    }
    s.Enabled[2] = true;
    if (s.Gewaehlt < 0 && abAbschnitt == 2)
        s.Gewaehlt = 2;
    return s;
}

AuswahlStruct AuswahlNeu(const ClassPrj *prj, int32_t lastBereich)
{
    AuswahlStruct a;
    a.NutzNr = 0;
    a.CwbVon = 0;
    a.CwbBis = lastBereich;
    a.AbFrsAbschnitt = 0;
    // A null project gives -1 for both path and text.
    const bool pfade = prj && !prj->ClsPfad.empty();
    const bool texte = prj && !prj->ClsText.empty();
    const bool ersterIstText = pfade && prj->ClsPfad[0] && prj->ClsPfad[0]->IstSpezFkt == 4;
    if (pfade && !ersterIstText) {
        a.PfadNr = 0;
        a.TextNr = -1;
    } else {
        a.PfadNr = -1;
        a.TextNr = texte ? 0 : -1;
    }
    return a;
}

bool BereichDruecken(BereichZug &z, int32_t zeile, int32_t last)
{
    if (zeile < 0 || zeile > last)
        return false;
    // A press resets the anchor, the moving end and the last row to that single row.
    z = {zeile, zeile, zeile};
    return true;
}

bool BereichZiehen(BereichZug &z, int32_t zeile, int32_t last)
{
    if (last < 0)
        return false;
    // Off the rows (above, below, beside the list) the nearest row holds.
    zeile = std::clamp(zeile, 0, last);
    // Returning false here spares a redraw while the pointer stays on the same row.
    if (zeile == z.Letzt)
        return false;
    z.Letzt = zeile;
    z.Bis = zeile;
    return true;
}

void BereichOrdnen(const BereichZug &z, AuswahlStruct &a)
{
    a.CwbVon = std::min(z.Von, z.Bis);
    a.CwbBis = std::max(z.Von, z.Bis);
}

// With an empty list (last -1), no range is valid.
bool BereichGueltig(const AuswahlStruct &a, int32_t last)
{
    return a.CwbVon >= 0 && a.CwbVon <= a.CwbBis && a.CwbBis <= last;
}

// Example: idx 2 and lastIdx 4 give "3", TxtVon, then "5".
QString NrVon(int32_t idx, int32_t lastIdx)
{
    return QString::number(int64_t(idx) + 1) + TxtVon + QString::number(int64_t(lastIdx) + 1);
}

QString VorschubZeilen(int32_t vorschXY, int32_t vorschZ, int32_t vorschubProz)
{
    // The factor is held in single precision, the products rounded in double.
    const float faktor = static_cast<float>(vorschubProz) / 100.0f;
    // Example: 95 percent becomes a factor of about 0.95, so XY 1000 rounds to 950.
    const int32_t xy = ZuInt32(std::round(double(vorschXY) * double(faktor)));
    const int32_t z = ZuInt32(std::round(double(vorschZ) * double(faktor)));
    return MmText1(xy) + QChar('\n') + MmText1(z) + QChar('\n') + QString::number(vorschubProz);
}

QString DrehzahlZeilen(int32_t upm, int32_t proz)
{
    return QString::number(upm) + QChar('\n') + ZahlOderStrich(proz);
}

QString NullpFrage(int32_t x, int32_t y)
{
    return SprachText("Zur TeachIn-Position fahren ?", "Move to TeachIn position ?") + QChar('\r') +
           QChar('\r') + "X " + MmText2(x) + "   Y " + MmText2(y);
}

std::optional<int32_t> WkzKorEingabe(int32_t n, int32_t z, int32_t korrektur)
{
    // A missing number becomes -1, and so does a sum outside the 32-bit range.
    int64_t s = n == KeinWert ? -1 : int64_t(n) + z;
    if (s > INT32_MAX || s < INT32_MIN)
        s = -1;
    // A result equal to the stored correction changes nothing. For example, a missing number with
    // the correction already at -1 returns nothing.
    if (s == korrektur)
        return std::nullopt;
    // Any other negative result is stored as 0.
    return static_cast<int32_t>(std::max<int64_t>(s, 0));
}
