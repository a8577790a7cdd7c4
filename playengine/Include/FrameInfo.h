#pragma once
// The play graph's frame records, as far as the decode and output stages read
// them. The play graph (a later part of the engine) fills them from the stream
// parser's frame records.
#include <cstdint>

// Frame types and the video sub types the stages test.
enum { SF_FRAME_TYPE_VIDEO = 1, SF_FRAME_TYPE_AUDIO = 2 };

struct __SF_FRAME_INFO {
    uint8_t nType;          // 1 video, 2 audio
    uint8_t nSubType;       // video: 0 I, 1 P, 2 B; key frames are 0, 8, 18 and 20
    uint8_t nEncodeType;    // video or audio codec code
    uint8_t* pHeader;       // the whole frame, header included
    uint8_t* pContent;      // the frame body
    uint32_t nLength;       // body length in bytes
    int32_t nFrameSeq;
    uint16_t nWidth;
    uint16_t nHeight;
    int32_t nSamplesPerSec;
    uint8_t nBitsPerSample;
    uint8_t nChannels;
    int32_t nFrameValid;
    uint8_t nAudioTrackCount;
    uint8_t nAudioTrackIndex;  // 0 for the first track
    uint16_t nTileRows;
    uint16_t nTileCols;
    uint16_t nTileTableOffset;  // from the start of the whole frame
    uint16_t nTileTableLen;
    uint8_t nKeyLen;            // at most 32
    uint8_t key[32];
    int32_t nBitRate;
    uint8_t nBFrameNum;         // B frames between reference frames

    // The rest of the parsed frame, as the play graph fills it from the
    // parser's record (nType is the frame type, nSubType the sub-type,
    // nFrameSeq the sequence number, nLength the body length, the tile fields
    // the slice table, the key fields the SVAC key block).
    uint8_t nStreamType;
    uint32_t nFrameLength;      // the whole frame, header included
    int32_t nRefFrameID;        // sub type 19: sequence of the key frame referenced
    uint8_t nDeinterlace;
    uint8_t nFrameRate;
    float fFrameRate;           // exact rate, 0 when the stream gives none
    uint16_t nYear;
    uint8_t nMonth, nDay, nHour, nMinute, nSecond;
    uint16_t nMilliSecond;
    uint32_t nTimeStamp;        // milliseconds, wrapping at 65,536
    uint8_t bFogThrough;
    uint8_t nFogThroughMode, nFogThroughIntensity, nFogAirLightMode, nFogAirLightIntensity;
    uint8_t nSvcAllLevels;
    uint8_t nSvcLevelOrder;
    uint8_t nEncryptType;       // 0 none, 1 AES, 4 and above an outside hook
    uint32_t nEncryptLen;
    uint16_t nEncryptOffset;
    uint8_t nCustomChangeType, nCustomChangeLen, nCustomChangeValue;
    uint8_t nFishEyeGain, nFishEyeDenoiseLevel, nFishInstallStyle, nFishEyeCorrectMode;
    uint16_t nFishEyeCircleX, nFishEyeCircleY, nFishEyeRadius;
    uint32_t nRatioWidth, nRatioHeight;
    uint8_t byDigitalSignature[256];
    uint32_t nDigitalSignatureLen;
    uint32_t nDigitalSignatureSampleLen;
    uint8_t nRotationAngle;
    uint16_t nSvacKeyParam;
    int32_t nParserValue;
    uint8_t nParserFlag;
    uint32_t nKeyCheckCRC;
    uint8_t byKeyCheckSalt[2];
    uint8_t nOSDInfoLen;
    uint8_t* pOSDInfo;
    uint8_t nSensorCols, nSensorRows, nSensorInfoOffset, nSensorInfoLength;
    uint8_t byParserTail[3];
    uint16_t nExtValue1, nExtValue2;
    uint8_t nExtByte1, nExtByte2;
};

struct __SF_AVINDEX_INFO {
    __SF_FRAME_INFO frameInfo;
    int64_t nFileOffset;      // 0 for pushed streams
    uint32_t nHeaderLength;
    uint32_t nFileIndex;
    int32_t nFrameMode;       // 0 normal, 1 decode only, 2 first frame after a seek
    uint32_t nTime;           // frame date in seconds since 1970
    int32_t nVideoFrameNum;   // -1 for pushed streams
    int32_t nFrameTime;       // ms from the file start, -1 for pushed streams
};

enum __SF_PLAY_DIRECTION { SF_PLAY_FORWARD = 0, SF_PLAY_BACKWARD = 1 };

namespace qxplay {

class CJudgeFrame {
public:
    static bool IsKeyFrame(const __SF_FRAME_INFO* frame)
    {
        if (frame == nullptr || frame->nType != SF_FRAME_TYPE_VIDEO) return false;
        const int s = frame->nSubType;
        return s == 0 || s == 8 || s == 18 || s == 20;
    }
    static bool IsSVAC(const __SF_FRAME_INFO* frame) { return frame != nullptr && frame->nEncodeType == 11; }
    static int IsMultiDecode(const __SF_FRAME_INFO* frame)
    {
        if (frame == nullptr) return 0;
        return frame->nTileRows < 2 && frame->nTileCols < 9 && frame->nTileRows * frame->nTileCols != 0 ? 1 : 0;
    }
};

}  // namespace qxplay
