#pragma once
// What the edit column's panels (edit menu, path menu, project, path data,
// graphics) need of the panels that join the column later: the contour,
// sorting and copy panels. Each of those installs its entries when the main
// window creates it; an empty entry leaves its step out, so the column works
// with its later pages still empty. What the drawing's edit functions need of
// the same panels (their change buttons, sort icons, the copy panel's change
// report) is in drawing/ZeichPanels.h, and the column calls those too.

#include "common/UiRuf.h"

#include <QString>

#include <cstdint>
#include <functional>

struct PfadAnzeigeWerte;

struct BearbPanelHaken
{
    // Contour panel (Container_Kontur): its edit-function choice (7: the data
    // of the path under the mouse, which sets AktFkt 19); its group-choice
    // button's caption; its part of a path's display.
    std::function<void(int32_t)> KonturIndexButKontur;
    std::function<void(const QString &)> KonturGruppeWahlCap;
    std::function<void(const PfadAnzeigeWerte &)> KonturPfadAnzeigen;

    // Sorting panel (Container_Sortieren): the range chosen in its list made current.
    std::function<void()> SortBereichAuswaehlen;

    // Copy panel (Container_Kopieren): the last change offered for the paths
    // of the same tool; opened on the current path (target emptied, current
    // data shown); its finish button.
    std::function<void()> KopAendernAutom;
    std::function<void()> KopOeffnen;
    std::function<void(bool)> KopFertigEnabled;
};
inline BearbPanelHaken BearbPanels;
