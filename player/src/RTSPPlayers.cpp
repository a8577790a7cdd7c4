/*
 * Joins an RTSP client session to the live and playback players. Frames come in through onData and
 * go on to inputData; state codes come in through onMessage, which filters them and passes the
 * rest to the listeners by report. Pause, resume and seek go the other way, to the client. The
 * playback player tells the buffer control's pauses from the application's and answers some
 * requests itself, with a code and no request to the server.
 */
#include "KQPlayer/RTSPPlayers.h"

#include <cstring>
#include <mutex>

#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerListener.h"
#include "KQPlayer/RTSPClient.h"
#include "StreamApp/RtspClientStartUp.h"
#include "StreamRuv/PrintLog.h"

#define PLAYER_LIVE_TAG "RTSPRTPlayer"
#define PLAYER_PLAYBACK_TAG "RTSPPBPlayer"

namespace Velkor {
namespace KQCommon {

namespace {

// The RTSP client's start-up (the reactor's pool and the RTSP library's
// components) and its log hook, once per process even when two players are
// made at once. The start-up is one of the library's own count, held for the
// process: a C caller's clean-up never takes it.
void startRtspMachinery(bool live, int (*logHook)(const char*)) {
    static std::once_flag once;
    // The first player's flag and hook are the ones used; a second caller waits here until the
    // start-up has run, so no client is made before it.
    std::call_once(once, [live, logHook] {
        if (live)
            KQ_LOG(4, PLAYER_LIVE_TAG, "init dudezevorovu\r\n");
        if (StreamApp::startUpForLibrary() != RTSP_CLIENT_OK)
            KQ_LOG(1, PLAYER_LIVE_TAG, "the RTSP client could not start\r\n");
        StreamRuv::CPrintLog* log = StreamRuv::CPrintLog::instance();
        log->setConsoleLog(false);
        log->setSyslog(false);
        log->attachLogproc(StreamRuv::CPrintLog::LogProc(logHook));
        log->setLevel(2);
        if (live)
            KQ_LOG(4, PLAYER_LIVE_TAG, "init netframework end\r\n");
    });
}
}  // namespace

template <class Base>
RtspPlayerBase<Base>::RtspPlayerBase(bool live) {
    startRtspMachinery(live, &RtspPlayerBase::rtspLogCallBack);
    m_client = new RTSPClient;
    // state_procc drops states for a client outside this set, so the client is entered before a
    // session can start.
    CPlayHandleSet::addPlayHandle(m_client);
    m_client->init(0, this);
}

template <class Base>
RtspPlayerBase<Base>::~RtspPlayerBase() {
    this->m_listeners.retire();
    endSession();
}

template <class Base>
void RtspPlayerBase<Base>::endSession() {
    if (m_client == nullptr)
        return;
    // A player released without a stop still ends its session, so no
    // connection or reactor callback outlives it.
    m_client->closeStream();
    // Frames bypass the set and end with the close above; states pass through the set and end with
    // this removal. The client can be freed only after both.
    CPlayHandleSet::removePlayHandle(m_client);
    delete m_client;
    m_client = nullptr;
}

template <class Base>
int RtspPlayerBase<Base>::closeStream() {
    return m_client->closeStream();
}

template <class Base>
void RtspPlayerBase<Base>::onData(const char* data, int size) {
    this->inputData(reinterpret_cast<unsigned char*>(const_cast<char*>(data)), 0, size);
}

// The stream library writes its level after the line's place
// ("...[file:line]|ERR text"): its failures and warnings stay failures and
// warnings here; the rest is detail.
static int relayedLevel(const char* text) {
    // For "x [a.cpp:12]|WARN slow" the search stops at "]|", two characters on the text is "WARN
    // slow", and the level is 2. A line without the mark gets 4.
    const char* at = std::strstr(text, "]|");
    if (at == nullptr)
        return 4;
    at += 2;
    if (std::strncmp(at, "ERR ", 4) == 0)
        return 1;
    if (std::strncmp(at, "WARN ", 5) == 0)
        return 2;
    return 4;
}

template <class Base>
int RtspPlayerBase<Base>::rtspLogCallBack(const char* text) {
    if (text == nullptr)
        return -1;
    // The text is an argument and not the format, so percent signs in it do no harm.
    KQ_LOG(relayedLevel(text), "RTSP", "%s", text);
    return 0;
}

template <class Base>
void RtspPlayerBase<Base>::report(int code) {
    this->m_listeners.call([&](IPlayerListener& listener) { listener.onPlayerResult(this->context(), code, 0); });
}

// The member definitions are in a source file, so other files can link only the instances named
// here.
template class RtspPlayerBase<StreamLiveBroadcastPlayer>;
template class RtspPlayerBase<StreamPlaybackPlayer>;

int RTSPRTPlayer::getStream() { return m_client->getStream(getCamera()) == -1 ? -1 : 0; }

int RTSPRTPlayer::pauseStream() { return m_client->pauseStream(); }

int RTSPRTPlayer::resumeStream() { return m_client->resumeStream(); }

void RTSPRTPlayer::onMessage(int code) {
    // Any code ends the seek state here, while the playback player waits for code 4.
    if (m_status == STATUS_SEEK_DONE)
        m_status = STATUS_PLAYING;
    report(code);
}

int RTSPPBPlayer::getStream() {
    auto* camera = dynamic_cast<CRTSPCamera*>(getCamera());
    // Refused before a session is made: another kind of camera, no usable URL, or encryption
    // without a key.
    if (camera == nullptr || camera->rtspURL.empty() || camera->rtspURL == "not impl" ||
        (camera->isEncrypt && camera->psk.empty())) {
        KQ_LOG(4, PLAYER_PLAYBACK_TAG, "get Url error: get empty url or psk is empty!");
        return -1;
    }
    if (m_client->getStream(camera) == -1)
        return -1;
    // An end mark left from the stream before would turn the first empty buffer into a finish.
    notifyStreamDataReStart();
    return 0;
}

int RTSPPBPlayer::pauseStream() {
    if (m_streamPaused) {
        KQ_LOG(1, PLAYER_PLAYBACK_TAG, "pauseStream virtual\r\n");
        // Already paused, so nothing is sent. The answer goes through onMessage, where code 6 is
        // swallowed while the buffer control's pause is in force.
        onMessage(6);
        return 0;
    }
    m_streamPaused = true;
    m_streamResumed = false;
    KQ_LOG(1, PLAYER_PLAYBACK_TAG, getComponentPauseFlag() ? "pauseStream by Component\r\n" : "pauseStream by App\r\n");
    return m_client->pauseStream();
}

int RTSPPBPlayer::resumeStream() {
    if (m_streamResumed) {
        KQ_LOG(1, PLAYER_PLAYBACK_TAG, "resumeStream virtual111\r\n");
        report(4);
        return 0;
    }
    // onBufferNearlyEmpty sets the resume flag before it calls, so its own resume passes here and
    // is not held by the next branch.
    if (getComponentResumeFlag()) {
        KQ_LOG(1, PLAYER_PLAYBACK_TAG, "resumeStream by Component\r\n");
    } else if (getComponentPauseFlag()) {
        // The buffer control holds the source until the buffer has drained.
        KQ_LOG(1, PLAYER_PLAYBACK_TAG, "resumeStream virtual\r\n");
        report(4);
        return 0;
    } else {
        KQ_LOG(1, PLAYER_PLAYBACK_TAG, "resumeStream by App\r\n");
    }
    m_streamPaused = false;
    m_streamResumed = true;
    return m_client->resumeStream();
}

int RTSPPBPlayer::seekByTime(long seconds) {
    // The end mark and the buffer are reset before the request goes out, so data from the new
    // position does not meet the old state.
    notifyStreamDataReStart();
    resetBuffer();
    m_streamPlayed = false;
    m_client->seekStream(seconds);
    return 0;
}

void RTSPPBPlayer::onMessage(int code) {
    if (code == 5) {
        KQ_LOG(4, PLAYER_PLAYBACK_TAG, "receive file over\r\n");
        // Only marks the end: the finish is reported once the play buffer has run down to 0.
        notifyStreamDataEnd();
        return;
    }
    if (code == 1 && getExternalStreamEndFlag())
        return;
    // Tested before the resume filter, so the first code 4 after a seek reaches the listeners even
    // with the component flags set.
    if (code == 4 && m_status == STATUS_SEEK_DONE) {
        m_status = STATUS_PLAYING;
    } else if (code == 6 && getComponentPauseFlag()) {
        KQ_LOG(2, PLAYER_PLAYBACK_TAG, "Pause ready filter\r\n");
        return;
    } else if (code == 4 && getComponentResumeFlag()) {
        KQ_LOG(3, PLAYER_PLAYBACK_TAG, "Resume ready filter.\r\n");
        // The answer to the buffer control's own resume ends its cycle and is kept from the
        // listeners, who did not ask for it.
        setComponentPauseFlag(false);
        setComponentResumeFlag(false);
        return;
    }
    report(code);
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LIVE_TAG
#undef PLAYER_PLAYBACK_TAG
