/* The records of CommDeviceSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_COMMDEVICERECORDSSDK_H
#define STROVIN_DEVICESDK_COMMDEVICERECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* One push: pData is null when it carried no bytes and valid only during
 * the callback. */
typedef struct tagNET_CB_DEVCOMM_DATA {
    uint32_t dwSize;
    int nDataLen;
    unsigned char* pData;
} tagNET_CB_DEVCOMM_DATA;
typedef struct tagNET_OUT_ATTACH_DEVCOMM {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_DEVCOMM;
/* The device must give up (nTimeout, ms) before the call's wait ends. */
typedef struct tagNET_IN_EXCHANGEDATA {
    uint32_t dwSize;
    int nChannel;
    int emExchangeType; /* 1: pData is sent; otherwise only read */
    int nTimeout;
    int nDataLen;
    unsigned char* pData;
} tagNET_IN_EXCHANGEDATA;
typedef struct tagNET_OUT_EXCHANGEDATA {
    uint32_t dwSize;
} tagNET_OUT_EXCHANGEDATA;

/* (login handle, attach handle, the pushed bytes, the caller's value), on
 * the SDK thread that receives the device's data. */
typedef void (*fDevCommDataCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_CB_DEVCOMM_DATA* pstuData,
                                     LLONG dwUser);
typedef struct tagNET_IN_ATTACH_DEVCOMM {
    uint32_t dwSize;
    int nChannel; /* the serial device */
    fDevCommDataCallBack cbNotify;
    LLONG dwUser;
} tagNET_IN_ATTACH_DEVCOMM;

#endif /* STROVIN_DEVICESDK_COMMDEVICERECORDSSDK_H */
