#pragma once
// The main menu bar across the top of the main window: the seven page buttons,
// the help icon, the documents, view and save buttons and the settings button.
// Every page change of the program goes through IndexButMenu.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class ClassStdIcon;
class Grafik;
class QPushButton;

class Container_Menu : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Menu(QWidget *parent = nullptr);
    ~Container_Menu() override;

    // Controls
    ClassCanvas *CanvHauptMenu() const { return mCanvHauptMenu; }
    ClassCanvas *CanvEinstell() const { return mCanvEinstell; }
    QPushButton *Button1() const { return mButton1; }
    QPushButton *Button2() const { return mButton2; }
    ClassCanvas *CButMenu(int32_t i) const;
    ClassCanvas *CButInfo() const { return mCButInfo; }
    ClassCanvas *CButAnsicht() const { return mCButAnsicht; }
    ClassCanvas *CButSpeichern() const { return mCButSpeichern; }
    ClassCanvas *CIcoHelp() const { return mCIcoHelp; }

    // The button objects; entry i of ButMenu draws CButMenu(i).
    std::array<std::unique_ptr<ClassStdButton>, 7> ButMenu;
    std::unique_ptr<ClassStdButton> ButSpeichern;
    std::unique_ptr<ClassStdButton> ButInfo;
    std::unique_ptr<ClassStdButton> ButAnsicht;
    std::unique_ptr<ClassStdIcon> IcoHelp;

    // The page the page panel shows; setting it shows and prepares that page
    // (6 leads on to the special page 8 or 9).
    int32_t IndexButMenu() const;
    void SetIndexButMenu(int32_t n);
    int32_t LetztIndexButMenu() const { return mLetztIndexButMenu; }

    bool HauptMenuEnable() const { return mHauptMenuEnable; }
    void SetHauptMenuEnable(bool e);
    void SpezFktButAnzeigen(bool e);
    void SpracheEinstellen();

    // Handlers (MenuPopups.cpp for the settings, view, info, save and help).
    void CButMenu_MouseUp(int32_t i);
    bool CanvEinstell_MouseDown(int32_t x, int32_t y);
    void CButAnsicht_MouseUp();
    void CButInfo_MouseUp();
    void CButSpeichern_MouseUp();
    bool CIcoHelp_MouseDown(int32_t x, int32_t y);
    void CIcoHelp_MouseUp(int32_t x, int32_t y);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void Anordnen();
    void SeiteVorbereiten(int32_t seite);
    void CanvHauptMenu_Paint(Grafik &g);
    void CanvEinstell_Paint(Grafik &g);

    ClassCanvas *mCanvHauptMenu = nullptr;
    ClassCanvas *mCanvEinstell = nullptr;
    QPushButton *mButton1 = nullptr;
    QPushButton *mButton2 = nullptr;
    std::array<ClassCanvas *, 7> mCButMenu{};
    ClassCanvas *mCButInfo = nullptr;
    ClassCanvas *mCButAnsicht = nullptr;
    ClassCanvas *mCButSpeichern = nullptr;
    ClassCanvas *mCIcoHelp = nullptr;
    bool mHauptMenuEnable = false;
    int32_t mLetztIndexButMenu = 0;
};

inline QPointer<Container_Menu> ContMenu;
