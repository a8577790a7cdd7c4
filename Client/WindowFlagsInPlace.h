#pragma once
// Window flags for the plug-in's top-level windows. QWidget::setWindowFlags
// gives a created window a new native window at once, and Qt then loses the
// native windows deeper down: the video surfaces keep the ids of X windows
// that went with the old top-level, so the players draw into nothing. Qt's
// X11 layer also makes a new window at the next show when the stays-on-top
// hint changed (the placement tick changes it whenever the application gains
// or loses the active window, and the window is hidden while the main window
// is minimised or resized); so the hint of a created window goes to the
// window manager as a state change, and the native window keeps the hint it
// was made with.
#include <Qt>

class QWidget;

// Sets `flags` on `window`; once it has a native window, on that window in
// place, so its native children stay.
void setWindowFlagsInPlace(QWidget* window, Qt::WindowFlags flags);
