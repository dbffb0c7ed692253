#include "common/ContainerZentrieren.h"
#include "app/PageMenu.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(ContainerZentrieren, CentresInThePagePanelTruncatingTowardZero)
{
    QWidget fenster;
    fenster.resize(1000, 800);
    QWidget seite(&fenster);
    seite.setGeometry(7, 40, 800, 600);
    PageMenu = &seite;

    struct Fall { int b, h, links, oben; };
    const Fall faelle[] = {
        {300, 200, 250, 240},
        {301, 201, 249, 239},   // 249.5 and 239.5 truncated
        {901, 701, -50, -10},   // larger than the page: -50.5 and -10.5 toward zero
        {800, 600, 0, 40},
    };
    for (const auto &f : faelle) {
        QWidget panel(&fenster);
        panel.resize(f.b, f.h);
        ContainerZentrieren(&panel);
        EXPECT_EQ(panel.pos(), QPoint(f.links, f.oben)) << f.b << "x" << f.h;
    }

    // A panel on the page panel itself lands on the same window position.
    QWidget aufSeite(&seite);
    aufSeite.resize(300, 200);
    ContainerZentrieren(&aufSeite);
    EXPECT_EQ(aufSeite.mapTo(&fenster, QPoint(0, 0)), QPoint(250, 240));

    PageMenu = nullptr;
    QWidget ohne(&fenster);
    ohne.move(3, 4);
    ContainerZentrieren(&ohne);
    EXPECT_EQ(ohne.pos(), QPoint(3, 4));
}
