#pragma once
// The message dialog and the error list.

#include <QString>
#include <QStringList>
#include <cstdint>

// True exactly while a message dialog is open.
inline bool MeldungOffen = false;

// The modal message dialog over the main window. Types (action / second button):
// 1 OK; 2 yes/no; 3 apply/ignore; 4 delete/abort; 5 OK/abort.
// True when the user chose the action button; any other way of closing gives
// false. An empty title gives "ACHTUNG !" / "WARNING !".
bool MeldungAnzeigen(const QString &meldung, const QString &titel = QString(), int32_t typ = 1);

// The findings of the last project check, one entry per line:
// navigation code + "," + object code + tab + message. An entry with an empty
// message is a separator.
inline QStringList FehlerListe;

// Appends a finding. The list takes eleven entries; the twelfth call adds a
// separator and a "very many errors" line, later calls are dropped.
void FehlerMerken(const QString &navigation, const QString &objekt, const QString &meldung);
