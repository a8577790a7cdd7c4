#pragma once
// Walks over the NAL units of Annex B data and of RTP aggregation packets.

namespace Velkor {
namespace StreamRuv {

// A unit found in the data: where it begins and its length.
struct NalUnit {
    const unsigned char* p = nullptr;
    int len = 0;
};

// Calls f(unit, len) for each unit that follows a 00 00 01 start code.
template <class F>
void forEachAnnexB(const unsigned char* p, int len, F f)
{
    int start = -1;
    for (int i = 0; i + 2 < len; ++i) {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            if (start >= 0)
                f(p + start, i - start);
            start = i + 3;
            i += 2;
        }
    }
    if (start >= 0 && start < len)
        f(p + start, len - start);
}

// Calls f(unit, len) for each aggregated unit (16-bit size, then the unit)
// from `from` on that lies wholly inside the payload and has at least
// `minSize` bytes; the first one that does not ends the walk.
template <class F>
void forEachAggregated(const unsigned char* p, int len, int from, int minSize, F f)
{
    for (int off = from; off + 2 <= len;) {
        const int size = p[off] << 8 | p[off + 1];
        if (size < minSize || off + 2 + size > len)
            break;
        f(p + off + 2, size);
        off += 2 + size;
    }
}

} // namespace StreamRuv
} // namespace Velkor
