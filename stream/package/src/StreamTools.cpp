/*
 * Writes integers, doubles and GUIDs into byte buffers in a chosen byte order, and supplies the
 * checksums, clock values and codec numbers that go with them. The writers return the number of
 * bytes written, so callers can advance by the result, and 0 for a null buffer. None of them knows
 * the size of the buffer, so the caller must provide the room.
 */
#include "StreamPackage/StreamTools.h"

#include <cstring>
#include <ctime>
#include <zlib.h>

namespace Velkor {
namespace StreamPackage {

namespace {

// Fills the bytes from last to first, taking the low eight bits each time: 0x1234 in two bytes
// becomes 12 34. Bits above the requested width are dropped.
template <typename T>
int WriteMsb(unsigned char* out, T value, int bytes)
{
    if (!out)
        return 0;
    for (int i = bytes - 1; i >= 0; --i, value = static_cast<T>(value >> 8))
        out[i] = static_cast<unsigned char>(value & 0xFF);
    return bytes;
}

// Same scheme from the first byte upwards: 0x1234 becomes 34 12.
template <typename T>
int WriteLsb(unsigned char* out, T value, int bytes)
{
    if (!out)
        return 0;
    for (int i = 0; i < bytes; ++i, value = static_cast<T>(value >> 8))
        out[i] = static_cast<unsigned char>(value & 0xFF);
    return bytes;
}

} // namespace

int MSB_uint8_to_memory(unsigned char* out, uint8_t value) { return WriteMsb(out, value, 1); }
int LSB_uint8_to_memory(unsigned char* out, uint8_t value) { return WriteLsb(out, value, 1); }
int MSB_uint16_to_memory(unsigned char* out, uint16_t value) { return WriteMsb(out, value, 2); }
// The top byte is lost: 0x01020304 is written as 02 03 04.
int MSB_uint24_to_memory(unsigned char* out, uint32_t value) { return WriteMsb(out, value, 3); }
int MSB_uint32_to_memory(unsigned char* out, uint32_t value) { return WriteMsb(out, value, 4); }
int MSB_uint64_to_memory(unsigned char* out, uint64_t value) { return WriteMsb(out, value, 8); }
int LSB_uint16_to_memory(unsigned char* out, uint16_t value) { return WriteLsb(out, value, 2); }
int LSB_uint32_to_memory(unsigned char* out, uint32_t value) { return WriteLsb(out, value, 4); }
int LSB_uint64_to_memory(unsigned char* out, uint64_t value) { return WriteLsb(out, value, 8); }

int MSB_float64_to_memory(unsigned char* out, double value)
{
    uint64_t bits;
    // Copying the bits avoids reading a double through an integer pointer, which the language does
    // not allow. 1.0 is written as 3F F0 and six zero bytes.
    std::memcpy(&bits, &value, sizeof(bits));
    return WriteMsb(out, bits, 8);
}

int MSB_compact_int_to_memory(unsigned char* out, uint32_t value)
{
    if (!out)
        return 0;
    // Seven bits go in each byte, highest group first, and the top bit marks that more follow: 300
    // becomes 82 2C. Four bytes hold 28 bits, so values from 1 << 28 lose their upper bits.
    const int count = value < (1u << 7) ? 1 : value < (1u << 14) ? 2 : value < (1u << 21) ? 3 : 4;
    for (int i = 0; i < count; ++i) {
        const int shift = 7 * (count - 1 - i);
        out[i] = static_cast<unsigned char>(((value >> shift) & 0x7F) | (i + 1 < count ? 0x80 : 0));
    }
    return count;
}

int LSB_guid_to_memory(unsigned char* out, const SGGuid& guid)
{
    if (!out)
        return 0;
    // The three leading fields are stored little-endian, while data4 is a plain byte array and
    // keeps its order.
    LSB_uint32_to_memory(out, guid.data1);
    LSB_uint16_to_memory(out + 4, guid.data2);
    LSB_uint16_to_memory(out + 6, guid.data3);
    std::memcpy(out + 8, guid.data4, 8);
    return 16;
}

uint32_t GetCRC32(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    // This is zlib's reflected CRC with final inversion; it does not match CRC_encode, which the
    // transport stream tables need.
    return static_cast<uint32_t>(crc32(0L, data, static_cast<uInt>(length)));
}

uint32_t GetSum32(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    uint32_t sum = 0;
    int i = 0;
    for (; i + 4 <= length; i += 4)
        sum += static_cast<uint32_t>(data[i]) | static_cast<uint32_t>(data[i + 1]) << 8 |
               static_cast<uint32_t>(data[i + 2]) << 16 | static_cast<uint32_t>(data[i + 3]) << 24;
    // One to three leftover bytes count as a word padded with zeros: 01 00 00 00 02 gives 1 + 2 =
    // 3. The sum wraps at 32 bits.
    uint32_t tail = 0;
    for (int k = 0; i + k < length; ++k)
        tail |= static_cast<uint32_t>(data[i + k]) << (8 * k);
    return sum + tail;
}

uint8_t GetSum8(const unsigned char* data, int length)
{
    uint8_t sum = 0;
    for (int i = 0; data && i < length; ++i)
        sum = static_cast<uint8_t>(sum + data[i]);
    return sum;
}

// The result is a single byte, the XOR of all bytes. One byte of input gives 0, not that byte.
uint8_t GetXor32(const unsigned char* data, int length)
{
    if (!data || length < 2)
        return 0;
    uint8_t x = 0;
    for (int i = 0; i < length; ++i)
        x ^= data[i];
    return x;
}

uint32_t get_current_utc_time()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

uint32_t get_current_mp4_time()
{
    // The constant is the number of seconds between the 1904 epoch of MP4 and the Unix epoch.
    return static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr)) + 2082844800ull);
}

// Packs local time into bit fields: second from bit 0, minute 6, hour 12, day 17, month 22, years
// since 2000 from 26. 01:02:03 fills the low 17 bits with 4096 + 128 + 3 = 4227. An argument of 0
// means now, and the result depends on the time zone of the process.
uint32_t get_current_kav_time(uint32_t utc)
{
    const time_t t = utc ? static_cast<time_t>(utc) : std::time(nullptr);
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    localtime_r(&t, &local);
    return static_cast<uint32_t>(local.tm_sec & 0x3F) | static_cast<uint32_t>(local.tm_min & 0x3F) << 6 |
           static_cast<uint32_t>(local.tm_hour & 0x1F) << 12 | static_cast<uint32_t>(local.tm_mday & 0x1F) << 17 |
           static_cast<uint32_t>((local.tm_mon + 1) & 0x0F) << 22 |
           static_cast<uint32_t>((local.tm_year + 1900 - 2000) & 0x3F) << 26;
}

// Types 10 and 22 share a number, so the mapping cannot be reversed. An unlisted type gives 0.
uint16_t get_codec_id(int encodeType)
{
    switch (encodeType) {
    case 8: return 0x0044;
    case 10: return 0x0007;
    case 11: return 0x0040;
    case 13: return 0x0002;
    case 14: return 0x0006;
    case 15: return 0x4201;
    case 16: return 0x0001;
    case 22: return 0x0007;
    case 23: return 0x0014;
    default: return 0;
    }
}

} // namespace StreamPackage
} // namespace Velkor
