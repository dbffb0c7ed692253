#pragma once
// The main window's page panel: one page per large panel, anchored to every
// side of the window. Null until the main window exists.

class QWidget;

inline QWidget *PageMenu = nullptr;
