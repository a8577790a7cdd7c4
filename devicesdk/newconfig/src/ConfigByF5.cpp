// The text protocol's typed configurations, channel by channel: the video
// colour lives in each channel's "Encode" text (E."VideoColor", E being
// "Encode" or its first element), read and written back whole; the encode
// and channel-title types go through the encode converters of that text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ElementCopy.h"
#include "JsonValueRules.h"
#include "JsonWorkerSteps.h"
#include "NewConfigLog.h"
#include "TableRequest.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "qxdvr/dvrinterface.h"

using DuzADE::Json::Value;

namespace {

const unsigned int kTextBuffer = 4096;

bool isEncodeType(uint32_t type)
{
    return type == NET_EM_CFG_OSD_CHANNEL_TITLE || type == NET_EM_CFG_ENCODE_VIDEO ||
           type == NET_EM_CFG_ENCODE_VIDEO_PACK || type == NET_EM_CFG_ENCODE_AUDIO_COMPRESSION ||
           type == NET_EM_CFG_ENCODE_SNAP;
}

// The object holding "VideoColor", or null.
const Value* colourEncodeOf(const Value& root)
{
    const Value& encode = root["Encode"];
    const Value& e = encode.isArray() ? encode[0u] : encode;
    return e.isObject() ? &e : nullptr;
}

void readColour(const Value& root, char* element)
{
    const Value* e = colourEncodeOf(root);
    const Value& v = e ? (*e)["VideoColor"] : Value::null;
    tagNET_VIDEOIN_COLOR_INFO local{sizeof local, 0, CheckedJson::IntOr(v["Brightness"]),
                                    CheckedJson::IntOr(v["Contrast"]), CheckedJson::IntOr(v["Saturation"]), 0};
    elementcopy::toCaller(local, element);
}

void writeColour(Value& root, const char* element)
{
    if (!colourEncodeOf(root)) return;
    Value& encode = root["Encode"];
    Value& v = (encode.isArray() ? encode[0u] : encode)["VideoColor"];
    const auto local = elementcopy::fromCaller<tagNET_VIDEOIN_COLOR_INFO>(element);
    v["Brightness"] = local.nBrightness;
    v["Contrast"] = local.nContrast;
    v["Saturation"] = local.nSaturation;
}

} // namespace

int CDevNewConfig::ConfigJsonInfoByF5(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                      void* array, const unsigned int& count, const unsigned int& direction,
                                      const int& waitTime, int* restart)
{
    const int known = checkLoginAndChannel(m_pManager, login, channel, false);
    if (known < 0) return known;
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!array || channel < -1) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input pStruct=%p, nChannel=%d is invalid", array,
                 channel);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    std::unique_ptr<char[]> buffer = jsonworker::textBuffer(kTextBuffer);
    if (!buffer) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const unsigned int expected = channel == -1 ? static_cast<unsigned int>(channels > 0 ? channels : 0) : 1u;
    if (!jsonworker::countFits(channel, channels, count, expected)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const bool colour = type == NET_EM_CFG_VIDEOIN_COLOR;
    char* element = static_cast<char*>(array);
    int result = 0;
    for (int c = channel == -1 ? 0 : channel; c < (channel == -1 ? channels : channel + 1); ++c) {
        if (!colour) {
            // The encode converters read and write the same text themselves.
            if (!isEncodeType(type)) {
                NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
                         direction ? "emCfgOpType %d is invalid for Set" : "emCfgOpType %d is invalid for Get",
                         static_cast<int>(type));
                return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
            }
            result = ConfigEncodeByChannel(login, c, buffer.get(), static_cast<int>(kTextBuffer), type, direction,
                                           element, waitTime, restart);
            if (result < 0) return result;
            element += elementcopy::sizeOf(element);
            continue;
        }
        memset(buffer.get(), 0, kTextBuffer);
        unsigned int replyLen = 0;
        result = GetEncodeByChannel(login, c, buffer.get(), kTextBuffer, &replyLen, waitTime);
        if (result < 0) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call GetEncodeByChannel failed!");
            return result;
        }
        Value root;
        // A channel whose text does not parse is skipped; its structure stays.
        if (DuzADE::Json::ReadText(buffer.get(), strnlen(buffer.get(), kTextBuffer), root)) {
            if (root.isNull()) {
                NCFG_LOG(LOG_LEVEL_INFO, 0, "No OSD config!");
                return 0;
            }
            if (!direction) {
                if (root.isObject()) readColour(root, element);
            } else {
                if (root.isObject()) writeColour(root, element);
                if (!jsonworker::putText(root, buffer.get(), kTextBuffer))
                    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
                result = SetEncodeByChannel(login, c, buffer.get(), kTextBuffer, &replyLen, waitTime, restart);
                if (result < 0) {
                    NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call SetEncodeByChannel failed!");
                    return result;
                }
            }
        }
        element += elementcopy::sizeOf(element);
    }
    return result;
}
