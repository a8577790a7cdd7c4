/*
 * Cuts a DVD-style program stream into 2048-byte packs and splits each into audio, which is
 * delivered directly, and MPEG-2 video payload, which first goes through a second parser.
 * BuildFrame finds where a pack ends, ParseVob sets the frame's type and body, and DoCallBack
 * hands the result to OnFrame. Video is joined to m_videoWindow and parsed by m_mpeg2 with this
 * object as its callback, so finished pictures come back through the same OnFrame, told apart by
 * stream type 25 against 28.
 */
#include "VOBStream.h"

#include "../SPConvert.h"
#include "../SPErrors.h"
#include "PESParser.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

// The audio, video, system header, private and padding codes of an MPEG program stream. Each is
// followed by a two-byte big-endian length, which BuildFrame uses to jump over the packet.
bool IsPacketCode(uint32_t v)
{
    return v == 0x1C0 || v == 0x1E0 || v == 0x1BB || v == 0x1BD || v == 0x1BE;
}

} // namespace

CVOBStream::CVOBStream() { m_videoWindow.Init(0); }

bool CVOBStream::CheckFrameID(int window)
{
    if (static_cast<uint32_t>(window) != 0x000001BA)
        return false;
    m_spare = window;
    return true;
}

bool CVOBStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const int size = window->Size();
    if (size - start < 100)
        return false;
    uint32_t word = 0xFFFFFFFF;
    // A long pack is not rescanned on each push: the saved offset counts from start, so it still
    // fits if the pack has moved within the window. On the first try 14 steps over the pack
    // header.
    int i = start + (m_pendingOffset ? m_pendingOffset : 14);
    int first = i; // the first byte the word holds
    int next = -1;
    for (; i < size; ++i) {
        word = (word << 8) | window->GetByte(i);
        if (IsPacketCode(word)) {
            if (i + 2 >= size) {
                // Read again, code and length, when the length has come.
                m_pendingOffset = i - 3 - start;
                return false;
            }
            const int length = (window->GetByte(i + 1) << 8) | window->GetByte(i + 2);
            // With start 0, a code ending at i = 17 and length 2028, i becomes 2045 and reading
            // resumes at 2046. The packet ends at 2047, so the pack code found at 2048 gives
            // exactly kPackSize.
            i += length > 0 ? length : 2; // resume at the packet's last two bytes
            word = 0xFFFFFFFF;
            first = i + 1;
        } else if (word == 0x000001BA) {
            next = i - 3;
            break;
        }
    }
    if (next < 0) {
        // The last three bytes read may begin a code the next push ends:
        // they are read again with it.
        m_pendingOffset = (i - 3 > first ? i - 3 : first) - start;
        return false;
    }
    m_pendingOffset = 0;
    frame.streamType = 28;
    if (next - start != kPackSize) {
        // A pack of the wrong size is passed over (its frame type 0 drops it).
        frame.frameDataLen = static_cast<uint32_t>(next - start);
        return true;
    }
    unsigned char* pack = window->GetData(start, kPackSize);
    if (!pack)
        return false;
    frame.frameBody = frame.frameData = pack;
    frame.frameBodyLen = frame.frameDataLen = kPackSize;
    ParseVob(frame);
    return true;
}

int CVOBStream::ParseVob(SP_FRAME_INFO& frame)
{
    unsigned char* pack = frame.frameData;
    uint32_t word = 0xFFFFFFFF;
    for (int i = 14; i < kPackSize; ++i) {
        word = (word << 8) | pack[i];
        if (word == 0x1BB || word == 0x1BE) {
            if (i + 2 >= kPackSize)
                break;
            const int length = (pack[i + 1] << 8) | pack[i + 2];
            i += 2 + length;
            word = 0xFFFFFFFF;
            continue;
        }
        if (word != 0x1C0 && word != 0x1E0 && word != 0x1BD)
            continue;
        unsigned char* packet = pack + i - 3;
        const int available = kPackSize - (i - 3);
        SP_MPEG2_PAYLOAD_INFO payload;
        const int total = CPESPacket::GetPayloadDataForPS(packet, available, payload);
        frame.frameBody = payload.data;
        frame.frameBodyLen = payload.length;
        unsigned long long pts = 0;
        const bool hasPts = CPESParser::GetPTS(packet, available, pts);
        if (word == 0x1C0) {
            frame.frameType = SP_FRAME_TYPE_AUDIO;
            frame.encodeType = 31;
            frame.channels = 1;
            frame.samplesPerSec = 16000;
            frame.bitsPerSample = 16;
            // PTS runs at 90 kHz, so dividing by 90 gives milliseconds: 180000 becomes 2000.
            frame.timeStamp = hasPts ? static_cast<int32_t>(static_cast<uint32_t>(pts)) / 90 : 0;
            frame.frameSeq = m_audioCounter++;
        } else if (word == 0x1E0) {
            frame.frameType = SP_FRAME_TYPE_VIDEO;
            frame.encodeType = 9;
            // A packet without a PTS leaves the previous value standing; OnRawFrame stamps its
            // pictures from it.
            if (hasPts)
                m_lastVideoPts = static_cast<int>(static_cast<uint32_t>(pts));
        }
        if (payload.length == 0)
            break;
        // The whole packet is passed, so its payload is never read as codes.
        i = i - 3 + (total > 4 ? total : 4) - 1;
        word = 0xFFFFFFFF;
    }
    return 0;
}

void CVOBStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (frame)
        OnFrame(frame, nullptr);
}

int CVOBStream::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!frame)
        return SP_ERR_NULL_PARAM;
    if (frame->streamType == 25)
        OnRawFrame(frame);
    else if (frame->streamType == 28)
        OnVOBFrame(frame);
    return SP_OK;
}

void CVOBStream::OnVOBFrame(SP_FRAME_INFO* frame)
{
    if (frame->frameType == SP_FRAME_TYPE_VIDEO) {
        if (frame->frameBody && frame->frameBodyLen > 0 &&
            m_videoWindow.JoinData(frame->frameBody, static_cast<int>(frame->frameBodyLen)) == SP_OK)
            m_mpeg2.ParseData(&m_videoWindow, this);
    } else if (frame->frameType == SP_FRAME_TYPE_AUDIO && m_callback) {
        m_callback->OnFrame(frame, nullptr);
    }
}

void CVOBStream::OnRawFrame(SP_FRAME_INFO* frame)
{
    if (!frame->frameData || frame->frameDataLen == 0)
        return;
    unsigned char* copy = m_delivered.InsertBuffer(frame->frameData, frame->frameDataLen);
    if (!copy)
        return;
    frame->frameData = frame->frameBody = copy;
    // Sent straight to m_callback: with type 28 now set, OnFrame would take the picture for a
    // pack.
    frame->streamType = 28;
    frame->deinterlace = 2;
    frame->timeStamp = m_lastVideoPts / 90;
    if (m_callback)
        m_callback->OnFrame(frame, nullptr);
}

int CVOBStream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    static const unsigned char kPackStart[4] = {0, 0, 1, 0xBA};
    // A pack is complete only when the next pack code is seen, so one is appended here to release
    // the last pack. This must precede the flush of m_mpeg2, because that pack's video has to
    // reach m_videoWindow first.
    if (window && callback && window->JoinData(kPackStart, 4) == SP_OK)
        ParseData(window, callback);
    m_mpeg2.FlushBuffer(&m_videoWindow, this);
    return SP_OK;
}

int CVOBStream::ClearInsideMemory()
{
    m_delivered.Clear();
    m_videoWindow.ClearBuffer();
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
