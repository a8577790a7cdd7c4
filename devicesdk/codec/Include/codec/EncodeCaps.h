// What a device's encoders can do: the encoder, snapshot, DSP, adaptive
// encoding, cropping and on-screen display capabilities. All read only but
// the DSP capabilities, which also pack; the snapshot packer always refuses.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"

struct tagCFG_VIDEO_ENCODE_DEVICE {
    int nMaxCIFPFrameSize;
    int nMinCIFPFrameSize;
};

struct tagCFG_ENCODE_CAPS {
    int nEncodeDeviceNum;
    tagCFG_VIDEO_ENCODE_DEVICE stuEncodeDevices[256];
    int emPreviewMode; // tagEM_CFG_PREVIEW_MODE
    int nSplitNumCount;
    int nSplitNum[8];
};

struct tagCFG_SNAP_CAPS {
    int nChannelID;
    int nSizeNum;
    int nSizes[256];
    int nFpsNum;
    int nFps[1024];
    int nQualityNum;
    int nQualities[32];
    uint32_t dwModeMask;
    uint32_t dwFormatMask;
};

struct tagCFG_DSP_ENCODE_CAPS {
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
    unsigned char bImageSize[256];           // ends at the first 255
    unsigned char bImageSize_Assi[256][256]; // row i goes with bImageSize[i]; ends at 255
};

struct tagCFG_NAA_STREAM_CAPS {
    int nAdapt;
    int nIPSmooth;
};

struct tagCFG_ENCODE_NAA_CAPS {
    tagCFG_NAA_STREAM_CAPS stuMainStream[4];
    tagCFG_NAA_STREAM_CAPS stuExtraStream[4];
};

struct tagCFG_ENCODE_CROP_CAPS {
    int nExtra1Support;
    int nExtra2Support;
};

struct tagCFG_OSD_MANAGER_CAPS {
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
};

struct tagCFG_OSD_CUSTOM_CAPS {
    int abGeographySupport;
    int bGeographySupport;
    int abTitleLine;
    int nTitleLine;
};

extern "C" {
CFGCODEC_API int EncodeCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Lists of numbers joined by ":"; an empty list text fails the reply.
CFGCODEC_API int Encode_SnapCap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Snapshot capabilities cannot be written: always false.
CFGCODEC_API int Encode_SnapCap_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_HdvrDsp_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_HdvrDsp_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AdaptEncode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int MediaCrop_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int OsdManagerGetCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int OsdCustomGetCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
