#pragma once
// Bilingual texts: every shown text is a (German, English) pair picked by Einst.Spr.

#include <QString>
#include <QStringList>

// The entry of the pair for the current language; any language other than 1 is German.
QString SprachText(const QStringList &paar);
inline QString SprachText(const QString &deutsch, const QString &englisch)
{
    return SprachText(QStringList{deutsch, englisch});
}

// Shared text globals, set by SprachTexteSetzen.
inline QString TxtUebernehmen;
inline QString TxtAbbrechen;
inline QStringList TxtNeinJa{QString(), QString()};

void SprachTexteSetzen();
