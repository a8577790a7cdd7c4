/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSESCENESSDK_H
#define STROVIN_DEVICESDK_ANALYSESCENESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_LIGHT_ATTRIBUTE_INFO {
    int bEnable;
    int nTypeNum;
    char szLightType[8][128];
    int nDirectionNum;
    char szDirection[8][128];
    int nYellowTime;
} CFG_LIGHT_ATTRIBUTE_INFO;

typedef struct CFG_TRAFFIC_PATROL_INFO {
    int nPlateHintNum;
    char szPlateHints[8][128];
} CFG_TRAFFIC_PATROL_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSESCENESSDK_H */
