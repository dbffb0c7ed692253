#pragma once
// The serial devices the system offers, by name, in the system's order, then
// the running controller simulators (platform/SimulatorGeraet.h). Tests put a
// list of their own in place.

#include <QStringList>

#include <functional>

QStringList SerielleGeraete();
// Replaces the list (tests); an empty function restores the system's.
void SerielleGeraeteSetzen(std::function<QStringList()> liste);
