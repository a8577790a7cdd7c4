/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_STORAGECLUSTERALARMSDK_H
#define STROVIN_DEVICESDK_STORAGECLUSTERALARMSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

typedef struct CFG_MCS_ALARM_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_MCS_ALARM_INFO;

#endif /* STROVIN_DEVICESDK_STORAGECLUSTERALARMSDK_H */
