#include "QXPSStream.h"

#include "SPConvert.h"
#include "SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

const int kBias = 0x1234;


bool IsLeap(int year) { return (year % 400 == 0) || (year % 4 == 0 && year % 100 != 0); }

int DaysIn(int month, int year)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeap(year))
        return 29;
    return month >= 1 && month <= 12 ? kDays[month - 1] : 31;
}

int VideoEncodeOf(int code)
{
    switch (code) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 3;
    case 8: return 4;
    case 11: return 11;
    case 12: return 12;
    default: return 0;
    }
}

uint32_t ClockStep(uint32_t last, uint32_t previous)
{
    return (last - previous) / 45u + (last < previous ? 1u : 0u);
}

} // namespace

void CQXPSStream::AdvanceClock(SP_TIME& clock, uint32_t ms)
{
    int64_t total = static_cast<int64_t>(clock.millisecond) + ms;
    clock.millisecond = static_cast<int32_t>(total % 1000);
    total = clock.second + total / 1000;
    clock.second = static_cast<int32_t>(total % 60);
    total = clock.minute + total / 60;
    clock.minute = static_cast<int32_t>(total % 60);
    total = clock.hour + total / 60;
    clock.hour = static_cast<int32_t>(total % 24);
    int64_t days = clock.day + total / 24;
    // Calendar carry, bounded by what 32-bit steps can add (under 50 days).
    while (days > DaysIn(clock.month, clock.year)) {
        days -= DaysIn(clock.month, clock.year);
        if (++clock.month > 12) {
            clock.month = 1;
            ++clock.year;
        }
    }
    clock.day = static_cast<int32_t>(days);
}

void CQXPSStream::DecodeMap(const unsigned char* map, int length)
{
    if (length < 12)
        return;
    const int mapLength = ReadBE16(map + 4) + 6;
    const int end = mapLength < length ? mapLength : length;
    const int infoLength = ReadBE16(map + 8);
    int at = 10 + infoLength + 2;
    while (at + 4 <= end) {
        const int id = map[at + 1];
        const int infoLen = ReadBE16(map + at + 2);
        const unsigned char* info = map + at + 4;
        if (at + 4 + infoLen > end)
            break;
        if ((id == 0xE0 || id == 0xC0) && infoLen >= 20) {
            SP_TIME date = CSPConvert::DateTimeToSPTime(ReadLE32(info + 16));
            date.millisecond = 0;
            if (id == 0xE0) {
                m_video.encodeType = VideoEncodeOf(ReadBE16(info + 6));
                m_video.width = ReadBE16(info + 8) - kBias;
                m_video.height = ReadBE16(info + 10) - kBias;
                m_video.rateNumerator = ReadBE16(info + 12);
                m_video.rateDenominator = ReadBE16(info + 14);
                m_videoClock = date;
            } else {
                m_audio.encodeType = ReadBE16(info + 6);
                m_audio.samplesPerSec = static_cast<int>(ReadBE32(info + 8)) - kBias;
                m_audio.bitsPerSample = ReadBE16(info + 12) - kBias;
                m_audio.channels = ReadBE16(info + 14) - kBias;
                m_audioClock = date;
            }
        }
        at += 4 + infoLen;
    }
    m_mapSeen = true;
}

void CQXPSStream::TakePES(const unsigned char* pes, int length, bool audio)
{
    if (length < 9)
        return;
    const int hdl = pes[8];
    const int payload = ReadBE16(pes + 4) - hdl - 3;
    const int from = 9 + hdl;
    if (payload > 0 && from < length)
        m_payload.AppendBuffer(pes + from, from + payload <= length ? payload : length - from, false);
    const int flags = pes[7] >> 6;
    if (((flags == 2 && hdl >= 5) || (flags == 3 && hdl >= 10)) && length >= 14) {
        const unsigned char* p = pes + 9;
        const uint64_t pts = (static_cast<uint64_t>((p[0] >> 1) & 7) << 30) | (static_cast<uint64_t>(p[1]) << 22) |
                             (static_cast<uint64_t>(p[2] >> 1) << 15) | (static_cast<uint64_t>(p[3]) << 7) | (p[4] >> 1);
        (audio ? m_audioStamp : m_videoStamp) = static_cast<uint32_t>(pts >> 1);
    }
    if (audio)
        m_mapSeen = false;
}

unsigned int CQXPSStream::ParsePacket(const unsigned char* pack, int length, SP_FRAME_INFO& frame)
{
    if (!pack || length <= 0)
        return static_cast<unsigned int>(-1);
    for (int p = 0; p + 3 < length;) {
        if (pack[p] != 0 || pack[p + 1] != 0 || pack[p + 2] != 1) {
            ++p;
            continue;
        }
        const unsigned char id = pack[p + 3];
        const bool known = id == 0xBC || id == 0xC0 || id == 0xE0 || id == 0xBB || id == 0xBD || id == 0xBE || id == 0xBF;
        if (!known || p + 6 > length) {
            ++p;
            continue;
        }
        const int total = 6 + ReadBE16(pack + p + 4);
        const int avail = length - p;
        if (id == 0xBC) {
            DecodeMap(pack + p, avail);
        } else if (id == 0xC0) {
            frame.frameType = SP_FRAME_TYPE_AUDIO;
            TakePES(pack + p, total < avail ? total : avail, true);
        } else if (id == 0xE0) {
            frame.frameType = SP_FRAME_TYPE_VIDEO;
            TakePES(pack + p, total < avail ? total : avail, false);
        }
        p += total;
    }
    frame.streamType = 31;
    if (frame.frameType == SP_FRAME_TYPE_AUDIO) {
        frame.encodeType = m_audio.encodeType;
        frame.samplesPerSec = m_audio.samplesPerSec;
        frame.bitsPerSample = m_audio.bitsPerSample;
        frame.channels = m_audio.channels;
        frame.frameSeq = static_cast<int32_t>(NextAudioSeq());
        frame.timeStamp = static_cast<int32_t>(m_audioStamp / 45);
        AdvanceClock(m_audioClock, ClockStep(m_audioStamp, m_prevAudioStamp));
        m_prevAudioStamp = m_audioStamp;
        frame.frameTime = m_audioClock;
    } else if (frame.frameType == SP_FRAME_TYPE_VIDEO) {
        frame.encodeType = m_video.encodeType;
        frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
        frame.deinterlace = 2;
        frame.frameSubType = m_mapSeen ? 0 : 1;
        m_mapSeen = false;
        frame.width = m_video.width;
        frame.height = m_video.height;
        frame.frameRate = m_video.rateDenominator ? m_video.rateNumerator / m_video.rateDenominator : 25;
        frame.timeStamp = static_cast<int32_t>(m_videoStamp / 45);
        AdvanceClock(m_videoClock, frame.frameSubType == 0 ? 0 : ClockStep(m_videoStamp, m_prevVideoStamp));
        m_prevVideoStamp = m_videoStamp;
        frame.frameTime = m_videoClock;
        fillPFrameByKeyFrameInfo(frame);
    }
    unsigned char* copy = m_copies.InsertBuffer(m_payload.Data(), static_cast<unsigned int>(m_payload.Used()));
    frame.frameBody = copy;
    frame.frameData = copy;
    frame.frameBodyLen = copy ? static_cast<uint32_t>(m_payload.Used()) : 0;
    frame.frameDataLen = frame.frameBodyLen;
    return 0;
}

int CQXPSStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_copies.Clear();
    m_callback = callback;
    const int size = window->Size();
    uint32_t value = 0xFFFFFFFF;
    bool started = false;
    int packStart = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | window->GetByte(i);
        if (value != 0x1BA)
            continue;
        const int q = i - 3;
        if (!started) {
            started = true;
            packStart = q;
            continue;
        }
        const int length = q - packStart;
        unsigned char* pack = window->GetData(packStart, length);
        SP_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof(frame));
        if (pack && ParsePacket(pack, length, frame) == 0) {
            // The record keeps the pack's length with the pack's own bytes,
            // and the joined payload as its body.
            frame.frameDataLen = static_cast<uint32_t>(length);
            frame.frameData = pack;
            window->SetKeyPos(packStart, packStart);
            DoCallBack(&frame, nullptr);
        }
        m_payload.Clear();
        packStart = q;
    }
    if (started)
        return window->SetCurParseIndex(packStart);
    return size > 3 ? window->SetCurParseIndex(size - 3) : (size > 0 ? window->SetCurParseIndex(0) : SP_OK);
}

int CQXPSStream::FlushBuffer(CLogicData* window, IFrameCallBack* callback)
{
    static const unsigned char kPackCode[4] = {0, 0, 1, 0xBA};
    if (!window || !callback)
        return SP_OK;
    if (window->JoinData(kPackCode, sizeof(kPackCode)) == SP_OK)
        ParseData(window, callback);
    m_cutter.FlushBuffer();
    return SP_OK;
}

CQXPSFile::CQXPSFile() : CFileParseBase(new CQXPSStream()) {}

void CQXPSFile::GetStreamData(int kind, const unsigned char* data, int length, std::vector<unsigned char>& out)
{
    const uint32_t target = kind == SP_FRAME_TYPE_VIDEO ? 0x1E0u : (kind == SP_FRAME_TYPE_AUDIO ? 0x1C0u : 0u);
    uint32_t value = 0xFFFFFFFF;
    for (int i = 0; i < length; ++i) {
        value = (value << 8) | data[i];
        if (value != target || i < 3)
            continue;
        if (i + 5 >= length)
            break;
        const int pesLength = ReadBE16(data + i + 1);
        const int hdl = data[i + 5];
        const int from = i + 6 + hdl;
        const int payload = pesLength - hdl - 3;
        if (payload > 0 && from < length) {
            const int take = from + payload <= length ? payload : length - from;
            out.insert(out.end(), data + from, data + from + take);
        }
        value = 0xFFFFFFFF;
    }
}

int CQXPSFile::GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* /*ext*/)
{
    SP_FRAME_INFO_EX unused;
    const int rc = CFileParseBase::GetFrameByIndex(index, frame, &unused);
    if (rc != SP_OK)
        return rc;
    m_extracted.clear();
    GetStreamData(frame->frameType, frame->frameData, static_cast<int>(frame->frameDataLen), m_extracted);
    // Padded to the indexed data length so that no reader passes its end.
    const size_t size = m_extracted.size() > frame->frameDataLen ? m_extracted.size() : frame->frameDataLen;
    m_extracted.resize(size == 0 ? 1 : size, 0);
    frame->frameData = m_extracted.data();
    frame->frameBody = m_extracted.data();
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
