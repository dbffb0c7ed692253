// Renders the main window to PNG files in the build tree (tests/screens) for
// people to look at; asserts only that it renders.

#include "app/Start.h"

#include <QDir>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(Screenshot, MainWindowRenders)
{
    StartGlobaleSetzen();
    std::unique_ptr<QWidget> fenster(HauptfensterErzeugen());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), "Norlu");
    const QImage bild = fenster->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    EXPECT_GE(bild.width(), 780);
    EXPECT_GE(bild.height(), 680);
    const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_TRUE(bild.save(ordner + "/Hauptfenster.png"));
}
