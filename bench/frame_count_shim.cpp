// Preloaded into both sides of bench/quentor_live: counts the pictures a
// process hands to the X server (Mesa's software GLX and GStreamer's
// ximagesink both show a frame with one XShmPutImage, or XPutImage without
// shared memory) and keeps the count, with the time of the first one, in
// $STROVIN_FRAME_COUNT_DIR/<pid>, so the benchmark reads every side's
// delivered frames by the same rule.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

int OpenCountFile()
{
    const char* dir = std::getenv("STROVIN_FRAME_COUNT_DIR");
    if (dir == nullptr) return -1;
    char path[512];
    std::snprintf(path, sizeof path, "%s/%d", dir, int(getpid()));
    return open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

// Several threads of a process may show pictures; the count is written
// under a lock so that the file never goes back to an older one.
void Count()
{
    static const int file = OpenCountFile();
    static std::mutex lock;
    static long frames = 0;
    static double first = 0;
    if (file < 0) return;
    std::lock_guard<std::mutex> guard(lock);
    if (++frames == 1) {
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        first = double(now.tv_sec) + now.tv_nsec / 1e9;
    }
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%12ld %.6f\n", frames, first);
    if (pwrite(file, line, size_t(length), 0) != length) return;
}

// The real function: after this library in the global scope, or in the
// library that defines it, which a plug-in may have loaded into a local
// scope that RTLD_NEXT does not search.
template <typename F>
F Next(const char* name, const char* library)
{
    void* found = dlsym(RTLD_NEXT, name);
    if (found == nullptr) found = dlsym(dlopen(library, RTLD_LAZY), name);
    return reinterpret_cast<F>(found);
}

}  // namespace

// The Xlib signatures with opaque pointers: the shim needs no X headers.
extern "C" {

__attribute__((visibility("default"))) int XShmPutImage(void* display, unsigned long drawable, void* gc, void* image,
                                                        int srcX, int srcY, int dstX, int dstY, unsigned int width,
                                                        unsigned int height, int sendEvent)
{
    using Fn = int (*)(void*, unsigned long, void*, void*, int, int, int, int, unsigned int, unsigned int, int);
    static const Fn next = Next<Fn>("XShmPutImage", "libXext.so.6");
    Count();
    return next(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height, sendEvent);
}

__attribute__((visibility("default"))) int XPutImage(void* display, unsigned long drawable, void* gc, void* image,
                                                     int srcX, int srcY, int dstX, int dstY, unsigned int width,
                                                     unsigned int height)
{
    using Fn = int (*)(void*, unsigned long, void*, void*, int, int, int, int, unsigned int, unsigned int);
    static const Fn next = Next<Fn>("XPutImage", "libX11.so.6");
    Count();
    return next(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height);
}
}
