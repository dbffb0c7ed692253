// Every caption of the real window fits the room its control gives it, in its
// own font, on every page and sub-page, in German and in English, also where
// the control shows only at a moment (a waiting notice): a caption
// wider than its box is cut or runs into its neighbour. Each page visited is
// also written to build/tests/screens/ for people to look at.

#include "app/Container_Menu.h"
#include "app/PageMenu.h"
#include "common/ClassCanvas.h"
#include "common/ControlName.h"
#include "help/MsgHelp.h"
#include "import/MsgAltWkz.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "support/NorluFenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <set>

namespace {

// The control's name with its set index, and the chain of named parents
// that tells a page's controls from another's of the same name.
QString ControlPfad(const QWidget *w)
{
    QString pfad;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (p->objectName().isEmpty())
            continue;
        QString teil = p->objectName();
        if (ControlIndex(p) >= 0)
            teil += "(" + QString::number(ControlIndex(p)) + ")";
        pfad = pfad.isEmpty() ? teil : teil + "/" + pfad;
    }
    return pfad.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : pfad;
}

QString OhneMnemonic(QString s)
{
    return s.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

// The width a text takes in a font, line by line: the widest line.
int TextBreite(const QFontMetrics &fm, const QString &text)
{
    int b = 0;
    for (const QString &zeile : text.split('\n'))
        b = std::max(b, fm.horizontalAdvance(zeile));
    return b;
}

// Shown on this page now, or hidden by its panel until a moment comes (the
// file page's waiting label): it must fit when it shows. The pages a page
// panel does not show, and other windows, are checked on their own.
bool Gezeigt(const QWidget *w, const QWidget *fenster)
{
    for (const QWidget *p = w; p && p != fenster; p = p->parentWidget()) {
        if (p->isWindow())
            return false;
        if (p->isHidden() && qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
    }
    return true;
}

class Pruefer
{
public:
    std::vector<QString> Fehler;

    void Seite(const QString &seite, QWidget *fenster)
    {
        for (QWidget *w : fenster->findChildren<QWidget *>()) {
            if (!Gezeigt(w, fenster) || w->width() <= 0)
                continue;
            if (auto *l = qobject_cast<QLabel *>(w))
                Label(seite, l);
            else if (auto *c = qobject_cast<QCheckBox *>(w))
                Knopf(seite, c, QStyle::SE_CheckBoxContents);
            else if (auto *r = qobject_cast<QRadioButton *>(w))
                Knopf(seite, r, QStyle::SE_RadioButtonContents);
            else if (auto *k = qobject_cast<QPushButton *>(w))
                Knopf(seite, k, QStyle::SE_PushButtonContents);
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                Gruppe(seite, g);
            else if (auto *h = qobject_cast<QHeaderView *>(w))
                Kopf(seite, h);
            else if (auto *c = qobject_cast<ClassCanvas *>(w))
                Bild(seite, c);
        }
    }

private:
    std::set<QString> mGemeldet;

    void Melden(const QString &seite, const QWidget *w, const QString &text, int braucht, int platz)
    {
        const QString was = ControlPfad(w) + " \"" + text + "\"";
        if (!mGemeldet.insert(seite + was).second)
            return;
        Fehler.push_back(seite + ": " + was + " needs " + QString::number(braucht) + " px, has "
                         + QString::number(platz));
    }

    void Label(const QString &seite, const QLabel *l)
    {
        const QString text = l->text();
        if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
            return;
        const QFontMetrics fm(l->font());
        QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        int einzug = l->indent();
        if (einzug < 0)
            einzug = l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0;
        const Qt::Alignment a = l->alignment();
        if (a & (Qt::AlignLeft | Qt::AlignRight))
            r.setWidth(r.width() - einzug);
        if (a & (Qt::AlignTop | Qt::AlignBottom))
            r.setHeight(r.height() - einzug);
        if (l->wordWrap()) {
            // A word longer than the line is cut; so is a line below the box.
            for (const QString &wort : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(wort) > r.width())
                    Melden(seite, l, text, fm.horizontalAdvance(wort), r.width());
            const QRect noetig = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, text);
            if (noetig.height() > r.height() + Unterlaenge(fm))
                Melden(seite, l, text, noetig.height(), r.height());
            return;
        }
        const int breite = TextBreite(fm, text);
        if (breite > r.width())
            Melden(seite, l, text, breite, r.width());
        const int zeilen = static_cast<int>(text.count('\n')) + 1;
        const int hoehe = fm.height() + (zeilen - 1) * fm.lineSpacing();
        if (zeilen > 1 && hoehe > r.height() + Unterlaenge(fm))
            Melden(seite, l, text, hoehe, r.height());
    }

    // A last line may lose the bottom of its descenders, not its letters.
    static int Unterlaenge(const QFontMetrics &fm) { return fm.descent(); }

    void Knopf(const QString &seite, const QAbstractButton *k, QStyle::SubElement inhalt)
    {
        const QString text = OhneMnemonic(k->text());
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(k);
        opt.text = k->text();
        opt.icon = k->icon();
        opt.iconSize = k->iconSize();
        const QRect r = k->style()->subElementRect(inhalt, &opt, k);
        const int breite = TextBreite(QFontMetrics(k->font()), text);
        // The caption starts where the style puts it and is cut at the control's edge.
        const int platz = qobject_cast<const QPushButton *>(k) ? r.width() : k->width() - r.left();
        if (breite > platz)
            Melden(seite, k, text, breite, platz);
    }

    void Gruppe(const QString &seite, const QGroupBox *g)
    {
        const QString text = OhneMnemonic(g->title());
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (titel.right() >= g->width() || titel.left() < 0)
            Melden(seite, g, text, titel.width(), g->width() - std::max(0, titel.left()));
    }

    // A custom control draws its caption or icon into a picture of its canvas's
    // size; a picture of another size is cut or shows beside its frame.
    void Bild(const QString &seite, const ClassCanvas *c)
    {
        const std::shared_ptr<QImage> &b = c->Backdrop();
        if (!b || b->isNull() || b->size() == c->size())
            return;
        const QString was = QString("picture %1 x %2").arg(b->width()).arg(b->height());
        Melden(seite, c, was, b->width(), c->width());
    }

    void Kopf(const QString &seite, const QHeaderView *h)
    {
        const QAbstractItemModel *m = h->model();
        if (!m)
            return;
        const QFontMetrics fm(h->font());
        const int rand = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        const int n = h->orientation() == Qt::Horizontal ? m->columnCount() : m->rowCount();
        for (int i = 0; i < n; ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
                continue;
            const QString text = m->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            const int breite = TextBreite(fm, text) + rand;
            const int platz = h->orientation() == Qt::Horizontal ? h->sectionSize(i) : h->width();
            if (breite > platz)
                Melden(seite, h, text, breite, platz);
        }
    }
};

QStackedWidget *Hauptseiten()
{
    return qobject_cast<QStackedWidget *>(PageMenu);
}

// The page panels inside w that no other page panel inside w holds.
std::vector<QStackedWidget *> SeitenPanels(QWidget *w)
{
    std::vector<QStackedWidget *> aussen;
    for (QStackedWidget *s : w->findChildren<QStackedWidget *>()) {
        bool innen = false;
        for (QWidget *p = s->parentWidget(); p && p != w; p = p->parentWidget())
            innen = innen || qobject_cast<QStackedWidget *>(p);
        if (!innen)
            aussen.push_back(s);
    }
    return aussen;
}

class Rundgang
{
public:
    Rundgang(NorluFenster &f, Pruefer &p, QString sprache) : mF(f), mP(p), mSprache(std::move(sprache)) {}

    void Seite(const QString &name)
    {
        mP.Seite(name + " " + mSprache, &mF.Fenster());
        const QImage bild = mF.Bildschirmfoto(name + mSprache);
        EXPECT_FALSE(bild.isNull()) << name.toStdString();
        ++Seiten;
    }

    // Every page of every page panel inside w, and the page panels those hold.
    void Unterseiten(QWidget *w, const QString &name)
    {
        for (QStackedWidget *s : SeitenPanels(w)) {
            if (!s->isVisibleTo(&mF.Fenster()))
                continue;
            const int vorher = s->currentIndex();
            for (int i = 0; i < s->count(); ++i) {
                s->setCurrentIndex(i);
                QCoreApplication::processEvents();
                const QString unter = name + "_" + s->objectName() + QString::number(i);
                Seite(unter);
                Unterseiten(s->widget(i), unter);
            }
            s->setCurrentIndex(vorher);
        }
    }

    int Seiten = 0;

private:
    NorluFenster &mF;
    Pruefer &mP;
    QString mSprache;
};

} // namespace

TEST(BeschriftungPlatz, EveryCaptionFitsItsControlOnEveryPageInBothLanguages)
{
    Pruefer pruefer;
    for (const int32_t sprache : {0, 1}) {
        NorluFenster::Vorgaben v;
        v.Sprache = sprache;
        NorluFenster f(v);
        // The milling page opens with a controller or the simulation; its
        // spindle lines want a spindle with a top speed.
        Simulation = true;
        ASSERT_TRUE(AktMasch && AktMasch->CMotFrs);
        AktMasch->CMotFrs->DrehzMaxUpm = 24000;
        Rundgang r(f, pruefer, sprache == 0 ? "De" : "En");
        ASSERT_NE(Hauptseiten(), nullptr);
        const struct
        {
            int32_t Index;
            const char *Name;
        } seiten[] = {{0, "Datei"},   {1, "Bearbeiten"}, {2, "Nutzen"},  {3, "Fraesen"},
                      {4, "Werkzeug"}, {5, "Maschine"},  {8, "Mensur"}, {9, "Gitarrenhals"}};
        for (const auto &s : seiten) {
            SCOPED_TRACE(s.Name);
            ContMenu->SetIndexButMenu(s.Index);
            QCoreApplication::processEvents();
            ASSERT_EQ(Hauptseiten()->currentIndex(), s.Index);
            r.Seite(s.Name);
            r.Unterseiten(Hauptseiten()->currentWidget(), s.Name);
        }
        // The help window, over the main window.
        MsgHelp *hilfe = MsgHelpFenster();
        ASSERT_NE(hilfe, nullptr);
        hilfe->Help(1);
        QCoreApplication::processEvents();
        pruefer.Seite(QStringLiteral("Hilfe ") + (sprache == 0 ? "De" : "En"), hilfe);
        const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
        QDir().mkpath(ordner);
        EXPECT_TRUE(hilfe->grab().toImage().save(ordner + "/Hilfe" + (sprache == 0 ? "De" : "En") + ".png"));
        hilfe->hide();
        // The import's question for an alternative tool.
        MsgAltWkz alt(&f.Fenster());
        alt.Init("1;2");
        pruefer.Seite(QStringLiteral("MsgAltWkz ") + (sprache == 0 ? "De" : "En"), &alt);
        EXPECT_TRUE(alt.grab().toImage().save(ordner + "/MsgAltWkz" + (sprache == 0 ? "De" : "En") + ".png"));
        // Every main page and at least the edit, copies, milling, tool and machine sub-pages.
        EXPECT_GT(r.Seiten, 40);
    }
    QString alle;
    for (const QString &z : pruefer.Fehler)
        alle += z + "\n";
    EXPECT_TRUE(pruefer.Fehler.empty()) << pruefer.Fehler.size() << " captions cut:\n" << alle.toStdString();
}
