#pragma once
// What the two permanent multicast pushes share: one configured entry (a
// local channel and stream sent to a group), a media session fed by the
// device's live source, a send-only transport, and the streaming flag.
// The transport-stream and the UDP channel differ in how they take the
// description's tracks and how they stop.

#include "StreamApp/ConfigItems.h"

#include "Infra/Mutex.h"
#include "StreamRuv/MediaEvents.h"
#include "StreamRuv/SdpParser.h"

#include <memory>

namespace Velkor {
namespace StreamRuv {
class CMediaSession;
class CTransportChannelIndepent;
} // namespace StreamRuv
namespace StreamApp {

class CMulticastPushChannel : public StreamRuv::IMediaEventObserver {
public:
    typedef CMulticastConfig::MulticastInfo MulticastInfo;

    ~CMulticastPushChannel() override;

    int startMulticast();
    virtual void stopMulticast() = 0;
    // A disabled remote entry that names this channel stops it.
    void updateConfig(const CRemoteChannelsConfig& remote);
    int onOtherEvent(int, const StreamRuv::EventParameter*) override { return 0; }

    bool streaming();
    const MulticastInfo& info() const { return m_info; }

protected:
    // logPath names the kind in the log.
    explicit CMulticastPushChannel(const char* logPath);

    // Clears the streaming flag; true when it was set.
    bool leaveStreaming();
    void setStreaming();
    // The whole session stops.
    void stopMedia();
    // A socket bound to the entry's port + offset (with address reuse) sends
    // data channel `channel` to the group; the transport owns it.
    int addGroupChannel(int channel, int offset);
    // The first audio of the description is AAC.
    bool firstAudioIsAac() const;
    // Media i is video or audio and not the back channel.
    bool isSentMedia(int index) const;
    // Plays every configured track and starts the stream to the transport.
    void playAll();

    const char* m_log_path;
    std::shared_ptr<StreamRuv::CTransportChannelIndepent> m_transportChannel;
    std::shared_ptr<StreamRuv::CMediaSession> m_mediaSession;
    MulticastInfo m_info;
    StreamRuv::CSdpParser m_sdp;

private:
    Infra::CMutex m_mutex;
    bool m_streaming = false;
};

// The number of local video inputs, by which remote channels are numbered
// after the local ones.
int localVideoInputs();

} // namespace StreamApp
} // namespace Velkor
