/*
 * Asks which tool an automatic tool choice should take. AltWkzWerteBerechnen turns a ";"-separated
 * list of tool numbers into four button captions and enabled states; MsgAltWkzZeigen builds one
 * dialog on first use, fills it through Init and runs it modally. A press on an enabled button, a
 * reject or the program ending sets Antwort and closes the dialog. The first button answers 0, the
 * others the tool number of their list entry.
 */
#include "import/MsgAltWkz.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "model/tools/ClassWkz.h"
#include "platform/Dialoge.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QTimer>

AltWkzWerte AltWkzWerteBerechnen(const QString &liste)
{
    AltWkzWerte w;
    w.Item = liste.split(u';');
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<size_t>(k);
        if (k < w.Item.size()) {
            const int32_t nr = w.Item[k].trimmed().toInt();
            // A number outside WkzListe, or one naming an empty slot, shows "-" while its button
            // stays enabled; text that is no number reads as 0 through toInt.
            const bool gibt = nr >= 0 && nr < static_cast<int32_t>(WkzListe.size()) && WkzListe[static_cast<size_t>(nr)];
            w.Caption[i] = gibt ? WkzListe[static_cast<size_t>(nr)]->Name() : QStringLiteral("-");
            w.Enabled[i] = true;
        } else {
            // Buttons beyond the list are disabled: "3;7" enables the first two and disables the
            // last two.
            w.Caption[i] = QStringLiteral("-");
            w.Enabled[i] = false;
        }
    }
    return w;
}

MsgAltWkz::MsgAltWkz(QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setFixedSize(300, 158);
    setModal(true);
    setWindowTitle(SprachText("Automatische Werkzeug Auswahl", "Automatic tool selection"));
    const int tops[2] = {5, 47};
    const QString texte[2] = {SprachText("Ausgewählt wurde :", "Selected was :"),
                              SprachText("Alternative Wkz. :", "Alternative tool :")};
    for (int k = 0; k < 2; ++k) {
        auto *l = new QLabel(texte[k], this);
        l->setGeometry(20, tops[k], 139, 23);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont f("Consolas");
        f.setPixelSize(14);
        l->setFont(f);
        l->setStyleSheet("color: black");
        LabText[static_cast<size_t>(k)] = l;
    }
    const int butTops[4] = {12, 61, 91, 121};
    for (int k = 0; k < 4; ++k) {
        auto *c = new ClassCanvas(this);
        c->setGeometry(200, butTops[k], 80, 25);
        c->setFocusPolicy(Qt::NoFocus);
        const auto i = static_cast<size_t>(k);
        CButWkzWahl[i] = c;
        ButWkzWahl[i] = std::make_unique<ClassStdButton>(c, nullptr);
        // A press on a button takes the keyboard focus from whatever widget holds it.
        c->MouseDown = [this](int32_t, int32_t) {
            if (QWidget *f = focusWidget())
                f->clearFocus();
            return true;
        };
        // k is captured by value, so each canvas reports its own index.
        c->MouseUp = [this, k](int32_t, int32_t) { CButWkzWahl_MouseUp(k); };
        c->MouseEnter = [this, k] { CButWkzWahl_MouseEnter(k); };
        c->MouseExit = [this, k] { CButWkzWahl_MouseExit(k); };
    }
    // A wait runs no timers of its own, but the modal loop does: the program
    // closing ends the question.
    m_BeendenPruefen = new QTimer(this);
    m_BeendenPruefen->setInterval(100);
    // Beenden is checked every 100 ms while the dialog is open.
    connect(m_BeendenPruefen, &QTimer::timeout, this, [this] {
        if (Beenden)
            reject();
    });
    m_BeendenPruefen->start();
}

MsgAltWkz::~MsgAltWkz() = default;

void MsgAltWkz::Zentrieren()
{
    // The dialog is centred on its parent's top window; without a parent it stays where it is.
    const QWidget *p = parentWidget() ? parentWidget()->window() : nullptr;
    if (!p)
        return;
    const QRect r = p->frameGeometry();
    move(static_cast<int>(r.left() + r.width() * 0.5 - width() * 0.5),
         static_cast<int>(r.top() + r.height() * 0.5 - height() * 0.5));
}

void MsgAltWkz::Init(const QString &liste)
{
    Zentrieren();
    // -1 means no answer yet, which MsgAltWkzZeigen turns into 0.
    Antwort = -1;
    const AltWkzWerte w = AltWkzWerteBerechnen(liste);
    Item = w.Item;
    for (size_t k = 0; k < 4; ++k) {
        // Enabled first, so a button taken out of use is drawn greyed with its "-".
        ButWkzWahl[k]->SetEnabled(w.Enabled[k]);
        ButWkzWahl[k]->SetCaption(w.Caption[k]);
    }
}

void MsgAltWkz::CButWkzWahl_MouseUp(int32_t k)
{
    // Presses on disabled buttons are ignored, so the dialog stays open.
    if (k < 0 || k > 3 || !ButWkzWahl[static_cast<size_t>(k)]->Enabled())
        return;
    // Button 0 answers 0; the others read their entry, so with "4;9" button 1 answers 9. An entry
    // that is missing or no number gives 0.
    Antwort = k == 0 ? 0 : Item.value(k).trimmed().toInt();
    hide();
    done(QDialog::Accepted);
}

void MsgAltWkz::CButWkzWahl_MouseEnter(int32_t k)
{
    if (k >= 0 && k <= 3)
        ButWkzWahl[static_cast<size_t>(k)]->SetMouseOver(true);
}

void MsgAltWkz::CButWkzWahl_MouseExit(int32_t k)
{
    if (k >= 0 && k <= 3)
        ButWkzWahl[static_cast<size_t>(k)]->SetMouseOver(false);
}

void MsgAltWkz::reject()
{
    // Closing without a choice answers 0, as the first button does.
    Antwort = 0;
    QDialog::reject();
}

int32_t MsgAltWkzZeigen(const QString &liste)
{
    // One dialog is kept and reused; should it be deleted, the QPointer turns null and a new one
    // is built.
    static QPointer<MsgAltWkz> fenster;
    if (!fenster)
        fenster = new MsgAltWkz(DialogEltern);
    fenster->Init(liste);
    fenster->exec();
    // An answer still -1 comes back as 0.
    return fenster->Antwort < 0 ? 0 : fenster->Antwort;
}
