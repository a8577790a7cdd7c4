// The SCADA alarm subscription: "SCADA.alarmAttach" and "SCADA.alarmDetach"
// (both {"proc": the request's session}) and the pushed
// "client.notifyAlarmInfo" with its alarm records.
#pragma once

#include <cstdint>

#include "rpc/ScadaAlarmRecords.h"
#include "rpc/SessionProcRequest.h"

class CReqSCADAAlarmAttach : public ReqSessionProc {
public:
    CReqSCADAAlarmAttach() : ReqSessionProc("SCADA.alarmAttach") {}
    // The callback when both sizes exceed 11, the user value when both are
    // at least 20; nothing when either side is null or has size 0.
    static void InterfaceParamConvert(const tagNET_IN_SCADA_ALARM_ATTACH_INFO* src,
                                      tagNET_IN_SCADA_ALARM_ATTACH_INFO* dst);
};

class CReqSCADAAlarmDetach : public ReqSessionProc {
public:
    CReqSCADAAlarmDetach() : ReqSessionProc("SCADA.alarmDetach") {}
};

// Parses only; the list is large, so a notifier is best made on the heap.
class CReqSCADAAlarmNotify : public IREQ {
public:
    CReqSCADAAlarmNotify();
    const tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST& AlarmList() const { return m_list; }
    // At most `nMax` records of the array `info`; false when it is no array.
    static bool ParseAlarmInfo(const DuzADE::Json::Value& info, tagNET_SCADA_NOTIFY_POINT_ALARM_INFO* pAlarms, int nMax,
                               int& nRet);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST m_list;
};
