// Moving tool runs in the milling order.

#include "PrjFixture.h"

#include "model/project/BereichVerschieben.h"

namespace {

class BereichTest : public PrjTest
{
protected:
    // Runs: tool 3 (paths a, b), tool 5 (c, d, e), tool 4 (f).
    void SetUp() override
    {
        PrjTest::SetUp();
        P().AddGruppe();
        for (int32_t wkz : {3, 3, 5, 5, 5, 4})
            Pfad(0, wkz);
        P().NummerierePfade();
        P().WkzBereichErmitteln();
        ASSERT_EQ(P().LastBereich(), 2);
        for (size_t i = 0; i < P().ClsPfad.size(); ++i)
            Namen[P().ClsPfad[i].get()] = static_cast<char>('a' + i);
    }
    std::string Reihe()
    {
        std::string r;
        for (const auto &p : P().ClsPfad)
            r += Namen[p.get()];
        return r;
    }
    std::map<const ClassPfad *, char> Namen;
};

} // namespace

TEST_F(BereichTest, AufUndAbBehaltenDieInnereReihenfolge)
{
    struct Fall
    {
        int32_t Zeile;
        bool Auf;
        const char *Reihe;
        int32_t Neu;
    } faelle[] = {
        {1, true, "cdeabf", 0},  // the middle run before the first
        {1, false, "abfcde", 2}, // the middle run behind the last
        {2, true, "abfcde", 1},
        {0, false, "cdeabf", 1},
        {0, true, "abcdef", -1},  // nothing before the first
        {2, false, "abcdef", -1}, // nothing behind the last
        {5, true, "abcdef", -1},
        {-1, false, "abcdef", -1},
    };
    for (const Fall &f : faelle) {
        SetUp();
        EXPECT_EQ(BereichVerschieben(P().ClsPfad, P().ClsWkzBereich, f.Zeile, f.Auf), f.Neu) << f.Zeile;
        EXPECT_EQ(Reihe(), f.Reihe) << f.Zeile << " " << f.Auf;
    }
}

TEST_F(BereichTest, OhnePfadeBewegtSichNichts)
{
    P().ClsPfad.clear();
    P().WkzBereichErmitteln(); // one empty entry
    EXPECT_EQ(BereichVerschieben(P().ClsPfad, P().ClsWkzBereich, 0, false), -1);
    EXPECT_EQ(BereichVerschieben(P().ClsPfad, P().ClsWkzBereich, 1, true), -1);
}
