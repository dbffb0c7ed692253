#pragma once
// What a path's display shows on the path data panel, the contour panel and
// the main window's path label, computed from the path alone; and the number
// of the path shown last, which lets a preview of that path cost nothing.

#include <QString>

#include <cstdint>

class ClassPfad;

inline constexpr uint32_t PfadFarbeAktuell = 0x000000;
inline constexpr uint32_t PfadFarbeVorschau = 0xF81818;

// A value that is the path's own or its tool's preset: the text shown, and
// whether it is the path's own (upright, marker 1) or the preset (italic, marker 0).
struct PfadWert
{
    QString Text;
    bool Eigen = false;
};

struct PfadAnzeigeWerte
{
    int32_t PfadNr = 0;
    bool Aktuell = true;               // false: a preview of another path
    uint32_t Farbe = PfadFarbeAktuell; // the text colour of the data

    // Path data panel (Container_Daten)
    QString WkzAuswahl;    // ButWkzAuswahl: the tool's name and a blank
    QString TascheAuswahl; // ButTascheAuswahl: ";" starts the second line
    int32_t TascheIcon = 29; // IcoDaten(7): 29 + pocket kind, -1 none
    PfadWert Tiefe;        // TextDatTiefe, CanvDatTiefe
    PfadWert Abstechen;    // TextDatAbstechen, CanvDatAbstechen
    QString EilTiefe;      // TextDatEiltiefe
    PfadWert SchlichtXY;   // TextDatSchlichtXY, CanvDatSchlichtXY
    PfadWert SchlichtZ;    // TextDatSchlichtZ, CanvDatSchlichtZ
    // Yellow warnings; TextDatAbstechen keeps whatever background it has.
    bool TiefeGelb = false;
    bool EilTiefeGelb = false;
    bool SchlichtXYGelb = false;
    bool SchlichtZGelb = false;
    QString Vorschub;        // ButVorschub: "100 %"
    bool Geschlossen = false; // pocket button and island box enabled
    bool KeineInsel = true;   // island box ticked (always for an open path or a point)
    PfadWert NachBearb;       // ButNachBearb caption, CanvDatNachBearb
    PfadWert GanzSchlicht;    // ButGanzSchlichtXY caption, CanvDatGanzSchlicht
    bool GanzSchlichtAn = false; // LabCap(1), ButGanzSchlichtXY and its check canvas

    // Contour panel (Container_Kontur)
    bool EckenAn = false;         // GrpEcken: not milled on the contour
    bool KonturGruppenAn = false; // GrpLinTeilen, GrpPerfor, GrpBuendig: not a point
    PfadWert EckeAbrunden;        // TextEckeAbrunden (in Farbe), CanvEckeAbrunden
    int32_t IcoEckeAbrunden = 23; // IcoKontur(0): 24 rounded, 23 not
    QString EckeInnen;            // ButEckeInnen caption (in Farbe)
    int32_t IcoEckeInnen = 25;    // IcoKontur(1): 26 on, 25 off
    bool BuendigEigen = false;    // CanvBuendigWkz: DatIcons 2 own, 0 preset
    int32_t IndexButBuendig = -1; // flush ends in force for an open path, else -1
};

// The display of p; aktuell false for a preview. materialHoehe: the
// project's material height, which a deeper path is warned of.
PfadAnzeigeWerte PfadAnzeigeWerteBerechnen(const ClassPfad &p, bool aktuell, int32_t materialHoehe);

// The number of the path displayed last; 0 at start, kept across projects.
inline int32_t PfadNrAngezeigt = 0;
