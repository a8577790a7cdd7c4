/* Records of the configurations "trafficSnap.getDeviceStatus",
 * "netApp.getCaps", "AlarmBell", "PhoneEventNotify", "eventManager.getCaps",
 * which CLIENT_ParseData fills and CLIENT_PacketData reads, with the records
 * they hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_EVENTDEVICECONFIGSDK_H
#define STROVIN_DEVICESDK_EVENTDEVICECONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_ALARMBELL_SETTING {
    int nDelay;
} tagCFG_ALARMBELL_SETTING;

typedef struct tagCFG_PHONE_EVENT_NOTIFY_SETTING {
    int bEnable;
    int nContactsNum;
    char szContacts[100][32];
} tagCFG_PHONE_EVENT_NOTIFY_SETTING;

typedef struct tagCFG_CAPS_RANGE {
    int bSupport;
    int nMin;
    int nMax;
} tagCFG_CAPS_RANGE;

typedef struct tagCFG_EVENTMANAGER_CAPS {
    int bTimeSectionEnable;
    int bRecordEnable;
    int bAlarmOutEnable;
    int bPtzLinkEnable;
    int bSnapshotEnable;
    int bMailEnable;
    int bBeepEnable;
    int bDejitterEnable;
    int bTipEnable;
    int bMonitorTourEnable;
    int bMMSEnable;
    int bSupportAlarmBell;
    int bSupportAccessControl;
    int bSupportAlarmServer;
    int bSupportPtzLinkDelay;
    int bSupportPSTNAlarmServer;
    int bVoiceEnable;
    int bLogEnable;
    tagCFG_CAPS_RANGE stuRecordLatch;
    tagCFG_CAPS_RANGE stuAlarmOutLatch;
    tagCFG_CAPS_RANGE stuDejitterRange;
} tagCFG_EVENTMANAGER_CAPS;

typedef struct tagCFG_TRAFFICSNAP_DEVSTATUS {
    char szType[260];
    char szSerialNo[260];
    char szVendor[260];
    int nWorkingState;
    unsigned char byLightState;
} tagCFG_TRAFFICSNAP_DEVSTATUS;

typedef struct tagCFG_TRAFFICSNAP_DEVSTATUS_LIST {
    int nDevNum;
    tagCFG_TRAFFICSNAP_DEVSTATUS stuDevStatus[16];
} tagCFG_TRAFFICSNAP_DEVSTATUS_LIST;

typedef struct tagCFG_NETAPP_ACCESS_CAPS {
    int nNetCardCount;
    int nNetTypeNum;
    char szNetTypes[8][64];
} tagCFG_NETAPP_ACCESS_CAPS;

#endif /* STROVIN_DEVICESDK_EVENTDEVICECONFIGSDK_H */
