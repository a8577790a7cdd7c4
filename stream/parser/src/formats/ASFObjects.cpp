/*
 * Decodes the ASF structures that the file reader needs. CAsfHeaderObject walks the header's child
 * objects and keeps the file properties, the stream formats and the codec configuration.
 * ParseAsfPacket splits one data packet into payload records that say where in the file the bytes
 * lie, without copying them. CAsfExProcess completes gathered frames afterwards, using the encode
 * type and codec data found in the header, so the header must be parsed first.
 */
#include "ASFObjects.h"

#include "../SPConvert.h"

#include <cctype>
#include <cstring>

namespace Velkor {
namespace StreamParser {

// GUIDs are kept as the 16 bytes that stand in the file, so a plain memcmp is enough to compare
// them.
const unsigned char kAsfHeaderGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                          0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const unsigned char kAsfDataGuid[16] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                        0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};

namespace {

const unsigned char kFilePropertiesGuid[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                               0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const unsigned char kStreamPropertiesGuid[16] = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                                 0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const unsigned char kVideoMediaGuid[16] = {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11,
                                           0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
const unsigned char kAudioMediaGuid[16] = {0x40, 0x9E, 0x69, 0xF8, 0x4D, 0x5B, 0xCF, 0x11,
                                           0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};

// A field of 0, 1, 2 or 4 bytes, its width given by a 2-bit type.
int FieldWidth(int type) { return type == 3 ? 4 : type; }

// Reads packet fields with their bounds checked.
struct Cursor {
    const unsigned char* data;
    uint32_t size;
    uint32_t pos = 0;
    bool ok = true;

    // Little-endian read; type 0 takes no bytes and gives 0. A field past the end gives 0, leaves
    // pos alone and clears ok, which stays cleared, so callers may read several fields and test
    // once.
    uint32_t Field(int type)
    {
        const int width = FieldWidth(type);
        if (pos + width > size) {
            ok = false;
            return 0;
        }
        uint32_t v = 0;
        for (int i = 0; i < width; ++i)
            v |= uint32_t(data[pos + i]) << (8 * i);
        pos += width;
        return v;
    }
    uint32_t Byte() { return Field(1); }
    void Skip(uint32_t n)
    {
        // pos never exceeds size, so the subtraction cannot wrap, whereas pos + n could for a
        // large n.
        if (n > size - pos)
            ok = false;
        else
            pos += n;
    }
};

} // namespace

bool IsAsfGuid(const unsigned char* data, const unsigned char* guid) { return std::memcmp(data, guid, 16) == 0; }

// Compares the four-character code without regard to case, so h264 and H264 both give 4. An
// unlisted code gives 0.
int CAsfHeaderObject::GetEncodeType(const unsigned char* compression)
{
    char code[5] = {};
    for (int i = 0; i < 4; ++i)
        code[i] = static_cast<char>(std::toupper(compression[i]));
    static const struct {
        const char* code;
        int type;
    } kCodes[] = {{"X264", 4}, {"H264", 4}, {"MP4S", 1}, {"M4S2", 1}, {"MCM4", 1}, {"MP43", 39}, {"MP42", 38},
                  {"WMV1", 40}, {"WMV2", 41}, {"HKH4", 130}, {"N264", 131}, {"MJPG", 3}, {"H265", 12}};
    for (const auto& c : kCodes)
        if (std::memcmp(code, c.code, 4) == 0)
            return c.type;
    return 0;
}

// Offset 92 counts from the start of the whole file properties object, its 24-byte object header
// included.
uint32_t CAsfHeaderObject::MinPacketSize() const { return ReadLE32(fileProperties + 92); }
// 11 bytes of ASF fields stand before the BITMAPINFOHEADER, which has its width at 4, height at 8
// and compression code at 16.
int CAsfHeaderObject::Width() const { return static_cast<int32_t>(ReadLE32(video + 11 + 4)); }
int CAsfHeaderObject::Height() const { return static_cast<int32_t>(ReadLE32(video + 11 + 8)); }

// Fixed fields fill the first 78 bytes and the type-specific data follows. Lengths are held in 64
// bits, so 78 + specific cannot wrap before it is compared with the object's size.
void CAsfHeaderObject::ReadStreamProperties(const unsigned char* o, uint64_t size)
{
    if (size < 78)
        return;
    const uint64_t specific = ReadLE32(o + 64);
    const uint64_t correction = ReadLE32(o + 68);
    if (78 + specific > size)
        return;
    // The low 7 bits are the stream number, the same range that ParseAsfPacket takes from a
    // payload's stream byte.
    const int number = ReadLE16(o + 72) & 0x7F;
    if (IsAsfGuid(o + 24, kVideoMediaGuid) && specific >= sizeof(video)) {
        std::memcpy(video, o + 78, sizeof(video));
        haveVideo = true;
        videoEncodeType = GetEncodeType(video + 11 + 16);
        videoStream = number;
        // The picture format's extra bytes (codec configuration) end the object.
        const int64_t extra = static_cast<int64_t>(size) - 129 - static_cast<int64_t>(correction);
        if (extra > 0 && codecData.empty())
            codecData.assign(o + size - extra, o + size);
    } else if (IsAsfGuid(o + 24, kAudioMediaGuid) && specific >= sizeof(audio)) {
        std::memcpy(audio, o + 78, sizeof(audio));
        haveAudio = true;
        audioStream = number;
    }
}

// Returns false only when the header object itself does not fit. A walk that ends early still
// returns true and keeps what the earlier children gave.
bool CAsfHeaderObject::Parse(const unsigned char* data, uint64_t length)
{
    if (length < 30 || !IsAsfGuid(data, kAsfHeaderGuid))
        return false;
    const uint64_t size = ReadLE64(data + 16);
    if (size > length)
        return false;
    // Children start after the 30-byte header, and each needs 24 bytes for its GUID and size. The
    // minimum size checked below also makes sure that the walk advances.
    for (uint64_t at = 30; at + 24 <= size;) {
        const unsigned char* o = data + at;
        const uint64_t objectSize = ReadLE64(o + 16);
        // A child of size 0 (or one past the header) ends the walk.
        if (objectSize < 24 || objectSize > size - at)
            break;
        if (IsAsfGuid(o, kStreamPropertiesGuid))
            ReadStreamProperties(o, objectSize);
        else if (IsAsfGuid(o, kFilePropertiesGuid) && objectSize >= sizeof(fileProperties))
            std::memcpy(fileProperties, o, sizeof(fileProperties));
        at += objectSize;
    }
    return true;
}

// Appends one record for each payload that lies wholly inside the packet. On false the records
// added before the failure stay in payloads, and the caller uses them.
bool ParseAsfPacket(const unsigned char* packet, uint32_t packetSize, int64_t packetStart,
                    std::vector<ASF_PAYLOAD_INFO>& payloads)
{
    Cursor c{packet, packetSize};
    uint32_t correction = 0;
    const uint32_t first = c.Byte();
    if (first & 0x80) {
        // The count includes the flag byte: 0x82 means two data bytes, so 3 in all. Without the
        // top bit this byte was no correction flag but the length types, so pos goes back to 0 to
        // read it again.
        correction = ((first >> 5) & 3) != 0 || (first & 0x0F) == 0 ? 1 : 1 + (first & 0x0F);
        c.Skip(correction - 1);
    } else {
        c.pos = 0;
    }
    const uint32_t lengthTypes = c.Byte();
    const uint32_t properties = c.Byte();
    const bool multiple = lengthTypes & 1;
    c.Field((lengthTypes >> 5) & 3); // packet length
    c.Field((lengthTypes >> 1) & 3); // sequence
    const uint32_t padding = c.Field((lengthTypes >> 3) & 3);
    c.Skip(6);                       // send time, duration
    if (!c.ok)
        return false;
    // The 8 are the two flag bytes and the 6 bytes of send time and duration; the three optional
    // fields add their widths.
    const uint32_t parseInfoLength = 8 + FieldWidth((lengthTypes >> 5) & 3) + FieldWidth((lengthTypes >> 1) & 3) +
                                     FieldWidth((lengthTypes >> 3) & 3);
    const int objectType = (properties >> 4) & 3;
    const int offsetType = (properties >> 2) & 3;
    const int replicatedType = properties & 3;
    uint32_t count = 1;
    int payloadLengthType = 0;
    if (multiple) {
        // The low 6 bits count the payloads and the top 2 give the width of their length fields:
        // 0x82 is two payloads with 16-bit lengths.
        const uint32_t flags = c.Byte();
        count = flags & 0x3F;
        payloadLengthType = flags >> 6;
    }
    for (uint32_t i = 0; i < count && c.ok; ++i) {
        ASF_PAYLOAD_INFO p{};
        const uint32_t stream = c.Byte();
        p.streamNumber = stream & 0x7F;
        p.keyFrame = stream >> 7;
        p.mediaObject = c.Field(objectType);
        p.offsetIntoObject = c.Field(offsetType);
        p.replicatedLength = c.Field(replicatedType);
        // Compressed payloads (replicated length 1) are not read: the packet
        // is given up.
        if (!c.ok || p.replicatedLength == 1)
            return false;
        // Replicated data of 8 bytes or more begins with the object's size, followed by its
        // presentation time. With less the time stays 0.
        if (p.replicatedLength >= 8 && c.pos + 8 <= c.size)
            p.presentationTime = ReadLE32(packet + c.pos + 4);
        c.Skip(p.replicatedLength);
        if (multiple) {
            p.length = c.Field(payloadLengthType);
        } else {
            // A lone payload has no length field, so it gets what the packet has left. With 3200
            // bytes, correction 3, parse info 9, padding 100, the stream byte, field widths 1, 4
            // and 1, and 8 replicated bytes, 3073 remain.
            const int64_t length = int64_t(packetSize) - correction - parseInfoLength - padding - 1 -
                                   FieldWidth(objectType) - FieldWidth(offsetType) - FieldWidth(replicatedType) -
                                   p.replicatedLength;
            if (length < 0)
                return false;
            p.length = static_cast<uint32_t>(length);
        }
        p.fileOffset = packetStart + c.pos;
        c.Skip(p.length);
        // A payload running past the packet is not recorded, and the cleared flag also ends the
        // loop.
        if (c.ok)
            payloads.push_back(p);
    }
    return c.ok;
}

// May lengthen the frame, so callers must take its size again afterwards. Stored parameter sets
// carry over between calls, so the result depends on the frames handled before.
void CAsfExProcess::GetIntactFrame(std::vector<unsigned char>& frame, bool key)
{
    const int encode = m_header.videoEncodeType;
    if (encode == 1) {
        if (!key || m_header.codecData.empty())
            return;
        static const unsigned char kVos[4] = {0, 0, 1, 0xB0};
        static const unsigned char kVo[4] = {0, 0, 1, 0x00};
        // A key frame that already starts with its own sequence or object header needs no
        // configuration in front.
        if (frame.size() >= 4 && (std::memcmp(frame.data(), kVos, 4) == 0 || std::memcmp(frame.data(), kVo, 4) == 0))
            return;
        frame.insert(frame.begin(), m_header.codecData.begin(), m_header.codecData.end());
        return;
    }
    // Some cameras send their parameter sets as a small frame of their own.
    if (encode == 4 && key && frame.size() <= 99) {
        // Only the first small key frame is kept, and it goes back to the caller unchanged as a
        // frame of its own.
        if (m_parameterSets.empty())
            m_parameterSets = frame;
        return;
    }
    // Only encode type 4 fills the stored sets, so frames of other types leave here untouched, as
    // do those of streams that never sent a small key frame.
    if (m_parameterSets.empty())
        return;
    if (key)
        frame.insert(frame.begin(), m_parameterSets.begin(), m_parameterSets.end());
    else if (frame.size() >= 4)
        frame[3] = 0x61;
}

} // namespace StreamParser
} // namespace Velkor
