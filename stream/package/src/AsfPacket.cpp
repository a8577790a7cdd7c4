/*
 * Wraps video and audio frames into ASF data packets, building each output chunk in one shared
 * buffer and handing it out at an absolute position. InputData routes a frame to InputVideo or
 * InputAudio, which cut it up through PutPackets and send the result with Emit. Both send nothing
 * but empty chunks until a key video frame has written the header, so earlier audio just leaves
 * its format behind. The packet counts, times and key positions gathered on the way feed
 * CreateTailer, which for the file type appends the index and then writes the header again over
 * the first one.
 */
#include "AsfPacket.h"

#include "ByteCursor.h"
#include "FieldArithmetic.h"
#include "FrameKinds.h"
#include "StreamPackage/StreamTools.h"

#include <cstring>

namespace Velkor {
namespace StreamPackage {

namespace {

const unsigned int kFileType = 1;

const SGGuid kHeaderObject = {0x75B22630, 0x668E, 0x11CF, {0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C}};
const SGGuid kFileProperties = {0x8CABDCA1, 0xA947, 0x11CF, {0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65}};
const SGGuid kStreamProperties = {0xB7DC0791, 0xA9B7, 0x11CF, {0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65}};
const SGGuid kHeaderExtension = {0x5FBF03B5, 0xA92E, 0x11CF, {0x8E, 0xE3, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65}};
const SGGuid kReserved1 = {0xABD3D211, 0xA9BA, 0x11CF, {0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65}};
const SGGuid kLanguageList = {0x7C4346A9, 0xEFE0, 0x4BFC, {0xB2, 0x29, 0x39, 0x3E, 0xDE, 0x41, 0x5C, 0x85}};
const SGGuid kExtendedStreamProperties = {0x14E6A5CB, 0xC672, 0x4332, {0x83, 0x99, 0xA9, 0x69, 0x52, 0x06, 0x5B, 0x5A}};
const SGGuid kPadding = {0x1806D474, 0xCADF, 0x4509, {0xA4, 0xBA, 0x9A, 0xAB, 0xCB, 0x96, 0xAA, 0xE8}};
const SGGuid kVideoMedia = {0xBC19EFC0, 0x5B4D, 0x11CF, {0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B}};
const SGGuid kAudioMedia = {0xF8699E40, 0x5B4D, 0x11CF, {0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B}};
const SGGuid kNoErrorCorrection = {0x20FB5700, 0x5B55, 0x11CF, {0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B}};
const SGGuid kAudioSpread = {0xBFC3CD50, 0x618F, 0x11CF, {0x8B, 0xB2, 0x00, 0xAA, 0x00, 0xB4, 0xE2, 0x20}};
const SGGuid kDataObject = {0x75B22636, 0x668E, 0x11CF, {0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C}};
const SGGuid kSimpleIndex = {0x33000890, 0xE5B1, 0x11CF, {0x89, 0xF4, 0x00, 0xA0, 0xC9, 0x03, 0x49, 0xCB}};

const unsigned char kFileId[16] = {0x92, 0x8C, 0x60, 0xDF, 0xEA, 0x71, 0xFE, 0x43,
                                   0x81, 0x04, 0x22, 0x51, 0xD3, 0x94, 0xF3, 0x9D};

// Object sizes include their own 24-byte head of GUID and length. File properties come to 24 + 16
// + 5 * 8 + 8 + 4 * 4 = 104, so a field added to an object needs its constant changed too.
const uint32_t kFilePropertiesSize = 104;
const uint32_t kExtendedStreamSize = 88;
const uint32_t kAudioStreamSize = 116;
const uint32_t kVideoStreamBase = 129;
const uint32_t kExtensionBase = 634; // header extension size before any stream is declared
const uint32_t kPaddingBase = 549;   // padding object size before any stream is declared

void Guid(CByteCursor& out, const SGGuid& guid)
{
    unsigned char bytes[16];
    LSB_guid_to_memory(bytes, guid);
    out.Put(bytes, 16);
}

void ObjectHead(CByteCursor& out, const SGGuid& guid, uint64_t size)
{
    Guid(out, guid);
    out.Le64(size);
}

// Subtype 8 opens the header as a key frame does, but InputVideo turns it into 0 before it decides
// on the key flag, hence the separate test.
bool IsHeaderKey(uint32_t subType)
{
    return IsKey(subType) || subType == 8;
}

// The first letter lands in the low byte, so Le32 writes the code in reading order: "H264" becomes
// 0x34363248 and leaves as 48 32 36 34.
uint32_t FourCc(const char* code)
{
    return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 | uint32_t(uint8_t(code[2])) << 16 |
           uint32_t(uint8_t(code[3])) << 24;
}

uint32_t Compression(uint32_t encodeType)
{
    switch (encodeType) {
    case 1: return FourCc("M4S2");
    case 2: case 4: return FourCc("H264");
    case 3: return FourCc("MJPG");
    default: return 0;
    }
}

// First position of 00 00 01 `code` at or after `from`; `length` when none.
uint32_t FindCode(const unsigned char* data, uint32_t length, uint32_t from, unsigned char code)
{
    for (uint32_t i = from; i + 4 <= length; ++i)
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && data[i + 3] == code)
            return i;
    return length;
}

} // namespace

CAsfPacket::CAsfPacket(unsigned int type, const SGCreateParam* param)
    : CPackage(type, param), m_file(type == kFileType), m_buffer(m_pfnMalloc, m_pfnFree, BUFFER_SIZE)
{
}


int CAsfPacket::Deinit()
{
    m_index.clear();
    return 0;
}

// Hands out the start of the buffer at the running position and advances it. A length of 0 leaves
// the position alone, which the inputs use while no header exists.
void CAsfPacket::Emit(uint32_t length)
{
    Output(m_buffer, length, SG_SEEK_SET, static_cast<int64_t>(m_position));
    m_position += length;
}

// Tests the rounded-up packet count before anything is written. The 2097152-byte buffer holds 1010
// packets, or 1009 behind the 818 header bytes, so the largest frame is 2068480 or 2066432 bytes.
// The 0xFFFF limit matches the 16-bit count in IndexEntry.
bool CAsfPacket::Fits(uint32_t length, bool withHeader) const
{
    const uint64_t packets = (uint64_t(length) + PACKET_PAYLOAD - 1) / PACKET_PAYLOAD;
    return packets * PACKET_SIZE + (withHeader ? HEADER_SIZE + DATA_HEADER_SIZE : 0) <= BUFFER_SIZE &&
           packets <= 0xFFFF;
}

int CAsfPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    if (!frame || !frame->pData || frame->nDataLen == 0 || !m_buffer)
        return SG_ERR_REFUSED;
    if (frame->nFrameType == SG_FRAME_VIDEO)
        return InputVideo(*frame);
    if (frame->nFrameType == SG_FRAME_AUDIO)
        return InputAudio(*frame);
    return SG_ERR_REFUSED;
}

// The configuration runs from the video object start code (00 00 01 00) to
// the first picture (00 00 01 B6); the picture is what goes into the packets.
void CAsfPacket::TakeMpeg4Config(SGFrameInfo& frame)
{
    const uint32_t length = frame.nDataLen;
    const uint32_t object = length >= 5 ? FindCode(frame.pData, length - 1, 0, 0x00) : length;
    m_codecLength = 0;
    if (object >= length)
        return;
    const uint32_t picture = FindCode(frame.pData, length, object + 4, 0xB6);
    if (picture >= length) {
        frame.pData += object;
        frame.nDataLen -= object;
        return;
    }
    // A configuration larger than the header's room stays in the frame,
    // where decoders find it as well.
    if (picture - object > MAX_CODEC_DATA)
        return;
    // With the object at 0 and the picture at 40, 40 bytes are kept for the header and the frame
    // then starts at 40.
    m_codecLength = picture - object;
    std::memcpy(m_codecData, frame.pData + object, m_codecLength);
    frame.pData += picture;
    frame.nDataLen -= picture;
}

// Taken by value because TakeMpeg4Config moves the data pointer and length; the caller's structure
// stays untouched.
int CAsfPacket::InputVideo(SGFrameInfo frame)
{
    // Tested before any state changes, so a refused frame leaves clock, index and position as they
    // were.
    if (!Fits(frame.nDataLen, !m_headerWritten))
        return SG_ERR_REFUSED;
    const bool headerKey = IsHeaderKey(frame.nFrameSubType);
    if (headerKey) {
        m_videoEncode = frame.nEncodeType;
        m_frameRate = frame.nFrameRate;
        m_width = frame.nWidth;
        m_height = frame.nHeight;
        // A rate of 0, or one with the top bit set, keeps the previous step. Steps are whole
        // milliseconds: 25 gives 40, 30 gives 33.
        if (int32_t(frame.nFrameRate) > 0)
            m_videoStep = 1000 / frame.nFrameRate;
        if (frame.nEncodeType == 1)
            TakeMpeg4Config(frame);
        else
            m_codecLength = 0;
    }
    CByteCursor out(m_buffer, BUFFER_SIZE);
    if (!m_headerWritten && headerKey) {
        m_headerWritten = true;
        // A broadcast header is never written again, so audio has to be declared now even if none
        // has come; the stream then describes the member defaults. A file can wait for the rewrite
        // in CreateTailer.
        if (!m_file)
            m_audioDeclared = true;
        m_creationTime = get_current_utc_time();
        PutHeader(out);
    }
    // Frames ahead of the header are dropped without moving the clock, so the first stored frame
    // has time 0.
    if (!m_headerWritten) {
        Emit(0);
        return 0;
    }
    const uint32_t sub = frame.nFrameSubType == 8 ? 0 : frame.nFrameSubType;
    const bool key = IsKey(sub);
    // Read before PutPackets advances m_packets: the number of this frame's first packet, which
    // the index needs for key frames.
    const uint64_t firstPacket = m_packets;
    const uint32_t count =
        PutPackets(out, frame.pData, frame.nDataLen, key ? 0x81 : 0x01, static_cast<uint8_t>(m_videoObject), m_videoTime);
    ++m_videoObject;
    if (key) {
        m_keyPacket = static_cast<uint32_t>(firstPacket);
        m_keyCount = static_cast<uint16_t>(count);
    }
    // Adds about one entry per second of video, pointing at the latest key frame. At 40 ms a
    // frame, the first comes with the frame at 40 and the second with the one at 1040. The cap
    // keeps the index within the buffer in CreateTailer.
    if (uint64_t(m_index.size()) * 1000 < m_videoTime && m_index.size() < MAX_INDEX_ENTRIES)
        m_index.push_back({m_keyPacket, m_keyCount});
    // Milliseconds to 100 ns units, taken before the step is added, so the duration runs to the
    // start of the last frame.
    m_duration = uint64_t(m_videoTime) * 10000;
    m_videoTime += m_videoStep;
    Emit(static_cast<uint32_t>(out.Size()));
    return 0;
}

int CAsfPacket::InputAudio(const SGFrameInfo& frame)
{
    const uint16_t tag = get_codec_id(static_cast<int>(frame.nEncodeType));
    if (tag == 0)
        return SG_NOT_CARRIED; // no WAVE format tag: AAC, MPEG audio layer II, ...
    if (!Fits(frame.nDataLen, false))
        return SG_ERR_REFUSED;
    m_audioEncode = frame.nEncodeType;
    m_formatTag = tag;
    m_channels = frame.nChannels;
    m_bits = frame.nBitsPerSample;
    m_sampleRate = frame.nSampleRate;
    if (m_file)
        m_audioDeclared = true;
    if (!m_headerWritten) {
        Emit(0);
        return 0;
    }
    CByteCursor out(m_buffer, BUFFER_SIZE);
    PutPackets(out, frame.pData, frame.nDataLen, 0x82, static_cast<uint8_t>(m_audioObject), m_audioTime);
    ++m_audioObject;
    // G.711 carries one byte per sample whatever bit depth the frame states
    // (the 16 bits of its decoded samples, or 8).
    const uint64_t bytesPerSecond = uint64_t(m_sampleRate) * m_bits / 8;
    // The clock moves after the frame was stamped, by the length of its sound: 160 bytes of G.711
    // at 8000 Hz add 20 ms, as do 640 bytes of 16-bit PCM at 16000 Hz. Other tags, or a rate of 0,
    // take over the video clock.
    if ((tag == 6 || tag == 7) && m_sampleRate)
        m_audioTime += static_cast<uint32_t>(uint64_t(frame.nDataLen) * 1000 / m_sampleRate);
    else if (tag == 1 && bytesPerSecond)
        m_audioTime += static_cast<uint32_t>(uint64_t(frame.nDataLen) * 1000 / bytesPerSecond);
    else
        m_audioTime = m_videoTime;
    Emit(static_cast<uint32_t>(out.Size()));
    return 0;
}

// Each packet is 28 bytes of head and 2048 of payload or fill. A frame of 5000 bytes makes three,
// with pieces of 2048, 2048 and 904 at offsets 0, 2048 and 4096, and 1144 zeros closing the last.
// Callers ask Fits first, because the totals advance whatever room the cursor had.
uint32_t CAsfPacket::PutPackets(CByteCursor& out, const unsigned char* data, uint32_t length, uint8_t streamNumber,
                                uint8_t objectNumber, uint32_t sendTime)
{
    uint32_t count = 0;
    for (uint32_t at = 0; at < length; at += PACKET_PAYLOAD, ++count) {
        const uint32_t piece = length - at < PACKET_PAYLOAD ? length - at : PACKET_PAYLOAD;
        out.Byte(0x82);
        out.Le16(0);
        out.Byte(0x90);
        out.Byte(0x5D);
        out.Le16(static_cast<uint16_t>(PACKET_PAYLOAD - piece));
        out.Le32(sendTime);
        out.Le16(0);
        out.Byte(streamNumber);
        out.Byte(objectNumber);
        out.Le32(at);
        out.Byte(8);
        out.Le32(length);
        out.Le32(sendTime);
        out.Put(data + at, piece);
        out.Zeros(PACKET_PAYLOAD - piece);
    }
    m_packets += count;
    m_dataBytes += uint64_t(count) * PACKET_SIZE;
    return count;
}

void CAsfPacket::PutVideoStream(CByteCursor& out) const
{
    ObjectHead(out, kStreamProperties, kVideoStreamBase + m_codecLength);
    Guid(out, kVideoMedia);
    Guid(out, kNoErrorCorrection);
    out.Le64(0);
    // 11 bytes of picture size, flag and format length, then the 40-byte bitmap header. The
    // configuration behind it counts in each length here and in the object size.
    out.Le32(51 + m_codecLength);
    out.Le32(0);
    out.Le16(1);
    out.Le32(0);
    out.Le32(m_width);
    out.Le32(m_height);
    out.Byte(2);
    out.Le16(static_cast<uint16_t>(40 + m_codecLength));
    out.Le32(40 + m_codecLength);
    out.Le32(m_width);
    out.Le32(m_height);
    out.Le16(1);
    out.Le16(24);
    out.Le32(Compression(m_videoEncode));
    out.Zeros(20);
    out.Put(m_codecData, m_codecLength);
}

void CAsfPacket::PutAudioStream(CByteCursor& out) const
{
    ObjectHead(out, kStreamProperties, kAudioStreamSize);
    Guid(out, kAudioMedia);
    Guid(out, kAudioSpread);
    out.Le64(0);
    // The 30 bytes are 18 of wave format and the 12 zeros that its extra size announces; the 8
    // covers the spread fields at the end.
    out.Le32(30);
    out.Le32(8);
    out.Le16(2);
    out.Le32(0);
    out.Le16(static_cast<uint16_t>(m_formatTag));
    out.Le16(static_cast<uint16_t>(m_channels));
    out.Le32(m_sampleRate);
    out.Le32(Clamp32(uint64_t(m_sampleRate) * m_bits / 8));
    out.Le16(2);
    out.Le16(static_cast<uint16_t>(m_bits));
    out.Le16(12);
    out.Zeros(12);
    out.Byte(1);
    out.Le16(2048);
    out.Le16(2048);
    out.Le16(1);
    out.Byte(0);
}

// Header Object (always 768 bytes) and the Data Object header.
void CAsfPacket::PutHeader(CByteCursor& out) const
{
    const uint32_t videoStream = kVideoStreamBase + m_codecLength;
    const uint32_t streams = videoStream + (m_audioDeclared ? kAudioStreamSize : 0);
    ObjectHead(out, kHeaderObject, HEADER_SIZE);
    // Counts the objects directly inside the header: file properties, extension, video and perhaps
    // audio. Those nested in the extension are left out.
    out.Le32(2 + 1 + (m_audioDeclared ? 1 : 0));
    out.Byte(1);
    out.Byte(2);

    ObjectHead(out, kFileProperties, kFilePropertiesSize);
    out.Put(kFileId, 16);
    if (m_file) {
        out.Le64(m_fileSize);
        out.Le64(m_creationTime);
        out.Le64(m_packets);
        out.Le64(m_duration);
        out.Le64(m_duration);
    } else {
        // A broadcast cannot come back to fill these in, so placeholders take the same 40 bytes as
        // the file branch.
        for (int i = 0; i < 5; ++i)
            out.Le64(1);
    }
    out.Le64(0);
    out.Le32(m_file ? 2 : 3);
    out.Le32(PACKET_SIZE);
    out.Le32(PACKET_SIZE);
    out.Le32(1511712);

    // What the streams take comes off the extension and its padding, so the header stays at 768
    // bytes. Video without configuration plus audio is 129 + 116 = 245, which leaves 389 for the
    // extension and 216 for the padding. The rewrite in CreateTailer depends on this, since audio
    // or a new configuration may have come in between.
    const uint32_t extension = kExtensionBase - streams;
    ObjectHead(out, kHeaderExtension, extension);
    Guid(out, kReserved1);
    out.Le16(6);
    out.Le32(extension - 46);
    ObjectHead(out, kLanguageList, 39);
    out.Le16(1);
    out.Byte(12);
    static const char language[] = "zh-cn";
    for (char c : language)
        out.Le16(static_cast<uint16_t>(c));
    ObjectHead(out, kExtendedStreamProperties, kExtendedStreamSize);
    out.Le64(0);
    out.Le64(0);
    out.Zeros(6 * 4);
    out.Le32(0);
    out.Le32(2);
    out.Le16(1);
    out.Le16(0);
    out.Le64(int32_t(m_frameRate) > 0 ? 10000000ull / m_frameRate : 0);
    out.Le16(0);
    out.Le16(0);
    const uint32_t padding = kPaddingBase - kExtendedStreamSize - streams;
    ObjectHead(out, kPadding, padding);
    // Even with a 64-byte configuration and audio the padding object is 152 bytes, so taking off
    // its 24-byte head cannot wrap.
    out.Zeros(padding - 24);

    PutVideoStream(out);
    if (m_audioDeclared)
        PutAudioStream(out);

    // Both totals are still 0 when the first header goes out; the rewrite fills them in, 3 packets
    // giving 50 + 6228.
    ObjectHead(out, kDataObject, DATA_HEADER_SIZE + m_dataBytes);
    out.Put(kFileId, 16);
    out.Le64(m_packets);
    out.Le16(0x0101);
}

int CAsfPacket::CreateTailer(SGTailerInfo*, unsigned int)
{
    if (!m_file || !m_buffer)
        return 0;
    CByteCursor index(m_buffer, BUFFER_SIZE);
    ObjectHead(index, kSimpleIndex, 56 + 6 * uint64_t(m_index.size()));
    index.Put(kFileId, 16);
    index.Le64(10000000);
    index.Le32(41960);
    index.Le32(static_cast<uint32_t>(m_index.size()));
    for (const IndexEntry& entry : m_index) {
        index.Le32(entry.packet);
        index.Le16(entry.count);
    }
    if (index.Overflowed())
        return SG_ERR_REFUSED;
    Emit(static_cast<uint32_t>(index.Size()));
    // Set after the index went out and before PutHeader reads it, so that the size covers the
    // whole file.
    m_fileSize = m_position;
    if (!m_headerWritten)
        return 0;
    CByteCursor header(m_buffer, BUFFER_SIZE);
    PutHeader(header);
    // Bypasses Emit because these bytes replace the start of the file and must not move
    // m_position.
    Output(m_buffer, static_cast<uint32_t>(header.Size()), SG_SEEK_SET, 0);
    return 0;
}

} // namespace StreamPackage
} // namespace Velkor
