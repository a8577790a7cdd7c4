#pragma once
// Protection of QXAV frames (all multi-byte fields little-endian):
//   bytes 0-3 "QXAV", 12-15 frame length, 22 extension length, 23 header sum,
//   24.. extension heads, then the body, then the 8-byte tail "qxav" + length.
// Three extension heads carry the protection: 0x88 a body checksum, 0x95 the
// encrypted region, 0xB3 a check value of the key. Two key derivations turn
// the camera's key text into 16-character AES-128 keys.
#include <cstdint>
#include <map>
#include <string>

namespace Velkor {
namespace KQCommon {

constexpr int kQxavHeaderLen = 24;
constexpr int kQxavTailLen = 8;
constexpr int kQxavMinFrameLen = kQxavHeaderLen + kQxavTailLen;
constexpr int kExtChecksum = 0x88;
constexpr int kExtEncrypt = 0x95;
constexpr int kExtKeyCheck = 0xB3;

uint32_t GetCRC32(const unsigned char* data, int len);
uint32_t GetSum32(const unsigned char* data, int len);
uint32_t GetXor32(const unsigned char* data, int len);
// The checksum of the given kind (0 sum, 1 exclusive-or, 2 CRC-32; others 0).
uint32_t bodyChecksum(int kind, const unsigned char* data, int len);

// Every known extension head type with its length.
void generateMap(std::map<int, int>& table);
// The first extension head of `type` inside the frame's extension area, or
// null. The walk never leaves the first `len` bytes and never answers a head
// that does not fit whole inside the area.
unsigned char* findExtHead(unsigned char* frame, int len, int type);
const unsigned char* findExtHead(const unsigned char* frame, int len, int type);

int ToUpperCase(char* text, int len);

// The key of cloud streams and of frames encrypted by CEncrypter.
std::string saltedStreamKey(const std::string& keyText);
// The key of cloud pictures and downloaded cloud recordings; only the first
// 127 characters of the key text count.
std::string doubleDigestKey(const std::string& keyText);
// CRC-32 of the key's upper-case MD5 text, the tag "QXAV" and the two check
// bytes; an empty key leaves the MD5 text out.
uint32_t keyCheckValue(const std::string& key16, unsigned char checkByte1, unsigned char checkByte2);
// Whether the 8-byte key-check head belongs to the key.
bool keyCheckHeadMatches(const unsigned char* head, const std::string& key16);

}  // namespace KQCommon
}  // namespace Velkor
