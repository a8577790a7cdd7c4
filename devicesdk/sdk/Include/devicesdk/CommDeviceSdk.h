/* The records of the serial devices behind a device's ports: the attachment
 * to the data a serial device pushes and one data exchange. Each begins with
 * its dwSize; the library copies the members both sizes cover. The outputs
 * carry their size only: the library does not write them. Included by
 * ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_COMMDEVICESDK_H
#define STROVIN_DEVICESDK_COMMDEVICESDK_H

#include "devicesdk/CommDeviceRecordsSdk.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL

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

CLIENT_SDK_ASSERT(sizeof(tagNET_CB_DEVCOMM_DATA) == 16, "tagNET_CB_DEVCOMM_DATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_DEVCOMM) == 24, "tagNET_IN_ATTACH_DEVCOMM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_ATTACH_DEVCOMM) == 4, "tagNET_OUT_ATTACH_DEVCOMM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_EXCHANGEDATA) == 32, "tagNET_IN_EXCHANGEDATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_EXCHANGEDATA) == 4, "tagNET_OUT_EXCHANGEDATA");

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_COMMDEVICESDK_H */
