#pragma once
// Where the help icon can be dropped: one table of the controls that open a
// help page, by panel class, control name and member index, and the drop
// handler that asks the help window for the control's page.
//
// A panel joins by existing: its class name (or objectName) is the panel
// name of the table, its controls carry their names and set indexes
// (common/ControlName), and HilfeAnmelden runs over it once its controls
// exist. The main window runs it over itself after creating its panels.

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

struct HilfeZiel
{
    const char *panel;   // class name of the panel, "Container_…"
    const char *control; // control name
    int32_t index;       // member of a control set; -1: every control of the name
    int32_t code;        // help code
};

// Every control that requests a help page.
const std::vector<HilfeZiel> &HilfeZiele();

// The table's name of a panel widget ("" when it is none of the table's).
QString HilfePanelName(const QWidget *w);
// The controls of one table row inside one panel (not inside a panel nested in it).
std::vector<QWidget *> HilfeControls(QWidget *panel, const HilfeZiel &ziel);

// Lets every table control under wurzel (itself a panel, or holding panels)
// take the help icon's drop. Safe to run again. Returns the number of
// controls wired.
int32_t HilfeAnmelden(QWidget *wurzel);
// The help code a drop on this widget requests; -1 when it requests none.
int32_t HilfeCode(const QWidget *w);
