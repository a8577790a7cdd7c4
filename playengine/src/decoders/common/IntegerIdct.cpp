#include "IntegerIdct.h"

#include <emmintrin.h>

#include <algorithm>

namespace qxplay {

namespace {

// Row constants C1..C7 for rows 0/4, 1/7, 2/6 and 3/5, and the per-row rounders.
const int32_t kRowTables[4][7] = {
    {22725, 21407, 19266, 16384, 12873, 8867, 4520},
    {31521, 29692, 26722, 22725, 17855, 12299, 6270},
    {29692, 27969, 25172, 21407, 16819, 11585, 5906},
    {26722, 25172, 22654, 19266, 15137, 10426, 5315},
};
const int kRowTableOf[8] = {0, 1, 2, 3, 0, 3, 2, 1};
const int32_t kRowRounders[8] = {65536, 3597, 2260, 1203, 0, 120, 512, 512};

const uint32_t kT1 = 13036;  // tan(pi/16)
const uint32_t kT2 = 27146;  // tan(pi/8)
const uint32_t kT3 = 43790;  // tan(3pi/16)
const uint32_t kC4 = 23170;  // cos(pi/4), 15-bit

// The transform works in 32-bit arithmetic that wraps, as the processor's
// does: coefficients of a broken stream may overflow, but never undefinedly.
inline int32_t Sar(uint32_t v, int n)
{
    return int32_t(v) >> n;
}

void IdctRow(int16_t* x, const int32_t* c, int32_t rounder)
{
    const uint32_t C1 = uint32_t(c[0]), C2 = uint32_t(c[1]), C3 = uint32_t(c[2]), C4 = uint32_t(c[3]),
                   C5 = uint32_t(c[4]), C6 = uint32_t(c[5]), C7 = uint32_t(c[6]);
    const uint32_t x0 = uint32_t(x[0]), x1 = uint32_t(x[1]), x2 = uint32_t(x[2]), x3 = uint32_t(x[3]);
    const uint32_t x4 = uint32_t(x[4]), x5 = uint32_t(x[5]), x6 = uint32_t(x[6]), x7 = uint32_t(x[7]);
    const uint32_t k = C4 * x0 + uint32_t(rounder);
    if ((x4 | x5 | x6 | x7) == 0 && (x1 | x2 | x3) == 0) {
        const int32_t v = Sar(k, 11);
        if (v == 0) return;  // the row stays as it is
        std::fill(x, x + 8, int16_t(v));
        return;
    }
    uint32_t a0, a1, a2, a3, b0, b1, b2, b3;
    if ((x4 | x5 | x6 | x7) == 0) {
        a0 = k + C2 * x2;
        a1 = k + C6 * x2;
        a2 = k - C6 * x2;
        a3 = k - C2 * x2;
        b0 = C1 * x1 + C3 * x3;
        b1 = C3 * x1 - C7 * x3;
        b2 = C5 * x1 - C1 * x3;
        b3 = C7 * x1 - C5 * x3;
    } else if ((x1 | x2 | x3 | x5 | x6 | x7) == 0) {
        const int16_t even = int16_t(Sar(uint32_t(rounder) + C4 * (x0 + x4), 11));
        const int16_t odd = int16_t(Sar(uint32_t(rounder) + C4 * (x0 - x4), 11));
        x[0] = x[3] = x[4] = x[7] = even;
        x[1] = x[2] = x[5] = x[6] = odd;
        return;
    } else {
        a0 = k + C4 * x4 + C2 * x2 + C6 * x6;
        a1 = k - C4 * x4 + C6 * x2 - C2 * x6;
        a2 = k - C4 * x4 - C6 * x2 + C2 * x6;
        a3 = k + C4 * x4 - C2 * x2 - C6 * x6;
        b0 = C1 * x1 + C3 * x3 + C5 * x5 + C7 * x7;
        b1 = C3 * x1 - C7 * x3 - C1 * x5 - C5 * x7;
        b2 = C5 * x1 - C1 * x3 + C7 * x5 + C3 * x7;
        b3 = C7 * x1 - C5 * x3 + C3 * x5 - C1 * x7;
    }
    x[0] = int16_t(Sar(a0 + b0, 11));
    x[1] = int16_t(Sar(a1 + b1, 11));
    x[2] = int16_t(Sar(a2 + b2, 11));
    x[3] = int16_t(Sar(a3 + b3, 11));
    x[4] = int16_t(Sar(a3 - b3, 11));
    x[5] = int16_t(Sar(a2 - b2, 11));
    x[6] = int16_t(Sar(a1 - b1, 11));
    x[7] = int16_t(Sar(a0 - b0, 11));
}

// The column pass on all eight columns at once in 16-bit lanes: high-half
// multiplies (t3 = 43790 as 43790 - 65536 with the input added back) and
// saturating sums. It equals the 32-bit form unless a sum leaves 16 bits,
// where it saturates instead of wrapping.
void IdctColumns(int16_t* block)
{
    __m128i* rows = reinterpret_cast<__m128i*>(block);
    const __m128i r0 = _mm_loadu_si128(rows + 0), r1 = _mm_loadu_si128(rows + 1), r2 = _mm_loadu_si128(rows + 2),
                  r3 = _mm_loadu_si128(rows + 3), r4 = _mm_loadu_si128(rows + 4), r5 = _mm_loadu_si128(rows + 5),
                  r6 = _mm_loadu_si128(rows + 6), r7 = _mm_loadu_si128(rows + 7);
    const __m128i t1 = _mm_set1_epi16(int16_t(kT1)), t2 = _mm_set1_epi16(int16_t(kT2));
    const __m128i t3 = _mm_set1_epi16(int16_t(int32_t(kT3) - 65536)), c4 = _mm_set1_epi16(int16_t(kC4));
    const __m128i u1 = _mm_adds_epi16(r1, _mm_mulhi_epi16(r7, t1));
    const __m128i u3 = _mm_adds_epi16(r3, _mm_adds_epi16(_mm_mulhi_epi16(r5, t3), r5));
    const __m128i s = _mm_adds_epi16(u1, u3);
    const __m128i u2 = _mm_adds_epi16(r2, _mm_mulhi_epi16(r6, t2));
    const __m128i sum04 = _mm_adds_epi16(r0, r4), diff04 = _mm_subs_epi16(r0, r4);
    const __m128i e = _mm_adds_epi16(sum04, u2);
    const __m128i w1 = _mm_subs_epi16(_mm_mulhi_epi16(r1, t1), r7);
    const __m128i w3 = _mm_subs_epi16(_mm_adds_epi16(_mm_mulhi_epi16(r3, t3), r3), r5);
    const __m128i w2 = _mm_subs_epi16(_mm_mulhi_epi16(r2, t2), r6);
    const __m128i h = _mm_adds_epi16(diff04, w2);
    const __m128i d = _mm_subs_epi16(u1, u3);
    const __m128i p = _mm_mulhi_epi16(_mm_adds_epi16(_mm_adds_epi16(d, w3), w1), c4);
    const __m128i q = _mm_mulhi_epi16(_mm_subs_epi16(_mm_subs_epi16(d, w3), w1), c4);
    const __m128i p2 = _mm_adds_epi16(p, p), q2 = _mm_adds_epi16(q, q), g = _mm_subs_epi16(diff04, w2);
    _mm_storeu_si128(rows + 0, _mm_srai_epi16(_mm_adds_epi16(s, e), 6));
    _mm_storeu_si128(rows + 7, _mm_srai_epi16(_mm_subs_epi16(e, s), 6));
    _mm_storeu_si128(rows + 3, _mm_srai_epi16(_mm_adds_epi16(_mm_subs_epi16(w1, w3), _mm_subs_epi16(sum04, u2)), 6));
    _mm_storeu_si128(rows + 4, _mm_srai_epi16(_mm_subs_epi16(_mm_adds_epi16(sum04, w3), _mm_adds_epi16(u2, w1)), 6));
    _mm_storeu_si128(rows + 1, _mm_srai_epi16(_mm_adds_epi16(h, p2), 6));
    _mm_storeu_si128(rows + 6, _mm_srai_epi16(_mm_subs_epi16(h, p2), 6));
    _mm_storeu_si128(rows + 2, _mm_srai_epi16(_mm_adds_epi16(g, q2), 6));
    _mm_storeu_si128(rows + 5, _mm_srai_epi16(_mm_subs_epi16(g, q2), 6));
}

}  // namespace

void IntegerIdct(int16_t* block)
{
    for (int r = 0; r < 8; ++r) IdctRow(block + 8 * r, kRowTables[kRowTableOf[r]], kRowRounders[r]);
    IdctColumns(block);
}

void Transfer16to8Copy(uint8_t* dst, const int16_t* block, int stride)
{
    for (int r = 0; r < 8; ++r, dst += stride, block += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(v, v));
    }
}

void Transfer16to8Add(uint8_t* dst, const int16_t* block, int stride)
{
    const __m128i zero = _mm_setzero_si128();
    for (int r = 0; r < 8; ++r, dst += stride, block += 8) {
        const __m128i pixels = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst)), zero);
        const __m128i sum = _mm_adds_epi16(pixels, _mm_loadu_si128(reinterpret_cast<const __m128i*>(block)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(sum, sum));
    }
}

}  // namespace qxplay
