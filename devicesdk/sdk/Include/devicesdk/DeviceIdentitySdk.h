/* Records of the configurations "DeviceInfo", "magicBox.getDeviceClass",
 * which CLIENT_ParseData fills and CLIENT_PacketData reads, with the records
 * they hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_DEVICEIDENTITYSDK_H
#define STROVIN_DEVICESDK_DEVICEIDENTITYSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_DEVICE_CLASS_INFO {
    char byReserved[4];
    int emDeviceClass; /* position in the class table; 0 not given or not listed */
} tagCFG_DEVICE_CLASS_INFO;

typedef struct tagCFG_DEVICE_INFO {
    char szSerial[64];
    char szMode[64];
    char szResolution[16];
    char szCameraID[16];
} tagCFG_DEVICE_INFO;

#endif /* STROVIN_DEVICESDK_DEVICEIDENTITYSDK_H */
