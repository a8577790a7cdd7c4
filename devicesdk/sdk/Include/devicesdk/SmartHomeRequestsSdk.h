/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_SMARTHOMEREQUESTSSDK_H
#define STROVIN_DEVICESDK_SMARTHOMEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_EXTERNAL_DEVICE {
    uint32_t dwSize;
    int emType; /* 1 "Projector", 2 "SequencePower", 0 any other */
    char szDeviceID[128];
    char szName[128];
} tagNET_EXTERNAL_DEVICE;

#endif /* STROVIN_DEVICESDK_SMARTHOMEREQUESTSSDK_H */
