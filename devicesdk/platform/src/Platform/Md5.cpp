/*
 * Computes MD5 digests through OpenSSL's EVP interface and converts Base64 text. CMd5 collects
 * data through update, and final or hex reads the digest, which is kept: reading it again gives
 * the same bytes, and the next non-empty update starts a new message. The Base64 functions share
 * no state and write to buffers that the caller sizes with the matching length functions.
 */
#include "Platform/Md5.h"
#include "Infra/ConsoleLog.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace DuzAde {
namespace Utils {

namespace {

// Unlike assert, this check stays in builds that define NDEBUG.
void requirePointer(const void* pointer, const char* expression)
{
    if (pointer) return;
    Velkor::Infra::printDiagnostic(1, "../Platform/Md5: assertion failed: %s\n", expression);
    abort();
}

} // namespace

struct CMd5::Context {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    unsigned char digest[16] = {};
    bool finished = false;
};

CMd5::CMd5() : m_context(new Context)
{
    init();
}

CMd5::~CMd5()
{
    EVP_MD_CTX_free(m_context->md);
    delete m_context;
}

void CMd5::init()
{
    EVP_DigestInit_ex(m_context->md, EVP_md5(), nullptr);
    memset(m_context->digest, 0, sizeof m_context->digest);
    m_context->finished = false;
}

void CMd5::update(const unsigned char* data, unsigned long length)
{
    if (!data || length == 0) return;
    // A finalised EVP context takes no more data until it is initialised again.
    if (m_context->finished) init();
    EVP_DigestUpdate(m_context->md, data, static_cast<unsigned int>(length));
}

void CMd5::final(unsigned char* digest)
{
    requirePointer(digest, "digest != NULL");
    if (!m_context->finished) {
        unsigned int size = 0;
        EVP_DigestFinal_ex(m_context->md, m_context->digest, &size);
        m_context->finished = true;
    }
    memcpy(digest, m_context->digest, 16);
}

// Writes exactly 32 lowercase characters and no terminator, so the caller must add one to use the
// result as a string.
void CMd5::hex(char* hash)
{
    requirePointer(hash, "hash != NULL");
    unsigned char digest[16];
    final(digest);
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        hash[2 * i] = digits[digest[i] >> 4];
        hash[2 * i + 1] = digits[digest[i] & 0xF];
    }
}

namespace {

// 64 marks what is outside the alphabet, including '=' and the terminator; this is what stops
// leadingAlphabet.
int alphabetValue(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return 64;
}

int leadingAlphabet(const char* text)
{
    int k = 0;
    while (alphabetValue(static_cast<unsigned char>(text[k])) < 64) ++k;
    return k;
}

} // namespace

// Includes the terminator: 4 bytes of data need (4 + 2) / 3 * 4 + 1 = 9.
int base64EncodeLen(int length)
{
    return (length + 2) / 3 * 4 + 1;
}

// The returned count includes the terminator, so empty input gives 1.
int base64Encode(char* out, const char* data, int length)
{
    const int written =
        length > 0 ? EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out), reinterpret_cast<const unsigned char*>(data), length)
                   : 0;
    out[written] = '\0';
    return written + 1;
}

// An upper bound: "QUI=" has 3 leading characters and gives 4, though its 2 bytes and terminator
// need 3.
int base64DecodeLen(const char* text)
{
    return (leadingAlphabet(text) + 3) / 4 * 3 + 1;
}

int base64Decode(char* out, const char* text)
{
    const int k = leadingAlphabet(text);
    int written = 0;
    for (int at = 0; at < k; at += 4) {
        const int group = k - at < 4 ? k - at : 4;
        // Missing characters count as zero bits: "QUI" gives 16, 20, 8 and 0, packed as 0x414200,
        // whose first two bytes are "AB".
        unsigned int bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = bits << 6 | (i < group ? static_cast<unsigned>(alphabetValue(static_cast<unsigned char>(text[at + i]))) : 0u);
        const int bytes = group - 1; // 4 characters give 3 bytes, 3 give 2, 2 give 1, 1 gives none
        for (int i = 0; i < bytes; ++i) out[written++] = static_cast<char>((bits >> (16 - 8 * i)) & 0xFF);
    }
    out[written] = '\0';
    return written;
}

} // namespace Utils
} // namespace DuzAde
