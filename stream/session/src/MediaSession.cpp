#include "StreamRuv/MediaSession.h"

#include "DudEzevorovu/MediaStreamSender.h"
#include "StreamRuv/DataSink.h"
#include "StreamRuv/DataSource.h"
#include "StreamRuv/FrameState.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/RtcpParser.h"
#include "StreamRuv/SessionTimer.h"
#include "StreamRuv/TransportChannel.h"

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

namespace Velkor {
namespace StreamRuv {

namespace {

const int kTracks = 8;
const uint64_t kOpen = ~uint64_t(0);

struct MediaInfo {
    bool configured = false;
    int data_direction = -1;
    int data_channel = -1;
    int rtcp_channel = -1;
    bool playing = false;
};

bool isKeyType(int type) { return type == 'I' || type == 'J' || type == 1; }

} // namespace

class CMediaSessionImpl {
public:
    explicit CMediaSessionImpl(IMediaEventObserver* observer) : m_observer(observer), m_frame_state(new CFrameState(observer)) {}
    ~CMediaSessionImpl();

    void onEvent(int event, TransformatParameter& param);
    void onSend(int mediaIndex, CMediaFrame& frame);
    void onRecv(int channel, const CMediaFrame& frame);
    void rtcpTimeout();
    void sendRtcp(int track, bool bye);
    void cleanup();
    void buildReply(const MediaPlayInfoRequest& request, MediaPlayInfoResponse& response);
    bool dataOut() const { return (data_attribute & 2) != 0; }
    void event(int code, int mediaIndex, int length, const void* data)
    {
        if (m_observer == nullptr)
            return;
        EventParameter param;
        param.mediaIndex = mediaIndex;
        param.length = length;
        param.data = data;
        m_observer->onOtherEvent(code, &param);
    }

    IMediaEventObserver* m_observer;
    CTransportChannel* m_transport = nullptr;
    CDataSource* data_source = nullptr;
    CDataSink* data_sink = nullptr;
    int data_source_type = 2;
    bool need_rtcp = true;
    int packet_type = -1;
    uint32_t data_attribute = 0;
    CMediaSession::FrameProc send_proc;
    MediaInfo media_info[kTracks];
    CSessionTimer* m_rtcp_timer = nullptr;
    std::unique_ptr<CRtcpParser> m_rtcp_parser[kTracks];
    bool m_key_frame_sent = false;
    bool m_paused = false;
    std::unique_ptr<CFrameState> m_frame_state;
    int m_sum_verify = 0;
    DudEzevorovu::CMediaStreamSender* m_sender = nullptr;
    bool m_statistic_enable = false;
    uint64_t m_send_bytes = 0;

    // The session's requests, the source's delivery, the transport's
    // receiving and the RTCP timer run on different threads. m_lock guards
    // the track table, the RTCP parsers, the transport and the send
    // callback; it is held for no call out of the session, since the source
    // delivers under its own locks, which the calls out take too.
    std::mutex m_lock;

    CDataSource::EventProc eventProc() { return CDataSource::EventProc(&CMediaSessionImpl::onEvent, this); }
    CDataSource::SendProc sendProc() { return CDataSource::SendProc(&CMediaSessionImpl::onSend, this); }
};

CMediaSessionImpl::~CMediaSessionImpl()
{
    if (m_rtcp_timer != nullptr) {
        m_rtcp_timer->stopTimer();
        m_rtcp_timer->destroy();
    }
    if (data_source != nullptr)
        CDataSourceManager::instance()->destroyDataSource(data_source_type, data_source, int64_t(intptr_t(m_observer)));
}

void CMediaSessionImpl::onEvent(int code, TransformatParameter& param)
{
    if (m_observer == nullptr)
        return;
    switch (code) {
    case 0:
    case 2:
    case 8: m_observer->onSdpEvent(code, &param); break;
    case 4:
    case 11:
        if (need_rtcp && packet_type != PacketType_RtpQX)
            for (int i = 0; i < kTracks; ++i)
                sendRtcp(i, true);
        m_observer->onSdpEvent(code, nullptr);
        break;
    case 16: m_observer->onOtherEvent(16, nullptr); break;
    default: m_observer->onSdpEvent(code, nullptr); break;
    }
}

void CMediaSessionImpl::onSend(int mediaIndex, CMediaFrame& frame)
{
    if (mediaIndex < 0 || mediaIndex >= kTracks)
        return;
    CMediaSession::FrameProc proc;
    CTransportChannel* transport = nullptr;
    int channel = -1;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!media_info[mediaIndex].configured)
            return;
        if (!m_key_frame_sent) {
            // A receiver's first video packet is a key frame.
            const int type = frame.getType();
            if (isKeyType(type))
                m_key_frame_sent = true;
            else if (type != 'A' && mediaIndex != 4)
                return;
        }
        if (frame.valid()) {
            proc = send_proc;
            transport = m_transport;
            channel = media_info[mediaIndex].data_channel;
            if (m_statistic_enable)
                m_send_bytes += frame.size();
        }
    }
    if (!frame.valid()) {
        static const char reset[] = "connect was reset";
        event(4, mediaIndex, 17, reset);
        return;
    }
    // The transport outlives this call: the session stops the source, which
    // waits for a delivery under way, before it destroys the transport.
    if (!proc.empty())
        proc(mediaIndex, frame);
    if (transport != nullptr && transport->sendMedia(frame, channel, 1) < 0)
        SRLOG_OBJ(SRLOG_ERR, "send media data failed, media index=%d \n", mediaIndex);
}

void CMediaSessionImpl::onRecv(int channel, const CMediaFrame& frame)
{
    event(10, 0, 0, nullptr);
    int dataTrack = -1;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (int i = 0; i < kTracks && dataTrack < 0; ++i)
            if (media_info[i].configured && media_info[i].data_channel == channel)
                dataTrack = i;
    }
    if (dataTrack >= 0) {
        CMediaFrame packet = frame;
        if (data_sink != nullptr && data_sink->putPacket(dataTrack, packet) < 0)
            SRLOG_OBJ(SRLOG_ERR, "put packet failed, media index=%d \n", dataTrack);
        return;
    }
    for (int i = 0; i < kTracks; ++i) {
        std::unique_lock<std::mutex> lock(m_lock);
        if (!media_info[i].configured || media_info[i].rtcp_channel != channel)
            continue;
        const unsigned char* data = frame.getBuffer();
        unsigned len = frame.size();
        if (!m_rtcp_parser[i] || data == nullptr)
            return;
        if (len >= 4 && data[0] == '$') {
            data += 4;
            len -= 4;
        }
        bool bye = false;
        m_rtcp_parser[i]->parseData(data, len, bye, true);
        const int direction = media_info[i].data_direction;
        lock.unlock();
        if (bye) {
            SRLOG_OBJ(SRLOG_INFO, "receive rtcp BYE, notify to upper .\n");
            static const char text[] = "receive rtcp bye packet";
            event(5, i, 23, text);
        } else if (len <= 1024 && m_observer != nullptr) {
            event((direction & 1) ? 7 : 6, i, int(len), data);
        } else {
            SRLOG_OBJ(SRLOG_WARN, "m_observer:%p is null or datalen:%lu is too long \n", static_cast<void*>(m_observer),
                      (unsigned long)len);
        }
        return;
    }
    SRLOG_OBJ(SRLOG_ERR, "sendChannel:%d, frame leak!\n", channel);
}

void CMediaSessionImpl::sendRtcp(int i, bool bye)
{
    CMediaFrame frame(1500, CMediaFrame::memPacket);
    if (!frame.valid() || !frame.resize(1500)) {
        SRLOG_OBJ(SRLOG_ERR, "msg is invalid, insufficient memory frame \n");
        return;
    }
    int direction = 0;
    int rtcpChannel = -1;
    CTransportChannel* transport = nullptr;
    DudEzevorovu::CMediaStreamSender* sender = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!media_info[i].configured || !m_rtcp_parser[i])
            return;
        direction = media_info[i].data_direction;
        rtcpChannel = media_info[i].rtcp_channel;
        transport = m_transport;
        sender = m_sender;
    }
    // The track records come from the sink or source under their own locks.
    TrackInfo record;
    if (direction & 1) {
        if (data_sink == nullptr || data_sink->getTrackInfo(i, record) != 0)
            return;
    } else if (direction & 2) {
        if (data_source == nullptr || data_source->getTrackInfo(record, i, packet_type) != 0)
            return;
    } else {
        SRLOG_OBJ(SRLOG_ERR, "invalid m_data_info.media_info[%d].data_direction: %d\n", i, direction);
        return;
    }
    unsigned char* out = frame.getBuffer() + 4;
    unsigned len = 1496;
    static const unsigned char reason[] = "End of Stream";
    {
        std::lock_guard<std::mutex> lock(m_lock);
        CRtcpParser& parser = *m_rtcp_parser[i];
        parser.reset();
        if (direction & 1) {
            rr_statistic_t rr = {record.ssrc, record.statis1, int32_t(record.statis2), record.seq};
            parser.updateInfo(&rr);
        } else {
            sr_statistic_t sr = {record.packets, record.octets, record.rtpTime};
            parser.updateInfo(&sr);
        }
        const bool written = bye ? parser.getBYEPacket(out, len, reason, 13) != nullptr
                                 : ((direction & 1) ? parser.getRRPacket(out, len) : parser.getSRPacket(out, len)) != nullptr;
        if (!written)
            return;
    }
    unsigned char* head = frame.getBuffer();
    head[0] = '$';
    head[1] = uint8_t(rtcpChannel);
    head[2] = uint8_t(len >> 8);
    head[3] = uint8_t(len);
    frame.resize(len + 4);
    frame.setLevel(1);
    if (sender != nullptr)
        sender->SendOtherData(reinterpret_cast<const char*>(head), int(len + 4));
    else if (transport != nullptr)
        transport->sendMedia(frame, rtcpChannel, 1);
}

void CMediaSessionImpl::rtcpTimeout()
{
    for (int i = 0; i < kTracks; ++i)
        sendRtcp(i, false);
}

void CMediaSessionImpl::cleanup()
{
    if (m_rtcp_timer != nullptr)
        m_rtcp_timer->stopTimer();
    if (!dataOut() || data_source == nullptr)
        return;
    if (data_source->unRegisterEventProc(eventProc()) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "media session unRegisterEventProc failed!\n");
        return;
    }
    CDataSourceManager::instance()->releaseDataSource(data_source_type, data_source, int64_t(intptr_t(m_observer)));
    if (data_source->stop(packet_type, sendProc(), m_sender) < 0)
        SRLOG_OBJ(SRLOG_ERR, "data src stop failed.\n");
    SRLOG_OBJ(SRLOG_INFO, "CMediaSessionImpl::cleanup.........\n");
}

void CMediaSessionImpl::buildReply(const MediaPlayInfoRequest& request, MediaPlayInfoResponse& response)
{
    response.mediaIndex = request.mediaIndex;
    response.rangeType = request.rangeType;
    for (TrackInfo& t : response.tracks)
        t.trackId = -1;
    const bool live = data_source_type == 0;
    if (data_source == nullptr)
        return;
    switch (request.rangeType) {
    case rangeNpt:
        if (live) {
            response.range.npt.begin = 0.0;
            response.range.npt.end = -1.0;
        } else {
            uint64_t b = 0, e = 0;
            data_source->getPlayRange(b, e, true);
            response.range.npt.begin = double(b / 1000000);
            response.range.npt.end = double(e / 1000000);
        }
        break;
    case rangeClock:
        if (live) {
            response.range.clock.begin = request.range.clock.begin;
            response.range.clock.end.year = 0;
        } else {
            data_source->getPlayRange(response.range.clock.begin, response.range.clock.end);
        }
        break;
    case rangeBytes:
        if (live) {
            SRLOG_OBJ(SRLOG_ERR, "invalid request parameter(BYTE range only for VOD).\n");
        } else {
            int64_t b = 0, e = std::numeric_limits<int64_t>::max();
            data_source->getPlayRange(b, e);
            response.range.bytes.begin = b;
            response.range.bytes.end = e;
        }
        break;
    case rangeIndex: break;
    default:
        if (!live) {
            uint64_t b = 0, e = 0;
            data_source->getPlayRange(b, e, false);
            response.range.npt.begin = double(b / 1000000);
            response.range.npt.end = double(e / 1000000);
            response.rangeType = rangeNpt;
        }
        break;
    }
}

CMediaSession* CMediaSession::create(IMediaEventObserver* observer) { return new CMediaSession(observer); }

long CMediaSession::GetDataSrcRef(const char* id) { return CDataSourceManager::instance()->GetDataSrcRef(id); }

CMediaSession::CMediaSession(IMediaEventObserver* observer) : m_impl(new CMediaSessionImpl(observer))
{
    SRLOG_OBJ(SRLOG_DEBUG, "create MediaSession\n");
}

CMediaSession::~CMediaSession()
{
    delete m_impl;
    SRLOG_OBJ(SRLOG_INFO, "destory MediaSession\n");
}

void CMediaSession::destroy()
{
    if ((m_impl->data_attribute & 1) && m_impl->data_sink != nullptr) {
        m_impl->data_sink->destroy();
        m_impl->data_sink = nullptr;
    }
    delete this;
}

int CMediaSession::setTransport(CTransportChannel* channel, DudEzevorovu::CMediaStreamSender* sender)
{
    if (channel == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "init failed, invalid parameter.\n");
        return -1;
    }
    if (m_impl->m_transport != nullptr) {
        SRLOG_OBJ(SRLOG_WARN, "m_transport  has been set already!\n");
    } else {
        {
            std::lock_guard<std::mutex> lock(m_impl->m_lock);
            m_impl->m_transport = channel;
        }
        if (channel->setMediaCallback(CTransportChannel::MediaProc(&CMediaSessionImpl::onRecv, m_impl)) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "set media callback failed.\n");
            return -1;
        }
        channel->setFrameState(m_impl->m_frame_state.get());
    }
    std::lock_guard<std::mutex> lock(m_impl->m_lock);
    if (m_impl->m_sender == nullptr)
        m_impl->m_sender = sender;
    return 0;
}

int CMediaSession::createMedia(const MediaCreateInfoRequest& request)
{
    CMediaSessionImpl& s = *m_impl;
    s.data_source_type = request.dataSourceType;
    s.data_attribute = request.dataAttribute;
    if (s.data_attribute & 2) {
        if (s.data_source_type != 0 && s.data_source_type != 1) {
            SRLOG_OBJ(SRLOG_ERR, "unknown data source type:%d\n", s.data_source_type);
            return -1;
        }
        s.data_source = CDataSourceManager::instance()->createDataSource(s.data_source_type, request.dataSourceID);
        if (s.data_source != nullptr) {
            if (s.data_source->registerEventProc(s.eventProc()) < 0) {
                SRLOG_OBJ(SRLOG_ERR, "media session register event proc failed!\n");
                return -1;
            }
            const bool vod = s.data_source_type == 1;
            const int r = vod ? s.data_source->init(request.vodCreate) : s.data_source->init(request.liveCreate);
            if (r < 0) {
                SRLOG_OBJ(SRLOG_ERR, vod ? "init vod data source failed\n" : "init live data source failed\n");
                return -1;
            }
        }
    }
    if ((s.data_attribute & 1) && s.data_sink == nullptr) {
        s.data_sink = CDataSink::create();
        int sumVerify = s.m_sum_verify;
        s.data_sink->setConfig(0, &sumVerify, sizeof(sumVerify));
    }
    return 0;
}

int CMediaSession::configMedia(const MediaConfigInfoRequest& request, MediaConfigInfoResponse& response)
{
    CMediaSessionImpl& s = *m_impl;
    SRLOG_OBJ(SRLOG_INFO, "configMedia command, mediaIndex=%d \n", request.mediaIndex);
    if (unsigned(request.mediaIndex) > 7) {
        SRLOG_OBJ(SRLOG_ERR, "config info invalid for session(%p).\n", static_cast<void*>(this));
        return -1;
    }
    if (s.packet_type == -1 && request.pkttype != -1) {
        s.packet_type = request.pkttype;
    } else if (s.packet_type != request.pkttype) {
        SRLOG_OBJ(SRLOG_ERR, "packet type = %d, config type = %d\n", s.packet_type, request.pkttype);
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(s.m_lock);
        MediaInfo& m = s.media_info[request.mediaIndex];
        m.data_channel = request.interleavedChannel;
        m.rtcp_channel = request.rtcpChannel;
        m.data_direction = request.dataDirection;
        m.configured = true;
    }
    s.need_rtcp = request.need_rtcp;
    SRLOG_OBJ(SRLOG_INFO, "config media, configInfo.dataDirection=%d,config.pkttype=%d, dataSinkTransformatProc=%d\n",
              request.dataDirection, request.pkttype, int(request.sinkTransformat.empty()));
    if (request.dataDirection & 1) {
        SRLOG_OBJ(SRLOG_INFO, "data_sink->init, dataSinkTransformatProc=%d\n", int(request.sinkTransformat.empty()));
        if (s.data_sink == nullptr ||
            s.data_sink->init(request.pkttype, request.sinkParameter, request.sinkTransformat, s.need_rtcp) != 0) {
            SRLOG_OBJ(SRLOG_ERR, "data sink init failed.\n");
            return -1;
        }
    }
    if (request.dataDirection & 2) {
        if (s.data_source == nullptr ||
            s.data_source->setPacketAttr(s.packet_type, request.mediaIndex, request.interleavedChannel,
                                         request.sourceTransformat, request.packetSize) != 0) {
            SRLOG_OBJ(SRLOG_ERR, "set packet attr failed. packet_type:%d, data source: %p \n", s.packet_type,
                      static_cast<void*>(s.data_source));
            return -1;
        }
    }
    TrackInfo record;
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    if (s.data_source == nullptr || s.data_source->getTrackInfo(record, request.mediaIndex, s.packet_type) != 0)
        SRLOG_OBJ(SRLOG_INFO, "get track info failed, it's ok when packettype is not rtp, index=%d.\n", request.mediaIndex);
    response.mediaIndex = request.mediaIndex;
    response.ssrc = record.ssrc;
    return 0;
}

int CMediaSession::getPlayResponseInfo(const MediaPlayInfoRequest& request, MediaPlayInfoResponse& response)
{
    CMediaSessionImpl& s = *m_impl;
    SRLOG_OBJ(SRLOG_INFO, "media getPlayResponseInfo. %d, need_rtcp:%d \n", s.packet_type, int(s.need_rtcp));
    if (request.mediaIndex >= kTracks) {
        SRLOG_OBJ(SRLOG_ERR, "play info invalid.\n");
        return -1;
    }
    if (!s.dataOut()) {
        SRLOG_OBJ(SRLOG_INFO, "playMedia with no dataOut attribute. \n");
        return 0;
    }
    s.buildReply(request, response);
    if (request.mediaIndex >= 0) {
        response.tracks[request.mediaIndex].trackId = request.mediaIndex;
        std::lock_guard<std::mutex> lock(s.m_lock);
        s.media_info[request.mediaIndex].playing = true;
        SRLOG_OBJ(SRLOG_INFO, "media session enable media index %d \n", request.mediaIndex);
        return 0;
    }
    for (int i = 0; i < kTracks; ++i) {
        {
            std::lock_guard<std::mutex> lock(s.m_lock);
            MediaInfo& m = s.media_info[i];
            m.playing = m.configured;
        }
        if (!s.media_info[i].configured) {
            response.tracks[i].trackId = -1;
            continue;
        }
        TrackInfo record;
        std::memset(static_cast<void*>(&record), 0, sizeof(record));
        if (s.data_source == nullptr || s.data_source->getTrackInfo(record, i, s.packet_type) != 0) {
            SRLOG_OBJ(SRLOG_ERR, "get track info failed, index=%d.\n", i);
            return -1;
        }
        response.tracks[i] = record;
        response.tracks[i].trackId = i;
    }
    return 0;
}

int CMediaSession::playMedia(const MediaPlayInfoRequest& request, MediaPlayInfoResponse& response)
{
    CMediaSessionImpl& s = *m_impl;
    SRLOG_OBJ(SRLOG_DEBUG, "playMedia command. %d, need_rtcp:%d \n", s.packet_type, int(s.need_rtcp));
    if (request.mediaIndex >= kTracks) {
        SRLOG_OBJ(SRLOG_ERR, "play info invalid.\n");
        return -1;
    }
    if (s.need_rtcp && s.m_rtcp_timer == nullptr) {
        s.m_rtcp_timer = CSessionTimer::create();
        if (s.m_rtcp_timer->startTimer(5, CSessionTimer::Callback(&CMediaSessionImpl::rtcpTimeout, m_impl)) != 0) {
            SRLOG_OBJ(SRLOG_ERR, "start rtcp timer failed\n");
            return -1;
        }
    }
    for (int i = 0; i < kTracks; ++i) {
        MediaInfo& m = s.media_info[i];
        if (!m.configured) {
            response.tracks[i].trackId = -1;
            continue;
        }
        response.tracks[i].trackId = i;
        uint32_t ssrc = 0;
        if (m.data_direction & 2) {
            TrackInfo record;
            std::memset(static_cast<void*>(&record), 0, sizeof(record));
            if (s.data_source == nullptr || s.data_source->getTrackInfo(record, i, s.packet_type) != 0) {
                SRLOG_OBJ(SRLOG_ERR, "get track info failed, index=%d.\n", i);
                return -1;
            }
            ssrc = record.ssrc;
            response.tracks[i] = record;
            response.tracks[i].trackId = i;
            if (s.data_source_type == 1 && s.m_paused)
                s.data_source->setTrackInfo(i);
        } else if (m.data_direction & 1) {
            ssrc = random_u32();  // our own SSRC as a receiver
        }
        std::lock_guard<std::mutex> lock(s.m_lock);
        if (s.need_rtcp && !s.m_rtcp_parser[i])
            s.m_rtcp_parser[i].reset(new CRtcpParser(ssrc));
    }
    s.m_paused = false;
    if (!s.dataOut()) {
        SRLOG_OBJ(SRLOG_INFO, "playMedia with no dataOut attribute. \n");
        return 0;
    }
    if (s.data_source == nullptr)
        return -1;
    if (s.data_source_type == 1) {
        const float speed = float(request.speed);
        int r = 0;
        switch (request.rangeType) {
        case rangeBytes:
            r = s.data_source->setPlayRange(int64_t(request.range.bytes.begin), int64_t(request.range.bytes.end), speed,
                                            request.IFrameOnly);
            break;
        case rangeClock:
            r = s.data_source->setPlayRange(request.range.clock.begin, request.range.clock.end, speed, request.IFrameOnly);
            break;
        case rangeNpt: {
            const uint64_t begin = uint64_t(request.range.npt.begin * 1000000.0);
            const uint64_t end = request.range.npt.end == 0 ? kOpen : uint64_t(request.range.npt.end * 1000000.0);
            r = s.data_source->setPlayRange(begin, end, speed, request.IFrameOnly);
            break;
        }
        case rangeIndex: r = s.data_source->setPlayRange(request.range.index.begin, request.range.index.end, speed); break;
        default: r = s.data_source->setPlayRange(kOpen, kOpen, speed, request.IFrameOnly); break;
        }
        if (r == -1) {
            SRLOG_OBJ(SRLOG_ERR, "CMediaSession::playMedia failed.\n");
            return -1;
        }
    }
    s.buildReply(request, response);
    if (request.mediaIndex >= 0) {
        if (s.media_info[request.mediaIndex].configured && s.data_source->enableOneMedia(request.mediaIndex) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "media session enable media index:%d failed!\n", request.mediaIndex);
            return -1;
        }
        response.tracks[request.mediaIndex].trackId = request.mediaIndex;
        std::lock_guard<std::mutex> lock(s.m_lock);
        s.media_info[request.mediaIndex].playing = true;
        SRLOG_OBJ(SRLOG_INFO, "media session enable media index %d \n", request.mediaIndex);
        return 0;
    }
    for (int i = 0; i < kTracks; ++i) {
        MediaInfo& m = s.media_info[i];
        if (!m.configured) {
            response.tracks[i].trackId = -1;
            std::lock_guard<std::mutex> lock(s.m_lock);
            m.playing = false;
            continue;
        }
        if (s.data_source->enableOneMedia(i) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "media session enable media index:%d failed!\n", i);
            return -1;
        }
        response.tracks[i].trackId = i;
        std::lock_guard<std::mutex> lock(s.m_lock);
        m.playing = true;
    }
    return 0;
}

int CMediaSession::startStreaming(FrameProc proc)
{
    CMediaSessionImpl& s = *m_impl;
    SRLOG_OBJ(SRLOG_DEBUG, "startStreaming \n");
    {
        std::lock_guard<std::mutex> lock(s.m_lock);
        s.send_proc = proc;
    }
    if (s.need_rtcp)
        for (int i = 0; i < kTracks; ++i)
            s.sendRtcp(i, false);
    if (s.data_source == nullptr)
        return 0;
    if (s.m_sender != nullptr && s.m_frame_state && s.m_frame_state->getSendProcFlag())
        s.m_sender->AttachSendProc(
            DudEzevorovu::MediaSendProc(&CFrameState::onSendProc, s.m_frame_state.get()));
    return s.data_source->start(s.packet_type, s.sendProc(), s.m_sender);
}

int CMediaSession::pauseMedia()
{
    CMediaSessionImpl& s = *m_impl;
    SRLOG_OBJ(SRLOG_INFO, "media session receive pauseMedia command \n");
    if (!s.dataOut() || s.data_source == nullptr)
        return 0;
    if (s.data_source_type == 1) {
        if (s.data_source->pause() < 0) {
            SRLOG_OBJ(SRLOG_ERR, "data src pause failed.\n");
            return -1;
        }
        s.m_paused = true;
        return 0;
    }
    SRLOG_OBJ(SRLOG_ERR, "live stream does't support pause msg.\n");
    return 0;
}

int CMediaSession::stopMedia(const MediaStopInfoRequest& request)
{
    CMediaSessionImpl& s = *m_impl;
    SRLOG_OBJ(SRLOG_INFO, "media session receive stopMedia command \n");
    if (request.mediaIndex < -1 || request.mediaIndex > 7) {
        SRLOG_OBJ(SRLOG_ERR, "stop info invalid.\n");
        return -1;
    }
    auto finish = [&s] {
        s.m_frame_state->setSendProcFlag(0);
        {
            std::lock_guard<std::mutex> lock(s.m_lock);
            s.m_transport = nullptr;
        }
        s.cleanup();
    };
    // The flags change under the lock; the source is told outside it.
    auto endTrack = [&s](int i, bool unconfigure) {
        bool disable = false;
        {
            std::lock_guard<std::mutex> lock(s.m_lock);
            MediaInfo& m = s.media_info[i];
            disable = m.playing && (m.data_direction & 2);
            if (disable)
                m.playing = false;
            if (unconfigure)
                m.configured = false;
        }
        if (disable && s.data_source != nullptr)
            s.data_source->disableOneMedia(i);
    };
    if (request.mediaIndex == -1) {
        for (int i = 0; i < kTracks; ++i) {
            const MediaInfo& m = s.media_info[i];
            if (m.configured && m.playing && (m.data_direction & 2))
                endTrack(i, true);
        }
        finish();
        return 0;
    }
    const bool wasConfigured = s.media_info[request.mediaIndex].configured;
    endTrack(request.mediaIndex, true);
    bool any = false;
    for (const MediaInfo& other : s.media_info)
        any = any || other.configured;
    if (!any && wasConfigured)
        finish();
    return 0;
}

int CMediaSession::attach(int dstPacketType, FrameProc proc)
{
    if (m_impl->data_sink == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "invalid state when just as sender, no data sink.\n");
        return -1;
    }
    return m_impl->data_sink->attach(dstPacketType, proc);
}

int CMediaSession::detach(int dstPacketType)
{
    if (m_impl->data_sink == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "invalid state when just as sender, no data sink.\n");
        return -1;
    }
    return m_impl->data_sink->detach(dstPacketType);
}

int CMediaSession::setOption(MediaSessionConfigSet id, void* value, int len)
{
    if (value == nullptr || len <= 0)
        return -1;
    switch (id) {
    case configSumVerify:
        if (len < int(sizeof(int)))
            return -1;
        m_impl->m_sum_verify = *static_cast<int*>(value);
        return 0;
    case configSendStatistics: {
        std::lock_guard<std::mutex> lock(m_impl->m_lock);
        m_impl->m_statistic_enable = *static_cast<unsigned char*>(value) != 0;
        return 0;
    }
    case configSendProcFlag:
        if (len < int(sizeof(int)))
            return -1;
        m_impl->m_frame_state->setSendProcFlag(*static_cast<int*>(value));
        return 0;
    default: return -1;
    }
}

void CMediaSession::GetStatisticInfo(int& sourceType, uint64_t* sentBytes, uint64_t*)
{
    sourceType = m_impl->data_source_type;
    std::lock_guard<std::mutex> lock(m_impl->m_lock);
    if (sentBytes != nullptr)
        *sentBytes = m_impl->m_send_bytes;
    m_impl->m_send_bytes = 0;
}

int CMediaSession::setMediaAdapter(MediaAdapterPtr adapter)
{
    if (adapter.get() == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "media adapter NULL\n");
        return -1;
    }
    if (m_impl == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "invalid key pointer impl(%p)", static_cast<void*>(m_impl));
        return -2;
    }
    if (m_impl->data_sink != nullptr)
        m_impl->data_sink->setMediaAdapter(adapter);
    if (m_impl->data_source != nullptr)
        m_impl->data_source->setMediaAdapter(adapter);
    return 0;
}

void CMediaSession::rtcpTimeout() { m_impl->rtcpTimeout(); }

} // namespace StreamRuv
} // namespace Velkor
