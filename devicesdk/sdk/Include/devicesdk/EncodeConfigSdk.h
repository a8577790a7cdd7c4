/* The encoding configurations: channels and streams, encoding capabilities and extras, bit-rate
 * limits, snapshots, OSD, titles and widgets, picture-in-picture and encryption. */
#ifndef STROVIN_DEVICESDK_ENCODECONFIGSDK_H
#define STROVIN_DEVICESDK_ENCODECONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ShapesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_VIDEO_ENCODE_DEVICE {
    int nMaxCIFPFrameSize;
    int nMinCIFPFrameSize;
} tagCFG_VIDEO_ENCODE_DEVICE;
typedef struct tagCFG_ENCODE_CAPS {
    int nEncodeDeviceNum;
    tagCFG_VIDEO_ENCODE_DEVICE stuEncodeDevices[256];
    int emPreviewMode; /* tagEM_CFG_PREVIEW_MODE */
    int nSplitNumCount;
    int nSplitNum[8];
} tagCFG_ENCODE_CAPS;
typedef struct tagCFG_SNAP_CAPS {
    int nChannelID;
    int nSizeNum;
    int nSizes[256];
    int nFpsNum;
    int nFps[1024];
    int nQualityNum;
    int nQualities[32];
    uint32_t dwModeMask;
    uint32_t dwFormatMask;
} tagCFG_SNAP_CAPS;
typedef struct tagCFG_DSP_ENCODE_CAPS {
    uint32_t dwVideoStandardMask;
    uint32_t dwImageSizeMask;
    uint32_t dwEncodeModeMask;
    uint32_t dwStreamCap;
    uint32_t dwImageSizeMask_Assi[32];
    uint32_t dwMaxEncodePower;
    unsigned short wMaxSupportChannel;
    unsigned short wChannelMaxSetSync;
    unsigned char bMaxFrameOfImageSize[256];
    unsigned char bEncodeCap;
    unsigned char byResolutionNum;
    unsigned char byResolutionNum_1;
    unsigned char byReserved;
    unsigned char byResolution[256];
    unsigned char byResolution_1[256];
    unsigned char byReserved2[28];
    unsigned char bImageSize[256];           /* ends at the first 255 */
    unsigned char bImageSize_Assi[256][256]; /* row i goes with bImageSize[i]; ends at 255 */
} tagCFG_DSP_ENCODE_CAPS;
typedef struct tagCFG_NAA_STREAM_CAPS {
    int nAdapt;
    int nIPSmooth;
} tagCFG_NAA_STREAM_CAPS;
typedef struct tagCFG_ENCODE_NAA_CAPS {
    tagCFG_NAA_STREAM_CAPS stuMainStream[4];
    tagCFG_NAA_STREAM_CAPS stuExtraStream[4];
} tagCFG_ENCODE_NAA_CAPS;
typedef struct tagCFG_ENCODE_CROP_CAPS {
    int nExtra1Support;
    int nExtra2Support;
} tagCFG_ENCODE_CROP_CAPS;
typedef struct tagCFG_OSD_MANAGER_CAPS {
    int bLineSpacing;
    int bSysAbnormal;
    int bNetAbort;
    int bIPConflict;
    int bVoltageStatus;
    int bSDHotPlug;
    int bSDLowSpace;
    int bSDFailure;
    int bDestroy;
    int bOutputPowerOvercurrent;
    int bPtzTaskName;
    int nPictureMaxSize;
    int nPictureMaxWidth;
    int nPictureMaxHeight;
} tagCFG_OSD_MANAGER_CAPS;
typedef struct tagCFG_OSD_CUSTOM_CAPS {
    int abGeographySupport;
    int bGeographySupport;
    int abTitleLine;
    int nTitleLine;
} tagCFG_OSD_CUSTOM_CAPS;
typedef struct tagCFG_WATERMARK_INFO {
    int nChannelID;
    int nEnable;
    int nStream;
    int nKey;
    char szString[4096];
} tagCFG_WATERMARK_INFO;
typedef struct tagCFG_ENCODE_PLAN_INFO {
    int bEnable;
    unsigned int dwExpectTime;
    int emResolution; /* tagCFG_CAPTURE_SIZE */
    unsigned int dwBitRate;
} tagCFG_ENCODE_PLAN_INFO;
typedef struct tagCFG_ENCODE_ADAPT_INFO {
    int emPolicy;      /* tagEM_CFG_ENCODE_ADAPT_POLICY */
    int emFluencyMode; /* tagEM_CFG_FLUENCY_MODE */
} tagCFG_ENCODE_ADAPT_INFO;
typedef struct tagCFG_COMPRESS_PLAY_INFO {
    int bEnable;
    int emResolution; /* tagCFG_CAPTURE_SIZE */
    unsigned int dwBitRate;
} tagCFG_COMPRESS_PLAY_INFO;
typedef struct tagCFG_SMART_ENCODE_INFO {
    int bEnable;
    unsigned char byReserved[256];
} tagCFG_SMART_ENCODE_INFO;
typedef struct tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO {
    unsigned char byMode;
    unsigned char byValue;
    unsigned char byPole;
    unsigned char byPreValue;
    unsigned char byDutyCycle;
    unsigned char byFrequencyMultiple;
    unsigned char byReserved[122];
    int emStroboscopicMode;
    int nPreTime;
    int nPulseWidth;
    int nDelayTime;
    int nFrequency;
    int nPortNum;
    unsigned char byPort[8];
} tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO;
typedef struct tagCFG_STROBOSCOPIC_LAMP_INFO {
    int nCount;
    tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO stuLamp[8];
} tagCFG_STROBOSCOPIC_LAMP_INFO;
typedef struct tagCFG_OSD_SYSABNORMAL_INFO {
    AV_CFG_Color stuBackColor;
    int bEncodeBlend;
    AV_CFG_Color stuFrontColor;
    int bPreviewBlend;
    AV_CFG_Rect stuRect;
    int nDisplayTime;
    int bNetAbort;
    int bIPConflict;
    int bVoltageStatus;
    int bOutputCurrentStatus;
    int bSDHotPlug;
    int bSDLowSpace;
    int bSDFailure;
    int bDestroy;
} tagCFG_OSD_SYSABNORMAL_INFO;
typedef struct tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO {
    int bEncodeBlend;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    int emTextAlign; /* 1..9; 0 not given */
    AV_CFG_Rect stuRect;
    int bShowEnterNum;
    int bShowExitNum;
} tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO;
typedef struct tagCFG_VIDEO_WIDGET2_INFO {
    int nOSDLineSpacing;
} tagCFG_VIDEO_WIDGET2_INFO;
typedef struct tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO {
    int bEncodeBlend;
    uint32_t dwMask; /* the weather items shown */
} tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO;
typedef struct tagCFG_ENCODE_ENCRYPT_INFO {
    int bEncryptEnable;
    int emType; /* tagEM_CFG_ENCRYPT_TYPE */
    int emMode; /* tagEM_CFG_ENCRYPT_MODE */
    unsigned short nLength;
    char szKey[32];
    tagCFG_NET_TIME stuTime; /* read only when its size field is set */
} tagCFG_ENCODE_ENCRYPT_INFO;
typedef struct tagCFG_ENCODE_ENCRYPT_CHN_INFO {
    int nChannelID;
    tagCFG_ENCODE_ENCRYPT_INFO* pEncryptInfo;
    unsigned char nEncryptNum;
    unsigned char nRetEncryptNum;
} tagCFG_ENCODE_ENCRYPT_CHN_INFO;
typedef struct tagCFG_NETNVR_ENCRYPT_ENTRY {
    int bEnable;
    int bMatchNvrEnable;
    char szNvrAddress[16];
    int nMatchPort;
    int nTalkPort;
    char szDevID[32];
} tagCFG_NETNVR_ENCRYPT_ENTRY;
typedef struct tagCFG_NETNVR_ENCRYPT_INFO {
    int nChannelID; /* -1: all channels */
    int nNvrNum;
    tagCFG_NETNVR_ENCRYPT_ENTRY stuNvr[4];
} tagCFG_NETNVR_ENCRYPT_INFO;

/* The encode options of one stream or snapshot format. */
typedef struct QX_VIDEOENC_OPT {
    uint8_t byVideoEnable;
    uint8_t byBitRateControl;
    uint8_t byFramesPerSec; /* snapshots: signed, -n is one frame every n seconds */
    uint8_t byEncodeMode;   /* compression */
    uint8_t byImageSize;
    uint8_t byImageQlty; /* bit 7: a value of the 100-step range; bits 0-6 the value */
    uint16_t wLimitStream; /* bit rate */
    uint8_t byAudioEnable;
    uint8_t byAudioEncodeType;
    uint8_t reserved0[2];
    uint16_t wBitsPerSample;
    uint8_t reserved1;
    uint8_t byH264Profile; /* 255 none */
    int32_t nSamplesPerSec;
    uint8_t byIFrameInterval; /* GOP */
    uint8_t reserved2[3];
} QX_VIDEOENC_OPT;

/* A privacy cover: its colour is stored blue, green, red, alpha by byte. */
typedef struct QX_VIDEO_COVER_ATTR {
    int64_t rcBlock[4]; /* left, top, right, bottom */
    uint8_t bgrColor[4];
    uint8_t bBlockType;
    uint8_t bEncodeBlend;
    uint8_t bPreviewBlend;
    uint8_t reserved[33];
} QX_VIDEO_COVER_ATTR;
typedef struct __QXDEV_VIDEOCOVER_CFG {
    uint32_t dwSize; /* 1224 */
    char szChannelName[32];
    uint8_t bTotalBlocks; /* the most covers the device supports */
    uint8_t bCoverCount;
    uint8_t reserved0[2];
    QX_VIDEO_COVER_ATTR CoverBlock[16];
    uint8_t reserved1[32];
} __QXDEV_VIDEOCOVER_CFG;

/* A custom title: colours red, green, blue, alpha by byte. */
typedef struct QX_DVR_VIDEO_WIDGET {
    uint8_t rgbaFrontground[4];
    uint8_t rgbaBackground[4];
    int32_t rcRect[4]; /* left, top, right, bottom */
    int32_t bPreviewBlend;
    int32_t bEncodeBlend;
    uint8_t reserved[4];
    char szOsdData[64];
} QX_DVR_VIDEO_WIDGET;
typedef struct QX_DVR_VIDEOOSD_CFG {
    uint32_t dwSize; /* 820 */
    QX_DVR_VIDEO_WIDGET StOSDTitleOpt[8];
    uint8_t reserved[16];
} QX_DVR_VIDEOOSD_CFG;

/* The stream watermark; data kind 1 carries the text, 2 other data. */
typedef struct __QXDEV_WATERMAKE_CFG {
    uint32_t dwSize; /* 4752 */
    int32_t nEnable;
    int32_t nStream;
    int32_t nKey;
    char szStr[128];
    uint8_t reserved[4608];
} __QXDEV_WATERMAKE_CFG;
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
typedef struct tagCFG_VIDEO_ENCODE_ROI_INFO {
    int nRegionNum;
    tagCFG_RECT stuRegions[8];
    unsigned char byQuality;
    bool bMain;
    bool bExtra1;
    bool bExtra2;
    bool bExtra3;
    bool bSnapshot;
} tagCFG_VIDEO_ENCODE_ROI_INFO;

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

/* The picture colour of one time section (its enable is a record-type mask). */
typedef struct QX_COLOR_CFG {
    tagQX_TSECT stSect;
    uint8_t byBrightness;
    uint8_t byContrast;
    uint8_t bySaturation;
    uint8_t byHue;
    uint8_t reserved[4];
} QX_COLOR_CFG;

/* A title drawn on the picture: colours red, green, blue, alpha by byte. The
 * channel record keeps 4-byte alignment around its 64-bit rectangle fields. */
#pragma pack(push, 4)
typedef struct QX_ENCODE_WIDGET {
    uint8_t rgbaFrontground[4];
    uint8_t rgbaBackground[4];
    int64_t rcRect[4]; /* left, top, right, bottom */
    uint8_t bEncodeBlend;
    uint8_t bShowWeek; /* the time title only */
    uint8_t reserved[6];
} QX_ENCODE_WIDGET;
#pragma pack(pop)

typedef struct QXDEV_SNAP_CFG_EX {
    uint32_t dwSize;
    uint8_t bySnapEnable; /* non-zero is on */
    uint8_t reserved0[3];
    QX_VIDEOENC_OPT stSnapOpt[2];
    uint8_t reserved1[260];
} QXDEV_SNAP_CFG_EX;
typedef struct QXDEV_CHANNEL_CFG {
    uint32_t dwSize; /* 408 */
    uint8_t reserved0[32];
    QX_VIDEOENC_OPT stMainVideoEncOpt[3];
    QX_VIDEOENC_OPT stAssiVideoEncOpt[3];
    QX_COLOR_CFG stColorCfg[2];
    uint8_t reserved1[4];
    QX_ENCODE_WIDGET stTimeOSD;
    QX_ENCODE_WIDGET stChannelOSD;
    uint8_t reserved2[56];
} QXDEV_CHANNEL_CFG;

/* The encode configuration's buffer: the channel record, then its snapshot record. */
typedef struct QX_ENCODE_BUFFER {
    QXDEV_CHANNEL_CFG stChannel;
    QXDEV_SNAP_CFG_EX stSnap;
} QX_ENCODE_BUFFER;
typedef struct tagCFG_PICINPIC_SMALLPIC_INFO {
    char szDeviceID[64];
    int nChannel;
    int bAudio;
    tagCFG_RECT stuPosition;
} tagCFG_PICINPIC_SMALLPIC_INFO;
typedef struct tagCFG_PICINPIC_CHANNEL_INFO {
    int bEnable;
    char szDeviceID[64];
    int nChannel;
    int nMaxSmallPics;
    int nReturnSmallPics;
    tagCFG_PICINPIC_SMALLPIC_INFO* pSmallPics;
} tagCFG_PICINPIC_CHANNEL_INFO;
typedef struct tagCFG_PICINPIC_SPLIT_INFO {
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nMaxChannels;
    int nReturnChannels;
    tagCFG_PICINPIC_CHANNEL_INFO* pChannels;
} tagCFG_PICINPIC_SPLIT_INFO;
typedef struct tagCFG_PICINPIC_INFO {
    unsigned int nMaxSplit;
    unsigned int nReturnSplit;
    tagCFG_PICINPIC_SPLIT_INFO* pSplits;
} tagCFG_PICINPIC_INFO;

typedef struct NEW_CAPTURE_COLOR {
    uint8_t byRed;
    uint8_t byGreen;
    uint8_t byBlue;
    uint8_t byAlpha;
} NEW_CAPTURE_COLOR;
typedef struct CONFIG_OSD_TITLE {
    NEW_CAPTURE_COLOR stFrontColor;
    NEW_CAPTURE_COLOR stBackColor;
    int32_t nRect[4]; /* left, top, right, bottom */
    int32_t bPreviewBlend;
    int32_t bEncodeBlend;
    char szText[64]; /* UTF-8, terminated within the field */
} CONFIG_OSD_TITLE;
/* Command 44, 960 bytes. */
typedef struct tagCONFIG_VIDEOOSD {
    uint8_t byReserved[192];
    CONFIG_OSD_TITLE stTitle[8];
} tagCONFIG_VIDEOOSD;

/* Command 118: the bit-rate limit in kbit/s. */
typedef struct _QXDEV_BIT_RATE {
    uint32_t nExpectCodeRate;
    uint8_t reserved[64];
} _QXDEV_BIT_RATE;
CLIENT_SDK_ASSERT(sizeof(_QXDEV_BIT_RATE) == 68, "_QXDEV_BIT_RATE");

/* Command 56. */
typedef struct QXDEV_OSD_ENABLE_CFG {
    int32_t bEnable;
    int32_t nPort;
    uint8_t reserved[64];
} QXDEV_OSD_ENABLE_CFG;

/* QXDEV_CHANNEL_CFG begins with a 16-bit size, the stream option and
 * capability bytes and the channel name, and ends with the cover and the
 * volume; these records name the bytes its header leaves reserved. */
typedef struct QX_CHANNEL_CFG_HEAD {
    uint16_t wSize; /* 408 */
    uint8_t byStreamOption;
    uint8_t byStreamCaps; /* read only */
    char szChannelName[32];
} QX_CHANNEL_CFG_HEAD;

/* The six text lines a channel shows, each at its own position. */
typedef struct _QX_CHANNEL_OSDSTRING {
    int32_t bEnable;
    int32_t dwPosition[6];
    char szStrings[6][20];
} _QX_CHANNEL_OSDSTRING;

/* The snapshot settings of one channel as callers of the older command see
 * them: the leading part of QXDEV_SNAP_CFG_EX, as far as the device carries it. */
typedef struct QXDEV_SNAP_CFG {
    uint32_t dwSize;
    uint8_t bySnapEnable;
    uint8_t bySnapByteA;
    uint16_t wSnapValue;
    QX_VIDEOENC_OPT stSnapOpt[2];
    uint32_t dwSnapWord;
} QXDEV_SNAP_CFG;

/* The "Encode" configuration as CLIENT_ParseData fills it. The enumerated
 * members are plain ints (same width): a caller may hand in any number, and
 * an enum type cannot hold every one. */
typedef struct tagCFG_VIDEOENC_OPT {
    unsigned char abVideoEnable;
    unsigned char abAudioEnable;
    unsigned char abSnapEnable;
    unsigned char abReserved;
    unsigned char abAudioFormat;
    int bVideoEnable;
    unsigned char abCompression;
    unsigned char abWidth;
    unsigned char abHeight;
    unsigned char abBitRateControl;
    unsigned char abBitRate;
    unsigned char abFrameRate;
    unsigned char abIFrameInterval;
    unsigned char abImageQuality;
    unsigned char abFrameType;
    unsigned char abProfile;
    int emCompression;
    int nWidth;
    int nHeight;
    int emBitRateControl;
    int nBitRate;
    float fFrameRate;
    int nIFrameInterval;
    int nImageQuality;
    int nFrameType;
    int emProfile;
    int bAudioEnable;
    int bSnapEnable;
    int bReserved;
    unsigned char abAudioCompression;
    unsigned char abAudioDepth;
    unsigned char abAudioFrequency;
    unsigned char abAudioMode;
    unsigned char abAudioFrameType;
    unsigned char abAudioPacketPeriod;
    int emAudioCompression;
    int nAudioDepth;
    int nAudioFrequency;
    int nAudioMode;
    int nAudioFrameType;
    int nAudioPacketPeriod;
} tagCFG_VIDEOENC_OPT;
typedef struct tagCFG_ENCODE_INFO {
    int nChannelID;
    unsigned char byReserved1[64];
    tagCFG_VIDEOENC_OPT stuMainStream[4];
    int nMainStreamNum;
    tagCFG_VIDEOENC_OPT stuExtraStream[4];
    int nExtraStreamNum;
    tagCFG_VIDEOENC_OPT stuSnapFormat[4];
    int nSnapFormatNum;
    unsigned char byReserved2[924];
    int nFillMark;
} tagCFG_ENCODE_INFO;

CLIENT_SDK_ASSERT(sizeof(tagCFG_VIDEOENC_OPT) == 108, "tagCFG_VIDEOENC_OPT");
CLIENT_SDK_ASSERT(sizeof(tagCFG_ENCODE_INFO) == 2304, "tagCFG_ENCODE_INFO");

/* One record of "ChannelTitle" as CLIENT_ParseData fills it. */
typedef struct AV_CFG_ChannelName {
    int nStructSize;
    int nSerialNo;
    char szName[256];
} AV_CFG_ChannelName;
CLIENT_SDK_ASSERT(sizeof(AV_CFG_ChannelName) == 264, "AV_CFG_ChannelName");

/* Command 85 (and 117 for its time form): the stream encryption settings. */
typedef struct _QXEDV_STREAM_ENCRYPT {
    uint8_t byData[2560];
} _QXEDV_STREAM_ENCRYPT;

/* Command 96: the snapshot switches (32 bytes the device fills). */
typedef struct _config_snap_control {
    uint8_t bySnapState[32];
    uint8_t reserved[480];
} _config_snap_control;
CLIENT_SDK_ASSERT(sizeof(_config_snap_control) == 512, "_config_snap_control");

/* CLIENT_GetDevDefaultConfig's encode plan (NET_EM_CFG_ENCODEPLAN), one
 * record per plan entry: bEnable is 1 where the device returned an entry,
 * emResolution the image-size code of the resolution (255 unknown). */
typedef struct tagNET_ENCODE_PLAN_INFO {
    uint32_t dwSize;
    int bEnable;
    uint32_t nExpectTime;
    int emResolution;
    uint32_t nBitRate;
    uint32_t nPacketSize;
} tagNET_ENCODE_PLAN_INFO;
CLIENT_SDK_ASSERT(sizeof(tagNET_ENCODE_PLAN_INFO) == 24, "tagNET_ENCODE_PLAN_INFO");

#endif /* STROVIN_DEVICESDK_ENCODECONFIGSDK_H */
