#include "IntegerIdct.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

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

// The row pass sums in 32 bits that wrap, as the processor's adds do, and packs
// its results to 16 bits with saturation.
inline int32_t Sar(uint32_t v, int n)
{
    return int32_t(v) >> n;
}

// The multipliers of one row table arranged for paired multiply-adds: each
// 32-bit lane of a product sums two terms of one of a0..a3 or b0..b3.
struct RowMultipliers {
    __m128i even04, even26, odd13, odd57;
};

RowMultipliers MakeMultipliers(const int32_t* c)
{
    const int16_t C1 = int16_t(c[0]), C2 = int16_t(c[1]), C3 = int16_t(c[2]), C4 = int16_t(c[3]), C5 = int16_t(c[4]),
                  C6 = int16_t(c[5]), C7 = int16_t(c[6]);
    // _mm_setr_epi16 lists lanes from the lowest.
    return {_mm_setr_epi16(C4, C4, C4, int16_t(-C4), C4, int16_t(-C4), C4, C4),
            _mm_setr_epi16(C2, C6, C6, int16_t(-C2), int16_t(-C6), C2, int16_t(-C2), int16_t(-C6)),
            _mm_setr_epi16(C1, C3, C3, int16_t(-C7), C5, int16_t(-C1), C7, int16_t(-C5)),
            _mm_setr_epi16(C5, C7, int16_t(-C1), int16_t(-C5), C7, C3, C3, int16_t(-C1))};
}

struct RowTables {
    RowMultipliers rows[8];
    RowTables()
    {
        for (int r = 0; r < 8; ++r) rows[r] = MakeMultipliers(kRowTables[kRowTableOf[r]]);
    }
};
const RowTables kRowMultipliers;

inline __m128i PairOf(int16_t a, int16_t b)
{
    return _mm_set1_epi32(int32_t(uint32_t(uint16_t(a)) | uint32_t(uint16_t(b)) << 16));
}

void IdctRow(int16_t* x, int row)
{
    uint64_t low, high;
    std::memcpy(&low, x, 8);
    std::memcpy(&high, x + 4, 8);
    const int32_t rounder = kRowRounders[row];
    if (high == 0 && (low >> 16) == 0) {
        // Only the DC term: a row that comes out as zeros is left as it is.
        const int32_t v = Sar(uint32_t(kRowTables[kRowTableOf[row]][3]) * uint32_t(x[0]) + uint32_t(rounder), 11);
        if (v != 0) std::fill(x, x + 8, int16_t(v));
        return;
    }
    const RowMultipliers& m = kRowMultipliers.rows[row];
    const __m128i a = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(PairOf(x[0], x[4]), m.even04),
                                                  _mm_madd_epi16(PairOf(x[2], x[6]), m.even26)),
                                    _mm_set1_epi32(rounder));
    const __m128i b = _mm_add_epi32(_mm_madd_epi16(PairOf(x[1], x[3]), m.odd13), _mm_madd_epi16(PairOf(x[5], x[7]), m.odd57));
    const __m128i first = _mm_srai_epi32(_mm_add_epi32(a, b), 11);                              // y0..y3
    const __m128i second = _mm_shuffle_epi32(_mm_srai_epi32(_mm_sub_epi32(a, b), 11), 0x1B);  // y4..y7
    _mm_storeu_si128(reinterpret_cast<__m128i*>(x), _mm_packs_epi32(first, second));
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
    for (int r = 0; r < 8; ++r) IdctRow(block + 8 * r, r);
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
