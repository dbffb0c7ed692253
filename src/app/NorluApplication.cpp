#include "app/NorluApplication.h"

#include "app/UnbehandelterFehler.h"

#include <exception>

NorluApplication::NorluApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool NorluApplication::notify(QObject *empfaenger, QEvent *ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception &e) {
        UnbehandelterFehler(-1, QString::fromLocal8Bit(e.what()), {});
    } catch (...) {
        UnbehandelterFehler(-1, "unknown error", {});
    }
    QCoreApplication::exit(1);
    return false;
}
