#include "app/NorluApplication.h"
#include "app/Pfade.h"
#include "app/Start.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "platform/EinzelInstanz.h"
#include "platform/Schriften.h"
#include "platform/Tastatur.h"

#include <QWidget>
#include <memory>

int main(int argc, char *argv[])
{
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
    PfadeSetzen(QCoreApplication::applicationDirPath());
    StartGlobaleSetzen();
    StartHakenSetzen();

    std::unique_ptr<QWidget> fenster(HauptfensterErzeugen());
    fenster->show();
    return app.exec();
}
