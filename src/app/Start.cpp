#include "app/Start.h"

#include "common/ClassSkizze.h"
#include "common/Sprache.h"
#include "machine/PositionierSequenzen.h"

#include <QStringList>

void StartGlobaleSetzen()
{
    AchsBuchstaben = {"X", "Y", "Z"};
    while (TreiberNamen.size() < 4)
        TreiberNamen.append(QString());
    TreiberNamen[1] = "Norlu-Drive";
    SprachTexteSetzen();
    SkizzeErzeugen();
}

void StartHakenSetzen()
{
    SequenzenAnmelden();
}

QString Kommandozeile(const QStringList &argumente)
{
    QStringList teile;
    for (const QString &a : argumente)
        teile << '"' + a + '"';
    return teile.join(' ');
}
