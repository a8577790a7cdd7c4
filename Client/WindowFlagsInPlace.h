#pragma once
// Window flags for the plug-in's top-level windows. QWidget::setWindowFlags
// gives a created window a new native window at once, and Qt then loses the
// native windows deeper down: the video surfaces keep the ids of X windows
// that went with the old top-level, so the players draw into nothing. (A
// changed stays-on-top hint still makes a new one at the next show; the
// plug-in makes its video windows again then.)
#include <Qt>

class QWidget;

// Sets `flags` on `window`; once it has a native window, on that window in
// place, so its native children stay.
void setWindowFlagsInPlace(QWidget* window, Qt::WindowFlags flags);
