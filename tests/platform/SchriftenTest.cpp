// The stand-ins for the fonts the forms name set text as wide as the fonts
// the boxes were made for.

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

QFont Pixel(const QString &name, int pixel)
{
    QFont f(name);
    f.setPixelSize(pixel);
    return f;
}

} // namespace

TEST(Schriften, ArialIsSetWithArialsWidths)
{
    const QFont f = Pixel("Arial", 12);
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
    // Arial's advance of "0" is 0.556 em.
    EXPECT_NEAR(QFontMetricsF(f).horizontalAdvance('0'), 12 * 0.556, 0.15);
}

TEST(Schriften, ConsolasStandInIsFixedPitchAndAsNarrowAsConsolas)
{
    const QFont f = Pixel("Consolas", 16);
    EXPECT_TRUE(QFontInfo(f).fixedPitch());
    const QFontMetricsF fm(f);
    // Consolas advances 0.550 em: 8.8 pixels a character at 16 pixels.
    for (const QChar c : QStringLiteral("0Wi.m")) {
        SCOPED_TRACE(QString(c).toStdString());
        EXPECT_NEAR(fm.horizontalAdvance(c), 8.8, 0.25);
    }
    // "-1234.56" in the 70-pixel position boxes of the machine page.
    EXPECT_LE(fm.horizontalAdvance("-1234.56"), 70.0);
}
