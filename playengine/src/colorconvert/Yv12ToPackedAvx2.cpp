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
// Streaming stores bypass the caches: a picture larger than a core's cache
// would only push out what its reader needs, and a line is then written
// without first being read.
template <bool Streaming>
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
    static void Put(uint8_t* dst, V v)
    {
        if (!Streaming) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v);
            return;
        }
        // Rows start on 16 bytes (see Streams), a register's 32 may not.
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst), _mm256_castsi256_si128(v));
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + 16), _mm256_extracti128_si256(v, 1));
    }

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

// Four bytes a pixel. Each 16-bit lane of the luma holds an even and an odd
// column, which share one chroma sample: taken apart with a mask and a
// shift, they need no doubled chroma, and the two halves are woven back
// together by the unpacking that builds the pixels. The loads put the
// columns in the order (by groups of four luma or two chroma samples)
// 0 2 4 6 1 3 5 7, which the unpacking within 128-bit halves brings back
// into column order.
template <bool Streaming>
struct Avx2Bgra {
    using L = Avx2Lanes<Streaming>;
    using V = __m256i;
    static V Luma(const uint8_t* p) { return _mm256_permutevar8x32_epi32(L::Luma(p), _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7)); }
    static V Chroma(const uint8_t* p)
    {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return _mm256_cvtepu8_epi16(
            _mm_shuffle_epi8(c, _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15)));
    }
    // 32 pixels of one row as B, G, R, 0.
    static void Row(uint8_t* dst, V y, const ChromaParts<L>& c)
    {
        const V y74[2] = {L::Mul(_mm256_and_si256(y, L::Set(0xFF)), L::Set(74)), L::Mul(_mm256_srli_epi16(y, 8), L::Set(74))};
        V bg[2], r[2];
        const V b = L::Pack(L::Shr6(L::Adds(y74[0], c.blue)), L::Shr6(L::Adds(y74[1], c.blue)));
        const V g = L::Pack(L::Shr6(L::Subs(y74[0], c.green)), L::Shr6(L::Subs(y74[1], c.green)));
        bg[0] = L::Lo8(b, g);
        bg[1] = L::Hi8(b, g);
        for (int i = 0; i < 2; ++i)
            r[i] = _mm256_min_epi16(_mm256_max_epi16(L::Shr6(L::Adds(y74[i], c.red)), L::Zero()), L::Set(255));
        const V even0 = L::Lo16(bg[0], r[0]), even1 = L::Hi16(bg[0], r[0]);
        const V odd0 = L::Lo16(bg[1], r[1]), odd1 = L::Hi16(bg[1], r[1]);
        L::Put(dst, _mm256_unpacklo_epi32(even0, odd0));
        L::Put(dst + 32, _mm256_unpackhi_epi32(even0, odd0));
        L::Put(dst + 64, _mm256_unpacklo_epi32(even1, odd1));
        L::Put(dst + 96, _mm256_unpackhi_epi32(even1, odd1));
    }
    static void Columns(const qxplay::cs::Yv12ToPackedArgs& a, int x1)
    {
        ForEachBlock<4>(a, 0, x1, 32,
                        [](const uint8_t* cb, const uint8_t* cr, const uint8_t* y, long yPitch, uint8_t* out,
                           long dstPitch, bool pair) {
                            const ChromaParts<L> parts = Parts<L>(Chroma(cb), Chroma(cr));
                            Row(out, Luma(y), parts);
                            if (pair)
                                Row(out + dstPitch, Luma(y + yPitch), parts);
                        });
    }
};

template <bool Streaming>
void Convert(const qxplay::cs::Yv12ToPackedArgs& a, int w32)
{
    if (a.bytesPerPixel == 4)
        Avx2Bgra<Streaming>::Columns(a, w32);
    else
        ConvertColumns<Avx2Lanes<Streaming>, 3>(a, 0, w32);
}

// Pictures past the size of a core's own cache whose rows start on 16 bytes.
bool Streams(const qxplay::cs::Yv12ToPackedArgs& a)
{
    constexpr long kCacheBytes = 1L << 21;
    const long pitch = a.dstPitchBytes < 0 ? -long(a.dstPitchBytes) : long(a.dstPitchBytes);
    return pitch * a.height >= kCacheBytes && (reinterpret_cast<uintptr_t>(a.dst) | uintptr_t(pitch)) % 16 == 0;
}

}  // namespace
#endif

namespace qxplay {
namespace cs {

int Yv12ToPackedAvx2(const Yv12ToPackedArgs& a)
{
#if defined(__AVX2__)
    const int w32 = a.width & ~31;
    if (Streams(a)) {
        Convert<true>(a, w32);
        // Streaming stores are not ordered with the stores after them.
        _mm_sfence();
    } else {
        Convert<false>(a, w32);
    }
    return w32;
#else
    (void)a;
    return 0;
#endif
}

}  // namespace cs
}  // namespace qxplay
