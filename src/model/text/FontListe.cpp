/*
 * Looks fonts up in the shared list by name or by index, and answers -1 or null instead of failing
 * when nothing matches.
 */
#include "model/text/FontListe.h"

int32_t FontNrSuchen(const QString &name)
{
    // The first match wins, so with two fonts of the same name the lower index is returned. Null
    // slots are passed over.
    for (size_t i = 0; i < FontListe.size(); ++i)
        if (FontListe[i] && FontListe[i]->FontName.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<ClassFont> FontAusListe(int32_t nr)
{
    if (nr < 0 || static_cast<size_t>(nr) >= FontListe.size())
        return nullptr;
    return FontListe[static_cast<size_t>(nr)];
}
