#include "model/KopierZustand.h"

#include <QStringList>

QString KopText(const KopChkListe &k)
{
    QStringList t;
    for (int32_t v : k)
        t << QString::number(v);
    return t.join(',');
}

void KopLesen(const QString &text, KopChkListe &k)
{
    if (text.isEmpty())
        return;
    const QStringList teile = text.split(',');
    for (qsizetype i = 0; i < teile.size() && i < static_cast<qsizetype>(k.size()); ++i) {
        bool ok = false;
        const int v = teile[i].trimmed().toInt(&ok);
        if (ok)
            k[static_cast<size_t>(i)] = v == 1 ? 1 : 0;
    }
}

int32_t KpTLesen(int32_t v)
{
    return v == 1 ? 1 : 0;
}

KopierZeilen KopZeilen(const KopChkListe &k)
{
    KopierZeilen z{};
    for (size_t i = 0; i < z.size(); ++i)
        z[i] = k[i] == 1 ? 1 : 0;
    return z;
}
