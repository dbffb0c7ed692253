// Engraving texts on the drawing: moving (35), their milling order (36 to 39);
// and guide lines placed with the mouse (10, 11).

#include "ZeichFixture.h"

#include "app/Pfade.h"
#include "model/text/FontListe.h"
#include "storage/FontLaden.h"
#include "support/MinMaxBox.h"

#include <QDir>

namespace {

// Texts here are either laid out in a real font (Text) or are bare boxes with a position (Kasten).
// Kasten is for the order functions, which only need the boxes for hit testing.
class TextTest : public ZeichTest
{
protected:
    void SetUp() override
    {
        ZeichTest::SetUp();
        // -1 is the free-order state before a first text is picked; the free-order test sees it
        // return there when a sequence ends.
        Anz.TextWahl = -1;
    }
    // A text laid out in the program's Standard font.
    std::shared_ptr<ClassText> Text(const QString &txt, PosStruct pos, int32_t wkz = 1)
    {
        // The fonts are loaded only once, on first use, from the resources directory next to the
        // test data; later calls reuse FontListe.
        if (FontListe.empty()) {
            PfadFont = QDir::cleanPath(QStringLiteral(NORLU_TEST_DATA_DIR "/../../resources/Font")) + "/";
            StartFontsLaden();
        }
        auto t = AktPrj->AddText();
        t->Txt = txt;
        t->WkzNr(wkz);
        t->Hoehe = 3000;
        t->Pos = pos;
        t->FontName("Standard");
        t->BerechneFrsBahn();
        AktPrj->MinMaxErmitteln();
        return t;
    }
    // A text that is only a box, for the order functions, which lay out nothing.
    std::shared_ptr<ClassText> Kasten(int32_t i, int32_t wkz)
    {
        auto t = AktPrj->AddText();
        t->WkzNr(wkz);
        // For index i, the box is 2 mm wide with Pos at its centre. For example, i = 2 gives Pos
        // (10000, 5000) and a box from X 9000 to 11000. Boxes sit 4 mm apart, so clicks never hit
        // two of them.
        t->Pos = {2000 + 4000 * i, 5000};
        t->CDimKontur = Box(1000 + 4000 * i, 3000 + 4000 * i, 4000, 6000);
        return t;
    }
    // A click at Pos lands at the centre of a Kasten box.
    void AufKasten(const std::shared_ptr<ClassText> &t) { Klick(t->Pos.X, t->Pos.Y); }
    std::vector<std::shared_ptr<ClassText>> Liste() const { return AktPrj->ClsText; }
};

} // namespace

TEST_F(TextTest, ATextIsPickedAndDraggedStraightWithShift)
{
    auto a = Text("AB", {5000, 5000});
    auto b = Text("CD", {5000, 15000});
    AktText = a;
    int32_t vorschau = 0, markiert = -1;
    ZeichPanels.TextVorschau = [&](const ClassText &) { ++vorschau; };
    ZeichPanels.TextWkzMarkieren = [&](int32_t w) { markiert = w; };
    AktFkt = enFkt::Text;
    // The mouse aims at the centre of b's laid-out contour.
    const PosStruct mitte{b->CDimKontur.MitteX(), b->CDimKontur.MitteY()};
    Bewegen(mitte.X, mitte.Y);
    // Hovering makes b the drawing's text, calls the preview once and draws its outline, while
    // AktText is still a.
    EXPECT_EQ(zeich.CText, b);
    EXPECT_EQ(vorschau, 1);
    EXPECT_GT(Schwarz(Overlay()), 0);
    // Moved 8 mm right and 3 mm up with Shift held: right only.
    TasteSetzen(TasteShift, true);
    Druecken(mitte.X, mitte.Y);
    EXPECT_EQ(AktText, b);
    // Pressing makes b current and marks its tool, which is 1.
    EXPECT_EQ(markiert, 1);
    Ziehen(mitte.X + 4000, mitte.Y + 1500);
    Ziehen(mitte.X + 8000, mitte.Y + 3000);
    Loslassen(mitte.X + 8000, mitte.Y + 3000);
    TasteSetzen(TasteShift, false);
    // The X offset of 8000 beats the Y offset of 3000, so with Shift only X moves: 5000 + 8000
    // gives 13000, and Y stays 15000.
    EXPECT_EQ(b->Pos, (PosStruct{13000, 15000}));
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(a->Pos, (PosStruct{5000, 5000}));
}

TEST_F(TextTest, AClickWithoutDragOnlyMakesTheTextCurrent)
{
    auto a = Text("AB", {5000, 5000});
    auto b = Text("CD", {5000, 15000});
    AktText = a;
    AktFkt = enFkt::Text;
    Klick(b->CDimKontur.MitteX(), b->CDimKontur.MitteY());
    EXPECT_EQ(AktText, b);
    // A click without a drag only makes the text current: its position stays and the project is
    // not modified.
    EXPECT_EQ(b->Pos, (PosStruct{5000, 15000}));
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(TextTest, DraggedBeyondTheEdgeTheTextStopsOnIt)
{
    auto a = Text("AB", {5000, 5000});
    AktText = a;
    AktFkt = enFkt::Text;
    // Pressed over empty sheet: the current text moves all the same.
    ZiehenVonNach(20000, 10000, 20000, -10000);
    // The drag aims 20 mm down, but the text stops with its box's lower edge on 0.
    EXPECT_EQ(a->CDimKontur.Unten, 0);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(TextTest, WithoutTextsNothingHappens)
{
    int32_t gezeigt = 0;
    PrjPanels.TextDatenAnzeigen = [&](bool) { ++gezeigt; };
    AktFkt = enFkt::Text;
    // Entering the canvas, and a drag without any text, never reach the text display.
    Betreten();
    ZiehenVonNach(20000, 10000, 25000, 10000);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(TextTest, OrderWithinTheToolBlock)
{
    struct Fall
    {
        int64_t fkt;
        int32_t klick;
        std::vector<int32_t> danach;
    } faelle[] = {
        {enFkt::TextSortAnfang, 5, {0, 1, 5, 2, 3, 4, 6, 7}},
        {enFkt::TextSortAnfang, 2, {0, 1, 2, 3, 4, 5, 6, 7}},
        {enFkt::TextSortVor, 4, {0, 1, 2, 4, 3, 5, 6, 7}},
        {enFkt::TextSortVor, 2, {0, 1, 2, 3, 4, 5, 6, 7}},
        {enFkt::TextSortWeiter, 3, {0, 1, 2, 4, 3, 5, 6, 7}},
        {enFkt::TextSortWeiter, 6, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "mode " << f.fkt << " on " << f.klick);
        // A new project for each case holds eight boxes, and SetUp also resets TextWahl.
        SetUp();
        // Tool 1 at indices 2 to 6.
        std::vector<std::shared_ptr<ClassText>> t;
        for (int32_t i = 0; i < 8; ++i)
            t.push_back(Kasten(i, i >= 2 && i <= 6 ? 1 : 2));
        AktText = t[2];
        AktFkt = f.fkt;
        AufKasten(t[static_cast<size_t>(f.klick)]);
        std::vector<int32_t> ist;
        for (size_t i = 0; i < Liste().size(); ++i) {
            ist.push_back(static_cast<int32_t>(std::find(t.begin(), t.end(), Liste()[i]) - t.begin()));
            // After each move every text's TextNr equals its place in the list.
            EXPECT_EQ(Liste()[i]->TextNr(), static_cast<int32_t>(i));
        }
        EXPECT_EQ(ist, f.danach);
        EXPECT_EQ(AktText, t[static_cast<size_t>(f.klick)]);
        // The clicked text becomes current and the project counts as modified, even at a block
        // edge where nothing moves.
        EXPECT_TRUE(PrjGeaendert());
    }
}

TEST_F(TextTest, FreeOrderPlacesEachTextBehindThePrevious)
{
    std::vector<std::shared_ptr<ClassText>> t;
    for (int32_t i = 0; i < 5; ++i)
        t.push_back(Kasten(i, i < 4 ? 1 : 2)); // A, B, C, D of tool 1, E of tool 2
    AktText = t[0];
    QString hinweis;
    ZeichPanels.TextSortHinweis = [&](const QString &oben, const QString &unten) { hinweis = oben + " " + unten; };
    AktFkt = enFkt::TextSortBeliebig;
    // The first click only picks B: TextWahl becomes 1 and the hint asks for the next text, but
    // nothing is reordered yet.
    AufKasten(t[1]);
    EXPECT_EQ(Anz.TextWahl, 1);
    EXPECT_EQ(hinweis, QString::fromUtf8("Nächsten Text anklicken"));
    EXPECT_FALSE(PrjGeaendert());
    // D is placed right behind B, and TextWahl moves on to D's new index 2.
    AufKasten(t[3]);
    EXPECT_EQ(Liste(), (std::vector<std::shared_ptr<ClassText>>{t[0], t[1], t[3], t[2], t[4]}));
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(Anz.TextWahl, 2);
    AufKasten(t[2]);
    // C stands before the last text of the list: the sequence has ended.
    EXPECT_EQ(Liste(), (std::vector<std::shared_ptr<ClassText>>{t[0], t[1], t[3], t[2], t[4]}));
    EXPECT_EQ(Anz.TextWahl, -1);
    EXPECT_EQ(hinweis, "Ersten Text anklicken");
    // The mode stays set, ready for a new first pick.
    EXPECT_EQ(AktFkt, enFkt::TextSortBeliebig);
}

TEST_F(TextTest, GuideLinesArePlacedAndRemovedWithTheMouse)
{
    // A vertex at Y 12347 taken with Ctrl gives a line at 12340.
    Pfad({{20000, 12347}, {30000, 5000}});
    AktFkt = enFkt::HilfsLinieH;
    // Ctrl takes the Y of the nearest vertex, 12347, and the line lands on 12340.
    TasteSetzen(TasteCtrl, true);
    Klick(19000, 13000);
    TasteSetzen(TasteCtrl, false);
    // A -1 marks a free slot, and the first free slot, slot 0, takes the line.
    EXPECT_EQ(AktPrj->HilfLin[0], (std::array<int32_t, 5>{12340, -1, -1, -1, -1}));
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(zeich.MausKey, enMaus::Keine);
    // The same place again removes it.
    Druecken(19000, 13000);
    Loslassen(19000, 13000);
    EXPECT_EQ(AktPrj->HilfLin[0][0], -1);

    // Vertical lines: two within the snap radius, the lower slot goes.
    AktFkt = enFkt::HilfsLinieV;
    // 10300 in slot 2 and 10500 in slot 3 are both 100 away from the click at 10400. The tie goes
    // to the lower slot, 2.
    AktPrj->HilfLin[1] = {8000, -1, 10300, 10500, -1};
    Klick(10400, 5000);
    EXPECT_EQ(AktPrj->HilfLin[1], (std::array<int32_t, 5>{8000, -1, -1, 10500, -1}));
    // A free slot is filled first; a full row takes nothing.
    Klick(20000, 5000);
    EXPECT_EQ(AktPrj->HilfLin[1], (std::array<int32_t, 5>{8000, 20000, -1, 10500, -1}));
    AktPrj->HilfLin[1] = {1000, 2000, 3000, 4000, 5000};
    PrjGeaendert(false);
    // In a full row the click finds no slot, so nothing changes and the project stays unmodified.
    Klick(30000, 5000);
    EXPECT_EQ(AktPrj->HilfLin[1], (std::array<int32_t, 5>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_FALSE(PrjGeaendert());
    // Off the sheet the line goes onto its edge.
    AktPrj->HilfLin[1] = {-1, -1, -1, -1, -1};
    // Pixel X -30 lies left of the sheet, so the line is placed on X 0.
    BewegenPix({-30, 100});
    DrueckenPix({-30, 100});
    LoslassenPix({-30, 100});
    EXPECT_EQ(AktPrj->HilfLin[1][0], 0);
}

TEST_F(TextTest, TheGuideLinePreviewCrossesTheCanvas)
{
    AktFkt = enFkt::HilfsLinieH;
    Bewegen(10000, 10000);
    const QImage bild = Overlay();
    // The preview spans the canvas from pixel column 0 to column 399 at the mouse's Y.
    EXPECT_EQ(bild.pixel(0, Pix(0, 10000).y()), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(399, Pix(0, 10000).y()), qRgb(0, 0, 0));
    // Escape only clears the preview; the guide-line function stays active.
    Escape();
    EXPECT_EQ(Schwarz(Overlay()), 0);
    EXPECT_EQ(AktFkt, enFkt::HilfsLinieH);
}
