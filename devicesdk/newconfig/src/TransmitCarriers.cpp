// The carriers of one JSON-RPC configuration text: as JSON-RPC, translated
// into the older {"Request":...} protocol, answered by the legacy binary
// bridges, or sent unchanged (direct transmission).
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "RequestBody.h"
#include "configreq/ReqConfigProtocolFix.h"
#include "StandIns.h"
#include "Wipe.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "rpc/ParamConvert.h"
#include "qxdvr/dvrinterface.h"
#include "CheckedJson.h"
#include "rpc/PackedCopy.h"

namespace {

// {"id":id,"params":null,"result":ok} and a line feed, only when it fits
// with its terminator.
void writeLocalReply(char* reply, unsigned int replySize, unsigned int id, bool ok)
{
    DuzADE::Json::Value root;
    root["id"] = id;
    root["params"] = DuzADE::Json::Value();
    root["result"] = ok;
    const std::string text = DuzADE::Json::WriteFastText(root);
    if (text.size() < replySize) memcpy(reply, text.c_str(), text.size() + 1);
}

// The older protocol asks for some configurations under another name.
const char* olderProtocolName(const std::string& name)
{
    static const struct {
        const char* request;
        const char* older;
    } kMap[] = {{"RecordSource", "Record"},    {"VideoWidget", "Encode"},     {"VideoWaterMark", "WaterMark"},
                {"VideoColor", "Encode"},      {"RemoteStorageLimit", "NAS"}};
    for (const auto& m : kMap)
        if (strcasecmp(m.request, name.c_str()) == 0) return m.older;
    return name.c_str();
}

struct ConfigRequest {
    std::string method;
    std::string name;
    int channel = -1;
    unsigned int id = 0;
    DuzADE::Json::Value root;
};

// 0, static_cast<int>(CLIENT_ERR_INVALID_PARAM) for text that is not JSON, -1 without "method".
int readConfigRequest(const char* request, ConfigRequest& out)
{
    if (!DuzADE::Json::ReadText(request, strlen(request), out.root) || !out.root.isObject())
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!out.root["method"].isString()) return -1;
    out.method = CheckedJson::TextOr(out.root["method"]);
    const DuzADE::Json::Value& params = out.root["params"];
    if (params.isObject()) {
        if (params["name"].isString()) out.name = CheckedJson::TextOr(params["name"]);
        CheckedJson::ToWhole(params["channel"], out.channel);
    }
    CheckedJson::ToWhole(out.root["id"], out.id);
    return 0;
}

// The older protocol refuses names it would print into broken JSON.
bool printableName(const std::string& name)
{
    for (unsigned char c : name)
        if (c == '"' || c == '\\' || c < 0x20) return false;
    return true;
}

} // namespace

void InterfaceParamConvert(const tagNET_TRANSMIT_EXT_INFO* src, tagNET_TRANSMIT_EXT_INFO* dst)
{
    using T = tagNET_TRANSMIT_EXT_INFO;
    PackedCopy(src, dst, &T::pInBinBuffer, &T::dwInBinBufferSize, &T::dwOutJsonLen, &T::dwOutBinLen);
}

int CDevNewConfig::TransmitInfoByF6(long login, char* request, unsigned int, char* reply, unsigned int replySize,
                                    int waitTime, int* error, int* restart, tagNET_TRANSMIT_EXT_INFO* ext)
{
    if (!login || !request || !reply) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param, p1:%p, p2:%p,p3:%p",
                 reinterpret_cast<void*>(login), static_cast<void*>(request), static_cast<void*>(reply));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_TRANSMIT_EXT_INFO working{};
    working.dwSize = sizeof working;
    if (ext) InterfaceParamConvert(ext, &working);
    const unsigned int sequence = NextSequence();
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(request, strlen(request), root) || !root.isObject()) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "Parse json failed");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const std::string method = CheckedJson::StringOrBoolText(root["method"]);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    root["id"] = sequence * 256 + 20;
    root["session"] = session;
    std::string text = DuzADE::Json::WriteFastText(root);
    int replyLen = 0, status = 0, second = 0;
    const int result = SysConfigInfo_Json(login, &text[0], sequence, reply, static_cast<int>(replySize), &replyLen,
                                          &status, &second, waitTime, &working);
    wipe(text);
    if (ext) InterfaceParamConvert(&working, ext);
    auto store = [&] {
        if (error) *error = status;
        if (restart) *restart = second;
    };
    if (result >= 0) {
        store();
        return result;
    }
    if (replySize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000005), "No enough buffer to save json, inbuffer len:%d", 0);
        store();
        return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    }
    if (method == "configManager.setConfig") {
        DuzADE::Json::Value answer;
        if (!DuzADE::Json::ReadText(reply, strnlen(reply, replySize), answer)) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "Parse json failed");
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        int reboot = 0;
        if (answer.isObject() && answer["params"].isObject())
            ParseSetConfigOptions(answer["params"]["options"], &status, &reboot, nullptr);
        if (error) *error = status;
        if (restart) *restart = reboot;
        return result;
    }
    store();
    return result;
}

namespace {

PROTOCOL_FIX_INFO olderTextFix(const char* name, int channel)
{
    PROTOCOL_FIX_INFO info{};
    info.nType = CReqConfigProtocolFix::kF5;
    info.szCommand = name;
    info.nChannelID = channel;
    return info;
}

// The older protocol's text (inside its buffer of `textSize` bytes) as a
// getConfig reply text in `out`.
int olderTextToJson(const char* name, int channel, char* text, unsigned int textSize, char* out, unsigned int outSize)
{
    PROTOCOL_FIX_INFO info = olderTextFix(name, channel);
    info.lpInBuffer = text;
    info.dwInBufferSize = static_cast<int>(textSize);
    CReqConfigProtocolFix fix;
    fix.SetRequestInfo(info);
    int length = 0;
    const char* converted = fix.Serialize(length);
    if (!converted || static_cast<unsigned int>(length) >= outSize)
        return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    memcpy(out, converted, static_cast<size_t>(length) + 1);
    return 0;
}

// Merges a table into the device's current text of the older protocol;
// true only when the adapter took it (1).
bool mergeIntoOlderText(const char* name, int channel, const std::string& table, char* current,
                        unsigned int currentSize)
{
    PROTOCOL_FIX_INFO info = olderTextFix(name, channel);
    info.lpOutBuffer = current;
    info.dwOutBufferSize = static_cast<int>(currentSize);
    CReqConfigProtocolFix fix;
    fix.SetRequestInfo(info);
    return fix.Deserialize(table.c_str(), static_cast<int>(table.size())) == 1;
}

} // namespace

int CDevNewConfig::F5Read(long login, const char* name, int channel, char* reply, unsigned int replySize,
                          int* replyLen, int* status, int* restart, int waitTime)
{
    char request[2048] = {};
    snprintf(request, sizeof request, "{\"Request\":{\"Channel\":%d,\"Name\":\"%s\",\"OperateType\":\"GetConfig\"}}",
             channel + 1, name);
    return SysConfigInfo_New(login, 0, request, reply, static_cast<int>(replySize), replyLen, status, restart,
                             waitTime);
}

int CDevNewConfig::TransmitInfoByF5(long login, char* request, unsigned int requestSize, char* reply,
                                    unsigned int replySize, int waitTime, int* error, int* restart)
{
    if (!login || !request || !reply) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    ConfigRequest req;
    const int read = readConfigRequest(request, req);
    if (read != 0) return read;
    const std::string older = olderProtocolName(req.name);
    if (!IsF5Config(older.c_str())) return TransmitInfoByBinary(login, request, requestSize, reply, replySize, waitTime);
    if (!printableName(older) || older.size() > 256) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int replyLen = 0, status = 0, second = 0;

    if (req.method == "configManager.getConfig") {
        int result = F5Read(login, older.c_str(), req.channel, reply, replySize, &replyLen, &status, &second, waitTime);
        if (result >= 0 && replyLen > 0) {
            std::unique_ptr<char[]> converted(new (std::nothrow) char[replySize]());
            if (!converted) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
            const int fixed =
                olderTextToJson(req.name.c_str(), req.channel, reply, replySize, converted.get(), replySize);
            if (fixed < 0) return fixed;
            const size_t length = strnlen(converted.get(), replySize);
            if (length >= replySize) {
                NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000005),
                         "No enough buffer to save json, inbuffer len:%d", replySize);
                return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
            }
            memset(reply, 0, replySize);
            memcpy(reply, converted.get(), length);
            if (error) *error = status;
            if (restart) *restart = second;
        }
        if (result == static_cast<int>(CLIENT_ERR_BAD_REPLY)) writeLocalReply(reply, replySize, req.id, false);
        if (result >= 0 && strcasecmp(req.name.c_str(), "RemoteStorageLimit") == 0) {
            unsigned char record[256] = {};
            if (StandInLegacyConfig98(login, false, req.channel, record, sizeof record, waitTime) == 1) {
                DuzADE::Json::Value answer;
                if (DuzADE::Json::ReadText(reply, strnlen(reply, replySize), answer) &&
                    answer["params"]["table"].isArray() && !answer["params"]["table"][0u]["Interval"].isNull()) {
                    int32_t interval = 0;
                    memcpy(&interval, record, sizeof interval);
                    answer["params"]["table"][0u]["Interval"] = interval;
                    const std::string text = DuzADE::Json::WriteFastText(answer);
                    if (text.size() < replySize) {
                        memcpy(reply, text.c_str(), text.size() + 1);
                    } else {
                        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000005),
                                 "No enough buffer to save json, inbuffer len:%d", replySize);
                        result = static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
                    }
                }
            }
        }
        if (result >= 0 && strcasecmp(req.name.c_str(), "Record") == 0)
            AppendOneHolidayCfg(login, req.channel, reply, replySize, waitTime);
        return result;
    }

    if (req.method == "configManager.setConfig") {
        const unsigned int currentSize = 512 * 1024;
        std::unique_ptr<char[]> current(new (std::nothrow) char[currentSize]());
        if (!current) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        int result = F5Read(login, older.c_str(), req.channel, current.get(), currentSize, &replyLen, &status,
                            &second, waitTime);
        if (result < 0 || replyLen <= 0) return result;
        const std::string table = DuzADE::Json::WriteFastText(req.root["params"]["table"]);
        // A table the current text cannot take is not written back.
        if (!mergeIntoOlderText(req.name.c_str(), req.channel, table, current.get(), currentSize))
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        const size_t mergedLength = strnlen(current.get(), currentSize);
        const size_t writeSize = 512 * 1024 + 256;
        std::unique_ptr<char[]> write(new (std::nothrow) char[writeSize]());
        if (!write) return -1;
        int at = snprintf(write.get(), writeSize, "{\"Request\":{\"Channel\":%d,\"Name\":\"%s\",\"OperateType\":\"SetConfig\"}",
                          req.channel + 1, older.c_str());
        appendRequestBody(write.get() + at, writeSize - static_cast<size_t>(at), current.get(), mergedLength);
        char answer[1024] = {};
        result = SysConfigInfo_New(login, 0, write.get(), answer, sizeof answer, &replyLen, &status, &second, waitTime);
        if (result >= 0) {
            writeLocalReply(reply, replySize, req.id, true);
            if (error) *error = status;
            if (restart) *restart = second;
            result = 0;
        } else if (result == static_cast<int>(CLIENT_ERR_BAD_REPLY)) {
            writeLocalReply(reply, replySize, req.id, false);
        }
        if (result >= 0 && strcasecmp(req.name.c_str(), "RemoteStorageLimit") == 0) {
            unsigned char record[256] = {};
            const int got = StandInLegacyConfig98(login, false, -1, record, sizeof record, waitTime);
            // A failed legacy step is reported as the failure it is.
            if (got != 1) return got < 0 ? got : static_cast<int>(CLIENT_ERR_BAD_REPLY);
            const int32_t interval = req.root["params"]["table"][0u]["Interval"].isInt()
                                         ? CheckedJson::IntOr(req.root["params"]["table"][0u]["Interval"])
                                         : 0;
            memcpy(record, &interval, sizeof interval);
            const int put = StandInLegacyConfig98(login, true, -1, record, sizeof record, waitTime);
            if (put != 1) return put < 0 ? put : static_cast<int>(CLIENT_ERR_BAD_REPLY);
            result = 1;
        }
        if (result >= 0 && strcasecmp(req.name.c_str(), "Record") == 0)
            SetOneHolidayCfg(login, req.channel, request, waitTime);
        return result;
    }
    return -1;
}

int CDevNewConfig::TransmitInfoByBinary(long login, char* request, unsigned int, char* reply, unsigned int replySize,
                                        int waitTime)
{
    if (!login || !request || !reply) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    ConfigRequest req;
    const int read = readConfigRequest(request, req);
    if (read != 0) return read;
    if (req.name.size() >= 64) req.name.resize(63);
    if (req.method == "configManager.getConfig") {
        const int result = StandInBinaryGet(login, req.name.c_str(), req.channel, reply, replySize, waitTime);
        if (result != 0) return result;
        writeLocalReply(reply, replySize, req.id, false);
        return static_cast<int>(m_pManager->GetLastError());
    }
    if (req.method == "configManager.setConfig") {
        const std::string table = DuzADE::Json::WriteFastText(req.root["params"]["table"]);
        const int result = StandInBinarySet(login, req.name.c_str(), req.channel, table.c_str(),
                                            static_cast<unsigned int>(table.size()), waitTime);
        writeLocalReply(reply, replySize, req.id, result > 0);
        return result != 0 ? result : static_cast<int>(m_pManager->GetLastError());
    }
    return -1;
}

int CDevNewConfig::TransmitInfoByDA(long login, const tagNET_IN_TRANSMIT_DIRECTLY* in,
                                    tagNET_OUT_TRANSMIT_DIRECTLY* out, int waitTime)
{
    using In = tagNET_IN_TRANSMIT_DIRECTLY;
    using Out = tagNET_OUT_TRANSMIT_DIRECTLY;
    // Both texts and their sizes are needed: records whose sizes do not hold
    // them are refused before any is read.
    if (!login || !SizeCovers(in, &In::szInBuffer, &In::dwInBufferSize) ||
        !SizeCovers(out, &Out::szOutBuffer, &Out::dwOutBufferSize))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!in->szInBuffer || in->dwInBufferSize == 0 || !out->szOutBuffer || out->dwOutBufferSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_TRANSMIT_DIRECTLY input{};
    input.dwSize = sizeof input;
    tagNET_OUT_TRANSMIT_DIRECTLY output{};
    output.dwSize = sizeof output;
    // The binary part is taken only where the input's size holds it whole.
    PackedCopy(in, &input, &In::szInBuffer, &In::dwInBufferSize, &In::nReserved1, &In::pInBinBuffer,
               &In::dwInBinBufferSize);
    if (!_ParamConvert(*out, output)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The caller states the text's size: nothing beyond it is read, whether
    // or not a terminator comes first.
    const std::string text(input.szInBuffer, strnlen(input.szInBuffer, input.dwInBufferSize));
    unsigned int replyLen = 0;
    int status = 0, second = 0;
    return SysConfigInfo_Directly(login, text.c_str(), NextSequence(), output.szOutBuffer, output.dwOutBufferSize,
                                  &replyLen, &status, &second, waitTime, input.pInBinBuffer, input.dwInBinBufferSize);
}
