// The path and tool operations that read the current project.

#include "PrjFixture.h"

#include "toolpath/PfadFixture.h"

namespace {

// Keeps only X and Z of each output position, so two outputs compare by their point sequence
// alone.
std::vector<PosStruct> Punkte(const std::vector<PosGCodeStruct> &l)
{
    std::vector<PosStruct> r;
    for (const auto &e : l)
        r.push_back({e.X, e.Z});
    return r;
}

std::shared_ptr<ClassPfad> MitSteg()
{
    auto p = TestPfad({{0, 0}, {10000, 0}}, 1000, 0);
    // The depth is set before BerechneFrsBahn so that the computed milling path uses it; the tab
    // mark on the first vertex comes afterwards.
    p->mWkzTiefe = 6000;
    p->BerechneFrsBahn();
    p->CVec[0]->Perfor = 1;
    return p;
}

} // namespace

TEST_F(PrjTest, KonvFrsb2PosMitDerPerforationDesProjekts)
{
    struct Fall
    {
        int32_t breite;
        int32_t weg; // the tab length the choice gives for a 1 mm radius
    };
    // Each case pairs a project PerforBreite with the tab length the five-argument call needs to
    // match the three-argument one. For example, width 2 matches 4000, and width -4 gives the same
    // 3000 as width 0.
    for (const Fall f : {Fall{0, 3000}, Fall{2, 4000}, Fall{4, 1000}, Fall{9, 2000}, Fall{-4, 3000}}) {
        auto p = MitSteg();
        P().PerforBreite = f.breite;
        P().PerforTiefe = 4000;
        std::vector<PosGCodeStruct> drei, fuenf;
        p->KonvFrsb2Pos(1, drei, true);
        p->KonvFrsb2Pos(1, fuenf, true, f.weg, 4000);
        EXPECT_EQ(Punkte(drei), Punkte(fuenf)) << f.breite;
        EXPECT_GT(drei.size(), 2u) << f.breite;
    }
    auto p = MitSteg();
    // With no project, the three-argument call must match an explicit length and depth of 0.
    AktPrj.reset();
    std::vector<PosGCodeStruct> ohne, leer;
    p->KonvFrsb2Pos(1, ohne, true);
    p->KonvFrsb2Pos(1, leer, true, 0, 0);
    EXPECT_EQ(Punkte(ohne), Punkte(leer));
}

TEST_F(PrjTest, PfadSpiegelnDrehenMitte)
{
    P().GroesseX(100001);
    auto p = Pfad(0, 1, {{10000, 20000}, {20000, 20000}});
    p->SpiegelnDrehen(1, 1, nullptr);
    EXPECT_EQ(p->CVec.back()->X, 90000); // the mirrored path is reversed
    ClassGruppe g;
    g.GrpPos = {30000, 0};
    auto q = Pfad(0, 1, {{10000, 20000}, {20000, 20000}});
    q->SpiegelnDrehen(4, 0, &g);
    EXPECT_EQ(q->CVec[0]->X, 30000 + 20000 - 0);
    EXPECT_EQ(q->CVec[0]->Y, 0 + 30000 - 10000);
    auto r = Pfad(0, 1, {{10000, 20000}, {20000, 20000}});
    r->SpiegelnDrehen(1, 0, nullptr); // no group to turn about: unchanged
    EXPECT_EQ(r->CVec[0]->X, 10000);
}

TEST_F(PrjTest, WerkzeugLiestDasProjekt)
{
    auto &w = Wkz(3);
    w.Radius = 1000;
    P().PerforBreite = 1;
    // With a 1 mm radius, width 1 gives 3500, width 12 gives 2000, and no project gives 3000.
    EXPECT_EQ(w.PerforWeg(), 3500);
    P().PerforBreite = 12;
    EXPECT_EQ(w.PerforWeg(), 2000);
    w.Korrektur(500);
    P().GroesseZ = 8000;
    w.WkzAktivieren();
    // The Z correction is the tool's 500 minus the project's depth of 8000, giving -7500; with no
    // project only the 500 remains.
    EXPECT_EQ(ZKorrektur, -7500);
    AktPrj.reset();
    EXPECT_EQ(w.PerforWeg(), 3000);
    w.WkzAktivieren();
    EXPECT_EQ(ZKorrektur, 500);
}
