/*
 * Helpers for line edits: a background colour, typing a leading sign, the step that a key means,
 * and the text a key stands for.
 */
#include "common/EingabeFeld.h"

#include "common/Sprache.h"
#include "drawing/Grafik.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

void FeldHintergrund(QLineEdit *t, uint32_t farbe)
{
    QPalette p = t->palette();
    p.setColor(QPalette::Base, FarbeZuQColor(farbe));
    // Text is forced to black whatever background is chosen.
    p.setColor(QPalette::Text, Qt::black);
    t->setPalette(p);
}

bool FeldVorzeichen(QLineEdit *t, const QString &zeichen)
{
    if (zeichen != "+" && zeichen != "-")
        return false;
    t->setText(zeichen);
    // The cursor goes after the sign so typing continues behind it.
    t->setCursorPosition(1);
    return true;
}

int32_t FeldSchritt(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Return and Enter step forward, like the down arrow.
        return 1;
    case Qt::Key_Up:
        return -1;
    default:
        return 0;
    }
}

QString TastenText(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ChrCR;
    case Qt::Key_Escape:
        return ChrEsc;
    case Qt::Key_Up:
        return ChrPfeilOben;
    case Qt::Key_Down:
        return ChrPfeilUnten;
    default:
        // Keys other than those above yield the text the event carries.
        return e->text();
    }
}
