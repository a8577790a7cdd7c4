#pragma once
// A program stream with the length field of every video packet set to 0, as
// some devices write video: such a packet is stepped over byte by byte to
// the next pack rather than by its length.
#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<uint8_t> WithUnboundedVideoPackets(std::vector<uint8_t> ps)
{
    auto be32 = [&](size_t at) {
        return (uint32_t(ps[at]) << 24) | (uint32_t(ps[at + 1]) << 16) | (uint32_t(ps[at + 2]) << 8) | ps[at + 3];
    };
    size_t at = 0;
    while (at + 14 <= ps.size() && be32(at) == 0x1BA) {
        at += (ps[at + 4] & 0xF0) == 0x20 ? 12 : 14 + (ps[at + 13] & 7);
        while (at + 6 <= ps.size() && (be32(at) >> 8) == 1 && be32(at) != 0x1BA) {
            const size_t length = (size_t(ps[at + 4]) << 8) | ps[at + 5];
            if ((be32(at) & 0xF0) == 0xE0)
                ps[at + 4] = ps[at + 5] = 0;
            at += 6 + length;
        }
    }
    return ps;
}
