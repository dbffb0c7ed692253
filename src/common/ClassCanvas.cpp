#include "common/ClassCanvas.h"

#include "drawing/Grafik.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

ClassCanvas::ClassCanvas(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

ClassCanvas::~ClassCanvas() = default;

void ClassCanvas::SetBackdrop(std::shared_ptr<QImage> bild)
{
    mBackdrop = std::move(bild);
    update();
}

void ClassCanvas::Invalidate()
{
    update();
}

void ClassCanvas::Refresh()
{
    repaint();
}

void ClassCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (mBackdrop && !mBackdrop->isNull())
        p.drawImage(0, 0, *mBackdrop);
    if (Paint) {
        Grafik g(&p, width(), height());
        Paint(g);
    }
}

void ClassCanvas::mousePressEvent(QMouseEvent *e)
{
    mTaste = e->button();
    mModifikatoren = e->modifiers();
    const QPoint pos = e->position().toPoint();
    // A second button while one is held does not start a new press.
    if (mDruckAngenommen)
        return;
    mDruckAngenommen = MouseDown ? MouseDown(pos.x(), pos.y()) : false;
}

void ClassCanvas::mouseMoveEvent(QMouseEvent *e)
{
    mModifikatoren = e->modifiers();
    const QPoint pos = e->position().toPoint();
    if (mDruckAngenommen) {
        if (MouseDrag)
            MouseDrag(pos.x(), pos.y());
    } else if (e->buttons() == Qt::NoButton) {
        if (MouseMove)
            MouseMove(pos.x(), pos.y());
    }
}

void ClassCanvas::mouseReleaseEvent(QMouseEvent *e)
{
    mModifikatoren = e->modifiers();
    if (!mDruckAngenommen || e->button() != mTaste)
        return;
    mDruckAngenommen = false;
    const QPoint pos = e->position().toPoint();
    if (MouseUp)
        MouseUp(pos.x(), pos.y());
}

void ClassCanvas::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Qt sends a double-click in place of the second press; the panels expect
    // the press as well.
    mousePressEvent(e);
    if (DoubleClick) {
        const QPoint pos = e->position().toPoint();
        DoubleClick(pos.x(), pos.y());
    }
}

void ClassCanvas::wheelEvent(QWheelEvent *e)
{
    mModifikatoren = e->modifiers();
    const QPoint pos = e->position().toPoint();
    // Qt counts a turn away from the user (or to the left) as positive; the
    // handlers count the other way: a turn toward the user zooms a view out.
    const QPoint d = -e->angleDelta();
    if (MouseWheel && MouseWheel(pos.x(), pos.y(), d.x(), d.y()))
        e->accept();
    else
        e->ignore();
}

void ClassCanvas::enterEvent(QEnterEvent *)
{
    if (MouseEnter)
        MouseEnter();
}

void ClassCanvas::leaveEvent(QEvent *)
{
    if (MouseExit)
        MouseExit();
}

void ClassCanvas::keyPressEvent(QKeyEvent *e)
{
    if (KeyDown && KeyDown(e->key(), e->text()))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void ClassCanvas::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    if (FocusReceived)
        FocusReceived();
}

void ClassCanvas::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    if (FocusLost)
        FocusLost();
}

void FokusLoeschen()
{
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
}
