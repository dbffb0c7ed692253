/*
 * Runs sketch command strings: Zeichne splits a string at ';' and hands each command to Befehl.
 * Befehl picks a drawing helper by the command's first letter, in either case. The helpers share
 * the current point (mStartX/Y, kept relative to the origin), the point saved by U, the direction
 * of the last line for the '>' head, and the colour number. PixX and PixY turn sketch units into
 * picture pixels with y flipped. Init must make the picture first, since every command draws
 * through gSkizze.
 */
#include "common/ClassSkizze.h"

#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "drawing/Grafik.h"
#include "drawing/ProgrammBilder.h"

#include <QStringList>

#include <algorithm>

namespace {

// The sign of a line's move, kept so a later '>' knows which way to point.
int32_t Vorzeichen(int32_t v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// "80" is absolute and "+80" or "-80" is relative to the current point.
bool IstRelativ(const QString &teil)
{
    return teil.startsWith('+') || teil.startsWith('-');
}

// A case-insensitive test of the first letter; false on empty text.
bool BeginntMit(const QString &text, char buchstabe)
{
    return !text.isEmpty() && text.at(0).toUpper() == QChar(buchstabe);
}

} // namespace

ClassSkizze::ClassSkizze()
{
    // ColTab[i] is the colour of ParCol's letter at i, so "CB" selects entry 3.
    ColTab = {0x000000, 0xF81818, 0x80FF80, 0x0080FF, 0x80FFFF, 0xFFFF00, 0xC0C0C0, 0xFFFFFF, 0x808080};
    ParCol = QStringLiteral("SRGBCYUWD");
}

ClassSkizze::~ClassSkizze() = default;

void SkizzeErzeugen()
{
    if (!Skizze)
        Skizze = new ClassSkizze;
}

// Picture x is origin + current point + a, summed through AddWrap: origin 10, start 20, a 5 gives
// 35.
int32_t ClassSkizze::PixX(int32_t a) const
{
    return AddWrap(AddWrap(mOriginX, mStartX), a);
}

// Sketch y grows upward, so it is taken from the height: height 200, origin 10, start 20, a 5
// gives 165.
int32_t ClassSkizze::PixY(int32_t a) const
{
    return SubWrap(mHoehe, AddWrap(AddWrap(mOriginY, mStartY), a));
}

// A canvas's size wins over the given size; a negative size becomes 0. The origin and current
// point are left as they are.
void ClassSkizze::Init(int32_t breite, int32_t hoehe, ClassCanvas *canvas)
{
    CanvSkizze = canvas;
    mBreite = canvas ? canvas->width() : std::max(breite, 0);
    mHoehe = canvas ? canvas->height() : std::max(hoehe, 0);
    // Drops the old Grafik before its picture is replaced.
    gSkizze.reset();
    PicSkizze = NeuesBild(mBreite, mHoehe);
    gSkizze = std::make_unique<Grafik>(PicSkizze);
    const int32_t w = gSkizze->Width();
    const int32_t h = gSkizze->Height();
    gSkizze->SetDrawingColor(0xFFFFFF);
    gSkizze->FillRectangle(0, 0, w - 1, h - 1);
    gSkizze->SetDrawingColor(0x000000);
    gSkizze->DrawRectangle(0, 0, w - 1, h - 1);
}

void ClassSkizze::OriginPos(int32_t x, int32_t y)
{
    mOriginX = x;
    mOriginY = y;
    // A new origin puts the current point back on it.
    mStartX = 0;
    mStartY = 0;
}

void ClassSkizze::Anzeigen()
{
    // CanvSkizze goes null once the canvas is deleted, so nothing is shown then.
    if (CanvSkizze && PicSkizze)
        CanvSkizze->SetBackdrop(PicSkizze);
}

void ClassSkizze::SetDrawingColor(uint32_t farbe)
{
    // Kept even without a picture, so DrawingColor returns it.
    mDrawingColor = farbe;
    if (gSkizze)
        gSkizze->SetDrawingColor(farbe);
}

void ClassSkizze::Zeichne(const QString &befehle)
{
    // Without a picture (no Init yet) there is nothing to draw on.
    if (!gSkizze)
        return;
    // Each string starts with solid lines.
    gSkizze->SetLineDash({});
    for (const QString &befehl : befehle.split(';')) {
        if (befehl.isEmpty())
            continue;
        // Commands drawn before the failing one stay on the picture.
        if (!Befehl(befehl)) {
            ++mVorzeitig;
            return;
        }
    }
}

bool ClassSkizze::Befehl(const QString &befehl)
{
    const QString buchstabe = befehl.left(1);
    const QString par = befehl.mid(1);
    Grafik &g = *gSkizze;
    std::vector<int32_t> werte;

    switch (buchstabe.at(0).toUpper().unicode()) {
    case 'C': {
        // A single letter of ParCol selects the colour; an empty or unknown one fails.
        const int32_t nr = par.isEmpty() ? -1 : static_cast<int32_t>(ParCol.indexOf(par, 0, Qt::CaseInsensitive));
        if (nr < 0)
            return false;
        mColNr = nr;
        g.SetDrawingColor(ColTab[nr]);
        return true;
    }
    case 'P': {
        const int32_t n = TextZuInt(par);
        if (n < 0 || n > 9)
            return false;
        // P0 to P9 are accepted, and P0 draws like P1.
        mPenSize = std::max(n, 1);
        g.SetPenSize(mPenSize);
        return true;
    }
    case 'D':
        // The dash lasts only until the next L, R or B, which switch back to solid after drawing.
        g.SetLineDash({3, 3});
        return true;
    case 'S':
        if (!ParsPos(par))
            return false;
        mStartX = AbsX;
        mStartY = AbsY;
        return true;
    case 'L':
        if (!Z_Linie(par))
            return false;
        g.SetLineDash({});
        return true;
    case 'R':
        if (!Z_Rechteck(par))
            return false;
        g.SetLineDash({});
        return true;
    case 'B':
        if (!Z_Bogen(par))
            return false;
        g.SetLineDash({});
        return true;
    case 'T':
        return Z_Text(par);
    case 'W':
        if (ParsValue(par, werte) != 2)
            return false;
        Z_Wkz(werte[0], werte[1]);
        return true;
    case 'U':
        // U saves the current point and O returns to it; they nest only one deep.
        mPushStartX = mStartX;
        mPushStartY = mStartY;
        return true;
    case 'O':
        mStartX = mPushStartX;
        mStartY = mPushStartY;
        AbsX = mPushStartX;
        AbsY = mPushStartY;
        return true;
    case 'A':
        return Z_MassPfeil(par);
    case 'I':
        return Z_Icon(par, buchstabe);
    case 'G':
        Z_TrennLinie();
        return true;
    case 'Z':
        if (ParsValue(par, werte) != 2)
            return false;
        // Z also moves the current point back to the new origin.
        OriginPos(werte[0], werte[1]);
        return true;
    case '>':
        Z_Pfeil(par);
        return true;
    default:
        return false;
    }
}

// Empty text returns -1 rather than 0. Otherwise each comma part counts, so "5," yields two
// values.
int32_t ClassSkizze::ParsValue(const QString &text, std::vector<int32_t> &werte) const
{
    werte.clear();
    if (text.isEmpty())
        return -1;
    for (const QString &teil : text.split(','))
        werte.push_back(TextZuInt(teil));
    return static_cast<int32_t>(werte.size());
}

// Sets AbsX/AbsY without moving the current point. From start (20,30), "+5,40" gives (25,40) and
// ",-10" gives (20,20); an empty part keeps that coordinate.
bool ClassSkizze::ParsPos(const QString &text)
{
    const QStringList teile = text.split(',');
    if (teile.size() != 2)
        return false;
    AbsX = mStartX;
    AbsY = mStartY;
    if (!teile[0].isEmpty())
        AbsX = IstRelativ(teile[0]) ? AddWrap(mStartX, TextZuInt(teile[0])) : TextZuInt(teile[0]);
    if (!teile[1].isEmpty())
        AbsY = IstRelativ(teile[1]) ? AddWrap(mStartY, TextZuInt(teile[1])) : TextZuInt(teile[1]);
    return true;
}

bool ClassSkizze::Z_Linie(const QString &par)
{
    const QStringList teile = par.split(',');
    if (teile.size() != 2)
        return false;
    // Each part becomes a move. From start (20,30), "50,+10" gives dx 30 and dy 10, the line ends
    // at (50,40), and the arrow direction becomes (1,1).
    auto bewegung = [](const QString &teil, int32_t start) -> int32_t {
        if (teil.isEmpty())
            return 0;
        if (IstRelativ(teil))
            return TextZuInt(teil);
        return SubWrap(TextZuInt(teil), start);
    };
    const int32_t dx = bewegung(teile[0], mStartX);
    const int32_t dy = bewegung(teile[1], mStartY);
    gSkizze->DrawLine(PixX(0), PixY(0), PixX(dx), PixY(dy));
    mStartX = AddWrap(mStartX, dx);
    mStartY = AddWrap(mStartY, dy);
    mPfeilX = Vorzeichen(dx);
    mPfeilY = Vorzeichen(dy);
    return true;
}

// The rectangle extends right and up from the current point, which does not move. Its height is
// negated because picture y grows downward.
bool ClassSkizze::Z_Rechteck(const QString &parameter)
{
    QString par = parameter;
    int modus = 0; // 0 frame, 1 fill, 2 fill with grey frame
    if (BeginntMit(par, 'F')) {
        modus = 1;
        par.remove(0, 1);
    } else if (BeginntMit(par, 'R')) {
        modus = 2;
        par.remove(0, 1);
    }
    std::vector<int32_t> werte;
    if (ParsValue(par, werte) != 2)
        return false;
    Grafik &g = *gSkizze;
    const double x = PixX(0);
    const double y = PixY(0);
    const double w = werte[0];
    const double h = -static_cast<double>(werte[1]);
    if (modus == 0) {
        g.DrawRectangle(x, y, w, h);
    } else {
        g.FillRectangle(x, y, w, h);
        if (modus == 2) {
            // Saving the state keeps the thin grey frame from changing the pen and colour for
            // later commands.
            g.SaveState();
            g.SetPenSize(1);
            g.SetDrawingColor(0x808080);
            g.DrawRectangle(x, y, w, h);
            g.RestoreState();
        }
    }
    return true;
}

// A circle of radius r around the current point. An optional quarter 0 to 3 clips it to the upper
// right, lower right, lower left or upper left quarter.
bool ClassSkizze::Z_Bogen(const QString &parameter)
{
    QString par = parameter;
    bool fuellen = false;
    if (BeginntMit(par, 'F')) {
        fuellen = true;
        par.remove(0, 1);
    }
    std::vector<int32_t> werte;
    const int32_t n = ParsValue(par, werte);
    if (n != 1 && n != 2)
        return false;
    if (n == 2 && (werte[1] < 0 || werte[1] > 3))
        return false;
    Grafik &g = *gSkizze;
    const double r = werte[0];
    const double d = 2 * r;
    const double x0 = PixX(0);
    const double y0 = PixY(0);
    g.SaveState();
    if (n == 2) {
        switch (werte[1]) {
        case 0: g.ClipToRect(x0, y0 - d, d, d); break;
        case 1: g.ClipToRect(x0, y0, d, d); break;
        case 2: g.ClipToRect(x0 - d, y0, d, d); break;
        default: g.ClipToRect(x0 - d, y0 - d, d, d); break;
        }
    }
    const double links = PixX(0) - r;
    const double oben = PixY(0) - r;
    if (fuellen)
        g.FillOval(links, oben, d, d);
    else
        g.DrawOval(links, oben, d, d);
    // Restoring the state also removes the clip.
    g.RestoreState();
    return true;
}

// The text follows the first comma, and only a leading Z before it counts (centred). Carriage
// returns split the lines.
bool ClassSkizze::Z_Text(const QString &par)
{
    const qsizetype komma = par.indexOf(',');
    if (komma < 0)
        return false;
    const bool zentriert = BeginntMit(par, 'Z');
    const QStringList zeilen = par.mid(komma + 1).split(QChar(13));
    Grafik &g = *gSkizze;
    const double h = g.TextHeight();
    // Text is set d pixels below the current point: with a text height of 20, d is 7.
    const int32_t d = ZuInt32(h * 0.5 - 3);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString &zeile = zeilen[i];
        const int32_t m = zentriert ? ZuInt32(-0.5 * g.TextWidth(zeile)) : 0;
        g.DrawText(zeile, PixX(m), PixY(-d));
        if (i + 1 < zeilen.size())
            mStartY = ZuInt32(mStartY - (h - 2));
    }
    return true;
}

// A tool of radius r and length l: two sides rising l from the current point, a bottom line, then
// diagonal flutes. With r 5, l 30 and y0 100, full flutes start at y 100, 95, 90, 85 and 80, and a
// half flute starts at 75.
void ClassSkizze::Z_Wkz(int32_t r, int32_t l)
{
    Grafik &g = *gSkizze;
    // 64 bits: a long tool must not wrap the picture coordinates.
    const int64_t x1 = static_cast<int64_t>(PixX(0)) - r;
    const int64_t y0 = PixY(0);
    const int64_t top = y0 - l;
    const int64_t d = 2 * static_cast<int64_t>(r);
    g.DrawLine(x1, y0, x1, top);
    g.DrawLine(x1 + d, y0, x1 + d, top);
    g.DrawLine(x1, y0, x1 + d, y0);
    // The flutes step by the radius: without a positive one they would never end.
    if (r <= 0)
        return;
    g.DrawLine(PixX(0), y0, static_cast<double>(PixX(0)) + r, y0 - r);
    int64_t y = y0;
    while (y >= top + d) {
        if (y < 0) // every further stroke lies above the picture
            return;
        g.DrawLine(x1, y, x1 + d, y - d);
        y -= r;
    }
    if (y >= top + r)
        g.DrawLine(x1, y, x1 + r, y - r);
}

bool ClassSkizze::Z_MassPfeil(const QString &par)
{
    const QStringList teile = par.split(',');
    if (teile.size() != 2)
        return false;
    // "H<len>,<a>" or "V<len>,<a>" gives a dimension line of length len with heads of size a at
    // both ends.
    const bool waagrecht = BeginntMit(teile[0], 'H');
    if (!waagrecht && !BeginntMit(teile[0], 'V'))
        return false;
    const int32_t len = TextZuInt(teile[0].mid(1));
    const int32_t a = TextZuInt(teile[1]);
    Grafik &g = *gSkizze;
    const double x0 = PixX(0);
    const double y0 = PixY(0);
    if (waagrecht) {
        const double xe = PixX(len);
        g.DrawLine(x0, y0, xe, y0);
        // The ends are sorted, so the heads point outward even when len is negative.
        const double xl = std::min(x0, xe);
        const double xr = std::max(x0, xe);
        g.DrawLine(xl, y0, xl + a, y0 + a);
        g.DrawLine(xl, y0, xl + a, y0 - a);
        g.DrawLine(xr, y0, xr - a, y0 + a);
        g.DrawLine(xr, y0, xr - a, y0 - a);
        // The current point moves to the line's middle, ready for a label.
        mStartX = ZuInt32(mStartX + len * 0.5);
    } else {
        const double ye = PixY(len);
        g.DrawLine(x0, y0, x0, ye);
        const double yt = std::min(y0, ye);
        const double yb = std::max(y0, ye);
        g.DrawLine(x0, yt, x0 + a, yt + a);
        g.DrawLine(x0, yt, x0 - a, yt + a);
        g.DrawLine(x0, yb, x0 + a, yb - a);
        g.DrawLine(x0, yb, x0 - a, yb - a);
        mStartY = ZuInt32(mStartY + len * 0.5);
    }
    return true;
}

// A lowercase "i" takes a 16x17 cell of IconsKlein at column c and ignores r. Any other case takes
// a 26x26 cell of IconsGross at column c and row r.
bool ClassSkizze::Z_Icon(const QString &par, const QString &buchstabe)
{
    std::vector<int32_t> werte;
    if (ParsValue(par, werte) != 2)
        return false;
    Grafik &g = *gSkizze;
    const double c = werte[0];
    const double r = werte[1];
    if (buchstabe == QStringLiteral("i")) {
        g.DrawPicture(IconsKlein(), PixX(0), PixY(17), 16, 17, 17 * c, 0, 16, 17);
        g.SetDrawingColor(0x808080);
        g.DrawRoundRectangle(PixX(-1), PixY(17), 18, 18, 3, 3);
    } else {
        g.DrawPicture(IconsGross(), PixX(0), PixY(26), 26, 26, 27 * c, 27 * r, 26, 26);
        g.SetDrawingColor(0x808080);
        g.DrawRoundRectangle(PixX(-1), PixY(25), 28, 24, 3, 3);
    }
    // The grey frame changed the colour, so the colour of the last C command is set again; a
    // colour set through SetDrawingColor is lost here.
    g.SetDrawingColor(ColTab[mColNr]);
    return true;
}

void ClassSkizze::Z_TrennLinie()
{
    Grafik &g = *gSkizze;
    g.SaveState();
    g.SetPenSize(2);
    g.SetDrawingColor(0x808080);
    // The line spans the whole picture width at the current height, whatever the current x is.
    g.DrawLine(0, PixY(0), mBreite, PixY(0));
    g.RestoreState();
}

void ClassSkizze::Z_Pfeil(const QString &)
{
    Grafik &g = *gSkizze;
    const int32_t x0 = PixX(0);
    const int32_t y0 = PixY(0);
    const int32_t px = mPfeilX;
    const int32_t py = mPfeilY;
    // With no move in x, horizontal strokes widen away from the tip: after a line going up (py 1),
    // they lie below the current point. With no line drawn yet, every stroke is a single point.
    if (px == 0) {
        for (int32_t i = 0; i <= 4; ++i)
            g.DrawLine(x0 + i * py, y0 + i * py, x0 - i * py, y0 + i * py);
    } else if (py == 0) {
        for (int32_t i = 0; i <= 4; ++i) {
            const int32_t t = -i * px;
            g.DrawLine(x0 + t, y0 + t, x0 + t, y0 - t);
        }
    } else {
        // After a diagonal line, six strokes fan out toward the tip at the current point.
        for (int32_t i = 0; i <= 5; ++i)
            g.DrawLine(x0 - i * px, y0, x0, y0 + i * py);
    }
}

void ClassSkizze::Z_NutzenHotspot(int32_t x, int32_t y)
{
    // U saves the marker point; every later string starts with O to return to it.
    Zeichne(QStringLiteral("S%1,%2;U").arg(x).arg(y));
    if (gSkizze)
        gSkizze->SetDrawingColor(0x009900);
    // The filled square takes the colour set just before, because "RF" has no colour of its own.
    Zeichne(QStringLiteral("O;S-3,-3;RF7,7;CW;O;S-4,-4;R9,7;CS;O;S-5,-5;R11,9"));
    Zeichne(QStringLiteral("O;S-13,-8;P2;AV+17,4"));
    // P0 leaves the pen at width 1 afterward.
    Zeichne(QStringLiteral("O;S-9,-12;AH+17,4;P0"));
}

void ClassSkizze::Z_SortText(const QString &erste, const QString &zweite)
{
    if (!gSkizze)
        return;
    const double groesse = gSkizze->FontSize();
    // The size is switched to 24 only for these letters and restored after them.
    gSkizze->SetFontSize(24);
    Zeichne(zweite.isEmpty() ? QStringLiteral("CB") : QStringLiteral("CU"));
    for (const QChar ch : erste)
        Zeichne(QStringLiteral("S+20,;TZ,") + ch);
    if (!zweite.isEmpty()) {
        Zeichne(QStringLiteral("CB"));
        for (const QChar ch : zweite)
            Zeichne(QStringLiteral("S+20,;TZ,") + ch);
    }
    gSkizze->SetFontSize(ZuInt32(groesse));
}
