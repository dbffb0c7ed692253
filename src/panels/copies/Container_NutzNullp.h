#pragma once
// The zero-point sub-page of the copies page: on the whole material, the
// selector of the nine sheet points and the free point with its two position
// fields; on one copy, the button that lets a click on the sheet pick the copy.
// The reference button switches between the two.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

class Container_NutzNullp : public QWidget
{
    Q_OBJECT
public:
    explicit Container_NutzNullp(QWidget *parent = nullptr);
    ~Container_NutzNullp() override;

    QGroupBox *Grp(int32_t i) const { return i == 7 ? mGrp : nullptr; }
    ClassCanvas *CanvNullpunkt() const { return mCanvNullpunkt; }
    QLineEdit *TextNullpPos(int32_t i) const;
    QLabel *LabFang() const { return mLabFang; }
    ClassCanvas *CButNullpMatNutz() const { return mCButNullpMatNutz; }
    ClassCanvas *CButNullpNutzNr() const { return mCButNullpNutzNr; }
    std::unique_ptr<ClassStdButton> ButNullpMatNutz;
    std::unique_ptr<ClassStdButton> ButNullpNutzNr;

    // 0 ends the copy pick; any other value switches it on or off.
    void SetIndexButNullpNutzNr(int32_t v);
    void NullpDatenAnzeigen();
    void SpracheEinstellen();

    void CanvNullpunkt_MouseUp(int32_t x, int32_t y);
    void CButNullpMatNutz_MouseUp();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void TextNullpPos_FocusReceived(int32_t i);
    void TextNullpPos_FocusLost(int32_t i);
    bool TextNullpPos_KeyDown(int32_t i, QKeyEvent *e);

    QGroupBox *mGrp = nullptr;
    ClassCanvas *mCanvNullpunkt = nullptr;
    std::array<QLineEdit *, 2> mTextNullpPos{};
    QLabel *mLabFang = nullptr;
    ClassCanvas *mCButNullpMatNutz = nullptr;
    ClassCanvas *mCButNullpNutzNr = nullptr;
};

inline QPointer<Container_NutzNullp> ContNutzNullp;
