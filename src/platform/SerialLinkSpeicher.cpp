/*
 * Counts opens and closes, records writes and hands them to BeimSchreiben, and moves fed bytes
 * into the receive buffer on Poll. A closed link refuses writes and reads.
 */
#include "platform/SerialLinkSpeicher.h"

bool SerialLinkSpeicher::Oeffnen(const QString &name)
{
    ++AnzahlOeffnen;
    GeoeffnetName = name;
    if (OeffnenScheitert) {
        // A fixed text stands in for the error, so tests can match it.
        m_Fehler = "Input/output error";
        m_Offen = false;
        return false;
    }
    m_Fehler.clear();
    m_Offen = true;
    return true;
}

void SerialLinkSpeicher::Schliessen()
{
    // Only a close of an open link counts, so closing twice counts once.
    if (m_Offen)
        ++AnzahlSchliessen;
    m_Offen = false;
}

bool SerialLinkSpeicher::Schreiben(const QByteArray &daten)
{
    if (!m_Offen)
        return false;
    Geschrieben.append(daten);
    if (BeimSchreiben)
        BeimSchreiben(daten);
    return true;
}

void SerialLinkSpeicher::Poll()
{
    if (!m_Offen)
        return;
    // Bytes fed while the link was closed stay pending until a Poll on the open link.
    m_Puffer += m_Unterwegs;
    m_Unterwegs.clear();
}

int SerialLinkSpeicher::LeseByte()
{
    // A closed link reads nothing, even with bytes still buffered.
    if (!m_Offen || m_Puffer.isEmpty())
        return -1;
    const int b = static_cast<unsigned char>(m_Puffer.at(0));
    m_Puffer.remove(0, 1);
    return b;
}

QByteArray SerialLinkSpeicher::AllesLesen()
{
    if (!m_Offen)
        return {};
    QByteArray r = m_Puffer;
    m_Puffer.clear();
    return r;
}
