// The YV12 to packed kernel on 256-bit registers. This file alone is built
// for AVX2 (see the component's build file); its caller asks the processor
// first, since any instruction here may already be one the processor lacks.
#include "PixelMath.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include "Yv12ToPackedKernel.h"

namespace {

// Thirty-two pixels a register. The unpacking works within each 128-bit
// half, so a quad holds columns 0-3 and 16-19, 4-7 and 20-23, and so on.
struct Avx2Lanes {
    using V = __m256i;
    static constexpr int kPixels = 32;
    static V Luma(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static V Chroma(const uint8_t* p)
    {
        return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }
    static V Zero() { return _mm256_setzero_si256(); }
    static V Set(int16_t v) { return _mm256_set1_epi16(v); }
    static V Add(V a, V b) { return _mm256_add_epi16(a, b); }
    static V Sub(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V Adds(V a, V b) { return _mm256_adds_epi16(a, b); }
    static V Subs(V a, V b) { return _mm256_subs_epi16(a, b); }
    static V Mul(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V Shr6(V a) { return _mm256_srai_epi16(a, 6); }
    static V Pack(V a, V b) { return _mm256_packus_epi16(a, b); }
    static V Lo8(V a, V b) { return _mm256_unpacklo_epi8(a, b); }
    static V Hi8(V a, V b) { return _mm256_unpackhi_epi8(a, b); }
    static V Lo16(V a, V b) { return _mm256_unpacklo_epi16(a, b); }
    static V Hi16(V a, V b) { return _mm256_unpackhi_epi16(a, b); }
    static void Put(uint8_t* dst, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v); }

    // Each half's four quads drop their zero bytes (12 bytes each) and join
    // into three 16-byte runs; the low halves' runs are bytes 0-47 of the
    // 96, the high halves' bytes 48-95.
    static void Store3(uint8_t* dst, const V* q)
    {
        const V drop = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,  //
                                        0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
        const V p0 = _mm256_shuffle_epi8(q[0], drop), p1 = _mm256_shuffle_epi8(q[1], drop);
        const V p2 = _mm256_shuffle_epi8(q[2], drop), p3 = _mm256_shuffle_epi8(q[3], drop);
        const V run0 = _mm256_or_si256(p0, _mm256_bslli_epi128(p1, 12));
        const V run1 = _mm256_or_si256(_mm256_bsrli_epi128(p1, 4), _mm256_bslli_epi128(p2, 8));
        const V run2 = _mm256_or_si256(_mm256_bsrli_epi128(p2, 8), _mm256_bslli_epi128(p3, 4));
        Put(dst, _mm256_permute2x128_si256(run0, run1, 0x20));
        Put(dst + 32, _mm256_permute2x128_si256(run2, run0, 0x30));
        Put(dst + 64, _mm256_permute2x128_si256(run1, run2, 0x31));
    }
};

// For four bytes a pixel the loads put the columns in the order (by groups
// of four luma or two chroma samples) 0 2 4 6 1 3 5 7, which the unpacking
// brings back into column order, so each quad is stored as it stands.
struct Avx2InOrderLanes : Avx2Lanes {
    static V Luma(const uint8_t* p)
    {
        return _mm256_permutevar8x32_epi32(Avx2Lanes::Luma(p), _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
    }
    static V Chroma(const uint8_t* p)
    {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return _mm256_cvtepu8_epi16(
            _mm_shuffle_epi8(c, _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15)));
    }
    static void Store4(uint8_t* dst, const V* q)
    {
        for (int i = 0; i < 4; ++i) Put(dst + 32 * i, q[i]);
    }
};

}  // namespace
#endif

namespace qxplay {
namespace cs {

int Yv12ToPackedAvx2(const Yv12ToPackedArgs& a)
{
#if defined(__AVX2__)
    const int w32 = a.width & ~31;
    if (a.bytesPerPixel == 4)
        ConvertColumns<Avx2InOrderLanes, 4>(a, 0, w32);
    else
        ConvertColumns<Avx2Lanes, 3>(a, 0, w32);
    return w32;
#else
    (void)a;
    return 0;
#endif
}

}  // namespace cs
}  // namespace qxplay
