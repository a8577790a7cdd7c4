// Configuration get and set for web pages: the JSON configuration protocol
// or the older text protocol, chosen by name and by the device's function
// list.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/DeviceAbility.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"

namespace {

const char* const kOlderProtocolForWeb[] = {
    "Record",         "Alarm",         "NetAlarm",          "LossDetect",      "BlindDetect",       "StorageNotExist",
    "StorageFailure", "StorageLowSpace", "NetAbort",        "IPConflict",      "SnapInfo",          "Ptz",
    "WaterMark",      "FetchMoneyOverTime", "DeviceStatus", "HardDiskTank",    "RaidGroup",         "StoragePoolGroup",
    "StoragePositionGroup", "VideoInDevGroup", "IpsServer",  "SpotMatrix",      "DspEncodeCap",      "SystemAttr",
    "HolidaySchedule", "HealthMail",   "SplitTour",         "HDMIMatrix",      "DevRecordGroup",    "IntelliMoveDetect",
};

// Names printed into request texts: nothing that could break them.
bool usableWebName(const char* name)
{
    const size_t length = strlen(name);
    if (length == 0 || length > 128) return false;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '"' || c == '\\' || c < 0x20) return false;
    }
    return true;
}

} // namespace

int CDevNewConfig::IsF6ConfigForWeb(long login, const char* name)
{
    if (!name) return 1;
    const DeviceAbility ability(login);
    if (ability.word(53) != 0 && MatrixFunMdl().IsConfigMember(login, name, 0)) return 1;
    // Three configurations moved to the JSON protocol on devices that say so.
    if (strcmp(name, "Encode") == 0) return ability.word(46) & (1u << 2) ? 1 : 0;
    if (strcmp(name, "MotionDetect") == 0) return ability.word(30) & (1u << 3) ? 1 : 0;
    if (strcmp(name, "NAS") == 0) return ability.word(30) & (1u << 1) ? 1 : 0;
    for (const char* older : kOlderProtocolForWeb)
        if (strcmp(older, name) == 0) return 0;
    return 1;
}

int CDevNewConfig::GetDevConfigForWeb(long login, char* name, int channel, char* reply, unsigned int replySize,
                                      int* error, int waitTime)
{
    if (!login || !name || !reply) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!usableWebName(name)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int status = 0;
    if (!IsF6ConfigForWeb(login, name)) {
        int length = 0, restart = 0;
        const int result = F5Read(login, name, channel, reply, replySize, &length, &status, &restart, waitTime);
        if (error) *error = status;
        return result < 0 ? result : 0;
    }
    DuzADE::Json::Value root;
    root["method"] = "configManager.getConfig";
    root["params"]["name"] = name;
    if (channel >= 0 && IsConfigWithChannel(name)) root["params"]["channel"] = channel;
    if (const unsigned int object = InstanceFor(login, name, channel, waitTime)) root["object"] = object;
    const int result = Exchange(login, root, reply, static_cast<int>(replySize), &status, waitTime);
    // Event handlers are edited with the device's channel and output counts.
    if (replySize > 0 && strstr(reply, "EventHandler")) {
        DuzADE::Json::Value answer;
        if (DuzADE::Json::ReadText(reply, strnlen(reply, replySize), answer) &&
            !answer["params"]["table"]["EventHandler"].isNull()) {
            auto* device = reinterpret_cast<afk_device_s*>(login);
            DuzADE::Json::Value& handler = answer["params"]["table"]["EventHandler"];
            handler["SDK_RecordChannel"] = device->channelcount(device);
            handler["SDK_AlarmOutChannel"] = device->alarmoutputcount(device);
            const std::string text = DuzADE::Json::WriteFastText(answer);
            const size_t length = std::min<size_t>(text.size(), replySize - 1);
            memset(reply, 0, replySize);
            memcpy(reply, text.data(), length);
        }
    }
    if (error) *error = status;
    return result;
}

int CDevNewConfig::SetDevConfigForWeb(long login, char* name, int channel, char* text, unsigned int textSize,
                                      int* error, int* restart, int waitTime)
{
    if (!login || !name || !text) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!usableWebName(name)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsF6ConfigForWeb(login, name))
        return WriteOlderProtocol(login, name, channel, text, textSize, error, restart, waitTime,
                                  static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const unsigned int sequence = NextSequence();
    // The caller's table goes in as its text, bounded by the stated size.
    const std::string table(text, strnlen(text, textSize));
    std::unique_ptr<char[]> request = FastSetText(login, name, channel, table, sequence * 256 + 20, waitTime);
    if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    char reply[1024] = {};
    int length = 0, status = 0, second = 0;
    // The channel puts sequence * 256 + 20 into the packet: the bare
    // sequence keeps it equal to the request's own "id".
    const int result =
        SysConfigInfo_Json(login, request.get(), sequence, reply, sizeof reply, &length, &status, &second, waitTime, nullptr);
    if (error) *error = status;
    if (restart) *restart = second;
    return result;
}
