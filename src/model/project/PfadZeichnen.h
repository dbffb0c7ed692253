#pragma once
// How a path draws itself on the project drawing; the drawing view sets them.
// Without them the contour is the vertex polyline, the milling path the
// contour lines with their arcs, and no start mark is drawn.

#include "common/UiRuf.h"

#include <functional>

class ClassPfad;

struct PfadZeichnenHaken
{
    std::function<void(const ClassPfad &)> AnzeigenPfad;
    std::function<void(const ClassPfad &)> AnzeigenFraesbahn;
    std::function<void(const ClassPfad &, bool)> AnzeigenHotSpot;
};
inline PfadZeichnenHaken PfadZeichnen;

// Draws the path's contour into Gr of the current view in Gr's colour and pen.
void PfadKonturZeichnen(const ClassPfad &p);
