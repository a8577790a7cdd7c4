/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_THERMOGRAPHYREQUESTSRECORDSSDK_H
#define STROVIN_DEVICESDK_THERMOGRAPHYREQUESTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/JsonValueTablesSdk.h"
#include "devicesdk/ThermographyRequestsSdk.h"

/* Brightness and sharpness hold 0x80000000 when not set. */
typedef struct tagNET_THERMO_GRAPHY_INFO {
    int nBrightness;
    int nSharpness;
    int nEZoom;
    int nThermographyGamma;
    int nColorization; /* colorization table */
    int nSmartOptimizer;
    tagNET_THERMO_GRAPHY_OPT_REGION stOptRegion;
    int nAgc;
    int nAgcMaxGain;
    int nAgcPlateau;
} tagNET_THERMO_GRAPHY_INFO;

typedef struct tagNET_IN_THERMO_GET_PRESETINFO {
    uint32_t dwSize;
    int nChannel;
    int emMode; /* preset-mode table */
} tagNET_IN_THERMO_GET_PRESETINFO;

typedef struct tagNET_OUT_THERMO_GET_PRESETINFO {
    uint32_t dwSize;
    tagNET_THERMO_GRAPHY_INFO stInfo;
} tagNET_OUT_THERMO_GET_PRESETINFO;

typedef struct tagNET_IN_THERMO_GET_OPTREGION {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_THERMO_GET_OPTREGION;

typedef struct tagNET_OUT_THERMO_GET_OPTREGION {
    uint32_t dwSize;
    tagNET_THERMO_GRAPHY_OPT_REGION stOptRegion;
} tagNET_OUT_THERMO_GET_OPTREGION;

typedef struct tagNET_IN_THERMO_GET_EXTSYSINFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_THERMO_GET_EXTSYSINFO;

typedef struct tagNET_OUT_THERMO_GET_EXTSYSINFO {
    uint32_t dwSize;
    char szSerialNumber[64];
    char szSoftwareVersion[64];
    char szFirmwareVersion[64];
    char szLibVersion[64];
} tagNET_OUT_THERMO_GET_EXTSYSINFO;

typedef struct tagNET_IN_THERMO_EN_SHUTTER {
    uint32_t dwSize;
    int nChannel;
    int bEnable;
} tagNET_IN_THERMO_EN_SHUTTER;

typedef struct tagNET_OUT_THERMO_EN_SHUTTER {
    uint32_t dwSize;
} tagNET_OUT_THERMO_EN_SHUTTER;

typedef struct tagNET_IN_THERMO_GETCAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_THERMO_GETCAPS;

typedef struct tagNET_OUT_THERMO_GETCAPS {
    uint32_t dwSize;
    uint32_t dwPresetModeMask;
    uint32_t dwColorizationMask;
    uint32_t dwROIModeMask;
    tagRANGE stBrightness;
    tagRANGE stSharpness;
    tagRANGE stEZoom;
    tagRANGE stThermographyGamma;
    tagRANGE stSmartOptimizer;
} tagNET_OUT_THERMO_GETCAPS;

#endif /* STROVIN_DEVICESDK_THERMOGRAPHYREQUESTSRECORDSSDK_H */
