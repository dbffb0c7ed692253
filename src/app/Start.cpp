/*
 * Start-up helpers: fixed globals and engine hooks set once, the command line joined as one text,
 * and the check for a desktop display made before Qt is started.
 */
#include "app/Start.h"

#include "common/ClassSkizze.h"
#include "common/Sprache.h"
#include "machine/PositionierSequenzen.h"

#include <QStringList>

void StartGlobaleSetzen()
{
    AchsBuchstaben = {"X", "Y", "Z"};
    // Grown to at least four entries so that index 1 exists; a longer list keeps all its entries.
    while (TreiberNamen.size() < 4)
        TreiberNamen.append(QString());
    TreiberNamen[1] = "Norlu-Drive";
    SprachTexteSetzen();
    SkizzeErzeugen();
}

void StartHakenSetzen()
{
    SequenzenAnmelden();
}

QString Kommandozeile(const QStringList &argumente)
{
    QStringList teile;
    for (const QString &a : argumente)
        teile << '"' + a + '"';
    return teile.join(' ');
}

QString OhneDesktopMeldung(const QStringList &argumente, const QString &plattform, const QString &x11Anzeige,
                           const QString &waylandAnzeige)
{
    if (argumente.contains("-platform"))
        return {};
    if (!x11Anzeige.isEmpty() || !waylandAnzeige.isEmpty())
        return {};
    // A list of platforms is tried in order; one that needs no display wins.
    for (const QString &eintrag : plattform.split(';', Qt::SkipEmptyParts)) {
        // The name is the text before the first colon: "wayland-egl:x" gives "wayland-egl", which
        // still needs a display, while "offscreen" needs none and lets the program start.
        const QString name = eintrag.section(':', 0, 0).trimmed();
        if (!name.isEmpty() && name != "xcb" && !name.startsWith("wayland"))
            return {};
    }
    return QStringLiteral("Norlu needs a desktop session (X11 or Wayland); "
                          "xvfb-run -a scripts/run starts it on a virtual display.");
}
