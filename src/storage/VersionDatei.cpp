/*
 * Encodes the running version as a single number and keeps "Version.dat" in the program folder
 * holding it.
 */
#include "storage/VersionDatei.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "common/Protokoll.h"
#include "storage/DictDatei.h"

int32_t VersionNummer(int32_t major, int32_t minor, int32_t bug)
{
    return major * 10000 + minor * 100 + bug;
}

void VersionPruefen(int32_t major, int32_t minor, int32_t bug)
{
    const int32_t v = VersionNummer(major, minor, bug);
    const QString pfad = PfadProg + "Version.dat";
    Dict d;
    // The file is left untouched only when it was read and holds the same number. A missing,
    // foreign or different file is rewritten with its header and end keys.
    if (DatenDateiLesen(pfad, "Version", d) == DateiStatus::Gelesen && d.Int("VersionNr", 0) == v)
        return;
    d.Clear();
    d.Set("Norlu_Version", "---");
    d.Set("VersionNr", v);
    d.Set("END----", "---");
    QString fehler;
    if (!DictSchreiben(d, pfad, &fehler))
        ProtokollZeile("Speicherfehler " + pfad + " " + fehler);
}
