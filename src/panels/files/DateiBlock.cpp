#include "panels/files/DateiBlock.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "panels/files/Container_Datei.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/PrjDatei.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Stored by the Windows build with "\", and by older versions under "\NU5\".
// A folder moved once names "/Norlu/" before any "/NU5/" left in it, which is
// then the user's own: moving it again at the next start would lose it.
QString OrdnerLesen(QString ordner)
{
    ordner.replace(u'\\', u'/');
    const qsizetype i = ordner.indexOf(QStringLiteral("/NU5/"));
    const qsizetype schon = ordner.indexOf(QStringLiteral("/Norlu/"));
    if (i >= 0 && (schon < 0 || schon > i))
        ordner.replace(i, 5, QStringLiteral("/Norlu/"));
    return ordner;
}

QString Nr(int32_t i)
{
    return "D" + QString::number(i);
}

} // namespace

bool PlatteVorhanden(const QString &pfad, bool ordner)
{
    const QFileInfo f(pfad);
    return ordner ? f.isDir() : f.exists();
}

DateiBlockWerte DateiBlockLesen(const Dict &d, bool andereBauart, const DateiPruefung &vorhanden)
{
    DateiBlockWerte w;
    w.Col1Width = d.Int("D_CWi", 0);
    w.MRa = d.Int("D_MRa", 5000);
    w.FRa = d.Int("D_FRa", 100);
    // It picks one of the eight start-position buttons.
    w.SPo = std::clamp(d.Int("D_SPo", 0), 0, 7);
    w.IAl = d.Int("D_IAl", 50);
    w.ImportSicherung = d.Int("D_ImS", 0);
    // Its rows are not taken, so the safeguard has no row to drop; kept, it
    // would drop a good one at the next start.
    if (andereBauart) {
        w.ImportSicherung = 0;
        return w;
    }
    w.OrdnerGelesen = true;
    w.PfadImport = OrdnerLesen(d.Value("D_IPf", QString()));
    w.PfadProjekt = PfadMitLaufwerk(OrdnerLesen(d.Value("D_PPf", PfadPrj)));
    if (!vorhanden(w.PfadProjekt, true)) {
        w.PfadProjekt = PfadPrj;
        w.Geaendert = true;
    }
    // A damaged count cannot ask for more rows than the file holds entries.
    const int32_t n = std::min(d.Int("DL_Anz", -1), d.Count());
    for (int32_t i = 0; i <= n; ++i) {
        const QString ordner = OrdnerLesen(d.Value(Nr(i) + "_LPf", QString()));
        const QString name = d.Value(Nr(i) + "_LPj", QString());
        if (ordner.isEmpty() || name.isEmpty())
            continue;
        const QString voll = PfadMitLaufwerk(ordner);
        // "Teil.v2" is the project Teil.v2.Norlu; a name stored with its
        // extension is the file itself.
        const bool da = vorhanden(voll + name + PrjEndung, false) ||
                        (name.contains(u'.') && vorhanden(voll + name, false));
        if (!da) {
            w.Geaendert = true;
        } else if (w.ImportSicherung != 0) {
            w.ImportSicherung = 0;
            w.Geaendert = true;
        } else {
            w.Zeilen.push_back({ordner, name});
        }
    }
    return w;
}

void DateiBlockSchreiben(Dict &d, const DateiBlockWerte &w)
{
    d.Set("Dat_Anf", "---");
    d.Set("D_CWi", w.Col1Width);
    d.Set("D_IPf", w.PfadImport);
    d.Set("D_PPf", w.PfadProjekt);
    d.Set("D_MRa", w.MRa);
    d.Set("D_FRa", w.FRa);
    d.Set("D_SPo", w.SPo);
    d.Set("D_IAl", w.IAl);
    d.Set("D_ImS", w.ImportSicherung);
    d.Set("DL_Anz", static_cast<int32_t>(w.Zeilen.size()) - 1);
    for (size_t i = 0; i < w.Zeilen.size(); ++i) {
        d.Set(Nr(static_cast<int32_t>(i)) + "_LPf", w.Zeilen[i].Ordner);
        d.Set(Nr(static_cast<int32_t>(i)) + "_LPj", w.Zeilen[i].Name);
    }
    d.Set("Dat_End", "---");
}

void DateiBlockGlobaleLesen(DateiBlockWerte &w)
{
    w.PfadImport = PfadImport;
    w.PfadProjekt = PfadProjekt;
    w.MRa = Einst.MRa;
    w.FRa = Einst.FRa;
    w.SPo = Einst.SPo;
    w.IAl = Einst.IAl;
}

void DateiBlockGlobaleSetzen(const DateiBlockWerte &w)
{
    Einst.MRa = w.MRa;
    Einst.FRa = w.FRa;
    Einst.SPo = w.SPo;
    Einst.IAl = w.IAl;
    // A file of the other platform's build leaves the folders as they are.
    if (w.OrdnerGelesen) {
        PfadImport = w.PfadImport;
        PfadProjekt = w.PfadProjekt;
    }
}

QString LtzOrdner(const QString &ordner)
{
    // Only a folder in the program's own tree: putting the drive back must give it again.
    const QString ohne = PfadOhneLaufwerk(ordner);
    if (ohne != ordner && PfadMitLaufwerk(ohne).compare(ordner, Qt::CaseInsensitive) == 0)
        return ohne;
    return ordner;
}

QString LtzName(const QString &name)
{
    for (const QString &e : {PrjEndung, PrjAltEndung})
        if (name.endsWith(e, Qt::CaseInsensitive))
            return name.chopped(e.size());
    return name;
}

void LtzEinsortieren(std::vector<LtzZeile> &zeilen, const LtzZeile &z)
{
    while (static_cast<int32_t>(zeilen.size()) > LtzMaxZeilen)
        zeilen.pop_back();
    auto gleich = std::find_if(zeilen.begin(), zeilen.end(), [&](const LtzZeile &r) {
        return r.Ordner.compare(z.Ordner, Qt::CaseInsensitive) == 0 && r.Name.compare(z.Name, Qt::CaseInsensitive) == 0;
    });
    if (gleich != zeilen.end())
        zeilen.erase(gleich);
    zeilen.insert(zeilen.begin(), z);
}

QString Col1WidthText(int32_t w)
{
    return QString::number(w) + "%," + QString::number(101 - w) + "%";
}

int32_t Col1WidthAusText(const QString &breiten)
{
    QString erste = breiten.section(u',', 0, 0);
    erste.replace(u'.', u',');
    qsizetype n = 0;
    if (n < erste.size() && (erste[n] == u'-' || erste[n] == u'+'))
        ++n;
    while (n < erste.size() && erste[n].isDigit() && n < 10)
        ++n;
    bool ok = false;
    const int64_t w = erste.left(n).toLongLong(&ok);
    return static_cast<int32_t>(std::clamp<int64_t>(ok ? w : 0, 25, 75));
}
