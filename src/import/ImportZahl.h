#pragma once
// Numbers in drawing files, read the same on every locale: "." or "," as the
// decimal point, an optional sign, nothing else around them.

#include <QString>
#include <cstdint>
#include <string_view>

bool ImportGanzeZahl(std::string_view s, int64_t &wert);
// Finite reals only; "inf", "nan" and overflowing exponents are refused.
bool ImportReal(std::string_view s, double &wert);
// A piece of file text for a message: printable, at most 40 characters.
QString ImportZitat(std::string_view s);
