/*
 * Lists the system's serial ports and then the live simulator links, unless a test has installed
 * its own list function.
 */
#include "platform/SerielleGeraete.h"

#include "platform/SimulatorGeraet.h"

#include <QSerialPortInfo>

namespace {
std::function<QStringList()> g_Liste;
}

QStringList SerielleGeraete()
{
    // When a test function is set, it alone answers.
    if (g_Liste)
        return g_Liste();
    QStringList namen;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const auto &p : ports)
        namen << p.portName();
    namen << SimulatorGeraete();
    return namen;
}

void SerielleGeraeteSetzen(std::function<QStringList()> liste)
{
    g_Liste = std::move(liste);
}
