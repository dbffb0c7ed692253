#pragma once
// The milling menu: page 0 of the milling page. Six mode buttons (homing,
// zero-point teach-in, four ways to choose the job), the material and
// zero-point position fields, the machine button and the move-to menu.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QLabel;
class QLineEdit;

class Container_FrsMenu : public QWidget
{
    Q_OBJECT
public:
    explicit Container_FrsMenu(QWidget *parent = nullptr);
    ~Container_FrsMenu() override;

    QGroupBox *Grp(int32_t i) const;
    QLineEdit *TextMatPos(int32_t i) const;
    QLineEdit *TextTeachPos(int32_t i) const;
    QLabel *LabFraesen() const { return mLabFraesen; }
    QLabel *LabSimulation() const { return mLabSimulation; }
    ClassCanvas *CButFrsMenu(int32_t i) const;
    ClassCanvas *CButZurPosition() const { return mCButZurPosition; }
    ClassCanvas *CInfoMasch() const { return mCInfoMasch; }

    std::array<std::unique_ptr<ClassStdButton>, 6> ButFrsMenu;
    std::unique_ptr<ClassStdButton> ButZurPosition;
    std::unique_ptr<ClassStdButton> InfoMasch;

    // The enable rule; stores nothing.
    void FrsMenuEnable(bool v);
    void Event_Opening();
    void SpracheEinstellen();
    void HakenInstallieren();

    void CButFrsMenu_MouseUp(int32_t i);
    void CButZurPosition_MouseUp();

    void TextPos_FocusReceived(bool teach, int32_t a);
    void TextPos_FocusLost(bool teach, int32_t a);
    // Qt key code and typed text; true when the key is consumed.
    bool TextPos_KeyDown(bool teach, int32_t a, int key, const QString &text);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLineEdit *Feld(bool teach, int32_t a) const;

    std::array<QGroupBox *, 3> mGrp{};
    std::array<QLineEdit *, 2> mTextMatPos{};
    std::array<QLineEdit *, 2> mTextTeachPos{};
    QLabel *mLabFraesen = nullptr;
    QLabel *mLabSimulation = nullptr;
    std::array<ClassCanvas *, 6> mCButFrsMenu{};
    ClassCanvas *mCButZurPosition = nullptr;
    ClassCanvas *mCInfoMasch = nullptr;
    QString mGezeigt;        // the field's text when it took the focus
};

inline QPointer<Container_FrsMenu> ContFrsMenu;
