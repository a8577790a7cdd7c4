#include "rpc/ReqTrafficLights.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

using DuzADE::Json::Value;

namespace {
const unsigned int kYellowInRoute = 270;

uint32_t lightsSizeAt(const char* record, size_t offset)
{
    uint32_t size = 0;
    memcpy(&size, record + offset, sizeof size);
    return size;
}

void copyCarportLight(const tagNET_CARPORTLIGHT_INFO* from, tagNET_CARPORTLIGHT_INFO* to)
{
    using L = tagNET_CARPORTLIGHT_INFO;
    PackedCopy(from, to, &L::emColor, &L::emState);
}

// An outer record holding a light status behind `before` bytes of its own:
// the status is copied when both outer sizes reach its end, as each side's
// status size puts it.
template <class Outer>
void copyNestedStatus(const Outer* from, Outer* to, size_t before)
{
    // The status's own size must lie inside both records before it is read.
    if (!from || !to || from->dwSize < before + 4 || to->dwSize < before + 4) return;
    auto reach = [before](const tagNET_CARPORTLIGHT_STATUS& status) {
        return before + (status.dwSize ? status.dwSize : sizeof status);
    };
    if (from->dwSize >= reach(from->stuLightStatus) && to->dwSize >= reach(to->stuLightStatus))
        CReqSetCarPortLightStatus::InterfaceParamConvert(&from->stuLightStatus, &to->stuLightStatus);
}

} // namespace

char* CReqStrobe::Serialize(int& len)
{
    Value params;
    writeInfo(params["info"]);
    return NewObjectRequestText(m_strMethod.c_str(), static_cast<unsigned int>(m_nSession),
                                static_cast<unsigned int>(m_nId), m_nObject, &params, len);
}

int CReqStrobe::Deserialize(const char* text, int len)
{
    if (!text || len <= 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) || !root.isObject())
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    return jsonread::truthy(root["result"]) ? 0 : static_cast<int>(ParseErrorCode(root));
}

void CReqForbidOpenStrobe::writeInfo(Value& info) const
{
    info["time"] = m_nTime;
}

void CReqForbidOpenStrobe::InterfaceParamConvert(const tagNET_CTRL_FORBID_OPEN_STROBE* from,
                                                 tagNET_CTRL_FORBID_OPEN_STROBE* to)
{
    PackedCopy(from, to, &tagNET_CTRL_FORBID_OPEN_STROBE::nChannelID, &tagNET_CTRL_FORBID_OPEN_STROBE::nTime);
}

void CReqForceBreaking::writeInfo(Value& info) const
{
    info["laneMask"] = m_nLaneMask;
    char name[128] = {};
    if (m_nEventCode == kYellowInRoute) strcpy(name, "TrafficYellowInRoute");
    else CosIndependent::GetCosIndependentInstance()->EventCodeToStr(m_nEventCode, name, sizeof name);
    info["breakingType"] = name[0] ? name : "All";
}

void CReqForceBreaking::InterfaceParamConvert(const tagNET_CTRL_FORCE_BREAKING* from, tagNET_CTRL_FORCE_BREAKING* to)
{
    using B = tagNET_CTRL_FORCE_BREAKING;
    PackedCopy(from, to, &B::nChannelID, &B::nLaneMask, &B::dwBreakingEvent);
}

void CReqOpenStrobe::SetRequestInfo(const tagReqPublicParam& param, const char* plate)
{
    IREQ::SetRequestInfo(param);
    memset(m_szPlate, 0, sizeof m_szPlate);
    if (plate) memcpy(m_szPlate, plate, strnlen(plate, sizeof m_szPlate - 1));
}

void CReqOpenStrobe::writeInfo(Value& info) const
{
    SetJsonString(info["plateNumber"], m_szPlate, true);
}

void CReqOpenStrobe::InterfaceParamConvert(const tagNET_CTRL_OPEN_STROBE* from, tagNET_CTRL_OPEN_STROBE* to)
{
    PackedCopy(from, to, &tagNET_CTRL_OPEN_STROBE::nChannelID, &tagNET_CTRL_OPEN_STROBE::szPlateNumber);
}

void CReqCloseStrobe::InterfaceParamConvert(const tagNET_CTRL_CLOSE_STROBE* from, tagNET_CTRL_CLOSE_STROBE* to)
{
    PackedCopy(from, to, &tagNET_CTRL_CLOSE_STROBE::nChannelID);
}

void CReqForceLightState::SetRequestInfo(const tagReqPublicParam& param, const __NET_IN_FORCELIGHTSTATE* in)
{
    setPublic(param);
    m_pIn = in;
}

char* CReqForceLightState::Serialize(int& len)
{
    static const char* const kDirections[] = {"Straight", "TurnLeft", "TurnRight", "U-Turn"};
    Value params;
    for (int bit = 0; m_pIn && bit < 4; ++bit)
        if (m_pIn->unDirection & (1u << bit)) params["direction"].append(kDirections[bit]);
    return writeEnvelope("trafficSnap.forceTrafficLightState", params.isNull() ? nullptr : &params, true, len);
}

void CReqForceLightState::InterfaceParamConvert(const __NET_IN_FORCELIGHTSTATE* from, __NET_IN_FORCELIGHTSTATE* to)
{
    PackedCopy(from, to, &__NET_IN_FORCELIGHTSTATE::unDirection);
}

void CReqGetCarPortLightStatus::SetRequestInfo(const tagReqPublicParam& param)
{
    setPublic(param);
}

char* CReqGetCarPortLightStatus::Serialize(int& len)
{
    const Value null;
    return writeEnvelope("trafficSnap.getParkingSpaceLightStatus", &null, true, len);
}

int CReqGetCarPortLightStatus::Deserialize(const char* text, int len)
{
    Value root;
    if (!readMessage(text, len, root) || !jsonread::truthy(root["result"]))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const Value& params = root["params"];
    if (!params.isObject() || !params["status"].isObject()) return 0;
    const Value& status = params["status"];
    m_status = tagNET_CARPORTLIGHT_STATUS();
    m_status.dwSize = sizeof m_status;
    if (!status["delayTime"].isNull()) m_status.nDelayTime = CheckedJson::IntOr(status["delayTime"]);
    if (!status["keepTime"].isNull()) m_status.nKeepTime = CheckedJson::IntOr(status["keepTime"]);
    const Value& lights = status["lights"];
    if (!lights.isArray()) return 0;
    m_status.nLightNum = std::min(static_cast<int>(lights.size()), 4);
    for (int i = 0; i < m_status.nLightNum; ++i) {
        tagNET_CARPORTLIGHT_INFO& light = m_status.stuLights[i];
        light.dwSize = sizeof light;
        const Value& item = lights[i];
        if (!item.isObject()) continue;
        if (strcasecmp(CheckedJson::TextPtr(item["color"]), "green") == 0) light.emColor = 1;
        if (!item["state"].isNull()) {
            const int state = CheckedJson::IntOr(item["state"]);
            if (state >= 0 && state <= 2) light.emState = state;
        }
    }
    return 0;
}

void CReqSetCarPortLightStatus::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CARPORTLIGHT_STATUS& status)
{
    setPublic(param);
    m_status = status;
}

char* CReqSetCarPortLightStatus::Serialize(int& len)
{
    static const char* const kColors[] = {"red", "green"};
    Value params;
    Value& status = params["status"];
    status["delayTime"] = m_status.nDelayTime;
    status["keepTime"] = m_status.nKeepTime;
    const int lights = std::max(0, std::min(m_status.nLightNum, 4));
    for (int i = 0; i < lights; ++i) {
        const tagNET_CARPORTLIGHT_INFO& light = m_status.stuLights[i];
        Value entry(::Json::objectValue);
        if (light.emColor == 0 || light.emColor == 1) entry["color"] = kColors[light.emColor];
        if (light.emState >= 0 && light.emState <= 2) entry["state"] = light.emState;
        status["lights"].append(entry);
    }
    return writeEnvelope("trafficSnap.setParkingSpaceLightStatus", &params, true, len);
}

int CReqSetCarPortLightStatus::Deserialize(const char* text, int len)
{
    Value root;
    if (!readMessage(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    return jsonread::truthy(root["result"]) ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

void CReqSetCarPortLightStatus::InterfaceParamConvert(const tagNET_CARPORTLIGHT_STATUS* from,
                                                      tagNET_CARPORTLIGHT_STATUS* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (from->dwSize >= 8 && to->dwSize >= 8) to->nLightNum = from->nLightNum;
    const char* source = reinterpret_cast<const char*>(from);
    char* target = reinterpret_cast<char*>(to);
    // Each side steps through its lights by its own first light's size.
    const uint32_t fromLight = from->dwSize >= 12 ? lightsSizeAt(source, 8) : 0;
    const uint32_t toLight = to->dwSize >= 12 ? lightsSizeAt(target, 8) : 0;
    const uint64_t fromEnd = 8 + 4ull * fromLight, toEnd = 8 + 4ull * toLight;
    if (fromLight && toLight && from->dwSize >= fromEnd && to->dwSize >= toEnd)
        for (int i = 0; i < 4; ++i)
            copyCarportLight(reinterpret_cast<const tagNET_CARPORTLIGHT_INFO*>(source + 8 + i * fromLight),
                      reinterpret_cast<tagNET_CARPORTLIGHT_INFO*>(target + 8 + i * toLight));
    if (from->dwSize >= fromEnd + 4 && to->dwSize >= toEnd + 4) memcpy(target + toEnd, source + fromEnd, 4);
    if (from->dwSize >= fromEnd + 8 && to->dwSize >= toEnd + 8) memcpy(target + toEnd + 4, source + fromEnd + 4, 4);
}

void CReqSetCarPortLightStatus::InterfaceParamConvert(const tagNET_IN_GET_CARPORTLIGHT_STATUS* from,
                                                      tagNET_IN_GET_CARPORTLIGHT_STATUS* to)
{
    PackedCopy(from, to, &tagNET_IN_GET_CARPORTLIGHT_STATUS::nChannel);
}

void CReqSetCarPortLightStatus::InterfaceParamConvert(const tagNET_OUT_GET_CARPORTLIGHT_STATUS* from,
                                                      tagNET_OUT_GET_CARPORTLIGHT_STATUS* to)
{
    copyNestedStatus(from, to, sizeof from->dwSize);
}

void CReqSetCarPortLightStatus::InterfaceParamConvert(const tagNET_IN_SET_CARPORTLIGHT_STATUS* from,
                                                      tagNET_IN_SET_CARPORTLIGHT_STATUS* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (from->dwSize >= 8 && to->dwSize >= 8) to->nChannel = from->nChannel;
    copyNestedStatus(from, to, 8);
}
