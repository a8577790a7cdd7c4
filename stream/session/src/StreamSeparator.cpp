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
    long body = 0;
    static const char key[] = "content-length";
    for (long i = 0; i + long(sizeof(key)) - 1 <= head; ++i) {
        if (::strncasecmp(reinterpret_cast<const char*>(data + i), key, sizeof(key) - 1) != 0)
            continue;
        // The first integer after the name, read within the head only.
        long at = i + long(sizeof(key)) - 1;
        while (at < head && !std::isdigit(data[at]) && data[at] != '-')
            ++at;
        bool negative = false;
        if (at < head && data[at] == '-') {
            negative = true;
            ++at;
        }
        while (at < head && std::isdigit(data[at]) && body <= kBufferSize * 64L)
            body = body * 10 + (data[at++] - '0');
        if (negative && body > 0)
            return -1;
        break;
    }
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
