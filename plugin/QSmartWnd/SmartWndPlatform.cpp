/*
 * Chooses Qt's platform plugin through an environment variable and asks the X server whether a
 * compositor is running, over a short-lived connection of its own.
 */
#include "SmartWndPlatform.h"

#include <QByteArray>

#include <X11/Xlib.h>
#include <string>

namespace VWG {

void ForceNativeSurfacePlatform() { qputenv("QT_QPA_PLATFORM", QByteArray("xcb")); }

bool HasCompositingManager()
{
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    Display* display = XOpenDisplay(nullptr);
    // No reachable display gives the same answer as no compositor.
    if (display == nullptr) return false;
    // Screen 0 gives the name _NET_WM_CM_S0.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.c_str(), False);
    const bool owned = XGetSelectionOwner(display, selection) != None;
    XCloseDisplay(display);
    return owned;
}

}  // namespace VWG
