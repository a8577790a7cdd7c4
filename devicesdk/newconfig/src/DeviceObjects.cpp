// Device-side objects: the factory method a request needs, the factory call
// that yields an object id, its release, and the stricter id and
// request/response exchanges of the statistics query.
#include <strings.h>

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"
#include "CheckedJson.h"

namespace {

const char* const kFactories[] = {
    "devVideoInput.factory.instance",    "devVideoAnalyse.factory.instance",  "userManager.factory.instance",
    "videoStatServer.factory.instance",  "videoDiagnosisServer.factory.instance", "devIntelliTracker.factory.instance",
    "trafficSnap.factory.instance",      "alarm.factory.instance",            "netApp.factory.instance",
    "masterSlaveTracker.factory.instance", "recordManager.factory.instance",  "RecordUpdater.factory.instance",
    "ptz.factory.instance",              "devComm.factory.instance",
};

const struct {
    const char* prefix;
    const char* factory;
} kFactoryOf[] = {
    {"devVideoInput.getCaps", "devVideoInput.factory.instance"},
    {"devVideoInput.getFocusStatus", "devVideoInput.factory.instance"},
    {"devVideoInput.getCapsEx", "devVideoInput.factory.instance"},
    {"devVideoAnalyse.getCaps", "devVideoAnalyse.factory.instance"},
    {"userManager.getActiveUserInfoAll", "userManager.factory.instance"},
    {"videoStatServer.getSummary", "videoStatServer.factory.instance"},
    {"VideoDiagnosisProfile", "videoDiagnosisServer.factory.instance"},
    {"VideoDiagnosisTask", "videoDiagnosisServer.factory.instance"},
    {"VideoDiagnosisProject", "videoDiagnosisServer.factory.instance"},
    {"videoDiagnosisServer.getCaps", "videoDiagnosisServer.factory.instance"},
    {"videoDiagnosisServer.getState", "videoDiagnosisServer.factory.instance"},
    {"trafficSnap.getDeviceStatus", "trafficSnap.factory.instance"},
    {"alarm.getAlarmCaps", "alarm.factory.instance"},
    {"MasterSlaveTrackerGlobal", "masterSlaveTracker.factory.instance"},
    {"recordManager.getCaps", "recordManager.factory.instance"},
    {"ptz.getCurrentProtocolCaps", "ptz.factory.instance"},
    {"PtzPreset", "ptz.factory.instance"},
    {"ptz.getProtocol", "ptz.factory.instance"},
    {"videoDiagnosisServerManager.getState", "videoDiagnosisServerManager.factory.instance"},
    {"videoDiagnosisServerManager.getCaps", "videoDiagnosisServerManager.factory.instance"},
};

} // namespace

int CDevNewConfig::ParseInstanceStr(const char* name, char* instance)
{
    if (!name || !*name || !instance) return 0;
    for (const char* factory : kFactories)
        if (strcasecmp(factory, name) == 0) return 0;
    for (const auto& row : kFactoryOf) {
        if (strncmp(name, row.prefix, strlen(row.prefix)) == 0) {
            memcpy(instance, row.factory, strlen(row.factory));
            return 1;
        }
    }
    return 0;
}

int CDevNewConfig::Exchange(long login, DuzADE::Json::Value& root, char* reply, int replySize, int* error,
                            int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const unsigned int sequence = NextSequence();
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    root["id"] = sequence * 256 + 20;
    root["session"] = session;
    std::string text = DuzADE::Json::WriteFastText(root);
    if (text.size() > 2047) text.resize(2047);
    int replyLen = 0, status = 0, restart = 0;
    const int result =
        SysConfigInfo_Json(login, &text[0], sequence, reply, replySize, &replyLen, &status, &restart, waitTime, nullptr);
    if (error) *error = status;
    return result;
}

unsigned int CDevNewConfig::GetInstance(long login, char* command, int channel, int waitTime)
{
    if (!command || !*command) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param.szCommand=%p, strlen(szCommand)=%d",
                 static_cast<void*>(command), command ? static_cast<int>(strlen(command)) : 0);
        return 0;
    }
    // The factory request is the capability query's own form for the method.
    char reply[1024] = {};
    int error = 0;
    if (GetDevFunctionInfo(login, command, channel, reply, sizeof reply, &error, waitTime) < 0) return 0;
    DuzADE::Json::Value answer;
    if (!DuzADE::Json::ReadText(reply, strnlen(reply, sizeof reply), answer) || !answer.isObject()) return 0;
    const DuzADE::Json::Value& result = answer["result"];
    if (result.isBool()) return CheckedJson::BoolOr(result) ? 1 : 0;
    if (result.isUInt()) return CheckedJson::UIntOr(result);
    return 0;
}

void CDevNewConfig::DestroyInstance(long login, char* command, unsigned int objectId, int waitTime)
{
    if (!login || !command) return;
    DuzADE::Json::Value root;
    root["object"] = objectId;
    root["method"] = command;
    root["params"] = DuzADE::Json::Value();
    char reply[1024] = {};
    Exchange(login, root, reply, sizeof reply, nullptr, waitTime);
}

int CDevNewConfig::GetInstanceID(long login, char* command, unsigned int* objectId, int waitTime)
{
    if (!login || !command || !objectId) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "[GetInstanceID]device || szCommand is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    DuzADE::Json::Value root;
    root["params"] = DuzADE::Json::Value();
    root["method"] = command;
    char reply[2048] = {};
    if (Exchange(login, root, reply, sizeof reply, nullptr, waitTime) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000000), "[GetInstanceID]SysConfigInfo_Json return < 0 ");
        return -1;
    }
    DuzADE::Json::Value answer;
    if (!DuzADE::Json::ReadText(reply, strnlen(reply, sizeof reply), answer) || !answer.isObject()) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000000), "[GetInstanceID]Parse Json String Failed");
        return -1;
    }
    const DuzADE::Json::Value& result = answer["result"];
    if (result.isNull()) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000000), "[GetInstanceID]Parse Object ID Failed");
        return -1;
    }
    *objectId = CheckedJson::UIntOr(result);
    return *objectId == 0 ? -1 : 0;
}

int CDevNewConfig::CommWithDeive(long login, DuzADE::Json::Value& request, DuzADE::Json::Value& reply, char* command,
                                 int* error, int waitTime)
{
    if (!login || !command) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "[CommWithDeive]device || szCommand is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    request["method"] = command;
    char text[2048] = {};
    const int result = Exchange(login, request, text, sizeof text, error, waitTime);
    if (result < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000000), "[CommWithDeive]SysConfigInfo_Json return < 0 ");
        return -1;
    }
    if (!DuzADE::Json::ReadText(text, strnlen(text, sizeof text), reply)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000000), "[CommWithDeive]Parse Json String Failed");
        return -1;
    }
    if (!reply.isObject() || !reply["result"].isBool() || !CheckedJson::BoolOr(reply["result"])) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000000), "[CommWithDeive]Device Response Result is False");
        return -1;
    }
    return 0;
}
