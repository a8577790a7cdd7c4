/* The answers of CLIENT_QueryDevState for an alarm host's sub-system
 * states (5477), its fault state (5478), the defence states of chosen
 * channels (5479), a lock's firmware version (5491) and the redundant power
 * supplies (5498). Each record starts with its size; nested records carry
 * their own. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_ALARMHOSTSTATESDK_H
#define STROVIN_DEVICESDK_ALARMHOSTSTATESDK_H

#include "devicesdk/AlarmHostStateRecordsSdk.h"

#endif /* STROVIN_DEVICESDK_ALARMHOSTSTATESDK_H */
