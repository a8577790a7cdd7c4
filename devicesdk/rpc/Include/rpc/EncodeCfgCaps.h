// The encoder capability records of one channel (capability type 2): the
// caller's question and, per main, extra and snapshot format, the audio and
// video compressions, resolutions, frame rates, bit rates and H.264
// profiles. Shared by the JSON query and the older protocols' fallbacks.
#pragma once

#include <cstdint>

#include "rpc/ResolutionInfo.h"

struct tagNET_IN_ENCODE_CFG_CAPS {
    uint32_t dwSize;
    int nChannel;
    // 0 main, 1-3 extra, 4 snapshot; any other value sends no stream.
    int nStreamType;
    // An encode configuration as JSON text, or null.
    const char* pchEncodeJson;
};

struct tagNET_STREAM_CFG_CAPS {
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
};

struct tagNET_OUT_ENCODE_CFG_CAPS {
    uint32_t dwSize;
    tagNET_STREAM_CFG_CAPS stuMainFormatCaps[3];
    tagNET_STREAM_CFG_CAPS stuExtraFormatCaps[3];
    tagNET_STREAM_CFG_CAPS stuSnapFormatCaps[2];
    int nMainFormCaps;
    int nExtraFormCaps;
    int nSnapFormCaps;
};
static_assert(sizeof(tagNET_STREAM_CFG_CAPS) == 4976 && sizeof(tagNET_OUT_ENCODE_CFG_CAPS) == 39824,
              "encode capabilities");

// Size-tolerant copies between a caller's version and the current one.
bool InterfaceParamConvert(const tagNET_IN_ENCODE_CFG_CAPS* source, tagNET_IN_ENCODE_CFG_CAPS* destination);
bool InterfaceParamConvert(const tagNET_STREAM_CFG_CAPS* source, tagNET_STREAM_CFG_CAPS* destination);
bool InterfaceParamConvert(const tagNET_OUT_ENCODE_CFG_CAPS* source, tagNET_OUT_ENCODE_CFG_CAPS* destination);
