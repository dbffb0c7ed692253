#pragma once
// The controller simulator's pseudo-terminal under a stable device name. A
// pty gets a new /dev/pts number on every start and is not among the system's
// serial ports, so a running simulator puts a link to it into one folder that
// the device list also reads ("ttyNorluSim0" and on). A lock file beside the
// link, held while the simulator runs, tells a live link from one left behind
// by a simulator that was killed.

#include <QString>
#include <QStringList>


// The folder of the links, one per user: "norlu-sim" in the session's runtime
// folder (XDG_RUNTIME_DIR) where there is one, else "norlu-sim-" + uid in the
// temporary folder, which every user may write to.
QString SimulatorOrdner();
// The folder when only this user can change it: a folder, not a link, owned by
// the user and not writable by group or others; with anlegen a missing one is
// made (mode 0700). Empty when it is missing or refused, *grund saying why:
// whoever makes the folder first would otherwise decide what the port menu
// offers.
QString SimulatorOrdnerPruefen(bool anlegen, QString *grund = nullptr);
// The names of the running simulators' links, sorted.
QStringList SimulatorGeraete();
// The path to open for a device name: the link of a running simulator of that
// name, else the name as it stands (Qt puts /dev/ before a plain name).
QString SeriellerPfad(const QString &name);

// Held by a simulator while its link stands; the destructor removes the link.
class SimulatorAnmeldung
{
public:
    SimulatorAnmeldung();
    ~SimulatorAnmeldung();
    SimulatorAnmeldung(const SimulatorAnmeldung &) = delete;
    SimulatorAnmeldung &operator=(const SimulatorAnmeldung &) = delete;

    // Links the first free name to pty (or the held name to a new pty); false
    // when the folder is refused or the link cannot be made.
    bool Anmelden(const QString &pty);
    void Abmelden();
    QString Name() const { return m_Name; } // empty while not announced

private:
    int m_Sperre = -1; // the lock file, flock-ed while announced
    QString m_Ordner;  // where the link stands
    QString m_Name;
};
