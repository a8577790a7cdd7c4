#pragma once
// Plain records the parser hands to its callers: frames, their companion
// record, index entries and file summaries. They cross a binary interface, so
// field order and widths are fixed (checked below).

#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> // C11 spells static_assert through it
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SP_TIME {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t millisecond;
} SP_TIME;

typedef struct SP_FRAME_INFO {
    int32_t frameType;
    int32_t frameSubType;
    int32_t encodeType;
    int32_t streamType;
    unsigned char* frameBody;
    uint32_t frameBodyLen;
    unsigned char* frameData;
    uint32_t frameDataLen;
    SP_TIME frameTime;
    int32_t timeStamp;
    int32_t frameSeq;
    int32_t frameRate;
    int32_t width;
    int32_t height;
    uint32_t deinterlace;
    uint32_t mediaFlag;
    int32_t samplesPerSec;
    int32_t bitsPerSample;
    int32_t channels;
    uint32_t frameStatus;
    int32_t fogPresent;
    int32_t fogThMode;
    int32_t fogThIntensity;
    int32_t fogAirLightMode;
    int32_t fogAirLightIntensity;
    uint8_t svcAllLevels;
    uint8_t svcLevelOrder;
    uint16_t companyType;
    uint16_t companyStreamHeaderLen;
    uint8_t totalChannels;
    uint8_t curChannel;
    int32_t encryptType;
    uint32_t encryptLen;
    uint8_t customChangeType;
    uint8_t customChangeLen;
    uint8_t customChangeValue;
    uint16_t rateValue;
    uint16_t rateDenominator;
    uint16_t sliceColumns;
    uint16_t sliceRows;
    uint16_t slicePicWidth;
    uint16_t slicePicHeight;
    uint16_t blockTableOffset;
    uint16_t blockTableLen;
    uint8_t fisheyeGain;
    uint8_t fisheyeDenoiseLevel;
    uint8_t fisheyeInstallStyle;
    uint8_t fisheyeCorrectMode;
    uint16_t fisheyeCircleX;
    uint16_t fisheyeCircleY;
    uint16_t fisheyeRadius;
    uint16_t encryptOffset;
    uint32_t pictureStructure;
    uint8_t ratioWidth;
    uint8_t ratioHeight;
    uint8_t ratioEncodeWidth;
    uint8_t ratioEncodeHeight;
    uint32_t signSampleLen;
    uint16_t signLen;
    uint8_t signDigestFlag;
    uint8_t signCipherFlag;
    unsigned char* signData;
    uint8_t rotationAngle;
    uint8_t b0DataLen;
    uint16_t b0Value;
    unsigned char* b0Data;
    uint32_t bitsPerSec;
    int32_t* externalValue;
    uint32_t reservedWord;
    uint8_t externalByte;
    uint8_t b1DataLen;
    unsigned char* b1Data;
    int32_t referenceSeq;
    uint32_t keyCheck;
    uint8_t keyCheckByte1;
    uint8_t keyCheckByte2;
    uint16_t programCount;
    uint16_t programNumber;
    uint8_t b4SecondCount;
    uint8_t b4FirstCount;
    uint16_t b4TableOffset;
    uint16_t b4TableLen;
    uint8_t prefixByte1;
    uint8_t prefixByte2;
    uint8_t prefixByte3;
    // 1: the file's edit list leaves the frame out of what is shown (a
    // picture before the edit's start); it is decoded as a reference only.
    uint8_t editHidden;
    uint8_t reserved[16];
} SP_FRAME_INFO;

typedef struct SP_FRAME_INFO_EX {
    int16_t infoWord1;
    int16_t infoWord2;
    uint8_t infoByte1;
    uint8_t infoByte2;
    uint8_t reserved[250];
} SP_FRAME_INFO_EX;

typedef struct SP_INDEX_INFO {
    int64_t bodyOffset;
    int64_t frameOffset;
    uint32_t index;
    uint8_t reserved[60];
} SP_INDEX_INFO;

typedef struct SP_FILE_INFO {
    uint32_t fileLength;
    uint32_t createTime;
    uint32_t fileDuration;
    uint32_t frameCount;
    uint32_t videoCount;
    uint32_t audioCount;
    uint32_t keyFrameCount;
    uint32_t maxFrameSize;
    uint8_t reserved[96];
} SP_FILE_INFO;

#ifdef __cplusplus
}  // extern "C"
#endif

static_assert(sizeof(SP_TIME) == 28, "SP_TIME layout");
static_assert(sizeof(SP_FRAME_INFO) == 296, "SP_FRAME_INFO layout");
static_assert(sizeof(SP_FRAME_INFO_EX) == 256, "SP_FRAME_INFO_EX layout");
static_assert(sizeof(SP_INDEX_INFO) == 80, "SP_INDEX_INFO layout");
static_assert(sizeof(SP_FILE_INFO) == 128, "SP_FILE_INFO layout");

// C++ helpers beside the C interface.
#ifdef __cplusplus
namespace Velkor {
namespace StreamParser {

// Frame types.
enum { SP_FRAME_TYPE_NONE = 0, SP_FRAME_TYPE_VIDEO = 1, SP_FRAME_TYPE_AUDIO = 2, SP_FRAME_TYPE_DATA = 3 };

// Frame status values.
enum {
    SP_FRAME_STATUS_OK = 0,
    SP_FRAME_STATUS_BORDER = 2,
    SP_FRAME_STATUS_CHECKSUM = 3,
    SP_FRAME_STATUS_DATA_CHECK = 4,
    SP_FRAME_STATUS_STRAY_TRAILER = 5,
    SP_FRAME_STATUS_LOST = 7,
    SP_FRAME_STATUS_WATERMARK = 8,
    SP_FRAME_STATUS_ES_REJECTED = 9,
    SP_FRAME_STATUS_TRAILER_LENGTH = 11,
    SP_FRAME_STATUS_MP4_TRACK = 12,
};

// Stream-type ids that the parser itself refers to.
enum {
    SP_STREAM_TYPE_UNKNOWN = 0,
    SP_STREAM_TYPE_QXAV = 8,
    SP_STREAM_TYPE_SVC = 13,
    SP_STREAM_TYPE_ZIRU = 150,
    SP_STREAM_TYPE_QXOLD = 194,
};

} // namespace StreamParser
} // namespace Velkor
#endif
