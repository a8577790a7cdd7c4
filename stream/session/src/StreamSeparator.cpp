#include "StreamRuv/StreamSeparator.h"

#include "StreamRuv/PrintLog.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamRuv {

IStreamSeparator::SeparatorStatus::SeparatorStatus()
    : m_packet_buf(kBufferSize), m_frames(kFrameSlots)
{
    m_buffer = m_packet_buf.getBuffer();
}

IStreamSeparator::IStreamSeparator() : m_status(new SeparatorStatus) {}

IStreamSeparator::~IStreamSeparator() = default;

unsigned char* IStreamSeparator::getBuffer(int& len)
{
    SeparatorStatus& s = *m_status;
    if (s.m_recv_len < uint32_t(s.m_buffer_capacity)) {
        len = int(uint32_t(s.m_buffer_capacity) - s.m_recv_len);
        return s.m_buffer + s.m_recv_len;
    }
    len = 0;
    SRLOG_OBJ(SRLOG_ERR, "StreamSeparator have not enough buffer(%d) to recv(%d)\n", int(s.m_recv_len),
              s.m_buffer_capacity);
    return nullptr;
}

int IStreamSeparator::copyStatus(const StatusPtr& status)
{
    if (status.get() == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "invalid parameter. \n");
        return -1;
    }
    m_status = status;
    return 0;
}

IStreamSeparator::FrameEntry* IStreamSeparator::getFrames(int& count)
{
    count = m_status->m_frame_count;
    return m_status->m_frames.data();
}

void IStreamSeparator::clearFrames(int limit)
{
    SeparatorStatus& s = *m_status;
    for (int i = 0; i < limit && i < int(s.m_frames.size()) && s.m_frames[size_t(i)].frame.valid(); ++i)
        s.m_frames[size_t(i)] = FrameEntry();
    s.m_frame_count = 0;
}

void IStreamSeparator::addEntry(const CMediaFrame& frame, int channel, int length)
{
    SeparatorStatus& s = *m_status;
    if (s.m_frame_count >= int(s.m_frames.size()))
        s.m_frames.resize(size_t(s.m_frame_count) + 1);
    FrameEntry& e = s.m_frames[size_t(s.m_frame_count++)];
    e.frame = frame;
    e.channel = channel;
    e.length = length;
}

bool IStreamSeparator::isRtspString(const unsigned char* data, unsigned len)
{
    static const char* const words[] = {"RTSP/", "OPTIONS",  "GET_PARAMETER", "DESCRIBE",      "SETUP",
                                        "PLAY",  "PAUSE",    "TEARDOWN",      "SET_PARAMETER", "ANNOUNCE"};
    for (const char* word : words) {
        const size_t n = std::strlen(word);
        if (len >= n && ::strncasecmp(reinterpret_cast<const char*>(data), word, n) == 0)
            return true;
    }
    return false;
}

IStreamSeparator::RequestLine IStreamSeparator::requestLine(const unsigned char* data, unsigned len)
{
    // method SP URI SP "RTSP/": the method any token of letters, digits, '_'
    // and '-' beginning with a letter, the URI any printable bytes.
    const unsigned kMethodMax = 32;
    if (len == 0)
        return PartRequestLine;
    if (!std::isalpha(data[0]))
        return NoRequestLine;
    unsigned at = 0;
    while (at < len && at < kMethodMax && (std::isalnum(data[at]) || data[at] == '_' || data[at] == '-'))
        ++at;
    if (at == len)
        return PartRequestLine;
    if (data[at] != ' ')
        return NoRequestLine;
    const unsigned uri = ++at;
    while (at < len && data[at] > 0x20 && data[at] < 0x7F)
        ++at;
    if (at == len)
        return PartRequestLine;
    if (at == uri || data[at] != ' ')
        return NoRequestLine;
    static const char version[] = "RTSP/";
    for (unsigned i = 0; i + 1 < sizeof version; ++i) {
        if (++at == len)
            return PartRequestLine;
        if (data[at] != version[i])
            return NoRequestLine;
    }
    return WholeRequestLine;
}

namespace {

// The body length a head declares: that of its first header line named
// Content-Length (any case), 0 without one, -1 when the value is not a whole
// number of digits (a sign, an exponent or trailing junk are no length).
// Values beyond any buffer stop growing once past the bound.
long declaredBodyLength(const unsigned char* data, long head, long bound)
{
    static const char key[] = "content-length";
    const long keyLength = long(sizeof(key)) - 1;
    // The first line is the request or status line, not a header.
    long line = 0;
    while (line < head && data[line] != '\n')
        ++line;
    while (line < head) {
        const long from = line + 1;
        long to = from;
        while (to < head && data[to] != '\n')
            ++to;
        line = to;
        long end = to;
        if (end > from && data[end - 1] == '\r')
            --end;
        long colon = from;
        while (colon < end && data[colon] != ':')
            ++colon;
        long nameEnd = colon;
        while (nameEnd > from && (data[nameEnd - 1] == ' ' || data[nameEnd - 1] == '\t'))
            --nameEnd;
        if (colon == end || nameEnd - from != keyLength ||
            ::strncasecmp(reinterpret_cast<const char*>(data + from), key, size_t(keyLength)) != 0)
            continue;
        long at = colon + 1;
        while (at < end && (data[at] == ' ' || data[at] == '\t'))
            ++at;
        while (end > at && (data[end - 1] == ' ' || data[end - 1] == '\t'))
            --end;
        if (at == end)
            return -1;
        long body = 0;
        for (; at < end; ++at) {
            if (!std::isdigit(data[at]))
                return -1;
            if (body <= bound)
                body = body * 10 + (data[at] - '0');
        }
        return body;
    }
    return 0;
}

} // namespace

long IStreamSeparator::rtspMessageLength(const unsigned char* data, unsigned held, bool* headComplete,
                                         long* needed)
{
    static const unsigned char blank[4] = {'\r', '\n', '\r', '\n'};
    const unsigned char* end = nullptr;
    for (unsigned i = 0; i + 4 <= held && end == nullptr; ++i)
        if (std::memcmp(data + i, blank, 4) == 0)
            end = data + i;
    if (headComplete != nullptr)
        *headComplete = end != nullptr;
    if (end == nullptr)
        return 0;
    const long head = long(end - data);
    const long body = declaredBodyLength(data, head, kBufferSize * 64L);
    if (body < 0)
        return -1;
    const long total = head + 4 + body;
    if (needed != nullptr)
        *needed = total;
    return total <= long(held) ? total : 0;
}

long IStreamSeparator::cutMessage(const unsigned char* data, unsigned held, long capacity, bool logNegative)
{
    bool headComplete = false;
    long needed = 0;
    const long total = rtspMessageLength(data, held, &headComplete, &needed);
    if (total < 0) {
        if (logNegative)
            SRLOG_OBJ(SRLOG_ERR, "content length(%d) is invalid\n", -1);
        return -1;
    }
    if (headComplete && needed > capacity) {
        // No buffer will ever hold it: the peer's length is not trusted.
        SRLOG_OBJ(SRLOG_ERR, "rtsp message of %ld bytes exceeds the receive buffer(%ld)\n", needed, capacity);
        return -1;
    }
    if (total == 0)
        return 0;
    CMediaFrame frame = copyMessage(data, unsigned(total));
    if (!frame.valid())
        return -1;
    addEntry(frame, -1, int(total));
    return total;
}

std::string IStreamSeparator::printable(const unsigned char* data, unsigned len)
{
    // Peer bytes are not text: bounded, and unprintable bytes shown as '.'.
    std::string text;
    for (unsigned i = 0; i < len && i < 64; ++i)
        text += std::isprint(data[i]) ? char(data[i]) : '.';
    return text;
}

CMediaFrame IStreamSeparator::copyMessage(const unsigned char* data, unsigned len)
{
    CMediaFrame frame(len + 1, CMediaFrame::memPacket);
    if (!frame.valid() || frame.putBuffer(const_cast<unsigned char*>(data), len) != len)
        return CMediaFrame();
    const unsigned char zero = 0;
    frame.putBuffer(const_cast<unsigned char*>(&zero), 1);
    frame.resize(len);
    return frame;
}

} // namespace StreamRuv
} // namespace Velkor
