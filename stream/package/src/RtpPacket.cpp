/*
 * Cuts a frame into RTP packets and hands them to the data callback, one by one or as a single
 * chunk. Both InputData overloads end in Pack, which picks H.264 or raw packing; these call
 * WritePacket, which appends to m_out and notes where the packet ends. Sequence number, time stamp
 * and SSRC live in the object and run on from frame to frame. Extension, custom bytes and packet
 * limit shape the packets, so they are set before the frame they should apply to.
 */
#include "RtpPacket.h"

#include "FrameKinds.h"

#include "Memory/Packet.h"

#include <cstdlib>

namespace Velkor {
namespace StreamPackage {

namespace {

const size_t kRtpHeaderSize = 12;
const size_t kMaxRtpPacket = 65535; // what the two-byte length can announce
const uint8_t kFuA = 28;

bool IsRawVideo(uint32_t encodeType)
{
    return encodeType == 1 || encodeType == 3;
}

struct NalUnit {
    uint32_t begin;
    uint32_t end;
};

// NAL units between 3- and 4-byte start codes; bytes before the first code
// are not sent, and a frame without codes is one NAL unit.
std::vector<NalUnit> FindNalUnits(const unsigned char* data, uint32_t length)
{
    // For each start code, codes holds where it begins and begins holds the byte after it. The
    // bytes 00 00 00 01 67 42 00 00 01 68 give codes 0 and 6, begins 4 and 9, and so the units 4–6
    // and 9–10, ends excluded.
    std::vector<uint32_t> codes, begins;
    uint32_t i = 0;
    while (i + 3 <= length) {
        // The longer code is tried first; otherwise its leading zero would be counted into the
        // unit before it.
        if (data[i] == 0 && i + 4 <= length && data[i + 1] == 0 && data[i + 2] == 0 && data[i + 3] == 1) {
            codes.push_back(i);
            begins.push_back(i + 4);
            i += 4;
        } else if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            codes.push_back(i);
            begins.push_back(i + 3);
            i += 3;
        } else {
            ++i;
        }
    }
    std::vector<NalUnit> units;
    if (codes.empty()) {
        units.push_back({0, length});
        return units;
    }
    for (size_t n = 0; n < begins.size(); ++n) {
        const uint32_t end = n + 1 < codes.size() ? codes[n + 1] : length;
        // Two codes in a row enclose nothing, and such an empty unit is dropped.
        if (end > begins[n])
            units.push_back({begins[n], end});
    }
    return units;
}

} // namespace

CRtpPacket::CRtpPacket(unsigned int type, const SGCreateParam* param)
    : CPackage(type, param), m_ssrc(static_cast<uint32_t>(std::rand()))
{
}

CRtpPacket::~CRtpPacket()
{
    // Null when no frame came through the overload that uses the object's own buffer. The size
    // matches the one given to Alloc.
    if (m_buffer)
        Release(m_buffer, OUTPUT_BUFFER_SIZE);
}

int CRtpPacket::CreateHeader(SGHeaderInfo* info, unsigned int)
{
    return info ? SG_OK : SG_ERR_REFUSED;
}

int CRtpPacket::CreateTailer(SGTailerInfo* info, unsigned int)
{
    return info ? SG_OK : SG_ERR_REFUSED;
}

int CRtpPacket::SetParam(const void* data, int length)
{
    // The caller may hand back the pointer it got from GetParam. Assigning a vector from its own
    // storage is undefined, so the extension is left as it is.
    if (data && data == m_extension.data())
        return SG_OK;
    if (!data || length <= 0)
        m_extension.clear();
    else
        m_extension.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + length);
    return SG_OK;
}

int CRtpPacket::GetParam(void*& data, int& length)
{
    // The pointer leads into the object's own storage and stays good until SetParam changes the
    // extension.
    data = m_extension.empty() ? nullptr : m_extension.data();
    length = static_cast<int>(m_extension.size());
    return SG_OK;
}

bool CRtpPacket::AppendHeader(const void* data, int length)
{
    if (!data)
        return false;
    if (data == m_custom.data())
        return true;
    // The low byte counts as signed: 200 becomes -56 and is refused, 260 becomes 4. An accepted
    // prefix replaces the earlier one, and length 0 removes it.
    const int8_t count = static_cast<int8_t>(length & 0xFF);
    if (count < 0)
        return false; // the prefix length travels as a signed byte
    m_custom.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + count);
    return true;
}

void CRtpPacket::GetHeader(void*& data, int& length)
{
    data = m_custom.empty() ? nullptr : m_custom.data();
    length = static_cast<int>(m_custom.size());
}

int CRtpPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    if (!frame || !frame->pData || frame->nDataLen == 0)
        return SG_ERR_REFUSED;
    if (!m_buffer)
        m_buffer = static_cast<unsigned char*>(Alloc(OUTPUT_BUFFER_SIZE));
    size_t written = 0;
    // If the allocation failed, the room is passed as 0 along with the null buffer.
    return Pack(frame, m_buffer, m_buffer ? size_t(OUTPUT_BUFFER_SIZE) : 0, written);
}

int CRtpPacket::InputData(SGFrameInfo* frame, Memory::CPacket& packet)
{
    if (!frame || !frame->pData || frame->nDataLen == 0 || !packet.valid())
        return SG_ERR_REFUSED;
    size_t written = 0;
    const int result = Pack(frame, packet.getBuffer(), packet.capacity(), written);
    // The size is set after Pack has already run the data callback, and a refused frame leaves it
    // alone.
    if (result == SG_OK)
        packet.resize(written);
    return result;
}

int CRtpPacket::Pack(SGFrameInfo* frame, unsigned char* out, size_t room, size_t& written)
{
    m_out = CByteCursor(out, room);
    m_packetEnds.clear();
    // Zero means that the clock has not started. Once it runs, a new time stamp base has no effect
    // until the clock happens to be 0 again.
    if (m_timestamp == 0)
        m_timestamp = m_timestampBase;
    // The first stamp serves as its own predecessor, so the first step is 0 instead of the whole
    // stamp.
    if (m_lastStamp == 0)
        m_lastStamp = frame->nTimeStamp;

    const uint16_t sequenceBefore = m_sequence;
    bool packed = false;
    const uint32_t type = frame->nFrameType;
    if (type == SG_FRAME_VIDEO && IsH264(frame->nEncodeType))
        packed = PackH264(frame->pData, frame->nDataLen);
    else if ((type == SG_FRAME_VIDEO && IsRawVideo(frame->nEncodeType)) || type == SG_FRAME_AUDIO ||
             type == SG_FRAME_EXTENSION)
        packed = PackRaw(frame->pData, frame->nDataLen);
    if (!packed) {
        // Nothing of a refused frame leaves, and its packets' numbers are not used.
        m_sequence = sequenceBefore;
    }
    // Refused frames move the clock too, which keeps later time stamps in step with the input.
    AdvanceTimestamp(*frame);
    if (!packed)
        return SG_ERR_REFUSED;

    if (m_outputAll == 1) {
        Output(m_out.Data(), static_cast<uint32_t>(m_out.Size()), SG_SEEK_APPEND, 0);
    } else {
        size_t begin = 0;
        // Ends of 1,000 and 1,600 give one chunk of 1,000 bytes and one of 600.
        for (size_t end : m_packetEnds) {
            Output(m_out.Data() + begin, static_cast<uint32_t>(end - begin), SG_SEEK_APPEND, 0);
            begin = end;
        }
    }
    written = m_out.Size();
    return SG_OK;
}

void CRtpPacket::AdvanceTimestamp(const SGFrameInfo& frame)
{
    // The mask carries the step over a 16-bit wrap of the input stamp: from 65,530 to 4 is 10.
    // Longer gaps count modulo 65,536.
    const uint32_t delta = (frame.nTimeStamp - m_lastStamp) & 0xFFFF;
    switch (frame.nFrameType) {
    case SG_FRAME_VIDEO:
    case SG_FRAME_EXTENSION:
        // Milliseconds to 90 kHz units: 40 becomes 3,600.
        m_timestamp += delta * 90;
        break;
    // The step follows the rate given to SetAudioSample: 20 ms at 8,000 Hz is 160.
    case SG_FRAME_AUDIO:
        // Worked in 64 bits: a clock rate past 65,536 Hz would wrap the
        // product; the RTP time stamp itself runs modulo 2^32.
        m_timestamp += static_cast<uint32_t>(uint64_t(delta) * m_audioSample / 1000);
        break;
    default:
        break;
    }
    m_lastStamp = frame.nTimeStamp;
}

size_t CRtpPacket::RtpLimit() const
{
    const size_t max = GetMaxPacketLength();
    // The sizes are unsigned, so a limit below the prefix must be caught before the subtraction.
    // Both packing methods refuse the frame on 0.
    if (max < 2 + m_custom.size())
        return 0;
    // The packet limit includes the custom bytes and the two length bytes: 1,000 with a two-byte
    // prefix leaves 996.
    const size_t limit = max - 2 - m_custom.size();
    return limit < kMaxRtpPacket ? limit : kMaxRtpPacket;
}

size_t CRtpPacket::HeaderSize() const
{
    // An extension has a four-byte header and is padded to whole words: five bytes make 12 + 4 + 8
    // = 24.
    return kRtpHeaderSize + (m_extension.empty() ? 0 : 4 + (m_extension.size() + 3) / 4 * 4);
}

bool CRtpPacket::WritePacket(const unsigned char* lead, size_t leadLength, const unsigned char* payload,
                             size_t length, bool marker)
{
    // Counting up first keeps m_sequence at the last number used, which is why
    // SetNextSequenceNumber stores one less. It wraps from 65,535 to 0.
    ++m_sequence;
    m_out.Put(m_custom.data(), m_custom.size());
    // The announced length starts at the RTP header, without the custom bytes and the length
    // field.
    const size_t rtpSize = HeaderSize() + leadLength + length;
    const unsigned char header[2 + kRtpHeaderSize] = {
        uint8_t(rtpSize >> 8), uint8_t(rtpSize),
        uint8_t(m_extension.empty() ? 0x80 : 0x90), uint8_t((marker ? 0x80 : 0) | (m_payloadType & 0x7F)),
        uint8_t(m_sequence >> 8), uint8_t(m_sequence),
        uint8_t(m_timestamp >> 24), uint8_t(m_timestamp >> 16), uint8_t(m_timestamp >> 8), uint8_t(m_timestamp),
        uint8_t(m_ssrc >> 24), uint8_t(m_ssrc >> 16), uint8_t(m_ssrc >> 8), uint8_t(m_ssrc)};
    m_out.Put(header, sizeof(header));
    if (!m_extension.empty()) {
        const size_t words = (m_extension.size() + 3) / 4;
        // The two profile-defined bytes and the padding are left zero.
        const unsigned char extension[4] = {0, 0, uint8_t(words >> 8), uint8_t(words)};
        m_out.Put(extension, sizeof(extension));
        m_out.Put(m_extension.data(), m_extension.size());
        static const unsigned char padding[3] = {0, 0, 0};
        m_out.Put(padding, words * 4 - m_extension.size());
    }
    m_out.Put(lead, leadLength);
    m_out.Put(payload, length);
    m_packetEnds.push_back(m_out.Size());
    return !m_out.Overflowed();
}

bool CRtpPacket::PackRaw(const unsigned char* data, uint32_t length)
{
    // Guards the subtraction below and makes sure that a packet takes at least one byte, or the
    // loop would not end.
    if (RtpLimit() <= HeaderSize())
        return false;
    const size_t room = RtpLimit() - HeaderSize();
    size_t at = 0;
    // The last piece stays behind for the marked packet, so that packet is not empty. With room
    // 986, 2,000 bytes go out as 986, 986 and 28.
    while (length - at > room) {
        if (!WritePacket(nullptr, 0, data + at, room, false))
            return false;
        at += room;
    }
    return WritePacket(nullptr, 0, data + at, length - at, true);
}

bool CRtpPacket::PackH264(const unsigned char* data, uint32_t length)
{
    const size_t limit = RtpLimit();
    if (limit < HeaderSize() + 3) // an FU-A fragment needs its two bytes and one of the unit's
        return false;
    const std::vector<NalUnit> units = FindNalUnits(data, length);
    for (size_t n = 0; n < units.size(); ++n) {
        const bool lastUnit = n + 1 == units.size();
        const unsigned char* nal = data + units[n].begin;
        const size_t size = units[n].end - units[n].begin;
        if (HeaderSize() + size <= limit) {
            if (!WritePacket(nullptr, 0, nal, size, lastUnit))
                return false;
            continue;
        }
        // The two bytes taken off are the FU indicator and header. With a limit of 998 and a plain
        // 12-byte header the room is 984, and a 2,000-byte unit sends its 1,999 bytes after the
        // NAL header as 984, 984 and 31.
        const size_t room = limit - HeaderSize() - 2;
        size_t at = 1; // the NAL header travels in the FU indicator and header
        while (at < size) {
            const size_t take = size - at > room ? room : size - at;
            // A unit that comes here is larger than one fragment can hold, so first and last are
            // not true together.
            const bool first = at == 1, last = at + take == size;
            // The indicator keeps the top three bits of the NAL header and the second byte its
            // type. For 0x65 the indicator is 0x7C, followed by 0x85 at the start, 0x05 in between
            // and 0x45 at the end.
            const unsigned char lead[2] = {uint8_t((nal[0] & 0xE0) | kFuA),
                                           uint8_t((first ? 0x80 : 0) | (last ? 0x40 : 0) | (nal[0] & 0x1F))};
            // The marker goes on the final packet of the frame, not on the final fragment of every
            // unit.
            if (!WritePacket(lead, 2, nal + at, take, lastUnit && last))
                return false;
            at += take;
        }
    }
    return true;
}

} // namespace StreamPackage
} // namespace Velkor
