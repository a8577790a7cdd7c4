/*
 * Cuts frames of three older stream formats out of a byte window. For each format CheckFrameID
 * accepts a start id, BuildFrame measures the frame and fills in its fields, FrameVerify checks
 * that a border id follows, and DoCallBack numbers the frame or passes it on. BuildFrame returns
 * false while bytes are still missing, and it waits for four bytes past the frame so that the
 * border can be read. The QXPT and NEW parsers choose a layout from the id kept by CheckFrameID,
 * so that call has to come first. The HB parser adds a second stage: its block payloads are joined
 * in an inner buffer, and the pictures parsed from there come back through OnFrame.
 */
#include "LegacyStreams.h"

#include "../SPConvert.h"
#include "../SPErrors.h"
#include "WindowBytes.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

// A block is a 16-byte header plus 1,024 bytes of payload. It carries no length field, so these
// constants alone decide where the next id is expected.
const int kBlockLength = 1040;
const int kBlockPayload = 1024;

// Maps the header's rate index to a rate in Hz. An index past the table's 14 entries falls back to
// 8000, so a bad byte cannot read outside it.
int OldSampleRate(unsigned index)
{
    static const int kRates[] = {8000, 4000, 8000, 11025, 16000, 20000, 22050,
                                 32000, 44100, 48000, 96000, 128000, 192000, 64000};
    return index < sizeof(kRates) / sizeof(kRates[0]) ? kRates[index] : kRates[0];
}

uint32_t LE24(const unsigned char* p) { return p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16); }

using WindowBytes::Available;
using WindowBytes::WordAt;

// Describes the frame as header bytes followed by body. The length passed in includes the header:
// 108 with a header of 8 leaves a body of 100.
bool Cover(CLogicData* window, int start, int64_t length, int header, SP_FRAME_INFO& frame)
{
    return WindowBytes::Cover(window, start, length, header, length - header, frame);
}

// The frame must be followed by one of the format's border ids; a frame
// that is not gets re-measured by the parse loop.
template <typename IsBorder>
void VerifyBorder(CLogicData* window, int start, SP_FRAME_INFO& frame, IsBorder isBorder)
{
    // The sum is 64-bit so that a large frame length cannot overflow it. Fewer than four bytes
    // after the frame count as a missing border, which is why the builders wait for those bytes
    // before they return true.
    const int64_t after = static_cast<int64_t>(start) + frame.frameDataLen;
    if (after + 4 > window->Size() || !isBorder(WordAt(window, after)))
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
}

} // namespace

bool BuildOldAudioFrame(CLogicData* window, int start, int headerLength, SP_FRAME_INFO& frame)
{
    const unsigned char* h = window->GetData(start, 8);
    if (!h)
        return false;
    // The 16-bit length at offset 6 counts the body alone. Both header layouts share these first 8
    // bytes; the caller's headerLength only moves the start of the body.
    const int64_t length = headerLength + static_cast<int64_t>(ReadLE16(h + 6));
    if (Available(window, start) < length)
        return false;
    frame.frameType = SP_FRAME_TYPE_AUDIO;
    frame.encodeType = h[4];
    frame.samplesPerSec = OldSampleRate(h[5]);
    frame.channels = 1;
    frame.bitsPerSample = (h[4] == 7 || h[4] == 48) ? 8 : 16;
    return Cover(window, start, length, headerLength, frame);
}

// ---- QXPT ----

bool CQXPTStream::CheckFrameID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    if (v != kOldQXPTId && v != kOldAudioId)
        return false;
    // BuildFrame tells audio from video by this stored id instead of reading the window again. A
    // rejected value leaves it unchanged.
    m_id = v;
    return true;
}

// Also accepts kOldEndId, which CheckFrameID rejects: that id can close a frame but cannot start
// one.
bool CQXPTStream::IsBorderID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == kOldAudioId || v == kOldQXPTId || v == kOldEndId;
}

bool CQXPTStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    // Cleared first so that a frame that is left early, such as one with an impossible length,
    // does not inherit the previous frame's kind and use up a sequence number.
    m_numberAs = 0;
    const unsigned char* h = window->GetData(start, 8);
    if (!h)
        return false;
    if (m_id == kOldAudioId) {
        if (Available(window, start) < ReadLE16(h + 6) + 12)
            return false;
        if (!BuildOldAudioFrame(window, start, 8, frame))
            return false;
        frame.streamType = 6;
        m_numberAs = SP_FRAME_TYPE_AUDIO;
        return true;
    }
    const uint32_t length = ReadLE32(h + 4);
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.encodeType = 1;
    frame.streamType = 3;
    frame.deinterlace = 2;
    // A frame larger than the window can ever hold would be waited for without end, so it is
    // marked as a border error at once. The cast keeps a length near the 32-bit limit from
    // wrapping in the sum.
    if (static_cast<int64_t>(length) + 8 > window->MaxSize()) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return true;
    }
    // The 12 is the 8-byte header plus the next frame's 4-byte id. A length of 100 waits for 112
    // bytes, though the frame covers just 108.
    if (Available(window, start) < static_cast<int64_t>(length) + 12)
        return false;
    if (!Cover(window, start, static_cast<int64_t>(length) + 8, 8, frame))
        return false;
    m_numberAs = SP_FRAME_TYPE_VIDEO;
    // A positive sub-type is a predicted picture. Zero and negative results both count as a key
    // picture, whose headers are then read for size, time and rate.
    const int subType = m_es.GetFrameSubType(frame.frameBody, frame.frameBodyLen);
    if (subType > 0) {
        frame.frameSubType = 1;
    } else {
        frame.frameSubType = 0;
        ReadKeyFrame(frame);
    }
    fillPFrameByKeyFrameInfo(frame);
    return true;
}

void CQXPTStream::ReadKeyFrame(SP_FRAME_INFO& frame)
{
    unsigned char* body = frame.frameBody;
    const uint32_t length = frame.frameBodyLen;
    // The first pass looks at no more than 100 bytes. The fallback size is set before the scan
    // below, so a layer header found further on can still replace it.
    m_es.Parse(body, length < 100 ? length : 100, frame);
    if (frame.width <= 0 || frame.height <= 0) {
        // Key pictures after the first often carry no layer header: they
        // keep the size the stream already gave.
        const bool known = m_keyFrame.width > 0 && m_keyFrame.height > 0;
        frame.width = known ? m_keyFrame.width : 352;
        frame.height = known ? m_keyFrame.height : 288;
    }
    uint32_t value = 0xFFFFFFFF;
    for (uint32_t i = 0; i < length; ++i) {
        value = (value << 8) | body[i];
        // For the first three bytes this unsigned value wraps around; the check that follows skips
        // them before it is used.
        const uint32_t at = i - 3; // the start code's first byte
        if (i < 3)
            continue;
        if (value == 0x000001B3 && at + 7 <= length) {
            // Three bytes follow the start code: 5 bits of hour, 6 of minute, one skipped bit and
            // 6 of second. Bytes 51 73 00 (hex) give 10:11:12. The bounds test covers the four
            // code bytes and these three.
            const unsigned char* g = body + at + 4;
            frame.frameTime.hour = g[0] >> 3;
            frame.frameTime.minute = ((g[0] & 0x07) << 3) | (g[1] >> 5);
            frame.frameTime.second = ((g[1] & 0x0F) << 2) | (g[2] >> 6);
            frame.timeStamp = static_cast<int32_t>(CSPConvert::SPTimeToTimeStamp(frame.frameTime));
        } else if (value == 0x000001B2 && frame.frameRate == 0 && at + 4 + 7 <= length) {
            // The seventh byte after the start code holds the rate: 255 becomes 1, 101 to 254
            // become 25, and lower values stand as they are. A rate already found is kept, while a
            // 0 lets a later user data block supply one.
            const int rate = body[at + 4 + 6];
            frame.frameRate = rate == 255 ? 1 : rate > 100 ? 25 : rate;
        } else if (value == 0x00000120) {
            // Parses again from the layer's own start code, which reaches layer headers that lie
            // beyond the first pass.
            m_es.Parse(body + at, length - at, frame);
        }
    }
}

void CQXPTStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    VerifyBorder(window, start, frame, [this](uint32_t v) { return IsBorderID(static_cast<int>(v)); });
}

void CQXPTStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (m_numberAs == SP_FRAME_TYPE_VIDEO)
        frame->frameSeq = static_cast<int32_t>(NextVideoSeq());
    else if (m_numberAs == SP_FRAME_TYPE_AUDIO)
        frame->frameSeq = static_cast<int32_t>(NextAudioSeq());
    CStreamParseBase::DoCallBack(frame, ext);
}

// ---- NEW ----

namespace {

bool IsNewVideoId(uint32_t v) { return v >= 0x000001FA && v <= 0x000001FD; }

// Which header a video id stands for in each variant.
enum NewHeader { kKey, kExtendedKey, kPredicted, kExtendedPredicted };

// The same id means different things by variant. 0x000001FB is a predicted frame with an 8-byte
// header in 192, a key frame with a 20-byte header in 193, and a key frame with a 16-byte header
// in any other variant.
NewHeader HeaderOf(uint32_t id, int variant)
{
    const bool first = id == 0x000001FA || id == 0x000001FC;
    switch (variant) {
    case 192: return first ? kKey : kPredicted;
    case 193: return first ? kExtendedPredicted : kExtendedKey;
    default: return first ? kPredicted : kKey;
    }
}

// Gives the header length for a data frame's kind byte. An unlisted kind gets 0, so the whole
// frame becomes body.
int DataHeaderLength(int kind)
{
    switch (kind) {
    case 1: case 2: case 7: return 12;
    case 4: case 6: return 17;
    case 5: return 16;
    default: return 0;
    }
}

// Sizes are in units of 8 pixels: widths 704 and 352 with heights 576 and 480 pass. 352x288 does
// not, as its height is 36 units.
bool IsStandardSize(int width8, int height8) { return (width8 == 88 || width8 == 44) && (height8 == 72 || height8 == 60); }

} // namespace

bool CNewStream::CheckFrameID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    if (v != kOldAudioId && v != kOldDataId && !IsNewVideoId(v))
        return false;
    m_id = v;
    return true;
}

bool CNewStream::IsBorderID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == kOldAudioId || v == kOldDataId || IsNewVideoId(v) || v == kOldEndId;
}

bool CNewStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    frame.streamType = 4;
    if (m_id == kOldAudioId) {
        const unsigned char* h = window->GetData(start, 8);
        if (!h || Available(window, start) < ReadLE16(h + 6) + 12)
            return false;
        return BuildOldAudioFrame(window, start, 8, frame);
    }
    if (m_id == kOldDataId)
        return BuildData(window, start, frame);
    switch (HeaderOf(m_id, m_variant)) {
    case kKey: return BuildKeyFrame(window, start, false, frame);
    case kExtendedKey: return BuildKeyFrame(window, start, true, frame);
    case kPredicted: return BuildPredictedFrame(window, start, false, frame);
    default: return BuildPredictedFrame(window, start, true, frame);
    }
}

// A data frame has no length field, so its end is found by searching for the next border id. Until
// one arrives the result is false and the search starts over on the next call.
bool CNewStream::BuildData(CLogicData* window, int start, SP_FRAME_INFO& frame)
{
    if (Available(window, start) < 17)
        return false;
    const int kind = window->GetByte(start + 4);
    uint32_t value = 0xFFFFFFFF;
    const int size = window->Size();
    for (int p = start + 4; p < size; ++p) {
        value = (value << 8) | window->GetByte(p);
        if (p - 3 <= start || !IsBorderID(static_cast<int>(value)))
            continue;
        // p stands on the last byte of the border id, so the frame ends three bytes earlier: p =
        // start + 40 gives a length of 37.
        const int64_t length = p - 3 - start;
        int header = DataHeaderLength(kind);
        // A frame shorter than its kind's header is taken as header alone, which keeps the body
        // length from going negative.
        if (header > length)
            header = static_cast<int>(length);
        frame.frameType = SP_FRAME_TYPE_DATA;
        return Cover(window, start, length, header, frame);
    }
    return false;
}

bool CNewStream::BuildKeyFrame(CLogicData* window, int start, bool extended, SP_FRAME_INFO& frame)
{
    const int header = extended ? 20 : 16;
    if (Available(window, start) < header + 4)
        return false;
    const unsigned char* h = window->GetData(start, 16);
    if (!h)
        return false;
    // The 24-bit length excludes the header, so the header is added for the wait and for the
    // frame's extent.
    const int64_t length = LE24(h + 12);
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.frameSubType = 0;
    if (length > window->MaxSize()) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return true;
    }
    if (Available(window, start) < length + header + 4)
        return false;
    frame.mediaFlag = h[4] & 0x0F;
    // One byte holds two fields: the low 5 bits are the rate and the high 3 the deinterlace value.
    // 0x39 gives 25 and 1.
    frame.frameRate = h[5] & 0x1F;
    frame.deinterlace = h[5] >> 5;
    frame.width = h[6] * 8;
    frame.height = h[7] * 8;
    frame.frameTime = CSPConvert::DateTimeToSPTime(ReadLE32(h + 8));
    // Within each pair of ids the codec is told by the id itself: FC and FD are H.264, FA and FB
    // are MPEG-4.
    const bool h264 = m_id == 0x000001FC || m_id == 0x000001FD;
    frame.encodeType = h264 ? 4 : 1;
    if (h264 && frame.mediaFlag == 2)
        frame.deinterlace = 1;
    // Tests the header's own bits, not the field, which the step above may have set to 1. An
    // unusual size with those bits at zero therefore ends up as 2 in either case.
    if ((h[5] >> 5) == 0 && !IsStandardSize(h[6], h[7]))
        frame.deinterlace = 2;
    if (!extended) {
        // Devices of that time wrote the year with two known offsets.
        if (frame.frameTime.year >= 2050)
            frame.frameTime.year -= 42;
        // The larger offset has to be tried first: 2055 becomes 2013 and stays there, while
        // testing 2020 first would leave it at 2039.
        if (frame.frameTime.year >= 2020)
            frame.frameTime.year -= 16;
    }
    if (!Cover(window, start, length + header, header, frame))
        return false;
    fillPFrameByKeyFrameInfo(frame);
    return true;
}

bool CNewStream::BuildPredictedFrame(CLogicData* window, int start, bool extended, SP_FRAME_INFO& frame)
{
    const int header = extended ? 12 : 8;
    const unsigned char* h = window->GetData(start, 8);
    if (!h)
        return false;
    const int64_t length = LE24(h + 4);
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.frameSubType = 1;
    if (length > window->MaxSize()) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return true;
    }
    if (Available(window, start) < length + header + 4)
        return false;
    if (!Cover(window, start, length + header, header, frame))
        return false;
    // The predicted header is read for its length alone, so the picture takes the time of the last
    // key frame.
    frame.frameTime = m_keyFrame.frameTime;
    fillPFrameByKeyFrameInfo(frame);
    return true;
}

void CNewStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    VerifyBorder(window, start, frame, [this](uint32_t v) { return IsBorderID(static_cast<int>(v)); });
}

void CNewStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    // Data, sound and pictures are counted separately. A picture without a width is still passed
    // on but gets no number, and one dropped for lack of height leaves no gap in the count.
    if (frame->frameType == SP_FRAME_TYPE_DATA) {
        frame->frameSeq = static_cast<int32_t>(++m_dataSeq);
    } else if (frame->frameType == SP_FRAME_TYPE_AUDIO) {
        frame->frameSeq = static_cast<int32_t>(NextAudioSeq());
    } else if (frame->width != 0) {
        // A picture with a width but no height cannot be shown.
        if (frame->height == 0)
            return;
        frame->frameSeq = static_cast<int32_t>(NextVideoSeq());
    }
    CStreamParseBase::DoCallBack(frame, nullptr);
}

// ---- HB ----

int CHBStream::Init()
{
    return m_inner.Init(0);
}

bool CHBStream::CheckFrameID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == kOldAudioId || v == kOldBlockId;
}

bool CHBStream::IsBorderID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == kOldAudioId || v == kOldBlockId || v == kOldEndId;
}

bool CHBStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const unsigned char* h = window->GetData(start, 8);
    if (!h)
        return false;
    frame.streamType = 5;
    if (ReadBE32(h) == kOldAudioId) {
        if (Available(window, start) < ReadLE16(h + 6) + 20)
            return false;
        if (!BuildOldAudioFrame(window, start, 16, frame))
            return false;
        frame.frameSeq = static_cast<int32_t>(++m_audioSeq);
        return true;
    }
    if (Available(window, start) < kBlockLength + 4)
        return false;
    if (!Cover(window, start, kBlockLength, 16, frame))
        return false;
    // Eight bytes were asked for at first, but the fields below reach to offset 15, so they are
    // read from the covered block.
    h = frame.frameData;
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.encodeType = 1;
    frame.deinterlace = 2;
    frame.frameRate = h[5] >> 3;
    // Bits 3 to 8 hold the width and bits 9 to 15 the height, both in units of 16 pixels. 0x24B0
    // gives 22 and 18, which is 352x288.
    const uint16_t size = ReadLE16(h + 6);
    frame.width = ((size >> 3) & 0x3F) * 16;
    frame.height = ((size >> 9) & 0x7F) * 16;
    frame.frameTime = CSPConvert::UTCToSPTime(ReadBE32(h + 8));
    frame.timeStamp = static_cast<int32_t>(CSPConvert::SPTimeToTimeStamp(frame.frameTime));
    frame.frameSeq = static_cast<int32_t>(ReadLE32(h + 12));
    // A change of size or rate means a new picture sequence, so the bytes gathered so far must not
    // be joined with it. A width of 0 means that no block has been seen yet.
    if (m_lastBlock.width != 0 && (m_lastBlock.width != frame.width || m_lastBlock.height != frame.height ||
                                   m_lastBlock.frameRate != frame.frameRate)) {
        m_lastSeq = 0;
        m_state = kDrop;
    }
    m_lastBlock = frame;
    return true;
}

void CHBStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    VerifyBorder(window, start, frame, [this](uint32_t v) { return IsBorderID(static_cast<int>(v)); });
    if (frame.frameStatus != SP_FRAME_STATUS_OK) {
        m_lastSeq = 0;
        m_state = kDrop;
        return;
    }
    if (frame.frameType != SP_FRAME_TYPE_VIDEO)
        return;
    const uint32_t seq = static_cast<uint32_t>(frame.frameSeq);
    // Zero means that no block is being followed, so the next good one starts the count. After
    // block 7, block 9 is marked lost; block 10 then restarts the count and moves kDrop to
    // kWaitKey without being joined, and block 11 is the first to be gathered.
    if (m_lastSeq == 0) {
        m_lastSeq = seq;
        m_inner.ClearBuffer();
    } else if (seq == m_lastSeq + 1) {
        m_lastSeq = seq;
    } else {
        // A lost block breaks the elementary stream: wait for a key picture.
        m_lastSeq = 0;
        frame.frameStatus = SP_FRAME_STATUS_LOST;
        m_state = kDrop;
    }
}

void CHBStream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    OnFrame(frame, ext);
}

// Serves two callers: DoCallBack passes in blocks and audio marked with stream type 5, and the
// inner parser passes in finished pictures with another type. That mark is what tells them apart.
int CHBStream::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!frame)
        return SP_OK;
    if (frame->streamType != 5) {
        OnInnerFrame(*frame);
        return SP_OK;
    }
    if (frame->frameStatus != SP_FRAME_STATUS_OK)
        return SP_OK;
    // Sound is complete in its own frame, so it goes out even while pictures are being dropped.
    if (frame->frameType == SP_FRAME_TYPE_AUDIO) {
        CStreamParseBase::DoCallBack(frame, nullptr);
        return SP_OK;
    }
    if (m_state == kDrop) {
        m_state = kWaitKey;
        m_inner.ClearBuffer();
        return SP_OK;
    }
    // Blocks that never close a picture are not kept without bound.
    if (m_inner.Size() > kMaxPendingPicture || m_inner.JoinData(frame->frameBody, kBlockPayload) != SP_OK) {
        ResetInner();
        return SP_OK;
    }
    // Blocks cut the stream at arbitrary points, so one block may complete no picture or several.
    // Completed ones come back through OnFrame.
    m_innerParser.ParseData(&m_inner, this);
    return SP_OK;
}

void CHBStream::OnInnerFrame(SP_FRAME_INFO& frame)
{
    if (m_state == kDrop)
        return;
    if (m_state == kWaitKey) {
        // Predicted pictures are useless without their key picture, so nothing is delivered after
        // a break until a key picture arrives.
        if (frame.frameType != SP_FRAME_TYPE_VIDEO || frame.frameSubType != 0)
            return;
        m_state = kDeliver;
    }
    // The picture lies in the inner buffer, which is cleared and refilled as blocks come in, so a
    // copy is delivered. The body pointer keeps its distance from the data: a body 4 bytes in
    // stays 4 bytes into the copy.
    unsigned char* copy = m_copies.InsertBuffer(frame.frameData, frame.frameDataLen);
    if (!copy) {
        ResetInner();
        return;
    }
    if (frame.frameBody && frame.frameData)
        frame.frameBody = copy + (frame.frameBody - frame.frameData);
    else
        frame.frameBody = copy;
    frame.frameData = copy;
    frame.frameRate = m_lastBlock.frameRate;
    // Set only now, once OnFrame has used the inner type to route the picture. The base class is
    // called directly, since this class's own DoCallBack would take the picture for a block.
    frame.streamType = 5;
    CStreamParseBase::DoCallBack(&frame, nullptr);
}

// Used after a failure: gathered bytes and copies are dropped, and delivery waits for a key
// picture.
void CHBStream::ResetInner()
{
    m_copies.Clear();
    m_inner.ClearBuffer();
    m_state = kWaitKey;
}

void CHBStream::ClearInsideMemory()
{
    // Unlike ResetInner, this returns to delivering at once, so the next picture need not be a key
    // picture.
    m_state = kDeliver;
    m_copies.Clear();
    m_inner.ClearBuffer();
}

} // namespace StreamParser
} // namespace Velkor
