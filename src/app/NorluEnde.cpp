// The window's events: closing in order, the autosave tick, Ctrl+S, and the
// moves, resizes and state changes that reach the settings.

#include "app/Norlu.h"

#include "app/Container_Menu.h"
#include "app/Start.h"
#include "common/Protokoll.h"
#include "common/Warten.h"
#include "drawing/Container_Zeich.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschStatus.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "panels/copies/Container_Nutzen.h"
#include "platform/SerialLink.h"
#include "platform/Tastatur.h"
#include "storage/AllesSpeichern.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

// How long closing waits for the controller to report the job parked.
constexpr int32_t ParkWarteMs = 5000;

bool Geparkt()
{
    return MaschStatusText == "P:3";
}

// Reads the controller's replies until it reports the job parked, the line
// closes or the time is up. Closing has set Beenden, so the driver's own
// waits would end at once; this reads the line directly.
void AufParkenWarten()
{
    const int64_t ende = Uhr().Mikros() + int64_t(ParkWarteMs) * 1000;
    while (!Geparkt() && Seriell && Seriell->IstOffen() && Uhr().Mikros() < ende) {
        if (WartenSeriellPoll)
            WartenSeriellPoll();
        Uhr().Leerlauf();
    }
}

} // namespace

void Norlu::Event_Closing()
{
    if (mGeschlossen)
        return;
    mGeschlossen = true;
    Beenden = true;
    AllesSpeichern(false);
    // Park, then spindle and coolant off, before the protocol records the end:
    // a reset sent while the machine still travels to its park position would
    // stop it on the way.
    if (MaschBeschaeftigt && Drv) {
        Drv->ParkenStart();
        AufParkenWarten();
    }
    MaschAllesAus();
    ProtokollSchreiben();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

void Norlu::closeEvent(QCloseEvent *e)
{
    Event_Closing();
    e->accept();
}

void Norlu::TimerAutoSave_Action()
{
    AutoSaveTick(CtrlUnten() && TasteUnten(TasteS));
}

bool Norlu::Event_KeyDown(int taste, Qt::KeyboardModifiers mods)
{
    if ((mods & Qt::ControlModifier) && taste == Qt::Key_S)
        AllesSpeichern(false);
    return true;
}

void Norlu::keyPressEvent(QKeyEvent *e)
{
    Event_KeyDown(e->key(), e->modifiers());
    e->accept();
}

void Norlu::resizeEvent(QResizeEvent *)
{
    Anordnen();
    if (ContMenu)
        ContMenu->resize(width(), ContMenu->height());
    Event_Resized();
}

void Norlu::Event_Resized()
{
    if (!DatenInitFertig)
        return;
    Einst.WiW = width();
    Einst.WiH = height();
    Einst.Win = 0;
    EinstGeaendert(true);
    PanelsZentrieren();
    if (ContZeich)
        ContZeich->Resized();
    if (ContNutzen)
        ContNutzen->Resized();
    if (AktPrj)
        PanelsAnpassen();
}

void Norlu::moveEvent(QMoveEvent *)
{
    Event_Moved();
}

void Norlu::Event_Moved()
{
    Einst.WiL = x();
    Einst.WiT = y();
    EinstGeaendert(true);
}

void Norlu::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized())
        Event_Minimized();
    else if (isMaximized())
        Event_Maximized();
    else
        Event_Restored();
}

void Norlu::Event_Minimized()
{
    Einst.Win = 1;
    EinstGeaendert(true);
    setWindowTitle("Norlu " + PrjNameGewaehlt());
}

void Norlu::Event_Maximized()
{
    Einst.Win = 2;
    EinstGeaendert(true);
}

void Norlu::Event_Restored()
{
    setWindowTitle("Norlu  " + PrjDateiName());
    Einst.Win = 0;
}
