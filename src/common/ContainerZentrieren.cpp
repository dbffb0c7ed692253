#include "common/ContainerZentrieren.h"

#include "app/PageMenu.h"
#include "common/Zahl.h"

#include <QWidget>

void ContainerZentrieren(QWidget *panel)
{
    if (!panel || !PageMenu)
        return;
    QWidget *fenster = PageMenu->window();
    const int seiteOben = PageMenu->mapTo(fenster, QPoint(0, 0)).y();
    const int32_t links = ZuInt32((PageMenu->width() - panel->width()) * 0.5);
    const int32_t oben = ZuInt32(seiteOben + (PageMenu->height() - panel->height()) * 0.5);
    QPoint ziel(links, oben);
    // The panel may sit anywhere in the window (often on a page of PageMenu):
    // move it in its parent's coordinates.
    QWidget *eltern = panel->parentWidget();
    if (eltern && eltern->window() == fenster)
        ziel = eltern->mapFrom(fenster, ziel);
    panel->move(ziel);
    panel->repaint();
}
