// The neck block of the project dictionary, and the hooks through which the
// project, the milling run and the tool page reach the neck generator.

#include "panels/generators/ClassGitarrenhals.h"

#include "common/Dict.h"
#include "machine/run/GeneratorPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/MaschDateien.h"

namespace {

// The entries between "GH_" and the profiles, in the order written, with the
// default a missing entry reads as. The tool comes first and is handled apart.
struct Eintrag
{
    const char *Name;
    // Set for a single value; in that case Reihe is null and Index is -1.
    int32_t ClassGitarrenhals::*Feld;
    int32_t Index; // -1 a single value, else the entry of the array below
    // Set for one element of a two-value array, chosen by Index 0 or 1; in that case Feld is null.
    std::array<int32_t, 2> ClassGitarrenhals::*Reihe;
    int32_t Vorgabe;
};

// Wert relies on each row naming exactly one target. Reading looks entries up by key, so the order
// of rows matters only for writing.
const Eintrag Eintraege[] = {
    {"MKB", &ClassGitarrenhals::MaxKonturBreite, -1, nullptr, 0},
    {"MKH", &ClassGitarrenhals::MaxKonturHoehe, -1, nullptr, 0},
    {"KB0", nullptr, 0, &ClassGitarrenhals::KonturBreite, 0},
    {"KB1", nullptr, 1, &ClassGitarrenhals::KonturBreite, 0},
    {"KH0", nullptr, 0, &ClassGitarrenhals::KonturHoehe, 0},
    {"KH1", nullptr, 1, &ClassGitarrenhals::KonturHoehe, 0},
    {"HHo", &ClassGitarrenhals::HalsHoehe, -1, nullptr, 0},
    {"HLa", &ClassGitarrenhals::HalsLaenge, -1, nullptr, 100000},
    {"Ab0", nullptr, 0, &ClassGitarrenhals::Abstand, 0},
    {"Ab1", nullptr, 1, &ClassGitarrenhals::Abstand, 0},
    {"RLi", &ClassGitarrenhals::RandLinks, -1, nullptr, 10000},
    {"RRe", &ClassGitarrenhals::RandRechts, -1, nullptr, 10000},
    {"Par", &ClassGitarrenhals::Parallel, -1, nullptr, 0},
    {"ULH", &ClassGitarrenhals::UnterlageHoehe, -1, nullptr, 0},
    {"Afl", &ClassGitarrenhals::Aufloesung, -1, nullptr, 0},
    {"VoS", &ClassGitarrenhals::VorschSchlichten, -1, nullptr, 0},
    {"MBP", &ClassGitarrenhals::MaxBreitePfad, -1, nullptr, 0},
    {"MHP", &ClassGitarrenhals::MaxHoehePfad, -1, nullptr, 0},
    {"ASS", &ClassGitarrenhals::AnzeigeSchliSchr, -1, nullptr, 0},
    {"ALR", &ClassGitarrenhals::AnzeigeLinksRechts, -1, nullptr, 0},
};

// "MKB" becomes "GH_MKB".
QString Schluessel(const char *k)
{
    return QStringLiteral("GH_") + QLatin1String(k);
}

// Returns a reference, so one helper serves writing, where Hals deduces as const, and reading,
// where the result is assigned to.
template <class Hals>
auto &Wert(Hals &h, const Eintrag &e)
{
    return e.Feld ? h.*e.Feld : (h.*e.Reihe)[size_t(e.Index)];
}

} // namespace

// Writes the block between the GitHals_Anf and GitHals_End markers. It holds the tool number and
// the table entries, then both profile paths, with prefixes GH0 and GH1, between the GH_Pfad
// markers.
void ClassGitarrenhals::DictErstellen() const
{
    DictPrj.Set("GitHals_Anf", "---");
    DictPrj.Set(Schluessel("WNr"), WkzNr());
    for (const Eintrag &e : Eintraege)
        DictPrj.Set(Schluessel(e.Name), Wert(*this, e));
    DictPrj.Set("GH_Pfad_Anf", "---");
    CPO[0]->DictErstellen("GH0", true);
    CPO[1]->DictErstellen("GH1", true);
    DictPrj.Set("GH_Pfad_End", "---");
    DictPrj.Set("GitHals_End", "---");
}

void ClassGitarrenhals::DictAuslesen()
{
    // A tool number outside the tool list would index past it.
    WkzNr(DictPrj.Int(Schluessel("WNr"), 0, 0, AnzWkz()));
    // An entry missing from the dictionary takes its row's Vorgabe, so the neck length reads as
    // 100000 and the two borders as 10000.
    for (const Eintrag &e : Eintraege)
        Wert(*this, e) = DictPrj.Int(Schluessel(e.Name), e.Vorgabe);
    CPO[0]->DictAuslesen("GH0");
    CPO[1]->DictAuslesen("GH1");
    // Set after reading, so whatever the path blocks held, profile 0 is path 0 and profile 1 is
    // path 1.
    CPO[0]->PfadNr = 0;
    CPO[1]->PfadNr = 1;
}

// Creates a new generator, replacing any earlier one, and installs the hooks. Each hook reads
// GenGitHals when it runs instead of capturing it. So a hook follows a replaced generator and does
// nothing while there is none.
void GitHalsAnbinden()
{
    GenGitHals = std::make_shared<ClassGitarrenhals>();
    PrjPanels.GitHalsDatenAnzeigen = [](bool neu) {
        if (GenGitHals)
            GenGitHals->DatenAnzeigen(neu);
    };
    PrjPanels.GitHalsDictErstellen = [] {
        if (GenGitHals)
            GenGitHals->DictErstellen();
    };
    PrjPanels.GitHalsDictAuslesen = [] {
        if (GenGitHals)
            GenGitHals->DictAuslesen();
    };
    // Without a generator, the tool returned is nullptr.
    PrjPanels.GitHalsWkz = []() -> std::shared_ptr<ClassWkz> { return GenGitHals ? GenGitHals->CWkz : nullptr; };
    PrjPanels.GitHalsWkzNr = [](int32_t nr) {
        if (GenGitHals)
            GenGitHals->WkzNrSetzen(nr);
    };
    // Without a generator, the three bounds stay as the caller passed them.
    PrjPanels.GitHalsDims = [](ClassMinMax &kontur, ClassMinMax &frsPfad, ClassMinMax &frsBahn) {
        if (!GenGitHals)
            return;
        kontur = GenGitHals->CDimKontur;
        frsPfad = GenGitHals->CDimFrsPfad;
        frsBahn = GenGitHals->CDimFrsBahn;
    };
    // The project view draws the outline and the roughing together; the run's hooks below draw
    // each part on its own.
    PrjPanels.GitHalsZeichnen = [](int32_t dx, int32_t dy, bool farbig) {
        if (!GenGitHals)
            return;
        GenGitHals->AnzeigenUmrisse(dx, dy, farbig);
        GenGitHals->AnzeigNormSchrupp(dx, dy, farbig);
    };
    PrjPanels.GitHalsUmrisse = [](int32_t dx, int32_t dy, bool farbig) {
        if (GenGitHals)
            GenGitHals->AnzeigenUmrisse(dx, dy, farbig);
    };
    GeneratorPanels.GitHalsFrsBahnBerechnen = [] {
        if (GenGitHals)
            GenGitHals->UI_DrvFrsBahnBerechnen();
    };
    GeneratorPanels.GitHalsUmrisse = [](int32_t dx, int32_t dy, bool farbig) {
        if (GenGitHals)
            GenGitHals->AnzeigenUmrisse(dx, dy, farbig);
    };
    GeneratorPanels.GitHalsSchrupp = [](int32_t dx, int32_t dy, bool farbig) {
        if (GenGitHals)
            GenGitHals->AnzeigNormSchrupp(dx, dy, farbig);
    };
    GeneratorPanels.GitHalsSchlicht = [](int32_t dx, int32_t dy, bool farbig) {
        if (GenGitHals)
            GenGitHals->AnzeigNormSchlicht(dx, dy, farbig);
    };
}
