/*
 * The port is created in the constructor and deleted in the destructor.
 */
#pragma once
// The product's serial link: a QSerialPort used without the event loop.

#include "platform/SerialLink.h"

#include <QObject>

class QSerialPort;

class SerialLinkQt final : public SerialLink
{
public:
    SerialLinkQt();
    ~SerialLinkQt() override;

    bool Oeffnen(const QString &name) override;
    void Schliessen() override;
    bool IstOffen() const override;
    bool Schreiben(const QByteArray &daten) override;
    void Poll() override;
    bool WarteAufDaten(int32_t ms) override;
    int64_t BytesVerfuegbar() const override;
    int LeseByte() override;
    QByteArray AllesLesen() override;
    QString Fehler() const override;

private:
    void FehlerPruefen();
    void FehlerMelden(int32_t nummer, const QString &text);

    QSerialPort *m_Port;
    QString m_Fehler;
    // Set while Poll or WarteAufDaten pull data, so readyRead does not also raise DatenBereit.
    bool m_ImPoll = false;
    // Keeps errors raised during open out of FehlerEreignis; Oeffnen reports them instead.
    bool m_ImOeffnen = false;
    // While one error event is queued, further failures add none.
    bool m_FehlerGemeldet = false;
};
