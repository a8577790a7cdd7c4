/*
 * Picks the authentication module for a type and supplies the defaults the schemes override. The
 * base module offers an empty challenge entry and answers every challenge with 0, the accepted
 * verdict. The URL lookup takes the address from the request line, lets a configured callback
 * translate it and then has the configured parser fill the channel information.
 */
#include "AuthSchemes.h"

#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/UrlParserInfo.h"

#include "../Rtsp/Server/ServerLog.h"
#include "../Rtsp/Server/UrlMask.h"

#include <cstring>
#include <strings.h>

#define RUVLOG_PATH "AuthCenter/AuthModule"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
const int kAuthTypeCount = 4;
const int kAccountTypeCount = 2;
const size_t kMaxUrl = 1023;

typedef Infra::TFunction3<int, const char*, char*, int> SrcTypeProc;
typedef Infra::TFunction4<int, const char*, UrlParserInfo&, void*, void*> UrlParserProc;
} // namespace

IAuthModule* CAuthModule::create(int authType, int accountType)
{
    // The unsigned cast turns a negative type into a huge value, so one comparison rejects both -1
    // and 4.
    if (unsigned(authType) >= unsigned(kAuthTypeCount)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid authType:%d\n", authType);
        return nullptr;
    }
    if (unsigned(accountType) >= unsigned(kAccountTypeCount)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid accountType:%d\n", accountType);
        return nullptr;
    }
    switch (authType) {
    case RtspAuthBasic: return new CBasicAuth(accountType);
    case RtspAuthDigest: return new CDigestAuth(accountType);
    case RtspAuthAlternative: return new CAlterAuth(accountType);
    default: return new CAuthModule(accountType);
    }
}

int CAuthModule::checkAuth(authTypeInfo* entries, int& count)
{
    // On entry count is the capacity, on return the entries used; with no array or no room it
    // stays unchanged.
    if (entries != nullptr && count > 0) {
        entries[0].name = "WWW-Authenticate";
        entries[0].value.clear();
        count = 1;
    }
    return 0;
}

int CAuthModule::challenge(const std::string& authDetail, std::string clientIp)
{
    m_authDetail = authDetail;
    m_client_ip = clientIp;
    return 0;
}

// Returns -1 when no URL could be produced, 0 when url is filled but info was not parsed, and 1
// when both are. len is the capacity of url, so request itself must be null-terminated.
int CAuthModule::get_url_info(const char* request, char* url, int len, UrlParserInfo& info)
{
    if (request == nullptr || len < 1 || url == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "args request:%p, len:%d \n", static_cast<const void*>(request), len);
        return -1;
    }
    const char* lineEnd = strpbrk(request, "\r\n");
    // Searching the first line alone keeps a URL in a later header from being taken for the
    // request's.
    const std::string firstLine(request, lineEnd != nullptr ? size_t(lineEnd - request) : strlen(request));
    const char* at = strcasestr(firstLine.c_str(), "rtsp://");
    if (at == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "locate request:%s error \n", maskedMessage(firstLine).c_str());
        return -1;
    }
    const size_t urlLength = strcspn(at, "\r\n;, ");
    // The terminator needs a byte too: with len 1024, a URL of 1023 characters still fits.
    if (urlLength > kMaxUrl || urlLength >= size_t(len)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "consumesentence request: %s error \n", maskedMessage(firstLine).c_str());
        return -1;
    }
    const std::string requestUrl(at, urlLength);
    CRtspServiceLoader* loader = CRtspServiceLoader::instance();
    SrcTypeProc srcType;
    UrlMapProc urlMap;
    UrlParserProc urlParser;
    loader->getConfig(RtspRuvConfigSrcTypeProc, &srcType);
    loader->getConfig(RtspRuvConfigUrlMapProc, &urlMap);
    loader->getConfig(RtspRuvConfigUrlParserProc, &urlParser);
    // The source type callback takes precedence over the URL map, and only 2 counts as its
    // failure; without either, the URL is copied unchanged.
    if (!srcType.empty()) {
        if (srcType(requestUrl.c_str(), url, len - 1) == 2) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "srcTypeProc failed, url:%s \n", maskedUrl(requestUrl).c_str());
            return -1;
        }
    } else if (!urlMap.empty()) {
        if (urlMap(requestUrl.c_str(), url, len - 1) == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "urlMapProc failed, url:%s \n", maskedUrl(requestUrl).c_str());
            return -1;
        }
    } else {
        strncpy(url, requestUrl.c_str(), size_t(len) - 1);
        // strncpy adds no terminator when the URL fills all len - 1 bytes.
        url[len - 1] = '\0';
    }
    if (urlParser.empty()) {
        return 0;
    }
    // Set before the parser runs, so it stays true even when parsing fails and 0 is returned.
    m_urlParsed = true;
    if (urlParser(url, info, nullptr, nullptr) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "urlParserProc failed, url:%s \n", maskedUrl(url).c_str());
        return 0;
    }
    return 1;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
