/*
 * Tracks which keys are down as position codes 0 to 127. The sources are an application-wide event
 * filter, direct setting through TasteSetzen, and, on X11, a query of the server's keymap, so a
 * poll inside a wait still sees keys. TastenCode prefers the Linux scan code table and otherwise
 * maps the Qt key and its keypad modifier. TasteUnten checks directly set keys first, then the X11
 * keymap, then the event state, and reports nothing while the program is inactive. Press counts
 * grow on every up-to-down change, so a tap between two polls is not lost.
 */
#include "platform/Tastatur.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <array>

#if defined(NORLU_MIT_XCB)
#include <QtGui/qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#include <cstdlib>
#include <xcb/xcb.h>
// Defined only in builds with the xcb platform, which enables the server query.
#define NORLU_X11_TASTATUR 1
#endif
#endif

namespace {

// Codes outside 0 to 127 are ignored by Setzen and read as up by TasteUnten.
constexpr int32_t AnzahlCodes = 128;
std::array<bool, AnzahlCodes> g_Unten{};     // from key events
std::array<bool, AnzahlCodes> g_Gesetzt{};   // set directly (TasteSetzen)
// Presses per key since the start, from key events and TasteSetzen: a poll
// that comes after a short tap has ended still learns of it.
std::array<uint32_t, AnzahlCodes> g_Druecke{};
// The release takes the code recorded at its press, so it clears the same slot even when the
// release would map differently.
QHash<uint32_t, int32_t> g_CodeVonScan; // scan code of a held key -> its code

// Linux input codes (X11/Wayland scan code - 8) to key codes, by position.
int32_t CodeVonLinux(uint32_t linux)
{
    static const QHash<uint32_t, int32_t> tabelle = {
        {1, 53},   {2, 18},   {3, 19},   {4, 20},   {5, 21},   {6, 23},   {7, 22},   {8, 26},
        {9, 28},   {10, 25},  {11, 29},  {12, 27},  {13, 24},  {14, 51},  {15, 48},  {16, 12},
        {17, 13},  {18, 14},  {19, 15},  {20, 17},  {21, 16},  {22, 32},  {23, 34},  {24, 31},
        {25, 35},  {26, 33},  {27, 30},  {28, 36},  {29, 59},  {30, 0},   {31, 1},   {32, 2},
        {33, 3},   {34, 5},   {35, 4},   {36, 38},  {37, 40},  {38, 37},  {39, 41},  {40, 39},
        {41, 50},  {42, 56},  {43, 42},  {44, 6},   {45, 7},   {46, 8},   {47, 9},   {48, 11},
        {49, 45},  {50, 46},  {51, 43},  {52, 47},  {53, 44},  {54, 60},  {55, 67},  {56, 58},
        {57, 49},  {58, 57},  {59, 122}, {60, 120}, {61, 99},  {62, 118}, {63, 96},  {64, 97},
        {65, 98},  {66, 100}, {67, 101}, {68, 109}, {71, 89},  {72, 91},  {73, 92},  {74, 78},
        {75, 86},  {76, 87},  {77, 88},  {78, 69},  {79, 83},  {80, 84},  {81, 85},  {82, 82},
        {83, 65},  {86, 10},  {87, 103}, {88, 111}, {96, 76},  {97, 62},  {98, 75},  {100, 61},
        {102, 115}, {103, 126}, {104, 116}, {105, 123}, {106, 124}, {107, 119}, {108, 125},
        {109, 121}, {110, 114}, {111, 117}, {117, 81}, {125, 55}, {126, 54},
    };
    // A Linux code missing from the table gives -1, and Setzen ignores -1.
    return tabelle.value(linux, -1);
}

int32_t CodeVonQtTaste(int taste, Qt::KeyboardModifiers mods)
{
    // Checked first so that a keypad key gives one code whatever NumLock says: Key_8 or Key_Up
    // with the keypad modifier both give 91, while a plain Key_Up gives 126.
    if (mods & Qt::KeypadModifier) {
        switch (taste) {
        case Qt::Key_0: case Qt::Key_Insert: return 82;
        case Qt::Key_1: case Qt::Key_End: return 83;
        case Qt::Key_2: case Qt::Key_Down: return 84;
        case Qt::Key_3: case Qt::Key_PageDown: return 85;
        case Qt::Key_4: case Qt::Key_Left: return 86;
        case Qt::Key_5: case Qt::Key_Clear: return 87;
        case Qt::Key_6: case Qt::Key_Right: return 88;
        case Qt::Key_7: case Qt::Key_Home: return 89;
        case Qt::Key_8: case Qt::Key_Up: return 91;
        case Qt::Key_9: case Qt::Key_PageUp: return 92;
        case Qt::Key_Period: case Qt::Key_Comma: case Qt::Key_Delete: return 65;
        case Qt::Key_Asterisk: return 67;
        case Qt::Key_Plus: return 69;
        case Qt::Key_Minus: return 78;
        case Qt::Key_Slash: return 75;
        case Qt::Key_Enter: return 76;
        case Qt::Key_Equal: return 81;
        default: break;
        }
    }
    if (taste >= Qt::Key_A && taste <= Qt::Key_Z) {
        static const int32_t buchstaben[26] = {0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46,
                                               45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6};
        // Indexed by the distance from Key_A: Key_C is index 2 and gives 8.
        return buchstaben[taste - Qt::Key_A];
    }
    switch (taste) {
    // Both symbols of one key share its code, so a Shift held or released between press and
    // release still hits one slot: Key_1 and Key_Exclam both give 18.
    case Qt::Key_1: case Qt::Key_Exclam: return 18;
    case Qt::Key_2: case Qt::Key_At: return 19;
    case Qt::Key_3: case Qt::Key_NumberSign: return 20;
    case Qt::Key_4: case Qt::Key_Dollar: return 21;
    case Qt::Key_5: case Qt::Key_Percent: return 23;
    case Qt::Key_6: case Qt::Key_AsciiCircum: return 22;
    case Qt::Key_7: case Qt::Key_Ampersand: return 26;
    case Qt::Key_8: case Qt::Key_Asterisk: return 28;
    case Qt::Key_9: case Qt::Key_ParenLeft: return 25;
    case Qt::Key_0: case Qt::Key_ParenRight: return 29;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 27;
    case Qt::Key_Equal: case Qt::Key_Plus: return 24;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 33;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 30;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 41;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 39;
    case Qt::Key_Comma: case Qt::Key_Less: return 43;
    case Qt::Key_Period: case Qt::Key_Greater: return 47;
    case Qt::Key_Slash: case Qt::Key_Question: return 44;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 42;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 50;
    case Qt::Key_Return: return 36;
    case Qt::Key_Enter: return 76;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 48;
    case Qt::Key_Space: return 49;
    case Qt::Key_Backspace: return 51;
    case Qt::Key_Escape: return 53;
    case Qt::Key_Delete: return 117;
    case Qt::Key_Insert: case Qt::Key_Help: return 114;
    case Qt::Key_Home: return 115;
    case Qt::Key_End: return 119;
    case Qt::Key_PageUp: return 116;
    case Qt::Key_PageDown: return 121;
    case Qt::Key_Left: return 123;
    case Qt::Key_Right: return 124;
    case Qt::Key_Down: return 125;
    case Qt::Key_Up: return 126;
    case Qt::Key_F1: return 122;
    case Qt::Key_F2: return 120;
    case Qt::Key_F3: return 99;
    case Qt::Key_F4: return 118;
    case Qt::Key_F5: return 96;
    case Qt::Key_F6: return 97;
    case Qt::Key_F7: return 98;
    case Qt::Key_F8: return 100;
    case Qt::Key_F9: return 101;
    case Qt::Key_F10: return 109;
    case Qt::Key_F11: return 103;
    case Qt::Key_F12: return 111;
    case Qt::Key_Shift: return 56;
    case Qt::Key_Control: return 59;
    case Qt::Key_Alt: return 58;
    case Qt::Key_AltGr: return 61;
    case Qt::Key_Meta: return 55;
    case Qt::Key_CapsLock: return 57;
    // An unknown key gives -1, which changes no state.
    default: return -1;
    }
}

int32_t CodeVonLinux(uint32_t linux);

#ifdef NORLU_X11_TASTATUR
// On X11 the server is asked which keys are down, like an asynchronous key
// test: a poll inside a wait (where no key event is handled) still sees a key
// go down and come up again. One query serves the polls of two milliseconds.
bool X11Tastatur(std::array<bool, AnzahlCodes> &unten)
{
    // Off X11 there is no native interface, so this returns false and the caller falls back to the
    // event state.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *verbindung = x11 ? x11->connection() : nullptr;
    if (!verbindung)
        return false;
    static std::array<bool, AnzahlCodes> zuletzt{};
    static QElapsedTimer alter;
    // The cache lives for 2 000 000 ns, which is 2 ms; calls within that time copy the last
    // answer.
    if (!alter.isValid() || alter.nsecsElapsed() > 2000000) {
        xcb_query_keymap_reply_t *antwort =
            xcb_query_keymap_reply(verbindung, xcb_query_keymap(verbindung), nullptr);
        // On a failed reply the timer is not restarted, so the next call queries again.
        if (!antwort)
            return false;
        zuletzt.fill(false);
        for (uint32_t taste = 8; taste < 256; ++taste) {
            // Key n is bit n % 8 of byte n / 8, and X keycodes start at 8. For example, keycode 9
            // is byte 1, bit 1, which is Linux code 1 and maps to 53.
            if (antwort->keys[taste / 8] & (1u << (taste % 8))) {
                const int32_t code = CodeVonLinux(taste - 8);
                if (code >= 0 && code < AnzahlCodes)
                    zuletzt[static_cast<size_t>(code)] = true;
            }
        }
        // xcb allocates the reply with malloc, so free releases it.
        std::free(antwort);
        alter.start();
    }
    unten = zuletzt;
    return true;
}
#endif

void Setzen(std::array<bool, AnzahlCodes> &stand, int32_t code, bool unten)
{
    if (code < 0 || code >= AnzahlCodes)
        return;
    const auto i = static_cast<size_t>(code);
    // Only a change from up to down counts, so ShortcutOverride followed by KeyPress for the same
    // key counts once.
    if (unten && !stand[i])
        ++g_Druecke[i];
    stand[i] = unten;
}

void Setzen(int32_t code, bool unten)
{
    Setzen(g_Unten, code, unten);
}

class TastaturFilter : public QObject
{
public:
    explicit TastaturFilter(QObject *eltern)
        : QObject(eltern)
    {
        const QString p = QGuiApplication::platformName();
        // Other platforms' scan codes are not Linux codes, so the filter passes 0 and the Qt key
        // decides.
        m_ScanIstLinux = p.startsWith("xcb") || p.startsWith("wayland");
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: // a shortcut may take the press itself
        case QEvent::KeyRelease: {
            auto *k = static_cast<QKeyEvent *>(e);
            // Auto-repeat events are skipped, so a held key does not appear to go up and down.
            if (k->isAutoRepeat())
                break;
            const bool unten = e->type() != QEvent::KeyRelease;
            const uint32_t scan = m_ScanIstLinux ? k->nativeScanCode() : 0;
            int32_t code = TastenCode(k->key(), k->modifiers(), scan);
            if (scan != 0) {
                if (unten)
                    g_CodeVonScan.insert(scan, code);
                else if (g_CodeVonScan.contains(scan))
                    code = g_CodeVonScan.take(scan);
            }
            Setzen(code, unten);
            // A modifier let go while another window had the keyboard.
            if (k->key() != Qt::Key_Shift && !(k->modifiers() & Qt::ShiftModifier)) {
                Setzen(TasteShift, false);
                Setzen(TasteShiftRechts, false);
            }
            if (k->key() != Qt::Key_Control && !(k->modifiers() & Qt::ControlModifier)) {
                Setzen(TasteCtrl, false);
                Setzen(TasteCtrlRechts, false);
            }
            break;
        }
        // Drops the event state on losing focus. Directly set keys and press counts are kept.
        case QEvent::ApplicationDeactivate:
            g_Unten.fill(false);
            g_CodeVonScan.clear();
            break;
        default:
            break;
        }
        // Returns false so every event still reaches its target.
        return false;
    }

private:
    bool m_ScanIstLinux = false; // X11 and Wayland scan codes are Linux input codes + 8
};

TastaturFilter *g_Filter = nullptr;
// -1 follows the application state; 0 and 1 force inactive or active.
int32_t g_AktivVorgabe = -1;

} // namespace

int32_t TastenCode(int qtTaste, Qt::KeyboardModifiers mods, uint32_t scanCode)
{
    // Only a scan code above 8 leaves a Linux code of at least 1. A code not in the table falls
    // back to the Qt key.
    if (scanCode > 8) {
        const int32_t c = CodeVonLinux(scanCode - 8);
        if (c >= 0)
            return c;
    }
    return CodeVonQtTaste(qtTaste, mods);
}

bool ProgrammAktiv()
{
    if (g_AktivVorgabe >= 0)
        return g_AktivVorgabe == 1;
    return qGuiApp && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void ProgrammAktivSetzen(int32_t zustand)
{
    // Any negative value restores following the application, and any positive value gives 1: 5
    // becomes 1.
    g_AktivVorgabe = zustand < 0 ? -1 : zustand > 0 ? 1 : 0;
}

bool TasteUnten(int32_t code)
{
    // While the program is inactive, every key reads as up, including directly set ones.
    if (code < 0 || code >= AnzahlCodes || !ProgrammAktiv())
        return false;
    const auto i = static_cast<size_t>(code);
    // On X11 a successful query replaces the event state entirely; g_Unten is read only when no
    // query is possible.
    if (g_Gesetzt[i])
        return true;
#ifdef NORLU_X11_TASTATUR
    std::array<bool, AnzahlCodes> x11;
    if (X11Tastatur(x11))
        return x11[i];
#endif
    return g_Unten[i];
}

bool ShiftUnten()
{
    // Either the left or the right key counts.
    return TasteUnten(TasteShift) || TasteUnten(TasteShiftRechts);
}

bool CtrlUnten()
{
    return TasteUnten(TasteCtrl) || TasteUnten(TasteCtrlRechts);
}

void TastaturFilterInstallieren()
{
    // Calling again does nothing, and calling before the application object exists does nothing.
    // The filter is a child of the application and goes with it.
    if (g_Filter || !QCoreApplication::instance())
        return;
    g_Filter = new TastaturFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_Filter);
}

void TastaturLoslassen()
{
    // Press counts are kept, so a count read earlier stays comparable.
    g_Unten.fill(false);
    g_Gesetzt.fill(false);
    g_CodeVonScan.clear();
}

void TasteSetzen(int32_t code, bool unten)
{
    // Direct setting counts presses in the same way as key events.
    Setzen(g_Gesetzt, code, unten);
}

uint32_t TastenDruecke(int32_t code)
{
    if (code < 0 || code >= AnzahlCodes)
        return 0;
    // The count only grows, and it wraps at the uint32_t limit. Comparing it with a count read
    // earlier shows the presses made in between.
    return g_Druecke[static_cast<size_t>(code)];
}
