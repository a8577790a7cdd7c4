#include "StreamRuv/Ts2Frame.h"
#include "Infra/ConsoleLog.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamAnalyse.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

int mapStreamType(int type)
{
    switch (type) {
    case 0x02: return 3;
    case 0x03: return 7;
    case 0x10: return 1;
    case 0x1B: return 2;
    default: return 6;
    }
}

// Offset of the payload in a transport packet, or 188 when there is none.
int payloadOffset(const unsigned char* p)
{
    const int control = (p[3] >> 4) & 3;
    if (control == 2 || control == 0)
        return 188;
    if (control == 3) {
        const int at = 5 + p[4];
        return at > 188 ? 188 : at;
    }
    return 4;
}

} // namespace

int velkor_stmp_TsDemux(TsDemuxState* state, const unsigned char* p, int len)
{
    if (state == nullptr || p == nullptr || len != 188 || p[0] != 0x47)
        return -1;
    const unsigned pid = unsigned(p[1] & 0x1F) << 8 | p[2];
    const bool start = (p[1] & 0x40) != 0;
    int at = payloadOffset(p);
    if (pid == 0 || (state->programs > 0 && pid == state->pmt_pid)) {
        // Tables repeated inside the stream belong to no frame.
        state->collect = false;
        state->stream_index = -1;
        if (at >= 188 || !start)
            return 0;
        at += 1 + p[at];  // pointer field
        if (at + 8 > 188)
            return 0;
        const int sectionLen = (p[at + 1] & 0x0F) << 8 | p[at + 2];
        const int end = at + 3 + sectionLen - 4 < 188 ? at + 3 + sectionLen - 4 : 188;
        if (pid == 0) {
            for (int e = at + 8; e + 4 <= end; e += 4) {
                const unsigned pmt = unsigned(p[e + 2] & 0x1F) << 8 | p[e + 3];
                if (pmt >= 32) {
                    state->pmt_pid = pmt;
                    state->programs = 1;
                    break;
                }
            }
        } else {
            if (at + 12 > 188)
                return 0;
            const int infoLen = (p[at + 10] & 0x0F) << 8 | p[at + 11];
            state->streams = 0;
            for (int e = at + 12 + infoLen; e + 5 <= end && state->streams < 2;) {
                state->stream[state->streams].type = mapStreamType(p[e]);
                state->stream[state->streams].pid = unsigned(p[e + 1] & 0x1F) << 8 | p[e + 2];
                ++state->streams;
                e += 5 + ((p[e + 3] & 0x0F) << 8 | p[e + 4]);
            }
        }
        return 0;
    }
    int index = -1;
    for (int i = 0; i < state->streams; ++i)
        if (state->stream[i].pid == pid)
            index = i;
    if (state->programs == 0 || index < 0)
        return -2;
    state->program_index = 0;
    state->stream_index = index;
    if (((p[3] >> 4) & 2) && p[4] >= 7 && (p[5] & 0x10)) {
        const uint64_t base = uint64_t(p[6]) << 25 | uint64_t(p[7]) << 17 | uint64_t(p[8]) << 9 |
                              uint64_t(p[9]) << 1 | (p[10] >> 7);
        state->last_pcr_ms = base / 90;
    }
    if (!start) {
        state->new_frame = false;
    } else {
        if (at + 9 > 188 || p[at] != 0 || p[at + 1] != 0 || p[at + 2] != 1) {
            Velkor::Infra::printDiagnostic(2, "%s:%d, invalid pes header.\n", "Src/Media/StreamParser/Ts2Frame", __LINE__);
            return -1;
        }
        bool newFrame = false;
        const int type = state->stream[index].type;
        if (type == 3) {
            newFrame = true;
        } else if (type == 2) {
            // A PES start ends the frame once that frame holds a slice: an
            // access unit may begin with parameter sets and SEI longer than
            // one transport packet, or be split over several PES packets.
            newFrame = !state->frame_started || state->frame_has_slice;
        }
        if (newFrame) {
            state->new_frame = state->frame_started;
            state->frame_started = true;
        } else {
            state->new_frame = false;
        }
    }
    state->collect = state->frame_started;
    return 0;
}

int velkor_stmp_TsDec(TsFrameState* frame, const unsigned char* p, int len)
{
    if (frame == nullptr || p == nullptr || len != 188)
        return -1;
    const unsigned pid = unsigned(p[1] & 0x1F) << 8 | p[2];
    if (pid == 0x11)
        return 0;
    int at = payloadOffset(p);
    if (at >= 188)
        return 0;
    if (frame->skip > 0) {
        const int skip = frame->skip < 188 - at ? frame->skip : 188 - at;
        at += skip;
        frame->skip -= skip;
    } else if (at + 9 <= 188 && p[at] == 0 && p[at + 1] == 0 && p[at + 2] == 1 && p[at + 3] >= 0xC0) {
        const int header = 9 + p[at + 8];
        if (at + header > 188) {
            frame->skip = at + header - 188;
            at = 188;
        } else {
            at += header;
        }
    }
    const int n = 188 - at;
    if (frame->bytes + n > frame->size)
        return -2;
    std::memcpy(frame->buffer + frame->bytes, p + at, size_t(n));
    frame->bytes += n;
    ++frame->packets;
    return 0;
}

CTs2Frame::~CTs2Frame() { std::free(m_frame.buffer); }

void CTs2Frame::Clean()
{
    m_frame.bytes = 0;
    m_frame.packets = 0;
    m_demux.frame_has_slice = false;
}

int CTs2Frame::GetFrame(unsigned char* dst) const
{
    if (dst == nullptr || m_frame.buffer == nullptr)
        return 0;
    std::memcpy(dst, m_frame.buffer, size_t(m_frame.bytes));
    return m_frame.bytes;
}

int CTs2Frame::parseFrameInfo()
{
    const int type = m_demux.stream_index >= 0 ? m_demux.stream[m_demux.stream_index].type : 0;
    m_video_encode_type = type;
    const unsigned char* data = m_frame.buffer;
    const int len = m_frame.bytes;
    int w = 0, h = 0;
    if (type == 3) {
        int rate = 0, frameType = 'P';
        if (velkor_stmp_Mpeg2_GetFrameInfo(data, len, &w, &h, &rate, &frameType) != 0)
            return -1;
        m_frame_type = frameType;
    } else if (type == 2) {
        m_frame_type = velkor_stmp_H264_GetFrameType(data, len);
        if (m_frame_type == 'I') {
            int mbsOnly = 1;
            if (velkor_stmp_H264_GetRes(data, len, &w, &h, &mbsOnly) >= 0)
                m_codec_type = mbsOnly;
        }
    } else if (type == 1) {
        m_frame_type = velkor_stmp_Mpeg4_GetFrameType(data, len);
        if (m_frame_type == 'I')
            velkor_stmp_Mpeg4_GetRes(data, len, &w, &h);
    } else {
        SRLOG(SRLOG_ERR, "unsupported encode type, %d.\n", type);
        return -1;
    }
    if ((m_frame_type == 'I' || m_frame_type == 'J' || m_frame_type == 1) && w > 0 && h > 0) {
        m_width = uint16_t(w);
        m_height = uint16_t(h);
    }
    return 0;
}

int CTs2Frame::PutPacket(const unsigned char* packet, int len, bool last)
{
    if (len != 188 || packet == nullptr)
        return -1;
    if (m_frame.buffer == nullptr) {
        m_frame.buffer = static_cast<unsigned char*>(std::malloc(kBufferSize));
        if (m_frame.buffer == nullptr)
            return -1;
        m_frame.size = kBufferSize;
    }
    const int demux = velkor_stmp_TsDemux(&m_demux, packet, len);
    if (demux == -2)
        return 0;
    if (demux < 0) {
        SRLOG(SRLOG_ERR, "_ts_stream.demux ret:%d \n", demux);
        return -1;
    }
    if (!m_demux.collect || m_demux.stream_index != 0)
        return 0;
    if (last) {
        m_frame_pts = m_demux.last_pcr_ms;
        const int r = velkor_stmp_TsDec(&m_frame, packet, len);
        if (r != 0)
            SRLOG(SRLOG_WARN, "_ts_stream.dec ret:%d \n", r);
        const int info = parseFrameInfo();
        if (info != 0) {
            SRLOG(SRLOG_ERR, "_ts_stream parse_frame_info ret:%d \n", info);
            return -1;
        }
        return 1;
    }
    if (m_demux.new_frame && m_frame.bytes > 0) {
        const int info = parseFrameInfo();
        if (info != 0) {
            SRLOG(SRLOG_ERR, "_ts_stream parse_frame_info ret:%d \n", info);
            return -1;
        }
        return 2;
    }
    m_frame_pts = m_demux.last_pcr_ms;
    const int before = m_frame.bytes;
    const int r = velkor_stmp_TsDec(&m_frame, packet, len);
    if (r != 0) {
        SRLOG(SRLOG_ERR, "_ts_stream.dec ret:%d \n", r);
        return -1;
    }
    noteSlices(before);
    return 0;
}

void CTs2Frame::noteSlices(int from)
{
    if (m_demux.frame_has_slice || m_demux.stream_index < 0 || m_demux.stream[m_demux.stream_index].type != 2)
        return;
    const unsigned char* p = m_frame.buffer;
    for (int i = from > 3 ? from - 3 : 0; i + 3 < m_frame.bytes; ++i)
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1 && (p[i + 3] & 0x1F) >= 1 && (p[i + 3] & 0x1F) <= 5) {
            m_demux.frame_has_slice = true;
            return;
        }
}

} // namespace StreamRuv
} // namespace Velkor
