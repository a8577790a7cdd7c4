/*
 * Turns binary decisions into the bytes of one arithmetic-coded slice. Each public coding call
 * ends up in encode(), which narrows the interval held in rS1_, rT1_ and unit_exponent_ and, for a
 * least probable symbol, adds the skipped part to low_. Context calls then adapt their models.
 * finish() comes last and once, since it changes low_.
 */
#include "SvacCabacWriter.h"

namespace svactest {

namespace {

int cwr(const CabacWriter::Model& m) { return m.cycno <= 1 ? 3 : m.cycno == 2 ? 4 : 5; }

void adapt(CabacWriter::Model& m, bool least_probable)
{
    // The width comes from the count before this symbol raises it. A fresh model (1023, count 0)
    // that misses gets 1023 + 197 = 1220, past 1023, so it flips its symbol and stores 2047 - 1220
    // = 827.
    const int w = cwr(m);
    if (least_probable) {
        const int sum = m.lgPmps + (w == 3 ? 197 : w == 4 ? 95 : 46);
        m.cycno = uint8_t(m.cycno < 3 ? m.cycno + 1 : 3);
        if (sum >= 1024) {
            m.lgPmps = uint16_t(2047 - sum);
            m.mps = uint8_t(!m.mps);
        } else {
            m.lgPmps = uint16_t(sum);
        }
    } else {
        if (m.cycno == 0) m.cycno = 1;
        m.lgPmps = uint16_t(m.lgPmps - (m.lgPmps >> w) - (m.lgPmps >> (w + 2)));
    }
}

}  // namespace

CabacWriter::CabacWriter() = default;

void CabacWriter::add_one_at(int64_t index)
{
    if (int64_t(low_.size()) <= index) low_.resize(size_t(index) + 1, 0);
    // Binary carry: ones turn to zero towards index 0 until a zero bit absorbs it.
    for (; index >= 0; --index) {
        if (!low_[size_t(index)]) {
            low_[size_t(index)] = 1;
            return;
        }
        low_[size_t(index)] = 0;
    }
}

void CabacWriter::add_to_low(int value, int64_t exponent)
{
    for (int j = 0; value >> j; ++j)
        if ((value >> j) & 1) add_one_at(8 + exponent - j);
}

// The most probable symbol takes the lower part of the range; the least
// probable the rest, after which the range is renormalised to 9 bits.
void CabacWriter::encode(int q, int mps, int value)
{
    int s, rS2, rT2;
    // Below q the subtraction borrows: the exponent grows by one and the rest is counted in half
    // units.
    if (rT1_ < q) {
        s = 1;
        rS2 = rS1_ + 1;
        rT2 = rT1_ + 256 - q;
    } else {
        s = 0;
        rS2 = rS1_;
        rT2 = rT1_ - q;
    }
    if (value == mps) {
        rS1_ = rS2;
        rT1_ = rT2;
        return;
    }
    add_to_low(256 + rT2, rS2 + unit_exponent_);
    // In half units the remainder is 2 * (256 + rT1_) - (256 + rT2) = q + rT1_. It must not be
    // zero, or the loop below would not end.
    int tRlps = s ? q + rT1_ : q;
    int shifts = 0;
    while (tRlps < 256) {
        tRlps <<= 1;
        ++shifts;
    }
    unit_exponent_ += rS2 + shifts;
    rS1_ = 0;
    rT1_ = tRlps & 255;
}

void CabacWriter::bin(int context, int value)
{
    Model& m = models_[context];
    const bool lps = value != m.mps;
    encode(m.lgPmps >> 2, m.mps, value);
    adapt(m, lps);
}

void CabacWriter::bypass(int value) { encode(255, 0, value); }

void CabacWriter::terminate(int value) { encode(1, 0, value); }

void CabacWriter::weighted(int context1, int context2, int value)
{
    Model& a = models_[context1];
    Model& b = models_[context2];
    int p, L;
    if (a.mps == b.mps) {
        p = a.mps;
        L = (a.lgPmps + b.lgPmps) >> 1;
    } else if (a.lgPmps < b.lgPmps) {
        // When the models disagree, the one with the smaller lgPmps decides the symbol.
        p = a.mps;
        L = 1023 - ((b.lgPmps - a.lgPmps) >> 1);
    } else {
        p = b.mps;
        L = 1023 - ((a.lgPmps - b.lgPmps) >> 1);
    }
    encode(L >> 2, p, value);
    adapt(a, a.mps != value);
    adapt(b, b.mps != value);
}

std::vector<uint8_t> CabacWriter::finish(int padding)
{
    // Any value inside the interval decodes the bins: take low cut at the
    // range's granularity g plus 128 g, strictly inside and never zero.
    const int64_t last = 8 + rS1_ + unit_exponent_;
    if (int64_t(low_.size()) > last + 1) low_.resize(size_t(last) + 1);
    add_one_at(last - 7);
    std::vector<uint8_t> out((low_.size() + 7) / 8, 0);
    for (size_t i = 0; i < low_.size(); ++i)
        if (low_[i]) out[i / 8] |= uint8_t(0x80 >> (i % 8));
    out.resize(out.size() + size_t(padding), 0);
    return out;
}

}  // namespace svactest
