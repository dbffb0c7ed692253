/*
 * Tests reading and writing numbers held in thousandths. ZahlEingabe reads a line edit: in mode 2
 * the text is a decimal number times 1000, truncated, and a leading + or - adds it to the current
 * value. In mode 0 whole numbers are read and the result is written back into the field.
 * ZahlEingabeGrafik does the same on a value and a string. ZahlEingabeMotor takes the sign as part
 * of the number. Both comma and dot act as the decimal point, whatever locale is set. The MmText
 * functions format thousandths with fixed or trimmed decimals.
 */
#include "common/ZahlText.h"
#include "common/Zahl.h"

#include <QLineEdit>
#include <QLocale>
#include <clocale>
#include <string>
#include <gtest/gtest.h>

namespace {

struct EingabeFall
{
    int32_t aktuell;
    const char *text;
    int32_t modus;
    int32_t erwartet;
    // The field is rewritten only in mode 0. The other modes leave it as typed.
    const char *feldDanach; // the field's text afterwards
};

// From 10000, "+2.5" gives 12500, while "+" and "+abc" keep 10000. "", "abc" and "nan" give 0.
// "12.5mm" reads its leading number. "1e3" is 1000 times 1000. "2147483.648" does not fit and
// gives KeinWert. The relative sum with 2147483000 also overflows.
const EingabeFall eingabeFaelle[] = {
    {10000, "2,5", 2, 2500, "2,5"},
    {10000, "2.5", 2, 2500, "2.5"},
    {10000, " +2.5 ", 2, 12500, " +2.5 "},
    {10000, "-2.5", 2, 7500, "-2.5"},
    {10000, "", 2, 0, ""},
    {10000, "+", 1, 10000, "+"},
    {10000, "abc", 3, 0, "abc"},
    {10000, "+abc", 2, 10000, "+abc"},
    {0, "-3", 2, -3000, "-3"},
    {0, "1.005", 2, 1004, "1.005"},     // truncated: 1.005 * 1000.0 is 1004.9999999999999
    {0, "1,9999", 2, 1999, "1,9999"},
    {0, "2147483.647", 2, 2147483647, "2147483.647"},
    {0, "2147483.648", 2, KeinWert, "2147483.648"},
    {0, "-2147483.648", 2, KeinWert, "-2147483.648"},
    {0, "1e400", 2, KeinWert, "1e400"},
    {0, "nan", 2, 0, "nan"},
    {0, "12.5mm", 2, 12500, "12.5mm"},
    {0, "1e3", 2, 1000000, "1e3"},
    {KeinWert, "+5", 2, -2147478648, "+5"}, // the marker plus 5000
    {2147483000, "+1", 2, KeinWert, "+1"},
    // whole numbers: the field shows the result
    {30, "+15", 0, 45, "45"},
    {30, "60", 0, 60, "60"},
    {30, " -40 ", 0, -10, "-10"},
    {30, "2,5", 0, 2, "2"},
    {30, "", 0, 0, "0"},
    {30, "x", 0, 0, "0"},
    {30, "99999999999", 0, INT32_MAX, "2147483647"},
    {INT32_MAX, "+1", 0, INT32_MIN, "-2147483648"}, // a relative sum wraps
};

} // namespace

TEST(ZahlText, ZahlEingabeReadsAbsoluteAndRelativeEntries)
{
    QLineEdit feld;
    for (const auto &f : eingabeFaelle) {
        feld.setText(QString::fromUtf8(f.text));
        EXPECT_EQ(ZahlEingabe(f.aktuell, &feld, f.modus), f.erwartet) << f.text << " mode " << f.modus;
        EXPECT_EQ(feld.text(), QString::fromUtf8(f.feldDanach)) << f.text;
    }
}

TEST(ZahlText, ZahlEingabeGrafikWorksOnItsVariables)
{
    for (const auto &f : eingabeFaelle) {
        int32_t wert = f.aktuell;
        QString text = QString::fromUtf8(f.text);
        // The result goes into wert and text, just as it goes into the field above.
        ZahlEingabeGrafik(wert, text, f.modus);
        EXPECT_EQ(wert, f.erwartet) << f.text;
        EXPECT_EQ(text, QString::fromUtf8(f.feldDanach)) << f.text;
    }
}

TEST(ZahlText, ZahlEingabeMotorTakesTheSignAsTheNumbersOwn)
{
    struct Fall { int32_t erstes; const char *text; int32_t modus; int32_t erwartet; };
    // "-2.5" gives -2500 whatever the first value is, so the sign is never relative here. "+"
    // alone gives 0. Mode 0 rewrites the field, leaving "-15".
    const Fall faelle[] = {
        {0, "-2.5", 2, -2500}, {99999, "-2.5", 2, -2500}, {KeinWert, "+2.5", 2, 2500},
        {7, " 3,25 ", 2, 3250}, {7, "", 2, 0}, {7, "+", 2, 0}, {50, "-15", 0, -15},
    };
    QLineEdit feld;
    for (const auto &f : faelle) {
        feld.setText(f.text);
        EXPECT_EQ(ZahlEingabeMotor(f.erstes, &feld, f.modus), f.erwartet) << f.text;
    }
    EXPECT_EQ(feld.text(), "-15");
}

TEST(ZahlText, TextZuTausendstel)
{
    struct Fall { const char *text; int32_t erwartet; };
    // "3.5,7" stops at the second separator and gives 3500, and "12.5>" ignores the trailing
    // character. "-2147483.6485" is below INT32_MIN and gives KeinWert.
    const Fall faelle[] = {
        {"12.345", 12345}, {"12,345", 12345}, {"-0.5", -500}, {"1.005", 1004}, {"", 0},
        {"junk", 0}, {"3.5,7", 3500}, {"2147483.647", 2147483647}, {"2147483.648", KeinWert},
        {"-2147483.6485", KeinWert}, {"+7", 7000}, {"12.5>", 12500},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(TextZuTausendstel(f.text), f.erwartet) << f.text;
}

TEST(ZahlText, MillimetreTexts)
{
    struct Fall { int32_t v; const char *t1, *t2, *t3, *t2k, *tk; };
    // The columns are one, two and three decimals, then the two short forms. The leading zero is
    // left out, and halves round up in size: 5 gives ".01", and 12345 gives "12.35". The short
    // forms drop trailing zeros and the point, and zero becomes empty. A value that rounds to zero
    // loses its sign, so -4 gives ".0" and an empty two-decimal short form. INT32_MIN formats
    // without overflow.
    const Fall faelle[] = {
        {500, ".5", ".50", ".500", ".5", ".5"},
        {12340, "12.3", "12.34", "12.340", "12.34", "12.34"},
        {-1500, "-1.5", "-1.50", "-1.500", "-1.5", "-1.5"},
        {0, ".0", ".00", ".000", "", ""},
        {999, "1.0", "1.00", ".999", "1", ".999"},
        {5, ".0", ".01", ".005", ".01", ".005"},
        {7, ".0", ".01", ".007", ".01", ".007"},
        {-12000, "-12.0", "-12.00", "-12.000", "-12", "-12"},
        {12500, "12.5", "12.50", "12.500", "12.5", "12.5"},
        {-500, "-.5", "-.50", "-.500", "-.5", "-.5"},
        {-4, ".0", ".00", "-.004", "", "-.004"}, // rounds to zero: no sign
        {12345, "12.3", "12.35", "12.345", "12.35", "12.345"},
        {123456789, "123456.8", "123456.79", "123456.789", "123456.79", "123456.789"},
        {INT32_MAX, "2147483.6", "2147483.65", "2147483.647", "2147483.65", "2147483.647"},
        {INT32_MIN, "-2147483.6", "-2147483.65", "-2147483.648", "-2147483.65", "-2147483.648"},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(MmText1(f.v), f.t1) << f.v;
        EXPECT_EQ(MmText2(f.v), f.t2) << f.v;
        EXPECT_EQ(MmText3(f.v), f.t3) << f.v;
        EXPECT_EQ(MmText2Kurz(f.v), f.t2k) << f.v;
        EXPECT_EQ(MmTextKurz(f.v), f.tk) << f.v;
    }
}

TEST(ZahlText, NoLocaleTakesPart)
{
    const QLocale alt;
    // The German locale uses a comma as the decimal point, yet every result below still uses and
    // accepts the dot.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char *altC = std::setlocale(LC_NUMERIC, nullptr);
    const std::string gesichert = altC ? altC : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be absent; then nothing changes
    EXPECT_EQ(MmText2(1234567), "1234.57");
    EXPECT_EQ(TextZuTausendstel("1.5"), 1500);
    QLineEdit feld("2.25");
    EXPECT_EQ(ZahlEingabe(0, &feld, 2), 2250);
    // Both the C and the Qt locale are put back so that later tests are not affected.
    std::setlocale(LC_NUMERIC, gesichert.c_str());
    QLocale::setDefault(alt);
}
