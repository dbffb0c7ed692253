#pragma once
// The drawing of the current project on the edit page: the shared redraw
// request, the zoom to fit, the guide lines and the zero-point marker.

#include <cstdint>
#include <functional>

class ClassMinMax;
class ClassZeich;
class Grafik;

// Redraws the edit view from scratch: outline, objects emphasised by the pages
// the menus show (recorded in Anz), guide lines and zero point. Nothing happens
// without a project, while ZeichnenFrei is false, or before the edit view exists.
void ZeichnungAktualisieren();
// The objects of the current project into Gr, each group by the mode Anz holds.
void ObjekteZeichnen();
// The edit view's next redraw shows the box widened by 5 % on each side.
void ZoomAnpassen(const ClassMinMax &dim);
// ZoomAnpassen with the current project's box.
void ZoomProjekt();
// The project's guide lines, dashed black, across the edit canvas.
void HilfsLinienZeichnen();
// A circle crossed by an X; the zero point (x, y) µm lies 7 px right of and
// below the corner of its 16 x 16 box.
void NullpunktZeichnen(int32_t x, int32_t y, const ClassZeich &zeich, Grafik &g);

// Lets the model's groups draw their paths through the path display above.
void PfadZeichnenAnmelden();

// The import colour page draws the project itself (Container_Import installs it).
inline std::function<void()> ImpAnzeigen;
