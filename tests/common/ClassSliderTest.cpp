/*
 * Checks ClassSlider, which draws itself into its image Pic, sets Pic as the canvas backdrop, and
 * maps values from SetMin to SetMax onto pixels from MinPix to MaxPix. Schieber resizes the canvas
 * before building the slider, and orientation and pixel range follow that size. Mouse input is one
 * coordinate along the slider, passed to MausMove, MausDown and MausUp. Dragging changes Value at
 * once, but the knob's pixel changes only at MausUp.
 */
#include "common/ClassCanvas.h"
#include "common/ClassSlider.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Splits 0xRRGGBB into bytes to match QImage::pixel.
QRgb Rgb(uint32_t f)
{
    return qRgb((f >> 16) & 0xFF, (f >> 8) & 0xFF, f & 0xFF);
}

struct Schieber
{
    ClassCanvas canvas;
    std::unique_ptr<ClassSlider> s;
    Schieber(int w, int h, int32_t lo = 0, int32_t hi = 100)
    {
        canvas.resize(w, h);
        s = std::make_unique<ClassSlider>(&canvas);
        s->SetMin(lo);
        s->SetMax(hi);
    }
    QRgb Px(int x, int y) const { return s->Pic->pixel(x, y); }
};

} // namespace

TEST(ClassSlider, VerticalKnobTrackAndFrame)
{
    // Height 110 gives pixels 5 to 105, so value 50 of 0 to 100 lands at 5 + 50 = 55. There is no
    // backdrop until SetValue first draws.
    Schieber v(30, 110);
    EXPECT_EQ(v.s->HorVert, 1);
    EXPECT_EQ(v.s->MinPix, 5);
    EXPECT_EQ(v.s->MaxPix, 105);
    EXPECT_FALSE(v.canvas.Backdrop());
    v.s->SetValue(50);
    EXPECT_EQ(v.s->ValPix(), 55);
    EXPECT_EQ(v.canvas.Backdrop(), v.s->Pic);
    // knob (5, 52, 20, 6)
    EXPECT_EQ(v.Px(15, 52), Rgb(0x0080FF));
    EXPECT_EQ(v.Px(15, 57), Rgb(0x0080FF));
    EXPECT_EQ(v.Px(15, 58), Rgb(0x808080)); // track under the knob
    EXPECT_EQ(v.Px(6, 55), Rgb(0x0080FF));
    EXPECT_EQ(v.Px(24, 55), Rgb(0x0080FF));
    EXPECT_EQ(v.Px(25, 55), Rgb(0xE0E0E0));
    // track around column 13, ending at 99
    EXPECT_EQ(v.Px(13, 20), Rgb(0x808080));
    EXPECT_EQ(v.Px(13, 95), Rgb(0x808080));
    EXPECT_EQ(v.Px(13, 104), Rgb(0xE0E0E0));
    EXPECT_EQ(v.Px(20, 20), Rgb(0xE0E0E0));
    // frame (0, 0, W-1, H-1)
    EXPECT_EQ(v.Px(0, 50), Rgb(0x808080));
    EXPECT_EQ(v.Px(28, 50), Rgb(0x808080));
    EXPECT_EQ(v.Px(29, 50), Rgb(0xE0E0E0));
}

TEST(ClassSlider, HoverWithinThreePixels)
{
    struct Fall
    {
        int32_t y;
        bool ueber;
    } faelle[] = {{52, true}, {58, true}, {55, true}, {51, false}, {59, false}};
    // The knob covers rows 52 to 57 round pixel 55. Hover reaches 3 pixels either side, rows 52 to
    // 58, and turns the knob 0xFF00FF.
    for (const Fall &f : faelle) {
        Schieber v(30, 110);
        v.s->SetValue(50);
        v.s->MausMove(f.y);
        EXPECT_EQ(v.s->MausOver(), f.ueber) << f.y;
        EXPECT_EQ(v.Px(15, 55), Rgb(f.ueber ? 0xFF00FF : 0x0080FF));
    }
}

TEST(ClassSlider, PressAwayFromTheKnobStartsNoDrag)
{
    Schieber v(30, 110);
    v.s->SetValue(50);
    // A press at 80, far from the knob at 55, is refused and starts no drag.
    v.s->MausMove(80);
    EXPECT_FALSE(v.s->MausDown(80));
    EXPECT_FALSE(v.s->Ziehen());
}

TEST(ClassSlider, DragMapsAndClampsThenReleaseSetsTheValue)
{
    Schieber v(30, 110);
    v.s->SetValue(50);
    v.s->MausMove(55);
    ASSERT_TRUE(v.s->MausDown(55));
    struct Fall
    {
        int32_t y, wert;
    } faelle[] = {{0, 0}, {200, 100}, {30, 25}, {31, 26}};
    // Dragged pixels are mapped and clamped: y 30 gives (30 - 5) * 100 / 100 = 25, y 0 clamps to 0
    // and y 200 to 100. MausUp then moves the knob to pixel 31, the last value's place.
    for (const Fall &f : faelle) {
        v.s->MausMove(f.y);
        EXPECT_EQ(v.s->Value(), f.wert) << f.y;
    }
    EXPECT_EQ(v.s->ValPix(), 55); // not moved during the drag
    v.s->MausUp();
    EXPECT_FALSE(v.s->Ziehen());
    EXPECT_FALSE(v.s->MausOver());
    EXPECT_EQ(v.s->ValPix(), 31);
}

TEST(ClassSlider, HorizontalWhenWiderAndSquareIsVertical)
{
    // A canvas wider than high runs horizontally, with MaxPix 200 - 5 = 195; a square one stays
    // vertical.
    Schieber h(200, 30);
    EXPECT_EQ(h.s->HorVert, 0);
    EXPECT_EQ(h.s->MaxPix, 195);
    h.s->SetValue(0);
    EXPECT_EQ(h.Px(3, 15), Rgb(0x0080FF)); // knob (2, 5, 6, 20)
    EXPECT_EQ(h.Px(100, 13), Rgb(0x808080));
    Schieber q(40, 40);
    EXPECT_EQ(q.s->HorVert, 1);
}

TEST(ClassSlider, DisabledLookKeepsTheDrag)
{
    Schieber v(30, 110);
    v.s->SetValue(50);
    // Disabling greys the knob to 0x808080 but leaves the canvas enabled, and a press on the knob
    // still starts a drag.
    v.s->SetEnabled(false);
    EXPECT_EQ(v.Px(15, 55), Rgb(0x808080));
    EXPECT_TRUE(v.canvas.isEnabled());
    v.s->MausMove(54);
    EXPECT_TRUE(v.s->MausDown(54));
}

TEST(ClassSlider, BoundsSetAfterTheValueChangeNothingUntilTheNextValue)
{
    Schieber v(30, 110);
    // SetMin and SetMax do not clamp the stored value; the next SetValue does, so 50 becomes 60
    // and sits at MinPix.
    v.s->SetValue(50);
    v.s->SetMin(60);
    v.s->SetMax(200);
    EXPECT_EQ(v.s->Value(), 50);
    EXPECT_EQ(v.s->ValPix(), 55);
    v.s->SetValue(v.s->Value());
    EXPECT_EQ(v.s->Value(), 60);
    EXPECT_EQ(v.s->ValPix(), 5);
}

TEST(ClassSlider, EqualBoundsPutTheKnobAtTheStart)
{
    // With both bounds 7 every value becomes 7 and the knob sits at MinPix 5, even while dragged.
    Schieber v(30, 110, 7, 7);
    v.s->SetValue(50);
    EXPECT_EQ(v.s->Value(), 7);
    EXPECT_EQ(v.s->ValPix(), 5);
    EXPECT_EQ(v.Px(15, 4), Rgb(0x0080FF));
    v.s->MausMove(5);
    ASSERT_TRUE(v.s->MausDown(5));
    v.s->MausMove(90);
    EXPECT_EQ(v.s->Value(), 7);
}

TEST(ClassSlider, LeavingDoesNotClearHoverButAFarMoveDoes)
{
    Schieber v(30, 110);
    v.s->SetValue(50);
    v.s->MausMove(54);
    ASSERT_TRUE(v.s->MausOver());
    v.s->MausMove(70);
    EXPECT_FALSE(v.s->MausOver());
}

TEST(ClassSlider, ZeroSizeCanvasDrawsNothingAndDoesNotFail)
{
    // A 0 x 0 canvas leaves Pic null, but the value is still stored.
    Schieber v(0, 0);
    v.s->SetValue(30);
    v.s->MausMove(3);
    EXPECT_EQ(v.s->Value(), 30);
    EXPECT_TRUE(v.s->Pic->isNull());
}
