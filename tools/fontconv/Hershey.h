#pragma once
// Reading of Hershey fonts in James Hurt's .jhf text format.

#include <QPointF>
#include <QString>
#include <map>
#include <optional>
#include <vector>

using Strich = std::vector<QPointF>;

// One glyph in Hershey units: x to the right, y DOWN, origin at the glyph's
// centre; left and right are the glyph's side bearings.
struct Glyph
{
    double Links = 0;
    double Rechts = 0;
    std::vector<Strich> Striche;
    bool Leer() const { return Striche.empty(); }
};

// Glyphs by character code. The .jhf files of hershey-fonts-data hold the 95
// printable ASCII characters 32..126 in order, so a glyph's code is its line
// position; the ids in the file are not codes.
using GlyphTabelle = std::map<int, Glyph>;

// Parses a .jhf text; returns nothing (and sets fehler) on malformed data.
std::optional<GlyphTabelle> HersheyLesen(const QByteArray &text, QString &fehler);
