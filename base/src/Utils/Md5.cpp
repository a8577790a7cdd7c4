// The low-level digest interface keeps the whole context inside the object, so
// hashing never allocates; the EVP interface cannot promise that.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "Utils/Md5.h"

#include <openssl/md5.h>

#include <cstring>

#include "HexText.h"
#include "Infra/Error.h"

namespace Velkor {
namespace Utils {

struct CMd5::Context {
    MD5_CTX state;
    unsigned char digest[MD5_DIGEST_LENGTH];
    bool finished;
};

CMd5::CMd5() : m_context(new Context)
{
    init();
}

CMd5::~CMd5() = default;

void CMd5::init()
{
    MD5_Init(&m_context->state);
    m_context->finished = false;
}

void CMd5::update(const unsigned char* data, unsigned long len)
{
    if (data == nullptr || len == 0)
        return;
    if (m_context->finished)
        init();
    MD5_Update(&m_context->state, data, len);
}

void CMd5::finish()
{
    if (m_context->finished)
        return;
    MD5_Final(m_context->digest, &m_context->state);
    m_context->finished = true;
}

void CMd5::final(unsigned char* digest)
{
    INFRA_ASSERT(digest != NULL);
    finish();
    std::memcpy(digest, m_context->digest, MD5_DIGEST_LENGTH);
}

void CMd5::hex(char* hash)
{
    INFRA_ASSERT(hash != NULL);
    finish();
    Detail::writeHexText(m_context->digest, MD5_DIGEST_LENGTH, hash);
}

} // namespace Utils
} // namespace Velkor
