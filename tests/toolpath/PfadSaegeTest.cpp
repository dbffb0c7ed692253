// Whether a path can be cut with the saw.

#include "PfadFixture.h"

#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "storage/Geaendert.h"

#include <gtest/gtest.h>

namespace {

// SetUp gives each test a new ClassMaschine in AktMasch, so CMotSaege settings made in one test do
// not reach the next.
class Saege : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AktMasch = std::make_shared<ClassMaschine>(0);
    }
    // The helper sets the saw axis and direction and builds a path on tool type 5 with radius 1000
    // and side 1. It runs Init, optionally hands the path out through pfad, and returns
    // SaegeTest's message. An empty string means the path passed.
    QString Test(const std::vector<PosStruct> &punkte, int32_t achse, int32_t richt,
                 std::shared_ptr<ClassPfad> *pfad = nullptr)
    {
        AktMasch->CMotSaege->SaegeAchse = achse;
        AktMasch->CMotSaege->SaegeRicht = richt;
        auto p = TestPfad(punkte, 1000, 1, 5);
        p->Init();
        if (pfad)
            *pfad = p;
        return p->SaegeTest();
    }
};

} // namespace

TEST_F(Saege, Ergebnisse)
{
    struct Fall
    {
        std::vector<PosStruct> punkte;
        int32_t achse, richt;
        QString ergebnis;
    };
    const QString schraeg = QStringLiteral("Pfad ist schräg !");
    const QString wechsel = QStringLiteral("Richtungswechsel mitten im Pfad !");
    // On axis 0, a y drift of +10 then -10 over 40000 passes. Going on to 11, or rising 8 per step
    // to 16, is reported as schraeg. Axis 1 accepts an x drift of 5 over 30000. Direction 1
    // reports wechsel for a step back to 5000 or a repeated point, while direction 0 accepts the
    // step back. A step back with a y change of 50 reports schraeg rather than wechsel.
    const std::vector<Fall> faelle = {
        {{{0, 0}, {20000, 10}, {40000, -10}}, 0, 0, ""},
        {{{0, 0}, {20000, 10}, {40000, 11}}, 0, 0, schraeg},
        {{{0, 0}, {20000, 8}, {40000, 16}}, 0, 0, schraeg},
        {{{500, 0}, {505, 30000}}, 1, 0, ""},
        {{{0, 0}, {10000, 0}, {5000, 0}}, 0, 1, wechsel},
        {{{0, 0}, {10000, 0}, {5000, 0}}, 0, 0, ""},
        {{{0, 0}, {10000, 0}, {10000, 0}, {20000, 0}}, 0, 1, wechsel},
        {{{0, 0}, {10000, 0}, {5000, 50}}, 0, 1, schraeg},
        {{{0, 0}}, 0, 0, QStringLiteral("Pfad ist Punkt !")},
        {{{0, 0}, {10000, 0}, {0, 0}}, 0, 0, QStringLiteral("Pfad ist geschlossen !")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.punkte.size());
        EXPECT_EQ(Test(f.punkte, f.achse, f.richt), f.ergebnis);
    }
}

TEST_F(Saege, DrehtInSchnittrichtung)
{
    std::shared_ptr<ClassPfad> p;
    // With direction 1, a path drawn from 30000 to 0 is reversed, WkzFrsPos becomes -1 and the
    // project is marked changed. A second call finds the path already in order and leaves
    // PrjGeaendert false.
    EXPECT_EQ(Test({{30000, 0}, {0, 0}}, 0, 1, &p), QString());
    EXPECT_EQ(Obj(p->CVec[0]).X, 0);
    EXPECT_EQ(Obj(p->CVec[1]).X, 30000);
    EXPECT_EQ(p->WkzFrsPos, -1);
    EXPECT_TRUE(PrjGeaendert());
    PrjGeaendert(false);
    EXPECT_EQ(p->SaegeTest(), QString());
    EXPECT_EQ(Obj(p->CVec[0]).X, 0);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(Saege, UnklassifizierterPfadOhneZweitenPunkt)
{
    // An empty path and a path with one vertex, both with PfadTyp 0, give no message. LastVec is n
    // - 1, that is -1 or 0.
    for (size_t n : {0u, 1u}) {
        AktMasch->CMotSaege->SaegeRicht = 1;
        auto p = TestPfad({}, 1000, 1, 5);
        if (n)
            VecSetzen(*p, {{100, 100}});
        p->PfadTyp = 0;
        EXPECT_EQ(p->SaegeTest(), QString());
        EXPECT_EQ(p->LastVec(), static_cast<int32_t>(n) - 1);
    }
}
