/* The records of a video input channel's basic capabilities. Each begins
 * with its dwSize; the library copies the members both sizes cover, and the
 * capabilities only when the output's size covers the inner record's own
 * dwSize (0 there counts as the whole record). Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_VIDEOINCAPSSDK_H
#define STROVIN_DEVICESDK_VIDEOINCAPSSDK_H

#include "devicesdk/VideoInCapsRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_GET_VIDEO_IN_CAPS) == 8, "tagQX_IN_GET_VIDEO_IN_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_VIDEO_IN_CAPS) == 32, "tagQX_VIDEO_IN_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_VIDEO_IN_CAPS) == 36, "tagQX_OUT_GET_VIDEO_IN_CAPS");

#endif /* STROVIN_DEVICESDK_VIDEOINCAPSSDK_H */
