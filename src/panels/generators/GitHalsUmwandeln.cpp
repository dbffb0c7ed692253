// A project of two drawn profile paths turned into a neck job, and the two
// changes of an existing job's geometry: the profiles swapped between the
// ends, and the job mirrored on the blank.

#include "panels/generators/ClassGitarrenhals.h"

#include "common/ClassCanvas.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"

#include <algorithm>
#include <cstdlib>

namespace {

// An open path of at least three vertices whose ends lie within 10 µm of one height.
bool FormPasst(const ClassPfad &p)
{
    // Only path type 0 passes. LastVec() at 1 or below means fewer than three vertices. A null end
    // vertex is refused before it is read.
    if (p.PfadTyp != 0 || p.LastVec() <= 1 || !p.CVec.front() || !p.CVec.back())
        return false;
    // Both ends are widened to 64 bits before subtracting, so ends far apart cannot overflow. For
    // example, ends at Y 1000 and 1008 pass, while 1000 and 1011 fail.
    return std::llabs(int64_t{p.CVec.front()->Y} - p.CVec.back()->Y) <= 10;
}

// Along the path X never runs back (a vertical step is allowed).
bool XGeordnet(const ClassPfad &p)
{
    // Each vertex is compared with the one before it, so equal X values pass. Any null vertex in
    // the list refuses the path.
    for (size_t i = 1; i < p.CVec.size(); ++i)
        if (!p.CVec[i] || !p.CVec[i - 1] || p.CVec[i]->X < p.CVec[i - 1]->X)
            return false;
    return true;
}

// The copy, not the project's path, becomes a profile in CPO, so clearing AktPrj->ClsPfad later
// does not reach the profiles.
std::shared_ptr<ClassPfad> Kopie(ClassPfad &p)
{
    auto k = std::make_shared<ClassPfad>();
    p.CopyNach(*k, false);
    return k;
}

} // namespace

// Appends a freshly made vertex at (x, y) to the end of the path's vertex list.
void ClassGitarrenhals::VectorEintragen(ClassPfad &pfad, int32_t x, int32_t y) const
{
    auto v = std::make_shared<ClassVector>();
    v->X = x;
    v->Y = y;
    pfad.CVec.push_back(std::move(v));
}

bool ClassGitarrenhals::PrjUmwandeln()
{
    FokusLoeschen();
    if (!AktPrj || AktPrj->ClsGrp.empty())
        return false;
    // The checks and the reversal work on copies: a refused conversion leaves
    // the drawn paths as they were.
    std::vector<std::shared_ptr<ClassPfad>> profile;
    // One unsuitable path refuses the whole project. More than two paths may pass, but only
    // profile[0] and profile[1] are used below.
    for (const auto &p : AktPrj->ClsPfad) {
        if (!p || !FormPasst(*p))
            return false;
        profile.push_back(Kopie(*p));
    }
    // A profile drawn right to left is reversed so its front is the left end. For example, front X
    // 50000 and back X 10000 triggers DrehePfad. The X order is checked after this, so either
    // drawing direction is accepted.
    for (auto &p : profile)
        if (p->CVec.back()->X < p->CVec.front()->X)
            p->DrehePfad();
    if (!std::all_of(profile.begin(), profile.end(), [](const auto &p) { return XGeordnet(*p); }))
        return false;
    if (profile.size() < 2)
        return false;

    // Saved so a search that ends without a tool can put the previous tool back unchanged.
    const int32_t altNr = mWkzNr;
    const auto altWkz = CWkz;
    const auto &p0 = AktPrj->ClsPfad[0];
    // A type-3 tool already on the first path is taken without asking. Otherwise list entries from
    // 1 up, bounded by both AnzWkz and the list size, are offered one by one. The first one the
    // user confirms ends the search.
    if (p0->CWkz && p0->CWkz->WkzTyp() == 3) {
        WkzNr(p0->CWkz->WkzNr);
    } else {
        WkzNr(0);
        for (int32_t i = 1; i <= AnzWkz() && i < static_cast<int32_t>(WkzListe.size()); ++i) {
            CWkz = WkzListe[size_t(i)];
            if (!CWkz || CWkz->WkzTyp() != 3)
                continue;
            const QString name = CWkz->Name();
            if (MeldungAnzeigen(SprachText("Werkzeug [" + name + QString::fromUtf8("] übernehmen ?"),
                                           "Select tool [" + name + "] ?"),
                                QString(), 2)) {
                WkzNr(i);
                break;
            }
        }
        // mWkzNr is still 0 when nothing was confirmed. At this point the project's paths are
        // untouched, so restoring the tool is all the undo needed.
        if (mWkzNr == 0) {
            MeldungAnzeigen(SprachText("Kein Radiusfräser vorhanden !", "Radius cutter not available !"));
            WkzNr(altNr);
            CWkz = altWkz;
            return false;
        }
    }

    CPO = {profile[0], profile[1]};
    for (int32_t i = 0; i < 2; ++i) {
        ClassPfad &p = *CPO[size_t(i)];
        p.PfadNr = i;
        p.GrpNr = 0;
        p.IstSpezFkt = 3;
        p.WkzNr(mWkzNr);
        p.WkzFrsPos = -1;
    }
    // The drawn paths leave the project. One new path, CPGH, stands for the whole neck and becomes
    // the current path.
    AktPrj->ClsPfad.clear();
    CPGH = AktPrj->AddPfad();
    CPGH->IstSpezFkt = 3;
    CPGH->GrpNr = 0;
    CPGH->WkzNr(mWkzNr);
    AktPfad = CPGH;

    // The ends, which differ by at most 10, are set to the lower end height. Every vertex is then
    // shifted so that height becomes 0. For example, ends at 1000 and 1006 both become 0, and a
    // vertex at 5000 becomes 4000. KonturHoehe starts at 0, so vertices below the base never give
    // a negative height.
    for (size_t i = 0; i < 2; ++i) {
        ClassPfad &p = *CPO[i];
        ClassVector &a = *p.CVec.front();
        ClassVector &e = *p.CVec.back();
        if (a.Y != e.Y)
            a.Y = e.Y = std::min(a.Y, e.Y);
        const int32_t basis = a.Y;
        for (auto &v : p.CVec)
            v->Y = SubWrap(v->Y, basis);
        KonturBreite[i] = Int32Begrenzt(std::llabs(int64_t{e.X} - a.X));
        KonturHoehe[i] = 0;
        for (const auto &v : p.CVec)
            KonturHoehe[i] = std::max(KonturHoehe[i], v->Y);
        // The passes are computed only after the shift, so they follow the shifted profile.
        p.BerechneFrsBahn();
    }
    MaxKonturHoehe = std::max(KonturHoehe[0], KonturHoehe[1]);
    MaxKonturBreite = std::max(KonturBreite[0], KonturBreite[1]);
    // Equal widths also swap. Afterwards the profile holding MaxKonturBreite sits at index 1.
    if (KonturBreite[0] == MaxKonturBreite)
        SeitenTauschen();

    // The blank is sized from the profiles. For a maximum width of 50000, HalsLaenge is 150000,
    // and the X size is 150000 + 20000 + 20000 = 190000.
    UnterlageHoehe = std::max(UnterlageHoehe, Rad);
    HalsHoehe = MaxKonturHoehe;
    RandLinks = 20000;
    HalsLaenge = Int32Begrenzt(3 * int64_t{MaxKonturBreite});
    RandRechts = 20000;
    AktPrj->GroesseZ = Int32Begrenzt(int64_t{UnterlageHoehe} + MaxKonturHoehe + Rad);
    AktPrj->GroesseSetzen(Int32Begrenzt(int64_t{HalsLaenge} + RandLinks + RandRechts),
                          Int32Begrenzt(int64_t{MaxKonturBreite} + 2 * int64_t{MindRandY}));
    UiRuf(PrjPanels.NutzenLoeschen);
    AktGrp = AktPrj->ClsGrp.front();
    AktGrp->IstSpezFkt = 3;
    AktGrp->WkzNr = mWkzNr;
    AktPrj->HatSpezFkt = 3;
    DatenAnzeigen(true);
    UiRuf(PrjPanels.SpezFktButAnzeigen, true);
    PrjGeaendert(true);
    return true;
}

// Every per-end value is swapped together and PfadNr is renumbered, so a profile's number matches
// its index. The ^= 1 flips 0 and 1. Null entries in CPO are skipped.
void ClassGitarrenhals::SeitenTauschen()
{
    std::swap(CPO[0], CPO[1]);
    if (CPO[0])
        CPO[0]->PfadNr = 0;
    if (CPO[1])
        CPO[1]->PfadNr = 1;
    std::swap(KonturBreite[0], KonturBreite[1]);
    std::swap(KonturHoehe[0], KonturHoehe[1]);
    std::swap(Abstand[0], Abstand[1]);
    MaxHoehePfad ^= 1;
    MaxBreitePfad ^= 1;
    UiRuf(SkizzeNeu);
}

// Mode 1 swaps the ends and mirrors them in X. With GroesseX 190000, HalsLaenge 150000 and
// RandLinks 15000, the left border becomes 25000. Mode 2 mirrors each end's Abstand across the
// blank's Y size. Any other mode, or no project, only refreshes the page.
void ClassGitarrenhals::SpiegelnDrehen(int32_t modus)
{
    if (AktPrj) {
        if (modus == 1) {
            SeitenTauschen();
            RandLinks = Int32Begrenzt(int64_t{AktPrj->GroesseX()} - HalsLaenge - RandLinks);
        } else if (modus == 2) {
            for (size_t i = 0; i < 2; ++i)
                Abstand[i] = Int32Begrenzt(int64_t{AktPrj->GroesseY()} - KonturBreite[i] - Abstand[i]);
        }
    }
    DatenAnzeigen(true);
}
