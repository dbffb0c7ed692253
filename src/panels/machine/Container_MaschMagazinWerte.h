#pragma once
// The rules of the magazine page without its widgets: what the page shows of
// the tool changer, the sketches as drawing commands, choosing a layout, the
// spacing entry and the three teach positions.

#include <QString>

#include <array>
#include <cstdint>

class ClassSkizze;
class ClassWkzWechsler;

// What the magazine page shows; it copies these into its controls.
struct MagAnzeigeWerte
{
    QString AnzStat;                   // ButAnzStat caption
    QString Typ;                       // ButTyp caption, empty for a stored type without one
    std::array<QString, 3> PosStatEcke; // TextPosStatEcke X, Y, Z
    std::array<QString, 2> PosAnfahren; // TextPosAnfahren XY, Z
    QString PosMotor;                  // TextPosMotor(0)
    QString StatAbstand;               // TextStatAbstand
    int32_t Format = 0;                // IndexBut_Richtung
    bool AnfahrenEnabled = true;       // TextPosAnfahren(0) and LabPosAnfahren(0)
    bool AchsTexte = false;            // the two labels below are set
    QString LabAnfahren;               // LabPosAnfahren(0): "X2" / "Y2"
    QString LabMaxWeg;                 // LabPosMaxWeg(0): "X3" / "Y3"
    bool Aus = false;                  // type 0: spacing read-only, count button off, colours kept
    uint32_t FarbeStatAbstand = 0;     // spacing field background (while not Aus)
    uint32_t FarbeAnzStat = 0;         // count button background (while not Aus)
    QString StationEckeNr;             // LabStationEckeNr
    int32_t Skizze = 0;                // 0 none, 1 from above, 2 slid in
    int32_t WkzMenu = -1;              // tool panel's magazine page button: -1 untouched, 0 off, 1 on
};
// Runs MagLenOk for its colours, as the page's display does.
MagAnzeigeWerte MagAnzeigeBerechnen(ClassWkzWechsler &ww);

// The sketch's axis letter and corner-station number by the numbering direction.
QString MagAchse(int32_t richtung);
QString MagEckNummer(int32_t richtung, int32_t anzStationen);
// The sketches, drawn into s (prepared with Init on the sketch canvas).
void MagSkizzeWkzAufnahme(ClassSkizze &s, bool inSpindel);
void MagSkizzeEinschieben(ClassSkizze &s, int32_t richtung, int32_t anzStationen);
void MagSkizzeVonOben(ClassSkizze &s, int32_t richtung, int32_t anzStationen);

// Layout i: the corner station moves to its corner of the travel, the
// derived values follow, the approach coordinate takes the corner's
// coordinate on the slide-in axis.
void MagFormatWaehlen(ClassWkzWechsler &ww, int32_t format);

// A spacing entry: nothing when the field still shows the stored value's text
// or the number equals it; else within 0..200 mm (beyond the number range: 0).
struct MagAbstand
{
    bool Speichern = false;
    int32_t Wert = 0;
};
MagAbstand MagAbstandWerten(int32_t gespeichert, const QString &text, int32_t getippt);

// The teach sets: 0 corner station, 1 approach position, 2 farthest position.
inline constexpr int32_t MagStatEcke = 0;
inline constexpr int32_t MagAnfahren = 1;
inline constexpr int32_t MagMaxWeg = 2;
struct MagTeachTexte
{
    QString Position; // P, the refusal's title
    QString Frage;    // Q
    QString Titel;    // the question's title
    QString Verboten; // the refusal
};
MagTeachTexte MagTeachTexteBerechnen(int32_t satz, const QString &stationEckeNr);
// The set's check of the position (colours the model's label colours).
bool MagTeachPruefen(ClassWkzWechsler &ww, int32_t satz, const std::array<int32_t, 3> &pos);
// Stores the position that was checked.
void MagTeachSpeichern(ClassWkzWechsler &ww, int32_t satz, const std::array<int32_t, 3> &pos);
