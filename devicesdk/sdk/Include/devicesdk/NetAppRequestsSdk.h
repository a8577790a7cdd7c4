/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_NETAPPREQUESTSSDK_H
#define STROVIN_DEVICESDK_NETAPPREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT {
    uint32_t dwSize;
} tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT;

/* How much of the device's network capacity is in use. */
typedef struct tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT {
    uint32_t dwSize;
    int nIPChanneIn;
    int nNetRemain;
    int nNetCapability;
    int nRemotePreview;
    int nRemotePlayAndDownload;
    int nRemoteSendRemain;
    int nRemoteSendCapability;
} tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT;

#endif /* STROVIN_DEVICESDK_NETAPPREQUESTSSDK_H */
