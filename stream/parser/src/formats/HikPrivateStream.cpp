/*
 * Splits a stream of file headers, groups and blocks into one frame per audio or video block. The
 * stream overload of ParseData looks for a header or a group at each position, measures the group
 * to be sure that all its blocks are in the window, and only then delivers them through
 * BuildFrame. The last file header and group header are kept as members, since blocks carry
 * neither picture size, frame rate, time nor audio format. The other overload retypes a single
 * video frame that has been read back, using the same members.
 */
#include "HikPrivateStream.h"

#include "HikHeaders.h"

#include "../LogicData.h"
#include "../SPConvert.h"
#include "../SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

const uint32_t kOldMagic1 = 0x34484B48; // "4HKH"
const uint32_t kOldMagic2 = 0x344D5348; // "4MSH"
const uint32_t kNewMagic = 0x494D4B48;  // "IMKH"
const uint32_t kSizeFromHeader = 0x20020302;
// A group whose blocks are not found within this many bytes is no group.
const int64_t kMaxGroup = 16 * 1024 * 1024;

bool IsOtherData(uint16_t type) { return type == 0x2001 || type == 0x2002 || (type >= 0x3001 && type <= 0x3003); }

} // namespace

int CHikPrivateStream::GetVideoEncodeType(unsigned short codec)
{
    switch (codec) {
    case 2: return 9;
    case 3: return 1;
    case 4: return 3;
    default: return 129;
    }
}

int CHikPrivateStream::GetAudioEncodeType(unsigned short codec, uint32_t* bitsPerSecond)
{
    uint32_t rate = 0;
    int type = 0;
    switch (codec) {
    case 0x1000: case 0x1001: type = 13; break;
    case 0x1002: case 0x7290: type = 8; break;
    case 0x1011: type = 34; rate = 16000; break;
    case 0x1012: type = 34; rate = 24000; break;
    case 0x1013: type = 34; rate = 32000; break;
    case 0x2000: type = 33; break;
    case 0x3000: type = 15; break;
    case 0x7110: type = 22; break;
    case 0x7111: type = 14; break;
    case 0x7231: type = 25; break;
    default: break;
    }
    if (bitsPerSecond)
        *bitsPerSecond = rate;
    return type;
}

// Returns 0 only when the 40 header bytes are not all there yet, which makes the caller wait.
// Another magic returns 1 and changes nothing.
int CHikPrivateStream::PreParse(uint32_t magic, CLogicData* window, unsigned int start)
{
    if (!window)
        return SP_ERR_NULL_PARAM;
    if (magic != kOldMagic1 && magic != kOldMagic2 && magic != kNewMagic)
        return 1;
    const unsigned char* h = window->GetData(static_cast<int>(start), 40);
    if (!h)
        return 0;
    if (magic == kNewMagic) {
        std::memcpy(m_newHeader, h, 40);
        m_videoEncode = GetVideoEncodeType(ReadLE16(h + 10));
        m_audioEncode = GetAudioEncodeType(ReadLE16(h + 12), &m_bitsPerSec);
        m_channels = h[14];
        m_bitsPerSample = h[15];
        m_samplesPerSec = static_cast<int>(ReadLE32(h + 16));
        // Replaces the rate that GetAudioEncodeType has just stored, so in this header form the
        // stated rate wins. The older form has only the one derived from the codec.
        m_bitsPerSec = ReadLE32(h + 20);
    } else {
        std::memcpy(m_oldHeader, h, 40);
        // The channel count is stored with 0x1000 added: 0x1002 means two.
        m_channels = static_cast<int>(ReadLE16(h + 20)) - 0x1000;
        m_bitsPerSample = ReadLE16(h + 22);
        m_samplesPerSec = static_cast<int>(ReadLE32(h + 24));
        m_audioEncode = GetAudioEncodeType(ReadLE16(h + 32), &m_bitsPerSec);
    }
    m_headerSeen = true;
    return 1;
}

bool CHikPrivateStream::IsGroupHeader(const unsigned char* group, unsigned int& width, unsigned int& height) const
{
    if (!group)
        return false;
    // The size is patched into a copy so that the window's bytes stay as they were received.
    unsigned char copy[48];
    std::memcpy(copy, group, sizeof(copy));
    // Some recorders give the picture size once, in the file header.
    if (ReadLE32(m_oldHeader + 8) == kSizeFromHeader && ReadLE32(copy + 12) == 0x1000)
        std::memcpy(copy + 20, m_oldHeader + 28, 4);
    return IsHikGroupHeader(copy, width, height, ReadLE16(m_oldHeader + 18));
}

// Returns the position behind the last block, -1 when more data is needed, or 0 when the blocks do
// not turn up within kMaxGroup. The caller has already made sure that the 48 header bytes are
// present.
int64_t CHikPrivateStream::MeasureGroup(CLogicData* window, int start, unsigned int width, unsigned int height) const
{
    const unsigned char* g = window->GetData(start, 48);
    const uint32_t blocks = ReadLE32(g + 16) - 0x1000;
    const int64_t size = window->Size();
    int64_t p = static_cast<int64_t>(start) + 48;
    for (uint32_t count = 0; count < blocks;) {
        if (p - start > kMaxGroup)
            return 0;
        if (p + 48 > size)
            return -1;
        const unsigned char* b = window->GetData(static_cast<int>(p), 48);
        // Bytes that make no block header are stepped over one at a time, so padding or damage
        // between blocks does not end the group.
        if (!b || !IsHikBlockHeader(b, width, height)) {
            ++p;
            continue;
        }
        const int64_t length = ReadLE32(b + 16);
        // Asks for 48 bytes past the block's length although the block takes only 20 more than it:
        // a length of 1000 needs 1048 bytes and moves on by 1020. A block that passes therefore
        // also satisfies the 48-byte reads made on delivery.
        if (p + length + 48 > size)
            return -1;
        p += 20 + length;
        ++count;
    }
    return p;
}

// Repeats the walk of MeasureGroup with the same block test. The caller has to set m_group,
// m_width and m_height first, or the two walks could disagree.
int CHikPrivateStream::DeliverGroup(CLogicData* window, int start)
{
    const uint32_t blocks = ReadLE32(m_group + 16) - 0x1000;
    int p = start + 48;
    for (uint32_t count = 0; count < blocks;) {
        const unsigned char* b = window->GetData(p, 48);
        if (!b || !IsHikBlockHeader(b, m_width, m_height)) {
            ++p;
            continue;
        }
        const uint32_t length = ReadLE32(b + 16);
        ++count;
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        std::memset(&frame, 0, sizeof(frame));
        // Other data blocks count towards the group but are skipped before BuildFrame, so they use
        // up no sequence number.
        if (IsOtherData(ReadLE16(b)) || !BuildFrame(window, p, frame, ext)) {
            p += 20 + static_cast<int>(length);
            continue;
        }
        // The first position is where the frame's body starts, 20 bytes in or at the block itself,
        // and the second is where the block starts.
        window->SetKeyPos(p + (frame.frameBody - frame.frameData), p);
        DoCallBack(&frame, nullptr);
        p += static_cast<int>(frame.frameDataLen);
    }
    return p;
}

int CHikPrivateStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    const int size = window->Size();
    uint32_t value = 0xFFFFFFFF;
    int processedEnd = 0;
    for (int i = 0; i < size; ++i) {
        // The last four bytes, the oldest on top, so a magic is recognised when its final byte
        // arrives and the header starts three bytes back.
        value = (value << 8) | window->GetByte(i);
        if (i >= 3 && (value == kOldMagic1 || value == kOldMagic2 || value == kNewMagic)) {
            const int start = i - 3;
            if (PreParse(value, window, static_cast<unsigned int>(start)) == 0)
                return window->SetCurParseIndex(start);
            // The first group stands right behind the header.
            i = start + 39;
            // The loop's own increment brings i to this same position. Clearing the value keeps
            // bytes from before the header from forming a magic with those behind it.
            processedEnd = start + 40;
            value = 0xFFFFFFFF;
            continue;
        }
        const unsigned char* g = window->GetData(i, 48);
        // Too little is left for a group header. Going back three bytes keeps the start of a magic
        // that is split between two calls.
        if (!g)
            return window->SetCurParseIndex(i >= 3 ? i - 3 : 0);
        // Tried on local copies: a candidate that fails, or has to wait for data, leaves the size
        // of the current group alone.
        unsigned int width = m_width;
        unsigned int height = m_height;
        if (!IsGroupHeader(g, width, height))
            continue;
        const int64_t end = MeasureGroup(window, i, width, height);
        if (end < 0)
            return window->SetCurParseIndex(i);
        if (end == 0)
            continue;
        m_width = width;
        m_height = height;
        std::memcpy(m_group, g, sizeof(m_group));
        if (ReadLE32(m_oldHeader + 8) == kSizeFromHeader && ReadLE32(m_group + 12) == 0x1000)
            std::memcpy(m_group + 20, m_oldHeader + 28, 4);
        const int next = DeliverGroup(window, i);
        i = next - 1;
        processedEnd = next;
        value = 0xFFFFFFFF;
    }
    // Up to three bytes in front of the last handled position are kept; with nothing handled this
    // is 0.
    const int keep = processedEnd - 3 > 0 ? processedEnd - 3 : 0;
    return window->SetCurParseIndex(keep < size ? keep : size);
}

bool CHikPrivateStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    unsigned char* b = window->GetData(start, 48);
    if (!b)
        return false;
    const uint16_t type = ReadLE16(b);
    const uint32_t length = ReadLE32(b + 16);
    if (type < 0x1001 || type > 0x1005)
        return false;
    // The first read covered only the header fields; this one asks for the whole block, so the
    // frame's pointers span contiguous data.
    b = window->GetData(start, static_cast<int>(length + 20));
    if (!b)
        return false;
    frame.streamType = 144;
    frame.width = static_cast<int32_t>(m_width);
    frame.height = static_cast<int32_t>(m_height);
    // The rate is stored with 0x1000 added: 0x1019 gives 25.
    frame.frameRate = static_cast<int32_t>(ReadLE32(m_group + 28) - 0x1000);
    frame.frameTime = CSPConvert::DateTimeToSPTime(ReadLE32(m_group + 44));
    frame.deinterlace = (ReadLE32(b + 8) & 0x20) ? 0 : 2;
    frame.frameData = b;
    frame.frameDataLen = length + 20;
    frame.frameBody = b + 20;
    frame.frameBodyLen = length;
    if (type <= 0x1002) {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.encodeType = m_audioEncode;
        frame.frameSeq = static_cast<int32_t>(NextAudioSeq());
        frame.samplesPerSec = m_samplesPerSec;
        frame.bitsPerSample = m_bitsPerSample;
        frame.channels = m_channels;
        frame.bitsPerSec = m_bitsPerSec;
        return true;
    }
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    // Block types 0x1003, 0x1004 and 0x1005 become sub types 0, 1 and 2.
    frame.frameSubType = type - 0x1003;
    frame.encodeType = m_videoEncode;
    frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
    static const unsigned char kStart[4] = {0, 0, 0, 1};
    // A payload that does not begin with a start code is delivered together with its 20-byte block
    // header.
    if (length < 4 || std::memcmp(frame.frameBody, kStart, 4) != 0) {
        frame.frameBody = frame.frameData;
        frame.frameBodyLen = frame.frameDataLen;
    }
    return true;
}

int CHikPrivateStream::ParseData(SP_INDEX_INFO* index, SP_FRAME_INFO* frame)
{
    if (!index || !frame || !frame->frameData || frame->frameDataLen < 48)
        return SP_ERR_NULL_PARAM;
    unsigned char* p = frame->frameData;
    uint32_t rest = frame->frameDataLen;
    unsigned int width = m_width;
    unsigned int height = m_height;
    // The data may begin with its group header or directly with a block. In the second case size
    // and rate come from the group seen last.
    if (IsGroupHeader(p, width, height)) {
        m_width = width;
        m_height = height;
        std::memcpy(m_group, p, sizeof(m_group));
        p += 48;
        rest -= 48;
        // The first test guaranteed 48 bytes, which the group header may have used up; a block
        // header needs 20 more.
        if (rest < 20)
            return SP_ERR_NULL_PARAM;
    }
    const uint16_t type = ReadLE16(p);
    if (type < 0x1003 || type > 0x1005 || !IsHikBlockHeader(p, m_width, m_height))
        return SP_ERR_NULL_PARAM;
    frame->frameType = SP_FRAME_TYPE_VIDEO;
    frame->frameSubType = type - 0x1003;
    // The body begins at the block header, not behind it, and runs to the end of the data given.
    frame->frameBody = p;
    frame->frameBodyLen = rest;
    frame->width = static_cast<int32_t>(m_width);
    frame->height = static_cast<int32_t>(m_height);
    frame->frameRate = static_cast<int32_t>(ReadLE32(m_group + 28) - 0x1000);
    frame->deinterlace = (ReadLE32(p + 8) & 0x20) ? 0 : 2;
    frame->encodeType = 129;
    frame->frameSeq = static_cast<int32_t>(NextVideoSeq());
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
