#include "KQPlayer/HLSClient.h"

#include "KQCommon/MobileLog.h"
#include "KQHLS/HLSClient.h"
#include "KQHLS/HlsLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/ObtainerListener.h"

#define PLAYER_LOG_TAG "HLSClient"

namespace Velkor {
namespace KQCommon {

namespace {
}  // namespace

HLSClient::~HLSClient() { delete m_client; }

int HLSClient::startDownByTime(int beginTime, int) {
    auto* camera = m_listener ? dynamic_cast<CCloudCamera*>(m_listener->getCameraEx()) : nullptr;
    if (camera == nullptr) {
        KQ_LOG(1, PLAYER_LOG_TAG, "get HLS Camera failed!\r\n");
        return -1;
    }
    KQ_LOG(4, PLAYER_LOG_TAG, "URL:%s prefix:%s BeginTime:%d, SeekTime:%d\r\n", camera->m3uUrl.c_str(),
           camera->slicePrefix.c_str(), beginTime, camera->startTime);
    KQHLS::HlsClientParams params;
    params.m3uUrl = camera->m3uUrl.c_str();
    params.slicePrefix = camera->slicePrefix.c_str();
    params.startTime = static_cast<float>(beginTime);
    params.seekTime = static_cast<float>(camera->startTime);
    params.timeout = camera->timeout;
    params.protoType = camera->iProtoType;
    params.userData = this;
    params.dataCallback = &HLSClient::streamData;
    params.messageCallback = &HLSClient::messageProc;
    params.logCallback = &HLSClient::printCallback;
    // An HLS client starts once: a new start of the same player gets a fresh
    // one, after the old has stopped delivering.
    if (m_client != nullptr) {
        m_client->stop();
        delete m_client;
    }
    m_client = new KQHLS::CHLSClient;
    if (!m_client->init(&params)) {
        KQ_LOG(1, PLAYER_LOG_TAG, "create hls client handle failed!\r\n");
        return -1;
    }
    if (!m_client->start(0)) {
        KQ_LOG(1, PLAYER_LOG_TAG, "start download file failed!\r\n");
        return -1;
    }
    KQ_LOG(4, PLAYER_LOG_TAG, "insert handle %p\n", static_cast<void*>(m_client));
    return 0;
}

int HLSClient::closeStream() {
    if (m_client == nullptr) {
        KQ_LOG(1, PLAYER_LOG_TAG, "invalid handle!\r\n");
        return -1;
    }
    KQ_LOG(4, PLAYER_LOG_TAG, "hls_client_stop_download call\n");
    m_client->stop();
    return 0;
}

int HLSClient::pauseStream() { return onClient(&KQHLS::CHLSClient::pause); }

int HLSClient::resumeStream() { return onClient(&KQHLS::CHLSClient::resume); }

int HLSClient::onClient(bool (KQHLS::CHLSClient::*operation)()) {
    if (m_client == nullptr) {
        KQ_LOG(1, PLAYER_LOG_TAG, "invalid handle!\r\n");
        return -1;
    }
    (m_client->*operation)();
    return 0;
}

int HLSClient::seekStream(long seconds) {
    if (m_client == nullptr) {
        KQ_LOG(1, PLAYER_LOG_TAG, "invalid handle by start down\r\n");
        return startDownByTime(0, static_cast<int>(seconds)) == -1 ? -1 : 0;
    }
    return m_client->seek(static_cast<float>(seconds)) ? 0 : -1;
}

int HLSClient::getDuration() { return m_client ? m_client->getDuration() : 0; }

int HLSClient::streamData(const char* data, int size, void* user) {
    CObtainerListener* listener = static_cast<HLSClient*>(user)->m_listener;
    if (listener)
        listener->onData(data, size);
    return 0;
}

void HLSClient::messageProc(KQHLS::HLS_CLIENT_MESSAGE message, void* user) {
    KQ_LOG(4, PLAYER_LOG_TAG, "rev message type:%d\n", static_cast<int>(message));
    KQ_LOG(4, PLAYER_LOG_TAG, "message down all %d\n", static_cast<int>(message));
    if (CObtainerListener* listener = static_cast<HLSClient*>(user)->m_listener)
        listener->onMessage(message);
}

void HLSClient::printCallback(KQHLS::HlsLogLevel level, const char* text) {
    if (text == nullptr)
        return;
    int to;
    switch (level) {
    case KQHLS::HLS_LOG_ERROR: to = 1; break;
    case KQHLS::HLS_LOG_WARN: to = 2; break;
    case KQHLS::HLS_LOG_INFO:
    case KQHLS::HLS_LOG_DEBUG:
    case KQHLS::HLS_LOG_TRACE: to = 3; break;
    default: return;
    }
    KQ_LOG(to, PLAYER_LOG_TAG, "%s", text);
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG
