/*
 * Video payload bytes gather in one held buffer, m_frame, and finished pictures are taken off its
 * front. InsertVideoPayload first settles the coding and makes a parser, then appends payloads and
 * lets CutHeldFrames look for picture starts; codings from 37 up skip the parser and are joined by
 * payload flags instead. With the parser, a picture counts as finished only when the next one
 * begins, so the last one stays held until FlushBuffer. The scan position, the pending stamp's
 * offset and the range of damaged bytes all count from the front of m_frame, so they must move
 * whenever bytes are removed there.
 */
#include "CutFrames.h"

#include "SPConvert.h"
#include "SPErrors.h"
#include "es/ESLog.h"

#include <cstring>

#define ES_LOG_SOURCE "Src/StreamAnalzyer/PES/CutFrames"

namespace Velkor {
namespace StreamParser {

namespace {

// Detection keeps an undecided payload only up to this size, and only while the kept bytes are
// below the second limit. That limit is tested before appending, so the last payload kept may
// carry the buffer slightly past it.
const int kDetectPayloadLimit = 128;
const int kDetectBufferLimit = 0x300001;


// Gives the offset of the first unit whose header byte satisfies pred, or -1 for null data or no
// match. A zero before the start code is included: for 00 00 00 01 67 followed by more data the
// result is 0, not 1. The loop bound leaves at least one byte after the header byte.
template <typename Pred>
int FindUnit(const unsigned char* data, int len, Pred pred)
{
    if (!data)
        return -1;
    for (int i = 0; i < len - 4; ++i) {
        if (IsStartCode(data + i) && pred(data[i + 3]))
            return (i > 0 && data[i - 1] == 0) ? i - 1 : i;
    }
    return -1;
}

// What a unit (the bytes after 00 00 01) means for cutting: whether it can
// open a new picture, and whether it carries coded picture data.
struct UnitRole {
    bool opensPicture;
    bool isPicture;
};

// Header bytes after the start code needed to tell a unit's role; 0 for
// codings cut only at payload starts.
int RoleHeaderBytes(int encodeType)
{
    switch (encodeType) {
    case ES_ENCODE_H264: return 2;  // NAL header, first_mb_in_slice
    case ES_ENCODE_H265: return 3;  // two-byte NAL header, first_slice_segment_in_pic_flag
    case ES_ENCODE_MPEG2:
    case ES_ENCODE_MPEG4: return 1; // start code value
    default: return 0;
    }
}

// The caller must have RoleHeaderBytes(encodeType) bytes readable at h. The two answers are
// independent: an H.264 parameter set only opens a picture, a later slice is only picture data,
// and a first slice is both. first_mb_in_slice is Exp-Golomb coded, where 0 is the single bit 1,
// so testing the top bit of h[1] is enough; in H.265 the flag is itself the top bit of h[2].
UnitRole RoleOfUnit(int encodeType, const unsigned char* h)
{
    switch (encodeType) {
    case ES_ENCODE_H264: {
        const int t = h[0] & 0x1F;
        const bool slice = t == 1 || t == 5;
        // SEI, parameter sets and delimiters come before a picture's slices;
        // a slice opens one only when it starts at macroblock 0.
        return {(t >= 6 && t <= 9) || (slice && (h[1] & 0x80)), slice};
    }
    case ES_ENCODE_H265: {
        const int t = (h[0] >> 1) & 0x3F;
        const bool slice = t <= 9 || (t >= 16 && t <= 21);
        const bool prefix = (t >= 32 && t <= 35) || t == 39 || (t >= 41 && t <= 44) || (t >= 48 && t <= 55);
        return {prefix || (slice && (h[2] & 0x80)), slice};
    }
    case ES_ENCODE_MPEG2: // sequence header, group of pictures, picture header; slices 01-AF
        return {h[0] == 0xB3 || h[0] == 0xB8 || h[0] == 0x00, h[0] >= 0x01 && h[0] <= 0xAF};
    case ES_ENCODE_MPEG4: // sequence, group of VOPs, visual object, object and layer headers; the VOP
        return {h[0] == 0xB0 || h[0] == 0xB3 || h[0] == 0xB5 || h[0] == 0xB6 || h[0] <= 0x2F, h[0] == 0xB6};
    default: return {false, false};
    }
}

} // namespace

CCutFrames::CCutFrames()
{
    m_frame.Init(16384);
    m_detect.Init(16384);
}

CCutFrames::~CCutFrames() = default;

// Only bytes added to m_frame while m_nextCut is set extend the damaged range. An existing range
// keeps its start and gets a new end: damaged payloads at 0 to 100 and 200 to 300 give 0 to 300,
// so the whole payload between them is marked too.
bool CCutFrames::Append(CDynamicBuffer& buffer, const unsigned char* data, int len)
{
    const int from = buffer.Used();
    if (buffer.AppendBuffer(data, len, false) != SP_OK)
        return false;
    if (m_nextCut && &buffer == &m_frame) {
        m_cutFrom = m_cutTo >= 0 ? m_cutFrom : from;
        m_cutTo = buffer.Used();
    }
    return true;
}

// The factory is called with its namespace because this member has the same name and would hide
// it. A coding outside the list drops the present parser and gives false.
bool CCutFrames::CreateESParser()
{
    switch (m_encodeType) {
    case ES_ENCODE_MPEG4:
    case ES_ENCODE_H264:
    case ES_ENCODE_MPEG2:
    case ES_ENCODE_SVAC:
    case ES_ENCODE_H265: m_parser = StreamParser::CreateESParser(m_encodeType); break;
    default: m_parser.reset(); break;
    }
    return m_parser != nullptr;
}

bool CCutFrames::IsTotalFrame()
{
    if (!m_parser || m_frame.Used() <= 0)
        return false;
    return m_parser->IsFullFrame(m_frame.Data(), static_cast<unsigned int>(m_frame.Used()));
}

bool CCutFrames::IsNextFrameStart(const unsigned char* data, int len)
{
    if (!m_parser || !data || len <= 0)
        return false;
    if (m_parser->GetEncodeType() == ES_ENCODE_SVAC)
        return SVAC_IsStartWithNewFrame(data, len);
    return m_parser->IsNextFrame(data, static_cast<unsigned int>(len));
}

// The record points into m_frame and owns nothing, so it is usable only until the held bytes
// change; the listener therefore runs before anything is discarded. As the frame is the first
// length bytes, it touches the damaged range exactly when that range starts before length.
SP_FRAME_INFO CCutFrames::MakeRecord(int length)
{
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof(frame));
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.streamType = 11;
    frame.encodeType = GetEncodeType();
    frame.frameData = m_frame.Data();
    frame.frameBody = m_frame.Data();
    frame.frameDataLen = static_cast<uint32_t>(length);
    frame.frameBodyLen = frame.frameDataLen;
    frame.frameStatus = m_cutTo >= 0 && m_cutFrom < length ? SP_FRAME_STATUS_PACKET_LOST : SP_FRAME_STATUS_OK;
    return frame;
}

bool CCutFrames::CompleteFrame(int length, bool skipParse)
{
    SP_FRAME_INFO frame = MakeRecord(length);
    if (!skipParse && m_parser) {
        m_parser->Parse(frame.frameData, frame.frameDataLen, frame);
        frame.frameSubType = m_parser->GetFrameSubType(frame.frameData, frame.frameDataLen);
    }
    // Field bits build up across calls: 1 or 2 alone is one field and keeps the bytes held, while
    // 1 and 2 together make 3 and deliver. Zero, as when parsing is skipped, delivers at once. On
    // false m_whole stays set, so the next picture start tries again with a longer length.
    m_fieldBits |= frame.pictureStructure;
    if (m_fieldBits != 0 && m_fieldBits != 3)
        return false;
    frame.deinterlace = 2;
    if (m_listener)
        m_listener->OnFrame(&frame, nullptr);
    m_whole = false;
    m_fieldBits = 0;
    return true;
}

// Replaces the earlier pending stamp even when pts is null, so a stamp no frame took cannot drift
// on to a later payload.
void CCutFrames::SetPayloadPts(const unsigned long long* pts, int offset)
{
    m_pendingPtsValid = pts != nullptr;
    m_pendingPts = pts ? *pts : 0;
    m_pendingPtsOffset = offset;
}

void CCutFrames::BeginFrame(int at)
{
    // A start code can straddle two payloads. If the new payload begins at 500 but the picture at
    // 498, the picture belongs to the earlier packet: it gets no stamp from this one, which stays
    // pending for the next picture.
    m_framePtsValid = m_pendingPtsValid && m_pendingPtsOffset <= at;
    if (!m_framePtsValid)
        return;
    m_framePts = m_pendingPts;
    m_pendingPtsValid = false;
}

void CCutFrames::ResetHeld()
{
    m_frame.Clear();
    m_whole = false;
    m_fieldBits = 0;
    m_scanFrom = 0;
    m_cutTo = -1;
}

void CCutFrames::CutHeldFrames(bool skipParse)
{
    const int type = GetEncodeType();
    const int need = RoleHeaderBytes(type);
    if (need == 0)
        return;
    // Resuming at m_scanFrom avoids searching old bytes again, and a unit whose header is still
    // incomplete waits for the next payload.
    int i = m_scanFrom;
    while (i + 3 + need <= m_frame.Used()) {
        const unsigned char* buf = m_frame.Data();
        // A start code at i' has its 01 byte at i' + 2: memchr finds the next
        // candidate a word at a time instead of testing every position.
        const int last = m_frame.Used() - need - 1;  // the last 01 position whose unit header is held
        const void* one = std::memchr(buf + i + 2, 1, static_cast<size_t>(last - (i + 2) + 1));
        if (!one) {
            // The next search starts at i + 2, which is last + 1, the first position not yet
            // searched. With 100 bytes held and need 2, last is 97, i becomes 96 and the search
            // resumes at 98.
            i = last - 1;
            break;
        }
        i = static_cast<int>(static_cast<const unsigned char*>(one) - buf) - 2;
        if (!IsStartCode(buf + i)) {
            ++i;
            continue;
        }
        const UnitRole role = RoleOfUnit(type, buf + i + 3);
        // Without m_whole nothing is cut, which keeps parameter sets together with the slice that
        // follows them: in SPS, PPS, slice, delimiter the cut falls at the delimiter.
        if (role.opensPicture && m_whole) {
            // H.264 and H.265 write four-byte start codes in front of a
            // picture's first unit; in MPEG video a zero there is stuffing
            // that ends the picture before.
            const bool fourByte = type == ES_ENCODE_H264 || type == ES_ENCODE_H265;
            const int cut = (fourByte && i > 0 && buf[i - 1] == 0) ? i - 1 : i;
            // Delivery comes first, while m_framePts still belongs to the finished frame and its
            // bytes are in place. Then the front is discarded, the offsets are moved, and only
            // then does the new frame look for its stamp.
            if (CompleteFrame(cut, skipParse)) {
                m_frame.DiscardFront(cut);
                // The damaged range is moved with the bytes: 200 to 600 with a cut at 500 becomes
                // 0 to 100. A range that ended at or before the cut left with the delivered frame.
                if (m_cutTo > cut) {
                    m_cutFrom = m_cutFrom > cut ? m_cutFrom - cut : 0;
                    m_cutTo -= cut;
                } else {
                    m_cutTo = -1;
                }
                i -= cut;
                m_pendingPtsOffset -= cut;
                BeginFrame(0);
            } else if (m_pendingPtsValid && m_pendingPtsOffset <= cut) {
                // A second field waits with the first: its packet's stamp
                // must not pass on to the picture after it.
                m_pendingPtsValid = false;
            }
        }
        // Set after the cut test, because CompleteFrame clears m_whole and this unit already
        // belongs to the new frame. Set earlier, a picture's first slice would cut off its own
        // parameter sets.
        if (role.isPicture)
            m_whole = true;
        i += 3;
    }
    m_scanFrom = i;
}

int CCutFrames::InsertVideoPayload(SP_PES_PAYLOAD_INFO& info, const unsigned long long* pts)
{
    const unsigned char* data = info.data;
    const int len = static_cast<int>(info.length);
    if (!data || len <= 0)
        return SP_OK;
    const bool skipParse = info.skipParse != 0;
    if (m_parser && m_encodeType <= 36) {
        if (RoleHeaderBytes(GetEncodeType()) == 0) {
            // Codings without a cut table: a picture starts only with a payload.
            if (!m_whole)
                m_whole = IsTotalFrame();
            // This test must come before the append, so that m_frame holds only the old picture.
            // When CompleteFrame is still waiting for a second field, nothing is reset and the
            // payload joins the held bytes.
            if (m_whole && IsNextFrameStart(data, len) && m_frame.Used() > 0 &&
                CompleteFrame(m_frame.Used(), skipParse))
                ResetHeld();
        }
        const int at = m_frame.Used();
        if (!Append(m_frame, data, len))
            return SP_ERR_NO_MEMORY;
        SetPayloadPts(pts, at);
        if (at == 0)
            BeginFrame(0);
        CutHeldFrames(skipParse);
        return SP_OK;
    }
    // These codings are assembled by flags alone. A payload without bit 0x80 is ignored, a clear
    // bit 2 starts a new record, and a clear bit 1 delivers it: 0x80 is a record in one payload,
    // while 0x81, 0x83, 0x82 are a first, middle and last part.
    if (m_encodeType >= 37) {
        if (!(info.flags & 0x80))
            return SP_OK;
        if (!(info.flags & 2)) {
            m_frame.Clear();
            m_cutTo = -1;
            m_whole = false;
            SetPayloadPts(pts, 0);
            BeginFrame(0);
        }
        if (!Append(m_frame, data, len))
            return SP_ERR_NO_MEMORY;
        if (!(info.flags & 1) && m_frame.Used() > 0) {
            SP_FRAME_INFO frame = MakeRecord(m_frame.Used());
            frame.encodeType = m_encodeType;
            frame.frameSubType = 0;
            frame.deinterlace = 0;
            if (m_listener)
                m_listener->OnFrame(&frame, nullptr);
        }
        return SP_OK;
    }
    if (m_encodeType >= 1) {
        if (!CreateESParser())
            return SP_ERR_NO_MEMORY;
        if (!Append(m_frame, data, len))
            return SP_ERR_NO_MEMORY;
    } else {
        if (!DetectEncodeType(data, len))
            return SP_OK;
        if (!CreateESParser())
            return SP_ERR_NO_MEMORY;
    }
    // The first frame: what detection kept, then this payload.
    SetPayloadPts(pts, 0);
    // Offset 0 gives this payload's stamp to the first frame even when bytes kept by detection lie
    // ahead of it. The scan then covers both, as this payload may already hold several pictures.
    BeginFrame(0);
    CutHeldFrames(skipParse);
    return SP_OK;
}

// Returns the coding once the evidence is enough, otherwise 0. The three out values gather only
// this payload's units, while the decisions also count the sets kept from earlier payloads. MPEG
// start code values decide at once; the others need a full set of unit types, and the first set to
// fill wins.
int CCutFrames::DetectValidTag(const unsigned char* data, int len, uint8_t& svac, uint8_t& h264, uint8_t& h265)
{
    for (int i = 0; i + 3 < len; ++i) {
        if (!IsStartCode(data + i))
            continue;
        const unsigned char b = data[i + 3];
        if (b == 0xB3 || b == 0xB5 || b == 0xB8)
            return ES_ENCODE_MPEG2;
        if (b == 0xB0 || b == 0xB6)
            return ES_ENCODE_MPEG4;
        if (b >= 0x80)
            return 0;
        const int svacType = (b >> 2) & 0x0F;
        if (svacType == 2 || svacType == 4)
            svac |= 4;
        else if (svacType == 7)
            svac |= 1;
        else if (svacType == 8)
            svac |= 2;
        if ((svac | m_svacSet) == 7)
            return ES_ENCODE_SVAC;
        const int t = b & 0x1F;
        const int r = b & 0x60;
        // Leaves out H.264 headers whose nal_ref_idc does not suit the type: it must be zero for
        // types 6 and 9 to 12, and nonzero for 5, 7 and 8. Thus 0x67, 0x68 and 0x65 set bits 1, 2
        // and 4 and reach 7, while 0x07 counts for nothing.
        const bool passed = (r != 0 && (t == 6 || (t >= 9 && t <= 12))) || (r == 0 && (t == 5 || t == 7 || t == 8 || t == 13));
        if (!passed) {
            if (t == 5)
                h264 |= 4;
            else if (t == 7)
                h264 |= 1;
            else if (t == 8)
                h264 |= 2;
        }
        if ((h264 | m_h264Set) == 7)
            return ES_ENCODE_H264;
        const int h = (b >> 1) & 0x3F;
        if (h == 32)
            h265 |= 1;
        else if (h == 33)
            h265 |= 2;
        else if (h == 34)
            h265 |= 4;
        else if (h >= 16 && h <= 21)
            h265 |= 8;
        else if (h == 39 || h == 40)
            h265 |= 16;
        // Bit 16 is masked out, so SEI units do not matter here. Headers 0x40, 0x42, 0x44 and 0x26
        // are types 32, 33, 34 and 19 and fill the four needed bits.
        if (((h265 | m_h265Set) & 0x0F) == 0x0F)
            return ES_ENCODE_H265;
    }
    return 0;
}

bool CCutFrames::DetectEncodeType(const unsigned char* data, int len)
{
    uint8_t svac = 0;
    uint8_t h264 = 0;
    uint8_t h265 = 0;
    const int type = DetectValidTag(data, len, svac, h264, h265);
    if (type == 0) {
        // Short payloads are kept because parameter sets may arrive in packets of their own. An
        // undecided payload that is too long, or finds the buffer full, drops the kept bytes
        // together with their bits, so the bits never describe bytes that are gone.
        if (len <= kDetectPayloadLimit && m_detect.Used() < kDetectBufferLimit) {
            Append(m_detect, data, len);
            m_svacSet |= svac;
            m_h264Set |= h264;
            m_h265Set |= h265;
        } else {
            m_detect.Clear();
            m_svacSet = m_h264Set = m_h265Set = 0;
        }
        return false;
    }
    m_encodeType = type;
    bool ok = true;
    if (type == ES_ENCODE_MPEG2 || type == ES_ENCODE_MPEG4) {
        ok = Append(m_frame, data, len);
    } else {
        // When this payload alone holds the full set, the kept bytes are not needed. Otherwise
        // part of the evidence lies in m_detect, and those bytes go in front, starting at the
        // first parameter set or similar leading unit.
        const bool own = (type == ES_ENCODE_H264 && h264 == 7) || (type == ES_ENCODE_SVAC && svac == 7) ||
                         (type == ES_ENCODE_H265 && (h265 & 0x0F) == 0x0F);
        if (own) {
            ok = Append(m_frame, data, len);
        } else {
            const int at = FindIFrame(m_detect.Data(), m_detect.Used(), type);
            if (at < 0)
                return false;
            ok = Append(m_frame, m_detect.Data() + at, m_detect.Used() - at) && Append(m_frame, data, len);
        }
    }
    if (!ok)
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Dynamic Buffer append buffer error.\n");
    return true;
}

int CCutFrames::FindIFrame(const unsigned char* data, int len, int type)
{
    switch (type) {
    case ES_ENCODE_H264: return H264_FindIFrame(data, len);
    case ES_ENCODE_H265: return H265_FindIFrame(data, len);
    case ES_ENCODE_SVAC: return SVAC_FindIFrame(data, len);
    default: return -1;
    }
}

// Matches a parameter set or delimiter rather than the slice, so the bytes taken from there
// include what a decoder needs before the picture.
int CCutFrames::H264_FindIFrame(const unsigned char* data, int len)
{
    return FindUnit(data, len, [](unsigned char b) {
        const int t = b & 0x1F;
        return t == 7 || t == 8 || t == 9;
    });
}

int CCutFrames::H265_FindIFrame(const unsigned char* data, int len)
{
    return FindUnit(data, len, [](unsigned char b) {
        const int t = (b >> 1) & 0x3F;
        return t >= 32 && t <= 35;
    });
}

int CCutFrames::SVAC_FindIFrame(const unsigned char* data, int len)
{
    return FindUnit(data, len, [](unsigned char b) {
        const int t = (b >> 2) & 0x0F;
        return t == 7 || t == 8;
    });
}

// Looks only at the very start of the data, which must be a three or four byte start code; a
// picture beginning later in the payload is not noticed. A header byte with its top bit set is
// refused.
bool CCutFrames::SVAC_IsStartWithNewFrame(const unsigned char* data, int len)
{
    if (!data || len < 5)
        return false;
    int header;
    if (data[0] == 0 && data[1] == 0 && data[2] == 1)
        header = 3;
    else if (data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 1)
        header = 4;
    else
        return false;
    if (header >= len || (data[header] & 0x80))
        return false;
    const int t = (data[header] >> 2) & 0x0F;
    return (t >= 1 && t <= 5) || t == 7 || t == 8;
}

// Delivers whatever is held, even a lone field or an unfinished picture, and parses it whenever a
// parser exists. The parser and the coding stay, so later payloads continue without new detection.
int CCutFrames::FlushBuffer()
{
    if (m_frame.Used() <= 0)
        return SP_OK;
    SP_FRAME_INFO frame = MakeRecord(m_frame.Used());
    frame.deinterlace = 2;
    if (m_parser) {
        m_parser->Parse(frame.frameData, frame.frameDataLen, frame);
        frame.frameSubType = m_parser->GetFrameSubType(frame.frameData, frame.frameDataLen);
    }
    if (m_listener)
        m_listener->OnFrame(&frame, nullptr);
    ResetHeld();
    // A stamp still waiting belongs to the bytes just delivered and must not reach the first frame
    // after the flush.
    m_pendingPtsValid = false;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor

#undef ES_LOG_SOURCE
