/*
 * Turns slice bytes into bins. QX_SVACDEC_cabac_init loads the offset and resets the models; after
 * that each decoding function goes through decode_core, which splits the range and compares the
 * offset with it. Range and offset carry over from bin to bin, so bins must be requested exactly
 * in stream order and with the right model.
 */
#include "SvacCabac.h"

#include <initializer_list>

namespace {

int read_bit(SvacCabac* c)
{
    if (c->bits_left <= 0) {
        c->cur_byte = c->next < c->end ? *c->next : 0;
        if (c->next <= c->end) ++c->next;  // one past end marks the data as used up
        c->bits_left = 7;
    } else {
        --c->bits_left;
    }
    return (c->cur_byte >> c->bits_left) & 1;
}

// Brings the offset mantissa back to 9 bits. Only an offset of zero (corrupt
// data) could shift forever: it stops once the data is used up.
void normalise_offset(SvacCabac* c)
{
    if (c->valueT < 0) c->valueT = 0;
    c->valueS = 0;
    while (c->valueT < 256) {
        if (c->valueT == 0 && svac_cabac_exhausted(c)) break;
        c->valueT = c->valueT * 2 + read_bit(c);
        ++c->valueS;
    }
    c->valueT &= 255;
}

int cwr_of(const SvacCabacContext* m) { return m->cycno <= 1 ? 3 : m->cycno == 2 ? 4 : 5; }

// One bin with LPS probability q (in 8 bits) and most probable value mps;
// *lps tells which path was taken.
int decode_core(SvacCabac* c, int q, int mps, bool* lps)
{
    // Takes q off the range. If the mantissa is too small it borrows 256 and the exponent goes up:
    // rT1 = 40 and q = 100 give rT2 = 196.
    int s, rS2, rT2;
    if (c->rT1 < q) {
        s = 1;
        rS2 = c->rS1 + 1;
        rT2 = c->rT1 + 256 - q;
    } else {
        s = 0;
        rS2 = c->rS1;
        rT2 = c->rT1 - q;
    }
    // A larger exponent means a smaller number, so the offset lies in the LPS part if its exponent
    // is below that of the range, or equal with a mantissa of at least rT2.
    if (rS2 > c->valueS || (rS2 == c->valueS && c->valueT >= rT2)) {
        int tRlps = s ? q + c->rT1 : q;
        if (rS2 == c->valueS)
            c->valueT -= rT2;
        else
            c->valueT = c->valueT * 2 + read_bit(c) + 256 - rT2;
        // Scales the LPS width back to 9 bits, drawing one bit per doubling: 140 becomes 280,
        // leaving rT1 = 24. q must not be 0, or this could loop forever.
        while (tRlps < 256) {
            tRlps <<= 1;
            c->valueT = c->valueT * 2 + read_bit(c);
        }
        normalise_offset(c);
        c->rS1 = 0;
        c->rT1 = tRlps & 255;
        *lps = true;
        return 1 - mps;
    }
    c->rS1 = rS2;
    c->rT1 = rT2;
    *lps = false;
    return mps;
}

}  // namespace

void svac_cabac_update_lps(SvacCabacContext* m)
{
    static constexpr int kStep[6] = {0, 0, 0, 197, 95, 46};
    const int sum = m->lgPmps + kStep[cwr_of(m)];
    m->cycno = uint8_t(m->cycno < 3 ? m->cycno + 1 : 3);
    // Past one half the two symbols swap roles: a fresh model at 1000 reaches 1197, so it becomes
    // 850 with mps flipped.
    if (sum >= 1024) {
        m->lgPmps = uint16_t(2047 - sum);
        m->mps = uint8_t(1 - m->mps);
    } else {
        m->lgPmps = uint16_t(sum);
    }
}

void svac_cabac_update_mps(SvacCabacContext* m)
{
    const int cwr = cwr_of(m);
    if (m->cycno == 0) m->cycno = 1;
    // 1023 at cwr 3 becomes 1023 - 127 - 31 = 865. The decay stops at 7 or above, which keeps q =
    // lgPmps >> 2 above 0.
    m->lgPmps = uint16_t(m->lgPmps - (m->lgPmps >> cwr) - (m->lgPmps >> (cwr + 2)));
}

void QX_SVACDEC_cabac_init(SvacCabac* c, const uint8_t* first, int byte_count)
{
    c->start = c->next = first;
    c->end = first + (byte_count > 0 ? byte_count : 0);
    c->last_dqp = 0;
    for (SvacCabacContext& m : c->contexts) m = {0, 0, 1023};
    c->bits_left = 0;
    int v = 0;
    for (int i = 0; i < 9; ++i) v = v * 2 + read_bit(c);
    c->valueT = v;
    normalise_offset(c);
    c->rS1 = 0;
    c->rT1 = 255;
}

int svac_cabac_bin(SvacCabac* c, SvacCabacContext* m)
{
    bool lps;
    const int bin = decode_core(c, m->lgPmps >> 2, m->mps, &lps);
    if (lps)
        svac_cabac_update_lps(m);
    else
        svac_cabac_update_mps(m);
    return bin;
}

int svac_cabac_bypass(SvacCabac* c)
{
    bool lps;
    return decode_core(c, 255, 0, &lps);
}

int svac_cabac_terminate(SvacCabac* c)
{
    bool lps;
    if (decode_core(c, 1, 0, &lps)) return 1;
    // Used-up data also counts as the end of the slice.
    return c->next > c->end || (c->next == c->end && c->bits_left == 0);
}

int cabac_decode_symbol_weight(SvacCabac* c, SvacCabacContext* c1, SvacCabacContext* c2)
{
    int p, L;
    // The more certain model, with the smaller lgPmps, decides when the two disagree: 300 against
    // 500 gives L = 1023 - 100 = 923. Afterwards each model adapts against its own mps.
    if (c1->mps == c2->mps) {
        p = c1->mps;
        L = (c1->lgPmps + c2->lgPmps) >> 1;
    } else if (c1->lgPmps < c2->lgPmps) {
        p = c1->mps;
        L = 1023 - ((c2->lgPmps - c1->lgPmps) >> 1);
    } else {
        p = c2->mps;
        L = 1023 - ((c1->lgPmps - c2->lgPmps) >> 1);
    }
    bool lps;
    const int bin = decode_core(c, L >> 2, p, &lps);
    for (SvacCabacContext* m : {c1, c2}) {
        if (m->mps != bin)
            svac_cabac_update_lps(m);
        else
            svac_cabac_update_mps(m);
    }
    return bin;
}
