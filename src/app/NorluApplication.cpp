#include "app/NorluApplication.h"

#include "app/UnbehandelterFehler.h"
#include "platform/Aufrufstapel.h"

#include <exception>

NorluApplication::NorluApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    AbbruchUmleiten();
}

bool NorluApplication::notify(QObject *empfaenger, QEvent *ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        // The stack is the dispatch's: unwinding has left the throwing frames.
        AusnahmeMelden(std::current_exception(), Aufrufstapel());
    }
    QCoreApplication::exit(1);
    return false;
}
