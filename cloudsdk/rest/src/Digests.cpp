// Digests and encodings of the REST client, over libcrypto.
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "KQCommon/HttpWsse.h"
#include "TrelviClient/Common.h"
#include "Utils/Base64.h"
#include "Utils/Md5.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

// Writes each digest byte as two characters, high half first: 0x3A becomes "3A" or "3a" depending
// on the digit table. The output needs 33 bytes, 32 digits plus the terminator.
int md5Hex(const char* text, char* output, const char* digits) {
    if (text == nullptr || output == nullptr)
        return -1;
    unsigned char digest[16];
    MDString(text, digest);
    for (int i = 0; i < 16; ++i) {
        output[2 * i] = digits[digest[i] >> 4];
        output[2 * i + 1] = digits[digest[i] & 15];
    }
    output[32] = '\0';
    return 0;
}

}  // namespace

// Gives the raw 16-byte digest, without a terminator. The length comes from strlen, so hashing
// stops at the first zero byte; empty text is accepted.
int MDString(const char* text, unsigned char* output) {
    if (text == nullptr || output == nullptr)
        return -1;
    Utils::CMd5 md5;
    md5.update(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
    md5.final(output);
    return 0;
}

int common_algorithm_md5(const char* text, char* output) {
    return md5Hex(text, output, "0123456789ABCDEF");
}

int common_algorithm_md5_lowercase(const char* text, char* output) {
    return md5Hex(text, output, "0123456789abcdef");
}

// Writes 20 raw bytes. Unlike the MD5 helpers, it refuses empty input with -1 and leaves the
// output as it was.
int common_algorithm_sha1(const unsigned char* data, int length, unsigned char* output) {
    if (data == nullptr || output == nullptr || length <= 0)
        return -1;
    SHA1(data, static_cast<size_t>(length), output);
    return 0;
}

int common_algorithm_hmacsha1(const unsigned char* data, int length, const unsigned char* key, int key_length,
                              unsigned char* output) {
    unsigned int size = 20;
    // Gives libcrypto a readable address when the key or message is null. It is a single byte, so
    // a null pointer must come with a length of zero.
    static const unsigned char empty = 0;
    HMAC(EVP_sha1(), key != nullptr ? key : &empty, key_length > 0 ? key_length : 0,
         data != nullptr ? data : &empty, length > 0 ? static_cast<size_t>(length) : 0, output, &size);
    return 0;
}

int common_algorithm_base64(const unsigned char* data, int length, char* output) {
    if (data == nullptr || output == nullptr || length <= 0)
        return -1;
    Utils::base64Encode(output, reinterpret_cast<const char*>(data), length);
    return 0;
}

// The UTC text is 20 characters, so the buffer needs 21 bytes. With less room strftime leaves the
// contents unspecified.
void make_datetime(char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return;
    const time_t now = std::time(nullptr);
    tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(buffer, static_cast<size_t>(size), "%Y-%m-%dT%H:%M:%SZ", &utc);
}

// Fills exactly count characters and adds no terminator; a zero or negative count writes nothing.
// A failed draw is retried without limit, so the call returns only once the buffer is full.
void random_buffer(char* buffer, int count) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    int written = 0;
    while (written < count) {
        unsigned char bytes[64];
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            continue;
        // 248 = 4 x 62: bytes above it are dropped so every character is equally likely.
        for (unsigned char byte : bytes)
            if (byte < 248 && written < count)
                buffer[written++] = alphabet[byte % 62];
    }
}

// Both strings must be non-null because strlen reads them. The 20-byte MAC encodes to 28 Base64
// characters, and no capacity is passed, so the caller must size the output.
void hmacsha1_base64(char* output, const char* text, const char* key) {
    unsigned char mac[20];
    common_algorithm_hmacsha1(reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)),
                              reinterpret_cast<const unsigned char*>(key), static_cast<int>(std::strlen(key)), mac);
    common_algorithm_base64(mac, sizeof mac, output);
}

// Null parts count as empty text. Lengths of 200, 20 and 36 add up to 256 and return -1 with the
// output untouched; otherwise at most 28 characters and a terminator are written, so the output
// needs 29 bytes.
int wsse_calc_digest(char* output, const char* nonce, const char* date, const char* password) {
    const std::string n = nonce != nullptr ? nonce : "", d = date != nullptr ? date : "",
                      p = password != nullptr ? password : "";
    // Hashing a cut text would send a digest no server can match.
    if (n.size() + d.size() + p.size() > 255)
        return -1;
    std::snprintf(output, 29, "%s", KQCommon::wssePasswordDigest(n, d, p).c_str());
    return 0;
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
