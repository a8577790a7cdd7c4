/*
 * Turns the first sample entry of an stsd box into an encode type, picture or audio values and
 * decoder configuration. Parse maps the four-character code through the tables below, then
 * GetHideInfo uses that type to choose which configuration box to look for behind the fixed
 * fields. The avcC, hvcC and esds readers append what they find to m_codec, which Parse empties
 * first, and an esds object type may still change the encode type. The ADTS and NAL helpers at the
 * end keep no state and work on buffers of the caller.
 */
#include "MP4StsdBox.h"

#include "../SPConvert.h"
#include "../SPLog.h"
#include "MP4SampleTables.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

// LookUp reads four characters of code, so a shorter string must not be entered.
struct CodecRow {
    int encodeType;
    const char* code;
};

// Codes are compared byte for byte, so "h263" and "H263" need rows of their own. Types 1, 4 and 12
// also select a configuration reader in GetHideInfo.
const CodecRow g_Mp4VideoCodecMap[] = {
    {3, "jpeg"}, {3, "mjpa"}, {3, "dmb1"}, {3, "mjpb"}, {1, "mp4v"}, {1, "DIVX"}, {1, "XVID"}, {1, "3IV2"},
    {35, "h263"}, {35, "s263"}, {35, "H263"}, {12, "hev1"}, {12, "hvc1"}, {4, "avc1"}, {4, "ai5p"}, {4, "ai5q"},
    {4, "ai52"}, {4, "ai53"}, {4, "ai55"}, {4, "ai56"}, {4, "ai1p"}, {4, "ai1q"}, {4, "ai12"}, {4, "ai13"},
    {4, "ai15"}, {4, "ai16"}, {4, "AVin"}, {4, "aivx"}, {4, "rv64"}, {9, "m2v1"}, {9, "hdv1"}, {9, "hdv2"},
    {9, "hdv3"}, {9, "hdv4"}, {9, "hdv5"}, {9, "hdv6"}, {9, "hdv7"}, {9, "hdv8"}, {9, "hdv9"}, {9, "hdva"},
    {9, "mx5n"}, {9, "mx5p"}, {9, "mx4n"}, {9, "mx4p"}, {9, "mx3n"}, {9, "mx3p"}, {9, "xd51"}, {9, "xd54"},
    {9, "xd55"}, {9, "xd59"}, {9, "xd5a"}, {9, "xd5b"}, {9, "xd5c"}, {9, "xd5d"}, {9, "xd5e"}, {9, "xd5f"},
    {9, "xdv1"}, {9, "xdv2"}, {9, "xdv3"}, {9, "xdv4"}, {9, "xdv5"}, {9, "xdv6"}, {9, "xdv7"}, {9, "xdv8"},
    {9, "xdv9"}, {9, "xdva"}, {9, "xdvb"}, {9, "xdvc"}, {9, "xdvd"}, {9, "xdve"}, {9, "xdvf"}, {9, "xdhd"},
    {9, "xdh2"}, {9, "AVmp"}, {9, "mp2v"}, {6, "mjp2"}, {39, "3IVD"},
};
// Adding or removing a row means changing this number too.
static_assert(sizeof(g_Mp4VideoCodecMap) / sizeof(g_Mp4VideoCodecMap[0]) == 77, "video codec map");

// The type of "mp4a" is provisional: GetHideInfo turns 26 into 33 when the esds box names MPEG
// audio.
const CodecRow g_Mp4AudioCodecMap[] = {
    {26, "mp4a"}, {49, "ac-3"}, {49, "sac3"}, {9, "ima4"}, {15, "samr"}, {31, ".mp2"}, {33, ".mp3"}, {14, "alaw"},
};

// Looked up for codes that begin with "ms" or "TS", whose last two bytes are the tag: 'm', 's',
// 0x00, 0x55 gives 0x0055 and so type 33.
const struct {
    uint16_t tag;
    int encodeType;
} g_Mp4WavCodecMap[] = {
    {0x0011, 9}, {0x0069, 9}, {0x706D, 26}, {0x4143, 26}, {0x00FF, 26},
    {0x1600, 26}, {0xA106, 26}, {0x0050, 31}, {0x0055, 33}, {0x2000, 49},
};

template <size_t N>
int LookUp(const CodecRow (&map)[N], uint32_t code)
{
    // The first matching row wins, and 0 stands for an unknown code.
    for (const CodecRow& row : map) {
        if (Mp4Tag(row.code[0], row.code[1], row.code[2], row.code[3]) == code)
            return row.encodeType;
    }
    return 0;
}


// As long as a 4-byte NAL length, which is what lets RecoveryH264Nal overwrite lengths without
// moving data.
const unsigned char kNalHeader[4] = {0, 0, 0, 1};

// An ISO/IEC 14496-1 expandable size: at most 4 bytes of 7 bits each.
// Returns the bytes used, 0 when the data ends first.
int ReadDescriptorSize(const unsigned char* p, int available, uint32_t& size)
{
    size = 0;
    for (int i = 0; i < 4; ++i) {
        if (i >= available)
            return 0;
        // The top bit announces another byte and the low 7 bits are value: 0x81 0x10 gives (1 <<
        // 7) | 0x10 = 144 with 2 bytes used.
        size = (size << 7) | (p[i] & 0x7F);
        if (!(p[i] & 0x80))
            return i + 1;
    }
    return 4;
}

} // namespace

int getVideoEncodeType(uint32_t code) { return LookUp(g_Mp4VideoCodecMap, code); }
int getAudioEncodeType(uint32_t code) { return LookUp(g_Mp4AudioCodecMap, code); }

int getWavCodecEncodeType(uint16_t tag)
{
    for (const auto& row : g_Mp4WavCodecMap) {
        if (row.tag == tag)
            return row.encodeType;
    }
    return 0;
}

CStsdBox::CStsdBox() { m_codec.Init(10240); }

void CStsdBox::AppendNal(const unsigned char* nal, int length)
{
    m_codec.AppendBuffer(kNalHeader, 4, false);
    m_codec.AppendBuffer(nal, length, false);
}

// Once 8 bytes are there, the result is the declared size and not the clamped span, so it can be
// larger than available. Reads inside the box go by span.
int CStsdBox::Parse(const unsigned char* box, int available, int trackType)
{
    if (!box || available < 8)
        return available < 0 ? 0 : available;
    const uint32_t declared = ReadBE32(box);
    const int span = Mp4BoxSpan(box, available);
    m_trackType = trackType;
    m_codec.Clear();
    m_codec.Init(10240);
    m_encodeType = 0;
    if (span < 16)
        return static_cast<int>(declared);
    // Only the first sample entry counts.
    const unsigned char* entry = box + 16;
    const int entryLen = span - 16;
    if (entryLen < 8)
        return static_cast<int>(declared);
    const uint32_t code = ReadBE32(entry + 4);
    if (trackType == 0) {
        // Box offset 48 is entry offset 32, so 36 entry bytes cover both width and height.
        if (entryLen >= 36) {
            m_width = ReadBE16(box + 48);
            m_height = ReadBE16(box + 50);
        }
        m_encodeType = getVideoEncodeType(code);
        // The fixed part of a video entry is 86 bytes, which puts its first inner box at 16 + 86 =
        // 102.
        if (span > 102)
            GetHideInfo(box + 102, span - 102);
    } else if (trackType == 1) {
        if (entryLen >= 36) {
            m_channels = ReadBE16(box + 40);
            m_bitsPerSample = ReadBE16(box + 42);
            // The rate is a 16.16 fixed-point number and only its whole part is read: 0xBB800000
            // gives 0xBB80 = 48000.
            m_samplesPerSec = ReadBE16(box + 48);
        }
        m_encodeType = getAudioEncodeType(code);
        const unsigned char* c = entry + 4;
        if (m_encodeType == 0 && ((c[0] == 'm' && c[1] == 's') || (c[0] == 'T' && c[1] == 'S')))
            m_encodeType = getWavCodecEncodeType(ReadBE16(c + 2));
        // An audio entry has 36 fixed bytes, so its inner boxes begin at 16 + 36 = 52.
        if (span > 52)
            GetHideInfo(box + 52, span - 52);
    }
    return static_cast<int>(declared);
}

void CStsdBox::GetHideInfo(const unsigned char* ext, int length)
{
    switch (m_encodeType) {
    case 12: {
        const int at = CBoxSeek::SeekTo(Mp4Tag('h', 'v', 'c', 'C'), ext, length);
        if (at >= 0)
            GetHVCCInfo(ext + at, length - at);
        break;
    }
    case 4: {
        const int at = CBoxSeek::SeekTo(Mp4Tag('a', 'v', 'c', 'C'), ext, length);
        if (at >= 0)
            GetAVCCInfo(ext + at, length - at);
        break;
    }
    case 1: {
        int objectType = 0;
        // Object type 0x6C moves the track to type 3, the one the codec map gives to "jpeg".
        if (GetESDSInfo(ext, length, &objectType) && objectType == 0x6C)
            m_encodeType = 3;
        break;
    }
    case 26: {
        const int at = CBoxSeek::SeekTo(Mp4Tag('e', 's', 'd', 's'), ext, length);
        int objectType = 0;
        // The channel count in the AudioSpecificConfig replaces the one from the sample entry. It
        // sits in bits 3 to 6 of the second byte, so 0x12 0x10 gives 2; the length test guards
        // that byte.
        if (at >= 0 && GetESDSInfo(ext + at, length - at, &objectType) && m_codec.Used() >= 2)
            m_channels = (m_codec.Data()[1] >> 3) & 0x0F;
        // "mp4a" also carries MPEG-1/2 audio (MP3), told by its object type.
        if (objectType == 0x69 || objectType == 0x6B)
            m_encodeType = 33;
        break;
    }
    default: break;
    }
}

bool CStsdBox::GetAVCCInfo(const unsigned char* box, int length)
{
    if (!box || length <= 14) {
        SP_LOG(SP_LOG_ERROR, "GetAvccInfo Param Error %p, %d", static_cast<const void*>(box), length);
        return false;
    }
    // Counted from the box's size field: 8 header bytes and 5 configuration bytes come before the
    // SPS count, which uses the low 5 bits.
    const int spsCount = box[13] & 0x1F;
    int pos = 14;
    int ppsCount = 0;
    // The first pass takes the SPS list, the second reads the PPS count and takes that list. Data
    // ending right after the SPS list still counts as success. When a unit is cut short, those
    // appended before it stay in m_codec.
    for (int pass = 0; pass < 2; ++pass) {
        int count = spsCount;
        if (pass == 1) {
            if (pos >= length)
                break;
            count = ppsCount = box[pos++];
        }
        for (int i = 0; i < count; ++i) {
            if (pos + 2 > length)
                return false;
            const int nalLength = ReadBE16(box + pos);
            if (pos + 2 + nalLength > length) {
                SP_LOG(SP_LOG_ERROR, "Avcc Lost Nal Data, nalLength = %d, actualLength = %d", nalLength,
                       length - pos - 2);
                return false;
            }
            AppendNal(box + pos + 2, nalLength);
            pos += 2 + nalLength;
        }
    }
    SP_LOG(6, "Avcc Parse Success! SPSNum = %d, PPSNum = %d, CodecLen = %d", spsCount, ppsCount, m_codec.Used());
    return true;
}

bool CStsdBox::GetHVCCInfo(const unsigned char* box, int length)
{
    if (!box || length <= 30) {
        SP_LOG(SP_LOG_ERROR, "GetHvccInfo Param Error %p, %d", static_cast<const void*>(box), length);
        return false;
    }
    // The array count follows 8 header bytes and 22 fixed configuration bytes.
    const int arrays = box[30];
    int pos = 31;
    int nalNum = 0;
    for (int i = 0; i < arrays; ++i) {
        if (pos + 5 > length)
            return false;
        const int count = ReadBE16(box + pos + 1);
        // Skips the NAL type byte and the 16-bit unit count; the type is not needed, as units are
        // appended in stored order.
        pos += 3;
        // Every NAL unit of the array is taken, so the next array is found
        // where it really starts.
        for (int n = 0; n < count; ++n) {
            if (pos + 2 > length)
                return false;
            const int nalLength = ReadBE16(box + pos);
            if (pos + 2 + nalLength > length) {
                SP_LOG(SP_LOG_ERROR, "Hvcc Lost Nal Data, nalLength = %d, actualLength = %d", nalLength,
                       length - pos - 2);
                return false;
            }
            AppendNal(box + pos + 2, nalLength);
            ++nalNum;
            pos += 2 + nalLength;
        }
    }
    SP_LOG(6, "Hvcc Parse Success! nalNum = %d, CodecLen = %d", nalNum, m_codec.Used());
    return true;
}

// Walks nested descriptors: ES (tag 3), decoder configuration (tag 4), decoder-specific
// information (tag 5). With one-byte sizes, tag 3 is at 12, tag 4 at 17, the object type at 19,
// tag 5 at 32 and the codec data at 34. objectType may be set even when the result is false, and
// GetHideInfo relies on that for MP3.
bool CStsdBox::GetESDSInfo(const unsigned char* box, int length, int* objectType)
{
    if (!box || length < 16)
        return false;
    const int span = Mp4BoxSpan(box, length);
    int pos = 12;
    uint32_t size = 0;
    if (box[12] == 3) {
        const int used = ReadDescriptorSize(box + 13, span - 13, size);
        if (used == 0 || (size & ~3u) < 20)
            return false;
        pos = 13 + used + 3;
    } else {
        pos = 15;
    }
    if (pos + 2 > span || box[pos] != 4)
        return false;
    const int usedDc = ReadDescriptorSize(box + pos + 1, span - pos - 1, size);
    if (usedDc == 0)
        return false;
    const int dcBody = pos + 1 + usedDc;
    if (dcBody >= span)
        return false;
    // The object type is there also without decoder-specific information
    // (MPEG audio has none).
    if (objectType)
        *objectType = box[dcBody];
    if (size <= 14)
        return false;
    // The decoder configuration has 13 fixed bytes before its first inner descriptor.
    const int dsi = dcBody + 13;
    if (dsi + 2 > span || box[dsi] != 5)
        return false;
    const int usedDsi = ReadDescriptorSize(box + dsi + 1, span - dsi - 1, size);
    if (usedDsi == 0)
        return false;
    const int data = dsi + 1 + usedDsi;
    // ReadDescriptorSize uses no more bytes than it is given, so data cannot lie past span and the
    // difference is not negative.
    if (size > static_cast<uint32_t>(span - data))
        size = static_cast<uint32_t>(span - data);
    m_codec.AppendBuffer(box + data, static_cast<int>(size), false);
    return size > 0;
}

int CAACHeader::Generate(const unsigned char* config, int configLength, int frameLength, unsigned char* out)
{
    if (!config || configLength < 2 || !out)
        return -1;
    // The 4-bit frequency index straddles two bytes: 0x12 0x10 gives index 4 and 2 channels.
    const int frequencyIndex = ((config[0] & 0x07) << 1) | (config[1] >> 7);
    const int channels = (config[1] >> 3) & 0x0F;
    // The ADTS length counts its own header and is spread over out[3] to out[5]. A frame of 100
    // bytes gives 107, stored as 0, 13 and 3.
    const int total = frameLength + 7;
    out[0] = 0xFF;
    // MPEG-4 without a checksum, which is why the header has 7 bytes and not 9.
    out[1] = 0xF1;
    out[2] = static_cast<unsigned char>((1 << 6) | (frequencyIndex << 2) | ((channels >> 2) & 0x03));
    out[3] = static_cast<unsigned char>(((channels & 0x03) << 6) | ((total >> 11) & 0x03));
    out[4] = static_cast<unsigned char>((total >> 3) & 0xFF);
    out[5] = static_cast<unsigned char>(((total & 0x07) << 5) | 0x1F);
    out[6] = 0xFC;
    return 7;
}

void CMp4ExProcesss::RecoveryH264Nal(unsigned char* begin, unsigned char* end)
{
    // The end of the unit is worked out before memcpy destroys its length. Run this once per
    // buffer: a start code read again as a length would mean 1.
    for (unsigned char* at = begin; const unsigned char* next = NalUnitEnd(at, end);) {
        std::memcpy(at, kNalHeader, 4);
        at += next - at;
    }
}

const unsigned char* CMp4ExProcesss::NalUnitEnd(const unsigned char* at, const unsigned char* end)
{
    if (!at || end - at < 4)
        return nullptr;
    const uint32_t length = ReadBE32(at);
    // The bytes after the length field must hold the whole unit: a length of 5 needs 9 bytes from
    // at, and with 8 the result is null.
    if (length == 0 || (length & 0x80000000u) || length > static_cast<uint64_t>(end - at - 4))
        return nullptr;
    return at + 4 + length;
}

} // namespace StreamParser
} // namespace Velkor
