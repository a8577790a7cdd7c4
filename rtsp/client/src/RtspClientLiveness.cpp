// What keeps the session going or ends it for a reason: answers to
// challenges, a fresh Digest line per request, redirects, the reply watch
// before playing, the keep-alive while playing, and the media session's events.
#include "RtspClientSessionImpl.h"

#include "RtspText.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/StrParser.h"
#include "StreamRuv/TransportChannel.h"

#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
const char* const kRtspClientLivenessLogPath = "RtspClientLiveness.cpp";
const int kMaxAuthTries = 2;
const int64_t kReplyWaitMs = 10000;
} // namespace

// With the try counter at 0, a first 401 is answered silently, a second one tells the owner
// MSG_RTSP_AUTH_FAIL but is still answered, and a third finds the tries used up and fails the
// session.
void CRtspClientSessionImpl::on_unauthorized(const char* text)
{
    if (m_authTries >= 1)
        rtsp_msg(MSG_RTSP_AUTH_FAIL, 0);
    const RtspMethod method = m_info->last_method;
    // Replies to other methods, such as SETUP, do not replace the challenge: the one kept from
    // earlier is answered again.
    if (method == RTSP_METHOD_OPTIONS || method == RTSP_METHOD_DESCRIBE || method == RTSP_METHOD_ANNOUNCE) {
        CStrParser parser(text);
        char challenge[1024] = {0};
        // A reply without the header leaves the previous challenge in place.
        if (CRtspParser::get_attr_value(parser, "WWW-Authenticate:", challenge, sizeof(challenge)) > 0)
            m_challenge = challenge;
    }
    if (retry_with_auth(method) != 0) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "rtspclient Authorization failed!\n");
        fail(RTSP_ERR_UNAUTHORIZED);
    }
}

// Returns 0 once a request has been handed to send_request and -1 when nothing is sent;
// on_unauthorized turns -1 into the end of the session.
int CRtspClientSessionImpl::retry_with_auth(RtspMethod method)
{
    if (m_authTries >= kMaxAuthTries) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_WARN, "Authenticate failed! aready tried %d times, this:%p\n", m_authTries,
              static_cast<void*>(this));
        return -1;
    }
    if (method == RTSP_METHOD_TEARDOWN) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_INFO, "now is teardown, no need to get auth..\n");
        return -1;
    }
    // Challenge, method and URL all have to be in place before GetAuthorization, because a Digest
    // answer hashes the three together.
    m_auth.SetWWWAuthenticate(m_challenge);
    m_auth.SetMethod(method);
    m_auth.SetUrl(m_info->common.url);
    std::string value;
    // Counted before the outcome is known, so a refused answer uses up a try as well. Otherwise
    // the OPTIONS sent below could bring a 401 each time and go round without end.
    ++m_authTries;
    // No user set, or a scheme that is refused or unknown: an OPTIONS goes out in place of the
    // original request, and 0 keeps the session alive for now.
    if (!m_auth.GetAuthorization(value)) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_WARN, "RtspClient get Authorization failed!\n");
        send_request(RTSP_METHOD_OPTIONS);
        return 0;
    }
    // A Basic value is the same for every request, so it is stored among the common header fields,
    // replacing an earlier one rather than adding a second. A Digest value would be wrong for the
    // next method or URL; add_digest_auth makes it per request.
    if (!m_auth.IsDigest()) {
        bool present = false;
        for (CRtspInfo::HeadFieldElement& e : m_info->common.head_fields)
            if (e.name == "Authorization") {
                e.value = value;
                present = true;
            }
        if (!present)
            m_info->common.head_fields.push_back({"Authorization", value, 'r'});
    }
    send_request(method);
    return 0;
}

// The Digest answer depends on the request's own method and URL.
bool CRtspClientSessionImpl::add_digest_auth(std::string& text)
{
    const size_t first = text.find(' ');
    const size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
    const size_t end = text.find("\r\n\r\n");
    if (second == std::string::npos || end == std::string::npos)
        return false;
    m_auth.SetMethod(text.substr(0, first));
    m_auth.SetUrl(text.substr(first + 1, second - first - 1));
    std::string value;
    // Returning here leaves the request text unchanged.
    if (!m_auth.GetAuthorization(value) || value.empty())
        return false;
    // Replaces the first line break of the blank line that ends the head. The new header brings
    // its own line break, and the remaining one still closes the head, so a body behind it stays
    // intact.
    text.replace(end, 2, "\r\nAuthorization: " + value + "\r\n");
    return true;
}

namespace {
// The URL without user and password (compared when a redirect loops back).
std::string withoutUserInfo(const std::string& url)
{
    const size_t at = url.find('@', 7);
    const size_t slash = url.find('/', 7);
    if (url.compare(0, 7, "rtsp://") != 0 || at == std::string::npos || (slash != std::string::npos && slash < at))
        return url;
    return "rtsp://" + url.substr(at + 1);
}
} // namespace

// Outside a redirect the list and the count start over. While start_redirect has m_redirecting
// set, they grow along the chain, which is what lets redirect find loops and limit its length.
void CRtspClientSessionImpl::note_asked_url()
{
    if (!m_redirecting) {
        m_askedUrls.clear();
        m_redirects = 0;
    }
    m_askedUrls.push_back(withoutUserInfo(m_info->common.url));
}

// Returns 1 when the code is not a redirect handled here, 0 when the move to the new server has
// been posted, and -1 when it was refused or could not be prepared.
int CRtspClientSessionImpl::redirect(unsigned code, const char* text)
{
    if (code != 301 && code != 302)
        return 1;
    // Taken from the reply itself: without a Location the reply reader leaves
    // the URL as it was, which would only ask the same server again.
    char location[1024] = {0};
    CStrParser parser(text != nullptr ? text : "");
    const int length = CRtspParser::get_attr_value(parser, "Location:", location, sizeof(location));
    const std::string target = std::string(location, length > 0 ? size_t(length) : 0).substr(0, 255);
    const char* refusal = nullptr;
    // A target of exactly seven characters is the bare scheme without a host.
    if (strncasecmp(target.c_str(), "rtsp://", 7) != 0 || target.size() == 7)
        refusal = "redirect without a usable Location";
    else if (m_redirects >= kMaxRedirects)
        refusal = "too many redirects";
    else
        for (const std::string& asked : m_askedUrls)
            if (asked == withoutUserInfo(target))
                refusal = "redirect back to a URL already asked";
    if (refusal != nullptr) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "%s (%u)! url:%s\n", refusal, code,
              RtspText::withoutCredentials(target.c_str()).c_str());
        fail(RTSP_ERR_REDIRECT);
        return -1;
    }
    if (m_machine->Reset() == CRtspState::Finished) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "session_reset failed. \n");
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "redirect failed! \n");
        return -1;
    }
    m_info->Reset();
    // The first server's description goes with it: the new one comes with
    // the next READY.
    m_sdpTaken.store(false, std::memory_order_release);
    // An empty callback takes the place of the old one, so the connection being left no longer
    // reports its exceptions through it. A failure here is logged and the redirect goes on.
    if (m_channel != nullptr &&
        m_channel->setExceptionCallback(CTransportChannelInterleave::ExceptionProc()) != 0)
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "CRtspClient::create_trans_channel >>> setCommandCallback failed.\n");
    ++m_redirects;
    // Stored before the message is posted, because start_redirect reads the target from here.
    m_redirectTarget = target;
    Notify(GetID(), kRedirectMessage, 0);
    return 0;
}

// Copies what it needs under each lock in turn and holds neither of them while init runs. An owner
// of 0 means there is nobody left to reconnect for.
void CRtspClientSessionImpl::start_redirect()
{
    std::string target;
    RequestObserver observer;
    {
        std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
        target = m_redirectTarget;
        observer = m_observer;
    }
    int64_t owner;
    {
        std::lock_guard<std::mutex> guard(m_mainMutex);
        owner = m_owner;
    }
    if (owner == 0)
        return;  // closed or failed meanwhile
    {
        std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
        m_redirecting = true;
    }
    const int started = init(target.c_str(), long(owner), 0, true, observer);
    {
        std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
        // Cleared whether init succeeded or not; left set, it would make note_asked_url add the
        // next, unrelated URL to the old chain.
        m_redirecting = false;
    }
    if (started != 0) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "redirect fail! url:%s\n",
              RtspText::withoutCredentials(target.c_str()).c_str());
        fail(RTSP_ERR_REDIRECT);
    }
}

// Both timer callbacks run on the shared timer's thread, which frees a timer
// only between callbacks: a callback may stop its own timer.
bool CRtspClientSessionImpl::stopped_after_failure(const std::atomic<CSessionAliveTimer*>& timer)
{
    // True tells the timer callback to return at once: a failed session is not failed a second
    // time and sends nothing more.
    if (!m_failed)
        return false;
    if (CSessionAliveTimer* own = timer.load())
        own->stopAliveTimer();
    return true;
}

// The limit is checked on each timer tick, so a silence of 10000 ms is noticed at the first tick
// at or after that point.
void CRtspClientSessionImpl::waitMessage_timeout()
{
    if (stopped_after_failure(m_waitTimer))
        return;
    if (nowMs() - m_lastActivity >= kReplyWaitMs) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "Message alive failed!\n");
        fail(RTSP_ERR_TIMEOUT);
    }
}

void CRtspClientSessionImpl::keepAlive_timeout()
{
    if (stopped_after_failure(m_aliveTimer))
        return;
    // The interval is in seconds and is widened before the multiplication. With 30, a silence of
    // 30000 ms still passes and 30001 ms ends the session.
    if (int64_t(m_keepAliveInterval) * 1000 < nowMs() - m_lastActivity) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "wait_rsp_timeout!\n");
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "keep alive failed!\n");
        fail(RTSP_ERR_TIMEOUT);
        return;
    }
    // Lets one streamEventAlive count as activity. onOtherEvent takes the flag back with exchange,
    // so media data refreshes the activity time at most once per tick.
    m_dataIsActivity = true;
    // -1 turns off the request, not the silence check above.
    if (m_keepAliveMethod == -1) {
        SALOG(kRtspClientLivenessLogPath, SRLOG_INFO, "Request no keepalive. \n");
        return;
    }
    // The timer's lock is held here, and handling a reply takes the request
    // lock before it creates timers: the request goes out from the engine's
    // own message instead.
    Notify(GetID(), kKeepAliveMessage, 0);
}

// The sequence number is kept in m_keepAliveSeq so that the reply can be told apart from others.
void CRtspClientSessionImpl::send_keep_alive()
{
    if (m_failed)
        return;
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    m_keepAliveSeq = send_request(RtspMethod(m_keepAliveMethod));
}

int CRtspClientSessionImpl::onSdpEvent(int, const TransformatParameter*)
{
    SALOG(kRtspClientLivenessLogPath, SRLOG_INFO, "receive sdp event. \n");
    return 0;
}

// Decides which media events prove that the server is alive: RTCP and unlisted events do,
// streamEventAlive does once per keep-alive tick, and lost or sent frames do not. An internal
// error or an RTCP BYE ends the session.
int CRtspClientSessionImpl::onOtherEvent(int event, const EventParameter* param)
{
    switch (event) {
    case streamEventInternalError:
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "receive event exception. \n");
        fail(RTSP_ERR_PARSE);
        break;
    case streamEventReceiveRtcpBYE:
        SALOG(kRtspClientLivenessLogPath, SRLOG_ERR, "receive rtcp bye. \n");
        fail(RTSP_ERR_SERVER);
        break;
    case streamEventRtcpOfReceivedTrack: {
        touch();
        // The callback runs with this non-recursive lock held, so it must not call back into
        // anything that takes m_rtcpMutex.
        std::lock_guard<std::mutex> guard(m_rtcpMutex);
        if (!m_rtcpProc.empty() && param != nullptr)
            m_rtcpProc(param->mediaIndex, static_cast<const unsigned char*>(param->data), param->length);
        break;
    }
    case streamEventLostFrame: {
        // The same holds for m_mainMutex while the frame loss callback runs.
        std::lock_guard<std::mutex> guard(m_mainMutex);
        if (m_frameLossOn && !m_frameLossProc.empty())
            m_frameLossProc(1, nullptr, nullptr);
        break;
    }
    case streamEventAlive:
        if (m_dataIsActivity.exchange(false))
            touch();
        break;
    case streamEventFrameSent: break;
    default:
        SALOG(kRtspClientLivenessLogPath, SRLOG_INFO, "receive other event %d. \n", event);
        touch();
        break;
    }
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
