/*
 * Names, loads and saves the project file given by the selected row of the recent-project list,
 * through the PrjDaten hooks. The file-scope state remembers the row of the current project, so
 * that a failed load can select it again. It also remembers a file whose load failed, so that an
 * unforced save such as the autosave does not write the current project into it. PrjLaden empties
 * the undo history, and PrjSpeichern records a snapshot through PrjDictErstellen.
 */
#include "storage/PrjDatei.h"

#include "app/Pfade.h"
#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"
#include "storage/PrjDaten.h"
#include "storage/Zurueck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The row the current project was loaded from or last saved to.
QString g_AktOrdner;
QString g_AktName;
bool g_HatAkt = false;
// A file whose load failed: an unforced save must not put the current project into it.
QString g_FehlDatei;

bool Zeile(QString &ordner, QString &name)
{
    // False when the hook is not set or no row is selected; in that case ordner and name are left
    // unchanged.
    return PrjDaten.GewaehlteZeile && PrjDaten.GewaehlteZeile(ordner, name);
}

bool PrjVorhanden()
{
    return PrjDaten.Vorhanden && PrjDaten.Vorhanden();
}

// The failed file is always recorded. Whether the old row was selected again is checked by reading
// the selection back, because that row may no longer exist.
void LadenFehlgeschlagen(const QString &name)
{
    g_FehlDatei = name;
    if (g_HatAkt && PrjDaten.ZeileWaehlen) {
        PrjDaten.ZeileWaehlen(g_AktOrdner, g_AktName);
        QString ordner, n;
        if (Zeile(ordner, n) && ordner == g_AktOrdner && n == g_AktName)
            return;
    }
    // Left on the failed row, a save would put this project into that file.
    g_HatAkt = false;
    UiRuf(PrjDaten.OhneZeile);
}

void Melden(const QString &de, const QString &en, const QString &pfad)
{
    // The protocol always gets the German text; the user sees the text in the language SprachText
    // chooses, with the path in native separators.
    ProtokollZeile(de + " " + pfad);
    MeldungAnzeigen(SprachText(de, en) + "\n" + QDir::toNativeSeparators(pfad));
}

} // namespace

QString PrjDateiName()
{
    QString ordner, name;
    if (!Zeile(ordner, name))
        return QString();
    return ordner + name + PrjEndung;
}

QString PrjNameGewaehlt()
{
    QString ordner, name;
    return Zeile(ordner, name) ? name : QString();
}

QString PrjOrdnerGewaehlt()
{
    QString ordner, name;
    if (!Zeile(ordner, name))
        ordner = PfadProjekt.isEmpty() ? PfadPrj : PfadProjekt;
    return PfadMitLaufwerk(ordner);
}

QString PrjNameOhneEndung(const QString &datei)
{
    QString n = datei;
    // Both separator kinds are handled, and the extension is matched without case:
    // "C:\Prj\Teil.NORLU" gives "Teil".
    const qsizetype p = std::max(n.lastIndexOf(u'/'), n.lastIndexOf(u'\\'));
    if (p >= 0)
        n = n.mid(p + 1);
    if (n.endsWith(PrjEndung, Qt::CaseInsensitive))
        n.chop(PrjEndung.size());
    return n;
}

bool PrjLaden()
{
    // The undo history is emptied first, even when the load then fails.
    ZurueckLoeschen();
    const QString name = PrjDateiName();
    if (name.isEmpty())
        return false;
    const QString f = PfadMitLaufwerk(name);
    if (!QFileInfo::exists(f)) {
        // A missing ".Norlu" file is replaced by its ".NU5" twin, renamed once: "Teil.NU5" becomes
        // "Teil.Norlu". A failed rename counts as a failed load.
        const QString g = f.chopped(PrjEndung.size()) + PrjAltEndung;
        if (!QFileInfo::exists(g)) {
            LadenFehlgeschlagen(name);
            Melden("Projektdatei nicht gefunden:", "Project file not found:", f);
            return false;
        }
        if (!QFile::rename(g, f)) {
            LadenFehlgeschlagen(name);
            Melden("Projektdatei kann nicht umbenannt werden:", "Cannot rename the project file:", g);
            return false;
        }
        ProtokollZeile("Projekt " + g + " umbenannt in " + f);
    }

    QString fehler;
    const DateiStatus status = DatenDateiLesen(f, "Projekt", DictPrj, &fehler);
    // A missing or unreadable file returns before anything is shown again. Other statuses that are
    // not Gelesen, such as a foreign file, still reach Berechnen and Anzeigen.
    if (status == DateiStatus::Fehlt || status == DateiStatus::Fehler) {
        LadenFehlgeschlagen(name);
        LeseFehlerMelden(f, fehler);
        return false;
    }
    const bool gelesen = status == DateiStatus::Gelesen;
    if (gelesen) {
        UiRuf(PrjDaten.AusDictLesen);
        QString ordner, n;
        // The row is read again after AusDictLesen, and its return value is not checked.
        Zeile(ordner, n);
        g_AktOrdner = ordner;
        g_AktName = n;
        g_HatAkt = true;
        g_FehlDatei.clear();
    } else {
        LadenFehlgeschlagen(name);
    }
    // A foreign file leaves the current project, which is shown afresh all the same.
    UiRuf(PrjDaten.Berechnen);
    // The tool files are written between Berechnen and Anzeigen, the order the hooks expect. The
    // tool file is forced; the corrections are written only when they are flagged.
    WkzKorSpeichern();
    WkzSpeichern(true);
    UiRuf(PrjDaten.Anzeigen);
    if (!gelesen)
        Melden("Keine Projektdatei von Norlu:", "Not a Norlu project file:", f);
    return gelesen;
}

void PrjOhneDatei()
{
    g_HatAkt = false;
}

bool PrjSpeichern(bool force)
{
    // Having nothing to save, no selected row or no project all count as success. Only an unforced
    // save into a file whose load failed returns false, and then the flag stays set.
    if (!force && !PrjGeaendert())
        return true;
    const QString name = PrjDateiName();
    if (name.isEmpty() || !PrjVorhanden())
        return true;
    if (!force && name == g_FehlDatei) {
        ProtokollZeile("Projekt nicht gespeichert in " + name + ": die Datei ließ sich nicht laden");
        return false;
    }
    // Besides rebuilding DictPrj, this also records an undo snapshot when the project changed.
    PrjDictErstellen();
    const QString pfad = PfadMitLaufwerk(name);
    QString fehler;
    if (!DictSchreiben(DictPrj, pfad, &fehler)) {
        SpeicherFehlerMelden(pfad, fehler);
        return false;
    }
    QString ordner, n;
    // After a successful write, the selected row becomes the current project's row. A forced save
    // into the failed file clears that mark.
    Zeile(ordner, n);
    g_AktOrdner = ordner;
    g_AktName = n;
    g_HatAkt = true;
    if (name == g_FehlDatei)
        g_FehlDatei.clear();
    PrjGeaendert(false);
    return true;
}
