/*
 * Cuts eleven vendor stream formats into frames. CheckFrameID accepts the sync word a record
 * begins with; BuildFrame then reads the header, works out the length, and returns false to wait
 * for more bytes or true with a frame that is filled in, stepped over or marked damaged. Cover
 * sets the frame's data and body, ParseVideo adds what the elementary stream tells, and header
 * values are written after it so that they win. For video, FillPFrameByKeyFrameInfo comes last,
 * when the frame's own values are final. Two formats carry no length and are cut at the next
 * border word.
 */
#include "VendorFrameStreams.h"

#include "../LogicData.h"
#include "../SPConvert.h"
#include "../SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

using namespace VendorFrame;

namespace {

// Keeps the sign of a 16-bit field: the bytes E0 FF come back as -32, not 65504.
int16_t ReadLE16s(const unsigned char* p) { return static_cast<int16_t>(ReadLE16(p)); }

// Whether the frame [start, start + length) is all in the window; a length
// field past any real frame marks the header damaged instead of waiting.
enum Presence { kWait, kPresent, kBroken };
// The length is 64-bit because callers add a header size to a 32-bit field, and a field near 4 GiB
// would otherwise wrap to a small, plausible number. The range test comes before the wait, so such
// a frame is refused at once.
Presence FramePresent(CLogicData* window, int start, int64_t length)
{
    if (length < 0 || length > kMaxFrame)
        return kBroken;
    return Available(window, start) < length ? kWait : kPresent;
}

} // namespace

// ---- HengYi ----

bool CHengYiStream::PreParse(CLogicData* window)
{
    m_headerCut = false;
    uint32_t value = 0xFFFFFFFF;
    const int size = window->Size();
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | window->GetByte(i);
        // The word holds four real bytes only from the fourth byte on, and i - 3 below must not go
        // negative.
        if (i < 3)
            continue;
        if (value == 0x000001C6) {
            const unsigned char* h = window->GetData(i - 3, sizeof(m_header));
            if (!h) {
                m_headerCut = true;
                return false;
            }
            std::memcpy(m_header, h, sizeof(m_header));
            m_started = true;
            return true;
        }
        if (value == 0x000001C7) {
            m_started = true;
            return true;
        }
    }
    return false;
}

int CHengYiStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    if (!m_started && !PreParse(window)) {
        // Without a stream header or a frame yet, only a word cut by the
        // push border is worth keeping.
        window->KeepFrom(!m_headerCut && window->Size() > 3 ? window->Size() - 3 : 0);
        return SP_OK;
    }
    return CStreamParseBase::ParseData(window, callback);
}

bool CHengYiStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 22);
    if (!h)
        return false;
    frame.streamType = 129;
    const int kind = h[4];
    // The length field counts from byte 18, so it includes the last four header bytes: a field of
    // 1004 gives a frame of 1022 and a body of 1000.
    const int64_t length = static_cast<int64_t>(ReadLE32(h + 14)) + 18;
    const Presence present = FramePresent(window, start, length);
    if (present == kWait)
        return false;
    if ((kind != 1 && kind != 2 && kind != 8) || present == kBroken || !Cover(window, start, length, 22, length - 22, frame)) {
        MarkDamaged(frame);
        return true;
    }
    if (kind == 8) {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.samplesPerSec = ReadLE16(m_header + 12);
        frame.channels = 1;
        frame.bitsPerSample = 16;
        frame.frameSeq = static_cast<int32_t>(++m_audioSeq);
        return true;
    }
    ParseVideo(frame);
    // Set after ParseVideo so that a nonzero rate from the stream header replaces the elementary
    // stream's, and before the carry-over so that key frames pass it on.
    if (ReadLE16(m_header + 10) != 0)
        frame.frameRate = ReadLE16(m_header + 10);
    FillPFrameByKeyFrameInfo(frame);
    return true;
}

// ---- HuangHe ----

bool CHuangHeStream::CheckFrameID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == 0x0000010B || v == 0x0000010E;
}

bool CHuangHeStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 44);
    if (!h)
        return false;
    frame.streamType = 130;
    // The field leaves out the first 12 of the 44 header bytes: 1032 gives a frame of 1044 and a
    // body of 1000.
    const int64_t length = static_cast<int64_t>(ReadLE32(h + 4)) + 12;
    const Presence present = FramePresent(window, start, length);
    if (present == kWait)
        return false;
    if (present == kBroken || !Cover(window, start, length, 44, length - 44, frame)) {
        MarkDamaged(frame);
        return true;
    }
    // The header is read anew through the frame, so the fields below do not depend on the pointer
    // taken before Cover ran.
    h = frame.frameData;
    ParseVideo(frame);
    frame.frameRate = ReadLE16(h + 28);
    frame.width = ReadLE16(h + 22);
    frame.height = ReadLE16(h + 24);
    frame.timeStamp = static_cast<int32_t>(ReadLE32(h + 36));
    FillPFrameByKeyFrameInfo(frame, true);
    return true;
}

// ---- LangChi ----

bool CLangChiStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    // The long header's size is asked for before the kind is known, so a short or audio record
    // also waits until 88 bytes are in.
    const unsigned char* h = window->GetData(start, 88);
    if (!h)
        return false;
    frame.streamType = 131;
    const int32_t timeStamp = static_cast<int32_t>(ReadLE32(h + 4));
    const bool audio = ReadLE32(h + 12) == 16;
    const int64_t body = ReadLE32(h + (audio ? 24 : 20));
    // The text at offset 28 tells the two video headers apart: where it is missing, the header
    // ends there and the body begins. A body of 1000 thus makes a frame of 1088 or 1028.
    const bool longHeader = !audio && std::memcmp(h + 28, "LAUNCHDIGITAL", 13) == 0;
    const bool h264 = !audio && std::memcmp(h + 48, "H264", 4) == 0;
    const int16_t width = ReadLE16s(h + 56);
    const int16_t height = ReadLE16s(h + 58);
    const int64_t length = body + (longHeader ? 88 : 28);
    const Presence present = FramePresent(window, start, length);
    if (present == kWait)
        return false;
    if (present == kBroken || !Cover(window, start, length, length - body, body, frame)) {
        MarkDamaged(frame);
        return true;
    }
    frame.timeStamp = timeStamp;
    if (audio) {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.frameSeq = static_cast<int32_t>(++m_audioSeq);
        return true;
    }
    // The header names the codec, so the parser is made here and ParseVideo skips its probe. Once
    // m_es exists it is kept for later frames.
    if (h264 && !m_es)
        ChooseCodec(2);
    ParseVideo(frame);
    // The size fields belong to the long header; in a short one those
    // bytes are already picture data.
    if (longHeader) {
        frame.width = width;
        frame.height = height;
    }
    FillPFrameByKeyFrameInfo(frame, true);
    return true;
}

// ---- Tdwy ----

bool CTdwyStream::CheckFrameID(int value)
{
    switch (static_cast<uint32_t>(value)) {
    case 0x00000002: m_kind = 0; return true;
    case 0x0001A000: m_kind = 1; return true;
    case 0x00011600: m_kind = 2; return true;
    default: return false;
    }
}

// Repeats the words instead of calling CheckFrameID, because testing the word after a frame must
// not change m_kind for the frame in hand.
bool CTdwyStream::IsBorderID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == 0x00000002 || v == 0x0001A000 || v == 0x00011600;
}

bool CTdwyStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    frame.streamType = 132;
    if (m_kind == 2) {
        // A record the format does not describe: passed over whole.
        frame.frameDataLen = 48;
        frame.frameBodyLen = 44;
        return true;
    }
    const unsigned char* h = window->GetData(start, 32);
    if (!h)
        return false;
    if (m_kind == 1) {
        // Audio has a fixed size: 4 bytes of sync word and 320 of sound. The wait is for 328, four
        // more than the 324 covered, so that FrameVerify has the next sync word to look at.
        if (Available(window, start) < 328)
            return false;
        if (!Cover(window, start, 324, 4, 320, frame))
            return false;
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.samplesPerSec = 8000;
        frame.bitsPerSample = 16;
        frame.channels = 1;
        frame.encodeType = 14;
        return true;
    }
    const uint32_t seq = ReadLE32(h + 12);
    const int32_t timeStamp = static_cast<int32_t>(ReadLE32(h + 16));
    const int64_t length = static_cast<int64_t>(ReadLE32(h + 20)) + 32;
    // Waits for the next sync word too, as FrameVerify accepts a frame unchecked when fewer than
    // four bytes follow it. A field of 1000 gives a length of 1032 and a wait for 1036.
    const Presence present = FramePresent(window, start, length + 4);
    if (present == kWait)
        return false;
    if (present == kBroken || !Cover(window, start, length, 32, length - 32, frame)) {
        MarkDamaged(frame);
        return true;
    }
    ParseVideo(frame);
    --m_videoSeq; // the header numbers the pictures
    frame.frameSeq = static_cast<int32_t>(seq);
    frame.timeStamp = timeStamp;
    FillPFrameByKeyFrameInfo(frame);
    return true;
}

// ---- Dali ----

bool CDaliStream::CheckFrameID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    m_tag = v == 0x44414C49; // "DALI"
    return m_tag || v == 0x55AAAA55;
}

// A seven-byte tag that matches neither text still returns true and leaves the mode as it was.
bool CDaliStream::ParseHeader(CLogicData* window, int start)
{
    const unsigned char* tag = window->GetData(start, 7);
    if (!tag)
        return false;
    if (std::memcmp(tag, "DALI264", 7) == 0)
        m_encodeMode = 2;
    else if (std::memcmp(tag, "DALIMP4", 7) == 0)
        m_encodeMode = 1;
    return true;
}

bool CDaliStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    if (m_tag) {
        // The tag is stepped over; it only sets the mode of what follows.
        if (!ParseHeader(window, start))
            return false;
        frame.frameDataLen = 7;
        return true;
    }
    const unsigned char* h = window->GetData(start, 24);
    if (!h)
        return false;
    frame.streamType = 133;
    const bool mp4 = m_encodeMode == 1;
    const int header = mp4 ? 16 : 24;
    // The byte tested sits one place earlier in the 16-byte MPEG-4 header than in the 24-byte
    // H.264 one; values above 1 mark the header damaged before its length is used.
    if (h[mp4 ? 13 : 14] > 1) {
        MarkDamaged(frame);
        return true;
    }
    // MPEG-4 keeps a 16-bit big-endian length in bytes 14 and 15: 12 34 hex is a body of 4660 and
    // a frame of 4676. H.264 has 32 bits at offset 20.
    const int64_t body = mp4 ? ((h[14] << 8) | h[15]) : static_cast<int64_t>(ReadBE32(h + 20));
    const int32_t timeStamp = h[15] * 10;
    const uint32_t utc = ReadBE32(h + 16);
    const Presence present = FramePresent(window, start, body + header);
    if (present == kWait)
        return false;
    if (present == kBroken || !Cover(window, start, body + header, header, body, frame)) {
        MarkDamaged(frame);
        return true;
    }
    std::unique_ptr<CESParser>& es = mp4 ? m_mpeg4 : m_h264;
    if (!es)
        es = CreateESParser(mp4 ? ES_ENCODE_MPEG4 : ES_ENCODE_H264);
    // With m_es filled, ParseVideo neither probes nor calls ChooseCodec, so m_encodeMode stays as
    // the tag set it. The second swap puts the parser back in its own slot; without it, a change
    // of mode would find the wrong parser there.
    m_es.swap(es); // the mode's reader serves this frame
    ParseVideo(frame);
    m_es.swap(es);
    // Only the H.264 header has these fields; in MPEG-4, byte 15 is the low half of the length and
    // offset 16 is already body.
    if (!mp4) {
        frame.timeStamp = timeStamp;
        frame.frameTime = CSPConvert::UTCToSPTime(utc);
    }
    FillPFrameByKeyFrameInfo(frame);
    return true;
}

// A tag is only seven bytes to step over, so what follows it is not required to be a border word.
void CDaliStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext)
{
    if (!m_tag)
        CVendorFrameStream::FrameVerify(window, start, frame, ext);
}

void CDaliStream::SetActualFrameLength(int start, int window, int position, SP_FRAME_INFO& frame)
{
    CStreamParseBase::SetActualFrameLength(start, window, position, frame);
    // After a re-cut the body must shrink with the frame: 1024 bytes in H.264 mode leave 1000, and
    // a cut shorter than the header leaves 0.
    const int64_t body = static_cast<int64_t>(frame.frameDataLen) - (m_encodeMode == 1 ? 16 : 24);
    frame.frameBodyLen = body > 0 ? static_cast<uint32_t>(body) : 0;
}

void CDaliStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!m_tag)
        CStreamParseBase::DoCallBack(frame, nullptr);
}

// ---- Lvff ----

bool CLvffStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 16);
    if (!h)
        return false;
    frame.streamType = 134;
    // The number is spent before the frame is known to be whole, as the
    // recorders' own players count.
    frame.frameSeq = static_cast<int32_t>(++m_videoSeq);
    const int64_t size = ReadLE32(h + 4);
    const int32_t timeStamp = static_cast<int32_t>(ReadLE32(h + 8));
    const int rate = ReadLE16(h + 14);
    // The size field counts from byte 8, so it takes in half of the 16-byte header: 1008 gives a
    // frame of 1016 and a body of 1000.
    const Presence present = FramePresent(window, start, size + 8);
    if (present == kWait)
        return false;
    if (present == kBroken || !Cover(window, start, size + 8, 16, size - 8, frame)) {
        MarkDamaged(frame);
        return true;
    }
    // ParseVideo numbers the frame itself, so the number spent above is saved and put back, and
    // the extra count is undone.
    const int32_t seq = frame.frameSeq;
    ParseVideo(frame);
    --m_videoSeq;
    frame.frameSeq = seq;
    frame.timeStamp = timeStamp;
    frame.frameRate = rate;
    FillPFrameByKeyFrameInfo(frame);
    return true;
}

// ---- Mdvrx ----

bool CMdvrxStream::CheckFrameID(int value)
{
    switch (static_cast<uint32_t>(value)) {
    case 0x30306463: m_subType = 0; return true; // "00dc"
    case 0x30316463: m_subType = 1; return true; // "01dc"
    default: return false;
    }
}

// Kept free of side effects because BuildFrame calls it while searching and reads m_subType
// afterwards. The third word ends a frame but never starts one, since CheckFrameID refuses it.
bool CMdvrxStream::IsBorderID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == 0x30306463 || v == 0x30316463 || v == 0x30337762; // "03wb"
}

bool CMdvrxStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 168);
    if (!h)
        return false;
    frame.streamType = 137;
    const bool h264 = std::memcmp(h + 4, "H264", 4) == 0;
    const int header = m_subType == 0 ? 168 : 64;
    const int size = window->Size();
    int64_t end = -1;
    // There is no length field, so the frame runs to the next border word. The search begins 100
    // bytes in, and a match closer to the start is not seen.
    for (int64_t p = static_cast<int64_t>(start) + 100; p + 4 <= size; ++p) {
        if (IsBorderID(static_cast<int>(WordAt(window, p)))) {
            end = p;
            break;
        }
    }
    if (end < 0) {
        // A frame that never ends is not held for ever.
        if (Available(window, start) <= kMaxFrame)
            return false;
        MarkDamaged(frame, static_cast<uint32_t>(Available(window, start)));
        return true;
    }
    const int64_t length = end - start;
    // A border at 5100 gives sub-type 1 a body of 5036 after its 64-byte header. A frame shorter
    // than its header is covered as all header with an empty body.
    if (!Cover(window, start, length, header < length ? header : length, length > header ? length - header : 0, frame)) {
        MarkDamaged(frame);
        return true;
    }
    if (h264 && !m_es)
        ChooseCodec(2);
    ParseVideo(frame);
    frame.frameSubType = m_subType;
    FillPFrameByKeyFrameInfo(frame);
    return true;
}

// ---- Pu8000 ----

bool CPu8000Stream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 24);
    if (!h)
        return false;
    const int64_t length = static_cast<int64_t>(ReadLE32(h + 16)) + 24;
    // A word other than 1 at offset 4 condemns the header at once, so its length field is never
    // waited on.
    const Presence present = ReadLE32(h + 4) == 1 ? FramePresent(window, start, length) : kBroken;
    if (present == kWait)
        return false;
    if (present == kBroken || !Cover(window, start, length, 24, length - 24, frame)) {
        // Delivered as the eight header bytes, and the scan goes on after them.
        unsigned char* p = window->GetData(start, 8);
        MarkDamaged(frame, 8);
        frame.frameData = p;
        frame.frameBody = p;
        frame.streamType = 0;
        return true;
    }
    frame.streamType = 138;
    // Kind 0 is audio and 5, 8 and 23 are video; other kinds are still delivered, without a type
    // being set here.
    const int8_t kind = static_cast<int8_t>(h[21]);
    if (kind == 0) {
        frame.frameType = SP_FRAME_TYPE_AUDIO;
    } else if (kind == 5 || kind == 8 || kind == 23) {
        ParseVideo(frame);
        FillPFrameByKeyFrameInfo(frame);
    }
    return true;
}

// ---- Dvr ----

bool CDvrStream::CheckFrameID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == 0x10000902 || v == 0x90000902;
}

// Two further words may follow a frame but do not start one here. CheckFrameID keeps no state in
// this class, so it can be called from the border test.
bool CDvrStream::IsBorderID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return CheckFrameID(value) || v == 0x11000902 || v == 0x11100902;
}

bool CDvrStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 16);
    if (!h)
        return false;
    frame.streamType = 139;
    // The field counts only the body: 1000 gives a frame of 1016 with its 16-byte header.
    const int64_t length = static_cast<int64_t>(ReadLE32(h + 4)) + 16;
    const Presence present = FramePresent(window, start, length);
    if (present == kWait)
        return false;
    if (present == kBroken || !Cover(window, start, length, 16, length - 16, frame)) {
        MarkDamaged(frame);
        return true;
    }
    ParseVideo(frame);
    FillPFrameByKeyFrameInfo(frame);
    return true;
}

void CDvrStream::SetActualFrameLength(int start, int window, int position, SP_FRAME_INFO& frame)
{
    CStreamParseBase::SetActualFrameLength(start, window, position, frame);
    // Keeps the body in step with a re-cut frame; the test stops the unsigned subtraction from
    // wrapping when fewer than 16 bytes are left.
    frame.frameBodyLen = frame.frameDataLen > 16 ? frame.frameDataLen - 16 : 0;
}

// ---- Zwsj ----

bool CZwsjStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    if (Available(window, start) < 8)
        return false;
    frame.streamType = 142;
    const int size = window->Size();
    // The frame has no length field and ends at the next sync word, searched for just past the
    // 8-byte header: one found 1008 bytes on gives a body of 1000. Without a match, the search
    // starts over on the next push.
    for (int64_t p = static_cast<int64_t>(start) + 8; p + 4 <= size; ++p) {
        const uint32_t word = WordAt(window, p);
        if (word == 0x534B4950) { // "SKIP": the recorder's mark of a broken frame
            MarkDamaged(frame);
            frame.streamType = 0;
            return true;
        }
        if (!CheckFrameID(static_cast<int>(word)))
            continue;
        const int64_t length = p - start;
        if (!Cover(window, start, length, 8, length - 8, frame)) {
            MarkDamaged(frame);
            frame.streamType = 0;
            return true;
        }
        ParseVideo(frame);
        FillPFrameByKeyFrameInfo(frame);
        return true;
    }
    // A frame that never ends is not held for ever.
    if (Available(window, start) <= kMaxFrame)
        return false;
    MarkDamaged(frame, static_cast<uint32_t>(Available(window, start)));
    frame.streamType = 0;
    return true;
}

// ---- Sanli ----

bool CSanliStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 32);
    if (!h)
        return false;
    frame.streamType = 143;
    const int64_t length = static_cast<int64_t>(ReadLE32(h + 4)) + 32;
    const Presence present = FramePresent(window, start, length);
    if (present == kWait)
        return false;
    // The order matters: frameData is read only after Cover has succeeded and set it. A byte 15
    // other than 1 marks the frame damaged even when its length fits.
    if (present == kBroken || !Cover(window, start, length, 32, length - 32, frame) || frame.frameData[15] != 1) {
        MarkDamaged(frame);
        return true;
    }
    ParseVideo(frame);
    FillPFrameByKeyFrameInfo(frame);
    return true;
}

} // namespace StreamParser
} // namespace Velkor
