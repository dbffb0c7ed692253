/*
 * Looks up list entries by index and returns a dash text for an index the list lacks.
 */
#include "model/tools/WkzTexte.h"

#include "common/Sprache.h"

QString ListenText(const QStringList &liste, int32_t i)
{
    if (i < 0 || i >= liste.size())
        return QStringLiteral("-");
    return liste[i];
}

QString WkzTypKurzText(int32_t typ)
{
    // For example, -1 or any index at or past the list's size gives "- ".
    if (typ < 0 || typ >= TxtWkzTypKurz.size())
        return QStringLiteral("- ");
    return TxtWkzTypKurz[typ];
}
