#include "codec/LightingAudioIotConfig.h"

#include <algorithm>
#include <cstring>

#include "ConfigText.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

using configtext::acceptArguments;
using configtext::bounded;
using configtext::succeed;

const char* const kLightingModes[] = {"", "Manual", "ZoomPrio", "Timing", "Auto", "Off"};
constexpr int kMaxDetails = 16;
constexpr int kMaxLights = 16;
constexpr int kMaxEntries = 8;
constexpr int kMaxChannels = 1024;
constexpr int kMaxSteps = 16;
constexpr int kMaxOutputs = 16;
constexpr int kMaxInputs = 32;

bool isInteger(const Value& value)
{
    return value.type() == ::Json::intValue || value.type() == ::Json::uintValue;
}

unsigned int lengthOf(const Value& value)
{
    return value.isArray() ? value.size() : 0u;
}

// The packers that clear the caller's buffer before they build the text.
int finishCleared(const Value& root, char* out, unsigned int outSize)
{
    memset(out, 0, outSize);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

void readLights(const Value& lights, int& count, tagCFG_LIGHTING_LIGHT (&out)[kMaxLights])
{
    if (lengthOf(lights) == 0) return;
    count = static_cast<int>(std::min(lights.size(), static_cast<unsigned int>(kMaxLights)));
    for (int i = 0; i < count; ++i) {
        const Value& light = lights.subscript(i);
        if (CheckedJson::Member(light, "Enable").isBool()) out[i].bEnable = CheckedJson::BoolOr(CheckedJson::Member(light, "Enable")) ? 1 : 0;
        if (isInteger(CheckedJson::Member(light, "Light"))) out[i].nLight = CheckedJson::IntOr(CheckedJson::Member(light, "Light"));
        if (isInteger(CheckedJson::Member(light, "Angle"))) out[i].nAngle = CheckedJson::IntOr(CheckedJson::Member(light, "Angle"));
    }
}

void writeLights(int count, const tagCFG_LIGHTING_LIGHT (&lights)[kMaxLights], Value& target)
{
    for (int i = 0; i < bounded(count, kMaxLights); ++i) {
        Value& light = target.subscript(i);
        light["Enable"] = lights[i].bEnable != 0;
        light["Light"] = lights[i].nLight;
        light["Angle"] = lights[i].nAngle;
    }
}

// One record per channel, or an array of them when more than one record fits.
template <class Record, class Write>
Value recordsValue(const void* in, unsigned int inSize, Write write)
{
    const Record* records = static_cast<const Record*>(in);
    const unsigned int count = inSize / sizeof(Record);
    Value root;
    if (count == 1) {
        write(records[0], root);
    } else {
        for (unsigned int i = 0; i < count; ++i) write(records[i], root.subscript(static_cast<int>(i)));
    }
    return root;
}

// The IoT replies: "result" only has to be a JSON boolean; an object fills
// the first record, an array as many records as both hold.
template <class Record, class Read>
int parseIot(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Read read)
{
    if (!acceptArguments(json, out, outSize, sizeof(Record))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored) || !root["result"].isBool()) return 0;
    const Value& table = codecframe::table(root);
    Record* records = static_cast<Record*>(out);
    unsigned int filled = 0;
    if (table.isObject()) {
        read(table, records[0]);
        filled = 1;
    } else if (table.isArray()) {
        filled = std::min(outSize / static_cast<unsigned int>(sizeof(Record)), table.size());
        for (unsigned int i = 0; i < filled; ++i) read(table.subscript(static_cast<int>(i)), records[i]);
    }
    return succeed(retLen, filled * sizeof(Record));
}

template <class Record, class Write>
int packIot(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(Record)) return 0;
    return codecframe::copyText(recordsValue<Record>(in, inSize, write), out, outSize) ? 1 : 0;
}

// Audio channel switches: a table indexed by channel, each non-null element
// one entry with its two switches.
template <class Info, class Channel, int Limit>
struct SwitchPair {
    const char* first;
    int Channel::*firstField;
    const char* second;
    int Channel::*secondField;

    int parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen) const
    {
        if (!json || !out || outSize < sizeof(Info)) return 0;
        Value root;
        if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
        const Value& table = codecframe::table(root);
        Info& info = *static_cast<Info*>(out);
        const int n = static_cast<int>(std::min(lengthOf(table), static_cast<unsigned int>(Limit)));
        int filled = 0;
        for (int j = 0; j < n; ++j) {
            const Value& element = table.subscript(j);
            if (element.isNull()) continue;
            Channel& channel = info.stuChannels[filled++];
            channel.nChannel = j;
            channel.*firstField = jsonread::truthy(CheckedJson::Member(element, first)) ? 1 : 0;
            channel.*secondField = jsonread::truthy(CheckedJson::Member(element, second)) ? 1 : 0;
        }
        info.nChannelNum = filled;
        return succeed(retLen, sizeof info);
    }

    int pack(const void* in, unsigned int inSize, char* out, unsigned int outSize) const
    {
        if (!in || !out || outSize == 0 || inSize < sizeof(Info)) return 0;
        const Info& info = *static_cast<const Info*>(in);
        Value root(::Json::arrayValue);
        for (int i = 0; i < bounded(info.nChannelNum, Limit); ++i) {
            const Channel& channel = info.stuChannels[i];
            if (channel.nChannel < 0 || channel.nChannel > Limit) continue;
            Value& element = root.subscript(channel.nChannel);
            element[first] = channel.*firstField != 0;
            element[second] = channel.*secondField != 0;
        }
        return finishCleared(root, out, outSize);
    }
};

const SwitchPair<tagCFG_AUDIO_OUT_SUPPRESSION_INFO, tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL, kMaxOutputs> kSuppression{
    "AutoFrequencyControl", &tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL::bAutoFrequencyControl, "AutoEchoCancellation",
    &tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL::bAutoEchoCancellation};
const SwitchPair<tagCFG_AUDIO_IN_CONTROL_INFO, tagCFG_AUDIO_IN_CONTROL_CHANNEL, kMaxInputs> kInControl{
    "Power", &tagCFG_AUDIO_IN_CONTROL_CHANNEL::bPower, "SquishSuppression",
    &tagCFG_AUDIO_IN_CONTROL_CHANNEL::bSquishSuppression};

void readChannels(const Value& list, int& count, int (&channels)[kMaxChannels])
{
    count = static_cast<int>(std::min(lengthOf(list), static_cast<unsigned int>(kMaxChannels)));
    for (int i = 0; i < count; ++i) channels[i] = CheckedJson::IntOr(list.subscript(i));
}

void writeChannels(int count, const int (&channels)[kMaxChannels], Value& table, const char* name)
{
    const int n = bounded(count, kMaxChannels);
    if (n == 0) return;
    Value& list = table[name];
    for (int i = 0; i < n; ++i) list.subscript(i) = channels[i];
}

} // namespace

void ParseCFG_LIGHTING_INFO(const Value& details, tagCFG_LIGHTING_INFO& info)
{
    if (lengthOf(details) == 0) return;
    info.nLightingDetailNum = static_cast<int>(std::min(details.size(), static_cast<unsigned int>(kMaxDetails)));
    for (int b = 0; b < info.nLightingDetailNum; ++b) {
        const Value& object = details.subscript(b);
        tagCFG_LIGHTING_DETAIL& detail = info.stuLightingDetail[b];
        if (isInteger(CheckedJson::Member(object, "Correction"))) detail.nCorrection = CheckedJson::IntOr(CheckedJson::Member(object, "Correction"));
        if (isInteger(CheckedJson::Member(object, "Sensitive"))) detail.nSensitive = CheckedJson::IntOr(CheckedJson::Member(object, "Sensitive"));
        const Value& mode = CheckedJson::Member(object, "Mode");
        if (mode.isString()) {
            detail.emMode = EM_CFG_LIGHTING_MODE_UNKNOWN;
            for (int m = 1; m < 6; ++m)
                if (CheckedJson::TextOr(mode) == kLightingModes[m]) detail.emMode = m;
        }
        readLights(CheckedJson::Member(object, "NearLight"), detail.nNearLightNum, detail.stuNearLights);
        readLights(CheckedJson::Member(object, "FarLight"), detail.nFarLightNum, detail.stuFarLights);
    }
}

void PacketCFG_LIGHTING_INFO(const tagCFG_LIGHTING_INFO& info, Value& details)
{
    for (int b = 0; b < bounded(info.nLightingDetailNum, kMaxDetails); ++b) {
        const tagCFG_LIGHTING_DETAIL& detail = info.stuLightingDetail[b];
        Value& object = details.subscript(b);
        object["Correction"] = detail.nCorrection;
        object["Sensitive"] = detail.nSensitive;
        object["Mode"] = detail.emMode >= 1 && detail.emMode <= 5 ? kLightingModes[detail.emMode] : "";
        if (detail.nNearLightNum != 0) writeLights(detail.nNearLightNum, detail.stuNearLights, object["NearLight"]);
        if (detail.nFarLightNum != 0) writeLights(detail.nFarLightNum, detail.stuFarLights, object["FarLight"]);
    }
}

void ParseCFG_RTMP_INFO(const Value& table, tagCFG_RTMP_INFO& info)
{
    if (CheckedJson::Member(table, "Enable").isBool()) info.bEnable = CheckedJson::BoolOr(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    if (CheckedJson::Member(table, "Address").isString()) configtext::read(CheckedJson::Member(table, "Address"), info.szAddr);
    if (isInteger(CheckedJson::Member(table, "Port"))) info.nPort = CheckedJson::IntOr(CheckedJson::Member(table, "Port"));
    readChannels(CheckedJson::Member(table, "MainChannels"), info.nMainChnNum, info.nMainChannels);
    readChannels(CheckedJson::Member(table, "ExtraChannels"), info.nExtraChnNum, info.nExtraChannels);
    if (CheckedJson::Member(table, "CustomPath").isString()) configtext::read(CheckedJson::Member(table, "CustomPath"), info.szCustomPath);
    if (CheckedJson::Member(table, "StreamPath").isString()) configtext::read(CheckedJson::Member(table, "StreamPath"), info.szStreamPath);
}

void PacketCFG_RTMP_INFO(const tagCFG_RTMP_INFO& info, Value& table)
{
    table["Enable"] = info.bEnable != 0;
    setText(table["Address"], info.szAddr);
    table["Port"] = info.nPort;
    setText(table["CustomPath"], info.szCustomPath);
    setText(table["StreamPath"], info.szStreamPath);
    writeChannels(info.nMainChnNum, info.nMainChannels, table, "MainChannels");
    writeChannels(info.nExtraChnNum, info.nExtraChannels, table, "ExtraChannels");
}

int LightInfo_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_LIGHTING_INFO))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.size() == 0) return 0;
    tagCFG_LIGHTING_INFO* records = static_cast<tagCFG_LIGHTING_INFO*>(out);
    const Value& first = table.subscript(0);
    if (!first.isArray() && !first.isNull()) {
        ParseCFG_LIGHTING_INFO(table, records[0]);
        return succeed(retLen, sizeof *records);
    }
    // One array per channel; records past the table's end stay as they were.
    const unsigned int fit = outSize / static_cast<unsigned int>(sizeof *records);
    for (unsigned int g = 0; g < fit && g < lengthOf(table); ++g)
        ParseCFG_LIGHTING_INFO(table.subscript(static_cast<int>(g)), records[g]);
    return succeed(retLen, fit * sizeof *records);
}

int LightInfo_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_LIGHTING_INFO)) return 0;
    return finishCleared(recordsValue<tagCFG_LIGHTING_INFO>(in, inSize, PacketCFG_LIGHTING_INFO), out, outSize);
}

int EmergencyRecordForPull_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO& info = *static_cast<tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO*>(out);
    memset(&info, 0, sizeof info);
    const Value& table = codecframe::table(root);
    if (table.isObject()) {
        for (const std::string& name : table.getMemberNames()) { // ascending byte order
            if (info.nEntryNum == kMaxEntries) break;
            tagCFG_EMERGENCY_RECORD_ENTRY& entry = info.stuEntries[info.nEntryNum++];
            const Value& object = CheckedJson::Member(table, name.c_str());
            memcpy(entry.szName, name.data(), std::min(name.size(), sizeof entry.szName - 1));
            entry.bEnable = jsonread::truthy(CheckedJson::Member(object, "Enable")) ? 1 : 0;
            entry.nMaxTime = CheckedJson::IntOr(CheckedJson::Member(object, "MaxTime"));
        }
    }
    return succeed(retLen, sizeof info);
}

int EmergencyRecordForPull_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO)) return 0;
    memset(out, 0, outSize);
    const tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO& info = *static_cast<const tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO*>(in);
    const unsigned int count = std::min(static_cast<unsigned int>(info.nEntryNum), static_cast<unsigned int>(kMaxEntries));
    Value root;
    for (unsigned int k = 0; k < count; ++k) {
        const tagCFG_EMERGENCY_RECORD_ENTRY& entry = info.stuEntries[k];
        const std::string name(entry.szName, strnlen(entry.szName, sizeof entry.szName));
        if (name.empty()) return 0; // an entry the device could not name
        Value& object = root[name];
        object["Enable"] = entry.bEnable != 0;
        object["MaxTime"] = entry.nMaxTime;
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int RTMP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_RTMP_INFO))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.size() == 0) return 0;
    ParseCFG_RTMP_INFO(table, *static_cast<tagCFG_RTMP_INFO*>(out));
    return succeed(retLen, sizeof(tagCFG_RTMP_INFO));
}

int RTMP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_RTMP_INFO)) return 0;
    Value root;
    PacketCFG_RTMP_INFO(*static_cast<const tagCFG_RTMP_INFO*>(in), root);
    return finishCleared(root, out, outSize);
}

int AudioOutQualizer_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_AUDIO_OUT_EQUALIZER_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_AUDIO_OUT_EQUALIZER_INFO& info = *static_cast<tagCFG_AUDIO_OUT_EQUALIZER_INFO*>(out);
    const int n = static_cast<int>(std::min(lengthOf(table), static_cast<unsigned int>(kMaxOutputs)));
    int used = 0;
    for (int i = 0; i < n; ++i) {
        const Value& steps = CheckedJson::Member(table.subscript(i), "EqualizerStep");
        if (!steps.isArray() && !steps.isNull()) continue;
        tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL& channel = info.stuChannels[used++];
        channel.nChannel = i;
        channel.nStepNum = static_cast<int>(std::min(lengthOf(steps), static_cast<unsigned int>(kMaxSteps)));
        for (int j = 0; j < channel.nStepNum; ++j) {
            const Value& step = steps.subscript(j);
            channel.stuSteps[j].nMinFrequency = CheckedJson::IntOr(CheckedJson::Member(step, "MinFrequency"));
            channel.stuSteps[j].nMaxFrequency = CheckedJson::IntOr(CheckedJson::Member(step, "MaxFrequency"));
            channel.stuSteps[j].nGain = CheckedJson::IntOr(CheckedJson::Member(step, "Gain"));
        }
    }
    info.nChannelNum = used;
    return succeed(retLen, sizeof info);
}

int AudioOutQualizer_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_AUDIO_OUT_EQUALIZER_INFO)) return 0;
    const tagCFG_AUDIO_OUT_EQUALIZER_INFO& info = *static_cast<const tagCFG_AUDIO_OUT_EQUALIZER_INFO*>(in);
    Value root(::Json::arrayValue);
    for (int i = 0; i < bounded(info.nChannelNum, kMaxOutputs); ++i) {
        const tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL& channel = info.stuChannels[i];
        if (channel.nChannel < 0 || channel.nChannel > kMaxOutputs) continue;
        Value& steps = root.subscript(channel.nChannel)["EqualizerStep"];
        steps = Value();
        for (int j = 0; j < bounded(channel.nStepNum, kMaxSteps); ++j) {
            Value& step = steps.subscript(j);
            step["MinFrequency"] = channel.stuSteps[j].nMinFrequency;
            step["MaxFrequency"] = channel.stuSteps[j].nMaxFrequency;
            step["Gain"] = channel.stuSteps[j].nGain;
        }
    }
    return finishCleared(root, out, outSize);
}

int AudioOutSuppression_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return kSuppression.parse(json, out, outSize, retLen);
}

int AudioOutSuppression_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return kSuppression.pack(in, inSize, out, outSize);
}

int AudioInControl_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return kInControl.parse(json, out, outSize, retLen);
}

int AudioInControl_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return kInControl.pack(in, inSize, out, outSize);
}

int Telnet_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!acceptArguments(json, out, outSize, sizeof(tagCFG_TELNET_INFO))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    static_cast<tagCFG_TELNET_INFO*>(out)->bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    return succeed(retLen, sizeof(tagCFG_TELNET_INFO));
}

int Telnet_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_TELNET_INFO)) return 0;
    Value root;
    root["Enable"] = static_cast<const tagCFG_TELNET_INFO*>(in)->bEnable != 0;
    return finishCleared(root, out, outSize);
}

int IOT_InfraredDetect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseIot<tagCFG_IOT_INFRARED_DETECT_INFO>(
        json, out, outSize, retLen, [](const Value& object, tagCFG_IOT_INFRARED_DETECT_INFO& info) {
            const Value& enable = CheckedJson::Member(object, "Enable");
            const int n = static_cast<int>(std::min(lengthOf(enable), 8u));
            for (int i = 0; i < n; ++i) info.bEnable[i] = jsonread::truthy(enable.subscript(i)) ? 1 : 0;
            info.nDetectRadius = CheckedJson::IntOr(CheckedJson::Member(object, "DetectRadius"));
        });
}

int IOT_InfraredDetect_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packIot<tagCFG_IOT_INFRARED_DETECT_INFO>(
        in, inSize, out, outSize, [](const tagCFG_IOT_INFRARED_DETECT_INFO& info, Value& object) {
            for (int i = 0; i < 8; ++i) object["Enable"].subscript(i) = info.bEnable[i] != 0;
            object["DetectRadius"] = info.nDetectRadius;
        });
}

int IOT_RecordHandle_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseIot<tagCFG_IOT_RECORD_HANDLE_INFO>(json, out, outSize, retLen,
                                                   [](const Value& object, tagCFG_IOT_RECORD_HANDLE_INFO& info) {
                                                       info.bEnable = jsonread::truthy(CheckedJson::Member(object, "Enable")) ? 1 : 0;
                                                       info.nRecordTime = CheckedJson::IntOr(CheckedJson::Member(object, "RecordTime"));
                                                   });
}

int IOT_RecordHandle_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packIot<tagCFG_IOT_RECORD_HANDLE_INFO>(in, inSize, out, outSize,
                                                  [](const tagCFG_IOT_RECORD_HANDLE_INFO& info, Value& object) {
                                                      object["Enable"] = info.bEnable != 0;
                                                      object["RecordTime"] = info.nRecordTime;
                                                  });
}

int IOT_SnapHandle_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseIot<tagCFG_IOT_SNAP_HANDLE_INFO>(json, out, outSize, retLen,
                                                 [](const Value& object, tagCFG_IOT_SNAP_HANDLE_INFO& info) {
                                                     info.bEnable = jsonread::truthy(CheckedJson::Member(object, "Enable")) ? 1 : 0;
                                                     info.nSnapNum = CheckedJson::IntOr(CheckedJson::Member(object, "SnapNum"));
                                                 });
}

int IOT_SnapHandle_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packIot<tagCFG_IOT_SNAP_HANDLE_INFO>(in, inSize, out, outSize,
                                                [](const tagCFG_IOT_SNAP_HANDLE_INFO& info, Value& object) {
                                                    object["Enable"] = info.bEnable != 0;
                                                    object["SnapNum"] = info.nSnapNum;
                                                });
}
