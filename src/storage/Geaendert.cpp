/*
 * Keeps the five modified flags behind getter and setter pairs. Every setter goes through Setzen,
 * so a true value restarts the autosave countdown at AutoSaveTicks and starts the timer when it
 * exists and is idle.
 */
#include "storage/Geaendert.h"

#include "common/UiRuf.h"

#include <QTimer>

namespace {

bool g_Prj = false;
bool g_Einst = false;
bool g_Wkz = false;
bool g_WkzKor = false;
bool g_Masch = false;

void Setzen(bool &flag, bool wert)
{
    flag = wert;
    // Clearing a flag leaves both the countdown and the timer as they were.
    if (wert) {
        AutoSaveZaehler = AutoSaveTicks;
        if (TimerAutoSave && !TimerAutoSave->isActive())
            TimerAutoSave->start();
    }
}

} // namespace

bool PrjGeaendert() { return g_Prj; }
void PrjGeaendert(bool wert)
{
    // The Save button follows the project flag both ways, for false as well as for true.
    UiRuf(ButSpeichernEnabled, wert);
    Setzen(g_Prj, wert);
}

bool EinstGeaendert() { return g_Einst; }
void EinstGeaendert(bool wert) { Setzen(g_Einst, wert); }

bool WkzGeaendert() { return g_Wkz; }
void WkzGeaendert(bool wert) { Setzen(g_Wkz, wert); }

bool WkzKorGeaendert() { return g_WkzKor; }
void WkzKorGeaendert(bool wert) { Setzen(g_WkzKor, wert); }

bool MaschGeaendert() { return g_Masch; }
void MaschGeaendert(bool wert) { Setzen(g_Masch, wert); }
