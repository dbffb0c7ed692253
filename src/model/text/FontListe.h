#pragma once
// The fonts loaded at start, in loading order; a font's index is its number.

#include "model/text/ClassFont.h"

#include <QString>
#include <memory>
#include <vector>

inline std::vector<std::shared_ptr<ClassFont>> FontListe;

// The fonts the program loads at start, in this order.
inline const char *const StartFonts[] = {"Standard", "Bangkok", "Draft", "Outline", "Outl_FT", "Script"};

// Index of the font of that name (letter case ignored), or -1.
int32_t FontNrSuchen(const QString &name);

// The font at an index, or null when the index is not in the list.
std::shared_ptr<ClassFont> FontAusListe(int32_t nr);
