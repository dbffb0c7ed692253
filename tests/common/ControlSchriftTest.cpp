/*
 * Tests ContainerSchriftSetzen, which walks a panel's controls and resets each font by the
 * control's kind and current size. Sizes always come out in pixels, and a size given in points is
 * taken by its number. Small text fields and list boxes get the StdSchrift2 / StdSchriftGroesse2
 * pair, while 20 px text fields and 16 px labels get Consolas. Small labels, group boxes and
 * everything inside a group box get Arial 12. Check boxes of 20 px, canvases, sliders and push
 * buttons keep their fonts. Drops are turned on for all shown kinds except labels and push
 * buttons.
 */
#include "common/ControlSchrift.h"
#include "common/ClassCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// A control whose form font is given in pixels.
template <class W>
W *Mit(QWidget *eltern, int pixel, const QString &familie = "Times New Roman")
{
    // Each control is a child of eltern, so the panel deletes it.
    auto *w = new W(eltern);
    QFont f(familie);
    f.setPixelSize(pixel);
    w->setFont(f);
    return w;
}

// Sizes come out as pixels, never as points.
void Erwarte(const QWidget *w, const QString &familie, int pixel, bool drops, const char *was)
{
    EXPECT_EQ(w->font().family(), familie) << was;
    EXPECT_EQ(w->font().pixelSize(), pixel) << was;
    // pointSizeF is -1 exactly when the size was set in pixels.
    EXPECT_EQ(w->font().pointSizeF(), -1) << was;
    EXPECT_EQ(w->acceptDrops(), drops) << was;
}

} // namespace

TEST(ControlSchrift, FontAndDropsByKindAndSize)
{
    QWidget panel;
    auto *text10 = Mit<QLineEdit>(&panel, 10);
    auto *text20 = Mit<QLineEdit>(&panel, 20);
    auto *label10 = Mit<QLabel>(&panel, 10);
    auto *label16 = Mit<QLabel>(&panel, 16);
    // a size given in points counts by its number
    auto *label16pt = new QLabel(&panel);
    label16pt->setFont(QFont("Times New Roman", 16));
    // Drops are set beforehand to show that the call turns them off for labels.
    label10->setAcceptDrops(true);
    auto *gruppe = Mit<QGroupBox>(&panel, 20);
    // Its own 9 px does not count: inside a group box the check box gets the box's Arial 12.
    auto *imGruppe = Mit<QCheckBox>(gruppe, 9);
    auto *check20 = Mit<QCheckBox>(&panel, 20);
    auto *liste = Mit<QListWidget>(&panel, 20);
    auto *canvas = Mit<ClassCanvas>(&panel, 20);
    auto *slider = Mit<QSlider>(&panel, 8);
    auto *knopf = Mit<QPushButton>(&panel, 20);
    auto *spin = Mit<QSpinBox>(&panel, 20);
    // These are shared globals, and the test sets them back to "Arial" and 12 at its end so later
    // tests see those values.
    StdSchrift2 = "Liberation Mono"; // tell the two default pairs apart
    StdSchriftGroesse2 = 11;

    ContainerSchriftSetzen(&panel);

    Erwarte(text10, "Liberation Mono", 11, true, "text field 10 px");
    Erwarte(text20, "Consolas", 20, true, "text field 20 px");
    Erwarte(label10, "Arial", 12, false, "label 10 px");
    Erwarte(label16, "Consolas", 16, false, "label 16 px");
    Erwarte(label16pt, "Consolas", 16, false, "label 16 pt");
    Erwarte(gruppe, "Arial", 12, false, "group box 20 px");
    Erwarte(imGruppe, "Arial", 12, true, "check box inside the group box");
    Erwarte(check20, "Times New Roman", 20, true, "check box 20 px");
    Erwarte(liste, "Liberation Mono", 11, true, "list box");
    Erwarte(canvas, "Times New Roman", 20, true, "canvas");
    Erwarte(slider, "Times New Roman", 8, true, "slider");
    Erwarte(knopf, "Times New Roman", 20, false, "push button");
    // a spin box's inner line edit is not a control of the panel
    auto *innen = spin->findChild<QLineEdit *>();
    ASSERT_NE(innen, nullptr);
    EXPECT_NE(innen->font().family(), "Consolas");
    EXPECT_NE(innen->font().family(), "Liberation Mono");

    StdSchrift2 = "Arial";
    StdSchriftGroesse2 = 12;
}
