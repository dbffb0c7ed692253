#pragma once
// The settings file "Einstellungen.dat": the record Einst, the machine slot
// names, the backup folder and the four panel blocks.

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

inline std::array<QString, 5> MaschNamen; // names of machine slots 0..4
inline QString BackupPfad;                // folder for backups of the data folder
// True when the file read at start was written by the build for the other
// platform ("OS_"); its stored folders and recent projects do not fit here.
inline bool EinstVonLinux = false;
inline QRect HauptFensterRect; // the main window's bounds when the settings were last written

// The main window's minimum size and its current bounds (null until it exists).
inline int32_t HauptFensterMinBreite = 780;
inline int32_t HauptFensterMinHoehe = 680;
inline std::function<QRect()> HauptFensterGrenzen;

// A panel's block in the settings file. The main window points these at the
// panel's DictErstellen / DictAuslesen (which work on DictEinst) once the panel
// exists. Until then the block is carried over as it was read, with the
// settings it holds for Einst kept current.
struct EinstPanelBlock
{
    std::function<void()> Erstellen;
    std::function<void()> Auslesen;
};
inline EinstPanelBlock EinstBlockKopieren; // "Kopie_Anf" .. "Kopie_End"
inline EinstPanelBlock EinstBlockImport;   // "Imp_Anf" .. "Imp_End"
inline EinstPanelBlock EinstBlockFraesen;  // "Frs_Anf" .. "Frs_End"
inline EinstPanelBlock EinstBlockDatei;    // "Dat_Anf" .. "Dat_End"

// "L" on Linux, "W" on Windows: the value this build writes under "OS_".
QString EigenesOS();

// Reads the settings at start; a missing file is written anew from defaults,
// a foreign one is first kept beside as name + ".bak".
void EinstellungenLaden();
// Takes every setting from DictEinst, missing keys giving their defaults.
void EinstellungenAuslesen();
// Writes the file when forced or when the settings are marked modified. False
// when the write failed (the message was shown and the flag stays as it was).
bool EinstellungenSpeichern(bool force);
