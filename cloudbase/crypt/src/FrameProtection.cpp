#include "KQCommon/FrameProtection.h"

#include <zlib.h>

#include <cctype>
#include <cstring>

#include "Utils/Base64.h"
#include "Utils/Md5.h"
#include "Utils/StreamKeyCheck.h"

namespace Velkor {
namespace KQCommon {

namespace {

const std::map<int, int>& extTable() {
    static const std::map<int, int> table = [] {
        std::map<int, int> t;
        generateMap(t);
        return t;
    }();
    return table;
}

std::string md5Hex(const std::string& text) {
    Utils::CMd5 md5;
    md5.update(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned long>(text.size()));
    char hex[32];
    md5.hex(hex);
    return std::string(hex, 32);
}

std::string base64First16(const std::string& bytes) {
    std::string text(static_cast<size_t>(Utils::base64EncodeLen(static_cast<int>(bytes.size()))), '\0');
    Utils::base64Encode(&text[0], bytes.data(), static_cast<int>(bytes.size()));
    return text.substr(0, 16);
}

uint32_t readLe32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

uint32_t GetCRC32(const unsigned char* data, int len) {
    if (data == nullptr || len <= 0)
        return 0;
    return static_cast<uint32_t>(crc32(0L, data, static_cast<uInt>(len)));
}

uint32_t GetSum32(const unsigned char* data, int len) {
    if (data == nullptr || len <= 0)
        return 0;
    uint32_t sum = 0;
    const int words = len / 4;
    for (int i = 0; i < words; ++i)
        sum += readLe32(data + 4 * i);
    uint32_t last = 0;
    for (int i = len % 4 - 1; i >= 0; --i)
        last = last << 8 | data[4 * words + i];
    return sum + last;
}

uint32_t GetXor32(const unsigned char* data, int len) {
    if (data == nullptr || len < 2)
        return 0;
    uint32_t value = 0;
    for (int i = 0; i < len; ++i)
        value ^= data[i];
    return value;
}

uint32_t bodyChecksum(int kind, const unsigned char* data, int len) {
    switch (kind) {
    case 0: return GetSum32(data, len);
    case 1: return GetXor32(data, len);
    case 2: return GetCRC32(data, len);
    default: return 0;
    }
}

void generateMap(std::map<int, int>& table) {
    static const int rows[][2] = {{0x80, 4}, {0x81, 4}, {0x82, 8}, {0x83, 4}, {0x84, 8}, {0x85, 4}, {0x88, 8},
                                  {0x89, 4}, {0x8A, 8}, {0x90, 8}, {0x91, 8}, {0x92, 8}, {0x93, 8}, {0x94, 4},
                                  {0x95, 8}, {0x96, 4}, {0x97, 8}, {0x98, 4}, {0x99, 8}, {0x9A, 8}, {0x9B, 8},
                                  {0x9C, 8}, {0xB0, 8}, {0xB1, 4}, {0xB2, 4}, {0xB3, 8}};
    for (const auto& row : rows)
        table.insert({row[0], row[1]});
}

const unsigned char* findExtHead(const unsigned char* frame, int len, int type) {
    if (frame == nullptr || len < kQxavHeaderLen || std::memcmp(frame, "QXAV", 4) != 0)
        return nullptr;
    // The area is cut to what the buffer holds before the tail.
    int end = kQxavHeaderLen + frame[22];
    if (end > len - kQxavTailLen)
        end = len - kQxavTailLen;
    const std::map<int, int>& table = extTable();
    for (int at = kQxavHeaderLen; at < end;) {
        const auto row = table.find(frame[at]);
        if (row == table.end()) {
            at += 4;
            continue;
        }
        if (row->first == type)
            return at + row->second <= end ? frame + at : nullptr;
        at += row->second;
    }
    return nullptr;
}

unsigned char* findExtHead(unsigned char* frame, int len, int type) {
    return const_cast<unsigned char*>(findExtHead(static_cast<const unsigned char*>(frame), len, type));
}

int ToUpperCase(char* text, int len) {
    for (int i = 0; text != nullptr && i < len; ++i)
        text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    return len;
}

std::string saltedStreamKey(const std::string& keyText) {
    return base64First16(md5Hex("XQ:" + keyText) + "MORV8QT");
}

std::string doubleDigestKey(const std::string& keyText) {
    return base64First16(md5Hex("XQ:" + md5Hex(keyText.substr(0, 127))));
}

uint32_t keyCheckValue(const std::string& key16, unsigned char checkByte1, unsigned char checkByte2) {
    std::string text;
    if (!key16.empty()) {
        text = md5Hex(key16);
        ToUpperCase(&text[0], static_cast<int>(text.size()));
    }
    text.append(reinterpret_cast<const char*>(Utils::kStreamKeyCheckTag), sizeof(Utils::kStreamKeyCheckTag));
    text.push_back(static_cast<char>(checkByte1));
    text.push_back(static_cast<char>(checkByte2));
    return GetCRC32(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

bool keyCheckHeadMatches(const unsigned char* head, const std::string& key16) {
    const uint32_t expected = uint32_t(head[6] | head[7] << 8) << 16 | uint32_t(head[2] | head[3] << 8);
    return keyCheckValue(key16, head[4], head[5]) == expected;
}

}  // namespace KQCommon
}  // namespace Velkor
