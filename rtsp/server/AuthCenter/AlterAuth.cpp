/*
 * Offers Digest and Basic authentication side by side and hands each call on to the scheme
 * concerned. Request data and the channel switch go to both modules, while a client's answer goes
 * to the one scheme its text names. m_answered keeps that choice, so a later reChallenge reaches
 * the module that took the answer.
 */
#include "AuthSchemes.h"

#include "../Rtsp/Server/ServerLog.h"

#include <strings.h>

#define RUVLOG_PATH "AuthCenter/AlterAuth"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kMaxEntries = 3;
} // namespace

CAlterAuth::CAlterAuth(int accountType)
    : CAuthModule(accountType), m_basic(new CBasicAuth(accountType)), m_digest(new CDigestAuth(accountType))
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create CAlterAuth Module\n");
}

CAlterAuth::~CAlterAuth()
{
    m_basic->destroy();
    m_digest->destroy();
}

int CAlterAuth::checkAuth(authTypeInfo* entries, int& count)
{
    int filled = 0;
    // Digest first: a client that can answers with the stronger scheme.
    for (IAuthModule* module : {static_cast<IAuthModule*>(m_digest), static_cast<IAuthModule*>(m_basic)}) {
        // Room is passed in and the number used comes back: if Digest reports 1, Basic starts at
        // entries + 1 with room for 2.
        int room = kMaxEntries - filled;
        if (entries != nullptr && room > 0) {
            module->checkAuth(entries + filled, room);
            filled += room;
        }
    }
    count = filled;
    return 1;
}

int CAlterAuth::challenge(const std::string& authDetail, std::string clientIp)
{
    if (strcasestr(authDetail.c_str(), "Basic") != nullptr) {
        m_answered = 1;
        return m_basic->challenge(authDetail, clientIp);
    }
    if (strcasestr(authDetail.c_str(), "Digest") != nullptr) {
        m_answered = 2;
        return m_digest->challenge(authDetail, clientIp);
    }
    // The detail is the client's credential text: never logged as it stands.
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "authDetail valid: %s \n", "***");
    // Forgets the earlier scheme, so reChallenge answers 1 (ask again) instead of repeating an
    // older check.
    m_answered = 0;
    return 1;
}

int CAlterAuth::parseAuthInfo(const char* request, int len)
{
    // Both parse the request because the scheme is only chosen in challenge; their results are
    // dropped.
    m_basic->parseAuthInfo(request, len);
    m_digest->parseAuthInfo(request, len);
    return 0;
}

void CAlterAuth::setChannelAuth(bool on)
{
    m_basic->setChannelAuth(on);
    m_digest->setChannelAuth(on);
}

int CAlterAuth::reChallenge()
{
    return m_answered == 1 ? m_basic->reChallenge() : m_answered == 2 ? m_digest->reChallenge() : 1;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
