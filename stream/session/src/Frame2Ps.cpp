/*
 * Wraps one elementary frame as an MPEG program stream and hands it out piece by piece. PutFrame
 * writes pack header, system header, stream map and PES packets into one buffer, while a callback
 * records the length of each piece. The reader then alternates GetPack, which copies the current
 * piece, and NextPack, which moves on, until GetPackLen gives 0. A new PutFrame discards whatever
 * was left unread.
 */
#include "StreamRuv/Frame2Ps.h"

#include "MpegSystems.h"
#include "StreamRuv/PrintLog.h"

#include <cstdlib>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

using namespace MpegSystems;

namespace {

enum { kPackHeader = 14, kSystemHeader = 18 };

// The slot is part of the id: video in slot 0 is 0xE0, audio in slot 1 is 0xC1. The stream map and
// the PES headers both take the id from here, so they agree.
uint8_t PsStreamId(int code, int index) { return uint8_t((IsVideoCode(code) ? 0xE0 : 0xC0) + index); }

// Spreads the 33-bit clock c and the 22-bit rate r over the header with marker bits between the
// parts; the clock extension stays 0. For c = 90000, bytes 4 to 9 are 44 00 16 FC 84 01.
void WritePackHeader(uint8_t* o, uint64_t c, uint32_t r)
{
    const uint8_t head[4] = {0, 0, 1, 0xBA};
    std::memcpy(o, head, 4);
    o[4] = uint8_t(((c >> 27) & 0x38) | ((c >> 28) & 3) | 0x44);
    o[5] = uint8_t(c >> 20);
    o[6] = uint8_t(((c >> 12) & 0xF8) | 4 | ((c >> 13) & 3));
    o[7] = uint8_t(c >> 5);
    o[8] = uint8_t((c << 3) | 4);
    o[9] = 0x01;
    o[10] = uint8_t(r >> 14);
    o[11] = uint8_t(r >> 6);
    o[12] = uint8_t((r << 2) | 3);
    o[13] = 0xF8;
}

void WriteSystemHeader(uint8_t* o, uint32_t r, const PsParams& params)
{
    int audio = 0, video = 0;
    for (int i = 0; i < params.streams && i < 2; ++i)
        (IsVideoCode(params.stream[i].code) ? video : audio) += 1;
    const uint8_t head[6] = {0, 0, 1, 0xBB, 0, 0x0C};
    std::memcpy(o, head, 6);
    o[6] = uint8_t((r >> 15) | 0x80);
    o[7] = uint8_t(r >> 7);
    o[8] = uint8_t((r << 1) | 1);
    o[9] = uint8_t(audio << 2);
    o[10] = uint8_t(0xE0 | video);
    o[11] = 0xFF;
    // Bounds for all audio streams (scale 0, 64 x 128 bytes) and all video
    // streams (scale 1, 512 x 1024 bytes).
    const uint8_t bounds[6] = {0xB8, 0xC0, 0x40, 0xB9, 0xE2, 0x00};
    std::memcpy(o + 12, bounds, 6);
}

// The map's length field leaves out its four CRC bytes, which stay zero;
// readers of these streams have always accepted that.
int WriteStreamMap(uint8_t* o, const PsParams& params)
{
    const int n = params.streams < 2 ? params.streams : 2;
    // With two streams the length field is 14 and the whole map takes 24 bytes.
    const int mapLength = 6 + 4 * n;
    const uint8_t head[12] = {0, 0, 1, 0xBC, uint8_t(mapLength >> 8), uint8_t(mapLength), 0xE0, 0xFF,
                              0, 0, uint8_t((4 * n) >> 8), uint8_t(4 * n)};
    std::memcpy(o, head, 12);
    uint8_t* at = o + 12;
    for (int i = 0; i < n; ++i) {
        at[0] = PsStreamType(params.stream[i].code);
        at[1] = PsStreamId(params.stream[i].code, i);
        at[2] = 0;
        at[3] = 0;
        at += 4;
    }
    std::memset(at, 0, 4);
    return 16 + 4 * n;
}

} // namespace

int velkor_stmp_PsStream(const PsInput* in, unsigned char* out, int out_size, const PsParams* params)
{
    if (in == nullptr || out == nullptr || params == nullptr || in->data == nullptr || in->length <= 0 ||
        params->programs != 1 || out_size < kPackHeader || in->stream_index < 0 || in->stream_index > 1)
        return -1;
    const uint64_t c = in->clock;
    const uint32_t r = uint32_t(params->mux_rate);
    // The clamp keeps a packet within the 16-bit PES length field. 2500 bytes at 1000 per packet
    // become pieces of 1000, 1000 and 500.
    int piece = in->max_pes < 1000 ? 1000 : in->max_pes > 65000 ? 65000 : in->max_pes;
    const int pieces = (in->length + piece - 1) / piece;
    const int n = params->streams < 2 ? params->streams : 2;
    const long long total =
        kPackHeader + kSystemHeader + 16 + 4 * n + (long long)pieces * kPesHeaderLength + in->length;
    // The full size is known before the first write, so a frame that does not fit leaves the
    // output untouched.
    if (total > out_size)
        return -1;

    unsigned char* at = out;
    auto segment = [&](int length) {
        if (in->segment != nullptr)
            in->segment(at, length, in->user);
        at += length;
    };
    WritePackHeader(at, c, r);
    segment(kPackHeader);
    WriteSystemHeader(at, r, *params);
    segment(kSystemHeader);
    segment(WriteStreamMap(at, *params));
    const uint8_t streamId = PsStreamId(params->stream[in->stream_index].code, in->stream_index);
    for (int done = 0; done < in->length; done += piece) {
        const int size = in->length - done < piece ? in->length - done : piece;
        // Each piece repeats the same clock, as all of them belong to one frame.
        WritePesHeader(at, streamId, size, c);
        std::memcpy(at + kPesHeaderLength, in->data + done, size_t(size));
        segment(kPesHeaderLength + size);
    }
    return int(at - out);
}

CFrame2Ps::CFrame2Ps() { alloc_ps_buffer(kBufferSize); }

CFrame2Ps::~CFrame2Ps() { std::free(m_buffer); }

void CFrame2Ps::alloc_ps_buffer(int size)
{
    if (m_buffer != nullptr || size <= 0)
        return;
    m_buffer = static_cast<unsigned char*>(std::malloc(size_t(size)));
    // If malloc fails the size stays 0 and PutFrame returns -1, since the writer refuses a null
    // buffer.
    m_buffer_size = m_buffer ? size : 0;
}

int CFrame2Ps::SetPackParams(int video_code, int audio_code, int max_pes, int bit_rate)
{
    m_params.stream[0].code = video_code;
    m_params.stream[1].code = audio_code;
    m_max_pes = max_pes;
    // The rate field counts units of 50 bytes per second, which is 400 bits; 4000000 bit/s gives
    // 10001. The added 1 keeps a low rate from becoming 0.
    m_params.mux_rate = bit_rate / 400 + 1;
    return 0;
}

// Pieces lie back to back in the buffer, so their lengths are enough to find where each one
// starts.
void CFrame2Ps::noteSegment(const unsigned char*, int length, void* user)
{
    CFrame2Ps* self = static_cast<CFrame2Ps*>(user);
    // The buffer bounds the segment count far below the table's size: a
    // frame of at most 524288 bytes makes at most 525 PES packets of 1000.
    if (self->m_segments < kMaxSegments)
        self->m_segment_len[self->m_segments++] = length;
}

int CFrame2Ps::PutFrame(unsigned char* frame, int len, int enc_type, unsigned long long pts, int)
{
    m_total = 0;
    m_segments = 0;
    m_read_index = 0;
    m_read_offset = 0;
    if (frame == nullptr || len <= 0) {
        SRLOG_OBJ(SRLOG_ERR, "CFrame2Ps::PutFrame PsStream fail\n");
        return -1;
    }
    PsInput in;
    // Types above 10 go to slot 1, which SetPackParams fills with the audio code.
    in.stream_index = enc_type > 10 ? 1 : 0;
    in.data = frame;
    in.length = len;
    // 90 ticks per unit turns milliseconds into the 90 kHz MPEG clock.
    in.clock = pts * 90;
    in.max_pes = m_max_pes;
    in.segment = &CFrame2Ps::noteSegment;
    in.user = this;
    const int written = velkor_stmp_PsStream(&in, m_buffer, m_buffer_size, &m_params);
    if (written <= 0) {
        m_segments = 0;
        SRLOG_OBJ(SRLOG_ERR, "CFrame2Ps::PutFrame PsStream fail\n");
        return -1;
    }
    m_total = written;
    return 0;
}

int CFrame2Ps::GetPackLen() const
{
    return m_read_index < m_segments ? m_segment_len[m_read_index] : 0;
}

int CFrame2Ps::GetPack(unsigned char* dst)
{
    const int length = GetPackLen();
    if (dst == nullptr || length == 0)
        return 0;
    std::memcpy(dst, m_buffer + m_read_offset, size_t(length));
    return length;
}

int CFrame2Ps::NextPack()
{
    if (m_read_index < m_segments)
        m_read_offset += m_segment_len[m_read_index++];
    return 0;
}

// Counts the bytes not yet passed by NextPack; calling GetPack alone does not lower it.
int CFrame2Ps::GetTotalLen() const { return m_total - m_read_offset; }

} // namespace StreamRuv
} // namespace Velkor
