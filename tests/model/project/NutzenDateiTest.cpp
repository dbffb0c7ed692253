#include "NutzFixture.h"

#include "PrjDateiFixture.h"
#include "support/TestDateien.h"

namespace {

// Copies of a project through its file and the undo history.
class NutzenDateiTest : public MitPrjDatei<NutzTest>
{
protected:
    // 3 x 2 rotated pairs, copies 1 and 5 locked, columns one way.
    void Beispiel()
    {
        Bogen({330000, 125000}, {10000, 5000}, {110000, 55000}, {100000, 10000}, 2, 1);
        N(1).Gesperrt = 1;
        N(5).Gesperrt = 1;
        NutzReihenfolgeWaehlen(ReihenfSpalten);
    }
    void BeispielPruefen()
    {
        EXPECT_EQ(P().GesMat, (std::array<int32_t, 2>{330000, 125000}));
        EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{3, 2}));
        EXPECT_EQ(NutzEinteil.NutzAbstand, (std::array<int32_t, 2>{110000, 55000}));
        EXPECT_EQ(NutzEinteil.PaarOfs, (std::array<int32_t, 2>{100000, 10000}));
        EXPECT_EQ(NutzEinteil.EckeDrehen, 2);
        EXPECT_EQ(NutzEinteil.PaarGedreht, 1);
        EXPECT_EQ(NutzReihenfolge, ReihenfSpalten);
        EXPECT_EQ(Ordnung(), (std::vector<int32_t>{0, 3, 4, 2}));
        EXPECT_EQ(P().ClsNutz.front()->XP, 10000);
    }
};

} // namespace

TEST_F(NutzenDateiTest, GespeichertGeladenUndZurueck)
{
    Beispiel();
    ASSERT_TRUE(PrjSpeichern(true));
    EXPECT_TRUE(DateiLesen(Datei()).contains("N_Spe:1;5"));

    NutzGlobaleLeeren();
    ASSERT_TRUE(PrjLaden());
    BeispielPruefen();

    // Back restores the snapshot taken before a change of the division.
    PrjDictErstellen();
    NutzAnzahlEingeben(0, 1);
    ASSERT_EQ(NutzEinteil.AnzColRow[0], 1);
    ASSERT_TRUE(ZurueckHolen());
    BeispielPruefen();
}

TEST_F(NutzenDateiTest, DateiOhneBlockBekommtDieRueckgabewerte)
{
    Beispiel();
    ASSERT_TRUE(PrjSpeichern(true));
    QString text = QString::fromUtf8(DateiLesen(Datei()));
    const qsizetype anf = text.indexOf("Nutz_Anf");
    const qsizetype end = text.indexOf("PrjWkz_Anf");
    ASSERT_GT(anf, 0);
    text.remove(anf, end - anf);
    DateiSchreiben(Datei(), text.toUtf8());

    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(NutzEinteil.NutzAbstand, (std::array<int32_t, 2>{100000, 50000}));
    EXPECT_EQ(NutzEinteil.PaarOfs, (std::array<int32_t, 2>{100000, 0}));
    EXPECT_EQ(NutzEinteil.EckeDrehen, 0);
    EXPECT_EQ(NutzEinteil.PaarGedreht, 0);
    EXPECT_EQ(NutzReihenfolge, 0);
    // The stored sheet is filled with as many copies as fit, none locked.
    EXPECT_EQ(NutzEinteil.AnzColRow, (std::array<int32_t, 2>{3, 2}));
    EXPECT_EQ(P().ClsNutz.size(), 6u);
}

TEST_F(NutzenDateiTest, BeschaedigterBlockLaedtSofort)
{
    Beispiel();
    ASSERT_TRUE(PrjSpeichern(true));
    QString text = QString::fromUtf8(DateiLesen(Datei()));
    text.replace("N_CRX:3", "N_CRX:2147483647");
    text.replace("N_CRY:2", "N_CRY:2147483647");
    text.replace("N_ROY:55000", "N_ROY:-8");
    text.replace("N_Spe:1;5", "N_Spe:1;;99999999999;abc");
    DateiSchreiben(Datei(), text.toUtf8());

    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(NutzEinteil.NutzAbstand[1], -8);
    // The row step counts as 1 mm: the layout ends, with as many copies as one layout places.
    EXPECT_EQ(NutzEinteil.AnzColRow[1], 71);
    EXPECT_LE(NutzBogen.ClsNutzen.size(), static_cast<size_t>(NutzMaxAnzahl));
    EXPECT_FALSE(P().ClsNutz.empty());
}
