#pragma once
// The canvas: a plain widget that shows a backdrop picture and hands its paint,
// mouse, wheel, enter, exit, key and focus events to handler functions of its
// panel. The custom controls and the drawing views paint into the backdrop.
//
// Mouse rules the panels rely on: a press reaches MouseDown; only when that
// returns true do the drags and the release follow, and the release goes to
// this canvas wherever the pointer is let go. Moves without a held press reach
// MouseMove.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class Grafik;
class QImage;

class ClassCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit ClassCanvas(QWidget *parent = nullptr);
    ~ClassCanvas() override;

    // The picture shown under whatever Paint draws; shared with its painter so
    // that later drawing into it shows at the next repaint.
    void SetBackdrop(std::shared_ptr<QImage> bild);
    const std::shared_ptr<QImage> &Backdrop() const { return mBackdrop; }

    // Repaint at the next paint cycle / at once.
    void Invalidate();
    void Refresh();

    // The button and the modifier keys of the mouse event being handled.
    Qt::MouseButton Taste() const { return mTaste; }
    Qt::KeyboardModifiers Modifikatoren() const { return mModifikatoren; }
    bool RechteTaste() const { return mTaste == Qt::RightButton; }
    bool MausGedrueckt() const { return mDruckAngenommen; }
    // Forgets the press being held: a drag started from it took the release.
    void DruckVergessen() { mDruckAngenommen = false; }

    std::function<void(Grafik &g)> Paint;
    std::function<bool(int32_t x, int32_t y)> MouseDown;
    std::function<void(int32_t x, int32_t y)> MouseDrag;
    std::function<void(int32_t x, int32_t y)> MouseUp;
    std::function<void(int32_t x, int32_t y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    // deltaY > 0: the wheel turned toward the user; deltaX > 0: to the right.
    // Returns true when the wheel was used.
    std::function<bool(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY)> MouseWheel;
    std::function<void(int32_t x, int32_t y)> DoubleClick;
    // key: Qt::Key code; text: the typed characters. Returns true when the key was used.
    std::function<bool(int key, const QString &text)> KeyDown;
    std::function<void()> FocusLost;
    std::function<void()> FocusReceived;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    std::shared_ptr<QImage> mBackdrop;
    Qt::MouseButton mTaste = Qt::NoButton;
    Qt::KeyboardModifiers mModifikatoren;
    bool mDruckAngenommen = false;
};

// Takes the keyboard focus from whatever control holds it, so that an input
// field handles its loss of focus before a canvas button acts.
void FokusLoeschen();
