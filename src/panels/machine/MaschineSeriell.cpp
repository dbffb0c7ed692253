// The machine panel's port and ticker: received data to the driver, port
// errors to the protocol and the user, and the 100 ms machine ticker.

#include "panels/machine/Container_Maschine.h"

#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "platform/SerialLink.h"
#include "platform/SerialLinkQt.h"
#include "platform/Tastatur.h"

void Container_Maschine::SerialConn_DataReceived()
{
    if (Drv)
        Drv->Empfangen();
}

void Container_Maschine::SerialConn_Error(int32_t nummer, const QString &text)
{
    // The platform gives no stack entries with a port error.
    ProtokollZeile("RS232-Error " + QString::number(nummer) + " " + text);
    ProtokollSchreiben();
    if (Seriell)
        Seriell->Schliessen();
    MeldungAnzeigen(SprachText("Probleme mit der RS232/USB !", "Problems with the RS232/USB  !") + ChrCR + ChrCR
                        + LetzterAlarm,
                    "Alarm !", 1);
}

void Container_Maschine::TimerMaschTicker_Action()
{
    if (Drv)
        Drv->MaschTicker();
    if (MaschStatus() != MaschStatusHalt || !TasteUnten(TasteEsc))
        return;
    const int32_t typ = AktMasch ? AktMasch->DrvNr : 0;
    if ((typ == 2 || typ == 3) && Seriell && Seriell->IstOffen())
        Seriell->Schreiben(ChrCtrlX.toLatin1());
    MaschStatusSetzen(MaschStatusAbbruch);
}

void Container_Maschine::TickerEin(bool an)
{
    if (!an) {
        mTicker.Stop();
        return;
    }
    if (mTicker.Laeuft())
        return;
    // Like a timer, the first action comes one period after the start.
    mTicker.Run();
    mTicker.Sleep(100);
}

bool Container_Maschine::TickerAktiv() const
{
    return mTicker.Laeuft();
}

void Container_Maschine::TickerNeustart()
{
    if (mTicker.Laeuft() && !mTicker.ImSchritt())
        mTicker.Sleep(100);
}
