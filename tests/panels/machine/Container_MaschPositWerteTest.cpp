// The positions page's rules without widgets: limits of the typed values,
// what leaving a field stores, the teach questions and what a take-over stores.

#include "panels/machine/Container_MaschPositWerte.h"

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "model/tools/ClassMaschine.h"
#include "storage/EinstStruct.h"
#include "support/PrintTo.h"
#include "support/TestMaschine.h"

#include <gtest/gtest.h>

namespace {

// Each case loads the Z start feed, Z rapid feed, Z travel and sensor height into a fresh machine,
// then asks PositGrenze what a typed value becomes for that field and axis. Values are thousandths
// of a mm, so 1000 is 1 mm. The sensor Z limit is travel less height less 20 mm: 100000 - 30000 -
// 20000 = 50000, so a typed 70000 becomes 50000.
TEST(MaschPositWerte, LimitsOfTheTypedValues)
{
    struct Fall
    {
        const char *was;
        // The field the value was typed into; i picks the axis within it, 0 to 2 for X to Z.
        PositFeld f;
        int32_t i;
        // These go into axis index 2 only; the X and Y travels (600 and 400 mm) are the test
        // machine's own.
        int32_t vorschStart, vorschEil, wegZ, hoehe;
        int32_t getippt, erwartet;
    };
    const Fall faelle[] = {
        {"retract below 1 mm", PositFeld::WkzRueckzug, 0, 500, 20000, 100000, 0, 500, 1000},
        {"retract has no upper limit", PositFeld::WkzRueckzug, 0, 500, 20000, 100000, 0, 900000, 900000},
        {"tool change X beyond a 600 mm travel", PositFeld::WkzWechsPos, 0, 500, 20000, 100000, 0, 9999000, 600000},
        {"tool change Y below 0", PositFeld::WkzWechsPos, 1, 500, 20000, 100000, 0, -10000, 0},
        {"park Y beyond a 400 mm travel", PositFeld::ParkPos, 1, 500, 20000, 100000, 0, 500000, 400000},
        {"sensor X beyond the travel", PositFeld::KorPos, 0, 500, 20000, 100000, 0, 700000, 600000},
        {"sensor Z under travel less height less 20", PositFeld::KorPos, 2, 500, 20000, 100000, 30000, 70000, 50000},
        {"sensor Z has no lower limit", PositFeld::KorPos, 2, 500, 20000, 100000, 30000, -10000, -10000},
        {"a tall sensor gives a negative limit", PositFeld::KorPos, 2, 500, 20000, 100000, 85000, 1000, -5000},
        // A hand-edited height far below zero must not wrap the limit negative.
        {"hand-edited height", PositFeld::KorPos, 2, 500, 20000, 100000, INT32_MIN + 5, 70000, 70000},
        {"feed above half the rapid feed", PositFeld::KorVorsch, 0, 1000, 25001, 100000, 0, 20000, 12500},
        {"feed below the start feed", PositFeld::KorVorsch, 0, 1000, 25001, 100000, 0, 500, 1000},
        // Half the rapid feed under the start feed: the start feed is the floor.
        {"half rapid below start, typed more", PositFeld::KorVorsch, 0, 10000, 16000, 100000, 0, 20000, 10000},
        {"half rapid below start, typed less", PositFeld::KorVorsch, 0, 10000, 16000, 100000, 0, 5000, 10000},
        {"sensor height unlimited", PositFeld::WkzKorEinstHoehe, 0, 500, 20000, 100000, 0, -7000, -7000},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        // A new machine per case keeps one case's feeds and height out of the next.
        auto m = TestMaschine();
        // The feed cases type into i = 0 but are limited by these Z feeds. With a rapid feed of
        // 25001, half is 12500 by integer division, so a typed 20000 gives 12500.
        m->VorschStart[2] = f.vorschStart;
        m->VorschEil[2] = f.vorschEil;
        m->VerfahrWegMax[2] = f.wegZ;
        // With a height of 85000 the limit is 100000 - 85000 - 20000 = -5000. A typed 1000 is
        // brought down to it.
        m->WkzKorHoehe = f.hoehe;
        EXPECT_EQ(PositGrenze(*m, f.f, f.i, f.getippt), f.erwartet);
    }
}

TEST(MaschPositWerte, LeavingAFieldStoresOnlyAChangedNumber)
{
    auto m = TestMaschine();
    m->WkzRueckzug = 3000;
    // The same value: nothing.
    EXPECT_FALSE(PositEingabeWerten(*m, PositFeld::WkzRueckzug, 0, 3000).Speichern);
    // Beyond the number range: the stored value stays.
    EXPECT_FALSE(PositEingabeWerten(*m, PositFeld::WkzRueckzug, 0, KeinWert).Speichern);
    // An out-of-range marker is refused for the Z sensor field as well, not just the retract.
    EXPECT_FALSE(PositEingabeWerten(*m, PositFeld::KorPos, 2, KeinWert).Speichern);
    // Compared before the limit: a value the limit brings back still stores.
    m->WkzRueckzug = 1000;
    // 500 differs from the stored 1000, so Speichern is set. Wert then comes back as 1000 because
    // the retract floor is 1 mm.
    const PositEingabe e = PositEingabeWerten(*m, PositFeld::WkzRueckzug, 0, 500);
    EXPECT_TRUE(e.Speichern);
    EXPECT_EQ(e.Wert, 1000);

    // PositSpeichern writes without a limit; index 1 lands in WkzKorPos[1].
    PositSpeichern(*m, PositFeld::KorPos, 1, 1234);
    PositSpeichern(*m, PositFeld::ParkPos, 0, 4321);
    EXPECT_EQ(m->WkzKorPos[1], 1234);
    EXPECT_EQ(m->ParkPos[0], 4321);
    // PositGespeichert reads back the same slot PositSpeichern wrote.
    EXPECT_EQ(PositGespeichert(*m, PositFeld::ParkPos, 0), 4321);
}

TEST(MaschPositWerte, QuestionsInBothLanguages)
{
    struct Fall
    {
        // spr 0 gives the German texts and 1 the English ones. i 0 asks to take the position over,
        // i 1 to move to it.
        int32_t spr, paar, i;
        const char *text, *titel;
    };
    const Fall faelle[] = {
        {0, PaarWkzWechPos, 0, "Werkzeug-Wechsel-Position XY Übernehmen ?", "Position ÜBERNEHMEN"},
        {0, PaarKorPosZ, 1, "Werkzeug-Korrektur-Position Z Anfahren ?", "Position ANFAHREN"},
        {0, PaarParkPos, 1, "Park-Position XY Anfahren ?", "Position ANFAHREN"},
        {1, PaarKorPosZ, 0, "Tool correction position Z Apply ?", "Position APPLY"},
        {1, PaarWkzWechPos, 1, "Move to Tool change position XY ?", "MOVE TO ..."},
        {1, PaarKorPosXY, 1, "Move to Tool correction position XY ?", "MOVE TO ..."},
        {1, PaarParkPos, 0, "Park position XY Apply ?", "Position APPLY"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        // The texts are refreshed from the language setting, so SprachTexteSetzen must run after
        // it is changed and before PositFrageText. The setting is left at 1 after the last case.
        Einst.Spr = f.spr;
        SprachTexteSetzen();
        const PositFrage q = PositFrageText(f.paar, f.i);
        // The expected literals hold umlauts, so they are read as UTF-8.
        EXPECT_EQ(q.Text, QString::fromUtf8(f.text));
        EXPECT_EQ(q.Titel, QString::fromUtf8(f.titel));
    }
}

TEST(MaschPositWerte, TakeOverStoresOnlyThePairsAxesUnlimited)
{
    auto m = TestMaschine();
    m->WkzKorPos = {1, 2, 3};
    // Above the Z limit a typed value would get: taken over as it is.
    PositUebernehmen(*m, PaarKorPosZ, {10, 20, 99000});
    EXPECT_EQ(m->WkzKorPos, (std::array<int32_t, 3>{1, 2, 99000}));
    PositUebernehmen(*m, PaarKorPosXY, {10, 20, 30});
    EXPECT_EQ(m->WkzKorPos, (std::array<int32_t, 3>{10, 20, 99000}));
    // 700000 is past the 600000 that a typed tool change X is limited to, yet it is stored. The
    // third coordinate is dropped because the position has two axes.
    PositUebernehmen(*m, PaarWkzWechPos, {700000, 5, 6});
    EXPECT_EQ(m->WkzWechselPos, (std::array<int32_t, 2>{700000, 5}));
    PositUebernehmen(*m, PaarParkPos, {7, 8, 9});
    EXPECT_EQ(m->ParkPos, (std::array<int32_t, 2>{7, 8}));
}

} // namespace
