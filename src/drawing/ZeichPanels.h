#pragma once
// What the edit functions of the drawing view need of the edit-page panels
// that come later: previews of an object that is not the current one, the
// fields a drag writes, and the copy, contour, sorting and text tools panels.
// Each hook is empty until its panel installs it; an empty hook leaves its
// step out (an empty tick list copies nothing).

#include "common/UiRuf.h"
#include "model/DatenKopieren.h"

#include <QString>

#include <cstdint>
#include <functional>

class ClassGruppe;
class ClassPfad;
class ClassText;

struct ZeichPanelHaken
{
    // Group panel: another group's name and position in red, as a preview.
    std::function<void(const ClassGruppe &grp)> GrpVorschau;
    // Group panel: its two position fields (mm texts) while a group is
    // dragged, the panel repainted at once.
    std::function<void(const QString &x, const QString &y)> GrpPosAnzeigen;

    // Path data panel and path browser: a path other than the current one,
    // shown as not current. immer false leaves a path already on display alone.
    std::function<void(const ClassPfad &pfad, bool immer)> PfadVorschau;

    // Text panels: another text's data in red, as a preview.
    std::function<void(const ClassText &text)> TextVorschau;
    // Text data panel: the position fields while the current text is dragged,
    // the text panel repainted at once.
    std::function<void(const QString &x, const QString &y)> TextPosAnzeigen;
    // Text panel: regroup by tool, show, compute, check, mark modified, redraw.
    std::function<void()> TextNeuBerechnen;
    // Text tools panel: selects the tool's row; marks a sort icon (-1 none),
    // which also ends a free-order sequence; the free-order prompt's two labels.
    std::function<void(int32_t wkzNr)> TextWkzMarkieren;
    std::function<void(int32_t icon)> TextIndexButSort;
    std::function<void(const QString &oben, const QString &unten)> TextSortHinweis;

    // Sorting panel: marks a sort icon (-1 none).
    std::function<void(int32_t icon)> SortIndexButSort;

    // Copy panel: its ticks; whether the window takes paths of every group;
    // the target column (neu: show it even when it already shows this path);
    // a pending change of one kind (8 the milling side) for the change buttons.
    std::function<KopierZeilen()> KopChk;
    std::function<bool()> KopAlleGruppen;
    std::function<void(const ClassPfad &ziel, bool neu)> AnzeigenZielDaten;
    std::function<void(int32_t art, int32_t alt, int32_t neu)> KopAendern;

    // Contour panel: its change button; the flush-end icons for a path.
    std::function<void(bool an)> KonturButAendernEnabled;
    std::function<void(const ClassPfad &pfad)> BuendigAnzeigen;
};
inline ZeichPanelHaken ZeichPanels;
