#pragma once

#include <QPoint>

class QWidget;

// Where a top-level window's top-left corner is on the screen, asked of the
// X server: Qt learns a position from the window manager's notices, and a
// window the manager placed itself can still read (0, 0) for a while.
QPoint screenPositionOf(QWidget& window);
