// Bytes from the serial line arriving line by line while the driver waits:
// for an acknowledgement, through the connection set-up (drain, settings,
// configuration upload), until the machine stands, and while an axis homes.

#include "FuzzTreiber.h"
#include "FuzzUmgebung.h"

#include <QByteArrayList>

namespace {

// The input cut after every line end and into pieces of at most 64 bytes, as a
// serial port hands them on.
QByteArrayList Stuecke(const QByteArray &daten)
{
    QByteArrayList r;
    QByteArray s;
    for (const char c : daten) {
        s += c;
        if (c == '\r' || c == '\n' || s.size() >= 64) {
            r << s;
            s.clear();
        }
    }
    if (!s.isEmpty())
        r << s;
    return r;
}

} // namespace

NORLU_FUZZ_ZIEL(SeriellWarten)
{
    FuzzZuruecksetzen();
    FuzzTreiber t;
    const QByteArrayList stuecke = Stuecke(eingabe);
    qsizetype naechstes = 0;
    t.Uhr.Tick = [&](int64_t) {
        if (naechstes < stuecke.size())
            t.Link->Einspeisen(stuecke[naechstes++]);
    };
    t.Treiber->SendenWarte("?", 1000);
    t.Treiber->Init();
    t.Treiber->WarteBisMaschSteht();
    t.Treiber->Referenzfahrt(0);
}
