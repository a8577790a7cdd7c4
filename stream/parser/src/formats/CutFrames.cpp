#include "CutFrames.h"

#include "SPErrors.h"
#include "es/ESLog.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

const char kSource[] = "Src/StreamAnalzyer/PES/CutFrames";
const int kDetectPayloadLimit = 128;
const int kDetectBufferLimit = 0x300001;

bool IsStartCode(const unsigned char* p) { return p[0] == 0 && p[1] == 0 && p[2] == 1; }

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

} // namespace

CCutFrames::CCutFrames()
{
    m_frame.Init(16384);
    m_detect.Init(16384);
}

CCutFrames::~CCutFrames() = default;

bool CCutFrames::Append(CDynamicBuffer& buffer, const unsigned char* data, int len)
{
    return buffer.AppendBuffer(data, len, false) == SP_OK;
}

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

SP_FRAME_INFO CCutFrames::MakeRecord()
{
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof(frame));
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.streamType = 11;
    frame.encodeType = GetEncodeType();
    frame.frameData = m_frame.Data();
    frame.frameBody = m_frame.Data();
    frame.frameDataLen = static_cast<uint32_t>(m_frame.Used());
    frame.frameBodyLen = frame.frameDataLen;
    return frame;
}

bool CCutFrames::CompleteFrame(bool skipParse)
{
    SP_FRAME_INFO frame = MakeRecord();
    if (!skipParse && m_parser) {
        m_parser->Parse(frame.frameData, frame.frameDataLen, frame);
        frame.frameSubType = m_parser->GetFrameSubType(frame.frameData, frame.frameDataLen);
    }
    m_fieldBits |= frame.pictureStructure;
    if (m_fieldBits != 0 && m_fieldBits != 3)
        return false;
    frame.deinterlace = 2;
    if (m_listener)
        m_listener->OnFrame(&frame, nullptr);
    m_whole = false;
    m_frame.Clear();
    m_fieldBits = 0;
    return true;
}

int CCutFrames::InsertVideoPayload(SP_PES_PAYLOAD_INFO& info)
{
    const unsigned char* data = info.data;
    const int len = static_cast<int>(info.length);
    if (!data || len <= 0)
        return SP_OK;
    if (m_parser && m_encodeType <= 36) {
        if (!m_whole)
            m_whole = IsTotalFrame();
        if (m_whole && IsNextFrameStart(data, len) && m_frame.Used() > 0)
            CompleteFrame(info.skipParse != 0);
        return Append(m_frame, data, len) ? SP_OK : SP_ERR_NO_MEMORY;
    }
    if (m_encodeType >= 37) {
        if (!(info.flags & 0x80))
            return SP_OK;
        if (!(info.flags & 2)) {
            m_frame.Clear();
            m_whole = false;
        }
        if (!Append(m_frame, data, len))
            return SP_ERR_NO_MEMORY;
        if (!(info.flags & 1) && m_frame.Used() > 0) {
            SP_FRAME_INFO frame = MakeRecord();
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
        return Append(m_frame, data, len) ? SP_OK : SP_ERR_NO_MEMORY;
    }
    if (DetectEncodeType(data, len) && !CreateESParser())
        return SP_ERR_NO_MEMORY;
    return SP_OK;
}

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
        ES_LOG(2, kSource, "[%s:%d] tid:%d, Dynamic Buffer append buffer error.\n");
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

void CCutFrames::RapidCallBack()
{
    if (m_frame.Used() <= 0)
        return;
    if (m_parser && m_encodeType <= 36 && IsTotalFrame())
        CompleteFrame(false);
    m_frame.Clear();
    m_whole = false;
}

int CCutFrames::FlushBuffer()
{
    if (m_frame.Used() <= 0)
        return SP_OK;
    SP_FRAME_INFO frame = MakeRecord();
    frame.deinterlace = 2;
    if (m_parser) {
        m_parser->Parse(frame.frameData, frame.frameDataLen, frame);
        frame.frameSubType = m_parser->GetFrameSubType(frame.frameData, frame.frameDataLen);
    }
    if (m_listener)
        m_listener->OnFrame(&frame, nullptr);
    m_frame.Clear();
    m_whole = false;
    m_fieldBits = 0;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
