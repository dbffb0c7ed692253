#pragma once
// One selection of the milling page: what a job started now would mill. A
// plain value, copied whole.

#include <cstdint>

struct AuswahlStruct
{
    int32_t NutzNr = 0;         // copy, index into the project's ClsNutz
    int32_t PfadNr = 0;         // path, index into ClsPfad; -1 none (a text is chosen)
    int32_t TextNr = 0;         // text, index into ClsText; -1 none (a path is chosen)
    int32_t CwbVon = 0;         // first tool range, index into ClsWkzBerFrs; -1 none
    int32_t CwbBis = 0;         // last tool range, inclusive
    int32_t AbFrsAbschnitt = 0; // start stage in the first path: 0 pocket, 1 roughing, 2 finishing

    bool operator==(const AuswahlStruct &) const = default;
};
