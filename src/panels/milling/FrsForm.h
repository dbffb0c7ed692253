#pragma once
// What the five milling panels' forms share: named labels and canvases placed
// at their panel positions, the design font size 16, and a custom button
// wired to its action.

#include <QRect>
#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QLabel;
class QWidget;

// A label with its text black; size 16 marks it for "Consolas" at the opening.
QLabel *FrsLabel(QWidget *eltern, const QString &name, int32_t index, const QString &text, QRect r,
                 Qt::Alignment ausr = Qt::AlignLeft | Qt::AlignVCenter, int32_t groesse = 0);
// A canvas that takes no keyboard focus.
ClassCanvas *FrsCanvas(QWidget *eltern, const QString &name, int32_t index, QRect r);
// A canvas with its custom button; aktion runs on the release.
ClassCanvas *FrsKnopf(QWidget *eltern, const QString &name, QRect r, std::unique_ptr<ClassStdButton> &knopf,
                      std::function<void()> aktion);
// Size 16 or more marks the control for FrsSchriftPixel.
void SchriftGroesse(QWidget *w, int32_t punkte);
// The controls designed at size 16 show in "Consolas" at 16 pixels, the size
// their places are made for, also after a later font pass over the window.
void FrsSchriftPixel(QWidget *panel);
// Shows or hides a custom button; a hidden button draws nothing, so it is
// drawn again as it shows.
void KnopfZeigen(ClassStdButton &knopf, bool an);
