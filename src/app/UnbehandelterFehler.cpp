#include "app/UnbehandelterFehler.h"

#include "common/Protokoll.h"
#include "common/UiRuf.h"

namespace {
bool g_Behandelt = false;
}

bool UnbehandelterFehler(int32_t nummer, const QString &meldung, const QStringList &stack)
{
    if (g_Behandelt)
        return false;
    g_Behandelt = true;
    // Each step on its own: a failing switch-off must not cost the protocol.
    try {
        UiRuf(FehlerMaschAllesAus);
    } catch (...) {
    }
    ProtokollZeile("RuntimeErr " + QString::number(nummer) + " " + meldung);
    for (const QString &eintrag : stack)
        ProtokollZeile("Stack " + eintrag);
    try {
        ProtokollSchreiben();
    } catch (...) {
    }
    return true;
}
