/*
 * Loads, reads out and saves the settings file. EinstellungenLaden fills DictEinst through
 * DatenDateiLaden, copies it into Einst and the related globals with EinstellungenAuslesen, and
 * writes defaults back when the file was missing or kept aside. EinstellungenSpeichern rebuilds
 * DictEinst from scratch: header, machine names, general settings, then the four panel blocks in
 * Bloecke order and the end entry. A panel's hooks handle its block when set; otherwise the block
 * is carried over as read, with Einst's own keys for it written fresh.
 */
#include "storage/Einstellungen.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "common/Protokoll.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"

#include <algorithm>
#include <vector>

namespace {

const QString Dateiname = QStringLiteral("Einstellungen.dat");

int32_t B(bool b) { return b ? 1 : 0; }

struct Block
{
    EinstPanelBlock *Panel;
    QString Anf, End;
    std::vector<Dict::Eintrag> Gelesen; // the block as read, kept while its panel is absent
};

// Built once on first call; its order is the order in which the blocks are read and written.
std::array<Block, 4> &Bloecke()
{
    static std::array<Block, 4> b{{
        {&EinstBlockKopieren, "Kopie_Anf", "Kopie_End", {}},
        {&EinstBlockImport, "Imp_Anf", "Imp_End", {}},
        {&EinstBlockFraesen, "Frs_Anf", "Frs_End", {}},
        {&EinstBlockDatei, "Dat_Anf", "Dat_End", {}},
    }};
    return b;
}

// The settings of Einst that a panel's block holds, as that panel writes them.
std::vector<Dict::Eintrag> EinstImBlock(const Block &b)
{
    auto n = [](int32_t v) { return QString::number(v); };
    if (b.Panel == &EinstBlockKopieren)
        return {{"KpT", n(Einst.KpT)}, {"KpG", n(B(Einst.KpG))}};
    if (b.Panel == &EinstBlockDatei)
        return {{"D_MRa", n(Einst.MRa)}, {"D_FRa", n(Einst.FRa)}, {"D_SPo", n(Einst.SPo)},
                {"D_IAl", n(Einst.IAl)}};
    return {};
}

void BlockAuslesen(Block &b)
{
    // Cleared first so reading twice does not pile up entries; a panel with its own reader keeps
    // nothing here.
    b.Gelesen.clear();
    if (b.Panel->Auslesen) {
        b.Panel->Auslesen();
        return;
    }
    // Folders and recent projects of the other platform's build would be
    // written back as ours.
    const bool uebernehmen = !(EinstVonLinux && b.Panel == &EinstBlockDatei);
    const auto &e = DictEinst.Eintraege();
    // Markers match without letter case. Example: Kopie_Anf, Kop, KpT, KpG, Kopie_End keeps Kop,
    // KpT and KpG; with no start marker nothing is kept.
    auto anf = std::find_if(e.begin(), e.end(), [&](const Dict::Eintrag &x) {
        return x.Key.compare(b.Anf, Qt::CaseInsensitive) == 0;
    });
    for (auto it = anf; it != e.end(); ++it) {
        if (it != anf && it->Key.compare(b.End, Qt::CaseInsensitive) == 0)
            break;
        if (it != anf && uebernehmen)
            b.Gelesen.push_back(*it);
    }
    // These keys are looked up anywhere in the dictionary, even when the block itself was not kept
    // for the other platform.
    if (b.Panel == &EinstBlockKopieren) {
        Einst.KpT = DictEinst.Int("KpT", 0);
        Einst.KpG = DictEinst.Int("KpG", 0) != 0;
    } else if (b.Panel == &EinstBlockDatei) {
        Einst.MRa = DictEinst.Int("D_MRa", 5000);
        Einst.FRa = DictEinst.Int("D_FRa", 100);
        Einst.SPo = DictEinst.Int("D_SPo", 0);
        Einst.IAl = DictEinst.Int("D_IAl", 50);
    }
}

void BlockErstellen(const Block &b)
{
    if (b.Panel->Erstellen) {
        b.Panel->Erstellen();
        return;
    }
    DictEinst.Set(b.Anf, "---");
    // A damaged block can hold a key the settings record writes itself: the
    // value just written is current, the carried one is stale.
    for (const auto &e : b.Gelesen)
        if (!DictEinst.HasKey(e.Key))
            DictEinst.Set(e.Key, e.Value);
    for (const auto &e : EinstImBlock(b))
        DictEinst.Set(e.Key, e.Value);
    DictEinst.Set(b.End, "---");
}

} // namespace

// Decided at compile time; saved under "OS_" and compared on reading.
QString EigenesOS()
{
#ifdef Q_OS_WIN
    return QStringLiteral("W");
#else
    return QStringLiteral("L");
#endif
}

void EinstellungenLaden()
{
    const LadeErgebnis e = DatenDateiLaden(PfadDat + Dateiname, "Einstellungen", DictEinst);
    // Runs in every case, so an emptied dictionary gives the defaults; only Standard writes them
    // back, NurStandard leaves the file alone.
    EinstellungenAuslesen();
    if (e == LadeErgebnis::Standard)
        EinstellungenSpeichern(true);
}

void EinstellungenAuslesen()
{
    const Dict &d = DictEinst;
    // True when the file's letter differs from this build's; a file without "OS_" counts as "W".
    EinstVonLinux = d.Value("OS_", "W") != EigenesOS();
    for (int i = 0; i < 5; ++i)
        MaschNamen[static_cast<size_t>(i)] = d.Value("Mas_" + QString::number(i + 1), QString());

    // Values that index choices are held to the ranges the panels offer.
    Einst.LMN = std::clamp(d.Int("LMN", 0), 0, 4);
    Einst.Win = d.Int("Win", 0);
    Einst.WiL = d.Int("WiL", 60);
    Einst.WiT = d.Int("WiT", 60);
    // Saving writes at least these minimums, so a smaller stored size never comes back.
    Einst.WiW = d.Int("WiW", HauptFensterMinBreite);
    Einst.WiH = d.Int("WiH", HauptFensterMinHoehe);
    Einst.ZSN = d.Int("ZSN", 0);
    Einst.FbA = d.Int("FbA", 0);
    Einst.FPA = std::clamp(d.Int("FPA", 0), 0, 2);
    Einst.TaA = std::clamp(d.Int("TaA", 1), 0, 2);
    Einst.HoA = d.Int("HoA", 1) != 0;
    Einst.EiA = d.Int("EiA", 0) != 0;
    Einst.GSp = d.Int("GSp", 1) != 0;
    Einst.PBr = std::clamp(d.Int("PBr", 2), 0, 6);
    Einst.NFB = std::clamp(d.Int("NFB", 0), 0, 2);
    Einst.Spr = std::clamp(d.Int("Spr", 0), 0, 1);
    Einst.Key = std::clamp(d.Int("Key", 0), 0, 1);
    Einst.MRa = d.Int("MRa", 0);
    Einst.ASv = d.Int("ASv", 2);
    Einst.VRi = d.Int("VRi", 0);
    Einst.MxL = std::clamp(d.Int("MxL", 10), 1, 1000);
    Einst.DrE = d.Int("DrE", 1) != 0;
    Einst.NuA = true;
    // A PeF key takes precedence; saving writes only PeA, so after one save the value comes from
    // PeA.
    Einst.PeA = d.Int(d.HasKey("PeF") ? "PeF" : "PeA", 1) != 0;
    // A folder of the other platform's build would not be found here.
    BackupPfad = EinstVonLinux ? QString() : d.Value("BkP", QString());

    // The file panel comes last: its "D_MRa" overrides "MRa".
    for (auto &b : Bloecke())
        BlockAuslesen(b);
}

bool EinstellungenSpeichern(bool force)
{
    // Nothing changed and not forced: success is reported without writing.
    if (!force && !EinstGeaendert())
        return true;
    if (HauptFensterGrenzen)
        HauptFensterRect = HauptFensterGrenzen();

    Dict &d = DictEinst;
    // The file is rebuilt whole: a key not written below or by a block is gone after saving.
    d.Clear();
    d.Set("Norlu_Einstellungen", "---");
    d.Set("OS_", EigenesOS());
    d.Set("Mas_Anf", "---");
    for (int i = 0; i < 5; ++i)
        d.Set("Mas_" + QString::number(i + 1), MaschNamen[static_cast<size_t>(i)]);
    d.Set("LMN", Einst.LMN);
    d.Set("Mas_End", "---");
    d.Set("Cfg_Anf", "---");
    d.Set("Win", Einst.Win);
    d.Set("WiL", Einst.WiL);
    d.Set("WiT", Einst.WiT);
    // A width or height below the main window's minimum is written as that minimum.
    d.Set("WiW", std::max(Einst.WiW, HauptFensterMinBreite));
    d.Set("WiH", std::max(Einst.WiH, HauptFensterMinHoehe));
    d.Set("ZSN", Einst.ZSN);
    d.Set("FbA", Einst.FbA);
    d.Set("FPA", Einst.FPA);
    d.Set("TaA", Einst.TaA);
    d.Set("HoA", B(Einst.HoA));
    d.Set("PeA", B(Einst.PeA));
    d.Set("EiA", B(Einst.EiA));
    d.Set("GSp", B(Einst.GSp));
    d.Set("PBr", Einst.PBr);
    d.Set("NuA", B(Einst.NuA));
    d.Set("NFB", Einst.NFB);
    d.Set("Spr", Einst.Spr);
    d.Set("Key", Einst.Key);
    d.Set("MRa", Einst.MRa);
    d.Set("ASv", Einst.ASv);
    d.Set("MxL", Einst.MxL);
    d.Set("VRi", Einst.VRi);
    d.Set("DrE", B(Einst.DrE));
    d.Set("BkP", BackupPfad);
    d.Set("Cfg_End", "---");
    // The panel blocks follow "Cfg_End" in Bloecke order.
    for (const auto &b : Bloecke())
        BlockErstellen(b);
    d.Set("END----", "---");

    const QString pfad = PfadDat + Dateiname;
    QString fehler;
    if (!DictSchreiben(d, pfad, &fehler)) {
        SpeicherFehlerMelden(pfad, fehler);
        return false;
    }
    // Cleared only after a successful write, so a failed save leaves the settings marked modified
    // for the next save.
    EinstGeaendert(false);
    return true;
}
