// The neck job: its tool, the refresh that ends every change, the limits and
// extents of the job on the blank, and the lookup of the neck path.

#include "panels/generators/ClassGitarrenhals.h"

#include "common/Arithmetik.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"

#include <algorithm>

namespace {

// Adds in 64 bits and hands the sum to Int32Begrenzt, so three int32 lengths cannot overflow in
// the addition itself.
int32_t Summe(int64_t a, int64_t b, int64_t c = 0)
{
    return Int32Begrenzt(a + b + c);
}

// A limit whose upper bound follows the tool: for a radius too small for the
// range the upper bound holds, so a second refresh keeps what the first set
// (clamping to the lower bound first would flip the value on every save).
int32_t BisWkzGrenze(int32_t wert, int32_t unten, int32_t oben)
{
    // When unten exceeds oben the upper bound wins, e.g. wert 50, unten 200, oben 150: max gives
    // 200, min gives 150.
    return std::min(oben, std::max(unten, wert));
}

} // namespace

ClassGitarrenhals::ClassGitarrenhals()
{
    // Two profile paths, the second numbered 1, and tool 0 as the starting tool.
    CPO[0] = std::make_shared<ClassPfad>();
    CPO[1] = std::make_shared<ClassPfad>();
    CPO[1]->PfadNr = 1;
    CWkz = WkzAusListe(0);
}

void ClassGitarrenhals::WkzNr(int32_t nr)
{
    // An unknown tool number falls back to 0; without any tool the radius is 0, and MindRandY is
    // three radii.
    if (!WkzAusListe(nr))
        nr = 0;
    mWkzNr = nr;
    CWkz = WkzAusListe(nr);
    Rad = CWkz ? CWkz->Radius : 0;
    MindRandY = MulWrap(3, Rad);
}

void ClassGitarrenhals::WkzNrSetzen(int32_t nr)
{
    WkzNr(nr);
    if (!AktPrj)
        return;
    // The tool changes of the run follow the neck path's tool.
    if (CPGH && std::find(AktPrj->ClsPfad.begin(), AktPrj->ClsPfad.end(), CPGH) != AktPrj->ClsPfad.end())
        CPGH->WkzNr(mWkzNr);
    for (const auto &g : AktPrj->ClsGrp)
        if (g && g->IstSpezFkt == 3)
            g->WkzNr = mWkzNr;
}

void ClassGitarrenhals::SpracheEinstellen()
{
    TxtSchliSchr = {SprachText("Schlichten", "Finish"), SprachText("Schruppen", "Roughing")};
    TxtLinksRechts = {SprachText("Links", "Left"), SprachText("Rechts", "Right")};
}

void ClassGitarrenhals::EinstellungAnzeigen()
{
    // An index other than 0 or 1 shows an empty entry rather than reading outside the array.
    auto eintrag = [](const std::array<QString, 2> &l, int32_t i) { return i == 0 || i == 1 ? l[size_t(i)] : QString(); };
    UiRuf(Einstellung, eintrag(TxtSchliSchr, AnzeigeSchliSchr), eintrag(TxtLinksRechts, AnzeigeLinksRechts));
}

void ClassGitarrenhals::DatenAnzeigen(bool neuZeichnen)
{
    // The tool may have changed since its number was set: a project reads its
    // tools after the neck block, and the tool page edits the radius in place.
    WkzNr(mWkzNr);
    EinstellungAnzeigen();
    // Only a tool of type 3 is accepted; otherwise the refresh stops before any limit or size is
    // applied.
    if (!CWkz || CWkz->WkzTyp() != 3) {
        Gueltig = false;
        MeldungAnzeigen(SprachText("Werkzeug ungeeignet !" + ChrCR + QString::fromUtf8("Wähle Radius-Fräser !"),
                                   "Tool unsuitable !" + ChrCR + "Choose a radius cutter !"));
        return;
    }
    // A neck read without its block, or with a profile of one vertex, has
    // nothing to compute from.
    if (Rad <= 0 || !AktPrj || !CPO[0] || !CPO[1] || CPO[0]->CVec.size() < 2 || CPO[1]->CVec.size() < 2) {
        Gueltig = false;
        return;
    }
    // Provisional: GroesseTesten calls MinMaxErmitteln, which sets GHok again from the material
    // check.
    GHok = true;
    GitHalsAnzeigeWerte w;
    w.WkzCaption = CWkz->Name() + " ";
    CPO[0]->WkzNr(mWkzNr);
    CPO[1]->WkzNr(mWkzNr);
    GroesseTesten();
    w.Parallel = Parallel;
    w.Zentrieren1 = Parallel != 0;
    w.Vorschub = QString::number(VorschSchlichten) + " %";
    w.GesLaenge = MmText2(AktPrj->GroesseX());
    w.HalsBreite = MmText2(AktPrj->GroesseY());
    w.HalsLaenge = MmText2(HalsLaenge);
    w.RandLinks = MmText2(RandLinks);
    w.RandRechts = MmText2(RandRechts);
    w.HalsHoehe = MmText2(HalsHoehe);
    w.UnterlageHoehe = MmText2(UnterlageHoehe);
    w.Aufloesung = MmText1(Aufloesung);
    w.SchlichtenYZ = MmText2(CWkz->VorgSchlichtXY);
    w.Abstechen = MmText2(CWkz->VorgAbstechen);
    for (size_t i = 0; i < 2; ++i) {
        ClassPfad &p = *CPO[i];
        p.WkzNr(mWkzNr);
        p.WkzFrsPos = -1;
        p.WkzTiefe(HalsHoehe);
        p.WkzSchlichtZ(0);
        p.WkzEckeAbrunden(0);
        p.WkzEckeInnen(0);
        p.WkzBuendig(0);
        w.KonturHoehe[i] = MmText2(KonturHoehe[i]);
        w.KonturBreite[i] = MmText2(KonturBreite[i]);
        w.Abstand[i] = MmText2(Abstand[i]);
        // What is left across the blank beyond profile i: blank width minus the profile's width
        // and its distance.
        w.RestAbstand[i] = MmText2(Summe(AktPrj->GroesseY(), -int64_t{KonturBreite[i]}, -int64_t{Abstand[i]}));
        UiRuf(WartenThreadsPoll);
    }
    // Profile 1's distance is typed only when both profiles are placed freely; when centred it is
    // derived.
    w.Abstand1NurLesen = Parallel != 1;
    // The cross-sections are only computed when the contour succeeded.
    Gueltig = KonturBerechnen() && QuerschnitteBerechnen();
    PfadSuchen();
    if (CPGH && std::find(AktPrj->ClsPfad.begin(), AktPrj->ClsPfad.end(), CPGH) != AktPrj->ClsPfad.end())
        CPGH->WkzNr(mWkzNr);
    UiRuf(Anzeigen, w);
    UiRuf(PrjPanels.ProjektDatenAnzeigen);
    if (neuZeichnen) {
        AnzeigenQuerschnitt();
        AnzeigenNormal();
    }
    AktPrj->MinMaxErmitteln();
    // The sheet follows the neck's new size, and the checks see it.
    UiRuf(PrjPanels.NutzenDatenAnzeigen);
}

void ClassGitarrenhals::GroesseTesten()
{
    if (!AktPrj)
        return;
    // c is the least Y a profile may start at: the radius plus three radii, e.g. Rad 3000 gives
    // MindRandY 9000 and c 12000.
    const int32_t c = Summe(Rad, MindRandY);
    MaxKonturHoehe = Max(KonturHoehe[0], KonturHoehe[1]);
    MaxKonturBreite = Max(KonturBreite[0], KonturBreite[1]);
    UnterlageHoehe = Max(UnterlageHoehe, Summe(Rad, 10));
    HalsHoehe = Max(HalsHoehe, MaxKonturHoehe);
    AktPrj->GroesseZ = Summe(HalsHoehe, UnterlageHoehe);
    RandLinks = Max(RandLinks, 0);
    // The neck is at least one cutter diameter long.
    HalsLaenge = Max(HalsLaenge, Summe(Rad, Rad));
    RandRechts = Max(RandRechts, 0);
    AktPrj->GroesseSetzen(Summe(HalsLaenge, RandLinks, RandRechts), AktPrj->GroesseY());
    auto heben = [this](int64_t d) {
        Abstand[0] = Summe(Abstand[0], d);
        Abstand[1] = Summe(Abstand[1], d);
    };
    // Centred: profile 1 starts half the width difference further in, e.g. Abstand 12000, widths
    // 60000 and 40000 give 22000. When profile 1 is wider and comes out below c, both are raised
    // by the shortfall so the centring holds: widths 40000 and 70000 give -3000, both rise by
    // 15000.
    if (Parallel == 0) {
        Abstand[0] = Max(Abstand[0], c);
        const double mitte = Abstand[0] + KonturBreite[0] * 0.5 - KonturBreite[1] * 0.5;
        Abstand[1] = Int32Begrenzt(static_cast<int64_t>(mitte));
        if (Abstand[1] < c)
            heben(int64_t{c} - Abstand[1]);
    } else {
        // Raising both distances together keeps their offset while lifting the lower one to c.
        if (Abstand[0] < c)
            heben(int64_t{c} - Abstand[0]);
        if (Abstand[1] < c)
            heben(int64_t{c} - Abstand[1]);
    }
    const int32_t breit = Max(Summe(KonturBreite[0], Abstand[0]), Summe(KonturBreite[1], Abstand[1]));
    // The blank's Y size only grows here, to the widest reach plus c.
    AktPrj->GroesseSetzen(AktPrj->GroesseX(), Max(AktPrj->GroesseY(), Summe(breit, c)));
    for (size_t i = 0; i < 2; ++i) {
        ClassPfad &p = *CPO[i];
        if (p.CVec.empty() || !p.CVec[0])
            continue;
        const ClassVector &v = *p.CVec[0];
        // Each non-empty profile is shifted so its first point lies at (Abstand[i],
        // UnterlageHoehe).
        p.Verschieben(SubWrap(Abstand[i], v.X), SubWrap(UnterlageHoehe, v.Y));
    }
    MinMaxErmitteln();
    // The contour box includes MindRandY above the top profile, so the blank grows to it.
    AktPrj->GroesseSetzen(AktPrj->GroesseX(), Max(AktPrj->GroesseY(), CDimKontur.Oben));
    // The resolution lies between 0.2 mm and the radius, the radius winning for small cutters.
    Aufloesung = BisWkzGrenze(Aufloesung, 200, Rad);
    VorschSchlichten = Begrenze(VorschSchlichten, 20, 200);
    if (CWkz) {
        CWkz->VorgAbstechen = BisWkzGrenze(CWkz->VorgAbstechen, 100, MulWrap(33, Rad));
        CWkz->VorgSchlichtXY = BisWkzGrenze(CWkz->VorgSchlichtXY, 100, ZuInt32(Rad * 0.5));
    }
}

void ClassGitarrenhals::MinMaxErmitteln()
{
    CDimKontur.Links = RandLinks;
    // X spans the neck from RandLinks; Y runs from the lower profile start to the farthest profile
    // edge, widened by MindRandY on both sides. The path's box is the contour box grown by one
    // radius.
    CDimKontur.Rechts = Summe(RandLinks, HalsLaenge);
    CDimKontur.Unten = Summe(std::min(Abstand[0], Abstand[1]), -int64_t{MindRandY});
    CDimKontur.Oben = Summe(std::max(int64_t{Abstand[0]} + KonturBreite[0], int64_t{Abstand[1]} + KonturBreite[1]),
                            MindRandY);
    CDimFrsBahn.Links = Summe(CDimKontur.Links, -int64_t{Rad});
    CDimFrsBahn.Rechts = Summe(CDimKontur.Rechts, Rad);
    CDimFrsBahn.Unten = Summe(CDimKontur.Unten, -int64_t{Rad});
    CDimFrsBahn.Oben = Summe(CDimKontur.Oben, Rad);
    CDimKontur.CopyTo(CDimFrsPfad);
    // The neck counts as fitting only when the project's material dimensions hold the contour box.
    GHok = AktPrj && AktPrj->CDimMat.DimPasstRein(CDimKontur);
    UiRuf(MatAnpassenNeu);
}

void ClassGitarrenhals::PfadSuchen()
{
    if (!AktPrj)
        return;
    // The first path marked 3 becomes the neck path; when none is found CPGH keeps its previous
    // value.
    for (const auto &p : AktPrj->ClsPfad) {
        if (p && p->IstSpezFkt == 3) {
            CPGH = p;
            return;
        }
    }
}
