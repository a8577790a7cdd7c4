/* The records of CLIENT_OperateSplit (by operation type: backgrounds,
 * pre-pulled sources, highlighting, window order and tours, scenes, opening
 * and closing windows, work modes, players, fish-eye correction, corridor
 * mode, volume columns) and of CLIENT_OperateMonitorWall (adding, touring,
 * status, collection schedules, removing, enabling, names). Every record
 * that starts with dwSize is versioned: set it to sizeof the record. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_SPLITOPERATESDK_H
#define STROVIN_DEVICESDK_SPLITOPERATESDK_H

#include "devicesdk/SplitOperateRecordsSdk.h"

#include "devicesdk/ObjectAnalysisSdk.h"
#include "devicesdk/SplitWallSdk.h"

#endif /* STROVIN_DEVICESDK_SPLITOPERATESDK_H */
