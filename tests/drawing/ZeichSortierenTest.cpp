// The milling order of the paths edited on the drawing (20 to 23, 14, 15, 28
// and 1), on five paths P0 .. P4 of one tool range.

#include "ZeichFixture.h"

#include "model/project/ClassWkzBereich.h"

namespace {

class SortTest : public ZeichTest
{
protected:
    std::vector<std::shared_ptr<ClassPfad>> P;

    void SetUp() override
    {
        ZeichTest::SetUp();
        Anz.SortWkzNr = -1;
        P.clear();
        for (int32_t i = 0; i < 5; ++i)
            P.push_back(Pfad({{X(i), 5000}, {X(i), 10000}}));
        AktPrj->WkzBereichErmitteln();
    }
    static int32_t X(int32_t i) { return 5000 + 5000 * i; }
    void AufPfad(const std::shared_ptr<ClassPfad> &p) { Klick(p->CVec[0]->X, 7000); }
    // The order as indexes of P; every path numbered by its place.
    std::vector<int32_t> Reihenfolge() const
    {
        std::vector<int32_t> r;
        for (size_t i = 0; i < AktPrj->ClsPfad.size(); ++i) {
            const auto &p = AktPrj->ClsPfad[i];
            EXPECT_EQ(p->PfadNr, static_cast<int32_t>(i));
            r.push_back(static_cast<int32_t>(std::find(P.begin(), P.end(), p) - P.begin()));
        }
        return r;
    }
};

} // namespace

TEST_F(SortTest, EachModeMovesTheClickedPath)
{
    struct Fall
    {
        int64_t fkt;
        std::vector<int32_t> klicks;
        std::vector<int32_t> danach;
        int32_t akt; // index into P of the current path afterwards
    } faelle[] = {
        {enFkt::SortAnfang, {3}, {3, 0, 1, 2, 4}, 3},
        {enFkt::SortEnde, {1}, {0, 2, 3, 4, 1}, 1},
        {enFkt::SortVor, {2}, {0, 2, 1, 3, 4}, 2},
        {enFkt::SortWeiter, {2}, {0, 1, 3, 2, 4}, 2},
        {enFkt::SortVorPfad, {4, 1}, {0, 4, 1, 2, 3}, 4},
        {enFkt::SortNachPfad, {0, 3}, {1, 2, 3, 0, 4}, 0},
        // At the range's own edge nothing moves, yet the path becomes current.
        {enFkt::SortAnfang, {0}, {0, 1, 2, 3, 4}, 0},
        {enFkt::SortWeiter, {4}, {0, 1, 2, 3, 4}, 4},
        {enFkt::SortVorPfad, {2, 2}, {0, 1, 2, 3, 4}, 2},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "mode " << f.fkt << " first click " << f.klicks.front());
        SetUp();
        AktFkt = f.fkt;
        for (const int32_t k : f.klicks)
            AufPfad(P[static_cast<size_t>(k)]);
        EXPECT_EQ(Reihenfolge(), f.danach);
        EXPECT_EQ(AktPfad, P[static_cast<size_t>(f.akt)]);
        EXPECT_TRUE(PrjGeaendert());
    }
}

TEST_F(SortTest, BeforeAndBehindTakeTwoClicks)
{
    AktFkt = enFkt::SortVorPfad;
    AufPfad(P[4]);
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_EQ(AktPfad, P[4]);
    // The second hover links the two start points.
    Bewegen(X(1), 7000);
    const QImage bild = Overlay();
    EXPECT_EQ(bild.pixel(Pix((X(1) + X(4)) / 2, 5000)), qRgb(0x80, 0x80, 0x80));
    // Nothing under the mouse: the choice stays.
    zeich.CDimFenster.Links = 60000;
    zeich.CDimFenster.Rechts = 70000;
    ZeichnungAktualisieren();
    Klick(1000, 1000);
    Ansicht();
    AufPfad(P[1]);
    EXPECT_EQ(Reihenfolge(), (std::vector<int32_t>{0, 4, 1, 2, 3}));
}

TEST_F(SortTest, FreeSortingPlacesEachClickBehindTheLast)
{
    int32_t icon = 99;
    ZeichPanels.SortIndexButSort = [&](int32_t i) { icon = i; };
    AktFkt = enFkt::SortBeliebig;
    AufPfad(P[1]);
    EXPECT_EQ(AktFkt, enFkt::SortBeliebigWeiter);
    EXPECT_EQ(icon, 6);
    EXPECT_EQ(Anz.SortNr, 1);
    EXPECT_EQ(AktPfad, P[2]);
    AufPfad(P[4]);
    EXPECT_EQ(Reihenfolge(), (std::vector<int32_t>{0, 1, 4, 2, 3}));
    // A path already placed moves nothing.
    AufPfad(P[0]);
    EXPECT_EQ(Reihenfolge(), (std::vector<int32_t>{0, 1, 4, 2, 3}));
    EXPECT_EQ(AktFkt, enFkt::SortBeliebigWeiter);
    // Placing at index Bis - 1 ends the sorting; the last path of the list is current.
    AufPfad(P[3]);
    EXPECT_EQ(Reihenfolge(), (std::vector<int32_t>{0, 1, 4, 3, 2}));
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(Anz.SortNr, 0);
    EXPECT_EQ(icon, -1);
    EXPECT_EQ(AktPfad, P[2]);
}

TEST_F(SortTest, AFirstClickOnNothingStartsBeforeTheFirstPath)
{
    AktFkt = enFkt::SortBeliebig;
    Anz.SortWkzNr = 2; // no path of tool 2: nothing found
    AufPfad(P[2]);
    EXPECT_EQ(Anz.SortNr, -1);
    EXPECT_EQ(AktPfad, P[0]);
    Anz.SortWkzNr = -1;
    AufPfad(P[3]);
    EXPECT_EQ(Reihenfolge(), (std::vector<int32_t>{3, 0, 1, 2, 4}));
    EXPECT_EQ(Anz.SortNr, 0);
}

TEST_F(SortTest, AGeneratorRangeOffersNothing)
{
    Anz.SortWkzNr = -2;
    for (const int64_t fkt : {enFkt::SortAnfang, enFkt::SortVor}) {
        AktFkt = fkt;
        Bewegen(X(3), 7000);
        EXPECT_EQ(Schwarz(Overlay()), 0);
        AufPfad(P[3]);
        EXPECT_EQ(Reihenfolge(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
        EXPECT_FALSE(PrjGeaendert());
    }
}
