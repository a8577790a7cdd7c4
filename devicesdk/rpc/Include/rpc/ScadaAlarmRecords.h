// The callers' records of the SCADA alarm subscription and its pushed alarms.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/ScadaAlarmRecordsSdk.h"

struct tagNET_SCADA_NOTIFY_POINT_ALARM_INFO {
    uint32_t dwSize;
    char szDeviceID[16];
    char szID[128];
    int bAlarmFlag;
    NET_TIME stuAlarmTime;
    int nAlarmLevel;
    int nSerialNo;
    char szAlarmDesc[128];
};

const int kMaxScadaAlarms = 256;

struct tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST {
    uint32_t dwSize;
    int nAlarmNum;
    tagNET_SCADA_NOTIFY_POINT_ALARM_INFO stuAlarms[kMaxScadaAlarms];
};

// The list is valid only during the call.
typedef void (*fSCADAAlarmAttachInfoCallBack)(long lAttachHandle, tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST* pInfo,
                                              int nInfoLen, long dwUser);

struct tagNET_IN_SCADA_ALARM_ATTACH_INFO {
    uint32_t dwSize;
    fSCADAAlarmAttachInfoCallBack cbAlarm;
    int64_t dwUser;
};
