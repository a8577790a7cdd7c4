#include "Utils/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <cstring>

namespace Velkor {
namespace Utils {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Length of the leading run of alphabet characters: the part that decodes.
long long alphabetRun(const char* text)
{
    if (text == nullptr)
        return 0;
    return static_cast<long long>(std::strspn(text, kAlphabet));
}

} // namespace

int base64EncodeLen(int len)
{
    if (len < 0)
        return -1;
    const long long room = (static_cast<long long>(len) + 2) / 3 * 4 + 1;
    return room > INT_MAX ? -1 : static_cast<int>(room);
}

int base64Encode(char* out, const char* data, int len)
{
    if (out == nullptr || base64EncodeLen(len) < 0)
        return 0;
    if (data == nullptr && len > 0) {
        out[0] = '\0';
        return 0;
    }
    if (len == 0) {
        out[0] = '\0';
        return 1;
    }
    // Writes full groups, the padded last group and the terminating zero.
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out),
                                        reinterpret_cast<const unsigned char*>(data), len);
    return written + 1;
}

int base64DecodeLen(const char* text)
{
    const long long room = (alphabetRun(text) + 3) / 4 * 3 + 1;
    return room > INT_MAX ? -1 : static_cast<int>(room);
}

int base64Decode(char* out, const char* text)
{
    if (out == nullptr)
        return 0;
    const long long run = alphabetRun(text);
    if (run > INT_MAX) {
        out[0] = '\0';
        return 0;
    }
    const int whole = static_cast<int>(run) / 4 * 4;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(out);
    // Only alphabet characters reach the decoder, so it cannot fail or pad.
    int count = whole > 0 ? EVP_DecodeBlock(bytes, reinterpret_cast<const unsigned char*>(text), whole) : 0;

    // A last group of two or three characters carries one or two bytes; fill
    // it with zero-valued characters so the decoder sees a whole group.
    const int rest = static_cast<int>(run) - whole;
    if (rest >= 2) {
        unsigned char group[4] = {'A', 'A', 'A', 'A'};
        std::memcpy(group, text + whole, static_cast<size_t>(rest));
        unsigned char decoded[3];
        EVP_DecodeBlock(decoded, group, 4);
        std::memcpy(bytes + count, decoded, static_cast<size_t>(rest - 1));
        count += rest - 1;
    }
    out[count] = '\0';
    return count;
}

} // namespace Utils
} // namespace Velkor
