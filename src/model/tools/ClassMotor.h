#pragma once
// One motor of a machine: milling spindle (0), saw (1) or laser (2). Converts
// tool speeds to the whole percentages the controller's speed output takes.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Dict;

// What the spindle, laser and saw page shows for one motor; the page copies
// these into its controls.
struct MotorAnzeigeWerte
{
    QString TitelTest;              // GrpTest caption
    bool OffsetEnabled = false;     // GrpOffset
    bool SaegeRichtEnabled = false; // GrpSaegeRichtEna
    QString SaegeAchse;             // ButSaegeAchse caption
    QString SaegeRicht;             // ButSaegeRicht caption
    QString TitelDrehzahl;          // GrpDrehzahl caption
    QString Einheit;                // LabDrzEinheit(0) and (1)
    bool EingListeEnabled = false;  // ListEing
    bool LaserFelder = false;       // TextDatLaser(0/1) are set only for the laser
    std::array<QString, 2> Laser;   // TextDatLaser(0), (1)
    int32_t SeiteSaegeLaser = 0;    // PageSaegeLaser: 0 saw panel, 1 laser panel
    QString KorTyp;                 // ButKorTyp caption
    int32_t SliderMax = 100;        // SlideAusgDrehz, already within 0..100
    int32_t SliderMin = 0;
    int32_t SliderWert = 0;
    QString SlidDrehzMin;           // TextSlidDrehz(0)
    QString MinProz;                // TextSlidDrehz(1) and TextDrehzMinProz
    QString DrehzMax;               // TextDrehzMaxUpm
    QString DrehzMin;               // TextDrehzMinUpm
    QString HochlaufDauer;          // ButHochLaufDauer caption
    QString PwmFreq;                // ButPwmFreq caption
    std::array<QString, 2> Ofs;     // TextOfs(0), (1)
    bool DrehzahlEnabled = false;   // GrpDrehzahl
};

class ClassMotor
{
public:
    explicit ClassMotor(int32_t motNr);

    bool Vorhanden = false;
    int32_t DrehzMaxUpm = 0;
    int32_t DrehzMinUpm = 0;
    int32_t MotNr = 0;
    int32_t SaegeAchse = 0;
    int32_t SaegeRicht = 0;
    int32_t HochlaufDauer = 0;
    int32_t PwmFreq = 0;
    int32_t KorTyp = 0;
    std::array<int32_t, 2> LaserPoint{0, 0};
    std::array<int32_t, 2> Offset{0, 0};

    void DatenAnzeigen() const;
    // The values DatenAnzeigen shows, for the machine-enabled state freigabe.
    MotorAnzeigeWerte AnzeigeWerte(bool freigabe) const;

    int32_t GetProzUpm(int32_t p) const;
    int32_t GetUpmProz(int32_t u) const;
    int32_t GetMinDrehzProz() const;
    int32_t GetUpm(int32_t u) const;

    // The motor record inside the machine dictionary.
    void DictErstellen(Dict &d) const;
    void DictAuslesen(const Dict &d);
    // The same on the machine file's dictionary DictMasch.
    void DictErstellen() const;
    void DictAuslesen();

private:
    int32_t Bereich(int32_t v) const;
    QString Praefix() const;
};
