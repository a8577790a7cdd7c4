/*
 * Takes one RTP packet per ParseData call, tells video from audio by the payload type in its
 * header and pushes it into the matching media container, which gets the caller's callback as its
 * listener. SetParam makes the containers when an encode type is set, so a stream's packets are
 * refused until then. Payload types and the audio sample and channel values live in the stream
 * itself and survive a change of container.
 */
#include "RTPStream.h"

#include "SPErrors.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

// The caller owns the result. An encode type outside the listed ones, such as 23, still gets a
// CRTPOthersContainer, so null means only that allocation failed.
CRTPMediaContainer* CRTPStream::CreateMediaContainer(int encodeType)
{
    switch (encodeType) {
    case 1: return new (std::nothrow) CRTPVideoMpeg4Container();
    case 2:
    case 4: return new (std::nothrow) CRTPVideoH264Container();
    case 3: return new (std::nothrow) CRTPVideoJpegContainer();
    default: break;
    }
    if ((encodeType >= 7 && encodeType <= 16) || encodeType == 22 || (encodeType >= 25 && encodeType <= 33) ||
        encodeType == 48)
        return new (std::nothrow) CRTPAudioContainer(encodeType);
    return new (std::nothrow) CRTPOthersContainer();
}

int CRTPStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    const int size = window->Size();
    // Taken before ConsumeAll but read after it, so this relies on ConsumeAll leaving the bytes in
    // place.
    const unsigned char* packet = size > 0 ? window->GetData(0, size) : nullptr;
    // One push is one packet: nothing is kept for the next.
    window->ConsumeAll();
    // 12 bytes is the fixed RTP header, and the top two bits are the version: a first byte of 0x80
    // gives 2.
    if (!packet || size < 12 || (packet[0] >> 6) != 2)
        return SP_ERR_NULL_PARAM;
    const int payloadType = packet[1] & 0x7F;
    const bool marker = (packet[1] & 0x80) != 0;
    // Video is tested first, so it wins when both payload types are equal, as they are while both
    // still hold 0.
    if (payloadType == m_videoPayloadType) {
        if (!m_video)
            return SP_ERR_NULL_PARAM;
        m_video->SetListener(callback);
        m_video->Push(packet, static_cast<unsigned int>(size));
        if (marker)
            m_video->Decode();
        return SP_OK;
    }
    if (payloadType == m_audioPayloadType) {
        if (!m_audio)
            return SP_ERR_NULL_PARAM;
        m_audio->SetListener(callback);
        m_audio->SetAudioSamples(m_audioSamples);
        m_audio->SetAuidoChannels(m_audioChannels);
        m_audio->Push(packet, static_cast<unsigned int>(size));
        // Some audio containers decode on each packet; the others wait for the marker bit, as
        // video does.
        if (m_audio->DecodeEveryPacket() || marker)
            m_audio->Decode(m_audioSamples, m_audioChannels);
        return SP_OK;
    }
    return SP_ERR_NULL_PARAM;
}

bool CRTPStream::SetParam(const char* name, long long value)
{
    if (!name)
        return true;
    const int v = static_cast<int>(value);
    // Reaches only containers that exist already: a channel or discard value set before the encode
    // type is not kept for later.
    auto both = [&](auto apply) {
        if (m_audio)
            apply(*m_audio);
        if (m_video)
            apply(*m_video);
    };
    if (std::strcmp(name, "rtp_payload_type") == 0) {
        m_videoPayloadType = v;
    } else if (std::strcmp(name, "rtp_encode_type") == 0) {
        m_videoEncodeType = v;
        // Even the same encode type makes a new container, and values set on the old one, such as
        // the frame rate, go with it.
        m_video.reset(CreateMediaContainer(v));
    } else if (std::strcmp(name, "rtp_audio_payload_type") == 0) {
        m_audioPayloadType = v;
    } else if (std::strcmp(name, "rtp_audio_encode_type") == 0) {
        m_audioEncodeType = v;
        m_audio.reset(CreateMediaContainer(v));
    } else if (std::strcmp(name, "rtp_audio_sample") == 0) {
        m_audioSamples = v;
    } else if (std::strcmp(name, "rtp_audio_channels") == 0) {
        m_audioChannels = v;
    } else if (std::strcmp(name, "rtp_channel_count") == 0) {
        both([v](CRTPMediaContainer& c) { c.m_channelCount = v; });
    } else if (std::strcmp(name, "rtp_channel_id") == 0) {
        both([v](CRTPMediaContainer& c) { c.m_channelId = v; });
    } else if (std::strcmp(name, "rtp_discard_flag") == 0) {
        both([v](CRTPMediaContainer& c) { c.m_discard = v != 0; });
    } else if (std::strcmp(name, "rtp_deinter_lace") == 0) {
        if (m_video)
            m_video->m_deinterlace = v;
    } else if (std::strcmp(name, "rtp_frame_rate") == 0) {
        if (m_video)
            m_video->m_frameRate = v;
    }
    return true;
}

// An unknown name also returns true and leaves value untouched, so the result does not tell
// whether a parameter exists.
bool CRTPStream::GetParam(const char* name, long long& value)
{
    if (!name)
        return true;
    // Where both containers exist, the video one answers for the values they share.
    const CRTPMediaContainer* c = m_video ? m_video.get() : m_audio.get();
    if (std::strcmp(name, "rtp_payload_type") == 0)
        value = m_videoPayloadType;
    else if (std::strcmp(name, "rtp_encode_type") == 0)
        value = m_videoEncodeType;
    else if (std::strcmp(name, "rtp_audio_payload_type") == 0)
        value = m_audioPayloadType;
    else if (std::strcmp(name, "rtp_audio_encode_type") == 0)
        value = m_audioEncodeType;
    else if (std::strcmp(name, "rtp_audio_sample") == 0)
        value = m_audioSamples;
    else if (std::strcmp(name, "rtp_audio_channels") == 0)
        value = m_audioChannels;
    else if (!c)
        return true;
    else if (std::strcmp(name, "rtp_channel_count") == 0)
        value = c->m_channelCount;
    else if (std::strcmp(name, "rtp_channel_id") == 0)
        value = c->m_channelId;
    else if (std::strcmp(name, "rtp_discard_flag") == 0)
        value = c->m_discard ? 1 : 0;
    else if (std::strcmp(name, "rtp_deinter_lace") == 0)
        value = c->m_deinterlace;
    else if (std::strcmp(name, "rtp_frame_rate") == 0)
        value = c->m_frameRate;
    return true;
}

} // namespace StreamParser
} // namespace Velkor
