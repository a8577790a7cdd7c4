#include "KQPlayer/RTSPClient.h"

#include <algorithm>
#include <cstring>

#include "Infra/Time.h"
#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/ObtainerListener.h"
#include "KQPlayer/PlayHandleSet.h"
#include "StreamApp/RtspClientApi.h"
#include "StreamApp/RtspClientStartUp.h"
#include "StreamApp/RtspClientSession.h"

#define PLAYER_LOG_TAG "RTSPClient"

namespace Velkor {
namespace KQCommon {

namespace {
// The record the RTSP client takes for a session protected by a key
// exchange with a pre-shared key; it is accepted only with its exact size.
static_assert(sizeof(StreamApp::QXEncryptConfig) == 1044, "the RTSP client's protection record");

bool isLoopback(const std::string& url) {
    return url.find("127.0.0.1") != std::string::npos || url.find("[::1]") != std::string::npos;
}
}  // namespace

int RTSPClient::init(int mode, CObtainerListener* listener) {
    m_mode = mode;
    m_listener = listener;
    m_startTime = 0;
    return 0;
}

std::string RTSPClient::contextText() {
    std::lock_guard<std::mutex> guard(m_contextLock);
    return m_context;
}

void RTSPClient::playStep(const char* step) {
    KQ_LOG(3, "LOG_PLAY_STEP", "%s_%s_%lld\n", contextText().c_str(), step,
           static_cast<long long>(Infra::CTime::getCurrentUTCMilliSecond()));
}

int RTSPClient::getStream(CCamera* camera) {
    auto* rtsp = dynamic_cast<CRTSPCamera*>(camera);
    if (rtsp == nullptr)
        return -1;
    endSession();  // a new start of the same obtainer ends the one it may still hold
    m_startTime = rtsp->startTime;
    const std::string url = rtsp->rtspURL;
    const std::string psk = rtsp->psk;

    const rtsp_client_cb callbacks = {&RTSPClient::frame_procc, &RTSPClient::state_procc, m_mode != 0 ? 1 : 0};
    rtsp_client_handle* handle = StreamApp::createLibraryHandler(&callbacks, this);
    if (handle == nullptr)
        return -1;
    set_user_agent(handle, "Rtsp Client/2.0 KOVR");
    if (rtsp->isEncrypt) {
        StreamApp::QXEncryptConfig config = {};
        config.encryptLevel = 2;
        config.qxEncryptAlg = 0;
        config.keyExchangeType = 0;
        const size_t length = std::min(psk.size(), sizeof(config.psk) - 1);
        std::memcpy(config.psk, psk.data(), length);
        config.pskLen = static_cast<int32_t>(length);
        config.dataUnvarnished = 0;
        set_encrypt(handle, &config, sizeof(config));
    }
    rtsp_start_param start = {};
    std::strncpy(start.url, url.c_str(), sizeof(start.url) - 1);
    start.conn = 4;
    start.sock = 0;
    start.play = {0, m_startTime, 0.0f, 1.0f};
    // The tunnel's local port leads to the device itself, which wants to
    // know the request came through the tunnel and speaks plain interleaving.
    if (isLoopback(url)) {
        KQ_LOG(4, PLAYER_LOG_TAG, "set_connectInfo start !\r\n");
        set_connectInfo(handle, "p2p");
        start.conn = 0;
    }
    {
        std::lock_guard<std::mutex> guard(m_contextLock);
        m_context = camera->context;
    }
    playStep("RtspBegin");
    m_handle = handle;
    if (stream_start(handle, &start) < 0) {
        m_handle = nullptr;
        destroy_handler(handle);
        return -1;
    }
    return 0;
}

int RTSPClient::setupStream() { return setupAndPlay(m_handle, m_startTime, contextText()); }

int RTSPClient::setupAndPlay(rtsp_client_handle* handle, float startTime, const std::string& context) {
    KQ_LOG(4, PLAYER_LOG_TAG, "setupStream\r\n");
    const int total = handle ? stream_getMediaTotal(handle) : -1;
    for (int i = 0; i < total; ++i)
        stream_setup(handle, i);
    KQ_LOG(3, "LOG_PLAY_STEP", "%s_RtspSetup_%lld\n", context.c_str(),
           static_cast<long long>(Infra::CTime::getCurrentUTCMilliSecond()));
    KQ_LOG(4, PLAYER_LOG_TAG, "stream_play\r\n");
    if (handle) {
        const rtsp_play_param play = {0, startTime, 0.0f, 1.0f};
        stream_play(handle, &play);
    }
    return 0;
}

int RTSPClient::playStream() {
    KQ_LOG(4, PLAYER_LOG_TAG, "stream_play\r\n");
    if (rtsp_client_handle* handle = m_handle) {
        const rtsp_play_param play = {0, m_startTime, 0.0f, 1.0f};
        stream_play(handle, &play);
    }
    return 0;
}

int RTSPClient::pauseStream() {
    KQ_LOG(4, PLAYER_LOG_TAG, "pauseStream\r\n");
    rtsp_client_handle* handle = m_handle;
    if (handle == nullptr)
        return -1;
    stream_pause(handle);
    return 0;
}

int RTSPClient::resumeStream() {
    KQ_LOG(4, PLAYER_LOG_TAG, "resumeStream\r\n");
    if (rtsp_client_handle* handle = m_handle) {
        const rtsp_play_param play = {0, -1.0f, 0.0f, 1.0f};
        stream_play(handle, &play);
    }
    return 0;
}

int RTSPClient::seekStream(long seconds) {
    KQ_LOG(4, PLAYER_LOG_TAG, "seekStream\r\n");
    if (rtsp_client_handle* handle = m_handle) {
        const rtsp_play_param play = {0, static_cast<float>(seconds), 0.0f, 1.0f};
        stream_play(handle, &play);
    }
    return 0;
}

int RTSPClient::closeStream() {
    {
        std::lock_guard<std::mutex> guard(m_contextLock);
        m_context.clear();
    }
    KQ_LOG(4, PLAYER_LOG_TAG, "closeStream\r\n");
    endSession();
    return 0;
}

void RTSPClient::endSession() {
    if (rtsp_client_handle* handle = m_handle.exchange(nullptr)) {
        stream_close(handle);
        destroy_handler(handle);
    }
}

// Frames are delivered outside the live-player set. The RTSP client hands
// them over under its data lock, which its close takes as well, so no frame
// comes after endSession and the player closes its session before the
// obtainer goes.
void RTSPClient::frame_procc(const char* data, int size, void* user) {
    if (CObtainerListener* listener = static_cast<RTSPClient*>(user)->m_listener)
        listener->onData(data, size);
}

void RTSPClient::state_procc(int state, void* user) {
    KQ_LOG(4, PLAYER_LOG_TAG, "state_procc state = %d\r\n", state);
    rtsp_client_handle* handle = nullptr;
    float startTime = 0;
    std::string context;
    {
        const CPlayHandleSet::Delivery delivery(user);
        if (!delivery)
            return;
        auto* self = static_cast<RTSPClient*>(user);
        switch (state) {
        case 2:
            self->playStep("RtspDescript");
            handle = self->m_handle;
            startTime = self->m_startTime;
            context = self->contextText();
            break;
        case 4: self->playStep("RtspPlay"); break;
        case 1:
        case 3:
        case 7:
        case 99: self->playStep("PlayFailed"); break;
        default: break;
        }
        if (state != 2) {
            if (self->m_listener)
                self->m_listener->onMessage(state);
            return;
        }
    }
    // Set-up and play take the RTSP client's locks: they run after the
    // delivery, on the handle (which the client checks) rather than on the
    // obtainer.
    setupAndPlay(handle, startTime, context);
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG
