#pragma once
// A tool of the tool table: kind, cutting data, the motor it runs on and the
// presets of the path machining data. WkzListe holds the 51 tools by number.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClassMotor;
class Dict;

// The chip load shown on the tool data editor: TextDatAnzSchneiden and ButAnzSchneiden.
struct VorsSchneideWerte
{
    QString Text;
    QString Schneiden;
    bool Enabled = false;
};

// What the tool data editor and the tool panel show for one tool, in the
// order the display writes it. Every field names the control it fills.
struct WkzAnzeigeWerte
{
    int32_t WkzNr = 0;           // row of ListFarbe repainted (column 2)
    QString WkzTyp;              // ButWkzTyp caption
    bool GrpTypEnabled = false;  // GrpTyp
    QString DurchmBreite;        // LabDurchmBreite
    bool CanvWkzDat = false;     // editor groups and the tool panel's GrpKor
    bool FarbTabNeu = false;     // CanvFarbTab repainted
    VorsSchneideWerte VorsSchneide; // ButAnzSchneiden, TextDatAnzSchneiden
    QString DrehzTitel;          // GrpDrehz caption
    bool FarbTabEnabled = false; // CanvFarbTab
    QString Kuehlmittel;         // ButKuehlmittel caption
    QString Durchm;              // TextDatDurchm
    QString VorschXY;            // TextDatVorschXY (field and label always enabled)
    QString VorsZProz;           // ButVorsZProz caption
    QString VorschZ;             // TextDatVorschZ
    std::array<QString, 4> Drehz; // TextDatDrehz(0) speed, (1) max, (2) min, (3) percent
    int32_t SliderWert = 0;      // SlideDrehz, 0 at the motor's top speed
    bool EintauchEnabled = false; // GrpEintauch
    int32_t IndexEintauch = 0;   // IndexButEintauch
    bool NachbearbEnabled = false; // GrpNachbearb
    QString NachBearb;           // ButNachBearb caption
    bool StichelWerte = false;   // the next two are written only for a graver
    QString SpitzenWinkel;       // TextDatSpitzenWinkel
    bool Ausspitzen = false;     // ChkAusspitzen's value
    QString VorgTiefe;           // TextVorgTiefe
    QString VorgAbstech;         // TextVorgAbstech
    QString VorgSchlichtZ;       // TextVorgSchlichtZ
    bool SchlichtEnabled = false; // TextVorgSchlichtXY, LabCap(2), GrpSchlTyp, GrpAbrund, GrpFreifrs, GrpBuendig
    QString VorgSchlichtXY;      // TextVorgSchlichtXY
    QString VorgAussenRad;       // TextVorgAussenRad
    int32_t IndexEckeInnen = -1; // IndexButEckeInnen
    int32_t IndexBuendig = -1;   // IndexButBuendig
    QString GanzSchlichtXY;      // ButGanzSchlichtXY caption
    QString Korrektur;           // tool panel: TextWkzKor
    bool ReferenzEnabled = false; // tool panel: ButReferenz
    bool KorMachenEnabled = false; // tool panel: ButWkzKorMachen and ButWkzWechselPos
    bool TypEnabled = false;     // ButWkzTyp
    bool DurchmEnabled = false;  // TextDatDurchm
    bool StichelEnabled = false; // GrpStichel
    bool VorsZProzEnabled = false; // ButVorsZProz
};

class ClassWkz
{
public:
    explicit ClassWkz(int32_t nr);

    int32_t Ausspitzen = 0;
    std::shared_ptr<ClassMotor> CMot;
    int32_t DrehzUpm = 0;
    int32_t Eintauchen = 0;
    int32_t Farbe = 0;
    int32_t mKorrektur = 0;
    int32_t Kuehlmittel = 0;
    int32_t MotNr = 0;
    int32_t mWkzTyp = 0;
    int32_t Radius = 0;
    int32_t SpitzenWinkel = 0;
    bool Verwendet = false;
    int32_t VorgAbstechen = 0;
    int32_t VorgBuendig = 0;
    int32_t VorgEckeAbrunden = 0;
    int32_t VorgEckeInnen = 0;
    int32_t VorgEilTiefe = 0;
    int32_t VorgGanzSchlichtXY = 0;
    int32_t VorgNachBearb = 0;
    int32_t VorgSchlichtXY = 0;
    int32_t VorgSchlichtZ = 0;
    int32_t VorgTiefe = 0;
    int32_t VorschXY = 0;
    int32_t VorschZProz = 0;
    int32_t WkzNr = 0;
    int32_t Station = 0;
    int32_t AnzSchneiden = 0;
    bool Verriegelt = false;
    int32_t MaxPrjFrsTiefe = 0;

    int32_t WkzTyp() const { return mWkzTyp; }
    // Also picks the motor of the current machine.
    void WkzTyp(int32_t t);

    int32_t Korrektur() const { return mKorrektur; }
    // Always marks the tool corrections modified.
    void Korrektur(int32_t v);

    // Colour 0xRRGGBB from the tool colour table.
    uint32_t Col() const;
    int32_t VorschZ() const;

    void AbstechTabBerechnen(int32_t tiefe, int32_t startTiefe) const;
    void DictAuslesen(const Dict &d, int32_t nr);
    void DictErstellen(Dict &d) const;
    int32_t GetDrehzProz() const;
    int32_t GetDrehzUpm() const;
    QString Name() const;
    // Perforation distance for the project's perforation width choice.
    int32_t PerforWeg(int32_t perforBreite) const;
    // The same for the current project's choice (0 without a project).
    int32_t PerforWeg() const;
    bool WkzKompatibel(const ClassWkz &andere) const;
    int32_t LaserRadius() const;

    // Makes this the working tool: hands its feeds to the driver and sets the
    // Z correction (against the project's material thickness) and the retract Z.
    void WkzAktivieren(int32_t prjGroesseZ) const;
    // The same against the current project's thickness (0 without a project).
    void WkzAktivieren() const;
    // The retract Z this tool sets when it becomes active.
    int32_t RueckzugZ() const;
    void AnzeigeVorsSchneide() const;
    VorsSchneideWerte VorsSchneide() const;

    // Shows the tool in the tool data editor and the tool panel. Brings the
    // tool into range on the way (radius, feed, speed, tip angle) and sets the
    // values its kind fixes; does nothing while no panel shows tools.
    void DatenAnzeigen();
    // The same without a panel: the normalised tool's display values.
    WkzAnzeigeWerte AnzeigeWerte();
    // The chip load text of the tool data editor; empty where it has no meaning.
    QString VorsSchneideText() const;
    bool VorsSchneideAktiv() const;
};

// Number of tool slots: 0 stands for no tool, 1..50 are the table.
inline constexpr int32_t WkzAnzahl = 51;

std::vector<std::shared_ptr<ClassWkz>> WkzListeNeu();

// The tool list, indexed by tool number. It exists before any path does.
inline std::vector<std::shared_ptr<ClassWkz>> WkzListe = WkzListeNeu();

// The tool chosen on the tool page, and the tool of the running job (may be null).
inline std::shared_ptr<ClassWkz> WkzWahl;
inline std::shared_ptr<ClassWkz> FrsWkz;

// Retract height of the active tool: 0 for a laser, else minus the machine's.
inline int32_t WkzRueckzugZ = 0;
// Z correction of the active tool: its length correction minus the project's
// thickness; the move list adds it to every Z it sends.
inline int32_t ZKorrektur = 0;

// Depths of the successive passes, filled by AbstechTabBerechnen.
inline std::vector<int32_t> AbstechTiefen;

// The 26 tool colours, 0xRRGGBB, indexed by a tool's Farbe.
inline constexpr std::array<uint32_t, 26> WkzFarben{
    0xFFFF00, 0x00FF00, 0x00CC00, 0x009900, 0x006600, 0x00FFFF, 0x00CCFF,
    0x0099FF, 0x0066FF, 0x0033FF, 0xFF9900, 0xFF6600, 0xFF3300, 0xC00000,
    0x990000, 0xFF99FF, 0xFF66FF, 0xFF33FF, 0xFF00CC, 0xCC3399, 0x00FF99,
    0x00CC99, 0x009999, 0x666699, 0x9900CC, 0x707070};

// The tool of number nr, or null outside the list.
std::shared_ptr<ClassWkz> WkzAusListe(int32_t nr);
