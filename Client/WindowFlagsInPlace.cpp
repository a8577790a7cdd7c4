#include "WindowFlagsInPlace.h"

#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>

namespace {

// Asks the window manager to keep `window` above others or not (the
// _NET_WM_STATE request of the EWMH). A window that is not mapped takes its
// state from its native flags when it is shown.
void sendStaysOnTop(unsigned long window, bool above) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = above ? 1 : 0;  // _NET_WM_STATE_ADD / _REMOVE
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_ABOVE", False));
    event.xclient.data.l[3] = 1;  // from a normal application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XCloseDisplay(display);  // flushes the request
}

}  // namespace

void setWindowFlagsInPlace(QWidget* window, Qt::WindowFlags flags) {
    QWindow* native = window->windowHandle();
    if (native == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
        window->setWindowFlags(flags);
        return;
    }
    // The widget keeps its idea of the flags in step without a new window.
    window->overrideWindowFlags(flags);
    const Qt::WindowFlags kept = native->flags() & Qt::WindowStaysOnTopHint;
    native->setFlags((flags & ~Qt::WindowStaysOnTopHint) | kept);
    if (native->isVisible())
        sendStaysOnTop(native->winId(), flags & Qt::WindowStaysOnTopHint);
}
