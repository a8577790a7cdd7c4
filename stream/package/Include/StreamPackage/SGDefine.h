#pragma once
// Records of the container writer's plain C interface. They cross a binary
// interface with 4-byte packing, so field order and sizes are fixed.

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> // C11 spells static_assert through it
#endif

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 4)

typedef struct SGOutputData {
    uint32_t dwSize;
    unsigned char* pData;
    uint32_t nDataLen;
    uint32_t nSeekMode; // 0 absolute llOffset, 1 append, 2 from the end
    uint32_t nOffset;
    int64_t llOffset;
} SGOutputData;

typedef void* (*SGMallocProc)(int size);
typedef void (*SGFreeProc)(void* buffer, int size);
typedef void (*SGDataCallbackProc)(SGOutputData* output, void* user);

typedef struct SGCreateParam {
    uint32_t dwSize;
    void* pUserData;
    SGMallocProc pfnMalloc;
    SGFreeProc pfnFree;
    SGDataCallbackProc pfnDataCallback;
} SGCreateParam;

typedef struct SGSliceBlock {
    uint16_t wLeft;
    uint16_t wTop;
    uint16_t wRight;
    uint16_t wBottom;
    uint32_t nDataOffset;
    uint32_t nReserved;
} SGSliceBlock;

typedef struct SGFrameInfo {
    uint32_t dwSize;
    unsigned char* pData;
    uint32_t nDataLen;
    uint32_t nFrameType;    // 1 video, 2 audio, 3 extension
    uint32_t nFrameSubType; // video: 0 I, 1 P, 2 B, 8 picture, 18/19/20 second coding mode
    uint32_t nEncodeType;
    uint32_t nTimeStamp;    // milliseconds, 0 = not given
    uint32_t nUtcTime;      // seconds since 1970, 0 = not given
    uint32_t nWidth;
    uint32_t nHeight;
    uint32_t nFrameRate;
    uint32_t nDeinterlace;
    uint32_t nSampleRate;
    uint32_t nBitsPerSample;
    uint32_t nChannels;
    uint32_t nBitRate;
    uint8_t reserved1[8];
    uint32_t nFrameSeq;
    uint8_t bFrameLost;
    uint8_t reserved2[155];
    uint32_t nSliceFlag;
    uint32_t nSliceRows;
    uint32_t nSliceCols;
    SGSliceBlock* pSliceBlocks;
    uint32_t nRotation;
    uint16_t wCompanyType;
    uint16_t wStreamHeaderLen;
} SGFrameInfo;

typedef struct SGVideoInfo {
    uint32_t nValid;
    uint32_t nEncodeType;
    uint32_t nWidth;
    uint32_t nHeight;
    uint32_t nFrameRate;
    uint8_t reserved[108];
} SGVideoInfo;

typedef struct SGAudioInfo {
    uint32_t nValid;
    uint32_t nEncodeType;
    uint32_t nChannels;
    uint32_t nBitsPerSample;
    uint32_t nSampleRate;
    uint8_t reserved[108];
} SGAudioInfo;

typedef struct SGHeaderInfo {
    uint32_t dwSize;
    SGVideoInfo video;
    SGAudioInfo audio;
    uint32_t nReserveSize; // bytes the MP4 family keeps at the front for the movie index
    int64_t llTimeStampBase; // the TS packer's first 90 kHz time stamp, before its first step
    uint8_t reserved[112];
} SGHeaderInfo;

typedef struct SGTailerInfo SGTailerInfo;

typedef struct SGRtpPackageParam {
    uint32_t dwSize;
    uint32_t nMaxPacketLength;
    uint16_t wSequenceNumber;
    uint16_t reserved1;
    uint32_t nTimestamp;
    uint32_t nSsrc;
    uint32_t nAudioSample;
    uint32_t nPayloadType;
    uint32_t reserved2;
    unsigned char* pExtensionData;
    uint32_t nExtensionLen;
    uint32_t reserved3;
    unsigned char* pCustomData;
    int8_t cCustomLen;
    uint8_t reserved4[3];
    uint32_t nOutputAllFlag;
} SGRtpPackageParam;

#pragma pack(pop)

#ifdef __cplusplus
}  // extern "C"
#endif

static_assert(sizeof(SGOutputData) == 32, "SGOutputData layout");
static_assert(sizeof(SGCreateParam) == 36, "SGCreateParam layout");
static_assert(sizeof(SGSliceBlock) == 16, "SGSliceBlock layout");
static_assert(sizeof(SGFrameInfo) == 264, "SGFrameInfo layout");
static_assert(offsetof(SGFrameInfo, nSliceFlag) == 236, "SGFrameInfo slice fields");
static_assert(offsetof(SGFrameInfo, pSliceBlocks) == 248, "SGFrameInfo slice blocks");
static_assert(sizeof(SGHeaderInfo) == 384, "SGHeaderInfo layout");
static_assert(offsetof(SGHeaderInfo, nReserveSize) == 260, "SGHeaderInfo reserve size");
static_assert(offsetof(SGHeaderInfo, llTimeStampBase) == 264, "SGHeaderInfo time stamp base");
static_assert(sizeof(SGRtpPackageParam) == 64, "SGRtpPackageParam layout");

// Results of the writer's functions.
enum { SG_OK = 0, SG_ERR_HANDLE = 1, SG_ERR_REFUSED = 3 };

// C++ helpers beside the C interface.
#ifdef __cplusplus
namespace Velkor {
namespace StreamPackage {

enum { SG_FRAME_VIDEO = 1, SG_FRAME_AUDIO = 2, SG_FRAME_EXTENSION = 3 };

enum { SG_SEEK_SET = 0, SG_SEEK_APPEND = 1, SG_SEEK_END = 2 };

} // namespace StreamPackage
} // namespace Velkor
#endif
