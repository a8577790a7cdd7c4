// Little-endian fields of MAVLink payloads. Readers take the payload's own
// length: a field past the bytes that came reads as 0.
#pragma once

#include <cstdint>
#include <cstring>

namespace uavbytes {

inline void put8(unsigned char* p, int at, int v)
{
    p[at] = static_cast<unsigned char>(v);
}
inline void put16(unsigned char* p, int at, uint32_t v)
{
    p[at] = static_cast<unsigned char>(v);
    p[at + 1] = static_cast<unsigned char>(v >> 8);
}
inline void put32(unsigned char* p, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void putFloat(unsigned char* p, int at, float f)
{
    uint32_t v;
    memcpy(&v, &f, 4);
    put32(p, at, v);
}

class Reader {
public:
    Reader(const unsigned char* data, int length) : m_data(data), m_length(data && length > 0 ? length : 0) {}
    uint32_t u8(int at) const { return fits(at, 1) ? m_data[at] : 0; }
    uint32_t u16(int at) const { return fits(at, 2) ? m_data[at] | (m_data[at + 1] << 8) : 0; }
    uint32_t u32(int at) const
    {
        if (!fits(at, 4)) return 0;
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | m_data[at + i];
        return v;
    }
    uint64_t u64(int at) const { return fits(at, 8) ? u32(at) | (static_cast<uint64_t>(u32(at + 4)) << 32) : 0; }
    int32_t i32(int at) const { return static_cast<int32_t>(u32(at)); }
    int16_t i16(int at) const { return static_cast<int16_t>(u16(at)); }
    int8_t i8(int at) const { return static_cast<int8_t>(u8(at)); }
    float f32(int at) const
    {
        const uint32_t v = u32(at);
        float f;
        memcpy(&f, &v, 4);
        return f;
    }
    int length() const { return m_length; }
    const unsigned char* data() const { return m_data; }

private:
    bool fits(int at, int size) const { return at >= 0 && at + size <= m_length; }
    const unsigned char* m_data;
    int m_length;
};

// A float cut toward zero into the integer range; NaN and values beyond
// the range give 0 instead of an undefined conversion.
inline int32_t toInt(float f)
{
    return f > -2147483904.0f && f < 2147483648.0f ? static_cast<int32_t>(f) : 0;
}
inline uint32_t toUInt(float f)
{
    if (f > -1.0f && f < 4294967296.0f) return f > 0 ? static_cast<uint32_t>(f) : 0;
    // A negative value cuts toward zero as a signed one and keeps its bits.
    return static_cast<uint32_t>(toInt(f));
}

} // namespace uavbytes
