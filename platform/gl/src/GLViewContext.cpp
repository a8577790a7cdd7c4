#include "gl/GLViewContext.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "SharedImage.h"
#include "XErrorTrap.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define STROVIN_GL_LSAN 1
#endif

namespace gl {

DriverAllocationScope::DriverAllocationScope()
{
#ifdef STROVIN_GL_LSAN
    __lsan_disable();
#endif
}

DriverAllocationScope::~DriverAllocationScope()
{
#ifdef STROVIN_GL_LSAN
    __lsan_enable();
#endif
}

struct GLViewContext::Impl {
    Display* display = nullptr;
    GLXContext context = nullptr;
    GLXDrawable drawable = 0;
    GLXPbuffer pbuffer = 0;
    void* view = nullptr;
    int offscreenWidth = 0;
    int offscreenHeight = 0;
    // A window's size as its configure events tell it, and whether it is gone.
    int windowWidth = 0;
    int windowHeight = 0;
    bool windowGone = false;
    std::unique_ptr<SharedImage> image;  // a window's, where OpenGL is not accelerated

    ~Impl()
    {
        if (display == nullptr) return;
        image.reset();
        DriverAllocationScope driver;
        if (context) {
            if (glXGetCurrentContext() == context) glXMakeContextCurrent(display, None, None, nullptr);
            glXDestroyContext(display, context);
        }
        if (pbuffer) glXDestroyPbuffer(display, pbuffer);
        XCloseDisplay(display);
    }
};

namespace {

// Threads other than the render thread may create and destroy contexts.
// Mesa's software rasteriser would start a pool of threads, one per core,
// for every context, that is for every view; the views are small and each is
// drawn by the thread that renders it, so it rasterises there (unless the
// user chose otherwise).
void InitProcess()
{
    static std::once_flag once;
    std::call_once(once, [] {
        XInitThreads();
        setenv("LP_NUM_THREADS", "0", 0);
    });
}

// A double-buffered RGBA configuration; for a window, one of the window's visual.
GLXFBConfig ChooseConfig(Display* display, VisualID visual, bool window)
{
    const int attributes[] = {GLX_DRAWABLE_TYPE, window ? GLX_WINDOW_BIT : GLX_PBUFFER_BIT,
                              GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              GLX_DOUBLEBUFFER, True,
                              GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                              None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (configs == nullptr) return nullptr;
    GLXFBConfig chosen = count > 0 ? configs[0] : nullptr;
    for (int i = 0; window && i < count; ++i) {
        int id = 0;
        glXGetFBConfigAttrib(display, configs[i], GLX_VISUAL_ID, &id);
        if (VisualID(id) == visual) {
            chosen = configs[i];
            break;
        }
    }
    XFree(configs);
    return chosen;
}

// A driver that answers it does not accelerate is a software rasteriser;
// one that cannot tell is taken at its word that it draws.
bool Accelerated(Display* display)
{
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_query_renderer") == nullptr) return true;
    const auto query = reinterpret_cast<PFNGLXQUERYRENDERERINTEGERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXQueryRendererIntegerMESA")));
    unsigned int accelerated = 1;
    if (query == nullptr || !query(display, DefaultScreen(display), 0, GLX_RENDERER_ACCELERATED_MESA, &accelerated))
        return true;
    return accelerated != 0;
}

}  // namespace

std::unique_ptr<GLViewContext> GLViewContext::Create(void* view, const char** error, int offscreenWidth,
                                                     int offscreenHeight)
{
    const char* unused;
    const char*& why = error ? *error : unused;
    InitProcess();
    DriverAllocationScope driver;
    std::unique_ptr<Impl> impl(new Impl);
    impl->display = XOpenDisplay(nullptr);
    if (impl->display == nullptr) {
        why = "no X display";
        return nullptr;
    }
    impl->view = view;
    const Window window = Window(reinterpret_cast<uintptr_t>(view));
    VisualID visual = 0;
    XWindowAttributes attributes{};
    if (window != 0) {
        // The window's size is learnt from its events from now on, not
        // asked for with a round trip before every picture.
        XErrorTrap trap;
        XSelectInput(impl->display, window, StructureNotifyMask);
        if (!XGetWindowAttributes(impl->display, window, &attributes) || trap.Failed()) {
            why = "not a window";
            return nullptr;
        }
        visual = XVisualIDFromVisual(attributes.visual);
        impl->windowWidth = attributes.width;
        impl->windowHeight = attributes.height;
    }
    GLXFBConfig config = ChooseConfig(impl->display, visual, window != 0);
    if (config == nullptr) {
        why = "No valid OpenGL pixel format matching attributes specified.";
        return nullptr;
    }
    impl->context = glXCreateNewContext(impl->display, config, GLX_RGBA_TYPE, nullptr, True);
    if (impl->context == nullptr) {
        why = "No valid OpenGL context can be created with that pixelformat";
        return nullptr;
    }
    if (window != 0) {
        impl->drawable = window;
        if (!Accelerated(impl->display))
            impl->image.reset(new SharedImage(impl->display, window, attributes.visual, attributes.depth));
    } else {
        const int size[] = {GLX_PBUFFER_WIDTH, offscreenWidth, GLX_PBUFFER_HEIGHT, offscreenHeight, None};
        impl->pbuffer = glXCreatePbuffer(impl->display, config, size);
        if (impl->pbuffer == 0) {
            why = "no off-screen surface";
            return nullptr;
        }
        impl->drawable = impl->pbuffer;
        impl->offscreenWidth = offscreenWidth;
        impl->offscreenHeight = offscreenHeight;
    }
    return std::unique_ptr<GLViewContext>(new GLViewContext(impl.release()));
}

GLViewContext::GLViewContext(Impl* impl) : m_impl(impl) {}
GLViewContext::~GLViewContext() = default;

void* GLViewContext::View() const
{
    return m_impl->view;
}

bool GLViewContext::MakeCurrent()
{
    DriverAllocationScope driver;
    return glXMakeContextCurrent(m_impl->display, m_impl->drawable, m_impl->drawable, m_impl->context) == True;
}

void GLViewContext::ClearCurrent()
{
    DriverAllocationScope driver;
    glXMakeContextCurrent(m_impl->display, None, None, nullptr);
}

void GLViewContext::SwapBuffers()
{
    DriverAllocationScope driver;
    glXSwapBuffers(m_impl->display, m_impl->drawable);
}

bool GLViewContext::Bounds(int* width, int* height) const
{
    if (m_impl->pbuffer != 0) {
        *width = m_impl->offscreenWidth;
        *height = m_impl->offscreenHeight;
        return true;
    }
    Impl& view = *m_impl;
    // Only events already sent: reading them waits for nothing.
    while (!view.windowGone && XEventsQueued(view.display, QueuedAfterReading) > 0) {
        XEvent event;
        XNextEvent(view.display, &event);
        if (event.type == ConfigureNotify && event.xconfigure.window == Window(view.drawable)) {
            view.windowWidth = event.xconfigure.width;
            view.windowHeight = event.xconfigure.height;
        } else if (event.type == DestroyNotify && event.xdestroywindow.window == Window(view.drawable)) {
            view.windowGone = true;
        }
    }
    if (view.windowGone) return false;
    *width = view.windowWidth;
    *height = view.windowHeight;
    return true;
}

unsigned char* GLViewContext::ImageRows(int width, int height, int* pitch)
{
    return m_impl->image ? m_impl->image->Rows(width, height, pitch) : nullptr;
}

bool GLViewContext::PutImage(int width, int height)
{
    return m_impl->image && m_impl->image->Put(width, height);
}

}  // namespace gl
