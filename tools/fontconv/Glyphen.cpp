/*
 * Fills in the Latin-1 characters a stroke font lacks by composing them from glyphs it already
 * has, keeps a glyph's stroke count within MaxStriche, and writes a glyph table as Norlu font
 * text. Setzer first reads 'H' and 'x' to get the capital top, baseline, descender and x-height in
 * glyph units, where y grows downward. Each builder then writes one code into the shared table.
 * Builders return false when a needed glyph is absent, leaving the message in m_Fehler. NufText
 * scales every coordinate so the span from capital top to descender becomes 1000 font units.
 */
#include "Glyphen.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The design height in font units. The layout scales x by the text height per
// 1000 font units whatever the font's design height, so a font keeps its
// proportions only with a design height of 1000.
constexpr double Entwurfshoehe = 1000.0;

// Starts inverted so the first point sets both bounds; Leer stays true until a point is added. An
// empty box's MitteX is (1e9 - 1e9) / 2 = 0.
struct Box
{
    double MinX = 1e9, MaxX = -1e9, MinY = 1e9, MaxY = -1e9;
    bool Leer() const { return MinX > MaxX; }
    double MitteX() const { return (MinX + MaxX) / 2; }
    double MitteY() const { return (MinY + MaxY) / 2; }
};

// Bounds over every point of every stroke; with y growing downward, MinY is the top.
Box BoxVon(const std::vector<Strich> &st)
{
    Box b;
    for (const Strich &s : st)
        for (const QPointF &p : s) {
            b.MinX = std::min(b.MinX, p.x());
            b.MaxX = std::max(b.MaxX, p.x());
            b.MinY = std::min(b.MinY, p.y());
            b.MaxY = std::max(b.MaxY, p.y());
        }
    return b;
}

// Works on a copy, so the input strokes are left as they were.
std::vector<Strich> Abgebildet(const std::vector<Strich> &st, const std::function<QPointF(QPointF)> &f)
{
    std::vector<Strich> r = st;
    for (Strich &s : r)
        for (QPointF &p : s)
            p = f(p);
    return r;
}

std::vector<Strich> Verschoben(const std::vector<Strich> &st, double dx, double dy)
{
    return Abgebildet(st, [=](QPointF p) { return QPointF(p.x() + dx, p.y() + dy); });
}

// Scales each point's distance from um by f, so um itself stays put.
std::vector<Strich> Skaliert(const std::vector<Strich> &st, double f, QPointF um)
{
    return Abgebildet(st, [=](QPointF p) { return um + (p - um) * f; });
}

void Anhaengen(std::vector<Strich> &ziel, const std::vector<Strich> &dazu)
{
    ziel.insert(ziel.end(), dazu.begin(), dazu.end());
}

// Centre of the points near the top of a drawing: where an accent belongs,
// also on slanted faces.
double ObenMitteX(const std::vector<Strich> &st)
{
    const Box b = BoxVon(st);
    // Points within 2.5 units below the top count as the top. If st is empty this box stays empty
    // and the result is 0.
    Box oben;
    for (const Strich &s : st)
        for (const QPointF &p : s)
            if (p.y() <= b.MinY + 2.5) {
                oben.MinX = std::min(oben.MinX, p.x());
                oben.MaxX = std::max(oben.MaxX, p.x());
            }
    return oben.MitteX();
}

// Takes points from 2.5 above to 0.5 below the baseline. If none lie there, it falls back to the
// centre of the whole drawing.
double UntenMitteX(const std::vector<Strich> &st, double grundlinie)
{
    Box unten;
    for (const Strich &s : st)
        for (const QPointF &p : s)
            if (p.y() >= grundlinie - 2.5 && p.y() <= grundlinie + 0.5) {
                unten.MinX = std::min(unten.MinX, p.x());
                unten.MaxX = std::max(unten.MaxX, p.x());
            }
    return unten.Leer() ? BoxVon(st).MitteX() : unten.MitteX();
}

// n + 1 points, the last equal to the first, so the circle is closed. The sine is subtracted
// because y grows downward.
Strich Kreis(QPointF m, double r, int n)
{
    Strich s;
    for (int i = 0; i <= n; ++i) {
        const double w = 2 * M_PI * i / n;
        s.emplace_back(m.x() + r * std::cos(w), m.y() - r * std::sin(w));
    }
    return s;
}

enum class Akzent { Gravis, Akut, Zirkumflex, Tilde, Trema, Ring };

// All four are y values in glyph units growing downward, so Oben < XHoehe < Grund < Unten.
struct Metrik
{
    double Oben;   // top of the capitals
    double Grund;  // baseline
    double Unten;  // bottom of the descenders
    double XHoehe; // top of the lower-case letters
};

// Composes missing glyphs into m_Tab. m_Fehler holds the message of the latest glyph lookup that
// failed, so callers check it after Klein, which returns an empty glyph on failure.
class Setzer
{
public:
    Setzer(GlyphTabelle &tab, const Schnitt &schnitt) : m_Tab(tab), m_Schnitt(schnitt) {}

    bool Los(QString &fehler);

private:
    GlyphTabelle &m_Tab;
    const Schnitt &m_Schnitt;
    Metrik m_M{};
    QString m_Fehler;

    // A missing glyph, or one with no strokes, counts as absent. Only the space may be empty.
    const Glyph *G(QChar c)
    {
        auto it = m_Tab.find(c.unicode());
        if (it == m_Tab.end() || (it->second.Leer() && c != QChar(' '))) {
            m_Fehler = QString("the face has no glyph for '%1'").arg(c);
            return nullptr;
        }
        return &it->second;
    }

    // Shear of the face about the baseline, for signs drawn here.
    std::vector<Strich> Geneigt(const std::vector<Strich> &st) const
    {
        // Points on the baseline stay in place, and higher points shift by their height times
        // Schraeg. With Schraeg 0.2, a point 10 units above the baseline moves 2 units right.
        const double k = m_Schnitt.Schraeg;
        const double g = m_M.Grund;
        return Abgebildet(st, [=](QPointF p) { return QPointF(p.x() + (g - p.y()) * k, p.y()); });
    }

    // The face's '.' with the centre of its box moved to the origin, ready to be placed as a dot.
    std::vector<Strich> Punkt() { return BoxMitteAufNull(G('.')->Striche); }

    static std::vector<Strich> BoxMitteAufNull(const std::vector<Strich> &st)
    {
        const Box b = BoxVon(st);
        return Verschoben(st, -b.MitteX(), -b.MitteY());
    }

    // The accent centred on x = 0 with its foot at y = 0, h high.
    std::vector<Strich> AkzentStriche(Akzent a, double h, bool gross)
    {
        std::vector<Strich> st = EinfachAkzent(a, h, gross);
        // Single-stroke faces (Outline 0) and the diaeresis get one line. Other accents on outline
        // faces get a second line.
        if (m_Schnitt.Outline == 0 || a == Akzent::Trema)
            return st;
        // double-stroke faces: a second line beside the first
        if (a == Akzent::Ring)
            st.push_back(Kreis(QPointF(0, -h / 2), h * 0.55 - 0.8, 12));
        else
            Anhaengen(st, Verschoben(st, a == Akzent::Tilde ? 0 : 0.9, a == Akzent::Tilde ? 0.8 : 0));
        return st;
    }

    std::vector<Strich> EinfachAkzent(Akzent a, double h, bool gross)
    {
        switch (a) {
        // With h = 3 the acute runs from its foot (-1.2, 0) up to (1.5, -3); the grave is its
        // mirror image.
        case Akzent::Gravis: return {{{0.4 * h, 0}, {-0.5 * h, -h}}};
        case Akzent::Akut: return {{{-0.4 * h, 0}, {0.5 * h, -h}}};
        case Akzent::Zirkumflex: return {{{-0.9 * h, 0}, {0, -h}, {0.9 * h, 0}}};
        case Akzent::Tilde: {
            Strich s;
            for (int i = 0; i <= 8; ++i) {
                // Nine points from x = -1.2h to 1.2h, one sine wave h high: y = -h/2 at the ends
                // and centre, -h at x = -0.6h, and 0 at x = 0.6h.
                const double x = -1.2 * h + 2.4 * h * i / 8;
                s.emplace_back(x, -h / 2 - (h / 2) * std::sin(-x / (1.2 * h) * M_PI));
            }
            return {s};
        }
        case Akzent::Trema: {
            // The two dots sit 3 units either side of the centre for capitals and 2.5 for lower
            // case, at half the accent height.
            const double d = gross ? 3.0 : 2.5;
            std::vector<Strich> r = Verschoben(Punkt(), -d, -h / 2);
            Anhaengen(r, Verschoben(Punkt(), d, -h / 2));
            return r;
        }
        case Akzent::Ring: return {Kreis(QPointF(0, -h / 2), h * 0.55, 12)};
        }
        return {};
    }

    // Base letter with an accent above it.
    bool MitAkzent(int code, QChar basis, Akzent a)
    {
        const Glyph *b = G(basis);
        if (!b)
            return false;
        Glyph g = *b;
        const bool gross = basis.isUpper();
        // A stroke whose every point lies more than 0.5 above the x-height is removed, which takes
        // the dot off the i.
        if (basis == 'i') { // dotless i: drop what lies wholly above the x-height
            std::vector<Strich> ohne;
            for (const Strich &s : g.Striche) {
                const bool oben = std::all_of(s.begin(), s.end(), [&](QPointF p) { return p.y() < m_M.XHoehe - 0.5; });
                if (!oben)
                    ohne.push_back(s);
            }
            g.Striche = ohne;
        }
        // Capitals get an accent 2.5 high with a gap of 1.5; lower case gets 3 high with a gap of
        // 2.
        const double h = gross ? 2.5 : 3.0;
        const double luecke = gross ? 1.5 : 2.0;
        // The smaller y wins, so the accent clears whichever is higher: the letter's own top or
        // the capital or x-height line.
        const double oben = std::min(BoxVon(g.Striche).MinY, gross ? m_M.Oben : m_M.XHoehe);
        const double cx = ObenMitteX(g.Striche);
        // The accent's foot goes at oben - luecke. For a lower-case letter with oben = -5, the
        // foot is at -7 and the top at -10, centred over ObenMitteX.
        Anhaengen(g.Striche, Verschoben(AkzentStriche(a, h, gross), cx, oben - luecke));
        m_Tab[code] = g;
        return true;
    }

    // A hook from just right of x on the baseline down to 4.3 units below it, sheared with the
    // face.
    std::vector<Strich> Cedille(double x) const
    {
        const double y = m_M.Grund;
        return Geneigt({{{x + 0.5, y}, {x, y + 1.5}, {x + 1.5, y + 2}, {x + 2, y + 3}, {x + 1.5, y + 4}, {x, y + 4.3},
                         {x - 1, y + 4}}});
    }

    bool Kopie(int code, QChar von)
    {
        const Glyph *b = G(von);
        if (!b)
            return false;
        m_Tab[code] = *b;
        return true;
    }

    // Scales about (0, top of c), then moves the result so its top lands at oben. The horizontal
    // position shrinks toward x = 0.
    Glyph Klein(QChar c, double f, double oben)
    {
        // c scaled by f, its top at `oben`; bearings scaled alike.
        const Glyph *b = G(c);
        if (!b)
            return {};
        const Box bx = BoxVon(b->Striche);
        Glyph g;
        g.Striche = Verschoben(Skaliert(b->Striche, f, QPointF(0, bx.MinY)), 0, oben - bx.MinY);
        g.Links = b->Links * f;
        g.Rechts = b->Rechts * f;
        return g;
    }

    // Numerator and denominator are half size. The numerator's top is at the capital top, the
    // denominator's at halfway down to the baseline. Their centres are at x = -5 and 5, with a
    // slash from (-6, baseline) to (6, capital top) and bearings of ±12.
    bool Bruch(int code, QChar zaehler, QChar nenner)
    {
        const Glyph z = Klein(zaehler, 0.5, m_M.Oben);
        const Glyph n = Klein(nenner, 0.5, m_M.Grund - (m_M.Grund - m_M.Oben) * 0.5);
        if (!m_Fehler.isEmpty())
            return false;
        Glyph g;
        g.Links = -12;
        g.Rechts = 12;
        Anhaengen(g.Striche, Verschoben(z.Striche, -5 - BoxVon(z.Striche).MitteX(), 0));
        Anhaengen(g.Striche, Verschoben(n.Striche, 5 - BoxVon(n.Striche).MitteX(), 0));
        Anhaengen(g.Striche, Geneigt({{{-6, m_M.Grund}, {6, m_M.Oben}}}));
        m_Tab[code] = g;
        return true;
    }

    // '!' and '?' turned upside down, hanging a little below the baseline.
    bool Umgedreht(int code, QChar von)
    {
        const Glyph *b = G(von);
        if (!b)
            return false;
        const Box bx = BoxVon(b->Striche);
        const double cx = bx.MitteX();
        const double summe = m_M.Oben + m_M.Grund;
        const double tief = von == '?' ? (m_M.Unten - m_M.Grund) * 0.6 : 0;
        Glyph g = *b;
        // Mirrored about the box's centre x and about the line halfway between capital top and
        // baseline, since y maps to Oben + Grund - y. With Oben -12 and Grund 9, the top at -12
        // lands on 9. The '?' is lowered further by 0.6 of the descender depth.
        g.Striche = Abgebildet(b->Striche, [=](QPointF p) { return QPointF(2 * cx - p.x(), summe - p.y() + tief); });
        m_Tab[code] = g;
        return true;
    }

    bool Ligatur(int code, QChar links, QChar rechts, double ueberlapp)
    {
        const Glyph *a = G(links);
        const Glyph *e = G(rechts);
        if (!a || !e)
            return false;
        const Box ba = BoxVon(a->Striche);
        const Box be = BoxVon(e->Striche);
        // The right glyph is moved so its left edge lies ueberlapp units left of the left glyph's
        // right edge. The right bearing moves with it.
        const double dx = ba.MaxX - ueberlapp - be.MinX;
        Glyph g = *a;
        Anhaengen(g.Striche, Verschoben(e->Striche, dx, 0));
        g.Rechts = e->Rechts + dx;
        m_Tab[code] = g;
        return true;
    }

    // The callback gets the base glyph's box and returns the strokes to add to a copy of the base.
    bool MitStrich(int code, QChar basis, const std::function<std::vector<Strich>(const Box &)> &striche)
    {
        const Glyph *b = G(basis);
        if (!b)
            return false;
        Glyph g = *b;
        Anhaengen(g.Striche, striche(BoxVon(b->Striche)));
        m_Tab[code] = g;
        return true;
    }

    void Neu(int code, double links, double rechts, const std::vector<Strich> &st)
    {
        Glyph g;
        g.Links = links;
        g.Rechts = rechts;
        g.Striche = st;
        m_Tab[code] = g;
    }
};

bool Setzer::Los(QString &fehler)
{
    const Glyph *h = G('H');
    const Glyph *x = G('x');
    if (!h || !x) {
        fehler = m_Fehler;
        return false;
    }
    const Box bh = BoxVon(h->Striche);
    // The top of H is the capital line and its bottom is the baseline. The descender line lies a
    // third of the capital height below the baseline: H from -12 to 9 gives Unten = 16.
    m_M.Oben = bh.MinY;
    m_M.Grund = bh.MaxY;
    m_M.Unten = m_M.Grund + (m_M.Grund - m_M.Oben) / 3;
    m_M.XHoehe = BoxVon(x->Striche).MinY;
    // Halfway between x-height and baseline, used to centre signs on the lower-case letters.
    const double mitte = (m_M.XHoehe + m_M.Grund) / 2;

    struct Akz
    {
        int Code;
        char Basis;
        Akzent A;
    };
    // Each code is the Latin-1 code point of the accented letter built from Basis.
    static const Akz akzente[] = {
        {192, 'A', Akzent::Gravis}, {193, 'A', Akzent::Akut}, {194, 'A', Akzent::Zirkumflex},
        {195, 'A', Akzent::Tilde}, {196, 'A', Akzent::Trema}, {197, 'A', Akzent::Ring},
        {200, 'E', Akzent::Gravis}, {201, 'E', Akzent::Akut}, {202, 'E', Akzent::Zirkumflex},
        {203, 'E', Akzent::Trema}, {204, 'I', Akzent::Gravis}, {205, 'I', Akzent::Akut},
        {206, 'I', Akzent::Zirkumflex}, {207, 'I', Akzent::Trema}, {209, 'N', Akzent::Tilde},
        {210, 'O', Akzent::Gravis}, {211, 'O', Akzent::Akut}, {212, 'O', Akzent::Zirkumflex},
        {213, 'O', Akzent::Tilde}, {214, 'O', Akzent::Trema}, {217, 'U', Akzent::Gravis},
        {218, 'U', Akzent::Akut}, {219, 'U', Akzent::Zirkumflex}, {220, 'U', Akzent::Trema},
        {221, 'Y', Akzent::Akut}, {224, 'a', Akzent::Gravis}, {225, 'a', Akzent::Akut},
        {226, 'a', Akzent::Zirkumflex}, {227, 'a', Akzent::Tilde}, {228, 'a', Akzent::Trema},
        {229, 'a', Akzent::Ring}, {232, 'e', Akzent::Gravis}, {233, 'e', Akzent::Akut},
        {234, 'e', Akzent::Zirkumflex}, {235, 'e', Akzent::Trema}, {236, 'i', Akzent::Gravis},
        {237, 'i', Akzent::Akut}, {238, 'i', Akzent::Zirkumflex}, {239, 'i', Akzent::Trema},
        {241, 'n', Akzent::Tilde}, {242, 'o', Akzent::Gravis}, {243, 'o', Akzent::Akut},
        {244, 'o', Akzent::Zirkumflex}, {245, 'o', Akzent::Tilde}, {246, 'o', Akzent::Trema},
        {249, 'u', Akzent::Gravis}, {250, 'u', Akzent::Akut}, {251, 'u', Akzent::Zirkumflex},
        {252, 'u', Akzent::Trema}, {253, 'y', Akzent::Akut}, {255, 'y', Akzent::Trema},
    };
    bool ok = true;
    // Because of the &&, no further builder is called once one has failed.
    for (const Akz &a : akzente)
        ok = ok && MitAkzent(a.Code, QChar(a.Basis), a.A);

    ok = ok && Kopie(160, ' ') && Kopie(173, '-');
    ok = ok && Umgedreht(161, '!') && Umgedreht(191, '?');
    ok = ok && MitStrich(162, 'c', [&](const Box &b) {
        return Geneigt({{{b.MitteX(), m_M.XHoehe - 2}, {b.MitteX(), m_M.Grund + 2}}});
    });
    if (ok) { // pound: a stem curling over at the top, a foot along the baseline, a bar
        // Drawn in fixed glyph units around x = 0, from the capital top to the baseline.
        const double o = m_M.Oben, g = m_M.Grund;
        Neu(163, -10, 10,
            Geneigt({{{6, o + 3}, {5, o + 1}, {3, o}, {1, o}, {-1, o + 1}, {-2, o + 3}, {-2, g - 5}, {-3, g - 2}, {-4, g - 1},
                      {-6, g}, {7, g}},
                     {{-6, mitte - 4}, {3, mitte - 4}}}));
    }
    ok = ok && MitStrich(165, 'Y', [&](const Box &b) {
        // Two bars around the centre of the Y's foot, at 1 and 4 units below the middle of its
        // box.
        const double cx = UntenMitteX(G('Y')->Striche, m_M.Grund);
        const double m = (b.MinY + b.MaxY) / 2;
        return Geneigt({{{cx - 5, m + 1}, {cx + 5, m + 1}}, {{cx - 5, m + 4}, {cx + 5, m + 4}}});
    });
    if (ok)
        Neu(166, -4, 4, Geneigt({{{0, m_M.Oben}, {0, mitte - 3}}, {{0, mitte + 1}, {0, m_M.Unten - 2}}}));
    // Unlike the chained builders, this runs even after an earlier failure and then sets ok to
    // false itself.
    if (const Glyph *s = G('s')) { // section sign: two s, one above the other
        Glyph g = *s;
        Anhaengen(g.Striche, Verschoben(s->Striche, 0, -(m_M.Grund - m_M.XHoehe) / 2));
        m_Tab[167] = g;
    } else
        ok = false;
    if (ok) {
        // Spacing diacritics: diaeresis (168) at the x-height, acute (180), macron (175), cedilla
        // (184) and degree sign (176).
        Neu(168, -5, 5, Verschoben(AkzentStriche(Akzent::Trema, 3, false), 0, m_M.XHoehe - 2));
        Neu(180, -5, 5, Verschoben(AkzentStriche(Akzent::Akut, 3, false), 0, m_M.Oben + 4));
        Neu(175, -6, 6, {{{-4, m_M.Oben - 1}, {4, m_M.Oben - 1}}});
        Neu(184, -5, 5, Cedille(-1));
        Neu(176, -6, 6, {Kreis(QPointF(0, m_M.Oben + 3), 2.5, 12)});
    }
    // A circle of radius 10.5 around the middle between capital top and baseline, with the
    // half-size letter centred inside it.
    auto kreisMit = [&](int code, QChar c) {
        const double m = (m_M.Oben + m_M.Grund) / 2;
        const Glyph *b = G(c);
        if (!b)
            return false;
        const Box bb = BoxVon(b->Striche);
        std::vector<Strich> st{Kreis(QPointF(0, m), 10.5, 24)};
        Anhaengen(st, Verschoben(Skaliert(b->Striche, 0.5, QPointF(bb.MitteX(), bb.MitteY())), -bb.MitteX(), m - bb.MitteY()));
        Neu(code, -13, 13, st);
        return true;
    };
    ok = ok && kreisMit(169, 'C') && kreisMit(174, 'R');
    // A 0.6-size letter raised to the capital top, with a bar 2 units below it.
    auto hochMitStrich = [&](int code, QChar c) {
        Glyph g = Klein(c, 0.6, m_M.Oben);
        if (!m_Fehler.isEmpty())
            return false;
        const Box b = BoxVon(g.Striche);
        Anhaengen(g.Striche, Geneigt({{{b.MinX, b.MaxY + 2}, {b.MaxX, b.MaxY + 2}}}));
        m_Tab[code] = g;
        return true;
    };
    ok = ok && hochMitStrich(170, 'a') && hochMitStrich(186, 'o');
    if (ok) {
        Neu(171, -6, 6,
            Geneigt({{{-0.5, mitte - 3.5}, {-3.5, mitte}, {-0.5, mitte + 3.5}},
                     {{3.5, mitte - 3.5}, {0.5, mitte}, {3.5, mitte + 3.5}}}));
        Neu(187, -6, 6,
            Geneigt({{{0.5, mitte - 3.5}, {3.5, mitte}, {0.5, mitte + 3.5}},
                     {{-3.5, mitte - 3.5}, {-0.5, mitte}, {-3.5, mitte + 3.5}}}));
    }
    if (const Glyph *minus = G('-')) {
        const Box b = BoxVon(minus->Striche);
        const double y = b.MitteY();
        // The not sign is the minus line with a 4-unit drop at its right end. The division sign
        // (247) is the minus with dots 4 above and below its centre.
        Neu(172, minus->Links, minus->Rechts, {{{b.MinX, y}, {b.MaxX, y}, {b.MaxX, y + 4}}});
        std::vector<Strich> st = minus->Striche;
        Anhaengen(st, Verschoben(Punkt(), b.MitteX(), y - 4));
        Anhaengen(st, Verschoben(Punkt(), b.MitteX(), y + 4));
        Neu(247, minus->Links, minus->Rechts, st);
    } else
        ok = false;
    if (const Glyph *plus = G('+')) {
        const Box b = BoxVon(plus->Striche);
        std::vector<Strich> st = Skaliert(plus->Striche, 0.8, QPointF(b.MitteX(), b.MitteY()));
        const Box k = BoxVon(st);
        // The plus at 0.8 size is moved so its bottom is 3 units above the baseline, with a bar on
        // the baseline. The multiplication sign (215) is an X whose half-arm is 0.3 of the plus's
        // height.
        st = Verschoben(st, 0, m_M.Grund - 3 - k.MaxY);
        Anhaengen(st, {{{k.MinX, m_M.Grund}, {k.MaxX, m_M.Grund}}});
        Neu(177, plus->Links, plus->Rechts, st);
        const double a = (b.MaxY - b.MinY) * 0.3;
        const QPointF c(b.MitteX(), b.MitteY());
        Neu(215, plus->Links, plus->Rechts,
            {{{c.x() - a, c.y() - a}, {c.x() + a, c.y() + a}}, {{c.x() - a, c.y() + a}, {c.x() + a, c.y() - a}}});
    } else
        ok = false;
    if (ok) {
        // Superscript digits at 0.6 size, topped at the capital line. A missing digit shows up
        // only in m_Fehler.
        Glyph g1 = Klein('1', 0.6, m_M.Oben), g2 = Klein('2', 0.6, m_M.Oben), g3 = Klein('3', 0.6, m_M.Oben);
        m_Tab[185] = g1;
        m_Tab[178] = g2;
        m_Tab[179] = g3;
        ok = m_Fehler.isEmpty();
    }
    ok = ok && MitStrich(181, 'u', [&](const Box &b) {
        // micro: the u's left stem runs down to the descender
        // The stem is the leftmost top point with more of the letter below it
        // along the slant (so not the end of a serif); any leftmost top point else.
        std::vector<QPointF> alle;
        for (const Strich &s : G('u')->Striche)
            alle.insert(alle.end(), s.begin(), s.end());
        QPointF links(1e9, 0), stamm(1e9, 0);
        for (const QPointF &p : alle) {
            if (p.y() > b.MinY + 1.5)
                continue;
            if (p.x() < links.x())
                links = p;
            const bool darunter = std::any_of(alle.begin(), alle.end(), [&](QPointF q) {
                const double x = p.x() - (q.y() - p.y()) * m_Schnitt.Schraeg; // along the face's slant
                return std::abs(q.x() - x) < 0.5 && q.y() > p.y() + 5;
            });
            if (darunter && p.x() < stamm.x())
                stamm = p;
        }
        if (stamm.x() < 1e9)
            links = stamm;
        const double unten = m_M.Unten;
        // The stem runs along the face's slant from the chosen top point down to the descender
        // line.
        return std::vector<Strich>{{links, {links.x() - (unten - links.y()) * m_Schnitt.Schraeg, unten}}};
    });
    if (const Glyph *p = G('.')) {
        const Box b = BoxVon(p->Striche);
        // The period's centre is moved to 1.5 units above mitte.
        Neu(183, p->Links, p->Rechts, Verschoben(p->Striche, 0, mitte - 1.5 - b.MitteY()));
    } else
        ok = false;
    ok = ok && Bruch(188, '1', '4') && Bruch(189, '1', '2') && Bruch(190, '3', '4');
    // AE overlaps its two letters by 3 units and ae by 1.
    ok = ok && Ligatur(198, 'A', 'E', 3) && Ligatur(230, 'a', 'e', 1);
    ok = ok && MitStrich(199, 'C', [&](const Box &) { return Cedille(UntenMitteX(G('C')->Striche, m_M.Grund)); });
    ok = ok && MitStrich(231, 'c', [&](const Box &) { return Cedille(UntenMitteX(G('c')->Striche, m_M.Grund)); });
    ok = ok && MitStrich(208, 'D', [&](const Box &b) {
        const double m = (m_M.Oben + m_M.Grund) / 2;
        return Geneigt({{{b.MinX - 2, m}, {b.MinX + 5, m}}});
    });
    ok = ok && MitStrich(216, 'O', [&](const Box &b) {
        // A slash from 1 unit beyond the bottom left of the box to 1 unit beyond its top right.
        return std::vector<Strich>{{{b.MinX - 1, b.MaxY + 1}, {b.MaxX + 1, b.MinY - 1}}};
    });
    ok = ok && MitStrich(248, 'o', [&](const Box &b) {
        return std::vector<Strich>{{{b.MinX - 1, b.MaxY + 1}, {b.MaxX + 1, b.MinY - 1}}};
    });
    if (ok) { // sharp s: a tall stem arching into two bowls, one stroke
        const double o = m_M.Oben, g = m_M.Grund;
        Neu(223, -9, 9,
            Geneigt({{{-6, g}, {-6, o + 6}, {-5, o + 2}, {-3, o}, {0, o}, {2, o + 1}, {3, o + 3}, {3, o + 5}, {2, o + 7},
                      {0, o + 8}, {-1, o + 8}, {2, o + 8.5}, {4, o + 10}, {5, o + 12}, {5, o + 15}, {4, o + 18},
                      {2, o + 19.5}, {0, o + 21}, {-2, o + 21}}}));
        // m_Tab[223] was just written by Neu above, so the extra stroke goes onto the new glyph.
        if (m_Schnitt.Outline != 0) // double-stroke faces: the stem doubled
            m_Tab[223].Striche.push_back(Geneigt({{{-5, g}, {-5, o + 6}, {-4, o + 2.5}, {-3, o + 1}}})[0]);
    }
    if (!ok) {
        // A builder that failed without a glyph lookup failing leaves m_Fehler empty, hence the
        // general message.
        fehler = m_Fehler.isEmpty() ? QString("composition failed") : m_Fehler;
        return false;
    }
    return true;
}

// Points count as equal within 1e-6 on each axis.
bool Gleich(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6; }

} // namespace

bool LateinErgaenzen(GlyphTabelle &tab, const Schnitt &schnitt, QString &fehler)
{
    Setzer s(tab, schnitt);
    return s.Los(fehler);
}

// While there are more than MaxStriche strokes, joins two strokes that share an end point and
// keeps the shared point once. Each join removes one stroke. The case of a's front meeting b's
// back is covered when the pair is tried the other way round. Returns false as soon as no pair can
// be joined.
bool StricheBegrenzen(Glyph &g)
{
    auto &st = g.Striche;
    while (static_cast<int>(st.size()) > MaxStriche) {
        bool verbunden = false;
        for (size_t i = 0; i < st.size() && !verbunden; ++i)
            for (size_t j = 0; j < st.size() && !verbunden; ++j) {
                if (i == j)
                    continue;
                Strich a = st[i];
                Strich b = st[j];
                if (Gleich(a.back(), b.front())) {
                } else if (Gleich(a.back(), b.back())) {
                    std::reverse(b.begin(), b.end());
                } else if (Gleich(a.front(), b.front())) {
                    std::reverse(a.begin(), a.end());
                } else
                    continue;
                a.insert(a.end(), b.begin() + 1, b.end());
                st[i] = a;
                st.erase(st.begin() + static_cast<std::ptrdiff_t>(j));
                verbunden = true;
            }
        if (!verbunden)
            return false;
    }
    return true;
}

// Needs 'H' and '0' in the table. H gives the metrics as in Setzer::Los.
QByteArray NufText(const GlyphTabelle &tab, const Schnitt &schnitt)
{
    const Glyph &h = tab.at('H');
    const Box bh = BoxVon(h.Striche);
    const double oben = bh.MinY, grund = bh.MaxY;
    const double unten = grund + (grund - oben) / 3;
    // With H from -12 to 9 and Unten 16, the span is 28, so Einheit is about 35.71 and the capital
    // height of 21 becomes 750.
    const double Einheit = Entwurfshoehe / (unten - oben); // font units per Hershey unit
    auto zahl = [](double v) { return QByteArray::number(qRound(v)); };

    QByteArray t;
    auto zeile = [&](const QByteArray &k, const QByteArray &v) { t += k + ':' + v + "\r\n"; };
    zeile("Norlu_Font", "---");
    const Glyph &null = tab.at('0');
    // SBr is the advance width of '0', SHo the design height and ULa the descender depth, all in
    // font units.
    zeile("SBr", zahl((null.Rechts - null.Links) * Einheit));
    zeile("SHo", zahl((unten - oben) * Einheit));
    zeile("ULa", zahl((unten - grund) * Einheit));
    zeile("Out", QByteArray::number(schnitt.Outline));
    for (const auto &[code, g] : tab) {
        // Only codes 32 to 255 are written; anything else in the table is skipped.
        if (code < 32 || code > 255)
            continue;
        const QByteArray c = "C_" + QByteArray::number(code);
        zeile(c, zahl((g.Rechts - g.Links) * Einheit) + ",0,0");
        int s = 0;
        for (const Strich &st : g.Striche) {
            QByteArray v;
            QPoint letzter(INT_MIN, INT_MIN);
            for (const QPointF &p : st) {
                // x is measured from the left bearing, and y is flipped to grow upward from the
                // descender line.
                const QPoint q(qRound((p.x() - g.Links) * Einheit), qRound((unten - p.y()) * Einheit));
                // Consecutive points that round to the same font unit are written once. letzter
                // starts at INT_MIN, so the first point is always kept.
                if (q == letzter)
                    continue;
                if (!v.isEmpty())
                    v += ';';
                v += QByteArray::number(q.x()) + ',' + QByteArray::number(q.y());
                letzter = q;
            }
            // One line per stroke, keyed C_<code>_<index> counting from 0.
            zeile(c + '_' + QByteArray::number(s++), v);
        }
    }
    zeile("END----", "---");
    return t;
}
