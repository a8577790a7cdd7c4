#pragma once
// RTSP multicast: every session that asks for the same multicast URL shares
// one media session (the channel), which owns the source and packetiser once
// and sends each RTP packet once per destination group, whatever the number
// of viewers. The service finds channels by URL and keeps each alive for as
// long as any session still holds it.

#include "SetupStrand.h"
#include "StreamApp/RtspSessionRecords.h"
#include "StreamApp/SessionConfig.h"

#include "Infra/Mutex.h"
#include "Infra/Signal.h"
#include "StreamRuv/MediaSession.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velkor {
namespace DudEzevorovu {
class CSockDgram;
}
namespace StreamRuv {
class CTransportChannelIndepent;
class CTransportStrategy;
} // namespace StreamRuv
namespace StreamApp {

class CRtspMulticastChannel : public StreamRuv::IMediaEventObserver, public StreamRuv::CMediaSession {
public:
    // One sending destination: a group, the socket bound to its port, the
    // data channel (twice the track), how many sessions attached it, and the
    // send-only transport that carries it.
    struct MultInfoBolok {
        MulticastAddr addr;
        std::shared_ptr<DudEzevorovu::CSockDgram> sock;
        int channel = 0;
        int users = 0;
        std::shared_ptr<StreamRuv::CTransportChannelIndepent> transport;
        bool operator==(const MultInfoBolok& other) const { return !(addr < other.addr) && !(other.addr < addr); }
    };
    typedef Infra::TSignal2<const StreamRuv::TransformatParameter*, int> SdpSignal;

    // Owned through shared pointers that end it with this.
    static std::shared_ptr<CRtspMulticastChannel> create();

    using CMediaSession::attach;
    using CMediaSession::createMedia;
    using CMediaSession::detach;

    // Only the first request creates the media; a later session gets the
    // description already received at once, or later through the signal.
    int createMedia(const StreamRuv::MediaCreateInfoRequest& request, StreamRuv::IMediaEventObserver* observer);
    // channel is only read.
    bool attach(const MulticastAddr& addr, int& channel, const SessionConfig& config);
    bool detach(const MulticastAddr& addr, int channel);
    // A session joins the users (once, however often it asks) and hears the
    // descriptions; the users after joining, -1 for an observer that is no
    // session.
    int addRef(StreamRuv::IMediaEventObserver* observer);
    // A user leaves: the users left, -1 when observer was none (a second
    // leave changes nothing).
    int delRef(StreamRuv::IMediaEventObserver* observer);
    // The media stops when the last user has left.
    void stopShared();
    bool setTransStrategyProcessor(StreamRuv::CTransportStrategy* processor);

    // Viewers set their tracks up, play and start one at a time.
    int configMedia(const StreamRuv::MediaConfigInfoRequest& request,
                    StreamRuv::MediaConfigInfoResponse& response) override;
    int playMedia(const StreamRuv::MediaPlayInfoRequest& request, StreamRuv::MediaPlayInfoResponse& response) override;
    // One viewer stops nothing: the media stops when its last user leaves.
    int stopMedia(const StreamRuv::MediaStopInfoRequest&) override { return 0; }
    int startStreaming(FrameProc proc) override;
    int onSdpEvent(int event, const StreamRuv::TransformatParameter* param) override;
    int onOtherEvent(int, const StreamRuv::EventParameter*) override { return 0; }
    void handleFrame(int track, StreamRuv::CMediaFrame& frame);

    int userCount();
    // Destinations in attach order (tests read them).
    std::list<MultInfoBolok> destinations();

private:
    CRtspMulticastChannel();
    ~CRtspMulticastChannel() override;

    // Guards the users and the media's state below.
    Infra::CMutex m_media_mutex;
    std::set<StreamRuv::IMediaEventObserver*> m_users;
    bool m_played = false;
    StreamRuv::TransformatParameter m_description;
    int m_state = 0;
    int m_last_event = -1;
    CSetupStrand m_setup;
    Infra::CMutex m_list_mutex;
    std::list<MultInfoBolok> m_destinations;
    SdpSignal m_sdp_signal;
};

class CRtspMulticastService {
public:
    typedef std::shared_ptr<CRtspMulticastChannel> ChannelPtr;

    static CRtspMulticastService* instance();

    // The channel of the URL (new when none is findable), joined and held by
    // observer.
    StreamRuv::CMediaSession* getMediaSession(const char* sourceId, StreamRuv::IMediaEventObserver* observer);
    // The session ended: it leaves the channels it holds; a channel without
    // users can no longer be found.
    int delMediaSession(const char* sourceId, StreamRuv::IMediaEventObserver* observer);
    // The session is being destroyed: it leaves what it has not left yet,
    // its holds go, and a channel with its last hold.
    int destroyMediaSession(const char* sourceId, StreamRuv::IMediaEventObserver* observer);

    // Findable channels (tests read them).
    std::vector<ChannelPtr> channels();

private:
    std::vector<ChannelPtr> heldBy(StreamRuv::IMediaEventObserver* observer);
    // observer leaves the channels it holds; an empty one is no longer found.
    void leave(StreamRuv::IMediaEventObserver* observer);

    Infra::CMutex m_list_mutex;
    std::list<std::pair<std::string, ChannelPtr>> m_channels;
    // Every session's hold on its channel, from getMediaSession until its
    // destruction, so no channel goes while a session may still reach it.
    Infra::CMutex m_hold_mutex;
    std::multimap<StreamRuv::IMediaEventObserver*, ChannelPtr> m_holds;
};

} // namespace StreamApp
} // namespace Velkor
