/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_EVENTDEVICECONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_EVENTDEVICECONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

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

#endif /* STROVIN_DEVICESDK_EVENTDEVICECONFIGRECORDSSDK_H */
