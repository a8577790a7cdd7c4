// The encode workers of operate types 1100 to 1106: the JSON-RPC "Encode"
// table of one or all channels, and the older text protocol one channel at
// a time.
#include <cstring>
#include <memory>
#include <new>

#include "ConverterCopies.h"
#include "EncodeValueTables.h"
#include "JsonValueRules.h"
#include "NewConfigLog.h"
#include "TableRequest.h"
#include "TableWorkerFrame.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/EncodeOsdConverters.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

const uint64_t kLongestEncodeText = 8191;
const int kTextBufferSize = 4096;
const char kCountLog[] = "Error output count. nChannel = %d, devChnNum = %d, nCfgCnt=%d, expected count=%d";

using encodetables::formatEntry;
using encodetables::lookup;
using encodetables::textOf;

// One element through a working copy of the current version: `read` fills
// it from the entry, `write` lays it over the entry.
template <class T>
void throughCopy(Value& table, char* element, bool set, void (*read)(const Value&, T&), void (*write)(Value&, const T&))
{
    T* caller = reinterpret_cast<T*>(element);
    T local = convertcopy::current(caller);
    if (set) {
        write(table, local);
        return;
    }
    // The element's own format or snapshot type stays; the rest is read.
    T fresh = convertcopy::fresh<T>();
    memcpy(reinterpret_cast<char*>(&fresh) + 4, reinterpret_cast<const char*>(&local) + 4, 4);
    read(table, fresh);
    convertcopy::handBack(fresh, caller);
}

void readVideo(const Value& table, tagNET_ENCODE_VIDEO_INFO& info)
{
    if (const Value* entry = formatEntry(table, info.emFormatType))
        if (!entry->isNull()) ParseEncodeVideoInfo(*entry, info);
}
void writeVideo(Value& table, const tagNET_ENCODE_VIDEO_INFO& info)
{
    char name[16] = {};
    int index = 0;
    if (GetJFormat(table, name, &index, info.emFormatType)) PacketEncodeVideoInfo(table, name, index, info);
}

void readPack(const Value& table, tagNET_ENCODE_VIDEO_PACK_INFO& info)
{
    if (const Value* entry = formatEntry(table, info.emFormatType))
        info.emPackType = lookup((*entry)["Video"]["Pack"], encodetables::kVideoPack, 0);
}
void writePack(Value& table, const tagNET_ENCODE_VIDEO_PACK_INFO& info)
{
    if (Value* entry = formatEntry(table, info.emFormatType))
        (*entry)["Video"]["Pack"] = textOf(encodetables::kVideoPack, info.emPackType, 1);
}

void readSvc(const Value& table, tagNET_ENCODE_VIDEO_SVC_INFO& info)
{
    if (const Value* entry = formatEntry(table, info.emFormatType)) info.nSVCTLayer = CheckedJson::IntOr((*entry)["Video"]["SVCTLayer"]);
}
void writeSvc(Value& table, const tagNET_ENCODE_VIDEO_SVC_INFO& info)
{
    if (Value* entry = formatEntry(table, info.emFormatType)) (*entry)["Video"]["SVCTLayer"] = info.nSVCTLayer;
}

void readProfile(const Value& table, tagNET_ENCODE_VIDEO_PROFILE_INFO& info)
{
    if (const Value* entry = formatEntry(table, info.emFormatType))
        info.emProfile = lookup((*entry)["Video"]["Profile"], encodetables::kProfile, encodetables::kUnknownProfile);
}
void writeProfile(Value& table, const tagNET_ENCODE_VIDEO_PROFILE_INFO& info)
{
    if (Value* entry = formatEntry(table, info.emFormatType))
        (*entry)["Video"]["Profile"] = textOf(encodetables::kProfile, info.emProfile, 1);
}

void readAudioCompression(const Value& table, tagNET_ENCODE_AUDIO_COMPRESSION_INFO& info)
{
    if (const Value* entry = formatEntry(table, info.emFormatType)) {
        info.bAudioEnable = CheckedJson::BoolOr((*entry)["AudioEnable"]);
        info.emCompression = lookup((*entry)["Audio"]["Compression"], encodetables::kAudioCompression, 0);
    }
}
void writeAudioCompression(Value& table, const tagNET_ENCODE_AUDIO_COMPRESSION_INFO& info)
{
    if (Value* entry = formatEntry(table, info.emFormatType)) {
        jsonrules::writeBool((*entry)["AudioEnable"], info.bAudioEnable);
        (*entry)["Audio"]["Compression"] = textOf(encodetables::kAudioCompression, info.emCompression, 1);
    }
}

void readAudio(const Value& table, tagNET_ENCODE_AUDIO_INFO& info)
{
    if (const Value* entry = formatEntry(table, info.emFormatType)) {
        const Value& audio = (*entry)["Audio"];
        info.nDepth = CheckedJson::IntOr(audio["Depth"]);
        info.nFrequency = CheckedJson::IntOr(audio["Frequency"]);
        info.nMode = CheckedJson::IntOr(audio["Mode"]);
        info.nPacketPeriod = CheckedJson::IntOr(audio["PacketPeriod"]);
        info.emPack = CheckedJson::TextOr(audio["Pack"]) == "PS" ? 1 : 0;
    }
}
void writeAudio(Value& table, const tagNET_ENCODE_AUDIO_INFO& info)
{
    if (Value* entry = formatEntry(table, info.emFormatType)) {
        Value& audio = (*entry)["Audio"];
        audio["Depth"] = info.nDepth;
        audio["Frequency"] = info.nFrequency;
        audio["Mode"] = info.nMode;
        audio["PacketPeriod"] = info.nPacketPeriod;
        // Another pack code keeps the device's text.
        if (info.emPack == 0 || info.emPack == 1) audio["Pack"] = encodetables::kAudioPack[info.emPack];
    }
}

void readSnap(const Value& table, tagNET_ENCODE_SNAP_INFO& info)
{
    if (info.emSnapType == 0) return;
    const Value& entry = encodetables::snapEntry(table, info.emSnapType);
    info.bSnapEnable = CheckedJson::BoolOr(entry["SnapEnable"]);
    const Value& video = entry["Video"];
    encodetables::readSnapVideo(video, info);
    info.fFPS = CheckedJson::FloatOr(video["FPS"]);
}
void writeSnap(Value& table, const tagNET_ENCODE_SNAP_INFO& info)
{
    Value* entry = encodetables::existingSnapEntry(table, info.emSnapType);
    if (!entry) return;
    jsonrules::writeBool((*entry)["SnapEnable"], info.bSnapEnable);
    Value& video = (*entry)["Video"];
    encodetables::writeSnapVideo(video, info);
    video["FPS"] = convertcopy::finite(info.fFPS);
}

void convertEncode(int type, Value& table, char* element, bool set)
{
    switch (type) {
    case 1100: {
        // Format type 0 leaves a read's element as it was.
        if (!set && reinterpret_cast<const tagNET_ENCODE_VIDEO_INFO*>(element)->dwSize >= 8 &&
            reinterpret_cast<const tagNET_ENCODE_VIDEO_INFO*>(element)->emFormatType == 0)
            return;
        throughCopy<tagNET_ENCODE_VIDEO_INFO>(table, element, set, readVideo, writeVideo);
        return;
    }
    case 1101: throughCopy<tagNET_ENCODE_VIDEO_PACK_INFO>(table, element, set, readPack, writePack); return;
    case 1102: throughCopy<tagNET_ENCODE_VIDEO_SVC_INFO>(table, element, set, readSvc, writeSvc); return;
    case 1103: throughCopy<tagNET_ENCODE_VIDEO_PROFILE_INFO>(table, element, set, readProfile, writeProfile); return;
    case 1104: {
        // The format type follows the enable flag here: the copy keeps both.
        auto* caller = reinterpret_cast<tagNET_ENCODE_AUDIO_COMPRESSION_INFO*>(element);
        auto local = convertcopy::current(caller);
        if (set) {
            writeAudioCompression(table, local);
            return;
        }
        auto fresh = convertcopy::fresh<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>();
        fresh.emFormatType = local.emFormatType;
        readAudioCompression(table, fresh);
        convertcopy::handBack(fresh, caller);
        return;
    }
    case 1105: throughCopy<tagNET_ENCODE_AUDIO_INFO>(table, element, set, readAudio, writeAudio); return;
    case 1106: throughCopy<tagNET_ENCODE_SNAP_INFO>(table, element, set, readSnap, writeSnap); return;
    default: return;
    }
}

} // namespace

int CDevNewConfig::ConfigEncodeByF6(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                    void* array, const unsigned int& count, const unsigned int& direction,
                                    const int& waitTime, int* restart)
{
    const int operate = static_cast<int>(type);
    tableworker::Form form{&CDevNewConfig::GetConfig_Encode,
                           &CDevNewConfig::SetConfig_Encode,
                           "call GetConfig_Encode failed!",
                           kCountLog,
                           false,
                           "No encode config",
                           true,
                           kLongestEncodeText,
                           "call SetConfig_VideoWidget failed!",
                           [operate](bool) {
                               if (operate >= 1100 && operate <= 1106) return true;
                               NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "emCfgOpType=%d is invalid for get", operate);
                               return false;
                           },
                           [operate](Value& entry, char* element, bool set) { convertEncode(operate, entry, element, set); }};
    return tableworker::run(*this, m_pManager, form,
                            {login, channel, array, count, direction != 0, waitTime, direction ? restart : nullptr});
}

int CDevNewConfig::ConfigEncode(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                                const unsigned int& count, const unsigned int& direction, const int& waitTime,
                                int* restart)
{
    const int checked = checkLoginAndChannel(m_pManager, login, channel, false);
    if (checked < 0) return checked;
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kTextBufferSize]());
    if (!buffer) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "malloc pJsonBuf failed!, size is %d", kTextBufferSize);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    const unsigned int expected = channel == -1 ? static_cast<unsigned int>(channels > 0 ? channels : 0) : 1u;
    if (count < expected) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, kCountLog, channel, channels, static_cast<int>(count),
                 static_cast<int>(expected));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!array || *static_cast<const uint32_t*>(array) < 4) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "input pStructBuff=%p is invalid", array);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int first = channel == -1 ? 0 : channel;
    const int last = channel == -1 ? channels - 1 : channel;
    char* element = static_cast<char*>(array);
    int result = 0;
    for (int c = first; c <= last; ++c) {
        result = ConfigEncodeByChannel(login, c, buffer.get(), kTextBufferSize, type, direction, element, waitTime,
                                       restart);
        if (result < 0) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "ConfigEncodeByChannel int Channel %d failed!", c);
            return result;
        }
        // Every element carries the first one's size (checked by the dispatch).
        element += *reinterpret_cast<const uint32_t*>(array);
    }
    return result;
}
