#pragma once
// The engine's frame records. __SF_FRAME_INFO and __SF_AVINDEX_INFO are also
// the entries of the index export buffer that callers store and hand back, so
// their fields, widths and reserved bytes are fixed and packed on byte
// boundaries; the pointers in them mean nothing outside the process.
#include <cstdint>

// Frame types (3 is data: metadata, watermarks and the like).
enum { SF_FRAME_TYPE_VIDEO = 1, SF_FRAME_TYPE_AUDIO = 2 };

#pragma pack(push, 1)

struct __SF_FRAME_INFO {
    uint32_t nStructSize;       // always 524
    uint8_t nFrameType;         // 1 video, 2 audio, 3 data
    uint8_t nFrameSubType;      // video: 0 I, 1 P, 2 B; key frames are 0, 8, 18 and 20
    uint8_t nEncodeType;        // video or audio codec code
    uint8_t nStreamType;
    uint8_t* pHeader;           // the whole frame, header included
    uint32_t nLength;           // length of the whole frame
    uint8_t* pContent;          // the frame body
    uint32_t nFrameBodyLength;
    int32_t nFrameID;           // frame sequence number
    int32_t nRefFrameID;        // sub type 19: sequence of the key frame referenced
    uint8_t nDeinterlace;       // 0: interlaced, deinterlaced by the graph
    uint8_t nFrameRate;
    uint16_t nWidth;
    uint16_t nHeight;
    int32_t nSamplesPerSec;
    uint8_t nBitsPerSample;
    uint8_t nChannels;
    uint16_t nYear;
    uint8_t nMonth, nDay, nHour, nMinute, nSecond;
    uint16_t nMilliSecond;
    uint32_t nTimeStamp;        // milliseconds, wrapping at 65,536
    uint8_t bFogThrough;
    uint8_t nFogThroughMode, nFogThroughIntensity, nFogAirLightMode, nFogAirLightIntensity;
    int32_t nFrameValid;        // 0 passed the parser's checks, else unusable for decoding
    uint8_t nSvcAllLevels;
    uint8_t nSvcLevelOrder;
    uint8_t reserved1;
    uint8_t nMultiAudioTotalChannels;
    uint8_t nMultiAudioCurChannel;  // 0 for the first audio channel
    uint8_t nEncryptType;       // 0 none, 1 AES, 4 and above an outside hook
    uint32_t nEncryptLen;
    uint8_t nCustomChangeType, nCustomChangeLen, nCustomChangeValue;
    uint8_t reserved2;
    float fFrameRate;           // exact rate, 0 when the stream gives none
    uint16_t nMSlice;           // separately coded slices: rows
    uint16_t nNSlice;           // and columns
    uint16_t nSliceInfoOffset;  // from the start of the whole frame
    uint16_t nSliceInfoLength;  // 16 bytes a slice
    uint8_t nFishEyeGain, nFishEyeDenoiseLevel, nFishInstallStyle, nFishEyeCorrectMode;
    uint16_t nFishEyeCircleX, nFishEyeCircleY, nFishEyeRadius;
    uint32_t nRatioWidth, nRatioHeight;
    uint8_t byDigitalSignature[256];
    uint32_t nDigitalSignatureLen;
    uint32_t nDigitalSignatureSampleLen;
    uint8_t nRotationAngle;
    uint8_t nSvacKeyLen;        // at most 32
    uint16_t nSvacKeyParam;
    uint8_t bySvacKey[32];
    int32_t nBitsPerSec;
    int32_t nParserValue;
    uint8_t nParserFlag;
    uint16_t nEncryptOffset;
    uint32_t nKeyCheckCRC;
    uint8_t byKeyCheckSalt[2];
    uint8_t nOSDInfoLen;
    uint8_t* pOSDInfo;
    uint8_t nSensorCols, nSensorRows, nSensorInfoOffset, nSensorInfoLength;
    uint8_t byParserTail[3];
    uint16_t nExtValue1, nExtValue2;
    uint8_t nExtByte1, nExtByte2;
    uint8_t reserved3[67];
};

// The frame mode of a picture the file's edit list leaves out (before the
// edit's start): decoded as a reference for the pictures after it, neither
// shown nor handed to the decode callback, as a player of the file does.
enum { SF_FRAME_MODE_EDIT_HIDDEN = 3 };

struct __SF_AVINDEX_INFO {
    int64_t nFileOffset;      // 0 for pushed streams
    uint32_t nHeaderLength;
    uint32_t nFileIndex;
    int32_t nFrameMode;       // 0 normal, 1 decode only, 2 first frame after a seek, 3 edit-hidden
    uint32_t nTime;           // frame date in seconds since 1970
    int32_t nVideoFrameNum;   // -1 for pushed streams
    int32_t nFrameTime;       // ms from the file start, -1 for pushed streams
    __SF_FRAME_INFO stFrameInfo;
};

#pragma pack(pop)

enum { SF_FRAME_INFO_SIZE = 524, SF_AVINDEX_INFO_SIZE = 556 };
static_assert(sizeof(void*) != 8 || sizeof(__SF_FRAME_INFO) == SF_FRAME_INFO_SIZE, "frame record layout");
static_assert(sizeof(void*) != 8 || sizeof(__SF_AVINDEX_INFO) == SF_AVINDEX_INFO_SIZE, "index record layout");

enum __SF_PLAY_DIRECTION { SF_PLAY_FORWARD = 0, SF_PLAY_BACKWARD = 1 };

namespace qxplay {

class CJudgeFrame {
public:
    static bool IsKeyFrame(const __SF_FRAME_INFO* frame)
    {
        if (frame == nullptr || frame->nFrameType != SF_FRAME_TYPE_VIDEO) return false;
        const int s = frame->nFrameSubType;
        return s == 0 || s == 8 || s == 18 || s == 20;
    }
    static bool IsSVAC(const __SF_FRAME_INFO* frame) { return frame != nullptr && frame->nEncodeType == 11; }
    static int IsMultiDecode(const __SF_FRAME_INFO* frame)
    {
        if (frame == nullptr) return 0;
        return frame->nMSlice < 2 && frame->nNSlice < 9 && frame->nMSlice * frame->nNSlice != 0 ? 1 : 0;
    }
};

}  // namespace qxplay
