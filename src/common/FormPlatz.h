#pragma once
// Placing a control of a panel's form: the form gives every position in the
// panel's own coordinates, whatever group box or canvas the control lies in.

#include "common/ControlName.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>

// Names the control (and its set index, -1 for none) and places it at the
// panel position (x, y) with size b x h.
template <typename W>
W *FormPlatz(W *w, QWidget *panel, const QString &name, int32_t index, int32_t x, int32_t y, int32_t b, int32_t h)
{
    ControlBenennen(w, name, index);
    const QPoint ursprung = w->parentWidget() == panel ? QPoint() : w->parentWidget()->mapTo(panel, QPoint());
    w->setGeometry(x - ursprung.x(), y - ursprung.y(), b, h);
    return w;
}
