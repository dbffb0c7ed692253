#pragma once
// The project panel's changes of the project box: size entries, the bottom
// and left borders that move the drawing, and centring. Lengths in
// thousandths of a millimetre; each takes the value ZahlEingabe read.

#include <cstdint>

class ClassMinMax;
class QString;
class ClassPrj;

// The size i (0 width, 1 height, 2 material height) an entry v gives: width
// and height not below the contours' right and top edges nor below 1, the
// material height not below 0 and kept in a guitar-neck project. A no-value
// entry keeps the size.
int32_t PrjGroesseNeu(const ClassPrj &prj, int32_t i, int32_t v);

// The move of the drawing a border entry v asks for (achse 0 the left border,
// 1 the bottom border): grows the project where the moved contours would stick
// out, stops the contours at the project's edge. 0 for a no-value entry or a
// project without contours.
int32_t PrjRandVerschiebung(ClassPrj &prj, int32_t achse, int32_t v);

// The box the centring works on: the milling paths' box with border type 0,
// else the contours' box.
const ClassMinMax &PrjZentrierBox(const ClassPrj &prj);
// Centring code 1 (the drawing to the middle of the project, which grows to
// the drawing's size where smaller) or 2 (the project's right and top edges
// so that the right and top borders equal the left and bottom ones). False,
// with nothing changed, when the box is empty.
bool PrjZentrieren(ClassPrj &prj, int32_t code);

// The guide line a typed text gives in slot zeile of axis achse (0 horizontal,
// up to the height; 1 vertical, up to the width): -1 (no line) for an empty
// text, a signed text relative to the line (an empty slot counts as 0), held
// within 0 .. the size. A number beyond the range keeps the line.
int32_t HilfLinNeu(const ClassPrj &prj, int32_t achse, int32_t zeile, const QString &text);
