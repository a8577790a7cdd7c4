/*
 * Rewrites the URL an RTSP client asks for into the server's own live form, "/cam/realmonitor"
 * with a channel and a subtype. A request recognised as Vod is copied as it stands; any other is
 * tried against the registered aliases, then the bare "/", then the known foreign path styles. A
 * path that none of these can map is passed on unchanged. The alias table is the only shared
 * state, and a mutex guards it for both registration and look-up.
 */
#include "StreamApp/UrlFilter.h"

#include "ServerLog.h"
#include "UrlMask.h"
#include "StreamApp/RtspUrlParser.h"

#include <cstdio>
#include <cstring>

#define RUVLOG_PATH "Rtsp/Server/UrlFilter"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
const char* const kLiveForm = "%s/cam/realmonitor?channel=%d&subtype=%d";
// The search for the path starts behind these characters, so the two slashes of the scheme are not
// taken for the start of the path.
const size_t kSchemeLength = 7; // "rtsp://"

// Reads an unsigned 16-bit decimal; 0 on success, else a parser status
// (1 no digit, 2 out of range).
int readNumber(const char*& text, unsigned& value)
{
    // A digit is required first, so an empty field is an error and not channel 0.
    if (*text < '0' || *text > '9') {
        return 1;
    }
    value = 0;
    while (*text >= '0' && *text <= '9') {
        value = value * 10 + unsigned(*text++ - '0');
        // Testing after every digit keeps the sum from overflowing: value is at most 65535 before
        // the next step, so it never exceeds 655359. "65535" is accepted, "65536" gives 2.
        if (value > 0xffff) {
            return 2;
        }
    }
    return 0;
}

// The first "/" after the scheme, or null (also for a text shorter than the scheme).
const char* pathStart(const char* url)
{
    return strlen(url) < kSchemeLength ? nullptr : strchr(url + kSchemeLength, '/');
}

// Formatted results keep room for one character less than a plain copy.
void writeLive(char* out, int len, const std::string& head, unsigned channel, unsigned subtype)
{
    snprintf(out, size_t(len - 1), kLiveForm, head.c_str(), int(channel), int(subtype));
}
} // namespace

int CUrlFilter::addUrl(int channel, int stream, const char* alias, void* /*reserved*/)
{
    if (channel < 0 || stream < 0 || alias == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Invalid paramter\n");
        return -1;
    }
    Infra::CGuard guard(m_mutex);
    // Adding an alias again replaces its channel and stream. The key is matched exactly against
    // everything from the first "/" on, query included.
    m_aliases[alias] = ChannelInfo{channel, stream};
    return 0;
}

bool CUrlFilter::findAlias(const std::string& path, ChannelInfo& out)
{
    Infra::CGuard guard(m_mutex);
    auto found = m_aliases.find(path);
    if (found == m_aliases.end()) {
        return false;
    }
    // Copied out under the lock, so the caller holds no reference into the table while another
    // thread adds aliases.
    out = found->second;
    return true;
}

const char* CUrlFilter::filter(const char* reqUrl, char* realUrl, int len)
{
    if (reqUrl == nullptr || realUrl == nullptr || len < 2) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, " invalid parameter, reqUrl=%p, realUrl=%p\n", reqUrl, realUrl);
        return nullptr;
    }
    CRtspUrlParser parser;
    // A failed parse is only logged; the type check and the mapping below still run on the
    // request.
    if (!parser.parseUrl(reqUrl)) {
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "parser reqUrl %s failed.", maskedUrl(reqUrl).c_str());
    }
    if (parser.getUrlType() == CRtspUrlParser::Vod) {
        snprintf(realUrl, size_t(len), "%s", reqUrl);
        return realUrl;
    }
    if (do_filter(reqUrl, realUrl, len) == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "pre filter failed, maskedUrl(reqUrl).c_str()=%s\n", maskedUrl(reqUrl).c_str());
        return nullptr;
    }
    return realUrl;
}

const char* CUrlFilter::do_filter(const char* reqUrl, char* realUrl, int len)
{
    if (reqUrl == nullptr || realUrl == nullptr || len < 2) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, " invalid parameter, reqUrl=%p, realUrl=%p\n", reqUrl, realUrl);
        return nullptr;
    }
    if (const char* slash = pathStart(reqUrl)) {
        const std::string head(reqUrl, size_t(slash - reqUrl));
        const std::string tail(slash);
        // Aliases are tried before the default for "/", so an alias registered as "/" replaces
        // that default.
        ChannelInfo alias{};
        if (findAlias(tail, alias)) {
            writeLive(realUrl, len, head, unsigned(alias.channel), unsigned(alias.stream));
            return realUrl;
        }
        if (tail == "/") {
            writeLive(realUrl, len, head, 1, 0);
            return realUrl;
        }
    }
    // Null here means the path is in no known form or its numbers are bad; the client's own URL is
    // then used as it is.
    if (default_url_map(reqUrl, realUrl, len) == nullptr) {
        snprintf(realUrl, size_t(len), "%s", reqUrl);
    }
    return realUrl;
}

const char* CUrlFilter::default_url_map(const char* reqUrl, char* realUrl, int len)
{
    if (reqUrl == nullptr || realUrl == nullptr || len < 2) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter, reqUrl=%p, realUrl=%p\n", reqUrl, realUrl);
        return nullptr;
    }
    const char* slash = pathStart(reqUrl);
    if (slash == nullptr) {
        snprintf(realUrl, size_t(len - 1), "%s/cam/realmonitor?channel=1&subtype=0", reqUrl);
        return realUrl;
    }
    const std::string head(reqUrl, size_t(slash - reqUrl));
    RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "URL HEAD: %s.\n", maskedUrl(std::string(reqUrl, size_t(slash + 1 - reqUrl))).c_str());

    unsigned channel = 0;
    unsigned subtype = 0;
    int status = 0;
    // "/media/3/1" gives channel 3, subtype 1. Text after the second number is ignored, but a
    // missing "/" between the two refuses the mapping.
    if (const char* media = strstr(slash, "media/")) {
        const char* cursor = media + strlen("media/");
        if ((status = readNumber(cursor, channel)) == 0) {
            if (*cursor != '/') {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "req_url=%s.\n", maskedUrl(reqUrl).c_str());
                return nullptr;
            }
            ++cursor;
            status = readNumber(cursor, subtype);
        }
    } else if (const char* psia = strstr(slash, "PSIA/Streaming/channels/")) {
        const char* cursor = psia + strlen("PSIA/Streaming/channels/");
        unsigned number = 0;
        status = readNumber(cursor, number);
        // One number carries both values: 102 is channel 1, subtype 2. After a failed read the
        // results are discarded by the status check below.
        channel = number / 100;
        subtype = number % 100;
    } else if (strstr(slash, "cam/realmonitor?channel=") != nullptr) {
        // Already in the live form, so it is copied whole and keeps its further parameters.
        snprintf(realUrl, size_t(len), "%s", reqUrl);
        return realUrl;
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "unknown req url, %s\n", maskedUrl(reqUrl).c_str());
        return nullptr;
    }
    if (status != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "parser failed, status=%d.\n", status);
        return nullptr;
    }
    writeLive(realUrl, len, head, channel, subtype);
    return realUrl;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
