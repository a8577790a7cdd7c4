/*
 * Converts YV12 to 24- or 32-bit packed pixels in vector registers, after asking the processor
 * what it supports. Yv12ToPackedSimd gives blocks of 32 columns to the AVX2 kernel where possible,
 * then runs the shared ConvertColumns template with the two lane types below for what is left in
 * blocks of sixteen and eight. It returns the number of columns done, and the caller must convert
 * those from there on. Yv12ToPackedC does any column range with the per-pixel formula.
 */
#include "PixelMath.h"
#include "Yv12ToPackedKernel.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#define CS_HAVE_SSE2_BUILD 1
#endif

namespace qxplay {
namespace cs {

#ifdef CS_HAVE_SSE2_BUILD
bool HasSse2()
{
    static const bool has = __builtin_cpu_supports("sse2");
    return has;
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
bool HasSse2() { return false; }
bool HasAvx2() { return false; }
#endif

#ifdef CS_HAVE_SSE2_BUILD
namespace {

// Sixteen pixels a register.
struct Sse2Lanes {
    using V = __m128i;
    static constexpr int kPixels = 16;
    static V Luma(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static V Chroma(const uint8_t* p)
    {
        // Sixteen columns share eight chroma samples, so only eight bytes are loaded, which keeps
        // the read inside the block's own samples.
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
    }
    static V Zero() { return _mm_setzero_si128(); }
    static V Set(int16_t v) { return _mm_set1_epi16(v); }
    static V Add(V a, V b) { return _mm_add_epi16(a, b); }
    static V Sub(V a, V b) { return _mm_sub_epi16(a, b); }
    static V Adds(V a, V b) { return _mm_adds_epi16(a, b); }
    static V Subs(V a, V b) { return _mm_subs_epi16(a, b); }
    static V Mul(V a, V b) { return _mm_mullo_epi16(a, b); }
    // The shift keeps the sign, so a negative colour is still negative when Pack clips it to 0.
    static V Shr6(V a) { return _mm_srai_epi16(a, 6); }
    static V Pack(V a, V b) { return _mm_packus_epi16(a, b); }
    static V Lo8(V a, V b) { return _mm_unpacklo_epi8(a, b); }
    static V Hi8(V a, V b) { return _mm_unpackhi_epi8(a, b); }
    static V Lo16(V a, V b) { return _mm_unpacklo_epi16(a, b); }
    static V Hi16(V a, V b) { return _mm_unpackhi_epi16(a, b); }
    static void Store4(uint8_t* dst, const V* q, int quads = 4)
    {
        for (int i = 0; i < quads; ++i) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16 * i), q[i]);
    }
    // Without a byte shuffle: one word per pixel, each overlapping the next
    // pixel's first byte, the last one cut short.
    static void Store3(uint8_t* dst, const V* q, int quads = 4)
    {
        // The aligned store below requires the 16-byte alignment.
        alignas(16) uint32_t pixels[16];
        for (int i = 0; i < quads; ++i) _mm_store_si128(reinterpret_cast<__m128i*>(pixels + 4 * i), q[i]);
        const int n = 4 * quads;
        // The order must be ascending: each word's zero fourth byte lands on the next pixel's
        // blue, which the next copy then overwrites.
        for (int i = 0; i + 1 < n; ++i) std::memcpy(dst + 3 * i, &pixels[i], 4);
        // Three bytes here end the write at exactly 3 * n, 48 for four quads, so nothing beyond
        // the block is touched.
        std::memcpy(dst + 3 * (n - 1), &pixels[n - 1], 3);
    }
};

// The last eight columns: half a register, loaded and stored as such.
struct Sse2HalfLanes : Sse2Lanes {
    // This hides the base's value, and the template then steps by eight; the arithmetic is
    // inherited unchanged.
    static constexpr int kPixels = 8;
    static V Luma(const uint8_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
    static V Chroma(const uint8_t* p)
    {
        int32_t word;
        std::memcpy(&word, p, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), _mm_setzero_si128());
    }
    // With half a register of luma only the first two quads hold pixels, so the others are not
    // stored.
    static void Store4(uint8_t* dst, const V* q) { Sse2Lanes::Store4(dst, q, 2); }
    static void Store3(uint8_t* dst, const V* q) { Sse2Lanes::Store3(dst, q, 2); }
};

}  // namespace
#endif

int Yv12ToPackedSimd(const Yv12ToPackedArgs& a)
{
#ifdef CS_HAVE_SSE2_BUILD
    if (!HasSse2()) return 0;
    const int w8 = a.width & ~7;
    if (w8 == 0) return 0;
    // Each stage starts where the one before ended. Width 60 with AVX2 gives 0-31, 32-47 and
    // 48-55, and returns 56; without AVX2 the sixteen-column stage starts at 0.
    const int w32 = HasAvx2() ? Yv12ToPackedAvx2(a) : 0;
    const int w16 = a.width & ~15;
    ConvertColumns<Sse2Lanes>(a, w32, w16);
    ConvertColumns<Sse2HalfLanes>(a, w16, w8);
    return w8;
#else
    (void)a;
    return 0;
#endif
}

void Yv12ToPackedC(const Yv12ToPackedArgs& a, int x0, int x1)
{
    for (int row = 0; row < a.height; ++row) {
        const uint8_t* yRow = a.y + row * a.yPitch;
        const uint8_t* cbRow = a.cb + (row / 2) * a.cbPitch;
        const uint8_t* crRow = a.cr + (row / 2) * a.crPitch;
        uint8_t* out = a.dst + row * a.dstPitchBytes;
        for (int x = x0; x < x1; ++x) {
            uint8_t* px = out + x * a.bytesPerPixel;
            YuvToBgr(yRow[x], cbRow[x / 2], crRow[x / 2], px);
            // Only the four-byte form has this byte; with three it would be the next pixel's blue.
            if (a.bytesPerPixel == 4) px[3] = 0;
        }
    }
}

}  // namespace cs
}  // namespace qxplay

#undef CS_HAVE_SSE2_BUILD
