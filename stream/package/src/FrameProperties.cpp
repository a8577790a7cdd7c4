/*
 * Translates a map of named numbers into the frame record that the packers read. BuildFrameInfo
 * zeroes the record, converts the type codes through the small mapping functions, then reads the
 * keys that suit the frame's kind. A missing key leaves its field at the zeroed value, so absence
 * is not an error. The record only points at the payload and at the slice blocks, so both must
 * stay alive and unmoved while it is in use.
 */
#include "FrameProperties.h"

#include <cstring>
#include <ctime>
#include <string>

namespace Velkor {
namespace StreamPackage {

namespace {

bool Find(const PackageProperties& properties, const char* key, uint32_t& value)
{
    // `value` is untouched when the key is missing, so callers keep whatever default they set
    // before. Values found are cut to 32 bits.
    const PackageProperties::const_iterator it = properties.find(key);
    if (it == properties.end())
        return false;
    value = static_cast<uint32_t>(it->second);
    return true;
}

uint32_t ValueOr0(const PackageProperties& properties, const char* key)
{
    uint32_t value = 0;
    Find(properties, key, value);
    return value;
}

uint32_t FrameType(uint32_t value)
{
    // The kind arrives as a character code, for example 86 for 'V'.
    switch (value) {
    case 'V': return SG_FRAME_VIDEO;
    case 'A': return SG_FRAME_AUDIO;
    case 'X': return SG_FRAME_EXTENSION;
    default: return 0;
    }
}

uint32_t FrameSubType(uint32_t value)
{
    switch (value) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 9: return 8;
    case 25: return 18;
    case 26: return 19;
    case 27: return 20;
    // A missing property arrives as 0 and lands here too. It becomes 21, which IsKey rejects,
    // rather than 0, which would pass for a key frame.
    default: return 21;
    }
}

uint32_t EncodeType(uint32_t value)
{
    // Each row is {property value, record value}. The mapping cannot be reversed, since 6 and 23
    // both give 9; values not listed give 0.
    static const uint32_t table[][2] = {
        {1, 1}, {2, 2}, {3, 3}, {4, 11}, {5, 12}, {6, 9}, {7, 35}, {13, 129}, {21, 7}, {22, 8}, {23, 9}, {24, 10},
        {25, 11}, {26, 12}, {27, 13}, {28, 14}, {29, 15}, {30, 16}, {31, 22}, {33, 26}, {34, 27}, {35, 28}, {36, 29},
        {37, 30}, {38, 31}, {39, 32}, {40, 33}, {41, 34}};
    for (const auto& row : table)
        if (row[0] == value)
            return row[1];
    return 0;
}

// The frame's local calendar time as seconds since 1970; 0 without a year.
uint32_t UtcTime(const PackageProperties& properties)
{
    const uint32_t year = ValueOr0(properties, "year");
    if (year == 0)
        return 0;
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    local.tm_year = static_cast<int>(year) - 1900;
    local.tm_mon = static_cast<int>(ValueOr0(properties, "month")) - 1;
    local.tm_mday = static_cast<int>(ValueOr0(properties, "day"));
    local.tm_hour = static_cast<int>(ValueOr0(properties, "hour"));
    local.tm_min = static_cast<int>(ValueOr0(properties, "minute"));
    local.tm_sec = static_cast<int>(ValueOr0(properties, "second"));
    // With 0, mktime takes the fields as standard time all year instead of working out summer time
    // itself.
    local.tm_isdst = 0;
    return static_cast<uint32_t>(std::mktime(&local));
}

void ReadSlices(const PackageProperties& properties, SGFrameInfo& frame, std::vector<SGSliceBlock>& blocks)
{
    Find(properties, "n_slice", frame.nSliceRows);
    Find(properties, "m_slice", frame.nSliceCols);
    if (frame.nSliceRows == 0 || frame.nSliceCols == 0)
        return;
    // Set before the size check, so an oversized grid leaves the flag at 1 with a null block
    // pointer; CKavPacket::BuildExHeaders recognises it by that pair.
    frame.nSliceFlag = 1;
    // No packer carries more than 15 blocks; a grid too large to hold goes on
    // without its blocks, which the QXAV form then refuses.
    const uint64_t count = uint64_t(frame.nSliceRows) * frame.nSliceCols;
    if (count > 4096)
        return;
    blocks.assign(static_cast<size_t>(count), SGSliceBlock());
    // Keys are numbered from 1, the vector from 0: a 2 by 3 grid reads blockpos_top_1 to
    // blockpos_top_6. Missing keys leave zeros in the block.
    for (size_t k = 1; k <= blocks.size(); ++k) {
        SGSliceBlock& block = blocks[k - 1];
        const std::string n = std::to_string(k);
        uint32_t value;
        if (Find(properties, ("blockpos_top_" + n).c_str(), value))
            block.wTop = static_cast<uint16_t>(value);
        if (Find(properties, ("blockpos_left_" + n).c_str(), value))
            block.wLeft = static_cast<uint16_t>(value);
        if (Find(properties, ("blockpos_right_" + n).c_str(), value))
            block.wRight = static_cast<uint16_t>(value);
        if (Find(properties, ("blockpos_bottom_" + n).c_str(), value))
            block.wBottom = static_cast<uint16_t>(value);
        Find(properties, ("blockdata_offset_" + n).c_str(), block.nDataOffset);
    }
    // Taken after the vector has its final size; resizing `blocks` later would leave this pointer
    // dangling.
    frame.pSliceBlocks = blocks.data();
}

} // namespace

void BuildFrameInfo(const void* data, unsigned int length, const PackageProperties& properties, bool extended,
                    SGFrameInfo& frame, std::vector<SGSliceBlock>& blocks)
{
    // The later lookups rely on this, since Find does not write fields whose key is absent.
    std::memset(&frame, 0, sizeof(frame));
    frame.pData = static_cast<unsigned char*>(const_cast<void*>(data));
    frame.nDataLen = length;
    frame.nFrameType = FrameType(ValueOr0(properties, "frametype"));
    frame.nFrameSubType = FrameSubType(ValueOr0(properties, "framesubtype"));
    frame.nEncodeType = EncodeType(ValueOr0(properties, "encodetype"));
    Find(properties, "timestamp", frame.nTimeStamp);
    frame.nUtcTime = UtcTime(properties);
    if (extended) {
        uint32_t value;
        if (Find(properties, "tpcompanytype", value))
            frame.wCompanyType = static_cast<uint16_t>(value);
        if (Find(properties, "tpstreamheaderlen", value))
            frame.wStreamHeaderLen = static_cast<uint16_t>(value);
    }
    if (frame.nFrameType == SG_FRAME_AUDIO) {
        Find(properties, "samplespersec", frame.nSampleRate);
        Find(properties, "bitspersample", frame.nBitsPerSample);
        Find(properties, "channels", frame.nChannels);
        // Without a bit rate, CKavPacket writes its short 0x83 audio header instead of 0x8C.
        if (!extended)
            Find(properties, "bitrate", frame.nBitRate);
    } else if (frame.nFrameType == SG_FRAME_VIDEO) {
        Find(properties, "width", frame.nWidth);
        Find(properties, "height", frame.nHeight);
        Find(properties, "rate", frame.nFrameRate);
        Find(properties, "deinterlace", frame.nDeinterlace);
    }
    ReadSlices(properties, frame, blocks);
    Find(properties, "rotationangle", frame.nRotation);
}

} // namespace StreamPackage
} // namespace Velkor
