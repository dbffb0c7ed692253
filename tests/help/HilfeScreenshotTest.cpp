// Renders a few help pages to PNG files in the build tree (tests/screens) for
// people to look at; asserts only that each renders.

#include "HilfeFixture.h"

#include <QDir>

using HilfeScreenshotTest = HilfeFixture;

TEST_F(HilfeScreenshotTest, PagesRender)
{
    const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
    ASSERT_TRUE(QDir().mkpath(ordner));
    for (int32_t spr : {0, 1}) {
        Sprache(spr);
        for (int32_t code : {4, 6, 22, 43}) {
            MsgHelp *h = MsgHelpFenster();
            h->Help(code);
            const QImage bild = h->grab().toImage();
            ASSERT_FALSE(bild.isNull()) << code;
            EXPECT_EQ(bild.size(), h->size());
            const QString datei =
                QStringLiteral("%1/Hilfe_%2_%3.png").arg(ordner).arg(code).arg(spr == 0 ? "de" : "en");
            EXPECT_TRUE(bild.save(datei)) << qPrintable(datei);
        }
    }
}
