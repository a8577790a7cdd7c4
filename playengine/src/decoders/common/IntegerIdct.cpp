#include "IntegerIdct.h"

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

const int32_t kT1 = 13036;  // tan(pi/16)
const int32_t kT2 = 27146;  // tan(pi/8)
const int32_t kT3 = 43790;  // tan(3pi/16)
const int32_t kC4 = 23170;  // cos(pi/4), 15-bit

inline int32_t Mul16(int32_t v, int32_t t)
{
    return int32_t((int64_t(v) * t) >> 16);
}

// One row; answers false when the row stays as it was (empty).
bool IdctRow(int16_t* x, const int32_t* c, int32_t rounder)
{
    // 64-bit sums: coefficients from a broken stream may reach the int16 limits.
    const int64_t C1 = c[0], C2 = c[1], C3 = c[2], C4 = c[3], C5 = c[4], C6 = c[5], C7 = c[6];
    const int64_t x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3], x4 = x[4], x5 = x[5], x6 = x[6], x7 = x[7];
    const int64_t k = C4 * x0 + rounder;
    if ((x4 | x5 | x6 | x7) == 0 && (x1 | x2 | x3) == 0) {
        const int64_t v = k >> 11;
        if (v == 0) return false;
        for (int i = 0; i < 8; ++i) x[i] = int16_t(v);
        return true;
    }
    int64_t a0, a1, a2, a3, b0, b1, b2, b3;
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
        const int16_t even = int16_t((rounder + C4 * (x0 + x4)) >> 11);
        const int16_t odd = int16_t((rounder + C4 * (x0 - x4)) >> 11);
        x[0] = x[3] = x[4] = x[7] = even;
        x[1] = x[2] = x[5] = x[6] = odd;
        return true;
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
    x[0] = int16_t((a0 + b0) >> 11);
    x[1] = int16_t((a1 + b1) >> 11);
    x[2] = int16_t((a2 + b2) >> 11);
    x[3] = int16_t((a3 + b3) >> 11);
    x[4] = int16_t((a3 - b3) >> 11);
    x[5] = int16_t((a2 - b2) >> 11);
    x[6] = int16_t((a1 - b1) >> 11);
    x[7] = int16_t((a0 - b0) >> 11);
    return true;
}

void IdctColumn(int16_t* col)
{
    const int32_t r0 = col[0], r1 = col[8], r2 = col[16], r3 = col[24];
    const int32_t r4 = col[32], r5 = col[40], r6 = col[48], r7 = col[56];
    const int32_t u1 = r1 + Mul16(r7, kT1);
    const int32_t u3 = r3 + Mul16(r5, kT3);
    const int32_t s = u1 + u3;
    const int32_t u2 = r2 + Mul16(r6, kT2);
    const int32_t e = r0 + r4 + u2;
    col[0] = int16_t((s + e) >> 6);
    col[56] = int16_t((e - s) >> 6);
    const int32_t w1 = Mul16(r1, kT1) - r7;
    const int32_t w3 = Mul16(r3, kT3) - r5;
    col[24] = int16_t((w1 - w3 + r0 + r4 - u2) >> 6);
    col[32] = int16_t((r0 + r4 + w3 - u2 - w1) >> 6);
    const int32_t w2 = Mul16(r2, kT2) - r6;
    const int32_t h = r0 - r4 + w2;
    const int32_t p = int16_t(Mul16(u1 - u3 + w3 + w1, kC4));
    col[8] = int16_t((h + 2 * p) >> 6);
    col[48] = int16_t((h - 2 * p) >> 6);
    const int32_t q = Mul16(u1 - u3 - w3 - w1, kC4);
    col[16] = int16_t((r0 - r4 + 2 * q - w2) >> 6);
    col[40] = int16_t((r0 - r4 - w2 - 2 * q) >> 6);
}

}  // namespace

void IntegerIdct(int16_t* block)
{
    for (int r = 0; r < 8; ++r) IdctRow(block + 8 * r, kRowTables[kRowTableOf[r]], kRowRounders[r]);
    for (int c = 0; c < 8; ++c) IdctColumn(block + c);
}

void Transfer16to8Copy(uint8_t* dst, const int16_t* block, int stride)
{
    for (int r = 0; r < 8; ++r, dst += stride, block += 8)
        for (int c = 0; c < 8; ++c) dst[c] = ClampByte(block[c]);
}

void Transfer16to8Add(uint8_t* dst, const int16_t* block, int stride)
{
    for (int r = 0; r < 8; ++r, dst += stride, block += 8)
        for (int c = 0; c < 8; ++c) dst[c] = ClampByte(dst[c] + block[c]);
}

}  // namespace qxplay
