// Scaling a group about its position and the range check of a group move.

#include "PrjFixture.h"

#include "common/Zahl.h"
#include "model/project/GruppeAendern.h"

#include <limits>

namespace {

class GruppeAendernTest : public PrjTest
{
protected:
    std::shared_ptr<ClassGruppe> G;
    std::shared_ptr<ClassPfad> Eigener, Fremder;

    void SetUp() override
    {
        PrjTest::SetUp();
        P().AddGruppe();
        G = P().AddGruppe();
        G->GrpPos = {10, 0};
        Eigener = Pfad(G->GrpNr, 1, {{13, 0}, {6, 4}});
        Fremder = Pfad(0, 1, {{13, 0}, {6, 4}});
    }
    std::vector<PosStruct> Punkte(const ClassPfad &p) const
    {
        std::vector<PosStruct> v;
        for (const auto &q : p.CVec)
            v.push_back({q->X, q->Y});
        return v;
    }
};

} // namespace

TEST_F(GruppeAendernTest, SkaliertNurDieEigenenPfadeUmGrpPos)
{
    struct Fall
    {
        int32_t Wert;
        std::vector<PosStruct> Erwartet;
    } faelle[] = {
        {50000, {{11, 0}, {8, 2}}},   // 11.5 truncated; 6 -> 8
        {150000, {{14, 0}, {4, 6}}},  // 14.5 truncated toward zero; -6 + 10
        {110000, {{13, 0}, {5, 4}}},  // "+10": 3.3 -> 13.3, -4.4 -> 5.6
        {100000, {{13, 0}, {6, 4}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Wert);
        Eigener->CVec[0]->X = 13;
        Eigener->CVec[0]->Y = 0;
        Eigener->CVec[1]->X = 6;
        Eigener->CVec[1]->Y = 4;
        EXPECT_EQ(GruppeSkalieren(P(), *G, f.Wert), SkalierFehler::Keiner);
        const auto ist = Punkte(*Eigener);
        ASSERT_EQ(ist.size(), f.Erwartet.size());
        for (size_t i = 0; i < ist.size(); ++i) {
            EXPECT_EQ(ist[i].X, f.Erwartet[i].X) << i;
            EXPECT_EQ(ist[i].Y, f.Erwartet[i].Y) << i;
        }
    }
    // The other group's path and the group's position stay.
    EXPECT_EQ(Fremder->CVec[0]->X, 13);
    EXPECT_EQ(Fremder->CVec[1]->Y, 4);
    EXPECT_EQ(G->GrpPos.X, 10);
}

TEST_F(GruppeAendernTest, VerweigertFaktorUndBereichOhneEtwasZuAendern)
{
    EXPECT_EQ(GruppeSkalieren(P(), *G, 0), SkalierFehler::Faktor);
    EXPECT_EQ(GruppeSkalieren(P(), *G, -25000), SkalierFehler::Faktor);
    EXPECT_EQ(GruppeSkalieren(P(), *G, KeinWert), SkalierFehler::Faktor);

    // One vertex far out: doubling would carry it past Int32, so none moves.
    Eigener->CVec[1]->X = 2000000000;
    EXPECT_EQ(GruppeSkalieren(P(), *G, 200000), SkalierFehler::Bereich);
    EXPECT_EQ(Eigener->CVec[0]->X, 13);
    EXPECT_EQ(Eigener->CVec[1]->X, 2000000000);
}

TEST_F(GruppeAendernTest, VerschiebbarNurInnerhalbInt32)
{
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    Eigener->CVec[1]->X = Max - 100;
    EXPECT_TRUE(GruppeVerschiebbar(P(), *G, 100, 0));
    EXPECT_FALSE(GruppeVerschiebbar(P(), *G, 101, 0));
    // An offset beyond Int32 itself, as a typed position far from the old one gives.
    EXPECT_FALSE(GruppeVerschiebbar(P(), *G, 0, -4294967296LL));
    // The other group's vertices do not count; its texts neither.
    Fremder->CVec[0]->Y = std::numeric_limits<int32_t>::min();
    EXPECT_TRUE(GruppeVerschiebbar(P(), *G, 0, -4));
    // The group's own text does.
    auto t = Text(1, G->GrpNr);
    t->Pos = {0, std::numeric_limits<int32_t>::min() + 3};
    EXPECT_FALSE(GruppeVerschiebbar(P(), *G, 0, -4));
}
