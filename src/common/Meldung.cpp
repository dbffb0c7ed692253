/*
 * Shows the modal message dialog with button captions picked from its type, and collects
 * project-check findings into FehlerListe up to a fixed size.
 */
#include "common/Meldung.h"

#include "common/Sprache.h"
#include "platform/Dialoge.h"

#include <QApplication>
#include <QWidget>

bool MeldungAnzeigen(const QString &meldung, const QString &titel, int32_t typ)
{
    MeldungOffen = true;
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
    const QString t = titel.isEmpty() ? SprachText("ACHTUNG !", "WARNING !") : titel;
    QString aktion = "OK";
    QString zweiter;
    switch (typ) {
    // Type 2 puts yes (TxtNeinJa entry 1) on the action button and no on the second; type 1 and
    // any unknown type keep OK with no second caption.
    case 2:
        aktion = TxtNeinJa.value(1);
        zweiter = TxtNeinJa.value(0);
        break;
    case 3:
        aktion = TxtUebernehmen.toUpper();
        zweiter = SprachText("BEIBEHALTEN", "IGNORE");
        break;
    case 4:
        aktion = SprachText("LÖSCHEN", "DELETE");
        zweiter = TxtAbbrechen.toUpper();
        break;
    case 5:
        zweiter = TxtAbbrechen.toUpper();
        break;
    default:
        break;
    }
    const bool ok = Dialoge().Meldung(TextUTF8(t), TextUTF8(meldung), aktion, zweiter);
    MeldungOffen = false;
    return ok;
}

void FehlerMerken(const QString &navigation, const QString &objekt, const QString &meldung)
{
    // n counts the entries past the first: sizes 0 to 10 append (n from -1 to 9), size 11 (n 10)
    // gets the two closing lines and becomes 13, and from then on nothing is added.
    const qsizetype n = FehlerListe.size() - 1;
    if (n <= 9) {
        FehlerListe.append(navigation + "," + objekt + "\t" + meldung);
    } else if (n == 10) {
        FehlerListe.append(",\t");
        FehlerListe.append(",\t" + SprachText("Sehr viele dieser Fehler !", "Very many of these errors !"));
    }
}
