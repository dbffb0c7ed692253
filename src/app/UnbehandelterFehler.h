#pragma once
// The last resort for an error that nothing caught: the machine is made safe,
// the error goes into the protocol file, and the program ends.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>

// Spindle and coolant off; set by the owner of the machine driver.
inline std::function<void()> FehlerMaschAllesAus;

// Switches the machine off, appends "RuntimeErr <nummer> <meldung>" and one
// "Stack <entry>" line per stack entry, and writes the protocol file. A call
// made while it runs (the switch-off or the write failing and landing here
// again) does nothing and returns false; so does every call after the first,
// since the program is ending. True when it handled the error.
bool UnbehandelterFehler(int32_t nummer, const QString &meldung, const QStringList &stack);

// Hands an exception that escaped everything to UnbehandelterFehler: its
// number (a system error's code, else -1), its text, and the call stack.
bool AusnahmeMelden(const std::exception_ptr &e, const QStringList &stack);

// Routes std::terminate through UnbehandelterFehler, so an error outside
// event dispatch (start-up, a noexcept function) reaches the protocol too.
// The handler found before still ends the program (it prints and aborts).
void AbbruchUmleiten();
