#include "RtspSeparatorImp.h"
#include "StreamRuv/PrintLog.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {


namespace {

const unsigned kCopyMinimum = 14;

// Bytes of garbage to drop before the next '$' among held bytes.
unsigned garbageLength(const unsigned char* data, unsigned held)
{
    if (held < 17)
        return 1;
    for (unsigned i = 1; i < held - 16; ++i)
        if (data[i] == '$')
            return i;
    return held - 15;
}

} // namespace

CRtspSeparator::CRtspSeparator() : m_imp(new StStreamSeparatorImp)
{
    SRLOG(SRLOG_DEBUG, "CRtspSeparator create, this:%p\n", static_cast<void*>(this));
}

CRtspSeparator::~CRtspSeparator() { delete m_imp; }

void CRtspSeparator::setRecvStrategy(bool inPlace) { m_imp->inPlace = inPlace; }

int CRtspSeparator::state() const { return m_imp->state; }

void CRtspSeparator::refuseJunk() { m_imp->refuseJunk = true; }

bool CRtspSeparator::junkFound() const { return m_imp->junkFound; }

unsigned CRtspSeparator::skipBlank(const unsigned char* p)
{
    if (p[0] == '\r' || p[0] == '\n')
        return 1;
    m_imp->junkFound = true;
    return 0;
}

int CRtspSeparator::separate(unsigned int len)
{
    return m_imp->inPlace ? separateInPlace(len) : separateCopy(len);
}

unsigned char* CRtspSeparator::getBuffer(int& len)
{
    return m_imp->inPlace ? getBufferInPlace(len) : IStreamSeparator::getBuffer(len);
}

int CRtspSeparator::separateCopy(unsigned int len)
{
    SeparatorStatus& s = *m_status;
    s.m_recv_len += len;
    if (s.m_recv_len > uint32_t(s.m_buffer_capacity)) {
        SRLOG_OBJ(SRLOG_ERR, "m_recv_len:%d is larger than %d. \n", int(s.m_recv_len), s.m_buffer_capacity);
        return -1;
    }
    clearFrames(int(s.m_frames.size()));
    return cutCopy();
}

int CRtspSeparator::cutCopy()
{
    SeparatorStatus& s = *m_status;
    unsigned at = 0;
    int result = 0;
    while (s.m_recv_len - at >= kCopyMinimum && s.m_frame_count < s.m_frame_capacity) {
        unsigned char* p = s.m_buffer + at;
        const unsigned held = s.m_recv_len - at;
        if (s.m_partial.valid()) {
            const unsigned need = unsigned(s.m_partial_len) - s.m_partial.size();
            if (held < need) {
                s.m_partial.putBuffer(p, held);
                at = s.m_recv_len;
                break;
            }
            s.m_partial.putBuffer(p, need);
            addEntry(s.m_partial, s.m_partial_channel, s.m_partial_len);
            s.m_partial = CMediaFrame();
            s.m_partial_channel = -1;
            at += need;
            continue;
        }
        if (p[0] == '$') {
            const unsigned length = unsigned(p[2] << 8 | p[3]);
            if (length == 0) {
                SRLOG_OBJ(SRLOG_ERR, "rtp over rtsp stream error, len:%d \n", 0);
                result = -1;
                break;
            }
            const unsigned total = length + 4;
            CMediaFrame frame(total, CMediaFrame::memPacket);
            if (!frame.valid()) {
                result = -1;
                break;
            }
            if (held < total) {
                frame.putBuffer(p, held);
                s.m_partial = frame;
                s.m_partial_channel = p[1];
                s.m_partial_len = int(total);
                at = s.m_recv_len;
                break;
            }
            frame.putBuffer(p, total);
            addEntry(frame, p[1], int(total));
            at += total;
            continue;
        }
        const RequestLine line = isRtspString(p, held) ? WholeRequestLine : requestLine(p, held);
        if (line == WholeRequestLine) {
            const long taken = cutMessage(p, held, s.m_buffer_capacity, true);
            if (taken <= 0) {
                result = int(taken);
                break;
            }
            at += unsigned(taken);
            continue;
        }
        if (line == PartRequestLine)
            break;
        if (!m_imp->refuseJunk) {
            SRLOG_OBJ(SRLOG_ERR, "rtp over rtsp stream error, buf:%s \n", printable(p, held).c_str());
            at += garbageLength(p, held);
        } else if (const unsigned blank = skipBlank(p)) {
            at += blank;
        } else {
            result = -1;
            break;
        }
    }
    if (result == -1)
        return -1;
    if (at > 0 && at < s.m_recv_len)
        std::memmove(s.m_buffer, s.m_buffer + at, s.m_recv_len - at);
    s.m_recv_len -= at;
    return s.m_frame_count;
}

} // namespace StreamRuv
} // namespace Velkor
