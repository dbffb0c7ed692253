/*
 * Maps drops of the help icon on panel controls to help codes. HilfeZiele holds the fixed table of
 * panel name, control name, set index and code. HilfeAnmelden walks a root widget and all its
 * descendants and recognises panels through HilfePanelName. For each table row of a panel it
 * gathers the matching controls with HilfeControls and wires them: they accept drops, the code is
 * stored in a dynamic property, and one shared event filter is installed. On a drop the filter
 * reads the code back through HilfeCode and hands it to the help window's Help. HilfeAnmelden must
 * run after the panels' controls exist.
 */
#include "help/HilfeZiele.h"

#include "common/ControlName.h"
#include "help/MsgHelp.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSet>

namespace {

// Property name under which Verdrahten stores the code and HilfeCode reads it back through
// ControlZahl; both sides must use this same name.
const char *const CodeName = "NorluHilfeCode";

// The help icon drags a text; files dragged from the desktop are not it.
bool HilfeDrag(const QMimeData *d)
{
    // A null mime data gives false. A drag that carries URLs is refused even when it also has
    // text, so such drags fall through to the widget's own handling.
    return d && d->hasText() && !d->hasUrls();
}

// Takes the help drag on the controls it watches; the drag's text is not read.
class HilfeDrop : public QObject
{
public:
    using QObject::QObject;

    // Returning true consumes the event, so a wired control's own drop handling (a line edit
    // inserting the dragged text, for instance) never sees a help drag; returning false leaves
    // every other drag to the control.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so this cast holds for both event
            // types. Accepting on enter is what makes Qt deliver the later move and drop events.
            auto *d = static_cast<QDragMoveEvent *>(e);
            if (!HilfeDrag(d->mimeData()))
                return false;
            d->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *d = static_cast<QDropEvent *>(e);
            if (!HilfeDrag(d->mimeData()))
                return false;
            d->acceptProposedAction();
            // The drop is accepted before the code is checked, so a widget with a negative code
            // still ends the drag as taken but opens no page.
            const int32_t code = HilfeCode(qobject_cast<QWidget *>(o));
            if (code >= 0)
                MsgHelpFenster()->Help(code);
            return true;
        }
        default:
            return false;
        }
    }
};

// One filter object serves every wired widget. It is parented to the application object, so Qt
// deletes it together with the application. If it is destroyed, the QPointer becomes null and the
// next call creates a new one. Without an application object the filter would have no parent.
HilfeDrop *Filter()
{
    static QPointer<HilfeDrop> filter;
    if (!filter)
        filter = new HilfeDrop(QCoreApplication::instance());
    return filter;
}

// Running this again on the same widget overwrites the property with the row's code. Qt keeps a
// given filter only once per object, so a repeated install does not make the filter run twice.
void Verdrahten(QWidget *w, int32_t code)
{
    w->setAcceptDrops(true);
    w->setProperty(CodeName, code);
    w->installEventFilter(Filter());
}

// Distinct panel names of the table. Container_FrsWkz and Container_Werkz, for example, each
// appear once even though each has three rows.
QSet<QString> PanelNamen()
{
    QSet<QString> namen;
    for (const HilfeZiel &z : HilfeZiele())
        namen.insert(QString::fromLatin1(z.panel));
    return namen;
}

// The nearest panel of the table that holds w (w itself excluded).
QWidget *UmgebendesPanel(const QWidget *w)
{
    // The search starts at the parent, so a panel never counts as its own surrounding panel. It
    // stops at the first recognised ancestor, or returns null at the top-level widget.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (!HilfePanelName(p).isEmpty())
            return p;
    return nullptr;
}

} // namespace

const std::vector<HilfeZiel> &HilfeZiele()
{
    // The same control name may carry different codes in different panels: CButDrehen opens 34 in
    // Container_Gruppe and 42 in Container_Projekt. A row with an index picks out one member of a
    // control set; CIcoVorgabe members 0 and 1 give code 1, while members 2 and 3 give code 3. If
    // two rows match one widget, the later row's Verdrahten call overwrites the code. The strings
    // are literals, so the stored pointers stay valid.
    static const std::vector<HilfeZiel> ziele = {
        {"Container_Daten", "CButVorschub", -1, 0},
        {"Container_Daten", "TextDatTiefe", -1, 1},
        {"Container_Daten", "TextDatAbstechen", -1, 1},
        {"Container_Daten", "TextDatEiltiefe", -1, 2},
        {"Container_Daten", "TextDatSchlichtXY", -1, 3},
        {"Container_Daten", "TextDatSchlichtZ", -1, 3},
        {"Container_Daten", "ChkIstKeineInsel", -1, 4},
        {"Container_Daten", "CButTascheAuswahl", -1, 4},
        {"Container_Daten", "CButGanzSchlichtXY", -1, 5},
        {"Container_Daten", "CButNachBearb", -1, 6},
        {"Container_Daten", "CanvDatTiefe", -1, 7},
        {"Container_Daten", "CanvDatAbstechen", -1, 7},
        {"Container_Daten", "CanvDatGanzSchlicht", -1, 7},
        {"Container_Daten", "CanvDatNachBearb", -1, 7},
        {"Container_Daten", "CButWkzAuswahl", -1, 30},
        {"Container_Daten", "CButAendern", -1, 36},
        {"Container_Daten", "CButKopieren", -1, 46},

        {"Container_WkzDaten", "TextVorgTiefe", -1, 1},
        {"Container_WkzDaten", "TextVorgAbstech", -1, 1},
        {"Container_WkzDaten", "TextVorgSchlichtXY", -1, 3},
        {"Container_WkzDaten", "TextVorgSchlichtZ", -1, 3},
        {"Container_WkzDaten", "CIcoVorgabe", 0, 1},
        {"Container_WkzDaten", "CIcoVorgabe", 1, 1},
        {"Container_WkzDaten", "CIcoVorgabe", 2, 3},
        {"Container_WkzDaten", "CIcoVorgabe", 3, 3},
        {"Container_WkzDaten", "CButGanzSchlichtXY", -1, 5},
        {"Container_WkzDaten", "CButNachBearb", -1, 6},
        {"Container_WkzDaten", "TextVorgAussenRad", -1, 15},
        {"Container_WkzDaten", "CIcoVorgEckeAussen", -1, 15},
        {"Container_WkzDaten", "CIcoVorgEckeInnen", -1, 16},
        {"Container_WkzDaten", "CIcoVorgBuendig", -1, 31},
        {"Container_WkzDaten", "CIcoVorgEintauch", -1, 35},
        {"Container_WkzDaten", "CButWkzTyp", -1, 40},
        {"Container_WkzDaten", "TextDatDurchm", -1, 40},
        {"Container_WkzDaten", "TextDatSpitzenWinkel", -1, 40},

        {"Container_Kontur", "CanvEckeAbrunden", -1, 7},
        {"Container_Kontur", "CanvBuendigWkz", -1, 14},
        {"Container_Kontur", "CIcoBuendig", -1, 14},
        {"Container_Kontur", "TextEckeAbrunden", -1, 15},
        {"Container_Kontur", "CButEckeInnen", -1, 16},
        {"Container_Kontur", "CButPerfBreite", -1, 18},
        {"Container_Kontur", "TextPerforTiefe", -1, 18},
        {"Container_Kontur", "TextMaxLaenge", -1, 19},
        {"Container_Kontur", "CButLinienTeilen", -1, 19},
        {"Container_Kontur", "CIcoKontur", 0, 15},
        {"Container_Kontur", "CIcoKontur", 1, 16},
        {"Container_Kontur", "CIcoKontur", 4, 17},
        {"Container_Kontur", "CIcoKontur", 3, 18},
        {"Container_Kontur", "CIcoKontur", 8, 18},
        {"Container_Kontur", "CButKopieren", -1, 46},

        {"Container_Grafik", "CIcoGrafik", 0, 8},
        {"Container_Grafik", "CIcoGrafik", 1, 9},
        {"Container_Grafik", "CIcoGrafik", 2, 10},
        {"Container_Grafik", "CIcoGrafik", 3, 11},
        {"Container_Grafik", "CIcoGrafik", 4, 12},
        {"Container_Grafik", "CIcoGrafik", 5, 13},

        {"Container_TextDaten", "TextTxt", -1, 24},
        {"Container_TextDaten", "TextHoehe", -1, 24},
        {"Container_TextDaten", "CButAbstand", -1, 24},
        {"Container_TextDaten", "CButBreite", -1, 24},
        {"Container_TextDaten", "CButWinkel", -1, 24},
        {"Container_TextDaten", "CButFont", -1, 24},
        {"Container_TextDaten", "CIcoKursiv", -1, 24},
        {"Container_TextDaten", "CIcoFett", -1, 24},
        {"Container_TextDaten", "CIcoGefuellt", -1, 24},
        {"Container_TextDaten", "CIcoGespiegelt", -1, 24},
        {"Container_TextDaten", "TextPosX", -1, 45},
        {"Container_TextDaten", "TextPosY", -1, 45},
        {"Container_TextDaten", "CanvHotSpot", -1, 45},

        {"Container_TextWkz", "CanvDatTiefe", -1, 7},
        {"Container_TextWkz", "CIcoFrsPos", -1, 17},
        {"Container_TextWkz", "CIcoSort", 0, 26},
        {"Container_TextWkz", "CIcoSort", 1, 27},
        {"Container_TextWkz", "TextTiefe", -1, 28},
        {"Container_TextWkz", "CanvAb", -1, 29},
        {"Container_TextWkz", "CanvAuf", -1, 29},
        {"Container_TextWkz", "ListWkz", -1, 29},
        {"Container_TextWkz", "CButWkzAuswahl", -1, 30},
        {"Container_TextWkz", "TextEiltiefe", -1, 37},
        {"Container_TextWkz", "CIcoDaten", 0, 30},
        {"Container_TextWkz", "CIcoDaten", 1, 28},
        {"Container_TextWkz", "CIcoDaten", 2, 37},

        {"Container_Sortieren", "CIcoSort", 0, 20},
        {"Container_Sortieren", "CIcoSort", 1, 20},
        {"Container_Sortieren", "CIcoSort", 2, 21},
        {"Container_Sortieren", "CIcoSort", 3, 21},
        {"Container_Sortieren", "CIcoSort", 4, 22},
        {"Container_Sortieren", "CIcoSort", 5, 22},
        {"Container_Sortieren", "CIcoSort", 6, 23},
        {"Container_Sortieren", "ListWkzBereich", -1, 38},
        {"Container_Sortieren", "CButAufAb", -1, 38},

        {"Container_Gruppe", "TextGrpName", -1, 34},
        {"Container_Gruppe", "ListGruppe", -1, 34},
        {"Container_Gruppe", "TextSkalieren", -1, 34},
        {"Container_Gruppe", "CButGrpNeu", -1, 34},
        {"Container_Gruppe", "CButGrpLoeschen", -1, 34},
        {"Container_Gruppe", "CButSkalieren", -1, 34},
        {"Container_Gruppe", "CButDrehen", -1, 34},
        {"Container_Gruppe", "TextGrpPos", -1, 34},
        {"Container_Gruppe", "CButSpezWahl", -1, 39},

        {"Container_Projekt", "TextPrjGroesse", 0, 33},
        {"Container_Projekt", "TextPrjGroesse", 1, 33},
        {"Container_Projekt", "TextPrjGroesse", 2, 32},
        {"Container_Projekt", "CButDrehen", -1, 42},
        {"Container_Projekt", "TextRandOben", -1, 43},
        {"Container_Projekt", "TextRandRechts", -1, 43},
        {"Container_Projekt", "TextRandUnten", -1, 43},
        {"Container_Projekt", "TextRandLinks", -1, 43},
        {"Container_Projekt", "CButZentrieren", -1, 43},

        {"Container_FrsMenu", "TextMatPos", -1, 33},
        {"Container_FrsMenu", "TextTeachPos", -1, 33},

        {"Container_FrsWkz", "TextWkzKor", -1, 32},
        {"Container_FrsWkz", "CButWkzKorEingabe", -1, 32},
        {"Container_FrsWkz", "CButWkzKorMachen", -1, 32},
        {"Container_Werkz", "TextWkzKor", -1, 32},
        {"Container_Werkz", "CButWkzKorEingabe", -1, 32},
        {"Container_Werkz", "CButWkzKorMachen", -1, 32},

        {"Container_KopierFeld", "CanvBut", -1, 46},
        {"Container_KopierFeld", "LabTmp", -1, 46},

        {"Container_NutzEinteil", "TextGesMat", -1, 48},
        {"Container_NutzEinteil", "TextRand", -1, 48},
        {"Container_NutzEinteil", "CanvPaarGedreht", -1, 49},
        {"Container_NutzEinteil", "CButEckeDrehen", -1, 49},
        {"Container_NutzEinteil", "TextMessen", -1, 50},

        {"Container_Mensur", "CButWkzAuswahl", -1, 30},
        {"Container_Gitarrenhals", "CButWkzAuswahl", -1, 30},
    };
    // Built on the first call; the returned reference stays valid for the rest of the program.
    return ziele;
}

QString HilfePanelName(const QWidget *w)
{
    // The name set is built once, on the first call, from the table.
    static const QSet<QString> namen = PanelNamen();
    if (!w)
        return {};
    // The class name comes from the most derived class that has Q_OBJECT, so a subclass without it
    // reports its base's name. The class name is tried before the objectName, so a widget whose
    // class is not in the table can still join through its objectName.
    const QString klasse = QString::fromLatin1(w->metaObject()->className());
    if (namen.contains(klasse))
        return klasse;
    if (namen.contains(w->objectName()))
        return w->objectName();
    return {};
}

std::vector<QWidget *> HilfeControls(QWidget *panel, const HilfeZiel &ziel)
{
    std::vector<QWidget *> controls;
    if (!panel)
        return controls;
    // findChildren searches recursively by objectName, so it also finds same-named controls inside
    // nested panels. The next check drops those; they belong only to the rows of the inner panel.
    for (QWidget *c : panel->findChildren<QWidget *>(QString::fromLatin1(ziel.control))) {
        if (UmgebendesPanel(c) != panel)
            continue;
        // An index of -1 takes every control of the name. Otherwise the control's set index must
        // match exactly; controls without an index are skipped unless ControlIndex happens to
        // return the same value.
        if (ziel.index >= 0 && ControlIndex(c) != ziel.index)
            continue;
        controls.push_back(c);
    }
    return controls;
}

int32_t HilfeAnmelden(QWidget *wurzel)
{
    if (!wurzel)
        return 0;
    // findChildren does not include the widget itself, so the root is prepended to let a root that
    // is itself a panel be wired.
    QList<QWidget *> kandidaten = wurzel->findChildren<QWidget *>();
    kandidaten.prepend(wurzel);
    int32_t n = 0;
    // Each recognised panel is compared against every table row, so the work grows with panels
    // times rows.
    for (QWidget *panel : kandidaten) {
        const QString name = HilfePanelName(panel);
        if (name.isEmpty())
            continue;
        for (const HilfeZiel &z : HilfeZiele()) {
            if (name != QLatin1String(z.panel))
                continue;
            for (QWidget *c : HilfeControls(panel, z)) {
                Verdrahten(c, z.code);
                // The drag reaches the inner widget of a composed control.
                if (auto *s = qobject_cast<QAbstractScrollArea *>(c))
                    Verdrahten(s->viewport(), z.code);
                // In spin boxes and combo boxes the drag lands on the inner line edit, so that
                // edit gets the same code. Only direct children are taken, and only when c is one
                // of those two kinds.
                for (QLineEdit *e : c->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
                    if (qobject_cast<QAbstractSpinBox *>(c) || qobject_cast<QComboBox *>(c))
                        Verdrahten(e, z.code);
                // Counts each control once per matching row. The extra viewports and line edits
                // are not counted, so a control matched by two rows adds two.
                ++n;
            }
        }
    }
    return n;
}

int32_t HilfeCode(const QWidget *w)
{
    // Reads back the number that Verdrahten stored under CodeName.
    return ControlZahl(w, CodeName);
}
