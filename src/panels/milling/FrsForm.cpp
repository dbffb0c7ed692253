#include "panels/milling/FrsForm.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"

#include <QEvent>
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
    if (groesse > 0)
        SchriftGroesse(l, groesse);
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
    knopf = std::make_unique<ClassStdButton>(c, eltern);
    if (aktion)
        StdButtonVerbinden(*knopf, std::move(aktion));
    return c;
}

void SchriftGroesse(QWidget *w, int32_t punkte)
{
    QFont f = w->font();
    f.setPointSize(punkte);
    w->setFont(f);
    if (punkte >= 16)
        w->setProperty("FrsPixel", punkte);
}

namespace {

void PixelAnwenden(QWidget *panel)
{
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        const int px = w->property("FrsPixel").toInt();
        if (px <= 0)
            continue;
        QFont f = w->font();
        f.setFamily(QStringLiteral("Consolas"));
        f.setPixelSize(px);
        w->setFont(f);
    }
}

// The main window's start-up sets every control's font once more; the
// pixel sizes are laid on again whenever the panel shows.
class PixelSchrift : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            PixelAnwenden(static_cast<QWidget *>(o));
        return false;
    }
};

} // namespace

void FrsSchriftPixel(QWidget *panel)
{
    PixelAnwenden(panel);
    panel->installEventFilter(new PixelSchrift(panel));
}

void KnopfZeigen(ClassStdButton &knopf, bool an)
{
    knopf.SetVisible(an);
    if (an)
        knopf.Zeichnen();
}
