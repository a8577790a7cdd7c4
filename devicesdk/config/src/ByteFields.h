// Little-endian values of device records, words of the caller's structures
// in the host's order, and tables that place structure fields at record
// offsets so that a record is read and patched by one loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cfgbytes {

inline uint32_t LeU32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
inline int32_t Le32(const unsigned char* p) { return static_cast<int32_t>(LeU32(p)); }
inline uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline void Put32(unsigned char* p, int64_t value)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i));
}
inline void Put16(unsigned char* p, int64_t value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> 8);
}

// A caller's structure lies at any alignment: its words are copied, never cast to.
inline uint32_t HostU32(const void* at)
{
    uint32_t value;
    memcpy(&value, at, sizeof value);
    return value;
}
inline int32_t HostI32(const void* at)
{
    int32_t value;
    memcpy(&value, at, sizeof value);
    return value;
}
inline void PutHost32(void* at, uint32_t value) { memcpy(at, &value, sizeof value); }
inline void PutHost16(void* at, uint16_t value) { memcpy(at, &value, sizeof value); }
// A record of the exported headers, built on the stack, written whole.
template <class Record>
void PutRecord(void* at, const Record& record)
{
    memcpy(at, &record, sizeof record);
}

// `width` bytes of the structure at `structAt` travel at `recordAt` of the record.
struct Field {
    size_t structAt;
    int recordAt;
    int width;
};

template <size_t N>
void ToStruct(const Field (&fields)[N], const void* record, void* structure)
{
    for (const Field& field : fields)
        memcpy(static_cast<unsigned char*>(structure) + field.structAt,
               static_cast<const unsigned char*>(record) + field.recordAt, field.width);
}

template <size_t N>
void ToRecord(const Field (&fields)[N], const void* structure, void* record)
{
    for (const Field& field : fields)
        memcpy(static_cast<unsigned char*>(record) + field.recordAt,
               static_cast<const unsigned char*>(structure) + field.structAt, field.width);
}

} // namespace cfgbytes
