#include "platform/SerialLinkQt.h"

#include "platform/SimulatorGeraet.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QTimer>

namespace {

// The failures of a line that was open; timeouts of a poll and a failed open are none.
bool LeitungsFehler(QSerialPort::SerialPortError e)
{
    return e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::WriteError
           || e == QSerialPort::UnknownError;
}

} // namespace

SerialLinkQt::SerialLinkQt() : m_Port(new QSerialPort)
{
    QObject::connect(m_Port, &QSerialPort::readyRead, [this] {
        // Inside Poll() the caller reads the buffer itself.
        if (!m_ImPoll && DatenBereit)
            DatenBereit();
    });
    QObject::connect(m_Port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::NoError)
            return;
        m_Fehler = m_Port->errorString();
        if (!m_ImOeffnen && LeitungsFehler(e))
            FehlerMelden(static_cast<int32_t>(e), m_Fehler);
    });
}

SerialLinkQt::~SerialLinkQt()
{
    delete m_Port;
}

bool SerialLinkQt::Oeffnen(const QString &name)
{
    m_Port->close();
    m_Fehler.clear();
    m_Port->setBaudRate(QSerialPort::Baud115200);
    m_Port->setParity(QSerialPort::NoParity);
    m_Port->setDataBits(QSerialPort::Data8);
    m_Port->setStopBits(QSerialPort::TwoStop);
    m_Port->setFlowControl(QSerialPort::NoFlowControl);
    m_Port->setPortName(SeriellerPfad(name));
    m_ImOeffnen = true;
    const bool offen = m_Port->open(QIODevice::ReadWrite);
    m_ImOeffnen = false;
    if (!offen) {
        m_Fehler = m_Port->errorString();
        if (m_Fehler.isEmpty())
            m_Fehler = "open failed";
        return false;
    }
    return true;
}

void SerialLinkQt::FehlerMelden(int32_t nummer, const QString &text)
{
    // Qt reports the failure inside whatever read or write met it, often inside
    // a wait: the event goes out from the event loop, once for the failure.
    if (m_FehlerGemeldet)
        return;
    m_FehlerGemeldet = true;
    QTimer::singleShot(0, m_Port, [this, nummer, text] {
        m_FehlerGemeldet = false;
        if (FehlerEreignis)
            FehlerEreignis(nummer, text);
    });
}

void SerialLinkQt::Schliessen()
{
    if (m_Port->isOpen())
        m_Port->close();
}

bool SerialLinkQt::IstOffen() const
{
    return m_Port->isOpen();
}

void SerialLinkQt::FehlerPruefen()
{
    // A device that vanished (USB pulled, pty master closed) is closed, so the
    // waits see a dead line instead of spinning on errors.
    const auto e = m_Port->error();
    if (e == QSerialPort::ResourceError || e == QSerialPort::PermissionError
        || e == QSerialPort::DeviceNotFoundError) {
        m_Fehler = m_Port->errorString();
        m_Port->clearError();
        m_Port->close();
    }
}

bool SerialLinkQt::Schreiben(const QByteArray &daten)
{
    if (!m_Port->isOpen())
        return false;
    if (m_Port->write(daten) != daten.size()) {
        FehlerPruefen();
        return false;
    }
    // No event loop runs during the driver's waits: push the bytes out now.
    // What a stalled device still holds goes out with the next write or poll.
    QDeadlineTimer frist(200);
    while (m_Port->bytesToWrite() > 0 && !frist.hasExpired()) {
        if (!m_Port->waitForBytesWritten(static_cast<int>(frist.remainingTime())))
            break;
    }
    FehlerPruefen();
    return m_Port->isOpen();
}

void SerialLinkQt::Poll()
{
    if (!m_Port->isOpen())
        return;
    m_ImPoll = true;
    m_Port->waitForReadyRead(0);
    m_ImPoll = false;
    FehlerPruefen();
}

bool SerialLinkQt::WarteAufDaten(int32_t ms)
{
    if (!m_Port->isOpen())
        return false;
    m_ImPoll = true;
    const bool da = m_Port->waitForReadyRead(ms);
    m_ImPoll = false;
    FehlerPruefen();
    return da;
}

int64_t SerialLinkQt::BytesVerfuegbar() const
{
    return m_Port->isOpen() ? m_Port->bytesAvailable() : 0;
}

int SerialLinkQt::LeseByte()
{
    char c;
    if (!m_Port->isOpen() || m_Port->read(&c, 1) != 1)
        return -1;
    return static_cast<unsigned char>(c);
}

QByteArray SerialLinkQt::AllesLesen()
{
    return m_Port->isOpen() ? m_Port->readAll() : QByteArray();
}

QString SerialLinkQt::Fehler() const
{
    return m_Fehler;
}
