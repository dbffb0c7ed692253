#include "support/ScriptDialoge.h"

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
    DateiAntworten.clear();
    SpeichernAntworten.clear();
    OrdnerAntworten.clear();
    MenuAntworten.clear();
    AltWkzAntworten.clear();
    Meldungen.clear();
    Menus.clear();
    AltWkzListen.clear();
}

bool ScriptDialoge::Meldung(const QString &titel, const QString &text, const QString &aktion,
                            const QString &zweiter)
{
    Meldungen.append({titel, text, aktion, zweiter});
    if (!MeldungAntworten.isEmpty())
        return MeldungAntworten.dequeue();
    return zweiter.isEmpty(); // a lone OK button can only be confirmed
}

QStringList ScriptDialoge::DateienOeffnen(const QString &, const QString &, const QString &, bool)
{
    return DateiAntworten.isEmpty() ? QStringList() : DateiAntworten.dequeue();
}

QString ScriptDialoge::DateiSpeichern(const QString &, const QString &, const QString &)
{
    return SpeichernAntworten.isEmpty() ? QString() : SpeichernAntworten.dequeue();
}

QString ScriptDialoge::OrdnerWaehlen(const QString &, const QString &)
{
    return OrdnerAntworten.isEmpty() ? QString() : OrdnerAntworten.dequeue();
}

int ScriptDialoge::PopupMenu(const QStringList &eintraege, const QPoint &)
{
    Menus.append(eintraege);
    return MenuAntworten.isEmpty() ? -1 : MenuAntworten.dequeue();
}

int32_t ScriptDialoge::AltWkz(const QString &liste)
{
    AltWkzListen.append(liste);
    return AltWkzAntworten.isEmpty() ? 0 : AltWkzAntworten.dequeue();
}
