/* Records that the exports of the typed configuration family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ENCODEOSDRECORDSSDK_H
#define STROVIN_DEVICESDK_ENCODEOSDRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* `emOsdBlendType`: 1 encode, 2-4 the extra streams, 5 snapshot, 6 preview. */
typedef struct tagNET_OSD_CHANNEL_TITLE {
    uint32_t dwSize;
    int emOsdBlendType;
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    tagNET_RECT stuRect;
} tagNET_OSD_CHANNEL_TITLE;

typedef struct tagNET_OSD_TIME_TITLE {
    uint32_t dwSize;
    int emOsdBlendType;
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    tagNET_RECT stuRect;
    int bShowWeek;
} tagNET_OSD_TIME_TITLE;

typedef struct tagNET_CUSTOM_TITLE_INFO {
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    tagNET_RECT stuRect;
    char szText[1024];
    uint8_t byReserved[512];
} tagNET_CUSTOM_TITLE_INFO;

typedef struct tagNET_OSD_CUSTOM_TITLE {
    uint32_t dwSize;
    int emOsdBlendType;
    int nCustomTitleNum;
    tagNET_CUSTOM_TITLE_INFO stuCustomTitle[8];
} tagNET_OSD_CUSTOM_TITLE;

typedef struct tagNET_OSD_PTZZOOM_INFO {
    uint32_t dwSize;
    int bEncodeBlend;
    int bPreviewBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    tagNET_RECT stuRect;
    int nDisplayTime;
} tagNET_OSD_PTZZOOM_INFO;

typedef struct tagNET_ENCODE_VIDEO_INFO {
    uint32_t dwSize;
    int emFormatType;
    int bVideoEnable;
    int emCompression; /* 0 "MPEG4" .. 9 "SVAC" */
    int nWidth;
    int nHeight;
    int emBitRateControl; /* 0 constant, 1 variable */
    int nBitRate;
    float fFrameRate;
    int nIFrameInterval;
    int emImageQuality;
} tagNET_ENCODE_VIDEO_INFO;

typedef struct tagNET_ENCODE_VIDEO_PACK_INFO {
    uint32_t dwSize;
    int emFormatType;
    int emPackType; /* 1 "QXAV", 2 "PS" */
} tagNET_ENCODE_VIDEO_PACK_INFO;

typedef struct tagNET_ENCODE_VIDEO_SVC_INFO {
    uint32_t dwSize;
    int emFormatType;
    int nSVCTLayer;
} tagNET_ENCODE_VIDEO_SVC_INFO;

typedef struct tagNET_ENCODE_VIDEO_PROFILE_INFO {
    uint32_t dwSize;
    int emFormatType;
    int emProfile; /* 1 "Baseline" .. 4 "High" */
} tagNET_ENCODE_VIDEO_PROFILE_INFO;

typedef struct tagNET_ENCODE_AUDIO_COMPRESSION_INFO {
    uint32_t dwSize;
    int bAudioEnable;
    int emFormatType;
    int emCompression; /* 1 "G.711A" .. */
} tagNET_ENCODE_AUDIO_COMPRESSION_INFO;

typedef struct tagNET_ENCODE_AUDIO_INFO {
    uint32_t dwSize;
    int emFormatType;
    int nDepth;
    int nFrequency;
    int nMode;
    int emPack; /* 0 "QXAV", 1 "PS" */
    int nPacketPeriod;
} tagNET_ENCODE_AUDIO_INFO;

typedef struct tagNET_ENCODE_SNAP_INFO {
    uint32_t dwSize;
    int emSnapType; /* 1, 2: snapshot entry */
    int bSnapEnable;
    int emCompression;
    int nWidth;
    int nHeight;
    float fFPS;
    int nQualityRange;
    int nQuality;
} tagNET_ENCODE_SNAP_INFO;

/* The three snapshot timing values of a binary capture record, kept as the
 * device has them. */
typedef struct tagNET_ENCODE_SNAP_TIME_INFO {
    uint32_t dwSize;
    uint16_t shTimingShort;
    uint8_t byTimingByte;
    uint32_t dwTimingWord;
} tagNET_ENCODE_SNAP_TIME_INFO;

/* `emTextAlign` 1-9; 0 unknown. */
typedef struct tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN {
    uint32_t dwSize;
    int nCustomTitleNum;
    int emTextAlign[8];
} tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN;

typedef struct tagNET_OSD_COMM_INFO {
    uint32_t dwSize;
    double fFontSizeScale;
    int nFontSize;
    int nFontSizeExtra1;
    int nFontSizeExtra2;
    int nFontSizeExtra3;
    int nFontSizeSnapshot;
    int nFontSizeMergeSnapshot;
} tagNET_OSD_COMM_INFO;

typedef struct tagNET_OSD_GPS_TITLE {
    uint32_t dwSize;
    int bEncodeBlend;
} tagNET_OSD_GPS_TITLE;

#endif /* STROVIN_DEVICESDK_ENCODEOSDRECORDSSDK_H */
