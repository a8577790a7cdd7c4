#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamSeparator.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

CQXSeparator::CQXSeparator() { SRLOG_OBJ(SRLOG_DEBUG, "CQXSeparator create \n"); }

unsigned char* CQXSeparator::getBuffer(int& len)
{
    SeparatorStatus& s = *m_status;
    if (s.m_partial.valid()) {
        // The rest of a long payload goes straight into its frame.
        const unsigned size = s.m_partial.size();
        len = int(unsigned(s.m_partial_len) - size);
        return s.m_partial.getBuffer() + size;
    }
    len = 0;
    if (s.m_recv_len == unsigned(kWindow)) {
        SRLOG_OBJ(SRLOG_INFO, "StreamSeparator have not enouth buffer to recv! \n");
        return nullptr;
    }
    if (s.m_recv_len > unsigned(kWindow)) {
        SRLOG_OBJ(SRLOG_ERR, "m_recv_len:%d is larger than %d\n", int(s.m_recv_len), int(kWindow));
        return nullptr;
    }
    len = int(kWindow - s.m_recv_len);
    return s.m_buffer + s.m_recv_len;
}

int CQXSeparator::separate(unsigned int len)
{
    SeparatorStatus& s = *m_status;
    if (s.m_partial.valid()) {
        if (len > unsigned(s.m_partial_len) - s.m_partial.size())
            return -1;
        s.m_partial.resize(s.m_partial.size() + len);
    } else {
        s.m_recv_len += len;
    }
    if (s.m_recv_len > unsigned(kWindow)) {
        SRLOG_OBJ(SRLOG_ERR, "m_recv_len:%d is larger than %d, this: %p\n", int(s.m_recv_len), int(kWindow),
                  static_cast<void*>(this));
        return -1;
    }
    clearFrames(kFrameSlots);
    return cut();
}

int CQXSeparator::cut()
{
    SeparatorStatus& s = *m_status;
    unsigned at = 0;
    int result = 0;
    for (;;) {
        if (s.m_partial.valid()) {
            if (int(s.m_partial.size()) >= s.m_partial_len) {
                addEntry(s.m_partial, s.m_partial_channel, s.m_partial_len);
                s.m_partial = CMediaFrame();
                s.m_partial_channel = -1;
            }
            break;
        }
        const unsigned held = s.m_recv_len - at;
        unsigned char* p = s.m_buffer + at;
        if (held < 13)
            break;
        if (p[0] == '$') {
            const uint32_t length = uint32_t(p[2]) << 24 | uint32_t(p[3]) << 16 | uint32_t(p[4]) << 8 | p[5];
            if (length == 0 || (length & 0x80000000u)) {
                result = -1;
                break;
            }
            if (length > uint32_t(kMaxFrameLength)) {
                SRLOG_OBJ(SRLOG_ERR, "frame length %u beyond the bound %d\n", length, int(kMaxFrameLength));
                result = -1;
                break;
            }
            CMediaFrame frame(length, CMediaFrame::memPacket);
            if (!frame.valid()) {
                SRLOG_OBJ(SRLOG_ERR, "get packet failed, size:%d\n", int(length));
                result = -1;
                break;
            }
            const int channel = p[1];
            at += 6;
            const unsigned rest = held - 6;
            if (rest < length) {
                frame.putBuffer(p + 6, rest);
                s.m_partial = frame;
                s.m_partial_channel = channel;
                s.m_partial_len = int(length);
                at = s.m_recv_len;
                break;
            }
            frame.putBuffer(p + 6, length);
            addEntry(frame, channel, int(length));
            at += length;
            if (s.m_frame_count >= kFrameSlots)
                break;
            continue;
        }
        if (isRtspString(p, held)) {
            const long taken = cutMessage(p, held, kWindow, false);
            if (taken <= 0) {
                result = int(taken);
                break;
            }
            at += unsigned(taken);
            continue;
        }
        SRLOG_OBJ(SRLOG_ERR, "stream error, buf:%s \n\n", printable(p, held).c_str());
        result = -1;
        break;
    }
    if (result == -1)
        return -1;
    if (at > 0 && at < s.m_recv_len)
        std::memmove(s.m_buffer, s.m_buffer + at, s.m_recv_len - at);
    s.m_recv_len = at < s.m_recv_len ? s.m_recv_len - at : 0;
    return s.m_frame_count;
}

} // namespace StreamRuv
} // namespace Velkor
