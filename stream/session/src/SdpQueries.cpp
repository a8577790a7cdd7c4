#include "SdpInternal.h"
#include "StreamRuv/PrintLog.h"

#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamRuv {

namespace {

const sdp_attr* findAttr(const std::list<sdp_attr>& attrs, const char* name, bool prefix)
{
    const size_t n = std::strlen(name);
    for (const sdp_attr& a : attrs)
        if (prefix ? std::strncmp(a.name, name, n) == 0 : std::strcmp(a.name, name) == 0)
            return &a;
    return nullptr;
}

bool nonEmpty(const char* s) { return s != nullptr && *s != '\0'; }

const int kFreqs[14] = {0, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000, 96000, 128000, 192000,
                        64000};

} // namespace

int freqcode2freq(int code) { return code >= 1 && code <= 13 ? kFreqs[code] : -1; }

int freq2freqcode(int rate)
{
    for (int code = 1; code <= 13; ++code)
        if (kFreqs[code] == rate)
            return code;
    return 255;
}

int CSdpParser::getMediaTotal() const { return int(m_internal->session.media.size()); }

int CSdpParser::getMediaTypeByIndex(int index) const
{
    const sdp_media* m = m_internal->media(index);
    if (m == nullptr)
        return 5;
    static const char* const kTypes[5] = {"audio", "video", "text", "application", "message"};
    for (int i = 0; i < 5; ++i)
        if (std::strcmp(m->media_type, kTypes[i]) == 0)
            return i;
    return 5;
}

const char* CSdpParser::getMediaURLByIndex(int index) const
{
    const sdp_media* m = m_internal->media(index);
    return m == nullptr || m->control.empty() ? nullptr : m->control.c_str();
}

int CSdpParser::getTrackIdByURL(const char* url) const
{
    if (!nonEmpty(url))
        return -1;
    for (const sdp_media& m : m_internal->session.media)
        if (m.control == url)
            return m.track_id;
    return -1;
}

const char* CSdpParser::getMediaAttrByIndex(int index, const char* name) const
{
    const sdp_media* m = m_internal->media(index);
    if (m == nullptr || !nonEmpty(name))
        return nullptr;
    const sdp_attr* a = findAttr(m->attributes, name, false);
    return a ? a->value.c_str() : nullptr;
}

int CSdpParser::getMediaPortByIndex(int index) const
{
    const sdp_media* m = m_internal->media(index);
    return m ? int(m->port) : -1;
}

int CSdpParser::getPayloadType(int index) const
{
    const sdp_media* m = m_internal->media(index);
    return m ? m->payload_type : -1;
}

int CSdpParser::getPayloadName(int index, char* dst, int len) const
{
    const sdp_media* m = m_internal->media(index);
    const sdp_attr* a = m ? findAttr(m->attributes, "rtpmap", true) : nullptr;
    if (a == nullptr)
        return -1;
    const char* p = a->value.c_str();
    while (*p == '-' || *p == '+' || std::isdigit((unsigned char)*p))
        ++p;
    while (*p == ' ' || *p == '\t')
        ++p;
    const size_t n = std::strcspn(p, "/ \r\n");
    if (dst != nullptr && len > 0) {
        const size_t copy = n < size_t(len - 1) ? n : size_t(len - 1);
        std::memcpy(dst, p, copy);
        dst[copy] = '\0';
    }
    return int(n);
}

int CSdpParser::getSampleRate(int index) const
{
    const sdp_media* m = m_internal->media(index);
    if (m == nullptr) {
        SRLOG_OBJ(SRLOG_WARN, "no media-obj found for media_index[%d]\n", index);
        return -1;
    }
    const sdp_attr* a = findAttr(m->attributes, "rtpmap", true);
    if (a == nullptr)
        return -1;
    const char* slash = std::strchr(a->value.c_str(), '/');
    if (slash == nullptr || !std::isdigit((unsigned char)slash[1]))
        return 0;
    return int(std::strtol(slash + 1, nullptr, 10));
}

int CSdpParser::getAudioChannelTotal(int index) const
{
    const sdp_media* m = m_internal->media(index);
    if (m == nullptr || std::strcmp(m->media_type, "audio") != 0)
        return -1;
    const sdp_attr* a = findAttr(m->attributes, "rtpmap", false);
    if (a == nullptr)
        return 1;
    int pt = 0, rate = 0, channels = 0;
    char name[64];
    if (std::sscanf(a->value.c_str(), "%d %63[^/]/%d/%d", &pt, name, &rate, &channels) == 4)
        return channels;
    return 1;
}

int CSdpParser::getSendRecvAttr(int index) const
{
    const sdp_media* m = m_internal->media(index);
    if (m == nullptr)
        return 3;
    for (const sdp_attr& a : m->attributes) {
        if (std::strcmp(a.name, "sendrecv") == 0)
            return 0;
        if (std::strcmp(a.name, "sendonly") == 0)
            return 1;
        if (std::strcmp(a.name, "recvonly") == 0)
            return 2;
    }
    return 0;
}

namespace {

struct SubTypeRow {
    const char* needles[2];
    int result;
};

int subType(const std::list<sdp_media>& media, const char* type, const SubTypeRow* rows, int count, int& index)
{
    int i = 0;
    for (const sdp_media& m : media) {
        const sdp_attr* a = std::strcmp(m.media_type, type) == 0 ? findAttr(m.attributes, "rtpmap", false) : nullptr;
        if (a != nullptr) {
            std::string upper = a->value.substr(0, 2047);
            for (char& c : upper)
                c = char(std::toupper((unsigned char)c));
            for (int r = 0; r < count; ++r)
                for (const char* needle : rows[r].needles)
                    if (needle && upper.find(needle) != std::string::npos) {
                        index = i;
                        return rows[r].result;
                    }
            return 4;
        }
        ++i;
    }
    return 4;
}

} // namespace

int CSdpParser::getVideoSubType(int& index) const
{
    static const SubTypeRow rows[] = {
        {{"H264", nullptr}, 0}, {{"MP4", nullptr}, 1}, {{"H265", nullptr}, 2}, {{"SVAC", nullptr}, 3}};
    return subType(m_internal->session.media, "video", rows, 4, index);
}

int CSdpParser::getAudioSubType(int& index) const
{
    static const SubTypeRow rows[] = {{{"PCMU", nullptr}, 0},
                                      {{"PCMA", nullptr}, 1},
                                      {{"MP4A-LATM", "MPEG4-GENERIC"}, 2},
                                      {{"MPA", nullptr}, 3}};
    return subType(m_internal->session.media, "audio", rows, 4, index);
}

int CSdpParser::getfps(int& payloadType) const
{
    bool found = false;
    int rate = 0;
    for (const sdp_media& m : m_internal->session.media) {
        if (std::strcmp(m.media_type, "video") != 0)
            continue;
        payloadType = m.payload_type;
        for (const sdp_attr& a : m.attributes) {
            if (std::strcmp(a.name, "framerate") != 0)
                continue;
            char* end = nullptr;
            const double v = std::strtod(a.value.c_str(), &end);
            if (end != a.value.c_str()) {
                // Checked before converting: a huge or NaN rate would overflow int.
                rate = v > 0 && v <= 100 ? int(std::ceil(v)) : 0;
                found = true;
                break;
            }
        }
    }
    if (found)
        return rate >= 1 && rate <= 100 ? rate : 30;
    if (!m_internal->session.media.empty())
        payloadType = m_internal->session.media.front().payload_type;
    return 30;
}

int CSdpParser::getPacketType() const
{
    const sdp_attr* a = findAttr(m_internal->session.attributes, "packetization-supported", true);
    return a && a->value.compare(0, 2, "QX") == 0 ? 0 : 2;
}

int CSdpParser::getRtpPayloadType() const
{
    const sdp_attr* a = findAttr(m_internal->session.attributes, "rtppayload-supported", true);
    return a && a->value.compare(0, 2, "QX") == 0 ? 1 : 0;
}

int CSdpParser::getRange(RangeInfo& range) const
{
    for (const sdp_attr& a : m_internal->session.attributes) {
        if (std::strcmp(a.name, "range") != 0)
            continue;
        const char* v = a.value.c_str();
        if (std::strncmp(v, "npt=", 4) == 0) {
            range.kind = RangeInfo::npt;
            range.u.npt.start = range.u.npt.end = 0;
            if (std::sscanf(v, "npt=%lf-%lf", &range.u.npt.start, &range.u.npt.end) < 1) {
                SRLOG_OBJ(SRLOG_ERR, "can't find npt substring\n");
                return -1;
            }
            return 0;
        }
        if (std::strncmp(v, "byte=", 5) == 0) {
            range.kind = RangeInfo::byte;
            unsigned long long start = 0, end = 0;
            if (std::sscanf(v, "byte=%llu-%llu", &start, &end) < 1) {
                SRLOG_OBJ(SRLOG_ERR, "can't find byte substring\n");
                return -1;
            }
            range.u.byte.start = start;
            range.u.byte.end = end;
            return 0;
        }
        if (std::strncmp(v, "clock=", 6) == 0) {
            range.kind = RangeInfo::clock;
            RangeInfo::Clock& s = range.u.clock.start;
            RangeInfo::Clock& e = range.u.clock.end;
            s = RangeInfo::Clock();
            e = RangeInfo::Clock();
            if (std::sscanf(v, "clock=%04d%02d%02dT%02d%02d%02d", &s.year, &s.month, &s.day, &s.hour, &s.minute,
                            &s.second) != 6 || std::strlen(v) < 21) {
                SRLOG_OBJ(SRLOG_ERR, "clock format uncorrect\n");
                return -1;
            }
            const char* p = v + 21;
            if (*p == '.') {
                std::sscanf(p, ".%02d", &s.hundredths);
                p = std::strlen(p) >= 5 ? p + 5 : p + std::strlen(p);
            } else {
                p = std::strlen(p) >= 2 ? p + 2 : p + std::strlen(p);
            }
            if (std::sscanf(p, "%04d%02d%02dT%02d%02d%02d", &e.year, &e.month, &e.day, &e.hour, &e.minute,
                            &e.second) == 6 &&
                std::strlen(p) > 15 && p[15] == '.')
                std::sscanf(p + 15, ".%02d", &e.hundredths);
            return 0;
        }
    }
    range.kind = RangeInfo::none;
    SRLOG_OBJ(SRLOG_ERR, "can't find anything about range\n");
    return -1;
}

int CSdpParser::getMikeyMessage(char* dst, unsigned int& len) const
{
    if (dst == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "invalid param, message is null!\n");
        return -1;
    }
    const sdp_attr* a = findAttr(m_internal->session.attributes, "key-mgmt", true);
    if (a == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "can't find mikey message,sdp:%s\n", m_internal->attached.c_str());
        return -1;
    }
    const unsigned n = unsigned(a->value.size());
    if (len <= n || n < 6) {
        SRLOG_OBJ(SRLOG_ERR, "lower buffer length, actual:%d need:%d\n", int(len), int(n));
        return -1;
    }
    std::snprintf(dst, len, "%s", a->value.c_str() + 6);
    len = n - 6;
    return 0;
}

int CSdpParser::getConnectionOfSession(std::list<sdp_conn>& out) const
{
    const std::list<sdp_conn>& list = m_internal->session.connections;
    out.insert(out.end(), list.begin(), list.end());
    return list.empty() ? -1 : 0;
}

int CSdpParser::getConnListOfMediaByIndex(int index, std::list<sdp_conn>& out) const
{
    const sdp_media* m = m_internal->media(index);
    if (m == nullptr)
        return -1;
    out.insert(out.end(), m->connections.begin(), m->connections.end());
    return m->connections.empty() ? -1 : 0;
}

// Builder.

int sdpSetAttribute(std::list<sdp_attr>& list, const char* name, const char* value, const void* owner)
{
    if (!nonEmpty(name)) {
        CPrintLog::instance()->log2(owner, logThreadId(), __FILE__, __LINE__, STREAMRUV_MODULE, SRLOG_ERR,
                                    "sdp_add_attribute failed, name:%p \n", (const void*)name);
        return -1;
    }
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (std::strcmp(it->name, name) != 0)
            continue;
        if (value != nullptr)
            it->value = value;
        else
            list.erase(it);
        return 0;
    }
    if (value != nullptr) {
        sdp_attr a = {};
        sdpCopy(a.name, name, sizeof(a.name));
        a.value = value;
        list.push_back(a);
    }
    return 0;
}

sdp_conn sdpMakeConn(const char* address, unsigned char ttl, int count, const char* netType, const char* addrType)
{
    sdp_conn c = {};
    sdpCopy(c.net_type, netType ? netType : "IN", sizeof(c.net_type));
    sdpCopy(c.addr_type, addrType ? addrType : "IP4", sizeof(c.addr_type));
    sdpCopy(c.address, address, sizeof(c.address));
    c.ttl = ttl;
    c.number = count;
    return c;
}

int CSdpParser::addOrigin(const char* user, unsigned long long sessionId, unsigned long long sessionVersion,
                          const char* netType, const char* addrType, const char* address)
{
    if (user == nullptr || !nonEmpty(netType) || !nonEmpty(addrType) || !nonEmpty(address))
        return -1;
    sdp_session& s = m_internal->session;
    sdpCopy(s.user, user, sizeof(s.user));
    s.session_id = sessionId;
    s.session_version = sessionVersion;
    sdpCopy(s.net_type, netType, sizeof(s.net_type));
    sdpCopy(s.addr_type, addrType, sizeof(s.addr_type));
    sdpCopy(s.address, address, 16);
    return 0;
}

int CSdpParser::addName(const char* name)
{
    if (name == nullptr)
        return -1;
    sdpCopy(m_internal->session.name, name, sizeof(m_internal->session.name));
    return 0;
}

int CSdpParser::addUri(const char* uri)
{
    if (uri == nullptr)
        return -1;
    m_internal->session.uri = uri;
    return 0;
}

int CSdpParser::addInfo(const char* info)
{
    if (info == nullptr)
        return -1;
    m_internal->session.information = info;
    return 0;
}

int CSdpParser::addEmail(const char* email)
{
    if (email == nullptr)
        return -1;
    m_internal->session.emails.push_back(email);
    return 0;
}

int CSdpParser::addPhone(const char* phone)
{
    if (phone == nullptr)
        return -1;
    m_internal->session.phones.push_back(phone);
    return 0;
}

int CSdpParser::addBandwidthToSession(const char* type, unsigned long long value)
{
    if (!nonEmpty(type))
        return -1;
    sdp_bandwidth b = {};
    sdpCopy(b.type, type, sizeof(b.type));
    b.bandwidth = value;
    m_internal->session.bandwidths.push_back(b);
    return 0;
}

int CSdpParser::addTime(unsigned long long start, unsigned long long stop)
{
    m_internal->session.times.push_back(sdp_time{start, stop});
    return 0;
}

int CSdpParser::addZone(unsigned long long time, const char* offset)
{
    if (!nonEmpty(offset))
        return -1;
    sdp_zone z = {};
    z.time = time;
    sdpCopy(z.offset, offset, sizeof(z.offset));
    m_internal->session.zones.push_back(z);
    return 0;
}

namespace {
int setKey(sdp_key& key, const char* method, const char* text)
{
    if (!nonEmpty(method) || text == nullptr)
        return -1;
    sdpCopy(key.method, method, sizeof(key.method));
    key.key = text;
    return 0;
}
} // namespace

int CSdpParser::addKeyToSession(const char* method, const char* key)
{
    return setKey(m_internal->session.key, method, key);
}

int CSdpParser::addAttributeToSession(const char* name, const char* value)
{
    return sdpSetAttribute(m_internal->session.attributes, name, value, this);
}

int CSdpParser::addConnectionToSession(const char* address, unsigned char ttl, int count, const char* netType,
                                       const char* addrType)
{
    if (address == nullptr)
        return -1;
    m_internal->session.connections.push_back(sdpMakeConn(address, ttl, count, netType, addrType));
    return 0;
}

int CSdpParser::cleanConnectionToSession()
{
    m_internal->session.connections.clear();
    return 0;
}

int CSdpParser::addMedia(const char* mediaType, unsigned int port, int portCount, const char* protocol,
                         const char* format, int trackId)
{
    if (!nonEmpty(mediaType) || !nonEmpty(protocol) || !nonEmpty(format) || portCount <= 0)
        return -1;
    if (trackId < 0 || trackId > 7) {
        SRLOG_OBJ(SRLOG_ERR, "CSdpParser::addMedia error, track id=%d \n", trackId);
        return -1;
    }
    sdp_media m;
    sdpCopy(m.media_type, mediaType, sizeof(m.media_type));
    m.port = port;
    m.port_count = portCount;
    sdpCopy(m.protocol, protocol, sizeof(m.protocol));
    m.formats.push_back(format);
    m.track_id = trackId;
    char control[32];
    std::snprintf(control, sizeof(control), "trackID=%d", trackId);
    m.control = control;
    sdp_attr a = {};
    std::strcpy(a.name, "control");
    a.value = control;
    m.attributes.push_back(a);
    m_internal->session.media.push_back(m);
    return 0;
}

int CSdpParser::delMedia(int index)
{
    if (index < 0 || index >= getMediaTotal())
        return -1;
    auto it = m_internal->session.media.begin();
    std::advance(it, index);
    m_internal->session.media.erase(it);
    return 0;
}

int CSdpParser::addAttributeToMedia(int index, const char* name, const char* value)
{
    sdp_media* m = m_internal->media(index);
    if (!nonEmpty(name) || std::strcmp(name, "control") == 0 || m == nullptr)
        return -1;
    return sdpSetAttribute(m->attributes, name, value, this);
}

int CSdpParser::addConnectionToMedia(int index, const char* address, unsigned char ttl, int count,
                                     const char* netType, const char* addrType)
{
    sdp_media* m = m_internal->media(index);
    if (!nonEmpty(address) || m == nullptr)
        return -1;
    m->connections.push_back(sdpMakeConn(address, ttl, count, netType, addrType));
    return 0;
}

int CSdpParser::cleanConnectionToMedia(int index)
{
    if (sdp_media* m = m_internal->media(index))
        m->connections.clear();
    return 0;
}

int CSdpParser::setMediaPort(int index, unsigned short port)
{
    sdp_media* m = m_internal->media(index);
    if (m == nullptr)
        return -1;
    m->port = port;
    return 0;
}

int CSdpParser::addKeyToMedia(int index, const char* method, const char* key)
{
    sdp_media* m = m_internal->media(index);
    return m ? setKey(m->key, method, key) : -1;
}

int CSdpParser::setRange(RangeInfo range)
{
    char value[256];
    if (range.kind == RangeInfo::npt) {
        if (range.u.npt.end == -1.0)
            std::snprintf(value, sizeof(value), "npt=%f-", range.u.npt.start);
        else
            std::snprintf(value, sizeof(value), "npt=%f-%f", range.u.npt.start, range.u.npt.end);
    } else if (range.kind == RangeInfo::byte) {
        if (range.u.byte.end == UINT64_MAX)
            std::snprintf(value, sizeof(value), "byte=%" PRIu64 "-", range.u.byte.start);
        else
            std::snprintf(value, sizeof(value), "byte=%" PRIu64 "-%" PRIu64, range.u.byte.start, range.u.byte.end);
    } else if (range.kind == RangeInfo::clock) {
        const RangeInfo::Clock& s = range.u.clock.start;
        const RangeInfo::Clock& e = range.u.clock.end;
        int n = std::snprintf(value, sizeof(value), "clock=%04d%02d%02dT%02d%02d%02d", s.year, s.month, s.day,
                              s.hour, s.minute, s.second);
        if (s.hundredths > 0)
            n += std::snprintf(value + n, sizeof(value) - size_t(n), ".%02d", s.hundredths);
        n += std::snprintf(value + n, sizeof(value) - size_t(n), "Z-");
        if (e.year > 0) {
            n += std::snprintf(value + n, sizeof(value) - size_t(n), "%04d%02d%02dT%02d%02d%02d", e.year, e.month,
                               e.day, e.hour, e.minute, e.second);
            if (e.hundredths > 0)
                n += std::snprintf(value + n, sizeof(value) - size_t(n), ".%02d", e.hundredths);
            std::snprintf(value + n, sizeof(value) - size_t(n), "Z");
        }
    } else {
        return -1;
    }
    return sdpSetAttribute(m_internal->session.attributes, "range", value, this);
}

} // namespace StreamRuv
} // namespace Velkor
