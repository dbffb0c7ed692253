/*
 * Builds a stroke font from one font dictionary. The metrics come from fixed keys. Each code from
 * 32 to 255 that has a key C_<code> gets a glyph: its width is the first comma part of that value,
 * and its strokes come from keys C_<code>_0, _1 and onward, each a semicolon-separated list of x,y
 * points. Lookups go through Zeichen, which CharVorhanden uses for a string's first character.
 */
#include "model/text/ClassFont.h"

#include "common/Dict.h"
#include "common/Zahl.h"

namespace {
constexpr int ErsterCode = 32;
constexpr int LetzterCode = 255;
constexpr int MaxStrich = 10;
} // namespace

// Starts with 256 null entries. Codes that are never loaded, including every code below 32, stay
// without a glyph.
ClassFont::ClassFont() : ClsChar(AnzahlCodes) {}

void ClassFont::FontDictLaden(const Dict &d)
{
    StdBreite = d.Int("SBr", 1000);
    StdHoehe = d.Int("SHo", 1000);
    UnterLaenge = d.Int("ULa", 250);
    Outline = d.Int("Out", 0);

    for (int code = ErsterCode; code <= LetzterCode; ++code) {
        const QString key = "C_" + QString::number(code);
        if (!d.HasKey(key))
            continue;
        auto ch = std::make_shared<ClassChar>();
        ClsChar[code] = ch;
        ch->Breite = TextZuInt(d.Value(key).section(',', 0, 0));

        // A glyph has at most eleven strokes, numbered 0 to 10.
        for (int s = 0; s <= MaxStrich; ++s) {
            const QString wert = d.Value(key + "_" + QString::number(s), QString());
            if (wert.isEmpty())
                break; // a gap ends the stroke list
            ClassSeg seg;
            for (const QString &stueck : wert.split(';')) {
                if (stueck.isEmpty())
                    continue;
                const QStringList xy = stueck.split(',');
                if (xy.size() < 2)
                    continue; // a point needs both coordinates
                seg.Pos.push_back({TextZuInt(xy[0]), TextZuInt(xy[1])});
            }
            // The stroke is kept even when none of its points survived, so each stroke's index
            // stays equal to its key number.
            ch->ClsSeg.push_back(std::move(seg));
        }
    }
}

const ClassChar *ClassFont::Zeichen(uint32_t code) const
{
    // Codes of 256 and above have no slot.
    if (code >= static_cast<uint32_t>(ClsChar.size()))
        return nullptr;
    return ClsChar[code].get();
}

bool ClassFont::CharVorhanden(const QString &s) const
{
    if (s.isEmpty())
        return false;
    const QList<uint> cps = s.left(2).toUcs4(); // a character outside the BMP takes two units
    return !cps.isEmpty() && Zeichen(cps.first()) != nullptr;
}
