/*
 * Records one magazine station's tool: its number, kind, radius and, for kind 2 only, the tip
 * angle. WkzKompatibel compares this record with the tool list, the Dict methods store and restore
 * it under keys ending in a suffix, and Name builds its short label.
 */
#include "model/tools/ClassWwWkz.h"

#include "common/Dict.h"
#include "model/tools/ClassWkz.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "model/tools/WkzTexte.h"

ClassWwWkz::ClassWwWkz(int32_t nr)
{
    WkzNr = nr;
}

bool ClassWwWkz::WkzKompatibel(int32_t nr) const
{
    // Any mismatch gives false: no tool in the list, a different number, a different kind or
    // radius, or, for kind 2, a different tip angle.
    const auto t = WkzAusListe(nr);
    if (!t || nr != WkzNr)
        return false;
    if (t->WkzTyp() != WkzTyp || t->Radius != Radius)
        return false;
    if (WkzTyp == 2 && t->SpitzenWinkel != SpitzenWinkel)
        return false;
    return true;
}

void ClassWwWkz::DictErstellen(Dict &d, const QString &suffix) const
{
    d.Set(QStringLiteral("WW_WTy") + suffix, WkzTyp);
    d.Set(QStringLiteral("WW_WNr") + suffix, WkzNr);
    d.Set(QStringLiteral("WW_WRd") + suffix, Radius);
    // Only kind 2 writes a tip angle, so DictAuslesen reads one only for that kind.
    if (WkzTyp == 2)
        d.Set(QStringLiteral("WW_WWi") + suffix, SpitzenWinkel);
}

void ClassWwWkz::DictAuslesen(const Dict &d, const QString &suffix)
{
    WkzTyp = d.Int(QStringLiteral("WW_WTy") + suffix, 0);
    WkzNr = d.Int(QStringLiteral("WW_WNr") + suffix, 0);
    Radius = d.Int(QStringLiteral("WW_WRd") + suffix, 0);
    if (WkzTyp == 2)
        SpitzenWinkel = d.Int(QStringLiteral("WW_WWi") + suffix, 0);
    // A station whose tool number or kind lies outside the tool table holds
    // nothing usable: it reads as an empty station.
    if (WkzNr < 1 || WkzNr >= WkzAnzahl || WkzTyp < 0 || WkzTyp > 6) {
        WkzNr = 0;
        WkzTyp = 0;
        Radius = 0;
        SpitzenWinkel = 0;
    }
}

QString ClassWwWkz::Name() const
{
    // The number is padded to two characters, so 7 gives " 7" and 12 gives "12", and the kind's
    // short text follows after a blank.
    QString n = (QStringLiteral(" ") + QString::number(WkzNr)).right(2);
    n += QStringLiteral(" ");
    n += WkzTypKurzText(WkzTyp);
    // An empty station (kind 0) shows no size.
    if (WkzTyp != 0)
        n += MmText2(MulWrap(2, Radius));
    return n;
}
