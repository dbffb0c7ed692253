// Properties of the offset tool path over generated contours: it keeps the
// tool radius to the contour, lies on the chosen side, and a closed contour
// gives a closed path.

#include "KonturGenerator.h"
#include "PfadFixture.h"

#include "common/Zahl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Truncation toward zero may bring a point this close beyond the exact offset.
constexpr double Toleranz = 3;

struct Punkt
{
    double x, y;
};

// Points along every line of a tool path and along its arcs.
std::vector<Punkt> Stichproben(const decltype(ClassPfad::CFB1) &bahn)
{
    std::vector<Punkt> r;
    for (const auto &lp : bahn) {
        const ClassLinie &l = *lp;
        for (int k = 0; k <= 8; ++k)
            r.push_back({l.A.X + (l.E.X - l.A.X) * k / 8.0, l.A.Y + (l.E.Y - l.A.Y) * k / 8.0});
        if (l.Bog)
            for (const auto &p : l.Bog->Pos)
                r.push_back({static_cast<double>(p.X), static_cast<double>(p.Y)});
    }
    return r;
}

void PruefeBahn(const ClassPfad &p, const decltype(ClassPfad::CFB1) &bahn, int32_t abstand,
                const std::vector<PosStruct> &kontur, bool geschlossen)
{
    ASSERT_EQ(bahn.size(), kontur.size() - 1);
    const bool aussen = geschlossen && ((p.WkzFrsPos == 1) == (p.FrsRichtung == -1));
    for (const auto &q : Stichproben(bahn)) {
        ASSERT_NE(q.x, KeinWert);
        ASSERT_NE(q.y, KeinWert);
        ASSERT_GE(AbstandZurKontur(q.x, q.y, kontur), abstand - Toleranz)
            << "point " << q.x << ", " << q.y;
        if (geschlossen) {
            ASSERT_EQ(Innen(q.x, q.y, kontur), !aussen) << "point " << q.x << ", " << q.y;
        }
    }
    // Every line lies on the chosen side of its own contour line.
    for (size_t i = 0; i < bahn.size(); ++i) {
        const ClassLinie &l = *bahn[i];
        const PosStruct &a = kontur[i], &b = kontur[i + 1];
        const double mx = (l.A.X + l.E.X) / 2.0, my = (l.A.Y + l.E.Y) / 2.0;
        const double kreuz = double(b.X - a.X) * (my - a.Y) - double(b.Y - a.Y) * (mx - a.X);
        if (a.X != b.X || a.Y != b.Y) {
            ASSERT_EQ(kreuz < 0, p.WkzFrsPos == 1) << "line " << i;
        }
    }
    // The path is continuous: a line ends where the next starts or its arc leads
    // there. Only the roughing path keeps its small step at a nearly straight
    // outer corner; the position list bridges it with a straight move.
    const size_t n = bahn.size();
    for (size_t i = 0; i < (geschlossen ? n : n - 1); ++i) {
        const ClassLinie &k = *p.CLin[i];
        if (&bahn == &p.CFB2 && k.EckTyp == p.WkzFrsPos && std::fabs(k.WinkelEcke) < 0.0349066)
            continue;
        const ClassLinie &l = *bahn[i];
        const PosStruct naechster = bahn[(i + 1) % n]->A;
        const PosStruct ende = l.Bog ? l.Bog->Pos.back() : l.E;
        ASSERT_LE(std::abs(ende.X - naechster.X), 1) << "junction " << i;
        ASSERT_LE(std::abs(ende.Y - naechster.Y), 1) << "junction " << i;
    }
}

// Offsets built corner by corner are exact only where every corner's crossing
// point lies within half of both lines beside it; elsewhere the offset lines of
// neighbouring corners overlap and no rule of the calculation keeps the radius.
bool LokalGueltig(const std::vector<PosStruct> &k, int32_t abstand, bool geschlossen)
{
    const size_t n = k.size() - 1;
    auto laenge = [&](size_t i) { return std::hypot(k[i + 1].X - k[i].X, k[i + 1].Y - k[i].Y); };
    auto winkel = [&](size_t i) { return std::atan2(k[i + 1].Y - k[i].Y, k[i + 1].X - k[i].X); };
    for (size_t i = 0; i < (geschlossen ? n : n - 1); ++i) {
        const size_t j = (i + 1) % n;
        double d = winkel(j) - winkel(i);
        d = std::remainder(d, 2 * std::acos(-1.0));
        const double reichweite = abstand * std::tan(std::fabs(d) / 2);
        if (reichweite > std::min(laenge(i), laenge(j)) / 2)
            return false;
    }
    return true;
}

} // namespace

TEST(KonturEigenschaften, VersatzBahnUeberZufallskonturen)
{
    std::mt19937 zufall(20261216);
    int geprueft = 0;
    int ausgelassen = 0;
    for (int lauf = 0; lauf < 160; ++lauf) {
        KonturParameter k;
        k.konvex = lauf % 2 == 0;
        k.geschlossen = lauf % 5 != 4;
        k.gegenUhr = (lauf / 2) % 2 == 0;
        const auto kontur = ZufallsKontur(zufall, k, 20000 * (lauf % 7), -15000 * (lauf % 3));
        for (int32_t seite : {1, -1}) {
            for (int32_t r : {500, 2000, 4000}) {
                for (int32_t xy : {0, 400}) {
                    SCOPED_TRACE(testing::Message() << "run " << lauf << " side " << seite
                                                    << " r " << r << " xy " << xy);
                    if (!LokalGueltig(kontur, r + xy, k.geschlossen)) {
                        ++ausgelassen;
                        continue;
                    }
                    auto p = TestPfad(kontur, r, seite);
                    p->mWkzSchlichtXY = xy;
                    p->mWkzBuendig = lauf % 3 == 0 ? 1 : 0; // open paths only
                    p->BerechneFrsBahn();
                    ASSERT_EQ(p->PfadTyp, k.geschlossen ? 1 : 0);
                    PruefeBahn(*p, p->CFB1, r, kontur, k.geschlossen);
                    if (xy > 0)
                        PruefeBahn(*p, p->CFB2, r + xy, kontur, k.geschlossen);
                    if (k.geschlossen) {
                        std::vector<PosGCodeStruct> l;
                        p->KonvFrsb2Pos(1, l, false, 0, 0);
                        ASSERT_GE(l.size(), 2u);
                        EXPECT_LE(std::abs(l.front().X - l.back().X), 1);
                        EXPECT_LE(std::abs(l.front().Y - l.back().Y), 1);
                    }
                    ++geprueft;
                }
            }
        }
    }
    EXPECT_EQ(geprueft + ausgelassen, 160 * 12);
    EXPECT_GT(geprueft, 160 * 12 * 3 / 4) << ausgelassen;
}
