// Property checks on generated pockets with islands: the tracks stay inside the
// outline and outside the islands by the tool radius, and they pass exactly
// the raster cells that are to be cleared. The same for generated rasters whose
// rows have lone cells above and below them.

#include "KonturGenerator.h"
#include "TascheFixture.h"

#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/project/ClassPrj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {

// The open cells of a path's raster, in the pocket's cells.
Zellen Offen(const ClassMatrix &m, const ClassTasche &t)
{
    // The path's raster may start at another cell than the pocket's, so each open cell is shifted
    // by the difference of the first columns and rows. For example, with m.ErsteCol 12 and
    // t.ErsteCol 10, raster column 3 becomes pocket column 5. The shift lets an island's cells be
    // erased from the pocket's set below.
    Zellen z;
    for (int32_t r = 0; r <= m.MaxRow; ++r)
        for (int32_t c = 0; c <= m.MaxCol; ++c)
            if (m.PfadMatrix(c, r).Wert == ZelleOffen)
                z.insert({c + m.ErsteCol - t.ErsteCol, r + m.ErsteRow - t.ErsteRow});
    return z;
}

struct Fall
{
    int32_t typ;   // 1 cutter, 6 laser
    int32_t modus; // 1 complete, 2 with islands
};

class TascheEigenschaften : public ::testing::TestWithParam<Fall>
{
};

} // namespace

TEST_P(TascheEigenschaften, TracksStayClearAndCoverThePocket)
{
    const Fall f = GetParam();
    // The seed depends on both parameters, so each of the four cases draws its own repeatable
    // sequence. For example, typ 6 and modus 2 give 101 + 60 + 2 = 163.
    std::mt19937 zufall(static_cast<unsigned>(101 + f.typ * 10 + f.modus));
    std::uniform_int_distribution<int32_t> radius(300, 1500);
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    // The global machine and project are kept here and put back after the twelve rounds.
    const auto altMasch = AktMasch;
    const auto altPrj = AktPrj;
    AktMasch = std::make_shared<ClassMaschine>(0);
    AktMasch->CMotLaser = std::make_shared<ClassMotor>(2);

    for (int runde = 0; runde < 12; ++runde) {
        const int32_t r = radius(zufall);
        // Both values follow the round's radius, with 200 as the floor. For example, r 1000 gives
        // {1000, 750}.
        AktMasch->CMotLaser->LaserPoint = {std::max(200, r), std::max(200, r * 3 / 4)};
        KonturParameter aussen;
        // Outlines are convex on even rounds, and gegenUhr is false on rounds 0, 3, 6 and 9, so
        // the rounds vary both shape and direction.
        aussen.konvex = runde % 2 == 0;
        aussen.eckenMin = 8;
        aussen.gegenUhr = runde % 3 != 0;
        const auto umriss = ZufallsKontur(zufall, aussen);

        AktPrj = std::make_shared<ClassPrj>();
        TaschePfadListe &pfade = AktPrj->ClsPfad;
        // The pocket is path 1, milled inside. The islands follow as paths 2, 3 and so on, milled
        // outside, all with the same radius and type.
        auto tasche = GeschlossenerPfad(umriss, r, true, 1, f.typ);
        tasche->Tasche = f.modus;
        pfade.push_back(tasche);
        std::vector<std::vector<PosStruct>> inseln;
        // There are 1 to 4 islands, cycling with the round.
        const int anzahl = 1 + runde % 4;
        for (int i = 0; i < anzahl; ++i) {
            KonturParameter k;
            k.radius = 4000;
            k.konvex = eins(zufall) < 0.5;
            k.eckenMin = 4;
            k.eckenMax = 9;
            // Each island of radius 4000 is centred at a random angle, up to 7500 from the origin.
            // Some therefore lie across the outline or outside it.
            const double w = eins(zufall) * 6.283185307;
            const double d = eins(zufall) * 7500;
            inseln.push_back(ZufallsKontur(zufall, k, static_cast<int32_t>(d * std::cos(w)),
                                           static_cast<int32_t>(d * std::sin(w))));
            pfade.push_back(GeschlossenerPfad(inseln.back(), r, false, i + 2, f.typ));
        }

        tasche->BerechneTascheFraesbahn();
        const ClassTasche &t = *tasche->CTasche;
        ASSERT_FALSE(t.CFrsBahn.empty());

        // A point may come as close as the corner arcs' chords allow.
        const double toleranz = 0.01 * r + 3;
        for (const auto &b : t.CFrsBahn) {
            ASSERT_FALSE(b->PosMM.empty());
            for (const auto &q : b->PosMM) {
                ASSERT_TRUE(Innen(q.X, q.Y, umriss)) << runde << ": " << q.X << ", " << q.Y;
                ASSERT_GE(AbstandZurKontur(q.X, q.Y, umriss), r - toleranz) << runde << ": " << q.X << ", " << q.Y;
                // In complete mode the tracks may run over the islands, so only the outline is
                // checked.
                if (f.modus != 2)
                    continue;
                for (const auto &insel : inseln) {
                    ASSERT_FALSE(Innen(q.X, q.Y, insel)) << runde << ": " << q.X << ", " << q.Y;
                    ASSERT_GE(AbstandZurKontur(q.X, q.Y, insel), r - toleranz) << runde << ": " << q.X << ", " << q.Y;
                }
            }
        }

        // The expected cells are the pocket raster's open cells. With islands, those open in an
        // island's own raster are taken out.
        Zellen soll = Offen(*tasche->CMatrix, t);
        if (f.modus == 2) {
            // The count before removal lets the check at 113 prove that at least one island
            // actually cut into the pocket.
            const size_t ganz = soll.size();
            for (size_t i = 1; i < pfade.size(); ++i) {
                ASSERT_TRUE(pfade[i]->CMatrix) << "round " << runde << ": island " << i << " never rasterised";
                for (const auto &z : Offen(*pfade[i]->CMatrix, t))
                    soll.erase(z);
            }
            ASSERT_LT(soll.size(), ganz) << "round " << runde << ": no island left standing";
        }
        // The sets must be equal: the tracks pass every cell to be cleared and no other.
        EXPECT_EQ(Bedeckt(t), soll) << "round " << runde;
    }
    AktPrj = altPrj;
    AktMasch = altMasch;
}

INSTANTIATE_TEST_SUITE_P(Taschen, TascheEigenschaften,
                         ::testing::Values(Fall{1, 1}, Fall{1, 2}, Fall{6, 1}, Fall{6, 2}),
                         [](const auto &info) {
                             return std::string(info.param.typ == 6 ? "Laser" : "Fraeser") +
                                    (info.param.modus == 2 ? "MitInseln" : "Komplett");
                         });

TEST(TascheRasterEigenschaften, LoneCellsAboveAndBelowRowsAreCleared)
{
    std::mt19937 zufall(31);
    auto zahl = [&](int32_t von, int32_t bis) { return std::uniform_int_distribution<int32_t>(von, bis)(zufall); };
    int einsame = 0;
    for (int runde = 0; runde < 1500; ++runde) {
        std::vector<Lauf> laeufe;
        // Runs lie in rows 8 up to 10 to 22, with 0 to 2 runs per row. Each run starts at column 4
        // to 30 and spans 1 to 13 cells, so all fit in the 48 by 32 raster, together with the rows
        // 7 and 23 that lone cells may use.
        const int32_t unten = 8, oben = zahl(10, 22);
        for (int32_t r = unten; r <= oben; ++r)
            for (int n = zahl(0, 2); n > 0; --n) {
                const int32_t von = zahl(4, 30);
                laeufe.push_back({r, von, von + zahl(0, 12)});
            }
        ClassTasche t;
        TascheAusLaeufen(t, 48, 32, laeufe);
        auto offen = [&](int32_t c, int32_t r) { return t.TascheMatrix.Wert(c, r) == ZelleOffen; };
        // Single cells next to a run in the row above or below, alone in their own row.
        for (int n = zahl(1, 4); n > 0 && !laeufe.empty(); --n) {
            // A random run, a random column of it, and the row just above or below.
            const Lauf &l = laeufe[static_cast<size_t>(zahl(0, static_cast<int32_t>(laeufe.size()) - 1))];
            const int32_t c = zahl(l.Von, l.Bis);
            const int32_t r = l.Row + (zahl(0, 1) == 0 ? -1 : 1);
            // The cell is only added when neither it nor its two side neighbours is already open.
            // So it has no open neighbour in its own row.
            if (offen(c - 1, r) || offen(c, r) || offen(c + 1, r))
                continue;
            t.TascheMatrix(c, r).Wert = ZelleOffen;
            ++einsame;
        }
        // Built after the lone cells were added, so they are part of what must be cleared.
        Zellen soll;
        for (int32_t r = 0; r <= t.MaxRow; ++r)
            for (int32_t c = 0; c <= t.MaxCol; ++c)
                if (offen(c, r))
                    soll.insert({c, r});

        t.BahnenBerechnen(false);
        ASSERT_EQ(Bedeckt(t), soll) << "round " << runde;
    }
    // More than 1500 lone cells over 1500 rounds shows the draw produced them, more than one per
    // round on average.
    EXPECT_GT(einsame, 1500);
}
