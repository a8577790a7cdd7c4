// Capability and information queries by method name: each method gets the
// request it needs (a newer method where the device has one, a device-side
// object, the login's target, a channel or fixed parameters) and the
// device's whole reply goes back to the caller. Older devices that do not
// know the two analysis-channel methods are answered from the legacy
// function list.
#include <strings.h>

#include <climits>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"

namespace {

// Methods sent with "params": null (and the login's target, when it has one).
const char* const kParamlessMethods[] = {
    "netApp.getRemoteDeviceStatus", "intelli.getVideoAnalyseDeviceChannels", "magicBox.getCPUCount",
    "magicBox.getMemoryInfo", "trafficSnap.getDeviceStatus", "devVideoInput.getCaps",
    "devVideoAnalyse.factory.getCollect", "userManager.getActiveUserInfoAll", "videoStatServer.getSummary",
    "userManager.factory.instance", "videoDiagnosisServer.factory.getCollect", "videoDiagnosisServer.getState",
    "system.listService", "alarm.getAlarmCaps", "netApp.factory.instance", "alarm.factory.instance",
    "eventManager.factory.instance", "devVideoInput.getFocusStatus", "netApp.getCaps", "recordManager.getCaps",
    "encode.getCaps", "ptz.getCurrentProtocolCaps", "faceRecognitionServer.factory.instance",
    "mediaFileReader.factory.create", "mediaFileFind.factory.create", "eventManager.getCaps",
    "AnalogAlarm.factory.instance", "ParkingControl.factory.instance", "ptz.getProtocol", "magicBox.getDeviceClass",
};

// Methods that only devices listing them get; "params": null.
const char* const kListedOnlyMethods[] = {
    "FileManager.getCaps", "log.getCaps", "speak.getCaps", "accessControlManager.getCaps",
    "alarm.getExAlarmBoxCaps", "alarm.getExAlarmCaps", "AnalogAlarm.getCaps",
};

// Record sets a finder is created for, by the caller's channel argument.
const char* const kRecordSets[] = {
    "",           "TrafficRedList",    "TrafficBlackList",  "BurnInfoRecord",   "AccessControlCard",
    "AccessControlCustomPassword", "", "Holiday",           "TrafficFlow",      "VideoTalkLog",
    "RegistarUserState", "VideoTalkContact", "Announcement", "AlarmRecord",     "CommodityNotice",
    "HealthCareNotice", "AccessControlCardRec", "",         "ResidentInfo",     "SensorRecord",
    "AccessQRCode",     "TrafficEleTagInfo",
};

const char* const kSceneClasses[] = {
    "",              "Normal",         "Traffic",      "TrafficPatrol", "FaceDetection",   "ATM",
    "Indoor",        "FaceRecognition", "Prison",      "NumberStat",    "HeatMap",         "VideoDiagnosis",
    "VehicleAnalyse", "CourseRecord",  "Vehicle",      "StandUpDetection", "Gate",         "SDFaceDetect",
    "HeatMapPlan",   "NumberStatPlan", "ATMFD",        "Highway",       "City",            "ZoTrack",
    "SCR",           "StereoVision",
};
static_assert(sizeof kSceneClasses / sizeof kSceneClasses[0] == 26, "scene classes 0 to 25");

const int kWordVelkorConfig = 30;
const int kLegacyListWaitMs = 1000;

template <size_t N>
bool listedExactly(const char* const (&list)[N], const char* method)
{
    for (const char* m : list)
        if (strcmp(m, method) == 0) return true;
    return false;
}

template <size_t N>
bool listedAnyCase(const char* const (&list)[N], const char* method)
{
    for (const char* m : list)
        if (strcasecmp(m, method) == 0) return true;
    return false;
}

const char* recordSetOf(int channel)
{
    const int count = static_cast<int>(sizeof kRecordSets / sizeof kRecordSets[0]);
    return channel >= 0 && channel < count ? kRecordSets[channel] : "";
}

int targetOf(long login)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    int target = 0;
    device->get_info(device, 96, &target);
    return target;
}

} // namespace

const char* CDevNewConfig::SceneClassName(int classType)
{
    return classType >= 0 && classType < 26 ? kSceneClasses[classType] : "";
}

int CDevNewConfig::GetDevFunctionInfo(long login, char* command, int channel, char* reply, unsigned int replySize,
                                      int* error, int waitTime)
{
    if (!login || !command || !reply) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param.device=%p, szCommand=%p, szOutBuffer=%p",
                 reinterpret_cast<void*>(login), static_cast<void*>(command), static_cast<void*>(reply));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    char method[128] = {};
    strncpy(method, command, sizeof method - 1);
    for (const char* older : {"videoDiagnosisServer.getCaps", "videoDiagnosisServer.getState"}) {
        if (strcasecmp(method, older) != 0) continue;
        const std::string newer = std::string("videoDiagnosisServerManager.") + (older + 21);
        if (MatrixFunMdl().IsMethodSupported(login, newer.c_str(), waitTime)) snprintf(method, sizeof method, "%s", newer.c_str());
    }
    if (strcasecmp(method, "devVideoAnalyse.getCapsEx") == 0) snprintf(method, sizeof method, "devVideoAnalyse.getCaps");

    DuzADE::Json::Value root;
    root["method"] = method;
    char factory[260] = {};
    if (ParseInstanceStr(method, factory))
        if (const unsigned int object = GetInstance(login, factory, channel, waitTime)) root["object"] = object;

    DuzADE::Json::Value& params = root["params"];
    if (listedExactly(kParamlessMethods, method)) {
        if (const int target = targetOf(login)) root["target"] = target;
    } else if (strcmp(method, "magicBox.getCPUUsage") == 0) {
        params["index"] = channel;
    } else if (strcmp(method, "magicBox.getProductDefinition") == 0) {
        params["name"] = DuzADE::Json::Value();
    } else if (strcasecmp(method, "capsManager.get&EventManagerEventHandler") == 0) {
        root["method"] = "capsManager.get";
        params["channel"] = channel;
        params["path"] = "EventManagerEventHandler";
    } else if (strcasecmp(method, "intelli.getCaps.AnalyseMode") == 0) {
        root["method"] = "intelli.getCaps";
        params["capsName"] = "AnalyseMode";
    } else if (strcasecmp(method, "capsManager.get&MasterSlaveTracker") == 0) {
        root["method"] = "capsManager.get";
        params["channel"] = channel;
        params["path"] = method + 16;
    } else if (strcasecmp(method, "RecordUpdater.factory.instance") == 0) {
        if (channel == 1 || channel == 2) params["name"] = channel == 1 ? "TrafficRedList" : "TrafficBlackList";
        else root.removeMember("params");
    } else if (strcasecmp(method, "RecordFinder.factory.create") == 0) {
        params["name"] = recordSetOf(channel);
    } else if (strcasecmp(method, "videoDiagnosisServer.factory.instance") == 0) {
        params["channel"] = channel;
    } else if (strcasecmp(method, "devVideoInput.getCapsEx") == 0) {
        params["Name"] = "All";
    } else if (listedAnyCase(kListedOnlyMethods, method)) {
        if (!MatrixFunMdl().IsMethodSupported(login, method, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    } else if (channel >= 0) {
        params["channel"] = channel;
    } else {
        root.removeMember("params");
    }

    int status = 0;
    const int size = replySize > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(replySize);
    int result = Exchange(login, root, reply, size, &status, waitTime);
    if (error) *error = status;
    if (result < 0 &&
        (strcmp(method, "intelli.getVideoAnalyseDeviceChannels") == 0 ||
         strcmp(method, "devVideoAnalyse.factory.getCollect") == 0))
        result = ChannelsFromLegacyList(login, reply, replySize, result);
    return result;
}

int CDevNewConfig::ChannelsFromLegacyList(long login, char* reply, unsigned int replySize, int failure)
{
    auto* legacy = m_pManager ? dynamic_cast<CDevConfig*>(m_pManager->Module(ModuleSlot::DevConfig)) : nullptr;
    if (!legacy) return failure;
    auto* device = reinterpret_cast<afk_device_s*>(login);
    uint32_t masks[512] = {};
    int length = 0;
    legacy->GetDevFunctionInfo(device, 26, reinterpret_cast<char*>(masks), sizeof masks, &length, kLegacyListWaitMs);
    if (masks[kWordVelkorConfig] == 0) return failure;
    DuzADE::Json::Value answer;
    answer["result"] = device->channelcount(device);
    const std::string text = DuzADE::Json::WriteFastText(answer);
    if (text.size() + 1 > replySize) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    memset(reply, 0, replySize);
    memcpy(reply, text.c_str(), text.size() + 1);
    return 0;
}

int CDevNewConfig::GetVideoInAnalyse(long login, char* command, int channel, tagEM_SCENE_CLASS_TYPE classType, char* reply,
                                     unsigned int replySize, int* error, int waitTime)
{
    if (!login || !command || !reply || replySize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
                 "Invalid param.device=%p, szCommand=%p, szOutBuffer=%p, dwOutBufferSize=%d",
                 reinterpret_cast<void*>(login), static_cast<void*>(command), static_cast<void*>(reply),
                 static_cast<int>(replySize));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    DuzADE::Json::Value root;
    root["method"] = command;
    root["params"]["channel"] = channel;
    if (strcmp(command, "VideoInAnalyse.getTemplateModule") == 0 || strcmp(command, "VideoInAnalyse.getTemplateRule") == 0)
        root["params"]["class"] = SceneClassName(classType);
    memset(reply, 0, replySize);
    int status = 0;
    const int size = replySize > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(replySize);
    const int result = Exchange(login, root, reply, size, &status, waitTime);
    if (error) *error = status;
    return result;
}
