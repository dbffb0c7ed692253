/*
 * Implements the dialog seam for tests. Each method records what the program asked to show and
 * returns the next queued answer of its kind, or a cancelling default when none is queued. The
 * first instance constructed becomes the one Aktiv returns until it is destroyed, and later
 * instances are not installed. Leeren empties queues and records between tests. ZiehenAblegen
 * delivers a scripted drag to a widget through Qt's enter and drop events.
 */
#include "support/ScriptDialoge.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include <vector>

namespace {
ScriptDialoge *g_Aktiv = nullptr;
}

ScriptDialoge::ScriptDialoge()
{
    if (!g_Aktiv)
        g_Aktiv = this;
}

ScriptDialoge::~ScriptDialoge()
{
    if (g_Aktiv == this)
        g_Aktiv = nullptr;
}

ScriptDialoge *ScriptDialoge::Aktiv()
{
    return g_Aktiv;
}

void ScriptDialoge::Leeren()
{
    MeldungAntworten.clear();
    DateiDialoge.clear();
    DateiAntworten.clear();
    SpeichernAntworten.clear();
    OrdnerAntworten.clear();
    MenuAntworten.clear();
    AltWkzAntworten.clear();
    Meldungen.clear();
    Menus.clear();
    MenuBaeume.clear();
    Dokumente.clear();
    // Besides emptying the lists, Leeren sets the document flag back to success.
    DokumentOeffnenGelingt = true;
    Gezogen.clear();
    ZiehZiele.clear();
    AltWkzListen.clear();
}

bool ScriptDialoge::Meldung(const QString &titel, const QString &text, const QString &aktion,
                            const QString &zweiter)
{
    Meldungen.append({titel, text, aktion, zweiter});
    if (!MeldungAntworten.isEmpty())
        return MeldungAntworten.dequeue();
    // With no queued answer, a dialog with OK and Cancel gives false and one with OK alone gives
    // true.
    return zweiter.isEmpty(); // a lone OK button can only be confirmed
}

QStringList ScriptDialoge::DateienOeffnen(const QString &titel, const QString &ordner, const QString &filter, bool)
{
    DateiDialoge.append({"Oeffnen", titel, ordner, filter});
    return DateiAntworten.isEmpty() ? QStringList() : DateiAntworten.dequeue();
}

QString ScriptDialoge::DateiSpeichern(const QString &titel, const QString &vorschlag, const QString &filter)
{
    DateiDialoge.append({"Speichern", titel, vorschlag, filter});
    return SpeichernAntworten.isEmpty() ? QString() : SpeichernAntworten.dequeue();
}

QString ScriptDialoge::OrdnerWaehlen(const QString &titel, const QString &ordner)
{
    DateiDialoge.append({"Ordner", titel, ordner, QString()});
    return OrdnerAntworten.isEmpty() ? QString() : OrdnerAntworten.dequeue();
}

int ScriptDialoge::PopupMenu(const QStringList &eintraege, const QPoint &)
{
    Menus.append(eintraege);
    return MenuAntworten.isEmpty() ? -1 : MenuAntworten.dequeue();
}

namespace {
// The walk is depth first, each entry's text before its submenu's. A menu Datei with children Neu
// and Oeffnen becomes Datei, Neu, Oeffnen.
void Flach(const std::vector<MenuEintrag> &eintraege, QStringList &texte)
{
    for (const MenuEintrag &e : eintraege) {
        texte << e.Text;
        Flach(e.Unter, texte);
    }
}

// Whether a user could choose the entry with this tag.
bool Waehlbar(const std::vector<MenuEintrag> &eintraege, int32_t tag)
{
    for (const MenuEintrag &e : eintraege) {
        if (e.Unter.empty() && e.Text != "-" && !e.Gesperrt && e.Tag == tag)
            return true;
        if (Waehlbar(e.Unter, tag))
            return true;
    }
    return false;
}
} // namespace

int32_t ScriptDialoge::MenuWahl(const std::vector<MenuEintrag> &eintraege, const QPoint &)
{
    QStringList texte;
    Flach(eintraege, texte);
    Menus.append(texte);
    MenuBaeume.append(eintraege);
    if (MenuAntworten.isEmpty())
        return -1;
    const int32_t tag = MenuAntworten.dequeue();
    // A queued tag that names a separator, a disabled entry, an entry with a submenu or no entry
    // at all gives -1, as when the user closes the menu. The answer is used up either way.
    return Waehlbar(eintraege, tag) ? tag : -1;
}

bool ScriptDialoge::DokumentOeffnen(const QString &pfad)
{
    Dokumente << pfad;
    return DokumentOeffnenGelingt;
}

void ScriptDialoge::TextZiehen(QWidget *, const QString &text)
{
    Gezogen << text;
    if (ZiehZiele.isEmpty())
        return;
    // Each drag uses up one queued target. A QPointer turns null once its widget is destroyed, and
    // then the drop goes nowhere, as with an empty queue.
    QWidget *ziel = ZiehZiele.dequeue();
    if (!ziel)
        return;
    QMimeData daten;
    daten.setText(text);
    ZiehenAblegen(ziel, daten);
}

bool ZiehenAblegen(QWidget *control, const QMimeData &daten)
{
    QWidget *ziel = control;
    // Scroll areas take drops on their viewport and spin boxes on their inner line edit, so the
    // events are sent there.
    if (auto *s = qobject_cast<QAbstractScrollArea *>(control))
        ziel = s->viewport();
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(control))
        ziel = s->findChild<QLineEdit *>();
    if (!ziel || !ziel->acceptDrops())
        return false;
    const QPointF mitte(ziel->width() / 2.0, ziel->height() / 2.0);
    QDragEnterEvent rein(mitte.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &rein);
    // Qt drops only after an accepted enter, so a refused enter ends the drag without a drop.
    if (!rein.isAccepted())
        return false;
    QDropEvent ab(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &ab);
    return ab.isAccepted();
}

int32_t ScriptDialoge::AltWkz(const QString &liste)
{
    AltWkzListen.append(liste);
    return AltWkzAntworten.isEmpty() ? 0 : AltWkzAntworten.dequeue();
}
