/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ENCODECFGCAPSSDK_H
#define STROVIN_DEVICESDK_ENCODECFGCAPSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ResolutionInfoSdk.h"

typedef struct tagNET_IN_ENCODE_CFG_CAPS {
    uint32_t dwSize;
    int nChannel;
    /* 0 main, 1-3 extra, 4 snapshot; any other value sends no stream. */
    int nStreamType;
    /* An encode configuration as JSON text, or null. */
    const char* pchEncodeJson;
} tagNET_IN_ENCODE_CFG_CAPS;

typedef struct tagNET_STREAM_CFG_CAPS {
    uint32_t dwSize;
    int nAudioCompressionTypes[64];
    int nAudioCompressionTypeNum;
    uint32_t dwEncodeModeMask;
    QX_RESOLUTION_INFO stuResolutionTypes[64];
    int nResolutionFPSMax[64];
    int nResolutionTypeNum;
    int nMaxBitRateOptions;
    int nMinBitRateOptions;
    uint8_t bH264ProfileRank[4];
    int nH264ProfileRankNum;
    int nCifPFrameMaxSize;
    int nCifPFrameMinSize;
    int nFPSMax;
    QX_RESOLUTION_INFO stuIndividualResolutionTypes[16][64];
    int bSupportIndividualResolution;
    int nIndividualResolutionNums[16];
} tagNET_STREAM_CFG_CAPS;

typedef struct tagNET_OUT_ENCODE_CFG_CAPS {
    uint32_t dwSize;
    tagNET_STREAM_CFG_CAPS stuMainFormatCaps[3];
    tagNET_STREAM_CFG_CAPS stuExtraFormatCaps[3];
    tagNET_STREAM_CFG_CAPS stuSnapFormatCaps[2];
    int nMainFormCaps;
    int nExtraFormCaps;
    int nSnapFormCaps;
} tagNET_OUT_ENCODE_CFG_CAPS;

#endif /* STROVIN_DEVICESDK_ENCODECFGCAPSSDK_H */
