// The engine's media side: the SDP of the DESCRIBE reply, SETUP per medium,
// PLAY and the start of the media session, TEARDOWN of one medium, and the
// private SET_PARAMETER requests.
#include "RtspClientSessionImpl.h"

#include "StreamApp/MediaAdapterFactory.h"
#include "StreamApp/MikeyAdapter.h"
#include "StreamApp/TransformatFactory.h"
#include "StreamAppLog.h"

#include "StreamRuv/SdpParser.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/TransportChannel.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
const char* const kRtspClientMediaLogPath = "RtspClientMedia.cpp";
const int kPacketSize = 1460;
} // namespace

std::string CRtspClientSessionImpl::media_url(int mediaIndex)
{
    const char* control = m_sdp->getMediaURLByIndex(mediaIndex);
    if (control == nullptr)
        return std::string();
    if (std::strstr(control, "rtsp://") != nullptr)
        return control;
    return m_info->common.url + "/" + control;
}

// Builds an entry without adding it to the list. The header fields of the first entry are copied,
// so fields set for the first SETUP go out with the later ones too.
CRtspInfo::setup_req CRtspClientSessionImpl::new_setup_entry(int index) const
{
    CRtspInfo::setup_req entry;
    entry.track_id = index;
    if (const char* control = m_sdp->getMediaURLByIndex(index))
        entry.control = control;
    entry.mode = m_pushMode ? "record" : "play";
    entry.transport.profile = m_packetType;
    if (!m_info->setup_reqs.empty())
        entry.head_fields = m_info->setup_reqs.front().head_fields;
    return entry;
}

bool CRtspClientSessionImpl::can_send_media_request(const char* what)
{
    if (m_failed) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "the session failed: no %s is sent. \n", what);
        return false;
    }
    // The acquire pairs with the release in tell_ready: a thread that sees true also sees the
    // description and the media session written before it. redirect sets the flag back until the
    // new server has described its stream.
    if (!m_sdpTaken.load(std::memory_order_acquire)) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "no description yet: no %s is sent. \n", what);
        return false;
    }
    return true;
}

int CRtspClientSessionImpl::setSetupInfo(int mediaIndex)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    // In play, record and stop -1 stands for the whole session; a SETUP needs one particular
    // medium.
    if (mediaIndex == -1) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "invalid mediaIndex %d \n", mediaIndex);
        return -1;
    }
    if (!can_send_media_request("SETUP"))
        return -1;
    // A request that could not go out failed the session at once.
    return send_setup_request(mediaIndex) == 0 && !m_failed ? 0 : -1;
}

// The entry has to be filled in before sending. The result of send_request is not passed on, so
// callers look at m_failed to learn whether the request could go out.
int CRtspClientSessionImpl::send_setup_request(int mediaIndex)
{
    if (set_setup_info(mediaIndex) != 0)
        return -1;
    send_request(RTSP_METHOD_SETUP);
    return 0;
}

int CRtspClientSessionImpl::play(int mediaIndex) { return play_or_record(mediaIndex, RTSP_METHOD_PLAY); }

int CRtspClientSessionImpl::record(int mediaIndex) { return play_or_record(mediaIndex, RTSP_METHOD_RECORD); }

// Sends the SETUPs that are still needed, then the PLAY or RECORD itself. The lock is held
// throughout, so another thread that takes it cannot slip a request in between. A single medium
// gets its own control URL in the request; for -1 the request's URL is left alone.
int CRtspClientSessionImpl::play_or_record(int mediaIndex, RtspMethod method)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    if (!can_send_media_request(method == RTSP_METHOD_PLAY ? "PLAY" : "RECORD"))
        return -1;
    // A reference, so the URL chosen below is written into the request that is about to be sent.
    std::string& url = method == RTSP_METHOD_PLAY ? m_info->play_req.url : m_info->record_req.url;
    if (mediaIndex == -1) {
        // Media are set up here just when none has been yet. If the owner has already chosen some
        // through setSetupInfo, -1 plays those and adds no others.
        if (m_info->setup_reqs.empty()) {
            const int total = m_sdp->getMediaTotal();
            if (total <= 0) {
                SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "invalid sdp, media num is 0!\n");
                return -1;
            }
            for (int i = 0; i < total; ++i)
                send_setup_request(i);
        }
    } else {
        bool known = false;
        // A medium counts as known as soon as it has a SETUP entry, whether or not its reply has
        // come.
        for (const CRtspInfo::setup_req& s : m_info->setup_reqs)
            known = known || s.track_id == mediaIndex;
        if (!known)
            send_setup_request(mediaIndex);
        const std::string own = media_url(mediaIndex);
        if (!own.empty())
            url = own;
    }
    send_request(method);
    return m_failed ? -1 : 0;
}

int CRtspClientSessionImpl::pause()
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    if (!can_send_media_request("PAUSE"))
        return -1;
    // Drops the range of the last PLAY, so that playing again after the pause does not repeat it
    // unless setPlayInfo sets a new one.
    m_info->play_req.range.kind = RangeInfo::none;
    send_request(RTSP_METHOD_PAUSE);
    return 0;
}

// Unlike play and pause, this does not ask can_send_media_request, so a TEARDOWN can also be sent
// for a session that has failed or was not described.
int CRtspClientSessionImpl::stop(int mediaIndex)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    if (mediaIndex != -1) {
        const std::string own = media_url(mediaIndex);
        if (!own.empty())
            m_info->teardown_req.url = own;
    }
    send_request(RTSP_METHOD_TEARDOWN);
    return 0;
}

// Sends nothing itself: the values are kept for the next PLAY.
void CRtspClientSessionImpl::setPlayInfo(const RangeInfo& range, float speed, bool scale)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    m_info->play_req.range = range;
    m_info->play_req.speed = speed;
    m_info->play_req.use_scale = scale;
}

int CRtspClientSessionImpl::getPlayInfo(RangeInfo& range) { return m_sdp->getRange(range); }

// Owners attach and detach on their own threads while a reply may be
// setting the media up on a reactor thread: both under the request lock.
int CRtspClientSessionImpl::attachDataProc(int id, CMediaSession::FrameProc proc)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    if (m_media == nullptr) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "media layer not initialized \n");
        return -1;
    }
    m_dataProc = proc;
    return m_media->attach(id, proc);
}

// The remembered callback is cleared together with the one in the media session, so the two stay
// in step.
int CRtspClientSessionImpl::detachDataProc(int id)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    if (m_media == nullptr) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "not initialized yet\n");
        return -1;
    }
    m_dataProc = CMediaSession::FrameProc();
    return m_media->detach(id);
}

// length is the buffer size on entry and the size of the SDP on success; on failure it is
// unchanged. The copied text is not terminated, so the caller has to go by length.
int CRtspClientSessionImpl::getSdpInfo(char* buffer, int& length)
{
    const std::string& sdp = m_info->describe_rsp.content.body;
    if (sdp.empty() || buffer == nullptr) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "get sdp fail,sdp is null!\n");
        return -1;
    }
    if (int(sdp.size()) >= length) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "get sdp fail,The sdp length %d longer than bufSize %d!\n", int(sdp.size()), length);
        return -1;
    }
    std::memcpy(buffer, sdp.data(), sdp.size());
    length = int(sdp.size());
    return 0;
}

// Works out in which directions media flow before the media session is created. In dataAttribute
// bit 1 is receiving and bit 2 sending, so 3 means both. Needs m_sdp and m_sdpParameter to be
// filled, which take_sdp does first.
int CRtspClientSessionImpl::create_media()
{
    if (m_media == nullptr) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "CRtspClientSessionImpl::create_media >>> not initialized. \n");
        return -1;
    }
    MediaCreateInfoRequest request;
    request.dataAttribute = 1;  // receive
    std::string content;
    m_urlParser.getContent(content);
    if (m_talkRequested) {
        const int total = m_sdp->getMediaTotal();
        // Setting m_talkPresent ends the loop, so the first medium that fits becomes the talk
        // medium.
        for (int i = 0; i < total && !m_talkPresent; ++i) {
            // The same test as in deal_setup_rsp, which treats such a medium as one that is sent
            // to.
            if (m_sdp->getSendRecvAttr(i) != 1)
                continue;
            char name[64] = {0};
            m_sdp->getPayloadName(i, name, sizeof(name));
            m_talkInfo.mediaIndex = i;
            m_talkInfo.sampleRate = m_sdp->getSampleRate(i);
            m_talkInfo.channels = m_sdp->getAudioChannelTotal(i);
            // Any payload name that contains neither PCMU nor PCMA gets 4.
            m_talkInfo.codec = std::strstr(name, "PCMU") ? 0 : std::strstr(name, "PCMA") ? 1 : 4;
            // The owner can turn the talk down with a result other than 0. m_talkPresent is then
            // still false, and take_sdp fails the session.
            if (!m_talkInfoProc.empty() && m_talkInfoProc(m_talkInfo) != 0) {
                SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "CRtspClientSessionImpl::create_media >>> onvif talk callback failed. \n");
                return -1;
            }
            m_talkPresent = true;
            // If talk is the sole medium there is nothing to receive, hence 2; with further media
            // it is 3.
            request.dataAttribute = total > 1 ? 3 : 2;
            std::snprintf(request.dataSourceID, 256, "%s&talkbackChannelId=%dE", content.c_str(), m_talkChannelId);
        }
    }
    // With talk present, the attribute and the source ID set above are kept.
    if (m_pushMode && !m_talkPresent) {
        request.dataAttribute = 2;
        std::snprintf(request.dataSourceID, 256, "%s", content.c_str());
    }
    // True for 2 and 3, not for 1: a session that just receives needs no source to read from.
    if (request.dataAttribute & 2)
        request.liveCreate = LiveSourceCreateProc(&CRtspClientSessionImpl::create_send_source, this);
    return m_media->createMedia(request);
}

// Gives the media session the source it sends from. In push mode that is the owner's m_pushSource.
// For talk it is created on the first call and the same object is returned afterwards, so its SDP
// is the one known at that moment.
ILiveStreamSource* CRtspClientSessionImpl::create_send_source(const char*)
{
    if (m_pushMode)
        return m_pushSource;
    if (m_talkSource == nullptr) {
        m_talkSource = new COnvifTalkStreamSource;
        m_talkSource->setTransformatParam(m_sdpParameter);  // type 1, the SDP text
    }
    return m_talkSource;
}

// Prepares the channel for the packet type, which therefore has to be decided before. Just QX
// inside the RTSP connection needs another separator; over other transports the channel stays as
// it is.
int CRtspClientSessionImpl::use_packet_type()
{
    switch (m_packetType) {
    case PacketType_RTP: {
        int one = 1;
        m_channel->setOption("TransportRtpPacketOptimizing", &one, sizeof(one));
        return 0;
    }
    case PacketType_QX:
        if (m_transType == 1) {
            // The channel frees the RTSP separator it replaces.
            m_replySeparator = nullptr;
            if (m_channel->setStreamSeparator(new CQXSeparator, true) != 0) {
                SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "setStreamSeparator failed. \n");
                return -1;
            }
        }
        return 0;
    case kPacketTypeQXRtpTcp: return 0;
    default: SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "unsupported packet type %d \n", m_packetType); return -1;
    }
}

// Fails the session itself on each error, with a status error for an unusable description and a
// request error for the media session. The caller just has to return.
int CRtspClientSessionImpl::take_sdp(const std::string& sdp)
{
    if (sdp.empty()) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "sdp len is 0. \n");
        fail(RTSP_ERR_STATUS);
        return -1;
    }
    m_sdp->attach(sdp.c_str());
    // A body the SDP reader finds no medium in (not SDP, cut short, m= lines
    // without port, profile or format) has nothing to set up.
    if (m_sdp->getMediaTotal() <= 0) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "sdp has no media to set up. \n");
        fail(RTSP_ERR_STATUS);
        return -1;
    }
    // Has to precede create_media, because the talk source takes its SDP from this member.
    m_sdpParameter = TransformatParameter(sdp.c_str(), 1);
    if (create_media() != 0) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "create_media failed. \n");
        fail(RTSP_ERR_REQUEST);
        return -1;
    }
    return 0;
}

// Runs the steps in the order they depend on each other: description and media session, packet
// type, channel, the on_describe_rsp hook, and last the READY message. Each failure ends the
// session, and READY is then not sent.
void CRtspClientSessionImpl::deal_describe_rsp(unsigned code)
{
    // 301 and 302 are left out of this range because redirect handles them.
    if (code >= 303 && code <= 399) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "describe response code between 300 and 400 is not supported temporarily!\n");
        fail(RTSP_ERR_STATUS);
        return;
    }
    if (take_sdp(m_info->describe_rsp.content.body) != 0)
        return;
    // A type chosen beforehand is kept; just an undecided one is taken from the SDP.
    if (m_packetType == kPacketTypeUndecided) {
        m_packetType = m_sdp->getPacketType();
        // When the SDP says QX, the transport is not the interleaved one and the RTP payload type
        // is 0, the stream is treated as plain RTP.
        if (m_packetType == PacketType_QX && m_transType != 1 && m_sdp->getRtpPayloadType() == 0)
            m_packetType = PacketType_RTP;
    }
    if (use_packet_type() != 0) {
        fail(RTSP_ERR_REQUEST);
        return;
    }
    if (on_describe_rsp() != 0) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "on_describe_rsp failed \n");
        fail(RTSP_ERR_PARSE);
        return;
    }
    tell_ready();
}

void CRtspClientSessionImpl::tell_ready()
{
    // Set before the message goes out, so an owner that calls play as soon as it learns of READY
    // passes can_send_media_request.
    m_sdpTaken.store(true, std::memory_order_release);
    rtsp_msg(MSG_RTSP_READY, 0);
}

// Turns one SETUP reply into the media session's configuration for that medium: finds the medium,
// settles direction and channels, chooses the packet form, and configures. The new SSRC and the
// final index are recorded afterwards, and on_setup_rsp gets the same index.
int CRtspClientSessionImpl::deal_setup_rsp(unsigned seq, unsigned)
{
    SALOG(kRtspClientMediaLogPath, SRLOG_INFO, "deal_setup_rsp packet_type %d \n", m_packetType);
    if (m_info->setup_rsps.empty())
        return -1;
    const CRtspInfo::setup_rsp& reply = m_info->setup_rsps.back();
    int mediaIndex = reply.track_id;
    // The reply's track comes from our own SETUP entry of that CSeq.
    for (const CRtspInfo::setup_req& s : m_info->setup_reqs)
        if (s.cseq == seq)
            mediaIndex = s.track_id;
    // In push mode every medium is sent; otherwise just the talk medium is.
    const bool sending = m_pushMode || (m_talkRequested && m_sdp->getSendRecvAttr(mediaIndex) == 1);
    MediaConfigInfoRequest config;
    config.mediaIndex = mediaIndex;
    config.dataDirection = sending ? 2 : 1;
    config.interleavedChannel = reply.transport.cli_rtp_channel;
    config.rtcpChannel = reply.transport.cli_rtcp_channel;
    // Here the medium follows from the channel the server assigned, two channels per medium:
    // channel 4 gives medium 2. The talk information is corrected too, so it names the same
    // medium.
    if (m_transType == 1 && sending && m_packetType == PacketType_QX) {
        config.mediaIndex = mediaIndex = config.interleavedChannel / 2;
        m_talkInfo.mediaIndex = mediaIndex;
    }
    // Without interleaving the reply's channel numbers are not used. Each medium gets its own pair
    // from its index: medium 1 gets 2 and 3.
    if (m_transType != 1) {
        config.interleavedChannel = 2 * mediaIndex;
        config.rtcpChannel = 2 * mediaIndex + 1;
    }
    config.pkttype = m_packetType;
    // Both QX kinds are configured as RtpQX, except QX inside the RTSP connection, which has its
    // own form. Plain RTP passes through unchanged.
    if (m_packetType == kPacketTypeQXRtpTcp)
        config.pkttype = PacketType_RtpQX;
    else if (m_packetType == PacketType_QX)
        config.pkttype = m_transType == 1 ? PacketType_QXInterleave : PacketType_RtpQX;
    if (m_packetType == PacketType_QX || m_packetType == kPacketTypeQXRtpTcp) {
        const TransformatCreateProc converter(&CTransformatFactory::createTransformat);
        // These packet kinds need a converter, placed on the side the data comes from: the source
        // when sending, the sink when receiving.
        if (sending)
            config.sourceTransformat = converter;
        else
            config.sinkTransformat = converter;
    }
    config.packetSize = kPacketSize;
    config.sinkParameter = m_sdpParameter;
    // Reports are sent just for RTP-based packets, and not with transport type 2 or when talk was
    // requested. pkttype must already hold its final value here.
    config.need_rtcp = m_rtcpReports && m_transType != 2 && !m_talkRequested &&
                       (config.pkttype == PacketType_RtpQX || config.pkttype == PacketType_RTP);
    if (m_media == nullptr) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "CRtspClientSessionImpl::deal_setup_rsp >>> not initialized. \n");
        return -1;
    }
    MediaConfigInfoResponse configured;
    if (m_media->configMedia(config, configured) != 0) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "CRtspClientSessionImpl::deal_setup_rsp >>> configMedia failed. \n");
        return -1;
    }
    m_ssrcs[mediaIndex] = configured.ssrc;
    // The index may have changed above, so it is written back for later readers of the reply.
    m_info->setup_rsps.back().track_id = mediaIndex;
    // The channel has to know both numbers, media and RTCP, to accept interleaved data for this
    // medium.
    if (m_transType == 1 && m_channel != nullptr) {
        m_channel->addInterleaveChannel(config.interleavedChannel);
        m_channel->addInterleaveChannel(config.rtcpChannel);
    }
    return on_setup_rsp(seq, mediaIndex);
}

// An unknown medium gives 4294967295, the unsigned form of -1, not 0.
uint32_t CRtspClientSessionImpl::getSsrc(int mediaIndex)
{
    auto found = m_ssrcs.find(mediaIndex);
    return found == m_ssrcs.end() ? uint32_t(-1) : found->second;
}

// Checks the reply against the SETUPs, starts the media, sets up the keep-alive, and tells the
// owner last, when all of this is in place. For RECORD the check and the adapter are skipped.
void CRtspClientSessionImpl::deal_play_rsp(bool record)
{
    if (!record) {
        for (const CRtspInfo::rtp_info& entry : m_info->play_rsp.rtp_infos) {
            if (entry.track_id == -1)
                continue;
            const CRtspInfo::setup_req* found = nullptr;
            for (const CRtspInfo::setup_req& s : m_info->setup_reqs) {
                SALOG(kRtspClientMediaLogPath, SRLOG_INFO, " deal_play_rsp index is %d mediaIndex is %d\n", entry.track_id, s.track_id);
                if (s.track_id == entry.track_id) {
                    found = &s;
                    break;
                }
            }
            // An RTP-Info entry for a track that was not set up ends the session, since there is
            // no channel to apply its sequence number to.
            if (found == nullptr) {
                SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "can not find this trackid in setup requset!\n");
                fail(RTSP_ERR_STATUS);
                return;
            }
            if (on_play_rsp(found->transport.cli_rtp_channel, entry.seq) < 0) {
                SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "handle play response msg failed \n");
                fail(RTSP_ERR_PARSE);
                return;
            }
        }
        // attach_media_adapter has already failed the session, so returning is enough.
        if (attach_media_adapter() != 0)
            return;
        // Streaming is started here just for the sending side, hence the empty frame callback.
        if (m_talkPresent)
            m_media->startStreaming(CMediaSession::FrameProc());
    } else if (m_pushSource != nullptr) {
        m_media->startStreaming(CMediaSession::FrameProc());
    }
    // -1 means the interval has not been settled. The last positive timeout among the SETUP
    // replies wins, so 60 followed by 0 gives 60; if there is none, 30 is used. The value then
    // stays for later PLAY replies.
    if (m_keepAliveInterval == -1) {
        int timeout = -1;
        for (const CRtspInfo::setup_rsp& s : m_info->setup_rsps)
            if (s.timeout > 0)
                timeout = s.timeout;
        m_keepAliveInterval = timeout > 0 ? timeout : 30;
    }
    if (m_keepAliveMethod != -1) {
        CSessionAliveTimer* alive = m_aliveTimer;
        // Created at the first PLAY and reused afterwards. It is started with two thirds of the
        // interval, 20 for 30, so that a request goes out before the interval has run out.
        if (alive == nullptr) {
            alive = CSessionAliveTimer::create(long(GetID()));
            m_aliveTimer = alive;
            SALOG(kRtspClientMediaLogPath, SRLOG_INFO, "alive_timerid:%ld, alive_interval:%d \n", long(GetID()), m_keepAliveInterval);
        }
        // Also starts again a timer that a failure of an earlier start stopped.
        if (alive != nullptr)
            alive->startAliveTimer((2 * m_keepAliveInterval) / 3,
                                   CSessionAliveTimer::Callback(&CRtspClientSessionImpl::keepAlive_timeout, this));
    }
    // The reply watch ends after the keep-alive timer has been started, so there is no gap between
    // the two.
    if (CSessionAliveTimer* wait = m_waitTimer)
        wait->stopAliveTimer();
    rtsp_msg(MSG_RTSP_PLAY, 0);
}

int CRtspClientSessionImpl::attach_media_adapter()
{
    std::string url = m_info->common.url;
    // Changes the local copy alone; the URL used in requests stays as it was.
    if (m_encrypted && url.find("encrypt=1") == std::string::npos)
        url += "encrypt=1";
    IMediaAdapter* adapter =
        CMediaAdapterFactory::instance()->createMediaAdapter(url.c_str(), CMediaAdapterFactory::clientSession);
    // Without encryption an adapter is optional and the session goes on without one. With
    // encryption it is required, so a missing one ends the session.
    if (adapter == nullptr) {
        if (!m_encrypted)
            return 0;
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "createMediaAdapter failed, m_session_encrypt:%d \n", int(m_encrypted));
        fail(0);
        return -1;
    }
    const int r = adapter->setParameter(
        AdapterParameterInfo(m_info, m_sdpParameter.sdp, m_encrypted ? &m_encryptConfig : nullptr));
    // The adapter has not been handed over yet, so it is destroyed here. -2 is reported to the
    // owner as an adapter error, other negative results as a request error.
    if (r < 0) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "set adapter parameter failed\n");
        adapter->destroy();
        fail(r == -2 ? RTSP_ERR_ADAPTER : RTSP_ERR_REQUEST);
        return -1;
    }
    on_media_adpater_create(adapter);
    return 0;
}

// Asks the server for a key frame through SET_PARAMETER. Returns false without sending when there
// is no SDP, or when it describes RTP with payload type 0.
bool CRtspClientSessionImpl::setIFrame()
{
    if (m_sdp == nullptr) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "invalid paramter NULL\n");
        return false;
    }
    if (m_sdp->getPacketType() == PacketType_RTP && m_sdp->getRtpPayloadType() == 0)
        return false;
    // sendSetParameterRequest exchanges the same content under the same lock; without it one call
    // could send or restore the other's body.
    std::lock_guard<std::mutex> guard(m_paramMutex);
    const CRtspInfo::content_info saved = m_info->parameter_req.content;
    m_info->parameter_req.content = {"text/parameters", "Request:Force IFrame"};
    send_request(RTSP_METHOD_SET_PARAMETER);
    // Puts the usual content back. This relies on send_request having built its text from the
    // content before it returns.
    m_info->parameter_req.content = saved;
    return true;
}

// -1 means no SDP, -2 a stream that does not get these requests, and -3 a bad option. 0 does not
// prove that something was sent: an unknown type and a strategy outside 0 to 2 are logged and
// return 0 as well.
int CRtspClientSessionImpl::sendSetParameterRequest(int type, const void* option, int length)
{
    if (m_sdp == nullptr) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "invalid paramter NULL\n");
        return -1;
    }
    if (m_sdp->getPacketType() == PacketType_RTP && m_sdp->getRtpPayloadType() == 0)
        return -2;
    std::lock_guard<std::mutex> guard(m_paramMutex);
    if (type != 1) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "do not support request type = %d\n", type);
        return 0;
    }
    if (option == nullptr || length != 4) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "invalid param opt = %p, len = %d, stLen = %d\n", option, length, 4);
        return -3;
    }
    int32_t strategy;
    // Copied rather than read through a cast pointer, since the caller's memory need not be
    // aligned for an int32_t.
    std::memcpy(&strategy, option, sizeof(strategy));
    static const char* const kBodies[3] = {"Request:Buffer default", "Request:Buffer fluency", "Request:Buffer realtime"};
    // Has to come before the table is indexed: 0 to 2 pick one of the three bodies, so 1 sends
    // "Request:Buffer fluency".
    if (strategy < 0 || strategy > 2) {
        SALOG(kRtspClientMediaLogPath, SRLOG_ERR, "invalid buffer strategy = %d\n", strategy);
        return 0;
    }
    const CRtspInfo::content_info saved = m_info->parameter_req.content;
    m_info->parameter_req.content = {"text/parameters", kBodies[strategy]};
    send_request(RTSP_METHOD_SET_PARAMETER);
    m_info->parameter_req.content = saved;
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
