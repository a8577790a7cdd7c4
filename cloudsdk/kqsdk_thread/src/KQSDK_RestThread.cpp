#include "KQSDK/KQSDK_RestThread.h"

#include <memory>
#include <vector>

#include "KQCommon/LoginManager.h"
#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_DeviceJson.h"
#include "KQSDK/KQSDK_ReleaseThread.h"
#include "KQSDK/KQSDK_RestManager.h"

namespace {

const char kTag[] = "LOG_KQSDK";
// How long a device-SDK login may take.
const unsigned kLoginTimeoutMs = 15000;

}  // namespace

KQSDK_RestThread::KQSDK_RestThread(KQSDK_PlayerParams* record)
    : CThread("KQSDK_RestThread", 64, 0, 0), m_record(record) {
    if (!createThread())
        KQ_LOG(1, kTag, "KQSDK_RestThread>createThread failed, type[%d]\n", record != nullptr ? record->type : -1);
    KQSDK_ReleaseThread::shareInstance()->pushThread(this);
}

KQSDK_RestThread::~KQSDK_RestThread() {}

void KQSDK_RestThread::threadProc() {
    if (!m_record) {
        KQ_LOG(1, kTag, "KQSDK_RestThread>no record\n");
        return;
    }
    using Step = void (KQSDK_RestThread::*)();
    static const Step steps[] = {
        &KQSDK_RestThread::prepareForPlayRTStream,
        &KQSDK_RestThread::prepareForPlayQXRTStream,
        &KQSDK_RestThread::prepareForPlayDevRecordStream,
        &KQSDK_RestThread::prepareForPlayDevRecordStream_withFileID,
        &KQSDK_RestThread::prepareForPlayQXDevRecordStream,
        &KQSDK_RestThread::prepareForPlayCloudRecordStream,
        &KQSDK_RestThread::prepareForStartDownload,
        &KQSDK_RestThread::prepareForStartTalk,
        &KQSDK_RestThread::prepareForStartQXTalk,
        &KQSDK_RestThread::prepareForGetServerConfig,
    };
    const int32_t type = m_record->type;
    if (type < 0 || type >= static_cast<int32_t>(sizeof steps / sizeof steps[0])) {
        KQ_LOG(1, kTag, "KQSDK_RestThread>unknown record type[%d]\n", type);
        notifyThreadOwner(false);
        return;
    }
    (this->*steps[type])();
}

void KQSDK_RestThread::prepareRtspUrl() {
    auto* record = dynamic_cast<KQSDK_RTSPPlayerParams*>(m_record.get());
    notifyThreadOwner(record != nullptr && getUrlAutomatic(record) == 0 && !record->rtspUrl.empty());
}

void KQSDK_RestThread::prepareForPlayRTStream() { prepareRtspUrl(); }
void KQSDK_RestThread::prepareForPlayDevRecordStream() { prepareRtspUrl(); }
void KQSDK_RestThread::prepareForPlayDevRecordStream_withFileID() { prepareRtspUrl(); }

long KQSDK_RestThread::loginDevice(const std::string& serialNumber, const std::string& user,
                                   const std::string& password) {
    KQSDK_DeviceJson device(serialNumber, 0, 37777, user, password);
    const long handle =
        Velkor::KQCommon::CLoginManager::getInstance()->getDuzADEHandler(device.toJson(), kLoginTimeoutMs);
    if (handle == 0) {
        device.Pwd.clear();
        KQ_LOG(1, kTag, "getDuzADEHandler>failed, deviceInfo[%s]\n", device.toJson().c_str());
    }
    return handle;
}

void KQSDK_RestThread::prepareForPlayQXRTStream() {
    auto* record = dynamic_cast<KQSDK_DirectPlayerParams*>(m_record.get());
    if (record != nullptr)
        record->loginHandle = loginDevice(record->serialNumber, record->user, record->password);
    notifyThreadOwner(record != nullptr && record->loginHandle != 0);
}

void KQSDK_RestThread::prepareForPlayQXDevRecordStream() {
    if (dynamic_cast<KQSDK_DirectPBPlayerParams*>(m_record.get()) == nullptr) {
        notifyThreadOwner(false);
        return;
    }
    prepareForPlayQXRTStream();
}

void KQSDK_RestThread::prepareForStartQXTalk() {
    auto* record = dynamic_cast<KQSDK_DeviceTalkerParams*>(m_record.get());
    if (record != nullptr)
        record->loginHandle = loginDevice(record->serialNumber, std::string(), std::string());
    notifyThreadOwner(record != nullptr && record->loginHandle != 0);
}

void KQSDK_RestThread::prepareCloudPlaylist() {
    auto* record = dynamic_cast<KQSDK_CloudPlayerParams*>(m_record.get());
    const bool done = record != nullptr &&
                      KQSDK_RestManager::shareInstance()->generateRecordUrlByRecordId(
                          record->recordId, record->recordType, &record->playlistUrl) == 0 &&
                      !record->playlistUrl.empty();
    notifyThreadOwner(done);
}

void KQSDK_RestThread::prepareForPlayCloudRecordStream() { prepareCloudPlaylist(); }

void KQSDK_RestThread::prepareForStartDownload() {
    if (dynamic_cast<KQSDK_DownloaderParams*>(m_record.get()) == nullptr) {
        notifyThreadOwner(false);
        return;
    }
    prepareCloudPlaylist();
}

void KQSDK_RestThread::prepareForStartTalk() {
    auto* record = dynamic_cast<KQSDK_RTSPTalkerParams*>(m_record.get());
    if (record == nullptr) {
        notifyThreadOwner(false);
        return;
    }
    char path[128];
    std::snprintf(path, sizeof path, "talk%s", record->encrypt ? "/encrypt" : "");
    const int result = KQSDK_RestManager::shareInstance()->getTransformStreamURL(record->serialNumber, path,
                                                                                 &record->rtspUrl);
    notifyThreadOwner(result == 0 && !record->rtspUrl.empty());
}

void KQSDK_RestThread::prepareForGetServerConfig() {
    auto* record = dynamic_cast<KQSDK_ServerConfigParams*>(m_record.get());
    if (record == nullptr) {
        notifyThreadOwner(false);
        return;
    }
    const std::unique_ptr<std::vector<KQSDK_SERVER_INFO>> servers(
        KQSDK_RestManager::shareInstance()->getServerConfigByType(nullptr));
    if (!servers) {
        notifyThreadOwner(false);
        return;
    }
    for (const KQSDK_SERVER_INFO& server : *servers) {
        if (server.type == "pss") {
            record->statServerHost = server.host;
            record->statServerPort = server.port;
        } else if (server.type == "p2p") {
            record->p2pServerHost = server.host;
            record->p2pServerPort = server.port;
        }
    }
    notifyThreadOwner(true);
}

void KQSDK_RestThread::notifyThreadOwner(bool success) {
    const Velkor::Memory::TSharedPtr<KQSDK_IThreadResult> owner = m_record->owner;
    if (!owner || owner->isDestory())
        return;
    owner->onRestThreadResult(success, m_record);
}
