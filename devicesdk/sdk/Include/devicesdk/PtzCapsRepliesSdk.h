/* Records of the configurations "ptz.factory.instance", "ptz.getProtocol",
 * which CLIENT_ParseData fills and CLIENT_PacketData reads, with the records
 * they hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_PTZCAPSREPLIESSDK_H
#define STROVIN_DEVICESDK_PTZCAPSREPLIESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_PTZ_PRIVACY_MASKING_CAPS {
    int bSupport;
    int bSetColorSupport;
    int abMaskType;
    int nMaskTypeNum;
    int emMaskType[8]; /* 0 unknown, 1 "Rect", 2 "Polygon" */
    int bSetMosaicSupport;
    int bSetColorIndependent;
    int abMosaicType;
    int nMosaicTypeNum;
    int nMosaicType[8];
} tagCFG_PTZ_PRIVACY_MASKING_CAPS;

typedef struct tagCFG_PTZ_PROTOCOL_INFO {
    int nReserved;
    int nRSCount; /* the device's count, beyond 32 too */
    char szRSProtocols[32][32];
    int nCoaxialCount;
    char szCoaxialProtocols[32][32];
} tagCFG_PTZ_PROTOCOL_INFO;

typedef struct tagCFG_PTZ_ENABLE_INFO {
    int bEnable;
} tagCFG_PTZ_ENABLE_INFO;

#endif /* STROVIN_DEVICESDK_PTZCAPSREPLIESSDK_H */
