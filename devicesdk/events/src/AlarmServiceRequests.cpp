#include "events/AlarmServiceRequests.h"

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"


bool CReqAlarmGetInState::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_nState = CheckedJson::UIntOr(root["params"]["state"]);
    return true;
}

bool CReqAlarmGetSlots::OnDeserialize(const DuzADE::Json::Value& root)
{
    const bool accepted = CheckedJson::Has(root, "result") && jsonread::truthy(root["result"]);
    if (accepted) {
        const DuzADE::Json::Value& counts = root["params"][m_szMember];
        m_nLocal = CheckedJson::IntOr(counts["Local"]);
        m_nRemote = CheckedJson::IntOr(counts["Remote"]);
    }
    return accepted;
}

void CReqAlarmGetSlots::InterfaceParamConvert(const tagNET_ALARM_CHANNEL_COUNT* src, tagNET_ALARM_CHANNEL_COUNT* dst)
{
    using T = tagNET_ALARM_CHANNEL_COUNT;
    PackedCopy(src, dst, &T::nLocalAlarmIn, &T::nLocalAlarmOut, &T::nRemoteAlarmIn, &T::nRemoteAlarmOut);
}

void CReqAlarmSetAlarmOut::SetRequestInfo(const tagReqPublicParam& header, const _ALARMCTRL_PARAM& param)
{
    IREQ::SetRequestInfo(header);
    m_stuParam = param;
}

bool CReqAlarmSetAlarmOut::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_stuParam.nAlarmNo;
    root["params"]["action"] = m_stuParam.nAction == 1 ? "on" : "off";
    return true;
}

bool CReqAlarmSetAlarmOut::OnDeserialize(const DuzADE::Json::Value& root)
{
    return CheckedJson::Has(root, "result") && jsonread::truthy(root["result"]);
}

void CReqAlarmSetAlarmOut::InterfaceParamConvert(const _ALARMCTRL_PARAM* src, _ALARMCTRL_PARAM* dst)
{
    PackedCopy(src, dst, &_ALARMCTRL_PARAM::nAlarmNo, &_ALARMCTRL_PARAM::nAction);
}

void CReqAlarmBell::SetRequestInfo(const tagReqPublicParam& header, int channel)
{
    IREQ::SetRequestInfo(header);
    m_nChannel = channel;
}

bool CReqAlarmBell::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_nChannel;
    return true;
}

void CReqAlarmBell::InterfaceParamConvert(const tagNET_CTRL_ALARMBELL* src, tagNET_CTRL_ALARMBELL* dst)
{
    PackedCopy(src, dst, &tagNET_CTRL_ALARMBELL::nChannelID);
}
