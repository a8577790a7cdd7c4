/* Records of the configurations "TrafficTransferOffline",
 * "ParkingSpaceLightState", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_CALIBRATEOFFLINELIGHTSSDK_H
#define STROVIN_DEVICESDK_CALIBRATEOFFLINELIGHTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_TRAFFIC_TRANSFER_OFFLINE_INFO {
    int bEnable;
    int emType;  /* EM_TRANSFER_OFFLINE_TYPE */
    int nAddressNum;
    char szAddress[10][256];
    int nClientIDNum;
    char szClientID[10][256];
} CFG_TRAFFIC_TRANSFER_OFFLINE_INFO;

/* A light group: one state byte per colour; byte 7 belongs to no colour. */
typedef struct CFG_PARKINGSPACE_LIGHT_STATE_INFO {
    unsigned char stuSpaceFreeInfo[8];
    unsigned char stuSpaceFullInfo[8];
    unsigned char stuSpaceOverLineInfo[8];
    unsigned char stuSpaceOrderInfo[8];
    int nNetPortAbortNum;
    unsigned char stuNetPortAbortInfo[4][8];
    unsigned char stuSpaceSpecialInfo[8];
} CFG_PARKINGSPACE_LIGHT_STATE_INFO;

#endif /* STROVIN_DEVICESDK_CALIBRATEOFFLINELIGHTSSDK_H */
