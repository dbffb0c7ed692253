#pragma once
// The single-instance guard: a lock file in the user's runtime folder that one
// running Norlu holds. A lock left behind by a crashed instance (its process
// is gone) is taken over; a live instance's lock is never stale, however long
// it has run.

#include <QString>
#include <memory>

class QLockFile;

class EinzelInstanz
{
public:
    explicit EinzelInstanz(const QString &sperrDatei = StandardDatei());
    ~EinzelInstanz(); // releases the lock when held

    // Takes the lock without waiting; true when this is the only instance.
    bool Erwerben();
    void Freigeben();
    bool Gehalten() const;

    static QString StandardDatei();

private:
    std::unique_ptr<QLockFile> m_Sperre;
};
