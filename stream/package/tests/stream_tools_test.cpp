// Byte writers, checksums, time words and the growable buffer.

#include "StreamPackage/DynamicBuffer.h"
#include "StreamPackage/SGMutex.h"
#include "StreamPackage/StreamTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

using namespace Velkor::StreamPackage;
// Checks low-level helpers against fixed expected values: checksums, byte writers that return how
// many bytes they wrote, packed and shifted time words, a growable buffer and a recursive lock.
// Checksums are compared both with known constants and with a python3 process, so that machine
// needs /usr/bin/python3. The tests share no state, so they can run in any order.
typedef std::vector<unsigned char> Bytes;

namespace {

// zlib's crc32 as python3 computes it, an implementation we did not write.
uint32_t PythonCrc32(const Bytes& data)
{
    std::string hex;
    char byte[3];
    for (unsigned char c : data) {
        std::snprintf(byte, sizeof(byte), "%02x", c);
        hex += byte;
    }
    const std::string command = "/usr/bin/python3 -c 'import zlib,sys; print(zlib.crc32(bytes.fromhex(sys.argv[1])))' " + hex;
    FILE* pipe = ::popen(command.c_str(), "r");
    unsigned long value = 0;
    const bool read = pipe && std::fscanf(pipe, "%lu", &value) == 1;
    // The exit status is known only once the pipe is closed, so the number is read first.
    const int status = pipe ? ::pclose(pipe) : -1;
    EXPECT_TRUE(read && status == 0) << "python3 did not answer";
    return static_cast<uint32_t>(value);
}

} // namespace

TEST(StreamTools, ChecksumsOfKnownBytes)
{
    const unsigned char digits[] = "123456789";
    EXPECT_EQ(GetCRC32(digits, 9), 0xCBF43926u);
    EXPECT_EQ(GetCRC32(digits, 0), 0u);
    EXPECT_EQ(GetCRC32(nullptr, 9), 0u);

    const unsigned char five[] = {1, 2, 3, 4, 5};
    // The sum runs over little-endian 32-bit words, with the leftover byte added as its own value:
    // 0x04030201 + 5 = 0x04030206.
    EXPECT_EQ(GetSum32(five, 5), 0x04030206u);
    EXPECT_EQ(GetSum8(five, 5), 15);
    EXPECT_EQ(GetXor32(five, 5), 1);
    const unsigned char seven = 7;
    EXPECT_EQ(GetXor32(&seven, 1), 0);
    EXPECT_EQ(GetSum8(nullptr, 5), 0);
    EXPECT_EQ(GetSum32(nullptr, 5), 0u);
}

TEST(StreamTools, Crc32AgreesWithPythonZlib)
{
    // A fixed seed gives the same bytes on every run, so a mismatch can be repeated.
    std::mt19937 rng(40);
    for (size_t length : {1u, 3u, 64u, 1000u}) {
        Bytes data(length);
        for (unsigned char& c : data)
            c = static_cast<unsigned char>(rng());
        EXPECT_EQ(GetCRC32(data.data(), static_cast<int>(data.size())), PythonCrc32(data)) << length;
    }
}

TEST(StreamTools, ByteWriters)
{
    unsigned char out[16] = {};
    EXPECT_EQ(MSB_uint32_to_memory(out, 0x01020304), 4);
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(LSB_uint32_to_memory(out, 0x01020304), 4);
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(MSB_uint24_to_memory(out, 0xA1B2C3), 3);
    EXPECT_EQ(Bytes(out, out + 3), (Bytes{0xA1, 0xB2, 0xC3}));
    EXPECT_EQ(MSB_uint64_to_memory(out, 0x0102030405060708ull), 8);
    EXPECT_EQ(Bytes(out, out + 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(LSB_uint16_to_memory(out, 0xBEEF), 2);
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{0xEF, 0xBE}));
    EXPECT_EQ(MSB_float64_to_memory(out, 1.0), 8);
    EXPECT_EQ(Bytes(out, out + 8), (Bytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(MSB_uint32_to_memory(nullptr, 1), 0);

    // Seven bits per byte, highest group first, with the top bit set on all but the last: 200 = 1
    // * 128 + 72 gives 0x81 0x48. 16384 (2^14) and 2097152 (2^21) are the first values to need
    // three and four bytes.
    EXPECT_EQ(MSB_compact_int_to_memory(out, 200), 2);
    EXPECT_EQ(Bytes(out, out + 2), (Bytes{0x81, 0x48}));
    EXPECT_EQ(MSB_compact_int_to_memory(out, 127), 1);
    EXPECT_EQ(out[0], 0x7F);
    EXPECT_EQ(MSB_compact_int_to_memory(out, 16384), 3);
    EXPECT_EQ(MSB_compact_int_to_memory(out, 2097152), 4);

    // The first three GUID fields are written little-endian, the last eight bytes in their given
    // order.
    const SGGuid guid = {0x75B22630, 0x668E, 0x11CF, {0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C}};
    EXPECT_EQ(LSB_guid_to_memory(out, guid), 16);
    EXPECT_EQ(Bytes(out, out + 16), (Bytes{0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11, 0xA6, 0xD9, 0x00, 0xAA,
                                           0x00, 0x62, 0xCE, 0x6C}));
}

TEST(StreamTools, TimeWords)
{
    struct tm local = {};
    local.tm_year = 116;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 10;
    local.tm_min = 20;
    local.tm_sec = 30;
    local.tm_isdst = 0;
    const time_t t = mktime(&local);
    // Fields are packed from the top as year - 2000, month, day, hour, minute, second, at shifts
    // 26, 22, 17, 12, 6 and 0. Here 16, 3, 5, 10, 20, 30 give 0x40CAA51E. Building t with mktime
    // keeps the result independent of the time zone.
    EXPECT_EQ(get_current_kav_time(static_cast<uint32_t>(t)), 0x40CAA51Eu);

    const uint32_t now = get_current_utc_time();
    const uint32_t mp4 = get_current_mp4_time();
    // 2082844800 is the number of seconds from 1904 to 1970. The clock is read twice, so a small
    // gap is allowed; now must be read first, or the unsigned difference could wrap.
    EXPECT_LE(mp4 - now - 2082844800u, 2u);

    EXPECT_EQ(get_codec_id(14), 0x0006);
    EXPECT_EQ(get_codec_id(15), 0x4201);
    EXPECT_EQ(get_codec_id(26), 0);
    EXPECT_EQ(get_codec_id(31), 0);
}

TEST(DynamicBuffer, GrowsByDoublingThenLinearly)
{
    CDynamicBuffer buffer;
    Bytes chunk(20000, 0x5A);
    ASSERT_EQ(buffer.AppendBuffer(chunk.data(), 20000), 0);
    EXPECT_EQ(buffer.GetCapacity(), 32768u);
    EXPECT_EQ(buffer.GetUsed(), 20000u);
    EXPECT_EQ(Bytes(buffer.GetData(), buffer.GetData() + 20000), chunk);

    CDynamicBuffer large;
    ASSERT_EQ(large.Init(300000), 0);
    ASSERT_EQ(large.ReAlloc(), 0);
    // Doubling would give 600000; at this size one step adds 65536 instead.
    EXPECT_EQ(large.GetCapacity(), 365536u);

    EXPECT_EQ(buffer.AppendBuffer(nullptr, 1), 6);
    EXPECT_EQ(buffer.AppendBuffer(chunk.data(), 0), 0);
    EXPECT_EQ(buffer.GetUsed(), 20000u);

    CDynamicBuffer fixed;
    EXPECT_EQ(fixed.StaticAppendBuffer(chunk.data(), 1), 4); // no array
    ASSERT_EQ(fixed.Init(8), 0);
    EXPECT_EQ(fixed.StaticAppendBuffer(chunk.data(), 8), 0);
    EXPECT_EQ(fixed.StaticAppendBuffer(chunk.data(), 1), 4);
    fixed.Clear();
    EXPECT_EQ(fixed.GetUsed(), 0u);
    EXPECT_EQ(fixed.GetCapacity(), 8u);
}

TEST(SGMutex, IsRecursiveAndGuardReleasesOnce)
{
    CSGMutex mutex;
    CSGAutoMutexLock outer(mutex);
    {
        // With a non-recursive mutex this line would block forever rather than fail.
        CSGAutoMutexLock inner(mutex); // same thread enters again
        inner.Unlock();
        inner.Unlock(); // a second release is ignored
    }
    outer.Unlock();
    outer.Lock();
}
