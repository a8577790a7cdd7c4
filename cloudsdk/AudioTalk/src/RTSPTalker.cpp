// The RTSP talker: an RTSP client session in talk-back mode.
#include "AudioTalk/RTSPTalker.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "AudioTalk/TalkHandleSet.h"
#include "KQCommon/MobileLog.h"
#include "StreamApp/RtspClientApi.h"
#include "StreamApp/RtspClientSession.h"
#include "StreamApp/RtspClientStartUp.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SdpParser.h"

namespace Velkor {
namespace KQCommon {

// Runs a talk-back session over RTSP, driven by the client library's state callbacks. getStream
// creates and starts a handler; on READY, onState calls setupStream, which sets up the audio
// media, takes the sample rate from the SDP, prepares the talker and starts play. On PLAYING,
// m_playReady opens sendAudioData, and closeStream shuts it again and destroys the handler.
// m_handlerLock guards the handler pointer and that flag. Callbacks carry the talker as a raw
// pointer, so they first check with CTalkHandleSet that it is alive.
static_assert(sizeof(StreamApp::QXEncryptConfig) == 1044, "the session's protection record");

namespace {
const char TAG[] = "RTSPTalker";
const int kDefaultRate = 8000;
const int kLowestRate = 4000;
const int kHighestRate = 96000;

// The RTSP client's start-up (the reactor's pool and the RTSP library's
// components) and its log hook, once per process. The start-up is one of the
// library's own count, held for the process: a C caller's clean-up never
// takes it, nor does a talker's end take a caller's.
void startRtspMachinery()
{
    static std::once_flag g_isThreadPoolAndComponentInit;
    // A failed start-up is logged and not tried again, since call_once counts a lambda that
    // returns normally as done.
    std::call_once(g_isThreadPoolAndComponentInit, [] {
        if (StreamApp::startUpForLibrary() != RTSP_CLIENT_OK)
            KQ_LOG(1, TAG, "the RTSP client could not start\r\n");
        StreamRuv::CPrintLog* log = StreamRuv::CPrintLog::instance();
        log->setConsoleLog(false);
        log->setSyslog(false);
        log->attachLogproc(StreamRuv::CPrintLog::LogProc(&RTSPTalker::rtspLogCallBack));
        log->setLevel(2);
    });
}

// The URL without a user name and password.
std::string withoutCredentials(const std::string& url)
{
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t at = url.find('@', hostStart);
    const size_t slash = url.find('/', hostStart);
    // An @ after the first slash belongs to the path: cam/a@b stays as it is, while u:p@cam/live
    // becomes cam/live. The result is for the log; the session itself gets the full URL.
    if (at == std::string::npos || (slash != std::string::npos && at > slash))
        return url;
    return url.substr(0, hostStart) + url.substr(at + 1);
}

// Looks for a loopback host in the URL's text; getStream then switches to plain TCP and sets the
// connect info.
bool throughTunnel(const std::string& url)
{
    return url.find("127.0.0.1") != std::string::npos || url.find("[::1]") != std::string::npos;
}

// Runs `event` on the talker only while it is alive.
template <class Event>
void withLiveTalker(void* user, Event event)
{
    if (user == nullptr)
        return;
    // The pass lives to the end of the function, so it covers the whole event and not just the
    // check.
    CTalkerCallbackPass pass(user);
    if (!pass) {
        KQ_LOG(4, TAG, "!!!!!!Waring: rtspTalker is null, but callback still come!!!!!!");
        return;
    }
    event(static_cast<RTSPTalker*>(user));
}
}  // namespace

RTSPTalker::RTSPTalker(std::string url, bool isEncrypt, std::string psk)
    : m_url(std::move(url)), m_isEncrypt(isEncrypt), m_psk(std::move(psk))
{
    KQ_LOG(4, TAG, "create RTSPTalker: url = %s; isEncrypt = %d.\r\n", withoutCredentials(m_url).c_str(),
           int(m_isEncrypt));
    // The library has to be up before getStream makes a handler, and the talker joins the live set
    // last, when its members are ready.
    startRtspMachinery();
    CTalkHandleSet::addTalkHandle(this);
}

RTSPTalker::~RTSPTalker()
{
    // closeStream finds no handler if the session has ended already, so calling it again here does
    // no harm.
    stopTalk();
    closeStream();
}

int RTSPTalker::rtspLogCallBack(const char* text)
{
    if (text == nullptr)
        return -1;
    // The text goes in as an argument, not as the format, so percent signs in a library message
    // are printed as they are.
    KQ_LOG(4, "RTSP", "%s", text);
    return 0;
}

int RTSPTalker::getStream()
{
    std::lock_guard<std::mutex> lock(m_handlerLock);
    // Sending stays refused until this session reports PLAYING, whatever an earlier one had
    // reached.
    m_playReady = false;
    if (m_handler != nullptr)
        return -1;  // a session runs already
    const rtsp_client_cb callbacks = {&onFrameCallback, &onStateCallback, RTSP_CLIENT_STREAM_TALK_BACK};
    rtsp_client_handle* handler = StreamApp::createLibraryHandler(&callbacks, this);
    if (handler == nullptr) {
        KQ_LOG(1, TAG, "create_handler failed !\r\n");
        return -1;
    }
    set_user_agent(handler, "Rtsp Client/2.0 KOVR");
    if (m_isEncrypt) {
        StreamApp::QXEncryptConfig config = {};
        config.encryptLevel = 2;
        config.qxEncryptAlg = 0;
        config.keyExchangeType = 0;
        // The key is cut to leave one byte free; as the record starts zeroed, the copied key stays
        // null-terminated. pskLen holds the length after the cut.
        const size_t length = std::min(m_psk.size(), sizeof(config.psk) - 1);
        std::memcpy(config.psk, m_psk.data(), length);
        config.pskLen = int32_t(length);
        config.dataUnvarnished = 0;
        set_encrypt(handler, &config, int(sizeof(config)));
    }
    rtsp_start_param start = {};
    // The zeroed struct and the size minus one keep the URL terminated; a longer URL is cut.
    std::strncpy(start.url, m_url.c_str(), sizeof(start.url) - 1);
    start.conn = RTSP_CLIENT_CONN_QX_RTP_TCP;
    start.sock = 0;
    start.play = {0, 0.0f, 0.0f, 1.0f};
    if (throughTunnel(m_url)) {
        KQ_LOG(4, TAG, "set_connectInfo start !\r\n");
        set_connectInfo(handler, "p2p");
        start.conn = RTSP_CLIENT_CONN_TCP;
    }
    // Callbacks may come before stream_start returns; they wait for the
    // handler lock only in sendAudioData, never here.
    m_handler = handler;
    if (stream_start(handler, &start) != 0) {
        KQ_LOG(1, TAG, "stream start failed !\r\n");
        // A failed start is undone completely while the lock is held, so a later getStream does
        // not take it for a running session.
        stream_close(handler);
        destroy_handler(handler);
        m_handler = nullptr;
        return -1;
    }
    KQ_LOG(4, TAG, "getStream OK !\r\n");
    return 1;
}

void RTSPTalker::closeStream()
{
    KQ_LOG(4, TAG, "close Stream !\r\n");
    std::lock_guard<std::mutex> lock(m_handlerLock);
    if (m_handler == nullptr)
        return;
    // Cleared together with the handler under the lock, so a send waiting for the lock is refused
    // once it gets in.
    m_playReady = false;
    stream_close(m_handler);
    destroy_handler(m_handler);
    m_handler = nullptr;
}

int RTSPTalker::sendAudioData(unsigned char* data, int, int len)
{
    std::lock_guard<std::mutex> lock(m_handlerLock);
    // Audio before PLAYING is refused with -1. A return of 1 means the block was handed to the
    // library; the result of put_audio is not looked at.
    if (m_handler == nullptr || !m_playReady)
        return -1;
    put_audio(m_handler, reinterpret_cast<const char*>(data), len);
    return 1;
}

void RTSPTalker::onState(int state)
{
    KQ_LOG(4, TAG, "onState: %d\r\n", state);
    if (state == RTSP_CLIENT_STATE_READY) {
        // READY reaches the listener only as a failure, with result 1; a successful set-up is
        // silent and the next news is a later state.
        if (setupStream() != 1)
            reportResult(1, 0);
        return;
    }
    if (state == RTSP_CLIENT_STATE_PLAYING) {
        {
            // The flag is set before the report, so a listener that starts sending at once is not
            // refused. The inner block frees the lock first, because this mutex cannot be taken
            // twice by one thread. PLAYING is then also reported as a plain result below.
            std::lock_guard<std::mutex> lock(m_handlerLock);
            m_playReady = true;
        }
        reportPlayReady();
    }
    reportResult(state, 0);
}

int RTSPTalker::talkSampleRate(const char* sdp)
{
    if (sdp == nullptr)
        return kDefaultRate;
    StreamRuv::CSdpParser parser;
    parser.attach(sdp);
    const int rate = parser.getSampleRate(1);
    // Rates from 4000 to 96000 are accepted, both ends included. A missing or absurd value, such
    // as 0, falls back to 8000.
    if (rate < kLowestRate || rate > kHighestRate) {
        KQ_LOG(1, TAG, "get sampleRate failed, set to default 8000. \r\n");
        return kDefaultRate;
    }
    return rate;
}

int RTSPTalker::setupStream()
{
    rtsp_client_handle* handler;
    {
        // The lock covers just the copy of the pointer, so it is free again when talkPrepare and
        // the library calls below run.
        std::lock_guard<std::mutex> lock(m_handlerLock);
        handler = m_handler;
    }
    const int total = handler == nullptr ? -1 : stream_getMediaTotal(handler);
    if (total == -1)
        return -1;
    for (int i = 0; i < total; ++i) {
        // The preset values keep an entry that the library leaves unfilled from passing the test
        // for 1 below.
        int info[2] = {3, 3};
        if (stream_getMediaInfoByIndex(handler, i, info) == 0 && info[0] == 1)
            stream_setup(handler, i);
    }
    // The stream's rate replaces the one from the JSON, and must be in place before talkPrepare
    // runs.
    sampleRate = talkSampleRate(stream_getSdpInfo(handler));
    KQ_LOG(3, TAG, "get sampleRate %d. \r\n", sampleRate);
    // Preparation comes before play, so the talker is ready when PLAYING arrives; on failure play
    // is never requested and onState reports it.
    if (talkPrepare() == -1) {
        KQ_LOG(1, TAG, "talkPrepare failed!\r\n");
        return -1;
    }
    const rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
    stream_play(handler, &play);
    return 1;
}

void onFrameCallback(const char* data, int len, void* user)
{
    withLiveTalker(user, [&](RTSPTalker* talker) {
        // The cast drops const because recvAudioData takes a mutable pointer.
        talker->recvAudioData(reinterpret_cast<unsigned char*>(const_cast<char*>(data)), 0, len);
    });
}

void onStateCallback(int state, void* user)
{
    withLiveTalker(user, [&](RTSPTalker* talker) { talker->onState(state); });
}

}  // namespace KQCommon
}  // namespace Velkor
