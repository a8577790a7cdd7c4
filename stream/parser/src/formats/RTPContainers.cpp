#include "RTPContainers.h"

#include "SPConvert.h"
#include "SPErrors.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

namespace {


} // namespace

bool CRTPMediaContainer::ExtractHeader(const unsigned char* packet, unsigned int length)
{
    if (!packet || length < 12 || (packet[0] >> 6) != 2)
        return false;
    const uint32_t csrc = packet[0] & 0x0F;
    uint32_t extension = 0;
    if (packet[0] & 0x10) {
        const uint32_t at = 12 + 4 * csrc;
        if (at + 4 > length)
            return false;
        extension = 4 + 4 * ((packet[at + 2] << 8) | packet[at + 3]);
    }
    const uint32_t padding = (packet[0] & 0x20) ? packet[length - 1] : 0;
    const uint32_t offset = 12 + 4 * csrc + extension;
    if (static_cast<uint64_t>(offset) + padding >= length)
        return false;
    m_extensionLength = extension;
    m_padding = padding;
    m_timeStamp = ReadBE32(packet + 4);
    m_payloadOffset = offset;
    m_payloadLength = length - offset - padding;
    m_prevSequence = m_sequence;
    m_sequence = static_cast<uint16_t>((packet[2] << 8) | packet[3]);
    if (m_prevSequence != 0 && static_cast<uint16_t>(m_sequence - m_prevSequence) != 1)
        m_lost = true;
    m_ssrc = ReadBE32(packet + 8);
    std::memcpy(m_header, packet, sizeof(m_header));
    return true;
}

void CRTPMediaContainer::BeginFrameIfNew()
{
    if (!m_newFrame)
        return;
    m_frame.reset(new (std::nothrow) CDynamicBuffer());
    m_newFrame = false;
}

bool CRTPMediaContainer::Append(const unsigned char* data, int length)
{
    if (!m_frame)
        return false;
    if (m_frame->Used() + length > kMaxFrameBytes) {
        // A frame that never ends (no marker, or nothing that completes it)
        // is dropped rather than kept growing.
        m_frame->Clear();
        return false;
    }
    return m_frame->AppendBuffer(data, length, false) == SP_OK;
}

bool CRTPMediaContainer::TakeHeader(const unsigned char* packet, unsigned int length)
{
    if (ExtractHeader(packet, length))
        return true;
    Clear();
    return false;
}

bool CRTPMediaContainer::PushWholePayload(const unsigned char* packet, unsigned int length)
{
    if (!TakeHeader(packet, length))
        return false;
    if (!m_frame)
        m_newFrame = true;
    BeginFrameIfNew();
    Append(Payload(packet), static_cast<int>(m_payloadLength));
    return true;
}

bool CRTPMediaContainer::Push(const unsigned char* packet, unsigned int length)
{
    if (!TakeHeader(packet, length))
        return false;
    if (m_frame)
        Append(Payload(packet), static_cast<int>(m_payloadLength));
    return true;
}

bool CRTPMediaContainer::CountAndCheckLoss()
{
    ++m_frameCounter;
    const bool lost = m_lost;
    m_lost = false;
    // A frame of one packet loses nothing of itself to a gap before it.
    m_damaged = lost && !m_decodeEveryPacket;
    if (m_discard && lost) {
        m_damaged = false;
        Clear();
        m_newFrame = true;
        return false;
    }
    return true;
}

SP_FRAME_INFO CRTPMediaContainer::FrameRecord(int frameType) const
{
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof(frame));
    frame.frameType = frameType;
    frame.streamType = 20;
    frame.frameData = m_frame->Data();
    frame.frameBody = m_frame->Data();
    frame.frameDataLen = static_cast<uint32_t>(m_frame->Used());
    frame.frameBodyLen = frame.frameDataLen;
    frame.curChannel = static_cast<uint8_t>(m_channelId);
    frame.frameStatus = m_damaged ? SP_FRAME_STATUS_PACKET_LOST : SP_FRAME_STATUS_OK;
    return frame;
}

SP_FRAME_INFO CRTPMediaContainer::VideoRecord(CESParser& es) const
{
    SP_FRAME_INFO frame = FrameRecord(SP_FRAME_TYPE_VIDEO);
    es.Parse(frame.frameData, frame.frameDataLen, frame);
    frame.frameSubType = es.GetFrameSubType(frame.frameData, frame.frameDataLen);
    frame.encodeType = es.GetEncodeType();
    frame.frameSeq = static_cast<int32_t>(m_frameCounter);
    frame.deinterlace = static_cast<uint32_t>(m_deinterlace);
    return frame;
}

void CRTPMediaContainer::Deliver(SP_FRAME_INFO& frame)
{
    if (m_listener)
        m_listener->OnFrame(&frame, nullptr);
}

// ---- H.264 ----

bool CRTPVideoH264Container::Push(const unsigned char* packet, unsigned int length)
{
    if (!TakeHeader(packet, length))
        return false;
    BeginFrameIfNew();
    const unsigned char* payload = Payload(packet);
    const int size = static_cast<int>(m_payloadLength);
    const int type = payload[0] & 0x1F;
    if (type == 28) {
        if (size < 2)
            return true;
        if (payload[1] & 0x80) {
            const unsigned char header = static_cast<unsigned char>((payload[0] & 0xE0) | (payload[1] & 0x1F));
            Append(kStartCode, 4);
            Append(&header, 1);
            const int nal = header & 0x1F;
            if (nal == 1 || nal == 5)
                m_sliceSeen = true;
        }
        Append(payload + 2, size - 2);
        return true;
    }
    Append(kStartCode, 4);
    Append(payload, size);
    if (type == 1 || type == 5)
        m_sliceSeen = true;
    return true;
}

bool CRTPVideoH264Container::Decode()
{
    if (!m_frame)
        return false;
    if (!m_sliceSeen) {
        // Parameter sets wait for the next slice, within a bound.
        if (m_frame->Used() > kMaxPendingBytes)
            m_frame->Clear();
        return true;
    }
    if (CountAndCheckLoss()) {
        if (m_firstTimeStamp == 0)
            m_firstTimeStamp = m_timeStamp;
        SP_FRAME_INFO frame = VideoRecord(m_es);
        frame.timeStamp = static_cast<int32_t>(static_cast<uint32_t>((m_timeStamp - m_firstTimeStamp) / 90.0));
        Deliver(frame);
    }
    m_sliceSeen = false;
    m_newFrame = true;
    return true;
}

// ---- MPEG-4 part 2 ----

bool CRTPVideoMpeg4Container::Decode()
{
    if (!m_frame)
        return false;
    if (CountAndCheckLoss()) {
        SP_FRAME_INFO frame = VideoRecord(m_es);
        Deliver(frame);
    }
    m_newFrame = true;
    return true;
}

// ---- JPEG ----

bool CRTPVideoJpegContainer::DecodeJpeg(SP_FRAME_INFO& frame)
{
    const unsigned char* d = m_frame->Data();
    const int n = m_frame->Used();
    int i = 0;
    while (i + 1 < n) {
        if (d[i] != 0xFF) {
            ++i;
            continue;
        }
        const unsigned char marker = d[i + 1];
        if (marker == 0xD8 || marker == 0xD9) {
            i += 2;
        } else if (marker == 0xC0) {
            if (i + 9 > n)
                return false;
            frame.height = (d[i + 5] << 8) | d[i + 6];
            frame.width = (d[i + 7] << 8) | d[i + 8];
            return true;
        } else {
            if (i + 4 > n)
                return false;
            i += 2 + ((d[i + 2] << 8) | d[i + 3]);
        }
    }
    return false;
}

bool CRTPVideoJpegContainer::Decode()
{
    if (!m_frame)
        return false;
    SP_FRAME_INFO frame = FrameRecord(SP_FRAME_TYPE_VIDEO);
    if (!DecodeJpeg(frame)) {
        // A picture without a baseline frame header cannot be described;
        // it is dropped instead of growing into the next pictures.
        m_frame->Clear();
        return false;
    }
    frame.frameSubType = 8;
    frame.encodeType = 3;
    frame.deinterlace = static_cast<uint32_t>(m_deinterlace);
    frame.frameRate = m_frameRate;
    Deliver(frame);
    m_newFrame = true;
    return true;
}

// ---- audio ----

int CRTPAudioContainer::GetAudioSampleType(int samplesPerSecond)
{
    switch (samplesPerSecond) {
    case 11025: return 10;
    case 16000: return 8;
    case 22050: return 7;
    case 32000: return 5;
    case 44100: return 4;
    case 48000: return 3;
    default: return 11;
    }
}

bool CRTPAudioContainer::Push(const unsigned char* packet, unsigned int length)
{
    if (!TakeHeader(packet, length))
        return false;
    BeginFrameIfNew();
    const unsigned char* payload = Payload(packet);
    const int size = static_cast<int>(m_payloadLength);
    if (m_encodeType == 26) {
        if (size <= 4)
            return true;
        const int frameLength = 7 + size - 4;
        const int index = GetAudioSampleType(m_samplesPerSec);
        const int channels = m_audioChannels & 7;
        const unsigned char adts[7] = {
            0xFF, 0xF1, static_cast<unsigned char>((1 << 6) | (index << 2) | (channels >> 2)),
            static_cast<unsigned char>(((channels & 3) << 6) | ((frameLength >> 11) & 3)),
            static_cast<unsigned char>((frameLength >> 3) & 0xFF),
            static_cast<unsigned char>(((frameLength & 7) << 5) | 0x1F), 0xFC};
        Append(adts, 7);
        Append(payload + 4, size - 4);
    } else if (m_encodeType == 31) {
        if (size > 4)
            Append(payload + 4, size - 4);
    } else {
        Append(payload, size);
    }
    return true;
}

bool CRTPAudioContainer::Decode(int samplesPerSecond, int channels)
{
    if (!m_frame)
        return false;
    if (CountAndCheckLoss()) {
        if (m_firstTimeStamp == 0)
            m_firstTimeStamp = m_timeStamp;
        SP_FRAME_INFO frame = FrameRecord(SP_FRAME_TYPE_AUDIO);
        frame.encodeType = m_encodeType;
        frame.totalChannels = static_cast<uint8_t>(m_channelCount);
        frame.channels = channels;
        frame.samplesPerSec = samplesPerSecond;
        frame.frameSeq = static_cast<int32_t>(m_frameCounter);
        const uint64_t ticks = static_cast<uint32_t>(m_timeStamp - m_firstTimeStamp);
        // The caller's sample rate sets the scale: at a few hertz the
        // milliseconds pass what the field holds, and stay there.
        const uint64_t ms = samplesPerSecond > 0 ? ticks * 1000 / static_cast<uint64_t>(samplesPerSecond) : 0;
        frame.timeStamp = static_cast<int32_t>(ms > INT32_MAX ? INT32_MAX : ms);
        Deliver(frame);
    }
    m_newFrame = true;
    return true;
}

// ---- others ----

bool CRTPOthersContainer::Push(const unsigned char* packet, unsigned int length)
{
    if (!TakeHeader(packet, length))
        return false;
    BeginFrameIfNew();
    if (m_frame)
        Append(Payload(packet), static_cast<int>(m_payloadLength));
    return true;
}

bool CRTPOthersContainer::Decode()
{
    if (!m_frame)
        return false;
    if (CountAndCheckLoss()) {
        SP_FRAME_INFO frame = FrameRecord(SP_FRAME_TYPE_DATA);
        frame.frameSeq = static_cast<int32_t>(m_frameCounter);
        Deliver(frame);
    }
    m_newFrame = true;
    return true;
}

} // namespace StreamParser
} // namespace Velkor
