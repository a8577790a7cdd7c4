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

CLIENT_SDK_ASSERT(sizeof(tagNET_CB_DEVCOMM_DATA) == 16, "tagNET_CB_DEVCOMM_DATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_DEVCOMM) == 24, "tagNET_IN_ATTACH_DEVCOMM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_ATTACH_DEVCOMM) == 4, "tagNET_OUT_ATTACH_DEVCOMM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_EXCHANGEDATA) == 32, "tagNET_IN_EXCHANGEDATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_EXCHANGEDATA) == 4, "tagNET_OUT_EXCHANGEDATA");

#endif /* STROVIN_DEVICESDK_COMMDEVICESDK_H */
