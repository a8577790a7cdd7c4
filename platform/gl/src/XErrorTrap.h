#pragma once
// Catches the X errors of the requests a thread makes while one of these
// lives on it (a window that went away, a server that refuses shared
// memory), instead of the process's handler, which may end the process.
// Errors of other threads, and of this one outside a trap, still go to the
// handler that was there before. Make a round trip (XSync, or a request
// with a reply) before asking Failed.
#include <X11/Xlib.h>

namespace gl {

class XErrorTrap {
public:
    XErrorTrap();
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;
    bool Failed() const;
};

}  // namespace gl
