#pragma once
// Builds QXAV and ZIRU frames byte by byte from the frame layout: header with
// its checksum, extension heads, body and trailer. Tests use it to make
// streams with every kind of head, damaged frames and enciphered bodies.

#include <cstdint>
#include <string>
#include <vector>

namespace ParserTest {

using Bytes = std::vector<uint8_t>;

struct QxavFrame {
    uint8_t type = 0xFD;     // frame type byte
    uint8_t sub = 0;         // sub byte
    uint32_t seq = 0;
    uint32_t packedTime = 0; // packed date and time
    uint16_t timeStamp = 0;
    Bytes heads;             // extension heads, already laid out
    Bytes body;
    bool ziru = false;       // "ZIRU"/"ziru" magics instead of "QXAV"/"qxav"
};

Bytes BuildFrame(const QxavFrame& frame);

// Extension heads.
Bytes Head(std::initializer_list<uint8_t> bytes);
Bytes HeadVideo(uint8_t encodeByte, uint8_t rate);                 // 0x81
Bytes HeadSize(uint8_t interlace, uint16_t width, uint16_t height); // 0x80 (size / 8)
Bytes HeadAudio(uint8_t channels, uint8_t encode, uint8_t rateIndex); // 0x83
Bytes HeadCheck(uint8_t kind, uint32_t value);                      // 0x88
Bytes HeadCipher(uint8_t code, uint16_t offset, uint32_t length);  // 0x95
Bytes HeadSlices(uint8_t columns, uint8_t rows, uint16_t width, uint16_t height); // 0x99 with blocks
Bytes HeadSignature(uint32_t sampleLength, const Bytes& signature); // 0x9C

uint32_t PackTime(int year, int month, int day, int hour, int minute, int second);
uint32_t Sum32(const Bytes& data);
uint32_t Crc32(const Bytes& data);
Bytes Watermark(const char magic[4], const Bytes& data);

// Enciphers whole 16-byte blocks with the openssl command-line tool
// (AES-128/192/256 by key size, ECB, no padding).
Bytes OpensslEncrypt(const Bytes& key, const Bytes& plain);

Bytes Concat(const std::vector<Bytes>& parts);
Bytes Pattern(size_t length, uint8_t seed);

} // namespace ParserTest
