/*
 * Gives the number fields and custom buttons of the machine pages their shared lock behaviour, and
 * places page controls. A number field gets an event filter that is owned by the field, so the
 * filter is deleted with it. The filter decides enabling on pointer enter and leave, sets the
 * focus state, and hands focus and key events to the page's handlers. A button gets its action,
 * plus enter and exit handlers on its canvas that ask the lock. The placing helpers create a
 * control under any parent but take coordinates relative to the page, and convert them through the
 * parent's offset.
 */
#include "panels/machine/MaschSeitenFeld.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/EingabeFeld.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "panels/machine/Container_Maschine.h"

#include "common/ControlName.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

class FeldFilter : public QObject
{
public:
    // The filter is parented to the field, so Qt deletes it with the field; the handler set is
    // moved in and kept for the field's life.
    FeldFilter(QLineEdit *feld, MaschFeldHandler h) : QObject(feld), mFeld(feld), mH(std::move(h)) {}

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Events of any other object pass through untouched.
        if (o != mFeld)
            return false;
        switch (e->type()) {
        case QEvent::Enter:
            // A field the page disabled stays disabled; only a free field asks the lock, which
            // leaves it disabled while the lock is closed.
            if (Frei())
                mFeld->setEnabled(MaschRiegelEingabe());
            return false;
        case QEvent::Leave:
            // Leaving drops the lock's verdict and gives back the page's own state.
            mFeld->setEnabled(Frei());
            return false;
        case QEvent::FocusIn:
            // With RiegelBeiFokus false the field is marked as edited whatever the lock says; the
            // page's own FocusReceived runs in both cases.
            if (!mH.RiegelBeiFokus || MaschRiegelEingabe()) {
                FokusAktiv = true;
                FeldHintergrund(mFeld, FarbeTransp);
            }
            if (mH.FocusReceived)
                mH.FocusReceived();
            return false;
        case QEvent::FocusOut:
            if (mH.FocusLost)
                mH.FocusLost();
            return false;
        case QEvent::KeyPress:
            // Returning true swallows the key, so the field never sees it; with no KeyDown handler
            // every key reaches the field.
            return mH.KeyDown && mH.KeyDown(static_cast<QKeyEvent *>(e));
        default:
            return false;
        }
    }

private:
    // A missing Frei callback counts as free.
    bool Frei() const { return !mH.Frei || mH.Frei(); }

    QLineEdit *mFeld;
    MaschFeldHandler mH;
};

} // namespace

void MaschFeldVerbinden(QLineEdit *feld, MaschFeldHandler h)
{
    feld->setContextMenuPolicy(Qt::PreventContextMenu);
    // Fields start white; the focus colour is set only on FocusIn.
    FeldHintergrund(feld, 0xFFFFFF);
    feld->installEventFilter(new FeldFilter(feld, std::move(h)));
}

void MaschKnopfVerbinden(ClassStdButton &knopf, std::function<void()> aktion, bool merken)
{
    StdButtonVerbinden(knopf, std::move(aktion));
    ClassCanvas *c = knopf.Canvas;
    // A button without a canvas keeps only its action, with no lock check on hover.
    if (!c)
        return;
    ClassStdButton *k = &knopf;
    // With merken the enabled state is saved before the lock may disable the button, so that exit
    // can restore it; the state is kept in the single machine panel.
    c->MouseEnter = [k, merken] {
        if (merken && ContMaschine)
            ContMaschine->RiegelButEna = k->Enabled();
        if (MaschRiegelEingabe())
            k->SetMouseOver(true);
        else
            k->SetEnabled(false);
    };
    c->MouseExit = [k, merken] {
        // Without merken, or without a machine panel, exit always enables the button, even one
        // that was disabled before entering.
        k->SetEnabled(merken && ContMaschine ? ContMaschine->RiegelButEna : true);
        k->SetMouseOver(false);
    };
}

void SeitenPlatz(QWidget *page, QWidget *c, int32_t x, int32_t y, int32_t w, int32_t h)
{
    // The parent's offset within the page is subtracted: a control at page (100, 50) in a group
    // whose origin sits at page (20, 10) gets geometry (80, 40).
    const QPoint o = c->parentWidget() == page ? QPoint() : c->parentWidget()->mapTo(page, QPoint());
    c->setGeometry(x - o.x(), y - o.y(), w, h);
}

QGroupBox *SeitenGruppe(QWidget *page, QWidget *eltern, const char *name, int32_t i, const QString &text, int32_t x,
                        int32_t y, int32_t w, int32_t h)
{
    auto *g = new QGroupBox(text, eltern);
    ControlBenennen(g, name, i);
    SeitenPlatz(page, g, x, y, w, h);
    return g;
}

QLabel *SeitenLabel(QWidget *page, QWidget *eltern, const char *name, int32_t i, const QString &text, int32_t x,
                    int32_t y, int32_t w, int32_t h, int32_t ausrichtung)
{
    auto *l = new QLabel(text, eltern);
    ControlBenennen(l, name, i);
    SeitenPlatz(page, l, x, y, w, h);
    // The caller's horizontal alignment is combined with vertical centring; the header default
    // 0x0001 is Qt::AlignLeft.
    l->setAlignment(Qt::Alignment(ausrichtung) | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

ClassCanvas *SeitenCanvas(QWidget *page, QWidget *eltern, const char *name, int32_t i, int32_t x, int32_t y,
                          int32_t w, int32_t h)
{
    auto *c = new ClassCanvas(eltern);
    ControlBenennen(c, name, i);
    SeitenPlatz(page, c, x, y, w, h);
    // Canvases take no keyboard focus, so clicking one leaves the focus where it was.
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}
