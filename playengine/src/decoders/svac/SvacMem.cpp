/*
 * Provides aligned heap blocks and recycles reference-counted picture buffers. An aligned block
 * keeps its distance from the raw allocation in the byte before it, which is how resizing and
 * freeing find the raw pointer again. A frame is one such block holding its record followed by its
 * planes. Taking a frame reuses an idle one from the pool's list or allocates a new one, and
 * dropping the last reference queues it again if its size and format still match the pool, or else
 * frees it. A pool must be initialised before frames are taken from it.
 */
#include "SvacMem.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Only reports; a caller that cannot go on must return by itself.
void svac_report_check(const char* condition, const char* file, int line)
{
    Velkor::Infra::printDiagnostic(2, "%s failed at %s:%d.\n", condition, file, line);
}

namespace {

// The byte before an aligned block holds its distance (1 to 32) from the raw start.
uint8_t* align_raw(uint8_t* raw)
{
    if (!raw) return nullptr;
    // The distance is never 0, so there is always a byte for it before the block: an already
    // aligned raw pointer moves a full SVAC_MEM_ALIGN. The allocator adds that many bytes to make
    // room.
    const size_t distance = SVAC_MEM_ALIGN - (reinterpret_cast<uintptr_t>(raw) % SVAC_MEM_ALIGN);
    uint8_t* block = raw + distance;
    block[-1] = uint8_t(distance);
    return block;
}

size_t raise_to(size_t value, size_t n) { return (value + n - 1) / n * n; }

// Strides are in bytes. The row counts include the margins, and margin_rows is the part above the
// picture.
struct PlaneGeometry {
    int planes;
    int32_t stride[3];
    int32_t rows[3];
    int32_t margin_rows[3];
};

PlaneGeometry plane_geometry(int w, int h, int format)
{
    const bool wide = format > 100;
    const int chroma = format % 100;  // 1 none, 2 4:2:0, 3 4:2:2
    // The 32 extra columns and rows leave a border around the picture. For 1920x1080 with one-byte
    // samples this gives a luma stride of 1952 and 1120 rows, and for 4:2:0 a chroma stride of 992
    // and 560 rows.
    const size_t W = raise_to(size_t(w) + 32, 16);
    const int32_t rows = int32_t(raise_to(size_t(h) + 32, 32));
    PlaneGeometry g{};
    g.planes = chroma == 1 ? 1 : 3;
    g.stride[0] = int32_t(wide ? raise_to(2 * size_t(w) + 63, 32) : raise_to(W, 32));
    g.rows[0] = rows;
    g.margin_rows[0] = 16;
    for (int p = 1; p < g.planes; ++p) {
        g.stride[p] = int32_t(wide ? raise_to(W, 32) : raise_to(W / 2, 32));
        g.rows[p] = chroma == 2 ? rows / 2 : rows;
        g.margin_rows[p] = chroma == 2 ? 8 : 16;
    }
    return g;
}

bool format_known(int format)
{
    // Accepts exactly 1 to 3 and 101 to 103.
    const int chroma = format % 100, depth = format / 100;
    return format > 0 && chroma >= 1 && chroma <= 3 && depth <= 1;
}

// Rounded up so that the planes behind the record start on an aligned address.
constexpr size_t kRecordBytes = (sizeof(SvacFrame) + SVAC_MEM_ALIGN - 1) / SVAC_MEM_ALIGN * SVAC_MEM_ALIGN;

SvacFrame* allocate_frame(SvacFramePool* pool, int w, int h, int format)
{
    if (!format_known(format)) {
        Velkor::Infra::printDiagnostic(2, "unsupport frame format: %d\n", format);
        return nullptr;
    }
    const PlaneGeometry g = plane_geometry(w, h, format);
    size_t total = kRecordBytes;
    // The 32 spare bytes make up for the plane pointer starting 32 bytes into its row, so the last
    // row still ends inside the area.
    for (int p = 0; p < g.planes; ++p) total += size_t(g.stride[p]) * g.rows[p] + 32;
    auto* bytes = static_cast<uint8_t*>(QX_SVACDEC_svac_malloc(total));
    if (!bytes) {
        Velkor::Infra::printDiagnostic(2, "alloc frame buffer error!\n");
        return nullptr;
    }
    auto* frame = reinterpret_cast<SvacFrame*>(bytes);
    // Clears the record only; the samples stay uninitialised.
    memset(frame, 0, sizeof(*frame));
    uint8_t* area = bytes + kRecordBytes;
    for (int p = 0; p < g.planes; ++p) {
        // Points at the first picture sample, past the top margin and 32 bytes of left border. A
        // stride of 1952 puts it 16 * 1952 + 32 = 31264 bytes into the area.
        frame->plane[p] = area + size_t(g.margin_rows[p]) * g.stride[p] + 32;
        frame->stride[p] = g.stride[p];
        area += size_t(g.stride[p]) * g.rows[p] + 32;
    }
    frame->planes = g.planes;
    frame->width = w;
    frame->height = h;
    frame->frame_format = format;
    frame->refcount = 1;
    frame->pool = pool;
    return frame;
}

void free_list(SvacFramePool* pool)
{
    for (SvacFrame* f = pool->head; f;) {
        // The link lives inside the block being freed, so it is read first.
        SvacFrame* next = f->next;
        QX_SVACDEC_svac_free(f);
        f = next;
    }
    pool->head = pool->tail = nullptr;
}

}  // namespace

void* QX_SVACDEC_svac_malloc(size_t size)
{
    if (size > kSvacMaxAlloc) return nullptr;
    return align_raw(static_cast<uint8_t*>(malloc(size + SVAC_MEM_ALIGN)));
}

void* QX_SVACDEC_svac_mallocz(size_t size)
{
    void* block = QX_SVACDEC_svac_malloc(size);
    if (block) memset(block, 0, size);
    return block;
}

void* QX_SVACDEC_svac_calloc(size_t count, size_t size)
{
    // Size 0 is refused before the division, and the count limit keeps the product from
    // overflowing.
    if (size == 0 || count >= 0x7FFFFFFF / size || count * size > kSvacMaxAlloc) return nullptr;
    return QX_SVACDEC_svac_mallocz(count * size);
}

void* QX_SVACDEC_svac_realloc(void* block, size_t size)
{
    if (!block) return QX_SVACDEC_svac_malloc(size);
    if (size > kSvacMaxAlloc) return nullptr;
    auto* b = static_cast<uint8_t*>(block);
    const int distance = b[-1];
    if (!(distance > 0 && distance <= SVAC_MEM_ALIGN))
        svac_report_check("diff>0 && diff<=SVAC_MEM_ALIGN", "lib/mem", 67);
    // Resizes from the raw start, so the distance byte moves along with the data and a later free
    // still works. On failure the old block remains valid and owned by the caller.
    auto* raw = static_cast<uint8_t*>(realloc(b - distance, size + distance));
    return raw ? raw + distance : nullptr;
}

void* QX_SVACDEC_svac_fast_realloc(void* block, unsigned int* capacity, size_t size)
{
    // A size equal to the capacity already grows the block.
    if (size < *capacity) return block;
    // Grows by a sixteenth plus 32 to save repeated calls: 1000 asks for 1094. The next line
    // catches wraparound. On failure the result is null and the capacity becomes 0.
    size_t grown = size * 17 / 16 + 32;
    if (grown < size) grown = size;
    void* result = nullptr;
    if (grown <= kSvacMaxAlloc) {
        result = block ? QX_SVACDEC_svac_realloc(block, grown) : QX_SVACDEC_svac_malloc(grown);
    }
    *capacity = result ? unsigned(grown) : 0;
    return result;
}

void QX_SVACDEC_svac_free(void* block)
{
    if (!block) return;
    auto* b = static_cast<uint8_t*>(block);
    const int distance = b[-1];
    if (!(distance > 0 && distance <= SVAC_MEM_ALIGN)) svac_report_check("v>0 && v<=SVAC_MEM_ALIGN", "lib/mem", 80);
    free(b - distance);
}

// Takes the address of the caller's pointer and clears it, so a second call frees nothing.
void QX_SVACDEC_svac_freep(void* block_pointer)
{
    auto** slot = static_cast<void**>(block_pointer);
    QX_SVACDEC_svac_free(*slot);
    *slot = nullptr;
}

int svac_frame_format(int chroma_format, int luma_depth_minus8)
{
    // Chroma format 1 with extra depth 2 gives 102: 4:2:0 with two-byte samples.
    return chroma_format + 1 + (luma_depth_minus8 > 0 ? 100 : 0);
}

// Forgets a list without freeing it, so the pool must be new or already emptied.
void QX_SVACDEC_frame_pool_init(SvacFramePool* pool, int width, int height, int format)
{
    pool->width = width;
    pool->height = height;
    pool->frame_format = format;
    pool->head = pool->tail = nullptr;
}

void QX_SVACDEC_frame_pool_uninit(SvacFramePool* pool)
{
    free_list(pool);
    // The zeroed size no longer matches frames still in use, so their last put frees them. That
    // put still reads the pool, which must therefore outlive them.
    memset(pool, 0, sizeof(*pool));
}

SvacFrame* QX_SVACDEC_frame_get(SvacFramePool* pool, int width, int height, int format)
{
    if (!pool || width == 0 || height == 0 || format == 0) {
        Velkor::Infra::printDiagnostic(2, "invalid parameter: pool %p width %d height %d fmt %d\n", static_cast<void*>(pool), width, height,
                                       format);
        return nullptr;
    }
    if (width == pool->width && height == pool->height && format == pool->frame_format) {
        // Reuses the frame idle longest; its samples are still those of its last use.
        if (SvacFrame* f = pool->head) {
            pool->head = f->next;
            if (!pool->head) pool->tail = nullptr;
            f->next = nullptr;
            f->refcount = 1;
            f->pool = pool;
            return f;
        }
    } else {
        // Idle frames of the old size are dropped here, while those in use are freed at their last
        // put because they no longer match.
        free_list(pool);
        QX_SVACDEC_frame_pool_init(pool, width, height, format);
    }
    return allocate_frame(pool, width, height, format);
}

void QX_SVACDEC_frame_put(SvacFrame** slot)
{
    if (!slot) return;
    SvacFrame* f = *slot;
    *slot = nullptr;
    // The caller's slot is already cleared at this point, whether or not other references remain.
    if (!f || f->refcount <= 0) return;
    if (--f->refcount > 0) return;
    SvacFramePool* pool = f->pool;
    if (pool && f->width == pool->width && f->height == pool->height && f->frame_format == pool->frame_format) {
        f->next = nullptr;
        if (pool->tail)
            pool->tail->next = f;
        else
            pool->head = f;
        pool->tail = f;
    } else {
        QX_SVACDEC_svac_free(f);
    }
}

// Does not release what the slot held before, so the caller must put that first.
void QX_SVACDEC_frame_ref(SvacFrame** slot, SvacFrame* picture)
{
    *slot = picture;
    if (picture) ++picture->refcount;
}

// Hands the reference over without changing the count; a frame already in the destination is not
// released.
void QX_SVACDEC_frame_move_ref(SvacFrame** destination, SvacFrame** source)
{
    *destination = *source;
    *source = nullptr;
}
