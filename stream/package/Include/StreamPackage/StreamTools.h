#pragma once
// Byte-order writers, frame checksums and time conversions shared by the packers.

#include <cstdint>

namespace Velkor {
namespace StreamPackage {

// Each writes the value at `out` and returns the bytes written (0 for a null `out`).
int MSB_uint8_to_memory(unsigned char* out, uint8_t value);
int LSB_uint8_to_memory(unsigned char* out, uint8_t value);
int MSB_uint16_to_memory(unsigned char* out, uint16_t value);
int MSB_uint24_to_memory(unsigned char* out, uint32_t value);
int MSB_uint32_to_memory(unsigned char* out, uint32_t value);
int MSB_uint64_to_memory(unsigned char* out, uint64_t value);
int LSB_uint16_to_memory(unsigned char* out, uint16_t value);
int LSB_uint32_to_memory(unsigned char* out, uint32_t value);
int LSB_uint64_to_memory(unsigned char* out, uint64_t value);
int MSB_float64_to_memory(unsigned char* out, double value);
// 1 to 4 groups of 7 bits, most significant first, bit 7 set on all but the last.
int MSB_compact_int_to_memory(unsigned char* out, uint32_t value);

struct SGGuid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};
int LSB_guid_to_memory(unsigned char* out, const SGGuid& guid);

uint32_t GetCRC32(const unsigned char* data, int length);
uint32_t GetSum32(const unsigned char* data, int length);
uint8_t GetSum8(const unsigned char* data, int length);
uint8_t GetXor32(const unsigned char* data, int length);

uint32_t get_current_utc_time();
uint32_t get_current_mp4_time();
// QXAV date-time word of the local time of `utc` (now when 0).
uint32_t get_current_kav_time(uint32_t utc);
// WAVE format tag of an audio encode type, 0 when unknown.
uint16_t get_codec_id(int encodeType);

} // namespace StreamPackage
} // namespace Velkor
