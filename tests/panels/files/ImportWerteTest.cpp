/*
 * Checks ImportWertNeu, which reads a typed number against a stored value held in thousandths and
 * returns the new value, or nothing when the value stays the same. A leading + or - adds to or
 * subtracts from the stored value. Limits, when given, clamp the result, and a result clamped back
 * to the stored value is still returned.
 */
#include "common/Zahl.h"
#include "panels/files/ImportWerte.h"

#include <gtest/gtest.h>

TEST(ImportWerteTest, FeldVerlassen)
{
    struct Fall
    {
        const char *was;
        int32_t gespeichert;
        QString text;
        bool begrenzt; // snap radius 10..200
        std::optional<int32_t> neu;
    };
    const Fall faelle[] = {
        {"plus then 0.05", 100, "+0.05", true, 150},
        {"minus then 3", 5000, "-3", false, 2000},
        {"minus then 8: below zero as it comes", 5000, "-8", false, -3000},
        {"0.5 clamps", 100, "0.5", true, 200},
        {"0 clamps", 100, "0", true, 10},
        {"no number reads 0", 100, "abc", true, 10},
        {"the stored value changes nothing", 100, "0.1", true, std::nullopt},
        {"beyond the limit, clamped to the stored value, is still stored", 200, "7", true, 200},
        {"beyond Int32 clamps to the lower limit", 100, "99999999", true, 10},
        {"a border beyond Int32 keeps the old border", 5000, "99999999", false, std::nullopt},
        {"a border of 0", 5000, "0", false, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        // Example: "0.5" reads 500 and is clamped to 200; "99999999" overflows Int32 in
        // thousandths, which gives the lower limit 10 with limits and no change without them.
        const auto r = f.begrenzt ? ImportWertNeu(f.gespeichert, f.text, 10, 200)
                                  : ImportWertNeu(f.gespeichert, f.text, std::nullopt, std::nullopt);
        EXPECT_EQ(r, f.neu);
    }
}
