// The pages' drawing programs, read back from a recording sketch.

#include "HilfeFixture.h"

#include "app/Pfade.h"
#include "common/ClassCanvas.h"
#include "common/Protokoll.h"
#include "drawing/ProgrammBilder.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The calls after the last Init of a recording.
QStringList NachInit(const QStringList &aufrufe)
{
    qsizetype i = aufrufe.size();
    while (i > 0 && !aufrufe[i - 1].startsWith("I "))
        --i;
    return aufrufe.mid(i);
}

} // namespace

using HilfeSeitenTest = HilfeFixture;

TEST_F(HilfeSeitenTest, TheRelativeInputBandInGerman)
{
    Seite(1);
    const QStringList soll = {
        "Z0,0;S0,75;G",
        "S20,60;",
        "T,In den meisten Eingabefeldern\rkönnen auch relative Werte\reingegeben werden.",
        "S220,50;U;CC;RR50,16;CS;S+25,+8;TZ,10.00;O;S+65,+9;T,Markieren",
        "S220,30;U;CW;RR50,16;CS;S+25,+8;TZ,-1.3;O;S+65,+9;T,Offset (+/- ...)",
        "S220,10;U;CW;RR50,16;CS;S+25,+8;TZ,8.70",
    };
    // Only the first six commands are pinned here. The depth part that follows is checked through
    // the raw call list below.
    EXPECT_EQ(sk.Befehle().mid(0, 6), soll);
    // The depth page sets its own origin before its first command.
    EXPECT_EQ(sk.Aufrufe.at(7), "O 10,160");
}

TEST_F(HilfeSeitenTest, OneStepSortingShowsTheThreeOrders)
{
    QStringList reihen;
    // Keeps the "T " calls in the order they were drawn, so the expectation pins both the three
    // rows and their order.
    for (const QString &a : Seite(20))
        if (a.startsWith("T "))
            reihen << a;
    EXPECT_EQ(reihen, QStringList({"T 123456|", "T 124356|", "T 123546|"}));
}

TEST_F(HilfeSeitenTest, PagesSharedByCodes)
{
    // Codes that share a page must record the same calls, one by one.
    EXPECT_EQ(Seite(14), Seite(31));
    EXPECT_EQ(Seite(23), Seite(27));
    // The text tools' page leaves out the row "to the end".
    const QStringList mitEnde = Seite(21);
    const QStringList ohneEnde = Seite(26);
    // Page 26 must equal page 21 without its last four calls, so the extra row of page 21 is
    // exactly those four calls at the end. The next line pins the last of them.
    EXPECT_EQ(ohneEnde, mitEnde.mid(0, mitEnde.size() - 4));
    EXPECT_EQ(mitEnde.last(), "T 123564|");
    // The text-tool depth pages are the depth pages with the note above them.
    const QStringList tiefe = NachInit(Seite(1));
    const QStringList textTiefe = NachInit(Seite(28));
    // The depth page's calls must be a prefix of page 28's. The call right after that prefix sets
    // the origin of the added note.
    EXPECT_EQ(textTiefe.mid(0, tiefe.size()), tiefe);
    EXPECT_EQ(textTiefe.at(tiefe.size()), "O 10,270");
    const QStringList eil = NachInit(Seite(2));
    const QStringList textEil = NachInit(Seite(37));
    EXPECT_EQ(textEil.mid(0, eil.size()), eil);
    EXPECT_EQ(textEil.at(eil.size()), "O 10,330");
    // Both text-tool pages add the same number of calls after their base page.
    EXPECT_EQ(textEil.size() - eil.size(), textTiefe.size() - tiefe.size());
}

TEST_F(HilfeSeitenTest, PocketPageHasFiveRowsAndTheIslandException)
{
    const QStringList b = Befehle(4);
    QStringList icons, flaechen;
    for (const QString &z : b) {
        if (z.startsWith("I"))
            icons << z;
        // chopped(13) drops exactly the 13 characters of ";S5,5;RF70,70" and keeps what came
        // before them.
        if (z.endsWith(";S5,5;RF70,70"))
            flaechen << z.chopped(13);
    }
    EXPECT_EQ(icons, QStringList({"I29,0", "I30,0", "I31,0", "I32,0", "I33,0"}));
    // Kinds 0, 1, 2, the island exception, 3, 4.
    EXPECT_EQ(flaechen, QStringList({"CB", "CC", "CC", "CC", "CC", "CB"}));
    // count needs a whole entry to match, while filter on the next lines matches any entry that
    // contains the text.
    EXPECT_EQ(b.count("CS;S+5,;T,Tasche"), 1);
    EXPECT_EQ(b.filter("Ist keine Insel").size(), 1);
    // The same code is recorded again in language 1. The expected texts keep the spelling the page
    // uses.
    Sprache(1);
    const QStringList en = Befehle(4);
    EXPECT_EQ(en.filter(";T,Completly").size(), 1);
    EXPECT_EQ(en.filter(";T,Helix").size(), 0);
}

TEST_F(HilfeSeitenTest, PostProcessingJoinsTheArrowPiecesWithoutASeparator)
{
    const QStringList a = Seite(6);
    QStringList titel;
    for (const QString &z : a)
        if (z.startsWith("Z S0,23;CC;RR120,16"))
            titel << z.section(',', -1);
    EXPECT_EQ(titel,
              QStringList({"Fertig-Rückwärts", "Fertig-Vorwärts", "Abstech-Rückwärts", "Abstech-Vorwärts"}));
    // Three sketches in the first two columns, four in the last two.
    EXPECT_EQ(a.count("Z CB;RF80,60"), 14);
    const qsizetype erste = a.indexOf("Z CR;");
    // ASSERT_GT stops the test if the entry is missing (-1) or first, before at() reads the
    // entries after it.
    ASSERT_GT(erste, 0);
    EXPECT_EQ(a.at(erste + 1), "O 30,290");
    EXPECT_EQ(a.at(erste + 2), "Z S17,70;L,-35;>S17,35;L+46,;>S17,35;L,+35;>S63,70;D;L-35,;>");
    // The final two calls are the last sketch's origin and its arrow path.
    EXPECT_EQ(a.last(), "Z S17,70;L,-60;>S17,10;L+46,;>S17,10;L,+60;>");
    EXPECT_EQ(a.at(a.size() - 2), "O 450,20");
}

TEST_F(HilfeSeitenTest, LoopsPlaceTheirRepeatedParts)
{
    struct Fall
    {
        int32_t code;
        QString muster; // the repeated command; %1 its x
        QList<int> xs;
    };
    const Fall faelle[] = {
        {39, "S%1,0;L,+50", {0, 15, 30, 45, 60, 75, 90, 105, 120, 0, 30, 54, 74, 90, 102, 112, 120}},
        {32, "CU;S%1,0;U;RF50,20", {0, 50, 100, 150, 200, 250, 300}},
        {33, "CU;S%1,0;U;RF14,250", {18, 68, 118, 168, 218}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.code);
        // Splitting on "%1" gives the text before and after x, and each part is escaped so '+' and
        // ';' match literally. For "S%1,0;L,+50" the parts are "S" and ",0;L,+50", so
        // "S15,0;L,+50" captures 15.
        const QStringList teile = f.muster.split("%1");
        const QRegularExpression re("^" + QRegularExpression::escape(teile[0]) + "(-?\\d+)"
                                    + QRegularExpression::escape(teile[1]) + "$");
        QList<int> xs;
        for (const QString &z : Befehle(f.code)) {
            const QRegularExpressionMatch m = re.match(z);
            if (m.hasMatch())
                xs << m.captured(1).toInt();
        }
        // The x values must come in drawing order, with repeats, so page 39 restarting at 0 is
        // part of the expectation.
        EXPECT_EQ(xs, f.xs);
    }
}

TEST_F(HilfeSeitenTest, TheMachineTableIsLightGreyWhateverColourCameBefore)
{
    // Drawing page 6 first leaves red as the current colour. The pixel check then fails if the
    // table takes its colour from the page before.
    Seite(6); // ends in red
    Seite(33);
    // Sketch point (10, 10) of the table at origin (40, 120); the canvas is 440 high.
    EXPECT_EQ(sk.Bild()->pixel(50, 440 - 130) & 0xFFFFFF, 0xE0E0E0u);
}

TEST_F(HilfeSeitenTest, FlushEndsLabelTheSecondBlockWithThePathEnd)
{
    QStringList b = Befehle(14);
    // The regex keeps the entries that start with "S0,55;T,". Exactly two must exist: the start
    // label, then the end label.
    EXPECT_EQ(b.filter(QRegularExpression("^S0,55;T,")), QStringList({"S0,55;T,Pfad-Anfang", "S0,55;T,Pfad-Ende"}));
    Sprache(1);
    // English is checked on code 31, which records the same calls as code 14 per
    // PagesSharedByCodes.
    b = Befehle(31);
    EXPECT_EQ(b.filter(QRegularExpression("^S0,55;T,")), QStringList({"S0,55;T,Start of path", "S0,55;T,End of path"}));
}

TEST_F(HilfeSeitenTest, EnglishPagesUseTheEnglishTexts)
{
    Sprache(1);
    struct Fall
    {
        int32_t code;
        QString text;
    };
    const Fall faelle[] = {
        {24, "CS;S30,10;T,Normaly"},
        {24, "CS;S150,10;T,Italic"},
        {28, "S0,50;T,Only the depth and express depht can be entered here."},
        {1, "T,Relative values can also be\rentered in most input fields."},
        {1, "S0,40;T,Depht"},
        {8, "CS;S,-12;TZ,Click;"},
        {8, "CS;S,-12;TZ,[Ctrl];"},
        {33, "S265,20;AV+210,4;S+4,;T,Traverse Y"},
        {38, "P1;S0,150;U;CD;L+60,;O;S+30,-21;CS;TZ,6 Frs 2,00;S,+13;TZ,Switch"},
        {46, "S20,30;CU;RR120,30;S+60,+23;CS;TZ,Cutting off"},
        {43, "CS;S80,140;TZ,Centering on material"},
        {5, "S0,60;CC;RR90,15;S+45,+8;CS;TZ,Full depht"},
    };
    // contains needs a whole command to match, so each text also pins the commands around it on
    // that entry.
    for (const Fall &f : faelle)
        EXPECT_TRUE(Befehle(f.code).contains(f.text)) << f.code << " " << qPrintable(f.text);
}

TEST_F(HilfeSeitenTest, TheCopiesSheetMarksItsHotSpot)
{
    const QStringList a = Seite(48);
    const qsizetype i = a.indexOf("H 115,105");
    // Guards at() below. The entry after the hot spot must start its drawing at the same x.
    ASSERT_GT(i, 0);
    EXPECT_EQ(a.at(i + 1), "Z CS;S115,153;P2;AV+15,4");
}

TEST_F(HilfeSeitenTest, MissingIconSheetsLeaveEmptyFramesAndOneProtocolLineEach)
{
    QTemporaryDir leer;
    const QString altProg = PfadProg;
    // An empty temporary directory as the program path, together with null sheets, leaves the
    // pages no icon sheets to draw from.
    PfadProg = leer.path() + "/";
    IconsGrossSetzen(QImage());
    IconsKleinSetzen(QImage());
    // Cleared so that the counts at the end see only the lines from this loop.
    ProtokollListe.clear();
    for (int32_t spr : {0, 1}) {
        Sprache(spr);
        for (const HilfeSeitenGroesse &g : HilfeSeitenGroessen()) {
            MsgHelpFenster()->Help(g.code);
            EXPECT_TRUE(MsgHelpFenster()->isVisible()) << g.code;
        }
    }
    EXPECT_EQ(sk.VorzeitigBeendet(), 0);
    // Across both languages and every page, each missing sheet adds exactly one protocol line, not
    // one per use.
    EXPECT_EQ(ProtokollListe.filter(DateiIconsGross).size(), 1);
    EXPECT_EQ(ProtokollListe.filter(DateiIconsKlein).size(), 1);
    // The frame of the depth icon still stands where the icon would be.
    Seite(1);
    // Sketch point (10, 25) from origin (10, 160) is pixel (20, 270 - 185 = 85), counted from a
    // bottom edge at 270. It must be the frame grey.
    EXPECT_EQ(sk.Bild()->pixel(10 + 10, 270 - (160 + 25)) & 0xFFFFFF, 0x808080u);
    // Restores the program path and resets both sheets and the protocol, so they do not carry this
    // test's state.
    PfadProg = altProg;
    IconsGrossSetzen(QImage());
    IconsKleinSetzen(QImage());
    ProtokollListe.clear();
}

TEST(HilfeBilder, EveryCellThePagesDrawHasASymbol)
{
    // Both sheets must load; without them every cell check below would fail.
    ASSERT_FALSE(IconsGross().isNull());
    ASSERT_FALSE(IconsKlein().isNull());
    struct Zelle
    {
        char blatt;
        int c, r;
    };
    std::vector<Zelle> zellen;
    for (int c : {0, 1, 2, 3, 4, 5, 6, 8, 9, 16, 17, 18, 23, 24, 25, 26, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40, 43,
                  44})
        zellen.push_back({'I', c, 0});
    for (auto [c, r] : {std::pair{5, 5}, {6, 5}, {7, 5}, {8, 6}, {9, 6}})
        zellen.push_back({'I', c, r});
    for (int c : {0, 1, 4, 5, 6, 7})
        zellen.push_back({'i', c, 0});

    ClassCanvas canvas;
    canvas.resize(60, 60);
    ClassSkizze sk;
    for (const Zelle &z : zellen) {
        SCOPED_TRACE(testing::Message() << z.blatt << z.c << "," << z.r);
        sk.Init(0, 0, &canvas);
        sk.OriginPos(10, 10);
        sk.Zeichne(QStringLiteral("%1%2,%3").arg(z.blatt).arg(z.c).arg(z.r));
        // Inside the cell, away from its frame: anything but the face grey
        // of an empty cell or the white of a missing one.
        const int h = z.blatt == 'I' ? 24 : 16;
        int n = 0;
        // For 'I' (h = 24) the scan covers rows 27..47 and columns 11..34; for 'i' (h = 16) it
        // covers rows 35..47 and columns 11..24. Both keep off the cell's outermost lines.
        for (int y = 60 - 10 - h + 1; y < 60 - 10 - 2; ++y)
            for (int x = 11; x < 10 + (z.blatt == 'I' ? 25 : 15); ++x) {
                const uint32_t p = sk.Bild()->pixel(x, y) & 0xFFFFFF;
                n += p != 0xE0E0E0 && p != 0xFFFFFF;
            }
        // More than 10 pixels that are neither face grey nor white count as a drawn symbol.
        EXPECT_GT(n, 10);
    }
}
