/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ALARMOWNRECORDSSDK_H
#define STROVIN_DEVICESDK_ALARMOWNRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"

/* Pairing-table edits of one peripheral. */
typedef struct tagNET_CTRL_LOWRATEWPAN_ADD {
    uint32_t dwSize;
    tagNET_CODEID_INFO stuCodeIDInfo;
} tagNET_CTRL_LOWRATEWPAN_ADD;

typedef struct tagNET_GET_CODEID_LIST {
    uint32_t dwSize;
    int nStartIndex;
    int nQueryNum;
    int nRetCodeIDNum;
    tagNET_CODEID_INFO* pstuCodeIDInfo;
} tagNET_GET_CODEID_LIST;

typedef struct tagNET_GET_ANALOGALARM_DATA {
    uint32_t dwSize;
    int nChannel;
    tagNET_ANALOGALARM_SENSE_INFO stuInfo;
} tagNET_GET_ANALOGALARM_DATA;

#endif /* STROVIN_DEVICESDK_ALARMOWNRECORDSSDK_H */
