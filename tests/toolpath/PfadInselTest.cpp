// Whether a path can be an island of a pocket.

#include "PfadFixture.h"

#include <gtest/gtest.h>

namespace {

// Box builds a path on tool 7 with number nr and PfadTyp 1. Only its CDimFrsBahn bounds are set,
// and it has no vertices.
std::shared_ptr<ClassPfad> Box(int32_t l, int32_t u, int32_t r, int32_t o, int32_t nr)
{
    auto p = std::make_shared<ClassPfad>();
    p->WkzNr(7);
    p->PfadNr = nr;
    p->PfadTyp = 1;
    auto &b = Obj(p->CDimFrsBahn);
    b.Links = l;
    b.Unten = u;
    b.Rechts = r;
    b.Oben = o;
    return p;
}

} // namespace

TEST(Insel, Regeln)
{
    // Every Box uses tool 7, so the tool is reset before the boxes are built.
    TestWkz(1000, 1);
    auto tasche = Box(0, 0, 100000, 50000, 0);
    // Bounds equal to the pocket's still count, so the containment test is inclusive. One unit
    // beyond the pocket on any side rules the box out.
    EXPECT_TRUE(Box(0, 0, 100000, 50000, 1)->KoennteInselSein(*tasche));
    EXPECT_FALSE(Box(-1, 0, 100000, 50000, 1)->KoennteInselSein(*tasche));
    EXPECT_FALSE(Box(0, -1, 100000, 50000, 1)->KoennteInselSein(*tasche));
    EXPECT_FALSE(Box(0, 0, 100001, 50000, 1)->KoennteInselSein(*tasche));
    EXPECT_FALSE(Box(0, 0, 100000, 50001, 1)->KoennteInselSein(*tasche));
    // A path is never an island of itself, even with matching bounds.
    EXPECT_FALSE(tasche->KoennteInselSein(*tasche));

    auto k = Box(10, 10, 20, 20, 1);
    EXPECT_TRUE(k->KoennteInselSein(*tasche));
    // Each setting is changed and restored in turn, and each one alone rules the island out:
    // PfadTyp 0, IstKeineInsel, tool 8 instead of 7, IstSpezFkt 1 to 3 on the island, or 4 on the
    // pocket. IstSpezFkt 4 on the island alone still passes.
    k->PfadTyp = 0;
    EXPECT_FALSE(k->KoennteInselSein(*tasche));
    k->PfadTyp = 1;
    k->IstKeineInsel = 1;
    EXPECT_FALSE(k->KoennteInselSein(*tasche));
    k->IstKeineInsel = 0;
    k->WkzNr(8);
    EXPECT_FALSE(k->KoennteInselSein(*tasche));
    k->WkzNr(7);
    for (int32_t spez : {1, 2, 3}) {
        k->IstSpezFkt = spez;
        EXPECT_FALSE(k->KoennteInselSein(*tasche)) << spez;
    }
    k->IstSpezFkt = 0;
    tasche->IstSpezFkt = 4;
    EXPECT_FALSE(k->KoennteInselSein(*tasche));
    k->IstSpezFkt = 4;
    tasche->IstSpezFkt = 0;
    EXPECT_TRUE(k->KoennteInselSein(*tasche));
}

TEST(Insel, StichelBrauchtGleicheTiefe)
{
    // With tool type 1 an island at depth 800 in a pocket at 500 is still accepted. With type 2
    // the depths must match.
    for (int32_t typ : {1, 2}) {
        TestWkz(100, typ);
        auto tasche = Box(0, 0, 1000, 1000, 0);
        auto k = Box(10, 10, 20, 20, 1);
        tasche->mWkzTiefe = 500;
        k->mWkzTiefe = 500;
        EXPECT_TRUE(k->KoennteInselSein(*tasche));
        k->mWkzTiefe = 800;
        EXPECT_EQ(k->KoennteInselSein(*tasche), typ != 2);
    }
}
