// Decoders of the device, storage, power and environment events.
#include <cstdint>
#include <strings.h>

#include "EventDecoding.h"
#include "rpc/JsonTime.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "events/ReqListenEvent.h"
#include "rpc/JsonValueTables.h"

namespace eventstream {
namespace {

using nametable::Case;

// A 64-bit count written as a JSON number, its fraction dropped.
int64_t wholeNumber(const JValue& data, const char* name)
{
    const double d = CheckedJson::DoubleOr(CheckedJson::Member(data, name));
    return d > -9.2e18 && d < 9.2e18 ? static_cast<int64_t>(d) : 0;
}

bool batteryLow(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_BATTERYLOWPOWER_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    if (Present(e.data, "Percent")) r->nPercent = i32(e.data, "Percent");
    r->stuTime = e.date;
    return true;
}

bool temperature(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_TEMPERATURE_INFO>(e, out);
    if (!r) return false;
    text(e.data, "Name", r->szSensorName);
    r->bStopped = e.stopFlag;
    r->fTemperature = f32(e.data, "Current");
    return true;
}

// Name, device and group of a storage event.
template <class Record>
Record* storage(const EventContext& e, __EVENT_DATA& out)
{
    Record* r = sizedRecord<Record>(e, out);
    if (!r) return nullptr;
    r->bStopped = e.stopFlag;
    text(e.data, "Name", r->szName);
    text(e.data, "Device", r->szDevice);
    text(e.data, "Group", r->szGroup);
    return r;
}

bool lowSpace(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = storage<tagALARM_STORAGE_LOW_SPACE_INFO>(e, out);
    if (!r) return false;
    r->nTotalSpace = wholeNumber(e.data, "Total");
    r->nFreeSpace = wholeNumber(e.data, "Free");
    r->nPercent = i32(e.data, "Percent");
    return true;
}

bool fanSpeed(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_FAN_SPEED_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nChannelID = e.channel;
    text(e.data, "Name", r->szName);
    r->nCurrent = u32(e.data, "Current");
    return true;
}

bool storageFailure(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = storage<tagALARM_STORAGE_FAILURE_EX_INFO>(e, out);
    if (!r) return false;
    text(e.data, "Path", r->szPath);
    r->emError = ParseStorageError(word(e.data, "Error"));
    r->nPhysicNo = i32(e.data, "PhysicNo");
    return true;
}

bool recordFailure(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_RECORD_FAILED_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nChannelID = e.channel;
    return true;
}

bool storageBreakdown(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_STORAGE_BREAKDOWN_INFO>(e, out);
    if (r) r->bStopped = e.stopFlag;
    return r != nullptr;
}

bool videoInInvalid(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_VIDEO_ININVALID_INFO>(e, out);
    if (r) r->nChannelID = e.channel;
    return r != nullptr;
}

bool videoTiming(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_VIDEO_TIMING_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->nChannelID = e.channel;
    return true;
}

bool upsReport(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_COMM_PORT_EVENT_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    if (Present(e.data, "CommPortInfo")) CReqListenEvent::ParseCommPortInfo(e.data["CommPortInfo"], r);
    return true;
}

bool audioAnomaly(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_AUDIO_ANOMALY_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.action == 2 ? 1 : 0;
    r->nChannelID = e.channel;
    r->nDecibel = i32(e.data, "Decibel");
    r->nFrequency = i32(e.data, "Frequency");
    return true;
}

bool audioMutation(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_AUDIO_MUTATION_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.action == 2 ? 1 : 0;
    r->nChannelID = e.channel;
    return true;
}

bool falling(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_FALLING_INFO>(e, out);
    if (r) r->bEventAction = static_cast<uint8_t>(e.action);
    return r != nullptr;
}

bool hotPlug(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kActions[] = {"", "Add", "Remove"};
    auto* r = newRecord<tagALARM_HOTPLUG_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->emAction = lookUp(kActions, word(e.data, "Action"), Case::Exact);
    text(e.data, "Device", r->szDevice);
    text(e.data, "Media", r->szMedia);
    text(e.data, "BUS", r->szBUS);
    text(e.data, "MountOn", r->szMountOn);
    r->nPhysicNo = i32(e.data, "PhysicNo");
    r->nLogicNo = i32(e.data, "LogicNo");
    return true;
}

bool storageNotExist(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_STORAGE_NOT_EXIST_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    text(e.data, "Group", r->szGroup);
    r->stuTime = e.date;
    return true;
}

bool powerFault(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_POWERFAULT_INFO>(e, out);
    if (!r) return false;
    // "Main" and any unknown type are 0; the only known fault, "Lost", is 0 as well.
    r->emPowerType = strcasecmp(word(e.data, "PowerType").c_str(), "Backup") == 0 ? 1 : 0;
    r->stuTime = e.date;
    r->bStopped = e.stopFlag;
    return true;
}

bool batteryPower(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_BATTERYPOWER_INFO>(e, out);
    if (!r) return false;
    r->stuTime = e.date;
    if (Present(e.data, "Percent")) r->nPercent = i32(e.data, "Percent");
    if (Present(e.data, "Voltage")) r->fVoltage = f32(e.data, "Voltage");
    if (Present(e.data, "Charging")) r->bCharging = jsonread::truthy(e.data["Charging"]) ? 1 : 0;
    return true;
}

bool loginFailure(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_LOGIN_FAILIUR_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    textIfPresent(e.data, "Name", r->szName);
    textIfPresent(e.data, "Type", r->szType);
    textIfPresent(e.data, "Address", r->szAddr);
    if (Present(e.data, "Error")) r->nError = i32(e.data, "Error");
    return true;
}

bool pstnBreakLine(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_PSTN_BREAK_LINE_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->bStopped = e.stopFlag;
    r->stuTime = e.date;
    return true;
}

bool videoStatic(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kScenes[] = {"", "Indoor", "Outdoor"};
    auto* r = sizedRecord<tagALARM_VIDEO_STATIC_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->emSceneType = lookUp(kScenes, word(e.data, "Mode"), Case::Ignore);
    r->nChannelID = e.channel;
    return true;
}

bool reOnline(const EventContext& e, __EVENT_DATA& out)
{
    return sizedRecord<tagALARM_REGISTER_REONLINE_INFO>(e, out) != nullptr;
}

bool iscsiStatus(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kStates[] = {"",        "Connected",      "Not Connected", "Connect Failed",
                                          "Authentication Failed", "Connect Timeout", "NotExist"};
    auto* r = sizedRecord<tagALARM_ISCSI_STATUS_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    textIfPresent(e.data, "Address", r->szAddress);
    textIfPresent(e.data, "Name", r->szName);
    textIfPresent(e.data, "UserName", r->szUserName);
    r->emStatus = lookUp(kStates, word(e.data, "Status"), Case::Ignore);
    return true;
}

bool scadaAlarm(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_SCADA_DEV_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->stuTime = e.date;
    textIfPresent(e.data, "DevName", r->szDevName);
    textIfPresent(e.data, "Desc", r->szDesc);
    r->nAction = e.action == 3 ? -1 : e.action;
    text(e.data, "ID", r->szID);
    text(e.data, "DeviceId", r->szDeviceID);
    text(e.data, "FSUID", r->szFSUID);
    text(e.data, "PointName", r->szPointName);
    r->nAlarmFlag = i32(e.data, "AlarmFlag");
    return true;
}

const EventDecoderRow kDeviceHealthRows[] = {
    {CLIENT_EVENT_BATTERY_LOW_POWER, &batteryLow, false},      {CLIENT_EVENT_TEMPERATURE_ALARM, &temperature, false},   {CLIENT_EVENT_STORAGE_LOW_SPACE, &lowSpace, false},
    {CLIENT_EVENT_FAN_SPEED_ALARM, &fanSpeed, false},        {CLIENT_EVENT_STORAGE_FAILURE, &storageFailure, false}, {CLIENT_EVENT_RECORD_FAILURE, &recordFailure, false},
    {CLIENT_EVENT_STORAGE_BREAKDOWN, &storageBreakdown, false}, {CLIENT_EVENT_VIDEO_IN_INVALID, &videoInInvalid, false}, {CLIENT_EVENT_VIDEO_TIMING, &videoTiming, true},
    {CLIENT_EVENT_UPS_INFO_REPORT, &upsReport, true},        {CLIENT_EVENT_AUDIO_ABNORMAL_DETECTION, &audioAnomaly, true},   {CLIENT_EVENT_AUDIO_MUTATION, &audioMutation, true},
    {CLIENT_EVENT_ALARM_FALLING, &falling, false},         {CLIENT_EVENT_HOT_PLUG, &hotPlug, false},       {CLIENT_EVENT_STORAGE_NOT_EXIST, &storageNotExist, false},
    {CLIENT_EVENT_POWER_FAULT, &powerFault, false},      {CLIENT_EVENT_BATTERY_POWER, &batteryPower, true},   {CLIENT_EVENT_LOGIN_FAILURE, &loginFailure, false},
    {CLIENT_EVENT_PSTN_BREAK_LINE, &pstnBreakLine, false},   {CLIENT_EVENT_VIDEO_STATIC, &videoStatic, false},   {CLIENT_EVENT_REGISTER_RE_ONLINE, &reOnline, true},
    {CLIENT_EVENT_ISCSI_STATUS, &iscsiStatus, true},      {CLIENT_EVENT_SCADA_DEV_ALARM, &scadaAlarm, true},
};

} // namespace

const EventDecoderTable kDeviceHealthDecoders = tableOf(kDeviceHealthRows);

} // namespace eventstream

void CReqListenEvent::ParseCommPortInfo(const DuzADE::Json::Value& data, tagALARM_COMM_PORT_EVENT_INFO* info)
{
    using CheckedJson::Present;
    if (!info || !Present(data, "UPSInfo")) return;
    const DuzADE::Json::Value& ups = data["UPSInfo"];
    tagNET_UPS_INFO& out = info->stuUPSInfo;
    out.dwSize = sizeof out;
    const struct {
        const char* name;
        float tagNET_UPS_INFO::*field;
    } kReals[] = {{"InputVoltage", &tagNET_UPS_INFO::fInputVoltage},
                  {"InputAbnormalVoltage", &tagNET_UPS_INFO::fInputAbnormalVoltage},
                  {"OutputVoltage", &tagNET_UPS_INFO::fOutputVoltage},
                  {"OutputCurrent", &tagNET_UPS_INFO::fOutputCurrent},
                  {"InputFrequency", &tagNET_UPS_INFO::fInputFrequency},
                  {"Voltage", &tagNET_UPS_INFO::fVoltage},
                  {"Temp", &tagNET_UPS_INFO::fTemperature}};
    for (const auto& real : kReals)
        if (Present(ups, real.name)) out.*real.field = eventstream::f32(ups, real.name);
    if (Present(ups, "Status")) {
        const std::string status = eventstream::word(ups, "Status");
        for (size_t i = 0; i < status.size() && i < 8; ++i)
            out.byStatus[7 - i] = static_cast<uint8_t>(status[i] - '0');
    }
    eventstream::textIfPresent(ups, "Version", out.szVersion);
}
