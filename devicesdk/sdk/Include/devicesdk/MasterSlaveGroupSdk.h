/* The records of the master-slave group subscription: the object a group's
 * master camera reports, the callback that receives it, and the attach's
 * input and output (each beginning with its dwSize; the output is not
 * written). Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_MASTERSLAVEGROUPSDK_H
#define STROVIN_DEVICESDK_MASTERSLAVEGROUPSDK_H

#include "devicesdk/MasterSlaveGroupRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_MSGROUP_NOTIFY_INFO) == 556, "tagNET_MSGROUP_NOTIFY_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MSGROUP_ATTACH_INFO) == 24, "tagNET_IN_MSGROUP_ATTACH_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_MSGROUP_ATTACH_INFO) == 4, "tagNET_OUT_MSGROUP_ATTACH_INFO");

#endif /* STROVIN_DEVICESDK_MASTERSLAVEGROUPSDK_H */
