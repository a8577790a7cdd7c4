#include "KQSDK/KQSDK_VideoPlay.h"

#include <new>
#include <string>

#include "Infra/Mutex.h"
#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_CallTag.h"
#include "KQSDK/KQSDK_FacadeCall.h"
#include "KQSDK/KQSDK_VideoPlay_Inside.h"

using Inside = KQSDK_VideoPlay_Inside;

namespace {
// Callers pass empty texts; a null one is taken as empty rather than crash.
std::string text(const char* value) { return value != nullptr ? value : ""; }
}  // namespace

// Every operation: start line, interface lock, the inside operation of the
// same name (-1 without an inside object), lock released, end line.
#define FORWARD(name, call) \
    KQSDK_forwardCall(name, m_interfaceLock, m_inside, -1, [&](Inside & inside) { return inside.call; })

KQSDK_VideoPlay::KQSDK_VideoPlay() {
    KQSDK_CallTag tag("LOG_KQSDK", "KQSDK_VideoPlay");
    m_interfaceLock = new (std::nothrow) Velkor::Infra::CMutex();
}

KQSDK_VideoPlay::~KQSDK_VideoPlay() {
    KQSDK_CallTag tag("LOG_KQSDK", "~KQSDK_VideoPlay");
    uninitVideoPlay();
    delete m_interfaceLock;
    m_interfaceLock = nullptr;
    MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, 4, "LOG_KQSDK",
                       "KQSDK_VideoPlay::m_interfaceLock has destory.\r\n");
    if (m_inside != nullptr)
        m_inside->destroy_inside();
    m_inside = nullptr;
}

int KQSDK_VideoPlay::initVideoPlay(int index, void* view) {
    KQSDK_CallTag tag("LOG_KQSDK", "initVideoPlay");
    if (m_interfaceLock == nullptr)
        return -1;
    Velkor::Infra::CGuard guard(*m_interfaceLock);
    if (m_inside != nullptr) {
        m_inside->destroy_inside();
        m_inside = nullptr;
    }
    m_inside = Inside::create();
    if (m_inside == nullptr)
        return -1;
    const int result = m_inside->initVideoPlay(index, view);
    if (result != 0)
        m_inside->uninitVideoPlay();
    return result;
}

void KQSDK_VideoPlay::uninitVideoPlay() {
    KQSDK_forwardCall("uninitVideoPlay", m_interfaceLock, m_inside, [](Inside& inside) { inside.uninitVideoPlay(); });
}

void KQSDK_VideoPlay::setPlayerListener(KQSDK_PlayerListener* listener) {
    KQSDK_forwardCall("setPlayerListener", m_interfaceLock, m_inside,
                      [listener](Inside& inside) { inside.setPlayerListener(listener); });
}

KQSDK_PlayerListener* KQSDK_VideoPlay::getPlayerListener() {
    return KQSDK_forwardCall("getPlayerListener", m_interfaceLock, m_inside,
                             static_cast<KQSDK_PlayerListener*>(nullptr),
                             [](Inside& inside) { return inside.getPlayerListener(); });
}

int KQSDK_VideoPlay::getCurrentStreamMode() { return FORWARD("getCurrentStreamMode", getCurrentStreamMode()); }

int KQSDK_VideoPlay::playRTStream(const char* serialNumber, int channel, KQSDK_STREAM_TYPE streamType,
                                  bool isEncrypt, const char* key) {
    return FORWARD("playRTStream", playRTStream(text(serialNumber), channel, streamType, isEncrypt, text(key)));
}

int KQSDK_VideoPlay::playQXRTStream(const char* serialNumber, int channel, KQSDK_STREAM_TYPE streamType) {
    return FORWARD("playQXRTStream", playQXRTStream(text(serialNumber), channel, streamType));
}

int KQSDK_VideoPlay::playDevRecordStream(const char* serialNumber, int channel, long beginTime, long endTime,
                                         int offset, bool isEncrypt, const char* key) {
    return FORWARD("playDevRecordStream",
                   playDevRecordStream(text(serialNumber), channel, static_cast<int>(beginTime),
                                       static_cast<int>(endTime), offset, isEncrypt, text(key)));
}

int KQSDK_VideoPlay::playDevRecordStream(const char* serialNumber, const char* fileId, int offset, bool isEncrypt,
                                         const char* key) {
    return FORWARD("playDevRecordStream", playDevRecordStream(text(serialNumber), text(fileId), offset, isEncrypt, text(key)));
}

int KQSDK_VideoPlay::playQXDevRecordStream(const char* serialNumber, int channel, KQSDK_STREAM_TYPE streamType,
                                           long beginTime, long endTime, int recordType) {
    return FORWARD("playQXDevRecordStream",
                   playQXDevRecordStream(text(serialNumber), channel, streamType, static_cast<int>(beginTime),
                                         static_cast<int>(endTime), recordType));
}

int KQSDK_VideoPlay::playCloudRecordStream(long long recordId, KQSDK_CLOUD_RECORD_TYPE recordType,
                                           KQSDK_HLS_TYPE hlsType, int offset, int timeout, bool isEncrypt,
                                           const char* key) {
    return FORWARD("playCloudRecordStream",
                   playCloudRecordStream(recordId, recordType, hlsType, offset, timeout, isEncrypt, text(key)));
}

int KQSDK_VideoPlay::playCloudRecordStream(const char* url, KQSDK_HLS_TYPE hlsType, int offset, int timeout,
                                           KQSDK_SLICE_PREFIX_TYPE prefixType) {
    return FORWARD("playCloudRecordStream", playCloudRecordStream(text(url), hlsType, offset, timeout, prefixType));
}

int KQSDK_VideoPlay::playLocalFile(const char* path, KQSDK_MEDIA_FORMAT format) {
    return FORWARD("playLocalFile", playLocalFile(text(path), format));
}

int KQSDK_VideoPlay::playLiveStream(const char* url, KQSDK_HLS_TYPE hlsType) {
    return FORWARD("playLiveStream", playLiveStream(text(url), hlsType));
}

int KQSDK_VideoPlay::playRTStreamWithUrl(const char* url, bool isEncrypt, const char* key) {
    return FORWARD("playRTStreamWithUrl", playRTStreamWithUrl(text(url), isEncrypt, text(key)));
}

int KQSDK_VideoPlay::playDevRecordStreamWithUrl(const char* url, int offset, bool isEncrypt, const char* key) {
    return FORWARD("playDevRecordStreamWithUrl", playDevRecordStreamWithUrl(text(url), offset, isEncrypt, text(key)));
}

int KQSDK_VideoPlay::playCloudRecordStreamWithUrl(const char* url, KQSDK_HLS_TYPE hlsType, const char* slicePrefix,
                                                  int offset, int timeout, bool isEncrypt, const char* key) {
    return FORWARD("playCloudRecordStreamWithUrl",
                   playCloudRecordStreamWithUrl(text(url), hlsType, text(slicePrefix), offset, timeout, isEncrypt, text(key)));
}

int KQSDK_VideoPlay::stopPlay() { return FORWARD("stopPlay", stopPlay()); }
int KQSDK_VideoPlay::playAudio() { return FORWARD("playAudio", playAudio()); }
int KQSDK_VideoPlay::stopAudio() { return FORWARD("stopAudio", stopAudio()); }
int KQSDK_VideoPlay::seek(int time) { return FORWARD("seek", seek(time)); }
int KQSDK_VideoPlay::pause() { return FORWARD("pause", pause()); }
int KQSDK_VideoPlay::resume() { return FORWARD("resume", resume()); }
int KQSDK_VideoPlay::snapShot(const char* path) { return FORWARD("snapShot", snapShot(text(path))); }
int KQSDK_VideoPlay::startRecord(const char* path, KQSDK_MEDIA_FORMAT format) {
    return FORWARD("startRecord", startRecord(text(path), format));
}
int KQSDK_VideoPlay::stopRecord() { return FORWARD("stopRecord", stopRecord()); }
