// Renders the main window's file and edit pages with the fixture project, in
// German and in English, to PNG files in the build tree (tests/screens) for
// people to look at; asserts only that each page renders.

#include "support/NorluFenster.h"

#include <gtest/gtest.h>

TEST(Screenshot, FileAndEditPagesInBothLanguages)
{
    for (const int32_t sprache : {0, 1}) {
        NorluFenster::Vorgaben v;
        v.Sprache = sprache;
        NorluFenster f(v);
        const QString s = sprache == 0 ? "De" : "En";
        const QImage datei = f.Bildschirmfoto("Datei" + s);
        f.MenuKlicken(1);
        const QImage bearb = f.Bildschirmfoto("Bearbeiten" + s);
        for (const QImage &b : {datei, bearb}) {
            ASSERT_FALSE(b.isNull());
            EXPECT_GE(b.width(), 780);
            EXPECT_GE(b.height(), 680);
        }
    }
}

