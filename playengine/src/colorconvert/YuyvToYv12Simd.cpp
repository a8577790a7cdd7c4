// Packed YUYV rows to planes on 128-bit registers: lumas are the even bytes,
// Cb and Cr the odd ones taken in turn.
#include "PixelMath.h"

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#define CS_YUYV_SSE2_BUILD 1
#endif

namespace qxplay {
namespace cs {

int YuyvRowToYv12Simd(const uint8_t* in, uint8_t* y, uint8_t* cb, uint8_t* cr, int width)
{
#ifdef CS_YUYV_SSE2_BUILD
    if (!HasSse2()) return 0;
    const int w32 = width & ~31;
    const __m128i low = _mm_set1_epi16(0xFF);
    auto load = [&](int x, int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * x + 16 * k)); };
    for (int x = 0; x < w32; x += 32) {
        const __m128i p0 = load(x, 0), p1 = load(x, 1), p2 = load(x, 2), p3 = load(x, 3);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(y + x),
                         _mm_packus_epi16(_mm_and_si128(p0, low), _mm_and_si128(p1, low)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(y + x + 16),
                         _mm_packus_epi16(_mm_and_si128(p2, low), _mm_and_si128(p3, low)));
        if (cb == nullptr) continue;
        // Cb, Cr pairs of sixteen columns each, then split.
        const __m128i c0 = _mm_packus_epi16(_mm_srli_epi16(p0, 8), _mm_srli_epi16(p1, 8));
        const __m128i c1 = _mm_packus_epi16(_mm_srli_epi16(p2, 8), _mm_srli_epi16(p3, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cb + x / 2),
                         _mm_packus_epi16(_mm_and_si128(c0, low), _mm_and_si128(c1, low)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cr + x / 2),
                         _mm_packus_epi16(_mm_srli_epi16(c0, 8), _mm_srli_epi16(c1, 8)));
    }
    return w32;
#else
    (void)in, (void)y, (void)cb, (void)cr, (void)width;
    return 0;
#endif
}

}  // namespace cs
}  // namespace qxplay

#undef CS_YUYV_SSE2_BUILD
