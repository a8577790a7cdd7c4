#include "PixelMath.h"

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#define CS_HAVE_SSE2_BUILD 1
#endif

namespace qxplay {
namespace cs {

bool HasSse2()
{
#ifdef CS_HAVE_SSE2_BUILD
    static const bool has = __builtin_cpu_supports("sse2");
    return has;
#else
    return false;
#endif
}

#ifdef CS_HAVE_SSE2_BUILD
namespace {

// 8 pixels of one row: 16-bit lanes with saturating sums, clipped when packed;
// equal to the scalar formula.
inline void ConvertEight(__m128i y16, __m128i u16, __m128i v16, uint8_t* dst, int bytesPerPixel)
{
    const __m128i yy = _mm_mullo_epi16(_mm_sub_epi16(y16, _mm_set1_epi16(16)), _mm_set1_epi16(74));
    const __m128i r = _mm_adds_epi16(yy, _mm_mullo_epi16(v16, _mm_set1_epi16(102)));
    const __m128i g = _mm_subs_epi16(_mm_subs_epi16(yy, _mm_mullo_epi16(u16, _mm_set1_epi16(25))),
                                     _mm_mullo_epi16(v16, _mm_set1_epi16(52)));
    const __m128i b = _mm_adds_epi16(yy, _mm_mullo_epi16(u16, _mm_set1_epi16(129)));
    alignas(16) uint8_t rr[16], gg[16], bb[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(rr), _mm_packus_epi16(_mm_srai_epi16(r, 6), _mm_setzero_si128()));
    _mm_store_si128(reinterpret_cast<__m128i*>(gg), _mm_packus_epi16(_mm_srai_epi16(g, 6), _mm_setzero_si128()));
    _mm_store_si128(reinterpret_cast<__m128i*>(bb), _mm_packus_epi16(_mm_srai_epi16(b, 6), _mm_setzero_si128()));
    for (int i = 0; i < 8; ++i) {
        dst[0] = bb[i];
        dst[1] = gg[i];
        dst[2] = rr[i];
        if (bytesPerPixel == 4) dst[3] = 0;
        dst += bytesPerPixel;
    }
}

inline __m128i LoadChroma4(const uint8_t* p)
{
    const int32_t word = int32_t(p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24));
    __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), _mm_setzero_si128());
    c = _mm_sub_epi16(c, _mm_set1_epi16(128));
    return _mm_unpacklo_epi16(c, c);  // each sample serves two columns
}

}  // namespace
#endif

int Yv12ToPackedSimd(const Yv12ToPackedArgs& a)
{
#ifdef CS_HAVE_SSE2_BUILD
    if (!HasSse2()) return 0;
    const int w8 = a.width & ~7;
    if (w8 == 0) return 0;
    for (int row = 0; row < a.height; ++row) {
        const uint8_t* yRow = a.y + row * a.yPitch;
        const uint8_t* cbRow = a.cb + (row / 2) * a.cbPitch;
        const uint8_t* crRow = a.cr + (row / 2) * a.crPitch;
        uint8_t* out = a.dst + row * a.dstPitchBytes;
        for (int x = 0; x < w8; x += 8) {
            const __m128i y16 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(yRow + x)),
                                                  _mm_setzero_si128());
            ConvertEight(y16, LoadChroma4(cbRow + x / 2), LoadChroma4(crRow + x / 2), out + x * a.bytesPerPixel,
                         a.bytesPerPixel);
        }
    }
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
            if (a.bytesPerPixel == 4) px[3] = 0;
        }
    }
}

}  // namespace cs
}  // namespace qxplay
