/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_SEQUENCEPOWERREQUESTSSDK_H
#define STROVIN_DEVICESDK_SEQUENCEPOWERREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_SEQPOWER_PARAM {
    uint32_t dwSize;
    const char* szDeviceID;
    /* The outlet, for opening and closing one. */
    int nChannel;
} tagNET_CTRL_SEQPOWER_PARAM;

typedef struct tagNET_IN_CAP_SEQPOWER {
    uint32_t dwSize;
    const char* szDeviceID;
} tagNET_IN_CAP_SEQPOWER;

typedef struct tagNET_OUT_CAP_SEQPOWER {
    uint32_t dwSize;
    int nChannelNum;
} tagNET_OUT_CAP_SEQPOWER;

#endif /* STROVIN_DEVICESDK_SEQUENCEPOWERREQUESTSSDK_H */
