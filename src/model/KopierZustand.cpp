/*
 * Converts the copy panel's switch list to and from its stored comma text and maps it onto
 * DatenKopieren's rows. It also applies one reported value change to a path. KopFeld gives the
 * member that each value number writes, and DatenAendern uses it with the same target-kind rules
 * as DatenKopieren.
 */
#include "model/KopierZustand.h"

#include "model/ClassPfad.h"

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
    // The loop stops when either the pieces or the 14 places run out.
    for (qsizetype i = 0; i < teile.size() && i < static_cast<qsizetype>(k.size()); ++i) {
        bool ok = false;
        const int v = teile[i].trimmed().toInt(&ok);
        // Any whole number other than 1 stores 0; for example, "2" gives 0.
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
    // Only the first 13 places become rows, and place 13 is left out.
    for (size_t i = 0; i < z.size(); ++i)
        z[i] = k[i] == 1 ? 1 : 0;
    return z;
}

int32_t *KopFeld(ClassPfad &p, int32_t nr)
{
    switch (nr) {
    case 1:
        return &p.mWkzTiefe;
    case 2:
        return &p.mWkzAbstechen;
    case 3:
        return &p.WkzEilTiefe;
    case 4:
        return &p.mWkzSchlichtXY;
    case 5:
        return &p.mWkzSchlichtZ;
    case 6:
        return &p.WkzVorschubProz;
    case 7:
        return &p.Tasche;
    case 8:
        return &p.WkzFrsPos;
    case 9:
        return &p.mWkzEckeAbrunden;
    case 10:
        return &p.mWkzEckeInnen;
    case 11:
        return &p.mWkzNachBearb;
    case 12:
        return &p.mWkzGanzSchlichtXY;
    default:
        return nullptr;
    }
}

bool DatenAendern(const KopAenderung &a, int32_t aktWkz, ClassPfad &p)
{
    if (a.Nr == 0) {
        // The tool changes only on paths that still carry the old tool, whatever the current
        // path's tool is.
        if (p.WkzNr() != a.Alt)
            return false;
        p.WkzNr(a.Neu);
        return true;
    }
    int32_t *feld = KopFeld(p, a.Nr);
    if (!feld || p.WkzNr() != aktWkz)
        return false;
    // These are the same rules as in DatenKopieren: value 7 applies only to a closed path (PfadTyp
    // 1), and values 4 and 8 to 12 do not apply to a point (PfadTyp 2).
    const bool nimmt = a.Nr == 7 ? p.PfadTyp == 1 : !((a.Nr == 4 || a.Nr >= 8) && p.PfadTyp == 2);
    if (nimmt && *feld == a.Alt)
        *feld = a.Neu;
    // The result is true even when the kind or the old value did not match, so every path with the
    // current tool is recomputed.
    return true;
}
