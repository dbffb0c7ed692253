// Bytes from the serial line that arrived at once, handed to the driver's
// receiver as one data event: once while not connected, once connected.

#include "FuzzTreiber.h"
#include "FuzzUmgebung.h"

#include "machine/MaschZustand.h"

NORLU_FUZZ_ZIEL(SeriellBurst)
{
    for (const bool verbunden : {false, true}) {
        FuzzZuruecksetzen();
        FuzzTreiber t;
        Verbunden = verbunden;
        t.Link->Ankommen(eingabe);
        t.Treiber->Empfangen();
        FuzzPruefen(t.Link->BytesVerfuegbar() == 0 || Beenden, "the receiver left bytes in the buffer");
    }
}
