// Writes a sheet of every custom control in its states and of every icon to
// screens/Controls.png in the test build folder, for people to look at.

#include "common/ClassCanvas.h"
#include "common/ClassSkizze.h"
#include "common/ClassSlider.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "drawing/ProgrammBilder.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Run by hand, outside ctest, the program folder is the build tree's.
const bool ordnerGesetzt = [] {
    if (qEnvironmentVariableIsEmpty("NORLU_PROG_DIR"))
        qputenv("NORLU_PROG_DIR", QDir(QStringLiteral(NORLU_TEST_OUT_DIR "/../Norlu")).absolutePath().toLocal8Bit());
    // The lambda runs once, at static initialisation, so the variable is set before any test runs.
    return true;
}();

// A 900 × 760 light-grey sheet. Setzen puts an image's top-left corner at (x, y), and Beschriftung
// writes 11-pixel text whose baseline is at y. Each call opens its own QPainter, which ends when
// the call returns.
class Bogen
{
public:
    Bogen() : bild(900, 760, QImage::Format_ARGB32_Premultiplied)
    {
        bild.fill(QColor(0xF0, 0xF0, 0xF0));
    }
    void Setzen(const QImage &b, int x, int y)
    {
        QPainter p(&bild);
        p.drawImage(x, y, b);
    }
    void Beschriftung(const QString &t, int x, int y)
    {
        QPainter p(&bild);
        QFont f("Arial");
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(x, y, t);
    }
    QImage bild;
};

// Builds a button on its own canvas of the given size, lets the callback set its state and returns
// its picture as a QImage.
QImage Knopf(int w, int h, const std::function<void(ClassStdButton &)> &setzen)
{
    ClassCanvas c;
    c.resize(w, h);
    ClassStdButton b(&c);
    setzen(b);
    return *b.Pic;
}

// Builds icon n on a canvas of width w and height 28 in the given mark, enabled and pointer-over
// states.
QImage Icon(int w, int n, int mark, bool an, bool ueber)
{
    ClassCanvas c;
    c.resize(w, 28);
    ClassStdIcon i(&c, nullptr, n);
    i.SetMark(mark);
    i.SetMouseOver(ueber);
    i.SetEnabled(an);
    return *i.Pic;
}

} // namespace

TEST(ControlBogen, WritesTheSheet)
{
    Bogen bogen;
    int x = 10;
    bogen.Beschriftung("Buttons: normal, chosen, pointer over, disabled, drop-down, leads on, two lines, turned",
                       10, 14);
    // One callback per button, placed 96 apart from x = 10; the ninth starts at 778 and ends at
    // 868, inside the sheet.
    const std::function<void(ClassStdButton &)> knoepfe[] = {
        [](ClassStdButton &b) { b.SetCaption("Speichern"); },
        [](ClassStdButton &b) { b.SetBackgroundColor(0x40E0D0); b.SetCaption("Gewählt"); },
        [](ClassStdButton &b) { b.SetCaption("Maus"); b.SetMouseOver(true); },
        [](ClassStdButton &b) { b.SetCaption("Gesperrt"); b.SetEnabled(false); },
        [](ClassStdButton &b) { b.SetMenuStyle(1); b.SetCaption("Menü"); },
        [](ClassStdButton &b) { b.SetMenuStyle(2); b.SetCaption("Werkzeug"); },
        [](ClassStdButton &b) { b.SetCaption("Von oben;ablegen"); },
        [](ClassStdButton &b) { b.SetBackgroundColor(0xFF8040); b.SetCaption("Fehler"); },
        [](ClassStdButton &b) { b.SetBackgroundColor(0x80FF80); b.SetCaption("Maschine"); },
    };
    for (const auto &k : knoepfe) {
        bogen.Setzen(Knopf(90, 30, k), x, 20);
        x += 96;
    }
    // The turned button gets a tall 30 × 90 canvas below the row.
    bogen.Setzen(Knopf(30, 90, [](ClassStdButton &b) {
                     b.SetFontSize(16);
                     b.SetRotate(true);
                     b.SetCaption("Gedreht");
                 }),
                 10, 56);

    bogen.Beschriftung("Large icons 0..51: plain, chosen, highlighted, pointer over, disabled", 60, 64);
    // Two blocks of 26 icons, 32 pixels apart, each block 160 high with its five states 30 apart.
    // For example, n = 27 lands at (92, 230).
    for (int n = 0; n <= 51; ++n) {
        const int sx = 60 + (n % 26) * 32;
        const int sy = 70 + (n / 26) * 160;
        bogen.Setzen(Icon(31, n, 0, true, false), sx, sy);
        bogen.Setzen(Icon(31, n, 1, true, false), sx, sy + 30);
        bogen.Setzen(Icon(31, n, 2, true, false), sx, sy + 60);
        bogen.Setzen(Icon(31, n, 0, true, true), sx, sy + 90);
        bogen.Setzen(Icon(31, n, 0, false, false), sx, sy + 120);
    }
    bogen.Beschriftung("Small icons 0..7 and the data markers", 60, 400);
    for (int n = 0; n <= 7; ++n) {
        // Small icons are 22 wide and spaced 26 apart: enabled in the upper row (icon 1 marked),
        // disabled below.
        bogen.Setzen(Icon(22, n, n == 1 ? 1 : 0, true, false), 60 + n * 26, 406);
        bogen.Setzen(Icon(22, n, 0, false, false), 60 + n * 26, 436);
    }
    // IconsZeichnen is called before DatIcons is read.
    IconsZeichnen();
    for (int k = 0; k < 3; ++k)
        bogen.Setzen(*DatIcons[k], 290 + k * 26, 406);

    bogen.Beschriftung("Sliders", 380, 400);
    {
        ClassCanvas v, h, g;
        v.resize(30, 110);
        h.resize(200, 30);
        g.resize(200, 30);
        ClassSlider sv(&v), sh(&h), sg(&g);
        // All three sliders share range 0..100 and value 50. The horizontal one gets the pointer
        // over its value pixel, and the third is disabled.
        for (ClassSlider *s : {&sv, &sh, &sg}) {
            s->SetMin(0);
            s->SetMax(100);
            s->SetValue(50);
        }
        sh.MausMove(sh.ValPix());
        sg.SetEnabled(false);
        bogen.Setzen(*sv.Pic, 380, 406);
        bogen.Setzen(*sh.Pic, 420, 406);
        bogen.Setzen(*sg.Pic, 420, 446);
    }

    bogen.Beschriftung("Paint helpers", 640, 400);
    {
        auto b = NeuesBild(60, 24);
        Grafik g(b);
        CanvRahmenZeichnen(g, 0x40E0D0);
        ZelleHintergrund(g, -1);
        bogen.Setzen(*b, 640, 406);
        auto t = NeuesBild(30, 40);
        Grafik gt(t);
        gt.SetDrawingColor(0);
        // All four direction codes are drawn about the same point, so the arrows overlap in one
        // image.
        for (int r : {-1, 1, -2, 2})
            TeachPosZeichnen(14, 19, r, 14, gt);
        bogen.Setzen(*t, 710, 406);
        auto m = NeuesBild(40, 40);
        Grafik gm(m);
        MatAnpassenZeichnen(gm);
        bogen.Setzen(*m, 750, 406);
        auto f = NeuesBild(80, 30);
        Grafik gf(f);
        MagazinZelleHintergrund(gf, 0xE0E0E0, true);
        bogen.Setzen(*f, 640, 450);
    }

    bogen.Beschriftung("Sketch", 10, 500);
    {
        ClassCanvas c;
        c.resize(400, 240);
        ClassSkizze sk;
        sk.Init(0, 0, &c);
        sk.OriginPos(10, 20);
        sk.Zeichne("CB;RF80,40;S15,10;CW;RF50,30;S15,80;CS;D;L,-30;D;L+50,;D;L,+30;S110,20;W7,25;"
                   "S150,20;AV+40,3;S+7,+2;T,40.00;S200,20;I36,0;S240,20;i6,0;S280,40;B15;S320,40;CG;BF15,0;"
                   "CR;S340,10;L+30,+30;>;CS;S10,130;G");
        sk.Z_NutzenHotspot(60, 170);
        sk.OriginPos(120, 160);
        sk.Z_SortText("12367", "45");
        bogen.Setzen(*sk.Bild(), 10, 506);
    }

    bogen.Setzen(Farbtabelle(), 430, 506);

    // The sheet goes to screens under the test output folder; mkpath creates it if needed.
    // Reloading the saved file checks that it was written at full size.
    const QString ordner = QDir(QStringLiteral(NORLU_TEST_OUT_DIR)).filePath("screens");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString datei = QDir(ordner).filePath("Controls.png");
    ASSERT_TRUE(bogen.bild.save(datei)) << qPrintable(datei);
    EXPECT_EQ(QImage(datei).size(), QSize(900, 760));
}
