// Inverse transforms, sample transfers and the allocator of the JPEG decoder.
#include <cstdlib>

#include "MjpegContext.h"
#include "decoders/common/IntegerIdct.h"

namespace mjpeg {

namespace {

// Provides the two ways from coefficients to samples, along with the decoder's capped allocation
// functions. Normal output runs the shared integer transform and then a clamped copy, full or with
// every other row. Luma-only output uses a separate fixed-point transform that needs coefficients
// scaled by 16 and writes its samples directly.
const size_t kAllocLimit = 0x7FFFFFF0;

// The luma-only transform's constants: cos(k pi / 16) / sqrt(2) and cos(pi / 4), in 1/65536.
const int64_t kC1 = 45451, kC2 = 42813, kC3 = 38531, kC4 = 46341, kC5 = 25746, kC6 = 17734, kC7 = 9041;

inline int Round16(int64_t v)
{
    // Adding half before the shift rounds to nearest: 49152, or 0.75, gives 1.
    return int((v + 32768) >> 16);
}

// The 8-point butterfly of the luma-only transform over x[0], x[step], ...
void Butterfly(const int* x, int* y)
{
    // Halving is the weight cos(pi / 4) / sqrt(2). This sum rounds up, while the difference in `f`
    // rounds down.
    const int a = (x[0] + x[4] + 1) >> 1;
    const int b = Round16(kC2 * x[2] + kC6 * x[6]);
    const int d = Round16(kC1 * x[1] + kC7 * x[7]);
    const int e = Round16(kC3 * x[3] + kC5 * x[5]);
    const int f = (x[0] - x[4]) >> 1;
    const int g = Round16(kC6 * x[2] - kC2 * x[6]);
    const int h = Round16(kC7 * x[1] - kC1 * x[7]);
    const int k = Round16(kC3 * x[5] - kC5 * x[3]);
    const int p = int16_t(h - k);
    const int q = int16_t(d - e);
    const int P = Round16(kC4 * (p + q));
    const int Q = Round16(kC4 * (q - p));
    // Outputs i and 7 - i share their even part and differ in the sign of the odd part.
    y[0] = a + b + d + e;
    y[7] = a + b - d - e;
    y[1] = f + g + P;
    y[6] = f + g - P;
    y[2] = f - g + Q;
    y[5] = f - g - Q;
    y[3] = a - b + h + k;
    y[4] = a - b - h - k;
}

}  // namespace

void JPEG_Dec_idct_mmx(int16_t* block)
{
    qxplay::IntegerIdct(block);
}

void JPEG_Dec_jpeg_transfer_16to8copy_mmx(uint8_t* dst, const int16_t* block, int stride)
{
    qxplay::Transfer16to8Copy(dst, block, stride);
}

void jpeg_transfer_8to4copy_c(uint8_t* dst, const int16_t* block, int stride)
{
    // Rows 0, 2, 4 and 6 are kept and the others dropped without averaging, so four lines are
    // written.
    for (int row = 0; row < 8; row += 2, dst += stride)
        for (int col = 0; col < 8; ++col) dst[col] = qxplay::ClampByte(block[row * 8 + col]);
}

void LumaOnlyBlock(int16_t* block, int stride, uint8_t* dst)
{
    // Outputs 0, 3, 4 and 7 build on the rounded-up sum and get 15; the rest build on the
    // rounded-down difference and get 16, half of the final divisor 32.
    static const int kRowBias[8] = {15, 16, 16, 15, 15, 16, 16, 15};
    int cols[64];
    for (int c = 0; c < 8; ++c) {
        int x[8], y[8];
        for (int i = 0; i < 8; ++i) x[i] = block[8 * i + c];
        Butterfly(x, y);
        for (int i = 0; i < 8; ++i) cols[8 * i + c] = int16_t(y[i]);
    }
    for (int r = 0; r < 8; ++r, dst += stride) {
        int y[8];
        Butterfly(cols + 8 * r, y);
        for (int i = 0; i < 8; ++i) {
            block[8 * r + i] = 0;
            // A DC of 1024 arrives as 16384, halves to 8192 and then 4096, and (4096 + 15) >> 5
            // gives 128, mid-grey.
            dst[i] = qxplay::ClampByte((y[i] + kRowBias[i]) >> 5);
        }
    }
}

void JPEG_Dec_M_JPEG_IDCT400(int16_t* blocks[4], const int strides[4], uint8_t* dst[4])
{
    for (int b = 0; b < 4; ++b) LumaOnlyBlock(blocks[b], strides[b], dst[b]);
}

// Nothing to clear: no routine here leaves the MMX state in use.
void JPEG_Dec_clear_asm() {}

void* JPEG_Dec_jd_malloc(size_t size)
{
    return size >= kAllocLimit ? nullptr : std::malloc(size);
}

void* JPEG_Dec_jd_realloc(void* p, size_t size)
{
    // When this returns null, the old block is untouched and still belongs to the caller.
    return size >= kAllocLimit ? nullptr : std::realloc(p, size);
}

void JPEG_Dec_jd_free(void* p)
{
    if (p) std::free(p);
}

void JPEG_Dec_jd_freep(void* address)
{
    // `address` must point to the pointer variable, not to the block, since that variable is set
    // to null.
    void** p = static_cast<void**>(address);
    JPEG_Dec_jd_free(*p);
    *p = nullptr;
}

}  // namespace mjpeg
