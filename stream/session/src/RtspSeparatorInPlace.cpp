// The in-place strategy of the RTSP separator: interleaved packets are handed
// out as frames pointing into the receive buffer. Bytes of the frame in
// progress stay where they are until it is closed; the buffer grows by
// temporary packets meanwhile and is merged once the frame is closed.

#include "RtspSeparatorImp.h"
#include "StreamRuv/PrintLog.h"

#include <cstring>
#include <list>

namespace Velkor {
namespace StreamRuv {


namespace {

const unsigned kInPlaceMinimum = 16;
const int32_t kTailRoom = 2048;

} // namespace

void CRtspSeparator::noteIncomplete(int channel)
{
    if (m_imp->phase == 1 && channel != m_imp->curChannel) {
        m_imp->state = 4;
    } else {
        m_imp->curChannel = channel;
        m_imp->phase = 1;
    }
}

bool CRtspSeparator::addInPlaceEntry(const CMediaFrame& frame, int channel, int length)
{
    SeparatorStatus& s = *m_status;
    if (s.m_frame_count + 1 >= s.m_frame_capacity) {
        if (channel >= 0)
            SRLOG_OBJ(SRLOG_INFO, "packet max num = %d\n", s.m_frame_capacity);
        else
            SRLOG_OBJ(SRLOG_ERR, "m_status num: %d\n", s.m_frame_capacity);
        s.m_frame_capacity += kFrameSlots;
        s.m_frames.resize(size_t(s.m_frame_capacity));
    }
    addEntry(frame, channel, length);
    return true;
}

int CRtspSeparator::separateInPlace(unsigned int len)
{
    SeparatorStatus& s = *m_status;
    StStreamSeparatorImp& imp = *m_imp;
    s.m_recv_len += len;
    clearFrames(int(s.m_frames.size()));
    while (s.m_recv_len >= s.m_parse_offset && s.m_recv_len - s.m_parse_offset >= kInPlaceMinimum) {
        unsigned char* p = s.m_buffer + s.m_parse_offset;
        const unsigned avail = s.m_recv_len - s.m_parse_offset;
        if (p[0] == '$') {
            const unsigned length = unsigned(p[2] << 8 | p[3]);
            if (length == 0) {
                SRLOG_OBJ(SRLOG_ERR, "rtp over rtsp stream error, len: %d\n", 0);
                return -1;
            }
            const int channel = p[1];
            if (avail < length + 4) {
                imp.frameClosed = 0;
                noteIncomplete(channel);
                break;
            }
            // Another channel inside a frame in progress: the buffer is
            // consolidated from this packet on, so it is left unparsed here
            // and cut by the copying strategy next.
            if (imp.phase == 1 && channel != imp.curChannel) {
                imp.state = 4;
                break;
            }
            CMediaFrame frame(0, CMediaFrame::memExternal);
            frame.putBuffer(p, length + 4);
            s.m_parse_offset += length + 4;
            imp.frameClosed = 0;
            const bool marker = (p[5] & 0x80) != 0;
            if (marker) {
                s.m_frame_end = int32_t(s.m_parse_offset);
                imp.frameClosed = 1;
            }
            imp.curChannel = channel;
            imp.phase = marker ? 2 : 1;
            CMediaFrame::ext_rtp_info_opt hints;
            hints.frameEndOffset = &s.m_frame_end;
            hints.state = &imp.state;
            hints.bufferedBytes = s.m_parse_offset;
            frame.setFrameRtpExtInfo(hints);
            addInPlaceEntry(frame, channel, int(length + 4));
            if (marker && imp.tempInUse)
                break;
            continue;
        }
        const RequestLine line = isRtspString(p, avail) ? WholeRequestLine : requestLine(p, avail);
        if (line == PartRequestLine) {
            imp.frameClosed = 0;
            noteIncomplete(-1);
            break;
        }
        if (line == WholeRequestLine) {
            bool headComplete = false;
            long needed = 0;
            const long total = rtspMessageLength(p, avail, &headComplete, &needed);
            if (!headComplete)
                SRLOG_OBJ(SRLOG_ERR, "get msg type failed \n");
            if (total < 0) {
                SRLOG_OBJ(SRLOG_ERR, "content length(%d) is invalid\n", -1);
                return -1;
            }
            if (headComplete && needed > long(s.m_buffer_capacity)) {
                SRLOG_OBJ(SRLOG_ERR, "rtsp message of %ld bytes exceeds the receive buffer(%d)\n", needed,
                          s.m_buffer_capacity);
                return -1;
            }
            if (total == 0) {
                imp.frameClosed = 0;
                noteIncomplete(-1);
                break;
            }
            if (imp.phase == 1 && imp.curChannel != -1) {
                imp.state = 4;
                break;
            }
            CMediaFrame frame = copyMessage(p, unsigned(total));
            if (!frame.valid())
                return -1;
            s.m_parse_offset += unsigned(total);
            s.m_frame_end = int32_t(s.m_parse_offset);
            imp.frameClosed = 1;
            imp.curChannel = -1;
            imp.phase = 2;
            addInPlaceEntry(frame, -1, int(total));
            if (imp.tempInUse)
                break;
            continue;
        }
        unsigned drop = avail - 15;
        for (unsigned i = 1; i + 16 < avail; ++i)
            if (p[i] == '$') {
                drop = i;
                break;
            }
        if (!imp.refuseJunk) {
            SRLOG_OBJ(SRLOG_ERR, "rtsp error pos = %d\n", int(drop));
        } else if ((drop = skipBlank(p)) == 0) {
            return -1;
        }
        s.m_parse_offset += drop;
        s.m_frame_end = int32_t(s.m_parse_offset);
        imp.frameClosed = 1;
    }
    const unsigned unparsed = s.m_recv_len - s.m_parse_offset;
    if (unparsed > 0 && unparsed < kInPlaceMinimum)
        imp.frameClosed = 0;
    return s.m_frame_count;
}

unsigned char* CRtspSeparator::getBufferInPlace(int& len)
{
    SeparatorStatus& s = *m_status;
    len = 0;
    if (s.m_buffer == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "there is no user socket recv buffer \n");
        return nullptr;
    }
    StStreamSeparatorImp& imp = *m_imp;
    if ((imp.tempInUse && (imp.state != 0 || imp.frameClosed == 1)) || imp.state == 3 || imp.state == 4)
        return consolidate(len);
    const uint32_t C = uint32_t(s.m_buffer_capacity);
    const uint32_t R = s.m_recv_len, P = s.m_parse_offset, E = uint32_t(s.m_frame_end);
    if (E == R && imp.frameClosed == 1) {
        s.m_recv_len = s.m_parse_offset = 0;
        s.m_frame_end = 0;
        s.m_buffer = s.m_packet_buf.getBuffer();
        s.m_buffer_capacity = int32_t(s.m_packet_buf.capacity());
        len = s.m_buffer_capacity;
        return s.m_buffer;
    }
    if (P > C - uint32_t(kTailRoom) || R == C) {
        if (R - P >= E)
            return takeTemporary(len);
        // The unparsed bytes fit below the frame in progress.
        std::memmove(s.m_buffer, s.m_buffer + P, R - P);
        s.m_recv_len = R - P;
        s.m_parse_offset = 0;
        len = int(E - s.m_recv_len);
        return s.m_buffer + s.m_recv_len;
    }
    if (R != E) {
        len = int(R < E ? E - R : C - R);
        return s.m_buffer + R;
    }
    if (P == 0 && E == 0) {
        len = int(C);
        return s.m_buffer;
    }
    return takeTemporary(len);
}

unsigned char* CRtspSeparator::takeTemporary(int& len)
{
    SeparatorStatus& s = *m_status;
    StStreamSeparatorImp& imp = *m_imp;
    len = 0;
    Memory::CPacket packet(unsigned(imp.tempSize));
    if (!packet.valid() || packet.getBuffer() == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "not enough buffer for using \n");
        return nullptr;
    }
    imp.temps.push_back(packet);
    imp.tempInUse = 1;
    s.m_buffer_capacity = imp.tempSize;
    const uint32_t unparsed = s.m_recv_len - s.m_parse_offset;
    if (unparsed > uint32_t(s.m_buffer_capacity)) {
        SRLOG_OBJ(SRLOG_ERR, "buffer(%d, %d) too small\n", int(unparsed), s.m_buffer_capacity);
        return nullptr;
    }
    std::memcpy(packet.getBuffer(), s.m_buffer + s.m_parse_offset, unparsed);
    s.m_buffer = packet.getBuffer();
    s.m_recv_len = unparsed;
    s.m_parse_offset = 0;
    s.m_frame_end = 0;
    len = int(uint32_t(s.m_buffer_capacity) - unparsed);
    return s.m_buffer + unparsed;
}

unsigned char* CRtspSeparator::consolidate(int& len)
{
    SeparatorStatus& s = *m_status;
    StStreamSeparatorImp& imp = *m_imp;
    len = 0;
    auto clearFlags = [&imp] {
        imp.tempInUse = 0;
        imp.frameClosed = 0;
        imp.state = 0;
    };
    if (imp.temps.empty()) {
        if (imp.state != 3 && imp.state != 4) {
            SRLOG_OBJ(SRLOG_ERR, "internal error \n");
            clearFlags();
            return nullptr;
        }
        imp.inPlace = false;
        if (s.m_recv_len < s.m_parse_offset) {
            SRLOG_OBJ(SRLOG_ERR, "internal error for 3\n");
            clearFlags();
            return nullptr;
        }
        const uint32_t unparsed = s.m_recv_len - s.m_parse_offset;
        if (unparsed > 0) {
            // Frames handed out still point into the old buffer: it stays alive.
            imp.temps.push_back(s.m_packet_buf);
            const unsigned char* from = s.m_buffer + s.m_parse_offset;
            Memory::CPacket fresh(unsigned(s.m_buffer_capacity));
            if (!fresh.valid()) {
                SRLOG_OBJ(SRLOG_ERR, "%d is larger than the available packet buffer", s.m_buffer_capacity);
                return nullptr;
            }
            if (fresh.getBuffer() == nullptr) {
                SRLOG_OBJ(SRLOG_ERR, "m_status->m_packet_buf.getBuffer() is NULL");
                return nullptr;
            }
            std::memcpy(fresh.getBuffer(), from, unparsed);
            s.m_packet_buf = fresh;
            s.m_buffer = fresh.getBuffer();
        }
        s.m_recv_len = unparsed;
        s.m_parse_offset = 0;
        s.m_frame_end = 0;
        clearFlags();
        len = int(uint32_t(s.m_buffer_capacity) - unparsed);
        return s.m_buffer + unparsed;
    }
    const uint64_t capacity = uint64_t(s.m_packet_buf.capacity()) + uint64_t(imp.temps.size()) * uint64_t(imp.tempSize);
    if (capacity > 0x7FFFFFFFu) {
        SRLOG_OBJ(SRLOG_ERR, "packet length overflow\n");
        return nullptr;
    }
    SRLOG_OBJ(SRLOG_WARN, "now buffer length: %d\n", int(capacity));
    // The newest packet holds the bytes to keep, and perhaps a packet the
    // decoder still holds: it outlives the merge.
    imp.kept = imp.temps.back();
    imp.temps.clear();
    const bool restartAtParse = imp.state >= 1 && imp.state <= 4;
    if (imp.state >= 2 && imp.state <= 4)
        imp.inPlace = false;
    const uint32_t restart = restartAtParse ? s.m_parse_offset : uint32_t(s.m_frame_end);
    if (restart > s.m_recv_len) {
        SRLOG_OBJ(SRLOG_ERR, "internal error\n");
        clearFlags();
        return nullptr;
    }
    Memory::CPacket merged((unsigned long)capacity);
    if (!merged.valid() || merged.getBuffer() == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "have not enough mem \n");
        return nullptr;
    }
    const uint32_t count = s.m_recv_len - restart;
    std::memcpy(merged.getBuffer(), s.m_buffer + restart, count);
    s.m_packet_buf = merged;
    s.m_buffer = merged.getBuffer();
    s.m_buffer_capacity = int32_t(capacity);
    s.m_recv_len = count;
    s.m_parse_offset = 0;
    s.m_frame_end = 0;
    clearFlags();
    len = int(uint32_t(capacity) - count);
    return s.m_buffer + count;
}

} // namespace StreamRuv
} // namespace Velkor
