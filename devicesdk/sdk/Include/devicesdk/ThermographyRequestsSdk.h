/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_THERMOGRAPHYREQUESTSSDK_H
#define STROVIN_DEVICESDK_THERMOGRAPHYREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_THERMO_GRAPHY_OPT_REGION {
    int bOptimizedRegion;
    int nOptimizedROIType; /* region-of-interest table */
    int nCustomRegion;     /* at most 80 */
    int nCustomRegions[80][4];
} tagNET_THERMO_GRAPHY_OPT_REGION;

#endif /* STROVIN_DEVICESDK_THERMOGRAPHYREQUESTSSDK_H */
