/*
 * Last-resort error handling. AbbruchUmleiten routes std::terminate to Abbruch. Abbruch reports
 * the current exception, or a bare "terminate", through UnbehandelterFehler, then calls the
 * earlier handler and aborts. UnbehandelterFehler runs its work once only, guarded by a flag that
 * is set before any step.
 */
#include "app/UnbehandelterFehler.h"

#include "common/Protokoll.h"
#include "common/UiRuf.h"
#include "platform/Aufrufstapel.h"

#include <cstdlib>
#include <system_error>

namespace {

bool g_Behandelt = false;
std::terminate_handler g_VorherigerAbbruch = nullptr;

[[noreturn]] void Abbruch()
{
    // The argument 1 leaves this handler's own frame out of the stack.
    const QStringList stack = Aufrufstapel(1); // without this handler's frame
    if (const std::exception_ptr e = std::current_exception())
        AusnahmeMelden(e, stack);
    else
        UnbehandelterFehler(-1, "terminate", stack);
    if (g_VorherigerAbbruch)
        g_VorherigerAbbruch();
    // Reached when there is no earlier handler or when it returns.
    std::abort();
}

} // namespace

bool UnbehandelterFehler(int32_t nummer, const QString &meldung, const QStringList &stack)
{
    if (g_Behandelt)
        return false;
    // Set before the switch-off, so a failure that lands here again returns at once instead of
    // recursing.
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

bool AusnahmeMelden(const std::exception_ptr &e, const QStringList &stack)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::system_error &f) {
        return UnbehandelterFehler(f.code().value(), QString::fromLocal8Bit(f.what()), stack);
    } catch (const std::exception &f) {
        return UnbehandelterFehler(-1, QString::fromLocal8Bit(f.what()), stack);
    } catch (...) {
        return UnbehandelterFehler(-1, "unknown error", stack);
    }
}

void AbbruchUmleiten()
{
    const std::terminate_handler vorher = std::set_terminate(Abbruch);
    // A second call would otherwise store Abbruch as its own predecessor, and Abbruch would call
    // itself.
    if (vorher != Abbruch)
        g_VorherigerAbbruch = vorher;
}
