#include "rpc/ScadaAlarmRequests.h"

#include <algorithm>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"

void CReqSCADAAlarmAttach::InterfaceParamConvert(const tagNET_IN_SCADA_ALARM_ATTACH_INFO* src,
                                                 tagNET_IN_SCADA_ALARM_ATTACH_INFO* dst)
{
    if (!src || !dst || src->dwSize == 0 || dst->dwSize == 0) return;
    const uint32_t both = std::min(src->dwSize, dst->dwSize);
    if (both > 11) dst->cbAlarm = src->cbAlarm;
    if (both >= 20) dst->dwUser = src->dwUser;
}

CReqSCADAAlarmNotify::CReqSCADAAlarmNotify() : IREQ("client.notifyAlarmInfo")
{
    memset(&m_list, 0, sizeof m_list);
}

bool CReqSCADAAlarmNotify::ParseAlarmInfo(const DuzADE::Json::Value& info, tagNET_SCADA_NOTIFY_POINT_ALARM_INFO* pAlarms,
                                          int nMax, int& nRet)
{
    nRet = 0;
    if (!pAlarms || !info.isArray()) return false;
    nRet = std::max(0, std::min(nMax, static_cast<int>(info.size())));
    for (int i = 0; i < nRet; ++i) {
        tagNET_SCADA_NOTIFY_POINT_ALARM_INFO& alarm = pAlarms[i];
        alarm.dwSize = sizeof alarm;
        const DuzADE::Json::Value& entry = info[i];
        if (entry.isNull()) continue;
        GetJsonString(CheckedJson::Member(entry, "DeviceId"), alarm.szDeviceID, sizeof alarm.szDeviceID, true);
        GetJsonString(CheckedJson::Member(entry, "ID"), alarm.szID, sizeof alarm.szID, true);
        alarm.bAlarmFlag = jsonread::truthy(CheckedJson::Member(entry, "AlarmFlag")) ? 1 : 0;
        JsonTime::parse(CheckedJson::Member(entry, "AlarmTime"), alarm.stuAlarmTime);
        alarm.nAlarmLevel = CheckedJson::IntOr(CheckedJson::Member(entry, "AlarmLevel"));
        alarm.nSerialNo = CheckedJson::IntOr(CheckedJson::Member(entry, "SerialNo"));
        GetJsonString(CheckedJson::Member(entry, "AlarmDesc"), alarm.szAlarmDesc, sizeof alarm.szAlarmDesc, true);
    }
    return true;
}

bool CReqSCADAAlarmNotify::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (CheckedJson::StringOrBoolText(CheckedJson::Member(root, "method")) != m_strMethod) return false;
    memset(&m_list, 0, sizeof m_list);
    m_list.dwSize = sizeof m_list;
    const DuzADE::Json::Value& params = CheckedJson::Member(root, "params");
    return ParseAlarmInfo(CheckedJson::Member(params, "info"), m_list.stuAlarms, kMaxScadaAlarms, m_list.nAlarmNum);
}
