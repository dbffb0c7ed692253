#pragma once
// The serial devices the system offers, by name, in the system's order. Tests
// put a list of their own in place (a pseudo-terminal is not among the
// system's devices).

#include <QStringList>

#include <functional>

QStringList SerielleGeraete();
// Replaces the list (tests); an empty function restores the system's.
void SerielleGeraeteSetzen(std::function<QStringList()> liste);
