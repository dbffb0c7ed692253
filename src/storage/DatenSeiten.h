#pragma once
// What the data files need of the records they hold and of the panels that
// show them. The models and the main window fill these in when the current
// machine, the tool list, the project and the panels exist; an empty one is
// skipped, so the files keep working (frame only) without them.

#include <QString>
#include <cstdint>
#include <functional>

class Dict;

struct MaschSeite
{
    std::function<int32_t()> Nr;                // slot index 0..4 of the current machine
    std::function<void(int32_t slot)> Erzeugen; // a new machine of that slot becomes current
    std::function<void()> DictErstellen;        // the machine adds its entries to DictMasch
    std::function<void()> DictAuslesen;         // it reads itself, motors and changer from DictMasch
    std::function<void()> MotorenStandard;      // spindle, saw and laser motor read their defaults again
    std::function<void(int32_t slot)> SlotZeigen; // marks the slot on the machine selection page
    std::function<void()> MagazinZeigen;        // magazine lists and the tool changer's page
};

struct WkzSeite
{
    std::function<void(int32_t nr, Dict &)> DictErstellen;       // tool nr's block
    std::function<void(int32_t nr, const Dict &)> DictAuslesen;  // tool nr from its own keys
    std::function<void()> Wkz0Setzen;                            // tool 0 becomes kind 0 ("Kontur")
    std::function<int32_t(int32_t nr)> Korrektur;
    std::function<void(int32_t nr, int32_t wert)> KorrekturSetzen; // the setter: marks corrections modified
    std::function<void(int32_t nr, int32_t wert)> KorrekturLaden;  // the field itself, not marked
    std::function<int32_t(int32_t nr)> KorTyp;                   // correction type of the tool's motor
};

struct PrjSeite
{
    // The selected row of the recent-project list: folder (ending in a
    // separator, possibly without its drive) and name; false when none.
    std::function<bool(QString &ordner, QString &name)> GewaehlteZeile;
    std::function<bool()> Vorhanden;       // a current project exists
    std::function<void()> DictErstellen;   // the project rebuilds DictPrj (header and end included)
    std::function<void()> AusDictLesen;    // a new project becomes current and reads DictPrj
    // Restores the selection of the recent-project list after a failed load.
    std::function<void(const QString &ordner, const QString &name)> ZeileWaehlen;
    // After a failed load whose previous project has no row any more: no row
    // selected, and a new empty project current.
    std::function<void()> OhneZeile;
    // After a load: current path, group and text, special functions, tool paths and pockets.
    std::function<void()> Berechnen;
    // Then, after the tool files were written: tool use, panels, tool list, magazine
    // check, view fit and the menus back on their first pages.
    std::function<void()> Anzeigen;
    std::function<void()> NachZurueck;     // the project restored by Back refreshes its display
};

inline MaschSeite MaschDaten;
inline WkzSeite WkzDaten;
inline PrjSeite PrjDaten;

// Enables or disables the main window's Back button; null until it exists.
inline std::function<void(bool)> ButZurueckEnabled;
