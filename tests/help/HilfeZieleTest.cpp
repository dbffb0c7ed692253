// The help icon's drop: the sender map on stand-in panels, the walk over
// every control of the map in the real main window, and the drag of the X
// display itself.

#include "HilfeFixture.h"

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "common/ControlName.h"
#include "help/HilfeZiele.h"
#include "panels/edit/Container_Projekt.h"
#include "panels/files/Container_Datei.h"
#include "support/EigenerProzess.h"
#include "support/NorluFenster.h"
#include "support/ScriptDialoge.h"
#include "support/SeamWechsel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <iostream>
#include <map>
#include <memory>
#include <set>

namespace {

bool Ablegen(QWidget *control, const QMimeData &daten)
{
    return ZiehenAblegen(control, daten);
}

// The help icon's drag carries an empty text.
bool Ablegen(QWidget *control)
{
    QMimeData daten;
    daten.setText(QString());
    return ZiehenAblegen(control, daten);
}

// Presses the main menu's help icon, drags off it and lets go over the control.
void HilfeZiehen(QWidget *ziel)
{
    ScriptDialoge::Aktiv()->ZiehZiele.enqueue(ziel);
    ClassCanvas *ico = ContMenu->CIcoHelp();
    auto maus = [ico](QEvent::Type typ, QPointF p, Qt::MouseButton taste) {
        QMouseEvent e(typ, p, ico->mapToGlobal(p), taste, typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(ico, &e);
    };
    maus(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
    maus(QEvent::MouseMove, QPointF(5, 80), Qt::NoButton);
    maus(QEvent::MouseButtonRelease, QPointF(5, 80), Qt::LeftButton);
}

QWidget *Panel(QWidget *eltern, const char *name)
{
    auto *p = new QWidget(eltern);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

template <class T>
T *Control(QWidget *panel, const char *name, int32_t index = -1)
{
    auto *c = new T(panel);
    c->resize(40, 20);
    ControlBenennen(c, QString::fromLatin1(name), index);
    return c;
}

// Qt's own drag; every other dialog stays scripted, so none can block.
class DisplayDrag : public ScriptDialoge
{
public:
    DisplayDrag()
    {
        DialogSeam *skript = DialogeSetzen(nullptr);
        mQt = &Dialoge();
        DialogeSetzen(skript);
    }
    void TextZiehen(QWidget *quelle, const QString &text) override
    {
        Gezogen << text;
        mQt->TextZiehen(quelle, text);
    }

private:
    DialogSeam *mQt = nullptr;
};

// Presses the main menu's help icon, moves off it and over to the middle of
// the control in steps and lets go there, with window-system mouse events.
// The drag starts at the first move off the icon and follows the others in
// its own event loop.
void DisplayZiehen(QWidget *ziel)
{
    QWidget *fenster = ziel->window();
    QWindow *w = fenster->windowHandle();
    const QPoint druck = ContMenu->CIcoHelp()->mapTo(fenster, QPoint(5, 5));
    const QPoint los = ziel->mapTo(fenster, ziel->rect().center());
    // The display's pointer is where the drag begins.
    QCursor::setPos(w->mapToGlobal(druck));
    QTest::qWait(20);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, druck);
    int schritt = 0;
    QTimer schritte;
    schritte.setInterval(5);
    QObject::connect(&schritte, &QTimer::timeout, [&] {
        if (++schritt <= 4)
            QTest::mouseMove(w, druck + (los - druck) * schritt / 4);
        else {
            schritte.stop();
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, los);
        }
    });
    schritte.start();
    QTest::mouseMove(w, druck + QPoint(0, 40));
    for (int i = 0; i < 400 && schritte.isActive(); ++i)
        QTest::qWait(5);
    EXPECT_FALSE(schritte.isActive());
}

std::map<int32_t, QSize> SollGroessen()
{
    std::map<int32_t, QSize> g;
    for (const HilfeSeitenGroesse &s : HilfeSeitenGroessen())
        g[s.code] = QSize(s.breite, std::max(s.hoehe + 30, 250));
    return g;
}

} // namespace

using HilfeZieleTest = HilfeFixture;

TEST_F(HilfeZieleTest, ADropOpensThePageOfTheControlItLandsOn)
{
    QWidget fenster;
    QWidget *kontur = Panel(&fenster, "Container_Kontur");
    std::vector<ClassCanvas *> ico;
    for (int32_t i = 0; i <= 8; ++i)
        ico.push_back(Control<ClassCanvas>(kontur, "CIcoKontur", i));
    QLineEdit *laenge = Control<QLineEdit>(kontur, "TextMaxLaenge");
    QWidget *textWkz = Panel(&fenster, "Container_TextWkz");
    QListWidget *liste = Control<QListWidget>(textWkz, "ListWkz");
    // A panel inside another: its controls keep their own codes.
    QWidget *sortieren = Panel(&fenster, "Container_Sortieren");
    ClassCanvas *sort6 = Control<ClassCanvas>(sortieren, "CIcoSort", 6);
    QWidget *innen = Panel(sortieren, "Container_TextWkz");
    ClassCanvas *innenSort1 = Control<ClassCanvas>(innen, "CIcoSort", 1);
    QSpinBox *fremd = Control<QSpinBox>(kontur, "TextFremd");

    // Five icon members, the field, the list and the two sort icons.
    EXPECT_EQ(HilfeAnmelden(&fenster), 5 + 4);
    EXPECT_EQ(HilfeAnmelden(&fenster), 5 + 4); // again: the same controls

    const auto soll = SollGroessen();
    struct Fall
    {
        QWidget *control;
        int32_t code;
    };
    const Fall faelle[] = {
        {ico[0], 15}, {ico[1], 16}, {ico[3], 18}, {ico[4], 17}, {ico[8], 18},
        {laenge, 19}, {liste, 29}, {sort6, 23}, {innenSort1, 27},
    };
    MsgHelp *h = MsgHelpFenster();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.code);
        h->hide();
        EXPECT_EQ(HilfeCode(f.control), f.code);
        EXPECT_TRUE(Ablegen(f.control));
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(h->size(), soll.at(f.code));
    }
    // Members without a code and controls outside the map open nothing.
    h->hide();
    EXPECT_FALSE(Ablegen(ico[2]));
    EXPECT_FALSE(Ablegen(ico[5]));
    Ablegen(fremd); // a text field takes the empty text as any text
    EXPECT_EQ(HilfeCode(fremd), -1);
    EXPECT_FALSE(h->isVisible());
    // Only a text drag is the help icon's.
    QMimeData datei;
    datei.setUrls({QUrl::fromLocalFile("/tmp/a.dxf")});
    EXPECT_FALSE(Ablegen(ico[0], datei));
    Ablegen(laenge, datei); // the field may take the file's name as text
    EXPECT_FALSE(h->isVisible());
}

TEST_F(HilfeZieleTest, TheMapNamesEveryCodeWithAPageOrWithout)
{
    std::set<int32_t> codes;
    for (const HilfeZiel &z : HilfeZiele())
        codes.insert(z.code);
    std::set<int32_t> soll = {0, 13, 30, 35, 36};
    for (const HilfeSeitenGroesse &g : HilfeSeitenGroessen())
        soll.insert(g.code);
    soll.erase(25); // requested by no control; reachable by its code only
    EXPECT_EQ(codes, soll);
}

TEST_F(HilfeZieleTest, TheMenusHelpIconDraggedOntoAControlOpensItsPage)
{
    NorluFenster nf;
    // A panel that makes its controls after the window was built joins with one call.
    QWidget *grafik = Panel(nf.Fenster().findChild<QWidget *>("PageMenu"), "Container_Grafik");
    ClassCanvas *zeichneLinie = Control<ClassCanvas>(grafik, "CIcoGrafik", 0);
    ClassCanvas *loeschePfad = Control<ClassCanvas>(grafik, "CIcoGrafik", 5);
    EXPECT_EQ(HilfeAnmelden(grafik), 2);
    MsgHelp *h = MsgHelpFenster();
    h->hide();
    HilfeZiehen(zeichneLinie);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->size(), QSize(320, 340));
    EXPECT_EQ(ScriptDialoge::Aktiv()->Gezogen, QStringList({""}));
    // Code 13 has no page: the page shown stays.
    const auto bild = h->CanvHelp->Backdrop();
    HilfeZiehen(loeschePfad);
    EXPECT_EQ(h->CanvHelp->Backdrop(), bild);
    EXPECT_EQ(h->size(), QSize(320, 340));
}

// Walks the sender map over the window a user gets: each control found by
// name and member, the main menu's help icon dragged onto it, the page
// checked. Every panel of the map is in the window.
TEST_F(HilfeZieleTest, EveryControlOfTheMapInTheMainWindowOpensItsPage)
{
    NorluFenster nf;
    QWidget *fenster = &nf.Fenster();
    // The tool page on the current path's tool: the tool data editor takes input.
    nf.MenuKlicken(4);
    const auto soll = SollGroessen();
    MsgHelp *h = MsgHelpFenster();

    int geprueft = 0;
    int gesperrt = 0;
    for (const HilfeZiel &z : HilfeZiele()) {
        SCOPED_TRACE(testing::Message() << z.panel << "." << z.control << "(" << z.index << ") code " << z.code);
        std::vector<QWidget *> panels;
        for (QWidget *w : fenster->findChildren<QWidget *>())
            if (HilfePanelName(w) == QLatin1String(z.panel))
                panels.push_back(w);
        if (panels.empty()) {
            ADD_FAILURE() << "panel not in the window";
            continue;
        }
        for (QWidget *panel : panels) {
            const std::vector<QWidget *> controls = HilfeControls(panel, z);
            // The placeholder labels are closed when their panel opens.
            if (controls.empty() && QLatin1String(z.control) != QLatin1String("LabTmp"))
                ADD_FAILURE() << "control not found";
            for (QWidget *c : controls) {
                // A control the current data switch off takes no drop (a
                // path's pocket row on an open path): the walk switches it on.
                c->setEnabled(true);
                // Inside a group that is off it stays off (the graver group of
                // a cutter): the toolkit gives it no drop.
                if (!c->isEnabled()) {
                    ++gesperrt;
                    continue;
                }
                ++geprueft;
                EXPECT_EQ(HilfeCode(c), z.code);
                if (z.code == 0 || z.code == 35 || z.code == 36 || z.code == 13 || z.code == 30) {
                    h->Help(1);
                    const QRect vorher = h->geometry();
                    const auto bild = h->CanvHelp->Backdrop();
                    sk.Aufrufe.clear();
                    HilfeZiehen(c);
                    EXPECT_TRUE(h->isVisible());
                    EXPECT_EQ(h->geometry(), vorher);
                    EXPECT_EQ(h->CanvHelp->Backdrop(), bild);
                    EXPECT_TRUE(sk.Aufrufe.isEmpty());
                    continue;
                }
                h->hide();
                const int32_t vorher = sk.VorzeitigBeendet();
                HilfeZiehen(c);
                EXPECT_TRUE(h->isVisible());
                EXPECT_EQ(h->size(), soll.at(z.code));
                EXPECT_EQ(sk.VorzeitigBeendet(), vorher);
                if (z.code == 49 || z.code == 50)
                    EXPECT_EQ(Gezeichnet(*sk.Bild()), 0);
                else
                    EXPECT_GT(Gezeichnet(*sk.Bild()), 500);
            }
        }
    }
    // Every drag was let go over its control.
    EXPECT_TRUE(ScriptDialoge::Aktiv()->ZiehZiele.isEmpty());
    EXPECT_EQ(ScriptDialoge::Aktiv()->Gezogen.size(), geprueft);
    std::cout << "[ HILFE    ] sender map: " << geprueft << " controls checked, " << gesperrt << " disabled, of "
              << HilfeZiele().size() << " entries" << std::endl;
}

// The drag as a user makes it, with the X display's own drag and drop (the
// offscreen platform's drag ends before it begins): a field and a button open
// their pages; the file page's "Ränder" field and "Öffnen" button have none,
// and the drop changes neither.
TEST_F(HilfeZieleTest, TheDisplaysOwnDragOpensThePageOfTheFieldOrButtonLetGoOn)
{
    if (!TestInEigenemProzess(Prozess::XDisplay))
        return;
    NorluFenster nf;
    nf.Fenster().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nf.Fenster()));
    DisplayDrag seam;
    DialogeWechsel wechsel(&seam);
    MsgHelp *h = MsgHelpFenster();
    const auto soll = SollGroessen();
    ASSERT_TRUE(ContDatei && ContProjekt);
    struct Fall
    {
        int32_t seite;
        QWidget *control;
        int32_t code; // -1: no page
    };
    const Fall faelle[] = {
        {0, ContDatei->TextCfgMatRand(), -1},
        {0, ContDatei->CButPrjLaden(), -1},
        {1, ContProjekt->TextRandOben(), 43},
        {1, ContProjekt->CButDrehen(), 42},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.control->objectName().toStdString());
        nf.MenuKlicken(f.seite);
        ASSERT_TRUE(f.control->isVisible());
        // The page stays modal over the window until its OK.
        h->hide();
        const auto *feld = qobject_cast<QLineEdit *>(f.control);
        const QString text = feld ? feld->text() : QString();
        const qsizetype gezogen = seam.Gezogen.size();
        DisplayZiehen(f.control);
        EXPECT_EQ(seam.Gezogen.size(), gezogen + 1);
        EXPECT_EQ(h->isVisible(), f.code >= 0);
        if (f.code >= 0)
            EXPECT_EQ(h->size(), soll.at(f.code));
        if (feld)
            EXPECT_EQ(feld->text(), text);
    }
    EXPECT_TRUE(seam.Meldungen.isEmpty());
    EXPECT_TRUE(seam.DateiDialoge.isEmpty());
}
