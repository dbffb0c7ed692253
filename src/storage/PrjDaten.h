#pragma once
// What the project file and Back need of the current project and its panels.

#include "common/UiRuf.h"

#include <functional>

class QString;

struct PrjDatenHaken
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
inline PrjDatenHaken PrjDaten;
