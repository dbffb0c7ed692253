#include "platform/EinzelInstanz.h"

#include <QDir>
#include <QLockFile>

EinzelInstanz::EinzelInstanz(const QString &sperrDatei)
    : m_Sperre(std::make_unique<QLockFile>(sperrDatei))
{
    // Stale only when the holder's process is gone: the default age limit
    // would let a second start steal the lock of an instance running for 30 s.
    m_Sperre->setStaleLockTime(0);
}

EinzelInstanz::~EinzelInstanz()
{
    Freigeben();
}

bool EinzelInstanz::Erwerben()
{
    if (m_Sperre->isLocked())
        return true;
    return m_Sperre->tryLock(0);
}

void EinzelInstanz::Freigeben()
{
    if (m_Sperre->isLocked())
        m_Sperre->unlock();
}

bool EinzelInstanz::Gehalten() const
{
    return m_Sperre->isLocked();
}

QString EinzelInstanz::StandardDatei()
{
    // Per user, like a named mutex of the user's session.
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && QDir(laufzeit).exists())
        return laufzeit + "/Norlu.lock";
    QString benutzer = qEnvironmentVariable("USER");
    if (benutzer.isEmpty())
        benutzer = "unbekannt";
    return QDir::tempPath() + "/Norlu-" + benutzer + ".lock";
}
