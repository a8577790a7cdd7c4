/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ALARMEVENTHANDLERSDK_H
#define STROVIN_DEVICESDK_ALARMEVENTHANDLERSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

/* The handler with a week table of its own, as the alarm records and the
 * analysis rules carry it. */
typedef struct __CFG_UNION_EVENT_HANDLE {
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
} __CFG_UNION_EVENT_HANDLE;

#endif /* STROVIN_DEVICESDK_ALARMEVENTHANDLERSDK_H */
