#include "drawing/Container_Zeich.h"

#include "app/PageMenu.h"
#include "common/ClassCanvas.h"
#include "common/ControlSchrift.h"

#include <QTimer>

Container_Zeich::Container_Zeich(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("ContZeich");
    resize(324, 318);
    mCanvZeich = new ClassCanvas(this);
    mCanvZeich->setObjectName("CanvZeich");
    mCanvZeich->setFocusPolicy(Qt::NoFocus);
    mCanvZeich->setGeometry(0, 0, width() - 1, height() - 1);
    mTimerESC = new QTimer(this);
    mTimerESC->setInterval(100);
    ContainerSchriftSetzen(this);
}

Container_Zeich::~Container_Zeich() = default;

void Container_Zeich::Resized()
{
    if (!PageMenu)
        return;
    resize(PageMenu->width() - 125, PageMenu->height());
    mCanvZeich->setGeometry(0, 0, width(), height());
}
