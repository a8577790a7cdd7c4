#pragma once
// Standard program stream and the maker's variant of it, whose stream map
// carries private descriptors with the video and audio parameters and the
// wall-clock time.

#include "PsPackaging.h"

namespace Velkor {
namespace StreamPackage {

class CStdsPsPacket : public IPSPackaging {
public:
    CStdsPsPacket() : CStdsPsPacket(50000, 0) {}
    int Packet_I_frame(SGFrameInfo* frame, unsigned char* out, int& len) override;
    int Packet_P_frame(SGFrameInfo* frame, unsigned char* out, int& len) override;
    int Packet_Audio_frame(SGFrameInfo* frame, unsigned char* out, int& len, bool withMap) override;

protected:
    CStdsPsPacket(uint32_t dts, uint16_t encodeType) : m_dts(dts), m_encodeType(encodeType) {}
    // What a key frame stores before it is written.
    virtual void TakeKeyFrame(const SGFrameInfo& frame);
    virtual void TakePredictedFrame() {}
    virtual size_t MapSize() const { return Ps::STANDARD_MAP_SIZE; }
    virtual void WriteMap(Ps::Cursor& out, const SGFrameInfo& frame);

    // Pack header with the current SCR, advanced first for video.
    void WritePackHeader(Ps::Cursor& out, bool video);

    uint32_t m_scr = 0;
    uint32_t m_dts;
    uint32_t m_pts = 60000;
    uint32_t m_frameRate = 25;
    uint16_t m_width = 352;
    uint16_t m_height = 288;
    uint16_t m_encodeType;

private:
    int PackVideo(SGFrameInfo* frame, unsigned char* out, int& len, bool key);
    void VideoPes(Ps::Cursor& out, const unsigned char* data, uint32_t length, bool firstOfFrame);

    bool m_firstPes = true;
};

class CQxPsPacket : public CStdsPsPacket {
public:
    CQxPsPacket();
    int Packet_Audio_frame(SGFrameInfo* frame, unsigned char* out, int& len, bool withMap) override;

protected:
    void TakeKeyFrame(const SGFrameInfo& frame) override;
    void TakePredictedFrame() override { ++m_videoFrames; }
    size_t MapSize() const override { return m_audioSeen ? 64 : 40; }
    void WriteMap(Ps::Cursor& out, const SGFrameInfo& frame) override;

private:
    uint8_t m_videoStreamType = 0;
    uint16_t m_mediaFlag = 0;
    uint8_t m_audioStreamType = 0;
    uint32_t m_audioEncode = 31;
    uint32_t m_sampleRate = 16000;
    uint32_t m_bitsPerSample = 16;
    uint32_t m_channels = 1;
    bool m_audioSeen = false;
    uint32_t m_audioFrames = 0;
    uint32_t m_videoFrames = 0;
    uint32_t m_baseTime;
    uint32_t m_runningTime;
};

} // namespace StreamPackage
} // namespace Velkor
