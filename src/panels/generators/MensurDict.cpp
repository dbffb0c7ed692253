// The fret-scale block of the project dictionary, the parameters an old
// binary project hands over by name, and the hooks through which the project,
// the milling run and the import reach the generator.

#include "panels/generators/ClassMensur.h"

#include "common/Dict.h"
#include "import/ImportPanels.h"
#include "machine/run/GeneratorPanels.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/MaschDateien.h"

#include <utility>

namespace {

// The block's entries after "R_", with the parameter each holds. The group
// number and the tool are handled apart.
std::pair<const char *, int32_t ClassMensur::*> const Gemeinsam[] = {{"RLi", &ClassMensur::RandLinks},
                                                                     {"RUO", &ClassMensur::RandUntenOben}};
// Bundwerte entries are written only for art 1 and Gitter entries only for art 2. Reading takes
// all three tables, so a missing key reads as 0. Each table serves both writing and reading.
std::pair<const char *, int32_t ClassMensur::*> const Bundwerte[] = {
    {"Ver", &ClassMensur::Versatz},    {"Men", &ClassMensur::Mensur},        {"ABu", &ClassMensur::AnzBuende},
    {"ZuP", &ClassMensur::ZusatzPos},  {"AuL", &ClassMensur::AufLaenge},     {"TTi", &ClassMensur::TrennTiefe},
    {"Ofs", &ClassMensur::Offset},     {"Aur", &ClassMensur::Ausraeumen},    {"AGD", &ClassMensur::AnfGanzDurch}};
std::pair<const char *, int32_t ClassMensur::*> const Gitter[] = {{"Ras", &ClassMensur::Raster},
                                                                  {"RaL", &ClassMensur::RasterLaenge}};

// "Men" becomes "R_Men".
QString Schluessel(const char *k)
{
    return QStringLiteral("R_") + QLatin1String(k);
}

} // namespace

// The block is framed by the Mens_Anf and Mens_End markers. Without a fret-scale group, the group
// number is written as 0. An art other than 1 or 2 writes only the common entries and the tool.
void ClassMensur::DictErstellen(int32_t art) const
{
    DictPrj.Set("Mens_Anf", "---");
    DictPrj.Set(Schluessel("GNr"), AktPrj && AktPrj->CGrpMens ? AktPrj->CGrpMens->GrpNr : 0);
    DictPrj.Set(Schluessel("WNr"), WkzNr());
    for (const auto &[k, feld] : Gemeinsam)
        DictPrj.Set(Schluessel(k), this->*feld);
    if (art == 1)
        for (const auto &[k, feld] : Bundwerte)
            DictPrj.Set(Schluessel(k), this->*feld);
    else if (art == 2)
        for (const auto &[k, feld] : Gitter)
            DictPrj.Set(Schluessel(k), this->*feld);
    DictPrj.Set("Mens_End", "---");
}

// The group number is written back into the group when there is one, and is returned either way.
int32_t ClassMensur::DictAuslesen()
{
    const int32_t grp = DictPrj.Int(Schluessel("GNr"), 0);
    // A tool number outside the tool list would index past it.
    WkzNrSetzen(DictPrj.Int(Schluessel("WNr"), 0, 0, AnzWkz()));
    for (const auto &[k, feld] : Gemeinsam)
        this->*feld = DictPrj.Int(Schluessel(k), 0);
    for (const auto &[k, feld] : Bundwerte)
        this->*feld = DictPrj.Int(Schluessel(k), 0);
    for (const auto &[k, feld] : Gitter)
        this->*feld = DictPrj.Int(Schluessel(k), 0);
    if (AktPrj && AktPrj->CGrpMens)
        AktPrj->CGrpMens->GrpNr = grp;
    return grp;
}

// Names must match exactly, and unknown names are ignored. RasterLaenge has no entry in this list.
void ClassMensur::WertSetzen(const QString &name, int32_t wert)
{
    static const std::pair<const char *, int32_t ClassMensur::*> namen[] = {
        {"Versatz", &ClassMensur::Versatz},     {"Mensur", &ClassMensur::Mensur},
        {"AnzBuende", &ClassMensur::AnzBuende}, {"Offset", &ClassMensur::Offset},
        {"Raster", &ClassMensur::Raster},       {"RandLinks", &ClassMensur::RandLinks},
        {"RandUntenOben", &ClassMensur::RandUntenOben}, {"ZusatzPos", &ClassMensur::ZusatzPos},
        {"Ausraeumen", &ClassMensur::Ausraeumen}, {"AnfGanzDurch", &ClassMensur::AnfGanzDurch},
        {"AufLaenge", &ClassMensur::AufLaenge}, {"TrennTiefe", &ClassMensur::TrennTiefe}};
    for (const auto &[n, feld] : namen)
        if (name == QLatin1String(n))
            this->*feld = wert;
}

// A fresh generator replaces any earlier one. Each hook checks GenMensur on every call, so a hook
// run without a generator does nothing, returns null, or falls back to the group number.
void MensurAnbinden()
{
    GenMensur = std::make_shared<ClassMensur>();
    PrjPanels.MensurDatenAnzeigen = [] {
        if (GenMensur)
            GenMensur->DatenAnzeigen();
    };
    PrjPanels.MensurDictErstellen = [](int32_t art) {
        if (GenMensur)
            GenMensur->DictErstellen(art);
    };
    PrjPanels.MensurDictAuslesen = [] {
        if (GenMensur)
            return GenMensur->DictAuslesen();
        return AktPrj && AktPrj->CGrpMens ? AktPrj->CGrpMens->GrpNr : 0;
    };
    // The returned pointer to ClsPfad stays valid only while this generator object lives.
    PrjPanels.MensurWkz = []() -> std::shared_ptr<ClassWkz> { return GenMensur ? GenMensur->CWkz : nullptr; };
    PrjPanels.MensurWkzNr = [](int32_t nr) {
        if (GenMensur)
            GenMensur->WkzNrSetzen(nr);
    };
    PrjPanels.MensurAnzeigenFraesbahnen = [](bool selektiert) {
        if (GenMensur)
            GenMensur->AnzeigenFraesbahnen(0, 0, selektiert);
    };
    PrjPanels.MensurNachZeichnen = [](Grafik &g, int32_t dx, int32_t dy) {
        if (GenMensur)
            GenMensur->NachZeichnen(g, dx, dy, false);
    };
    PrjPanels.MensurPfade = []() -> const std::vector<std::shared_ptr<ClassPfad>> * {
        return GenMensur ? &GenMensur->ClsPfad : nullptr;
    };
    GeneratorPanels.MensurFrsBahnBerechnen = [] {
        if (GenMensur)
            GenMensur->UI_DrvFrsBahnBerechnen();
    };
    GeneratorPanels.MensurNachZeichnen = [](Grafik &g, int32_t dx, int32_t dy, bool farbig) {
        if (GenMensur)
            GenMensur->NachZeichnen(g, dx, dy, farbig);
    };
    ImportPanels.MensurInit = [](int32_t art) {
        // Import initialises only for art 1 or 2. Other values leave the generator as it is.
        if (GenMensur && (art == 1 || art == 2))
            GenMensur->Init(art);
    };
    ImportPanels.MensurWert = [](const QString &name, int32_t wert) {
        if (GenMensur)
            GenMensur->WertSetzen(name, wert);
    };
}
