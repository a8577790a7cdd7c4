#pragma once
// QXAV frames for the RTSP client tests, written field by field.
#include "StreamRuv/MediaFrame.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace rtsptest {

typedef std::vector<unsigned char> Bytes;

inline Velkor::StreamRuv::CMediaFrame frameOf(const Bytes& bytes)
{
    Velkor::StreamRuv::CMediaFrame f(unsigned(bytes.size()), Velkor::StreamRuv::CMediaFrame::memPacket);
    f.putBuffer(const_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()));
    return f;
}

inline Bytes bytesOf(const Velkor::StreamRuv::CMediaFrame& f) { return Bytes(f.getBuffer(), f.getBuffer() + f.size()); }

// 24-byte header (kind, sub-kind, sequence, total length, packed date,
// millisecond clock, extension length), extensions, payload, 8-byte tail.
inline Bytes qxav(unsigned kind, unsigned sub, uint32_t seq, uint32_t date, uint16_t clock, const Bytes& ext,
                  const Bytes& payload)
{
    Bytes f(24, 0);
    std::memcpy(f.data(), "QXAV", 4);
    f[4] = uint8_t(kind);
    f[5] = uint8_t(sub);
    std::memcpy(&f[8], &seq, 4);
    std::memcpy(&f[16], &date, 4);
    std::memcpy(&f[20], &clock, 2);
    f[22] = uint8_t(ext.size());
    f.insert(f.end(), ext.begin(), ext.end());
    f.insert(f.end(), payload.begin(), payload.end());
    f.insert(f.end(), {'q', 'x', 'a', 'v', 0, 0, 0, 0});
    const uint32_t total = uint32_t(f.size());
    std::memcpy(&f[12], &total, 4);
    return f;
}

} // namespace rtsptest
