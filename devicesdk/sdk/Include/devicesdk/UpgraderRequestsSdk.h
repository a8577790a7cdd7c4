/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_UPGRADERREQUESTSSDK_H
#define STROVIN_DEVICESDK_UPGRADERREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_UPGRADE_STATE {
    uint32_t dwSize;
} tagNET_IN_UPGRADE_STATE;

typedef struct tagNET_OUT_UPGRADE_STATE {
    uint32_t dwSize;
    char szOldVersion[64];
    char szNewVersion[64];
    /* Index in "", "None", "Invalid", "NotEnoughMemory", "Downloading",
     * "DownloadFailed", "DownloadSucess", "Preparing", "Upgrading", "Failed",
     * "Succeeded", "Cancelled". */
    int emState;
    /* Index in "", "Regular", "Emergency". */
    int emType;
    int nProgress;
} tagNET_OUT_UPGRADE_STATE;

/* A device's firmware-upgrade state (device state 89); copied whole. */
typedef struct tagQXDEV_UPGRADE_STATE_INFO {
    /* 1 "Regular", 2 "Emergency", 3 "Upgrading"; 0 for "None" and any other. */
    int emState;
    char szOldVersion[64];
    char szNewVersion[64];
    uint32_t nProgress;
    char byReserved[1024];
} tagQXDEV_UPGRADE_STATE_INFO;

#endif /* STROVIN_DEVICESDK_UPGRADERREQUESTSSDK_H */
