/*
 * Keeps the backtalk decryption keys of the process in one map by source id, and builds the MIKEY
 * key-management text. Storing, fetching and erasing a key all hold m_mutex, and key bytes are
 * wiped before they are replaced or dropped.
 */
#include "QXEncryptHelper.h"

#include "../Rtsp/Server/ServerLog.h"

#include <cstring>
#include <openssl/crypto.h>

#define RUVLOG_PATH "StreamSource/QXEncryptHelper"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
} // namespace

CQXEncryptHelper* CQXEncryptHelper::instance()
{
    // Never destroyed: a stream ending while the process exits still erases its key.
    static CQXEncryptHelper* const helper = new CQXEncryptHelper();
    return helper;
}

int CQXEncryptHelper::updateBacktalkDecryptInfo(const char* srcId, const unsigned char* key, int length)
{
    if (srcId == nullptr || key == nullptr || length < 0 || length > kKeyRoom) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "lower tek buffer size, need:%d actual:%d\n", length, int(kKeyRoom));
        return -1;
    }
    Infra::CGuard guard(m_mutex);
    DecryptInfo& info = m_keys[srcId];
    // Wipes the whole buffer first, so a shorter key leaves no tail of the longer one it replaces.
    OPENSSL_cleanse(info.key, sizeof info.key);
    std::memcpy(info.key, key, size_t(length));
    info.length = length;
    return 0;
}

int CQXEncryptHelper::getBacktalkDecryptInfo(const char* srcId, unsigned char* key, int& length)
{
    Infra::CGuard guard(m_mutex);
    const auto at = srcId != nullptr ? m_keys.find(srcId) : m_keys.end();
    if (at == m_keys.end()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "can find srcid:%s for encrypt helper!\n", srcId != nullptr ? srcId : "");
        return -1;
    }
    // The caller's room must be larger than the key, not equal: a 16-byte key needs a length of at
    // least 17. On success length becomes the key's size.
    if (key == nullptr || length <= at->second.length) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "lower tek buffer size, need:%d actual:%d\n", at->second.length, length);
        return -1;
    }
    std::memcpy(key, at->second.key, size_t(at->second.length));
    length = at->second.length;
    return 0;
}

// Erases only if the stored key is still the one given, so a stream that ends late does not remove
// a newer key under the same id.
void CQXEncryptHelper::eraseBacktalkDecryptInfo(const char* srcId, const unsigned char* key, int length)
{
    Infra::CGuard guard(m_mutex);
    const auto at = m_keys.find(srcId);
    if (at == m_keys.end() || at->second.length != length ||
        CRYPTO_memcmp(at->second.key, key, size_t(length)) != 0)
        return;
    OPENSSL_cleanse(at->second.key, sizeof at->second.key);
    m_keys.erase(at);
}

} // namespace StreamApp
} // namespace Velkor

#include "StreamRuv/Mikey.h"

namespace Velkor {
namespace StreamApp {

// The return value names the step that failed; keyMgmt is changed only on success.
MikeyStep buildKeyMgmt(StreamRuv::CMikey& mikey, const std::string& psk, const unsigned* senders, int count,
                       std::string& keyMgmt)
{
    if (mikey.setMikeyConfig(0, psk.data(), int(psk.size())) < 0)
        return MikeyConfigFailed;
    for (int i = 0; i < count; ++i)
        if (mikey.addSender(senders[i]) < 0)
            return MikeySenderFailed;
    char text[1024] = "mikey ";
    // The prefix takes 6 characters, leaving 1018 of 1024 for the message, which starts over the
    // prefix's terminating null.
    int length = sizeof text - 6;
    if (mikey.initiatorCreateMessage(text + 6, length) < 0)
        return MikeyMessageFailed;
    keyMgmt = text;
    return MikeyDone;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
