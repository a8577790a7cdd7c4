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
    /* The bytes a decoder takes: the elementary stream of the frame (H.264
       and H.265 NAL units behind start codes, an AAC frame behind its ADTS
       header, PCM samples...), without the container's framing. */
    unsigned char* frameBody;
    uint32_t frameBodyLen;
    /* The whole frame as the stream carries it: for the maker's framed
       formats (QXAV, ZIRU and the older ones) the frame header, extension
       heads, body and trailer, the body lying inside them; for the formats
       whose framing is lost in the reading (TS, PS, FLV, AVI, raw streams...)
       the same bytes as frameBody. Both point into the handle's memory
       (until when: see SP_GetOneFrame and the file callbacks); either may be
       null with length 0 where a frame carries no bytes. */
    unsigned char* frameData;
    uint32_t frameDataLen;
    /* The date and time the frame carries, where its format carries one
       (fields 0 otherwise). */
    SP_TIME frameTime;
    /* The frame's time in milliseconds on the stream's own clock: it need
       not start at 0 and wraps as the format's clock does (QXAV frames carry
       16 bits of it, wrapping every 65,536 ms). Formats that carry only a
       wall-clock time (QXPT video, by its group of pictures, and NEW video) give that
       time in seconds since 1970 instead, read as local time. */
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

/* Frame types (SP_FRAME_INFO.frameType). */
enum {
    SP_FRAME_TYPE_NONE = 0, /* not recognised */
    SP_FRAME_TYPE_VIDEO = 1,
    SP_FRAME_TYPE_AUDIO = 2,
    SP_FRAME_TYPE_DATA = 3
};

/* Frame sub-types (SP_FRAME_INFO.frameSubType). Every parser marks a video
   key frame with SP_FRAME_SUB_TYPE_I; the others are set where a format
   carries them. */
enum {
    SP_FRAME_SUB_TYPE_I = 0,               /* video: key frame */
    SP_FRAME_SUB_TYPE_P = 1,               /* video: predicted frame */
    SP_FRAME_SUB_TYPE_B = 2,               /* video: bi-predicted frame */
    SP_FRAME_SUB_TYPE_WATERMARK_TEXT = 4,  /* video: watermark frame, text */
    SP_FRAME_SUB_TYPE_WATERMARK_JPEG = 5,  /* video: watermark frame, a JPEG picture */
    SP_FRAME_SUB_TYPE_WATERMARK_BMP = 6,   /* video: watermark frame, a bitmap */
    SP_FRAME_SUB_TYPE_IVS = 7,             /* data: intelligent-video tracks (SP_ParseIVS kind SP_IVS_KIND_TRACK_EX) */
    SP_FRAME_SUB_TYPE_QXAV_FB = 8,         /* video: QXAV frame of header type 0xFB */
    SP_FRAME_SUB_TYPE_IVS_EX = 11,         /* data: intelligent-video data of the second form (SP_ParseIVS kind SP_IVS_KIND_SEGMENTS) */
    SP_FRAME_SUB_TYPE_QXAV_KEY_1 = 18,     /* video: QXAV frame 0xFD, sub byte 1; a key frame */
    SP_FRAME_SUB_TYPE_QXAV_P = 19,         /* video: QXAV frame 0xFC, sub byte 1; a predicted frame */
    SP_FRAME_SUB_TYPE_QXAV_KEY_2 = 20,     /* video: QXAV frame 0xFD, sub byte 2; a key frame */
    SP_FRAME_SUB_TYPE_QXAV_DATA = 256      /* data: QXAV data frame 0x55 without a sub byte */
};

/* Frame status values (SP_FRAME_INFO.frameStatus). */
enum {
    SP_FRAME_STATUS_OK = 0,             /* intact */
    SP_FRAME_STATUS_BORDER = 2,         /* its end not confirmed; measured again up to the next frame */
    SP_FRAME_STATUS_CHECKSUM = 3,       /* header checksum mismatch */
    SP_FRAME_STATUS_DATA_CHECK = 4,     /* data check mismatch */
    SP_FRAME_STATUS_STRAY_TRAILER = 5,  /* a trailer met where a frame header was expected */
    SP_FRAME_STATUS_LOST = 7,           /* frames were lost before this one */
    SP_FRAME_STATUS_WATERMARK = 8,      /* watermark check failed */
    SP_FRAME_STATUS_ES_REJECTED = 9,    /* the elementary-stream parser rejected it */
    SP_FRAME_STATUS_TRAILER_LENGTH = 11, /* a trailer whose length disagrees with the header */
    SP_FRAME_STATUS_MP4_TRACK = 12,     /* MP4 video track without a sync-sample table: a key frame is told by its bytes */
    SP_FRAME_STATUS_PACKET_LOST = 13    /* a packet carrying part of it was lost or damaged on the way (a transport
                                           packet's counter or an RTP sequence number jumped, a PS pack was cut):
                                           its bytes are short or hold a gap */
};

/* Stream types (SP_FRAME_INFO.streamType, SP_GetStreamType, and the type
   given to SP_CreateStreamParserEx and the SP_CreateFileParserEx calls).
   SP_STREAM_TYPE_UNKNOWN asks for the type to be recognised from the bytes.
   SP_GetParseType tells which handles read a type: ASF, MP4 and Matroska
   are read from files only (SP_PARSE_TYPE_FILE), and a stream handle
   refuses them. */
enum {
    SP_STREAM_TYPE_UNKNOWN = 0,
    SP_STREAM_TYPE_MPEG4_LEGACY = 1, /* raw MPEG-4 part 2 video, read as SP_STREAM_TYPE_MPEG4 */
    SP_STREAM_TYPE_QXPT = 3,
    SP_STREAM_TYPE_NEW = 4,
    SP_STREAM_TYPE_HB = 5,
    SP_STREAM_TYPE_AUDIO = 6,
    SP_STREAM_TYPE_PS = 7,           /* MPEG-2 program stream */
    SP_STREAM_TYPE_QXAV = 8,         /* also the framing of the RTSP client's frames */
    SP_STREAM_TYPE_ASF = 9,          /* files only */
    SP_STREAM_TYPE_RAW = 11,
    SP_STREAM_TYPE_TS = 12,          /* MPEG-2 transport stream */
    SP_STREAM_TYPE_SVC = 13,
    SP_STREAM_TYPE_AVI = 14,
    SP_STREAM_TYPE_MP4 = 15,         /* MP4, MOV, 3GP; files only */
    SP_STREAM_TYPE_CGI = 16,
    SP_STREAM_TYPE_WAV = 17,
    SP_STREAM_TYPE_FLV = 18,
    SP_STREAM_TYPE_MKV = 19,         /* Matroska; files only */
    SP_STREAM_TYPE_RTP = 20,
    SP_STREAM_TYPE_MPEG4 = 21,       /* raw MPEG-4 part 2 video */
    SP_STREAM_TYPE_H264 = 22,        /* raw H.264 */
    SP_STREAM_TYPE_H265 = 23,        /* raw H.265 */
    SP_STREAM_TYPE_MPEG2 = 25,       /* raw MPEG-2 video */
    SP_STREAM_TYPE_SVAC = 26,        /* raw SVAC */
    SP_STREAM_TYPE_VOB = 28,
    SP_STREAM_TYPE_RM = 30,          /* RealMedia */
    SP_STREAM_TYPE_QXPS = 31,        /* the maker's program stream */
    SP_STREAM_TYPE_HENGYI = 129,
    SP_STREAM_TYPE_HUANGHE = 130,
    SP_STREAM_TYPE_LANGCHI = 131,
    SP_STREAM_TYPE_TDWY = 132,
    SP_STREAM_TYPE_DALI = 133,
    SP_STREAM_TYPE_LVFF = 134,
    SP_STREAM_TYPE_H3C = 135,
    SP_STREAM_TYPE_FENGDA = 136,
    SP_STREAM_TYPE_MDVRX = 137,
    SP_STREAM_TYPE_PU8000 = 138,
    SP_STREAM_TYPE_DVR = 139,
    SP_STREAM_TYPE_IFV = 140,
    SP_STREAM_TYPE_264DV = 141,
    SP_STREAM_TYPE_ZWSJ = 142,
    SP_STREAM_TYPE_SANLI = 143,
    SP_STREAM_TYPE_HIK_PRIVATE = 144,
    SP_STREAM_TYPE_HIK_PS = 145,
    SP_STREAM_TYPE_STAR = 146,
    SP_STREAM_TYPE_LIYUAN = 147,
    SP_STREAM_TYPE_KAER = 148,
    SP_STREAM_TYPE_SSAV = 149,
    SP_STREAM_TYPE_ZIRU = 150,
    SP_STREAM_TYPE_QXOLD = 194       /* the maker's older frame formats */
};

#ifdef __cplusplus
}  // extern "C"
#endif

static_assert(sizeof(SP_TIME) == 28, "SP_TIME layout");
static_assert(sizeof(SP_FRAME_INFO) == 296, "SP_FRAME_INFO layout");
static_assert(sizeof(SP_FRAME_INFO_EX) == 256, "SP_FRAME_INFO_EX layout");
static_assert(sizeof(SP_INDEX_INFO) == 80, "SP_INDEX_INFO layout");
static_assert(sizeof(SP_FILE_INFO) == 128, "SP_FILE_INFO layout");

// C++ helpers beside the C interface: the names as the parser's own code
// has always spelt them, inside its namespace.
#ifdef __cplusplus
namespace Velkor {
namespace StreamParser {

using ::SP_FRAME_TYPE_NONE;
using ::SP_FRAME_TYPE_VIDEO;
using ::SP_FRAME_TYPE_AUDIO;
using ::SP_FRAME_TYPE_DATA;
using ::SP_FRAME_STATUS_OK;
using ::SP_FRAME_STATUS_BORDER;
using ::SP_FRAME_STATUS_CHECKSUM;
using ::SP_FRAME_STATUS_DATA_CHECK;
using ::SP_FRAME_STATUS_STRAY_TRAILER;
using ::SP_FRAME_STATUS_LOST;
using ::SP_FRAME_STATUS_WATERMARK;
using ::SP_FRAME_STATUS_ES_REJECTED;
using ::SP_FRAME_STATUS_TRAILER_LENGTH;
using ::SP_FRAME_STATUS_MP4_TRACK;
using ::SP_FRAME_STATUS_PACKET_LOST;
using ::SP_STREAM_TYPE_UNKNOWN;
using ::SP_STREAM_TYPE_QXAV;
using ::SP_STREAM_TYPE_SVC;
using ::SP_STREAM_TYPE_ZIRU;
using ::SP_STREAM_TYPE_QXOLD;

} // namespace StreamParser
} // namespace Velkor
#endif
