#include "codec/EventDeviceConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "Utils/PasswordUtils.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

using configtext::present;
using configtext::readFixed;
using configtext::succeed;
using paramconvert::Member;
const Member remoteEvent[] = {
    PARAMCONVERT_MEMBER(AV_CFG_RemoteEvent, bEnable, Plain),
    PARAMCONVERT_MEMBER(AV_CFG_RemoteEvent, szDeviceID, String),
    PARAMCONVERT_MEMBER(AV_CFG_RemoteEvent, szCode, String),
    PARAMCONVERT_MEMBER(AV_CFG_RemoteEvent, nIndex, Plain),
    PARAMCONVERT_MEMBER(AV_CFG_RemoteEvent, bSensorType, Plain),
    PARAMCONVERT_MEMBER(AV_CFG_RemoteEvent, nSensorType, Plain),
    PARAMCONVERT_MEMBER(AV_CFG_RemoteEvent, stuEventHandler, Nested, &kEventHandlerMembers),
};

// The text of a field up to its end, as stored.
std::string stored(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// The working record is over half a MiB: on the heap, and a failed
// allocation fails the call.
std::unique_ptr<AV_CFG_RemoteEvent> workingEvent()
{
    return std::unique_ptr<AV_CFG_RemoteEvent>(new (std::nothrow) AV_CFG_RemoteEvent);
}

void parseRemoteEvent(const Value& entry, AV_CFG_RemoteEvent& event)
{
    if (present(entry, "Enable")) event.bEnable = CfgAsInt(entry["Enable"]);
    GetJsonString(CheckedJson::Member(entry, "Device"), event.szDeviceID, sizeof event.szDeviceID, true);
    GetJsonString(CheckedJson::Member(entry, "Code"), event.szCode, sizeof event.szCode, false);
    if (present(entry, "Index")) event.nIndex = CfgAsInt(entry["Index"]);
    if (present(entry, "SensorType")) {
        event.bSensorType = 1;
        event.nSensorType = CheckedJson::StringOrBoolText(entry["SensorType"]) == "NO" ? 1 : 0;
    }
    ParseEventHandler(CheckedJson::Member(entry, "EventHandler"), &event.stuEventHandler);
}

void packRemoteEvent(const AV_CFG_RemoteEvent& event, Value& entry)
{
    entry["Enable"] = event.bEnable == 1;
    setText(entry["Device"], event.szDeviceID, true);
    setText(entry["Code"], event.szCode, true);
    entry["Index"] = event.nIndex;
    if (event.bSensorType && (event.nSensorType == 0 || event.nSensorType == 1))
        entry["SensorType"] = event.nSensorType == 1 ? "NO" : "NC";
    PacketEventHandler(&event.stuEventHandler, entry["EventHandler"]);
}

void parseAudioDetect(const Value& entry, tagCFG_AUDIO_DETECT_INFO& info)
{
    if (entry.isNull()) return;
    const struct {
        const char* name;
        int tagCFG_AUDIO_DETECT_INFO::*field;
        bool boolean;
    } members[] = {
        {"Enable", &tagCFG_AUDIO_DETECT_INFO::bEnable, true},
        {"MinVolume", &tagCFG_AUDIO_DETECT_INFO::nMinVolume, false},
        {"MaxVolume", &tagCFG_AUDIO_DETECT_INFO::nMaxVolume, false},
        {"AnomalyDetect", &tagCFG_AUDIO_DETECT_INFO::bAnomalyDetect, true},
        {"AnomalySensitive", &tagCFG_AUDIO_DETECT_INFO::nAnomalySensitive, false},
        {"MutationDetect", &tagCFG_AUDIO_DETECT_INFO::bMutationDetect, true},
        {"MutationThreold", &tagCFG_AUDIO_DETECT_INFO::nMutationThreshold, false},
    };
    for (const auto& m : members) {
        const Value& value = CheckedJson::Member(entry, m.name);
        if (m.boolean && value.isBool()) info.*m.field = CheckedJson::BoolOr(value) ? 1 : 0;
        if (!m.boolean && value.isInt()) info.*m.field = CheckedJson::IntOr(value);
    }
    if (present(entry, "EventHandler")) ParseF6StrtoEventHandle(entry["EventHandler"], &info.stuEventHandler);
}

void packAudioDetect(const tagCFG_AUDIO_DETECT_INFO& info, Value& entry)
{
    entry["Enable"] = info.bEnable != 0;
    entry["MinVolume"] = info.nMinVolume;
    entry["MaxVolume"] = info.nMaxVolume;
    entry["AnomalyDetect"] = info.bAnomalyDetect != 0;
    entry["AnomalySensitive"] = info.nAnomalySensitive;
    entry["MutationDetect"] = info.bMutationDetect != 0;
    entry["MutationThreold"] = info.nMutationThreshold;
    BuildEventHandletoF6Str(&info.stuEventHandler, entry["EventHandler"]);
}

// [min, max] or {"Min", "Max"}; 1 to 300, unsupported, when not given.
void readRange(const Value& value, tagCFG_CAPS_RANGE& range, bool pair)
{
    if (value.isNull()) {
        range = tagCFG_CAPS_RANGE{0, 1, 300};
        return;
    }
    range.bSupport = 1;
    range.nMin = CfgAsInt(pair ? value.subscript(0) : CheckedJson::Member(value, "Min"));
    range.nMax = CfgAsInt(pair ? value.subscript(1) : CheckedJson::Member(value, "Max"));
}

} // namespace

const paramconvert::MemberTable kRemoteEventMembers{remoteEvent, sizeof remoteEvent / sizeof remoteEvent[0]};

void InterfaceParamConvert(const AV_CFG_RemoteEvent* src, AV_CFG_RemoteEvent* dst)
{
    paramconvert::convertRecord(kRemoteEventMembers, src, dst);
}

void InitRemoteEvent(AV_CFG_RemoteEvent* event)
{
    if (!event) return;
    std::memset(static_cast<void*>(event), 0, sizeof *event);
    event->nStructSize = sizeof *event;
    InitEventHandler(&event->stuEventHandler);
}

int Device_RemoteEvent_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(int32_t)) return 0;
    const uint32_t stride = paramconvert::declaredSize(out);
    if (stride == 0 || stride > outSize) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& events = codecframe::table(root);
    if (!events.isArray()) {
        if (retLen) *retLen = 0;
        return 0;
    }
    auto local = workingEvent();
    if (!local) return 0;
    unsigned char* records = static_cast<unsigned char*>(out);
    const unsigned int count = std::min(outSize / stride, events.size());
    for (unsigned int i = 0; i < count; ++i) {
        InitRemoteEvent(local.get());
        parseRemoteEvent(events.subscript(static_cast<int>(i)), *local);
        unsigned char* slot = records + i * stride;
        paramconvert::convert(kRemoteEventMembers, reinterpret_cast<const unsigned char*>(local.get()), sizeof *local,
                              slot, paramconvert::declaredSizeWithin(slot, stride));
    }
    return succeed(retLen, count * stride) ? 1 : 0;
}

int Device_RemoteEvent_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(int32_t)) return 0;
    const uint32_t stride = paramconvert::declaredSize(in);
    if (stride == 0 || stride > inSize) return 0;
    auto local = workingEvent();
    if (!local) return 0;
    Value root(::Json::arrayValue);
    const unsigned char* records = static_cast<const unsigned char*>(in);
    for (unsigned int i = 0; i < inSize / stride; ++i) {
        InitRemoteEvent(local.get());
        const unsigned char* slot = records + i * stride;
        paramconvert::convert(kRemoteEventMembers, slot, paramconvert::declaredSizeWithin(slot, stride),
                              reinterpret_cast<unsigned char*>(local.get()), sizeof *local);
        packRemoteEvent(*local, root.subscript(static_cast<int>(i)));
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Device_AlarmBell_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readFixed(json, out, outSize, sizeof(tagCFG_ALARMBELL_SETTING), root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    if (present(table, "Delay")) static_cast<tagCFG_ALARMBELL_SETTING*>(out)->nDelay = CfgAsInt(table["Delay"]);
    return succeed(retLen, sizeof(tagCFG_ALARMBELL_SETTING)) ? 1 : 0;
}

int Device_AlarmBell_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize != sizeof(tagCFG_ALARMBELL_SETTING)) return 0;
    Value root;
    root["Delay"] = static_cast<const tagCFG_ALARMBELL_SETTING*>(in)->nDelay;
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Device_PhoneEventNotify_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readFixed(json, out, outSize, sizeof(tagCFG_PHONE_EVENT_NOTIFY_SETTING), root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    auto& notify = *static_cast<tagCFG_PHONE_EVENT_NOTIFY_SETTING*>(out);
    if (present(table, "Enable")) notify.bEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
    const Value& contacts = CheckedJson::Member(table, "Contacts");
    if (contacts.isArray()) {
        notify.nContactsNum = std::min(static_cast<int>(contacts.size()), 100);
        for (int i = 0; i < notify.nContactsNum; ++i)
            GetJsonString(contacts.subscript(i), notify.szContacts[i], sizeof notify.szContacts[i], true);
    }
    return succeed(retLen, sizeof notify) ? 1 : 0;
}

int Device_PhoneEventNotify_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_PHONE_EVENT_NOTIFY_SETTING)) return 0;
    std::memset(out, 0, outSize);
    const auto& notify = *static_cast<const tagCFG_PHONE_EVENT_NOTIFY_SETTING*>(in);
    Value root;
    root["Enable"] = notify.bEnable != 0;
    Value& contacts = root["Contacts"] = Value(::Json::arrayValue);
    const unsigned int count = std::min(static_cast<unsigned int>(notify.nContactsNum), 100u);
    for (unsigned int i = 0; i < count; ++i) contacts.append(stored(notify.szContacts[i], sizeof notify.szContacts[i]));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int AudioDetect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_AUDIO_DETECT_INFO);
    Value root;
    if (!readFixed(json, out, outSize, S, root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    auto* records = static_cast<tagCFG_AUDIO_DETECT_INFO*>(out);
    unsigned int count = 0;
    if (table.isArray()) {
        count = outSize / S;
        for (unsigned int g = 0; g < count; ++g) parseAudioDetect(table.subscript(static_cast<int>(g)), records[g]);
    } else if (table.isObject()) {
        count = 1;
        parseAudioDetect(table, records[0]);
    }
    return succeed(retLen, count * S) ? 1 : 0;
}

int AudioDetect_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    constexpr unsigned int S = sizeof(tagCFG_AUDIO_DETECT_INFO);
    if (!in || !out || outSize == 0 || inSize < S) return 0;
    std::memset(out, 0, outSize);
    const auto* records = static_cast<const tagCFG_AUDIO_DETECT_INFO*>(in);
    Value root;
    if (inSize < 2 * S)
        packAudioDetect(records[0], root);
    else
        for (unsigned int i = 0; i < inSize / S; ++i) packAudioDetect(records[i], root.subscript(static_cast<int>(i)));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Device_EventManager_Cap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readFixed(json, out, outSize, sizeof(tagCFG_EVENTMANAGER_CAPS), root)) return 0;
    const Value& caps = root["params"]["caps"];
    if (caps.isNull()) return 0;
    auto& result = *static_cast<tagCFG_EVENTMANAGER_CAPS*>(out);
    const struct {
        const char* name;
        int tagCFG_EVENTMANAGER_CAPS::*field;
    } flags[] = {
        {"TimeSectionEnable", &tagCFG_EVENTMANAGER_CAPS::bTimeSectionEnable},
        {"RecordEnable", &tagCFG_EVENTMANAGER_CAPS::bRecordEnable},
        {"AlarmOutEnable", &tagCFG_EVENTMANAGER_CAPS::bAlarmOutEnable},
        {"PtzLinkEnable", &tagCFG_EVENTMANAGER_CAPS::bPtzLinkEnable},
        {"SnapshotEnable", &tagCFG_EVENTMANAGER_CAPS::bSnapshotEnable},
        {"MailEnable", &tagCFG_EVENTMANAGER_CAPS::bMailEnable},
        {"BeepEnable", &tagCFG_EVENTMANAGER_CAPS::bBeepEnable},
        {"DejitterEnable", &tagCFG_EVENTMANAGER_CAPS::bDejitterEnable},
        {"TipEnable", &tagCFG_EVENTMANAGER_CAPS::bTipEnable},
        {"MonitorTourEnable", &tagCFG_EVENTMANAGER_CAPS::bMonitorTourEnable},
        {"MMSEnable", &tagCFG_EVENTMANAGER_CAPS::bMMSEnable},
        {"SupportAlarmBell", &tagCFG_EVENTMANAGER_CAPS::bSupportAlarmBell},
        {"SupportAccessControl", &tagCFG_EVENTMANAGER_CAPS::bSupportAccessControl},
        {"SupportAlarmServer", &tagCFG_EVENTMANAGER_CAPS::bSupportAlarmServer},
        {"SupportPtzLinkDelay", &tagCFG_EVENTMANAGER_CAPS::bSupportPtzLinkDelay},
        {"SupportPSTNAlarmServer", &tagCFG_EVENTMANAGER_CAPS::bSupportPSTNAlarmServer},
        {"VoiceEnable", &tagCFG_EVENTMANAGER_CAPS::bVoiceEnable},
        {"LogEnable", &tagCFG_EVENTMANAGER_CAPS::bLogEnable},
    };
    for (const auto& flag : flags) result.*flag.field = jsonread::truthy(CheckedJson::Member(caps, flag.name)) ? 1 : 0;
    readRange(CheckedJson::Member(caps, "RecordLatch"), result.stuRecordLatch, true);
    readRange(CheckedJson::Member(caps, "AlarmOutLatch"), result.stuAlarmOutLatch, true);
    readRange(CheckedJson::Member(caps, "DejitterRange"), result.stuDejitterRange, false);
    return succeed(retLen, sizeof result) ? 1 : 0;
}

int Device_Status_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readFixed(json, out, outSize, sizeof(tagCFG_TRAFFICSNAP_DEVSTATUS_LIST), root)) return 0;
    const Value& status = root["params"]["status"];
    if (!status.isArray()) return succeed(retLen, 0) ? 1 : 0;
    auto& list = *static_cast<tagCFG_TRAFFICSNAP_DEVSTATUS_LIST*>(out);
    list.nDevNum = std::min(static_cast<int>(status.size()), 16);
    for (int i = 0; i < list.nDevNum; ++i) {
        const Value& entry = status.subscript(i);
        tagCFG_TRAFFICSNAP_DEVSTATUS& device = list.stuDevStatus[i];
        if (present(entry, "WokingState")) device.nWorkingState = CfgAsInt(entry["WokingState"]);
        parseJsonNodeToStr(CheckedJson::Member(entry, "SerialNo"), device.szSerialNo, sizeof device.szSerialNo);
        parseJsonNodeToStr(CheckedJson::Member(entry, "Vendor"), device.szVendor, sizeof device.szVendor);
        parseJsonNodeToStr(CheckedJson::Member(entry, "Type"), device.szType, sizeof device.szType);
        device.byLightState = static_cast<unsigned char>(CheckedJson::UIntOr(CheckedJson::Member(entry, "LightState")));
    }
    return succeed(retLen, sizeof list) ? 1 : 0;
}

int Device_Net_Cap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!out || outSize < sizeof(tagCFG_NETAPP_ACCESS_CAPS)) return 0;
    auto& caps = *static_cast<tagCFG_NETAPP_ACCESS_CAPS*>(out);
    std::memset(&caps, 0, sizeof caps);
    if (!json || json[0] == 0) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& reply = root["params"]["caps"];
    if (reply.isNull()) return succeed(retLen, 0) ? 1 : 0;
    const Value& priority = CheckedJson::Member(reply, "NetAccessPriority");
    if (present(priority, "NetCardCount")) caps.nNetCardCount = CfgAsInt(priority["NetCardCount"]);
    const Value& types = CheckedJson::Member(priority, "NetTypes");
    if (types.isArray()) {
        const int count = std::min(static_cast<int>(types.size()), 8);
        for (int i = 0; i < count; ++i) {
            if (types.subscript(i).isNull()) continue;
            parseJsonNodeToStr(types.subscript(i), caps.szNetTypes[caps.nNetTypeNum], sizeof caps.szNetTypes[0]);
            ++caps.nNetTypeNum;
        }
    }
    return succeed(retLen, sizeof caps) ? 1 : 0;
}
