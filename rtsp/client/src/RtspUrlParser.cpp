// The maker's RTSP URL forms taken apart.

#include "StreamApp/RtspUrlParser.h"
#include "RtspText.h"
#include "StreamAppLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamApp {

namespace {
// Takes an RTSP URL apart into a live key (channel and subtype) or playback details. parseUrl cuts
// off scheme and host and passes the rest to parseContent, which checks the parameter names,
// strips the transport options, decides the URL type and then reads the values. Each step works on
// what the one before left in m_content, so their order matters. The getters for key and playback
// report failure until m_parsed is set.
const char* const kRtspUrlParserLogPath = "Src/Rtsp/RtspUrlParser";

void copyText(char* dst, size_t size, const char* src)
{
    snprintf(dst, size, "%s", src);
}

// The number at `text`; false when no digits follow or it does not fit.
bool readNumber(const char* text, long& value, const char** end = nullptr)
{
    char* stop = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure. The explicit range check is needed where long is wider than 32 bits.
    errno = 0;
    value = strtol(text, &stop, 10);
    if (end != nullptr)
        *end = stop;
    return stop != text && errno == 0 && value >= INT32_MIN && value <= INT32_MAX;
}

// The value after name= inside text, or null.
const char* paramValue(const char* text, const char* name)
{
    // This is a plain substring search that returns the first hit; the value is not cut off, so
    // callers must cope with the text behind it.
    const char* at = strstr(text, name);
    return at == nullptr ? nullptr : at + strlen(name);
}

// "YYYY_MM_DD_hh_mm_ss"
bool readTime(const char* text, Infra::CTime& out)
{
    int year, month, day, hour, minute, second;
    // All six numbers are required. Text after the sixth, such as a following "&endtime=", is
    // ignored.
    if (sscanf(text, "%d_%d_%d_%d_%d_%d", &year, &month, &day, &hour, &minute, &second) != 6)
        return false;
    out = Infra::CTime(year, month, day, hour, minute, second);
    return true;
}

} // namespace

// Indexed by m_urlType for the log, so the order must follow that enum.
const char* const CRtspUrlParser::sm_UrlType[3] = {"Live", "Vod", "Unknown"};
// The parameter names checkValidExpandInfo accepts after an '&', matched with case. "channel" is
// not among them, so it can only appear as the first parameter.
const char* const CRtspUrlParser::expandInfo[12] = {"subtype",   "proto",   "encrypt", "unicast",
                                                    "authbasic", "starttime", "endtime", "token",
                                                    "Count",     "expire",  "digest",  "user"};

CRtspUrlParser::CRtspUrlParser()
    : m_rawContent(), m_content(), m_fileName(), m_parsed(false), m_urlProto(ProtoNone), m_multicast(false),
      m_urlType(Unknown), m_keyChannel(-1), m_keySubtype(-1)
{
}

bool CRtspUrlParser::parseUrl(const std::string& url)
{
    if (url.empty()) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "parseUrl, invalid param!\n");
        return false;
    }
    if (strcasestr(url.c_str(), "rtsp://") == nullptr) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "illegal rtsp format!url:%s\n", RtspText::withoutCredentials(url.c_str()).c_str());
        return false;
    }
    size_t slash = url.size() > 7 ? url.find('/', 7) : std::string::npos;
    if (slash == std::string::npos) {
        if (url.size() > 7) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "strparser expect slash(/) is not found!\n");
            return false;
        }
    } else if (slash + 1 < url.size()) {
        parseContent(url.substr(slash + 1));  // the URL stays usable when its content is not understood
    }
    // Set even if parseContent failed, so the getters then succeed with whatever was filled in; a
    // channel or subtype that was never read is still -1.
    m_parsed = true;
    return true;
}

bool CRtspUrlParser::parseContent(const std::string& content)
{
    if (content.empty()) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid param!\n");
        return false;
    }
    copyText(m_content, sizeof(m_content), content.c_str());
    if (!checkValidExpandInfo(m_content)) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid contain format:%s\n", m_content);
        return false;
    }
    // m_rawContent keeps the text as received, up to its buffer size, while m_content is replaced
    // by the stripped text in the next step.
    copyText(m_rawContent, sizeof(m_rawContent), content.c_str());
    if (!remove_expand_info())
        return false;
    if (!parser_url_type()) {
        // A plain address has no private type: that is an answer, not a failure.
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_INFO, "parser url type failed!\n");
        return false;
    }
    if (!parser_key_info()) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "parser key info failed!\n");
        return false;
    }
    m_parsed = true;
    return true;
}

void CRtspUrlParser::getContent(std::string& out) const
{
    out = m_content;
}

// Succeeds for any parsed URL, not just live ones. For a playback URL the live key is not filled
// in, so a caller should be ready for -1 in both fields.
int CRtspUrlParser::getKeyInfo(KeyInfo& out) const
{
    if (!m_parsed) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "parser url failed!\n");
        return -1;
    }
    out.channel = m_keyChannel;
    out.subtype = m_keySubtype;
    return 0;
}

int CRtspUrlParser::getPlaybackInfo(PlaybackInfo& out) const
{
    if (!m_parsed) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "parser url failed!\n");
        return -1;
    }
    out = m_playback;
    return 0;
}

// Checks each name between an '&' and the next '='. The part before the first '&' is not examined:
// in "cam/realmonitor?channel=1&subtype=0" only "subtype" is looked up. Text without '&', or
// starting with one, passes at once.
bool CRtspUrlParser::checkValidExpandInfo(const char* text) const
{
    const char* at = text;
    for (;;) {
        const char* amp = strchr(at, '&');
        if (amp == nullptr || amp == text)
            return true;
        // A parameter without its own '=' runs into the next one: "&a&proto=x" gives the name
        // "a&proto", which is refused as unknown.
        const char* equals = strchr(amp + 1, '=');
        if (equals == nullptr) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid expand info!\n");
            return false;
        }
        char name[16];
        size_t length = static_cast<size_t>(equals - amp - 1);
        // Longer names are cut to 15 characters. The longest known name has 9, so a cut name
        // cannot match by accident.
        snprintf(name, sizeof(name), "%.*s", static_cast<int>(length < 15 ? length : 15), amp + 1);
        bool known = false;
        for (const char* candidate : expandInfo)
            known = known || strcmp(name, candidate) == 0;
        if (!known) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "undefined expand: [%s] ,please check legal url!\n", name);
            return false;
        }
        at = equals + 1;
    }
}

// Removes the parameter whose name starts at position, along with one separator. Taking "proto=x"
// out of "c=1&proto=x&s=0" (position 4) leaves "c=1&s=0"; out of "c=1&proto=x" it leaves "c=1".
bool CRtspUrlParser::remove_one_expand_info(std::string& text, long position) const
{
    if (position < 0) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid expand info offset:%ld!\n", position);
        return false;
    }
    size_t p = static_cast<size_t>(position);
    size_t amp = text.find('&', p);
    // At the very start there is no separator in front, so the text is cut up to the next '&',
    // which stays. Without one, removal would leave nothing, and that counts as an error.
    if (p == 0) {
        if (amp == std::string::npos) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid remove expand info process! content:%s\n", text.c_str());
            return false;
        }
        text = text.substr(amp);
        return true;
    }
    if (position >= kMaxContent) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, " dest buffer length is to short, need %ld, actual:%d\n", position,
              kMaxContent);
        return false;
    }
    if (amp == std::string::npos)
        text = text.substr(0, p - 1);  // the separator in front goes too
    else
        text = text.substr(0, p) + text.substr(amp + 1);
    return true;
}

// Reads and removes the options that choose protocol and delivery, so that the later steps see
// only the address of the stream. It edits a local copy and writes m_content at the end, which
// leaves m_content untouched on failure.
bool CRtspUrlParser::remove_expand_info()
{
    if (strstr(m_rawContent, "proxy=") != nullptr) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "Rtsp url parser don't support this format:%s\n", m_rawContent);
        return false;
    }
    std::string text = m_rawContent;
    size_t proto = text.find("proto=");
    if (proto != std::string::npos) {
        const char* value = text.c_str() + proto;
        // The three tests are independent and the last hit wins, so Onvif overrides the private
        // form and TsOverRtp overrides both. An unrecognised value leaves m_urlProto as it was but
        // is still removed.
        if (strcasestr(value, "Private3") != nullptr || strcasestr(value, "Velkor3") != nullptr) {
            m_urlProto = ProtoPrivate;
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_DEBUG, "rtsp url contain private expand flag!\n");
        }
        if (strcasestr(value, "Onvif") != nullptr) {
            m_urlProto = ProtoOnvif;
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_INFO, "rtsp url contain onvif expand flag!\n");
        }
        if (strcasestr(value, "TsOverRtp") != nullptr) {
            m_urlProto = ProtoTsOverRtp;
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_INFO, "rtsp url contain TsOverRtp expand flag!\n");
        }
        if (!remove_one_expand_info(text, static_cast<long>(proto))) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "remove proto info failed!\n");
            return false;
        }
    }
    // The value of authbasic is not looked at; the parameter is just dropped.
    size_t authbasic = text.find("authbasic=");
    if (authbasic != std::string::npos && !remove_one_expand_info(text, static_cast<long>(authbasic))) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "remove authbasic info failed!\n");
        return false;
    }
    size_t unicast = text.find("unicast=");
    if (unicast != std::string::npos) {
        const char* value = text.c_str() + unicast;
        // unicast=false is what turns multicast on. A missing parameter leaves m_multicast
        // unchanged, and a value that is neither true nor false fails the parse.
        if (strstr(value, "true") != nullptr) {
            m_multicast = false;
        } else if (strstr(value, "false") != nullptr) {
            m_multicast = true;
        } else {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_INFO, "invalid unicast value! content:%s\n", text.c_str());
            return false;
        }
        if (!remove_one_expand_info(text, static_cast<long>(unicast))) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "remove proto info failed!\n");
            return false;
        }
    }
    copyText(m_content, sizeof(m_content), text.c_str());
    return true;
}

bool CRtspUrlParser::parser_url_type()
{
    // The channel must directly follow the '?' for the live form to be recognised.
    if (strstr(m_content, "cam/realmonitor?channel=") != nullptr) {
        m_urlType = Live;
    } else if (strstr(m_content, "token=") != nullptr || strstr(m_content, "cam/playback?channel=") != nullptr) {
        m_urlType = Vod;
    } else {
        // A file extension counts only with something in front of it, so content that is just
        // ".mp4" does not qualify. Without a match, a type that is already set stays in force.
        const char* kav = strstr(m_content, ".kav");
        const char* mp4 = strstr(m_content, ".mp4");
        if ((kav != nullptr && kav != m_content) || (mp4 != nullptr && mp4 != m_content))
            m_urlType = Vod;
        else if (m_urlType == Unknown) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_INFO, "cann't find url type!\n");
            return false;
        }
    }
    SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_DEBUG, "url type:%s\n", sm_UrlType[m_urlType]);
    return true;
}

// Fills the live key, for which both channel and subtype are mandatory. The channel is kept as
// written, so channel=1 gives 1; the shift the URL builders add is not undone here.
bool CRtspUrlParser::parser_live_key()
{
    const char* channel = paramValue(m_content, "channel=");
    if (channel == nullptr) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "cann't find channel param, content:%s\n", m_content);
        return false;
    }
    long number = -1;
    if (!readNumber(channel, number) || number < 0) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, " url content contain unknown channel:%ld \n", number);
        return false;
    }
    m_keyChannel = static_cast<int32_t>(number);
    const char* subtype = paramValue(m_content, "subtype=");
    if (subtype == nullptr) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "cann't find subtype param, content:%s\n", m_content);
        return false;
    }
    const char* end = nullptr;
    number = -1;
    if (!readNumber(subtype, number, &end) || number < 0 || number > kMaxSubtype) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, " url content contain unknown subtype:%ld , out of 0 -- %d \n", number,
              kMaxSubtype);
        return false;
    }
    m_keySubtype = static_cast<int32_t>(number);
    // The subtype must be the whole value: "subtype=1" and "subtype=1&..." pass, while
    // "subtype=1abc" is refused because reading stopped at 'a'.
    if (*end != '&' && *end != '\0') {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, " url content contain unRemoved expand info:%s !\n", end);
        return false;
    }
    return true;
}

// Reads a playback request by channel and time. Channel and starttime are required, subtype
// defaults to 0, and the end is optional.
bool CRtspUrlParser::parser_playback_span()
{
    const char* channel = paramValue(m_content, "channel=");
    long number = -1;
    if (channel == nullptr) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "cann't find channel:%s\n", m_content);
        return false;
    }
    if (!readNumber(channel, number) || number < 0) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, " url content contain unknown channel:%ld \n", number);
        return false;
    }
    m_playback.channel = static_cast<int32_t>(number);
    m_playback.subtype = 0;
    if (const char* subtype = paramValue(m_content, "subtype=")) {
        number = -1;
        if (!readNumber(subtype, number) || number < 0 || number > kMaxSubtype) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, " url content contain unknown subtype:%ld , out of 0 -- %d \n",
                  number, kMaxSubtype);
            return false;
        }
        m_playback.subtype = static_cast<int32_t>(number);
    }
    const char* start = paramValue(m_content, "starttime=");
    if (start == nullptr) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "cann't find starttime:%s\n", m_content);
        return false;
    }
    if (!readTime(start, m_playback.start)) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid url:%s\n", m_content);
        return false;
    }
    // Both are reset first so that an end time or flag from an earlier parse cannot remain. Count
    // is looked at only when there is no endtime.
    m_playback.count_one = 0;
    m_playback.end = Infra::CTime();
    if (const char* end = paramValue(m_content, "endtime=")) {
        if (!readTime(end, m_playback.end)) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid url:%s\n", m_content);
            return false;
        }
    } else if (strstr(m_content, "Count=1") != nullptr) {
        m_playback.count_one = 1;
    }
    // The type tells readers of m_playback which fields apply: 0 for a file name, 1 for a token, 2
    // for a channel with a time span. Here it is set only after every field was read.
    m_playback.type = 2;
    return true;
}

// Tries the forms from most to least specific: live, playback by token, playback by time span,
// then a file name. The token form has to come before the general "cam/playback?" test, which
// would match it as well.
bool CRtspUrlParser::parser_key_info()
{
    if (strstr(m_content, "cam/realmonitor?") != nullptr)
        return parser_live_key();
    if (const char* token = paramValue(m_content, "cam/playback?token=")) {
        // The token must be the last thing in the content. "cam/playback?token=abc&proto=Private3"
        // is still accepted, because the proto parameter was stripped beforehand.
        if (strchr(token, '&') != nullptr) {
            SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid url:%s\n", m_content);
            return false;
        }
        m_playback.type = 1;
        snprintf(m_playback.token, sizeof(m_playback.token) - 1, "%s", token);  // at most 254 characters
        return true;
    }
    if (strstr(m_content, "cam/playback?") != nullptr)
        return parser_playback_span();
    const char* extension = strstr(m_content, ".kav");
    if (extension == nullptr)
        extension = strstr(m_content, ".mp4");
    if (extension == nullptr) {
        SALOG(kRtspUrlParserLogPath, StreamRuv::SRLOG_ERR, "invalid url:%s\n", m_content);
        return false;
    }
    // Both extensions are 4 characters long, so the name runs from the start of the content
    // through the extension: "dir/a.mp4&x=1" would give "dir/a.mp4".
    size_t length = static_cast<size_t>(extension + 4 - m_content);
    snprintf(m_fileName, sizeof(m_fileName), "%.*s", static_cast<int>(length), m_content);
    m_playback.file = m_fileName;
    m_playback.type = 0;
    return true;
}

} // namespace StreamApp
} // namespace Velkor
