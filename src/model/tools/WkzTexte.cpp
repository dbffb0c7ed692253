#include "model/tools/WkzTexte.h"

#include "common/Sprache.h"

#include <QStringList>
#include <cmath>

QString WkzTypKurzText(int32_t typ)
{
    static const QStringList de{"Kontur ", "Frs ", "Sti ", "Rad ", "Boh ", "Säg ", "Las "};
    static const QStringList en{"Contour ", "Cut ", "Grv ", "Rad ", "Drl ", "Saw ", "Las "};
    if (typ < 0 || typ > 6)
        return QStringLiteral("- ");
    return SprachText(de[typ], en[typ]);
}

QString WkzTypText(int32_t typ)
{
    static const QStringList de{"Kontur", "Fräser", "Stichel", "Radiusfr.", "Bohrer", "Säge", "Laser"};
    static const QStringList en{"Contour", "Cutter", "Gravers", "RadiusCut", "Drill", "Saw", "Laser"};
    if (typ < 0 || typ > 6)
        return QStringLiteral("-");
    return SprachText(de[typ], en[typ]);
}

static QString MmText(int32_t v, int stellen)
{
    QString s = QString::number(v / 1000.0, 'f', stellen);
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    if (s == QStringLiteral("-.00") || s == QStringLiteral("-.000"))
        s.remove(0, 1);
    return s;
}

QString WkzMmText2(int32_t tausendstel)
{
    return MmText(tausendstel, 2);
}

QString WkzMmText3(int32_t tausendstel)
{
    return MmText(tausendstel, 3);
}
