/*
 * Lays out test frames in memory, with multi-byte numbers written low byte first through PutLE.
 * The Head functions each return one extension head; a test joins them, for instance with Concat,
 * into the heads of a QxavFrame, and BuildFrame wraps these and the body in header and trailer.
 * The checksum, watermark and cipher helpers prepare values and bodies to put inside. Nothing is
 * shared between calls, but OpensslEncrypt goes through temporary files and a shell command.
 */
#include "QxavBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>
#include <zlib.h>

namespace ParserTest {

namespace {

// Bytes above the requested count are dropped: 0x12345 in 2 bytes gives 45 23.
void PutLE(Bytes& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

Bytes BuildFrame(const QxavFrame& f)
{
    // The length covers the whole frame: 24 header bytes, heads, body and 8 trailer bytes. Heads
    // of 4 and a body of 100 give 136, and the trailer repeats the same number.
    const uint32_t length = static_cast<uint32_t>(24 + f.heads.size() + f.body.size() + 8);
    Bytes out;
    const char* head = f.ziru ? "ZIRU" : "QXAV";
    const char* tail = f.ziru ? "ziru" : "qxav";
    out.insert(out.end(), head, head + 4);
    out.push_back(f.type);
    out.push_back(f.sub);
    out.push_back(1);
    out.push_back(0);
    PutLE(out, f.seq, 4);
    PutLE(out, length, 4);
    PutLE(out, f.packedTime, 4);
    PutLE(out, f.timeStamp, 2);
    // The heads' total length has a single byte here, so it must not exceed 255.
    out.push_back(static_cast<uint8_t>(f.heads.size()));
    uint8_t sum = 0;
    // The sum, modulo 256, runs over the 23 header bytes written so far. It must be taken before
    // the checksum byte and the heads are appended.
    for (uint8_t b : out)
        sum = static_cast<uint8_t>(sum + b);
    out.push_back(sum);
    out.insert(out.end(), f.heads.begin(), f.heads.end());
    out.insert(out.end(), f.body.begin(), f.body.end());
    out.insert(out.end(), tail, tail + 4);
    PutLE(out, length, 4);
    return out;
}

Bytes Head(std::initializer_list<uint8_t> bytes)
{
    return Bytes(bytes);
}

Bytes HeadVideo(uint8_t encodeByte, uint8_t rate)
{
    return {0x81, 0, encodeByte, rate};
}

// Sizes are stored in units of 8 in one byte each, so 320x240 becomes 40 and 30. Only multiples of
// 8 up to 2040 survive unchanged.
Bytes HeadSize(uint8_t interlace, uint16_t width, uint16_t height)
{
    return {0x80, interlace, static_cast<uint8_t>(width / 8), static_cast<uint8_t>(height / 8)};
}

Bytes HeadAudio(uint8_t channels, uint8_t encode, uint8_t rateIndex)
{
    return {0x83, channels, encode, rateIndex};
}

Bytes HeadCheck(uint8_t kind, uint32_t value)
{
    Bytes h{0x88};
    PutLE(h, value, 4);
    h.push_back(0);
    h.push_back(0);
    h.push_back(kind);
    return h;
}

Bytes HeadCipher(uint8_t code, uint16_t offset, uint32_t length)
{
    Bytes h{0x95, code};
    PutLE(h, offset, 2);
    PutLE(h, length, 4);
    return h;
}

// Takes 8 bytes plus 16 for each block, so at most 15 blocks fit the one-byte heads length in
// BuildFrame: 8 + 15 * 16 = 248.
Bytes HeadSlices(uint8_t columns, uint8_t rows, uint16_t width, uint16_t height)
{
    Bytes h{0x99, columns, rows};
    PutLE(h, width, 2);
    PutLE(h, height, 2);
    h.push_back(0);
    for (int n = 0; n < columns * rows; ++n) {
        PutLE(h, static_cast<uint32_t>(n * 16), 2);      // left
        PutLE(h, static_cast<uint32_t>(n * 8), 2);       // top
        PutLE(h, static_cast<uint32_t>(n * 16 + 15), 2); // right
        PutLE(h, static_cast<uint32_t>(n * 8 + 7), 2);   // bottom
        PutLE(h, static_cast<uint32_t>(1000 + n), 4);    // data offset
        PutLE(h, 0, 4);
    }
    return h;
}

Bytes HeadSignature(uint32_t sampleLength, const Bytes& signature)
{
    Bytes h{0x9C};
    PutLE(h, sampleLength, 3);
    PutLE(h, static_cast<uint32_t>(signature.size()), 2);
    h.push_back(0);
    h.push_back(1);
    h.insert(h.end(), signature.begin(), signature.end());
    return h;
}

// Seconds and minutes take 6 bits each, hour and day 5 each, month 4 and the year since 2000 the
// top 6, which allows 2000 to 2063. For example, 2024-01-02 03:04:05 packs to 0x60443105.
uint32_t PackTime(int year, int month, int day, int hour, int minute, int second)
{
    return static_cast<uint32_t>(second) | (static_cast<uint32_t>(minute) << 6) |
           (static_cast<uint32_t>(hour) << 12) | (static_cast<uint32_t>(day) << 17) |
           (static_cast<uint32_t>(month) << 22) | (static_cast<uint32_t>(year - 2000) << 26);
}

// Adds little-endian 32-bit words with wraparound; a short last word is filled up with zeros. The
// bytes 01 00 00 00 02 give 1 + 2 = 3.
uint32_t Sum32(const Bytes& data)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < data.size(); i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4 && i + k < data.size(); ++k)
            word |= static_cast<uint32_t>(data[i + k]) << (8 * k);
        sum += word;
    }
    return sum;
}

uint32_t Crc32(const Bytes& data)
{
    return static_cast<uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size())));
}

Bytes Watermark(const char magic[4], const Bytes& data)
{
    Bytes out(magic, magic + 4);
    PutLE(out, Crc32(data), 4);
    PutLE(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

Bytes OpensslEncrypt(const Bytes& key, const Bytes& plain)
{
    // These are writable arrays because mkstemp replaces the X's in place with the name it chose.
    char inPath[] = "/tmp/parser-aes-in-XXXXXX";
    char outPath[] = "/tmp/parser-aes-out-XXXXXX";
    const int inFd = mkstemp(inPath);
    const int outFd = mkstemp(outPath);
    if (inFd < 0 || outFd < 0)
        throw std::runtime_error("mkstemp failed");
    close(outFd);
    if (write(inFd, plain.data(), plain.size()) != static_cast<ssize_t>(plain.size()))
        throw std::runtime_error("write failed");
    close(inFd);
    std::string hex;
    char digits[3];
    for (uint8_t b : key) {
        std::snprintf(digits, sizeof(digits), "%02x", b);
        hex += digits;
    }
    const std::string cipher = "aes-" + std::to_string(key.size() * 8) + "-ecb";
    // With padding off, openssl fails on input that isn't a multiple of 16 bytes, and that ends in
    // the exception below.
    const std::string command = "openssl enc -" + cipher + " -nopad -K " + hex + " -in " + inPath + " -out " + outPath;
    const int rc = std::system(command.c_str());
    std::ifstream in(outPath, std::ios::binary);
    Bytes out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Both files are removed before the exit code is checked, so a failed command leaves none
    // behind.
    unlink(inPath);
    unlink(outPath);
    if (rc != 0)
        throw std::runtime_error("openssl enc failed");
    return out;
}

Bytes Concat(const std::vector<Bytes>& parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Pattern(size_t length, uint8_t seed)
{
    Bytes out(length);
    // The factor is odd and seed + 1 lies between 1 and 256, so the start value can't be 0, a
    // state the shifts below would never leave. Equal seeds give equal bytes, and a shorter
    // pattern is the start of a longer one.
    uint32_t x = 0x9E3779B9u * (seed + 1u);
    for (size_t i = 0; i < length; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = static_cast<uint8_t>(x);
    }
    return out;
}

} // namespace ParserTest
