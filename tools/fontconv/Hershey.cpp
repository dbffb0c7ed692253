/*
 * Reads a Hershey .jhf text into a code-to-glyph table, with no overview of its own beyond this.
 * Each non-blank line holds one glyph header: a vertex count in columns 5 to 7, the left and right
 * bearings in columns 8 and 9, then coordinate pairs. A glyph that is too long may continue on the
 * following lines. Codes are given in order from 32 to 126, one per glyph read.
 */
#include "Hershey.h"

#include <QList>

namespace {
// The 95 printable ASCII codes, 32 to 126, are filled in order.
constexpr int ErsterCode = 32;
constexpr int LetzterCode = 126;

// Each coordinate is one character measured from 'R', so 'R' gives 0 and 'M' gives -5.
int Koord(char c) { return static_cast<unsigned char>(c) - 'R'; }
} // namespace

std::optional<GlyphTabelle> HersheyLesen(const QByteArray &text, QString &fehler)
{
    GlyphTabelle tab;
    const QList<QByteArray> zeilen = text.split('\n');
    int code = ErsterCode;
    // Reading stops once code 126 is filled, so any lines after that are ignored.
    for (qsizetype i = 0; i < zeilen.size() && code <= LetzterCode; ++i) {
        QByteArray z = zeilen[i];
        if (z.endsWith('\r'))
            z.chop(1);
        // Blank lines use up no code.
        if (z.trimmed().isEmpty())
            continue;
        if (z.size() < 10) {
            fehler = QString("line %1: too short for a glyph header").arg(i + 1);
            return std::nullopt;
        }
        bool ok = false;
        // The count includes the bearing pair, so the data holds anzahl-1 pairs. A count below 1
        // is rejected.
        const int anzahl = z.mid(5, 3).trimmed().toInt(&ok);
        if (!ok || anzahl < 1) {
            fehler = QString("line %1: bad vertex count").arg(i + 1);
            return std::nullopt;
        }
        // Long glyphs may be wrapped onto following lines in some .jhf files.
        QByteArray daten = z.mid(10);
        // Advancing i consumes the continuation lines, so they are not parsed again as headers.
        while (daten.size() < 2 * (anzahl - 1) && i + 1 < zeilen.size()) {
            QByteArray f = zeilen[++i];
            if (f.endsWith('\r'))
                f.chop(1);
            daten += f;
        }
        if (daten.size() < 2 * (anzahl - 1)) {
            fehler = QString("glyph %1: data shorter than its vertex count").arg(code);
            return std::nullopt;
        }
        Glyph g;
        g.Links = Koord(z[8]);
        g.Rechts = Koord(z[9]);
        Strich s;
        for (int k = 0; k < anzahl - 1; ++k) {
            const char a = daten[2 * k];
            const char b = daten[2 * k + 1];
            // The pair " R" lifts the pen and closes the current stroke. Repeated pen-ups add no
            // empty stroke.
            if (a == ' ' && b == 'R') { // pen up
                if (!s.empty())
                    g.Striche.push_back(s);
                s.clear();
                continue;
            }
            s.emplace_back(Koord(a), Koord(b));
        }
        if (!s.empty())
            g.Striche.push_back(s);
        tab[code++] = g;
    }
    // A file that runs out before code 126 fails as a whole.
    if (code <= LetzterCode) {
        fehler = QString("only %1 glyphs, expected %2").arg(code - ErsterCode).arg(LetzterCode - ErsterCode + 1);
        return std::nullopt;
    }
    return tab;
}
