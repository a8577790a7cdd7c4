// The RTSP URL of a device stream: through the P2P tunnel's local port when
// the statistics server says the device takes one more P2P viewer, else the
// relay URL from the cloud's transfer server.
#include <cstdio>
#include <string>

#include "Infra/Time.h"
#include "KQCommon/MobileLog.h"
#include "KQLogin/LoginManager.h"
#include "KQReport/ReporterManager.h"
#include "KQSDK/KQSDK_DeviceJson.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "KQSDK/KQSDK_RestThread.h"
#include "KQSDK/KQSDK_TunnelCredential.h"
#include "StreamApp/RtspUserInfo.h"

namespace {

const char kTag[] = "LOG_KQSDK";
// How long to wait for a tunnel mapping before taking the transfer server.
const unsigned kP2PPortTimeoutMs = 50;

void localTime(int32_t utcSeconds, char (&text)[32]) {
    Velkor::Infra::CTime(static_cast<uint64_t>(static_cast<uint32_t>(utcSeconds))).format(text, "yyyy_MM_dd_HH_mm_ss");
}

// Writes both paths of the record; false for a type that has none.
int writePaths(KQSDK_RTSPPlayerParams* record) {
    const char* rtspEncrypt = record->encrypt ? "&encrypt=1" : "";
    const char* transferEncrypt = record->encrypt ? "/encrypt" : "";
    char* rtsp = record->rtspPath;
    char* transfer = record->transferPath;
    const size_t size = KQSDK_RTSPPlayerParams::PATH_SIZE;
    switch (record->type) {
    case KQSDK_PARAMS_RTSP_PLAYBACK_FILE: {
        auto* playback = dynamic_cast<KQSDK_RTSPPBPlayerParams*>(record);
        if (playback == nullptr)
            return -1;
        std::snprintf(rtsp, size, "%s%s", playback->fileId.c_str(), rtspEncrypt);
        std::snprintf(transfer, size, "playback/%s%s", playback->fileId.c_str(), transferEncrypt);
        return 0;
    }
    case KQSDK_PARAMS_RTSP_PLAYBACK_TIME: {
        auto* playback = dynamic_cast<KQSDK_RTSPPBPlayerParams*>(record);
        if (playback == nullptr)
            return -1;
        char begin[32] = {0};
        char end[32] = {0};
        localTime(playback->beginTime, begin);
        localTime(playback->endTime, end);
        std::snprintf(rtsp, size, "cam/playback?channel=%d&starttime=%s&endtime=%s%s", record->channel + 1, begin,
                      end, rtspEncrypt);
        std::snprintf(transfer, size, "playback/%d/%s-%s%s", record->channel, begin, end, transferEncrypt);
        return 0;
    }
    case KQSDK_PARAMS_RTSP_LIVE:
        std::snprintf(rtsp, size, "cam/realmonitor?channel=%d&subtype=%d%s", record->channel + 1, record->streamType,
                      rtspEncrypt);
        std::snprintf(transfer, size, "real/%d/%d%s", record->channel, record->streamType, transferEncrypt);
        return 0;
    default:
        KQ_LOG(4, kTag, "getRestOptional>UNSUPPORT_CALL>%d\n", record->type);
        return -98;
    }
}

// The local tunnel port mapped to the device's RTSP port, or 0.
unsigned short tunnelPort(const std::string& serialNumber) {
    KQSDK_DeviceJson device(serialNumber, 1, 554, std::string(), std::string());
    return Velkor::KQCommon::CLoginManager::getInstance()->getP2PPort(device.toJson(), kP2PPortTimeoutMs);
}

}  // namespace

int getUrlAutomatic(KQSDK_RTSPPlayerParams* record) {
    if (record == nullptr)
        return -1;
    record->clearPaths();
    const int paths = writePaths(record);
    if (paths != 0)
        return paths;

    if (record->tryP2P) {
        record->streamMode = static_cast<Velkor::KQCommon::StreamMode>(-1);
        Velkor::KQCommon::CReporterManager::getInstance()->getStreamMode(record->serialNumber, record->channel,
                                                                        record->streamType, record->streamMode);
        KQ_LOG(4, kTag, "getUrlAutomatic>getStreamMode>%d\n", static_cast<int>(record->streamMode));
        if (record->streamMode == Velkor::KQCommon::MODE_P2P) {
            const unsigned short port = tunnelPort(record->serialNumber);
            KQ_LOG(4, kTag, "getUrlAutomatic>getP2PPort>%d\n", port);
            if (port != 0) {
                // The credential is a setting: escaped, any text keeps the URL's shape.
                record->rtspUrl = "rtsp://" + Velkor::StreamApp::escapeUserInfo(KQSDK_TunnelCredential::user()) + ":" +
                                  Velkor::StreamApp::escapeUserInfo(KQSDK_TunnelCredential::password()) +
                                  "@127.0.0.1:" + std::to_string(port) + "/" + record->rtspPath;
                return 0;
            }
        }
    }
    record->streamMode = Velkor::KQCommon::MODE_MTS;
    return KQSDK_RestManager::shareInstance()->getTransformStreamURL(record->serialNumber, record->transferPath,
                                                                     &record->rtspUrl);
}
