#include "PixelMath.h"

#include <cstring>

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

// The chroma parts of the formula for eight pixels (each chroma sample
// serves two columns). No sum can leave the 16-bit range except the red and
// blue ones, which saturate and clip to 255 as the scalar formula does.
struct ChromaTerms {
    __m128i red, green, blue;
};

ChromaTerms Terms(__m128i u16, __m128i v16)
{
    return {_mm_mullo_epi16(v16, _mm_set1_epi16(102)),
            _mm_add_epi16(_mm_mullo_epi16(u16, _mm_set1_epi16(25)), _mm_mullo_epi16(v16, _mm_set1_epi16(52))),
            _mm_mullo_epi16(u16, _mm_set1_epi16(129))};
}

ChromaTerms LowColumns(const ChromaTerms& t)
{
    return {_mm_unpacklo_epi16(t.red, t.red), _mm_unpacklo_epi16(t.green, t.green),
            _mm_unpacklo_epi16(t.blue, t.blue)};
}

ChromaTerms HighColumns(const ChromaTerms& t)
{
    return {_mm_unpackhi_epi16(t.red, t.red), _mm_unpackhi_epi16(t.green, t.green),
            _mm_unpackhi_epi16(t.blue, t.blue)};
}

// Chroma samples as 16-bit lanes less 128.
__m128i Centred(__m128i bytes)
{
    return _mm_sub_epi16(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()), _mm_set1_epi16(128));
}

__m128i Load4(const uint8_t* p)
{
    int32_t word;
    std::memcpy(&word, p, 4);
    return _mm_cvtsi32_si128(word);
}

// 8 pixels of one row, interleaved as B, G, R, 0 in registers: four bytes per
// pixel go out as two whole vectors; three bytes per pixel as one word per
// pixel, each overlapping the next pixel's first byte, the last one cut short.
template <int BytesPerPixel>
void ConvertEight(__m128i y16, const ChromaTerms& c, uint8_t* dst)
{
    const __m128i yy = _mm_mullo_epi16(_mm_sub_epi16(y16, _mm_set1_epi16(16)), _mm_set1_epi16(74));
    const __m128i zero = _mm_setzero_si128();
    const __m128i r8 = _mm_packus_epi16(_mm_srai_epi16(_mm_adds_epi16(yy, c.red), 6), zero);
    const __m128i g8 = _mm_packus_epi16(_mm_srai_epi16(_mm_subs_epi16(yy, c.green), 6), zero);
    const __m128i b8 = _mm_packus_epi16(_mm_srai_epi16(_mm_adds_epi16(yy, c.blue), 6), zero);
    const __m128i bg = _mm_unpacklo_epi8(b8, g8);
    const __m128i r0 = _mm_unpacklo_epi8(r8, zero);
    const __m128i low = _mm_unpacklo_epi16(bg, r0);
    const __m128i high = _mm_unpackhi_epi16(bg, r0);
    if (BytesPerPixel == 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16), high);
        return;
    }
    alignas(16) uint32_t pixels[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(pixels), low);
    _mm_store_si128(reinterpret_cast<__m128i*>(pixels + 4), high);
    for (int i = 0; i < 7; ++i) std::memcpy(dst + 3 * i, &pixels[i], 4);
    std::memcpy(dst + 21, &pixels[7], 3);
}

// Columns [0, w8) of every row: sixteen at a time, then eight.
template <int BytesPerPixel>
void ConvertRows(const Yv12ToPackedArgs& a, int w8)
{
    const __m128i zero = _mm_setzero_si128();
    for (int row = 0; row < a.height; ++row) {
        const uint8_t* yRow = a.y + row * a.yPitch;
        const uint8_t* cbRow = a.cb + (row / 2) * a.cbPitch;
        const uint8_t* crRow = a.cr + (row / 2) * a.crPitch;
        uint8_t* out = a.dst + row * a.dstPitchBytes;
        int x = 0;
        for (; x + 16 <= w8; x += 16) {
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(yRow + x));
            const ChromaTerms t =
                Terms(Centred(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cbRow + x / 2))),
                      Centred(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(crRow + x / 2))));
            ConvertEight<BytesPerPixel>(_mm_unpacklo_epi8(y, zero), LowColumns(t), out + x * BytesPerPixel);
            ConvertEight<BytesPerPixel>(_mm_unpackhi_epi8(y, zero), HighColumns(t), out + (x + 8) * BytesPerPixel);
        }
        if (x < w8) {
            const __m128i y = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(yRow + x));
            const ChromaTerms t = Terms(Centred(Load4(cbRow + x / 2)), Centred(Load4(crRow + x / 2)));
            ConvertEight<BytesPerPixel>(_mm_unpacklo_epi8(y, zero), LowColumns(t), out + x * BytesPerPixel);
        }
    }
}

}  // namespace
#endif

int Yv12ToPackedSimd(const Yv12ToPackedArgs& a)
{
#ifdef CS_HAVE_SSE2_BUILD
    if (!HasSse2()) return 0;
    const int w8 = a.width & ~7;
    if (w8 == 0) return 0;
    if (a.bytesPerPixel == 4)
        ConvertRows<4>(a, w8);
    else
        ConvertRows<3>(a, w8);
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
