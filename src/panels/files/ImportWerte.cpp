#include "panels/files/ImportWerte.h"

#include "common/Zahl.h"
#include "common/ZahlText.h"

#include <algorithm>

std::optional<int32_t> ImportWertNeu(int32_t gespeichert, const QString &text, std::optional<int32_t> min,
                                     std::optional<int32_t> max)
{
    int32_t wert = gespeichert;
    QString t = text;
    ZahlEingabeGrafik(wert, t, 2);
    if (wert == gespeichert)
        return std::nullopt;
    if (min && max)
        return std::clamp(wert, *min, *max);
    // The material border has no limits; the no-value marker is no border.
    if (wert == KeinWert)
        return std::nullopt;
    return wert;
}
