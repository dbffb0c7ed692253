#pragma once
// An in-memory serial link for unit tests: what the driver writes is kept in
// Geschrieben and offered to BeimSchreiben; what the test feeds with Einspeisen
// is received on the next Poll().

#include "platform/SerialLink.h"

#include <QByteArrayList>

class SerialLinkSpeicher final : public SerialLink
{
public:
    bool Oeffnen(const QString &name) override;
    void Schliessen() override;
    bool IstOffen() const override { return m_Offen; }
    bool Schreiben(const QByteArray &daten) override;
    void Poll() override;
    int64_t BytesVerfuegbar() const override { return m_Puffer.size(); }
    int LeseByte() override;
    QByteArray AllesLesen() override;
    QString Fehler() const override { return m_Fehler; }

    // Bytes the controller sends; they arrive with the next Poll().
    void Einspeisen(const QByteArray &daten) { m_Unterwegs += daten; }
    // Puts bytes straight into the receive buffer (arrived before any poll).
    void Ankommen(const QByteArray &daten) { m_Puffer += daten; }

    // Every write, one entry per call.
    QByteArrayList Geschrieben;
    // Called after every write, e.g. to answer like a controller.
    std::function<void(const QByteArray &)> BeimSchreiben;

    QString GeoeffnetName;
    int AnzahlOeffnen = 0;
    int AnzahlSchliessen = 0;
    bool OeffnenScheitert = false;

private:
    bool m_Offen = false;
    QByteArray m_Unterwegs;
    QByteArray m_Puffer;
    QString m_Fehler;
};
