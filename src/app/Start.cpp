#include "app/Start.h"

#include "common/ClassSkizze.h"
#include "common/Sprache.h"
#include "help/HilfeZiele.h"
#include "help/MsgHelp.h"
#include "machine/PositionierSequenzen.h"

#include <QMainWindow>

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

QWidget *HauptfensterErzeugen()
{
    auto *w = new QMainWindow;
    w->setWindowTitle("Norlu");
    w->setMinimumSize(780, 680);
    w->resize(1024, 768);
    MsgHelpFenster()->SpracheEinstellen();
    HilfeAnmelden(w);
    return w;
}
