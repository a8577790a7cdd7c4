#pragma once
// Payload containers of the RTP stream parser: each collects the payloads
// of one stream's frame and delivers the frame at the marker bit (audio:
// at every packet).

#include "DynamicBuffer.h"
#include "ParserInterfaces.h"
#include "es/H264ESParser.h"
#include "es/MPEG4ESParser.h"

#include <memory>

namespace Velkor {
namespace StreamParser {

class CRTPMediaContainer {
public:
    virtual ~CRTPMediaContainer() = default;
    virtual bool Push(const unsigned char* packet, unsigned int length);
    virtual bool Decode() { return true; }
    virtual bool Decode(int /*samplesPerSecond*/, int /*channels*/) { return true; }
    virtual void SetAuidoChannels(int /*channels*/) {}
    virtual int GetAudioChannels() { return 0; }

    bool ExtractHeader(const unsigned char* packet, unsigned int length);
    void Clear() { m_frame.reset(); }

    void SetListener(IFrameCallBack* listener) { m_listener = listener; }
    void SetAudioSamples(int samplesPerSecond) { m_samplesPerSec = samplesPerSecond; }
    bool DecodeEveryPacket() const { return m_decodeEveryPacket; }

    int m_channelCount = 0;
    int m_channelId = 0;
    int m_deinterlace = 0;
    int m_frameRate = 0;
    bool m_discard = false;

    // A frame that grows past this without being delivered is dropped.
    static const int kMaxFrameBytes = 8 * 1024 * 1024;

protected:
    // Starts a new frame buffer when the new-frame flag is set.
    void BeginFrameIfNew();
    bool Append(const unsigned char* data, int length);
    const unsigned char* Payload(const unsigned char* packet) const { return packet + m_payloadOffset; }
    // Counts the frame; false (and the frame dropped) when a packet of it
    // was lost and lost frames are discarded. A frame kept despite a lost
    // packet is delivered marked.
    bool CountAndCheckLoss();
    void Deliver(SP_FRAME_INFO& frame);
    SP_FRAME_INFO FrameRecord(int frameType) const;
    // ExtractHeader; a packet that fails it also drops the frame in progress.
    bool TakeHeader(const unsigned char* packet, unsigned int length);
    // Push for payloads that are the frame's bytes as they are: a frame is
    // opened when none is held or the last one was delivered.
    bool PushWholePayload(const unsigned char* packet, unsigned int length);
    // The record of a video frame described by its elementary stream parser.
    SP_FRAME_INFO VideoRecord(CESParser& es) const;

    bool m_decodeEveryPacket = false;
    std::unique_ptr<CDynamicBuffer> m_frame;
    unsigned char m_header[8] = {};
    uint32_t m_ssrc = 0;
    uint32_t m_extensionLength = 0;
    uint32_t m_padding = 0;
    uint32_t m_payloadOffset = 0;
    uint32_t m_payloadLength = 0;
    uint16_t m_sequence = 0;
    uint16_t m_prevSequence = 0;
    bool m_lost = false;
    bool m_damaged = false; // the frame being delivered lost a packet
    IFrameCallBack* m_listener = nullptr;
    uint32_t m_frameCounter = 0;
    uint32_t m_timeStamp = 0;
    int m_samplesPerSec = 0;
    int m_channels = 0;
    bool m_newFrame = true;
};

class CRTPVideoH264Container : public CRTPMediaContainer {
public:
    bool Push(const unsigned char* packet, unsigned int length) override;
    bool Decode() override;

    // Parameter sets kept for the next slice are dropped beyond this size.
    static const int kMaxPendingBytes = 1024 * 1024;

private:
    CH264ESParser m_es;
    uint32_t m_firstTimeStamp = 0;
    bool m_sliceSeen = false;
};

class CRTPVideoMpeg4Container : public CRTPMediaContainer {
public:
    bool Push(const unsigned char* packet, unsigned int length) override { return PushWholePayload(packet, length); }
    bool Decode() override;

private:
    CMPEG4ESParser m_es;
};

class CRTPVideoJpegContainer : public CRTPMediaContainer {
public:
    CRTPVideoJpegContainer() { m_newFrame = false; }
    bool Push(const unsigned char* packet, unsigned int length) override { return PushWholePayload(packet, length); }
    bool Decode() override;
    bool DecodeJpeg(SP_FRAME_INFO& frame);
};

class CRTPAudioContainer : public CRTPMediaContainer {
public:
    explicit CRTPAudioContainer(int encodeType) : m_encodeType(encodeType) { m_decodeEveryPacket = true; }
    bool Push(const unsigned char* packet, unsigned int length) override;
    bool Decode() override { return true; }
    bool Decode(int samplesPerSecond, int channels) override;
    void SetAuidoChannels(int channels) override { m_audioChannels = channels; }
    int GetAudioChannels() override { return m_audioChannels; }
    static int GetAudioSampleType(int samplesPerSecond);

private:
    uint32_t m_firstTimeStamp = 0;
    int m_encodeType;
    int m_audioChannels = 0;
};

class CRTPOthersContainer : public CRTPMediaContainer {
public:
    bool Push(const unsigned char* packet, unsigned int length) override;
    bool Decode() override;
};

} // namespace StreamParser
} // namespace Velkor
