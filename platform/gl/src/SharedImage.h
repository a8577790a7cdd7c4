#pragma once
// A packed picture in memory shared with the X server, put to one window:
// the window's pixels are written once, by the caller, and the server copies
// them from there.
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

namespace gl {

class SharedImage {
public:
    // For `window` of `visual` and `depth` on `display` (which the caller keeps open).
    SharedImage(Display* display, Window window, Visual* visual, int depth);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    // Rows of at least `width` x `height` pixels of blue, green, red and a
    // pad byte, `*pitch` bytes apart; null when the server shares no memory
    // with this process or the window's pixels are laid out otherwise (the
    // answer stays null from then on).
    unsigned char* Rows(int width, int height, int* pitch);
    // Puts the top left `width` x `height` of the rows to the window and
    // waits until the server has read them.
    bool Put(int width, int height);

private:
    bool Make(int width, int height);
    void Release();

    Display* m_display;
    Window m_window;
    Visual* m_visual;
    int m_depth;
    GC m_gc = nullptr;
    XShmSegmentInfo m_segment{};
    XImage* m_image = nullptr;
    bool m_unusable = false;
};

}  // namespace gl
