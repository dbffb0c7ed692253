#pragma once
// What must hold after a drawing reader ran on a fresh project: a refused
// file names its reason; an accepted one leaves paths numbered by their place
// whose vertices lie inside the number range, every drawn path (not a text's
// placeholder) with vertices, and a project that writes itself.

#include "FuzzUmgebung.h"

#include "common/Zahl.h"
#include "import/ImportErgebnis.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "storage/Zurueck.h"

inline void FuzzImportPruefen(const ImportErgebnis &e)
{
    if (!e.Ok) {
        FuzzPruefen(!e.Fehler.isEmpty(), "a refused drawing names no reason");
        return;
    }
    for (int32_t i = 0; i <= AktPrj->LastPfad(); ++i) {
        const auto &p = AktPrj->ClsPfad[static_cast<size_t>(i)];
        FuzzPruefen(p && (p->IstSpezFkt != 0 || !p->CVec.empty()), "an imported path without vertices");
        FuzzPruefen(p->PfadNr == i, "an imported path not numbered by its place");
        for (const auto &v : p->CVec)
            FuzzPruefen(v->X != KeinWert && v->Y != KeinWert, "an imported vertex without a value");
    }
    PrjDictErstellen();
}
