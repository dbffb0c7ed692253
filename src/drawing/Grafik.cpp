/*
 * Implements Grafik, a drawing layer over QPainter, along with conversions between the system's
 * colour words and QColor and a helper that makes new pictures. The setters only change the state
 * z, and each figure applies that state as it draws. Lines and outlines go through StiftSetzen,
 * which caches the pen in mStift so that a run of lines in one colour sets the pen once. Every
 * other place that changes the painter's pen clears that cache. SaveState and RestoreState push
 * and pop z together with the painter's own state, so they must come in pairs. Every drawing call
 * does nothing when there is no painter.
 */
#include "drawing/Grafik.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

QColor FarbeZuQColor(uint32_t farbe)
{
    // The alpha is 255 minus the top byte, so transparency 0 gives alpha 255. For example,
    // FarbeTransp, 0xFEFFFFFF, becomes white with alpha 1.
    return QColor((farbe >> 16) & 0xFF, (farbe >> 8) & 0xFF, farbe & 0xFF, 255 - ((farbe >> 24) & 0xFF));
}

uint32_t QColorZuFarbe(const QColor &c)
{
    // This is the inverse of FarbeZuQColor: alpha 255 gives a top byte of 0.
    return (static_cast<uint32_t>(255 - c.alpha()) << 24) | (static_cast<uint32_t>(c.red()) << 16)
           | (static_cast<uint32_t>(c.green()) << 8) | static_cast<uint32_t>(c.blue());
}

std::shared_ptr<QImage> NeuesBild(int32_t breite, int32_t hoehe)
{
    // A negative size is clamped to 0, which gives a null image, and a Grafik built on a null
    // image draws nothing.
    auto bild = std::make_shared<QImage>(std::max(breite, 0), std::max(hoehe, 0),
                                         QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared to fully transparent here.
    bild->fill(Qt::transparent);
    return bild;
}

namespace {

// Moves a negative width or height to the other side of the corner.
void Normalisieren(double &x, double &y, double &w, double &h)
{
    // For example, x 10 with w -4 becomes x 6 with w 4, which covers columns 6 to 9.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
}

// A one pixel outline of a w by h shape covers exactly w by h pixels.
QRectF Umriss(double x, double y, double w, double h)
{
    // An aliased QPainter outline of width w covers w+1 columns, so the width is shortened by one.
    // For example, w 19 becomes a width of 18, which covers x to x+18, 19 pixels. A width of 1
    // becomes 0, which draws a line.
    return QRectF(x, y, std::max(w - 1, 0.0), std::max(h - 1, 0.0));
}

QFont StandardSchrift()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    return f;
}

} // namespace

// A null or empty picture leaves mPainter null, so the object only measures text and draws
// nothing.
Grafik::Grafik(std::shared_ptr<QImage> bild) : mBild(std::move(bild))
{
    mBreite = mBild ? mBild->width() : 0;
    mHoehe = mBild ? mBild->height() : 0;
    z.Schrift = StandardSchrift();
    if (mBild && !mBild->isNull()) {
        mPainter = new QPainter(mBild.get());
        mEigenerPainter = true;
        mPainter->setRenderHint(QPainter::Antialiasing, false);
        SchriftSetzen();
    }
}

Grafik::Grafik(QPainter *painter, int32_t breite, int32_t hoehe)
    : mPainter(painter), mBreite(breite), mHoehe(hoehe)
{
    z.Schrift = StandardSchrift();
    if (mPainter) {
        mPainter->setRenderHint(QPainter::Antialiasing, false);
        SchriftSetzen();
    }
}

Grafik::~Grafik()
{
    // Only a painter this object created is ended and deleted. It is ended here, before the member
    // mBild can release the image.
    if (mEigenerPainter) {
        mPainter->end();
        delete mPainter;
    }
}

void Grafik::SetAntiAlias(bool an)
{
    z.Glatt = an;
    if (mPainter)
        mPainter->setRenderHint(QPainter::Antialiasing, an);
}

void Grafik::SetFontName(const QString &name)
{
    z.Schrift.setFamily(name);
    SchriftSetzen();
}

void Grafik::SetFontSize(double pixel)
{
    z.Groesse = pixel;
    SchriftSetzen();
}

void Grafik::SetBold(bool fett)
{
    z.Schrift.setBold(fett);
    SchriftSetzen();
}

void Grafik::SchriftSetzen()
{
    // A size of 0 or less falls back to 12. Other sizes are rounded, and the result is at least 1;
    // for example, 10.6 becomes 11.
    z.Schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(z.Groesse > 0 ? z.Groesse : 12))));
    if (mPainter)
        mPainter->setFont(z.Schrift);
}

void Grafik::SaveState()
{
    mStapel.push_back(z);
    // The painter's pen after a save or restore need not match the cache, so the next line sets
    // the pen again.
    mStift.Gesetzt = false;
    if (mPainter)
        mPainter->save();
}

void Grafik::RestoreState()
{
    // An unmatched restore leaves both z and the painter untouched, which keeps the two stacks the
    // same depth.
    if (mStapel.empty())
        return;
    z = mStapel.back();
    mStapel.pop_back();
    mStift.Gesetzt = false;
    if (mPainter)
        mPainter->restore();
}

void Grafik::ClipToRect(double x, double y, double w, double h)
{
    if (!mPainter)
        return;
    Normalisieren(x, y, w, h);
    // The first clip replaces the whole-area clip, and later clips intersect with it. Only
    // RestoreState widens the clip again.
    mPainter->setClipRect(QRectF(x, y, w, h), mPainter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void Grafik::Rotate(double winkel, double cx, double cy)
{
    if (!mPainter)
        return;
    mPainter->translate(cx, cy);
    // The angle is converted from radians to degrees. On the y-down screen, QPainter's positive
    // rotation is clockwise.
    mPainter->rotate(winkel * 180.0 / 3.141592654);
    mPainter->translate(-cx, -cy);
}

void Grafik::StiftSetzen()
{
    if (mStift.Gesetzt && mStift.Farbe == z.Farbe && mStift.Breite == z.Stift && mStift.Strich == z.Strich)
        return;
    mStift = {true, z.Farbe, z.Stift, z.Strich};
    // Pen widths below 1 are drawn as 1.
    const double breite = std::max(1.0, z.Stift);
    QPen stift(FarbeZuQColor(z.Farbe));
    stift.setWidthF(breite);
    stift.setJoinStyle(Qt::MiterJoin);
    if (z.Strich.empty()) {
        // A square cap covers both end points, as the system's lines do.
        stift.setCapStyle(Qt::SquareCap);
    } else {
        // Qt scales dashes by the pen width and a square cap would lengthen each dash.
        stift.setCapStyle(Qt::FlatCap);
        QList<qreal> muster;
        for (double d : z.Strich)
            muster.append(std::max(d, 0.01) / breite);
        // Qt needs dash and gap pairs, so an odd-length pattern repeats its last entry; for
        // example, {5} becomes {5, 5}.
        if (muster.size() % 2)
            muster.append(muster.back());
        stift.setDashPattern(muster);
    }
    mPainter->setPen(stift);
    mPainter->setBrush(Qt::NoBrush);
}

void Grafik::PinselSetzen()
{
    // Fills set NoPen, so the pen cache is no longer valid.
    mStift.Gesetzt = false;
    mPainter->setPen(Qt::NoPen);
    mPainter->setBrush(FarbeZuQColor(z.Farbe));
}

bool Grafik::FormBereit(double &x, double &y, double &w, double &h) const
{
    if (!mPainter)
        return false;
    Normalisieren(x, y, w, h);
    return w > 0 && h > 0;
}

void Grafik::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!mPainter)
        return;
    StiftSetzen();
    // A dashed zero-length line with flat caps would draw nothing, so one pixel is drawn instead.
    // A solid zero-length line gets that pixel from its square cap.
    if (x1 == x2 && y1 == y2 && !z.Strich.empty()) {
        mPainter->drawPoint(QPointF(x1, y1));
        return;
    }
    mPainter->drawLine(QLineF(x1, y1, x2, y2));
}

void Grafik::DrawRectangle(double x, double y, double w, double h)
{
    if (!FormBereit(x, y, w, h))
        return;
    StiftSetzen();
    mPainter->drawRect(Umriss(x, y, w, h));
}

void Grafik::FillRectangle(double x, double y, double w, double h)
{
    if (!FormBereit(x, y, w, h))
        return;
    PinselSetzen();
    mPainter->drawRect(QRectF(x, y, w, h));
}

void Grafik::DrawRoundRectangle(double x, double y, double w, double h, double bogenB, double bogenH)
{
    if (!FormBereit(x, y, w, h))
        return;
    // The corner radius is half the smaller arc size, rounded down. For example, arcs of 6 and 6
    // give r 3.
    const double r = std::floor(std::min(bogenB, bogenH) * 0.5);
    // The frames of the zero-point selector meet this case: 19 by 19 with r 3. Straight edges run
    // from x+3 to x+15, and the diagonal cuts run from (x+2, y+1) to (x+1, y+2). With r 1 the
    // corner pixels stay empty.
    if (!z.Glatt && z.Stift <= 1 && z.Strich.empty() && r <= 4 && w > 2 * r + 1 && h > 2 * r + 1) {
        // Qt's aliased small arcs come out lopsided; the button frames need
        // four equal corners, cut diagonally.
        const double x2 = x + w - 1;
        const double y2 = y + h - 1;
        DrawLine(x + r, y, x2 - r, y);
        DrawLine(x + r, y2, x2 - r, y2);
        DrawLine(x, y + r, x, y2 - r);
        DrawLine(x2, y + r, x2, y2 - r);
        if (r >= 2) {
            DrawLine(x + r - 1, y + 1, x + 1, y + r - 1);
            DrawLine(x2 - r + 1, y + 1, x2 - 1, y + r - 1);
            DrawLine(x + r - 1, y2 - 1, x + 1, y2 - r + 1);
            DrawLine(x2 - r + 1, y2 - 1, x2 - 1, y2 - r + 1);
        }
        return;
    }
    StiftSetzen();
    // QPainter takes radii, which are half the arc sizes.
    mPainter->drawRoundedRect(Umriss(x, y, w, h), bogenB * 0.5, bogenH * 0.5);
}

void Grafik::FillRoundRectangle(double x, double y, double w, double h, double bogenB, double bogenH)
{
    if (!FormBereit(x, y, w, h))
        return;
    PinselSetzen();
    mPainter->drawRoundedRect(QRectF(x, y, w, h), bogenB * 0.5, bogenH * 0.5);
}

void Grafik::DrawOval(double x, double y, double w, double h)
{
    if (!FormBereit(x, y, w, h))
        return;
    StiftSetzen();
    mPainter->drawEllipse(Umriss(x, y, w, h));
}

void Grafik::FillOval(double x, double y, double w, double h)
{
    if (!FormBereit(x, y, w, h))
        return;
    PinselSetzen();
    mPainter->drawEllipse(QRectF(x, y, w, h));
}

void Grafik::DrawText(const QString &text, double x, double y)
{
    if (!mPainter || text.isEmpty())
        return;
    // Text sets its own pen, so the line pen cache is cleared.
    mStift.Gesetzt = false;
    mPainter->setPen(FarbeZuQColor(z.Farbe));
    mPainter->setFont(z.Schrift);
    mPainter->drawText(QPointF(x, y), text);
}

double Grafik::TextWidth(const QString &text) const
{
    // Measuring uses z's font and needs no painter.
    return QFontMetricsF(z.Schrift).horizontalAdvance(text);
}

double Grafik::TextHeight() const
{
    return QFontMetricsF(z.Schrift).height();
}

double Grafik::TextAscent() const
{
    return QFontMetricsF(z.Schrift).ascent();
}

void Grafik::DrawPicture(const QImage &bild, double x, double y, double w, double h, double sx, double sy,
                         double sw, double sh)
{
    if (!mPainter || bild.isNull())
        return;
    // Smooth filtering is used only when scaling, so a 1:1 copy keeps exact pixels.
    mPainter->setRenderHint(QPainter::SmoothPixmapTransform, w != sw || h != sh);
    mPainter->drawImage(QRectF(x, y, w, h), bild, QRectF(sx, sy, sw, sh));
}

void Grafik::DrawPicture(const QImage &bild, double x, double y)
{
    DrawPicture(bild, x, y, bild.width(), bild.height(), 0, 0, bild.width(), bild.height());
}
