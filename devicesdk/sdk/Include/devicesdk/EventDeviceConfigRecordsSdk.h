/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_EVENTDEVICECONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_EVENTDEVICECONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/AVEventHandlerSdk.h"

typedef struct tagCFG_AUDIO_DETECT_INFO {
    int bEnable;
    int nMinVolume;
    int nMaxVolume;
    int bAnomalyDetect;
    int nAnomalySensitive;
    int bMutationDetect;
    int nMutationThreshold;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} tagCFG_AUDIO_DETECT_INFO;

typedef struct AV_CFG_RemoteEvent {
    int nStructSize;
    int bEnable;
    char szDeviceID[64];
    char szCode[64];
    int nIndex;
    int bSensorType;
    int nSensorType; /* 1 normally open ("NO"), 0 normally closed ("NC") */
    tagAV_CFG_EventHandler stuEventHandler;
} AV_CFG_RemoteEvent;

#endif /* STROVIN_DEVICESDK_EVENTDEVICECONFIGRECORDSSDK_H */
