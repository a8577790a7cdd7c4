#include "Utils/Ipv6Text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "CheckedText.h"

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void buildMask(int prefix, unsigned char* mask)
{
    memset(mask, 0, 16);
    for (int i = 0; i < 16 && prefix > 0; ++i, prefix -= 8)
        mask[i] = static_cast<unsigned char>(prefix >= 8 ? 0xFF : 0xFF << (8 - prefix));
}

int prefixOf(const unsigned char* mask)
{
    int prefix = 0;
    int i = 0;
    for (; i < 16 && mask[i] == 0xFF; ++i) prefix += 8;
    if (i < 16)
        for (unsigned char bits = mask[i]; bits & 0x80; bits = static_cast<unsigned char>(bits << 1)) ++prefix;
    return prefix;
}

} // namespace

bool ParseFromString(const char* text, char* address, char* mask)
{
    if (!text || !address) return false;
    auto* out = reinterpret_cast<unsigned char*>(address);
    memset(out, 0, 16);
    std::string copy(text);
    const size_t slash = copy.find('/');
    if (slash != std::string::npos) {
        if (mask) {
            const int prefix = CheckedText::IntOf(copy.c_str() + slash + 1);
            if (prefix < 0 || prefix > 128) return false;
            buildMask(prefix, reinterpret_cast<unsigned char*>(mask));
        }
        copy.resize(slash);
    }
    _strlwr(&copy[0]);

    int written = 0;      // bytes written so far
    int compressAt = -1;  // output position of "::"
    size_t at = 0;
    for (;;) {
        const size_t colon = copy.find(':', at);
        const size_t end = colon == std::string::npos ? copy.size() : colon;
        const size_t length = end - at;
        if (length >= 5) return false;
        if (length > 0) {
            unsigned int value = 0;
            for (size_t i = at; i < end; ++i) {
                const int digit = hexDigit(copy[i]);
                if (digit < 0) return false;
                value = value << 4 | static_cast<unsigned int>(digit);
            }
            if (written >= 16) return false; // a ninth group
            out[written++] = static_cast<unsigned char>(value >> 8);
            out[written++] = static_cast<unsigned char>(value & 0xFF);
        }
        if (colon == std::string::npos) break;
        if (colon + 1 < copy.size() && copy[colon + 1] == ':') {
            if (compressAt >= 0) return false;
            compressAt = written;
            at = colon + 2;
        } else {
            at = colon + 1;
        }
    }
    if (compressAt < 0) return written == 16;
    const int tail = written - compressAt;
    memmove(out + 16 - tail, out + compressAt, static_cast<size_t>(tail));
    memset(out + compressAt, 0, static_cast<size_t>(16 - tail - compressAt));
    return true;
}

bool ParseToString(const char* address, const char* mask, char* out, int size)
{
    if (!out) return false;
    if (size > 0) memset(out, 0, static_cast<size_t>(size));
    if (!address) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(address);
    std::string groups[8];
    for (int i = 0; i < 8; ++i) {
        char group[5];
        snprintf(group, sizeof group, "%02x%02x", bytes[2 * i], bytes[2 * i + 1]);
        groups[i] = group;
    }
    const std::string suffix =
        mask ? "/" + std::to_string(prefixOf(reinterpret_cast<const unsigned char*>(mask))) : std::string();

    int first = -1;
    for (int i = 0; i < 7 && first < 0; ++i)
        if (groups[i] == "0000") first = i;
    int last = first;
    if (first >= 0) {
        while (last + 1 <= 6 && groups[last + 1] == "0000") ++last;
        if (last + 1 == 7 && groups[7] == "0000") last = 7;
    }
    std::string text;
    for (int i = 0; i < 8; ++i) {
        if (first >= 0 && i >= first && i <= last) {
            if (i == first) text += first == 0 ? "::" : ":";
            continue;
        }
        text += groups[i];
        if (i < 7) text += ':';
    }
    text += suffix;
    if (static_cast<int>(text.size()) >= size) {
        if (size > 0) memset(out, 0, static_cast<size_t>(size));
        return false;
    }
    memcpy(out, text.data(), text.size());
    return true;
}
