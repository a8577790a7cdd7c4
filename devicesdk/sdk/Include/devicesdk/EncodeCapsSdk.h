/* Records of the configurations "SnapInfo", "DspEncodeCap",
 * "encode.getCaps", "encode.getNAACaps", "encode.getCropCaps",
 * "OSDManager.getCaps", "OSDManager.getCustomCaps", which CLIENT_ParseData
 * fills and CLIENT_PacketData reads, with the records they hold. The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_ENCODECAPSSDK_H
#define STROVIN_DEVICESDK_ENCODECAPSSDK_H

#include "devicesdk/SdkBase.h"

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

#endif /* STROVIN_DEVICESDK_ENCODECAPSSDK_H */
