/*
 * Cuts an MPEG-2 program stream into pack headers, stream maps and PES packets and builds frame
 * records from them. InputData appends to m_input and runs ParseStream, which calls ParsePES until
 * the data runs short and keeps the unread rest for the next call. Headers and descriptors fill
 * m_current, while PES payloads gather in m_frame. Input of type 1 ends with ProcessFrame, which
 * describes the gathered bytes through GetFrameInfo and passes them to m_output. InitDemux has to
 * come before the first input, and elementary packets are used only after a stream map has been
 * seen.
 */
#include "MPEG2PSDemux.h"

#include "HikPsStream.h"

#include "../SPConvert.h"
#include "../es/ESParser.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

uint32_t BE16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

// Gives 0 for a type without a case. The types accepted by IsVideoType and IsAudioType each have a
// case here, so a new type has to be added in both places.
uint32_t EncodeOfStreamType(uint32_t type)
{
    switch (type) {
    case 0x02: return 9;
    case 0x03: case 0x04: return 31;
    case 0x0F: return 26;
    case 0x10: return 1;
    case 0x1B: return 4;
    case 0x24: return 12;
    case 0x90: return 14;
    case 0x91: return 22;
    case 0x92: return 34;
    case 0x93: return 25;
    case 0x99: return 8;
    case 0xB0: return 129;
    default: return 0;
    }
}

bool IsVideoType(uint32_t t) { return t == 0x02 || t == 0x10 || t == 0x1B || t == 0x24 || t == 0xB0; }
bool IsAudioType(uint32_t t)
{
    return t == 0x03 || t == 0x04 || t == 0x0F || (t >= 0x90 && t <= 0x93) || t == 0x99;
}

} // namespace

CMPEG2PSDemux::CMPEG2PSDemux() = default;
CMPEG2PSDemux::~CMPEG2PSDemux() = default;

// A media header set through SetDemuxPara is kept, as neither this method nor ResetDemux touches
// it.
int CMPEG2PSDemux::InitDemux()
{
    // The buffers grow up to their limits as frames need them.
    m_input.clear();
    m_frame.clear();
    m_haveBuffers = true;
    ResetDemux();
    return 0;
}

int CMPEG2PSDemux::ReleaseDemux()
{
    // Swapping with an empty vector gives the memory back, while clear() would keep the capacity.
    // From here on InputData returns kErrFull until InitDemux runs again.
    std::vector<unsigned char>().swap(m_input);
    std::vector<unsigned char>().swap(m_frame);
    m_haveBuffers = false;
    return 0;
}

void CMPEG2PSDemux::ResetDemux()
{
    m_readPos = 0;
    m_frame.clear();
    m_bCounter = 0;
    m_refPts = 0;
    std::memset(&m_current, 0, sizeof(m_current));
    std::memset(&m_held, 0, sizeof(m_held));
    m_isHeld = false;
}

int CMPEG2PSDemux::SetDemuxPara(const unsigned char* header)
{
    if (!header)
        return static_cast<int>(kErrParam);
    // The caller must supply as many bytes as m_mediaHeader holds. GetFrameInfo later takes
    // channels, bits per sample and sample rate from offsets 14, 15 and 16.
    std::memcpy(m_mediaHeader, header, sizeof(m_mediaHeader));
    m_haveMediaHeader = true;
    return 0;
}

int CMPEG2PSDemux::SetOutput(CHikPsStream* output)
{
    // The pointer is only stored, so the object must outlive its use here. With null, frames are
    // dropped in ProcessFrame.
    m_output = output;
    return 0;
}

uint32_t CMPEG2PSDemux::InputData(int type, const unsigned char* data, int len)
{
    if (!data || len <= 0)
        return kErrParam;
    // Input is taken whole or not at all, and bytes left from earlier calls count towards
    // kInputSize. Damage found while parsing is not reported: the result is still 0.
    if (!m_haveBuffers || m_input.size() + static_cast<size_t>(len) > kInputSize)
        return kErrFull;
    m_input.insert(m_input.end(), data, data + len);
    m_inputType = type;
    ParseStream();
    return 0;
}

void CMPEG2PSDemux::ParseStream()
{
    while (m_readPos < m_input.size()) {
        // A result of 0 or more is the size consumed, -1 asks for more bytes, -2 marks a damaged
        // unit and -3 a missing start code. Only -2 throws away the payload gathered so far.
        const int rc = ParsePES(m_input.data() + m_readPos, static_cast<int>(m_input.size() - m_readPos));
        if (rc == -1)
            break;
        if (rc >= 0) {
            m_readPos += static_cast<size_t>(rc);
            continue;
        }
        if (rc == -2) {
            m_frame.clear();
            m_isHeld = false;
        }
        // Resynchronise at the next pack header.
        size_t p = m_readPos + 1;
        while (p + 4 <= m_input.size() && !(m_input[p] == 0 && m_input[p + 1] == 0 && m_input[p + 2] == 1 &&
                                             m_input[p + 3] == 0xBA))
            ++p;
        // No header was found, so the last 3 bytes are kept in case a start code is split between
        // two inputs: of 100 bytes, reading goes on at 97. The maximum makes sure the position
        // still moves forward.
        if (p + 4 > m_input.size())
            p = m_input.size() > 3 ? std::max(m_readPos + 1, m_input.size() - 3) : m_input.size();
        m_readPos = p;
    }
    if (m_inputType == 1) {
        ProcessFrame(&m_current);
        m_isHeld = false;
    }
    // Unread bytes are read again in front of the next input.
    m_input.erase(m_input.begin(), m_input.begin() + static_cast<long>(std::min(m_readPos, m_input.size())));
    m_readPos = 0;
}

int CMPEG2PSDemux::ParsePES(const unsigned char* data, int len)
{
    if (len < 4)
        return -1;
    if (data[0] != 0 || data[1] != 0 || data[2] != 1)
        return -3;
    const unsigned char id = data[3];
    if (id == 0xBA)
        return ParsePSH(data, len);
    if (id == 0xBC)
        return ParsePSM(data, len);
    // Before the first map the codec types are unknown, so these packets fall through and are
    // skipped by their length.
    if (m_current.mapSeen && (id == 0xBD || id == 0xBF || id == 0xC0 || id == 0xE0))
        return ParseESPES(data, len);
    if (len < 6)
        return -1;
    // The length field does not count the 6 bytes up to its own end: a stored 100 means 106 bytes.
    const int size = static_cast<int>(BE16(data + 4)) + 6;
    return len < size ? -1 : size;
}

int CMPEG2PSDemux::ParsePSH(const unsigned char* data, int len)
{
    if (len < 14)
        return -1;
    // The bits 01 mark an MPEG-2 pack header.
    if ((data[4] >> 6) != 1)
        return -2;
    // The low 3 bits of byte 13 tell how many stuffing bytes, 0 to 7, follow the fixed 14.
    const int size = 14 + (data[13] & 7);
    if (len < size)
        return -1;
    // Joins the 33-bit clock base from its pieces, leaving out the marker bits between them.
    // Dropping the lowest bit turns 90 kHz into 45 kHz and makes the value fit 32 bits.
    const uint64_t scr = (uint64_t(data[4] & 0x38) << 27) | (uint64_t(data[4] & 0x03) << 28) | (uint64_t(data[5]) << 20) |
                         (uint64_t(data[6] & 0xF8) << 12) | (uint64_t(data[6] & 0x03) << 13) | (uint64_t(data[7]) << 5) |
                         (data[8] >> 3);
    m_current.scr = static_cast<uint32_t>(scr >> 1);
    // A size of 20 means 6 stuffing bytes, the last 4 of which are read as the pack number.
    if (size == 20)
        m_current.packNumber = ReadBE32(data + 16);
    // A starting value for the pack: a map raises it to 3, and ParseESPES may set 0 or 4.
    // GetFrameInfo turns it into the frame type.
    m_current.kind = 1;
    return size;
}

int CMPEG2PSDemux::ParsePSM(const unsigned char* data, int len)
{
    if (len < 6)
        return -1;
    const int length = static_cast<int>(BE16(data + 4));
    if (len < length + 6)
        return -1;
    // The lower limit of 6 also makes the info length at offset 8 readable.
    if (length > 1024 || length < 6)
        return -2;
    const int infoLength = static_cast<int>(BE16(data + 8));
    // The map's own length field follows the descriptors inside the map.
    if (infoLength > length - 6 || ParseDescriptor(data + 10, infoLength) < 0)
        return -2;
    const int mapLength = static_cast<int>(BE16(data + 10 + infoLength));
    if (mapLength > length - 6 - infoLength)
        return -2;
    // The last 4 bytes of the map are its checksum, so entries end at length + 2. With length 18
    // and no descriptors, entries stand at 12 and 16 and the walk stops at 20.
    for (int p = 12 + infoLength; p < length + 2;) {
        if (p + 4 > length + 6)
            return -2;
        const uint32_t type = data[p];
        const int esInfo = static_cast<int>(BE16(data + p + 2));
        if (p + 4 + esInfo > length + 6)
            return -2;
        if (IsVideoType(type)) {
            // One type per class is remembered, so a later video or audio entry replaces an
            // earlier one.
            m_current.videoType = type;
            m_current.streamFlags |= 1;
        } else if (IsAudioType(type)) {
            m_current.audioType = type;
            m_current.streamFlags |= 2;
        } else if (type == 0xBD || type == 0xBF) {
            m_current.privateType = type;
            m_current.streamFlags |= 4;
        }
        if (ParseDescriptor(data + p + 4, esInfo) < 0)
            return -2;
        p += 4 + esInfo;
    }
    // From now on ParsePES lets elementary packets through to ParseESPES.
    m_current.mapSeen = 1;
    m_current.kind = 3;
    return length + 6;
}

int CMPEG2PSDemux::ParseDescriptor(const unsigned char* data, int len)
{
    int p = 0;
    while (p < len) {
        if (p + 2 > len)
            return -2;
        // A descriptor is at least 2 bytes long, counting tag and length, so the walk always moves
        // on.
        const int rc = ReadDescriptor(data + p, len - p);
        if (rc < 0)
            return -2;
        p += rc;
    }
    return 0;
}

// One descriptor at d: its size, or -1 when it does not fit (HIK's own
// descriptors also need the bytes their fields are read from).
int CMPEG2PSDemux::ReadDescriptor(const unsigned char* d, int available)
{
    const int size = d[1] + 2;
    // Each number is one more than the highest byte offset read for that tag below. Reading a
    // further byte means raising it.
    static const int kNeeded[] = {12, 20, 16, 11, 10}; // tags 0x40 to 0x44
    if (size > available || (d[0] >= 0x40 && d[0] <= 0x44 && size < kNeeded[d[0] - 0x40]))
        return -1;
    PS_DEMUX& c = m_current;
    switch (d[0]) {
    case 0x40:
        // The fields are packed across byte borders: 0x18, 0x6F, 0x80 in d[6] to d[8] gives the
        // year 2024, month 6 and day (15 << 1) | 1 = 31.
        c.date.year = d[6] + 2000;
        c.date.month = d[7] >> 4;
        c.date.day = ((d[7] & 0x0F) << 1) | (d[8] >> 7);
        c.date.hour = (d[8] >> 2) & 0x1F;
        c.date.minute = ((d[8] & 3) << 4) | (d[9] >> 4);
        c.date.second = ((d[9] & 0x0F) << 2) | (d[10] >> 6);
        c.date.millisecond = ((d[10] & 0x17) << 5) | (d[11] >> 3);
        c.dateBits = d[11] & 7;
        break;
    case 0x41:
        std::memcpy(c.device, d + 4, 16);
        break;
    case 0x42:
        c.video.value = BE16(d + 2);
        c.video.date.year = (d[4] >> 1) + 2000;
        c.video.date.month = ((d[4] & 1) << 3) | (d[5] >> 5);
        c.video.date.day = d[5] & 0x1F;
        c.video.width = BE16(d + 6);
        c.video.height = BE16(d + 8);
        c.video.interlace = d[10] >> 7;
        c.video.bFrames = (d[10] >> 5) & 3;
        c.video.bits1 = (d[10] >> 3) & 1;
        c.video.bits2 = d[10] & 7;
        c.video.bits3 = d[11] >> 5;
        // Frame interval in 90 kHz ticks, from which GetFrameInfo derives the frame rate.
        c.video.interval = (uint32_t(d[13]) << 15) | (uint32_t(d[14]) << 7) | (d[15] >> 1);
        c.video.intervalBit = d[15] & 1;
        // A new picture description voids the earlier clip, so a clip descriptor counts only when
        // it comes after this one.
        std::memset(&c.clip, 0, sizeof(c.clip));
        break;
    case 0x43:
        c.audio.value = BE16(d + 2);
        c.audio.flag = d[4] & 1;
        c.audio.samplesPerSec = (uint32_t(d[5]) << 14) | (uint32_t(d[6]) << 6) | (d[7] >> 2);
        c.audio.bitRate = (uint32_t(d[8]) << 14) | (uint32_t(d[9]) << 6) | (d[10] >> 2);
        break;
    case 0x44:
        c.clip.present = 1;
        c.clip.value = BE16(d + 2);
        c.clip.value14 = ((d[4] & 0x7F) << 7) | (d[5] >> 1);
        c.clip.width = BE16(d + 6);
        c.clip.height = BE16(d + 8);
        // A clip size of 0, or one larger than the picture, falls back to the picture size: 2000
        // in a 1920 wide picture becomes 1920. This needs the video values to be set already.
        if (c.clip.width == 0 || c.clip.width > c.video.width)
            c.clip.width = c.video.width;
        if (c.clip.height == 0 || c.clip.height > c.video.height)
            c.clip.height = c.video.height;
        break;
    default:
        break;
    }
    return size;
}

int CMPEG2PSDemux::ParseESPES(const unsigned char* data, int len)
{
    if (len < 6)
        return -1;
    const int size = static_cast<int>(BE16(data + 4)) + 6;
    if (len < size)
        return -1;
    // Bytes 6 to 8 are read below, so a packet must be at least 9 bytes long.
    if (size < 9)
        return -2;
    const unsigned char id = data[3];
    if (id == 0xC0)
        m_current.kind = 4;
    else if (id == 0xE0 && !(data[6] & 0x08))
        m_current.kind = 0;
    const int headerLength = data[8] + 9;
    if (headerLength > size)
        return -2;
    // The PTS fills header bytes 9 to 13, hence the 14. Without one the previous value stays. It
    // is halved to 45 kHz like the SCR, so 180000 becomes 90000, which is 2000 ms.
    if (data[7] >= 0x40 && headerLength >= 14) {
        const uint64_t pts = (uint64_t(data[9] & 0x0E) << 29) | (uint64_t(data[10]) << 22) |
                             (uint64_t(data[11] & 0xFE) << 14) | (uint64_t(data[12]) << 7) | (data[13] >> 1);
        m_current.pts = static_cast<uint32_t>(pts >> 1);
    }
    m_current.scrambling = (data[6] >> 4) & 3;
    const unsigned char flags = data[headerLength - 1];
    if (!(flags & 2) && m_isHeld)
        m_isHeld = false;
    const size_t payload = static_cast<size_t>(size - headerLength);
    if (m_frame.size() + payload <= kFrameSize)
        m_frame.insert(m_frame.end(), data + headerLength, data + size);
    // With bit 0 of the last header byte set, the clock and hold steps below are left to a later
    // packet.
    if (flags & 1)
        return size;
    // The date is moved on by the PTS distance since m_refPts, which then moves too, so the steps
    // add up. For kind 3 only the reference is renewed and the date stays as it was read.
    if (m_current.kind == 1) {
        ModifyGlobalTime(&m_current);
        m_refPts = m_current.pts;
    } else if (m_current.kind == 3) {
        m_refPts = m_current.pts;
    }
    m_held = m_current;
    m_isHeld = true;
    return size;
}

// Tells whether the day has run past the end of its month: 29 February is out in 2023 but not in
// 2024. A month outside 1 to 12 is never out.
bool CMPEG2PSDemux::IsOutOfMonth(const PS_DEMUX* r)
{
    const int y = r->date.year;
    const bool leap = (y % 400 == 0) || (y % 4 == 0 && y % 100 != 0);
    switch (r->date.month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return r->date.day >= 32;
    case 4: case 6: case 9: case 11: return r->date.day >= 31;
    case 2: return r->date.day >= (leap ? 30 : 29);
    default: return false;
    }
}

void CMPEG2PSDemux::ModifyGlobalTime(PS_DEMUX* r)
{
    const uint32_t delta = r->pts >= m_refPts ? r->pts - m_refPts : (r->pts - m_refPts) + 1;
    HikDate& d = r->date;
    // 45 ticks make a millisecond, and the excess is carried upwards unit by unit. From 2023-12-31
    // 23:59:59.980, 1800 ticks add 40 ms and give 2024-01-01 00:00:00.020.
    int64_t ms = d.millisecond + static_cast<int64_t>(delta / 45);
    int64_t seconds = d.second + ms / 1000;
    d.millisecond = static_cast<int32_t>(ms % 1000);
    int64_t minutes = d.minute + seconds / 60;
    d.second = static_cast<int32_t>(seconds % 60);
    int64_t hours = d.hour + minutes / 60;
    d.minute = static_cast<int32_t>(minutes % 60);
    int64_t days = hours / 24;
    d.hour = static_cast<int32_t>(hours % 24);
    // Days are added singly because each one may end a month or a year.
    for (; days > 0; --days) {
        ++d.day;
        if (IsOutOfMonth(r)) {
            d.day = 1;
            if (++d.month == 13) {
                d.month = 1;
                ++d.year;
            }
        }
    }
}

// Fills f from the record and the gathered payload. The data pointers lead into m_frame, so they
// hold only until that buffer changes. On kErrNotDelivered f is partly filled and must not be
// used.
uint32_t CMPEG2PSDemux::GetFrameInfo(PS_DEMUX* r, SP_FRAME_INFO& f)
{
    std::memset(&f, 0, sizeof(f));
    f.frameData = m_frame.data();
    f.frameBody = m_frame.data();
    f.frameDataLen = static_cast<uint32_t>(m_frame.size());
    f.frameBodyLen = f.frameDataLen;
    f.timeStamp = static_cast<int32_t>(r->pts / 45);
    f.width = static_cast<int32_t>(r->video.width);
    f.height = static_cast<int32_t>(r->video.height);
    f.frameTime = SP_TIME{r->date.year, r->date.month, r->date.day, r->date.hour,
                          r->date.minute, r->date.second, r->date.millisecond};
    f.deinterlace = r->video.interlace ? 0 : 2;
    f.streamType = 145;
    f.externalByte = static_cast<uint8_t>(r->video.bFrames);
    const uint32_t videoEncode = EncodeOfStreamType(r->videoType);
    switch (r->kind) {
    case 0:
        // A kind 1 frame sets the counter to 1 if B frames are announced. With 2 announced, the
        // first kind 0 frame moves it to 2, the second back to 0, and a third is refused. Kind 3
        // and audio frames clear it as well.
        if (m_bCounter == 0)
            return kErrNotDelivered;
        f.frameType = SP_FRAME_TYPE_VIDEO;
        f.frameSubType = 2;
        f.encodeType = static_cast<int32_t>(videoEncode);
        m_bCounter = m_bCounter == r->video.bFrames ? 0 : m_bCounter + 1;
        break;
    case 1:
        m_bCounter = r->video.bFrames != 0 ? 1 : 0;
        f.frameType = SP_FRAME_TYPE_VIDEO;
        f.frameSubType = 1;
        f.encodeType = static_cast<int32_t>(videoEncode);
        break;
    case 3:
        m_bCounter = 0;
        f.frameType = SP_FRAME_TYPE_VIDEO;
        f.frameSubType = 0;
        f.encodeType = static_cast<int32_t>(videoEncode);
        break;
    case 4:
        m_bCounter = 0;
        f.frameType = SP_FRAME_TYPE_AUDIO;
        f.encodeType = static_cast<int32_t>(EncodeOfStreamType(r->audioType));
        f.frameSeq = -1;
        // The media header takes precedence over the audio descriptor. Without it the sample width
        // is estimated, as in 128000 / 8000 = 16, and one channel is assumed.
        if (m_haveMediaHeader) {
            f.samplesPerSec = static_cast<int32_t>(ReadLE32(m_mediaHeader + 16));
            f.bitsPerSample = m_mediaHeader[15];
            f.channels = m_mediaHeader[14];
        } else {
            f.samplesPerSec = static_cast<int32_t>(r->audio.samplesPerSec);
            f.bitsPerSample = r->audio.samplesPerSec ? static_cast<int32_t>(r->audio.bitRate / r->audio.samplesPerSec) : 0;
            f.channels = 1;
        }
        f.bitsPerSec = r->audio.bitRate;
        break;
    default:
        return kErrNotDelivered;
    }
    // Type 4 gets 2 whatever the interlace flag says.
    if (f.encodeType == 4)
        f.deinterlace = 2;
    if (f.frameType == SP_FRAME_TYPE_VIDEO)
        m_lastVideoEncode = videoEncode;
    // An interval of 3600 gives 25 frames per second. The division is whole, so intervals above
    // 90000 give 0.
    if (r->video.interval != 0 && r->video.interval < 1440001) {
        f.frameRate = static_cast<int32_t>(90000 / r->video.interval);
    } else {
        // Without a usable interval the rate comes from the elementary stream. The parser is
        // created once and kept for later frames.
        if (!m_es && (m_lastVideoEncode == 2 || m_lastVideoEncode == 4 || m_lastVideoEncode == 8 ||
                      (m_lastVideoEncode == 0 &&
                       CESParser::GetESType(m_frame.data(), static_cast<unsigned int>(m_frame.size())) == ES_TYPE_H264)))
            m_es = CreateESParser(ES_ENCODE_H264);
        if (m_es && !m_frame.empty()) {
            // Parsed into a separate record so that the fields set above are not overwritten; only
            // the frame rate is taken over.
            SP_FRAME_INFO scratch;
            std::memset(&scratch, 0, sizeof(scratch));
            m_es->Parse(m_frame.data(), static_cast<unsigned int>(m_frame.size()), scratch);
            f.frameRate = scratch.frameRate;
        }
    }
    return 0;
}

void CMPEG2PSDemux::ProcessFrame(PS_DEMUX* r)
{
    SP_FRAME_INFO f;
    if (!m_frame.empty() && GetFrameInfo(r, f) == 0 && m_output)
        m_output->OutputFrame(&f);
    // Cleared also when the frame was refused, so its bytes do not end up in front of the next
    // one. The output must be done with the data pointers before OutputFrame returns.
    m_frame.clear();
}

} // namespace StreamParser
} // namespace Velkor
