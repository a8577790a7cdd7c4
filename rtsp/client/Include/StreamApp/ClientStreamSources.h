#pragma once
// The sources through which a client session sends media: the push source
// (the session announces a stream and records it to the server; the SDP is
// built from the caller's first QXAV frames) and the ONVIF talk-back source
// (audio for the server's back channel).
#include "StreamRuv/SdpParser.h"
#include "StreamRuv/StreamSource.h"
#include "StreamRuv/TransformatParameter.h"

#include <mutex>
#include <string>

namespace Velkor {
namespace StreamApp {

struct AudioChannelInfo;

// What the two sources share: callbacks, packet type and the stored stream
// description.
class CClientSourceBase : public StreamRuv::ILiveStreamSource {
public:
    int init(StreamRuv::StreamEventProc proc) override;
    int start(StreamRuv::StreamDataProc proc) override;
    int setIFrame() override { return -1; }
    int getPacketType() override { return m_packetType; }
    void getSSRC(unsigned*, int& count) override { count = 0; }
    int enableOneMedia(int) override { return 0; }
    int disableOneMedia(int) override { return 0; }
    // 0 to 10; anything else is refused and the old type kept.
    int setPacketType(int type);

protected:
    explicit CClientSourceBase(const char* name) : m_name(name) {}
    const char* m_name;  // "client push" or "onvif talk", for the log
    StreamRuv::StreamEventProc m_parameterProc;
    StreamRuv::StreamDataProc m_frameProc;
    std::mutex m_mutex;
    bool m_started = false;
    int m_packetType = 0;
    StreamRuv::TransformatParameter m_parameter;
};

class CClientPushStreamSource : public CClientSourceBase {
public:
    CClientPushStreamSource();
    void stop() override;
    // The client session deletes the object.
    void destroy() override;

    // Hands the frame on whether started or not, once a frame callback is set.
    int put(StreamRuv::CMediaFrame& frame, int mediaIndex);
    // Describes the track of this video ('I', 'J', 1) or audio ('A') frame;
    // 0 also for a frame type that describes nothing.
    int InitSdp(StreamRuv::CMediaFrame& frame, int mediaIndex);
    // The SDP built so far, once a video or an audio track is described.
    int getTransformatParam(StreamRuv::TransformatParameter& out);
    void init_sdp_head();

private:
    int initVideoSdp(const StreamRuv::CMediaFrame& frame, int mediaIndex);
    int initAudioSdp(const StreamRuv::CMediaFrame& frame, int mediaIndex);

    StreamRuv::CSdpParser m_sdp;
    bool m_videoReady = false;
    bool m_audioReady = false;
    std::string m_keyInfo;  // 00 00 00 01 SPS 00 00 00 01 PPS
};

class COnvifTalkStreamSource : public CClientSourceBase {
public:
    COnvifTalkStreamSource() : CClientSourceBase("onvif talk") {}
    void setTransformatParam(const StreamRuv::TransformatParameter& parameter);
    void stop() override;
    void destroy() override;
    // Dropped unless started with a frame callback.
    int put(int mediaIndex, StreamRuv::CMediaFrame& frame);
};

// "96 packetization-mode=1;profile-level-id=...;sprop-parameter-sets=SPS,PPS"
// from a key string of start code, SPS, start code, PPS; empty on failure.
std::string makeH264Fmtp(const std::string& keyInfo);

} // namespace StreamApp
} // namespace Velkor
