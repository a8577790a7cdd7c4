// Picture routines of the MPEG-4 decoder: edge extension of the reference,
// picture records, block copies, half-sample interpolation and the aligned
// allocator.
#include <cstdlib>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "Mpeg4Types.h"
#include "decoders/common/IntegerIdct.h"

namespace mpeg4 {

namespace {

// Repeats the outermost samples of a plane into the border around it, so that a block fetched
// partly outside the picture still reads defined samples. The plane pointer addresses the first
// sample inside the border; the memory must hold border bytes on both sides of a row and border
// rows above and below. w and h must be at least 1, because the last column and row are read.
void ExtendPlane(uint8_t* plane, int stride, int w, int h, int border)
{
    for (int r = 0; r < h; ++r) {
        uint8_t* row = plane + int64_t(r) * stride;
        std::memset(row - border, row[0], size_t(border));
        std::memset(row + w, row[w - 1], size_t(border));
    }
    // The sides must be filled before this point: whole widened rows are copied, which gives the
    // corners the value of the nearest corner sample. With w 16 and border 32 each copy is 80
    // bytes.
    const uint8_t* first = plane - border;
    const uint8_t* last = plane + int64_t(h - 1) * stride - border;
    for (int r = 1; r <= border; ++r) {
        std::memcpy(plane - int64_t(r) * stride - border, first, size_t(w + 2 * border));
        std::memcpy(plane + int64_t(h - 1 + r) * stride - border, last, size_t(w + 2 * border));
    }
}

template <int Rows>
void Copy8(uint8_t* dst, const uint8_t* src, int stride)
{
    for (int r = 0; r < Rows; ++r, dst += stride, src += stride) std::memcpy(dst, src, 8);
}

// Averages each sample with its right neighbour, so 9 source columns are read for 8 written.
// rounding is 0 or 1 and settles ties: 10 and 11 give 22 >> 1 = 11 with 0, but 21 >> 1 = 10 with
// 1.
template <int Rows>
void HalfH(uint8_t* dst, const uint8_t* src, int stride, int rounding)
{
    for (int r = 0; r < Rows; ++r, dst += stride, src += stride)
        for (int c = 0; c < 8; ++c) dst[c] = uint8_t((src[c] + src[c + 1] + 1 - rounding) >> 1);
}

// Averages each sample with the one below, so Rows + 1 source rows must be readable.
template <int Rows>
void HalfV(uint8_t* dst, const uint8_t* src, int stride, int rounding)
{
    for (int r = 0; r < Rows; ++r, dst += stride, src += stride)
        for (int c = 0; c < 8; ++c) dst[c] = uint8_t((src[c] + src[c + stride] + 1 - rounding) >> 1);
}

// Averages a 2 by 2 square, reading one extra column and one extra row. A sum of 6 gives 8 >> 2 =
// 2 with rounding 0 and 7 >> 2 = 1 with rounding 1.
template <int Rows>
void HalfHV(uint8_t* dst, const uint8_t* src, int stride, int rounding)
{
    for (int r = 0; r < Rows; ++r, dst += stride, src += stride)
        for (int c = 0; c < 8; ++c)
            dst[c] = uint8_t((src[c] + src[c + 1] + src[c + stride] + src[c + stride + 1] + 2 - rounding) >> 2);
}

}  // namespace

int MPEG4_DEC_image_create(uint8_t* planes[3], int padded_width, int padded_height)
{
    const size_t lumaBytes = size_t(padded_width) * size_t(padded_height + 1) + 64;
    const size_t chromaBytes = size_t(padded_width / 2) * size_t(padded_height / 2) + 64;
    planes[0] = static_cast<uint8_t*>(MPEG4_DEC_xvid_malloc(lumaBytes, 32));
    planes[1] = static_cast<uint8_t*>(MPEG4_DEC_xvid_malloc(chromaBytes, 32));
    planes[2] = static_cast<uint8_t*>(MPEG4_DEC_xvid_malloc(chromaBytes, 32));
    // Freeing has to happen before the border offsets are added below, while the pointers are
    // still those the allocator returned. Null entries are ignored by the free routine.
    if (!planes[0] || !planes[1] || !planes[2]) {
        for (int i = 0; i < 3; ++i) MPEG4_DEC_xvid_free(planes[i]);
        planes[0] = planes[1] = planes[2] = nullptr;
        return -1;
    }
    std::memset(planes[0], 0, size_t(padded_width) * size_t(padded_height) + 64);
    // Moves each pointer past the top and left border. For a padded width of 784 that is 32 * 784
    // + 32 = 25120 bytes in luma and 16 * 392 + 16 = 6288 in chroma.
    planes[0] += int64_t(EDGE) * padded_width + EDGE;
    planes[1] += int64_t(EDGE / 2) * (padded_width / 2) + EDGE / 2;
    planes[2] += int64_t(EDGE / 2) * (padded_width / 2) + EDGE / 2;
    return 0;
}

// Undoes the offsets of MPEG4_DEC_image_create, so padded_width must be the value used there. The
// caller's pointers are not cleared.
void MPEG4_DEC_image_destroy(uint8_t* planes[3], int padded_width, int)
{
    if (planes[0]) MPEG4_DEC_xvid_free(planes[0] - (int64_t(EDGE) * padded_width + EDGE));
    for (int i = 1; i < 3; ++i)
        if (planes[i]) MPEG4_DEC_xvid_free(planes[i] - (int64_t(EDGE / 2) * (padded_width / 2) + EDGE / 2));
}

int MPEG4_DEC_image_setedges(IMAGE* image, int padded_width, int, int width, int height)
{
    if (image->y == nullptr) {
        Velkor::Infra::printDiagnostic(2, "%s:%d MPEG4_DEC_image_setedges ERROR\n", __FILE__, __LINE__);
        return -1;
    }
    // The border starts after the last whole macroblock, not at the visible edge: a height of 1080
    // becomes 1088, and 544 in chroma.
    const int w = (width + 15) & ~15, h = (height + 15) & ~15;
    ExtendPlane(image->y, padded_width, w, h, EDGE);
    ExtendPlane(image->u, padded_width / 2, w / 2, h / 2, EDGE / 2);
    ExtendPlane(image->v, padded_width / 2, w / 2, h / 2, EDGE / 2);
    return 0;
}

void MPEG4_DEC_image_swap(IMAGE* a, IMAGE* b)
{
    const IMAGE t = *a;
    *a = *b;
    *b = t;
}

void MPEG4_DEC_image_copy(IMAGE* dst, const IMAGE* src)
{
    // The in_use pointer stays with dst while everything else, plane pointers included, is taken
    // from src. No samples are copied, so both records then describe the same planes.
    int32_t* inUse = dst->in_use;
    *dst = *src;
    dst->in_use = inUse;
}

void InstallPlainPictureRoutines(Routines& r)
{
    r.transfer_16to8copy = qxplay::Transfer16to8Copy;
    r.transfer_16to8add = qxplay::Transfer16to8Add;
    r.transfer8x8_copy = Copy8<8>;
    r.transfer8x4_copy = Copy8<4>;
    r.interpolate8x8_halfpel_h = HalfH<8>;
    r.interpolate8x8_halfpel_v = HalfV<8>;
    r.interpolate8x8_halfpel_hv = HalfHV<8>;
    r.interpolate8x4_halfpel_h = HalfH<4>;
    r.interpolate8x4_halfpel_v = HalfV<4>;
    r.interpolate8x4_halfpel_hv = HalfHV<4>;
}

// Stores the distance back to the malloc block in the byte just before the returned pointer, which
// is how MPEG4_DEC_xvid_free finds it. A nonzero alignment must be a power of two, or the mask
// below does not align.
void* MPEG4_DEC_xvid_malloc(size_t size, uint8_t alignment)
{
    if (alignment == 0) {
        auto* raw = static_cast<uint8_t*>(std::malloc(size + 1));
        if (raw == nullptr) return nullptr;
        raw[0] = 1;
        return raw + 1;
    }
    auto* raw = static_cast<uint8_t*>(std::malloc(size + alignment));
    if (raw == nullptr) return nullptr;
    uintptr_t p = (reinterpret_cast<uintptr_t>(raw) + alignment - 1) & ~uintptr_t(alignment - 1);
    // An already aligned block is moved on by a full alignment to leave room for the distance
    // byte. With alignment 32 the distance is 1 to 32, which the extra bytes requested above
    // cover.
    if (p == reinterpret_cast<uintptr_t>(raw)) p += alignment;
    auto* aligned = reinterpret_cast<uint8_t*>(p);
    aligned[-1] = uint8_t(aligned - raw);
    return aligned;
}

void MPEG4_DEC_xvid_free(void* p)
{
    if (p == nullptr) return;
    auto* aligned = static_cast<uint8_t*>(p);
    std::free(aligned - aligned[-1]);
}

}  // namespace mpeg4
