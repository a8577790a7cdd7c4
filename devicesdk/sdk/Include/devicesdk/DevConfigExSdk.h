/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVCONFIGEXSDK_H
#define STROVIN_DEVICESDK_DEVCONFIGEXSDK_H

#include "devicesdk/SdkBase.h"

/* The stream-media protocol a device offers: 0 none named, 1 "SIP", 2 "RTSP". */
typedef struct QX_STREAM_MEDIA_EN {
    int emProtocolType;
    char reserved[16];
} QX_STREAM_MEDIA_EN;

#endif /* STROVIN_DEVICESDK_DEVCONFIGEXSDK_H */
