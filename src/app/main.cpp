#include "app/Norlu.h"
#include "app/NorluApplication.h"
#include "app/Start.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "platform/Dialoge.h"
#include "platform/EinzelInstanz.h"
#include "platform/Schriften.h"
#include "platform/Tastatur.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    // Without a display Qt aborts with a core dump; say what is missing instead.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const QString ohneDesktop = OhneDesktopMeldung(argumente, qEnvironmentVariable("QT_QPA_PLATFORM"),
                                                   qEnvironmentVariable("DISPLAY"),
                                                   qEnvironmentVariable("WAYLAND_DISPLAY"));
    if (!ohneDesktop.isEmpty()) {
        std::fprintf(stderr, "%s\n", ohneDesktop.toLocal8Bit().constData());
        return 1;
    }

    NorluApplication app(argc, argv);
    app.setApplicationName("Norlu");
    SchriftenErsetzen();

    // One instance at a time; the settings are not read yet, so the message is German.
    EinzelInstanz instanz;
    if (!instanz.Erwerben()) {
        MeldungAnzeigen(SprachText("Norlu läuft bereits, es darf nur einmal gestartet werden !",
                                   "You cannot have more than one copy of this app running!"));
        return 0;
    }

    TastaturFilterInstallieren();
    Norlu fenster;
    DialogEltern = &fenster;
    fenster.Event_Opening({QCoreApplication::applicationDirPath(), Kommandozeile(QCoreApplication::arguments())});
    const int rc = app.exec();
    DialogEltern = nullptr;
    return rc;
}
