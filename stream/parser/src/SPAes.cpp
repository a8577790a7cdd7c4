#include "SPAes.h"

#include <cstring>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace Velkor {
namespace StreamParser {

CSPAes::CSPAes() = default;

CSPAes::~CSPAes()
{
    OPENSSL_cleanse(m_key, sizeof(m_key));
}

bool CSPAes::SetKey(const unsigned char* key, unsigned int length)
{
    if (!key || length == 0 || length >= 64 || (length % 2 == 1 && length != 1))
        return false;
    OPENSSL_cleanse(m_key, sizeof(m_key));
    m_keyLength = 0;
    if (length != 16 && length != 24 && length != 32)
        return false;
    std::memcpy(m_key, key, length);
    m_keyLength = length;
    return true;
}

bool CSPAes::Run(bool encrypt, const unsigned char* src, unsigned int length, unsigned char* dst)
{
    const EVP_CIPHER* cipher = m_keyLength == 16   ? EVP_aes_128_ecb()
                               : m_keyLength == 24 ? EVP_aes_192_ecb()
                                                   : EVP_aes_256_ecb();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return false;
    int produced = 0;
    bool ok = EVP_CipherInit_ex(ctx, cipher, nullptr, m_key, nullptr, encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
              EVP_CipherUpdate(ctx, dst, &produced, src, static_cast<int>(length)) == 1 &&
              produced == static_cast<int>(length);
    EVP_CIPHER_CTX_free(ctx);
    return ok;
}

bool CSPAes::Encrypt(const unsigned char* src, unsigned int length, unsigned char* dst, unsigned int& dstLength)
{
    const unsigned int whole = length & ~15u;
    if (length < 16 || !src || !dst || dstLength < whole || !HaveKey())
        return false;
    if (!Run(true, src, whole, dst))
        return false;
    dstLength = whole;
    return true;
}

bool CSPAes::Decrypt(const unsigned char* src, unsigned int length, unsigned char* dst, unsigned int& dstLength)
{
    const unsigned int whole = length & ~15u;
    if (!src || !dst || dstLength < whole || !HaveKey())
        return false;
    if (whole > 0 && !Run(false, src, whole, dst))
        return false;
    dstLength = whole;
    return true;
}

unsigned int CSPVerify::GetCRC32(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    return static_cast<unsigned int>(crc32(0L, data, static_cast<uInt>(length)));
}

unsigned int CSPVerify::GetSum32(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    unsigned int sum = 0;
    int i = 0;
    for (; i + 4 <= length; i += 4)
        sum += static_cast<unsigned int>(data[i]) | (static_cast<unsigned int>(data[i + 1]) << 8) |
               (static_cast<unsigned int>(data[i + 2]) << 16) | (static_cast<unsigned int>(data[i + 3]) << 24);
    unsigned int last = 0;
    for (int shift = 0; i < length; ++i, shift += 8)
        last |= static_cast<unsigned int>(data[i]) << shift;
    return sum + last;
}

unsigned char CSPVerify::GetSum8(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    unsigned char sum = 0;
    for (int i = 0; i < length; ++i)
        sum = static_cast<unsigned char>(sum + data[i]);
    return sum;
}

unsigned int CSPVerify::GetXor32(const unsigned char* data, int length)
{
    // A single byte gives 0, not the byte: writers of the data check rely on it.
    if (!data || length < 2)
        return 0;
    unsigned char x = 0;
    for (int i = 0; i < length; ++i)
        x ^= data[i];
    return x;
}

} // namespace StreamParser
} // namespace Velkor
