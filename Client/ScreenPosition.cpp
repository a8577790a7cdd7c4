#include "ScreenPosition.h"

#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>

QPoint screenPositionOf(QWidget& window) {
    const QPoint known = window.mapToGlobal(QPoint(0, 0));
    QWindow* native = window.windowHandle();
    if (native == nullptr || !window.testAttribute(Qt::WA_WState_Created))
        return known;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return known;
    int x = 0, y = 0;
    Window child = 0;
    const bool translated = XTranslateCoordinates(display, native->winId(), DefaultRootWindow(display), 0, 0, &x,
                                                  &y, &child) != 0;
    XCloseDisplay(display);
    return translated ? QPoint(x, y) : known;
}
