// The media-event side of a server session: the first SDP becomes the
// DESCRIBE reply, later events change or end the stream, the keep-alive and
// the orderly close with its notices.
#include "RuvSessionBase.h"

#include "ServerLog.h"

#include "Infra/Time.h"
#include "StreamApp/InterDefs.h"
#include "StreamApp/RtspReqParser.h"

#include <cstring>

// Turns the events a media source raises into RTSP replies, notices to the configured callback, or
// the end of the session. onSdpEvent handles the stream's description and life, while onOtherEvent
// handles signs of life, RTCP BYE and renewed authentication. Both close through
// closeOnMediaEvent, which a subclass may redirect because events arrive on a foreign thread. The
// close reason is left in m_offline_reason beforehand, since cleanup reads it later to choose the
// farewell request. m_mutex covers the SDP mark and the attach and source-ready flags; the
// keep-alive fields shared with the timer are atomics.
#define RUVLOG_PATH "Rtsp/Server/RuvSessionEvents"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;

// Copies at most size - 1 characters and always terminates.
void copyText(char* dst, size_t size, const std::string& src)
{
    // The text goes through "%s" rather than serving as the format itself, so percent signs,
    // common in URLs, are copied literally.
    snprintf(dst, size, "%s", src.c_str());
}

// A failed name lookup counts as no match, so a media without a payload name is kept by the
// filters in firstSdp.
bool payloadContains(StreamRuv::CSdpParser& sdp, int index, const char* text)
{
    // Names are compared within 63 characters; the zero fill keeps the buffer terminated whatever
    // the lookup writes.
    char name[64] = {};
    return sdp.getPayloadName(index, name, sizeof name) >= 0 && strstr(name, text) != nullptr;
}

// Deletes the first media whose payload name or direction matches.
template <class Match>
void deleteFirst(StreamRuv::CSdpParser& sdp, Match match)
{
    // Stops after one deletion because the following medias move down an index, so carrying on
    // with i would skip one.
    for (int i = 0; i < sdp.getMediaTotal(); ++i) {
        if (match(i)) {
            sdp.delMedia(i);
            return;
        }
    }
}
} // namespace

// The SDP mark outranks the configuration: mark 1 gives 32 even with svcEnable set; any other mark
// gives 8 with svcEnable and 0 without.
int CRuvSessionBase::sendAlgorithm()
{
    return m_sdp_mark == 1 ? 32 : (sessionConfig()->svcEnable ? 8 : 0);
}

// Cases that return leave the session running, or have already dealt with the close, as firstSdp
// does. Cases that break fall to the common end, which closes the session as an exception and
// returns -1.
int CRuvSessionBase::onSdpEvent(int type, const StreamRuv::TransformatParameter* param)
{
    switch (type) {
    case StreamRuv::streamEventInitSdpSuccess: return firstSdp(param);
    // The pending DESCRIBE gets its 404 before the close below, so the client learns that the
    // stream was not found instead of just losing the connection.
    case StreamRuv::streamEventSourceFailed:
        m_state_machine->CheckResponse(m_rtsp_info->describe_req.cseq, StreamRuv::RTSP_METHOD_DESCRIBE, 404, true);
        break;
    case StreamRuv::streamEventInitSdpChange:
    case StreamRuv::streamEventInitSdpChanging:
        // A change the session can absorb ends here; otherwise control goes on to the close.
        if (sdpChange(type, param) == 0) {
            return 0;
        }
        break;
    case StreamRuv::streamEventFilePlayComplete:
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "rtsp session:%s play complete!\n", m_content.c_str());
        return 0;
    case StreamRuv::streamEventInternalError:
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "rtsp session:%s internal error!\n", m_content.c_str());
        // The reason must be set before closeOnMediaEvent, as cleanup may run from there. Other
        // packet types keep the initial 3, for which cleanup sends no offline request.
        if (m_media_info.packet_type == 1 || m_media_info.packet_type == 5) {
            m_offline_reason = 2;
        }
        break;
    case StreamRuv::streamEventEncryptionChange:
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "rtsp session:%s encrypt config Change!\n", m_content.c_str());
        break;
    case StreamRuv::streamEventPlayOver:
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "rtsp session:%s play over!\n", m_content.c_str());
        if (m_media_info.packet_type == 1 || m_media_info.packet_type == 5) {
            m_offline_reason = 1;
        }
        break;
    case StreamRuv::streamEventSourceReady: {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "rtsp session:Src Ready!\n");
        // The ready flag and the pending SETUP are handled under one lock, so a SETUP that was put
        // off is carried out here once the source is ready.
        Infra::CRecursiveGuard guard(m_mutex);
        m_src_ready = true;
        if (m_setup_pending) {
            deal_setup_request();
        }
        return 0;
    }
    case 13:
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "This is a wrong way.\n");
        return 0;
    default:
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "rtsp session: %s recv unknown eventType:%d!\n", m_content.c_str(), type);
        break;
    }
    closeOnMediaEvent(true);
    return -1;
}

// Decides whether a changed description can be survived: 0 keeps the session, -1 makes onSdpEvent
// close it. A new change mark is stored before setAlgorithm runs, because sendAlgorithm derives
// its value from that mark.
int CRuvSessionBase::sdpChange(int type, const StreamRuv::TransformatParameter* param)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "rtsp session:%s sdp %s!, disconnect:%d, proto=%d \n", m_content.c_str(),
           type == StreamRuv::streamEventInitSdpChange ? "Changed" : "Changing", int(m_disconnect_on_encode_change),
           m_media_info.packet_type);
    Infra::CRecursiveGuard guard(m_mutex);
    // Packet type 1 without the disconnect option rides out each change. The algorithm is set
    // again only when the mark differs, so a repeated event with the same mark does nothing.
    if (m_media_info.packet_type == 1 && !m_disconnect_on_encode_change) {
        if (param != nullptr && param->change != m_sdp_mark) {
            m_sdp_mark = param->change;
            setAlgorithm(true);
        }
        return 0;
    }
    // Otherwise the session survives only a completed change with a new mark whose text equals the
    // beginning of the stored SDP. The comparison runs over the length of the new text, so extra
    // text at the end of the stored one is accepted.
    if (type == StreamRuv::streamEventInitSdpChange && param != nullptr && param->change != m_sdp_mark &&
        m_sdp_parser->getStream() != nullptr &&
        strncmp(m_sdp_parser->getStream(), param->sdp, strlen(param->sdp)) == 0) {
        m_sdp_mark = param->change;
        setAlgorithm(true);
        return 0;
    }
    return -1;
}

int CRuvSessionBase::firstSdp(const StreamRuv::TransformatParameter* param)
{
    {
        Infra::CRecursiveGuard guard(m_mutex);
        // The flag is tested and set under the lock, so of two initial SDP events only one edits
        // the description and answers DESCRIBE; the other returns 0. The lock is released before
        // parsing and replying.
        if (m_sdp_attached) {
            return 0;
        }
        m_sdp_mark = param != nullptr ? param->change : 0;
        m_sdp_attached = true;
    }
    if (param == nullptr || m_sdp_parser->attach(param->sdp) < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "parser sdp failed!sdp:%s\n", param != nullptr ? param->sdp : "");
        closeOnMediaEvent(true);
        return -1;
    }
    StreamRuv::CSdpParser& sdp = *m_sdp_parser;
    // Without a back channel the client must not be offered that media, so the first one with
    // direction value 1 is removed before the reply is built.
    if (!m_media_info.has_back_channel) {
        deleteFirst(sdp, [&](int i) { return sdp.getSendRecvAttr(i) == 1; });
    }
    // The assist-frame media is left in only for the private protocol and the ONVIF metadata only
    // for ONVIF URLs, so a plain client sees neither.
    if (m_url_parser.getUrlProto() != CRtspUrlParser::ProtoPrivate) {
        deleteFirst(sdp, [&](int i) { return payloadContains(sdp, i, "stream-assist-frame"); });
    }
    if (m_url_parser.getUrlProto() != CRtspUrlParser::ProtoOnvif) {
        deleteFirst(sdp, [&](int i) { return payloadContains(sdp, i, "vnd.onvif.metadata"); });
    }
    bool failed = false;
    CRtspUrlParser::KeyInfo key;
    // Multicast editing needs the URL's key info to look up the group addresses; without it a
    // multicast URL falls through to the TS test.
    if (isMulticastUrl() && m_url_parser.getKeyInfo(key) == 0) {
        editMulticastSdp();
    } else if (m_url_parser.getUrlProto() == CRtspUrlParser::ProtoTsOverRtp) {
        failed = editTsOverRtpSdp();
    }
    replyDescribe();
    if (failed) {
        closeOnMediaEvent(true);
        return -1;
    }
    return 0;
}

// Must run after the edits to the description, since the body is taken from the parser at this
// moment. CheckResponse gets the CSeq saved from the DESCRIBE request, because the answer is given
// later, from an event.
void CRuvSessionBase::replyDescribe()
{
    m_rtsp_info->describe_rsp.content.content_type = "application/sdp";
    m_rtsp_info->describe_rsp.content.body = m_sdp_parser->getStream() != nullptr ? m_sdp_parser->getStream() : "";
    m_state_machine->CheckResponse(m_rtsp_info->describe_req.cseq, StreamRuv::RTSP_METHOD_DESCRIBE, 200, true);
}

// Rewrites the description so each remaining media names its multicast group and port, and passes
// the same address to the subclass through set_multicast_addr, keeping transport and SDP in
// agreement.
void CRuvSessionBase::editMulticastSdp()
{
    StreamRuv::CSdpParser& sdp = *m_sdp_parser;
    CRtspUrlParser::KeyInfo key;
    m_url_parser.getKeyInfo(key);
    MulticastAddr video, audio;
    const bool hasVideo = get_multicast_cfginfo(key, 0, video) == 0;
    const bool hasAudio = get_multicast_cfginfo(key, 1, audio) == 0;
    // Medias with no configured group are dropped. Walking from the end keeps the indices still to
    // be visited valid after a deletion.
    for (int i = sdp.getMediaTotal() - 1; i >= 0; --i) {
        const bool isAudio = sdp.getMediaTypeByIndex(i) == 0;
        if ((!isAudio && !hasVideo) || (isAudio && !hasAudio)) {
            sdp.delMedia(i);
        }
    }
    for (int i = 0; i < sdp.getMediaTotal(); ++i) {
        // The track comes from the media's URL, not from its index, so deleting a media above does
        // not shift the ports of the others.
        const int track = sdp.getTrackIdByURL(sdp.getMediaURLByIndex(i));
        const bool isAudio = sdp.getMediaTypeByIndex(i) == 0;
        MulticastAddr group = isAudio ? audio : video;
        // Ports go up in steps of two per track, leaving the odd one for RTCP. Audio counts from
        // track 1: with audio.port 30000, track 1 gets 30000 and track 2 gets 30002, while
        // video.port 20000 at track 0 stays 20000.
        group.port = isAudio ? audio.port + 2 * track - 2 : video.port + 2 * track;
        sdp.addConnectionToMedia(i, group.addr.c_str(), uint8_t(group.ttl), 1, "IN", "IP4");
        sdp.setMediaPort(i, uint16_t(group.port));
        set_multicast_addr(track, group);
    }
    // The source's session-level address no longer applies. A new one is written only when video
    // and audio share a group; otherwise the per-media lines carry the addresses alone.
    sdp.cleanConnectionToSession();
    if (hasVideo && hasAudio && video.addr == audio.addr) {
        sdp.addConnectionToSession(video.addr.c_str(), uint8_t(video.ttl), 1, "IN", "IP4");
    }
    int videoKind = 4;
    // The attribute is left out only when the lookup succeeds and yields 3; a failed lookup still
    // adds it.
    if (!(sdp.getVideoSubType(videoKind) == 0 && videoKind == 3)) {
        sdp.addAttributeToSession("rtppayload-supported", "");
    }
}

// True when a media could not be added.
bool CRuvSessionBase::editTsOverRtpSdp()
{
    StreamRuv::CSdpParser& sdp = *m_sdp_parser;
    bool aac = false;
    // The source medias are replaced by transport stream ones. Each payload name must be read
    // before its media is deleted, as the AAC finding decides how many tracks are added below.
    while (sdp.getMediaTotal() > 0) {
        aac = aac || payloadContains(sdp, 0, "MPEG4-GENERIC");
        sdp.delMedia(0);
    }
    bool failed = false;
    for (int track = 0; track < (aac ? 2 : 1); ++track) {
        // The short circuit stops adding after the first failure, and the rtpmap attribute is set
        // only on a media that was really added. Payload type 33 is MP2T with a 90 kHz clock.
        failed = failed || sdp.addMedia("video", 0, 1, "RTP/AVP", "33", track) < 0 ||
                 sdp.addAttributeToMedia(track, "rtpmap", "33 MP2T/90000") < 0;
    }
    return failed;
}

// Returns -1 for handled and ignored events alike, so the result says nothing about success.
int CRuvSessionBase::onOtherEvent(int type, const StreamRuv::EventParameter* param)
{
    switch (type) {
    case StreamRuv::streamEventAlive:
        // exchange lets one alive event count per round of alive_Timeout, which sets the flag
        // again; further ones before that do not extend the session. RTCP reports refresh it
        // without this condition.
        if (!m_keep_alive_info.pending.exchange(false)) {
            break;
        }
        // The awaited answer refreshes like any other sign of life.
        [[fallthrough]];
    case StreamRuv::streamEventRtcpOfSentTrack:
    case StreamRuv::streamEventRtcpOfReceivedTrack:
        m_keep_alive_info.request_ts = nowMs();
        if (m_keep_alive_info.timer != nullptr) {
            m_keep_alive_info.timer->resetAliveTimer();
        }
        break;
    case StreamRuv::streamEventReceiveRtcpBYE:
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "receive streamEventReceiveRtcpBYE \n");
        closeOnMediaEvent(false);
        break;
    case StreamRuv::streamEventLostFrame: notify_session_event(SessionEventLost, nullptr); break;
    case StreamRuv::streamEventFrameSent:
        notify_session_event(SessionEventFrame, const_cast<StreamRuv::EventParameter*>(param));
        break;
    case StreamRuv::streamEventContentChange:
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "receive streamEventContentChange,auth rechallenge \n");
        if (m_auth_module == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "auth_module is null \n");
        } else if (m_auth_module->reChallenge() != 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "auth rechallenge failed,close session\n");
            m_auth_state = 8;
            closeOnMediaEvent(true);
        }
        break;
    default: break;
    }
    return -1;
}

// Passes an event to the configured callback. arg is the frame's parameter for SessionEventFrame,
// and a pointer to int otherwise: the method for SessionEventState, the status for live open and
// close.
void CRuvSessionBase::notify_session_event(SessionEventType event, void* arg)
{
    // The snapshot keeps this configuration, and with it the callback, alive through the call even
    // if the shared record is replaced meanwhile.
    const ConfigPtr cfg = sessionConfig();
    if (cfg->eventProc.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "eventProc is empty \n");
        return;
    }
    if (event < SessionEventLiveOpen || event > SessionEventFrame) {
        return;
    }
    if (arg == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "arg null point \n");
        return;
    }
    if (event == SessionEventFrame) {
        // Lives on the stack, so a receiver that needs the record after the callback returns must
        // copy it. With 8-byte pointers the size is 8 + 8 + 32 = 48.
        struct FrameEventRecord {
            void* info;
            int64_t session;
            char rest[32];
        } record = {};
        static_assert(sizeof(FrameEventRecord) == 48, "frame events carry 48 bytes");
        record.info = arg;
        record.session = int64_t(reinterpret_cast<intptr_t>(this));
        cfg->eventProc(int(event), &record, int(sizeof record));
        return;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "notify_session_event, event = %d, arg = %p \n", int(event), arg);
    const int value = *static_cast<int*>(arg);
    StreamRuv::EventRtspSessionState state;
    if (event == SessionEventState) {
        const RtspMethod method = RtspMethod(value);
        if (get_rtspsession_state(method, method == StreamRuv::RTSP_METHOD_TEARDOWN ? 1 : 2, state) != 0) {
            return;
        }
        const std::string kind = state.urlType;
        // The subscription is a bit mask: 1 talk, 2 live, 4 vod. A value of 5 reports talk and vod
        // sessions and drops live ones; an empty urlType matches no bit.
        const bool wanted = (kind == "talk" && (cfg->subscribeRtspState & 1) != 0) ||
                            (kind == "live" && (cfg->subscribeRtspState & 2) != 0) ||
                            (kind == "vod" && (cfg->subscribeRtspState & 4) != 0);
        if (!wanted) {
            return;
        }
    } else if (get_rtspsession_state(value == 2 ? StreamRuv::RTSP_METHOD_DESCRIBE : StreamRuv::RTSP_METHOD_TEARDOWN,
                                     value, state) != 0) {
        return;
    }
    cfg->eventProc(int(event), &state, int(sizeof state));
}

// Fills the record from the URL, the saved requests and the peer address. It returns -1 for a
// method without a name, when the fields after url are still zero, so callers drop the record.
int CRuvSessionBase::get_rtspsession_state(RtspMethod method, int status, StreamRuv::EventRtspSessionState& record)
{
    memset(&record, 0, sizeof record);
    CRtspUrlParser::KeyInfo key;
    if (m_url_parsed && m_url_parser.getKeyInfo(key) == 0 && key.channel >= 0) {
        record.channel = key.channel;
        record.streamType = key.subtype;
    } else {
        record.channel = 0;
        record.streamType = -1;
    }
    record.status = status;
    // The object's address serves as the id, so it identifies a session only while that session
    // exists; a later one may get the same value.
    record.sessionId = int64_t(reinterpret_cast<intptr_t>(this));
    // The back channel is tested first, so a live URL with one is reported as talk, not live.
    if (m_media_info.has_back_channel) {
        copyText(record.urlType, sizeof record.urlType, "talk");
    } else if (m_url_parsed && isVodUrl()) {
        copyText(record.urlType, sizeof record.urlType, "vod");
    } else if (m_url_parsed && isLiveUrl()) {
        copyText(record.urlType, sizeof record.urlType, "live");
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "unsupport urltype:%d \n", m_url_parsed ? m_url_parser.getUrlType() : 2);
    }
    copyText(record.url, sizeof record.url, m_rtsp_info->common.url);
    static const char* const names[] = {"OPTION", "DESCRIBE", nullptr, "SETUP", "PLAY", nullptr,
                                        "PAUSE", "TEARDOWN", "SET_PARAMETER", "GET_PARAMETER"};
    // The cast turns a negative method into a large number, so one comparison guards both ends of
    // the table. The null entries at 2 and 5 are refused as well.
    if (unsigned(method) >= 10 || names[method] == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unsupport method:%d \n", int(method));
        return -1;
    }
    copyText(record.method, sizeof record.method, names[method]);
    // The client names itself in its requests' heads; the record keeps those
    // of DESCRIBE (every session event comes after it) and of OPTIONS.
    for (const CRtspInfo::HeadFieldList* fields : {&m_rtsp_info->describe_req.head_fields,
                                                   &m_rtsp_info->options_req.head_fields}) {
        for (const auto& field : *fields) {
            // The first non-empty value wins, so OPTIONS is used only when DESCRIBE gave none. A
            // value made of spaces alone is copied as empty and the search goes on.
            if (record.userAgent[0] == 0 && field.name.find("User-Agent") != std::string::npos) {
                const size_t start = field.value.find_first_not_of(' ');
                copyText(record.userAgent, sizeof record.userAgent,
                         start == std::string::npos ? std::string() : field.value.substr(start));
            }
        }
    }
    if (record.userAgent[0] == 0 && !m_rtsp_info->common.user_agent.empty()) {
        copyText(record.userAgent, sizeof record.userAgent, m_rtsp_info->common.user_agent);
    }
    if (m_peer_addr.GetIpStr(record.clientIp, sizeof record.clientIp) == nullptr) {
        copyText(record.clientIp, sizeof record.clientIp, "0.0.0.0");
    }
    return 0;
}

void CRuvSessionBase::alive_Timeout()
{
    const uint64_t now = nowMs();
    const uint64_t last = m_keep_alive_info.request_ts;
    // Testing now > last first avoids unsigned wraparound when another thread refreshes the time
    // after now was read. With a timeout of 60, a silence of 60000 ms is still allowed and 60001
    // ms closes the session.
    if (now > last && now - last > uint64_t(m_keep_alive_info.timeout) * 1000) {
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "now :%llu\n", static_cast<unsigned long long>(now));
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "m_keep_alive_info.request_ts :%llu\n", static_cast<unsigned long long>(last));
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "wait_rsp_timeout!time interval is %llu\n",
               static_cast<unsigned long long>(now - last));
        on_session_exit(true);
        return;
    }
    // Set even when no request is sent, so the next alive event may refresh the session again.
    m_keep_alive_info.pending = true;
    if (sessionConfig()->sendKeepAliveEnable) {
        CRtspInfo info;
        info.common.url = requestUrl();
        info.common.user_agent = "Rtsp Server/3.0";
        CRtspReqParser parser;
        // The request is an array owned by this code, hence delete[] after sending. The counter is
        // raised first, so the first request carries CSeq 1.
        if (char* request = parser.getRequest(++m_keep_alive_info.cseq, m_keep_alive_info.method, &info)) {
            send_cmd(request);
            delete[] request;
        }
    }
}

void CRuvSessionBase::sendOffline(const char* body)
{
    if (char* request = makeParameterRequest(body)) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "send get parameter:%s\n", request);
        send_cmd(request);
        delete[] request;
    }
}

// The notices come first because they read the URL and session data, and the offline request needs
// send_cmd to work; destroy_session therefore has to stay last.
void CRuvSessionBase::cleanup(bool bException)
{
    m_playing = false;
    if (m_url_parsed && isLiveUrl()) {
        int status = bException ? 1 : 0;
        notify_session_event(SessionEventLiveClose, &status);
    }
    char empty[1] = {0};
    // notify_rtsp_msg may point reply at a heap array. Comparing with the local buffer tells
    // whether there is one to free, since empty itself must not be deleted.
    char* reply = empty;
    notify_rtsp_msg(m_rtsp_info->common.url.c_str(), reply, StreamRuv::RTSP_METHOD_TEARDOWN, 1);
    if (reply != empty) {
        delete[] reply;
    }
    if (sessionConfig()->subscribeRtspState != 0) {
        int method = StreamRuv::RTSP_METHOD_TEARDOWN;
        notify_session_event(SessionEventState, &method);
    }
    if (m_keep_alive_info.timer != nullptr) {
        m_keep_alive_info.timer->stopAliveTimer();
    }
    if (m_offline_reason == 2) {
        sendOffline("OffLine:Internal Error");
    } else if (m_offline_reason == 1) {
        sendOffline("OffLine:File Over");
    }
    destroy_session();
}

// Turns on send statistics if the configuration asks for this kind of flow. It needs an existing
// media session and does nothing without one.
void CRuvSessionBase::enableMediaflowcalc(int kind)
{
    if (m_media_info.media_session == nullptr) {
        return;
    }
    int flags;
    memcpy(&flags, sessionConfig()->mediaflow, sizeof flags);
    // Bit 4 covers kind 1; for kind 0, bit 1 covers sessions with a back channel and bit 2 those
    // without. Flags of 6 thus enable kind 1, and kind 0 only without a back channel.
    const bool on = (kind == 1 && (flags & 4) != 0) || (kind == 0 && m_media_info.has_back_channel && (flags & 1) != 0) ||
                    (kind == 0 && !m_media_info.has_back_channel && (flags & 2) != 0);
    if (on) {
        bool enable = true;
        m_media_info.media_session->setOption(StreamRuv::configSendStatistics, &enable, sizeof enable);
    }
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
