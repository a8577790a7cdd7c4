#include "manager/PublicKey.h"

#include <atomic>

namespace {
std::atomic<CPublicKey::Source> g_source{nullptr};
} // namespace

int CPublicKey::GetEncryptInfo(long loginHandle, std::string& modulus, std::string& exponent, unsigned int& ability,
                               int waitTime)
{
    const Source source = g_source;
    return source ? source(loginHandle, modulus, exponent, ability, waitTime) : -1;
}

void CPublicKey::SetSource(Source source)
{
    g_source = source;
}
