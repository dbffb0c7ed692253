#pragma once
// The program's own slider: horizontal or vertical, whichever way its canvas
// is longer (a square canvas is vertical); the minimum lies at the left or at
// the top. The owner forwards moves, press and release along the track.

#include <QPointer>

#include <cstdint>
#include <memory>

class ClassCanvas;
class QImage;
class QWidget;

class ClassSlider
{
public:
    // Does not draw: the slider shows nothing until Value or Enabled is set.
    explicit ClassSlider(ClassCanvas *canvas, QWidget *container = nullptr);
    ~ClassSlider();

    QPointer<ClassCanvas> Canvas;
    std::shared_ptr<QImage> Pic;
    int32_t HorVert = 0; // 0 horizontal, 1 vertical
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t MinPix = 5;
    int32_t MaxPix = 0;

    // True when the press grabbed the knob (the pointer was within its reach).
    bool MausDown(int32_t pos);
    void MausMove(int32_t pos);
    void MausUp();

    int32_t Value() const { return mValue; }
    void SetValue(int32_t wert); // clamps and draws
    void SetMin(int32_t wert) { mMinVal = wert; }
    void SetMax(int32_t wert) { mMaxVal = wert; }
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool an); // the look only; draws on a change
    bool MausOver() const { return mMausOver; }
    bool Ziehen() const { return mMausDown; }
    int32_t ValPix() const { return mValPix; }
    // Where the knob stands for the current value.
    int32_t KnopfPix() const;

    void Zeichnen();

private:
    int32_t mMinVal = 0;
    int32_t mMaxVal = 0;
    int32_t mValue = 0;
    bool mEnabled = true;
    int32_t mValPix = 0;
    bool mMausOver = false;
    bool mMausDown = false;
};
