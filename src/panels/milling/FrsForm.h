#pragma once
// What the five milling panels' forms share: named labels and canvases placed
// at their panel positions and a custom button wired to its action.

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

// A label with its text black; a design size (pixels) of 16 or more gives it
// "Consolas" at the opening.
QLabel *FrsLabel(QWidget *eltern, const QString &name, int32_t index, const QString &text, QRect r,
                 Qt::Alignment ausr = Qt::AlignLeft | Qt::AlignVCenter, int32_t groesse = 0);
// A canvas that takes no keyboard focus.
ClassCanvas *FrsCanvas(QWidget *eltern, const QString &name, int32_t index, QRect r);
// A canvas with its custom button; aktion runs on the release.
ClassCanvas *FrsKnopf(QWidget *eltern, const QString &name, QRect r, std::unique_ptr<ClassStdButton> &knopf,
                      std::function<void()> aktion);
// Shows or hides a custom button; a hidden button draws nothing, so it is
// drawn again as it shows.
void KnopfZeigen(ClassStdButton &knopf, bool an);
