#include "app/Pfade.h"
#include "common/Sprache.h"
#include "platform/Schriften.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName("Norlu");
    SchriftenErsetzen();
    PfadeSetzen(QCoreApplication::applicationDirPath());
    SprachTexteSetzen();

    QMainWindow w;
    w.setWindowTitle("Norlu");
    w.setMinimumSize(780, 680);
    w.show();
    return app.exec();
}
