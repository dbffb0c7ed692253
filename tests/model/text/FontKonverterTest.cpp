// The font converter of tools/fontconv.

#include "Glyphen.h"
#include "Hershey.h"

#include <QList>
#include <gtest/gtest.h>
#include <set>

namespace {

Strich S(std::initializer_list<QPointF> p) { return Strich(p); }

// A glyph line of the .jhf format: id, vertex count, bearings, then pairs
// relative to 'R'; " R" lifts the pen.
QByteArray Zeile(const QByteArray &daten, char links = 'J', char rechts = 'Z')
{
    const int anzahl = static_cast<int>(daten.size() / 2) + 1;
    return "12345" + QByteArray::number(anzahl).rightJustified(3, ' ') + links + rechts + daten + "\n";
}

} // namespace

TEST(HersheyLesen, GlyphsInCodeOrderWithPenUps)
{
    QByteArray text = Zeile("", 'J', 'Z'); // blank
    text += Zeile("RFRT RRYQZ", 'M', 'W');  // "!": two strokes
    for (int c = 34; c <= 126; ++c)
        text += Zeile("RFRT");
    QString fehler;
    const auto tab = HersheyLesen(text, fehler);
    ASSERT_TRUE(tab) << qPrintable(fehler);
    ASSERT_EQ(tab->size(), 95u);
    EXPECT_TRUE(tab->at(32).Leer());
    EXPECT_EQ(tab->at(32).Links, -8);
    const Glyph &g = tab->at(33);
    EXPECT_EQ(g.Links, -5);
    EXPECT_EQ(g.Rechts, 5);
    ASSERT_EQ(g.Striche.size(), 2u);
    EXPECT_EQ(g.Striche[0], S({{0, -12}, {0, 2}}));
    EXPECT_EQ(g.Striche[1], S({{0, 7}, {-1, 8}}));
}

TEST(HersheyLesen, BrokenInputIsRefused)
{
    QString fehler;
    EXPECT_FALSE(HersheyLesen("12345  9MWRF\n", fehler)); // fewer pairs than its count
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(HersheyLesen("123\n", fehler));
    EXPECT_FALSE(HersheyLesen(Zeile("RFRT"), fehler)); // one glyph instead of 95
}

TEST(StricheBegrenzen, JoinsStrokesThatMeetWithoutChangingTheDrawing)
{
    // Twelve separate unit steps along a zigzag, in scrambled directions.
    Glyph g;
    for (int i = 0; i < 12; ++i) {
        Strich s{{double(i), double(i % 2)}, {double(i + 1), double((i + 1) % 2)}};
        if (i % 3 == 0)
            std::reverse(s.begin(), s.end());
        g.Striche.push_back(s);
    }
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> vorher, nachher;
    auto kanten = [](const Glyph &gl, auto &menge) {
        for (const Strich &s : gl.Striche)
            for (size_t k = 1; k < s.size(); ++k) {
                std::pair<int, int> a{int(s[k - 1].x()), int(s[k - 1].y())}, b{int(s[k].x()), int(s[k].y())};
                menge.insert(a < b ? std::make_pair(a, b) : std::make_pair(b, a));
            }
    };
    kanten(g, vorher);
    ASSERT_TRUE(StricheBegrenzen(g));
    EXPECT_LE(g.Striche.size(), static_cast<size_t>(MaxStriche));
    kanten(g, nachher);
    EXPECT_EQ(nachher, vorher);

    // Twelve strokes that do not touch cannot be joined without new lines.
    Glyph getrennt;
    for (int i = 0; i < 12; ++i)
        getrennt.Striche.push_back({{double(3 * i), 0}, {double(3 * i + 1), 0}});
    EXPECT_FALSE(StricheBegrenzen(getrennt));
}

TEST(NufText, MetricsAndGlyphLines)
{
    GlyphTabelle tab;
    Glyph h; // capital body from -12 to 9, descent to 16
    h.Links = -11;
    h.Rechts = 11;
    h.Striche = {S({{-7, -12}, {-7, 9}}), S({{7, -12}, {7, 9}}), S({{-7, -1}, {7, -1}})};
    tab['H'] = h;
    Glyph null;
    null.Links = -10;
    null.Rechts = 10;
    tab['0'] = null;
    Glyph punkt;
    punkt.Links = -5;
    punkt.Rechts = 5;
    punkt.Striche = {S({{0, 9}, {0, 9}})};
    tab['.'] = punkt;
    const QByteArray t = NufText(tab, Schnitt{"T", "t.jhf", 1, 0});
    const QList<QByteArray> z = t.split('\n');
    EXPECT_EQ(z[0], "Norlu_Font:---\r");
    EXPECT_TRUE(t.contains("\r\nSHo:1000\r\nULa:250\r\nOut:1\r\n"));
    EXPECT_TRUE(t.contains("\r\nSBr:714\r\n")); // 20 units of 28 per 1000
    // 28 Hershey units make 1000: x from the left bearing, y up from the descent.
    EXPECT_TRUE(t.contains("\r\nC_72:786,0,0\r\nC_72_0:143,1000;143,250\r\nC_72_1:643,1000;643,250\r\n"));
    EXPECT_TRUE(t.contains("\r\nC_46_0:179,250\r\n")); // repeated point written once
    EXPECT_TRUE(t.endsWith("END----:---\r\n"));
}
