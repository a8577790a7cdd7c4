// The caller's structures of the encode and on-screen-display configurations
// of `CLIENT_GetConfig` and `CLIENT_SetConfig` (each starts with its
// `dwSize`). The format type (1-3 main streams, 4-6 extra streams), the
// snapshot type and the blend type are inputs: they say which entry or member
// an element means.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/JsonShapes.h"
#include "devicesdk/EncodeOsdRecordsSdk.h"

struct tagNET_ENCODE_VIDEO_INFO {
    uint32_t dwSize;
    int emFormatType;
    int bVideoEnable;
    int emCompression; // 0 "MPEG4" .. 9 "SVAC"
    int nWidth;
    int nHeight;
    int emBitRateControl; // 0 constant, 1 variable
    int nBitRate;
    float fFrameRate;
    int nIFrameInterval;
    int emImageQuality;
};
static_assert(sizeof(tagNET_ENCODE_VIDEO_INFO) == 44, "encode video");

struct tagNET_ENCODE_VIDEO_PACK_INFO {
    uint32_t dwSize;
    int emFormatType;
    int emPackType; // 1 "QXAV", 2 "PS"
};

struct tagNET_ENCODE_VIDEO_SVC_INFO {
    uint32_t dwSize;
    int emFormatType;
    int nSVCTLayer;
};

struct tagNET_ENCODE_VIDEO_PROFILE_INFO {
    uint32_t dwSize;
    int emFormatType;
    int emProfile; // 1 "Baseline" .. 4 "High"
};

struct tagNET_ENCODE_AUDIO_COMPRESSION_INFO {
    uint32_t dwSize;
    int bAudioEnable;
    int emFormatType;
    int emCompression; // 1 "G.711A" ..
};
static_assert(offsetof(tagNET_ENCODE_AUDIO_COMPRESSION_INFO, emFormatType) == 8, "audio compression");

struct tagNET_ENCODE_AUDIO_INFO {
    uint32_t dwSize;
    int emFormatType;
    int nDepth;
    int nFrequency;
    int nMode;
    int emPack; // 0 "QXAV", 1 "PS"
    int nPacketPeriod;
};

struct tagNET_ENCODE_SNAP_INFO {
    uint32_t dwSize;
    int emSnapType; // 1, 2: snapshot entry
    int bSnapEnable;
    int emCompression;
    int nWidth;
    int nHeight;
    float fFPS;
    int nQualityRange;
    int nQuality;
};
static_assert(sizeof(tagNET_ENCODE_SNAP_INFO) == 36, "encode snapshot");

// The three snapshot timing values of a binary capture record, kept as the
// device has them.
struct tagNET_ENCODE_SNAP_TIME_INFO {
    uint32_t dwSize;
    uint16_t shTimingShort;
    uint8_t byTimingByte;
    uint32_t dwTimingWord;
};
static_assert(sizeof(tagNET_ENCODE_SNAP_TIME_INFO) == 12, "snapshot timing");

static_assert(sizeof(tagNET_OSD_CHANNEL_TITLE) == 60, "channel title");

static_assert(sizeof(tagNET_OSD_TIME_TITLE) == 64, "time title");

static_assert(sizeof(tagNET_CUSTOM_TITLE_INFO) == 1588, "custom title entry");

const int kMaxCustomTitles = 8;

static_assert(sizeof(tagNET_OSD_CUSTOM_TITLE) == 12 + 8 * 1588, "custom titles");

// `emTextAlign` 1-9; 0 unknown.
struct tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN {
    uint32_t dwSize;
    int nCustomTitleNum;
    int emTextAlign[kMaxCustomTitles];
};

struct tagNET_OSD_COMM_INFO {
    uint32_t dwSize;
    double fFontSizeScale;
    int nFontSize;
    int nFontSizeExtra1;
    int nFontSizeExtra2;
    int nFontSizeExtra3;
    int nFontSizeSnapshot;
    int nFontSizeMergeSnapshot;
};
static_assert(offsetof(tagNET_OSD_COMM_INFO, fFontSizeScale) == 8 && sizeof(tagNET_OSD_COMM_INFO) == 40,
              "font sizes");

static_assert(sizeof(tagNET_OSD_PTZZOOM_INFO) == 64, "PTZ zoom");

struct tagNET_OSD_GPS_TITLE {
    uint32_t dwSize;
    int bEncodeBlend;
};
