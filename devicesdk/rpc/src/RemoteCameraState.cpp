#include "rpc/RemoteCameraState.h"

#include <algorithm>
#include <new>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

namespace {

using DuzADE::Json::Value;

template <size_t N>
void presentMemberText(const Value& node, const char* name, char (&out)[N])
{
    if (CheckedJson::Has(node, name)) GetJsonString(node[name], out, static_cast<int>(N), true);
}

template <class T>
bool lampStates(const Value& node, T& info)
{
    if (!node.isObject()) return false;
    ParseDeviecCommonInfo(node, info.stuCommonInfo);
    info.nMatchState = CheckedJson::IntOr(node["MatchState"]);
    info.nWokingState = CheckedJson::IntOr(node["WokingState"]);
    return true;
}

bool rs485Lamp(const Value& node, tagNET_RS485_LAMP_INFO& info)
{
    if (!lampStates(node, info)) return false;
    info.nAddress = CheckedJson::IntOr(node["Address"]);
    info.nWokingStateCode = CheckedJson::IntOr(node["WokingStateCode"]);
    info.nLuminance = CheckedJson::IntOr(node["Luminance"]);
    info.nSensibility = CheckedJson::IntOr(node["Sensibility"]);
    info.fPower = CheckedJson::FloatOr(node["Power"]);
    return true;
}

// An array member into up to eight records and its count; anything else leaves both.
template <class T, class Reader>
void records(const Value& peripheral, const char* name, int& count, T (&out)[8], Reader read)
{
    if (!CheckedJson::Has(peripheral, name) || !peripheral[name].isArray()) return;
    const Value& list = peripheral[name];
    count = std::min(static_cast<int>(list.size()), 8);
    for (int i = 0; i < count; ++i) read(list[i], out[i]);
}

} // namespace

bool ParseDeviecCommonInfo(const Value& node, tagNET_DEVICE_COMMON_INFO& info)
{
    if (!node.isObject()) return false;
    presentMemberText(node, "SerialNo", info.szSerialNo);
    presentMemberText(node, "Vendor", info.szVendor);
    presentMemberText(node, "Type", info.szType);
    presentMemberText(node, "Version", info.szVersion);
    return true;
}

bool ParseDetectorInfo(const Value& node, tagNET_VEHICLE_DETECTOR_INFO& info)
{
    if (!node.isObject()) return false;
    ParseDeviecCommonInfo(node, info.stuCommonInfo);
    if (CheckedJson::Has(node, "Usage") && node["Usage"].isArray()) {
        const Value& usage = node["Usage"];
        info.nUsageNum = std::min(static_cast<int>(usage.size()), 16);
        for (int i = 0; i < info.nUsageNum; ++i) info.nUsage[i] = CheckedJson::IntOr(usage[i]);
    }
    info.nMatchState = CheckedJson::IntOr(node["MatchState"]);
    info.nWokingState = CheckedJson::IntOr(node["WokingState"]);
    return true;
}

bool ParseStroboscopicLampInfo(const Value& node, tagNET_STROBOSCOPIC_LAMP_INFO& info)
{
    return lampStates(node, info);
}

bool ParseFlashLampInfo(const Value& node, tagNET_FLASH_LAMP_INFO& info)
{
    return lampStates(node, info);
}

bool ParseRS485StroboscopicLampInfo(const Value& node, tagNET_RS485_STROBOSCOPIC_LAMP_INFO& info)
{
    return rs485Lamp(node, info);
}

bool ParseRS485FlashLampInfo(const Value& node, tagNET_RS485_FLASH_LAMP_INFO& info)
{
    return rs485Lamp(node, info);
}

bool ParseRS485SteadyLampInfo(const Value& node, tagNET_RS485_STEADY_LAMP_INFO& info)
{
    return rs485Lamp(node, info);
}

bool CReqRemoteCameraDetach::OnSerialize(Value& root)
{
    root["params"]["SID"] = m_nSID;
    return true;
}

CReqRemoteCameraStateNotityObject::CReqRemoteCameraStateNotityObject()
    : IREQ("client.notifyTrafficCameraState"), m_pInfo(new (std::nothrow) tagNET_REMOTECAMERA_NOTIFY_INFO())
{
}

CReqRemoteCameraStateNotityObject::~CReqRemoteCameraStateNotityObject()
{
    delete m_pInfo;
}

bool CReqRemoteCameraStateNotityObject::OnDeserialize(const Value& root)
{
    if (!m_pInfo) return false;
    const Value& params = root["params"];
    if (!params.isObject()) return true;
    m_pInfo->nChannel = CheckedJson::IntOr(params["Channel"]);
    const Value& camera = params["Camera"];
    if (!camera.isObject()) return true;
    ParseDeviceWorkState(camera["WorkState"], m_pInfo->stuWorkState);
    const Value& peripheral = camera["Peripheral"];
    tagNET_REMOTECAMERA_NOTIFY_INFO& info = *m_pInfo;
    records(peripheral, "DetectorInfo", info.nDetectorNum, info.stuDetector, ParseDetectorInfo);
    records(peripheral, "StroboscopicLampInfo", info.nStroboscopicLampNum, info.stuStroboscopicLamp,
            ParseStroboscopicLampInfo);
    records(peripheral, "QxrsStroboscopicLampInfo", info.nRS485StroboscopicLampNum, info.stuRS485StroboscopicLamp,
            ParseRS485StroboscopicLampInfo);
    records(peripheral, "FlashLampInfo", info.nFlashLampNum, info.stuFlashLamp, ParseFlashLampInfo);
    records(peripheral, "QxrsFlashLampInfo", info.nRS485FlashLampNum, info.stuRS485FlashLamp, ParseRS485FlashLampInfo);
    records(peripheral, "QxrsSteadyLampInfo", info.nRS485SteadyLampNum, info.stuRS485SteadyLamp,
            ParseRS485SteadyLampInfo);
    return true;
}
