/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_INTELLITRACKSCENESDK_H
#define STROVIN_DEVICESDK_INTELLITRACKSCENESDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_SINGLESCENE {
    unsigned int dwSize;
    int nSingleAlarmDelay;
    int nSinglePresetID;
} tagCFG_SINGLESCENE;

typedef struct tagCFG_TOURPATH {
    unsigned int dwSize;
    int nMultiPresetID;
    int nMultiDuration;
} tagCFG_TOURPATH;

typedef struct tagCFG_FULLSCENE {
    unsigned int dwSize;
    int nFullAlarmDelay;
    int nFullPresetID;
    int nFullDuration;
} tagCFG_FULLSCENE;

typedef struct tag_CFG_POSITION_LIMIT {
    unsigned int dwSize;
    int bEnable;
    int nType;
    int nTop;
    int nBottom;
    int nLeft;
    int nRight;
} tag_CFG_POSITION_LIMIT;

#endif /* STROVIN_DEVICESDK_INTELLITRACKSCENESDK_H */
