#pragma once
// The serial line to the machine's controller. The driver only sees this
// interface: the product opens a real device (SerialLinkQt), unit tests use an
// in-memory link (SerialLinkSpeicher).
//
// No Qt event loop runs during the driver's waits, so a link never relies on
// signals: Poll() pulls what has arrived into the receive buffer, and every
// write is pushed out at once.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class SerialLink
{
public:
    virtual ~SerialLink() = default;

    // Opens the device by name with the controller's line settings
    // (115200 baud, 8 data bits, no parity, 2 stop bits). False with Fehler() set.
    virtual bool Oeffnen(const QString &name) = 0;
    virtual void Schliessen() = 0;
    virtual bool IstOffen() const = 0;

    // Writes all bytes and pushes them out before returning (a stalled device
    // gets a short bound). False when the line is closed or the device failed:
    // then nothing of the bytes is taken to have gone out.
    virtual bool Schreiben(const QByteArray &daten) = 0;

    // Pulls arrived bytes into the receive buffer without blocking.
    virtual void Poll() = 0;
    // Blocks until bytes arrive (pulled into the buffer) or ms pass; true when
    // some came. A link that cannot wait returns false at once.
    virtual bool WarteAufDaten(int32_t) { return false; }
    virtual int64_t BytesVerfuegbar() const = 0;
    // The next received byte (0..255), or -1 when none is buffered.
    virtual int LeseByte() = 0;
    // Everything buffered, removed from the buffer.
    virtual QByteArray AllesLesen() = 0;

    // The last error of the device, empty when none.
    virtual QString Fehler() const = 0;

    // The data-received event: called when bytes arrive while the Qt event loop
    // runs (not from Poll()). The machine panel hands it to the driver.
    std::function<void()> DatenBereit;
    // The error event: the open line failed (the device vanished, a read or a
    // write failed), with the platform's error number and text. It comes from
    // the event loop, never inside a wait, once per failure; a failed open is
    // no such event (Oeffnen answers it).
    std::function<void(int32_t nummer, const QString &text)> FehlerEreignis;
};

// The port to the controller; the driver creates a SerialLinkQt when none is set.
inline std::shared_ptr<SerialLink> Seriell;
