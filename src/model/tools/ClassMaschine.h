#pragma once
// The configuration of one machine: axes and drives, fixed positions, input
// settings, its three motors and how a job is started. AktMasch is the current one.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ClassMotor;
class Dict;

// What the machine pages and panels show of the current machine; the panels
// copy these into their controls.
struct MaschAnzeigeWerte
{
    QString InfoFrsMenu;           // milling menu InfoMasch: title ";" label
    QString InfoMaschine;          // machine panel InfoMasch: title " : " label
    QString WkzKorEinstHoehe;      // TextWkzKorEinstHoehe
    QString KorVorsch;             // TextKorVorsch
    QString WkzAutMan;             // LabWkzAutMan
    bool WkzKorMachenEnabled = false; // ButWkzKorMachen of the tool panel
    QString WkzRueckzug;           // TextWkzRueckzug, whole millimetres
    std::array<QString, 3> KorPos; // TextKorPos X, Y, Z
    std::array<QString, 2> WkzWechsPos;
    std::array<QString, 2> ParkPos;
    std::array<uint32_t, 3> RefStatusFarbe{}; // LabRefStatus X, Y, Z text colour
    std::array<QString, 3> RefStatus;
    std::array<QString, 2> FrsMotAusg; // ButFrsMotAusg 0 (off) and 1 (on)
    QString InvPls;                // ButInvPls caption
};

class ClassMaschine
{
public:
    explicit ClassMaschine(int32_t nr);

    int32_t Nr = 0;
    int32_t DrvNr = 0;
    QString ComName;
    int32_t ComNr = 0;
    QStringList ComListe;

    std::array<int32_t, 3> VerfahrWegMax{};
    std::array<int32_t, 3> Steigung{};
    std::array<int32_t, 3> StepsUmdr{};
    std::array<int32_t, 3> Beschleunig{};
    std::array<int32_t, 3> VorschStart{};
    std::array<int32_t, 3> VorschEil{};
    std::array<int32_t, 3> VorschRef{};
    std::array<int32_t, 3> FreqStart{};
    std::array<int32_t, 3> FreqEil{};
    std::array<int32_t, 3> FreqRef{};
    std::array<int32_t, 3> DrehRichtung{};
    std::array<int32_t, 3> RefPosEcke{};
    std::array<int32_t, 3> PhasenStrom{};

    int32_t WkzRueckzug = 0;
    std::array<int32_t, 2> WkzWechselPos{};
    std::array<int32_t, 3> WkzKorPos{};
    int32_t WkzKorHoehe = 0;
    int32_t WkzKorMaxZPos = 0;
    int32_t WkzKorAuto = 0;
    int32_t VorschKor = 0;
    std::array<int32_t, 2> ParkPos{};

    int32_t FktRefSchalter = 0;
    int32_t FktBremsSchalter = 0;
    int32_t FktEndSchalter = 0;
    int32_t FktWkzKorSchalter = 0;
    int32_t FktTuerStopSchalter = 0;
    int32_t FktNotStopSchalter = 0;
    int32_t FktDrvAlarmSchalter = 0;
    int32_t FktStartStopSchalter = 0;
    int32_t FktInpSchalter = 0;
    int32_t FktFrsMotIstEinSchalter = 0;
    int32_t FktDrehzOkSchalter = 0;
    int32_t InvPls = 0;

    std::shared_ptr<ClassMotor> CMotFrs;
    std::shared_ptr<ClassMotor> CMotSaege;
    std::shared_ptr<ClassMotor> CMotLaser;
    int32_t StartFrsMit = 0;
    int32_t StartLasMit = 0;
    int32_t DrehzPwmAnalog = 0;

    QString Name() const { return mName; }
    void Name(const QString &n);

    void DatenAnzeigen();
    // The values DatenAnzeigen shows, for the given machine-enabled and homing state.
    MaschAnzeigeWerte AnzeigeWerte(bool freigabe, const std::array<bool, 3> &referenziert) const;
    // The safe Z height: the Z travel when Z homes at the end of its travel, else 0.
    int32_t ZSicherWert() const;
    void AchsDatenTesten();
    bool EingPegel(int32_t maske) const;
    // The machine record inside the machine dictionary, with motors and magazine.
    void DictErstellen(Dict &d) const;
    void DictAuslesen(const Dict &d);
    // The same on the machine file's dictionary DictMasch.
    void DictErstellen() const;
    void DictAuslesen();
    void WkzKorUngueltig();
    void ComErmitteln();
    int32_t StartMit() const;
    int32_t VerfahrWeg(int32_t achse) const;

    // Motor by number 0..2; null for any other.
    std::shared_ptr<ClassMotor> Motor(int32_t motNr) const;

private:
    QString mName;
};

inline std::shared_ptr<ClassMaschine> AktMasch;

// The motor and the tool of the last tool change, kept in the machine file.
inline int32_t LetzterMotor = 0;
inline int32_t LetztesWkz = 0;
