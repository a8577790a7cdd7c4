#pragma once
// What the two permanent multicast pushes share: one configured entry (a
// local channel and stream sent to a group), a media session fed by the
// device's live source, a send-only transport, and the streaming flag.
// The transport-stream and the UDP channel differ in how they take the
// description's tracks and how they stop.

#include "StreamApp/ConfigItems.h"
#include "StreamApp/IMulticastService.h"

#include "Infra/Mutex.h"
#include "StreamRuv/MediaEvents.h"
#include "StreamRuv/SdpParser.h"
#include "StreamRuv/TransformatParameter.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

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
    // A new entry from the configuration.
    virtual void applyEntry(const MulticastInfo& info) = 0;
    // A disabled remote entry that names this channel stops it.
    void updateConfig(const CRemoteChannelsConfig& remote);
    int onOtherEvent(int, const StreamRuv::EventParameter*) override { return 0; }
    // The shared source's events reach a channel from the source's sending
    // thread and, for a channel that joins a running source, from the
    // joiner's replay at the same time: they are handled one at a time, in
    // arrival order, by the thread that came first. No lock is held while an
    // event is handled, since handling one may stop the source and wait for
    // the other thread to leave this call.
    int onSdpEvent(int event, const StreamRuv::TransformatParameter* param) final;

    bool streaming();
    // The entry (a copy: the configuration may replace it meanwhile).
    MulticastInfo info();

protected:
    // logPath names the kind in the log.
    explicit CMulticastPushChannel(const char* logPath);

    // One event of the source; never two at once.
    virtual void handleSdpEvent(int event, const StreamRuv::TransformatParameter* param) = 0;
    void setInfo(const MulticastInfo& info);
    // Clears the streaming flag; true when it was set.
    bool leaveStreaming();
    void setStreaming();
    // The media was started and has not stopped since (it may still wait
    // for its description).
    bool started();
    // The whole session stops; events queued before are dropped.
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
    StreamRuv::CSdpParser m_sdp;

private:
    struct PendingEvent {
        int event;
        bool described;
        StreamRuv::TransformatParameter param;
    };

    // Guards the entry and the flags: the configuration's thread and the
    // source's thread both use them.
    Infra::CMutex m_mutex;
    MulticastInfo m_info;
    bool m_started = false;
    bool m_streaming = false;
    Infra::CMutex m_event_mutex;
    std::deque<PendingEvent> m_events;
    bool m_handling = false;
};

// What the two push services share: the channel of each entry index of
// their list, made on demand, and the configuration last applied.
class CMulticastPushService : public IMulticastService {
public:
    typedef std::shared_ptr<CMulticastPushChannel> ChannelPtr;
    typedef CMulticastConfig::MulticastInfo MulticastInfo;

    bool updateConfig(const CMulticastConfig& config) override;
    bool updateConfig(const CRemoteChannelsConfig& config) override;
    void destroy() override {}
    // The channel of an entry index (tests read it).
    ChannelPtr channelOf(int index);

protected:
    struct Texts {
        const char* logPath;
        const char* empty;     // the list has no entry
        const char* unchanged; // the configuration is the one applied
    };
    explicit CMulticastPushService(const Texts& texts) : m_texts(texts) {}

    // This kind's list in a configuration.
    virtual const std::vector<MulticastInfo>& entriesOf(const CMulticastConfig& config) const = 0;
    virtual ChannelPtr makeChannel() = 0;

    // Updates and replacements of channels are ordered by this lock.
    Infra::CMutex m_map_mutex;
    std::map<int, ChannelPtr> m_channels;
    CMulticastConfig m_applied;

private:
    const Texts m_texts;
};

// The number of local video inputs, by which remote channels are numbered
// after the local ones.
int localVideoInputs();

} // namespace StreamApp
} // namespace Velkor
