/*
 * Draws the oval marker. The colour setters store the value and repaint only when it changed,
 * while BorderWidth repaints on every call. paintEvent draws an antialiased ellipse with the
 * border pen.
 */
#include "common/ClassOval.h"

#include <QPainter>

ClassOval::ClassOval(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClassOval::FillColor(uint32_t farbe)
{
    if (farbe == mFill)
        return;
    mFill = farbe;
    update();
}

void ClassOval::BorderColor(uint32_t farbe)
{
    if (farbe == mBorder)
        return;
    mBorder = farbe;
    update();
}

void ClassOval::BorderWidth(int32_t breite)
{
    mBorderWidth = breite < 0 ? 0 : breite;
    update();
}

void ClassOval::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromRgb(mFill));
    if (mBorderWidth > 0)
        p.setPen(QPen(QColor::fromRgb(mBorder), mBorderWidth));
    else
        p.setPen(Qt::NoPen);
    // Insets the ellipse by half the pen width so the centred stroke stays inside the widget: with
    // width 4 the ellipse spans from 2 to width-2, and the stroke reaches 0 to width.
    const qreal h = mBorderWidth / 2.0;
    p.drawEllipse(QRectF(h, h, width() - mBorderWidth, height() - mBorderWidth));
}
