#pragma once
// A loaded stroke font: metrics in font units (y up, design height 0..StdHoehe,
// baseline at UnterLaenge) and a glyph table indexed by character code.

#include "model/text/ClassChar.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class Dict;

class ClassFont
{
public:
    static constexpr int AnzahlCodes = 256;

    ClassFont();

    // Fills metrics and glyphs from the dictionary of one font file.
    void FontDictLaden(const Dict &d);
    // True when the font has a glyph for the first character of s.
    bool CharVorhanden(const QString &s) const;
    // The glyph for a code, or null (also for codes outside 0..255).
    const ClassChar *Zeichen(uint32_t code) const;

    QString FontName;
    int32_t UnterLaenge = 250;
    int32_t StdBreite = 1000;
    std::vector<std::shared_ptr<ClassChar>> ClsChar; // 256 entries, null = no glyph
    int32_t Outline = 0;
    int32_t StdHoehe = 1000;
};
