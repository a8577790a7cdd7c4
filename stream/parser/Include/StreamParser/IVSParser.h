#pragma once
// Intelligent-video metadata: object tracks and object descriptions decoded
// from the bytes of a data frame into plain records, handed to a callback
// one array at a time. All multi-byte values of the metadata are
// little-endian.

#include "StrovinExport.h"

#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> // C11 spells static_assert through it
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What SP_ParseIVS is asked to decode (its kind): the metadata of a data
   frame of sub-type SP_FRAME_SUB_TYPE_IVS is read as SP_IVS_KIND_TRACK_EX,
   that of SP_FRAME_SUB_TYPE_IVS_EX as SP_IVS_KIND_SEGMENTS (FrameInfo.h). */
enum {
    SP_IVS_KIND_TRACK = 0,    /* object tracks: SP_IVS_TRACK_INFO records */
    SP_IVS_KIND_TRACK_EX = 1, /* extended tracks: SP_IVS_TRACK_EX_INFO records */
    SP_IVS_KIND_SEGMENTS = 2  /* segments: SP_IVS_COMMON_OBJ_INFO records, SP_IVS_A1_INFO for A1 tracks */
};

typedef enum SP_IVS_PARSE_TYPE {
    SP_IVS_TRACK = 0,
    SP_IVS_TRACK_EX = 1,
    SP_IVS_COMMON_OBJ = 64,
    SP_IVS_TRACK_A1 = 161,
} SP_IVS_PARSE_TYPE;

typedef int (*SP_IVS_CALLBACK)(SP_IVS_PARSE_TYPE kind, void* records, int bytes, void* user);

typedef struct SP_IVS_POINT {
    int16_t x;
    int16_t y;
    int16_t xSize;
    int16_t ySize;
} SP_IVS_POINT;

typedef struct SP_IVS_TRACK_INFO {
    uint32_t objectId;
    int32_t flag;
    SP_IVS_POINT points[10];
    int32_t pointCount;
} SP_IVS_TRACK_INFO;

typedef struct SP_IVS_TRACK_EX_INFO {
    uint32_t objectByte10;
    uint32_t objectId;
    uint32_t flag;
    SP_IVS_POINT points[10];
    int32_t pointCount;
    uint32_t typeByte;
    int32_t index;
    uint8_t headerByte3;
    uint8_t objectByte6;
    uint8_t objectByte11;
    uint8_t reserved1;
    uint16_t extLength;
    uint16_t extValue1; // 0xFFFF when no extension applies
    uint16_t extValue2;
    uint16_t extValue3;
    uint8_t extByte1;
    uint8_t extByte2;
    uint16_t extWords[5];
    uint32_t extDword;
    uint8_t reserved[100];
} SP_IVS_TRACK_EX_INFO;

typedef struct SP_IVS_A1_INFO {
    uint8_t byte0;
    uint8_t byte1;
    uint8_t reserved[2];
    int16_t values[4];
    uint32_t words[3];
} SP_IVS_A1_INFO;

typedef struct SP_IVS_SEGMENT_INFO {
    uint8_t kind;
    uint8_t groupCount;
    uint8_t value12[8];
    uint8_t value20[8];
    uint8_t pad[2];
    uint32_t value28;
    uint8_t reserved[8];
} SP_IVS_SEGMENT_INFO;

typedef struct SP_IVS_RECT16 {
    uint16_t x;
    uint16_t y;
    uint16_t xSize;
    uint16_t ySize;
} SP_IVS_RECT16;

typedef struct SP_IVS_ATTRIBUTE {
    uint8_t presence[2];
    struct {
        uint8_t colorVailed, carModel, color_r, color_g, color_b, color_a;
        uint16_t brand, subbrand, year;
        SP_IVS_RECT16 windowPosition;
    } arrtibute80;
    struct {
        SP_IVS_RECT16 mainPosition, coPosition;
        uint8_t mainSafetyBelt, coSafetyBelt, mainSunvisor, coSunvisor;
    } arrtibute81;
    struct {
        uint8_t plateEncode, plateInfoLen;
        uint8_t plateInfo[252];
    } arrtibute82;
    struct {
        uint8_t colorVailed;
        uint32_t color;
        char strCompany[4];
        uint16_t plateType, plateWidth;
    } arrtibute83;
    struct {
        uint8_t trackType, pointCount, fatherCount;
        uint32_t father[16];
        SP_IVS_RECT16 points[31];
    } arrtibute84;
    struct {
        uint8_t colorSpace, mainColorCount;
        struct {
            SP_IVS_RECT16 mainColRect;
            uint32_t mainColor;
        } colors[21];
    } arrtibute85;
    struct {
        uint8_t speedType;
        uint16_t speed, speedX, speedY;
    } arrtibute86;
    struct {
        SP_IVS_RECT16 trackPoint;
    } arrtibute87;
    struct {
        uint8_t age, sex, face, glass, hat, call, backPack, umbrella;
    } arrtibute88;
    struct {
        uint16_t yawAngle, rollAngle, pitchAngle;
        uint16_t lEyePos[2], rEyePos[2], nosePos[2], lMouthPos[2], rMouthPos[2];
        uint8_t posCount;
        uint32_t features[56];
    } arrtibute89;
    struct {
        uint8_t counts[4];
        SP_IVS_RECT16 boxes[4][4];
    } arrtibute8C;
    struct {
        uint8_t name_codec_format, name_lenth;
        uint8_t name[28];
    } arrtibute8E;
} SP_IVS_ATTRIBUTE;

typedef struct SP_IVS_SIGNAL_FLOW_ATTRIBUTE_8D {
    uint8_t count;
    struct {
        uint8_t bytes[4];
        uint32_t value;
        uint16_t words[20];
    } entries[5];
} SP_IVS_SIGNAL_FLOW_ATTRIBUTE_8D;

typedef struct SP_IVS_COMMON_OBJ_INFO {
    SP_IVS_SEGMENT_INFO segment;
    uint32_t groupId;
    uint32_t objectId;
    int16_t position[4];
    uint8_t objectType;
    uint8_t validFlag;
    uint8_t operatorType;
    uint8_t faceByte;
    const unsigned char* faceData; // inside the caller's buffer, during the callback only
    union {
        SP_IVS_ATTRIBUTE attribute;
        SP_IVS_SIGNAL_FLOW_ATTRIBUTE_8D signalFlow;
    };
    uint8_t reserved[2032 - 64 - sizeof(SP_IVS_ATTRIBUTE)];
} SP_IVS_COMMON_OBJ_INFO;

/* Decodes len bytes of metadata as the kind (SP_IVS_KIND_*) asks, handing
   each array of records to the callback (on the caller's thread, during the
   call; the records are valid during the callback only). SP_OK, or an
   SP_ERR_* code of StreamParser/StreamParserApi.h: SP_ERR_NULL_PARAM (no data
   or callback), SP_ERR_IVS_PARSE_TYPE (another kind), SP_ERR_FILE_FORMAT,
   SP_ERR_NO_MEMORY, SP_ERR_IVS_VERSION, SP_ERR_IVS_OBJECT_COUNT or
   SP_ERR_IVS_TOO_SHORT for metadata it cannot read. */
STROVIN_API int SP_ParseIVS(unsigned char* data, int len, int kind, SP_IVS_CALLBACK callback, void* user);

#ifdef __cplusplus
} // extern "C"
#endif

static_assert(sizeof(SP_IVS_TRACK_INFO) == 92, "track record");
static_assert(sizeof(SP_IVS_TRACK_EX_INFO) == 232, "track-ex record");
static_assert(sizeof(SP_IVS_A1_INFO) == 24, "A1 record");
static_assert(sizeof(SP_IVS_SEGMENT_INFO) == 32, "segment info");
static_assert(sizeof(SP_IVS_COMMON_OBJ_INFO) == 2032, "common object record");
