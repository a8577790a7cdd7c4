/*
 * Offers three checksums over a byte buffer, also reachable through one function table; a null or
 * empty buffer yields 0.
 */
#include "StreamRuv/DataVerify.h"

#include <zlib.h>

namespace Velkor {
namespace StreamRuv {

uint32_t crc32(const unsigned char* data, int len)
{
    if (data == nullptr || len <= 0)
        return 0;
    return uint32_t(::crc32(0L, data, uInt(len)));
}

unsigned char xor_verify(const char* data, int len)
{
    // The bytes are added modulo 256, so 0xFF and 0x02 give 0x01.
    unsigned char sum = 0;
    for (int i = 0; data != nullptr && i < len; ++i)
        sum = uint8_t(sum + uint8_t(data[i]));
    return sum;
}

uint32_t sum_32_verify(const int* data, int len)
{
    if (data == nullptr || len <= 0)
        return 0;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    uint32_t sum = 0;
    int i = 0;
    // len counts bytes, read as little-endian words whatever the host order; 01 00 00 00 02 gives
    // 1 + 2 = 3.
    for (; i + 4 <= len; i += 4)
        sum += uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
               uint32_t(bytes[i + 3]) << 24;
    uint32_t rest = 0;
    for (int shift = 0; i < len; ++i, shift += 8)
        rest |= uint32_t(bytes[i]) << shift;
    return sum + rest;
}

const DataVerifyTable _velkor_sp_data_verify = {&crc32, &xor_verify, &sum_32_verify};

} // namespace StreamRuv
} // namespace Velkor
