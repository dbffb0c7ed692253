#pragma once
// The edit column, left of the drawing on the edit page: four tabs (project,
// path, group, text) over the page panel PageBearb, whose pages carry the
// other edit panels: 0 project, 1 path menu with its own page panel PagePfad,
// 2 group, 3 text, 4 import colours, 5 empty, 6 copy panel. PagePfad holds
// 0 path data, 1 contour, 2 graphics, 3 sorting. The column also lets the
// user pick the current group from a menu.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QFrame;
class QStackedWidget;

class Container_Bearb : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Bearb(QWidget *parent = nullptr);
    ~Container_Bearb() override;

    QStackedWidget *PageBearb() const { return mPageBearb; }
    QStackedWidget *PagePfad() const { return mPagePfad; }
    QFrame *Separator1() const { return mSeparator1; }
    ClassCanvas *CButBearbMenu(int32_t i) const;

    // Tab i draws on CButBearbMenu(i); the group display switches tabs 1 and 3.
    std::array<std::unique_ptr<ClassStdButton>, 4> ButBearbMenu;

    // The page PageBearb shows. Setting it shows page v (0..6), marks its tab
    // (none for 4 to 6), ends the drawing's edit function and prepares the
    // page; the same page again runs every step again.
    int32_t IndexBearbMenu() const;
    void SetIndexBearbMenu(int32_t v);
    // The caption of the group-choice buttons of the path data, contour and
    // graphics panels.
    void SetButGruppeWahlCap(const QString &s);
    // The current group from a menu of the project's groups.
    void GruppeWahl();
    void SpracheEinstellen();

    // The main window calls it once after creating the panel: the page
    // selectors and the pages shown after a project load.
    void HakenInstallieren();

    // A release on tab i (the press took the keyboard focus).
    void CButBearbMenu_MouseUp(int32_t i);

private:
    QStackedWidget *mPageBearb = nullptr;
    QStackedWidget *mPagePfad = nullptr;
    QFrame *mSeparator1 = nullptr;
    std::array<ClassCanvas *, 4> mCButBearbMenu{};
};

inline QPointer<Container_Bearb> ContBearb;

// The page of the edit column's PageBearb (-1 without the column). Setting it
// only shows the page: tabs, edit function and page stay as they are.
int32_t BearbSeite();
void BearbSeite(int32_t seite);
