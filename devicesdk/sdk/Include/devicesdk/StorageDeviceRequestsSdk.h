/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_STORAGEDEVICEREQUESTSSDK_H
#define STROVIN_DEVICESDK_STORAGEDEVICEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagQX_FORMAT_PATITION {
    uint32_t dwSize;
    const char* pszStorageName;
    const char* pszPatitionName;
    /* May be null. */
    const char* pszFileSystem;
} tagQX_FORMAT_PATITION;

typedef struct tagQX_EJECT_STORAGE_DEVICE {
    uint32_t dwSize;
    const char* pszStorageName;
} tagQX_EJECT_STORAGE_DEVICE;

typedef struct tagQX_LOAD_STORAGE_DEVICE {
    uint32_t dwSize;
    const char* pszStorageName;
} tagQX_LOAD_STORAGE_DEVICE;

typedef struct tagNET_IN_STORAGE_DEV_NAMES {
    uint32_t dwSize;
    int emVolumeType;
} tagNET_IN_STORAGE_DEV_NAMES;

typedef struct tagNET_IN_STORAGE_DEV_INFOS {
    uint32_t dwSize;
    int emVolumeType;
} tagNET_IN_STORAGE_DEV_INFOS;

typedef struct tagNET_OUT_STORAGE_DEV_NAMES {
    uint32_t dwSize;
    int nDevNamesNum;
    char szDevNames[128][128];
} tagNET_OUT_STORAGE_DEV_NAMES;

typedef struct tagNET_IN_HDD_TEMPERATURE {
    uint32_t dwSize;
    char szName[16];
} tagNET_IN_HDD_TEMPERATURE;

/* SMART attribute 194, the drive temperature. */
typedef struct tagNET_OUT_HDD_TEMPERATURE {
    uint32_t dwSize;
    int nID;
    char szName[64];
    int nCurrent;
    int nWorst;
    int nThreshold;
    char szRaw[32];
    int nPredict;
    int nSync;
} tagNET_OUT_HDD_TEMPERATURE;

#endif /* STROVIN_DEVICESDK_STORAGEDEVICEREQUESTSSDK_H */
