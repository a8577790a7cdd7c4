#pragma once
// The live stream of one channel and stream type of this device: QXAV frames
// from the device's encoders, the SDP learnt from them, and the device's
// encode configuration followed while it runs. The encoder threads and the
// configuration thread change the state, the SDP and the encode information
// one at a time (m_stateMutex); the session's calls never take that lock.

#include "Media/IDevEncoders.h"
#include "Media/IEncode.h"
#include "Component/ComPtr.h"
#include "StreamRuv/MediaSessionRecords.h"
#include "StreamSourceBase.h"

#include <json/json.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace Velkor {
namespace StreamApp {

class CLocalLiveStreamSource : public StreamRuv::ILiveStreamSource, public CStreamSource {
public:
    static CLocalLiveStreamSource* create(int channel, int subtype);
    int SetChannelNo(int channelNo);

    int init(StreamRuv::StreamEventProc proc) override;
    int start(StreamRuv::StreamDataProc proc) override;
    void stop() override;
    int setIFrame() override;
    int getPacketType() override { return 0; }
    void getSSRC(unsigned*, int& count) override { count = 0; }
    int enableOneMedia(int mediaIndex) override;
    int disableOneMedia(int mediaIndex) override;
    void destroy() override;

    virtual int init_sdp(StreamRuv::CMediaFrame& frame);
    int getMediaCount(int mediaIndex);
    void setInitConfig(bool video, bool audio);
    void updateConfig(bool, bool);

    void on_video_proc(int, Memory::CPacket& packet);
    void on_audio_proc(int channel, Memory::CPacket& packet);
    void onEncodeConfig(int channel, const Json::Value& configs);

    int state() const { return m_state.load(); }

protected:
    CLocalLiveStreamSource(int channel, int subtype);
    ~CLocalLiveStreamSource() override;

    enum { kNoIndex = -1987 };
    struct Track {
        std::atomic<int> mediaIndex{kNoIndex};
        std::atomic<int> enableCount{0};
    };
    struct VideoInfo : Track {
        Component::TComPtr<Media::IDevVideoEnc> videoEnc;
    };
    struct AudioInfo : Track {
        Component::TComPtr<Media::IDevAudioEnc> audioEnc;
    };
    struct ConfigInfo {
        Json::Value config;
        bool videoEnable = false;
        bool audioEnable = false;
        std::mutex lock;
    };

    int init_local_encoder();
    int update_config(const Json::Value& config);
    int init_encode_info(StreamRuv::CMediaFrame& frame);
    void InitLiveStreamSourceSdpHead();
    void stop_all_encoder();
    bool check_match(const std::string& content) const;
    void dumpFrame(const unsigned char* data, unsigned size);
    int audioEncoderChannel(int audioChannel) const;
    Track* trackOf(int mediaIndex);
    int untracked(int mediaIndex, const char* backChannelLine);
    // The state step of a whole frame (Algorithms 4.8-4.10 and 8.4-8.6):
    // true when the frame is to be delivered.
    bool stateStep(StreamRuv::CMediaFrame& frame, bool audio);
    // Events are queued under the state lock and sent by dispatchEvents
    // after it is released: the session takes its own locks in them, and
    // holds those when it calls into this source.
    void sendEvent(int code, bool withSdp);
    // The events queued so far; read under the state lock after a state
    // step, it names the events that step and the ones before it made.
    uint64_t queuedEvents();
    // Sends the queue, or waits until another thread sending it has sent the
    // events up to `upTo`: false once the source stops, and the frame of the
    // step is then not delivered.
    bool dispatchEvents(uint64_t upTo);
    StreamRuv::StreamDataProc frameProc();

    VideoInfo m_videoInfo;
    AudioInfo m_audioInfo[2];
    Track m_assistInfo;
    Track m_metadataInfo;
    ConfigInfo m_configInfo;
    const int m_channel;
    const int m_subtype;
    bool m_initConfig = false;
    int m_svctLayer = 0;
    bool m_encrypt = false;
    int m_channelNo = 0;
    bool m_audioMix = false;
    std::atomic<int> m_state{0};  // mirrors m_initFlag for the session's threads
    std::recursive_mutex m_stateMutex;
    std::mutex m_pendingMutex;   // leaf: the queued events
    std::deque<std::pair<int, StreamRuv::TransformatParameter>> m_pending;
    bool m_dispatching = false;  // a thread is sending the queue (under m_pendingMutex)
    uint64_t m_queued = 0;       // events queued and events sent (under m_pendingMutex)
    uint64_t m_sent = 0;
    bool m_stopping = false;     // stop() has begun: nothing more is sent (under m_pendingMutex)
    std::condition_variable m_eventsSent;
    std::mutex m_procMutex;      // leaf: the session's frame callback
};

} // namespace StreamApp
} // namespace Velkor
