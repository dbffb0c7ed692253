#include "app/Start.h"
#include "common/Sprache.h"
#include "machine/MaschUI.h"
#include "storage/EinstStruct.h"

#include <gtest/gtest.h>

TEST(Start, FixedGlobalsSurviveAChangeOfLanguage)
{
    StartGlobaleSetzen();
    EXPECT_EQ(AchsBuchstaben, (QStringList{"X", "Y", "Z"}));
    EXPECT_EQ(TreiberNamen, (QStringList{"Aus", "Norlu-Drive", "", ""}));
    Einst.Spr = 1;
    SprachTexteSetzen();
    EXPECT_EQ(TreiberNamen, (QStringList{"Off", "Norlu-Drive", "", ""}));
    Einst.Spr = 0;
    SprachTexteSetzen();
}

TEST(Start, InstallsTheToolMeasuringApproach)
{
    ASSERT_FALSE(MaschUI.WkzKorPosAnfahren);
    StartHakenSetzen();
    ASSERT_TRUE(MaschUI.WkzKorPosAnfahren);
    // It is the positioning sequence: without a driver it refuses.
    EXPECT_FALSE(MaschUI.WkzKorPosAnfahren());
}
