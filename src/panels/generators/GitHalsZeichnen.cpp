// The neck drawn: the top view and the cross-section view of the neck page,
// and the neck's outline and passes in whatever view is current (project
// drawing, preview, copies sheet, milling views).

#include "panels/generators/ClassGitarrenhals.h"

#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "model/ClassBogen.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"

namespace {

constexpr uint32_t Grau = 0x808080;
constexpr uint32_t Silber = 0xC0C0C0;
constexpr uint32_t Magenta = 0xFF00FF;
constexpr uint32_t Orange = 0xFF8000;
constexpr uint32_t Hellblau = 0x80FFFF;

// The sum is taken in 64 bits, so it cannot overflow before Int32Begrenzt brings it back to int32.
int32_t Plus(int64_t a, int64_t b)
{
    return Int32Begrenzt(a + b);
}

// The view made current and begun over its window; false when it has no canvas.
bool Beginnen(ClassZeich *z, int32_t links, int32_t rechts, int32_t unten, int32_t oben)
{
    if (!z)
        return false;
    z->CDimFenster.Links = links;
    z->CDimFenster.Rechts = rechts;
    z->CDimFenster.Unten = unten;
    z->CDimFenster.Oben = oben;
    AktZeich = z;
    if (!z->Z_Starten() || !Gr)
        return false;
    Gr->SetDrawingColor(FarbeTransp);
    Gr->FillRectangle(0, 0, Gr->Width(), Gr->Height());
    Gr->SetPenSize(1);
    return true;
}

} // namespace

// The window reaches 3000 past the blank in X and 5000 in Y. The blank rectangle is drawn first,
// then the outline. AnzeigeSchliSchr then picks the roughing or finishing passes.
void ClassGitarrenhals::AnzeigenNormal()
{
    if (!AktPrj || !Beginnen(ZeichGhNormal, -3000, Plus(AktPrj->GroesseX(), 3000), -5000,
                             Plus(AktPrj->GroesseY(), 5000)))
        return;
    Gr->SetDrawingColor(0x000000);
    ZeichGhNormal->Z_Rechteck(0, 0, AktPrj->GroesseX(), AktPrj->GroesseY());
    AnzeigenUmrisse(0, 0, true);
    if (AnzeigeSchliSchr != 0)
        AnzeigNormSchrupp(0, 0, true);
    else
        AnzeigNormSchlicht(0, 0, true);
    ZeichGhNormal->Z_Fertig();
}

// Each end's corner runs from Abstand − MindRandY to Abstand + KonturBreite + MindRandY. The
// outline is four straight edges set out by Rad, joined by four quarter arcs of radius Rad. For
// example, with RandLinks 20000 and HalsLaenge 150000, the corners stand at X 20000 and 170000.
void ClassGitarrenhals::AnzeigenUmrisse(int32_t ofsX, int32_t ofsY, bool eigeneFarbe) const
{
    if (!Gueltig || !Gr || !AktZeich)
        return;
    ClassZeich &z = *AktZeich;
    const int32_t r = Rad;
    const int32_t x0 = Plus(ofsX, RandLinks);
    const int32_t x1 = Plus(x0, HalsLaenge);
    const int32_t yb0 = Plus(Plus(ofsY, Abstand[0]), -int64_t{MindRandY});
    const int32_t yb1 = Plus(Plus(ofsY, Abstand[1]), -int64_t{MindRandY});
    const int32_t yt0 = Plus(Plus(Plus(ofsY, Abstand[0]), KonturBreite[0]), MindRandY);
    const int32_t yt1 = Plus(Plus(Plus(ofsY, Abstand[1]), KonturBreite[1]), MindRandY);
    if (eigeneFarbe && CWkz)
        Gr->SetDrawingColor(CWkz->Col());
    const float pi = static_cast<float>(HalbeDrehung);
    const float pi32 = static_cast<float>(HalbeDrehung + ViertelDrehung);
    const float pi2 = static_cast<float>(GanzeDrehung);
    const float pi12 = static_cast<float>(ViertelDrehung);
    const std::shared_ptr<ClassBogen> boegen[] = {BogenErstellen(x0, yb0, r, pi, pi32), BogenErstellen(x1, yb1, r, pi32, pi2),
                                                 BogenErstellen(x0, yt0, r, pi, pi12), BogenErstellen(x1, yt1, r, 0, pi12)};
    z.Z_LiniePos(x0, Plus(yb0, -int64_t{r}), x1, Plus(yb1, -int64_t{r}));
    z.Z_LiniePos(x0, Plus(yt0, r), x1, Plus(yt1, r));
    z.Z_LiniePos(Plus(x0, -int64_t{r}), yb0, Plus(x0, -int64_t{r}), yt0);
    z.Z_LiniePos(Plus(x1, r), yb1, Plus(x1, r), yt1);
    for (const auto &b : boegen) {
        b->Berechnen();
        b->Anzeigen();
    }
    if (eigeneFarbe)
        Gr->SetDrawingColor(Silber);
    // Circles mark the first and last pass position at each end. Pos must hold AnzPos + 1 entries
    // per end.
    const size_t n = static_cast<size_t>(AnzPos);
    z.Z_KreisMM(x0, Plus(ofsY, Pos[0][0][0].X), r);
    z.Z_KreisMM(x1, Plus(ofsY, Pos[0][1][0].X), r);
    z.Z_KreisMM(x0, Plus(ofsY, Pos[0][0][n].X), r);
    z.Z_KreisMM(x1, Plus(ofsY, Pos[0][1][n].X), r);
}

// Pass i is one straight line from the left end to the right end. It joins position i of profile 0
// with position i of profile 1, for AnzPos + 1 lines in all.
void ClassGitarrenhals::AnzeigNormSchlicht(int32_t ofsX, int32_t ofsY, bool eigeneFarbe) const
{
    if (!Gueltig || !Gr || !AktZeich)
        return;
    if (eigeneFarbe && CWkz)
        Gr->SetDrawingColor(CWkz->Col());
    const int32_t x0 = Plus(ofsX, RandLinks);
    const int32_t x1 = Plus(x0, HalsLaenge);
    for (size_t i = 0; i <= static_cast<size_t>(AnzPos); ++i)
        AktZeich->Z_LiniePos(x0, Plus(ofsY, Pos[0][0][i].X), x1, Plus(ofsY, Pos[0][1][i].X));
}

// Each column j at QPosX[j] spans from its first to its last lateral position. The link to the
// next column alternates: it joins at the last position after even columns and at position 0 after
// odd ones, so the path snakes across the blank.
void ClassGitarrenhals::AnzeigNormSchrupp(int32_t ofsX, int32_t ofsY, bool eigeneFarbe) const
{
    if (!Gueltig || !Gr || !AktZeich)
        return;
    if (eigeneFarbe && CWkz)
        Gr->SetDrawingColor(CWkz->Col());
    const size_t letzter = static_cast<size_t>(AnzQuerPos);
    for (size_t j = 0; j <= static_cast<size_t>(AnzQuer); ++j) {
        const int32_t x = Plus(ofsX, QPosX[j]);
        AktZeich->Z_LiniePos(x, Plus(ofsY, QPos[j][0].X), x, Plus(ofsY, QPos[j][letzter].X));
        if (j < static_cast<size_t>(AnzQuer)) {
            const int32_t xn = Plus(ofsX, QPosX[j + 1]);
            const size_t b = j % 2 == 0 ? letzter : 0;
            AktZeich->Z_LiniePos(x, Plus(ofsY, QPos[j][b].X), xn, Plus(ofsY, QPos[j + 1][b].X));
        }
    }
}

// Y runs across and Z up. The blank is grey up to UnterlageHoehe + HalsHoehe, with a line at the
// top of the underlay. An invalid job stops after the blank.
void ClassGitarrenhals::AnzeigenQuerschnitt()
{
    if (!AktPrj || !Beginnen(ZeichGhQuer, -3000, Plus(AktPrj->GroesseY(), 3000), -5000,
                             Plus(AktPrj->GroesseZ, 5000)))
        return;
    ClassZeich &z = *ZeichGhQuer;
    Grafik &g = *Gr;
    const int32_t oben = Plus(UnterlageHoehe, HalsHoehe);
    g.SetDrawingColor(Grau);
    z.Z_Rechteck(0, 0, AktPrj->GroesseY(), oben);
    z.Z_LiniePos(0, UnterlageHoehe, AktPrj->GroesseY(), UnterlageHoehe);
    if (!Gueltig) {
        z.Z_Fertig();
        return;
    }
    const int32_t r = Rad;
    const size_t letzter = static_cast<size_t>(AnzQuerPos);
    g.SetDrawingColor(Magenta);
    g.SetLineDash({5, 5});
    // The dashed lines stand Rad outside the first and last lateral positions of column 0 and of
    // column AnzQuer. In roughing mode, only the side chosen by AnzeigeLinksRechts is drawn.
    for (int32_t j = 0; j <= 1; ++j) {
        if (AnzeigeSchliSchr != 0 && j != AnzeigeLinksRechts)
            continue;
        const auto &q = QPos[static_cast<size_t>(j * AnzQuer)];
        for (const int32_t x : {Plus(q[0].X, -int64_t{r}), Plus(q[letzter].X, r)})
            z.Z_LiniePos(x, UnterlageHoehe, x, oben);
    }
    g.SetLineDash({});

    // Layer lage lowers each point from GroesseZ by the fraction f = lage/AnzAbstech. For example,
    // with t 60000, Y 40000, Rad 3000 and two layers, the heights are 48500 and then 37000, which
    // is Y − Rad. The start and end of each layer are pulled in by f·1000. The cutter is drawn
    // only in the last layer.
    if (AnzeigeSchliSchr != 0) {
        const size_t e = AnzeigeLinksRechts == 1 ? 1 : 0;
        const auto &q = QPos[e == 1 ? static_cast<size_t>(AnzQuer) : 0];
        const double t = AktPrj->GroesseZ;
        g.SetDrawingColor(Orange);
        CPO[e]->AnzeigenPfad();
        g.SetDrawingColor(Hellblau);
        for (int32_t lage = 1; lage <= AnzAbstech; ++lage) {
            const double f = static_cast<float>(static_cast<double>(lage) / AnzAbstech);
            const double u = f * 1000;
            auto hoehe = [&](size_t p) { return ZuInt32(t - (t - q[p].Y + r) * f); };
            const bool letzte = lage == AnzAbstech;
            PosStruct vorher{ZuInt32(u + q[0].X), hoehe(0)};
            for (size_t p = 1; p < letzter; ++p) {
                const PosStruct neu{q[p].X, hoehe(p)};
                z.Z_LiniePos(vorher.X, vorher.Y, neu.X, neu.Y);
                if (letzte && static_cast<double>(p) == AnzPos * 0.5)
                    WkzZeichnen(neu.X, neu.Y);
                vorher = neu;
            }
            if (letzte)
                WkzZeichnen(vorher.X, vorher.Y);
            z.Z_LiniePos(vorher.X, vorher.Y, ZuInt32(q[letzter].X - u), vorher.Y);
        }
    } else {
        // Both profiles are drawn, and each pass is lowered by Rad. The cutter is shown at the
        // middle position (AnzPos/2, truncated) and at the last position of the chosen side.
        g.SetDrawingColor(Orange);
        CPO[0]->AnzeigenPfad();
        CPO[1]->AnzeigenPfad();
        g.SetDrawingColor(Hellblau);
        for (size_t i = 0; i <= static_cast<size_t>(AnzPos); ++i)
            z.Z_LiniePos(Pos[0][0][i].X, Plus(Pos[0][0][i].Y, -int64_t{r}), Pos[0][1][i].X,
                         Plus(Pos[0][1][i].Y, -int64_t{r}));
        const size_t k = AnzeigeLinksRechts == 1 ? 1 : 0;
        const size_t m = static_cast<size_t>(AnzPos / 2);
        for (const size_t i : {m, static_cast<size_t>(AnzPos)})
            WkzZeichnen(Pos[0][k][i].X, Plus(Pos[0][k][i].Y, -int64_t{r}));
    }
    z.Z_Fertig();
}

// (x, y) is the cutter's lowest point, and the arc is centred Rad above it. Both shaft lines reach
// 2·Rad above the blank's top. SaveState/RestoreState keeps the caller's colour.
void ClassGitarrenhals::WkzZeichnen(int32_t x, int32_t y) const
{
    if (!Gr || !AktZeich)
        return;
    Gr->SaveState();
    Gr->SetDrawingColor(Grau);
    const int32_t r = Rad;
    const int32_t schaft = Plus(Plus(UnterlageHoehe, HalsHoehe), 2 * int64_t{r});
    AktZeich->Z_LiniePos(Plus(x, -int64_t{r}), Plus(y, r), Plus(x, -int64_t{r}), schaft);
    AktZeich->Z_LiniePos(Plus(x, r), Plus(y, r), Plus(x, r), schaft);
    const auto kugel = BogenErstellen(x, Plus(y, r), r, 0, static_cast<float>(HalbeDrehung));
    kugel->Berechnen();
    kugel->Anzeigen();
    Gr->RestoreState();
}
