#include "model/project/PrjBloecke.h"

#include "common/Dict.h"
#include "common/Zahl.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "storage/DatenDicts.h"

#include <memory>
#include <vector>

namespace {

// One block as read, and the project that read it: another project (a new
// one, or one loaded without the block) must not get it written into its file.
struct Block
{
    QString Anf, End;
    std::vector<Dict::Eintrag> Eintraege;
    std::weak_ptr<ClassPrj> Von;
};

Block g_Mens{"Mens_Anf", "Mens_End", {}, {}};
Block g_Hals{"GitHals_Anf", "GitHals_End", {}, {}};

void Lesen(Block &b)
{
    b.Eintraege.clear();
    b.Von = AktPrj;
    const auto &e = DictPrj.Eintraege();
    bool drin = false;
    for (const Dict::Eintrag &x : e) {
        if (!drin) {
            drin = x.Key.compare(b.Anf, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (x.Key.compare(b.End, Qt::CaseInsensitive) == 0)
            break;
        b.Eintraege.push_back(x);
    }
    if (!drin)
        b.Von.reset();
}

void Schreiben(const Block &b)
{
    if (!AktPrj || b.Von.lock() != AktPrj)
        return;
    DictPrj.Set(b.Anf, "---");
    for (const Dict::Eintrag &x : b.Eintraege)
        DictPrj.Set(x.Key, x.Value);
    DictPrj.Set(b.End, "---");
}

int32_t MensGruppe()
{
    return AktPrj && AktPrj->CGrpMens ? AktPrj->CGrpMens->GrpNr : 0;
}

} // namespace

void PrjBloeckeTragen()
{
    PrjPanels.MensurDictAuslesen = [] {
        Lesen(g_Mens);
        // The group number the block holds; without a block the group keeps its own.
        for (const Dict::Eintrag &x : g_Mens.Eintraege)
            if (x.Key.compare("R_GNr", Qt::CaseInsensitive) == 0)
                return TextZuInt(x.Value);
        return MensGruppe();
    };
    PrjPanels.MensurDictErstellen = [](int32_t) {
        // The group may have been renumbered since the block was read.
        for (Dict::Eintrag &x : g_Mens.Eintraege)
            if (x.Key.compare("R_GNr", Qt::CaseInsensitive) == 0)
                x.Value = QString::number(MensGruppe());
        Schreiben(g_Mens);
    };
    PrjPanels.GitHalsDictAuslesen = [] { Lesen(g_Hals); };
    PrjPanels.GitHalsDictErstellen = [] { Schreiben(g_Hals); };
}
