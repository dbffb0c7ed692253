#pragma once
// The message dialog and the error list.

#include <QString>
#include <QStringList>
#include <cstdint>

inline bool MeldungOffen = false;

// Types: 1 OK; 2 yes/no; 3 apply/ignore; 4 delete/abort; 5 OK/abort.
// True when the user chose the action button. An empty title gives "ACHTUNG !" / "WARNING !".
bool MeldungAnzeigen(const QString &meldung, const QString &titel = QString(), int32_t typ = 1);
