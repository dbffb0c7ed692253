/*
 * Tests StartFontsLaden, which reads .nuf font files from PfadFont into the global FontListe; each
 * test points PfadFont at its own folder, then empties the list and puts back the old folder.
 */
#include "storage/FontLaden.h"

#include "app/Pfade.h"
#include "model/text/FontListe.h"

#include "support/TestDateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FontLaden, PresentFontsAreListedInOrderWithoutGaps)
{
    QTemporaryDir dir;
    const QString alt = PfadFont;
    PfadFont = dir.path() + "/";
    // Five fonts are written, then Outl_FT is overwritten with a foreign header. It is skipped and
    // the other four follow without a gap; Standard's SHo of 900 becomes StdHoehe, and C_65 gives
    // character 65 a width of 600.
    for (const char *n : {"Standard", "Draft", "Outline", "Outl_FT", "Script"})
        DateiSchreiben(PfadFont + n + ".nuf", QByteArray("Norlu_Font:---\r\nSHo:") + (n[0] == 'S' ? "900" : "1000")
                                                 + "\r\nC_65:600\r\nC_65_0:0,0;300,900\r\nEND----:---\r\n");
    DateiSchreiben(PfadFont + "Outl_FT.nuf", "Norlu_WKZ:---\r\n"); // foreign: left out
    FontListe.clear();
    StartFontsLaden();
    QStringList namen;
    for (const auto &f : FontListe)
        namen << f->FontName;
    EXPECT_EQ(namen, (QStringList{"Standard", "Draft", "Outline", "Script"}));
    ASSERT_FALSE(FontListe.empty());
    EXPECT_EQ(FontListe[0]->StdHoehe, 900);
    ASSERT_NE(FontListe[0]->Zeichen(65), nullptr);
    EXPECT_EQ(FontListe[0]->Zeichen(65)->Breite, 600);
    FontListe.clear();
    PfadFont = alt;
}

TEST(FontLaden, TheShippedFontsLoad)
{
    const QString alt = PfadFont;
    // The font folder two levels above the test data folder, which must load six fonts.
    PfadFont = QDir::cleanPath(QString::fromUtf8(NORLU_TEST_DATA_DIR) + "/../../resources/Font") + "/";
    FontListe.clear();
    StartFontsLaden();
    EXPECT_EQ(FontListe.size(), 6u);
    FontListe.clear();
    PfadFont = alt;
}
