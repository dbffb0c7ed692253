#pragma once
// What the number fields of the panels share: the background a field gets on
// taking the focus (and a check's marks), and the sign keys that start a
// relative entry.

#include <cstdint>

class QKeyEvent;
class QLineEdit;
class QString;

// The field's background colour (0xRRGGBB, FarbeTransp for the focus) with black text.
void FeldHintergrund(QLineEdit *t, uint32_t farbe);
// A typed "+" or "-" replaces the whole text, with the insertion point after it;
// the amount typed next is added or taken away when the field is left. True
// when the key was such a sign (the field must not insert it again).
bool FeldVorzeichen(QLineEdit *t, const QString &zeichen);
// The move a key asks for between fields: 1 to the next (Return, Enter, arrow
// down), -1 to the previous (arrow up), 0 none.
int32_t FeldSchritt(const QKeyEvent *e);
// A key as the key handlers compare it: ChrCR for Return and Enter, ChrEsc,
// ChrPfeilOben and ChrPfeilUnten for the arrows, else the typed text.
QString TastenText(const QKeyEvent *e);
