#pragma once
// Records and interfaces between the play graph, the decode stages, the decoder
// adapters and the decoder front ends. Records are owned by the caller and
// zeroed by it before each use.
#include <cstdint>

#include "FrameInfo.h"
#include "play/PlaySettingsApi.h"

struct DEC_OPEN_PARAM {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nEncodeType;
};

// One frame of a port's reference-frame pool. The state word is shared with the
// pool: 2 free, 1 held by a decoder, 0 let go by the decoder.
struct DEC_REF_FRAME {
    uint8_t* pY;
    uint8_t* pU;
    uint8_t* pV;
    int32_t nWidthY, nWidthU, nWidthV;     // W + 32, W / 2 + 32, W / 2 + 32
    int32_t nHeightY, nHeightU, nHeightV;  // H + 32, H / 2 + 32, H / 2 + 32
    int32_t* pState;
    int32_t index;                         // 0..25
    uint8_t* pQpTable;
};

// Byte capacity of a pool frame's buffers, from its size fields: the luma buffer
// carries 80 samples of border on every side, each chroma buffer 40.
inline int64_t RefFrameLumaBytes(const DEC_REF_FRAME& f)
{
    return int64_t(f.nWidthY + 128) * int64_t(f.nHeightY + 128);
}
inline int64_t RefFrameChromaBytes(const DEC_REF_FRAME& f)
{
    return int64_t(f.nWidthU + 48) * int64_t(f.nHeightU + 48);
}

enum { DEC_STATE_RELEASED = 0, DEC_STATE_HELD = 1, DEC_STATE_FREE = 2 };

struct DEC_INPUT_PARAM {
    DEC_REF_FRAME* pRef;
    uint8_t* pData;
    int32_t nLen;
    int32_t nStreamMode;    // 1, or 3 for decoders opened on key frames of sub type 18/20
    int32_t nOutputFormat;  // 1: planar YUV 4:2:0
    int32_t nDecodeMode;    // bit 31 at normal speed
    int64_t reserved;
};

struct DEC_OUTPUT_PARAM {
    uint8_t* pY;
    uint8_t* pU;
    uint8_t* pV;
    int32_t nStrideY, nStrideU, nStrideV;
    int32_t nWidthY, nWidthU, nWidthV;
    int32_t nHeightY, nHeightU, nHeightV;
    int32_t nIsUseful;  // 1 picture delivered; 3 and 4: only the decoder can draw it
    int32_t index;      // index of the pool frame holding the picture
    int64_t aSideInfo[7];
    void* pSurface;     // hardware pixel buffer, to be given back through ReleaseBuffer
};

enum { DEC_EXT_INFO_BYTES = 4128 };
struct DEC_EXT_INFO {
    int32_t nEncodeType;
    int32_t nLen;
    uint8_t data[DEC_EXT_INFO_BYTES];
};

// A decoded audio block. The decode stage and its adapters fill the fields up to
// nAudioChannel; the play graph sets the ones after it when it queues and plays
// the block.
struct __SF_AUDIO_DECODE {
    uint8_t* pPCM;
    uint32_t nBufSize;        // 65,536
    uint32_t nPCMLen;
    uint32_t nSampleRate;
    uint32_t nBitsPerSample;
    uint32_t nChannels;
    uint16_t nAudioChannel;   // output channel 0..9
    uint16_t nTotalChannels;  // audio channels multiplexed in the stream, 0 until queued
    int32_t bRealTime;        // a real-time stream at more than 9 frames per second
    int32_t bNeedResample;    // the output should shorten the block to catch up
};

struct __SF_RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

namespace qxplay {

// Option codes between the video stage and the video adapters; those a
// caller may set are the keys of PLAY_SetInt32.
enum {
    DEC_OPT_DECODE_KEY = 1153,
    DEC_OPT_THREAD_NUM = PLAY_KEY_DECODE_THREADS,
    DEC_OPT_STRATEGY = PLAY_KEY_DECODE_STRATEGY,
    DEC_OPT_FRAME_CHOICE = PLAY_KEY_FRAME_CHOICE,
    DEC_OPT_DEC_INFO_CALLBACK = 1157,
    DEC_OPT_DIRECTION = PLAY_KEY_DECODE_DIRECTION,
    DEC_OPT_DECODE_ENGINE = PLAY_KEY_DECODE_ENGINE,
};

// Typed option interface; every operation answers 0 (not handled) by default.
class Property {
public:
    virtual int SetInt32(int, int) { return 0; }
    virtual int SetInt64(int, int64_t) { return 0; }
    virtual int SetDouble(int, double) { return 0; }
    virtual int SetString(int, unsigned char) { return 0; }
    virtual int SetBuffer(int, const void*, int) { return 0; }
    virtual int SetData(int, const void*) { return 0; }
    virtual int SetCallBack(int, void*, void*) { return 0; }
    virtual int GetInt32(int, int*) { return 0; }
    virtual int GetInt64(int, int64_t*) { return 0; }
    virtual int GetDouble(int, double*) { return 0; }

protected:
    ~Property() = default;
};

enum IVideoDecode_IID { IID_DecodeGetFrame = 0, IID_DecodeSurface = 1, IID_ReleaseBuffer = 2 };

class IVideoDecode : public Property {
public:
    virtual ~IVideoDecode() = default;
    virtual int Open(DEC_OPEN_PARAM* param) = 0;
    virtual int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) = 0;
    virtual int Close() = 0;
    // Stores an extra interface in *out when offered, else leaves it; always 0.
    virtual int QueryInterface(IVideoDecode_IID, void**) { return 0; }
};

class IDecodeGetFrame {
public:
    virtual int DecodeGetFrame(DEC_OUTPUT_PARAM* out, int reserved) = 0;

protected:
    ~IDecodeGetFrame() = default;
};

class IReleaseBuffer {
public:
    virtual int ReleaseBuffer(DEC_OUTPUT_PARAM* out) = 0;

protected:
    ~IReleaseBuffer() = default;
};

class IDecodeSurface {
public:
    virtual int Render(DEC_OUTPUT_PARAM* picture, __SF_RECT* area) = 0;
    virtual int CatchPicture(DEC_OUTPUT_PARAM* picture, unsigned char* buffer, int size) = 0;

protected:
    ~IDecodeSurface() = default;
};

class IDecodeRender {
public:
    virtual int FastRender(DEC_OUTPUT_PARAM* picture, __SF_RECT* area) = 0;

protected:
    ~IDecodeRender() = default;
};

class IMultiVideoDecode {
public:
    virtual int OnMultiVideoDecodeFinished(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* index,
                                           DEC_OUTPUT_PARAM* picture) = 0;

protected:
    ~IMultiVideoDecode() = default;
};

class ISFAudioDecode {
public:
    virtual ~ISFAudioDecode() = default;
    virtual int Open() = 0;
    virtual int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) = 0;
    virtual int Close() = 0;
};

// The play graph's reference-frame source.
class IGetRefFrame {
public:
    virtual int ResetRefResolution(int width, int height) = 0;
    virtual DEC_REF_FRAME* GetRefFrame(unsigned char* data, int resize) = 0;

protected:
    ~IGetRefFrame() = default;
};

// Receiver of SVAC extension information (the port's callback manager).
class ISFDecInfoCallback {
public:
    virtual int OnDecInfoCallBack(DEC_EXT_INFO* info) = 0;

protected:
    ~ISFDecInfoCallback() = default;
};

}  // namespace qxplay
