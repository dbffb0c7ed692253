// The typed tool length: what an entry in the correction field stores.

#include "WerkzFixture.h"

#include "common/Zahl.h"

#include <QLineEdit>

TEST(KorrekturEingabe, WhatAnEntryStores)
{
    struct Fall
    {
        int32_t aktuell;
        QString text;
        int32_t posZ;
        bool speichern;
        int32_t neu;
    } faelle[] = {
        // The text shown, left as it was: a third decimal must not be rounded away.
        {12345, MmText2(12345), 0, false, 0},
        {12345, MmText2(12345), 50000, false, 0},
        {12000, "+1", 0, true, 13000},
        {12000, "5", 50000, true, 55000},   // the reported Z is added
        {12000, "-20", 0, true, 0},         // never below 0
        {12000, "12", 0, false, 0},         // the same value: nothing to store
        {12000, "abc", 0, false, 0},        // no number
        {12000, "99999999", 0, false, 0},   // beyond any length
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString() + " at Z " + std::to_string(f.posZ));
        int32_t neu = -1;
        EXPECT_EQ(KorrekturAusEingabe(f.aktuell, f.text, f.posZ, neu), f.speichern);
        if (f.speichern) {
            EXPECT_EQ(neu, f.neu);
        }
    }
}

TEST_F(WerkzTest, ColourListTakesPressesButNeverTheFocus)
{
    EXPECT_TRUE(W().ListFarbe->isEnabled());
    EXPECT_EQ(W().ListFarbe->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(W().ListFarbe->selectionModel()->selectedIndexes().isEmpty());
}
