#pragma once
// The live stream of a remote channel: a channel of this device that shows
// another device's video. Frames come from the device's own live-media
// service or, without it, from a client of the remote device chosen by its
// protocol type; the SDP is learnt from them and the QXAV frames relayed.
// The configuration of the channel and its device is followed while the
// source lives; the media source is stopped on the reactor's thread.
//
// Threads: frames arrive on the media source's thread, configuration on the
// supplier's, the session's calls on its own, and the messages on the
// reactor's. The state, the SDP, the encode information and the channel's
// description change under m_stateMutex; events are sent after it is
// released, since the session holds its own locks when it calls in here.

#include "DudEzevorovu/NetHandler.h"
#include "Memory/SharedPtr.h"
#include "Stream/IStreamSource.h"
#include "StreamApp/ConfigItems.h"
#include "StreamSourceBase.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Velkor {
namespace Component {
class IClient;
}
namespace StreamApp {

class CConfigSupplier;

class CRemoteLiveStreamSource : public StreamRuv::ILiveStreamSource,
                                 public CStreamSource,
                                 public DudEzevorovu::CNetHandler {
public:
    // What the configurations say about the channel and its device.
    struct StreamSourceInfo {
        bool enable = false;
        int remoteChannel = 0;
        int streamType = 0;
        std::string address;
        int port = 0;
        std::string userName;
        std::string password;  // never logged
        std::string protocolType;
        std::string vendor;
        std::string classId;
        std::string transport;
        std::string deviceId;
        std::string streamUrl;
    };

    static CRemoteLiveStreamSource* create(int channel, int subtype);
    // Sources destroyed whose deletion has not yet run: a reactor thread
    // deletes each after destroy returns, and only then gives back what it
    // holds of the device (its configuration callbacks, the stream source).
    static int closingCount();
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

    int32_t handle_message(int64_t from_id, uint32_t msg, int64_t param) override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

    virtual int init_sdp(StreamRuv::CMediaFrame& frame);

    // The configuration observer (also reached by tests through the supplier).
    void onConfig(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record);
    // The description the source would log in with: 0, or -1 when the
    // configurations cannot be read or the channel is disabled.
    int getServerInfo(StreamSourceInfo& info);
    // The remote client's server description filled from `info`; the texts
    // point into `info`.
    static Component::ServerInfo serverInfoOf(const StreamSourceInfo& info);

    enum { kStopMessage = 4103 };

protected:
    CRemoteLiveStreamSource(int channel, int subtype);
    ~CRemoteLiveStreamSource() override;

    // Gathering the encoding: 1 done, 0 more frames, -1 failed.
    int init_encode_info(StreamRuv::CMediaFrame& frame);
    int obtainStreamSource();
    void handle_frame(const Stream::CMediaFrame& packet);
    // Under m_stateMutex: the frame's media index, or -1 when it is not
    // delivered.
    int stateStep(StreamRuv::CMediaFrame& frame);
    void queueEvent(int code, bool withSdp);
    void sendQueuedEvents();
    void stopStreamSource();
    Stream::IStreamSource::FrameProc frameHandler();

    const int m_channel;   // requested channel - 1
    const int m_subtype;
    int m_channelNo = 0;   // the local number the device's live-media service knows
    Stream::IStreamSource* m_streamSource = nullptr;  // guarded by m_mutex
    Component::IClient* m_client = nullptr;           // the remote client the source was reached through
    CConfigSupplier* m_configSupplier = nullptr;
    StreamSourceInfo m_info;
    struct InitInfo {
        int frameLimit = 60;
        int audioWaitLimit = 30;
        int videoCount = 0;
        int audioCount = 0;
    } m_initInfo;
    int m_videoMediaIndex = TrackCount;
    int m_audioMediaIndex = TrackCount;
    std::atomic<int> m_assistMediaIndex{-1987};
    std::atomic<int> m_assistCount{0};
    std::atomic<bool> m_delivering{false};
    std::atomic<bool> m_stopped{false};
    std::atomic<int> m_state{0};  // mirrors m_initFlag for lock-free readers
    std::mutex m_mutex;           // media source, frame callback, flags
    std::recursive_mutex m_stateMutex;
    std::mutex m_eventMutex;      // leaf: the queued events
    // Held while events go out; destroy takes it to close the events, so
    // no event is under way on another thread once the owner may go.
    std::recursive_mutex m_sendMutex;
    bool m_eventsClosed = false;  // under m_sendMutex
    std::vector<std::pair<int, StreamRuv::TransformatParameter>> m_events;
};

} // namespace StreamApp
} // namespace Velkor
