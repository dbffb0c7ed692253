// The neck path's moves: roughing levels across the neck, then finishing
// passes along it from the middle of the profile outwards.

#include "panels/generators/ClassGitarrenhals.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/UiRuf.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"

#include <cmath>

namespace {

constexpr int32_t U = KeinWert; // the axis stays

// Runs WartenThreadsPoll through UiRuf; the move loops call it after each pass or point, so a long
// computation keeps handing control back.
void Abgeben()
{
    UiRuf(WartenThreadsPoll);
}

// Finishing and roughing depths are measured down from this height; without a project it is 0.
int32_t ProjektHoehe()
{
    return AktPrj ? AktPrj->GroesseZ : 0;
}

} // namespace

// Roughing moves are written before finishing moves, each into its own list. Roughing leaves the
// end it stopped at in StartPfad, and finishing starts from that end.
void ClassGitarrenhals::UI_DrvFrsBahnBerechnen()
{
    PfadSuchen();
    if (!CPGH)
        return;
    // The lists are emptied before the validity check, so a neck that cannot be computed leaves no
    // stale moves behind.
    for (const auto &l : {CPGH->ClsFrsBahnTasche, CPGH->ClsFrsBahnSchrupp, CPGH->ClsFrsBahnSchlicht})
        if (l)
            l->Init();
    if (!Gueltig || !CPGH->ClsFrsBahnSchrupp || !CPGH->ClsFrsBahnSchlicht) {
        MeldungAnzeigen(SprachText("Gitarrenhals kann nicht berechnet werden:" + ChrCR + QString::fromUtf8("keine Fräsbahnen !"),
                                   "Guitar neck cannot be computed:" + ChrCR + "no milling paths !"));
        return;
    }
    UI_DrvFrsSchruppen();
    UI_DrvFrsSchlichten();
    // The run's tool-length test counts the deepest move of the neck.
    if (!CWkz)
        return;
    // This only ever raises MaxPrjFrsTiefe. Entries holding U keep their axis and carry no depth.
    for (const auto &l : {CPGH->ClsFrsBahnSchrupp, CPGH->ClsFrsBahnSchlicht})
        for (const auto &e : l->FrsDat)
            if (e.Z != U && e.Z > CWkz->MaxPrjFrsTiefe)
                CWkz->MaxPrjFrsTiefe = e.Z;
}

// ende picks both the profile and the end of the neck: profile 0 sits 100 inside the left end,
// profile 1 sits 100 inside the right end. The sample's X becomes the machine Y, and its Y sets
// the depth. With RandLinks 10000 and HalsLaenge 100000, the passes run between X 10100 and
// 109900. With height 30000, sample Y 5000 and Rad 3000, Z is 28000.
Pos3dStruct ClassGitarrenhals::FrsPosSchlicht(int32_t art, int32_t ende, int32_t punkt) const
{
    const Pos3dStruct &p = Pos[size_t(art)][size_t(ende)][size_t(punkt)];
    Pos3dStruct e;
    e.X = ende == 0 ? AddWrap(RandLinks, 100) : SubWrap(AddWrap(RandLinks, HalsLaenge), 100);
    e.Y = p.X;
    e.Z = AddWrap(SubWrap(ProjektHoehe(), p.Y), Rad);
    return e;
}

// Each pass plunges at one end and cuts straight to the same sample of the other profile. The
// first loop runs from the middle sample up to AnzPos-2, and the second runs from m-1 down to 1.
// With AnzPos 10, passes run at samples 5 to 8, then 4 to 1.
void ClassGitarrenhals::UI_DrvFrsSchlichten()
{
    CFrsDat = CPGH->ClsFrsBahnSchlicht;
    ClassFrsCode &l = *CFrsDat;
    const int32_t rueck = CWkz ? CWkz->RueckzugZ() : 0;
    int32_t s = StartPfad;
    const int32_t m = static_cast<int32_t>(std::ceil(AnzPos * 0.5));
    int32_t i = m;
    Pos3dStruct p = FrsPosSchlicht(0, s, i);
    // The fourth argument is 1 on positioning moves and retracts, and 0 on cutting moves.
    l.SetPos(p.X, p.Y, U, 1);
    l.SetPos(U, U, rueck, 1);
    for (;;) {
        l.SetPos(U, U, p.Z, 0);
        s = 1 - s;
        StartPfad = s;
        p = FrsPosSchlicht(0, s, i);
        l.SetPos(p.X, p.Y, p.Z, 0);
        ++i;
        if (i >= AnzPos - 1)
            break;
        p = FrsPosSchlicht(0, s, i);
        // Steps sideways at the pass depth to the next sample; the next turn plunges to that
        // sample's depth.
        l.SetPos(p.X, p.Y, U, 0);
        Abgeben();
    }
    l.SetPos(U, U, rueck, 1);
    i = m - 1;
    p = FrsPosSchlicht(0, s, i);
    l.SetPos(p.X, p.Y, U, 1);
    for (;;) {
        l.SetPos(U, U, p.Z, 0);
        s = 1 - s;
        StartPfad = s;
        p = FrsPosSchlicht(0, s, i);
        l.SetPos(p.X, p.Y, p.Z, 0);
        --i;
        if (i <= 0)
            break;
        p = FrsPosSchlicht(0, s, i);
        l.SetPos(p.X, p.Y, U, 0);
        Abgeben();
    }
    l.SetPos(U, U, rueck, 1);
}

// anteil scales the depth, so level k of n cuts to k/n of the finishing depth and reaches it on
// the last level. The two edge points are pulled 1000·anteil inward in Y, for example by 500 at
// anteil 0.5.
Pos3dStruct ClassGitarrenhals::FrsPosSchrupp(float anteil, int32_t querschnitt, int32_t punkt) const
{
    const Pos3dStruct &q = QPos[size_t(querschnitt)][size_t(punkt)];
    const double x = anteil;
    Pos3dStruct e;
    e.X = QPosX[size_t(querschnitt)];
    if (punkt == 0)
        e.Y = ZuInt32(x * 1000 + q.X);
    else if (punkt == AnzQuerPos)
        e.Y = ZuInt32(q.X - x * 1000);
    else
        e.Y = q.X;
    e.Z = ZuInt32(AddWrap(SubWrap(ProjektHoehe(), q.Y), Rad) * x);
    return e;
}

void ClassGitarrenhals::FrsSchruppQuerschnitt(int32_t querschnitt, int32_t richtung, float anteil)
{
    // The start point is skipped because the caller already stands there. Direction 1 visits 1 to
    // AnzQuerPos, and direction -1 visits AnzQuerPos-1 down to 0.
    int32_t p = richtung == 1 ? 0 : AnzQuerPos;
    for (;;) {
        p += richtung;
        if (p > AnzQuerPos || p < 0)
            break;
        const Pos3dStruct e = FrsPosSchrupp(anteil, querschnitt, p);
        CFrsDat->SetPos(e.X, e.Y, e.Z, 0);
        Abgeben();
    }
}

// Within a level, the tool zigzags across each cross-section and steps along the neck by e until
// it passes either end. Then e flips, so the next level walks back. Each pass ends at the point b
// names next, so a new level only lowers Z where the tool already stands. With AnzAbstech 0, only
// the retract is written.
void ClassGitarrenhals::UI_DrvFrsSchruppen()
{
    CFrsDat = CPGH->ClsFrsBahnSchrupp;
    ClassFrsCode &l = *CFrsDat;
    const int32_t rueck = CWkz ? CWkz->RueckzugZ() : 0;
    StartPfad = 0;
    int32_t j = 0;
    int32_t b = 0;
    int32_t e = 1;
    int32_t d = 1;
    for (int32_t k = 1; k <= AnzAbstech; ++k) {
        const float x = static_cast<float>(static_cast<double>(k) / AnzAbstech);
        if (k == 1) {
            const Pos3dStruct p = FrsPosSchrupp(x, j, b);
            l.SetPos(p.X, p.Y, U, 1);
            l.SetPos(U, U, rueck, 1);
        }
        for (;;) {
            Pos3dStruct p = FrsPosSchrupp(x, j, b);
            l.SetPos(U, U, p.Z, 0);
            FrsSchruppQuerschnitt(j, d, x);
            d = -d;
            b = d == 1 ? 0 : AnzQuerPos;
            j += e;
            if (j > AnzQuer) {
                j = AnzQuer;
                StartPfad = 1;
                break;
            }
            if (j < 0) {
                j = 0;
                StartPfad = 0;
                break;
            }
            p = FrsPosSchrupp(x, j, b);
            l.SetPos(p.X, p.Y, U, 0);
            Abgeben();
        }
        e = -e;
        Abgeben();
    }
    l.SetPos(U, U, rueck, 1);
}
