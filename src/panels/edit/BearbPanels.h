#pragma once
// What the edit column's panels (edit menu, path menu, project, path data,
// graphics) need of the panels that join the column later: the contour,
// sorting, group and copy panels and the text panels. Each of those installs
// its entries when the main window creates it; an empty entry leaves its step
// out, so the column works with its later pages still empty.

#include "common/UiRuf.h"

#include <QString>

#include <cstdint>
#include <functional>

struct PfadAnzeigeWerte;

struct BearbPanelHaken
{
    // Contour panel (Container_Kontur): its edit-function choice (7: the data
    // of the path under the mouse, which sets AktFkt 19); its change button;
    // its group-choice button's caption; its part of a path's display.
    std::function<void(int32_t)> KonturIndexButKontur;
    std::function<void(bool)> KonturButAendernEnabled;
    std::function<void(const QString &)> KonturGruppeWahlCap;
    std::function<void(const PfadAnzeigeWerte &)> KonturPfadAnzeigen;

    // Sorting panel (Container_Sortieren): the range chosen in its list made
    // current, and its sort icon (-1 none, the hint asks for the first path).
    std::function<void()> SortBereichAuswaehlen;
    std::function<void(int32_t)> SortIndexButSort;

    // Text tools panel (Container_TextWkz): its sort icon (-1 none).
    std::function<void(int32_t)> TextIndexButSort;

    // Copy panel (Container_Kopieren): a change of value number art of the
    // current path, old and new as stored; the last change offered for the
    // paths of the same tool; opened on the current path (target emptied,
    // current data shown); its finish button.
    std::function<void(int32_t art, int32_t alt, int32_t neu)> KopAendern;
    std::function<void()> KopAendernAutom;
    std::function<void()> KopOeffnen;
    std::function<void(bool)> KopFertigEnabled;
};
inline BearbPanelHaken BearbPanels;
