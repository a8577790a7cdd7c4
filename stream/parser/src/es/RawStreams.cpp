#include "RawStreams.h"

#include "ESLog.h"

#include "SPConvert.h"
#include "SPErrors.h"

namespace Velkor {
namespace StreamParser {

namespace {

// Keeps the bytes from `from` for the next pass; with no frame start the
// last four bytes (a start code may be cut by the push border).
// A pending picture larger than this is dropped, so a stream that never
// ends its picture cannot grow the window without bound.

// Runs a pass over the held data followed by `tail`, which starts a unit
// that ends the pending picture.
int FlushWith(IStreamAnalzyer* parser, CLogicData* window, IFrameCallBack* callback, const unsigned char* tail,
              int length)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    if (window->JoinData(tail, length) == SP_OK)
        parser->ParseData(window, callback);
    return SP_OK;
}

// Notes where a search for the end of the frame at start stopped: every
// start code before the window's last three bytes (and from `from` on) has
// been read.
void StopEndSearch(CFrameEndSearch& search, CLogicData* window, int start, int from, bool note = false)
{
    const int stop = window->Size() - 3;
    search.StopAt(window, start, stop > from ? stop : from, note);
}

} // namespace

// ---- H.265 ----

bool CRawH265Stream::CheckFrameID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    m_spare = value;
    return v == 1 || (v >> 8) == 1;
}

bool CRawH265Stream::BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& /*ext*/)
{
    unsigned char* bytes = data->GetData(start, static_cast<int>(frame.frameDataLen));
    if (!bytes)
        return false;
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.encodeType = ES_ENCODE_H265;
    frame.streamType = 23;
    frame.deinterlace = 2;
    frame.frameSeq = static_cast<int32_t>(m_helper.NextVideoSeq());
    frame.frameBodyLen = frame.frameDataLen;
    frame.frameData = bytes;
    frame.frameBody = bytes;
    m_es.Parse(bytes, frame.frameDataLen, frame);
    m_helper.fillPFrameByKeyFrameInfo(frame);
    return true;
}

int CRawStartCodeScan::Begin(int size)
{
    return resume < size ? resume : size;
}

int CRawStartCodeScan::End(CLogicData* window, int stop, int& frameStart, std::initializer_list<int*> positions)
{
    const int size = window->Size();
    if (frameStart >= 0 && size - frameStart > kMaxPendingPicture) {
        ES_LOG(2, "Src/StreamAnalzyer/RawStream", "[%s:%d] tid:%d, picture over %d bytes dropped\n",
               kMaxPendingPicture);
        frameStart = -1;
        dropped = true;
    }
    // Bytes from here on are scanned again at the next push: the last three
    // may begin a start code, and a code found without its unit header
    // waits for it. Codes already handled are not found again.
    int next = stop - 3 > lastEnd + 1 ? stop - 3 : lastEnd + 1;
    int from = frameStart >= 0 ? frameStart : (size > 4 ? size - 4 : 0);
    // A start code that waits for its unit header is kept whole, before
    // the first picture too.
    if (frameStart < 0 && next >= 0 && next < from)
        from = next;
    if (next < from)
        next = from;
    const int rc = window->KeepFrom(from);
    resume = next - from;
    lastEnd -= from;
    for (int* position : positions)
        *position -= from;
    if (frameStart >= 0)
        frameStart -= from;
    return rc;
}

int CRawH265Stream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    DoInit();
    const int size = window->Size();
    // Bytes before `floor` were scanned already (or precede the last code
    // handled): a code must begin at or after it.
    int floor = m_scan.Begin(size);
    int stop = size;
    if (m_scan.TakeDropped())
        m_sliceSeen = false;
    for (int prefix = window->FindStartCode(floor); prefix >= 0; prefix = window->FindStartCode(floor)) {
        const int header = prefix + 3;
        // The zero in front of 00 00 01 makes it a 4-byte code, unless that
        // zero ends the last code handled; whether an earlier push already
        // scanned it does not matter.
        const int code =
            prefix > 0 && prefix - 1 > m_scan.lastEnd && window->GetByte(prefix - 1) == 0 ? prefix - 1 : prefix;
        // The unit header and the first slice header byte decide; wait
        // for them when the push ends before.
        if (header + 2 >= size) {
            stop = code + 3;
            break;
        }
        floor = code + 4;
        m_scan.lastEnd = code + 3;
        if (m_frameStart < 0)
            m_frameStart = code;
        const unsigned char type = (window->GetByte(header) >> 1) & 0x3F;
        if (CH265ESParser::IsH265VlcSlice(type)) {
            if (m_sliceSeen && (window->GetByte(header + 2) & 0x80)) {
                DeliverRange(window, m_frameStart, code, SP_FRAME_STATUS_OK);
                m_frameStart = code;
            }
            m_sliceSeen = true;
        } else if (type >= 32 && type <= 34 && m_sliceSeen) {
            DeliverRange(window, m_frameStart, code, SP_FRAME_STATUS_OK);
            m_frameStart = code;
            m_sliceSeen = false;
        }
    }
    OnOneParseOver();
    return m_scan.End(window, stop, m_frameStart, {});
}

int CRawH265Stream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    // A video parameter set ends the pending picture when it holds a slice.
    static const unsigned char kTail[8] = {0, 0, 0, 1, 0x40, 0x01, 0x0C, 0x01};
    return FlushWith(this, window, callback, kTail, sizeof(kTail));
}

// ---- SVAC ----

int CRawSvacStream::GetNalType(CLogicData* window, int position)
{
    if (!window)
        return 0;
    const int size = window->Size();
    for (int i = position < 0 ? 0 : position; i + 1 < size; ++i) {
        if (window->GetByte(i) == 1)
            return window->GetByte(i + 1);
    }
    return 0;
}

bool CRawSvacStream::BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& /*ext*/)
{
    unsigned char* bytes = data->GetData(start, static_cast<int>(frame.frameDataLen));
    if (!bytes)
        return false;
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.encodeType = ES_ENCODE_SVAC;
    frame.streamType = 26;
    frame.deinterlace = 2;
    frame.frameBodyLen = frame.frameDataLen;
    frame.frameData = bytes;
    frame.frameBody = bytes;
    frame.frameSeq = static_cast<int32_t>(m_helper.NextVideoSeq());
    frame.frameSubType = m_subType;
    frame.width = m_sps.width;
    frame.height = m_sps.height;
    frame.frameRate = m_sps.frameRate;
    return true;
}

void CRawSvacStream::DeliverPending(CLogicData* window, int end)
{
    // Units between pictures (sequence headers and the like) stay in front
    // of the next picture.
    if (m_count > 0) {
        DeliverRange(window, m_frameStart, end, SP_FRAME_STATUS_OK);
        m_frameStart = end;
    }
    m_count = 0;
    m_structure = 0;
    m_subType = -1;
}

void CRawSvacStream::OnSlice(CLogicData* window, int end)
{
    const int length = end - m_prevStart;
    const int fetch = length < 260 ? length : 260;
    unsigned char* unit = window->GetData(m_prevStart, fetch);
    if (!unit)
        return;
    svacSlice slice{-1, 0, 0, 0, 0};
    m_es.ParseSlice(unit, static_cast<unsigned int>(fetch), slice);
    if (slice.firstValue != 0)
        return;
    if (m_count == 0) {
        m_count = 1;
        m_structure |= slice.picStructure;
        m_subType = slice.frameSubType;
    } else if (m_structure == 3 || m_structure == 2 || m_structure == slice.picStructure) {
        DeliverRange(window, m_frameStart, m_prevStart,
                     m_structure == 3 ? SP_FRAME_STATUS_OK : SP_FRAME_STATUS_TRAILER_LENGTH);
        m_count = 1;
        m_structure = slice.picStructure;
        m_subType = slice.frameSubType;
        m_frameStart = m_prevStart;
    } else if (m_structure == 1) {
        m_count += 1;
        m_structure = slice.picStructure | 1;
    }
}

int CRawSvacStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    DoInit();
    const int size = window->Size();
    uint32_t value = 0xFFFFFFFF;
    int i = m_scan.Begin(size);
    if (m_scan.TakeDropped()) {
        m_count = 0;
        m_structure = 0;
    }
    for (; i < size; ++i) {
        value = (value << 8) | window->GetByte(i);
        int code;
        if (value == 1)
            code = i - 3;
        else if ((value & 0x00FFFFFF) == 1)
            code = i - 2;
        else
            continue;
        if (i + 1 >= size)
            break;
        const int type = (window->GetByte(i + 1) >> 2) & 0x0F;
        value = 0xFFFFFFFF;
        m_scan.lastEnd = i;
        if (m_frameStart < 0) {
            m_frameStart = code;
            m_prevStart = code;
            m_prevType = type;
            continue;
        }
        if (m_prevType >= 1 && m_prevType <= 4) {
            OnSlice(window, code);
        } else if (m_prevType == 7) {
            DeliverPending(window, m_prevStart);
            const int length = code - m_prevStart;
            const int fetch = length < 260 ? length : 260;
            unsigned char* unit = window->GetData(m_prevStart, fetch);
            if (!unit)
                break;
            svacSPS sps{0, 0, 0, 0};
            m_es.ParseSPS(unit, static_cast<unsigned int>(fetch), sps);
            m_sps = sps;
        } else {
            DeliverPending(window, m_prevStart);
        }
        m_prevStart = code;
        m_prevType = type;
    }
    OnOneParseOver();
    return m_scan.End(window, i, m_frameStart, {&m_prevStart});
}

int CRawSvacStream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    // Two sequence-header start codes: the first closes the last slice,
    // the second delivers the picture it belongs to.
    static const unsigned char kTail[10] = {0, 0, 0, 1, 0x1C, 0, 0, 0, 1, 0x1C};
    return FlushWith(this, window, callback, kTail, sizeof(kTail));
}

// ---- MPEG-2 ----

bool CRawMPEG2Stream::CheckFrameID(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    return v == 0x100 || v == 0x1B3 || v == 0x1B8;
}

bool CRawMPEG2Stream::BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& /*ext*/)
{
    const int size = data->Size();
    if (size - start < 100)
        return false;
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.frameSubType = 0;
    frame.encodeType = ES_ENCODE_MPEG2;
    bool picturePassed = false;
    const int resumed = m_endSearch.ResumeAt(data, start, &picturePassed);
    const int from = resumed >= 0 ? resumed : start;
    for (int code = data->FindStartCode(from); code >= 0; code = data->FindStartCode(code + 1)) {
        const uint32_t value = 0x100u | data->GetByte(code + 3);
        if (!CheckFrameID(static_cast<int>(value)))
            continue;
        if (picturePassed) {
            const int length = code - start;
            unsigned char* bytes = data->GetData(start, length);
            if (!bytes)
                return false;
            frame.frameDataLen = static_cast<uint32_t>(length);
            frame.frameBodyLen = frame.frameDataLen;
            frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
            frame.deinterlace = 2;
            frame.streamType = 25;
            frame.frameData = bytes;
            frame.frameBody = bytes;
            if (m_es.Parse(bytes, frame.frameDataLen, frame) != 0)
                frame.frameStatus = SP_FRAME_STATUS_ES_REJECTED;
            fillPFrameByKeyFrameInfo(frame);
            m_endSearch.Done();
            return true;
        }
        if (value == 0x100)
            picturePassed = true;
    }
    StopEndSearch(m_endSearch, data, start, from, picturePassed);
    return false;
}

int CRawMPEG2Stream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    // A picture ends only at the next border code: a sequence header closes
    // the last one.
    static const unsigned char kTail[4] = {0, 0, 1, 0xB3};
    return FlushWith(this, window, callback, kTail, sizeof(kTail));
}

// ---- MPEG-4 part 2 ----

namespace {

bool IsMpeg4FrameCode(uint32_t v) { return v == 0x100 || v == 0x101 || v == 0x1B0 || v == 0x1B6 || v == 0x1F0; }

} // namespace

bool CRawMPEG4Stream::CheckFrameID(int value)
{
    if (!IsMpeg4FrameCode(static_cast<uint32_t>(value)))
        return false;
    CStreamParseBase::m_spare = value;
    return true;
}

bool CRawMPEG4Stream::IsBorderID(int value) { return IsMpeg4FrameCode(static_cast<uint32_t>(value)); }

bool CRawMPEG4Stream::BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& /*ext*/)
{
    if (static_cast<uint32_t>(CStreamParseBase::m_spare) == 0x1F0)
        return BuildAudioFrame(data, start, frame);
    return BuildVideoFrame(data, start, frame);
}

bool CRawMPEG4Stream::BuildVideoFrame(CLogicData* data, int start, SP_FRAME_INFO& frame)
{
    const int size = data->Size();
    if (size - start < 100)
        return false;
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.frameSubType = 0;
    frame.encodeType = ES_ENCODE_MPEG4;
    unsigned char* head = data->GetData(start, 100);
    if (head && m_es.Parse(head, 100, frame) == 0) {
        m_width = frame.width;
        m_height = frame.height;
    }
    bool layout = false;
    bool vopPassed = false;
    uint32_t value = 0xFFFFFFFF;
    // The headers are read byte by byte up to the VOP (or 100 bytes); after
    // that only border codes matter, found from `borders` on. The first byte
    // after a skipped header is where a code may begin again.
    int borders = -1;
    int floor = start;
    for (int p = start; p < size; ++p) {
        if (vopPassed || p - start >= 100) {
            borders = p - 3 > floor ? p - 3 : floor;
            break;
        }
        value = (value << 8) | data->GetByte(p);
        if ((value >> 8) != 1)
            continue;
        const uint32_t id = value & 0xFF;
        if (id == 0x20) {
            const unsigned char* block = data->GetData(p + 1, 11);
            if (block)
                CMPEG4ESParser::ParseBlock20(block, frame, layout);
        } else if (id == 0xB2 && !layout) {
            if (p + 7 >= size)
                return false;
            const int rate = data->GetByte(p + 7);
            frame.frameRate = (rate >= 1 && rate <= 100) ? rate : (rate == 255 ? 1 : 25);
            p += 7;
            value = 0xFFFFFFFF;
            floor = p + 1;
        } else if (id == 0xB3) {
            const unsigned char* code3 = data->GetData(p + 1, 3);
            if (!code3)
                return false;
            const uint32_t bits = (static_cast<uint32_t>(code3[0]) << 16) | (code3[1] << 8) | code3[2];
            frame.frameTime.hour = static_cast<int32_t>(bits >> 19);
            frame.frameTime.minute = static_cast<int32_t>((bits >> 13) & 0x3F);
            frame.frameTime.second = static_cast<int32_t>((bits >> 6) & 0x3F);
            frame.timeStamp = static_cast<int32_t>(CSPConvert::SPTimeToTimeStamp(frame.frameTime));
            p += 3;
            value = 0xFFFFFFFF;
            floor = p + 1;
        } else if (id == 0xB6) {
            const int type = data->GetByte(p + 1) >> 6;
            frame.frameSubType = type == 0 ? 0 : (type == 2 ? 2 : 1);
            vopPassed = true;
            p += 2;
            value = 0xFFFFFFFF;
            floor = p + 1;
        }
    }
    if (borders < 0)
        return false;
    const int resumed = m_endSearch.ResumeAt(data, start);
    if (resumed > borders)
        borders = resumed;
    for (int code = data->FindStartCode(borders); code >= 0; code = data->FindStartCode(code + 1)) {
        if (code <= start || !IsBorderID(static_cast<int>(0x100u | data->GetByte(code + 3))))
            continue;
        const int length = code - start;
        unsigned char* bytes = data->GetData(start, length);
        if (!bytes)
            return false;
        frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
        frame.frameDataLen = static_cast<uint32_t>(length);
        frame.frameBodyLen = frame.frameDataLen;
        frame.deinterlace = 2;
        frame.width = m_width;
        frame.height = m_height;
        frame.streamType = 21;
        frame.frameData = bytes;
        frame.frameBody = bytes;
        fillPFrameByKeyFrameInfo(frame);
        m_endSearch.Done();
        return true;
    }
    StopEndSearch(m_endSearch, data, start, borders);
    return false;
}

bool CRawMPEG4Stream::BuildAudioFrameWithHeader(CLogicData* data, int start, SP_FRAME_INFO& frame, int headerLength)
{
    static const int kRates[14] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000, 96000, 128000, 192000, 64000};
    const unsigned char* head = data->GetData(start, 8);
    if (!head)
        return false;
    const int n = ReadLE16(head + 6);
    if (data->Size() - start < n + headerLength + 4)
        return false;
    unsigned char* bytes = data->GetData(start, n + headerLength);
    if (!bytes)
        return false;
    frame.frameType = SP_FRAME_TYPE_AUDIO;
    frame.streamType = 6;
    frame.frameBodyLen = static_cast<uint32_t>(n);
    frame.frameDataLen = static_cast<uint32_t>(n + headerLength);
    frame.frameData = bytes;
    frame.frameBody = bytes + headerLength;
    frame.encodeType = bytes[4];
    frame.channels = 1;
    frame.bitsPerSample = (bytes[4] == 7 || bytes[4] == 48) ? 8 : 16;
    // Unknown rate indexes are read as 8000 (the caller's bytes are not
    // rewritten).
    const int index = bytes[5];
    frame.samplesPerSec = index <= 13 ? kRates[index] : 8000;
    return true;
}

bool CRawMPEG4Stream::BuildAudioFrame(CLogicData* data, int start, SP_FRAME_INFO& frame)
{
    return BuildAudioFrameWithHeader(data, start, frame, 8);
}

bool CRawMPEG4StreamEx::BuildAudioFrame(CLogicData* data, int start, SP_FRAME_INFO& frame)
{
    return BuildAudioFrameWithHeader(data, start, frame, 16);
}

bool CRawMPEG4Stream::FrameLengthVerify(CLogicData* data, int start, int length)
{
    const unsigned char* next = data->GetData(start + length, 4);
    return next && IsBorderID(static_cast<int>(ReadBE32(next)));
}

void CRawMPEG4Stream::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    // Sound is numbered as it goes out: a frame whose length check failed is
    // built again at every push until the border that ends it has come.
    if (frame->frameType == SP_FRAME_TYPE_AUDIO)
        frame->frameSeq = static_cast<int32_t>(NextAudioSeq());
    CStreamParseBase::DoCallBack(frame, ext);
}

void CRawMPEG4Stream::FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& /*ext*/)
{
    if (frame.frameType != SP_FRAME_TYPE_AUDIO)
        return;
    if (!FrameLengthVerify(data, start, static_cast<int>(frame.frameDataLen))) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        frame.frameDataLen = 4;
    }
}

int CRawMPEG4Stream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    static const unsigned char kTail[4] = {0, 0, 1, 0xF0};
    return FlushWith(this, window, callback, kTail, sizeof(kTail));
}

} // namespace StreamParser
} // namespace Velkor
