#pragma once

class QWidget;

// Centres a panel in the main window's page panel PageMenu and repaints it.
// Computed in the main window's coordinates: left = (page width - panel
// width) / 2, top = page top + (page height - panel height) / 2, each
// truncated toward zero; the page's own left is not added. Nothing happens
// without a page panel. The panel may be a child of any widget of the window,
// typically of a page of PageMenu; it must not be a page itself, since the
// stack lays its pages out over its whole area.
void ContainerZentrieren(QWidget *panel);
