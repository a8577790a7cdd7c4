/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SMARTHOMECONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_SMARTHOMECONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/SmartHomeConfigSdk.h"

/* Each device table starts with its identifier, name, brand and addresses. */
typedef struct tagCFG_LIGHT_INFO {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_COMMADDR_INFO stuCommAddr;
    int nPositionID;
    tagCFG_POLYGON stuPosition;
    int emState; /* 0 "Close", 1 "Open" */
    int nRange;
    int emType; /* 1 "CommLight", 2 "LevelLight" */
} tagCFG_LIGHT_INFO;

typedef struct tagCFG_CURTAIN_INFO {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_COMMADDR_INFO stuCommAddr;
    int nPositionID;
    tagCFG_POLYGON stuPosition;
    int emState;
} tagCFG_CURTAIN_INFO;

#endif /* STROVIN_DEVICESDK_SMARTHOMECONFIGRECORDSSDK_H */
