#pragma once
// HIK program-stream pieces built from their layouts: pack headers, PES
// packets with HIK's flag byte, the program stream map and HIK's stream and
// video descriptors.

#include "MediaFixtures.h"

namespace MediaTest {


inline void Be(Bytes& b, uint32_t v, int n)
{
    for (int i = n - 1; i >= 0; --i)
        b.push_back(uint8_t(v >> (8 * i)));
}

inline Bytes PackHeader()
{
    return {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0, 0, 3, 0xF8};
}

inline Bytes Pts(uint64_t pts)
{
    return {uint8_t(0x21 | ((pts >> 29) & 0x0E)), uint8_t(pts >> 22), uint8_t(((pts >> 14) & 0xFE) | 1),
            uint8_t(pts >> 7), uint8_t(((pts << 1) & 0xFE) | 1)};
}

// flags: HIK's last header byte (bit 0: more packets of the frame follow).
inline Bytes Pes(unsigned char id, const Bytes& payload, uint64_t pts, bool priority, unsigned char flags = 0)
{
    Bytes header = {uint8_t(0x80 | (priority ? 0x08 : 0)), 0x80, 6};
    header = Concat(header, Pts(pts));
    header.push_back(flags);
    Bytes b = {0, 0, 1, id};
    Be(b, uint32_t(header.size() + payload.size()), 2);
    return Concat(Concat(b, header), payload);
}

inline Bytes StreamDescriptor(int year, int month, int day, int hour, int minute, int second, int ms)
{
    Bytes d = {0x40, 10, 0, 0, 0, 0, uint8_t(year - 2000), 0, 0, 0, 0, 0};
    d[7] = uint8_t(month << 4 | day >> 1);
    d[8] = uint8_t((day & 1) << 7 | hour << 2 | minute >> 4);
    d[9] = uint8_t((minute & 0x0F) << 4 | second >> 2);
    d[10] = uint8_t((second & 3) << 6 | ((ms >> 5) & 0x17));
    d[11] = uint8_t((ms & 0x1F) << 3);
    return d;
}

inline Bytes VideoDescriptor(uint16_t width, uint16_t height, int bFrames, uint32_t interval)
{
    Bytes d = {0x42, 14, 0, 0, 0, 0};
    Be(d, width, 2);
    Be(d, height, 2);
    d.push_back(uint8_t(bFrames << 5));
    d.push_back(0);
    d.push_back(0);
    d.push_back(uint8_t(interval >> 15));
    d.push_back(uint8_t(interval >> 7));
    d.push_back(uint8_t(interval << 1));
    return d;
}

inline Bytes Map(const Bytes& programDescriptors)
{
    Bytes entries = {0x1B, 0xE0, 0, 0, 0x0F, 0xC0, 0, 0};
    Bytes body = {0x80, 0x01};
    Be(body, uint32_t(programDescriptors.size()), 2);
    body = Concat(body, programDescriptors);
    Be(body, uint32_t(entries.size()), 2);
    body = Concat(body, entries);
    body = Concat(body, Bytes{0, 0, 0, 0}); // CRC, not checked
    Bytes b = {0, 0, 1, 0xBC};
    Be(b, uint32_t(body.size()), 2);
    return Concat(b, body);
}


// One chunk holding a whole key picture: pack header, map, video packet.
inline Bytes HikKeyChunk(const Bytes& picture, uint16_t width, uint16_t height)
{
    return Concat(Concat(PackHeader(), Map(VideoDescriptor(width, height, 0, 3600))), Pes(0xE0, picture, 0, true));
}

} // namespace MediaTest
