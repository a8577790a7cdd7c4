#include "events/EventManagerRequests.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/NameTables.h"
#include "rpc/PackedCopy.h"
#include "rpc/PasswordProof.h"
#include "CheckedJson.h"

namespace {

const char* const kClearAlarmTypes[] = {"AlarmLocal", "AlarmExtended", "TemperatureAlarm",
                                        "Emergency",  "RCEmergencyCall", "All"};

void action(DuzADE::Json::Value& params, int value)
{
    if (value == 0) params["action"] = "Start";
    if (value == 1) params["action"] = "Stop";
}

bool replyResult(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    return !result.isNull() && (!result.isBool() || CheckedJson::BoolOr(result));
}

} // namespace

CReqEventConfirmEvent::CReqEventConfirmEvent(const tagNET_CTRL_CLEAR_ALARM& alarm)
    : IREQ(alarm.szDevPwd ? "eventManager.confirmEventByPassword" : "eventManager.confirmEvent"), m_stuAlarm(alarm)
{
}

bool CReqEventConfirmEvent::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["index"] = m_stuAlarm.nChannelID;
    if (m_stuAlarm.bEventType == 1) {
        char name[128] = {};
        CosIndependent::GetCosIndependentInstance()->EventCodeToStr(m_stuAlarm.nEventType, name, sizeof name - 1);
        params["code"] = name;
    } else if (m_stuAlarm.emAlarmType >= 0 && m_stuAlarm.emAlarmType <= 5) {
        params["code"] = kClearAlarmTypes[m_stuAlarm.emAlarmType];
    }
    params["name"] = DuzADE::Json::Value();
    if (m_stuAlarm.szDevPwd) params["password"] = PasswordProof(m_stuAlarm.szDevPwd);
    return true;
}

bool CReqEventConfirmEvent::OnDeserialize(const DuzADE::Json::Value& root) { return replyResult(root); }

CReqEventNotifyEvent::CReqEventNotifyEvent(int type, const void* record)
    : IREQ("eventManager.notify"), m_nType(type), m_pRecord(record)
{
}

bool CReqEventNotifyEvent::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pRecord) return false;
    DuzADE::Json::Value& params = root["params"];
    switch (m_nType) {
    case CLIENT_EVENT_CARD_RECORD: {
        const auto& card = *static_cast<const tagALARM_CARD_RECORD_INFO*>(m_pRecord);
        params["code"] = "CardRecord";
        action(params, card.nAction);
        params["index"] = card.nChannel;
        DuzADE::Json::Value& data = params["data"];
        const unsigned int count = std::min(static_cast<unsigned int>(card.nFieldCount), 16u);
        for (unsigned int i = 0; i < count; ++i)
            data["Field"].append(std::string(card.szFields[i], strnlen(card.szFields[i], sizeof card.szFields[i])));
        if (card.emSaveFlag == 1) data["SaveFlag"] = "mark";
        if (card.emSaveFlag == 2) data["SaveFlag"] = "save";
        if (data.isNull()) data = DuzADE::Json::Value(::Json::objectValue);
        break;
    }
    case CLIENT_EVENT_ALARM_NET:
    case CLIENT_EVENT_VIDEO_MOTION_EVENT: {
        const auto& event = *static_cast<const tagALARM_NET_INFO*>(m_pRecord);
        params["code"] = m_nType == CLIENT_EVENT_ALARM_NET ? "AlarmNet" : "VideoMotion";
        action(params, event.nAction);
        params["index"] = event.nChannel;
        params["data"] = DuzADE::Json::Value();
        break;
    }
    case CLIENT_EVENT_WIDE_VIEW_REGION: {
        const auto& event = *static_cast<const tagALARM_WIDE_VIEW_REGION_EVENT_INFO*>(m_pRecord);
        params["code"] = "WideViewRegion";
        if (event.nAction == 0) params["action"] = "Pulse";
        params["index"] = 0;
        break;
    }
    default: break;
    }
    return true;
}

bool CReqEventNotifyEvent::OnDeserialize(const DuzADE::Json::Value& root) { return replyResult(root); }

void CReqEventManagerReceipt::SetRequestInfo(const tagReqPublicParam& header, const tagNET_CTRL_ALARM_ACK* ack)
{
    IREQ::SetRequestInfo(header);
    m_pAck = ack;
}

bool CReqEventManagerReceipt::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pAck) return false;
    root["params"]["eventID"] = m_pAck->nEventID;
    return true;
}

bool CReqEventManagerReceipt::InterfaceParamConvert(const tagNET_CTRL_ALARM_ACK* src, tagNET_CTRL_ALARM_ACK* dst)
{
    return PackedCopy(src, dst, &tagNET_CTRL_ALARM_ACK::nEventID);
}

std::string _P_EventReset::ConvertAlarmType2String(int type)
{
    // The rows with a name; every other code, listed or not, gives the empty text.
    static const struct {
        int code;
        const char* name;
    } kTypes[] = {{-1, "All"},
                  {CLIENT_ALARM_LOCAL, "AlarmLocal"},
                  {CLIENT_ALARM_VIDEO_MOTION, "VideoMotion"},
                  {CLIENT_ALARM_VIDEO_LOSS, "VideoLoss"},
                  {CLIENT_ALARM_VIDEO_BLIND, "VideoBlind"},
                  {CLIENT_ALARM_AUDIO_DETECT, "AudioDetect"},
                  {CLIENT_ALARM_STORAGE_LOW_SPACE, "StorageLowSpace"},
                  {CLIENT_ALARM_STORAGE_FAILURE, "StorageFailure"},
                  {CLIENT_ALARM_EMERGENCY, "Emergency"},
                  {CLIENT_ALARM_210D, "AudioDetect"},
                  {CLIENT_ALARM_RECORD, "Record"},
                  {CLIENT_ALARM_REBOOT, "Reboot"},
                  {CLIENT_ALARM_TYPE_167, "StorageFailure"},
                  {CLIENT_ALARM_2131, "StorageFailure"},
                  {CLIENT_ALARM_NET_MONITOR_ABORT, "NetMonitorAbort"},
                  {CLIENT_EVENT_BATTERY_LOW_POWER, "BatteryLowPower"},
                  {CLIENT_EVENT_TEMPERATURE_ALARM, "TemperatureAlarm"},
                  {CLIENT_ALARM_STORAGE_STATE, "StorageState"}};
    for (const auto& row : kTypes)
        if (row.code == type) return row.name;
    return std::string();
}

void CReqEventReset::SetRequestInfo(const tagReqPublicParam& header, const _P_EventReset& reset)
{
    IREQ::SetRequestInfo(header);
    m_stuReset = reset;
}

bool CReqEventReset::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["code"] = m_stuReset.strCode;
    root["params"]["index"] = m_stuReset.nIndex;
    return true;
}
