#include "status/DeviceStatusRequests.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Platform/NumberRange.h"
#include "Platform/StringFunctions.h"
#include "StatusJson.h"
#include "rpc/JsonRead.h"
#include "rpc/StorageDeviceRecords.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

namespace {

// A byte count as whole megabytes, truncated and kept in 32 bits.
int megabytes(const DuzADE::Json::Value& value)
{
    return std::max(0, WholeOrZero<int>(CheckedJson::DoubleOr(value) / 1048576.0));
}

} // namespace

int ConvertPowerState(const std::string& state)
{
    if (state == "On") return 1;
    if (state == "OnFault") return 2;
    return 0;
}

char* CReqDeviceStatus::Serialize(int& len)
{
    return writeEnvelope(m_pszMethod, params(), true, len);
}

int CReqDeviceStatus::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    onParsed();
    if (!statusjson::resultTrue(root)) return deviceError(root);
    read(root["params"]);
    return 0;
}

void CReqGetCPUCount::read(const DuzADE::Json::Value& params)
{
    m_nCount = CheckedJson::IntOr(params["count"]);
}

DuzADE::Json::Value CReqGetCPUUsage::params() const
{
    DuzADE::Json::Value params;
    params["index"] = m_nIndex;
    return params;
}

void CReqGetCPUUsage::read(const DuzADE::Json::Value& params)
{
    m_nUsage = CheckedJson::IntOr(params["usage"]);
}

void CReqGetMemoryInfo::read(const DuzADE::Json::Value& params)
{
    m_memory.dwSize = sizeof m_memory;
    m_memory.nTotal = megabytes(params["total"]);
    m_memory.nFree = megabytes(params["free"]);
}

// JSON objects keep their members in name order here.
void CReqGetFanSpeed::read(const DuzADE::Json::Value& params)
{
    const DuzADE::Json::Value& speed = params["speed"];
    if (!speed.isObject()) return;
    for (const std::string& name : speed.getMemberNames()) {
        tagQX_FAN_INFO fan{};
        fan.dwSize = sizeof fan;
        statusjson::readText(DuzADE::Json::Value(name), fan.szName);
        fan.nSpeed = CheckedJson::IntOr(speed[name]);
        m_fans.push_back(fan);
    }
}

void CReqGetTemperature::read(const DuzADE::Json::Value& params)
{
    const DuzADE::Json::Value& sensors = params["temperature"];
    if (!sensors.isObject()) return;
    for (const std::string& name : sensors.getMemberNames()) {
        tagQX_TEMPERATURE_INFO sensor{};
        sensor.dwSize = sizeof sensor;
        statusjson::readText(DuzADE::Json::Value(name), sensor.szName);
        sensor.fTemperature = CheckedJson::FloatOr(sensors[name]);
        m_sensors.push_back(sensor);
    }
}

void CReqGetPowerState::read(const DuzADE::Json::Value& params)
{
    const DuzADE::Json::Value& state = params["state"];
    if (!state.isObject()) return;
    const DuzADE::Json::Value& powers = state["Power"];
    for (unsigned int i = 0; powers.isArray() && i < powers.size(); ++i) {
        tagQX_POWER_INFO power{};
        power.dwSize = sizeof power;
        power.emState = ConvertPowerState(CheckedJson::StringOrBoolText(powers[i]["Switch"]));
        m_powers.push_back(power);
    }
    const DuzADE::Json::Value& batteries = state["Battery"];
    for (unsigned int i = 0; batteries.isArray() && i < batteries.size(); ++i) {
        tagQX_BATTERY_INFO battery{};
        battery.dwSize = sizeof battery;
        battery.nPercent = CheckedJson::IntOr(batteries[i]["Percent"]);
        battery.bCharging = jsonread::truthy(batteries[i]["Charging"]) ? 1 : 0;
        m_batteries.push_back(battery);
    }
}

bool CReqGetSystemInfo::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& hasRTC = root["params"]["info"]["hasRTC"];
    if (!hasRTC.isNull()) m_bHasRTC = jsonread::truthy(hasRTC) ? 1 : 0;
    return jsonread::truthy(root["result"]);
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

namespace {

// bEnable and nCount, then the element array at `offset` by the stepping
// rule.
template <class Element, class Status>
bool statusCopy(const Status* source, Status* destination, size_t offset, int count)
{
    static const VersionedMember members[] = {MEMBER(Status, bEnable, false), MEMBER(Status, nCount, false)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    CopyVersionedArray<Element>(source, source->dwSize, offset, destination, destination->dwSize, offset, count);
    return true;
}

} // namespace

bool InterfaceParamConvert(const tagQX_SYSTEM_STATUS* source, tagQX_SYSTEM_STATUS* destination)
{
    // A part's pointer is taken only when both sizes hold all of it.
    using T = tagQX_SYSTEM_STATUS;
    static const VersionedMember members[] = {MEMBER(T, pstuCPU, false), MEMBER(T, pstuMemory, false),
                                              MEMBER(T, pstuFan, false), MEMBER(T, pstuPower, false),
                                              MEMBER(T, pstuTemperature, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_CPU_INFO* source, tagQX_CPU_INFO* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_CPU_INFO, nUsage, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_CPU_STATUS* source, tagQX_CPU_STATUS* destination)
{
    return statusCopy<tagQX_CPU_INFO>(source, destination, offsetof(tagQX_CPU_STATUS, stuCPUs), 16);
}

bool InterfaceParamConvert(const tagQX_MEMORY_INFO* source, tagQX_MEMORY_INFO* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_MEMORY_INFO, nTotal, false),
                                              MEMBER(tagQX_MEMORY_INFO, nFree, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_MEMORY_STATUS* source, tagQX_MEMORY_STATUS* destination)
{
    using T = tagQX_MEMORY_STATUS;
    static const VersionedMember members[] = {MEMBER(T, bEnable, false)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    const auto length = [](const tagQX_MEMORY_STATUS& s) {
        const uint32_t inner = s.dwSize >= offsetof(T, stuMemory) + 4 ? s.stuMemory.dwSize : 0;
        return offsetof(T, stuMemory) + (inner ? inner : sizeof(tagQX_MEMORY_INFO));
    };
    if (source->dwSize >= length(*source) && destination->dwSize >= length(*destination))
        InterfaceParamConvert(&source->stuMemory, &destination->stuMemory);
    return true;
}

bool InterfaceParamConvert(const tagQX_FAN_INFO* source, tagQX_FAN_INFO* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_FAN_INFO, szName, true),
                                              MEMBER(tagQX_FAN_INFO, nSpeed, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_FAN_STATUS* source, tagQX_FAN_STATUS* destination)
{
    return statusCopy<tagQX_FAN_INFO>(source, destination, offsetof(tagQX_FAN_STATUS, stuFans), 16);
}

bool InterfaceParamConvert(const tagQX_POWER_INFO* source, tagQX_POWER_INFO* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_POWER_INFO, emState, false),
                                              MEMBER(tagQX_POWER_INFO, nReserved, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_POWER_STATUS* source, tagQX_POWER_STATUS* destination)
{
    // The batteries are not copied.
    return statusCopy<tagQX_POWER_INFO>(source, destination, offsetof(tagQX_POWER_STATUS, stuPowers), 16);
}

bool InterfaceParamConvert(const tagQX_TEMPERATURE_INFO* source, tagQX_TEMPERATURE_INFO* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_TEMPERATURE_INFO, szName, true),
                                              MEMBER(tagQX_TEMPERATURE_INFO, fTemperature, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_TEMPERATURE_STATUS* source, tagQX_TEMPERATURE_STATUS* destination)
{
    return statusCopy<tagQX_TEMPERATURE_INFO>(source, destination, offsetof(tagQX_TEMPERATURE_STATUS, stuTemps), 256);
}

#undef MEMBER
