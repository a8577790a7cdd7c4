#pragma once
// The fisheye library's interface: records, units and result codes that
// cross the Fisheye_* functions. Units: normalised positions 0..8192 of a
// side; option angles in 1/128 degree; map coordinates in 1/8 pixel.
#include <stdint.h>

#include "StrovinExport.h"

#ifdef __cplusplus
extern "C" {
#endif

// Result codes.
enum {
    FISHEYE_OK = 0,
    FISHEYE_NOTHING_TO_DEWARP = 1,
    FISHEYE_ERR_GENERAL = -1,
    FISHEYE_ERR_NULL = -2,
    FISHEYE_ERR_NO_BASE = -3,
    FISHEYE_ERR_PARAM = -4,
    FISHEYE_ERR_MEMORY = -5,
    FISHEYE_ERR_NOT_APPLICABLE = -6,
    FISHEYE_ERR_NO_MAPS = -7,
    FISHEYE_ERR_INDEX = -8
};

typedef struct FISHEYE_Size {
    int32_t width;
    int32_t height;
} FISHEYE_Size;

typedef struct FISHEYE_Point2D {
    int16_t x;
    int16_t y;
} FISHEYE_Point2D;

// A picture of three planes; the play engine's decoded-picture record begins
// with the same fields.
typedef struct FISHEYE_Img {
    uint8_t* plane[3];
    int32_t pitch[3];
    int32_t width[3];
    int32_t height[3];
} FISHEYE_Img;

// 1 planar 4:2:0, 2 semi-planar 4:2:0, 3 and 4 laid out like 1.
typedef int32_t FISHEYE_YuvFormat;

typedef struct FISHEYE_MemTab {
    int32_t size;
    int32_t alignment;  // a power of two
    int32_t space;      // pool 1..4
    int32_t attrs;      // always 2
    void* base;         // the caller's memory, aligned as asked
    uint8_t reserved[16];
} FISHEYE_MemTab;

// 1 ceiling, 2 wall, 3 floor.
typedef int32_t FISHEYE_MountMode;
enum { FISHEYE_MOUNT_CEIL = 1, FISHEYE_MOUNT_WALL = 2, FISHEYE_MOUNT_FLOOR = 3 };

typedef int32_t FISHEYE_CalibrateMode;
enum {
    FISHEYE_CALIB_ORIGINAL = 1,
    FISHEYE_CALIB_1O = 2,
    FISHEYE_CALIB_1P = 3,
    FISHEYE_CALIB_1P_1R = 4,
    FISHEYE_CALIB_2P = 5,
    FISHEYE_CALIB_1O_3R = 7,
    FISHEYE_CALIB_1P_3R = 8,
    FISHEYE_CALIB_1O_2R = 9,
    FISHEYE_CALIB_1O_4R = 10,
    FISHEYE_CALIB_1P_4R = 11,
    FISHEYE_CALIB_1P_6R = 12,
    FISHEYE_CALIB_1O_8R = 13,
    FISHEYE_CALIB_1P_8R = 14,
    FISHEYE_CALIB_1F_2R = 15,
    FISHEYE_CALIB_1F_4R = 16,
    FISHEYE_CALIB_1PF_4R = 18,
    FISHEYE_CALIB_2R = 19,
    FISHEYE_CALIB_RESERVED = 20,
    FISHEYE_CALIB_4R = 21,
    FISHEYE_CALIB_PHONE = 23,
    FISHEYE_CALIB_1O_1R = 24,
    FISHEYE_CALIB_1R = 25
};

// The library's internal layout number; 0 none.
typedef int32_t FisheyeShowMode;

typedef struct FISHEYE_RegionPreset {
    int32_t x, y;            // normalised centre, 0..8191
    int32_t hField, vField;  // option angle
    int32_t enable;
    int32_t reserved[3];
} FISHEYE_RegionPreset;

typedef struct FISHEYE_WinInfo {
    int32_t mountMode;
    int32_t kind;  // 2 original circle, 3 panorama, 20 dewarped region
    int32_t width, height;
    int16_t x, y;
    int32_t reserved[3];
} FISHEYE_WinInfo;

typedef struct FISHEYE_OutputFormat {
    FISHEYE_Size size;       // the output size asked for, 0..8192 each
    FISHEYE_Size floatSize;  // the floating window of the second picture
    int32_t totalWidth, totalHeight;
    FISHEYE_WinInfo* windows;  // up to 9
    int32_t windowCount;
} FISHEYE_OutputFormat;

// One PTZ channel's linkage record: 24 values the library only carries.
typedef struct FISHEYE_PtzLinkParam {
    int32_t value[24];
} FISHEYE_PtzLinkParam;

typedef struct FISHEYE_OptParam {
    int32_t picRatioW, picRatioH;  // 1..4096
    int32_t circleX, circleY, radius;
    int32_t rotateAngle;  // option angle
    FISHEYE_MountMode mountMode;
    FISHEYE_CalibrateMode calibrateMode;
    FISHEYE_RegionPreset regionPreset[9];
    int32_t presetRotation;
    int32_t presetPanorama;
    int32_t presetRestore;
    int32_t reserved;
    FISHEYE_OutputFormat* outputFormat;  // required
    FISHEYE_PtzLinkParam* ptzLinkParam;
    int32_t reserved1, reserved2, reserved3;
    int32_t suggestWidth, suggestHeight;
    int32_t ptzChannelIndex;
} FISHEYE_OptParam;

// A PTZ channel linked to the fisheye; the library only counts them.
typedef struct MHFPTZ_INITPARAM {
    uint32_t value0;
    uint32_t value1;
    int32_t* array;
    uint32_t count;
} MHFPTZ_INITPARAM;

typedef struct FISHEYE_CreatParam {
    int32_t platform;  // 1..5
    FISHEYE_YuvFormat yuvFormat;
    int32_t srcWidth, srcHeight;        // 1..9999
    int32_t maxOutWidth, maxOutHeight;  // largest output served
    int32_t memTabNum;                  // output
    int32_t startType;                  // 0..3
    uint32_t funcType;                  // bit 0 tracks, bit 1 output follows source, bit 2 threads
    MHFPTZ_INITPARAM* ptzChannelParam;
    int32_t ptzChannelNum;
    int32_t threadNum;
    FISHEYE_MemTab memTab[5];
    FISHEYE_OptParam initOptParam;
} FISHEYE_CreatParam;

// Electronic PTZ commands on the windows of the current layout.
typedef int32_t FISHEYE_EPtzCmd;
enum {
    FISHEYE_EPTZ_ZOOM_IN = 1,
    FISHEYE_EPTZ_ZOOM_OUT = 2,
    FISHEYE_EPTZ_UP = 3,
    FISHEYE_EPTZ_DOWN = 4,
    FISHEYE_EPTZ_LEFT = 5,
    FISHEYE_EPTZ_RIGHT = 6,
    FISHEYE_EPTZ_ROTATE_CLOCK = 7,
    FISHEYE_EPTZ_ROTATE_ANTICLOCK = 8,
    FISHEYE_EPTZ_STOP = 9,
    FISHEYE_EPTZ_TAP_VIEW = 10,
    FISHEYE_EPTZ_RESTORE_VIEW = 11,
    FISHEYE_EPTZ_DEFAULT_VIEW = 12,
    FISHEYE_EPTZ_ROTATE_STEP = 13,
    FISHEYE_EPTZ_SET_POSITION = 32,
    FISHEYE_EPTZ_GET_POSITION = 33,
    FISHEYE_EPTZ_HIT_TEST = 34,
    FISHEYE_EPTZ_MOVE_TO_POINT = 35,
    FISHEYE_EPTZ_SET_VIEW = 36,
    FISHEYE_EPTZ_TO_SOURCE = 37,
    FISHEYE_EPTZ_CHECK_WINDOW = 38,
    FISHEYE_EPTZ_BOX_TO_SOURCE = 39
};

typedef struct FISHEYE_EPtzBox {
    int32_t callerValues[3];
    FISHEYE_Point2D topLeft, bottomRight;
} FISHEYE_EPtzBox;

typedef struct FISHEYE_EPtzParam {
    FISHEYE_EPtzCmd cmd;
    int32_t winId;  // window of the layout
    int32_t param1, param2, param3, param4, param5, param6;
    int32_t reserved[6];
    FISHEYE_EPtzBox* box;  // commands 38 and 39
    int32_t reserved2[2];
    FISHEYE_Point2D* chain;  // output: the outline of command 33, else null
} FISHEYE_EPtzParam;

// A circle, a layout and one region window, described without a handle.
typedef struct FishRectify_Info_tag {
    int32_t radius;              // normalised to the source height
    int32_t circleX, circleY;    // normalised to the source width and height
    int32_t srcWidth, srcHeight;
    int32_t outWidth, outHeight;  // the layout's output size
    int32_t winIndex;
    FISHEYE_MountMode mountMode;
    FISHEYE_CalibrateMode calibrateMode;
    int32_t viewX, viewY;      // where the window looks, normalised in the overview
    int32_t hField, vField;    // option angle
} FishRectify_Info_tag;

// A coordinate map: per output pixel the source position in 1/8 pixel.
typedef struct CoordinateMap {
    int16_t width;   // entries per row
    int16_t height;  // rows
    FISHEYE_Point2D* points;
} CoordinateMap;

// A window's rectangle as the map builders take it, in output pixels.
typedef struct MapRect {
    int16_t x, y, width, height;
} MapRect;

// The library's constant version text.
STROVIN_API const char* Fisheye_GetVersion(void);

// Sizes the memory records a handle needs (memTabNum, size, alignment,
// space, attrs; base left null for the caller to fill).
STROVIN_API int Fisheye_GetMemSize(FISHEYE_CreatParam* param);
// Carves the handle out of the caller's records; nothing is allocated.
STROVIN_API int Fisheye_CreateHandle(void** handle, FISHEYE_CreatParam* param);
// Invalidates the handle; the caller frees its records afterwards.
STROVIN_API int Fisheye_DeleteHandle(void* handle);
// Does nothing; 0.
STROVIN_API int Fisheye_resetSrcDst(void*, void*, void*, void*);
// The library keeps no maps on a graphics processor: null, after a warning on
// standard error.
STROVIN_API void* Fisheye_GetCPUMapBufferFromGPU(void* handle);
STROVIN_API int Fisheye_SetParam(void* handle, FISHEYE_OptParam* param);
STROVIN_API int Fisheye_GetParam(void* handle, FISHEYE_OptParam* param);
STROVIN_API int Fisheye_DeWarp(void* handle, FISHEYE_Img* src, FISHEYE_Img* dst, FISHEYE_Img* dst2);
STROVIN_API int Fisheye_EptzUpdate(void* handle, FISHEYE_EPtzParam* param);

// Map builders and a kernel kept for callers that drive them themselves; the
// library's own dewarp does not call them.
// The perspective maps of views 0 to 3 (those not current) into the four
// quarters of the map: 0, or the first generator failure.
STROVIN_API int GetMapFourRegion(void* handle);
// A plain scaling map over the rectangle: entry (x + j, y + i) reads the
// source at (aspectX * j, aspectY * i) / 64 in eighths of a pixel. 0.
STROVIN_API int SampleBlockMap(void* handle, MapRect* rect);
// Does nothing and returns 0.
STROVIN_API int ALG_DeWarp(CoordinateMap* map, int, int, FISHEYE_Img* src, int, int, FISHEYE_Img* dst);

// A window point (normalised to the window) to the fisheye picture
// (normalised to the source), from a description or through a handle's map.
STROVIN_API int Fisheye_TrancForm_Coordinate(FishRectify_Info_tag* info, FISHEYE_Point2D point, FISHEYE_Point2D* out);
STROVIN_API int Fisheye_TrancForm_Coordinate_EX(void* handle, FISHEYE_Point2D point, FISHEYE_Point2D* out,
                                                int winIndex, double reserved);
// *count points (at most 1024) of the fisheye curve a straight segment of
// the window becomes.
STROVIN_API int Fisheye_TrancForm_Curve(FishRectify_Info_tag* info, FISHEYE_Point2D from, FISHEYE_Point2D to,
                                        int* count, FISHEYE_Point2D* out);
// Rewrites the object boxes of a track frame of `length` bytes from the
// one-region view into the fisheye picture (handles created with funcType
// bit 0).
STROVIN_API int Fisheye_TrancForm_TrackFrame(void* handle, unsigned char* frame, int length);
STROVIN_API int Fisheye_TrancForm_TrackFrame_test(void* handle, void* boxIn, void* boxOut);
STROVIN_API int Fisheye_TrancForm_TrackFrame_test2(void* handle, int windowIndex, FISHEYE_Point2D point,
                                                   FISHEYE_Point2D* out);

#ifdef __cplusplus
}  // extern "C"
#endif
