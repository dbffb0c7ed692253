#pragma once
// The program's own icon button: one icon of an icon sheet, framed by two
// rounded frames whose colours show the pointer and the mark of an option
// group. A toggle shows its second icon while Value is true.
//
// Buttons 30 to 32 pixels wide take their icons from the large sheet, 22
// pixels wide from the small one; any other width shows the frames only.

#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class QImage;
class QWidget;

class ClassStdIcon
{
public:
    // A second number of -1 makes the second icon the first. Draws at once.
    ClassStdIcon(ClassCanvas *canvas, QWidget *container, int32_t icoNr1, int32_t icoNr2 = -1);
    ~ClassStdIcon();

    std::shared_ptr<QImage> Pic;
    int32_t Width = 0;
    int32_t Height = 0;
    QPointer<ClassCanvas> Canvas;
    int32_t IcoNr1 = 0;
    int32_t IcoNr2 = 0;

    // Icon n of the fitting sheet into Pic; row 0 normal, 1 disabled look.
    void IconWahl(int32_t n, int32_t zeile);
    // A new first icon on a fresh picture; the second icon stays.
    void NeuesIcon(int32_t n);
    void Zeichnen();

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool an); // also the canvas's; draws
    bool MouseOver() const { return mMouseOver; }
    void SetMouseOver(bool an); // draws while enabled; disabled: stays false
    bool Value() const { return mValue; }
    void SetValue(bool an); // draws only on a change
    int32_t Mark() const { return mMark; }
    void SetMark(int32_t mark); // 0 plain, 1 chosen, 2 highlighted; draws only on a change

    int32_t Zeichnungen() const { return mZeichnungen; }

private:
    void NeuesBild();

    bool mEnabled = true;
    bool mMouseOver = false;
    bool mValue = false;
    int32_t mMark = 0;
    int32_t mZeichnungen = 0;
};

// The three marker pictures of the path data rows (20 x 22): 0 the value is
// the tool's preset, 1 the path's own, 2 the flush-ends marker.
inline std::array<std::shared_ptr<QImage>, 3> DatIcons;
void IconsZeichnen();
