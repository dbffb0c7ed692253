/*
 * Sets control fonts and drop acceptance by control kind. ArtVon sorts a widget into a kind,
 * checking text fields before the other classes. ControlSchriftSetzen applies the font and drop
 * rule for that kind. Durchlaufen walks a panel's children, descending only into group boxes and
 * plain non-composite containers.
 */
#include "common/ControlSchrift.h"

#include "common/ClassCanvas.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

enum class Art { Andere, Textfeld, Label, Gruppe, Liste, CheckBox, Canvas, Slider };

Art ArtVon(const QWidget *w)
{
    // Text edits are also scroll areas, so they must be recognised here before any later test.
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w))
        return Art::Textfeld;
    if (qobject_cast<const QLabel *>(w))
        return Art::Label;
    if (qobject_cast<const QGroupBox *>(w))
        return Art::Gruppe;
    if (qobject_cast<const QAbstractItemView *>(w))
        return Art::Liste;
    if (qobject_cast<const QCheckBox *>(w))
        return Art::CheckBox;
    if (qobject_cast<const ClassCanvas *>(w))
        return Art::Canvas;
    if (qobject_cast<const QAbstractSlider *>(w))
        return Art::Slider;
    return Art::Andere;
}

void Schrift(QWidget *w, const QString &name, double pixel)
{
    QFont f = w->font();
    f.setFamily(name);
    // Rounded to whole pixels and at least 1; example: 15.6 becomes 16.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    w->setFont(f);
}

// Widgets made of inner widgets (a spin box's line edit, a combo box's list)
// are one control; their insides are not the panel's controls.
bool Zusammengesetzt(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSlider *>(w);
}

void Durchlaufen(QWidget *eltern)
{
    for (QObject *o : eltern->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Child windows such as dialogs parented to the panel are not the panel's controls.
        if (!w || w->isWindow())
            continue;
        ControlSchriftSetzen(w);
        const Art a = ArtVon(w);
        // Lists, labels, canvases and composite widgets are not entered, so their inner widgets
        // keep their own fonts.
        if ((a == Art::Andere && !Zusammengesetzt(w)) || a == Art::Gruppe)
            Durchlaufen(w);
    }
}

} // namespace

void ControlSchriftSetzen(QWidget *c)
{
    if (!c)
        return;
    const double groesse = DesignGroesse(c);
    switch (ArtVon(c)) {
    case Art::Textfeld:
        // Example: a design size of 18 gives Consolas at 18 pixels; 12 gives the second default
        // font.
        if (groesse < 16)
            Schrift(c, StdSchrift2, StdSchriftGroesse2);
        else
            Schrift(c, "Consolas", groesse);
        c->setAcceptDrops(true);
        break;
    case Art::Label:
        if (groesse < 16)
            Schrift(c, StdSchrift, StdSchriftGroesse);
        else
            Schrift(c, "Consolas", groesse);
        c->setAcceptDrops(false);
        break;
    case Art::Gruppe:
        Schrift(c, StdSchrift, StdSchriftGroesse);
        c->setAcceptDrops(false);
        break;
    case Art::Liste:
        Schrift(c, StdSchrift2, StdSchriftGroesse2);
        c->setAcceptDrops(true);
        break;
    case Art::CheckBox:
        // A check box of 16 or more keeps its font but still accepts drops.
        if (groesse < 16)
            Schrift(c, StdSchrift, StdSchriftGroesse);
        c->setAcceptDrops(true);
        break;
    case Art::Canvas:
    case Art::Slider:
        c->setAcceptDrops(true);
        break;
    case Art::Andere:
        break;
    }
}

double DesignGroesse(const QWidget *c)
{
    const QFont &f = c->font();
    // A pixel size wins. Otherwise the point size is returned as a plain number without
    // conversion. Only when neither is positive does the resolved pixel size from QFontInfo
    // decide.
    if (f.pixelSize() > 0)
        return f.pixelSize();
    return f.pointSizeF() > 0 ? f.pointSizeF() : QFontInfo(f).pixelSize();
}

void SchriftPixel(QWidget *c, int32_t pixel)
{
    QFont f = c->font();
    f.setPixelSize(std::max<int32_t>(1, pixel));
    c->setFont(f);
}

void ContainerSchriftSetzen(QWidget *panel)
{
    if (panel)
        Durchlaufen(panel);
}
