#pragma once
// A drawing view: the mapping between thousandths of a millimetre and the
// pixels of one canvas, zoom and pan, the mouse position in both units, the
// picture every redraw paints into, and the drawing primitives.
//
// Project Y points up, pixel y down. Every conversion truncates toward zero.

#include "drawing/Grafik.h"
#include "model/ClassMinMax.h"
#include "model/PosStruct.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassPfad;
class ClassVector;
class ClassGruppe;
class ClassText;
class ClassNutzen;

// The mouse codes of a view's MausKey and ZoomKey.
struct enMaus
{
    static constexpr int32_t Keine = 0;
    static constexpr int32_t Down = 1;
    static constexpr int32_t Drag = 2;
    static constexpr int32_t ZoomKlick = 3;
    static constexpr int32_t ZoomFenster = 4;
    static constexpr int32_t ZoomPan = 5;
    static constexpr int32_t Up = 12;
    static constexpr int32_t Move = 15;
    static constexpr int32_t Abbruch = 16;
    // The copies sheet: 2 and 15 are its names for the values of Drag and Move.
    static constexpr int32_t SpotZiehen = 2;  // a copy's X or Y handle dragged
    static constexpr int32_t NullpSetzen = 15; // the free zero point follows the mouse
    static constexpr int32_t Nutzen = 17;      // nearest: copy NutzNr at spot NutzenSpot
    static constexpr int32_t MatXZiehen = 19;  // the material's right edge held
    static constexpr int32_t MatYZiehen = 20;  // its top edge held
    static constexpr int32_t Messen = 21;      // measuring from the press point
    static constexpr int32_t MatX = 22;        // nearest: the right-edge handle
    static constexpr int32_t MatY = 23;        // nearest: the top-edge handle
    static constexpr int32_t NullpNutzen = 24; // copy pick: copy NutzNr nearest
};

class ClassZeich
{
public:
    ClassZeich();
    ~ClassZeich();

    // Mapping
    float mmProPix = 0;
    int32_t ZoomOfsLinks = 0;
    int32_t ZoomOfsOben = 0;
    ClassMinMax CDimFenster; // the box the next Z_Starten fits
    ClassMinMax CDimZoom;    // the box visible after the last Z_Starten
    int32_t SnapRadius = 0;
    QPointer<ClassCanvas> Canvas;
    std::shared_ptr<QImage> PicZeich;

    // Mouse
    int32_t MausPixX() const { return mMausPixX; }
    int32_t MausPixY() const { return mMausPixY; }
    // Each setter also converts to µm with the current scale; a change of more
    // than 5 pixels marks the mouse as moved.
    void SetMausPixX(int32_t v);
    void SetMausPixY(int32_t v);
    // Whether the mouse moved more than 5 pixels since the last call; clears the mark.
    bool MausBewegt();
    int32_t MausMmX = 0;
    int32_t MausMmY = 0;
    int32_t MausDownPixX = 0;
    int32_t MausDownPixY = 0;
    int32_t MausDownMmX = 0;
    int32_t MausDownMmY = 0;
    int32_t MausKey = enMaus::Keine;
    int32_t ZoomKey = enMaus::Keine;

    // Results of snapping and hit tests (-1 / none: nothing found)
    int32_t PfadNr = -1;
    std::shared_ptr<ClassPfad> CPfad;
    int32_t VecNr = -1;
    std::shared_ptr<ClassVector> CVec;
    int32_t GrpNr = -1;
    std::shared_ptr<ClassGruppe> CGrp;
    int32_t TextNr = -1;
    std::shared_ptr<ClassText> CText;
    int32_t NutzNr = 0;
    std::shared_ptr<ClassNutzen> CNutz;
    int32_t NutzenSpot = 0;
    PosStruct NutzenFang;
    int32_t MinAbst = 0;
    int32_t FrsPos = 0;
    int32_t GesMatX = 0;
    int32_t GesMatY = 0;

    int32_t Pix2mmX(int32_t px) const;
    int32_t Pix2mmY(int32_t py) const;
    int32_t mm2PixX(int32_t x) const;
    int32_t mm2PixY(int32_t y) const;

    // Begins a redraw: new picture, frame, fit of CDimFenster; Gr draws into it.
    // A canvas or box of zero size skips the redraw: the mapping stays, Gr
    // draws nowhere and Z_Fertig leaves the canvas as it is. False then.
    bool Z_Starten();
    // The context of the picture the last Z_Starten began; null before.
    Grafik *BildGrafik() const { return mGr.get(); }
    // The canvas shows the finished picture.
    void Z_Fertig();
    void Z_ZoomPos(int32_t x1, int32_t x2, int32_t y1, int32_t y2);
    // The wheel zoom about the mouse at (x, y): factor 1.2 out for delta > 0, in for delta < 0.
    void Z_ZoomRad(int32_t x, int32_t y, int32_t delta);
    void Z_ZoomMaus();
    void Z_Pan();

    int32_t OfsMmX() const;
    int32_t OfsMmY() const;
    int32_t FensterBreite() const;
    int32_t FensterHoehe() const;
    bool MausDragStart() const;

    // Primitives into Gr (µm unless said otherwise), in Gr's colour and pen.
    void Z_LiniePos(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void Z_KreisMM(int32_t x, int32_t y, int32_t r);
    void Z_KreisPix(int32_t x, int32_t y, int32_t r);
    void Z_Rechteck(int32_t x, int32_t y, int32_t w, int32_t h);
    void Z_RechteckFill(int32_t x, int32_t y, int32_t w, int32_t h);
    void Z_CursorLinieOfs();

    // Overlays onto a context the caller hands in.
    // Black lines to the mouse: from the view's vertex CVec (nothing without one), from a point.
    void Z_CursorLinie(Grafik &g);
    void Z_CursorPosToMaus(const PosStruct &pos, Grafik &g);
    void Z_LiniePosToPos(Grafik &g, const PosStruct &p1, const PosStruct &p2);
    void Z_MausFenster(Grafik &g);
    // The path shifted by (dx, dy) µm: its vertices joined in order (a closed
    // path ends where it starts), or a point path's marker.
    void Z_NachZeichnenPfad(Grafik &g, const ClassPfad &pfad, int32_t dx, int32_t dy);
    // The text's milling strokes shifted by (dx, dy) µm; an entry whose marker
    // is not 0 starts no line.
    void Z_NachZeichnenText(Grafik &g, const ClassText &text, int32_t dx, int32_t dy);
    // A point path's marker: 3 x 3 at pen size 1, else 5 x 5, centred on (x, y) µm.
    void Z_PunktPix(Grafik &g, int32_t x, int32_t y);

    // Snapping and hit tests (drawing/ZeichFangen.cpp). Each reports through
    // the result fields above, -1 / none for nothing found; MinAbst is the
    // distance found, 2147483647 when none. No catch radius: callers compare
    // MinAbst with SnapRadius where one applies.
    // The nearest visible vertex of a visible path. mitWkz: only paths with a
    // real tool; nurAktGrp: only paths of AktGrp; mitPunkten: point paths too.
    void Z_FangeNaechsterVec(bool mitWkz, bool nurAktGrp, bool mitPunkten);
    // The nearest end of an open path of AktGrp, leaving out vertex v of path p
    // (-1, -1 leaves out nothing). MinAbst is not touched.
    void Z_FangeBuendig(int32_t p, int32_t v);
    // The nearest vertex of any copy on the sheet; NutzenFang its sheet position.
    void Z_FangeNaechstNutzVec();
    // Moves pos onto the guide lines within SnapRadius of the mouse (the
    // highest index wins); true when an axis was moved.
    bool Z_FangeHilfslinien(PosStruct &pos) const;
    // The text whose box holds the mouse and whose position is nearest. wahl
    // < 0: every text; 0: those of AktText's tool; > 0: of that tool, after AktText.
    void Z_FangeNaechsterText(int32_t wahl);
    // The nearest visible vertex for sorting by clicking, under Anz.SortWkzNr.
    void Z_FangeNaechsterSort(bool nurAktGrp);
    bool Z_MausImPfad(const ClassPfad &pfad) const;
    // Within SnapRadius of a fret slot, by X alone.
    bool Z_MausInMensur() const;
    bool Z_MausImGH() const;

    // Whether a box (µm) overlaps the visible box, edges included.
    bool Z_ImFenster(int32_t links, int32_t rechts, int32_t unten, int32_t oben) const;
    bool Z_ImFenster(const ClassMinMax &box) const
    {
        return Z_ImFenster(box.Links, box.Rechts, box.Unten, box.Oben);
    }

private:
    void ErgebnisLeeren();

    int32_t mMausPixX = 0;
    int32_t mMausPixY = 0;
    bool mMausBewegt = false;
    std::unique_ptr<Grafik> mGr;
};

// The context of the picture of the view whose Z_Starten ran last.
inline Grafik *Gr = nullptr;
// The current view.
inline ClassZeich *AktZeich = nullptr;
// The views of the canvases, created at start; null until then.
inline ClassZeich *ZeichVorschau = nullptr;
inline ClassZeich *ZeichBearb = nullptr;
inline ClassZeich *ZeichNutzen = nullptr;
inline ClassZeich *ZeichFrsTeil = nullptr;
inline ClassZeich *ZeichFrsNutzen = nullptr;
inline ClassZeich *ZeichFrsTeach = nullptr;
inline ClassZeich *ZeichGhNormal = nullptr;
inline ClassZeich *ZeichGhQuer = nullptr;
inline ClassZeich *ZeichMensur = nullptr;
