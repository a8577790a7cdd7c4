// Packed blue, green, red row pairs to YV12 with the 8-bit formulas on
// 256-bit registers. Built for AVX2 alone (see the component's build file);
// its caller asks the processor first.
#include "PixelMath.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace {

__m128i Load16(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Blue, green and red of sixteen pixels (48 bytes), one word each, columns
// 0-7 in the low half and 8-15 in the high half. Each half is gathered from
// two overlapping loads (pixels 0-4 and 3-7 of its eight), so nothing past
// the 48 bytes is read.
struct Channels {
    __m256i b, g, r;
};

Channels Unpack16(const uint8_t* p)
{
    const __m256i first = _mm256_inserti128_si256(_mm256_castsi128_si256(Load16(p)), Load16(p + 24), 1);
    const __m256i second = _mm256_inserti128_si256(_mm256_castsi128_si256(Load16(p + 8)), Load16(p + 32), 1);
    // Channel c of pixels 0-3 sits at bytes c, c + 3, c + 6, c + 9 of the
    // first load; that of pixels 4-7 at bytes c + 4 .. c + 13 of the second.
    auto channel = [&](int c) {
        const __m256i fromFirst = _mm256_setr_epi8(
            char(c), -1, char(c + 3), -1, char(c + 6), -1, char(c + 9), -1, -1, -1, -1, -1, -1, -1, -1, -1,  //
            char(c), -1, char(c + 3), -1, char(c + 6), -1, char(c + 9), -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m256i fromSecond = _mm256_setr_epi8(
            -1, -1, -1, -1, -1, -1, -1, -1, char(c + 4), -1, char(c + 7), -1, char(c + 10), -1, char(c + 13), -1,  //
            -1, -1, -1, -1, -1, -1, -1, -1, char(c + 4), -1, char(c + 7), -1, char(c + 10), -1, char(c + 13), -1);
        return _mm256_or_si256(_mm256_shuffle_epi8(first, fromFirst), _mm256_shuffle_epi8(second, fromSecond));
    };
    return Channels{channel(0), channel(1), channel(2)};
}

// ((66 r + 129 g + 25 b) >> 8) + 16: the sum stays below 2^16, so unsigned
// word arithmetic gives it exactly.
__m256i Luma(const Channels& c)
{
    const __m256i sum = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(c.r, _mm256_set1_epi16(66)), _mm256_mullo_epi16(c.g, _mm256_set1_epi16(129))),
        _mm256_mullo_epi16(c.b, _mm256_set1_epi16(25)));
    return _mm256_add_epi16(_mm256_srli_epi16(sum, 8), _mm256_set1_epi16(16));
}

// (kr sr + kg sg + kb sb) >> 10) + 128 over each 2 x 2 block: the words hold
// the column sums of the two rows, and each multiply-add joins a block's two
// columns into a 32-bit lane.
__m256i Chroma(const Channels& top, const Channels& bottom, int16_t kr, int16_t kg, int16_t kb)
{
    const __m256i sum = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(_mm256_add_epi16(top.r, bottom.r), _mm256_set1_epi16(kr)),
                         _mm256_madd_epi16(_mm256_add_epi16(top.g, bottom.g), _mm256_set1_epi16(kg))),
        _mm256_madd_epi16(_mm256_add_epi16(top.b, bottom.b), _mm256_set1_epi16(kb)));
    return _mm256_add_epi32(_mm256_srai_epi32(sum, 10), _mm256_set1_epi32(128));
}

// Lumas of 32 pixels from the two halves' words, in column order.
void StoreLuma(uint8_t* dst, __m256i first, __m256i second)
{
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), _MM_SHUFFLE(3, 1, 2, 0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), bytes);
}

}  // namespace
#endif

namespace qxplay {
namespace cs {

int Rgb24PairToYv12Avx2(const Rgb24PairArgs& a)
{
#if defined(__AVX2__)
    const int w32 = a.width & ~31;
    for (int x = 0; x < w32; x += 32) {
        const uint8_t* top = a.top + 3 * x;
        const uint8_t* bottom = a.bottom + 3 * x;
        const Channels top0 = Unpack16(top), top1 = Unpack16(top + 48);
        const Channels bottom0 = Unpack16(bottom), bottom1 = Unpack16(bottom + 48);
        StoreLuma(a.yTop + x, Luma(top0), Luma(top1));
        StoreLuma(a.yBottom + x, Luma(bottom0), Luma(bottom1));
        // Blocks 0-3 | 4-7 of each half: packed to words (first's 0-3,
        // second's 0-3 | first's 4-7, second's 4-7), then to bytes Cb, Cr
        // side by side, and the 32-bit groups put back in column order.
        const __m256i cb = _mm256_packs_epi32(Chroma(top0, bottom0, -38, -74, 112), Chroma(top1, bottom1, -38, -74, 112));
        const __m256i cr = _mm256_packs_epi32(Chroma(top0, bottom0, 112, -94, -18), Chroma(top1, bottom1, 112, -94, -18));
        const __m256i both =
            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(cb, cr), _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a.cb + x / 2), _mm256_castsi256_si128(both));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a.cr + x / 2), _mm256_extracti128_si256(both, 1));
    }
    return w32;
#else
    (void)a;
    return 0;
#endif
}

}  // namespace cs
}  // namespace qxplay
