/*
 * Imports a DXF, PLT or NU4 drawing as a new project file named after it in the project folder.
 * DateiImportieren checks the name and extension and asks before overwriting. It then takes a
 * Vorher snapshot of the global project, group, path, text, path cursor and tool table, starts a
 * new project and hands the file to the importer for its extension. Any failure, an empty result
 * included, restores that snapshot and reports through Melden. On success it offers alternative
 * tools, names the first group, enters the project into the list through the UI, checks that the
 * selected row names the target file, then saves and loads back.
 */
#include "import/DateiImportieren.h"

#include "app/Pfade.h"
#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "import/DxfImport.h"
#include "import/HpglImport.h"
#include "import/ImportErgebnis.h"
#include "import/ImportPanels.h"
#include "import/ImportZustand.h"
#include "import/NU4Import.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjDatenAnbinden.h"
#include "model/text/ClassText.h"
#include "platform/Dialoge.h"
#include "storage/AllesSpeichern.h"
#include "storage/DictDatei.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What an import replaces, put back when it fails.
struct Vorher
{
    // Each member copies its global when a Vorher is constructed, and the shared_ptr copies keep
    // the replaced objects alive. The object must therefore be made before NeuesPrj.
    std::shared_ptr<ClassPrj> Prj = AktPrj;
    std::shared_ptr<ClassGruppe> Grp = AktGrp;
    std::shared_ptr<ClassPfad> Pfad = AktPfad;
    std::shared_ptr<ClassText> Text = AktText;
    std::shared_ptr<ClassPfad> CP = CPfad;
    QStringList Tab = WkzTab;

    // Puts all six globals back at once. It is const because it writes only the globals, not its
    // own members.
    void Zurueck() const
    {
        AktPrj = Prj;
        AktGrp = Grp;
        AktPfad = Pfad;
        AktText = Text;
        CPfad = CP;
        WkzTab = Tab;
    }
};

// Returns PfadProjekt when that is set, otherwise PfadPrj, with a separator added when missing so
// a file name can be appended: "D:/Prj" becomes "D:/Prj/".
QString Zielordner()
{
    QString o = PfadProjekt.isEmpty() ? PfadPrj : PfadProjekt;
    if (!o.endsWith(u'/') && !o.endsWith(u'\\'))
        o += u'/';
    return o;
}

// Logs the reason on one line, with newlines turned into "; ", and shows it in full. The false
// result lets callers end with return Melden(...).
bool Melden(const QString &datei, const QString &grund)
{
    ProtokollZeile("Import " + datei + ": " + QString(grund).replace(u'\n', "; "));
    MeldungAnzeigen(SprachText("Import von " + datei + " nicht möglich:", "Cannot import " + datei + ":") + "\n"
                    + grund);
    return false;
}

// Both paths go through PfadMitLaufwerk, forward slashes and cleanPath before comparing, so
// separator style and "." or ".." steps do not make two names differ.
bool GleicheDatei(const QString &a, const QString &b)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(PfadMitLaufwerk(a)))
           == QDir::cleanPath(QDir::fromNativeSeparators(PfadMitLaufwerk(b)));
}

// Every path that has the entry's first tool gets the alternative the user chose.
void AlternativeWkz()
{
    // Only entries holding a ';' offer a choice. The number before the first ';' is the tool the
    // file named, and an answer of 0 or less keeps it. Each entry in turn rewrites the paths, so a
    // later entry whose first tool equals an earlier answer changes those paths again.
    for (const QString &eintrag : std::as_const(WkzTab)) {
        if (!eintrag.contains(u';'))
            continue;
        const int32_t antwort = Dialoge().AltWkz(eintrag);
        if (antwort <= 0)
            continue;
        const int32_t erstes = eintrag.section(u';', 0, 0).toInt();
        for (const auto &p : AktPrj->ClsPfad)
            if (p->WkzNr() == erstes)
                p->WkzNr(antwort);
    }
}

} // namespace

// Example: " Teil 2.v1.dxf" gives " Teil 2" (everything up to the first '.'), then "Teil 2".
// Blanks just before the '.' stay.
QString ImportBasisName(const QString &pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    QString basis = name.section(u'.', 0, 0);
    qsizetype i = 0;
    while (i < basis.size() && basis[i].isSpace())
        ++i;
    return basis.mid(i);
}

bool DateiImportieren(const QString &pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    const QString basis = ImportBasisName(pfad);
    // Takes the text after the last '.', upper-cased: "Plan.v2.Dxf" gives "DXF". A name without a
    // '.' is taken whole.
    const QString endung = name.contains(u'.') ? name.section(u'.', -1).toUpper() : name.toUpper();
    // Names such as ".dxf" or "  .plt" leave nothing before the first '.'.
    if (basis.isEmpty())
        return Melden(name, SprachText("Der Dateiname gibt keinen Projektnamen her.",
                                       "The file name gives no project name."));
    if (endung != "DXF" && endung != "PLT" && endung != "NU4")
        return Melden(name, SprachText("Nur DXF-, PLT- und NU4-Dateien lassen sich importieren.",
                                       "Only DXF, PLT and NU4 files can be imported."));

    const QString ordner = Zielordner();
    const QString ziel = ordner + basis + PrjEndung;
    // Asks only when the target already exists. Declining ends the import before any global is
    // changed.
    if (DateiVorhanden(ziel)
        && !MeldungAnzeigen(SprachText("Datei " + basis + PrjEndung + " bereits vorhanden !\rÜberschreiben ?",
                                       "File " + basis + PrjEndung + " already available !\rOverwrite ?"),
                            QString(), 2))
        return false;

    // Must come before NeuesPrj, which replaces the globals this snapshot records.
    const Vorher vorher;
    NeuesPrj();
    // Emptied so that AlternativeWkz sees only the tool entries this import fills in.
    WkzTab.clear();
    ImportErgebnis e;
    if (endung == "DXF")
        e = DxfImport(pfad);
    else if (endung == "PLT")
        e = HpglImport(pfad);
    else
        e = NU4Import(pfad);
    // A read that succeeded but made neither a path nor a text counts as a failure, so no empty
    // project file is written.
    if (e.Ok && AktPrj->ClsPfad.empty() && AktPrj->ClsText.empty()) {
        // The refusal names what was left out, as a kept import does.
        const QString ausgelassen = e.AusgelassenText();
        e = ImportErgebnis::Fehlschlag("Die Datei enthält nichts, was sich importieren lässt.",
                                       "The file holds nothing that can be imported.");
        if (!ausgelassen.isEmpty())
            e.Fehler += "\n" + ausgelassen;
    }
    if (!e.Ok) {
        // Every exit after the import started restores the snapshot where needed and calls
        // Augenblick with false.
        vorher.Zurueck();
        UiRuf(ImportPanels.Augenblick, false, QString());
        return Melden(name, e.Fehler);
    }

    // Alternatives are chosen before saving, so the written file holds the chosen tools.
    AlternativeWkz();
    // front() needs at least one group in the new project's ClsGrp. That group takes the file's
    // base name.
    AktGrp = AktPrj->ClsGrp.front();
    AktGrp->GrpName = basis;
    UiRuf(ImportPanels.DateiEinsort, ordner, basis, false);
    // Only the selected row names the file the project is written to.
    if (!GleicheDatei(PrjDateiName(), ziel)) {
        vorher.Zurueck();
        UiRuf(ImportPanels.Augenblick, false, QString());
        return Melden(name, SprachText("Das Projekt ließ sich nicht in die Projektliste eintragen.",
                                       "The project could not be entered into the project list."));
    }
    // Marking the project modified makes AllesSpeichern write it. A flag that is clear afterwards
    // is taken as a successful write.
    PrjGeaendert(true);
    AllesSpeichern(false);
    UiRuf(ImportPanels.Augenblick, false, QString());
    // A project that could not be written stays current and marked modified;
    // loading would bring back what the file held before.
    if (!PrjGeaendert())
        PrjLaden();
    // Shows the tool list of the project now current, whether it was loaded back or kept in
    // memory.
    UiRuf(ImportPanels.WkzListeAnzeigen);

    // Whatever the importer skipped is appended to the log line. When not empty it is also shown
    // as a notice, and the import still counts as done.
    const QString ausgelassen = e.AusgelassenText();
    ProtokollZeile("Import " + pfad + " -> " + ziel
                   + (ausgelassen.isEmpty() ? QString() : "; " + QString(ausgelassen).replace(u'\n', "; ")));
    if (!ausgelassen.isEmpty())
        MeldungAnzeigen(SprachText("Import von " + name + ":", "Import of " + name + ":") + "\n" + ausgelassen,
                        SprachText("Import", "Import"));
    return true;
}
