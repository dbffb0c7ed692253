#pragma once
// Entries of the shared text lists as the tool models show them: a value
// without an entry shows "-" instead of reading past the list.

#include <QString>
#include <QStringList>
#include <cstdint>

// Entry i of liste, or "-" when the list has none.
QString ListenText(const QStringList &liste, int32_t i);

// Short kind name with its trailing blank; "- " for a kind outside 0..6.
QString WkzTypKurzText(int32_t typ);
