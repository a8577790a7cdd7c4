/* The records of a smart lock paired with a device: naming one of its users
 * and reading its users' registration records 32 at a time. Each begins
 * with its dwSize; the library copies the members both sizes cover, and the
 * output back only when the device answered. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_SMARTLOCKSDK_H
#define STROVIN_DEVICESDK_SMARTLOCKSDK_H

#include "devicesdk/SmartLockRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SET_SMART_LOCK_USERNAME) == 88, "tagNET_IN_SET_SMART_LOCK_USERNAME");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SET_SMART_LOCK_USERNAME) == 4, "tagNET_OUT_SET_SMART_LOCK_USERNAME");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_SMART_LOCK_REGISTER_INFO) == 40, "tagNET_IN_GET_SMART_LOCK_REGISTER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_SMART_LOCK_REGISTER_INFO) == 564, "tagNET_SMART_LOCK_REGISTER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO) == 18060, "tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO");

#endif /* STROVIN_DEVICESDK_SMARTLOCKSDK_H */
