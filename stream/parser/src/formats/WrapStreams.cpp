/*
 * Unpacks two container formats and hands on the frames carried inside. The Ssav parser joins
 * packet payloads into an inner stream, whose parser calls back into OnFrame with the finished
 * frames. The Star parser reads a segment's entry table, cuts one frame per entry and unwraps it
 * in DoCallBack according to its stream type. Frames rebuilt on the way live in m_copies, which
 * DoInit clears, so they last until that next runs. The Star file reader repeats the unwrapping
 * for single frames read back by index.
 */
#include "WrapStreams.h"

#include "PacketStreams.h"
#include "PSStream.h"
#include "WindowBytes.h"

#include "../SPConvert.h"
#include "../SPErrors.h"

#include <cctype>
#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

using WindowBytes::Available;
using WindowBytes::kMaxFrame;

// Letters are raised to upper case, so "h264" and "H264" give the same value; the Tag labels
// compared with it must therefore be written in capitals.
uint32_t FourCC(const unsigned char* p)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(std::toupper(p[i]));
    return v;
}

// Packs the characters in the same order as FourCC, first one in the top byte, and is constexpr so
// that the result can serve as a case label.
constexpr uint32_t Tag(const char (&t)[5])
{
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint8_t(t[3]);
}

} // namespace

// ---- Ssav ----

int CSsavStream::PreParse(const unsigned char* payload, int length)
{
    if (!payload || length < 40)
        return -1;
    if (std::memcmp(payload, "IMKH", 4) != 0)
        return 0;
    switch (ReadLE16(payload + 8)) {
    case 1: return 144;
    case 2: return 145;
    default: return 0;
    }
}

bool CSsavStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 25);
    if (!h)
        return false;
    // The packet is a 25-byte header and then the payload, whose length stands at offset 21: a
    // length of 100 needs 125 bytes in the window. The record covers the payload alone.
    const int64_t length = ReadLE32(h + 21);
    frame.streamType = 149;
    // An oversized length is treated as damage, not as a packet still arriving; otherwise the
    // parse would wait for bytes that may never come.
    if (length > kMaxFrame) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        frame.frameDataLen = 4;
        return true;
    }
    if (Available(window, start) < 25 + length)
        return false;
    unsigned char* p = window->GetData(start, static_cast<int>(25 + length));
    if (!p)
        return false;
    const int kind = p[4];
    frame.frameData = p + 25;
    frame.frameBody = p + 25;
    frame.frameDataLen = static_cast<uint32_t>(length);
    frame.frameBodyLen = static_cast<uint32_t>(length);
    // A packet of kind 1 starts with the header that names the inner format. The type is kept in
    // m_innerType and stamped on the packets after it as well.
    if (kind == 1)
        m_innerType = PreParse(frame.frameBody, static_cast<int>(length));
    // Any kind but 0 opens delivery for good; until then DoCallBack drops the payloads.
    if (kind != 0)
        m_data = true;
    if (m_innerType != 0)
        frame.streamType = m_innerType;
    return true;
}

void CSsavStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!m_data || frame->frameStatus != SP_FRAME_STATUS_OK)
        return;
    if (m_innerType != 144 && m_innerType != 145) {
        CStreamParseBase::DoCallBack(frame, nullptr);
        return;
    }
    // The inner parser is made at the first payload with a known type and then kept, because it
    // holds the state of a stream that runs across many packets.
    if (!m_innerParser) {
        if (m_innerType == 144)
            m_innerParser.reset(new CHikPrivateStream());
        else
            m_innerParser.reset(new CHikPsStream());
        m_innerParser->Init();
    }
    if (frame->frameBodyLen == 0 || m_inner.JoinData(frame->frameBody, static_cast<int>(frame->frameBodyLen)) != SP_OK)
        return;
    // Passing this as the callback brings the inner frames back through OnFrame while this call is
    // still running.
    m_innerParser->ParseData(&m_inner, this);
}

int CSsavStream::FlushBuffer(CLogicData*, IFrameCallBack* callback)
{
    if (!m_innerParser || !callback)
        return SP_OK;
    // Frames of a parse earlier in the same call may still be queued with
    // their copies: those stay until the next push.
    m_callback = callback;
    return m_innerParser->FlushBuffer(&m_inner, this);
}

int CSsavStream::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    // The inner stream's bytes do not outlive its next push: the frame is
    // handed on as a copy, its body at the same place in it.
    unsigned char* copy = m_copies.InsertBuffer(frame->frameData, frame->frameDataLen);
    if (copy) {
        // A body 12 bytes into the data is placed 12 bytes into the copy. A missing body, or one
        // that begins outside the data, is set to the copy's first byte.
        const int64_t bodyOffset = frame->frameBody ? frame->frameBody - frame->frameData : 0;
        frame->frameData = copy;
        frame->frameBody = bodyOffset >= 0 && bodyOffset <= frame->frameDataLen ? copy + bodyOffset : copy;
    }
    // The base version is named on purpose: this class's own DoCallBack would feed the frame into
    // the inner stream again.
    CStreamParseBase::DoCallBack(frame, nullptr);
    return 0;
}

// ---- Star ----

int CStarStream::IsHikStream(const unsigned char* data, int length)
{
    if (!data)
        return -1;
    if (length < 4)
        return 0;
    const uint32_t v = ReadBE32(data);
    return v == 0x01000000 ? 144 : v == 0x000001BA ? 145 : 0;
}

// False means that the header or table is not complete in the window yet, and nothing has been
// changed. True with m_remaining still not above 0 means that no segment starts here. On success
// position moves past the table, by 80 bytes for 3 entries.
bool CStarStream::ParseSegment(CLogicData* window, int& position)
{
    const unsigned char* h = window->GetData(position, 20);
    if (!h)
        return false;
    const int count = static_cast<int16_t>(ReadLE16(h + 16));
    // No entries, or a count no segment can have: the scan goes on.
    if (count <= 0)
        return true;
    const unsigned char* table = window->GetData(position + 20, count * 20);
    if (!table)
        return false;
    std::memcpy(m_segment, h, sizeof(m_segment));
    int videoCount = 0;
    int64_t first = 0;
    int64_t last = 0;
    for (int i = 0; i < count; ++i) {
        STAR_ENTRY e;
        std::memcpy(e.bytes, table + 20 * i, 20);
        // Entries of size 0 are not queued but still count in m_remaining; BuildFrame makes up for
        // them with empty border records once the queue has run out.
        if (ReadLE32(e.bytes) != 0)
            m_entries.push_back(e);
        const int kind = ReadLE16(e.bytes + 18);
        if (kind == 2 || kind == 3 || kind == 10 || kind == 11) {
            const int64_t time = ReadLE32(e.bytes + 4);
            if (first == 0)
                first = time;
            last = time;
            ++videoCount;
        }
    }
    // The rate is the number of intervals over the time they span: 25 video frames over 960 ms
    // give 24000 / 960 = 25. Without a positive span the earlier rate stays.
    if (last - first > 0)
        m_frameRate = static_cast<int>((videoCount * 1000LL - 1000) / (last - first));
    m_remaining = count;
    position += 20 + count * 20;
    return true;
}

bool CStarStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    if (m_entries.empty()) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return true;
    }
    // The entry is only looked at here and leaves the queue at the end, so when the frame's bytes
    // are incomplete the next push tries the same entry again.
    const STAR_ENTRY& e = m_entries.front();
    const int64_t size = ReadLE32(e.bytes);
    frame.streamType = 146;
    if (size > kMaxFrame) {
        // A frame no recorder writes: the segment is given up.
        m_entries.clear();
        // ParseData still counts this record and takes the value to -1, which its tests for more
        // than 0 read as no frames left.
        m_remaining = 0;
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return true;
    }
    if (Available(window, start) < size)
        return false;
    unsigned char* p = window->GetData(start, static_cast<int>(size));
    if (!p)
        return false;
    frame.frameData = p;
    frame.frameBody = p;
    frame.frameDataLen = static_cast<uint32_t>(size);
    frame.frameBodyLen = static_cast<uint32_t>(size);
    const int kind = ReadLE16(e.bytes + 18);
    if (kind == 2 || kind == 3 || kind == 10 || kind == 11) {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.frameSubType = (kind == 3 || kind == 11) ? 0 : 1;
        frame.width = ReadLE16(e.bytes + 14);
        frame.height = ReadLE16(e.bytes + 16);
        frame.frameRate = m_frameRate;
        // Entry times are relative to the segment: the base at offset 8 of the saved segment
        // header is added to each.
        frame.timeStamp = static_cast<int32_t>(ReadLE32(e.bytes + 4) + ReadLE32(m_segment + 8));
        frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
        frame.deinterlace = 2;
        switch (FourCC(e.bytes + 8)) {
        case Tag("X264"): case Tag("H264"): frame.encodeType = 4; break;
        case Tag("SVM4"): case Tag("M4S2"): frame.encodeType = 1; break;
        case Tag("HKH4"): frame.streamType = IsHikStream(p, static_cast<int>(size)); break;
        case Tag("QXM4"): case Tag("QXH4"): frame.streamType = 8; break;
        case Tag("SVH4"): frame.encodeType = 131; frame.streamType = 147; break;
        default: break;
        }
    } else {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
    }
    m_entries.pop_front();
    return true;
}

// Alternates between cutting the frames a segment still owes and scanning for the next segment
// marker. m_remaining and m_entries outlive the call, so a push that ends inside a segment is
// resumed at position 0 of the next window.
int CStarStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    DoInit();
    const int size = window->Size();
    int position = 0;
    int scan = 0;
    for (;;) {
        while (m_remaining > 0) {
            SP_FRAME_INFO frame;
            SP_FRAME_INFO_EX ext;
            std::memset(&frame, 0, sizeof(frame));
            if (!BuildFrame(window, position, frame, ext))
                return window->SetCurParseIndex(position);
            window->SetKeyPos(position, position);
            --m_remaining;
            position += static_cast<int>(frame.frameDataLen);
            DoCallBack(&frame, nullptr);
        }
        scan = position > scan ? position : scan;
        uint32_t value = 0xFFFFFFFF;
        bool segment = false;
        for (; scan < size && !segment; ++scan) {
            value = (value << 8) | window->GetByte(scan);
            if (scan < 3 || !CheckFrameID(static_cast<int>(value)))
                continue;
            int at = scan - 3;
            // The marker's last byte is at scan, so the segment starts three bytes back. It is
            // parsed through the copy "at", which leaves position alone if the segment is refused;
            // if it is incomplete, the window is kept from its marker.
            if (!ParseSegment(window, at))
                return window->SetCurParseIndex(scan - 3);
            if (m_remaining > 0) {
                position = at;
                segment = true;
            }
            value = 0xFFFFFFFF;
        }
        if (!segment)
            break;
    }
    // The last three bytes may be the start of a marker cut by the push border, so they are kept
    // unless a frame already used them: with size 1000, position 200 keeps from 997 and position
    // 999 from 999.
    const int keep = size - 3 > position ? size - 3 : position;
    if (keep >= size) {
        window->ConsumeAll();
        return SP_OK;
    }
    return window->SetCurParseIndex(keep);
}

void CStarStream::Deliver(SP_FRAME_INFO* frame)
{
    if (m_callback)
        m_callback->OnFrame(frame, nullptr);
}

void CStarStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!m_callback)
        return;
    // OnFrame needs the record of the whole chunk, while the program-stream parser hands it just
    // the frame found inside, so the chunk's record is saved before any parser runs.
    m_delivering = *frame;
    SP_INDEX_INFO index;
    std::memset(&index, 0, sizeof(index));
    switch (frame->streamType) {
    case 8:
        if (!m_qxav)
            m_qxav.reset(new CQXAVStream());
        m_qxav->ParseData(&index, frame);
        fillPFrameByKeyFrameInfo(*frame, false);
        Deliver(frame);
        break;
    case 144:
        if (!m_hik)
            m_hik.reset(new CHikPrivateStream());
        m_hik->ParseData(&index, frame);
        Deliver(frame);
        break;
    case 145:
        if (!m_hikPs)
            m_hikPs.reset(new CHikPsStream());
        m_hikPs->ParseData(frame, this);
        break;
    case 147: {
        // The result is the raw frame followed by its unpacked form: 1000 raw and 1010 unpacked
        // bytes put the body at offset 1000 with length 1010. m_repack is reused for the next
        // frame, hence the copy.
        m_repack.Clear();
        m_repack.AppendBuffer(frame->frameData, static_cast<int>(frame->frameDataLen), true);
        CLiyuanStream::ParseN264(frame->frameData, static_cast<int>(frame->frameDataLen), &m_repack);
        unsigned char* copy = m_copies.InsertBuffer(m_repack.Data(), static_cast<unsigned int>(m_repack.Used()));
        if (copy) {
            frame->frameData = copy;
            frame->frameBody = copy + frame->frameDataLen;
            frame->frameBodyLen = static_cast<uint32_t>(m_repack.Used()) - frame->frameDataLen;
        }
        frame->encodeType = 4;
        Deliver(frame);
        break;
    }
    default:
        Deliver(frame);
        break;
    }
}

int CStarStream::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    // The chunk as read, then the frame it held.
    m_repack.Clear();
    m_repack.AppendBuffer(m_delivering.frameData, static_cast<int>(m_delivering.frameDataLen), true);
    m_repack.AppendBuffer(frame->frameBody, static_cast<int>(frame->frameBodyLen), true);
    // The data length is set to the chunk's before the body pointer is worked out from it; the
    // body length already fits, as the body is appended unchanged.
    frame->frameDataLen = m_delivering.frameDataLen;
    frame->streamType = 145;
    unsigned char* copy = m_copies.InsertBuffer(m_repack.Data(), static_cast<unsigned int>(m_repack.Used()));
    if (copy) {
        frame->frameData = copy;
        frame->frameBody = copy + frame->frameDataLen;
    }
    Deliver(frame);
    return 0;
}

// ---- Star file ----

int CStarFile::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    // The frames are the carried formats' own: the recording keeps no
    // summary of its own to report.
    return IndexFrame(frame, nullptr, false);
}

int CStarFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    // Frees the block of the previous call, so an unwrapped frame of type 145 or 147 is valid only
    // until the next read.
    m_scratch.Clear();
    const int rc = CFileParseBase::GetFrameByIndex(index, frame, ext);
    if (rc != SP_OK || frame->frameType != SP_FRAME_TYPE_VIDEO)
        return rc;
    const SP_FRAME_INFO saved = *frame;
    CDynamicBuffer out;
    switch (frame->streamType) {
    case 8:
        if (!m_qxav)
            m_qxav.reset(new CQXAVStream());
        m_qxav->ParseData(index, frame);
        {
            // Only the body found by the parser is taken over; the other fields go back to what
            // the index read gave.
            unsigned char* body = frame->frameBody;
            const uint32_t bodyLength = frame->frameBodyLen;
            *frame = saved;
            frame->frameBody = body;
            frame->frameBodyLen = bodyLength;
        }
        return SP_OK;
    case 144:
        if (!m_hik)
            m_hik.reset(new CHikPrivateStream());
        m_hik->ParseData(index, frame);
        return SP_OK;
    case 145:
        // Builds the same layout as the scan, raw bytes first and payload behind them, so that
        // frameDataLen is also the offset of the body.
        out.AppendBuffer(frame->frameData, static_cast<int>(frame->frameDataLen), true);
        CPSStream::GetPayloadFromPacket(frame->frameData, static_cast<int>(frame->frameDataLen), out);
        break;
    case 147:
        out.AppendBuffer(frame->frameData, static_cast<int>(frame->frameDataLen), true);
        CLiyuanStream::ParseN264(frame->frameData, static_cast<int>(frame->frameDataLen), &out);
        frame->streamType = 147;
        frame->encodeType = 4;
        break;
    default:
        return SP_OK;
    }
    // out is local to this call, so its bytes must move into m_scratch before the frame can point
    // at them.
    unsigned char* block = m_scratch.InsertBuffer(out.Data(), static_cast<unsigned int>(out.Used()));
    if (!block)
        return SP_ERR_NO_MEMORY;
    frame->frameData = block;
    frame->frameBody = block + frame->frameDataLen;
    frame->frameBodyLen = static_cast<uint32_t>(out.Used()) - frame->frameDataLen;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
