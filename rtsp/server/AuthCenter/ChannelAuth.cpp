#include "AuthSchemes.h"

#include "StreamApp/UrlParserInfo.h"

#include "Component/ComPtr.h"
#include "Component/Client.h"
#include "Infra/Error.h"
#include "Manager/DeviceComponent.h"

#include "../Rtsp/Server/ServerLog.h"
#include "../Rtsp/Server/UrlMask.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define RUVLOG_PATH "AuthCenter/AuthModule"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kUrlBuffer = 1024;

// "channel=N" right after `from`: N when it fits 16 bits and is followed by
// '&' or the end of the URL, else -1.
int channelAfter(const char* from)
{
    const char* at = strstr(from, "channel=");
    if (at == nullptr) {
        return -1;
    }
    at += strlen("channel=");
    char* end = nullptr;
    const long value = strtol(at, &end, 10);
    if (end == at || value < 0 || value > 0xffff || (*end != '&' && *end != '\0')) {
        return -1;
    }
    return int(value);
}
} // namespace

int CChannelAuth::parseAuthInfo(const char* request, int len)
{
    if (!m_channelAuth) {
        return 0;
    }
    UrlParserInfo info;
    char url[kUrlBuffer] = {};
    const int found = get_url_info(request, url, sizeof(url), info);
    if (found < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get_url_info fail,request=%s \n",
               maskedMessage(std::string(request != nullptr ? request : "", request != nullptr && len > 0 ? size_t(len) : 0))
                   .c_str());
        return 0;
    }
    if (found == 1) {
        if (info.type == UrlParserInfo::playback) {
            m_playback = true;
            m_channel = info.playbackInfo.channel;
        } else if (info.type == UrlParserInfo::live) {
            m_live = true;
            m_channel = info.liveChannel;
        } else {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "urlParserProc success but urltype = urlTypeUnknown \n");
        }
        return 0;
    }
    const char* kind = strstr(url, "realmonitor");
    if (kind != nullptr) {
        m_live = true;
    } else if ((kind = strstr(url, "playback")) != nullptr) {
        m_playback = true;
    }
    m_channel = channelAfter(kind != nullptr ? kind : url);
    return 0;
}

bool CChannelAuth::remember(const std::string& authDetail, const std::string& clientIp)
{
    if (authDetail.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid param!\n");
        return false;
    }
    m_authDetail = authDetail;
    if (!clientIp.empty()) {
        m_client_ip = clientIp;
    }
    return true;
}

int CChannelAuth::reChallenge()
{
    if (m_client_ip.empty() || m_authDetail.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "reChallenge fail,invalid param! m_client_ip:%s", m_client_ip.c_str());
        return 1;
    }
    return challenge(m_authDetail, m_client_ip);
}

int CChannelAuth::checkPlain(const std::string& user, const std::string& password, bool withUser,
                             const char* noClientMessage)
{
    Manager::UserLogin login("Plain", user, password);
    if (m_accountType == OnvifAccount) {
        login.method = "Onvif";
    }
    return checkUser(login, m_accountType == OnvifAccount ? "Local.SHA-1" : Component::ClassID::local.name, withUser,
                     noClientMessage, true);
}

int CChannelAuth::checkUser(Manager::UserLogin& login, const char* clsid, bool withUser, const char* noClientMessage,
                            bool logLastError)
{
    login.address = m_client_ip;
    const Component::ServerInfo info = login.toServerInfo();
    Component::TComPtr<Manager::IUserManager> users =
        Manager::getDeviceComponent<Manager::IUserManager>(Component::ClassID(clsid), info);
    if (!users) {
        if (logLastError) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get IUserManager failed!username:%s, errno:%d", login.userName.c_str(),
                   Infra::getLastError());
        } else {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR,
                   "get IUserManager failed! m_account_type:%d, username:%s, authorityInfo=%s, random:%s",
                   m_accountType, login.userName.c_str(), login.authorityInfo.c_str(), login.random.c_str());
        }
        return -1;
    }
    Component::IClient* client = users.getClient();
    if (client == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, noClientMessage, login.userName.c_str());
        return -1;
    }
    if (!m_channelAuth) {
        return 0;
    }
    char right[20] = {};
    if (m_live) {
        snprintf(right, sizeof(right), "Monitor_%02d", m_channel);
    } else if (m_playback) {
        snprintf(right, sizeof(right), "Replay_%02d", m_channel);
    }
    if (m_channel == -1 && m_urlParsed) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "checkAuthorityString failed! m_channel=INVAILD_AUTH_CHN\n");
        return -3;
    }
    if (m_channel != -1 && !client->checkAuthorityString(right)) {
        if (withUser) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "checkAuthorityString failed! user:%s, m_channel:%s\n", login.userName.c_str(),
                   right);
        } else {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "checkAuthorityString failed! m_channel:%s\n", right);
        }
        return -2;
    }
    if (withUser) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "checkAuthorityString success ! user:%s, m_channel:%s\n", login.userName.c_str(),
               right);
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "checkAuthorityString success ! m_channel:%s\n", right);
    }
    return 0;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
