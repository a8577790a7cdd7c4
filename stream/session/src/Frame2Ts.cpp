/*
 * Wraps one elementary frame as 188-byte MPEG transport stream packets and hands them out in
 * groups. PutFrame decides whether the program tables go ahead of the frame and calls the writer,
 * which builds a PES packet and spreads it over transport packets in one buffer. GetPack copies up
 * to m_packs packets and NextPack moves past them, until GetPackLen gives 0. Continuity counters
 * live in m_params and carry on from frame to frame.
 */
#include "StreamRuv/Frame2Ts.h"

#include "MpegSystems.h"
#include "StreamRuv/PrintLog.h"

#include <cstdlib>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

using namespace MpegSystems;

namespace {

enum { kPacket = 188, kPmtPidBase = 0x1000, kEsPidBase = 0x100 };

// CRC-32 of ISO/IEC 13818-1: polynomial 0x04C11DB7, MSB first, initial
// value all ones, no final inversion.
uint32_t MpegCrc32(const uint8_t* data, int length)
{
    uint32_t crc = 0xFFFFFFFF;
    for (int i = 0; i < length; ++i) {
        crc ^= uint32_t(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000) ? (crc << 1) ^ 0x04C11DB7 : crc << 1;
    }
    return crc;
}

// Packet header with an adaptation field of `afLength` bytes after its
// length byte (flags, then PCR or stuffing); returns the payload position.
uint8_t* StartPacket(uint8_t* p, unsigned pid, bool unitStart, int cc, int afLength, bool pcr, uint64_t clock)
{
    p[0] = 0x47;
    p[1] = uint8_t((unitStart ? 0x40 : 0) | ((pid >> 8) & 0x1F));
    p[2] = uint8_t(pid);
    // Every packet is flagged as having both an adaptation field and a payload. Five bytes go to
    // the header and the length byte, and the two share the other 183.
    p[3] = uint8_t(0x30 | (cc & 0x0F));
    p[4] = uint8_t(afLength);
    uint8_t* at = p + 5;
    if (afLength > 0) {
        *at++ = pcr ? 0x10 : 0x00;
        if (pcr) {
            // The 33-bit base ends in the top bit of the fifth byte, followed by reserved ones and
            // a zero extension. Clock 90000 is written as 00 00 AF C8 7E 00.
            at[0] = uint8_t(clock >> 25);
            at[1] = uint8_t(clock >> 17);
            at[2] = uint8_t(clock >> 9);
            at[3] = uint8_t(clock >> 1);
            at[4] = uint8_t(((clock & 1) << 7) | 0x7E);
            at[5] = 0;
            at += 6;
        }
        const long stuffing = (p + 5 + afLength) - at;
        std::memset(at, 0xFF, size_t(stuffing));
        at += stuffing;
    }
    return at;
}

// One table section in its own packet: the section body is table_id up to
// the last entry; the CRC fills the packet's last four bytes.
void WriteSection(uint8_t* p, unsigned pid, int cc, const uint8_t* body, int bodyLength)
{
    // Counts pointer byte, section and CRC; stuffing ahead of them takes the rest. A one-program
    // PAT has 12 body bytes, so the payload is 17 and the adaptation field 166: 5 + 166 + 17 =
    // 188.
    const int payload = 1 + bodyLength + 4;
    uint8_t* at = StartPacket(p, pid, true, cc, kPacket - 5 - payload, false, 0);
    *at++ = 0;  // pointer_field
    std::memcpy(at, body, size_t(bodyLength));
    const uint32_t crc = MpegCrc32(body, bodyLength);
    at += bodyLength;
    at[0] = uint8_t(crc >> 24);
    at[1] = uint8_t(crc >> 16);
    at[2] = uint8_t(crc >> 8);
    at[3] = uint8_t(crc);
}

int WriteTables(uint8_t* out, const TsParams& params)
{
    const int programs = params.programs;
    uint8_t body[184];
    int n = 0;
    // The length counts what follows its own field: 5 fixed bytes, 4 per program and the 4 CRC
    // bytes, so 13 for one program.
    const int patLength = 4 * programs + 9;
    const uint8_t pat[8] = {0, uint8_t(0xB0 | (patLength >> 8)), uint8_t(patLength), 0x00, 0x10, 0xC1, 0, 0};
    std::memcpy(body, pat, 8);
    n = 8;
    for (int i = 1; i <= programs; ++i) {
        const unsigned pid = kPmtPidBase + i;
        const uint8_t entry[4] = {uint8_t(i >> 8), uint8_t(i), uint8_t(0xE0 | (pid >> 8)), uint8_t(pid)};
        std::memcpy(body + n, entry, 4);
        n += 4;
    }
    // One counter serves all tables, as each table PID gets exactly one packet per call.
    WriteSection(out, 0, params.table_cc, body, n);

    const int streams = params.streams < 2 ? params.streams : 2;
    for (int i = 0; i < programs; ++i) {
        const int sectionLength = 5 * streams + 13;
        // Two PIDs are set aside per program: 0x100 and 0x101 for the first, 0x102 and 0x103 for
        // the second.
        const unsigned base = kEsPidBase + 2 * i;
        const unsigned pcrPid = base + (params.pcr_index >= 0 && params.pcr_index < streams ? params.pcr_index : 0);
        const uint8_t pmt[12] = {2, uint8_t(0xB0 | (sectionLength >> 8)), uint8_t(sectionLength),
                                 uint8_t((i + 1) >> 8), uint8_t(i + 1), 0xC1, 0, 0,
                                 uint8_t(0xE0 | (pcrPid >> 8)), uint8_t(pcrPid), 0xF0, 0x00};
        std::memcpy(body, pmt, 12);
        n = 12;
        for (int j = 0; j < streams; ++j) {
            const unsigned pid = base + j;
            const uint8_t entry[5] = {TsStreamType(params.stream[j].code), uint8_t(0xE0 | (pid >> 8)),
                                      uint8_t(pid), 0xF0, 0x00};
            std::memcpy(body + n, entry, 5);
            n += 5;
        }
        WriteSection(out + kPacket * (i + 1), kPmtPidBase + 1 + i, params.table_cc, body, n);
    }
    return (programs + 1) * kPacket;
}

// True for a frame that opens with a four-byte start code and a NAL unit other than type 9, the
// H.264 access unit delimiter. With any other opening no delimiter is added.
bool NeedsAccessUnitDelimiter(const TsInput& in, int code)
{
    return code == 2 && in.length >= 5 && in.data[0] == 0 && in.data[1] == 0 && in.data[2] == 0 &&
           in.data[3] == 1 && (in.data[4] & 0x1F) != 9;
}

} // namespace

int velkor_stmp_TsStream(const TsInput* in, unsigned char* out, int out_size, TsParams* params)
{
    if (in == nullptr || out == nullptr || params == nullptr || in->data == nullptr || in->length <= 0 ||
        params->programs < 1 || params->programs > 8 || in->program < 0 || in->program >= params->programs ||
        in->stream_index < 0 || in->stream_index > 1)
        return -1;
    static const uint8_t kDelimiter[6] = {0, 0, 0, 1, 0x09, 0xF0};
    TsStreamParam& stream = params->stream[in->stream_index];
    const int prefix = NeedsAccessUnitDelimiter(*in, stream.code) ? 6 : 0;
    const long long pes = kPesHeaderLength + prefix + (long long)in->length;
    // The first packet holds 176 bytes beside the PCR and later ones up to 182. Of 1000 PES bytes,
    // 824 remain after the first, which takes 5 more packets, the last one with 96 bytes.
    const long long packets = pes <= 176 ? 1 : 1 + (pes - 176 + 181) / 182;
    const long long total = (in->write_tables ? (params->programs + 1) * kPacket : 0) + packets * kPacket;
    // Checked before anything is written or counted, so a refused frame leaves no gap in the
    // continuity counters.
    if (total > out_size)
        return -1;

    uint8_t* at = out;
    if (in->write_tables) {
        at += WriteTables(at, *params);
        ++params->table_cc;
    }
    const unsigned pid = kEsPidBase + 2 * in->program + in->stream_index;
    const uint8_t streamId = uint8_t((IsVideoCode(stream.code) ? 0xE0 : 0xC0) + (pid - kEsPidBase));
    uint8_t head[kPesHeaderLength + 6];
    WritePesHeader(head, streamId, prefix + in->length, in->clock);
    std::memcpy(head + kPesHeaderLength, kDelimiter, size_t(prefix));
    const int headLength = kPesHeaderLength + prefix;

    // PES bytes are the header (with any delimiter), then the frame.
    long long sent = 0;
    // Copies the next count bytes of the PES packet, crossing from head to frame data where
    // needed, so the packet loop need not know where the header ends.
    auto put = [&](uint8_t* to, int count) {
        int done = 0;
        if (sent < headLength) {
            const int h = int(headLength - sent) < count ? int(headLength - sent) : count;
            std::memcpy(to, head + sent, size_t(h));
            done = h;
            sent += h;
        }
        std::memcpy(to + done, in->data + (sent - headLength), size_t(count - done));
        sent += count - done;
    };
    const bool single = pes <= 176;
    // The adaptation field grows to fill a short frame's packet. With at most 176 PES bytes it is
    // 7 or more, enough for the flags and the PCR.
    uint8_t* payload = StartPacket(at, pid, true, stream.cc++, single ? int(183 - pes) : 7, true, in->clock);
    put(payload, single ? int(pes) : 176);
    at += kPacket;
    while (sent < pes) {
        const int count = pes - sent < 182 ? int(pes - sent) : 182;
        // With 182 bytes the field is 1 byte long, just the flags; a shorter last piece is made up
        // with stuffing.
        payload = StartPacket(at, pid, false, stream.cc++, 183 - count, false, 0);
        put(payload, count);
        at += kPacket;
    }
    return int(at - out);
}

CFrame2Ts::CFrame2Ts() { alloc_ts_buffer(kBufferSize); }

CFrame2Ts::~CFrame2Ts() { std::free(m_buffer); }

void CFrame2Ts::alloc_ts_buffer(int size)
{
    if (m_buffer != nullptr || size <= 0)
        return;
    m_buffer = static_cast<unsigned char*>(std::malloc(size_t(size)));
    m_buffer_size = m_buffer ? size : 0;
}

// A video code of -1 means no video, and audio counts only with code 8. Audio alone moves into
// slot 0, which PutFrame follows through m_audio_only.
int CFrame2Ts::SetPackParams(int video_code, int audio_code, int packs)
{
    m_params.streams = 0;
    m_audio_only = false;
    if (video_code != -1) {
        m_params.stream[0].code = video_code;
        m_params.streams = 1;
    }
    if (audio_code == 8) {
        if (video_code == -1) {
            m_params.stream[0].code = 8;
            m_audio_only = true;
        } else {
            m_params.stream[1].code = 8;
        }
        ++m_params.streams;
    }
    SRLOG_OBJ(SRLOG_DEBUG, "v_enc_type:%d, a_enc_type:%d\n", video_code, audio_code);
    m_packs = packs > 0 ? packs : 7;
    return 0;
}

int CFrame2Ts::PutFrame(unsigned char* frame, int len, int enc_type, unsigned long long pts, int frame_kind)
{
    m_length = 0;
    m_read_offset = 0;
    if (frame == nullptr || len <= 0) {
        SRLOG_OBJ(SRLOG_ERR, "CFrame2Ts::PutFrame TsStream fail\n");
        return -1;
    }
    if (enc_type == 14 && (len < 2 || frame[0] != 0xFF || frame[1] != 0xF1)) {
        SRLOG_OBJ(SRLOG_ERR, "no adts header found,when AAC, require adts header\n");
        return -1;
    }
    TsInput in;
    in.stream_index = enc_type > 10 && !m_audio_only ? 1 : 0;
    in.data = frame;
    in.length = len;
    in.clock = pts * 90;
    // An audio-only writer counts its audio frames, or it would never
    // repeat its tables.
    if (enc_type <= 10 || m_params.streams == 2 || m_audio_only)
        in.write_tables = m_frame_counter++ % 10 == 0;
    // This comes after the frame count, so tables forced by a key frame do not shift the ten-frame
    // rhythm. They let a receiver start decoding at that frame.
    if (enc_type == 1 && (frame_kind == 'I' || frame_kind == 'J' || frame_kind == 1))
        in.write_tables = 1;
    // The first frame fixes which stream the PMT names as PCR source, and this has to be set
    // before the tables are written below.
    if (m_params.pcr_index < 0)
        m_params.pcr_index = in.stream_index;
    const int written = velkor_stmp_TsStream(&in, m_buffer, m_buffer_size, &m_params);
    if (written <= 0) {
        SRLOG_OBJ(SRLOG_ERR, "CFrame2Ts::PutFrame TsStream fail\n");
        return -1;
    }
    m_length = written;
    return 0;
}

// Counts groups for the whole frame, not for what is unread. 2820 bytes at 7 packets per group
// give 3 groups: 1316, 1316 and 188 bytes.
int CFrame2Ts::GetPackCount() const
{
    const int pack = m_packs * kPacket;
    return (m_length + pack - 1) / pack;
}

int CFrame2Ts::GetPackLen() const
{
    const int rest = m_length - m_read_offset;
    return rest < m_packs * kPacket ? rest : m_packs * kPacket;
}

int CFrame2Ts::GetPack(unsigned char* dst)
{
    const int length = GetPackLen();
    if (dst == nullptr || length <= 0)
        return 0;
    std::memcpy(dst, m_buffer + m_read_offset, size_t(length));
    return length;
}

int CFrame2Ts::NextPack()
{
    // At the end GetPackLen is 0, so further calls change nothing.
    m_read_offset += GetPackLen();
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
