// Draws the program's pictures with QPainter:
//   IconsGross.png  large icons, columns 27 pixels apart. Row 0 (y 0) the
//                   normal look in 26 x 24, row 1 (y 25) the disabled look;
//                   the sketch pictures of rows 5 and 6 (26 x 26 at y 135, 162).
//   IconsKlein.png  small icons 16 x 17, columns 17 apart, rows at y 0 and 18.
//   Farbtabelle.png the 2 x 13 colour cells of the tool colour picker.
// Usage: norlu_icons <folder>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Background of every icon cell and sheet; Ausgegraut fades toward the same grey value, 0xE0.
const QColor Flaeche(0xE0, 0xE0, 0xE0);
const QColor Tinte(0x20, 0x20, 0x20);
const QColor Blau(0x00, 0x80, 0xFF);
const QColor Rot(0xF8, 0x18, 0x18);
const QColor Gruen(0x00, 0x99, 0x00);
const QColor Grau(0x80, 0x80, 0x80);
const QColor Hell(0xC0, 0xC0, 0xC0);

using Maler = std::function<void(QPainter &)>;

// Round caps and joins keep short strokes and polyline corners smooth at icon size.
QPen Stift(const QColor &c, double w = 1.5, Qt::PenStyle s = Qt::SolidLine)
{
    QPen p(c, w, s, Qt::RoundCap, Qt::RoundJoin);
    return p;
}

// Draws a shaft from a to b and a filled triangular head at b. The head's two sides leave b at
// ±0.5 rad around the reversed direction, with length kopf. For a=(20,7), b=(5,7), wk is π, so one
// corner is at about (8.5, 5.1). The brush is reset so later shapes stay unfilled.
void Pfeil(QPainter &p, QPointF a, QPointF b, const QColor &c, double w = 1.5, double kopf = 4)
{
    p.setPen(Stift(c, w));
    p.drawLine(a, b);
    const double wk = std::atan2(b.y() - a.y(), b.x() - a.x());
    QPolygonF spitze;
    spitze << b << QPointF(b.x() - kopf * std::cos(wk - 0.5), b.y() - kopf * std::sin(wk - 0.5))
           << QPointF(b.x() - kopf * std::cos(wk + 0.5), b.y() - kopf * std::sin(wk + 0.5));
    p.setBrush(c);
    p.drawPolygon(spitze);
    p.setBrush(Qt::NoBrush);
}

// A filled area without an outline.
void Gefuellt(QPainter &p, QRectF r, const QColor &c)
{
    // NoPen leaves the area without a border; the brush is cleared afterwards for later calls.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

// Material beside its edge, the offset line dashed, an arrow to the edge.
void KanteMitVersatz(QPainter &p, QRectF stoff, QLineF kante, QLineF versatz, QPointF von, QPointF bis)
{
    // Drawn in order: grey material, dark edge line, dashed blue offset line, then a small red
    // arrow from von to bis on top.
    Gefuellt(p, stoff, Hell);
    p.setPen(Stift(Tinte, 1.5));
    p.drawLine(kante);
    p.setPen(Stift(Blau, 1, Qt::DashLine));
    p.drawLine(versatz);
    Pfeil(p, von, bis, Rot, 1, 3);
}

// A filled rectangle with a 1-pixel border in rand.
void Kasten(QPainter &p, QRectF r, const QColor &fuell, const QColor &rand = Tinte)
{
    p.setPen(Stift(rand, 1));
    p.setBrush(fuell);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

// Sets a fresh font on each call, so size, weight and slant never carry over between calls. The
// text is centred in r.
void Text(QPainter &p, QRectF r, const QString &t, int px, bool fett = false, bool kursiv = false,
          const QColor &c = Tinte)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(fett);
    f.setItalic(kursiv);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

// A fixed zigzag shared by icons 10, 11 and 12; their marks sit on its vertices (9,8) and (17,14).
void Polylinie(QPainter &p, const QColor &c = Tinte, double w = 1.5)
{
    p.setPen(Stift(c, w));
    QPolygonF z;
    z << QPointF(3, 19) << QPointF(9, 8) << QPointF(17, 14) << QPointF(23, 5);
    p.drawPolyline(z);
}

// A filled disc of radius r with no outline.
void Punkt(QPainter &p, QPointF m, const QColor &c, double r = 2.2)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(m, r, r);
    p.setBrush(Qt::NoBrush);
}

// An X whose arms reach r in each direction from m.
void Kreuz(QPainter &p, QPointF m, double r, const QColor &c = Rot)
{
    p.setPen(Stift(c, 2));
    p.drawLine(m + QPointF(-r, -r), m + QPointF(r, r));
    p.drawLine(m + QPointF(-r, r), m + QPointF(r, -r));
}

// Bold 10-pixel text centred in the lower half of a 26-wide cell, y 12 to 24.
void Zahlen(QPainter &p, const QString &t, const QColor &c = Blau)
{
    Text(p, QRectF(0, 12, 26, 12), t, 10, true, false, c);
}

// A letter stroke (grey bar) with the cutter track inside, on or outside it.
void TextLage(QPainter &p, int lage, double hoehe)
{
    // The grey bar is 10 wide and spans y 3 to hoehe-3. The track is inset by 2.5 for lage<0,
    // outset by 2.5 for lage>0, and on the edge for 0. For hoehe 24 and lage -1 the track is
    // (10.5, 5.5, 5, 13).
    const QRectF glyph(8, 3, 10, hoehe - 6);
    Gefuellt(p, glyph, Hell);
    const double d = lage == 0 ? 0 : (lage < 0 ? 2.5 : -2.5);
    p.setPen(Stift(Blau, 1.5));
    p.drawRect(glyph.adjusted(d, d, -d, -d));
}

// Material top at y 8. The blue arrow descends 11 pixels while moving 11*steigung to the right,
// capped at x 22. Steigung 0 is a straight plunge, 0.466 ends near x 9.1, 1.0 at x 15 and 1.6 at
// 21.6. A flat line then runs along the bottom.
void Eintauchen(QPainter &p, double steigung)
{
    p.setPen(Stift(Grau, 1));
    p.drawLine(QPointF(1, 8), QPointF(25, 8));
    p.setBrush(QColor(0xF0, 0xE0, 0xC0));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(1, 8, 24, 14));
    p.setBrush(Qt::NoBrush);
    const double tiefe = 11;
    const double x0 = 4;
    const double x1 = steigung <= 0 ? x0 : std::min(22.0, x0 + tiefe * steigung);
    p.setPen(Stift(Tinte, 1.5));
    p.drawLine(QPointF(x0, 3), QPointF(x0, 8));
    Pfeil(p, QPointF(x0, 8), QPointF(x1, 8 + tiefe), Blau);
    if (x1 < 23)
        p.drawLine(QPointF(x1, 8 + tiefe), QPointF(24, 8 + tiefe));
}

// art selects the picture: 0 is an empty frame, 1 fully hatched, 2 hatched around a round island,
// 3 the same with a plus in the island, 4 only a hatched circle, and 5 a spiral.
void Tasche(QPainter &p, int art)
{
    const QRectF aussen(3, 3, 20, 18);
    if (art == 5) {
        // save/restore limits the clip to the spiral so the frame after it is drawn unclipped.
        p.save();
        p.setClipRect(aussen);
        p.setPen(Stift(Blau, 1.3));
        QPainterPath s;
        const QPointF m(13, 12);
        s.moveTo(m);
        // 46 steps of 0.35 rad with radius 0.55 times the angle; the last point is at about 16.1
        // rad and radius 8.9. The vertical is squeezed to 0.95.
        for (int i = 1; i <= 46; ++i) {
            const double w = i * 0.35;
            const double r = w * 0.55;
            s.lineTo(m.x() + r * std::cos(w), m.y() + r * std::sin(w) * 0.95);
        }
        p.drawPath(s);
        p.restore();
        p.setPen(Stift(Tinte, 1));
        p.drawRect(aussen);
        return;
    }
    if (art >= 1) {
        p.save();
        QPainterPath feld;
        feld.addRect(aussen);
        if (art == 2 || art == 3) {
            QPainterPath insel;
            insel.addEllipse(QRectF(9, 8, 8, 8));
            feld = feld.subtracted(insel);
        }
        if (art == 4) {
            feld = QPainterPath();
            feld.addEllipse(QRectF(7, 6, 12, 12));
        }
        p.setClipPath(feld);
        p.setPen(Stift(Blau, 1));
        for (int k = -24; k < 30; k += 4)
            p.drawLine(QPointF(k, 24), QPointF(k + 24, 0));
        p.restore();
    }
    p.setPen(Stift(Tinte, 1));
    p.drawRect(aussen);
    // The island or circle outline is drawn after the hatching so it stays crisp on top.
    if (art == 2 || art == 3 || art == 4)
        p.drawEllipse(art == 4 ? QRectF(7, 6, 12, 12) : QRectF(9, 8, 8, 8));
    if (art == 3)
        Text(p, QRectF(9, 8, 8, 8), QStringLiteral("+"), 9, true);
}

// Red body for the locked state, green for the open one. Locked has both shackle legs down to the
// body at x 8 and 18. Open starts the shackle at x 18 and arcs off to the right.
void Schloss(QPainter &p, bool zu)
{
    const QColor c = zu ? Rot : Gruen;
    p.setPen(Stift(Tinte, 2));
    QPainterPath buegel;
    if (zu) {
        buegel.moveTo(8, 11);
        buegel.lineTo(8, 7);
        // arcTo angles are in degrees, counter-clockwise positive; 180 to -180 sweeps over the top
        // from the left leg to the right.
        buegel.arcTo(QRectF(8, 2, 10, 10), 180, -180);
        buegel.lineTo(18, 11);
    } else {
        buegel.moveTo(18, 11);
        buegel.lineTo(18, 7);
        buegel.arcTo(QRectF(18, 2, 10, 10), 180, -180);
    }
    p.drawPath(buegel);
    Kasten(p, QRectF(5, 11, 16, 10), c);
    Punkt(p, QPointF(13, 15.5), Tinte, 1.5);
}

// The body is h-4 tall, 20 for the toolbar icon and 22 for the sketch picture. The left button is
// filled blue.
void Maus(QPainter &p, double h)
{
    const QRectF koerper(7, 2, 12, h - 4);
    p.setPen(Stift(Tinte, 1.3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(koerper, 6, 6);
    p.drawLine(QPointF(13, 2), QPointF(13, 9));
    p.drawLine(QPointF(7, 9), QPointF(19, 9));
    p.setBrush(Blau);
    p.drawRect(QRectF(7.5, 3, 5, 6));
    p.setBrush(Qt::NoBrush);
}

// Two rows of five keys and a space bar inside a white box.
void Tastatur(QPainter &p)
{
    Kasten(p, QRectF(2, 7, 22, 13), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Tinte);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            p.drawRect(QRectF(4 + c * 4, 9 + r * 4, 2, 2));
    p.drawRect(QRectF(7, 17, 12, 1.5));
    p.setBrush(Qt::NoBrush);
}

// A circular arrow with a filled blue head; linksrum selects anticlockwise.
void Richtung(QPainter &p, bool linksrum)
{
    // Three quarters and more of a circle; the head sits at the arc's end,
    // pointing up on the right side (anticlockwise) or on the left (clockwise).
    const QPointF m(13, 12);
    const double r = 7.5;
    p.setPen(Stift(Tinte, 1.6));
    const QRectF kreis(m.x() - r, m.y() - r, 2 * r, 2 * r);
    // drawArc takes sixteenths of a degree; a 290-degree sweep leaves a 70-degree gap at the top.
    if (linksrum)
        p.drawArc(kreis, 70 * 16, 290 * 16);
    else
        p.drawArc(kreis, 110 * 16, -290 * 16);
    const double x = linksrum ? m.x() + r : m.x() - r;
    QPolygonF kopf;
    kopf << QPointF(x, m.y() - 5) << QPointF(x - 3.5, m.y() + 0.5) << QPointF(x + 3.5, m.y() + 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Blau);
    p.drawPolygon(kopf);
    p.setBrush(Qt::NoBrush);
}

// The map key is the icon's column on the large sheet, at x 27*key. Column 50 has no entry and
// stays background colour.
std::map<int, Maler> GrosseIcons()
{
    std::map<int, Maler> m;
    m[0] = [](QPainter &p) { Pfeil(p, {20, 7}, {5, 7}, Tinte); Zahlen(p, "-1"); };
    m[1] = [](QPainter &p) { Pfeil(p, {6, 7}, {21, 7}, Tinte); Zahlen(p, "+1"); };
    m[2] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 2));
        p.drawLine(QPointF(4, 2), QPointF(4, 12));
        Pfeil(p, {21, 7}, {6, 7}, Tinte);
        Zahlen(p, "1");
    };
    m[3] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 2));
        p.drawLine(QPointF(22, 2), QPointF(22, 12));
        Pfeil(p, {5, 7}, {20, 7}, Tinte);
        Zahlen(p, "n");
    };
    m[4] = [](QPainter &p) {
        Kasten(p, QRectF(14, 5, 9, 9), Hell);
        Pfeil(p, {3, 9.5}, {12, 9.5}, Blau);
        Text(p, QRectF(0, 14, 13, 10), "1.", 9, true);
        Text(p, QRectF(13, 14, 13, 10), "2.", 9, true);
    };
    m[5] = [](QPainter &p) {
        Kasten(p, QRectF(3, 5, 9, 9), Hell);
        Pfeil(p, {23, 9.5}, {14, 9.5}, Blau);
        Text(p, QRectF(0, 14, 13, 10), "2.", 9, true);
        Text(p, QRectF(13, 14, 13, 10), "1.", 9, true);
    };
    m[6] = [](QPainter &p) {
        p.setPen(Stift(Blau, 1.2, Qt::DashLine));
        QPolygonF z;
        z << QPointF(4, 18) << QPointF(12, 5) << QPointF(15, 18) << QPointF(22, 6);
        p.drawPolyline(z);
        for (const QPointF &q : z)
            Punkt(p, q, Tinte, 2);
    };
    m[7] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 1));
        p.setBrush(Blau);
        p.drawEllipse(QRectF(3, 1, 20, 20));
        p.setBrush(Qt::NoBrush);
        Text(p, QRectF(3, 1, 20, 20), "?", 16, true, false, Qt::white);
    };
    // Shared drawing for icons 8 and 9, which differ only in the circle's position against the
    // grey line at x 18.
    auto buendig = [](QPainter &p, bool an) {
        p.setPen(Stift(Tinte, 2));
        p.drawLine(QPointF(2, 12), QPointF(18, 12));
        p.setPen(Stift(Grau, 1));
        p.drawLine(QPointF(18, 3), QPointF(18, 21));
        p.setPen(Stift(Blau, 1.3));
        p.drawEllipse(an ? QRectF(10, 8, 8, 8) : QRectF(14, 8, 8, 8));
    };
    m[8] = [buendig](QPainter &p) { buendig(p, false); };
    m[9] = [buendig](QPainter &p) { buendig(p, true); };
    m[10] = [](QPainter &p) {
        Polylinie(p);
        Punkt(p, {9, 8}, Rot, 2.8);
        Pfeil(p, {9, 8}, {9, 20}, Blau, 1.2, 3);
        Pfeil(p, {9, 8}, {2, 8}, Blau, 1.2, 3);
    };
    m[11] = [](QPainter &p) {
        Polylinie(p);
        Kreuz(p, {17, 14}, 3.5);
    };
    m[12] = [](QPainter &p) {
        Polylinie(p, Grau);
        Kreuz(p, {13, 12}, 7);
    };
    m[13] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 1.5));
        p.drawLine(QPointF(4, 19), QPointF(21, 5));
        Punkt(p, {4, 19}, Blau, 2.5);
        Punkt(p, {21, 5}, Blau, 2.5);
    };
    m[14] = [](QPainter &p) {
        p.setPen(Stift(Grau, 1, Qt::DotLine));
        p.drawPolyline(QPolygonF{{2, 20}, {6, 11}, {12, 16}});
        p.setPen(Stift(Tinte, 1.5));
        p.drawPolyline(QPolygonF{{12, 14}, {16, 5}, {22, 10}});
        Pfeil(p, {8, 15}, {15, 9}, Blau, 1.2, 3.5);
    };
    m[15] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 1.5));
        p.drawLine(QPointF(3, 19), QPointF(12, 10));
        p.drawLine(QPointF(14, 10), QPointF(23, 19));
        Punkt(p, {12, 10}, Grau);
        Punkt(p, {14, 10}, Grau);
        p.setPen(Stift(Blau, 1.5));
        p.drawArc(QRectF(10, 3, 6, 8), 0, 180 * 16);
    };
    m[16] = [](QPainter &p) { TextLage(p, 0, 24); };
    m[17] = [](QPainter &p) { TextLage(p, -1, 24); };
    m[18] = [](QPainter &p) { TextLage(p, 1, 24); };
    m[19] = [](QPainter &p) { Eintauchen(p, 0); };
    m[20] = [](QPainter &p) { Eintauchen(p, 0.466); };
    m[21] = [](QPainter &p) { Eintauchen(p, 1.0); };
    m[22] = [](QPainter &p) { Eintauchen(p, 1.6); };
    auto ecke = [](QPainter &p, bool rund) {
        p.setPen(Stift(Tinte, 2));
        QPainterPath z;
        z.moveTo(4, 21);
        if (rund) {
            z.lineTo(4, 12);
            z.arcTo(QRectF(4, 4, 16, 16), 180, -90);
            z.lineTo(22, 4);
        } else {
            z.lineTo(4, 4);
            z.lineTo(22, 4);
        }
        p.drawPath(z);
    };
    m[23] = [ecke](QPainter &p) { ecke(p, false); };
    m[24] = [ecke](QPainter &p) { ecke(p, true); };
    auto innen = [](QPainter &p, bool an) {
        Gefuellt(p, QRectF(3, 3, 20, 18), Hell);
        p.setPen(Stift(Tinte, 1.5));
        p.drawPolyline(QPolygonF{{3, 3}, {23, 3}});
        p.drawPolyline(QPolygonF{{23, 3}, {23, 21}});
        p.setPen(Stift(Blau, 1.3));
        p.drawEllipse(an ? QRectF(16, 4, 6, 6) : QRectF(13, 6, 8, 8));
        if (an) {
            p.setPen(Stift(Rot, 1.5));
            p.drawLine(QPointF(22, 4), QPointF(19.5, 6.5));
        }
    };
    m[25] = [innen](QPainter &p) { innen(p, false); };
    m[26] = [innen](QPainter &p) { innen(p, true); };
    m[27] = [](QPainter &p) { Richtung(p, true); };
    m[28] = [](QPainter &p) { Richtung(p, false); };
    // k is captured by value, so each of columns 29 to 34 keeps its own Tasche variant after the
    // loop ends.
    for (int k = 0; k <= 5; ++k)
        m[29 + k] = [k](QPainter &p) { Tasche(p, k); };
    m[35] = [](QPainter &p) {
        Kasten(p, QRectF(9, 2, 8, 7), Grau);
        p.setPen(Stift(Tinte, 1));
        p.setBrush(Hell);
        p.drawRect(QRectF(10, 9, 6, 12));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(10, 13), QPointF(16, 11));
        p.drawLine(QPointF(10, 17), QPointF(16, 15));
    };
    auto material = [](QPainter &p) {
        Gefuellt(p, QRectF(1, 5, 24, 17), QColor(0xF0, 0xE0, 0xC0));
        p.setPen(Stift(Grau, 1));
        p.drawLine(QPointF(1, 5), QPointF(25, 5));
    };
    m[36] = [material](QPainter &p) {
        material(p);
        Pfeil(p, {13, 5}, {13, 19}, Blau);
        p.setPen(Stift(Tinte, 1));
        p.drawLine(QPointF(8, 20), QPointF(18, 20));
    };
    m[37] = [material](QPainter &p) {
        material(p);
        p.setPen(Stift(Blau, 1.5));
        p.drawPolyline(QPolygonF{{3, 5}, {3, 10}, {11, 10}, {11, 15}, {18, 15}, {18, 20}, {24, 20}});
    };
    m[38] = [](QPainter &p) {
        p.setPen(Stift(Grau, 1));
        p.drawLine(QPointF(1, 14), QPointF(25, 14));
        p.setPen(Stift(Blau, 1.5, Qt::DashLine));
        p.drawLine(QPointF(13, 2), QPointF(13, 12));
        Pfeil(p, {13, 9}, {13, 13}, Blau);
        Text(p, QRectF(15, 14, 11, 10), "mm", 7);
    };
    m[39] = [](QPainter &p) {
        KanteMitVersatz(p, QRectF(3, 2, 10, 20), QLineF(13, 2, 13, 22), QLineF(17, 2, 17, 22), {20, 12},
                        {14.5, 12});
    };
    m[40] = [](QPainter &p) {
        KanteMitVersatz(p, QRectF(2, 14, 22, 8), QLineF(2, 14, 24, 14), QLineF(2, 10, 24, 10), {13, 4},
                        {13, 12.5});
    };
    m[41] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 1.5));
        p.drawArc(QRectF(3, 4, 20, 20), 0, 180 * 16);
        Pfeil(p, {13, 14}, {19, 7}, Rot, 1.5, 4);
        Text(p, QRectF(0, 15, 26, 9), "%", 8, true);
    };
    m[42] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 2));
        p.drawLine(QPointF(2, 16), QPointF(24, 16));
        p.setPen(Stift(Blau, 1.3));
        p.drawEllipse(QRectF(9, 6, 10, 10));
        Punkt(p, {14, 11}, Blau, 1.5);
    };
    auto perforation = [](QPainter &p) {
        p.setPen(Stift(Tinte, 2));
        for (int x = 2; x < 24; x += 6)
            p.drawLine(QPointF(x, 8), QPointF(x + 3, 8));
    };
    m[43] = [perforation](QPainter &p) {
        perforation(p);
        Pfeil(p, {8, 15}, {2, 15}, Blau, 1, 3);
        Pfeil(p, {11, 15}, {17, 15}, Blau, 1, 3);
        p.setPen(Stift(Grau, 1));
        p.drawLine(QPointF(2, 10), QPointF(2, 18));
        p.drawLine(QPointF(17, 10), QPointF(17, 18));
    };
    m[44] = [perforation](QPainter &p) {
        perforation(p);
        Pfeil(p, {21, 3}, {21, 20}, Blau, 1, 3);
        p.setPen(Stift(Grau, 1));
        p.drawLine(QPointF(2, 20), QPointF(24, 20));
    };
    m[45] = [](QPainter &p) { Schloss(p, false); };
    m[46] = [](QPainter &p) { Schloss(p, true); };
    m[47] = [](QPainter &p) {
        p.setPen(Stift(Blau, 1.5, Qt::DashLine));
        p.drawLine(QPointF(1, 12), QPointF(25, 12));
        Text(p, QRectF(0, 0, 12, 11), "Y", 10, true);
    };
    m[48] = [](QPainter &p) {
        p.setPen(Stift(Blau, 1.5, Qt::DashLine));
        p.drawLine(QPointF(13, 1), QPointF(13, 23));
        Text(p, QRectF(14, 0, 12, 11), "X", 10, true);
    };
    m[49] = [](QPainter &p) { Maus(p, 24); };
    m[51] = [](QPainter &p) {
        Kasten(p, QRectF(8, 1, 10, 8), Grau);
        p.setPen(Stift(Rot, 2));
        p.drawLine(QPointF(13, 9), QPointF(13, 18));
        p.setPen(Stift(Rot, 1));
        for (int k = 0; k < 8; ++k) {
            // Eight rays 45 degrees apart. The outer radius is 5 across and 4 down, so the burst
            // is slightly flattened.
            const double w = k * 3.141592654 / 4;
            p.drawLine(QPointF(13 + 2 * std::cos(w), 19 + 2 * std::sin(w)),
                       QPointF(13 + 5 * std::cos(w), 19 + 4 * std::sin(w)));
        }
    };
    return m;
}

// Pictures only the help sketches show, 26 x 26, by (column, row).
std::map<std::pair<int, int>, Maler> SkizzenIcons()
{
    std::map<std::pair<int, int>, Maler> m;
    m[{5, 5}] = [](QPainter &p) { TextLage(p, 0, 26); };
    m[{6, 5}] = [](QPainter &p) { TextLage(p, -1, 26); };
    m[{7, 5}] = [](QPainter &p) { TextLage(p, 1, 26); };
    m[{8, 6}] = [](QPainter &p) { Maus(p, 26); };
    m[{9, 6}] = [](QPainter &p) { Tastatur(p); };
    return m;
}

// Keys are columns on the small sheet, 17 pixels apart.
std::map<int, Maler> KleineIcons()
{
    std::map<int, Maler> m;
    // Returns a drawer that copies its arguments. With spiegel, the letter is mirrored about x 8
    // of the 16-wide cell.
    auto buchstabe = [](const QString &t, bool fett, bool kursiv, bool spiegel) {
        return [=](QPainter &p) {
            if (spiegel) {
                p.translate(16, 0);
                p.scale(-1, 1);
            }
            Text(p, QRectF(0, 0, 16, 17), t, 14, fett, kursiv);
        };
    };
    m[0] = buchstabe("A", false, false, false);
    m[1] = buchstabe("A", false, true, false);
    m[2] = buchstabe("B", false, false, false);
    m[3] = buchstabe("B", true, false, false);
    m[4] = buchstabe("F", true, false, false);
    m[5] = buchstabe("F", true, false, true);
    m[6] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 1.2));
        p.drawRect(QRectF(3.5, 3.5, 9, 10));
    };
    m[7] = [](QPainter &p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Tinte);
        p.drawRect(QRectF(3.5, 3.5, 9, 10));
    };
    return m;
}

// The icon in the normal look, in a picture of its cell size.
QImage Zeichne(const Maler &maler, int w, int h)
{
    // The background matches the sheet, so a cell blends in where the icon leaves it unpainted.
    QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Flaeche);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    maler(p);
    return bild;
}

// The disabled look: grey and faded toward the face colour.
QImage Ausgegraut(const QImage &bild)
{
    // Each pixel becomes an opaque grey v = (g + 2*0xE0)/3. Dark ink with g 32 gives 160, and the
    // background with g 224 stays 224.
    QImage grau = bild;
    for (int y = 0; y < grau.height(); ++y)
        for (int x = 0; x < grau.width(); ++x) {
            const QRgb c = grau.pixel(x, y);
            const int g = qGray(c);
            const int v = (g + 2 * 0xE0) / 3;
            grau.setPixel(x, y, qRgb(v, v, v));
        }
    return grau;
}

bool Schreiben(const QImage &bild, const QString &pfad)
{
    // The PNG format is given explicitly rather than taken from the file suffix.
    if (!bild.save(pfad, "PNG")) {
        std::fprintf(stderr, "norlu_icons: cannot write %s\n", qPrintable(pfad));
        return false;
    }
    return true;
}

// Each icon in its column of the sheet's top row, greyed out in the row below.
void NormalUndGrau(QPainter &p, const std::map<int, Maler> &icons, int spalte, int breite, int hoehe, int grauY)
{
    // Icon nr goes to x spalte*nr in row 0, and its greyed copy to the same x at y grauY.
    for (const auto &[nr, maler] : icons) {
        const QImage normal = Zeichne(maler, breite, hoehe);
        p.drawImage(spalte * nr, 0, normal);
        p.drawImage(spalte * nr, grauY, Ausgegraut(normal));
    }
}

QImage IconsGrossBogen()
{
    // 52 columns of 27 pixels and 7 rows of 27. Rows 0 and 1 hold the toolbar icons; the sketch
    // pictures fill rows 5 and 6.
    QImage bogen(27 * 52, 27 * 7, QImage::Format_ARGB32_Premultiplied);
    bogen.fill(Flaeche);
    QPainter p(&bogen);
    NormalUndGrau(p, GrosseIcons(), 27, 26, 24, 25);
    for (const auto &[zelle, maler] : SkizzenIcons())
        p.drawImage(27 * zelle.first, 27 * zelle.second, Zeichne(maler, 26, 26));
    return bogen;
}

QImage IconsKleinBogen()
{
    // Room for eight small icons, columns 0 to 7, in two rows of 18.
    QImage bogen(17 * 8, 18 * 2, QImage::Format_ARGB32_Premultiplied);
    bogen.fill(Flaeche);
    QPainter p(&bogen);
    NormalUndGrau(p, KleineIcons(), 17, 16, 17, 18);
    return bogen;
}

QImage FarbtabelleBild()
{
    static const QRgb oben[13] = {qRgb(255, 255, 0), qRgb(255, 153, 0), qRgb(255, 102, 0), qRgb(255, 51, 0),
                                  qRgb(192, 0, 0),   qRgb(153, 0, 0),   qRgb(255, 153, 255), qRgb(255, 102, 255),
                                  qRgb(255, 51, 255), qRgb(204, 51, 153), qRgb(255, 0, 204), qRgb(153, 0, 204),
                                  qRgb(102, 102, 153)};
    static const QRgb unten[13] = {qRgb(0, 255, 0),   qRgb(0, 204, 0),   qRgb(0, 153, 0),   qRgb(0, 102, 0),
                                   qRgb(0, 255, 153), qRgb(0, 204, 153), qRgb(0, 153, 153), qRgb(0, 255, 255),
                                   qRgb(0, 204, 255), qRgb(0, 153, 255), qRgb(0, 102, 255), qRgb(0, 51, 255),
                                   qRgb(112, 112, 112)};
    // 335 is a 5-pixel margin plus 13 cells of 25 plus 5; 60 is 5 plus 2 cells of 25 plus 5. oben
    // fills the first row and unten the second.
    QImage bild(335, 60, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&bild);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 13; ++i) {
            const int x = 5 + 25 * i;
            const int y = 5 + 25 * j;
            // A grey 25-pixel square with the colour in its inner 23, so each cell keeps a 1-pixel
            // grey border.
            p.fillRect(x, y, 25, 25, QColor(0x80, 0x80, 0x80));
            p.fillRect(x + 1, y + 1, 23, 23, QColor(j == 0 ? oben[i] : unten[i]));
        }
    return bild;
}

} // namespace

int main(int argc, char **argv)
{
    // QGuiApplication is needed before fonts can be used for QPainter text.
    QGuiApplication app(argc, argv);
    // A missing folder argument is a usage error, exit code 2, unlike failures to write, which
    // give 1.
    if (argc < 2) {
        std::fprintf(stderr, "usage: norlu_icons <folder>\n");
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(ordner.path())) {
        std::fprintf(stderr, "norlu_icons: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = Schreiben(IconsGrossBogen(), ordner.filePath("IconsGross.png"));
    // Schreiben is called before && ok, so each sheet is still written after an earlier failure,
    // and any failure gives exit code 1.
    ok = Schreiben(IconsKleinBogen(), ordner.filePath("IconsKlein.png")) && ok;
    ok = Schreiben(FarbtabelleBild(), ordner.filePath("Farbtabelle.png")) && ok;
    return ok ? 0 : 1;
}
