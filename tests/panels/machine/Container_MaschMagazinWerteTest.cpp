// The magazine page's rules without widgets: the display values, the
// sketches as recorded drawing commands, layouts, spacing and the teach sets.

#include "panels/machine/Container_MaschMagazinWerte.h"

#include "common/ClassSkizze.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "storage/EinstStruct.h"
#include "support/PrintTo.h"
#include "support/TestMaschine.h"

#include <gtest/gtest.h>

namespace {

// Records the sketch calls instead of drawing.
class AufnahmeSkizze : public ClassSkizze
{
public:
    // Each drawing command is appended in call order, and the origin is recorded as "O x,y" in the
    // same list, so a test can check a call by its position in the sequence.
    void Zeichne(const QString &b) override { Aufrufe << b; }
    void OriginPos(int32_t x, int32_t y) override { Aufrufe << QString("O %1,%2").arg(x).arg(y); }
    QStringList Aufrufe;
};

// Each test gets a fresh ClassWkzWechsler ww. SetUp installs the test machine as AktMasch and the
// German texts (Spr 0), and the expected captions below depend on both.
class MagWerte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AktMasch = TestMaschine();
        Einst.Spr = 0;
        SprachTexteSetzen();
    }
    ClassWkzWechsler ww;
};

TEST_F(MagWerte, SlidInSketchForDirectionTwoWithTwelveStations)
{
    AufnahmeSkizze s;
    MagSkizzeEinschieben(s, 2, 12);
    const QStringList &a = s.Aufrufe;
    // The count is checked with ASSERT first, so the indexed expectations that follow never read
    // past the end of the list.
    ASSERT_EQ(a.size(), 14);
    EXPECT_EQ(a[0], "O 25,10");
    EXPECT_EQ(a[1], "CU;S0,10;RF220,10;CS;S40,180;L,+10;S29,185;L+10,;>4;S-3,+15;TZ,X 3;CD;S80,20;D;L,+170;");
    EXPECT_EQ(a[4], "CS;P1;S37,0;R6,19;S29,20;R22,13;S33,34;R14,12;S25,47;R30,10;S30,58;L+1,+3;S50,58;L-1,+3;S20,62;R40,70;");
    EXPECT_EQ(a[11], "CR;P2;S39,65;L,-12;>4;CS;P1;S39,100;L,+40;S28,135;L+10,;>4;S,+15;TZ,X 1;S,+15;TZ,Station 12;"
                     "S60,59;L+10,;S65,70;L,-10;>4;S,+20;TZ,Z 1;");
    EXPECT_EQ(a[13], "CR;P2;S43,52;L+37,;>4;");
}

TEST_F(MagWerte, AxisLetterAndCornerStationByDirection)
{
    struct Fall
    {
        int32_t richtung, anz;
        const char *achse, *nr;
    };
    // The corner station follows the sign of the direction: 1 and -2 give station 1, while -1 and
    // 2 give the last station, here 6. Direction 0 expects axis X and the count, 4.
    const Fall faelle[] = {{1, 8, "Y", "1"}, {-1, 6, "Y", "6"}, {2, 6, "X", "6"}, {-2, 6, "X", "1"}, {0, 4, "X", "4"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.richtung);
        EXPECT_EQ(MagAchse(f.richtung), f.achse);
        EXPECT_EQ(MagEckNummer(f.richtung, f.anz), f.nr);
    }
    AufnahmeSkizze s;
    MagSkizzeVonOben(s, 1, 8);
    // Only the label part is checked here: for direction 1 the sketch from above names the axis "Y
    // 1/2" and, 15 units below it, station 1.
    EXPECT_TRUE(s.Aufrufe.join("|").contains("TZ,Y 1/2;S,+15;TZ,Station 1;"));
}

TEST_F(MagWerte, LayoutEightPutsTheCornerAtTheMachinesEndOfX)
{
    // The stations stand beyond the farthest X in front of them, taught or not.
    for (int32_t weg : {550000, 0}) {
        SCOPED_TRACE(weg);
        ww.Typ = 1;
        ww.PosMaxWegXY = weg;
        // During the call the global WkzWechsler points at ww, and it is restored afterwards. The
        // deleter does nothing, so dropping that pointer never deletes the fixture member.
        auto alt = WkzWechsler;
        WkzWechsler = std::shared_ptr<ClassWkzWechsler>(&ww, [](ClassWkzWechsler *) {});
        MagFormatWaehlen(ww, 8);
        WkzWechsler = alt;
        // A taught farthest X of 550000 and an untaught 0 both end with the corner at X 600000,
        // the end of the test machine's X travel.
        EXPECT_EQ(ww.PosStationEcke.X, 600000);
        EXPECT_EQ(ww.PosStationEcke.Y, 0);
        EXPECT_EQ(ww.PosAnfahrenXY, 600000);
        EXPECT_EQ(ww.Ecke, 3);
        EXPECT_EQ(ww.Richtung, 2);
    }
    auto alt = WkzWechsler;
    WkzWechsler = std::shared_ptr<ClassWkzWechsler>(&ww, [](ClassWkzWechsler *) {});
    // Without a magazine type as well.
    ww.Typ = 0;
    // Layout 6 puts the corner at the far end of both X and Y (600000, 400000), with direction -2.
    MagFormatWaehlen(ww, 6);
    EXPECT_EQ(ww.PosStationEcke.X, 600000);
    EXPECT_EQ(ww.PosStationEcke.Y, 400000);
    EXPECT_EQ(ww.Richtung, -2);
    WkzWechsler = alt;
}

TEST_F(MagWerte, DisplayValuesByTypeAndDirection)
{
    ww.Typ = 1;
    ww.Format = 8;
    ww.BerechnePositionen();
    ww.StationenSetzen(8);
    ww.StatAbstand = 250000;
    MagAnzeigeWerte w = MagAnzeigeBerechnen(ww);
    EXPECT_EQ(w.Typ, "Von oben;ablegen");
    EXPECT_FALSE(w.AnfahrenEnabled);
    EXPECT_EQ(w.LabAnfahren, "X2");
    EXPECT_EQ(w.StationEckeNr, "Station 8");
    EXPECT_EQ(w.StatAbstand, "250.00");
    EXPECT_EQ(w.FarbeAnzStat, WwFarbeGelb); // 8 x 250 mm do not fit 400 mm of Y
    EXPECT_EQ(w.WkzMenu, 1);
    // A hand-edited type: no caption, no sketch, the tool panel untouched.
    ww.Typ = 7;
    w = MagAnzeigeBerechnen(ww);
    EXPECT_EQ(w.Typ, "");
    EXPECT_EQ(w.Skizze, 0);
    EXPECT_EQ(w.WkzMenu, -1);
    ww.Typ = 0;
    w = MagAnzeigeBerechnen(ww);
    EXPECT_EQ(w.Typ, "Aus");
    EXPECT_TRUE(w.Aus);
    EXPECT_EQ(w.WkzMenu, 0);
}

TEST_F(MagWerte, SpacingEntries)
{
    struct Fall
    {
        int32_t gespeichert;
        const char *text;
        int32_t getippt;
        bool speichern;
        int32_t wert;
    };
    // Values are in thousandths of a millimetre. "250" is limited to 200000. The relative "-300"
    // from 100 mm gives -200000, which is floored to 0, and "+5" gives 105000. Typing the stored
    // 100 mm stores nothing, and an unreadable number stores the floor, 0.
    const Fall faelle[] = {
        {0, "12,5", 12500, true, 12500},
        {0, "250", 250000, true, 200000},
        {100000, "-300", -200000, true, 0},
        {100000, "+5", 105000, true, 105000},
        {100000, "100", 100000, false, 0},
        {100000, "9999999", KeinWert, true, 0},
        // Left with the rounded text it showed: a finer value stays.
        {12345, "12.35", 12350, false, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        // Wert is compared only when Speichern is set, so cases that store nothing leave it
        // unchecked.
        const MagAbstand a = MagAbstandWerten(f.gespeichert, f.text, f.getippt);
        EXPECT_EQ(a.Speichern, f.speichern);
        if (f.speichern) {
            EXPECT_EQ(a.Wert, f.wert);
        }
    }
}

TEST_F(MagWerte, TeachTextsAndStores)
{
    MagTeachTexte t = MagTeachTexteBerechnen(MagStatEcke, "Station 1");
    EXPECT_EQ(t.Frage, QString::fromUtf8("Position XYZ von Station 1 Übernehmen ?"));
    EXPECT_EQ(t.Titel, QString::fromUtf8("Position ÜBERNEHMEN ?"));
    EXPECT_EQ(t.Verboten, "Position nicht erlaubt !");
    Einst.Spr = 1;
    SprachTexteSetzen();
    t = MagTeachTexteBerechnen(MagAnfahren, "Station 1");
    EXPECT_EQ(t.Frage, "Position XYZ in front of the station apply ?");
    t = MagTeachTexteBerechnen(MagMaxWeg, "Station 1");
    EXPECT_EQ(t.Frage, "Max. Travel distance in front of\nthe magazine Apply ?");

    // With AchseEinfahren 1, the corner's X is copied into PosAnfahrenXY (10), and the approach
    // then stores its Y (21). With 0, the farthest travel takes X (12).
    ww.AchseEinfahren = 1;
    MagTeachSpeichern(ww, MagStatEcke, {10, 20, 30});
    EXPECT_EQ(ww.PosStationEcke.X, 10);
    EXPECT_EQ(ww.PosStationEcke.Y, 20);
    EXPECT_EQ(ww.PosAblageZ, 30);
    EXPECT_EQ(ww.PosAnfahrenXY, 10);
    MagTeachSpeichern(ww, MagAnfahren, {11, 21, 31});
    EXPECT_EQ(ww.PosAnfahrenXY, 21);
    EXPECT_EQ(ww.PosAnfahrenZ, 31);
    ww.AchseEinfahren = 0;
    MagTeachSpeichern(ww, MagMaxWeg, {12, 22, 32});
    EXPECT_EQ(ww.PosMaxWegXY, 12);
}

TEST_F(MagWerte, CornerCheckPassesAndFailsPerAxis)
{
    ww.Format = 6;
    ww.StationenSetzen(4);
    ww.StatAbstand = 50000;
    // Layout 6: X from travel - 50 mm to travel, Y from travel - 200 mm to travel, Z 10 mm to travel - 20 mm.
    struct Fall
    {
        std::array<int32_t, 3> pos;
        bool ok;
        std::array<uint32_t, 3> farbe;
    };
    constexpr uint32_t S = WwFarbeSchwarz, R = WwFarbeRot;
    // Each failing case moves one axis out of its range, and only that axis turns red. X 540 mm is
    // under 600 - 50 = 550 mm, and Y 150 mm is under 400 - 200 = 200 mm.
    const Fall faelle[] = {
        {{560000, 300000, 50000}, true, {S, S, S}},
        {{540000, 300000, 50000}, false, {R, S, S}},
        {{560000, 150000, 50000}, false, {S, R, S}},
        {{560000, 300000, 90000}, false, {S, S, R}},
    };
    for (const Fall &f : faelle) {
        // TesteInit runs before every check, so the colours compared afterwards come from this
        // case's check alone.
        ww.TesteInit();
        EXPECT_EQ(MagTeachPruefen(ww, MagStatEcke, f.pos), f.ok);
        EXPECT_EQ(ww.FarbePosStatEcke, f.farbe);
    }
}

} // namespace
