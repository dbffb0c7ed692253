// The six font files the program ships, read as the start-up reads them.

#include "TextFixture.h"

#include "app/Pfade.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "storage/DictDatei.h"
#include "storage/FontLaden.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// tests/data may not exist, so the path is resolved as text.
const QString FontOrdner = QDir::cleanPath(QStringLiteral(NORLU_TEST_DATA_DIR "/../../resources/Font")) + "/";

// Printable ASCII and the Latin-1 letters and signs a German or English user types.
QString Pflichtzeichen()
{
    QString s;
    // Codes 32 to 126, then the listed Latin-1 characters; each shipped font must report every one
    // as present.
    for (char16_t c = 32; c <= 126; ++c)
        s += QChar(c);
    s += QString::fromUtf8("äöüÄÖÜß°µ²³éèàáâãåçêëìíîïñòóôõùúûýÿÀÁÂÃÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÙÚÛÝ"
                           "§±×÷·«»¡¿£¥¢©®¼½¾¹ÆæØø");
    return s;
}

class ProgrammFonts : public TextTest
{
protected:
    // The base fixture fills FontListe with test fonts; clearing it makes StartFontsLaden start
    // from empty, so sizes count only files loaded.
    void SetUp() override
    {
        TextTest::SetUp();
        FontListe.clear();
    }
};

} // namespace

TEST_F(ProgrammFonts, SixFontsInTheirOrderWithEveryCharacter)
{
    // StartFontsLaden reads the names in StartFonts from this folder, in that order.
    PfadFont = FontOrdner;
    StartFontsLaden();
    ASSERT_EQ(FontListe.size(), 6u);
    const QString zeichen = Pflichtzeichen();
    for (size_t i = 0; i < 6; ++i) {
        const ClassFont &f = *FontListe[i];
        EXPECT_EQ(f.FontName, StartFonts[i]);
        EXPECT_EQ(f.StdHoehe, 1000) << StartFonts[i];
        EXPECT_EQ(f.UnterLaenge, 250) << StartFonts[i];
        // The outline flag is 1 exactly for the fonts whose names start with "Outl".
        EXPECT_EQ(f.Outline, f.FontName.startsWith("Outl") ? 1 : 0) << StartFonts[i];
        for (const QChar c : zeichen)
            EXPECT_TRUE(f.CharVorhanden(c)) << StartFonts[i] << " " << int(c.unicode());
        // Capitals run from the baseline to the top of the design height.
        const ClassChar *h = f.Zeichen('H');
        ASSERT_NE(h, nullptr);
        // Starting at the extremes lets the first point set both bounds; 'H' must span from
        // UnterLaenge (250) to StdHoehe (1000).
        int32_t unten = INT32_MAX, oben = INT32_MIN;
        for (const ClassSeg &s : h->ClsSeg)
            for (const PosStruct &p : s.Pos) {
                unten = std::min(unten, p.Y);
                oben = std::max(oben, p.Y);
            }
        EXPECT_EQ(unten, f.UnterLaenge) << StartFonts[i];
        EXPECT_EQ(oben, f.StdHoehe) << StartFonts[i];
    }
}

TEST_F(ProgrammFonts, FilesHoldNoStrokeTheReaderWouldDrop)
{
    // Stroke numbers above 10 or after a gap would be lost on reading.
    const QRegularExpression strich("^C_(\\d+)_(\\d+)$");
    for (const char *name : StartFonts) {
        Dict d;
        ASSERT_EQ(DatenDateiLesen(FontOrdner + name + ".nuf", "Font", d), DateiStatus::Gelesen) << name;
        std::map<int, std::vector<int>> striche;
        for (const auto &e : d.Eintraege()) {
            const auto m = strich.match(e.Key);
            if (m.hasMatch()) {
                // Numbers are gathered in file order, so the check below also requires them in
                // ascending order in the file.
                striche[m.captured(1).toInt()].push_back(m.captured(2).toInt());
                EXPECT_FALSE(e.Value.isEmpty()) << name << " " << qPrintable(e.Key);
            }
        }
        for (const auto &[code, nummern] : striche) {
            // A stroke key without its glyph key "C_code" would carry no width.
            EXPECT_TRUE(d.HasKey("C_" + QString::number(code))) << name << " " << code;
            for (size_t k = 0; k < nummern.size(); ++k)
                EXPECT_EQ(nummern[k], static_cast<int>(k)) << name << " glyph " << code;
            EXPECT_LE(nummern.size(), 11u) << name << " glyph " << code;
        }
    }
}

TEST_F(ProgrammFonts, SampleLineFindsEveryGlyph)
{
    PfadFont = FontOrdner;
    StartFontsLaden();
    ASSERT_EQ(FontListe.size(), 6u);
    // Sixteen characters with two blanks: 14 glyphs with strokes.
    const QString probe = QString::fromUtf8("Fräsen ÄÖÜß 0123");
    for (const char *name : StartFonts) {
        ClassText t;
        t.FontName(name);
        ASSERT_EQ(t.FontName(), name);
        t.Txt = probe;
        t.HotSpot = {-1, -1};
        t.TextBerechnen();
        // Every glyph with strokes ends with exactly one marker 2.
        int glyphen = 0;
        for (const structPosTyp &p : t.FrsPos)
            glyphen += p.Marker == 2;
        EXPECT_EQ(glyphen, 14) << name;
        // Height 4000 on 1000 font units with the baseline at 250: top 3000.
        EXPECT_EQ(t.PReOb.Y, 3000) << name;
        // The line must reach past 14 spacings of 1200 each.
        EXPECT_GT(t.PReOb.X, 14 * 1200) << name;
    }
}

TEST_F(ProgrammFonts, MissingFontFilesLeaveNoGap)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const char *name : {"Standard", "Draft", "Script"})
        ASSERT_TRUE(QFile::copy(FontOrdner + name + ".nuf", ordner.filePath(QString(name) + ".nuf")));
    // A file with a header other than the font one, under a name not in StartFonts; it must not be
    // loaded.
    QFile fremd(ordner.filePath("Bangkok.nuf"));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.write("Norlu_Projekt:---\r\nC_73:300\r\n");
    fremd.close();
    PfadFont = ordner.path() + "/";
    StartFontsLaden();
    // Only the three copied files load, packed without gaps: Draft at 1, Script at 2.
    ASSERT_EQ(FontListe.size(), 3u);
    EXPECT_EQ(FontListe[1]->FontName, "Draft");
    EXPECT_EQ(FontNrSuchen("script"), 2);
    EXPECT_EQ(FontNrSuchen("Bangkok"), -1);
    ClassText t;
    // "Outline" is not loaded, so the text is set in Standard at index 0 but keeps the name.
    t.FontName("Outline");
    EXPECT_EQ(t.FontNr, 0);
    EXPECT_EQ(t.FontName(), "Outline");
}

TEST_F(ProgrammFonts, ScreenshotOfEveryFont)
{
    PfadFont = FontOrdner;
    StartFontsLaden();
    ASSERT_EQ(FontListe.size(), 6u);

    // 50 µm per pixel; one line of 3 mm per font, 6 mm apart.
    ClassZeich zeich;
    // 2600 × 760 pixels at 50 µm cover 130 × 38 mm, and ZoomOfsOben 38000 puts the top edge at y =
    // 38000; baselines then run at 33000, 27000 and so on.
    zeich.mmProPix = 50;
    zeich.ZoomOfsLinks = 0;
    zeich.ZoomOfsOben = 38000;
    // The drawing uses the global AktZeich, which is swapped for this view and put back after
    // drawing.
    ClassZeich *alt = AktZeich;
    AktZeich = &zeich;
    auto bild = std::make_shared<QImage>(2600, 760, QImage::Format_ARGB32);
    bild->fill(Qt::white);
    {
        // The Grafik lives in its own scope, so it is destroyed before the image is read and
        // saved.
        Grafik g(bild);
        g.SetAntiAlias(true);
        g.SetDrawingColor(0);
        for (size_t i = 0; i < FontListe.size(); ++i) {
            ClassText t;
            t.FontName(FontListe[i]->FontName);
            t.Txt = FontListe[i]->FontName + QString::fromUtf8(": Fräsen ÄÖÜß 0123 µ° ²³ éèà «ç» £ §1");
            t.Hoehe = 3000;
            t.HotSpot = {-1, -1};
            t.Pos = {1000, 33000 - static_cast<int32_t>(i) * 6000};
            t.TextBerechnen();
            t.NachZeichnen(g, 0, 0);
        }
    }
    AktZeich = alt;
    int schwarz = 0;
    // Every second row and column is sampled; more than 500 dark samples show that glyphs were
    // drawn.
    for (int y = 0; y < bild->height(); y += 2)
        for (int x = 0; x < bild->width(); x += 2)
            schwarz += qGray(bild->pixel(x, y)) < 128;
    EXPECT_GT(schwarz, 500);
    const QString ordnerAus = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
    QDir().mkpath(ordnerAus);
    EXPECT_TRUE(bild->save(ordnerAus + "/Fonts.png"));
}
