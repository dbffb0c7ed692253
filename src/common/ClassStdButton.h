#pragma once
// The program's own push button: paints itself into a picture that its canvas
// shows. The owner forwards enter, leave, press and release of the canvas.
//
// Menu styles: 0 plain, 1 drop-down (downward triangle at the right),
// 2 leads on to a choice (right-pointing triangle).

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// The faces of a choice: the chosen button or picture, and the others.
inline constexpr uint32_t FarbeGewaehlt = 0x40E0D0;
inline constexpr uint32_t FarbeNichtGewaehlt = 0xE0E0E0;

class ClassCanvas;
class QImage;
class QWidget;

class ClassStdButton
{
public:
    // Takes the canvas's enabled state and size once; does not draw.
    explicit ClassStdButton(ClassCanvas *canvas, QWidget *container = nullptr);
    ~ClassStdButton();

    std::shared_ptr<QImage> Pic;
    int32_t Width = 0;
    int32_t Height = 0;
    QPointer<ClassCanvas> Canvas;
    int32_t CapWidth = 0; // 0: measured at the next drawing

    void Zeichnen();

    void SetBackgroundColor(uint32_t farbe); // redraws
    uint32_t BackgroundColor() const { return mBackColor; }
    QString Caption() const { return mCaption[0]; }
    QString Caption2() const { return mCaption[1]; }
    // "line 1;line 2"; any other number of parts keeps the lines. Redraws.
    void SetCaption(const QString &text);
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool an); // also the canvas's; redraws
    void SetTextColor(uint32_t farbe); // redraws
    bool MouseOver() const { return mMouseOver; }
    void SetMouseOver(bool an); // redraws while enabled; disabled: stays false
    bool Visible() const { return mVisible; }
    void SetVisible(bool an); // shows or hides the canvas; no redraw
    bool Rotate() const { return mRotate; }
    void SetRotate(bool an);
    int32_t MenuStyle() const { return mMenuStyle; }
    void SetMenuStyle(int32_t stil);
    int32_t FontSize() const { return mFontSize; }
    void SetFontSize(int32_t groesse); // keeps CapWidth

    // How many times the button has drawn itself (owners and tests).
    int32_t Zeichnungen() const { return mZeichnungen; }

private:
    uint32_t mBackColor = 0xDDDDDD;
    std::array<QString, 2> mCaption;
    bool mEnabled = true;
    int32_t mMenuStyle = 0;
    bool mMouseOver = false;
    uint32_t mTextColor = 0x000000;
    bool mVisible = true;
    bool mRotate = false;
    int32_t mFontSize = 12;
    int32_t mZeichnungen = 0;
};

// Wires the button's canvas as the custom buttons behave: the pointer over it
// shows the hover frame, a press drops the keyboard focus and takes the
// release, and the release runs the action wherever the mouse is let go.
void StdButtonVerbinden(ClassStdButton &knopf, std::function<void()> aktion);
