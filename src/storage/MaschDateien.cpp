/*
 * Builds the file names of a machine slot and loads and saves its machine, tool and correction
 * files through DictMasch, DictWkz and DictWkzKor. It reaches the models only through the
 * MaschDaten and WkzDaten hooks. The tool and correction names depend on AktMaschSlot, so
 * MaschLaden must run before WkzLaden and WkzKorLaden, and the savers write into the current
 * slot's files.
 */
#include "storage/MaschDateien.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "storage/MaschDaten.h"
#include "storage/WkzDaten.h"

#include <algorithm>

namespace {

QString Name(const char *vorn, int32_t slot)
{
    // Out-of-range slots are clamped: slot 7 gives "Maschine_5.dat", and -1 gives
    // "Maschine_1.dat".
    return PfadDat + vorn + QString::number(std::clamp(slot, 0, 4) + 1) + ".dat";
}

} // namespace

QString MaschDateiName(int32_t slot) { return Name("Maschine_", slot); }
QString WkzDateiName(int32_t slot) { return Name("Werkzeug_", slot); }
QString WkzKorDateiName(int32_t slot) { return Name("Wkz_Kor_", slot); }

int32_t AktMaschSlot()
{
    // Without a Nr hook, Einst.LMN gives the slot; this is why MaschLaden sets LMN before it reads
    // anything.
    return std::clamp(MaschDaten.Nr ? MaschDaten.Nr() : Einst.LMN, 0, 4);
}

int32_t AnzWkz() { return 50; }

void MaschLaden(int32_t slot)
{
    slot = std::clamp(slot, 0, 4);
    // The new machine must exist before DictAuslesen, so that the read values go into it and not
    // into the previous machine.
    UiRuf(MaschDaten.Erzeugen, slot);
    Einst.LMN = slot; // remembered, but not a change that needs saving
    const LadeErgebnis e = DatenDateiLaden(MaschDateiName(slot), "Maschine", DictMasch);
    UiRuf(MaschDaten.DictAuslesen);
    UiRuf(MaschDaten.SlotZeigen, slot);
    // Any result other than Gelesen resets the motors to their defaults, but only Standard writes
    // a file at once; other results leave the file on disk as it was.
    if (e != LadeErgebnis::Gelesen) {
        UiRuf(MaschDaten.MotorenStandard);
        if (e == LadeErgebnis::Standard)
            MaschSpeichern(true);
    }
    // A machine without a file has a magazine too: its page shows the
    // defaults, not what the page held before, nor nothing at all.
    UiRuf(MaschDaten.MagazinZeigen);
}

bool MaschSpeichern(bool force)
{
    if (!force && !MaschGeaendert())
        return true;
    // The callback does not use its argument; the machine's hook fills DictMasch itself.
    const bool ok = DatenDateiSpeichern(DictMasch, "Maschine", [](Dict &) {
        UiRuf(MaschDaten.DictErstellen);
    }, MaschDateiName(AktMaschSlot()));
    if (ok)
        MaschGeaendert(false);
    return ok;
}

void WkzLaden()
{
    // Tools 1 to AnzWkz are read from the dictionary even after a failed load. Tool 0 is not read
    // but set by Wkz0Setzen.
    const LadeErgebnis e = DatenDateiLaden(WkzDateiName(AktMaschSlot()), "WKZ", DictWkz);
    // An empty dictionary gives every tool its defaults.
    if (WkzDaten.DictAuslesen)
        for (int32_t i = 1; i <= AnzWkz(); ++i)
            WkzDaten.DictAuslesen(i, DictWkz);
    UiRuf(WkzDaten.Wkz0Setzen);
    if (e == LadeErgebnis::Standard)
        WkzSpeichern(true);
}

bool WkzSpeichern(bool force)
{
    if (!force && !WkzGeaendert())
        return true;
    const bool ok = DatenDateiSpeichern(DictWkz, "WKZ", [](Dict &d) {
        if (WkzDaten.DictErstellen)
            for (int32_t i = 1; i <= AnzWkz(); ++i)
                WkzDaten.DictErstellen(i, d);
    }, WkzDateiName(AktMaschSlot()));
    if (ok)
        WkzGeaendert(false);
    return ok;
}

void WkzKorLaden()
{
    const LadeErgebnis e = DatenDateiLaden(WkzKorDateiName(AktMaschSlot()), "WKZKOR", DictWkzKor);
    if (e == LadeErgebnis::Gelesen) {
        // A length that may have changed since (a tool put in by hand) is measured anew.
        if (WkzDaten.KorrekturLaden)
            for (int32_t i = 1; i <= AnzWkz(); ++i) {
                const bool mitKor = WkzDaten.KorBleibt && WkzDaten.KorBleibt(i);
                // A stored correction is kept only when KorBleibt allows it; otherwise it is 0.
                // Tool 7 reads key "W7_Kor", and 0 when that key is missing. KorrekturLaden does
                // not mark anything modified, so loading alone starts no autosave.
                WkzDaten.KorrekturLaden(i, mitKor ? DictWkzKor.Int("W" + QString::number(i) + "_Kor", 0) : 0);
            }
        return;
    }
    if (e == LadeErgebnis::NurStandard) {
        // Zero corrections in memory; the file that could not be read or kept stays.
        if (WkzDaten.KorrekturLaden)
            for (int32_t i = 1; i <= AnzWkz(); ++i)
                WkzDaten.KorrekturLaden(i, 0);
        return;
    }
    // In this case each correction is zeroed through the marking setter, and the file is written
    // anew.
    if (WkzDaten.KorrekturSetzen)
        for (int32_t i = 1; i <= AnzWkz(); ++i)
            WkzDaten.KorrekturSetzen(i, 0);
    // WkzKorSpeichern has no forced form, so the flag must be set first; otherwise nothing would
    // be written.
    WkzKorGeaendert(true);
    WkzKorSpeichern();
}

bool WkzKorSpeichern()
{
    if (!WkzKorGeaendert())
        return true;
    const bool ok = DatenDateiSpeichern(DictWkzKor, "WKZKOR", [](Dict &d) {
        // "Anz" records how many "W<n>_Kor" keys follow.
        d.Set("Anz", AnzWkz());
        for (int32_t i = 1; i <= AnzWkz(); ++i)
            d.Set("W" + QString::number(i) + "_Kor", WkzDaten.Korrektur ? WkzDaten.Korrektur(i) : 0);
    }, WkzKorDateiName(AktMaschSlot()));
    if (ok)
        WkzKorGeaendert(false);
    return ok;
}
