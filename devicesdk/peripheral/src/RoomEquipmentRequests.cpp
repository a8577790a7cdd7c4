#include "peripheral/RoomEquipmentRequests.h"

#include "FieldCopy.h"
#include "PeripheralJson.h"

using DuzADE::Json::Value;

namespace {

const char* const kModes[] = {"", "Auto", "Hot", "Cold", "Wet", "Wind"};
const char* const kWindModes[] = {"", "Stop", "Auto", "High", "Middle", "Low"};

} // namespace

const char* AirConditionModeText(int mode)
{
    return pjson::textOf(kModes, mode);
}

const char* AirConditionWindModeText(int mode)
{
    return pjson::textOf(kWindModes, mode);
}

bool CReqRoomEquipmentValue::OnSerialize(Value& root)
{
    root["params"][m_key] = m_nValue;
    return true;
}

CReqAirConditionsSetMode::CReqAirConditionsSetMode() : IREQ("AirCondition.setMode")
{
    m_stuIn.dwSize = sizeof m_stuIn;
}

void CReqAirConditionsSetMode::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_AIRCONDITION_SETMODE& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqAirConditionsSetMode::OnSerialize(Value& root)
{
    root["params"]["Mode"] = AirConditionModeText(m_stuIn.emMode);
    root["params"]["Temperature"] = m_stuIn.nTemperature;
    return true;
}

void CReqAirConditionsSetWindMode::SetRequestInfo(const tagReqPublicParam& param, const __EM_AIRCONDITION_WINDMODE& mode)
{
    IREQ::SetRequestInfo(param);
    m_emWindMode = mode;
}

bool CReqAirConditionsSetWindMode::OnSerialize(Value& root)
{
    root["params"]["Mode"] = AirConditionWindModeText(m_emWindMode);
    return true;
}

CReqAirConditionsGetState::CReqAirConditionsGetState() : IREQ("AirCondition.getState")
{
    m_stuState.dwSize = sizeof m_stuState;
    m_stuState.stuState.dwSize = sizeof m_stuState.stuState;
}

void CReqAirConditionsGetState::SetRequestInfo(const tagReqPublicParam& param, const tagNET_GET_AIRCONDITION_STATE& in)
{
    IREQ::SetRequestInfo(param);
    InterfaceParamConvert(&in, &m_stuState);
}

bool CReqAirConditionsGetState::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return false;
    const Value& state = CheckedJson::Member(CheckedJson::Member(root, "params"), "State");
    tagNET_AIRCONDITION_STATE_INFO& out = m_stuState.stuState;
    out.bOnline = jsonread::truthy(CheckedJson::Member(state, "Online")) ? 1 : 0;
    out.bOn = jsonread::truthy(CheckedJson::Member(state, "On")) ? 1 : 0;
    out.nTemperature = CheckedJson::IntOr(CheckedJson::Member(state, "Temperature"));
    out.emMode = pjson::rowOf(kModes, CheckedJson::Member(state, "Mode"), nametable::Case::Ignore);
    out.emWindMode = pjson::rowOf(kWindModes, CheckedJson::Member(state, "WindMode"), nametable::Case::Ignore);
    out.fActualTemperature = CheckedJson::FloatOr(CheckedJson::Member(state, "ActualTemperature"));
    return true;
}

void CReqInfraredKeyCmd::SetRequestInfo(const tagReqPublicParam& param, unsigned int keyId)
{
    IREQ::SetRequestInfo(param);
    m_nKeyID = keyId;
}

bool CReqInfraredKeyCmd::OnSerialize(Value& root)
{
    root["params"]["id"] = m_nKeyID;
    return true;
}

bool InterfaceParamConvert(const tagNET_CTRL_OPEN_AIRCONDITION* s, tagNET_CTRL_OPEN_AIRCONDITION* d)
{
    return CopyFields(s, d, &tagNET_CTRL_OPEN_AIRCONDITION::szDeviceID);
}
bool InterfaceParamConvert(const tagNET_CTRL_SET_TEMPERATURE* s, tagNET_CTRL_SET_TEMPERATURE* d)
{
    using T = tagNET_CTRL_SET_TEMPERATURE;
    return CopyFields(s, d, &T::szDeviceID, &T::nTemperature);
}
bool InterfaceParamConvert(const tagNET_CTRL_ADJUST_TEMPERATURE* s, tagNET_CTRL_ADJUST_TEMPERATURE* d)
{
    using T = tagNET_CTRL_ADJUST_TEMPERATURE;
    return CopyFields(s, d, &T::szDeviceID, &T::nScale);
}
bool InterfaceParamConvert(const tagNET_CTRL_AIRCONDITION_SETMODE* s, tagNET_CTRL_AIRCONDITION_SETMODE* d)
{
    using T = tagNET_CTRL_AIRCONDITION_SETMODE;
    return CopyFields(s, d, &T::szDeviceID, &T::emMode, &T::nTemperature);
}
bool InterfaceParamConvert(const tagNET_CTRL_AIRCONDITION_SETWINDMODE* s, tagNET_CTRL_AIRCONDITION_SETWINDMODE* d)
{
    using T = tagNET_CTRL_AIRCONDITION_SETWINDMODE;
    return CopyFields(s, d, &T::szDeviceID, &T::emWindMode);
}
bool InterfaceParamConvert(const tagNET_AIRCONDITION_STATE_INFO* s, tagNET_AIRCONDITION_STATE_INFO* d)
{
    using T = tagNET_AIRCONDITION_STATE_INFO;
    return CopyFields(s, d, &T::bOnline, &T::bOn, &T::nTemperature, &T::emMode, &T::emWindMode, &T::fActualTemperature);
}
bool InterfaceParamConvert(const tagNET_GET_AIRCONDITION_STATE* s, tagNET_GET_AIRCONDITION_STATE* d)
{
    using T = tagNET_GET_AIRCONDITION_STATE;
    return CopyFields(s, d, &T::szDeviceID, &T::stuState);
}
bool InterfaceParamConvert(const tagNET_CTRL_INFRARED_KEY_PARAM* s, tagNET_CTRL_INFRARED_KEY_PARAM* d)
{
    using T = tagNET_CTRL_INFRARED_KEY_PARAM;
    return CopyFields(s, d, &T::nChannelID, &T::nKeyID);
}
bool InterfaceParamConvert(const tagNET_CTRL_PROJECTOR_PARAM* s, tagNET_CTRL_PROJECTOR_PARAM* d)
{
    return CopyFields(s, d, &tagNET_CTRL_PROJECTOR_PARAM::szDeviceID);
}
