#pragma once
// The copies page (main page 2): the whole material sheet with every copy to
// scale on the canvas CanvGesMat, and left of it a menu of three buttons over
// the sub-page panel PageNutzen: 0 division, 1 order, 2 zero point.
//
// The grid, the layout, the order and the file block are NutzenBogen's
// (model/project); this page shows them, draws the sheet into the sheet view
// ZeichNutzen and edits it with the mouse: the hover marks the nearest
// element, the press grabs it, the drag previews the change over the sheet
// picture and the release writes it through NutzEinteil.h.
//
// Container_Nutzen.cpp: the page, its menu and hooks; Container_NutzenBogen.cpp:
// the sheet picture, zoom and overlay; Container_NutzenMaus.cpp: the mouse.

#include "model/PosStruct.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassNutzen;
class ClassStdButton;
class ClassVector;
class ClassZeich;
class Grafik;
class QImage;
class QStackedWidget;
struct NutzEinteilWerte;

class Container_Nutzen : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Nutzen(QWidget *parent = nullptr);
    ~Container_Nutzen() override;

    ClassCanvas *CanvGesMat() const { return mCanvGesMat; }
    QStackedWidget *PageNutzen() const { return mPageNutzen; }
    ClassCanvas *CButNutzenMenu_(int32_t i) const;
    std::array<std::unique_ptr<ClassStdButton>, 3> ButNutzenMenu;

    // The free zero point while it follows the mouse on the sheet.
    PosStruct NeueNullpPos;

    // Selects sub-page v (0..2; other numbers are ignored) and colours the menu.
    void SetIndexButNutzenMenu(int32_t v);
    // The sub-page shown: 0 division, 1 order, 2 zero point.
    int32_t Seite() const;
    void SpracheEinstellen();
    // Entering the page: the whole sheet in view, then the layout.
    void Init();
    // The layout pass (NutzenDatenAnzeigen).
    void DatenAnzeigen();
    // As wide as the main window's page panel less 5 and its own left position.
    void Resized();
    // The copies hooks of the project, the menu, the error list and the zero-point selector.
    void HakenInstallieren();

    // The sheet (Container_NutzenBogen.cpp).
    void GesMatAnzeigen();
    void ZoomVoll();
    // The window is the whole sheet, as ZoomVoll and the page's start set it,
    // not a part the user zoomed to.
    bool ZeigtGanzenBogen() const;
    // A sheet position in the status bar's position labels; KeinWert leaves an axis.
    void MausPosAnzeigen(int32_t x, int32_t y);
    // The milling order as a path from copy to copy; segments up to index d red.
    void ZeigeReihenfolge(int32_t d);
    // The pixel in view z of project point v as it lies in copy n.
    static void PosPrjToMasch(const ClassZeich &z, const ClassVector &v, const ClassNutzen &n, int32_t &x,
                              int32_t &y);
    void CanvGesMat_Paint(Grafik &g);
    bool CanvGesMat_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);

    // The mouse on the sheet (Container_NutzenMaus.cpp).
    bool CanvGesMat_MouseDown(int32_t x, int32_t y);
    void CanvGesMat_MouseUp(int32_t x, int32_t y);
    void CanvGesMat_MouseEnter();
    void CanvGesMat_MouseExit();
    void CanvGesMat_MouseMove(int32_t x, int32_t y);
    void CanvGesMat_MouseDrag(int32_t x, int32_t y);

    void CButNutzenMenu__MouseUp(int32_t i);

private:
    void Anzeigen(const NutzEinteilWerte &w);
    // The view's window: the whole sheet with 2 mm around it.
    void BogenFenster();
    void HoverEinteilung(int32_t x, int32_t y);
    void HoverNullpunkt(int32_t x, int32_t y);
    // The held copy's content, drawn once per drag into a picture of its own.
    void ZiehBildZeichnen();

    ClassCanvas *mCanvGesMat = nullptr;
    QStackedWidget *mPageNutzen = nullptr;
    std::array<ClassCanvas *, 3> mCButNutzenMenu{};
    std::shared_ptr<QImage> mZiehBild;
    const ClassNutzen *mZiehNutzen = nullptr;
    // The copy the copy pick has drawn orange into the sheet picture since it was drawn.
    const ClassNutzen *mOrangeNutzen = nullptr;
    // The sheet picture shows the current layout and nothing else: entering the
    // canvas then need not draw it again.
    bool mBildAktuell = false;
};

inline QPointer<Container_Nutzen> ContNutzen;

// The values of AktFkt the copies pages use: the free zero point placed with
// the mouse, and the copy pick (a click on a copy makes it the zero point's).
inline constexpr int64_t FktNullpunktSetzen = 17;
inline constexpr int64_t FktNutzenWahl = 40;

// Bounds of the wheel zoom: the view shows at least 1 mm, and no edge lies
// farther than 1000 m from the sheet's origin.
inline constexpr int32_t NutzZoomMin = 1000;
inline constexpr int32_t NutzZoomMax = 1000000000;
