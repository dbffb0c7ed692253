#pragma once
// Control fonts. Every panel sets the font of its controls by control kind when
// it opens, and marks the controls that accept dropped text (the help icon is
// dragged as text onto a control to open its help page).

#include <QString>
#include <cstdint>

class QWidget;

// Default fonts, set once at start and never changed: the second pair serves
// text fields and list boxes, the first every other kind. Sizes are pixels,
// the unit of the forms' geometry: the boxes are laid out for 12-pixel Arial.
inline QString StdSchrift = "Arial";
inline int32_t StdSchriftGroesse = 12;
inline QString StdSchrift2 = "Arial";
inline int32_t StdSchriftGroesse2 = 12;

// By kind, with the control's design size (DesignGroesse):
//   text field  below 16: StdSchrift2; 16 or more: "Consolas", size kept; drops
//   label       below 16: StdSchrift;  16 or more: "Consolas", size kept
//   group box   StdSchrift
//   list box    StdSchrift2; drops
//   check box   below 16: StdSchrift;  16 or more unchanged; drops
//   canvas (ClassCanvas: the custom controls) and slider: font untouched; drops
// Any other kind is left alone.
// Every size set goes in as a pixel size.
void ControlSchriftSetzen(QWidget *control);
// ControlSchriftSetzen for every control of the panel, in creation order,
// including those inside group boxes and plain container widgets.
void ContainerSchriftSetzen(QWidget *panel);

// The size a control's font was designed at: its pixel size, or the number of
// a size given in points (the forms give sizes in one unit, the pixel).
double DesignGroesse(const QWidget *control);
// Sets a control's font size as the forms give it, in pixels.
void SchriftPixel(QWidget *control, int32_t pixel);
