#include "app/Start.h"

#include "common/Sprache.h"
#include "machine/PositionierSequenzen.h"

#include <QMainWindow>

void StartGlobaleSetzen()
{
    AchsBuchstaben = {"X", "Y", "Z"};
    while (TreiberNamen.size() < 4)
        TreiberNamen.append(QString());
    TreiberNamen[1] = "Norlu-Drive";
    SprachTexteSetzen();
}

void StartHakenSetzen()
{
    SequenzenAnmelden();
}

QWidget *HauptfensterErzeugen()
{
    auto *w = new QMainWindow;
    w->setWindowTitle("Norlu");
    w->setMinimumSize(780, 680);
    w->resize(1024, 768);
    return w;
}
