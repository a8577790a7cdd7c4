#include "SharedImage.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include "XErrorTrap.h"

namespace gl {

namespace {

// Blue, green, red, pad in memory: what the converter writes.
bool PackedBgrx(const XImage& image, const Visual& visual)
{
    return image.bits_per_pixel == 32 && image.byte_order == LSBFirst && visual.red_mask == 0xFF0000 &&
           visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF;
}

}  // namespace

SharedImage::SharedImage(Display* display, Window window, Visual* visual, int depth)
    : m_display(display), m_window(window), m_visual(visual), m_depth(depth)
{
    m_unusable = !XShmQueryExtension(display);
}

SharedImage::~SharedImage()
{
    Release();
    if (m_gc) XFreeGC(m_display, m_gc);
}

void SharedImage::Release()
{
    if (m_image == nullptr) return;
    XShmDetach(m_display, &m_segment);
    XSync(m_display, False);
    m_image->data = nullptr;  // the segment is not the image's to free
    XDestroyImage(m_image);
    m_image = nullptr;
    shmdt(m_segment.shmaddr);
    m_segment = XShmSegmentInfo{};
}

bool SharedImage::Make(int width, int height)
{
    Release();
    m_image = XShmCreateImage(m_display, m_visual, unsigned(m_depth), ZPixmap, nullptr, &m_segment, unsigned(width),
                              unsigned(height));
    if (m_image == nullptr) return false;
    bool made = PackedBgrx(*m_image, *m_visual);
    if (made) {
        m_segment.shmid = shmget(IPC_PRIVATE, size_t(m_image->bytes_per_line) * height, IPC_CREAT | 0600);
        made = m_segment.shmid >= 0;
    }
    if (made) {
        void* memory = shmat(m_segment.shmid, nullptr, 0);
        made = memory != reinterpret_cast<void*>(-1);
        if (made) m_segment.shmaddr = m_image->data = static_cast<char*>(memory);
        m_segment.readOnly = False;
        // A server on another machine, or one that may not read this
        // segment, refuses the attach with an error, not a result.
        if (made) {
            XErrorTrap trap;
            made = XShmAttach(m_display, &m_segment) && (XSync(m_display, False), !trap.Failed());
            if (!made) shmdt(m_segment.shmaddr);
        }
        // Gone with the last detach, whichever side that is.
        shmctl(m_segment.shmid, IPC_RMID, nullptr);
    }
    if (!made) {
        m_image->data = nullptr;  // never the image's to free
        XDestroyImage(m_image);
        m_image = nullptr;
        m_segment = XShmSegmentInfo{};
    }
    return made;
}

unsigned char* SharedImage::Rows(int width, int height, int* pitch)
{
    if (m_unusable || width <= 0 || height <= 0) return nullptr;
    if (m_image == nullptr || m_image->width < width || m_image->height < height ||
        m_image->width > 2 * width || m_image->height > 2 * height) {
        if (!Make(width, height)) {
            m_unusable = true;
            return nullptr;
        }
    }
    *pitch = m_image->bytes_per_line;
    return reinterpret_cast<unsigned char*>(m_image->data);
}

bool SharedImage::Put(int width, int height)
{
    if (m_image == nullptr || width > m_image->width || height > m_image->height) return false;
    if (m_gc == nullptr) m_gc = XCreateGC(m_display, m_window, 0, nullptr);
    // No completion event: the round trip after it tells that the server
    // has read the rows, as it also tells of an error.
    XErrorTrap trap;
    XShmPutImage(m_display, m_window, m_gc, m_image, 0, 0, 0, 0, unsigned(width), unsigned(height), False);
    XSync(m_display, False);
    return !trap.Failed();
}

}  // namespace gl
