/*
 * Cuts three length-prefixed packet formats out of the parse window and hands their contents to
 * the callback as frames. The H3c and Liyuan classes plug into the shared parse loop: BuildFrame
 * describes one packet and DoCallBack decides what is delivered, while payloads that span packets
 * wait in a member buffer between calls. Kaer runs its own loop and delivers a frame only once a
 * packet with another frame number shows that it has ended. Joined or repacked frames live in
 * m_copies, which each ParseData clears first, so a callback must not keep those pointers past the
 * next call. CKaerFile rebuilds the same packets-then-payloads block for a frame read by index.
 */
#include "PacketStreams.h"

#include "../LogicData.h"
#include "WindowBytes.h"
#include "../SPConvert.h"
#include "../SPErrors.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

// Packet runs longer than this are not held any longer (frames: kMaxFrame).
const int kMaxPieces = 1024 * 1024;

using WindowBytes::Available;
using WindowBytes::kMaxFrame;
using WindowBytes::MarkDamaged;

} // namespace

// ---- H3c ----

int CH3cStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    m_copies.Clear();
    return CStreamParseBase::ParseData(window, callback);
}

// Describes one packet: a 24-byte header whose little-endian length at byte 18 counts the payload
// alone, so a stated 1000 gives a packet of 1024 bytes. Returns false while the packet is not
// wholly in the window.
bool CH3cStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 24);
    if (!h)
        return false;
    const int length = ReadLE16(h + 18) + 24;
    if (Available(window, start) < length)
        return false;
    unsigned char* p = window->GetData(start, length);
    if (!p)
        return false;
    frame.streamType = 135;
    frame.frameData = p;
    frame.frameDataLen = static_cast<uint32_t>(length);
    frame.frameBody = p + 24;
    frame.frameBodyLen = static_cast<uint32_t>(length - 24);
    // Kept in a member because the joining happens later, in BuildVideoFrame, which has only the
    // frame record and not the header flag.
    m_lastPacket = (p[12] & 0x80) != 0;
    // Other kinds still return true but get no type here; DoCallBack hands on nothing that is not
    // typed as video or audio.
    if (p[17] == 6) {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.encodeType = 2;
        frame.deinterlace = 2;
    } else if (p[17] == 0) {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
    }
    return true;
}

void CH3cStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    // The frames handed on describe joined payloads; the parse loop still
    // steps over this packet by the packet's own length.
    SP_FRAME_INFO out = *frame;
    if (out.frameType == SP_FRAME_TYPE_VIDEO)
        BuildVideoFrame(&out);
    else if (out.frameType == SP_FRAME_TYPE_AUDIO)
        BuildAudioFrame(&out);
}

// Adds one packet's payload to the frame being collected and delivers the whole once the packet
// flagged as last has come. Payloads of 1000, 1000 and 300 bytes give one callback with 2300
// bytes. The frame number is taken only on delivery, so packets still being held use none up.
int CH3cStream::BuildVideoFrame(SP_FRAME_INFO* frame)
{
    if (!m_es)
        m_es = CreateESParser(ES_ENCODE_H264);
    // A frame whose last packet never comes is not collected for ever.
    if (m_frame.Used() + static_cast<int64_t>(frame->frameBodyLen) > kMaxFrame)
        m_frame.Clear();
    m_frame.AppendBuffer(frame->frameBody, static_cast<int>(frame->frameBodyLen), true);
    if (!m_lastPacket)
        return 0;
    // The joined bytes are copied out before m_frame is cleared for the next frame, since the
    // record handed to the callback needs storage of its own.
    unsigned char* copy = m_copies.InsertBuffer(m_frame.Data(), static_cast<unsigned int>(m_frame.Used()));
    const uint32_t length = static_cast<uint32_t>(m_frame.Used());
    m_frame.Clear();
    if (!copy)
        return 0;
    frame->frameData = copy;
    frame->frameBody = copy;
    frame->frameDataLen = length;
    frame->frameBodyLen = length;
    if (m_es)
        m_es->Parse(copy, length, *frame);
    frame->frameSeq = static_cast<int32_t>(m_videoSeq++);
    if (m_callback)
        m_callback->OnFrame(frame, nullptr);
    return 0;
}

// Each audio packet is a frame of its own. The data pointer is moved to the body, so the listener
// sees no 24-byte header; the bytes stay in the window and are not copied.
int CH3cStream::BuildAudioFrame(SP_FRAME_INFO* frame)
{
    frame->channels = 1;
    frame->samplesPerSec = 8000;
    frame->bitsPerSample = 16;
    frame->frameData = frame->frameBody;
    frame->frameDataLen = frame->frameBodyLen;
    frame->frameSeq = static_cast<int32_t>(m_audioSeq++);
    if (m_callback)
        m_callback->OnFrame(frame, nullptr);
    return 0;
}

// ---- Kaer ----

CKaerStream::CKaerStream() : m_es(CreateESParser(ES_ENCODE_H264)) {}

// The first two bytes number the frame a packet belongs to. Only a change counts, not its
// direction, so a number that wraps round to 0 also starts a new frame.
bool CKaerStream::IsNewFrame(const KAER_FRAME_HEAD* a, const KAER_FRAME_HEAD* b)
{
    return ReadLE16(a->bytes) != ReadLE16(b->bytes);
}

bool CKaerStream::IsPacket(const KAER_FRAME_HEAD* head) { return ReadBE32(head->bytes + 12) == 1; }

// Finds the payload inside one packet. The length at byte 10 counts from byte 12, so the packet is
// 12 bytes longer than it says. Audio packets and those with the top bit of byte 9 set also lose
// the four marker bytes at 12. With a stated 100, the packet has 112 bytes and the payload is 96
// bytes at 16, or else 100 bytes at 12. A stated length below 4 fails when the marker is to be
// dropped.
bool CKaerStream::Payload(const unsigned char* packet, int length, bool audio, int& offset, int& size)
{
    if (length < 16)
        return false;
    const int declared = ReadLE16(packet + 10);
    if (declared + 12 > length)
        return false;
    if (audio || (packet[9] & 0x80)) {
        offset = 16;
        size = declared - 4;
    } else {
        offset = 12;
        size = declared;
    }
    return size >= 0;
}

bool CKaerStream::BuildVideoFrame(const unsigned char* packet, int length)
{
    int offset = 0, size = 0;
    // The whole packet is kept even if its payload can't be located, because the size of m_raw
    // becomes the frame's data length, from which FrameVerify works out where the next packet
    // should begin.
    m_raw.AppendBuffer(packet, length, true);
    if (Payload(packet, length, false, offset, size))
        m_payload.AppendBuffer(packet + offset, size, true);
    return true;
}

bool CKaerStream::BuildAuidoFrame(const unsigned char* packet, int length)
{
    int offset = 0, size = 0;
    m_raw.AppendBuffer(packet, length, true);
    if (Payload(packet, length, true, offset, size))
        m_payload.AppendBuffer(packet + offset, size, true);
    return true;
}

// Ends a ParseData call by telling the window where the next one starts. An unfinished frame is
// kept from its first packet and read again in full, so the collected bytes must be cleared here
// or they would be added twice.
int CKaerStream::Finish(CLogicData* window)
{
    m_raw.Clear();
    m_payload.Clear();
    const int size = window->Size();
    int keep = m_frameStart;
    // Without a packet, or with a frame that never ends, only the tail that
    // may begin the next packet is kept.
    if (!m_started || size - m_frameStart > kMaxFrame)
        keep = size > 16 ? size - 16 : 0;
    m_started = false;
    return window->SetCurParseIndex(keep);
}

// Walks the window packet by packet, moving on one byte at a time until the marker 00 00 00 01
// stands at byte 12 of a header. It stops at the first packet that is not complete and leaves the
// rest to Finish.
int CKaerStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    m_copies.Clear();
    m_frameStart = 0;
    const int size = window->Size();
    if (size <= 16)
        return window->SetCurParseIndex(0);
    for (int p = 0; size - p >= 17;) {
        const unsigned char* h = window->GetData(p, 16);
        if (!h)
            break;
        if (ReadBE32(h + 12) != 1) {
            ++p;
            continue;
        }
        std::memcpy(m_current.bytes, h, 16);
        // The first packet is compared with itself, so ParsePacket sees no change of frame and
        // does not deliver an empty one.
        if (!m_started) {
            m_started = true;
            m_previous = m_current;
            m_frameStart = p;
        }
        if (!ParsePacket(window, p, m_current, m_previous))
            break;
        m_previous = m_current;
        // The step is at least 12 bytes even for a stated length of 0, so the loop always moves
        // on.
        p += ReadLE16(m_current.bytes + 10) + 12;
    }
    return Finish(window);
}

// Adds one complete packet to the current frame, first delivering the frame before it if the
// number has changed. False makes ParseData stop at this packet. The completeness check comes
// first, so a frame is not delivered on the strength of a packet that would be read again in the
// next call.
bool CKaerStream::ParsePacket(CLogicData* window, int start, KAER_FRAME_HEAD& current, KAER_FRAME_HEAD& previous)
{
    const int length = ReadLE16(current.bytes + 10) + 12;
    if (Available(window, start) < length)
        return false;
    const unsigned char* packet = window->GetData(start, length);
    if (!packet)
        return false;
    if (IsNewFrame(&current, &previous)) {
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        std::memset(&frame, 0, sizeof(frame));
        if (!BuildFrame(window, m_frameStart, frame, ext))
            return false;
        FrameVerify(window, m_frameStart, frame, ext);
        window->SetKeyPos(m_frameStart, m_frameStart);
        if (m_callback)
            m_callback->OnFrame(&frame, nullptr);
        // The old frame's bytes must go before this packet is added, and m_frameStart moves here
        // so that Finish keeps the window from the new frame on.
        m_raw.Clear();
        m_payload.Clear();
        m_frameStart = start;
        // Fetched again because the window has been read at other places, and the callback run,
        // since the pointer was taken.
        packet = window->GetData(start, length);
        if (!packet)
            return false;
    }
    if (packet[9] == 0x50)
        BuildAuidoFrame(packet, length);
    else
        BuildVideoFrame(packet, length);
    return true;
}

// Puts the whole packets and then their bare payloads into one block; the data pointer covers the
// first part and the body the second. Packets of 112 bytes each with payloads of 96 and 100 give
// 224 data bytes, and a body of 196 bytes at offset 224.
bool CKaerStream::Join(SP_FRAME_INFO& frame)
{
    CDynamicBuffer joined;
    joined.AppendBuffer(m_raw.Data(), m_raw.Used(), true);
    joined.AppendBuffer(m_payload.Data(), m_payload.Used(), true);
    unsigned char* block = m_copies.InsertBuffer(joined.Data(), static_cast<unsigned int>(joined.Used()));
    if (!block)
        return false;
    frame.frameData = block;
    frame.frameDataLen = static_cast<uint32_t>(m_raw.Used());
    frame.frameBody = block + m_raw.Used();
    frame.frameBodyLen = static_cast<uint32_t>(m_payload.Used());
    return true;
}

bool CKaerStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 16);
    if (!h)
        return false;
    // Saved for the rate count in CallBackVideoFrame, which compares it with the first header of
    // the video frame before.
    std::memcpy(m_firstCurrent.bytes, h, 16);
    frame.streamType = 148;
    frame.timeStamp = h[8];
    if (h[9] == 0x50) {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.encodeType = 14;
        CallBackAudioFrame(frame);
    } else {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.encodeType = 4;
        frame.deinterlace = 2;
        CallBackVideoFrame(frame);
    }
    return true;
}

// Fills in the record only; the callback itself is made by ParsePacket after FrameVerify.
void CKaerStream::CallBackAudioFrame(SP_FRAME_INFO& frame)
{
    Join(frame);
    frame.frameSeq = static_cast<int32_t>(NextAudioSeq());
    frame.samplesPerSec = 8000;
    frame.bitsPerSample = 8;
    frame.channels = 1;
    frame.encodeType = 14;
}

void CKaerStream::CallBackVideoFrame(SP_FRAME_INFO& frame)
{
    if (Join(frame) && m_es)
        m_es->Parse(frame.frameBody, frame.frameBodyLen, frame);
    frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
    // The rate is counted from the hundredths of a second each frame's first
    // packet carries.
    if (!m_haveFirstPrevious) {
        m_rateSum = 0;
    } else {
        // The hundredths wrap each second: from 96 to 0 gives -96, made 4 by adding 100. With
        // steps of 4, the sum reaches 100 after 25 frames, and the rate becomes 25. Audio frames
        // leave m_firstPrevious alone, so steps run from video frame to video frame.
        int step = m_firstCurrent.bytes[8] - m_firstPrevious.bytes[8];
        if (step < 0)
            step += 100;
        m_rateSum += step;
        ++m_rateFrames;
        if (m_rateSum >= 100) {
            m_rate = m_rateFrames;
            m_rateFrames = 0;
            m_rateSum = 0;
        }
    }
    fillPFrameByKeyFrameInfo(frame);
    // Set after the key frame's details are filled in, so that the counted rate is the one that
    // stands; 25 serves while none has been counted.
    frame.frameRate = m_rate ? m_rate : 25;
    m_firstPrevious = m_firstCurrent;
    m_haveFirstPrevious = true;
}

// Checks that another packet header follows directly after the frame's own packets. Bytes skipped
// between packets are not in the data length, so the place worked out then falls short of the next
// header and the marker is usually missing. With fewer than 16 bytes there to look at, the frame
// is left as it is.
void CKaerStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const int64_t after = static_cast<int64_t>(start) + frame.frameDataLen;
    if (after + 16 > window->Size())
        return;
    const unsigned char* next = window->GetData(static_cast<int>(after), 16);
    if (next && ReadBE32(next + 12) != 1) {
        // A damaged frame is cut down to its first header (and the start of
        // its payload), never past the bytes it holds.
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        frame.frameBodyLen = frame.frameBodyLen < 4 ? frame.frameBodyLen : 4;
        frame.frameDataLen = frame.frameDataLen < 16 ? frame.frameDataLen : 16;
    }
}

// Reads the frame through the base class and then replaces its data with a block laid out as in
// CKaerStream::Join. The block lasts until the next call, which clears m_blocks. Frames that are
// neither video nor audio return SP_OK with null pointers, so callers must test the pointers too.
int CKaerFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    m_blocks.Clear();
    const int rc = CFileParseBase::GetFrameByIndex(index, frame, ext);
    if (rc != SP_OK)
        return rc;
    if (frame->frameType != SP_FRAME_TYPE_VIDEO && frame->frameType != SP_FRAME_TYPE_AUDIO) {
        frame->frameData = nullptr;
        frame->frameBody = nullptr;
        return SP_OK;
    }
    // The frame's packets, then their payloads: the same block the stream
    // parser hands out.
    const unsigned char* data = frame->frameData;
    const int length = static_cast<int>(frame->frameDataLen);
    CDynamicBuffer out;
    out.AppendBuffer(data, length, true);
    const bool audio = frame->frameType == SP_FRAME_TYPE_AUDIO;
    // Stops at a packet with another frame number or one that runs past the data; the payloads
    // gathered so far still make up the body.
    for (int p = 0; p + 16 <= length;) {
        if (ReadLE16(data + p) != ReadLE16(data))
            break;
        const int packet = ReadLE16(data + p + 10) + 12;
        if (p + packet > length)
            break;
        int offset = 0, size = 0;
        if (CKaerStream::Payload(data + p, packet, audio, offset, size))
            out.AppendBuffer(data + p + offset, size, true);
        p += packet;
    }
    unsigned char* block = m_blocks.InsertBuffer(out.Data(), static_cast<unsigned int>(out.Used()));
    if (!block)
        return SP_ERR_NO_MEMORY;
    frame->frameData = block;
    frame->frameBody = block + length;
    frame->frameBodyLen = static_cast<uint32_t>(out.Used() - length);
    return SP_OK;
}

// ---- Liyuan ----

int CLiyuanStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    m_copies.Clear();
    return CStreamParseBase::ParseData(window, callback);
}

// Keeps a single parser and replaces it when the encode type changes, so a pointer returned
// earlier is dead after a call with another type.
CESParser* CLiyuanStream::Parser(int encodeType)
{
    if (!m_es || m_es->GetEncodeType() != encodeType)
        m_es = CreateESParser(encodeType);
    return m_es.get();
}

// Appends the H.264 units of a body to the output, start codes included, and leaves out the bytes
// between them. Only slices (types 1 and 5) and parameter sets (7 and 8) are taken; at other types
// the scan goes on by one byte. The loop ends five bytes early because data[i + 5] is read.
int CLiyuanStream::ParseN264(const unsigned char* data, int length, CDynamicBuffer* out)
{
    if (!data || !out)
        return -1;
    for (int i = 0; i < length - 5;) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 0 || data[i + 3] != 1) {
            ++i;
            continue;
        }
        const int type = data[i + 4] & 0x1F;
        // The unit's length stands in the bytes before its start code.
        auto before = [&](int k) { return i - k >= 0 ? data[i - k] : 0; };
        int take = 0;
        // The byte after the unit's type byte selects which pair holds the length, low byte first.
        // With 0x10 three bytes and 0x02 two bytes before the start code, the first form takes 16
        // + 512 + 1 = 529 bytes.
        if (type == 1 || type == 5)
            take = data[i + 5] <= 0x80 ? before(3) + 256 * before(2) + 1 : before(4) + 256 * before(3);
        else if (type == 7)
            take = 16;
        else if (type == 8)
            take = before(4) + 256 * before(3);
        // A stated length past the body takes what the body still holds.
        if (take > length - i)
            take = length - i;
        if (take <= 0) {
            ++i;
            continue;
        }
        out->AppendBuffer(data + i, take, true);
        i += take;
    }
    return 0;
}

// Describes one packet of a 16-byte header, the body and a 4-byte trailer, so a body of 100 bytes
// makes 120. Byte 11 selects how the body is handled; an unknown kind returns true with its data
// set but no type or sequence number.
bool CLiyuanStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 16);
    if (!h)
        return false;
    // Held in 64 bits so that adding 20 to a huge stated length can't wrap and slip under the
    // limit.
    const int64_t body = ReadLE32(h + 4);
    // A frame of no body, or one no stream could hold, is re-cut at its
    // trailer instead of being waited for.
    if (body == 0 || body + 20 > kMaxFrame) {
        MarkDamaged(frame);
        return true;
    }
    const int length = static_cast<int>(body) + 20;
    if (Available(window, start) < length)
        return false;
    unsigned char* p = window->GetData(start, length);
    if (!p)
        return false;
    const int kind = p[11];
    const int rate = p[9];
    frame.frameData = p;
    frame.frameDataLen = static_cast<uint32_t>(length);
    frame.frameBody = p + 16;
    frame.frameBodyLen = static_cast<uint32_t>(body);
    if (kind == 0x10) {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.encodeType = 1;
        CESParser* es = Parser(ES_ENCODE_MPEG4);
        if (es) {
            es->Parse(frame.frameBody, frame.frameBodyLen, frame);
            frame.frameSubType = es->GetFrameSubType(frame.frameBody, frame.frameBodyLen);
        }
        frame.deinterlace = 2;
    } else if (kind == 0x62) {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.encodeType = 4;
        CESParser* es = Parser(ES_ENCODE_H264);
        m_pieces.AppendBuffer(frame.frameBody, static_cast<int>(body), true);
        if (!es || !es->IsFullFrame(m_pieces.Data(), static_cast<unsigned int>(m_pieces.Used()))) {
            // Status 11 marks a piece that is being held: DoCallBack does not deliver it, yet the
            // record still describes the packet. It returns before a sequence number is taken.
            frame.frameStatus = 11;
            if (m_pieces.Used() > kMaxPieces) {
                static const char kSource[] = "Src/StreamAnalzyer/Company/LiyuanStream";
                Infra::logFilter(3, "Unknown", kSource, "BuildFrame", 178, "Unknown",
                                 "[%s:%d] tid:%d, m_pBuffer62's size is more than 1*1024*1024, Clear!\n", kSource, 178,
                                 Infra::CThread::getCurrentThreadID());
                m_pieces.Clear();
            }
            return true;
        }
        unsigned char* copy = m_copies.InsertBuffer(m_pieces.Data(), static_cast<unsigned int>(m_pieces.Used()));
        // Only the body is the joined frame; the data pointer still covers just the last packet,
        // in the window, so the two are not in one block.
        frame.frameBody = copy;
        frame.frameBodyLen = copy ? static_cast<uint32_t>(m_pieces.Used()) : 0;
        m_pieces.Clear();
        if (copy)
            es->Parse(frame.frameBody, frame.frameBodyLen, frame);
        frame.deinterlace = 2;
        frame.frameRate = rate;
    } else if (kind == 0x40) {
        frame.frameType = SP_FRAME_TYPE_VIDEO;
        frame.encodeType = 4;
        m_repack.Clear();
        // The original packet goes in first and the cut-out units after it, so the body starts at
        // the packet's length. If the copy fails, the record keeps pointing at the body in the
        // window.
        m_repack.AppendBuffer(p, length, true);
        ParseN264(frame.frameBody, static_cast<int>(body), &m_repack);
        unsigned char* copy = m_copies.InsertBuffer(m_repack.Data(), static_cast<unsigned int>(m_repack.Used()));
        if (copy) {
            frame.frameData = copy;
            frame.frameBody = copy + length;
            frame.frameBodyLen = static_cast<uint32_t>(m_repack.Used() - length);
        }
        CESParser* es = Parser(ES_ENCODE_H264);
        if (es)
            es->Parse(frame.frameBody, frame.frameBodyLen, frame);
        frame.deinterlace = 2;
    } else {
        return true;
    }
    frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
    fillPFrameByKeyFrameInfo(frame);
    return true;
}

void CLiyuanStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    // The frame ends with its trailer (the data length is the frame's own
    // even where the record points at a repacked copy).
    const unsigned char* tail = window->GetData(start + static_cast<int>(frame.frameDataLen) - 4, 4);
    if (tail && ReadBE32(tail) != 0x6E776A6B)
        MarkDamaged(frame);
}

void CLiyuanStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    // Pieces of an unfinished frame stop here; their bytes are already in m_pieces and go out with
    // the packet that completes the frame.
    if (frame->frameStatus != 11)
        CStreamParseBase::DoCallBack(frame, nullptr);
}

} // namespace StreamParser
} // namespace Velkor
