#include "KQSDK/KQSDK_RestThread.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "KQCommon/MobileLog.h"
#include "KQLogin/LoginManager.h"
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
    const KQSDK_ReleaseThread::EndingNotice ending(this);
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

template <class Record>
Record* KQSDK_RestThread::recordAs() {
    auto* record = dynamic_cast<Record*>(m_record.get());
    if (record == nullptr)
        notifyThreadOwner(false);
    return record;
}

void KQSDK_RestThread::prepareRtspUrl() {
    if (auto* record = recordAs<KQSDK_RTSPPlayerParams>())
        notifyThreadOwner(getUrlAutomatic(record) == 0 && !record->rtspUrl.empty());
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
    if (auto* record = recordAs<KQSDK_DirectPlayerParams>()) {
        record->loginHandle = loginDevice(record->serialNumber, record->user, record->password);
        notifyThreadOwner(record->loginHandle != 0);
    }
}

void KQSDK_RestThread::prepareForPlayQXDevRecordStream() {
    if (recordAs<KQSDK_DirectPBPlayerParams>() != nullptr)
        prepareForPlayQXRTStream();
}

void KQSDK_RestThread::prepareForStartQXTalk() {
    if (auto* record = recordAs<KQSDK_DeviceTalkerParams>()) {
        record->loginHandle = loginDevice(record->serialNumber, std::string(), std::string());
        notifyThreadOwner(record->loginHandle != 0);
    }
}

void KQSDK_RestThread::prepareCloudPlaylist() {
    if (auto* record = recordAs<KQSDK_CloudPlayerParams>()) {
        const int result = KQSDK_RestManager::shareInstance()->generateRecordUrlByRecordId(
            record->recordId, record->recordType, &record->playlistUrl);
        notifyThreadOwner(result == 0 && !record->playlistUrl.empty());
    }
}

void KQSDK_RestThread::prepareForPlayCloudRecordStream() { prepareCloudPlaylist(); }

void KQSDK_RestThread::prepareForStartDownload() {
    if (recordAs<KQSDK_DownloaderParams>() != nullptr)
        prepareCloudPlaylist();
}

void KQSDK_RestThread::prepareForStartTalk() {
    auto* record = recordAs<KQSDK_RTSPTalkerParams>();
    if (record == nullptr)
        return;
    char path[128];
    std::snprintf(path, sizeof path, "talk%s", record->encrypt ? "/encrypt" : "");
    const int result = KQSDK_RestManager::shareInstance()->getTransformStreamURL(record->serialNumber, path,
                                                                                 &record->rtspUrl);
    notifyThreadOwner(result == 0 && !record->rtspUrl.empty());
}

void KQSDK_RestThread::prepareForGetServerConfig() {
    auto* record = recordAs<KQSDK_ServerConfigParams>();
    if (record == nullptr)
        return;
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
