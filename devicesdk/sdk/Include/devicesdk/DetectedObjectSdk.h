/* The detected-object records that analysis results carry: the plain object,
 * the extended object (its own size first, the person's build after the
 * sub-text) and the extended object with its synopsis speed, size and
 * direction. They are packed to 4 bytes, so their 64-bit members may sit on
 * 4-byte boundaries. The vehicle of a traffic report follows, unpacked.
 * Included by ClientSdk.h where the synopsis records need them. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_DETECTEDOBJECTSDK_H
#define STROVIN_DEVICESDK_DETECTEDOBJECTSDK_H

#include "devicesdk/DetectedObjectRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(QX_RECT_REGION) == 32, "QX_RECT_REGION");
CLIENT_SDK_ASSERT(sizeof(QX_MSG_OBJECT) == 740, "QX_MSG_OBJECT");
CLIENT_SDK_ASSERT(sizeof(tagQX_MSG_OBJECT_EX) == 752, "tagQX_MSG_OBJECT_EX");
CLIENT_SDK_ASSERT(sizeof(tagQX_MSG_OBJECT_EX2) == 804, "tagQX_MSG_OBJECT_EX2");

CLIENT_SDK_ASSERT(sizeof(tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO) == 2336, "tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO");

#endif /* STROVIN_DEVICESDK_DETECTEDOBJECTSDK_H */
