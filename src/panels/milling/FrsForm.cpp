/*
 * Creates the widgets the milling panels are built from. Each one is a Qt child of eltern and is
 * deleted with it. The ClassStdButton from FrsKnopf is owned by the caller's unique_ptr instead.
 */
#include "panels/milling/FrsForm.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"

#include <QLabel>

QLabel *FrsLabel(QWidget *eltern, const QString &name, int32_t index, const QString &text, QRect r,
                 Qt::Alignment ausr, int32_t groesse)
{
    auto *l = new QLabel(text, eltern);
    ControlBenennen(l, name, index);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setGeometry(r);
    l->setAlignment(ausr);
    // The default size of 0 keeps the inherited font.
    if (groesse > 0)
        SchriftPixel(l, groesse);
    return l;
}

ClassCanvas *FrsCanvas(QWidget *eltern, const QString &name, int32_t index, QRect r)
{
    auto *c = new ClassCanvas(eltern);
    ControlBenennen(c, name, index);
    c->setGeometry(r);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

ClassCanvas *FrsKnopf(QWidget *eltern, const QString &name, QRect r, std::unique_ptr<ClassStdButton> &knopf,
                      std::function<void()> aktion)
{
    ClassCanvas *c = FrsCanvas(eltern, name, -1, r);
    // The button is built over the canvas and replaces whatever the passed unique_ptr held.
    knopf = std::make_unique<ClassStdButton>(c, eltern);
    // Without an action the button only displays, as the info fields do.
    if (aktion)
        StdButtonVerbinden(*knopf, std::move(aktion));
    return c;
}

void KnopfZeigen(ClassStdButton &knopf, bool an)
{
    knopf.SetVisible(an);
    if (an)
        knopf.Zeichnen();
}
