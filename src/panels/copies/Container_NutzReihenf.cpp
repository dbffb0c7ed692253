/*
 * Builds the order sub-page: a 2 x 2 grid of 50 x 50 pictures, one per order mode. Each picture
 * draws its row or column pattern. Its frame is coloured by comparing its index with the shared
 * NutzReihenfolge at paint time. A click sets the mode through NutzReihenfolgeWaehlen, repaints
 * all four pictures and redraws the sheet picture of the copies page.
 */
#include "panels/copies/Container_NutzReihenf.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "model/project/NutzEinteil.h"
#include "panels/copies/Container_Nutzen.h"

#include <QGroupBox>

Container_NutzReihenf::Container_NutzReihenf(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContNutzReihenf");
    resize(125, 485);
    mGrp = new QGroupBox("Reihenf", this);
    mGrp->setObjectName("Grp0");
    mGrp->setGeometry(0, 0, 125, 150);
    const std::array<QPoint, 4> orte{QPoint(7, 25), QPoint(68, 25), QPoint(7, 85), QPoint(68, 85)};
    for (int32_t i = 0; i < 4; ++i) {
        auto *c = new ClassCanvas(mGrp);
        c->setObjectName("CanvReihenfolge" + QString::number(i));
        c->setGeometry(QRect(orte[static_cast<size_t>(i)], QSize(50, 50)));
        c->setFocusPolicy(Qt::NoFocus);
        c->Paint = [this, i](Grafik &g) { CanvReihenfolge_Paint(i, g); };
        // A press clears field focus so that a pending entry is committed first.
        c->MouseDown = [](int32_t, int32_t) {
            FokusLoeschen();
            return true;
        };
        c->MouseUp = [this, i](int32_t, int32_t) { CanvReihenfolge_MouseUp(i); };
        mCanvReihenfolge[static_cast<size_t>(i)] = c;
    }
    ContainerSchriftSetzen(this);
}

Container_NutzReihenf::~Container_NutzReihenf() = default;

ClassCanvas *Container_NutzReihenf::CanvReihenfolge(int32_t i) const
{
    return i >= 0 && i < 4 ? mCanvReihenfolge[static_cast<size_t>(i)] : nullptr;
}

// The argument is unused; the pictures read NutzReihenfolge when they repaint.
void Container_NutzReihenf::SetIndexButReihenfolge(int32_t)
{
    for (ClassCanvas *c : mCanvReihenfolge)
        c->Invalidate();
}

void Container_NutzReihenf::SpracheEinstellen()
{
    mGrp->setTitle(TxtReihenfolge);
}

void Container_NutzReihenf::ZeichnePfeil(Grafik &g, int32_t x, int32_t y, const QString &richtung)
{
    // Each head is a stack of short lines that grow away from the tip. For "L", line d runs
    // vertically at x + d from y - d to y + d, so the head points left.
    if (richtung == "L") {
        for (int32_t d = 1; d <= 4; ++d)
            g.DrawLine(x + d, y + d, x + d, y - d);
    } else if (richtung == "R") {
        for (int32_t d = 1; d <= 3; ++d)
            g.DrawLine(x - d, y + d, x - d, y - d);
    } else if (richtung == "O") {
        for (int32_t d = 1; d <= 4; ++d)
            g.DrawLine(x - d, y + d, x + d, y + d);
    } else if (richtung == "U") {
        for (int32_t d = 1; d <= 4; ++d)
            g.DrawLine(x - d, y - d, x + d, y - d);
    }
}

void Container_NutzReihenf::CanvReihenfolge_Paint(int32_t i, Grafik &g)
{
    CanvRahmenZeichnen(g, i == NutzReihenfolge ? FarbeGewaehlt : FarbeNichtGewaehlt);
    g.SetDrawingColor(0x000000);
    const int32_t w = g.Width();
    const int32_t e = w - 10;
    // For a 50-pixel canvas, e = 40 and m = 25, so the rows or columns lie at 10, 25 and 40.
    const int32_t m = static_cast<int32_t>(w * 0.5);
    g.DrawText("1", 7, e + 4);
    g.DrawText("n", e - 2, 14);
    // Modes 0 and 1 are three rows with the top and bottom arrows pointing right. The middle arrow
    // points left in mode 0 and right in mode 1.
    if (i == 0 || i == 1) {
        g.DrawLine(10, 10, e - 10, 10);
        g.DrawLine(10, m, e, m);
        g.DrawLine(20, e, e, e);
        ZeichnePfeil(g, e - 10, 10, "R");
        ZeichnePfeil(g, e, e, "R");
        if (i == 0)
            ZeichnePfeil(g, 10, m, "L");
        else
            ZeichnePfeil(g, e, m, "R");
    } else {
        g.DrawLine(10, e - 10, 10, 10);
        g.DrawLine(m, 10, m, e);
        g.DrawLine(e, e, e, 20);
        ZeichnePfeil(g, 10, 10, "O");
        ZeichnePfeil(g, e, 20, "O");
        if (i == 2)
            ZeichnePfeil(g, m, e, "U");
        else
            ZeichnePfeil(g, m, 10, "O");
    }
}

void Container_NutzReihenf::CanvReihenfolge_MouseUp(int32_t i)
{
    // The mode is set before the repaint, because the pictures read it while painting.
    NutzReihenfolgeWaehlen(i);
    SetIndexButReihenfolge(i);
    if (ContNutzen)
        ContNutzen->GesMatAnzeigen();
}
