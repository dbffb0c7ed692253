#include "common/Sprache.h"

#include "storage/EinstStruct.h"

QString SprachText(const QStringList &paar)
{
    const int i = Einst.Spr == 1 ? 1 : 0;
    return i < paar.size() ? paar[i] : QString();
}

void SprachTexteSetzen()
{
    TxtUebernehmen = SprachText("Übernehmen", "Apply");
    TxtAbbrechen = SprachText("Abbrechen", "Abort");
    if (Einst.Spr == 1)
        TxtNeinJa = {"No", "Yes"};
    else
        TxtNeinJa = {"Nein", "Ja"};
}
