#pragma once
// An OpenGL context bound to a native view. The view is an X11 window id
// (passed as an opaque pointer); without one the context draws into an
// off-screen pixel buffer. Create the context on any thread; make it current,
// draw and swap on the thread that renders.
#include <memory>

namespace gl {

// The OpenGL driver keeps allocations of its own until the process ends; they
// are not leaks of the caller. Leak checking (under the sanitizers) skips what
// is allocated while one of these lives; wrap driver calls in it.
class DriverAllocationScope {
public:
    DriverAllocationScope();
    ~DriverAllocationScope();
    DriverAllocationScope(const DriverAllocationScope&) = delete;
    DriverAllocationScope& operator=(const DriverAllocationScope&) = delete;
};

class GLViewContext {
public:
    enum { DEFAULT_OFFSCREEN_WIDTH = 640, DEFAULT_OFFSCREEN_HEIGHT = 480 };

    // A double-buffered RGB context for `view` (null: off-screen surface of the
    // given size). Null when there is no X display or no fitting configuration;
    // `error` then says why.
    static std::unique_ptr<GLViewContext> Create(void* view, const char** error = nullptr,
                                                 int offscreenWidth = DEFAULT_OFFSCREEN_WIDTH,
                                                 int offscreenHeight = DEFAULT_OFFSCREEN_HEIGHT);
    ~GLViewContext();
    GLViewContext(const GLViewContext&) = delete;
    GLViewContext& operator=(const GLViewContext&) = delete;

    void* View() const;
    bool MakeCurrent();
    void ClearCurrent();
    void SwapBuffers();
    // Size of the view (or of the off-screen surface) in pixels; false when
    // unknown or when the view's window has been destroyed.
    bool Bounds(int* width, int* height) const;

    // Where OpenGL is not accelerated, the driver would copy a picture into a
    // texture, from there into its back buffer and then to the window. A
    // window's context offers instead rows in memory it shares with the X
    // server, which PutImage shows as they are: `width` x `height` pixels of
    // blue, green, red and a pad byte, rows `*pitch` bytes apart, top row
    // first. Null where it cannot (a pixel buffer, accelerated OpenGL, no
    // shared memory, a window of another pixel layout); OpenGL then draws.
    unsigned char* ImageRows(int width, int height, int* pitch);
    // Shows the top left `width` x `height` of the rows ImageRows gave at the
    // window's top left; once it returns the rows may be written again.
    bool PutImage(int width, int height);

    struct Impl;

private:
    explicit GLViewContext(Impl* impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace gl
