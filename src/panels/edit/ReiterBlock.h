#pragma once
// The block of four tab buttons that heads the edit column and its path
// menu: two rows of two, 60 x 19 pixels at (2, 2), (65, 2), (2, 22) and
// (65, 22) of the panel.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QWidget;

// Makes tab i as the canvas named name with index i and its button; a
// release on it (after a press that took the focus) calls klick(i).
void ReiterBlockErzeugen(QWidget *panel, const QString &name, std::array<ClassCanvas *, 4> &canvases,
                         std::array<std::unique_ptr<ClassStdButton>, 4> &knoepfe,
                         const std::function<void(int32_t)> &klick);
