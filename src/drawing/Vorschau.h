#pragma once
// The preview of the current project on the file page, and the mouse position
// of a view shown in the main window's status bar.

#include <QImage>

#include <memory>

class ClassZeich;

// The last preview; it stays the preview canvas's backdrop.
inline std::shared_ptr<QImage> VorschauBild;

// Rebuilds the preview in the preview view ZeichVorschau (made current): the
// project area fitted to the canvas, paths, texts and generator paths in their
// tool colours. Without a project the canvas keeps its last picture. A
// project or canvas without area gives the background alone.
void VorschauZeichnen();
// "X " and "Y " with the view's mouse position in mm, repainted at once.
void PosAnzeigen(const ClassZeich &zeich);
