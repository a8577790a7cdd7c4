#pragma once
// Records and numbers of the container writer's plain C interface
// (StreamPackage/StreamPackageApi.h). The records cross a binary interface
// with 4-byte packing, so field order and sizes are fixed.

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> // C11 spells static_assert through it
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Frame types, SGFrameInfo.nFrameType. */
enum {
    SG_FRAME_VIDEO = 1,
    SG_FRAME_AUDIO = 2,
    SG_FRAME_EXTENSION = 3 /* auxiliary data; its kind in nFrameSubType */
};

/* Video frame sub-types, SGFrameInfo.nFrameSubType. A group of pictures
 * starts at SG_SUBTYPE_I, SG_SUBTYPE_KEY_2 or SG_SUBTYPE_KEY_3: writers that
 * need a key frame to start wait for one of them. */
enum {
    SG_SUBTYPE_I = 0,       /* key frame */
    SG_SUBTYPE_P = 1,       /* predicted frame */
    SG_SUBTYPE_B = 2,       /* bidirectional frame */
    SG_SUBTYPE_PICTURE = 8, /* a self-contained picture (JPEG) */
    SG_SUBTYPE_KEY_2 = 18,  /* key frame of a second coding mode */
    SG_SUBTYPE_P_2 = 19,    /* predicted frame of that mode */
    SG_SUBTYPE_KEY_3 = 20   /* key frame of a third kind */
};

/* Encode types, SGFrameInfo.nEncodeType and the header record's parts: read
 * as a video codec in video frames and as an audio codec in audio frames. The
 * stream parser reports the same numbers (SP_FRAME_INFO.encodeType), so a
 * parsed frame's number goes in unchanged. */
enum {
    SG_VIDEO_MPEG4 = 1,       /* MPEG-4 part 2 */
    SG_VIDEO_H264_LEGACY = 2, /* H.264 under its older number; every writer takes it as SG_VIDEO_H264 */
    SG_VIDEO_MJPEG = 3,       /* Motion JPEG */
    SG_VIDEO_H264 = 4,        /* H.264, Annex B (start codes) */
    SG_VIDEO_MPEG2 = 9,
    SG_VIDEO_SVAC = 11,
    SG_VIDEO_H265 = 12,
    SG_VIDEO_H26L = 129
};
enum {
    SG_AUDIO_PCM8 = 7,    /* 8-bit linear PCM */
    SG_AUDIO_G729 = 8,
    SG_AUDIO_MULAW = 10,  /* G.711 mu-law; SG_AUDIO_MULAW_2 is the same coding */
    SG_AUDIO_G721 = 11,   /* G.721 ADPCM */
    SG_AUDIO_MS_ADPCM = 13,
    SG_AUDIO_ALAW = 14,   /* G.711 A-law */
    SG_AUDIO_AMR = 15,
    SG_AUDIO_PCM16 = 16,  /* 16-bit linear PCM, little-endian */
    SG_AUDIO_MULAW_2 = 22,
    SG_AUDIO_AAC = 26,    /* AAC, each frame with its ADTS header */
    SG_AUDIO_MP2 = 31     /* MPEG audio layer II */
};

/* Where an output chunk goes, SGOutputData.nSeekMode. */
enum {
    SG_SEEK_SET = 0,    /* at the absolute position llOffset (may overwrite bytes written before) */
    SG_SEEK_APPEND = 1, /* after everything written so far; llOffset is 0 */
    SG_SEEK_END = 2     /* relative to the end */
};

#pragma pack(push, 4)

/* One output chunk, valid only during the data callback: copy the bytes to
 * keep them. A file is the chunks written at their positions in order. */
typedef struct SGOutputData {
    uint32_t dwSize;
    unsigned char* pData;
    uint32_t nDataLen;
    uint32_t nSeekMode; // SG_SEEK_SET, SG_SEEK_APPEND or SG_SEEK_END
    uint32_t nOffset;   // low 32 bits of llOffset
    int64_t llOffset;
} SGOutputData;

typedef void* (*SGMallocProc)(int size);
typedef void (*SGFreeProc)(void* buffer, int size);
typedef void (*SGDataCallbackProc)(SGOutputData* output, void* user);

/* The creation record of SG_CreateHandle; a member left 0 keeps its
 * default (no user value, the library's allocation, a callback that drops
 * the bytes). dwSize: sizeof(SGCreateParam). The library reads no byte past
 * the dwSize a caller declares: a shorter record is read up to its dwSize,
 * and the members past it take their defaults (a dwSize of 4 leaves every
 * callback at its default); 0 counts as the whole record. */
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

/* One input frame; the caller owns it and its payload, which the writer
 * reads only during SG_InputFrame. dwSize must be sizeof(SGFrameInfo). */
typedef struct SGFrameInfo {
    uint32_t dwSize;
    unsigned char* pData;   // the elementary-stream bytes of one frame
    uint32_t nDataLen;
    uint32_t nFrameType;    // SG_FRAME_*
    uint32_t nFrameSubType; // video: SG_SUBTYPE_*; extension: its kind
    uint32_t nEncodeType;   // SG_VIDEO_* or SG_AUDIO_*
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

/* Optional information for the container header (SG_CreateHeader): the AVI
 * writer declares its streams from the two parts, the MP4 family reads the
 * reserve; the other writers take their streams from the frames. dwSize:
 * sizeof(SGHeaderInfo), read as for SGCreateParam. */
typedef struct SGHeaderInfo {
    uint32_t dwSize;
    SGVideoInfo video;
    SGAudioInfo audio;
    uint32_t nReserveSize; // bytes the MP4 family keeps at the front for the movie index
    int64_t llTimeStampBase; // the TS packer's first 90 kHz time stamp, before its first step
    uint8_t reserved[112];
} SGHeaderInfo;

typedef struct SGTailerInfo SGTailerInfo;

/* The RTP writer's settings (SG_SetParam, SG_GetParam); its size travels in
 * the calls' size argument. */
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

/* Results of the writer's functions. */
enum {
    SG_OK = 0,
    SG_ERR_HANDLE = 1, /* a null handle */
    /* The call or the frame is refused and nothing was written: a null or
     * empty frame, a frame record whose dwSize is not sizeof(SGFrameInfo), a
     * frame type or a coding the writer does not carry (see each writer type
     * in StreamPackageApi.h), a frame too large for the writer, a file that
     * reached its format's limits, or a call the writer type does not take. */
    SG_ERR_REFUSED = 3
};

// The same names inside the library's namespace, for its C++ code.
#ifdef __cplusplus
namespace Velkor {
namespace StreamPackage {
using ::SG_FRAME_AUDIO;
using ::SG_FRAME_EXTENSION;
using ::SG_FRAME_VIDEO;
using ::SG_SEEK_APPEND;
using ::SG_SEEK_END;
using ::SG_SEEK_SET;
} // namespace StreamPackage
} // namespace Velkor
#endif
