#pragma once
// One notch of a mouse wheel sent to a widget, with the angles Qt delivers.

#include <QCoreApplication>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>

// Qt counts a turn away from the user as positive.
inline constexpr QPoint RadWeg{0, 120};   // away from the user
inline constexpr QPoint RadHin{0, -120};  // toward the user
inline constexpr QPoint RadSeitlich{120, 0};

inline void RadDrehen(QWidget *w, QPoint p, QPoint winkel)
{
    QWheelEvent e(QPointF(p), w->mapToGlobal(QPointF(p)), QPoint(), winkel, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}
