/*
 * Builds the four tab canvases of a panel, each driven by a ClassStdButton whose release reports
 * its tab index to a single callback.
 */
#include "panels/edit/ReiterBlock.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"

void ReiterBlockErzeugen(QWidget *panel, const QString &name, std::array<ClassCanvas *, 4> &canvases,
                         std::array<std::unique_ptr<ClassStdButton>, 4> &knoepfe,
                         const std::function<void(int32_t)> &klick)
{
    for (int32_t i = 0; i < 4; ++i) {
        auto *c = new ClassCanvas(panel);
        ControlBenennen(c, name, i);
        // Tab 3, for example, is at x 65 because 3 is odd, and at y 22 because 3 is not below 2.
        c->setGeometry(i % 2 == 0 ? 2 : 65, i < 2 ? 2 : 22, 60, 19);
        c->setFocusPolicy(Qt::NoFocus);
        canvases[static_cast<size_t>(i)] = c;
        auto &b = knoepfe[static_cast<size_t>(i)];
        b = std::make_unique<ClassStdButton>(c, panel);
        // The index is captured by value, so each button reports its own tab. The callback is
        // copied into every lambda.
        StdButtonVerbinden(*b, [klick, i] { klick(i); });
    }
}
