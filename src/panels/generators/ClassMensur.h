#pragma once
// The fret-scale generator without its page: the parameters of a fret scale
// or an even grid of saw slots, the slot list and the slot paths computed
// from them, the project's special path whose finishing list takes the saw
// passes, and the fret-scale block of the project file. One instance lives
// for the whole run (GenMensur), so its parameters carry over from project to
// project until a block is read or the user edits them.
//
// Lengths are thousandths of a millimetre; X along the board, Y across it.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClassPfad;
class ClassWkz;
class Grafik;

// One saw slot. The texts are fields of fixed width: longer texts are cut.
struct StrucMensur
{
    QString Nr;         // the slot's number, at most 3 characters; empty but for scale slots
    int32_t Pos = 0;    // X of the slot
    QString Bez;        // label, at most 10 characters
    int32_t Tiefe = -1; // saw depth; -1 the tool's own
    QString RestMensur; // remaining scale length as mm text, at most 10 characters
};

inline constexpr int32_t MensNrBreite = 3;
inline constexpr int32_t MensTextBreite = 10;
// More slots than this give no list: the page and the passes would stall.
inline constexpr int32_t MensMaxSchlitze = 5000;
// The divisor of one semitone, cut to six decimals as the scale is made.
inline constexpr double MensHalbton = 1.059463;

// What the fret-scale page shows after a computation; each field names its control.
struct MensurAnzeigeWerte
{
    QString WkzCaption;     // ButWkzAuswahl 0 and 1
    int32_t Seite = -1;     // PageMensurTyp: 0 fret scale, 1 grid, -1 stays
    bool ListeNeu = false;  // the rows and the heading below replace ListMensur's
    QString Spalte3;        // heading of ListMensur's third column
    std::vector<std::array<QString, 4>> Zeilen; // ListMensur
    QString Versatz, Mensur, AnzBuende, ZusatzPos, AufLaenge, TrennTiefe; // Text...
    bool Offset = false, Ausraeumen = false, AnfGanzDurch = false;         // Chk...
    QString Raster, RasterLaenge;                                           // Text...
    QString AnzSchlitze;                                                    // LabAnzSchlitze
    QString RandLinks, RandUntOb;                                           // TextRandLinks, TextRandUntOb
    bool Brett = false; // the fret board is redrawn (its page is shown)
};

class ClassMensur
{
public:
    ClassMensur();

    // Parameters
    int32_t AnzBuende = 0;
    int32_t RasterLaenge = 0;
    int32_t Versatz = 0;
    int32_t Mensur = 0;
    int32_t ZusatzPos = 0;
    int32_t Offset = 0;
    int32_t Ausraeumen = 0;
    int32_t AnfGanzDurch = 0;
    int32_t AufLaenge = 0;
    int32_t TrennTiefe = 0;
    int32_t Raster = 0;
    int32_t RandLinks = 0;
    int32_t RandUntenOben = 0;

    // Derived
    int32_t GesLaenge = 0; // the board's length
    int32_t YA = 0;        // Y where every slot path starts
    int32_t YE = 0;        // and ends
    std::shared_ptr<ClassWkz> CWkz;
    std::shared_ptr<ClassPfad> CPMen; // the project's special path
    std::vector<std::shared_ptr<ClassPfad>> ClsPfad; // one per slot; never in the project
    std::vector<StrucMensur> MensPos;

    int32_t WkzNr() const { return mWkzNr; }
    // Takes the tool-list entry as CWkz; a number outside the list takes tool 0.
    void WkzNr(int32_t nr);
    // The tool for the generator and for its special path and group, as a tool
    // choice and a block read give it, so tool changes fetch the right saw.
    void WkzNrSetzen(int32_t nr);

    // Turns the current project into a fret scale (1) or an even grid (2): its
    // paths are dropped, group 0 and a new special path carry the kind.
    void Init(int32_t art);
    // Recomputes the slot list and the slot paths and hands the values to the page.
    void DatenAnzeigen();
    void BerechneMensur();
    void BerechneRaster();
    void BerechnePfade();
    void VectorEintragen(ClassPfad &pfad, int32_t x) const;
    void PfadSuchen();
    // The saw passes of all slots into the special path's finishing list.
    void UI_DrvFrsBahnBerechnen();

    // The block after the fret-scale group's record; the reader gives the
    // group number it holds.
    void DictErstellen(int32_t art) const;
    int32_t DictAuslesen();
    // A parameter of an old binary project by its name.
    void WertSetzen(const QString &name, int32_t wert);

    // Drawing: into Gr through the current view, shifted by (ofsX, ofsY).
    void AnzeigenFraesbahnen(int32_t ofsX, int32_t ofsY, bool mitFarbe) const;
    void NachZeichnen(Grafik &g, int32_t ofsX, int32_t ofsY, bool mitFarbe) const;
    // The fret board fitted into the fret-board view's canvas.
    void AnzeigenImCont();
    // Whether row i of the slot list is marked: a cut through the blank that is
    // neither first nor last, or a slot beyond the machine's X travel.
    bool ZeileGelb(int32_t zeile) const;

    // What the last computation gives the page.
    MensurAnzeigeWerte Werte;
    // The page takes the values (installed by Container_Mensur).
    std::function<void(const MensurAnzeigeWerte &)> Anzeigen;

private:
    // No list: too many slots, or a position beyond Int32. The message comes
    // once until a list is made again.
    void KeineListe(bool zuViele);

    int32_t mWkzNr = 0;
    bool mGemeldet = false;
};

// The one generator of the run; made by MensurAnbinden.
inline std::shared_ptr<ClassMensur> GenMensur;

// Makes the generator and installs what the project, the milling run and the
// old-project import call of it.
void MensurAnbinden();
