#pragma once
// What leaving one of the file panel's import number fields does with the
// typed millimetres.

#include <QString>
#include <cstdint>
#include <optional>

// The value to store, or nothing when the entry equals the stored one. A
// leading "+" or "-" adds to the stored value. With limits the value is
// clamped (also an entry beyond them that clamps to the stored value);
// without, an entry outside the Int32 range keeps the stored value.
std::optional<int32_t> ImportWertNeu(int32_t gespeichert, const QString &text, std::optional<int32_t> min,
                                     std::optional<int32_t> max);
