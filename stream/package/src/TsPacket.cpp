/*
 * Packs H.264 or MPEG-4 video and AAC audio into 188-byte MPEG transport stream packets. Both
 * InputData forms go through Pack, which builds the whole frame as a PES packet in m_pes and has
 * Pes2Ts cut it up, either into the object's own buffer for Output or into the caller's packet.
 * Nothing is written before the first video frame of a starting sub type. Audio and video share
 * the clock m_pts, which only video advances, but keep separate counters.
 */
#include "TsPacket.h"

#include "ByteCursor.h"

#include "Memory/Packet.h"
#include "StreamPackage/TsPackage.h"
#include "PackageFactory.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamPackage {

namespace {

// The last two bytes of the section in Pat2Ts carry this same PID, so the two must change
// together.
const uint16_t kPmtPid = 0x0010;
const uint8_t kVideoPid = 0x12;
const uint8_t kAudioPid = 0x13;
const uint32_t kPacketSize = 188;
const uint32_t kEncodeMpeg4 = 1;

bool IsAudioEncode(uint32_t encodeType)
{
    return encodeType == 26 || encodeType == 31; // AAC
}

// 33-bit time stamp with its 4-bit prefix and marker bits.
void PutTimeStamp(CByteCursor& out, uint8_t prefix, uint64_t ts)
{
    // The 33 bits are split 3, 15 and 15, each group followed by a marker bit of 1. With prefix 2,
    // a stamp of 90000 becomes 21 00 05 BF 21.
    ts &= 0x1FFFFFFFFull;
    out.Byte(static_cast<uint8_t>(prefix << 4 | ((ts >> 29) & 0x0E) | 1));
    out.Byte(static_cast<uint8_t>(ts >> 22));
    out.Byte(static_cast<uint8_t>(((ts >> 14) & 0xFE) | 1));
    out.Byte(static_cast<uint8_t>(ts >> 7));
    out.Byte(static_cast<uint8_t>(((ts << 1) & 0xFE) | 1));
}

// A table section in one packet: header, section bytes, CRC, 0xFF to the end.
int TablePacket(unsigned char* out, uint32_t room, uint16_t pid, const unsigned char* section, uint32_t length)
{
    if (!out || room < kPacketSize)
        return -1;
    // Filling first leaves every byte after the CRC as 0xFF stuffing.
    std::memset(out, 0xFF, kPacketSize);
    CByteCursor c(out, kPacketSize);
    c.Byte(0x47);
    // 0x40 marks the start of a section; the low bits take the upper part of the PID.
    c.Byte(static_cast<uint8_t>(0x40 | pid >> 8));
    c.Byte(static_cast<uint8_t>(pid));
    c.Byte(0x10);
    // The pointer field: 0 says the section begins with the very next byte.
    c.Byte(0x00);
    c.Put(section, length);
    // Sections are passed without their CRC, yet their length fields must already count its four
    // bytes.
    c.Be32(CRC_encode(section, length));
    return static_cast<int>(kPacketSize);
}

} // namespace

// The MPEG-2 form of CRC-32: highest bit first, starting from all ones, with no final inversion.
// Readers drop a table whose CRC differs, so zlib's crc32 can't stand in for it.
uint32_t CRC_encode(const unsigned char* data, uint32_t length)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (uint32_t i = 0; i < length; ++i) {
        crc ^= static_cast<uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

int Pat2Ts(unsigned char* out, uint32_t room)
{
    // The length byte 0x0D is 13: the nine bytes after it plus four of CRC.
    static const unsigned char section[] = {0x00, 0xB0, 0x0D, 0x00, 0x01, 0xC1, 0x00, 0x00,
                                            0x00, 0x01, 0xE0, 0x10};
    return TablePacket(out, room, 0, section, sizeof(section));
}

// AAC is declared as ADTS AAC (0x0F): readers pick the decoder by this type.
int Pmt2Ts(unsigned char* out, uint32_t room, int tsType)
{
    // Length 0x17 is 23: the 19 bytes after it plus the CRC, so adding a stream or descriptor
    // means changing it. The first kVideoPid names the PID that carries the clock reference, the
    // second the video stream itself.
    const unsigned char section[] = {0x02, 0xB0, 0x17, 0x00, 0x01, 0xC1, 0x00, 0x00, 0xE0, kVideoPid, 0xF0, 0x00,
                                     static_cast<unsigned char>(tsType == TS_TYPE_MPEG4 ? 0x10 : 0x1B),
                                     0xE0, kVideoPid, 0xF0, 0x00, 0x0F, 0xE0, kAudioPid, 0xF0, 0x00};
    return TablePacket(out, room, kPmtPid, section, sizeof(section));
}

int FrameData2Pes(const unsigned char* frame, uint32_t length, uint64_t pts, int tsType, unsigned char* out,
                  uint32_t room)
{
    const bool video = tsType != TS_TYPE_AUDIO_PES;
    const uint8_t headerLength = video ? 10 : 5;
    const bool delimiter = tsType == TS_TYPE_H264;
    // The 3 covers two flag bytes and the header length byte. For H.264, 1000 bytes give 1000 + 3
    // + 10 = 1013, then 1019 with the delimiter. Larger frames get 0, meaning length not stated,
    // which transport streams permit for video; the limit of 65500 leaves room for the extra 6
    // within 16 bits.
    uint32_t packetLength = length + 3 + headerLength <= 65500 ? length + 3 + headerLength : 0;
    if (packetLength && delimiter)
        packetLength += 6;
    CByteCursor c(out, room);
    static const unsigned char start[] = {0x00, 0x00, 0x01, 0xE0};
    c.Put(start, 4);
    c.Be16(static_cast<uint16_t>(packetLength));
    c.Byte(0x80);
    // 0xC0 announces a presentation and a decoding stamp, 0x80 a presentation stamp alone. This
    // must agree with the header length of 10 or 5 and with the prefixes below.
    c.Byte(video ? 0xC0 : 0x80);
    c.Byte(headerLength);
    PutTimeStamp(c, video ? 3 : 2, pts);
    // Both stamps are equal, which assumes frames arrive in display order, without reordering.
    if (video)
        PutTimeStamp(c, 1, pts);
    if (delimiter) {
        // An access unit delimiter, which transport streams require ahead of each H.264 picture.
        static const unsigned char aud[] = {0x00, 0x00, 0x00, 0x01, 0x09, 0xF0};
        c.Put(aud, sizeof(aud));
    }
    c.Put(frame, length);
    int written;
    return c.Result(written);
}

int Pes2Ts(const unsigned char* pes, uint32_t length, unsigned char* out, uint32_t room, uint64_t pcr, int tsType,
           bool withPcr, TsPidCounters& counters)
{
    if (!pes || length == 0)
        return -1;
    // Counting happens on a copy that is stored back only when everything fitted, so a refused
    // frame leaves no gap in the continuity counters.
    TsPidCounters next = counters;
    CByteCursor c(out, room);
    // The tables go out when the count stands at 0, once in ten calls for each set of counters, so
    // a reader that joins midway soon finds them.
    if (next.table == 0) {
        unsigned char tables[2 * kPacketSize];
        Pat2Ts(tables, kPacketSize);
        Pmt2Ts(tables + kPacketSize, kPacketSize, tsType);
        c.Put(tables, sizeof(tables));
    }
    next.table = (next.table + 1) % 10;
    const uint8_t pid = tsType == TS_TYPE_AUDIO ? kAudioPid : kVideoPid;
    uint32_t at = 0;
    for (bool first = true; at < length && !c.Overflowed(); first = false) {
        c.Byte(0x47);
        // 0x40 marks the packet in which the PES packet starts. The upper PID bits stay zero
        // because both PIDs fit in one byte.
        c.Byte(first ? 0x40 : 0x00);
        c.Byte(pid);
        // 0x30 declares both an adaptation field and payload, so every packet carries the field
        // even when it needs no stuffing.
        c.Byte(static_cast<uint8_t>(0x30 | next.continuity));
        next.continuity = (next.continuity + 1) & 0x0F;
        const bool pcrHere = first && withPcr;
        // 188 less 4 header bytes, the length byte and the flags byte leaves 182; a clock
        // reference takes 6 more. A 400-byte PES packet with a clock is cut into 176, 182 and 42
        // bytes, the last with an adaptation length of 183 - 42 = 141, of which 140 are stuffing.
        const uint32_t full = pcrHere ? 176 : 182;
        const uint32_t remaining = length - at;
        const uint32_t payload = remaining < full ? remaining : full;
        const uint32_t adaptation = 183 - payload; // adaptation field bytes after its length byte
        c.Byte(static_cast<uint8_t>(adaptation));
        c.Byte(pcrHere ? 0x10 : 0x00);
        uint32_t used = 1;
        if (pcrHere) {
            // The clock is a 33-bit base in 90 kHz units; its lowest bit goes into the next byte,
            // beside reserved ones, and the finer extension is left at 0.
            const uint64_t base = pcr & 0x1FFFFFFFFull;
            c.Be32(static_cast<uint32_t>(base >> 1));
            c.Byte(static_cast<uint8_t>((base & 1) << 7 | 0x7E));
            c.Byte(0x00);
            used += 6;
        }
        for (; used < adaptation; ++used)
            c.Byte(0xFF);
        c.Put(pes + at, payload);
        at += payload;
    }
    int written;
    if (c.Result(written) >= 0)
        counters = next;
    return written;
}

namespace {

// One frame as a PES packet (built in `scratch`) cut into transport packets.
int Frame2Ts(const unsigned char* frame, uint32_t length, const TsScratch& scratch, unsigned char* out, uint32_t room,
             uint64_t pts, int pesType, int packetType, TsPidCounters& counters)
{
    const int pesLength = FrameData2Pes(frame, length, pts, pesType, scratch.data, scratch.room);
    if (pesLength <= 0)
        return -1;
    // The frame's own time stamp also serves as the clock reference in its first packet.
    return Pes2Ts(scratch.data, static_cast<uint32_t>(pesLength), out, room, pts, packetType, true, counters);
}

} // namespace

int Video2Ts(const unsigned char* frame, uint32_t length, const TsScratch& scratch, unsigned char* out,
             uint32_t room, uint64_t& pts, uint32_t frameRate, uint32_t& lastRate, TsPidCounters& counters,
             int tsType)
{
    const uint32_t rate = frameRate ? frameRate : lastRate;
    // Advances by whole milliseconds times 90: 25 frames a second give 40 * 90 = 3600, 30 give 33
    // * 90 = 2970. With no rate now or earlier, the step for 25 is used.
    const uint64_t stamp = pts + (rate ? (1000 / rate) * 90 : 3600);
    const int written = Frame2Ts(frame, length, scratch, out, room, stamp, tsType, tsType, counters);
    // The clock and the remembered rate move only when the frame was written, so a refused frame
    // takes up no time.
    if (written >= 0) {
        pts = stamp;
        if (frameRate)
            lastRate = frameRate;
    }
    return written;
}

int Audio2Ts(const unsigned char* frame, uint32_t length, const TsScratch& scratch, unsigned char* out,
             uint32_t room, uint64_t pts, TsPidCounters& counters)
{
    // The two types do different jobs: the first picks the PES header form, the second the PID.
    // The stamp is that of the latest video frame, since audio does not move the clock.
    return Frame2Ts(frame, length, scratch, out, room, pts, TS_TYPE_AUDIO_PES, TS_TYPE_AUDIO, counters);
}

CTsPacket::CTsPacket(unsigned int type, const SGCreateParam* param) : CPackage(type, param) {}

CTsPacket::~CTsPacket()
{
    if (m_buffer)
        Release(m_buffer, BUFFER_SIZE);
    if (m_pes)
        Release(m_pes, BUFFER_SIZE);
}

// A positive base replaces the clock; zero, negative or missing leaves it. The first video frame
// is stamped one step later: base 90000 at 25 frames a second gives 93600.
int CTsPacket::CreateHeader(SGHeaderInfo* info, unsigned int)
{
    if (info && info->llTimeStampBase > 0)
        m_pts = static_cast<uint64_t>(info->llTimeStampBase);
    return 0;
}

CPackage* CreateTsPackage(const SGCreateParam* param)
{
    return new (std::nothrow) CTsPacket(TS_PACKAGE_TYPE, param);
}

// Allocates on first use. If one allocation fails, the other buffer is kept and the next frame
// tries again for the missing one.
bool CTsPacket::Buffers()
{
    if (!m_buffer)
        m_buffer = static_cast<unsigned char*>(Alloc(BUFFER_SIZE));
    if (!m_pes)
        m_pes = static_cast<unsigned char*>(Alloc(BUFFER_SIZE));
    return m_buffer && m_pes;
}

// Returns the bytes written, 0 for a frame that is skipped and a negative value for one that could
// not be packed; the callers report only the last as refused. Buffers must have succeeded, since
// m_pes is used here.
int CTsPacket::Pack(const SGFrameInfo& frame, unsigned char* out, uint32_t room)
{
    const TsScratch scratch = {m_pes, BUFFER_SIZE};
    if (frame.nFrameType == SG_FRAME_AUDIO) {
        if (!m_started || !IsAudioEncode(frame.nEncodeType))
            return 0;
        return Audio2Ts(frame.pData, frame.nDataLen, scratch, out, room, m_pts, m_audio);
    }
    if (frame.nFrameType != SG_FRAME_VIDEO)
        return 0;
    const uint32_t sub = frame.nFrameSubType;
    // Sub types 0, 18 and 20 open the stream, while 1 and 19 are packed only once it is open.
    // Other sub types are skipped.
    if (sub == 0 || sub == 18 || sub == 20)
        m_started = true;
    else if (sub != 1 && sub != 19)
        return 0;
    if (!m_started)
        return 0;
    const int tsType = frame.nEncodeType == kEncodeMpeg4 ? TS_TYPE_MPEG4 : TS_TYPE_H264;
    return Video2Ts(frame.pData, frame.nDataLen, scratch, out, room, m_pts, frame.nFrameRate, m_lastRate, m_video,
                    tsType);
}

// A frame whose packets do not fit the buffer is refused whole (3): cutting
// it would leave a broken PES packet in the stream.
int CTsPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    if (!frame || !frame->pData || frame->nDataLen == 0)
        return SG_ERR_REFUSED;
    if (!Buffers())
        return SG_ERR_REFUSED;
    const int written = Pack(*frame, m_buffer, BUFFER_SIZE);
    if (written < 0)
        return SG_ERR_REFUSED;
    // A skipped frame causes no callback, yet the call still succeeds.
    if (written > 0)
        Output(m_buffer, static_cast<uint32_t>(written), SG_SEEK_APPEND, 0);
    return 0;
}

int CTsPacket::InputData(SGFrameInfo* frame, Memory::CPacket& packet)
{
    if (!frame || !frame->pData || frame->nDataLen == 0 || !Buffers()) {
        // Emptied on refusal so that the caller can't take earlier contents for output.
        packet.resize(0);
        return SG_ERR_REFUSED;
    }
    // The room is the packet's whole capacity, as for the other packet forms.
    const unsigned long room = packet.capacity() < UINT32_MAX ? packet.capacity() : UINT32_MAX;
    // Writes straight into the caller's memory; only the PES scratch buffer of this object is
    // used.
    const int written = Pack(*frame, packet.getBuffer(), static_cast<uint32_t>(room));
    packet.resize(written > 0 ? static_cast<unsigned long>(written) : 0);
    return written < 0 ? SG_ERR_REFUSED : 0;
}

} // namespace StreamPackage
} // namespace Velkor
