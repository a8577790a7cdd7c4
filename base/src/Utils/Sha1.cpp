// The low-level digest interface keeps the whole context inside the object, so
// hashing never allocates; the EVP interface cannot promise that.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "Utils/Sha1.h"

#include <openssl/sha.h>

#include <climits>
#include <cstring>

#include "HexText.h"
#include "Infra/Error.h"

namespace Velkor {
namespace Utils {

static_assert(CSha1::Sha1HashSize == SHA_DIGEST_LENGTH, "SHA-1 digest size");

namespace {

// The digest steps take the length as int; longer inputs arrive in pieces.
void SHA1Init(SHA_CTX* context)
{
    SHA1_Init(context);
}

void SHA1Update(SHA_CTX* context, const unsigned char* data, int len)
{
    SHA1_Update(context, data, static_cast<size_t>(len));
}

void SHA1Final(SHA_CTX* context, unsigned char* digest)
{
    SHA1_Final(digest, context);
}

} // namespace

struct CSha1::Context {
    SHA_CTX state;
    unsigned char digest[SHA_DIGEST_LENGTH];
    bool finished;
};

CSha1::CSha1() : m_context(new Context)
{
    SHA1Init(&m_context->state);
    m_context->finished = false;
}

CSha1::~CSha1() = default;

void CSha1::update(const unsigned char* data, unsigned long len)
{
    if (data == nullptr || len == 0)
        return;
    if (m_context->finished) {
        SHA1Init(&m_context->state);
        m_context->finished = false;
    }
    while (len > 0) {
        const unsigned long piece = len > INT_MAX ? INT_MAX : len;
        SHA1Update(&m_context->state, data, static_cast<int>(piece));
        data += piece;
        len -= piece;
    }
}

void CSha1::finish()
{
    if (m_context->finished)
        return;
    SHA1Final(&m_context->state, m_context->digest);
    m_context->finished = true;
}

void CSha1::final(unsigned char* hash, size_t len)
{
    INFRA_ASSERT(hash != NULL && len >= Sha1HashSize);
    finish();
    std::memcpy(hash, m_context->digest, Sha1HashSize);
}

void CSha1::hex(char* str, size_t len)
{
    INFRA_ASSERT(str != NULL && len >= Sha1HexLength);
    finish();
    Detail::writeHexText(m_context->digest, Sha1HashSize, str);
    if (len > Sha1HexLength)
        str[Sha1HexLength] = '\0';
}

} // namespace Utils
} // namespace Velkor
