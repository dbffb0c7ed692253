#pragma once
// The path menu of the edit column's path tab: four tabs (data, contour,
// graphics, sorting) over the column's page panel PagePfad. Choosing a tab
// shows its page and sets up the drawing's edit function, the current group
// and path for it; a click also redraws, saves a modified project and takes
// an undo snapshot.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;

class Container_PfadMenu : public QWidget
{
    Q_OBJECT
public:
    explicit Container_PfadMenu(QWidget *parent = nullptr);
    ~Container_PfadMenu() override;

    ClassCanvas *CButPfadMenu(int32_t i) const;
    std::array<std::unique_ptr<ClassStdButton>, 4> ButPfadMenu;

    // The page PagePfad shows (0 without the edit column). Setting it (0..3)
    // marks the tab, shows the page and sets it up; the same page again runs
    // every step again.
    int32_t IndexPfadMenu() const;
    void SetIndexPfadMenu(int32_t i);
    void SpracheEinstellen();

    // The main window calls it once after creating the panel.
    void HakenInstallieren();

    void CButPfadMenu_MouseUp(int32_t i);

private:
    std::array<ClassCanvas *, 4> mCButPfadMenu{};
    int32_t mAltIndexPfadMenu = -1; // the tab marked last, -1 before the first
};

inline QPointer<Container_PfadMenu> ContPfadMenu;
