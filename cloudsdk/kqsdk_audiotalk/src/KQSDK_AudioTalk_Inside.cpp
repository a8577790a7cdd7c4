// The talk facade's inside object.
#include "KQSDK_AudioTalk_Inside.h"

#include <cstdio>
#include <new>

#include <json/json.h>

#include "AudioTalk/TalkerJson.h"
#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_RestThread.h"

using Velkor::KQCommon::AudioTalkAdapter;

namespace {
const char TAG[] = "LOG_KQSDK";
// What both talk paths capture and send: G.711 A-law of 8000 Hz 16-bit
// samples in QXAV frames.
const int kEncodeType = 14;
const int kSampleRate = 8000;
const int kSampleDepth = 16;
const int kPackType = 0;

// `root` is taken by value, so the four shared fields are added to a copy and the caller's object
// stays as it was.
std::string styled(Json::Value root)
{
    root["encodeType"] = kEncodeType;
    root["sampleRate"] = kSampleRate;
    root["sampleDepth"] = kSampleDepth;
    root["packType"] = kPackType;
    return Json::StyledWriter().write(root);
}
}  // namespace

KQSDK_AudioTalk_Inside::KQSDK_AudioTalk_Inside() { KQ_LOG(4, TAG, "KQSDK_AudioTalk_Inside::created.\r\n"); }

KQSDK_AudioTalk_Inside::~KQSDK_AudioTalk_Inside()
{
    // The listener goes first: this waits for a delivery in progress, and whatever stopTalk sets
    // off afterwards finds no listener. stopTalk then cancels a pending request and deletes the
    // adapter.
    setTalkerListener(nullptr);
    stopTalk();
    KQ_LOG(4, TAG, "KQSDK_AudioTalk_Inside::destroyed.\r\n");
}

std::string KQSDK_AudioTalk_Inside::rtspTalkerJson(const std::string& url, bool encrypted, const std::string& key)
{
    Json::Value root(Json::objectValue);
    root["talkerType"] = 0;
    root["isEncrypt"] = encrypted;
    root["url"] = url;
    root["psk"] = key;
    return styled(root);
}

std::string KQSDK_AudioTalk_Inside::deviceTalkerJson(long loginHandle, bool talkWithChannel, int channel,
                                                     bool decideParameters)
{
    char handle[32];
    // The handle travels as decimal text, so 4294967297 stays whole whatever integer range the
    // reader of the JSON has. A 64-bit value needs at most 20 characters with its sign, which fits
    // the 32 bytes.
    std::snprintf(handle, sizeof handle, "%lld", static_cast<long long>(loginHandle));
    Json::Value root(Json::objectValue);
    root["talkerType"] = 1;
    root["loginHandle"] = handle;
    root["isTalkWithChannel"] = talkWithChannel;
    root["talkChannel"] = channel;
    root["isAutoDecideParam"] = decideParameters;
    return styled(root);
}

void KQSDK_AudioTalk_Inside::setTalkerListener(KQSDK_TalkerListener* newListener)
{
    // Writing waits until the deliveries that hold the read lock in onTalkResult have ended. After
    // that no call to the old listener can be running, and its owner may destroy it.
    Velkor::Infra::CGuardWriting guard(m_listenerLock);
    KQ_LOG(4, TAG, "KQSDK_AudioTalk_Inside::setTalkerListener[%p].\r\n", static_cast<void*>(newListener));
    listener = newListener;
}

KQSDK_TalkerListener* KQSDK_AudioTalk_Inside::getTalkerListener()
{
    Velkor::Infra::CGuardReading guard(m_listenerLock);
    KQ_LOG(4, TAG, "KQSDK_AudioTalk_Inside::getTalkerListener.\r\n");
    return listener;
}

// KQSDK_TalkerListener has no callback for this event, so it ends here.
void KQSDK_AudioTalk_Inside::onTalkPlayReady() {}

void KQSDK_AudioTalk_Inside::onTalkResult(int error, int type)
{
    // The read lock is held across the callback, not just while the pointer is read; otherwise
    // setTalkerListener could return while the old listener is still being called. Reports come
    // here both from the adapter and from this class's own failure paths.
    Velkor::Infra::CGuardReading guard(m_listenerLock);
    KQ_LOG(4, TAG, "onTalkResult[listener = %p, error = %d, type = %d].\r\n", static_cast<void*>(listener), error,
           type);
    if (listener != nullptr)
        listener->onTalkResult(error, type);
    else
        KQ_LOG(1, TAG, "onTalkResult>listener is NULL!!!\r\n");
}

int KQSDK_AudioTalk_Inside::stopTalk()
{
    Velkor::Infra::CRecursiveGuard guard(m_talkLock);
    // This runs even when there is no adapter, since a request on its way has none yet. The
    // changed context is what makes isCurrent turn that request's late result away.
    modifyContext();
    if (m_adapter == nullptr)
        return 0;
    KQ_LOG(4, TAG, "AudioTalkAdapter::stopTalk.\r\n");
    // The relay is taken off before the talk is stopped, and the adapter is deleted after its
    // stop, so this object is no longer registered while the talk winds down.
    m_adapter->setWinTalkerListener(nullptr);
    m_adapter->stopTalk();
    delete m_adapter;
    m_adapter = nullptr;
    return 0;
}

int KQSDK_AudioTalk_Inside::issueRequest(KQSDK_PlayerParams* record)
{
    // The record is marked before the thread exists, because from then on it belongs to the
    // thread. It is deleted here just when no thread could be allocated.
    issue(*record);
    if (new (std::nothrow) KQSDK_RestThread(record) == nullptr) {
        delete record;
        return -1;
    }
    return 0;
}

int KQSDK_AudioTalk_Inside::startTalk(const char* serialNumber, bool encrypted, const char* key)
{
    Velkor::Infra::CRecursiveGuard guard(m_talkLock);
    KQ_LOG(4, TAG, "KQSDK_AudioTalk_Inside::playTalk.\r\n");
    // The old talk ends before the arguments are checked, so a call with a null serial number
    // still stops it. stopTalk takes m_talkLock again, which is why that lock is recursive.
    stopTalk();
    if (serialNumber == nullptr || key == nullptr)
        return -1;
    auto* record = new (std::nothrow) KQSDK_RTSPTalkerParams;
    if (record == nullptr)
        return -1;
    record->type = KQSDK_PARAMS_RTSP_TALK;
    record->serialNumber = serialNumber;
    record->encrypt = encrypted;
    record->key = key;
    return issueRequest(record);
}

int KQSDK_AudioTalk_Inside::startQXTalk(const char* serialNumber, int channel, bool talkWithChannel,
                                        bool decideParameters)
{
    Velkor::Infra::CRecursiveGuard guard(m_talkLock);
    stopTalk();
    if (serialNumber == nullptr)
        return -1;
    auto* record = new (std::nothrow) KQSDK_DeviceTalkerParams;
    if (record == nullptr)
        return -1;
    record->type = KQSDK_PARAMS_DEVICE_TALK;
    record->serialNumber = serialNumber;
    record->talkChannel = channel;
    record->talkWithChannel = talkWithChannel;
    record->autoDecideParams = decideParameters;
    return issueRequest(record);
}

void KQSDK_AudioTalk_Inside::onRestThreadResult(bool success, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record)
{
    Velkor::Infra::CRecursiveGuard guard(m_talkLock);
    // The result of a stopped or superseded request is dropped without a report; the listener
    // hears about the newer request alone.
    if (!isCurrent(record.get()))
        return;
    if (!success) {
        KQ_LOG(1, TAG, "prepare talk failed!!!\r\n");
        onTalkResult(-1, record->type == KQSDK_PARAMS_DEVICE_TALK ? 3 : 5);
        return;
    }
    // The type tag and the dynamic class must agree before a talk is started. A record where they
    // differ is logged and starts nothing.
    const auto* rtsp = dynamic_cast<const KQSDK_RTSPTalkerParams*>(record.get());
    const auto* device = dynamic_cast<const KQSDK_DeviceTalkerParams*>(record.get());
    if (record->type == KQSDK_PARAMS_DEVICE_TALK && device != nullptr)
        doStartQXTalk(*device);
    else if (record->type == KQSDK_PARAMS_RTSP_TALK && rtsp != nullptr)
        doStartTalk(*rtsp);
    else
        KQ_LOG(1, TAG, "unsupport operate!!!\r\n");
}

void KQSDK_AudioTalk_Inside::doStartTalk(const KQSDK_RTSPTalkerParams& record)
{
    // Success is not reported from here: the RTSP session's own states arrive through the adapter.
    // The device path, in contrast, reports both outcomes itself.
    if (startTalkWithJsonStr(rtspTalkerJson(record.rtspUrl, record.encrypt, record.key)) != 0) {
        KQ_LOG(4, TAG, "KQSDK_AudioTalk_Inside::doStartTalk AudioTalkAdapter::startTalk failed!!!\r\n");
        onTalkResult(-1, 5);
    }
}

void KQSDK_AudioTalk_Inside::doStartQXTalk(const KQSDK_DeviceTalkerParams& record)
{
    const int started = startTalkWithJsonStr(
        deviceTalkerJson(record.loginHandle, record.talkWithChannel, record.talkChannel, record.autoDecideParams));
    onTalkResult(started == 0 ? 0 : -1, 3);
}

int KQSDK_AudioTalk_Inside::startTalkWithUrl(const char* url, bool encrypted, const char* key)
{
    Velkor::Infra::CRecursiveGuard guard(m_talkLock);
    stopTalk();
    // The null checks must stand first, since rtspTalkerJson takes std::string and building one
    // from a null pointer is undefined.
    if (url == nullptr || key == nullptr || startTalkWithJsonStr(rtspTalkerJson(url, encrypted, key)) != 0) {
        KQ_LOG(4, TAG, "startTalkWithUrl>AudioTalkAdapter::startTalk failed!!!\r\n");
        onTalkResult(-1, 5);
        return -1;
    }
    return 0;
}

int KQSDK_AudioTalk_Inside::startTalkWithJsonStr(const std::string& json)
{
    if (json.empty()) {
        KQ_LOG(1, TAG, "startTalkWithJsonStr>wrong params!!!>[jsonStr:%s]\n", json.c_str());
        return -1;
    }
    // m_adapter must be null here, or the old adapter would leak. The start methods ensure it with
    // stopTalk, and a request's result gets this far just when no later stop or start has changed
    // the context. After a failed start the adapter stays until the next stopTalk.
    m_adapter = new (std::nothrow) AudioTalkAdapter;
    if (m_adapter == nullptr) {
        KQ_LOG(4, TAG, "startTalkWithJsonStr>create m_hAudioTalkAdapter failed!!!\r\n");
        return -1;
    }
    // The JSON carries the key as "psk", so the log gets the text from maskPsk while the adapter
    // gets the full one.
    KQ_LOG(4, TAG, "startTalkWithJsonStr>AudioTalkAdapter::createAudioTalker[jsonStr:%s].\r\n",
           Velkor::KQCommon::maskPsk(json).c_str());
    m_adapter->createAudioTalker(json.c_str());
    KQ_LOG(4, TAG, "startTalkWithJsonStr>AudioTalkAdapter::setWinTalkerListener.\r\n");
    // The relay is set before startTalk so that the first states of the session are not missed.
    m_adapter->setWinTalkerListener(this);
    KQ_LOG(4, TAG, "startTalkWithJsonStr>AudioTalkAdapter::startTalk.\r\n");
    // The adapter answers 1 for a started talk; the facade's convention is 0.
    return m_adapter->startTalk() == 1 ? 0 : -1;
}

int KQSDK_AudioTalk_Inside::playSound()
{
    // The lock covers the null check and the call together, as stopTalk on another thread could
    // delete the adapter between them.
    Velkor::Infra::CRecursiveGuard guard(m_talkLock);
    return m_adapter == nullptr ? -1 : m_adapter->playSound();
}

int KQSDK_AudioTalk_Inside::stopSound()
{
    Velkor::Infra::CRecursiveGuard guard(m_talkLock);
    return m_adapter == nullptr ? -1 : m_adapter->stopSound();
}
