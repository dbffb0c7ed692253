/*
 * Tests the key handling. TastenCode turns a Qt key with its modifiers, and optionally a native
 * scan code, into a numeric key code. The filter installed by TastaturFilterInstallieren watches
 * key events sent to any widget and records which codes are held, which TasteUnten, ShiftUnten and
 * CtrlUnten read back. Each test starts and ends with TastaturLoslassen, so a key left held by one
 * test cannot leak into the next. TasteSetzen marks a code held directly, without an event.
 */
#include "platform/Tastatur.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Tastatur : public ::testing::Test
{
protected:
    // The filter is installed for every test, and the state is then cleared, so each test starts
    // with no key held.
    void SetUp() override
    {
        TastaturFilterInstallieren();
        TastaturLoslassen();
    }
    void TearDown() override { TastaturLoslassen(); }
    // A plain widget that is never shown and only receives the synthesized key events; the tests
    // rely on the filter seeing events of any widget.
    QWidget w;
};

} // namespace

TEST_F(Tastatur, CodesOfTheKeyTables)
{
    // The same Qt key maps to different codes with and without KeypadModifier: Key_1 gives 18 on
    // the main row but 83 on the keypad, and keypad Key_End also gives 83, so the key keeps its
    // code whether it types a digit or End. Shifted symbols take the code of their key: Key_Exclam
    // with Shift gives 18 like Key_1. A key missing from the tables, such as Key_VolumeUp, gives
    // -1.
    struct Fall { int taste; Qt::KeyboardModifiers mods; int32_t code; };
    const Fall faelle[] = {
        {Qt::Key_Escape, {}, 53},          {Qt::Key_Return, {}, 36},
        {Qt::Key_Enter, Qt::KeypadModifier, 76},
        {Qt::Key_0, Qt::KeypadModifier, 82}, {Qt::Key_1, Qt::KeypadModifier, 83},
        {Qt::Key_7, Qt::KeypadModifier, 89}, {Qt::Key_8, Qt::KeypadModifier, 91},
        {Qt::Key_9, Qt::KeypadModifier, 92}, {Qt::Key_End, Qt::KeypadModifier, 83}, // NumLock off
        {Qt::Key_Plus, Qt::KeypadModifier, 69}, {Qt::Key_Minus, Qt::KeypadModifier, 78},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 67}, {Qt::Key_Slash, Qt::KeypadModifier, 75},
        {Qt::Key_1, {}, 18},   {Qt::Key_5, {}, 23},  {Qt::Key_9, {}, 25},  {Qt::Key_0, {}, 29},
        {Qt::Key_Exclam, Qt::ShiftModifier, 18},     {Qt::Key_Minus, {}, 27},
        {Qt::Key_Underscore, Qt::ShiftModifier, 27}, {Qt::Key_Equal, {}, 24},
        {Qt::Key_Plus, Qt::ShiftModifier, 24},       {Qt::Key_Space, {}, 49},
        {Qt::Key_Backspace, {}, 51}, {Qt::Key_Delete, {}, 117}, {Qt::Key_Insert, {}, 114},
        {Qt::Key_Home, {}, 115}, {Qt::Key_PageUp, {}, 116}, {Qt::Key_PageDown, {}, 121},
        {Qt::Key_Left, {}, 123}, {Qt::Key_Right, {}, 124}, {Qt::Key_Down, {}, 125},
        {Qt::Key_Up, {}, 126}, {Qt::Key_F1, {}, 122}, {Qt::Key_F2, {}, 120}, {Qt::Key_F3, {}, 99},
        {Qt::Key_F4, {}, 118}, {Qt::Key_A, {}, 0}, {Qt::Key_S, {}, 1}, {Qt::Key_Z, {}, 6},
        {Qt::Key_Shift, Qt::ShiftModifier, 56}, {Qt::Key_Control, {}, 59},
        {Qt::Key_VolumeUp, {}, -1},
    };
    // The Qt key is streamed into the failure message so that a failing row can be found.
    for (const auto &f : faelle)
        EXPECT_EQ(TastenCode(f.taste, f.mods), f.code) << f.taste;
}

TEST_F(Tastatur, ScanCodesMapByPosition)
{
    // X11/Wayland: Linux input code + 8. The key right of 0 is 27 whatever it types.
    struct Fall { uint32_t scan; int taste; int32_t code; };
    // A known scan code decides by position before the Qt key: scan 20 gives 27 although it types
    // ß, and scan 52 gives 6, the code of Z, although the layout sends Y. Scans 50 and 62 both
    // carry Key_Shift but give 56 and 60, so left and right Shift differ only by their scan code.
    const Fall faelle[] = {
        {9, Qt::Key_Escape, 53},   {20, Qt::Key_ssharp, 27}, {21, Qt::Key_Dead_Acute, 24},
        {87, Qt::Key_End, 83},     {90, Qt::Key_Insert, 82}, {104, Qt::Key_Enter, 76},
        {50, Qt::Key_Shift, 56},   {62, Qt::Key_Shift, 60},  {37, Qt::Key_Control, 59},
        {111, Qt::Key_Up, 126},    {52, Qt::Key_Y, 6},       {17, Qt::Key_Asterisk, 28},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(TastenCode(f.taste, {}, f.scan), f.code) << f.scan;
    // Scan 0 and an unknown scan such as 255 fall back to the Qt key, so Escape still gives 53.
    EXPECT_EQ(TastenCode(Qt::Key_Escape, {}, 0), 53);
    EXPECT_EQ(TastenCode(Qt::Key_Escape, {}, 255), 53); // unknown position: by the key
}

TEST_F(Tastatur, KeyEventsOfAnyWidgetSetTheState)
{
    QTest::keyPress(&w, Qt::Key_Escape);
    EXPECT_TRUE(TasteUnten(TasteEsc));
    QTest::keyRelease(&w, Qt::Key_Escape);
    EXPECT_FALSE(TasteUnten(TasteEsc));

    // A keypad 4 holds only its keypad code 86; code 21 stays up, and the release with the same
    // modifier lets 86 go.
    QTest::keyPress(&w, Qt::Key_4, Qt::KeypadModifier);
    EXPECT_TRUE(TasteUnten(86));
    EXPECT_FALSE(TasteUnten(21));
    QTest::keyRelease(&w, Qt::Key_4, Qt::KeypadModifier);
    EXPECT_FALSE(TasteUnten(86));
}

TEST_F(Tastatur, ShiftAndControl)
{
    // Shift is tracked both as the Shift state and as its own code; the following Shift+Plus holds
    // code 24.
    QTest::keyPress(&w, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(ShiftUnten());
    QTest::keyPress(&w, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_TRUE(TasteUnten(24));
    QTest::keyRelease(&w, Qt::Key_Shift);
    EXPECT_FALSE(ShiftUnten());
    EXPECT_TRUE(TasteUnten(24));
    // Key_Equal without Shift maps to the same code 24 as Shift+Plus, so a key released after
    // Shift has already come up still clears its code.
    QTest::keyRelease(&w, Qt::Key_Equal); // the same key, now without Shift
    EXPECT_FALSE(TasteUnten(24));

    QTest::keyPress(&w, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(CtrlUnten());
    // A later key event without the modifier: Control was let go elsewhere.
    QTest::keyPress(&w, Qt::Key_A);
    EXPECT_FALSE(CtrlUnten());
}

TEST_F(Tastatur, AutoRepeatAndDeactivationAndScanCodeTracking)
{
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &druck);
    // The last QKeyEvent argument marks the release as an auto-repeat one, which the filter
    // ignores, so Up stays held.
    QKeyEvent wiederholt(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&w, &wiederholt);
    EXPECT_TRUE(TasteUnten(126)); // auto-repeat releases do not count

    // Code 53 is held through TasteSetzen and not through a key event.
    TasteSetzen(53, true);
    // Deactivating the application releases the keys held through events, such as Up (126), but
    // leaves the one set by TasteSetzen.
    QEvent weg(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &weg);
    EXPECT_FALSE(TasteUnten(126));
    EXPECT_TRUE(TasteUnten(53)); // a key held by hand stays held
}

TEST_F(Tastatur, OutOfRangeCodesAreUp)
{
    // 500 lies outside the tracked range: setting it has no effect, and TasteUnten reports both
    // 500 and -1 as up.
    TasteSetzen(500, true);
    EXPECT_FALSE(TasteUnten(500));
    EXPECT_FALSE(TasteUnten(-1));
}
