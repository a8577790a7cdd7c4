/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOANALYSECAPSSDK_H
#define STROVIN_DEVICESDK_VIDEOANALYSECAPSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_SUPPORT_COMP_INFO {
    int nSupportCompositeNum;
    char szSupportComposites[8][16];
} CFG_SUPPORT_COMP_INFO;

typedef struct CFG_SUPPORT_CALIBRATE_INFO {
    int emType;  /* EM_CALIBRATE_TYPE */
    uint8_t byHorizontalStaffSecond;
    uint8_t byHorizontalStaffFirst;
    uint8_t byVerticalStaffSecond;
    uint8_t byVerticalStaffFirst;
} CFG_SUPPORT_CALIBRATE_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOANALYSECAPSSDK_H */
