#include "DisplayCheck.h"

#include <X11/Xlib.h>
#include <cstdlib>

namespace DisplayCheck {

bool CanOpen(std::string* why) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        *why = "no display to show its windows on: DISPLAY is not set. quentor needs an X11 display (an X "
               "session, or XWayland in a Wayland session).";
        return false;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        *why = std::string("cannot connect to the X display \"") + name +
               "\" that DISPLAY names: no X server answers there, or it refuses this user.";
        return false;
    }
    XCloseDisplay(display);
    return true;
}

}  // namespace DisplayCheck
