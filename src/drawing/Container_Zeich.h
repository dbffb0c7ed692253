#pragma once
// The drawing panel of the edit page: one canvas showing the edit view's
// picture of the project, edited with the mouse by the edit function that
// AktFkt selects, and the Escape poll timer. The main window creates it once,
// beside the edit menu on page 1, and binds its canvas to the edit view
// ZeichBearb.
//
// Each edit function Fkt... takes a mouse code (enMaus) and the canvas's
// graphics. Hover (Move) and drag (Drag) reach a function twice: from the
// mouse handler without graphics, where it searches, keeps what it found and
// refreshes the panels, and from the paint event with graphics, where it only
// draws the overlay of what it kept. Press (Down), release (Up) and cancel
// (Abbruch) come without graphics. The state of a gesture belongs to its
// function and lives as long as the panel.
//
// Files: Container_Zeich.cpp (frame and dispatch), ZeichSchieben.cpp (moving
// vertices, paths and groups, move constraints), ZeichLoeschen.cpp,
// ZeichLinie.cpp (drawing paths), ZeichVerbinden.cpp, ZeichSortieren.cpp,
// ZeichKopieren.cpp (machining data, import colours), ZeichFrsPos.cpp (start
// point, direction, side), ZeichKontur.cpp (flush ends, perforation, data,
// zero point), ZeichText.cpp (texts, guide lines).

#include "model/PosStruct.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassGruppe;
class ClassMinMax;
class ClassPfad;
class ClassText;
class ClassVector;
class Grafik;
class QTimer;

// The edit functions by their AktFkt value.
struct enFkt
{
    static constexpr int64_t Keine = 0;
    static constexpr int64_t SortBeliebigWeiter = 1;
    static constexpr int64_t ZeichneLinie = 2;
    static constexpr int64_t Verbinden = 3;
    static constexpr int64_t SchiebeEndpunkt = 4;
    static constexpr int64_t SchiebePfad = 5;
    static constexpr int64_t LoescheEndpunkt = 6;
    static constexpr int64_t LoeschePfad = 7;
    static constexpr int64_t HilfsLinieH = 10;
    static constexpr int64_t HilfsLinieV = 11;
    static constexpr int64_t FraesPosSetzen = 12;
    static constexpr int64_t Perforierung = 13;
    static constexpr int64_t SortVorPfad = 14;
    static constexpr int64_t SortNachPfad = 15;
    static constexpr int64_t NullpunktSetzen = 17;
    static constexpr int64_t Buendig = 18;
    static constexpr int64_t Daten2D = 19;
    static constexpr int64_t SortVor = 20;
    static constexpr int64_t SortWeiter = 21;
    static constexpr int64_t SortAnfang = 22;
    static constexpr int64_t SortEnde = 23;
    static constexpr int64_t ImpFarbTab = 26;
    static constexpr int64_t SchiebeGruppe = 27;
    static constexpr int64_t SortBeliebig = 28;
    static constexpr int64_t Kopieren = 29;
    static constexpr int64_t KopiereFenster = 31;
    static constexpr int64_t Text = 35;
    static constexpr int64_t TextSortAnfang = 36;
    static constexpr int64_t TextSortVor = 37;
    static constexpr int64_t TextSortWeiter = 38;
    static constexpr int64_t TextSortBeliebig = 39;
    static constexpr int64_t NutzNullpunkt = 40;
};

class Container_Zeich : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Zeich(QWidget *parent = nullptr);
    ~Container_Zeich() override;

    ClassCanvas *CanvZeich() const { return mCanvZeich; }
    // Polls Escape every 100 ms while the edit page shows; off until then.
    QTimer *TimerESC() const { return mTimerESC; }

    // The displacement of the drag under way, µm, from the press point.
    int32_t OfsX = 0;
    int32_t OfsY = 0;
    // The press has become a drag; every press and every release clear it.
    bool Drag = false;

    // Width: the page panel's less 125; height: the page panel's; the canvas fills the panel.
    void Resized();

    // Canvas handlers (pixels of the canvas, y downwards).
    void CanvZeich_Paint(Grafik &g);
    void CanvZeich_MouseMove(int32_t x, int32_t y);
    bool CanvZeich_MouseDown(int32_t x, int32_t y);
    void CanvZeich_MouseDrag(int32_t x, int32_t y);
    void CanvZeich_MouseUp(int32_t x, int32_t y);
    bool CanvZeich_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
    void CanvZeich_MouseExit();
    void CanvZeich_MouseEnter();
    void TimerESC_Action();

    // The edit functions.
    void FktSchiebeEndpunkt(int32_t code, Grafik *g);
    void FktSchiebePfad(int32_t code, Grafik *g);
    void FktSchiebeGruppe(int32_t code, Grafik *g);
    void FktLoescheEndpunkt(int32_t code, Grafik *g);
    void FktLoeschePfad(int32_t code, Grafik *g);
    void FktZeichneLinie(int32_t code, Grafik *g);
    void FktVerbinden(int32_t code, Grafik *g);
    void FktSortAnfangEnde(int32_t code, Grafik *g);
    void FktSortVorWeiter(int32_t code, Grafik *g);
    void FktSortVorNachPfad(int32_t code, Grafik *g);
    void FktSortBeliebig(int32_t code, Grafik *g);
    void FktKopieren(int32_t code, Grafik *g);
    void FktKopiereFenster(int32_t code, Grafik *g);
    void FktImpFarbTab(int32_t code, Grafik *g);
    void FktFraesPosSetzen(int32_t code, Grafik *g);
    void FktBuendig(int32_t code, Grafik *g);
    void FktPerforierung(int32_t code, Grafik *g);
    void FktDaten2D(int32_t code, Grafik *g);
    void FktNullpunktSetzen(int32_t code, Grafik *g);
    // The narrow-spot check: no mode selects it; the cancel sent on entering does nothing.
    void FktEngstelle(int32_t code, Grafik *g);
    void FktText(int32_t code, Grafik *g);
    void FktTextSort(int32_t code, Grafik *g);
    void FktTextSortBeliebig(int32_t code, Grafik *g);
    void FktHilfsLinie(int32_t code, Grafik *g);

    // A snapped position (µm) in the main window's two position labels.
    void MausFangAnzeigen(int32_t x, int32_t y);
    // While Shift is down, the smaller of |OfsX| and |OfsY| becomes 0 (OfsX on a tie).
    void SchiebeOrthogonal();
    // Shortens OfsX and OfsY so that the box, moved by them, lies on the sheet.
    void PosBegrenzen(const ClassMinMax &box);
    // The start-point function's previews: the direction arrow at the path's
    // last vertex; the side a click on vertex vecNr would set (also the view's
    // FrsPos) with the circle the paint draws for it.
    void ZeigeFraesRichtung(Grafik &g, const ClassPfad &pfad);
    void ZeigeFraesPos(const ClassPfad &pfad, int32_t vecNr);

private:
    // Calls the function of AktFkt with the code.
    void FktAufrufen(int32_t code, Grafik *g);
    // OfsX, OfsY from the view's mouse offset, then SchiebeOrthogonal.
    void Vorbereiten();
    // The end of a change of one path's geometry: current path, numbering,
    // segments, milling path, boxes, modified flag and redraw, project panel.
    void PfadGeaendert(const std::shared_ptr<ClassPfad> &pfad, bool listeGeaendert);
    // Every window-copy mark cleared (the picture redrawn when one was set);
    // the window gesture under way is over.
    void KopierMarkenLoeschen();
    void LinieKlick();
    void PfadeVerbinden();
    void PfadSchliessen();
    std::shared_ptr<ClassPfad> SortFinden();
    void SortZeichnen(Grafik &g, int32_t stift);
    std::shared_ptr<ClassPfad> SortDruck(int32_t code, Grafik *g, int32_t &pick);
    void SortDruckFertig(int32_t &pick);
    bool SortHover(int32_t code, Grafik *g);
    void TextHover(int32_t &zuletzt, bool nurWkz);
    void TextHoverZeichnen(Grafik &g);
    std::shared_ptr<ClassText> TextSortDruck(int32_t code, Grafik *g, int32_t &zuletzt);

    ClassCanvas *mCanvZeich = nullptr;
    QTimer *mTimerESC = nullptr;
    // The position of the last drag event that went on; a press forgets it.
    int32_t mDragX = 0;
    int32_t mDragY = 0;
    bool mDragBekannt = false;
    // The mode whose hover ran last: the paint draws no other mode's overlay.
    int64_t mHoverFkt = -1;

    struct SchiebeEndpunktZustand
    {
        bool Gegriffen = false;
        std::shared_ptr<ClassPfad> Pfad;
        std::shared_ptr<ClassVector> Vec;
        PosStruct Ziel;
        bool Linie1 = false; // rubber line from the target to Fest1
        bool Linie2 = false;
        PosStruct Fest1;
        PosStruct Fest2;
        bool Linie = false; // the hover's line from the vertex at HoverPos
        PosStruct HoverPos;
    } mEndpunkt;
    struct SchiebePfadZustand
    {
        bool Gegriffen = false;
        bool Zeigen = false; // the hover outlines Hover
        std::shared_ptr<ClassPfad> Hover;
    } mSchiebePfad;
    struct SchiebeGruppeZustand
    {
        std::shared_ptr<ClassGruppe> Grp; // the hovered group
        int32_t LetzteGrpNr = 0;          // the group whose data the hover showed last
    } mSchiebeGrp;
    struct LoeschenZustand
    {
        bool Linie = false; // mode 6: line from the vertex at Pos
        PosStruct Pos;
        bool Umriss = false; // mode 7: outline of Pfad
        std::shared_ptr<ClassPfad> Pfad;
    } mLoeschen;
    struct LinieZustand
    {
        bool NeueLinie = true;
        int32_t FangTyp = 0;
        PosStruct AktPos;
        // The path end the hover found (FangTyp 1 or 2), kept for the click.
        std::shared_ptr<ClassPfad> FangPfad;
        int32_t FangPfadNr = -1;
        PosStruct FangPos;
        int32_t StartTyp = 0;
        std::shared_ptr<ClassPfad> StartPfad;
        int32_t StartPfadNr = -1;
        PosStruct LetztePos;
        int32_t EndTyp = 0;
        std::shared_ptr<ClassPfad> EndPfad;
        int32_t EndPfadNr = -1;
        PosStruct NeuePos;
        int32_t Zweig = 0;      // the hover's branch: 0 plain, 1 Ctrl, 2 Shift
        bool HilfsFang = false; // the Ctrl hover snapped to a guide line
    } mLinie;
    struct VerbindenZustand
    {
        int32_t ErstesEndeGewaehlt = 0;
        std::shared_ptr<ClassPfad> Pfad1;
        std::shared_ptr<ClassVector> Vec1;
        int32_t PfadNr1 = -1;
        int32_t VecNr1 = -1;
        std::shared_ptr<ClassPfad> Pfad2;
        std::shared_ptr<ClassVector> Vec2;
        int32_t PfadNr2 = -1;
        int32_t VecNr2 = -1;
        PosStruct Schnittpunkt;
        PosStruct Gefunden; // the end the hover found
        bool Zeigen = false;
    } mVerbinden;
    struct SortZustand
    {
        int32_t AnfangEndePfadNr = -1;
        int32_t VorWeiterPfadNr = -1;
        bool VorNachGewaehlt = false;
        std::shared_ptr<ClassPfad> Hover; // the path the hover highlights
        bool Verbindung = false;          // modes 14, 15: the link to AktPfad
    } mSort;
    struct KopierFensterZustand
    {
        int32_t Links = 0, Rechts = 0, Unten = 0, Oben = 0; // µm
        int32_t StartPixX = 0, StartPixY = 0;
        int32_t EndPixX = 0, EndPixY = 0;
        bool Aktiv = false; // a press began the window and no cancel ended it
    } mKopFenster;
    std::shared_ptr<ClassPfad> mKopierHover;
    int32_t mImpFarbPfadNr = -1;
    struct FrsPosZustand
    {
        int32_t Zustand = 0; // 0 idle, 1 open start, 2 closed start, 3 side, 4 moving the start
        int32_t DruckVecNr = 0;
        int32_t DruckFrsPos = 0;
        int32_t WahlVecNr = 0; // the vertex the drag chose
        int32_t FrsPos = 0;    // the side the circle shows
        bool Linie = false;    // hover: a line from LinieVon, then circle or arrow
        PosStruct LinieVon;
        std::shared_ptr<ClassPfad> Pfad;
        bool Kreis = false;
        PosStruct KreisMitte;    // µm
        int32_t KreisRadius = 0; // pixels
        bool DragLinie = false;
    } mFrsPos;
    struct KonturZustand
    {
        bool Linie = false; // modes 18, 13: line from the vertex at Pos
        PosStruct Pos;
        bool PerforMarken = false;
        std::shared_ptr<ClassPfad> Pfad;
        bool Umriss = false; // mode 19
        int32_t Daten2DPfadNr = -1;
    } mKontur;
    PosStruct mNeuerNullpunkt;
    struct TextZustand
    {
        int32_t ZuletztGezeigt = -1;
        int32_t ZuletztGezeigtSort = -1;
        int32_t ZuletztGezeigtBeliebig = -1;
        std::shared_ptr<ClassText> Hover; // the text the hover highlights
    } mText;
    struct HilfsLinieZustand
    {
        int32_t X = 0; // µm, shared by both directions
        int32_t Y = 0;
    } mHilfsLinie;
};

inline QPointer<Container_Zeich> ContZeich;
// The drawing canvas, kept apart for the code that sizes and repaints it.
inline QPointer<ClassCanvas> CanvZeichRef;

// The current edit function of the drawing (enFkt; 0 none).
inline int64_t AktFkt = 0;
// An input field of some panel holds the keyboard focus: the drawing ignores the mouse.
inline bool FokusAktiv = false;
