#include "RMStream.h"

#include "../SPConvert.h"
#include "../SPErrors.h"
#include "MP4SampleTables.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {


// How far a chunk of the declared size reaches: at least its own header,
// at most what an int position can step over.
int ChunkStep(uint32_t size) { return size < 10 ? 10 : static_cast<int>(size > 0x7FFFFFF0u ? 0x7FFFFFF0u : size); }

// A video frame larger than this is dropped rather than gathered further.
const int kMaxVideoFrame = 16 * 1024 * 1024;

} // namespace

CRMStream::CRMStream()
{
    m_audioPrivate.Init(256);
    m_videoFrame.Init(65536);
    m_videoPrivate.Init(16);
}

int CRMStream::GetVideoEncodeType(uint32_t fourcc)
{
    switch (fourcc) {
    case Mp4Tag('R', 'V', '1', '0'):
    case Mp4Tag('R', 'V', '1', '3'): return 42;
    case Mp4Tag('R', 'V', '2', '0'):
    case Mp4Tag('R', 'V', 'T', 'R'): return 43;
    case Mp4Tag('R', 'V', '3', '0'):
    case Mp4Tag('R', 'V', 'T', '2'): return 44;
    case Mp4Tag('R', 'V', '4', '0'): return 45;
    default: return 0;
    }
}

int CRMStream::GetAudioEncodeType(uint32_t fourcc)
{
    if (fourcc == Mp4Tag('d', 'n', 'e', 't'))
        return 49;
    if (fourcc == Mp4Tag('r', 'a', 'a', 'c') || fourcc == Mp4Tag('r', 'a', 'c', 'p'))
        return 26;
    return 0;
}

int CRMStream::get_num(unsigned char*& cursor, int* remaining)
{
    if (!cursor || !remaining || *remaining < 2)
        return -1;
    const int v = ReadBE16(cursor) & 0x7FFF;
    if (v >= 0x4000) {
        cursor += 2;
        *remaining -= 2;
        return v - 0x4000;
    }
    if (*remaining < 4)
        return -1;
    const int w = ReadBE16(cursor + 2);
    cursor += 4;
    *remaining -= 4;
    return (v << 16) | w;
}

int CRMStream::ParseAudioStreamInfo(unsigned char* data, unsigned int length)
{
    if (!data || length < 6 || std::memcmp(data, ".ra\xFD", 4) != 0)
        return 0;
    const int version = ReadBE16(data + 4);
    auto setPrivate = [&](unsigned int lengthAt, unsigned int from) {
        m_audioPrivate.Clear();
        if (length < lengthAt + 4)
            return;
        uint32_t n = ReadBE32(data + lengthAt);
        if (from > length)
            return;
        if (n > length - from)
            n = length - from;
        m_audioPrivate.AppendBuffer(data + from, static_cast<int>(n), false);
    };
    if (version == 4 && length >= 66) {
        m_audioSampleRate = ReadBE16(data + 48);
        m_audioBits = ReadBE16(data + 52);
        m_audioChannels = ReadBE16(data + 54);
        m_audioEncodeType = GetAudioEncodeType(ReadBE32(data + 62));
        setPrivate(69, 73);
    } else if (version == 5 && length >= 70) {
        m_audioSampleRate = ReadBE16(data + 54);
        m_audioBits = ReadBE16(data + 58);
        m_audioChannels = ReadBE16(data + 60);
        // Version 5 keeps its codec FourCC behind the interleaver id.
        m_audioEncodeType = GetAudioEncodeType(ReadBE32(data + 66));
        setPrivate(74, 78);
    } else if (version == 3) {
        m_audioEncodeType = 0;
        m_audioSampleRate = 8000;
        m_audioBits = 16;
        m_audioChannels = 1;
    }
    return 0;
}

int CRMStream::ParseVideoStreamInfo(unsigned char* data, unsigned int length)
{
    if (!data || length < 24)
        return 0;
    m_videoEncodeType = GetVideoEncodeType(ReadBE32(data + 8));
    m_videoWidth = static_cast<int16_t>(ReadBE16(data + 12));
    m_videoHeight = static_cast<int16_t>(ReadBE16(data + 14));
    // A rate is a count: as a signed field, 0x8000 and more would be a
    // negative rate.
    m_videoRate = ReadBE16(data + 22);
    return 0;
}

int CRMStream::ParseFileHeader(CLogicData* window, int position)
{
    const unsigned char* p = window->GetData(position, 10);
    if (!p)
        return 0;
    return ReadBE16(p + 8) == 1 ? ChunkStep(ReadBE32(p + 4)) : 10;
}

int CRMStream::ParseFileProperty(CLogicData* window, int position)
{
    const unsigned char* p = window->GetData(position, 10);
    if (!p)
        return 0;
    return ReadBE16(p + 8) == 0 ? ChunkStep(ReadBE32(p + 4)) : 10;
}

int CRMStream::ParseMediaProperty(CLogicData* window, int position)
{
    const unsigned char* p = window->GetData(position, 10);
    if (!p)
        return 0;
    const uint32_t size = ReadBE32(p + 4);
    if (ReadBE16(p + 8) != 0 || size < 10)
        return 10;
    if (size > 0x7FFFFFF0u)
        return 10;
    unsigned char* chunk = window->GetData(position, static_cast<int>(size));
    if (!chunk)
        return 0; // wait for the whole chunk
    unsigned int at = 40;
    if (at >= size)
        return static_cast<int>(size);
    at += 1 + chunk[at]; // stream name
    if (at >= size)
        return static_cast<int>(size);
    const unsigned int mimeLen = chunk[at];
    const unsigned int mimeAt = at + 1;
    at = mimeAt + mimeLen;
    if (at + 4 > size)
        return static_cast<int>(size);
    uint32_t typeLen = ReadBE32(chunk + at);
    at += 4;
    if (typeLen > size - at)
        typeLen = size - at;
    const std::string mime(reinterpret_cast<const char*>(chunk + mimeAt), mimeLen);
    const int streamNumber = ReadBE16(chunk + 10);
    if (mime == "audio/x-pn-realaudio") {
        ParseAudioStreamInfo(chunk + at, typeLen);
        m_audioStream = streamNumber;
        if (m_videoStream == streamNumber)
            m_videoStream = -1;
    } else if (mime == "video/x-pn-realvideo") {
        ParseVideoStreamInfo(chunk + at, typeLen);
        m_videoStream = streamNumber;
        if (m_audioStream == streamNumber)
            m_audioStream = -1;
    }
    return static_cast<int>(size);
}

int CRMStream::TakeSkip(CLogicData* window, int position)
{
    const int size = window->Size();
    if (m_skip <= 0)
        return position;
    if (m_skip >= size - position) {
        m_skip -= size - position;
        return size;
    }
    position += static_cast<int>(m_skip);
    m_skip = 0;
    return position;
}

bool CRMStream::PreParse(CLogicData* window)
{
    const int size = window->Size();
    int a = TakeSkip(window, 0);
    while (a < size - 3) {
        const unsigned char* t = window->GetData(a, 4);
        const uint32_t tag = t ? ReadBE32(t) : 0;
        int step = 1;
        if (tag == Mp4Tag('.', 'R', 'M', 'F') || tag == Mp4Tag('P', 'R', 'O', 'P') || tag == Mp4Tag('M', 'D', 'P', 'R') ||
            tag == Mp4Tag('C', 'O', 'N', 'T') || tag == Mp4Tag('I', 'N', 'D', 'X')) {
            if (!window->GetData(a, 10))
                break; // the chunk header comes with the next push
            if (tag == Mp4Tag('.', 'R', 'M', 'F'))
                step = ParseFileHeader(window, a);
            else if (tag == Mp4Tag('P', 'R', 'O', 'P'))
                step = ParseFileProperty(window, a);
            else if (tag == Mp4Tag('M', 'D', 'P', 'R'))
                step = ParseMediaProperty(window, a);
            else {
                step = ChunkStep(ReadBE32(window->GetData(a + 4, 4)));
            }
            if (step == 0)
                break; // an MDPR chunk not yet held whole
        } else if (tag == Mp4Tag('D', 'A', 'T', 'A')) {
            m_packetPos = a + 18;
            m_headerDone = true;
            return true;
        }
        if (static_cast<int64_t>(a) + step > size) {
            m_skip = static_cast<int64_t>(a) + step - size;
            a = size;
            break;
        }
        a += step;
    }
    if (a >= size)
        window->ConsumeAll();
    else
        window->SetCurParseIndex(a);
    return false;
}

bool CRMStream::ParsePacket(CLogicData* window)
{
    const int p = m_packetPos;
    unsigned char* head = window->GetData(p, 12);
    if (!head)
        return false;
    const int version = ReadBE16(head);
    int length = ReadBE16(head + 2);
    const int stream = ReadBE16(head + 4);
    const uint32_t timeStamp = ReadBE32(head + 6);
    const uint8_t flags = head[11];
    // A length below the header would not move the walk: the header alone is passed.
    if (length < 12)
        length = 12;
    if (version != 0) {
        m_packetPos = p + length;
        return true;
    }
    unsigned char* packet = window->GetData(p, length);
    if (!packet)
        return false;
    m_packetPos = p + length;
    if (stream == m_audioStream) {
        SP_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof(frame));
        frame.frameType = SP_FRAME_TYPE_AUDIO;
        frame.frameBody = frame.frameData = packet + 12;
        frame.frameBodyLen = frame.frameDataLen = static_cast<uint32_t>(length - 12);
        frame.samplesPerSec = m_audioSampleRate;
        frame.bitsPerSample = m_audioBits;
        frame.channels = m_audioChannels;
        frame.encodeType = m_audioEncodeType;
        frame.externalValue = reinterpret_cast<int32_t*>(m_audioPrivate.Data());
        frame.reservedWord = static_cast<uint32_t>(m_audioPrivate.Used());
        frame.timeStamp = static_cast<int32_t>(timeStamp);
        frame.frameSeq = static_cast<int32_t>(NextAudioSeq());
        window->SetKeyPos(p + 12, p);
        if (m_callback)
            m_callback->OnFrame(&frame, nullptr);
        return true;
    }
    if (stream != m_videoStream || length < 13)
        return true;
    const int h = packet[12];
    const int type = h >> 6;
    unsigned char* cursor = packet + 13;
    int remaining = length - 13;
    int expected = 0;
    if (type == 1) {
        cursor = packet + 14;
        remaining = length - 14;
    } else {
        if (type != 3) {
            ++cursor;
            --remaining;
        }
        expected = get_num(cursor, &remaining);
        const int offset = get_num(cursor, &remaining);
        if (expected < 0 || offset < 0 || remaining < 1)
            return true;
        ++cursor;
        --remaining;
    }
    if (remaining < 0)
        return true;
    if (m_videoFrame.Used() + remaining > kMaxVideoFrame)
        m_videoFrame.Clear();
    m_videoFrame.AppendBuffer(cursor, remaining, false);
    if (!(h & 0x80))
        return true;
    const uint32_t used = static_cast<uint32_t>(m_videoFrame.Used());
    unsigned char* copy = m_delivered.InsertBuffer(m_videoFrame.Data(), used);
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof(frame));
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.frameBody = frame.frameData = copy;
    frame.frameBodyLen = frame.frameDataLen = copy ? used : 0;
    frame.frameStatus = static_cast<int>(used) != expected ? SP_FRAME_STATUS_BORDER : SP_FRAME_STATUS_OK;
    frame.frameSubType = (flags & 2) ? 0 : 1;
    frame.width = m_videoWidth;
    frame.height = m_videoHeight;
    frame.frameRate = m_videoRate;
    frame.encodeType = m_videoEncodeType;
    frame.externalValue = reinterpret_cast<int32_t*>(m_videoPrivate.Data());
    frame.reservedWord = static_cast<uint32_t>(m_videoPrivate.Used());
    frame.timeStamp = static_cast<int32_t>(timeStamp);
    frame.frameSeq = static_cast<int32_t>(NextVideoSeq());
    fillPFrameByKeyFrameInfo(frame);
    window->SetKeyPos(p, p);
    DoCallBack(&frame, nullptr);
    m_videoFrame.Clear();
    return true;
}

int CRMStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window)
        return SP_OK;
    m_callback = callback;
    m_delivered.Clear();
    if (!m_headerDone) {
        if (!PreParse(window))
            return SP_OK;
    } else {
        m_packetPos = TakeSkip(window, m_packetPos);
    }
    while (m_packetPos < window->Size() && ParsePacket(window)) {
    }
    const int size = window->Size();
    if (m_packetPos >= size) {
        m_skip += m_packetPos - size;
        window->ConsumeAll();
    } else {
        window->SetCurParseIndex(m_packetPos);
    }
    m_packetPos = 0;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
