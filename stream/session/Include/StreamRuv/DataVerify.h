#pragma once
// Checksums of the QXAV frame format.

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

// Standard CRC-32 (IEEE 802.3); 0 for length 0.
uint32_t crc32(const unsigned char* data, int len);
// 8-bit additive sum of the bytes (the name is historical); 0 for len <= 0.
unsigned char xor_verify(const char* data, int len);
// Sum of the little-endian 32-bit words, the 1 to 3 trailing bytes taken as a
// zero-extended little-endian word.
uint32_t sum_32_verify(const int* data, int len);

struct DataVerifyTable {
    uint32_t (*crc32)(const unsigned char*, int);
    unsigned char (*xor_verify)(const char*, int);
    uint32_t (*sum_32_verify)(const int*, int);
};
extern const DataVerifyTable _velkor_sp_data_verify;

} // namespace StreamRuv
} // namespace Velkor
