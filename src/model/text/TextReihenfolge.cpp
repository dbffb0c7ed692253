/*
 * Orders a project's text list in place by tool. TextSortieren drops null entries, groups the
 * texts by the order in which their tools first appear and renumbers them. TextGruppeVorziehen
 * moves one text so that the next sort swaps two groups.
 */
#include "model/text/TextReihenfolge.h"

#include "model/text/ClassText.h"

#include <algorithm>

namespace {

// Index of the first text of a tool, or -1. Null entries are passed over.
int32_t ErsterVon(const std::vector<std::shared_ptr<ClassText>> &texte, int32_t wkzNr)
{
    for (size_t i = 0; i < texte.size(); ++i)
        if (texte[i] && texte[i]->WkzNr() == wkzNr)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

std::vector<int32_t> TextSortieren(std::vector<std::shared_ptr<ClassText>> &texte)
{
    // Nulls are removed first, so the loops below can dereference every entry.
    std::erase(texte, nullptr);
    std::vector<int32_t> reihenf;
    for (const auto &t : texte)
        if (std::find(reihenf.begin(), reihenf.end(), t->WkzNr()) == reihenf.end())
            reihenf.push_back(t->WkzNr());
    // With one tool or none the list is already grouped, and neither the order nor the text
    // numbers are touched.
    if (reihenf.size() < 2)
        return reihenf;
    // Stable and keyed by the tool's place in reihenf: tools 7, 3, 7, 3 become 7, 7, 3, 3, with
    // each tool's texts in their old order.
    std::stable_sort(texte.begin(), texte.end(), [&reihenf](const auto &a, const auto &b) {
        const auto ia = std::find(reihenf.begin(), reihenf.end(), a->WkzNr());
        const auto ib = std::find(reihenf.begin(), reihenf.end(), b->WkzNr());
        return ia < ib;
    });
    for (size_t i = 0; i < texte.size(); ++i)
        texte[i]->TextNr(static_cast<int32_t>(i));
    return reihenf;
}

bool TextGruppeVorziehen(std::vector<std::shared_ptr<ClassText>> &texte, int32_t frueher, int32_t spaeter)
{
    const int32_t ia = ErsterVon(texte, frueher);
    const int32_t ib = ErsterVon(texte, spaeter);
    // ia >= ib also rejects frueher == spaeter.
    if (ia < 0 || ib < 0 || ia >= ib)
        return false;
    auto tb = texte[static_cast<size_t>(ib)];
    texte.erase(texte.begin() + ib);
    // Since ia < ib, removing at ib leaves index ia unchanged, and the texts from ia onward shift
    // back one place.
    texte.insert(texte.begin() + ia, std::move(tb));
    for (size_t i = 0; i < texte.size(); ++i)
        texte[i]->TextNr(static_cast<int32_t>(i));
    return true;
}
