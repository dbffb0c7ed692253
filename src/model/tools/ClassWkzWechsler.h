#pragma once
// The tool magazine of the current machine: a row of up to twelve stations,
// its layout, the taught positions of the change sequences, the tool held in
// each station and in the spindle, and the checks against project and machine.

#include "model/PosStruct.h"
#include "model/tools/ClassWwWkz.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Dict;

// Display state of one station.
struct structWwStatus
{
    int32_t Laden = 0;      // 0 nothing, 1 the chosen tool can be entered, 2 the tool can be removed
    int32_t Motor = 0;      // 0 empty, 1 its tool is in the spindle, 2 the tool is in the station
    int32_t Abweichung = 0; // 1 the recorded data no longer match the tool list
    bool operator==(const structWwStatus &) const = default;
};

// One cell of the magazine column of the tool list.
struct WwSpalteStruct
{
    QString Text;
    int32_t Tag = 0; // 2 a used tool the magazine lacks
};

inline constexpr uint32_t WwFarbeRot = 0xF81818;
inline constexpr uint32_t WwFarbeSchwarz = 0x000000;
inline constexpr uint32_t WwFarbeGelb = 0xFFFF00;
inline constexpr uint32_t WwFarbeHellgrau = 0xE0E0E0;
inline constexpr uint32_t WwFarbeTransp = 0xFFFFFF; // FarbeTransp: white, alpha 254

class ClassWkzWechsler
{
public:
    // The configuration page offers 1 to 12 stations.
    static constexpr int32_t MaxStationen = 12;

    int32_t AnzStationen = 0;
    std::vector<std::shared_ptr<ClassWwWkz>> Station{std::make_shared<ClassWwWkz>(0)};
    int32_t WkzImMotor = 0;
    PosStruct PosStationEcke;
    int32_t StatAbstand = 0;
    int32_t Richtung = 0;
    int32_t MotAbstand = 0;
    int32_t PosAnfahrenXY = 0;
    int32_t Ecke = 0;
    int32_t Achse = 0;
    int32_t Typ = 0;
    int32_t Format = 0;
    QStringList TxtFehler;
    int32_t PosMaxWegXY = 0;
    int32_t PosAnfahrenZ = 0;
    int32_t PosAblageZ = 0;
    int32_t AchseEinfahren = 0;
    std::vector<structWwStatus> Status{structWwStatus{}};

    // Model side of the panels: the magazine column of the tool list (row t =
    // tool t), and the colours the checks give the configuration page.
    std::vector<WwSpalteStruct> SpalteMagazin;
    std::array<uint32_t, 3> FarbePosStatEcke{WwFarbeSchwarz, WwFarbeSchwarz, WwFarbeSchwarz};
    std::array<uint32_t, 2> FarbePosAnfahren{WwFarbeSchwarz, WwFarbeSchwarz};
    uint32_t FarbePosMaxWeg = WwFarbeSchwarz;
    uint32_t FarbeStatAbstand = WwFarbeTransp;
    uint32_t FarbeAnzStat = WwFarbeHellgrau;

    void DictErstellen(Dict &d) const;
    void DictAuslesen(const Dict &d);
    // The same on the machine file's dictionary DictMasch.
    void DictErstellen() const;
    void DictAuslesen();
    int32_t WkzImMagazin(int32_t nr) const;
    void WkzEintragen(int32_t s, int32_t nr);
    void WkzEntfernen(int32_t s);
    void SpracheEinstellen() {}
    void BerechnePositionen();
    void DatenAnzeigen() const;
    void MagazinTesten();
    // The position tests judge the machine position pos.
    bool TestePosStatEcke(const Pos3dStruct &pos);
    void TesteInit();
    bool TestePosAnfahren(const Pos3dStruct &pos);
    bool MagLenOk();
    bool TestePosMaxWeg(const Pos3dStruct &pos);
    int32_t WW_PosStat(int32_t s);
    // The corner station's position a layout puts it at: X 0 or the end of X,
    // Y 0 or the end of Y, by the machine's travels; (0, 0) for no layout.
    PosStruct EckeVonFormat(int32_t format) const;
    int32_t AktWkz() const;
    int32_t AktStation() const;
    bool Vorhanden() const { return Typ > 0; }
    // The farthest X in front of the magazine is the free-travel border of
    // every job and change; while it is not taught (0) none may run.
    bool MaxWegFehlt() const { return Vorhanden() && PosMaxWegXY == 0; }
    static QString TxtMaxWegFehlt();

    // Resizes the station and status lists to n stations, keeping the
    // stations that stay and adding empty ones.
    void StationenSetzen(int32_t n);

private:
    bool IstStation(int32_t s) const
    {
        return s >= 1 && s <= AnzStationen && s < static_cast<int32_t>(Station.size()) && Station[static_cast<size_t>(s)];
    }
};

inline std::shared_ptr<ClassWkzWechsler> WkzWechsler = std::make_shared<ClassWkzWechsler>();

// The tool in the spindle, 0 none: the magazine's record where a magazine
// changes the tools, else the tool last put in by hand (LetztesWkz). Every
// fetch, put-back and hand change goes through the setter, which keeps the
// two records of the machine file alike.
int32_t WkzInSpindel();
void WkzInSpindelSetzen(int32_t nr);
// The magazine's type; switching it on takes over the tool put in by hand,
// which only LetztesWkz followed while the magazine was off.
void MagazinTypSetzen(int32_t typ);
// The tool in the spindle when the magazine has no station that takes it back,
// else 0: it must come out by hand before the magazine can change tools.
int32_t WkzInSpindelOhneStation();
