// The project panel's size, border and centring arithmetic on the project box.

#include "PrjFixture.h"

#include "common/Zahl.h"
#include "model/project/PrjMasse.h"

namespace {

void Box(ClassMinMax &b, int32_t l, int32_t u, int32_t r, int32_t o)
{
    b.Links = l;
    b.Unten = u;
    b.Rechts = r;
    b.Oben = o;
}

} // namespace

TEST_F(PrjTest, GroesseNeuHaeltDieKonturenUndDieNullUntergrenze)
{
    struct Fall
    {
        int32_t Index, Eingabe, Spez;
        bool Leer; // no contours
        int32_t Erwartet;
    } faelle[] = {
        {0, 80000, 0, false, 120000},   // below the contours' right edge
        {0, 160000, 0, false, 160000},
        {1, 10000, 0, false, 40000},    // below the top edge
        {2, -5000, 0, false, 0},        // material height not negative
        {2, 7000, 3, false, 20000},     // a guitar neck keeps its material height
        {0, KeinWert, 0, false, 150000}, // beyond the range: kept
        // Without contours the box's edges are the Int32 minimum: a length stays a length.
        {0, 0, 0, true, 1},
        {1, -3000, 0, true, 1},
        {0, KeinWert, 0, true, 150000},
        {5, 1000, 0, false, 0},         // no such size
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Index << " " << f.Eingabe << " leer " << f.Leer);
        P().GroesseX(150000);
        P().GroesseY(60000);
        P().GroesseZ = 20000;
        P().HatSpezFkt = f.Spez;
        if (f.Leer)
            P().CDimKontur.Init();
        else
            Box(P().CDimKontur, 10000, 5000, 120000, 40000);
        EXPECT_EQ(PrjGroesseNeu(P(), f.Index, f.Eingabe), f.Erwartet);
    }
}

TEST_F(PrjTest, RandVerschiebungWaechstUndHaeltAmRand)
{
    struct Fall
    {
        int32_t Achse, Eingabe;
        int32_t D;             // the move asked for
        int32_t GroesseDanach; // height (achse 1) or width (achse 0)
    } faelle[] = {
        // Bottom border 10 mm, top border 5 mm (height 100, contours 10..95).
        {1, 20000, 10000, 105000}, // grows: the height follows, the top border ends at 0
        {1, 12000, 2000, 100000},  // fits: the top border shrinks to 3 mm
        {1, 0, -10000, 100000},    // down to the edge
        {1, -30000, -10000, 100000}, // and no further
        {1, KeinWert, 0, 100000},  // beyond the range: nothing
        // Left border 20 mm, right border 30 mm (width 200, contours 20..170).
        {0, 50000, 30000, 200000},
        {0, 60000, 40000, 210000},
        // So far that the far edge would leave Int32: stops at the largest length.
        {0, 2147483000, 2147483647 - 170000, 2147483647},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Achse << " " << f.Eingabe);
        P().GroesseX(200000);
        P().GroesseY(100000);
        Box(P().CDimKontur, 20000, 10000, 170000, 95000);
        EXPECT_EQ(PrjRandVerschiebung(P(), f.Achse, f.Eingabe), f.D);
        EXPECT_EQ(f.Achse == 0 ? P().GroesseX() : P().GroesseY(), f.GroesseDanach);
    }
    // Without contours there is nothing to move.
    P().CDimKontur.Init();
    EXPECT_EQ(PrjRandVerschiebung(P(), 1, 5000), 0);
    EXPECT_EQ(P().GroesseY(), 100000);
}

TEST_F(PrjTest, ZentrierenMitteUndRaender)
{
    // 100 x 50 mm, the milling paths from (10, 5) to (40, 25) mm.
    auto vorbereiten = [this] {
        P().GroesseX(100000);
        P().GroesseY(50000);
        P().RandTyp = 0;
        Box(P().CDimFrsBahn, 10000, 5000, 40000, 25000);
        P().CDimKontur.Init();
        // The guide lines move with the drawing: they show the move.
        P().HilfLin[0][0] = 0;
        P().HilfLin[1][0] = 0;
    };
    vorbereiten();
    ASSERT_TRUE(PrjZentrieren(P(), 1));
    EXPECT_EQ(P().HilfLin[1][0], 25000); // dx
    EXPECT_EQ(P().HilfLin[0][0], 10000); // dy
    EXPECT_EQ(P().GroesseX(), 100000);
    EXPECT_EQ(P().GroesseY(), 50000);

    vorbereiten();
    ASSERT_TRUE(PrjZentrieren(P(), 2));
    EXPECT_EQ(P().GroesseX(), 50000);
    EXPECT_EQ(P().GroesseY(), 30000);
    EXPECT_EQ(P().HilfLin[1][0], 0); // nothing moved

    // The contour box with border type 1; the area widens to the drawing first.
    vorbereiten();
    P().RandTyp = 1;
    P().GroesseX(20000);
    Box(P().CDimKontur, -10000, 0, 20000, 50000);
    ASSERT_TRUE(PrjZentrieren(P(), 1));
    EXPECT_EQ(P().GroesseX(), 30000);
    EXPECT_EQ(P().HilfLin[1][0], 10000);

    // An empty box: nothing at all.
    vorbereiten();
    P().CDimFrsBahn.Init();
    EXPECT_FALSE(PrjZentrieren(P(), 1));
    EXPECT_FALSE(PrjZentrieren(P(), 2));
    EXPECT_EQ(P().GroesseX(), 100000);
    EXPECT_EQ(P().HilfLin[1][0], 0);
}

TEST_F(PrjTest, ZentrierenPasstDieGroesseAnDieVerschobeneZeichnungAn)
{
    // A drawing sticking out past the right edge: after centring the project
    // holds it where it now lies, not where it lay.
    auto p = Pfad(0, 1, {{60000, 10000}, {130000, 20000}});
    P().ClsGrp[0]->MinMaxErmitteln();
    P().MinMaxErmitteln();
    P().RandTyp = 1;
    P().GroesseX(100000);
    ASSERT_TRUE(PrjZentrieren(P(), 1));
    EXPECT_EQ(P().CDimKontur.Links, 15000);
    EXPECT_EQ(P().CDimKontur.Rechts, 85000);
    EXPECT_EQ(P().GroesseX(), 100000);
}

TEST_F(PrjTest, HilfsLinienEingabe)
{
    P().GroesseX(200000);
    P().GroesseY(50000);
    struct Fall
    {
        int32_t Achse, Alt;
        const char *Text;
        int32_t Erwartet;
    } faelle[] = {
        {0, -1, "12", 12000},
        {0, -1, "80", 50000},          // held at the height
        {1, -1, "80", 80000},          // the width holds it
        {1, -1, "300", 200000},
        {0, -1, "+5", 5000},           // an empty slot counts as 0
        {0, 20000, "-30", 0},
        {0, 20000, "", -1},            // cleared: no line
        {0, 20000, "abc", 0},          // no number reads 0
        {0, 20000, "99999999999", 20000}, // beyond the range: the line stays
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Text);
        P().HilfLin[static_cast<size_t>(f.Achse)][2] = f.Alt;
        EXPECT_EQ(HilfLinNeu(P(), f.Achse, 2, QString::fromUtf8(f.Text)), f.Erwartet);
    }
}
