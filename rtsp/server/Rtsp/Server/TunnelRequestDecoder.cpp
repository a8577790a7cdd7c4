#include "TunnelRequestDecoder.h"

#include "Utils/Base64.h"

namespace Velkor {
namespace StreamApp {

namespace {
const size_t kGroup = 4;
} // namespace

bool CTunnelRequestDecoder::append(const char* data, size_t len)
{
    if (data == nullptr) {
        return false;
    }
    for (size_t i = 0; i < len; ++i) {
        if (data[i] != '\r' && data[i] != '\n') {
            m_pending += data[i];
        }
    }
    // Group by group: a client may pad each request and send the next one
    // in the same read, and the decoder stops at padding.
    std::string decoded;
    size_t at = 0;
    for (; at + kGroup <= m_pending.size(); at += kGroup) {
        char bytes[kGroup] = {};
        const int n = Utils::base64Decode(bytes, m_pending.substr(at, kGroup).c_str());
        decoded.append(bytes, size_t(n > 0 ? n : 0));
    }
    m_pending.erase(0, at);
    if (m_decoded.size() + decoded.size() >= kCapacity || m_pending.size() >= kCapacity) {
        return false;
    }
    m_decoded += decoded;
    return true;
}

bool CTunnelRequestDecoder::next(std::string& request)
{
    const size_t end = m_decoded.find("\r\n\r\n");
    if (end == std::string::npos) {
        return false;
    }
    request = m_decoded.substr(0, end + 4);
    m_decoded.erase(0, end + 4);
    return true;
}

} // namespace StreamApp
} // namespace Velkor
