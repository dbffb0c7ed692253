#pragma once
// An oval control: a filled ellipse with a border, placed over another control
// (a marker on a canvas). It lets the mouse through to what lies beneath.

#include <QWidget>

#include <cstdint>

class ClassOval : public QWidget
{
public:
    explicit ClassOval(QWidget *parent = nullptr);

    uint32_t FillColor() const { return mFill; }   // 0xRRGGBB
    void FillColor(uint32_t farbe);
    uint32_t BorderColor() const { return mBorder; } // 0xRRGGBB
    void BorderColor(uint32_t farbe);
    int32_t BorderWidth() const { return mBorderWidth; }
    void BorderWidth(int32_t breite);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    uint32_t mFill = 0xFF0000;
    uint32_t mBorder = 0x000000;
    int32_t mBorderWidth = 1;
};
