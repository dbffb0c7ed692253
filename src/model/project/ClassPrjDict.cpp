// The project's dictionary form, the reconciliation of its tools with the tool
// table on reading, and the import of another project as a group.

#include "model/project/ClassPrj.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <set>

// Writes the project into DictPrj as sections fenced by paired marker keys (header, copies, tools,
// groups, texts, paths), reads it back in the same order, and imports another project's dictionary
// as one new group. Reading rebuilds the group, text and path lists and removes orphaned text
// groups. It then reconciles each tool record with the tool table WkzListe, moving incompatible
// tools to other slots and renumbering with WkzNrAendern. Importing checks all tools before
// touching the table and inserts texts next to existing texts of the same tool. The current local
// time in the system's short format stamps the Geändert key and is the fallback for a missing
// Erstellt date.
QString JetztText()
{
    return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

namespace {

// Joins the five values with commas, e.g. {-1,0,5,-1,-1} becomes "-1,0,5,-1,-1", the form
// ReiheLesen splits again.
QString Reihe(const std::array<int32_t, 5> &r)
{
    QStringList teile;
    for (int32_t v : r)
        teile << QString::number(v);
    return teile.join(',');
}

// Missing parts stay unset (-1); further parts are ignored.
std::array<int32_t, 5> ReiheLesen(const QString &text)
{
    std::array<int32_t, 5> r;
    r.fill(-1);
    const QStringList teile = text.split(',');
    for (int i = 0; i < 5 && i < teile.size(); ++i) {
        // An empty or blank part keeps -1, so "3,,7" gives {3,-1,7,-1,-1}.
        if (teile[i].trimmed().isEmpty())
            continue;
        r[static_cast<size_t>(i)] = TextZuInt(teile[i]);
    }
    return r;
}

// A tool record counts as present under either of its two key forms, e.g. "W3_---" or "Wkz_Anf_3"
// for tool 3.
bool WkzImDict(const Dict &d, int32_t i)
{
    const QString n = QString::number(i);
    return d.HasKey("W" + n + "_---") || d.HasKey("Wkz_Anf_" + n);
}

// The count key holds the last index; only records that are there are read, so
// a damaged count can neither allocate without bound nor invent records.
int32_t LetzterVorhanden(const Dict &d, const QString &anzKey, const QString &anf, const QString &ersatz,
                         const QString &ersatzEnde)
{
    // A missing count key gives -1, so the loop does not run and -1 (no records) is returned.
    const int32_t n = d.Int(anzKey, -1);
    int32_t letzter = -1;
    for (int32_t i = 0; i <= n; ++i) {
        const QString nr = QString::number(i);
        // The first gap ends the scan: with a count of 5 but records only for 0 to 2, 2 is
        // returned and later records are never read.
        if (!d.HasKey(anf + nr) && !d.HasKey(ersatz + nr + ersatzEnde))
            break;
        letzter = i;
    }
    return letzter;
}

std::shared_ptr<ClassWkz> TabellenWkz(int32_t nr)
{
    // Out-of-range numbers give nullptr, and a slot in range may itself hold nullptr, so callers
    // test the result.
    if (nr < 0 || nr >= static_cast<int32_t>(WkzListe.size()))
        return nullptr;
    return WkzListe[static_cast<size_t>(nr)];
}

} // namespace

void ClassPrj::DictErstellen()
{
    // Clearing first keeps keys of a previous write from surviving into this one.
    DictPrj.Clear();
    DictPrj.Set("Norlu_Projekt", "---");
    DictPrj.Set("Geändert", JetztText());
    DictPrj.Set("Erstellt", DatumErstellt);
    DictPrj.Set("PrjDat_Anf", "---");
    QString txt = Beschreibung;
    // Line breaks become '~' so the description stays one value; DictAuslesen reads it back as
    // stored, without turning them back into breaks.
    txt.replace(u'\r', u'~');
    txt.replace(u'\n', u'~');
    DictPrj.Set("Txt", txt);
    DictPrj.Set("PGX", GroesseX());
    DictPrj.Set("PGY", GroesseY());
    DictPrj.Set("PGZ", GroesseZ);
    DictPrj.Set("MPX", MatPos[0]);
    DictPrj.Set("MPY", MatPos[1]);
    DictPrj.Set("GMX", GesMat[0]);
    DictPrj.Set("GMY", GesMat[1]);
    DictPrj.Set("EPX", EckePos[0]);
    DictPrj.Set("EPY", EckePos[1]);
    DictPrj.Set("PeB", PerforBreite);
    DictPrj.Set("PeT", PerforTiefe);
    DictPrj.Set("RTy", RandTyp);
    DictPrj.Set("HiH", Reihe(HilfLin[0]));
    DictPrj.Set("HiV", Reihe(HilfLin[1]));
    // IpF and SpF are written only when set, since reading defaults both to 0 when the key is
    // missing.
    if (ImportFormat >= 1)
        DictPrj.Set("IpF", ImportFormat);
    if (HatSpezFkt >= 1)
        DictPrj.Set("SpF", HatSpezFkt);
    DictPrj.Set("NPM", NullpMatNutz);
    DictPrj.Set("NPN", NullpNutzNr);
    DictPrj.Set("NPT", NullpunktTyp);
    // The free zero point coordinates exist only for type 9, and DictAuslesen reads them only for
    // that type.
    if (NullpunktTyp == 9) {
        const PosStruct p = NullpunktPos();
        DictPrj.Set("NPX", p.X);
        DictPrj.Set("NPY", p.Y);
    }
    DictPrj.Set("PrjDat_End", "---");
    // The copies panel writes its own keys here, between the header and the tool section.
    UiRuf(PrjPanels.NutzenDictErstellen);

    DictPrj.Set("PrjWkz_Anf", "---");
    // Called before the Verwendet flags are counted and written below.
    WkzVerwendet();
    // Slot 0 is not used, so indexes 1 to size-1 are valid; e.g. AnzWkz 20 with a table of 11
    // entries gives anz 10.
    const int32_t anz = std::min(AnzWkz(), static_cast<int32_t>(WkzListe.size()) - 1);
    int32_t zahl = 0;
    for (int32_t i = 1; i <= anz; ++i)
        if (WkzListe[static_cast<size_t>(i)] && WkzListe[static_cast<size_t>(i)]->Verwendet)
            ++zahl;
    // Like the other count keys, W_Anz holds the last index, not the count: three used tools give
    // 2, none give -1.
    DictPrj.Set("W_Anz", zahl - 1);
    for (int32_t i = 1; i <= anz; ++i)
        if (WkzListe[static_cast<size_t>(i)] && WkzListe[static_cast<size_t>(i)]->Verwendet)
            WkzListe[static_cast<size_t>(i)]->DictErstellen(DictPrj);
    DictPrj.Set("PrjWkz_End", "---");

    DictPrj.Set("PrjGrp_Anf", "---");
    DictPrj.Set("G_Anz", LastGrp());
    for (const auto &g : ClsGrp)
        if (g)
            g->DictErstellen();
    DictPrj.Set("PrjGrp_End", "---");

    DictPrj.Set("PrjTxt_Anf", "---");
    DictPrj.Set("T_Anz", LastText());
    for (const auto &t : ClsText)
        if (t)
            t->DictErstellen(DictPrj, t->TextNr());
    DictPrj.Set("PrjTxt_End", "---");

    DictPrj.Set("PrjPfad_Anf", "---");
    DictPrj.Set("P_Anz", LastPfad());
    for (const auto &p : ClsPfad)
        if (p)
            p->DictErstellen(DictPrj, "P" + QString::number(p->PfadNr), p->IstSpezFkt == 0);
    DictPrj.Set("PrjPfad_End", "---");
    DictPrj.Set("END----", "---");
}

void ClassPrj::DictAuslesen()
{
    const Dict &d = DictPrj;
    // Missing keys take defaults: a 10000 by 10000 project, material the size of the project.
    DatumErstellt = d.Value("Erstellt", JetztText());
    Beschreibung = d.Value("Txt", QString());
    GroesseX(d.Int("PGX", 10000));
    GroesseY(d.Int("PGY", 10000));
    GroesseZ = d.Int("PGZ", 0);
    MatPos = {d.Int("MPX", 0), d.Int("MPY", 0)};
    // GroesseX/GroesseY were set just above, so the material default is the size read from this
    // file.
    GesMat = {d.Int("GMX", GroesseX()), d.Int("GMY", GroesseY())};
    EckePos = {d.Int("EPX", 0), d.Int("EPY", 0)};
    PerforBreite = d.Int("PeB", 0);
    PerforTiefe = d.Int("PeT", 0);
    ImportFormat = d.Int("IpF", 0);
    HatSpezFkt = d.Int("SpF", 0);
    RandTyp = d.Int("RTy", 0);
    HilfLin[0] = ReiheLesen(d.Value("HiH", "-1,-1,-1,-1,-1"));
    HilfLin[1] = ReiheLesen(d.Value("HiV", "-1,-1,-1,-1,-1"));
    NullpMatNutz = d.Int("NPM", 0);
    NullpNutzNr = d.Int("NPN", 0);
    NullpunktTyp = d.Int("NPT", 0);
    if (NullpunktTyp == 9)
        NullpunktPos(PosStruct{d.Int("NPX", 0), d.Int("NPY", 0)});
    UiRuf(PrjPanels.NutzenDictAuslesen);

    // Only when at least one group record is present is ClsGrp replaced; otherwise it is cut or
    // grown to one entry so front() below has an element.
    const int32_t nGrp = LetzterVorhanden(d, "G_Anz", "Grp_Anf_", "G", "_Nam");
    if (nGrp >= 0) {
        ClsGrp.clear();
        // One group is appended for each record index 0 to nGrp, and each reads itself from the
        // dictionary.
        for (int32_t i = 0; i <= nGrp; ++i)
            AddGruppe()->DictAuslesen();
    } else {
        ClsGrp.resize(1);
    }

    // The project centre, e.g. (5000, 5000) for the default size, is handed to every text's
    // reading.
    const PosStruct mitte{ZuInt32(GroesseX() * 0.5), ZuInt32(GroesseY() * 0.5)};
    // Texts and paths are always rebuilt, even when the file holds none.
    ClsText.clear();
    const int32_t nText = LetzterVorhanden(d, "T_Anz", "Text_Anf_", "T", "_Txt");
    for (int32_t i = 0; i <= nText; ++i)
        AddText()->DictAuslesen(d, i, mitte);

    ClsPfad.clear();
    const int32_t nPfad = LetzterVorhanden(d, "P_Anz", "Pfad_Anf_", "P", "_GNr");
    for (int32_t i = 0; i <= nPfad; ++i)
        AddPfad()->DictAuslesen(d, "P" + QString::number(i));
    // A file written after a text took another tool may still hold the old
    // tool's text group: its placeholder would put that tool into the job.
    for (int32_t g = LastGrp(); g >= 0; --g)
        if (TextGruppeVerwaist(g))
            GruppeEntfernen(g);
    // Taken after the removals so the current group is never one that was just removed.
    AktGrp = ClsGrp.front();

    // Tool reconciliation. A project tool moved to another slot only goes to a
    // slot the project does not hold and no earlier move took: otherwise a later
    // tool of that number would overwrite it or be merged with it, and paths
    // would be cut with another tool's values.
    const int32_t anz = std::min(AnzWkz(), static_cast<int32_t>(WkzListe.size()) - 1);
    // Slots that hold a tool in this project file; no moved tool may land on one of these.
    std::set<int32_t> belegt;
    for (int32_t i = 1; i <= anz; ++i)
        if (WkzImDict(d, i))
            belegt.insert(i);
    auto frei = [&](int32_t j) { return !belegt.contains(j); };
    bool umgelegt = false;
    // cursor is where the search for a free unlocked slot resumes; letzter walks down from the top
    // for the last-resort search.
    int32_t cursor = 1;
    int32_t letzter = anz;
    for (int32_t i = 1; i <= anz; ++i) {
        if (!WkzImDict(d, i))
            continue;
        const auto tab = TabellenWkz(i);
        // With no table tool in that slot, the project's tool is not read at all.
        if (!tab)
            continue;
        ClassWkz temp(i);
        temp.DictAuslesen(d, i);
        // Compatible: the table tool takes the project's values in place and keeps its number.
        if (temp.WkzKompatibel(*tab)) {
            tab->DictAuslesen(d, i);
            continue;
        }
        // An unlocked table tool is simply overwritten by the project's tool and corrected.
        if (!tab->Verriegelt) {
            tab->DictAuslesen(d, i);
            tab->Korrektur(0);
            continue;
        }
        int32_t ziel = -1;
        // First choice: the lowest free slot whose table tool is compatible; it takes the values
        // of record i.
        for (int32_t j = 1; j <= anz && ziel < 0; ++j) {
            const auto w = TabellenWkz(j);
            if (w && frei(j) && temp.WkzKompatibel(*w)) {
                ziel = j;
                w->DictAuslesen(d, i);
            }
        }
        if (ziel < 0) {
            // Second choice: the next free unlocked slot from cursor, overwritten and corrected;
            // cursor moves past it.
            for (int32_t j = cursor; j <= anz && ziel < 0; ++j) {
                const auto w = TabellenWkz(j);
                if (w && frei(j) && !w->Verriegelt) {
                    ziel = j;
                    w->DictAuslesen(d, i);
                    w->Korrektur(0);
                    cursor = j + 1;
                }
            }
        }
        if (ziel < 0) {
            // Last resort: the highest free slot even if locked; its lock is released. E.g. with
            // slots 1 to 4 where the project holds 1, 2 and 4, only slot 3 can be taken here.
            while (letzter >= 1 && !frei(letzter))
                --letzter;
            if (letzter >= 1) {
                ziel = letzter;
                const auto w = TabellenWkz(ziel);
                w->DictAuslesen(d, i);
                w->Verriegelt = false;
                w->Korrektur(0);
                --letzter;
            }
        }
        if (ziel < 0) {
            // Every slot is the project's own: the project's tool takes its own place.
            tab->DictAuslesen(d, i);
            tab->Verriegelt = false;
            tab->Korrektur(0);
            continue;
        }
        // Marking the target makes sure no later tool of the project chooses it; the paths' tool
        // number is then changed from i to ziel.
        belegt.insert(ziel);
        WkzNrAendern(i, ziel);
        umgelegt = true;
    }
    // One message after all moves, and the project counts as changed because its tool numbers
    // differ from the file.
    if (umgelegt) {
        const QString m = SprachText("Werkzeuge von Projekt und Wkz-Tabelle" + ChrCR + "sind nicht kompatibel !",
                                     "Project and tool table tools" + ChrCR + "are not compatible !") +
                          ChrCR + ChrCR + SprachText("Werkzeuge prüfen !!", "Check tools !!");
        MeldungAnzeigen(m, QString(), 1);
        PrjGeaendert(true);
    }
}

int32_t ClassPrj::DictGrpAuslesen(const QString &name)
{
    const Dict &d = DictPrj;
    // Returns -1 for a project with special functions, -2 when a tool used here differs from the
    // file's tool of the same number, else 0.
    if (d.Int("SpF", 0) >= 1)
        return -1;
    const int32_t anz = std::min(AnzWkz(), static_cast<int32_t>(WkzListe.size()) - 1);
    // File tools are staged and written into WkzListe only after every tool has been checked, so a
    // -2 return leaves the table entries as they were.
    std::vector<std::shared_ptr<ClassWkz>> stufe(static_cast<size_t>(std::max(anz, 0) + 1));
    for (int32_t i = 1; i <= anz; ++i) {
        if (!WkzImDict(d, i))
            continue;
        auto temp = std::make_shared<ClassWkz>(i);
        temp->DictAuslesen(d, i);
        const auto tab = TabellenWkz(i);
        // A used table tool must match the file's tool; an unused or empty slot is replaced by the
        // file's tool.
        if (tab && tab->Verwendet) {
            if (!tab->WkzKompatibel(*temp))
                return -2;
            continue;
        }
        stufe[static_cast<size_t>(i)] = temp;
        WkzGeaendert(true);
    }
    for (int32_t i = 1; i <= anz; ++i)
        if (stufe[static_cast<size_t>(i)] && i < static_cast<int32_t>(WkzListe.size()))
            WkzListe[static_cast<size_t>(i)] = stufe[static_cast<size_t>(i)];

    const int32_t nPfad = LetzterVorhanden(d, "P_Anz", "Pfad_Anf_", "P", "_GNr");
    const int32_t g = LastGrp() + 1;
    bool pfadNeu = false;
    for (int32_t i = 0; i <= nPfad; ++i) {
        auto p = std::make_shared<ClassPfad>();
        p->DictAuslesen(d, "P" + QString::number(i));
        // Special-function paths of the source, such as placeholders, are not imported.
        if (p->IstSpezFkt != 0)
            continue;
        // Every imported path takes the number one past the current last group, and the group is
        // created only if at least one path came in.
        p->GrpNr = g;
        ClsPfad.push_back(p);
        p->BerechneFrsBahn();
        pfadNeu = true;
    }
    if (pfadNeu) {
        auto grp = AddGruppe();
        grp->GrpName = name;
        grp->MinMaxErmitteln();
        // The group's position is the centre of its contour box, found by MinMaxErmitteln just
        // before.
        grp->GrpPos = {grp->CDimKontur.MitteX(), grp->CDimKontur.MitteY()};
    }

    const PosStruct mitte{ZuInt32(GroesseX() * 0.5), ZuInt32(GroesseY() * 0.5)};
    const int32_t nText = LetzterVorhanden(d, "T_Anz", "Text_Anf_", "T", "_Txt");
    int32_t letztesWkz = -1;
    int32_t k = 0;
    int32_t textGrp = 0;
    for (int32_t i = 0; i <= nText; ++i) {
        auto t = std::make_shared<ClassText>();
        t->DictAuslesen(d, i, mitte);
        // Texts are taken in runs of one tool; at each change of tool, k becomes the index of the
        // first existing text of that tool and textGrp its text group.
        if (t->WkzNr() != letztesWkz) {
            letztesWkz = t->WkzNr();
            k = ErsterTextVonWkz(letztesWkz);
            textGrp = TextGruppeErmitteln(letztesWkz);
            // Without a text group for this tool a new one is made with its placeholder path;
            // without an existing text, insertion starts at index 0.
            if (k < 0 || textGrp < 0) {
                if (textGrp < 0) {
                    auto grp = AddGruppe();
                    grp->IstSpezFkt = 4;
                    grp->WkzNr = letztesWkz;
                    textGrp = grp->GrpNr;
                    // Like every text group it needs its placeholder, through which
                    // the texts of the tool take their place in the milling order.
                    auto platz = AddPfad();
                    platz->GrpNr = textGrp;
                    platz->IstSpezFkt = 4;
                    platz->WkzNr(letztesWkz);
                }
                if (k < 0)
                    k = 0;
            }
        }
        // The source file's group numbers mean nothing here: the text joins its tool's text group.
        t->GrpNr = textGrp;
        // Each text goes in at k, then k moves on, so a run of imported texts keeps its file order
        // in front of the existing texts of its tool.
        k = std::clamp(k, 0, LastText() + 1);
        ClsText.insert(ClsText.begin() + k, t);
        ++k;
    }
    // Texts were inserted in the middle and paths appended, so both lists are renumbered before
    // the project is marked changed.
    NummerierePfade();
    NummeriereTexte();
    PrjGeaendert(true);
    return 0;
}
