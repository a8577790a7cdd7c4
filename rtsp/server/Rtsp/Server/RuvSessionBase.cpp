// The request path of a server session: framing check, admission,
// authentication, the handling of each method and the replies.
#include "RuvSessionBase.h"

#include "../../Multicast/RtspMulticastService.h"

#include "StreamApp/StreamSink.h"

#include "ServerLog.h"
#include "UrlMask.h"

#include "DudEzevorovu/SockDgram.h"
#include "DudEzevorovu/StrParser.h"
#include "Infra/Time.h"
#include "StreamApp/ConfigSupplier.h"
#include "StreamApp/InterDefs.h"
#include "StreamApp/MediaAdapterFactory.h"
#include "StreamRuv/OnvifFilePlaybackMediaAdapter.h"
#include "StreamApp/RtspReqParser.h"
#include "StreamApp/TimeZone.h"
#include "StreamApp/TransformatFactory.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/Transformat.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <strings.h>

#define RUVLOG_PATH "Rtsp/Server/RuvSessionBase"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const char* const kBackChannelTag = "www.onvif.org/ver20/backchannel";

// The sessions' shared settings: read on reactor threads that may still run
// while the process exits, so never destroyed.
struct SharedSettings {
    std::mutex configMutex;
    CRuvSessionBase::ConfigPtr config{new SessionConfig()};
    Infra::CRecursiveMutex cgiMutex;
    SessionCgiConfig cgiConfig;
};

SharedSettings& shared()
{
    static SharedSettings* const settings = new SharedSettings();
    return *settings;
}

CRuvSessionBase::ClockProc g_clock = nullptr;

uint64_t monotonicMs()
{
    return Infra::CTime::getCurrentMilliSecond();
}

bool containsCase(const char* text, const char* needle)
{
    return text != nullptr && strcasestr(text, needle) != nullptr;
}

// The credentials a request carries: the Authorization header's value, or
// an "authbasic" parameter of the URL.
std::string credentialsOf(const char* text)
{
    std::string out;
    if (const char* at = strcasestr(text, "Authorization:")) {
        at += 14;
        while (*at == ' ' || *at == '\t') {
            ++at;
        }
        const char* end = strstr(at, "\r\n");
        out.assign(at, end != nullptr ? size_t(end - at) : strlen(at));
    } else if (const char* at = strcasestr(text, "authbasic")) {
        out.assign(at, strcspn(at, "& \r\n"));
    }
    if (out.size() > 1023) {
        out.resize(1023);
    }
    return out;
}

void toMediaRange(const RangeInfo& in, StreamRuv::MediaPlayInfoRequest& out, int tz)
{
    out.rangeType = in.kind == RangeInfo::none ? -1 : in.kind;
    switch (in.kind) {
    case RangeInfo::npt:
        out.range.npt.begin = in.u.npt.start;
        out.range.npt.end = in.u.npt.end;
        break;
    case RangeInfo::byte:
        out.range.bytes.begin = int64_t(in.u.byte.start);
        out.range.bytes.end = int64_t(in.u.byte.end);
        break;
    case RangeInfo::clock: {
        const RangeInfo::Clock* from[2] = {&in.u.clock.start, &in.u.clock.end};
        StreamRuv::UtcTime* to[2] = {&out.range.clock.begin, &out.range.clock.end};
        for (int i = 0; i < 2; ++i) {
            StreamRuv::UtcTime utc;
            utc.year = from[i]->year;
            utc.month = from[i]->month;
            utc.day = from[i]->day;
            utc.hour = from[i]->hour;
            utc.minute = from[i]->minute;
            utc.second = from[i]->second;
            utcTime2localTime(utc, *to[i], tz);
        }
        break;
    }
    default:
        break;
    }
}

void fromMediaRange(const StreamRuv::MediaPlayInfoResponse& in, RangeInfo& out, int tz)
{
    out.kind = in.rangeType < 0 ? RangeInfo::none : in.rangeType;
    switch (in.rangeType) {
    case RangeInfo::npt:
        out.u.npt.start = in.range.npt.begin;
        out.u.npt.end = in.range.npt.end;
        break;
    case RangeInfo::byte:
        out.u.byte.start = uint64_t(in.range.bytes.begin);
        out.u.byte.end = uint64_t(in.range.bytes.end);
        break;
    case RangeInfo::clock: {
        const StreamRuv::UtcTime* from[2] = {&in.range.clock.begin, &in.range.clock.end};
        RangeInfo::Clock* to[2] = {&out.u.clock.start, &out.u.clock.end};
        for (int i = 0; i < 2; ++i) {
            StreamRuv::UtcTime utc;
            localTime2utcTime(*from[i], utc, tz);
            *to[i] = RangeInfo::Clock{utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, 0};
        }
        break;
    }
    default:
        out.u.npt.start = 0;
        out.u.npt.end = -1;
        break;
    }
}
// A request over TLS names its URL rtsps://; the stream it asks for is the
// same as for rtsp://, which is what the URL readers know.
void withPlainScheme(std::string& request)
{
    const size_t lineEnd = request.find("\r\n");
    const size_t at = request.find(" rtsps://");
    if (at != std::string::npos && at < lineEnd) {
        request.erase(at + 5, 1);
    }
}
} // namespace

std::atomic<int> CRuvSessionBase::m_session_count(0);

CRuvSessionBase::CRuvSessionBase()
    : m_rsp_parser(new CRtspRspParser()),
      m_sdp_parser(new StreamRuv::CSdpParser()),
      m_rtsp_info(new CRtspInfo()),
      m_state_machine(new CServerStateMachine(this))
{
    const int count = ++m_session_count;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CRuvSessionBase, m_session_count=%d \n", count);
}

CRuvSessionBase::~CRuvSessionBase()
{
    if (m_media_adapter != nullptr && !m_adapter_handed) {
        CMediaAdapterFactory::instance()->destoryMediaAdapter(m_media_adapter);
    }
    // A request being handled on a reactor thread finishes before the
    // records it uses go, and nothing queued is served afterwards.
    m_state_machine->stop();
    if (m_media_info.stream_sink != nullptr) {
        if (m_media_info.media_session != nullptr) {
            m_media_info.media_session->detach(m_media_info.stream_sink->getPacketType());
        }
        m_media_info.stream_sink->destroy();
        m_media_info.stream_sink = nullptr;
    }
    if (m_media_info.media_session != nullptr) {
        if (isMulticastUrl()) {
            CRtspMulticastService::instance()->destroyMediaSession(m_content.c_str(), this);
        } else {
            m_media_info.media_session->destroy();
        }
        m_media_info.media_session = nullptr;
    }
    delete m_rsp_parser;
    delete m_sdp_parser;
    delete m_rtsp_info;
    m_state_machine->Close();
    if (m_auth_module != nullptr) {
        m_auth_module->destroy();
    }
    if (m_keep_alive_info.timer != nullptr) {
        m_keep_alive_info.timer->destroy();
    }
    const int count = --m_session_count;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "~CRuvSessionBase, m_session_count=%d \n", count);
}

void CRuvSessionBase::setSessionConfig(const SessionConfig& cfg)
{
    ConfigPtr fresh(new SessionConfig(cfg));
    std::lock_guard<std::mutex> guard(shared().configMutex);
    shared().config = fresh;
}

void CRuvSessionBase::getSessionConfig(SessionConfig& cfg)
{
    cfg = *sessionConfig();
}

CRuvSessionBase::ConfigPtr CRuvSessionBase::sessionConfig()
{
    std::lock_guard<std::mutex> guard(shared().configMutex);
    return shared().config;
}

void CRuvSessionBase::setSessionCgiConfig(const SessionCgiConfig& cfg)
{
    Infra::CRecursiveGuard guard(shared().cgiMutex);
    shared().cgiConfig = cfg;
}

void CRuvSessionBase::getSessionCgiConfig(SessionCgiConfig& cfg)
{
    Infra::CRecursiveGuard guard(shared().cgiMutex);
    cfg = shared().cgiConfig;
}

void CRuvSessionBase::setClock(ClockProc clock)
{
    g_clock = clock;
}

uint64_t CRuvSessionBase::nowMs()
{
    return g_clock != nullptr ? g_clock() : monotonicMs();
}

int CRuvSessionBase::startAliveTimer()
{
    if (m_keep_alive_info.timer == nullptr) {
        const ConfigPtr cfg = sessionConfig();
        m_keep_alive_info.timeout = cfg->keepAliveTimeout != 0 ? cfg->keepAliveTimeout : 60;
        m_keep_alive_info.timer = CSessionAliveTimer::create(0);
        if (m_keep_alive_info.timer == nullptr ||
            m_keep_alive_info.timer->startAliveTimer(2 * m_keep_alive_info.timeout / 3,
                                                     CSessionAliveTimer::Callback(&CRuvSessionBase::alive_Timeout,
                                                                                  this)) != 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "start alive timer failed\n");
            return -1;
        }
    } else {
        m_keep_alive_info.timer->resetAliveTimer();
    }
    m_keep_alive_info.request_ts = nowMs();
    return 0;
}

namespace {

// The CSeq of a request head, when it has one.
bool requestCseq(const std::string& text, unsigned& cseq)
{
    const size_t head = text.find("\r\n\r\n");
    for (size_t at = text.find("\r\n"); at != std::string::npos && at < head; at = text.find("\r\n", at + 2)) {
        if (strncasecmp(text.c_str() + at + 2, "CSeq:", 5) != 0) {
            continue;
        }
        const char* value = text.c_str() + at + 7;
        while (*value == ' ' || *value == '\t') {
            ++value;
        }
        if (*value < '0' || *value > '9') {
            return false;
        }
        cseq = unsigned(strtoul(value, nullptr, 10));
        return true;
    }
    return false;
}

} // namespace

int CRuvSessionBase::answerWithoutHandler(unsigned cseq)
{
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unknow request!\n");
    if (char* reply = m_rsp_parser->getReply(cseq, 501, m_rtsp_info)) {
        send_cmd(reply);
        delete[] reply;
    }
    on_session_exit(true);
    return -1;
}

int CRuvSessionBase::parse_rtsp(const StreamRuv::CMediaFrame& frame)
{
    std::string text(reinterpret_cast<const char*>(frame.getBuffer()), frame.size());
    RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "recv req:%s", maskedMessage(text).c_str());
    int len = int(text.size());
    CRtspParser::RtspPacketInfo info;
    const int kind = m_rsp_parser->preParse(text.c_str(), len, info);
    if (kind == 2 || kind == 3) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "rtsp parser preParser failed!ret: %d\n", kind);
        // A request of a method the parser does not know is still a request:
        // the client hears that it is not served rather than nothing.
        unsigned cseq = 0;
        if (kind == 3 &&
            StreamRuv::IStreamSeparator::requestLine(reinterpret_cast<const unsigned char*>(text.data()),
                                                     unsigned(text.size())) ==
                StreamRuv::IStreamSeparator::WholeRequestLine &&
            requestCseq(text, cseq)) {
            return answerWithoutHandler(cseq);
        }
        return -1;
    }
    const ConfigPtr cfg = sessionConfig();
    const int count = m_session_count.load();
    if (cfg->maxConns >= 0 && cfg->maxConns < count) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid connet: %d overload the device maxConns :%d\n", count, cfg->maxConns);
        if (kind == 0) {
            m_rsp_parser->parseRequest(info.cseq, info.method, &text[0], m_rtsp_info);
            if (char* reply = m_rsp_parser->getReply(info.cseq, 503, m_rtsp_info)) {
                send_cmd(reply);
                delete[] reply;
            }
        }
        return -1;
    }
    if (startAliveTimer() != 0) {
        return -1;
    }
    // A client's reply (to our keep-alive OPTIONS) only counts as life.
    if (kind == 1) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, " rtsp server do not support response cmd!\n");
        return 0;
    }
    // Methods without a handler are answered here, in every state: the state
    // machine would drop them or answer for the state instead.
    if (info.method == StreamRuv::RTSP_METHOD_ANNOUNCE || info.method == StreamRuv::RTSP_METHOD_RECORD) {
        return answerWithoutHandler(info.cseq);
    }
    return m_state_machine->CheckRequest(info.cseq, info.method, &text[0]);
}

int CRuvSessionBase::refuse(unsigned cseq, RtspMethod method, unsigned code)
{
    m_state_machine->CheckResponse(cseq, method, code, true);
    on_session_exit(true);
    return -1;
}

int CRuvSessionBase::dealRequest(unsigned cseq, unsigned code, RtspMethod method, const char* text)
{
    const ConfigPtr cfg = sessionConfig();
    std::string request = text != nullptr ? text : "";
    if (!cfg->rtspMsgPreProc.empty()) {
        std::vector<char> buffer(4096, 0);
        InRtspMsg in;
        in.request = request.c_str();
        in.reply = "";
        PreMsgInfo pre;
        pre.buffer = buffer.data();
        pre.size = int(buffer.size());
        pre.statusCode = int(code);
        cfg->rtspMsgPreProc(in, pre);
        code = unsigned(pre.statusCode);
        if (pre.size > 0) {
            request.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
        }
    }
    if (code == 200) {
        withPlainScheme(request);
        code = unsigned(m_rsp_parser->parseRequest(cseq, method, &request[0], m_rtsp_info));
    }
    if (code != 200) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid request:%d in rtsp state:%d\n", int(method), int(code));
        return refuse(cseq, method, code);
    }
    if (process_authority(cseq, method, request.c_str()) < 0) {
        return 0;
    }
    switch (method) {
    case StreamRuv::RTSP_METHOD_OPTIONS:
    case StreamRuv::RTSP_METHOD_GET_PARAMETER:
        m_state_machine->CheckResponse(cseq, method, 200, true);
        return 0;
    case StreamRuv::RTSP_METHOD_DESCRIBE: return deal_describe_request(cseq);
    case StreamRuv::RTSP_METHOD_SETUP: return deal_setup_request();
    case StreamRuv::RTSP_METHOD_PLAY: return deal_play_request(cseq);
    case StreamRuv::RTSP_METHOD_PAUSE: return deal_pause_request(cseq);
    case StreamRuv::RTSP_METHOD_TEARDOWN: return deal_teardown_request(cseq);
    case StreamRuv::RTSP_METHOD_SET_PARAMETER: return deal_setparameter_request(cseq);
    default:
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unknow request!\n");
        return refuse(cseq, method, 501);
    }
}

int CRuvSessionBase::process_authority(unsigned cseq, RtspMethod method, const char* text)
{
    if (method == StreamRuv::RTSP_METHOD_TEARDOWN || m_auth_state == 4) {
        return 1;
    }
    if (text == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Invalid authorization info\n");
        return -1;
    }
    if (m_auth_state == 0 && m_auth_module == nullptr) {
        create_auth_module(text);
    }
    if (m_auth_module == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "auth_module is null \n");
        return -1;
    }
    std::string credentials = credentialsOf(text);
    char address[128] = {};
    m_peer_addr.GetIpStr(address, sizeof(address));
    std::string client = address;
    if (client.compare(0, 7, "::ffff:") == 0) {
        client.erase(0, 7);
    }
    const ConfigPtr cfg = sessionConfig();
    if (cfg->authHookProc != nullptr) {
        typedef bool (*AuthHook)(int&, const char*, const char*, const char*);
        int out = 0;
        if (!reinterpret_cast<AuthHook>(cfg->authHookProc)(out, text, client.c_str(), "")) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "authhookproc decide no process authority. \n");
            m_auth_state = 4;
            return 1;
        }
    }
    if (!credentials.empty()) {
        m_auth_state |= 2;
        if (containsCase(credentials.c_str(), "Digest")) {
            credentials += std::string("Method=\"") + g_rtsp_method_str[method].second + "\"";
        }
        const int verdict = m_auth_module->challenge(credentials, client);
        if (verdict == 3 || verdict == 2) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, verdict == 3 ? "channel auth internal error!\n" : "channel auth fail!\n");
            m_rtsp_info->common.head_fields.clear();
            m_auth_state = 8;
            refuse(cseq, method, verdict == 3 ? 404 : 403);
            return -1;
        }
        if (verdict == 1) {
            if (containsCase(credentials.c_str(), "authbasic")) {
                bool present = false;
                for (const auto& field : m_rtsp_info->common.head_fields) {
                    present = present || field.name == "WWW-Authenticate";
                }
                if (!present) {
                    CRtspInfo::HeadFieldElement element;
                    element.name = "WWW-Authenticate";
                    element.value = "Basic realm=\"MediaServer3.0\"";
                    element.op = 'a';
                    m_rtsp_info->common.head_fields.push_back(element);
                    m_auth_state = 8;
                }
            } else {
                m_auth_state = 8;
            }
            m_state_machine->CheckResponse(cseq, method, 401, true);
            return -1;
        }
        m_auth_state = 4;
        return 1;
    }
    IAuthModule::authTypeInfo entries[3];
    int count = 3;
    if (m_auth_module->checkAuth(entries, count) <= 0) {
        m_auth_state = 4;
        return 1;
    }
    int next = 0;
    bool existed = false;
    for (auto& field : m_rtsp_info->common.head_fields) {
        if (field.name == "WWW-Authenticate" && next < count) {
            field.value = entries[next++].value;
            existed = true;
        }
    }
    if (!existed) {
        for (int i = 0; i < count && i < 3; ++i) {
            CRtspInfo::HeadFieldElement element;
            element.name = entries[i].name;
            element.value = entries[i].value;
            element.op = 'l';
            m_rtsp_info->common.head_fields.push_back(element);
        }
    }
    m_state_machine->CheckResponse(cseq, method, 401, true);
    return -1;
}

int CRuvSessionBase::deal_describe_request(unsigned cseq)
{
    const RtspMethod method = StreamRuv::RTSP_METHOD_DESCRIBE;
    const ConfigPtr cfg = sessionConfig();
    if (cfg->urlMapProc.empty() && cfg->srcTypeProc.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "empty url map and empty srcType,need call setUrlMap!\n");
        return refuse(cseq, method, 503);
    }
    if (m_media_info.media_session != nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "m_media_info.media_session has create already !\n");
        return refuse(cseq, method, 400);
    }
    const std::string url = m_rtsp_info->common.url;
    char mapped[1024] = {};
    if (!cfg->srcTypeProc.empty()) {
        m_src_type = cfg->srcTypeProc(url.c_str(), mapped, 1023);
    } else if (cfg->urlMapProc(url.c_str(), mapped, 1023) == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "url map failed, url:%s \n", maskedUrl(url).c_str());
        return refuse(cseq, method, 404);
    }
    if (!m_url_parser.parseUrl(mapped)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "parser url failed! invalid url:%s\n", maskedUrl(mapped).c_str());
        return refuse(cseq, method, 404);
    }
    m_url_parsed = true;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "request url:%s\n", maskedUrl(mapped).c_str());
    m_url_parser.getContent(m_content);
    if (isLiveUrl()) {
        int status = 2;
        notify_session_event(SessionEventLiveOpen, &status);
    }
    if (cfg->subscribeRtspState != 0) {
        int m = method;
        notify_session_event(SessionEventState, &m);
    }
    CRtspUrlParser::KeyInfo key;
    if (m_src_type == 2 && isMulticastUrl() && m_url_parser.getKeyInfo(key) == 0) {
        MulticastAddr video, audio;
        if (get_multicast_cfginfo(key, 0, video) != 0 && get_multicast_cfginfo(key, 1, audio) != 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Multicast of Stream is NOT enabled. <channel:%d, subtype:%d>\n",
                   key.channel - 1, key.subtype);
            return refuse(cseq, method, 404);
        }
    }
    CRtspMulticastChannel* shared = nullptr;
    if (isMulticastUrl()) {
        shared = static_cast<CRtspMulticastChannel*>(
            CRtspMulticastService::instance()->getMediaSession(m_content.c_str(), this));
        m_media_info.media_session = shared;
    } else {
        m_media_info.media_session = StreamRuv::CMediaSession::create(this);
    }
    if (m_media_info.media_session == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "create MediaSession faile, url:%s \n", maskedUrl(url).c_str());
        return refuse(cseq, method, 404);
    }
    int mode = 2;
    for (const auto& field : m_rtsp_info->describe_req.head_fields) {
        if (field.name == "Require" && field.value.find(kBackChannelTag) != std::string::npos) {
            m_media_info.has_back_channel = true;
            mode = 3;
        }
    }
    const int kind = m_src_type == 2 ? (isLiveUrl() ? 0 : 1) : m_src_type;
    int mediaflow;
    memcpy(&mediaflow, cfg->mediaflow, sizeof mediaflow);
    if (mediaflow != 0) {
        enableMediaflowcalc(kind);
    }
    int frameEvents = cfg->sendFrameEventFlags;
    m_media_info.media_session->setOption(StreamRuv::configSendProcFlag, &frameEvents, sizeof frameEvents);
    StreamRuv::MediaCreateInfoRequest create;
    create.dataAttribute = uint32_t(mode);
    create.dataSourceType = kind;
    strncpy(create.dataSourceID, m_content.c_str(), 255);
    create.liveCreate = cfg->liveSourceCreateProc;
    create.vodCreate = cfg->vodSourceCreateProc;
    const int created = shared != nullptr ? shared->createMedia(create, this)
                                          : m_media_info.media_session->createMedia(create);
    if (created < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "session: %s create media failed!\n", m_content.c_str());
        return refuse(cseq, method, 404);
    }
    if (mode == 3) {
        const int refused = createStreamSink();
        if (refused != 0) {
            return refuse(cseq, method, refused);
        }
    }
    return 0;
}

int CRuvSessionBase::createStreamSink()
{
    const ConfigPtr cfg = sessionConfig();
    // Without a sink procedure the back channel has nowhere to go.
    if (cfg->talkSinkCreateProc.empty()) {
        return 0;
    }
    IStreamSink* sink = cfg->talkSinkCreateProc(m_content.c_str());
    if (sink == nullptr || sink->init(IStreamSink::SdpProc(&CRuvSessionBase::onSdpEvent, this)) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "session: %s create stream sink failed!\n", maskedUrl(m_content).c_str());
        if (sink != nullptr) {
            sink->destroy();
        }
        return 404;
    }
    m_media_info.stream_sink = sink;
    return 0;
}

void CRuvSessionBase::onBackChannelStream(int mediaIndex, StreamRuv::CMediaFrame& frame)
{
    if (frame.valid() && m_media_info.stream_sink != nullptr) {
        m_media_info.stream_sink->put(mediaIndex, frame);
    }
}

int CRuvSessionBase::deal_setup_request()
{
    {
        Infra::CRecursiveGuard guard(m_mutex);
        if (!m_src_ready) {
            m_setup_pending = true;
            return 0;
        }
        m_setup_pending = false;
    }
    if (m_rtsp_info->setup_reqs.empty() || m_rtsp_info->setup_rsps.empty()) {
        return -1;
    }
    CRtspInfo::setup_req& request = m_rtsp_info->setup_reqs.back();
    CRtspInfo::setup_rsp& reply = m_rtsp_info->setup_rsps.back();
    const unsigned cseq = request.cseq;
    const RtspMethod method = StreamRuv::RTSP_METHOD_SETUP;
    const int index = request.track_id;
    int position = 0;
    const std::string wanted = "trackID=" + std::to_string(index);
    for (int i = 0; i < m_sdp_parser->getMediaTotal(); ++i) {
        const char* control = m_sdp_parser->getMediaURLByIndex(i);
        if (control != nullptr && strstr(control, wanted.c_str()) != nullptr) {
            position = i;
            break;
        }
    }
    if (index < 0 || index >= kMaxMedia) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid trackID:%d MediaTotal is %d \n", index, m_sdp_parser->getMediaTotal());
        return refuse(cseq, method, 451);
    }
    const ConfigPtr cfg = sessionConfig();
    if (cfg->subscribeRtspState != 0) {
        int m = method;
        notify_session_event(SessionEventState, &m);
    }
    MediaTransport& media = m_media_info.media[index];
    media.trans_type = request.transport.lower_transport;
    int packetType = request.transport.profile;
    int videoKind = 4;
    if (isMulticastUrl() && m_sdp_parser->getVideoSubType(videoKind) == 0 && videoKind == 3) {
        packetType = StreamRuv::PacketType_RtpQX;
    } else if (m_url_parser.getUrlProto() == CRtspUrlParser::ProtoTsOverRtp) {
        packetType = StreamRuv::PacketType_TsOverRtp;
    } else if (packetType == StreamRuv::PacketType_QX) {
        packetType = media.trans_type == 0 ? StreamRuv::PacketType_QXInterleave : StreamRuv::PacketType_RtpQX;
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "transType(%d) change media packet type from QX to %s. \n", media.trans_type,
               media.trans_type == 0 ? "QXInterleaved" : "RtpQX");
    }
    media.packet_type = packetType;
    m_media_info.packet_type = packetType;
    if (!checkTansportSupport(media.trans_type, packetType)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "checkTansportSupport false. packetType:%d \n", packetType);
        return refuse(cseq, method, 461);
    }
    const int prepared = media.trans_type == 4 ? setupMulticast(request, reply, index)
                                               : setupTransport(request, reply, index);
    if (prepared != 0) {
        return refuse(cseq, method, unsigned(prepared));
    }
    if (!m_adapter_made) {
        m_media_adapter = CMediaAdapterFactory::instance()->createMediaAdapter(m_content.c_str(),
                                                                               CMediaAdapterFactory::serverSession);
        m_adapter_made = true;
    }
    if (update_transport(index) < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "update transport info failed!\n");
        return refuse(cseq, method, 461);
    }
    StreamRuv::MediaConfigInfoRequest config;
    config.mediaIndex = index;
    config.dataDirection = m_sdp_parser->getSendRecvAttr(position) == 1 ? 1 : 2;
    if (config.dataDirection == 1) {
        config.sinkParameter = StreamRuv::TransformatParameter(m_sdp_parser->getStream());
    }
    config.interleavedChannel = media.rtp_channel;
    config.rtcpChannel = media.rtcp_channel;
    config.pkttype = packetType;
    config.packetSize = cfg->mtu;
    config.sourceTransformat = StreamRuv::TransformatCreateProc(&CTransformatFactory::createTransformat);
    config.sinkTransformat = cfg->transformatCreateProc;
    config.need_rtcp = media.trans_type != 4 &&
                       (packetType == 2 || packetType == 3 || packetType == 5) && cfg->needRtcp;
    StreamRuv::MediaConfigInfoResponse configured;
    if (m_media_info.media_session == nullptr || m_media_info.media_session->configMedia(config, configured) < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "config media failed!, media_session[%p]\n",
               static_cast<void*>(m_media_info.media_session));
        return refuse(cseq, method, 461);
    }
    reply.transport.ssrc = configured.ssrc;
    reply.timeout = cfg->keepAliveTimeout;
    m_state_machine->CheckResponse(cseq, method, 200, true);
    return 0;
}

// The server channels and sockets of a unicast transport; 0 or the code to refuse with.
int CRuvSessionBase::setupTransport(CRtspInfo::setup_req& request, CRtspInfo::setup_rsp& reply, int index)
{
    MediaTransport& media = m_media_info.media[index];
    media.rtp_channel = 2 * index;
    media.rtcp_channel = 2 * index + 1;
    if (media.trans_type == 0) {
        if (isMulticastUrl()) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "the request url is for Multicast, don't suport RtpOverRtsp\n");
            return 461;
        }
        reply.transport.srv_rtp_channel = media.rtp_channel;
        reply.transport.srv_rtcp_channel = media.rtcp_channel;
        media.client_channel_rtp = request.transport.cli_rtp_channel;
        media.client_channel_rtcp = request.transport.cli_rtcp_channel;
        return 0;
    }
    if (media.trans_type == 1) {
        if (isMulticastUrl()) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "checkMulticastAttr true !\n");
            return 461;
        }
        // Media go to the client's ports: they must be ports (an RTCP port
        // of 0 is one the client did not name).
        const int clientRtp = request.transport.cli_rtp_channel;
        const int clientRtcp = request.transport.cli_rtcp_channel;
        if (clientRtp < 1 || clientRtp > 65535 || clientRtcp < 0 || clientRtcp > 65535) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid client_port %d-%d\n", clientRtp, clientRtcp);
            return 461;
        }
        if (media.rtp_sock >= 0 || media.rtcp_sock >= 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_WARN, "rtp and rtcp port has get already! index:%d, rtp_sock:%d, rtcp_sock:%d \n",
                   index, media.rtp_sock, media.rtcp_sock);
        } else {
            int rtpPort = 0;
            int rtcpPort = 0;
            if (guess_local_port(media.rtp_sock, rtpPort, media.rtcp_sock, rtcpPort) != 0) {
                return 400;
            }
            reply.transport.srv_rtp_channel = rtpPort;
            reply.transport.srv_rtcp_channel = rtcpPort;
        }
        media.client_rtp_port = request.transport.cli_rtp_channel;
        media.client_rtcp_port = request.transport.cli_rtcp_channel;
        return 0;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unsupported transport type!\n");
    return 461;
}

int CRuvSessionBase::setupMulticast(CRtspInfo::setup_req& request, CRtspInfo::setup_rsp& reply, int index)
{
    MediaTransport& media = m_media_info.media[index];
    if (!isMulticastUrl()) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "deal with multicast by unicast url\n");
    }
    if (isVodUrl()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "VOD unsupport Multicast\n");
        return 461;
    }
    MulticastAddr configured;
    CRtspUrlParser::KeyInfo key;
    const bool known = m_url_parser.getKeyInfo(key) == 0 && get_multicast_cfginfo(key, index, configured) == 0;
    MulticastAddr group;
    group.addr = request.transport.destination;
    group.port = request.transport.cli_rtp_channel;
    group.ttl = request.transport.ttl;
    // A client names the group it wants, never another host to flood.
    if (!group.addr.empty() && !CConfigSupplier::isValidMulticastAddress(group.addr.c_str())) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "not support multicast transport! [not a multicast address]\n");
        return 461;
    }
    if (group.addr.empty()) {
        if (!known || configured.addr.empty()) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "not support multicast transport! [no ip addr]\n");
            return 461;
        }
        group.addr = configured.addr;
        snprintf(request.transport.destination, sizeof request.transport.destination, "%s", group.addr.c_str());
        snprintf(reply.transport.destination, sizeof reply.transport.destination, "%s", group.addr.c_str());
    }
    if (group.port == 0) {
        if (!known || configured.port < 1) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "not support multicast transport! [no port]\n");
            return 461;
        }
        group.port = configured.port;
        reply.transport.cli_rtp_channel = group.port;
        request.transport.cli_rtp_channel = group.port;
    }
    if (group.ttl == 0) {
        group.ttl = known && configured.ttl != 0 ? configured.ttl : 1;
    }
    int channel = 2 * index;
    if (update_multicast_transport(index, group, channel) < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "update multicast transport error!\n");
        return 461;
    }
    media.rtp_channel = channel;
    media.rtcp_channel = channel + 1;
    reply.transport.ttl = group.ttl;
    return 0;
}

int CRuvSessionBase::mediaIndexInUrl(const std::string& url) const
{
    for (int i = 0; i < m_sdp_parser->getMediaTotal(); ++i) {
        const char* control = m_sdp_parser->getMediaAttrByIndex(i, "control");
        if (control != nullptr && *control != 0 && url.find(control) != std::string::npos) {
            return i;
        }
    }
    return -1;
}

bool CRuvSessionBase::replaysByToken() const
{
    return m_media_adapter != nullptr && m_content.find("cam/playback?token=") != std::string::npos;
}

int CRuvSessionBase::deal_play_request(unsigned cseq)
{
    const RtspMethod method = StreamRuv::RTSP_METHOD_PLAY;
    const ConfigPtr cfg = sessionConfig();
    if (cfg->subscribeRtspState != 0) {
        int m = method;
        notify_session_event(SessionEventState, &m);
    }
    if (replaysByToken()) {
        m_media_adapter->setParameter(StreamRuv::COnvifFilePlaybackMediaAdapterParameter(
            StreamRuv::TransformatParameter(m_sdp_parser->getStream()), int(cseq), 0, cfg->m_time_zone));
    }
    StreamRuv::MediaPlayInfoRequest play;
    play.mediaIndex = mediaIndexInUrl(m_rtsp_info->play_req.url);
    toMediaRange(m_rtsp_info->play_req.range, play, cfg->m_time_zone);
    play.speed = m_rtsp_info->play_req.speed;
    play.IFrameOnly = false;
    for (const auto& field : m_rtsp_info->play_req.head_fields) {
        if (strcasestr(field.name.c_str(), "onlyIFrame") != nullptr && field.value.find("true") != std::string::npos) {
            play.IFrameOnly = true;
        }
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "reqest range type=%d,playRequest.rangeInfo=%d, speed =%lf, onlyIframe=%d \n",
           m_rtsp_info->play_req.range.kind, play.rangeType, play.speed, int(play.IFrameOnly));
    StreamRuv::MediaPlayInfoResponse played;
    if (m_media_info.media_session == nullptr || m_media_info.media_session->playMedia(play, played) < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "play media failed!\n");
        return refuse(cseq, method, 500);
    }
    if (m_media_info.has_back_channel && m_media_info.stream_sink != nullptr &&
        m_media_info.media_session->attach(m_media_info.stream_sink->getPacketType(),
                                           StreamRuv::CMediaSession::FrameProc(&CRuvSessionBase::onBackChannelStream,
                                                                               this)) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "session: %s attach failed!\n", maskedUrl(m_content).c_str());
        return refuse(cseq, method, 500);
    }
    fromMediaRange(played, m_rtsp_info->play_rsp.range, cfg->m_time_zone);
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "play rsp, range type=%d\n", m_rtsp_info->play_rsp.range.kind);
    m_rtsp_info->play_rsp.rtp_infos.clear();
    for (int i = 0; i < kMaxMedia; ++i) {
        if (played.tracks[i].trackId == -1) {
            continue;
        }
        CRtspInfo::rtp_info info;
        info.track_id = played.tracks[i].trackId;
        info.seq = played.tracks[i].seq;
        info.rtptime = played.tracks[i].rtpTime;
        if (replaysByToken()) {
            unsigned short seq = 0;
            unsigned rtpTime = 0, ssrc = 0;
            m_media_adapter->getParam(info.track_id, seq, rtpTime, ssrc);
            info.seq = seq;
            info.rtptime = rtpTime;
        }
        m_rtsp_info->play_rsp.rtp_infos.push_back(info);
    }
    for (const auto& field : m_rtsp_info->play_req.head_fields) {
        if (field.name.find("EncodeChange") != std::string::npos && field.value.find("Disconnect") != std::string::npos) {
            m_disconnect_on_encode_change = true;
        }
    }
    m_playing = true;
    m_state_machine->CheckResponse(cseq, method, 200, true);
    return 0;
}

int CRuvSessionBase::deal_pause_request(unsigned cseq)
{
    const RtspMethod method = StreamRuv::RTSP_METHOD_PAUSE;
    if (sessionConfig()->subscribeRtspState != 0) {
        int m = method;
        notify_session_event(SessionEventState, &m);
    }
    if (m_media_info.media_session == nullptr || m_media_info.media_session->pauseMedia() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "pause media failed!\n");
        return refuse(cseq, method, 400);
    }
    m_playing = false;
    // A live stream cannot pause: the client hears so and the session goes on.
    m_state_machine->CheckResponse(cseq, method, isLiveUrl() ? 455 : 200, false);
    return 0;
}

int CRuvSessionBase::deal_teardown_request(unsigned cseq)
{
    const RtspMethod method = StreamRuv::RTSP_METHOD_TEARDOWN;
    const std::string url = m_rtsp_info->teardown_req.url;
    const int index = mediaIndexInUrl(url);
    if (index >= 0) {
        const int track = m_sdp_parser->getTrackIdByURL(m_sdp_parser->getMediaAttrByIndex(index, "control"));
        auto& setups = m_rtsp_info->setup_reqs;
        for (auto at = setups.begin(); at != setups.end();) {
            at = at->track_id == track ? setups.erase(at) : std::next(at);
        }
        if (!setups.empty()) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "stopMedia a media! , mediaIndex:%d\n", track);
            if (m_media_info.media_session != nullptr) {
                m_media_info.media_session->stopMedia(StreamRuv::MediaStopInfoRequest{track});
            }
            m_state_machine->CheckResponse(cseq, method, 200, true);
            return 0;
        }
    }
    m_state_machine->CheckResponse(cseq, method, 200, true);
    on_session_exit(false);
    return -1;
}

int CRuvSessionBase::deal_setparameter_request(unsigned cseq)
{
    if (m_media_info.media_session == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "deal_setparameter_request, media_session is NULL\n");
    }
    const CRtspInfo::content_info& content = m_rtsp_info->parameter_req.content;
    if (content.content_type == "text/parameters") {
        const std::string& body = content.body;
        if (body.find("Request:Force IFrame") != std::string::npos) {
            if (m_media_info.media_session != nullptr) {
                m_media_info.media_session->startStreaming(StreamRuv::CMediaSession::FrameProc());
            }
        } else {
            const char* const strategies[] = {"Request:Buffer default", "Request:Buffer fluency",
                                              "Request:Buffer realtime"};
            for (int i = 0; i < 3; ++i) {
                if (body.find(strategies[i]) != std::string::npos && set_naa_buffer_strategy(i) < 0) {
                    RUVLOG(RUVLOG_PATH, SRLOG_WARN, "set buffer strategy failed for %d \n", i);
                }
            }
        }
    }
    m_state_machine->CheckResponse(cseq, StreamRuv::RTSP_METHOD_SET_PARAMETER, 200, true);
    return 0;
}

int CRuvSessionBase::sendResponse(unsigned cseq, RtspMethod method, unsigned code)
{
    char* reply = nullptr;
    if (code == 200) {
        reply = m_rsp_parser->getReply(cseq, method, 200, m_rtsp_info);
    } else {
        reply = m_rsp_parser->getReply(cseq, code, m_rtsp_info);
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "request is invalid, status code=%d\n", int(code));
    }
    char* response = reply;
    std::string request;
    m_rsp_parser->getBuffer(request);
    notify_rtsp_msg(request.c_str(), response, method, cseq);
    if (response == nullptr || send_cmd(response) < 0) {
        // A client may leave right after its TEARDOWN, without the reply.
        RUVLOG(RUVLOG_PATH, method == StreamRuv::RTSP_METHOD_TEARDOWN ? SRLOG_INFO : SRLOG_ERR,
               "send response to client fail!rsp=%p, response=%p\n", static_cast<void*>(reply),
               static_cast<void*>(response));
    } else {
        if (method == StreamRuv::RTSP_METHOD_PLAY && code == 200) {
            if (m_media_info.media_session != nullptr) {
                m_media_info.media_session->startStreaming(StreamRuv::CMediaSession::FrameProc());
            } else {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "sendResponse media_session is NULL\n");
            }
        }
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "send response[%p]:%s\n", static_cast<void*>(response),
               maskedMessage(response).c_str());
    }
    if (response != reply) {
        delete[] response;
    }
    delete[] reply;
    return 0;
}

char* CRuvSessionBase::makeParameterRequest(const char* body)
{
    CRtspInfo info;
    info.common.url = requestUrl();
    info.parameter_req.content.content_type = "text/parameters";
    info.parameter_req.content.body = body;
    CRtspReqParser parser;
    return parser.getRequest(1, StreamRuv::RTSP_METHOD_GET_PARAMETER, &info);
}

void CRuvSessionBase::notify_rtsp_msg(const char* request, char*& reply, RtspMethod method, unsigned cseq)
{
    if (request == nullptr || reply == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "notify rtsp msg to upper failed, req or rsp is null. \n");
        return;
    }
    const ConfigPtr cfg = sessionConfig();
    if (cfg->rtspMsgProc.empty()) {
        return;
    }
    const int status = method == StreamRuv::RTSP_METHOD_TEARDOWN ? (*reply == 0 ? 1 : 0) : 2;
    StreamRuv::EventRtspSessionState state;
    if (get_rtspsession_state(method, status, state) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get_rtspsession_state failed. \n");
        return;
    }
    std::vector<char> buffer(4096, 0);
    InRtspMsg in;
    in.request = request;
    in.reply = reply;
    in.state = &state;
    OutRtspMsg out;
    out.buffer = buffer.data();
    out.size = int(buffer.size());
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "notify_rtsp_msg, state:%d, req=%p, rsp=%p \n", status,
           static_cast<const void*>(request), static_cast<void*>(reply));
    if (cfg->rtspMsgProc(in, out) != 0) {
        return;
    }
    if (buffer[0] != 0) {
        const size_t len = strnlen(buffer.data(), buffer.size() - 1);
        reply = new char[len + 1];
        memcpy(reply, buffer.data(), len);
        reply[len] = 0;
    } else if (out.statusCode != 0) {
        reply = m_rsp_parser->getReply(cseq, unsigned(out.statusCode), m_rtsp_info);
    } else if ((m_media_info.packet_type == -1 || m_media_info.packet_type == 1 || m_media_info.packet_type == 5) &&
               strncmp(out.reason, "OffLine", sizeof out.reason) == 0) {
        reply = makeParameterRequest(("OffLine:UserCode:" + std::to_string(out.userCode)).c_str());
    }
}

int CRuvSessionBase::get_multicast_cfginfo(const CRtspUrlParser::KeyInfo& key, int mediaIndex, MulticastAddr& out)
{
    static const char* const streams[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot"};
    if (key.subtype < 0 || key.subtype >= 5) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "info.keyInfoSubtype = %d ,out of 0 -- %d \n", key.subtype, 4);
        return -1;
    }
    if (mediaIndex < 0 || mediaIndex >= 9) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get Multicast info of Media[%d] error!\n", mediaIndex);
        return -1;
    }
    const ConfigPtr cfg = sessionConfig();
    const bool audio = mediaIndex == 1 || mediaIndex == 2;
    const auto& list = audio ? cfg->multicast.m_rtp_multicast_audio : cfg->multicast.m_rtp_multicast;
    const int offset = audio ? 2 * mediaIndex - 2 : 2 * mediaIndex;
    for (const auto& entry : list) {
        if (entry.enable && entry.channel + 1 == key.channel && entry.streamType == streams[key.subtype]) {
            out.addr = entry.multicastAddr;
            out.port = entry.port + offset;
            out.ttl = entry.ttl;
            return 0;
        }
    }
    RUVLOG(RUVLOG_PATH, SRLOG_WARN, "Multicast of Media[%d] is NOT enabled!\n", mediaIndex);
    return -1;
}

int CRuvSessionBase::guess_local_port(int& rtpSock, int& rtpPort, int& rtcpSock, int& rtcpPort)
{
    // A generator of our own: reseeding the process-wide one from the clock
    // would make every session that starts in the same second collide.
    static std::mutex generatorMutex;
    static std::mt19937 generator{std::random_device{}()};
    int port;
    {
        std::lock_guard<std::mutex> guard(generatorMutex);
        port = int(generator() % 30000) + 20000;
    }
    if (port % 2 != 0) {
        ++port;
    }
    const char* any = m_peer_addr.GetRealType() == 2 ? "::" : "0.0.0.0";
    for (; port < 50000; port += 2) {
        DudEzevorovu::CSockDgram rtp;
        DudEzevorovu::CSockDgram rtcp;
        DudEzevorovu::CSockAddrStorage rtpAddr(any, uint16_t(port));
        DudEzevorovu::CSockAddrStorage rtcpAddr(any, uint16_t(port + 1));
        if (rtp.OpenIfFree(&rtpAddr) == 0 && rtcp.OpenIfFree(&rtcpAddr) == 0) {
            rtpSock = rtp.Detach();
            rtcpSock = rtcp.Detach();
            rtpPort = port;
            rtcpPort = port + 1;
            return 0;
        }
        // Only a port in use is mended by the next one.
        const int error = errno;
        if (error != EADDRINUSE) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "error alloc port: cannot bind UDP address %s: %s\n", any,
                   std::strerror(error));
            return -1;
        }
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "error alloc port\n");
    return -1;
}

bool CRuvSessionBase::checkTansportSupport(int transType, int packetType)
{
    const unsigned mask = sessionConfig()->transportSupport;
    switch (transType) {
    case 4: return true;
    case 1:
        return (packetType == 5 && (mask & 4) != 0) || ((packetType == 2 || packetType == 3) && (mask & 8) != 0);
    case 0:
        return (packetType == 1 && (mask & 1) != 0) ||
               ((packetType == 2 || packetType == 3 || packetType == 5) && (mask & 2) != 0);
    default: return false;
    }
}

void CRuvSessionBase::GetStatisticInfo(int& kind, unsigned long long& bytes)
{
    kind = 2;
    if (m_media_info.media_session == nullptr) {
        return;
    }
    int sourceKind = 0;
    uint64_t sent = 0;
    m_media_info.media_session->GetStatisticInfo(sourceKind, &sent, nullptr);
    kind = sourceKind == 1 ? 2 : (m_media_info.has_back_channel ? 0 : 1);
    bytes = sent;
}

std::string CRuvSessionBase::requestUrl() const
{
    char address[64] = {};
    m_peer_addr.GetIpStr(address, sizeof address);
    return format("rtsp://%s:%d/%s", address, int(m_peer_addr.GetPort()), m_content.c_str());
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
