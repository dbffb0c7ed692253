#pragma once
// Completing a Hershey face for German and English users (Latin-1 letters and
// signs composed from its own glyphs) and writing it as a program font file.

#include "Hershey.h"

#include <QByteArray>
#include <QString>

inline constexpr int MaxStriche = 11; // strokes 0..10 of the font file

struct Schnitt
{
    QString Name;     // font name, the file name without extension
    QString Datei;    // the .jhf file it is made from
    int Outline = 0;  // the font file's "Out"
    double Schraeg = 0; // slant of the face (x per unit of height), for drawn signs
};

// Adds the Latin-1 glyphs. False (with fehler) when the face lacks a glyph
// the composition needs.
bool LateinErgaenzen(GlyphTabelle &tab, const Schnitt &schnitt, QString &fehler);

// Joins strokes that meet end to end until at most MaxStriche remain; the
// drawing stays the same. False when the glyph cannot be brought down.
bool StricheBegrenzen(Glyph &g);

// The font file text: header, metrics, glyphs, end line (CR LF).
QByteArray NufText(const GlyphTabelle &tab, const Schnitt &schnitt);
