#pragma once
// Start-up pieces shared by the program and the tests that build its window.

#include <QString>
#include <QStringList>

#include <array>

// Which of the five machine slots has a file; found once at start.
inline std::array<bool, 5> MaschVorhanden{};
// Machine, driver and tools are loaded: from then on a resize lays out the pages.
inline bool DatenInitFertig = false;

// The fixed globals of the start: axis letters, driver name 1, the texts in
// the current language.
void StartGlobaleSetzen();

// The hooks the engine installs for itself, before any panel exists: the
// sequences the driver calls.
void StartHakenSetzen();

// The process's command line as one text: every argument, the program
// first, in double quotes and separated by blanks.
QString Kommandozeile(const QStringList &argumente);

// The one line to print when the program cannot open a window: no platform was
// asked for (argument "-platform" or QT_QPA_PLATFORM) but a desktop one, and
// neither an X11 nor a Wayland display is there. Empty when it can start.
QString OhneDesktopMeldung(const QStringList &argumente, const QString &plattform, const QString &x11Anzeige,
                           const QString &waylandAnzeige);
