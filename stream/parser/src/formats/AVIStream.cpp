#include "AVIStream.h"

#include "es/AudioParser.h"

#include "../SPConvert.h"
#include "../SPErrors.h"
#include "../SPLog.h"
#include "MP4SampleTables.h"
#include "MP4StsdBox.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

constexpr uint32_t Fcc(char a, char b, char c, char d) { return Mp4Tag(a, b, c, d); }

// Chunks larger than this are not waited for: they are measured by the next
// known identifier instead, so a damaged size cannot make the window grow
// without end.
const uint32_t kMaxChunk = 32u * 1024 * 1024;

bool IsDataId(uint32_t v, int* frameType, int* subType)
{
    const unsigned char d0 = static_cast<unsigned char>(v >> 24);
    const unsigned char d1 = static_cast<unsigned char>(v >> 16);
    if (!std::isdigit(d0) || !std::isdigit(d1))
        return false;
    const uint32_t suffix = v & 0xFFFF;
    if (suffix == ('w' << 8 | 'b')) {
        if (frameType)
            *frameType = SP_FRAME_TYPE_AUDIO;
        return true;
    }
    if (suffix == ('d' << 8 | 'c') || suffix == ('d' << 8 | 'b')) {
        if (frameType)
            *frameType = SP_FRAME_TYPE_VIDEO;
        if (subType)
            *subType = suffix == ('d' << 8 | 'c') ? 1 : 0;
        return true;
    }
    return false;
}

const struct {
    int tag;
    int encodeType;
} AviCodecIDMap[] = {{1, 16}, {2, 13}, {6, 14}, {7, 22}, {0x14, 25}, {0x55, 33}, {0x40, 11}, {0x44, 8}, {0xFF, 26}, {0x50, 31}};

} // namespace

// ---- audio durations ----

int CCalculateTime::CalMPEGSampleBit(int versionBits, int layerBits)
{
    if (versionBits == 3)
        return layerBits == 3 ? 384 : (layerBits == 2 || layerBits == 1) ? 1152 : 0;
    if (versionBits == 2 || versionBits == 0)
        return layerBits == 3 ? 384 : layerBits == 2 ? 1152 : layerBits == 1 ? 576 : 0;
    return 0;
}

int CCalculateTime::GetMPEGBitRateByIndex(int version, int layer, int index)
{
    static const int kMpeg1[15] = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    static const int kMpeg2[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    (void)layer; // only Layer II rates are known
    if (index < 1 || index > 14)
        return 0;
    if (version == 1)
        return kMpeg1[index];
    if (version == 2 || version == 25)
        return kMpeg2[index];
    return 0;
}

int CCalculateTime::GetAACFrameNum(const unsigned char* data, uint32_t length)
{
    int count = 0;
    uint32_t pos = 0;
    while (data && pos + 7 <= length && data[pos] == 0xFF && data[pos + 1] == 0xF1) {
        const uint32_t frameLength = ((data[pos + 3] & 3u) << 11) | (data[pos + 4] << 3) | (data[pos + 5] >> 5);
        ++count;
        // A length shorter than the header would not move the count on.
        if (frameLength < 7)
            break;
        pos += frameLength;
    }
    return count;
}

int CCalculateTime::GetMP2FrameNum(const unsigned char* data, uint32_t length, int samplesPerSecond)
{
    if (!data || samplesPerSecond <= 0)
        return 0;
    int count = 0;
    int version = 1;
    int layer = 2;
    uint32_t pos = 0;
    while (pos + 3 <= length && data[pos] == 0xFF && data[pos + 1] >= 0xE0) {
        const int versionBits = (data[pos + 1] >> 3) & 3;
        if (versionBits == 3)
            version = 1;
        else if (versionBits == 2)
            version = 2;
        else if (versionBits == 0)
            version = 25;
        const int layerBits = (data[pos + 1] >> 1) & 3;
        if (layerBits != 0)
            layer = layerBits;
        const int rate = GetMPEGBitRateByIndex(version, layer, data[pos + 2] >> 4);
        const uint32_t frameLength =
            static_cast<uint32_t>(144LL * rate * 1000 / samplesPerSecond) + ((data[pos + 2] >> 1) & 1);
        ++count;
        if (frameLength < 4)
            break;
        pos += frameLength;
    }
    return count;
}

namespace {

// A clock in milliseconds as a frame's time stamp. The file's rates set the
// step (a frame period of 2^32 - 1 us, a sample rate of 1 Hz), so the clock
// can pass what the field holds: it stays at the end instead of taking a
// value the conversion does not define.
int32_t ClockStamp(double ms)
{
    return static_cast<int32_t>(ms < 0 ? 0 : ms > INT32_MAX ? INT32_MAX : ms);
}

} // namespace

double CCalculateTime::GetAudioDuration(const SP_FRAME_INFO* frame)
{
    if (!frame || frame->samplesPerSec <= 0)
        return 0;
    const double sps = frame->samplesPerSec;
    switch (frame->encodeType) {
    case 7:
    case 14:
    case 22: return frame->frameBodyLen * 1000.0 / sps;
    case 16: return frame->frameBodyLen * 1000.0 / (2 * sps);
    case 26: return GetAACFrameNum(frame->frameBody, frame->frameBodyLen) * 1024000.0 / sps;
    case 31: {
        if (!frame->frameBody || frame->frameBodyLen < 2)
            return 0;
        const unsigned char b = frame->frameBody[1];
        return CalMPEGSampleBit((b >> 3) & 3, (b >> 1) & 3) *
               GetMP2FrameNum(frame->frameBody, frame->frameBodyLen, frame->samplesPerSec) * 1000.0 / sps;
    }
    case 33: return CAudioParser::MpegAudioSamples(frame->frameBody, frame->frameBodyLen) * 1000.0 / sps;
    default: return 0;
    }
}

// ---- identifiers ----

bool CAVIStream::CheckFrameID(int window)
{
    const uint32_t v = static_cast<uint32_t>(window);
    if (v == Fcc('i', 'd', 'x', '1') && m_openDml == 0) {
        m_end = true;
        return false;
    }
    int frameType = 0;
    int subType = m_frameSubType;
    if (!IsDataId(v, &frameType, &subType))
        return false;
    m_frameType = frameType;
    m_frameSubType = subType;
    return true;
}

bool CAVIStream::IsBorderID(int window)
{
    const uint32_t v = static_cast<uint32_t>(window);
    if (v == Fcc('J', 'U', 'N', 'K') || v == Fcc('i', 'x', '0', '0') || v == Fcc('i', 'x', '0', '1'))
        return true;
    if (v == Fcc('i', 'd', 'x', '1')) {
        if (m_openDml == 0)
            m_end = true;
        return true;
    }
    return IsDataId(v, nullptr, nullptr);
}

int CAVIStream::GetVideoEncodeType(uint32_t code)
{
    unsigned char c[4] = {static_cast<unsigned char>(code >> 24), static_cast<unsigned char>(code >> 16),
                          static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)};
    CSPConvert::ToUpper(c, 4);
    const uint32_t u = ReadBE32(c);
    static const struct {
        const char* code;
        int type;
    } table[] = {{"XVID", 1}, {"DIVX", 1}, {"FMP4", 1}, {"M4S2", 1}, {"N264", 1}, {"H264", 2}, {"X264", 2},
                 {"AVC1", 2}, {"MJPG", 3}, {"JPEG", 3}, {"MJP2", 6}, {"MP43", 39}, {"DIV3", 39}, {"MP42", 38},
                 {"WMV1", 40}, {"WMV2", 41}, {"HEV1", 12}, {"HVC1", 12}, {"H265", 12}, {"HEVC", 12}};
    for (const auto& row : table) {
        if (Fcc(row.code[0], row.code[1], row.code[2], row.code[3]) == u)
            return row.type;
    }
    SP_LOG(SP_LOG_ERROR, "Unknown compression name.");
    return 0;
}

int CAVIStream::GetAudioEncodeType(int tag)
{
    for (const auto& row : AviCodecIDMap) {
        if (row.tag == tag)
            return row.encodeType;
    }
    return 0;
}

// ---- header ----

void CAVIStream::ReadHeaderList(const unsigned char* list, uint32_t length)
{
    m_headerRead = true;
    if (!list)
        return;
    if (length >= 76)
        std::memcpy(m_mainHeader, list + 20, 56);
    if (length > 76)
        ParseInfoLists(list + 76, length - 76);
}

void CAVIStream::ParseInfoLists(const unsigned char* data, uint32_t length)
{
    uint32_t pos = 0;
    while (pos + 8 <= length) {
        const uint32_t id = ReadBE32(data + pos);
        const uint32_t size = ReadLE32(data + pos + 4);
        const uint32_t end = size > length - pos - 8 ? length : pos + 8 + size;
        if (id == Fcc('L', 'I', 'S', 'T') && pos + 20 + 8 <= end && ReadBE32(data + pos + 12) == Fcc('s', 't', 'r', 'h')) {
            const unsigned char* strh = data + pos + 20;
            const uint32_t strhSize = ReadLE32(data + pos + 16);
            const uint32_t fccType = ReadBE32(strh);
            const uint32_t strfAt = pos + 20 + strhSize + (strhSize & 1);
            const bool strhWhole = strhSize >= 56 && pos + 20 + 56 <= end;
            const bool hasStrf = strfAt + 8 <= end && ReadBE32(data + strfAt) == Fcc('s', 't', 'r', 'f');
            const uint32_t strfSize = hasStrf ? ReadLE32(data + strfAt + 4) : 0;
            const unsigned char* strf = data + strfAt + 8;
            const uint32_t strfHeld = hasStrf ? (strfSize > end - strfAt - 8 ? end - strfAt - 8 : strfSize) : 0;
            if (fccType == Fcc('v', 'i', 'd', 's') && strhWhole) {
                std::memcpy(m_videoStrh, strh, 56);
                const uint32_t scale = ReadLE32(strh + 20);
                const uint32_t rate = ReadLE32(strh + 24);
                m_frameRate = scale ? ClampRate(rate / scale) : 0;
                if (strfHeld >= 40) {
                    std::memcpy(m_videoStrf, strf, 40);
                    m_videoEncodeType = GetVideoEncodeType(ReadBE32(strf + 16));
                }
            } else if (fccType == Fcc('a', 'u', 'd', 's') && strhWhole) {
                std::memcpy(m_audioStrh, strh, 56);
                m_hasAudio = true;
                if (strfHeld >= 16) {
                    std::memcpy(m_audioFormat, strf, 16);
                    m_cbSize = strfHeld >= 18 ? ReadLE16(strf + 16) : 0;
                    m_audioEncodeType = GetAudioEncodeType(ReadLE16(strf));
                    const uint32_t codec = strfHeld > 18 ? (m_cbSize < strfHeld - 18 ? m_cbSize : strfHeld - 18) : 0;
                    m_codecData.assign(strf + 18, strf + 18 + codec);
                }
            }
            if (CBoxSeek::SeekTo(Fcc('i', 'n', 'd', 'x'), data + pos, static_cast<int>(end - pos)) >= 0)
                m_openDml = 1;
        } else if (id != Fcc('L', 'I', 'S', 'T') && id != Fcc('J', 'U', 'N', 'K')) {
            break;
        }
        pos += size + 8 < size ? length : size + 8;
        if (pos < 8)
            break;
    }
}

bool CAVIStream::PreParse(CLogicData* window)
{
    const int size = window->Size();
    uint32_t word = 0xFFFFFFFF;
    for (int i = 0; i < size; ++i) {
        word = (word << 8) | window->GetByte(i);
        const int p = i - 3;
        if (p < 0)
            continue;
        if (word == Fcc('R', 'I', 'F', 'F')) {
            if (size - p < 24)
                break;
            const uint32_t listSize = ReadLE32(window->GetData(p + 16, 4));
            if (listSize > kMaxChunk)
                return true; // no usable header: data chunks carry what they can
            const int64_t listEnd = static_cast<int64_t>(p) + 20 + listSize;
            if (listEnd > size)
                break;
            ReadHeaderList(window->GetData(p + 12, static_cast<int>(listSize + 8)), listSize + 8);
            m_walkFrom = static_cast<int>(listEnd);
            return true;
        }
        if (word == Fcc('L', 'I', 'S', 'T')) {
            if (size - p < 12)
                break;
            if (ReadBE32(window->GetData(p + 8, 4)) == Fcc('h', 'd', 'r', 'l'))
                continue;
            const uint32_t listSize = ReadLE32(window->GetData(p + 4, 4));
            if (listSize > kMaxChunk)
                return true;
            const int64_t listEnd = static_cast<int64_t>(p) + 8 + listSize;
            if (listEnd > size)
                break;
            ReadHeaderList(window->GetData(p, static_cast<int>(listSize + 8)), listSize + 8);
            m_walkFrom = static_cast<int>(listEnd);
            return true;
        }
        int frameType = 0;
        if (IsDataId(word, &frameType, nullptr)) {
            m_walkFrom = 0;
            return true;
        }
    }
    window->SetCurParseIndex(0);
    return false;
}

int CAVIStream::SkipIXID(CLogicData* window, int position)
{
    const unsigned char* p = window->GetData(position + 4, 4);
    if (!p)
        return 8;
    return static_cast<int>(ReadLE32(p) > 0x7FFFFFF0u ? 0x7FFFFFF0u : ReadLE32(p)) + 8;
}

bool CAVIStream::GetEsParser(const unsigned char* data, uint32_t length)
{
    if (m_videoEncodeType == 0) {
        switch (CESParser::GetESType(data, length)) {
        case ES_TYPE_H264: m_videoEncodeType = 2; break;
        case ES_TYPE_H265: m_videoEncodeType = 12; break;
        case ES_TYPE_MPEG4: m_videoEncodeType = 1; break;
        default: return false;
        }
    }
    if (m_videoEncodeType == 1 || m_videoEncodeType == 2 || m_videoEncodeType == 12)
        m_parser = CreateESParser(m_videoEncodeType == 2 ? ES_ENCODE_H264 : m_videoEncodeType);
    return m_parser != nullptr;
}

// ---- frames ----

int CAVIStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    if (!m_searchDone) {
        if (!PreParse(window))
            return SP_OK;
        m_searchDone = true;
    }
    if (m_end) {
        window->ConsumeAll();
        return SP_OK;
    }
    m_callback = callback;
    DoInit();
    const int size = window->Size();
    int from = m_walkFrom;
    m_walkFrom = 0;
    if (m_skipPending > 0) {
        if (m_skipPending >= size - from) {
            m_skipPending -= size - from;
            window->ConsumeAll();
            return SP_OK;
        }
        from += static_cast<int>(m_skipPending);
        m_skipPending = 0;
    }
    uint32_t word = 0xFFFFFFFF;
    int consumed = from;
    for (int i = from; i < size; ++i) {
        word = (word << 8) | window->GetByte(i);
        const int start = i - 3;
        if (start < from)
            continue;
        if (word == Fcc('J', 'U', 'N', 'K') || word == Fcc('i', 'x', '0', '0') || word == Fcc('i', 'x', '0', '1') ||
            (word == Fcc('i', 'd', 'x', '1') && m_openDml == 1)) {
            // Its size decides how far to step: wait for it.
            if (size - start < 8)
                return window->KeepFrom(start);
            const int64_t next = static_cast<int64_t>(start) + SkipIXID(window, start);
            if (next > size) {
                // The rest of the chunk comes with later pushes: drop it then.
                m_skipPending = next - size;
                window->ConsumeAll();
                return SP_OK;
            }
            i = static_cast<int>(next) - 1;
            consumed = static_cast<int>(next);
            word = 0xFFFFFFFF;
            continue;
        }
        if (!CheckFrameID(static_cast<int>(word))) {
            if (m_end) {
                window->ConsumeAll();
                return SP_OK;
            }
            continue;
        }
        if (size - start < 8)
            return window->KeepFrom(start);
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        std::memset(&frame, 0, sizeof(frame));
        std::memset(&ext, 0, sizeof(ext));
        if (!BuildFrame(window, start, frame, ext))
            return window->KeepFrom(start);
        if (frame.frameStatus == SP_FRAME_STATUS_OK)
            FrameVerify(window, start, frame, ext);
        if (frame.frameStatus == SP_FRAME_STATUS_BORDER && !GetActualFrameLength(window, start, frame))
            return window->KeepFrom(start);
        // Only a chunk whose end is known moves the clocks and numbers on:
        // one whose measure waits for a later push is built again then.
        Describe(window, start, frame);
        if (frame.frameStatus == SP_FRAME_STATUS_BORDER) {
            // The chunk header (8 bytes, held) is the least a frame spans.
            if (frame.frameDataLen < 8)
                frame.frameDataLen = 8;
            unsigned char* p = window->GetData(start, static_cast<int>(frame.frameDataLen));
            frame.frameData = p;
            frame.frameBody = p ? p + 8 : nullptr;
            frame.frameBodyLen = p ? frame.frameDataLen - 8 : 0;
        }
        window->SetKeyPos(start + 8, start);
        DoCallBack(&frame, nullptr);
        i = start + static_cast<int>(frame.frameDataLen) - 1;
        consumed = start + static_cast<int>(frame.frameDataLen);
        word = 0xFFFFFFFF;
    }
    int keep = size - 3;
    if (keep < consumed)
        keep = consumed;
    return window->KeepFrom(keep);
}

bool CAVIStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    if (m_end)
        return false;
    const unsigned char* head = window->GetData(start, 8);
    if (!head)
        return false;
    const uint32_t size = ReadLE32(head + 4);
    frame.deinterlace = 2;
    frame.streamType = 14;
    frame.frameType = m_frameType;
    frame.frameSubType = m_frameSubType;
    if (size < 1 || size > kMaxChunk) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return true;
    }
    if (static_cast<int64_t>(window->Size()) - start < static_cast<int64_t>(size) + 13)
        return false;
    unsigned char* chunk = window->GetData(start, static_cast<int>(size + 8));
    if (!chunk) {
        frame.frameStatus = SP_FRAME_STATUS_BORDER;
        return true;
    }
    frame.frameBodyLen = size;
    frame.frameDataLen = size + 8;
    frame.frameData = chunk;
    frame.frameBody = chunk + 8;
    if (m_videoEncodeType == 3)
        frame.frameSubType = 8;
    return true;
}

void CAVIStream::Describe(CLogicData* window, int start, SP_FRAME_INFO& frame)
{
    if (!frame.frameBody) {
        // An empty video chunk is a dropped picture: its period still passes
        // (ffmpeg writes them where a stream's rate is finer than its pictures).
        const unsigned char* head = window->GetData(start, 8);
        if (head && ReadLE32(head + 4) == 0 && frame.frameType == SP_FRAME_TYPE_VIDEO)
            m_videoClock += VideoStep();
        return;
    }
    if (frame.frameType == SP_FRAME_TYPE_AUDIO)
        BuildAudio(frame);
    else
        BuildVideo(frame);
}

void CAVIStream::BuildAudio(SP_FRAME_INFO& frame)
{
    frame.encodeType = m_audioEncodeType;
    if (m_audioEncodeType == 26) {
        unsigned char adts[7];
        if (!m_codecData.empty() &&
            CAACHeader::Generate(m_codecData.data(), static_cast<int>(m_codecData.size()),
                                 static_cast<int>(frame.frameBodyLen), adts) == 7) {
            unsigned char* copy = m_adtsFrames.NewBlock(frame.frameBodyLen + 7);
            if (copy) {
                std::memcpy(copy, adts, 7);
                std::memcpy(copy + 7, frame.frameBody, frame.frameBodyLen);
                frame.frameBody = copy;
                frame.frameBodyLen += 7;
            }
        } else {
            SP_LOG(SP_LOG_ERROR, "No Codec Data for aac!");
        }
    }
    if (frame.encodeType != 0) {
        frame.samplesPerSec = ClampRate(ReadLE32(m_audioFormat + 4));
        frame.channels = ReadLE16(m_audioFormat + 2);
        // Bytes a second times 8 in 64 bits: in 32 it wraps from 2^29 bytes.
        const uint64_t bitRate = static_cast<uint64_t>(ReadLE32(m_audioFormat + 8)) * 8;
        frame.bitsPerSample = bitRate && frame.samplesPerSec > 0
                                  ? ClampRate(bitRate / static_cast<uint64_t>(frame.samplesPerSec))
                                  : 0;
        if (frame.bitsPerSample == 0)
            frame.bitsPerSample = ReadLE16(m_audioFormat + 14);
        if (frame.bitsPerSample >= 64)
            frame.bitsPerSample = 16;
        // AAC and MPEG audio have no sample width of their own: the bit rate
        // over the rate gives 0 to 7 for them (ffmpeg leaves wBitsPerSample
        // 0), and a player refuses sound of such a width. Decoded they are
        // 16-bit samples.
        if (m_audioEncodeType == 26 || m_audioEncodeType == 31 || m_audioEncodeType == 33)
            frame.bitsPerSample = 16;
    } else {
        frame.encodeType = 16;
        frame.samplesPerSec = 8000;
        frame.channels = 1;
        frame.bitsPerSample = 16;
    }
    frame.timeStamp = ClockStamp(m_audioClock);
    m_audioClock += CCalculateTime::GetAudioDuration(&frame);
    frame.frameSeq = m_audioSeq++;
}

void CAVIStream::BuildVideo(SP_FRAME_INFO& frame)
{
    if (!m_parser && m_videoEncodeType != 3)
        GetEsParser(frame.frameBody, frame.frameBodyLen);
    const int width = static_cast<int32_t>(ReadLE32(m_videoStrf + 4));
    const int height = static_cast<int32_t>(ReadLE32(m_videoStrf + 8));
    if (m_parser) {
        frame.encodeType = m_videoEncodeType;
        frame.frameSubType = m_parser->GetFrameSubType(frame.frameBody, frame.frameBodyLen);
        m_parser->Parse(frame.frameBody, frame.frameBodyLen, frame);
        frame.encodeType = m_videoEncodeType;
        if (frame.frameSubType == 0 && (frame.width == 0 || frame.height == 0)) {
            frame.width = width;
            frame.height = height < 0 ? -height : height;
        }
    } else {
        if (frame.frameSubType != 8)
            frame.frameSubType = 0;
        frame.encodeType = m_videoEncodeType;
        frame.width = width;
        frame.height = height < 0 ? -height : height;
    }
    frame.frameRate = m_frameRate;
    frame.timeStamp = ClockStamp(m_videoClock);
    const double step = VideoStep();
    ApplyPicOrder(frame);
    m_videoClock += step;
    frame.frameSeq = m_videoSeq++;
    // Motion JPEG pictures (sub-type 8) stand alone like I frames; taking
    // their values from an I frame that never comes would zero them.
    if (frame.frameSubType == 0 || frame.frameSubType == 8) {
        m_lastIFrame = frame;
    } else {
        frame.encodeType = m_lastIFrame.encodeType;
        frame.frameRate = m_lastIFrame.frameRate;
        frame.width = m_lastIFrame.width;
        frame.height = m_lastIFrame.height;
        frame.deinterlace = m_lastIFrame.deinterlace;
        frame.mediaFlag = m_lastIFrame.mediaFlag;
    }
}

double CAVIStream::VideoStep() const
{
    // A stream rate of 0 (dwScale 0, or dwRate below dwScale) would make the
    // clock step infinite: the main header's frame period is used, else 40 ms.
    if (m_frameRate > 0)
        return 1000.0 / m_frameRate;
    if (ReadLE32(m_mainHeader) > 0)
        return ReadLE32(m_mainHeader) / 1000.0;
    return 40.0;
}

// AVI keeps pictures in decoding order with no presentation time; with
// B pictures the stamp comes from the picture order count: a picture shows
// (poc - poc of the period's first picture) / 2 picture periods after
// that picture, which in a closed period shows first, at its decoding time.
void CAVIStream::ApplyPicOrder(SP_FRAME_INFO& frame)
{
    // The picture period: the closest two pictures have been so far, which
    // steps over the empty chunks of a stream rate finer than the pictures.
    if (m_lastPictureClock >= 0 && m_videoClock > m_lastPictureClock &&
        (m_picturePeriod <= 0 || m_videoClock - m_lastPictureClock < m_picturePeriod))
        m_picturePeriod = m_videoClock - m_lastPictureClock;
    m_lastPictureClock = m_videoClock;
    const double step = m_picturePeriod > 0 ? m_picturePeriod : VideoStep();
    int poc = 0;
    bool newPeriod = false;
    if (!m_parser || !m_parser->GetPicOrder(poc, newPeriod))
        return;
    if (newPeriod || !m_orderBaseSet) {
        m_orderBaseSet = true;
        m_orderBaseClock = m_videoClock;
        m_orderBasePoc = poc;
    }
    const int64_t delta = static_cast<int64_t>(poc) - m_orderBasePoc;
    const int64_t frames = delta >= 0 ? delta / 2 : -((1 - delta) / 2);
    const double shown = m_orderBaseClock + static_cast<double>(frames) * step;
    frame.timeStamp = ClockStamp(shown);
}

void CAVIStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const int after = start + static_cast<int>(frame.frameDataLen);
    const unsigned char* a = window->GetData(after, 4);
    const unsigned char* b = window->GetData(after + 1, 4);
    if (a && b && ((ReadBE32(a) == 0 && ReadBE32(b) == 0) || IsBorderID(static_cast<int>(ReadBE32(a))) ||
                   IsBorderID(static_cast<int>(ReadBE32(b))))) {
        return;
    }
    // Reaching idx1 while checking must not end the walk before this frame.
    frame.frameStatus = SP_FRAME_STATUS_BORDER;
}

// ---- file reader ----

int CAVIFile::OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    if (!frame || frame->frameStatus != 0)
        return SP_OK;
    if (!m_haveAdts && frame->frameType == SP_FRAME_TYPE_AUDIO && frame->encodeType == 26 && frame->frameBody &&
        frame->frameBodyLen > 7) {
        std::memcpy(m_adts, frame->frameBody, 7);
        m_haveAdts = true;
    }
    return CFileParseBase::OnFrame(frame, nullptr);
}

int CAVIFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*)
{
    const int rc = CFileParseBase::GetFrameByIndex(index, frame, nullptr);
    if (rc != SP_OK || frame->encodeType != 26 || !m_haveAdts || frame->frameDataLen < 8)
        return rc;
    const uint32_t raw = frame->frameDataLen - 8;
    const uint32_t bodyLength = raw + 7;
    m_copies.Clear();
    unsigned char* copy = m_copies.NewBlock(bodyLength);
    if (!copy)
        return SP_ERR_NO_MEMORY;
    unsigned char* header = copy;
    std::memcpy(header, m_adts, 7);
    header[3] = static_cast<unsigned char>((header[3] & 0xFC) | ((bodyLength >> 11) & 3));
    header[4] = static_cast<unsigned char>((bodyLength >> 3) & 0xFF);
    header[5] = static_cast<unsigned char>((header[5] & 0x1F) | ((bodyLength & 7) << 5));
    std::memcpy(copy + 7, frame->frameData + 8, raw);
    frame->frameBody = copy;
    frame->frameBodyLen = bodyLength;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
