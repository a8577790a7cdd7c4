// Reading and writing a configuration by its name: a "configManager" request
// handed to the web transmit, or the older {"Request":...} text for the names
// that exist only there, or one fast JSON-RPC write for one device type.
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "Platform/CallDeadline.h"
#include "codec/ParsPackInfo.h"
#include "RequestBody.h"
#include "Wipe.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/JsonValueTables.h"
#include "CheckedJson.h"

namespace {

// Names are printed into request texts: only those that cannot break the
// text, and that fit the fixed request buffers, are sent. The older
// protocol's head leaves 128 characters for the name.
const size_t kMaxOlderName = 128;
const size_t kMaxJsonName = 1024;

bool usableName(const char* name, size_t maxLength)
{
    const size_t length = strlen(name);
    if (length == 0 || length > maxLength) return false;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '"' || c == '\\' || c < 0x20) return false;
    }
    return true;
}

bool wrapsForAllChannels(const char* name)
{
    static const char* const kNames[] = {"VideoWidget", "AudioDetect", "RainBrushMode", "AccessWorkMode", "VideoIn"};
    for (const char* n : kNames)
        if (strcmp(n, name) == 0) return true;
    return false;
}

DuzADE::Json::Value oneElementArray(const DuzADE::Json::Value& element)
{
    DuzADE::Json::Value array(::Json::arrayValue);
    array.append(element);
    return array;
}

// "MonitorWall" is an array for all channels and one element for one.
void shapeMonitorWall(int channel, DuzADE::Json::Value& table)
{
    if (channel < 0 && !table.isArray()) table = oneElementArray(table);
    else if (channel >= 0 && table.isArray() && !table.empty()) table = DuzADE::Json::Value(table[0u]);
}

} // namespace

unsigned int CDevNewConfig::InstanceFor(long login, const char* name, int channel, int waitTime)
{
    char factory[260] = {};
    if (!ParseInstanceStr(name, factory)) return 0;
    return GetInstance(login, factory, channel, waitTime);
}

int CDevNewConfig::GetDevConfig(long login, char* name, int channel, char* reply, unsigned int replySize, int* error,
                                int waitTime)
{
    if (!login || !name || !reply) return ncfg::kBadParam;
    if (!usableName(name, IsF6Config(login, name) ? kMaxJsonName : kMaxOlderName)) return ncfg::kBadParam;
    const CCallDeadline whole(waitTime);
    if (IsF6Config(login, name)) {
        DuzADE::Json::Value root;
        root["method"] = "configManager.getConfig";
        root["params"]["name"] = name;
        if (channel >= 0 && IsConfigWithChannel(name)) root["params"]["channel"] = channel;
        if (const unsigned int object = InstanceFor(login, name, channel, waitTime)) root["object"] = object;
        char request[2048] = {};
        const std::string text = DuzADE::Json::WriteFastText(root);
        memcpy(request, text.c_str(), std::min(text.size(), sizeof request - 1));
        int localError = 0;
        const int result =
            TransmitInfoForWeb(login, request, sizeof request, reply, replySize, waitTime, &localError, nullptr, nullptr);
        if (error) *error = localError;
        return result;
    }
    char request[2048] = {};
    snprintf(request, sizeof request, "{\"Request\":{\"Channel\":%d,\"Name\":\"%s\",\"OperateType\":\"GetConfig\"}}",
             channel + 1, name);
    int replyLen = 0, status = 0, second = 0;
    const int result = SysConfigInfo_New(login, 0, request, reply, static_cast<int>(replySize), &replyLen, &status,
                                         &second, waitTime);
    if (error) *error = status;
    return result < 0 || replyLen <= 0 ? result : 0;
}

int CDevNewConfig::SetDevConfig(long login, char* name, int channel, char* text, unsigned int textSize, int* error,
                                int* restart, int waitTime)
{
    if (!login || !name || !text) return ncfg::kBadParam;
    if (!usableName(name, IsF6Config(login, name) ? kMaxJsonName : kMaxOlderName)) return ncfg::kBadParam;
    const CCallDeadline whole(waitTime);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (IsF6Config(login, name)) {
        if (device->type(device) == 41)
            return SetDevConfig_FastF6(login, name, channel, text, textSize, error, restart, waitTime);
        char reply[1024] = {};
        DuzADE::Json::Value table;
        if (!DuzADE::Json::ReadText(text, strnlen(text, textSize), table)) return ncfg::kBadParam;
        DuzADE::Json::Value root;
        root["method"] = "configManager.setConfig";
        root["params"]["name"] = name;
        ParsPack_mapped entry{};
        if (ParsPackInfo::get().find(name, entry)) {
            if (entry.bPerChannel) {
                if (channel >= 0) root["params"]["channel"] = channel;
                else if (Json_dimension(4)(table) == entry.nChannelDimension) table = oneElementArray(table);
            }
        } else if (IsConfigWithChannel(name)) {
            if (channel >= 0) root["params"]["channel"] = channel;
            else if (wrapsForAllChannels(name) && !table.isArray()) table = oneElementArray(table);
        }
        if (strcasecmp(name, "MonitorWall") == 0) shapeMonitorWall(channel, table);
        if (strcmp(name, "ptz.getCurrentProtocolCaps") == 0) root["params"] = table;
        else root["params"]["table"] = table;
        if (const unsigned int object = InstanceFor(login, name, channel, waitTime)) root["object"] = object;
        std::string request = DuzADE::Json::WriteFastText(root);
        int localError = 0, localRestart = 0;
        const int result = TransmitInfoForWeb(login, &request[0], static_cast<unsigned int>(request.size()), reply,
                                              sizeof reply, waitTime, &localError, &localRestart, nullptr);
        if (error) *error = localError;
        if (restart) *restart = localRestart;
        // Tables such as the push receiver's carry credentials.
        wipe(request);
        return result;
    }
    return WriteOlderProtocol(login, name, channel, text, textSize, error, restart, waitTime, -1);
}

int CDevNewConfig::WriteOlderProtocol(long login, const char* name, int channel, const char* text,
                                      unsigned int textSize, int* error, int* restart, int waitTime, int noMemory)
{
    char reply[1024] = {};
    const size_t bodyLength = strnlen(text, textSize);
    const size_t requestSize = static_cast<size_t>(textSize) + 256;
    std::unique_ptr<char[]> request(new (std::nothrow) char[requestSize]());
    if (!request) return noMemory;
    int at = snprintf(request.get(), requestSize, "{\"Request\":{\"Channel\":%d,\"Name\":\"%s\",\"OperateType\":\"SetConfig\"}",
                      channel + 1, name);
    // The caller's object follows the head without its opening brace, so
    // its closing brace closes the request.
    appendRequestBody(request.get() + at, requestSize - static_cast<size_t>(at), text, bodyLength);
    int replyLen = 0, status = 0, second = 0;
    const int result = SysConfigInfo_New(login, 0, request.get(), reply, sizeof reply, &replyLen, &status, &second,
                                         waitTime);
    if (error) *error = status;
    if (restart) *restart = second;
    return result;
}

std::unique_ptr<char[]> CDevNewConfig::FastSetText(long login, const char* name, int channel, const std::string& table,
                                                  unsigned int id, int waitTime)
{
    char objectPart[128] = {}, channelPart[128] = {};
    if (channel >= 0 && IsConfigWithChannel(name)) snprintf(channelPart, sizeof channelPart, "\"channel\":%d,", channel);
    if (const unsigned int object = InstanceFor(login, name, channel, waitTime))
        snprintf(objectPart, sizeof objectPart, "\"object\": %u,", object);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const size_t size = table.size() + 256 + strlen(name) + sizeof objectPart + sizeof channelPart;
    std::unique_ptr<char[]> request(new (std::nothrow) char[size]());
    if (!request) return request;
    snprintf(request.get(), size,
             "{\"method\" : \"configManager.setConfig\", \"id\" : %u, \"session\" : %u, %s\"params\" : { %s \"name\" : "
             "\"%s\", \"table\" : %s",
             id, session, objectPart, channelPart, name, table.c_str());
    size_t length = strlen(request.get());
    if (length > 0 && request[length - 1] == '\n') request[--length] = '\0';
    snprintf(request.get() + length, size - length, " } }");
    return request;
}

int CDevNewConfig::SetDevConfig_FastF6(long login, char* name, int channel, char* text, unsigned int, int* error,
                                       int* restart, int waitTime)
{
    if (!login || !name || !text) return ncfg::kBadParam;
    if (!usableName(name, kMaxJsonName)) return ncfg::kBadParam;
    char reply[1024] = {};
    const unsigned int sequence = NextSequence();
    std::string table = text;
    if (strcasecmp(name, "MonitorWall") == 0) {
        DuzADE::Json::Value value;
        if (!DuzADE::Json::ReadText(text, strlen(text), value)) return ncfg::kBadParam;
        shapeMonitorWall(channel, value);
        table = DuzADE::Json::WriteFastText(value);
    }
    std::unique_ptr<char[]> request = FastSetText(login, name, channel, table, sequence * 256 + 20, waitTime);
    if (!request) return ncfg::kNoMemory;
    int replyLen = 0, localError = 0, localRestart = 0;
    const int result = SysConfigInfo_Json(login, request.get(), sequence, reply, sizeof reply, &replyLen, &localError,
                                          &localRestart, waitTime, nullptr);
    if (error) *error = localError;
    if (restart) *restart = localRestart;
    if (result < 0) return result;
    DuzADE::Json::Value answer;
    if (DuzADE::Json::ReadText(reply, strnlen(reply, sizeof reply), answer) && answer.isObject() &&
        answer["result"].isBool() && CheckedJson::BoolOr(answer["result"]))
        return 0;
    return ncfg::kRefused;
}
