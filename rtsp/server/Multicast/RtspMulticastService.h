#pragma once
// RTSP multicast: every session that asks for the same multicast URL shares
// one media session (the channel), which owns the source and packetiser once
// and sends each RTP packet once per destination group, whatever the number
// of viewers. The service finds channels by URL and keeps each alive for as
// long as any session still holds it.

#include "StreamApp/RtspSessionRecords.h"
#include "StreamApp/SessionConfig.h"

#include "Infra/Mutex.h"
#include "Infra/Signal.h"
#include "StreamRuv/MediaSession.h"

#include <list>
#include <map>
#include <memory>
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
    int addRef(StreamRuv::IMediaEventObserver* observer);
    int delRef(StreamRuv::IMediaEventObserver* observer);
    bool setTransStrategyProcessor(StreamRuv::CTransportStrategy* processor);

    int playMedia(const StreamRuv::MediaPlayInfoRequest& request, StreamRuv::MediaPlayInfoResponse& response) override;
    int stopMedia(const StreamRuv::MediaStopInfoRequest& request) override;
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

    Infra::CMutex m_media_mutex;
    int m_userNum = 0;
    int m_play_refs = 0;
    bool m_played = false;
    StreamRuv::TransformatParameter m_description;
    int m_state = 0;
    int m_last_event = -1;
    Infra::CMutex m_list_mutex;
    std::list<MultInfoBolok> m_destinations;
    SdpSignal m_sdp_signal;
};

class CRtspMulticastService {
public:
    typedef std::shared_ptr<CRtspMulticastChannel> ChannelPtr;

    static CRtspMulticastService* instance();

    // The channel of the URL (new when none is findable), held for observer.
    StreamRuv::CMediaSession* getMediaSession(const char* sourceId, StreamRuv::IMediaEventObserver* observer);
    // The session ended: it stops its share and leaves the users; a channel
    // without users can no longer be found.
    int delMediaSession(const char* sourceId, StreamRuv::IMediaEventObserver* observer);
    // The session is being destroyed: its hold on the channel goes, and the
    // channel with the last hold.
    int destroyMediaSession(const char* sourceId, StreamRuv::IMediaEventObserver* observer);

    // Findable channels (tests read them).
    std::vector<ChannelPtr> channels();

private:
    Infra::CMutex m_list_mutex;
    std::list<std::pair<std::string, ChannelPtr>> m_channels;
    // Every session's hold on its channel, from getMediaSession until its
    // destruction, so no channel goes while a session may still reach it.
    Infra::CMutex m_hold_mutex;
    std::multimap<StreamRuv::IMediaEventObserver*, ChannelPtr> m_holds;
};

} // namespace StreamApp
} // namespace Velkor
