// Web transmit: a whole JSON-RPC text from a caller, carried by whichever
// protocol the device speaks, with fallbacks from one carrier to the next.
#include <algorithm>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"
#include "manager/Manager.h"
#include "newconfig/DeviceAbility.h"
#include "qxdvr/ParseErrorCode.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"
#include "CheckedJson.h"

namespace {

bool olderProtocolFallback(long login, const std::string& name)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const DeviceAbility ability(login);
    return (device->channelcount(device) > 16 || ability.olderTextProtocol()) &&
           CDevNewConfig::IsF5Config(name.c_str());
}

// 0 with the request parsed; the failure otherwise (`noMethod` for a
// request without "method").
int checkWebRequest(long login, const char* request, size_t length, const char* reply, int noMethod,
                    DuzADE::Json::Value& root)
{
    if (!login || !request || !reply) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param, p1:%p, p2:%p,p3:%p",
                 reinterpret_cast<void*>(login), static_cast<const void*>(request), static_cast<const void*>(reply));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!DuzADE::Json::ReadText(request, length, root) || !root.isObject()) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "Parse json failed");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!root["method"].isString()) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000300c), "Invalid json, no method");
        return noMethod;
    }
    return 0;
}

void logUseBinary() { NCFG_LOG(LOG_LEVEL_INFO, static_cast<int>(0x90003003), "TransmitInfoForWeb use B2."); }

} // namespace

int CDevNewConfig::ParseSetConfigOptions(const DuzADE::Json::Value& options, int* error, int* reboot, int* restart)
{
    static const char* const arError[] = {"WriteFileError", "CapsNotSupport", "ValidateFailed", "PartSuccessed",
                                          "DisConnect"};
    if (!options.isArray() || options.empty()) return 0;
    for (int* out : {error, reboot, restart})
        if (out) *out = 0;
    for (const ::Json::Value& option : options) {
        const std::string word = CheckedJson::TextOr(option);
        if (word == "NeedRestart" && restart) *restart = 1;
        if (word == "NeedReboot" && reboot) *reboot = 1;
        for (int i = 0; i < 5; ++i)
            if (word == arError[i] && error) *error = 10 + i;
    }
    return 1;
}

int CDevNewConfig::TransmitInfoForWeb(long login, char* request, unsigned int requestSize, char* reply,
                                      unsigned int replySize, int waitTime, int* error, int* restart,
                                      tagNET_TRANSMIT_EXT_INFO* ext)
{
    // The caller's text is read only within the length it gave; the carriers
    // get a terminated copy of it.
    std::string text(request ? request : "", request ? strnlen(request, requestSize) : 0);
    DuzADE::Json::Value root;
    const int checked = checkWebRequest(login, request, text.size(), reply, -1, root);
    if (checked != 0) return checked;
    if (replySize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000005), "No enough buffer to save json, inbuffer len:%d", 0);
        return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    }
    request = &text[0];
    requestSize = std::min<unsigned int>(requestSize, static_cast<unsigned int>(text.size() + 1));
    const std::string method = CheckedJson::TextOr(root["method"]);
    auto byBinary = [&] { return TransmitInfoByBinary(login, request, requestSize, reply, replySize, waitTime); };
    auto byF5 = [&] {
        const int result = TransmitInfoByF5(login, request, requestSize, reply, replySize, waitTime, error, restart);
        if (result >= 0) return result;
        logUseBinary();
        if (result == static_cast<int>(CLIENT_ERR_TIMEOUT)) return byBinary();
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90002001), "Net error, may timeout");
        return result;
    };

    if (method == "configManager.getConfig" || method == "configManager.setConfig") {
        const DuzADE::Json::Value& params = root["params"];
        const std::string name =
            CheckedJson::StringOrBoolText(params["name"]);
        const int protocol = QuerySupportProtocol(login, 0, waitTime, method.c_str(), name.c_str());
        if (protocol == 0) {
            logUseBinary();
            return byBinary();
        }
        if (protocol == 1) {
            NCFG_LOG(LOG_LEVEL_INFO, static_cast<int>(0x90003003), "TransmitInfoForWeb use F5.");
            return byF5();
        }
        if (protocol != 2) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90004005), "Unknown prototype:%d", protocol);
            return -1;
        }
        const int result =
            TransmitInfoByF6(login, request, requestSize, reply, replySize, waitTime, error, restart, nullptr);
        if (result == static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL)) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000005), "No enough buffer to save json, inbuffer len:%d",
                     replySize);
            return result;
        }
        if (result < 0) {
            if (DeviceAbility(login).framework()) {
                NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90040004),
                         "Device config json err, but this device support framework!");
                return result;
            }
            return olderProtocolFallback(login, name) ? byF5() : byBinary();
        }
        DuzADE::Json::Value answer;
        if (!DuzADE::Json::ReadText(reply, strnlen(reply, replySize), answer) || !answer.isObject()) return result;
        if (method == "configManager.setConfig" && answer["params"].isObject())
            ParseSetConfigOptions(answer["params"]["options"], error, restart, nullptr);
        if (answer["result"].isBool() && CheckedJson::BoolOr(answer["result"])) return result;
        if (DeviceAbility(login).framework())
            return ParseErrorCode(answer) == CLIENT_ERR_REFUSED ? static_cast<int>(CLIENT_ERR_REFUSED)
                                                                : static_cast<int>(CLIENT_ERR_BAD_REPLY);
        if (olderProtocolFallback(login, name)) return byF5();
        logUseBinary();
        return byBinary();
    }

    if (method == "log.startFind" || method == "log.doFind" || method == "log.stopFind") {
        auto byLog = [&] {
            return m_pManager->ModuleHooks().QueryLogByBinary(*m_pManager, login, request, requestSize, reply, replySize,
                                                              waitTime);
        };
        if (QuerySupportProtocol(login, 2, 2000, method.c_str(), nullptr) != 2) return byLog();
        const int result =
            TransmitInfoByF6(login, request, requestSize, reply, replySize, waitTime, nullptr, nullptr, nullptr);
        if (result == static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL)) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000005), "No enough buffer to save json, inbuffer len:%d",
                     replySize);
            return result;
        }
        if (result < 0) return byLog();
        DuzADE::Json::Value answer;
        if (DuzADE::Json::ReadText(reply, strnlen(reply, replySize), answer) && answer.isObject() &&
            !(answer["result"].isBool() && CheckedJson::BoolOr(answer["result"]))) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003008), "Json result false");
            return byLog();
        }
        return result;
    }

    const int protocol = QuerySupportProtocol(login, 31, 2000, method.c_str(), nullptr);
    if (protocol == 2)
        return TransmitInfoByF6(login, request, requestSize, reply, replySize, waitTime, nullptr, nullptr, ext);
    NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003003), "Not support f6, %d", protocol);
    return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int CDevNewConfig::PureTransmitInfoForWeb(long login, char* request, unsigned int requestSize, char* reply,
                                          unsigned int replySize, int waitTime, int* error, int* restart,
                                          tagNET_TRANSMIT_EXT_INFO* ext)
{
    DuzADE::Json::Value root;
    const int checked = checkWebRequest(login, request, request ? strlen(request) : 0, reply,
                                        static_cast<int>(CLIENT_ERR_INVALID_PARAM), root);
    if (checked != 0) return checked;
    return TransmitInfoByF6(login, request, requestSize, reply, replySize, waitTime, error, restart, ext);
}

int CDevNewConfig::TransmitInfoForWebEx(long login, tagNET_IN_TRANSMIT_INFO* in, tagNET_OUT_TRANSMIT_INFO* out,
                                        int waitTime)
{
    if (!in || !out) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Parameter is null, pInParam = %p, pOutParam = %p",
                 static_cast<void*>(in), static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_IN_TRANSMIT_INFO input{};
    input.dwSize = sizeof input;
    tagNET_OUT_TRANSMIT_INFO output{};
    output.dwSize = sizeof output;
    if (!_ParamConvert(*in, input) || !_ParamConvert(*out, output)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_TRANSMIT_EXT_INFO ext{};
    ext.dwSize = sizeof ext;
    ext.pInBinBuffer = input.pInBinBuffer;
    ext.dwInBinBufferSize = input.dwInBinBufferSize;
    int result;
    if (input.emType == 1)
        result = PureTransmitInfoForWeb(login, input.szInJsonBuffer, input.dwInJsonBufferSize, output.szOutBuffer,
                                        output.dwOutBufferSize, waitTime, nullptr, nullptr, &ext);
    else if (input.emType == 0)
        result = TransmitInfoForWeb(login, input.szInJsonBuffer, input.dwInJsonBufferSize, output.szOutBuffer,
                                    output.dwOutBufferSize, waitTime, nullptr, nullptr, &ext);
    else
        return -1;
    if (result >= 0) {
        output.dwOutJsonLen = ext.dwOutJsonLen;
        output.dwOutBinLen = ext.dwOutBinLen;
        _ParamConvert(output, *out);
    }
    return result;
}
