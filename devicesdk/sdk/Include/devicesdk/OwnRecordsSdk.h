/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_OWNRECORDSSDK_H
#define STROVIN_DEVICESDK_OWNRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

typedef struct tagCFG_LIGHTINGSCHEDULE_INFO {
    tagCFG_TIME_SCHEDULE stuTimeSchedule;
} tagCFG_LIGHTINGSCHEDULE_INFO;

#endif /* STROVIN_DEVICESDK_OWNRECORDSSDK_H */
