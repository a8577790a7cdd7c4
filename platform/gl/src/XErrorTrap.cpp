#include "XErrorTrap.h"

#include <mutex>

namespace gl {

namespace {

XErrorHandler s_previous = nullptr;
thread_local int t_depth = 0;
thread_local bool t_failed = false;

// Xlib calls the handler on the thread whose request met the error.
int Handle(Display* display, XErrorEvent* error)
{
    if (t_depth > 0) {
        t_failed = true;
        return 0;
    }
    return s_previous ? s_previous(display, error) : 0;
}

}  // namespace

XErrorTrap::XErrorTrap()
{
    // Installed once, in front of whatever handler the process had; setting
    // and restoring a handler around each call would race between threads.
    static std::once_flag once;
    std::call_once(once, [] { s_previous = XSetErrorHandler(Handle); });
    if (t_depth++ == 0) t_failed = false;
}

XErrorTrap::~XErrorTrap()
{
    --t_depth;
}

bool XErrorTrap::Failed() const
{
    return t_failed;
}

}  // namespace gl
