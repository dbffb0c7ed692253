#pragma once
// Building the file panel's form: every control is placed by the panel's own
// coordinates, whatever group box or canvas it lies in.

#include "common/ClassCanvas.h"
#include "common/FormPlatz.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <cstdint>

template <typename W>
W *FormSetzen(W *w, QWidget *panel, const char *name, int32_t x, int32_t y, int32_t b, int32_t h)
{
    return FormPlatz(w, panel, QString::fromLatin1(name), -1, x, y, b, h);
}

inline ClassCanvas *FormCanvas(QWidget *eltern, QWidget *panel, const char *name, int32_t x, int32_t y, int32_t b,
                               int32_t h)
{
    auto *c = FormSetzen(new ClassCanvas(eltern), panel, name, x, y, b, h);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

inline QLabel *FormLabel(QWidget *eltern, QWidget *panel, const char *name, const QString &text, int32_t x, int32_t y,
                         int32_t b, int32_t h, Qt::Alignment ausrichtung)
{
    auto *l = FormSetzen(new QLabel(text, eltern), panel, name, x, y, b, h);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    l->setStyleSheet("color: black;");
    return l;
}

// A text field 22 high without a context menu.
inline QLineEdit *FormFeld(QWidget *eltern, QWidget *panel, const char *name, int32_t x, int32_t y, int32_t b,
                           bool nurLesen)
{
    auto *f = FormSetzen(new QLineEdit(eltern), panel, name, x, y, b, 22);
    f->setReadOnly(nurLesen);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    return f;
}

// A folder from a dialog, ending with its separator as the program keeps folders.
inline QString MitTrenner(QString ordner)
{
    if (!ordner.isEmpty() && !ordner.endsWith(u'/') && !ordner.endsWith(u'\\'))
        ordner += u'/';
    return ordner;
}
