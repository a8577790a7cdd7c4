/* The records of the split, video-output, window, collection, overlay,
 * organisation and monitor-wall exports (SplitWallSdk.h), as C callers see
 * them. They live in SplitWallCommonRecordsSdk.h, which the library compiles
 * against. Each record that is an input or output of a function begins with
 * its own size (dwSize); arrays behind pointers are stepped by their first
 * element's size where the function says so. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_SPLITWALLRECORDSSDK_H
#define STROVIN_DEVICESDK_SPLITWALLRECORDSSDK_H

#include "devicesdk/SplitWallCommonRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_WM_SET_DISPLAY_MODE) == 24, "tagQX_IN_WM_SET_DISPLAY_MODE");

CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_SET_DISPLAY_MODE) == 4, "tagQX_OUT_WM_SET_DISPLAY_MODE");

CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_POWER_CTRL) == 4, "tagQX_OUT_WM_POWER_CTRL");

/* Rectangles (QX_RECT_REGION) stand in DetectedObjectSdk.h. */

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_WM_POWER_CTRL) == 24, "tagQX_IN_WM_POWER_CTRL");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_WM_GET_DISPLAY_MODE) == 24, "tagQX_OUT_WM_GET_DISPLAY_MODE");
CLIENT_SDK_ASSERT(sizeof(tagQX_STORAGE_DEVICE_NAME) == 132, "tagQX_STORAGE_DEVICE_NAME");

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_MONITORWALL_AUTO_ADJUST) == 32, "tagQX_IN_MONITORWALL_AUTO_ADJUST");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL) == 32, "tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MW_SET_BACKGROUD_COLOR) == 40, "tagNET_IN_MW_SET_BACKGROUD_COLOR");

CLIENT_SDK_ASSERT(sizeof(tagNET_SPLIT_OSD) == 448, "tagNET_SPLIT_OSD");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_SPLIT_GET_OSD) == 3592, "tagQX_OUT_SPLIT_GET_OSD");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_DELETE_COLLECTION) == 24, "tagQX_IN_SPLIT_DELETE_COLLECTION");

CLIENT_SDK_ASSERT(sizeof(tagQX_ORGANIZATION_NODE) == 564, "tagQX_ORGANIZATION_NODE");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_ORGANIZATION_SET_NODE) == 584, "tagQX_IN_ORGANIZATION_SET_NODE");

CLIENT_SDK_ASSERT(sizeof(tagQX_SPLIT_CAPS) == 1828, "tagQX_SPLIT_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_OPEN_WINDOW) == 48, "tagQX_IN_SPLIT_OPEN_WINDOW");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_SPLIT_SET_RECT) == 56, "tagQX_IN_SPLIT_SET_RECT");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_AUDIO_OUTPUT) == 32, "tagQX_OUT_GET_AUDIO_OUTPUT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MATRIX_SWITCH) == 40, "tagNET_IN_MATRIX_SWITCH");

#endif /* STROVIN_DEVICESDK_SPLITWALLRECORDSSDK_H */
