#pragma once
// Small helpers the edit functions of the drawing panel share: list entries
// read by a number that may be stale, and the displays of a path, group or
// text that may or may not be the current one.

#include "drawing/ClassZeich.h"
#include "drawing/ZeichPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"

#include <cstdint>
#include <memory>
#include <vector>

template <class T> std::shared_ptr<T> ListenEintrag(const std::vector<std::shared_ptr<T>> &liste, int64_t i)
{
    if (i < 0 || i >= static_cast<int64_t>(liste.size()))
        return nullptr;
    return liste[static_cast<size_t>(i)];
}

// Path i of the current project, null when there is none.
inline std::shared_ptr<ClassPfad> PfadAn(int64_t i)
{
    return AktPrj ? ListenEintrag(AktPrj->ClsPfad, i) : nullptr;
}

inline std::shared_ptr<ClassGruppe> GruppeAn(int64_t i)
{
    return AktPrj ? ListenEintrag(AktPrj->ClsGrp, i) : nullptr;
}

inline std::shared_ptr<ClassText> TextAn(int64_t i)
{
    return AktPrj ? ListenEintrag(AktPrj->ClsText, i) : nullptr;
}

// The path the view's last search found, while it still stands at its number
// in the list: a pick gone stale (the list changed since) is none.
inline std::shared_ptr<ClassPfad> GefundenerPfad(const ClassZeich &z)
{
    const auto p = PfadAn(z.PfadNr);
    return p && p == z.CPfad ? p : nullptr;
}

// Special paths and groups: 1 fret rows, 2 slot grid, 3 guitar neck (4 text strokes).
inline bool SpezFkt13(int32_t spf)
{
    return spf >= 1 && spf <= 3;
}
inline bool SpezFkt14(int32_t spf)
{
    return spf >= 1 && spf <= 4;
}

// The path a click acts on: the one found, but none for a generator's path
// (1 to 3), on which the click only clears the view's pending mouse code.
inline std::shared_ptr<ClassPfad> KlickPfad(ClassZeich &z)
{
    auto p = GefundenerPfad(z);
    if (p && SpezFkt13(p->IstSpezFkt)) {
        z.MausKey = enMaus::Keine;
        return nullptr;
    }
    return p;
}

// The path's data on the path panels: the current path as such, any other
// as a preview (immer false: not again when it already shows).
inline void PfadDatenZeigen(const std::shared_ptr<ClassPfad> &p, bool immer)
{
    if (!p)
        return;
    if (p == AktPfad)
        AktPfadDatenAnzeigen(immer);
    else
        UiRuf(ZeichPanels.PfadVorschau, *p, immer);
}

// The text's data on the text panels: black for the current text, else red.
inline void TextDatenZeigen(const std::shared_ptr<ClassText> &t)
{
    if (!t)
        return;
    if (t == AktText)
        UiRuf(PrjPanels.TextDatenAnzeigen, true);
    else
        UiRuf(ZeichPanels.TextVorschau, *t);
}

// The group's data on the group panel: black for the current group, else red.
inline void GrpDatenZeigen(const std::shared_ptr<ClassGruppe> &g)
{
    if (!g)
        return;
    if (AktGrp && g->GrpNr == AktGrp->GrpNr)
        g->DatenAnzeigen(true);
    else
        UiRuf(ZeichPanels.GrpVorschau, *g);
}
