#pragma once
// The fisheye library's interface: records, units and result codes that
// cross the Fisheye_* functions.
//
// Units. A normalised position or length is a fraction of a picture's or
// window's side in FISHEYE_NORMALISED_SIDE steps: a value v on a side of n
// pixels is the pixel v * n / FISHEYE_NORMALISED_SIDE (integer division).
// Their range is 0..FISHEYE_NORMALISED_SIDE (the circle, the output size);
// FISHEYE_NORMALISED_SIDE itself is the full side and lands just past the
// last pixel, so a value that must name a pixel inside the picture (a region
// preset's centre, a hit test's point, a chain point) is at most
// FISHEYE_NORMALISED_SIDE - 1. Option angles are in 1/FISHEYE_ANGLE_UNITS
// of a degree; map coordinates in 1/8 pixel.
#include <stdint.h>

#include "StrovinExport.h"

#ifdef __cplusplus
extern "C" {
#endif

#define FISHEYE_NORMALISED_SIDE 8192  // a whole side, in normalised units
#define FISHEYE_ANGLE_UNITS 128       // option-angle units per degree (a full turn: 46080)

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

// The pictures' layout (FISHEYE_CreatParam's yuvFormat).
typedef int32_t FISHEYE_YuvFormat;
enum {
    // Luma, then the two chroma planes of half width and half height.
    FISHEYE_YUV_PLANAR420 = 1,
    // Luma, then one plane of interleaved chroma pairs (the first chroma at
    // even bytes); the second chroma address is the first plus 1.
    FISHEYE_YUV_SEMIPLANAR420 = 2,
    // Laid out as FISHEYE_YUV_PLANAR420; the dewarp writes the output's luma
    // plane alone.
    FISHEYE_YUV_PLANAR420_LUMA = 3,
    FISHEYE_YUV_PLANAR420_LUMA_4 = 4  // as FISHEYE_YUV_PLANAR420_LUMA
};

// One block of the caller's memory, as Fisheye_GetMemSize asks for it.
typedef struct FISHEYE_MemTab {
    int32_t size;
    int32_t alignment;  // a power of two
    int32_t space;      // FISHEYE_MEM_SPACE_X: the pool the block serves
    int32_t attrs;      // FISHEYE_MEM_ATTRS
    void* base;         // the caller's memory, aligned as asked
    uint8_t reserved[16];
} FISHEYE_MemTab;
// The pools of FISHEYE_MemTab's space (Fisheye_CreateHandle takes 1 to 4).
enum {
    FISHEYE_MEM_SPACE_FAST = 2,     // the signal processor's instance and work buffers (FISHEYE_PLATFORM_DSP)
    FISHEYE_MEM_SPACE_GENERAL = 3,  // the general variant's one block; the signal processor's records
    FISHEYE_MEM_SPACE_MAPS = 4      // the signal processor's dewarp maps
};
// The attributes of every block Fisheye_GetMemSize asks for.
enum { FISHEYE_MEM_ATTRS = 2 };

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

// The library's internal layout number (0: none yet), which it derives from
// a FISHEYE_OptParam's calibrate mode and mount (calibrate mode 2 gives 9
// for every mount; the same calibrate mode gives other numbers on other
// mounts, and a pair that gives none is refused with FISHEYE_ERR_PARAM). No
// call takes or gives one: a caller chooses a layout by calibrate mode and
// mount alone. The number names the layout in the library's diagnostics.
typedef int32_t FisheyeShowMode;

typedef struct FISHEYE_RegionPreset {
    int32_t x, y;            // normalised centre, 0..FISHEYE_NORMALISED_SIDE - 1 (else not applied)
    int32_t hField, vField;  // option angle
    int32_t enable;
    int32_t reserved[3];
} FISHEYE_RegionPreset;

// The kinds of the windows of a layout (FISHEYE_WinInfo's kind).
enum {
    FISHEYE_WIN_ORIGINAL = 2,  // the original circle
    FISHEYE_WIN_PANORAMA = 3,  // a panorama
    FISHEYE_WIN_REGION = 20    // a dewarped region (an electronic PTZ window)
};

typedef struct FISHEYE_WinInfo {
    int32_t mountMode;
    int32_t kind;  // FISHEYE_WIN_X
    int32_t width, height;
    int16_t x, y;
    int32_t reserved[3];
} FISHEYE_WinInfo;

typedef struct FISHEYE_OutputFormat {
    FISHEYE_Size size;       // the output size asked for, in pixels, 0..8192 each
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
    // The proportions, width to height, of the picture as the camera took
    // it (1..4096 each): the source's own width and height when the picture
    // is stored as taken (1:1 for a square picture, 16:9 for a 1920x1080
    // one), which leaves it as it is. A ratio other than the source's says
    // one axis was stretched in storing, and the library stretches it back
    // before it finds the circle; a wrong ratio (a 4:3 guess for a picture
    // stored as taken) turns the circle into an ellipse and warps every view,
    // with no error.
    int32_t picRatioW, picRatioH;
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

// The implementation variants (FISHEYE_CreatParam's platform).
enum {
    FISHEYE_PLATFORM_GENERAL_1 = 1,  // as FISHEYE_PLATFORM_GENERAL
    FISHEYE_PLATFORM_GENERAL = 2,    // the general variant (the play engine's): one memory block
    // The general variant with the output planes placed by the handle's
    // output row count; an output size of 64..4096 asked is kept.
    FISHEYE_PLATFORM_GENERAL_ROWS = 3,
    // The block-DMA variant for a C674 signal processor: three memory blocks.
    FISHEYE_PLATFORM_DSP = 4,
    FISHEYE_PLATFORM_GENERAL_5 = 5  // as FISHEYE_PLATFORM_GENERAL
};

// What a handle does (FISHEYE_CreatParam's startType).
enum {
    FISHEYE_START_DEWARP = 0,  // plain dewarping
    // Dewarping with linked PTZ channels: Fisheye_SetParam and
    // Fisheye_GetParam check the option record's ptzChannelIndex.
    FISHEYE_START_DEWARP_PTZ = 1,
    // PTZ linkage only: the handle holds no maps; Fisheye_SetParam checks
    // the channel index and switches dewarping off.
    FISHEYE_START_PTZ_ONLY = 2,
    // A wall-mounted half-sphere lens whose picture is cut at the top and
    // bottom: its elevation range follows from the circle's distance to the
    // picture's edge; only FISHEYE_MOUNT_WALL is taken.
    FISHEYE_START_WALL_CUT = 3
};

// The bits of FISHEYE_CreatParam's funcType.
enum {
    // Track frames are converted (Fisheye_TrancForm_TrackFrame): the handle
    // needs memory for them.
    FISHEYE_FUNC_TRACK = 0x1,
    // The output size follows the source size instead of maxOutWidth and
    // maxOutHeight, and Fisheye_SetParam proposes output sizes itself.
    FISHEYE_FUNC_OUTPUT_FOLLOWS_SOURCE = 0x2,
    // Interpolation on several threads: refused (FISHEYE_ERR_GENERAL) with a
    // threadNum above 1.
    FISHEYE_FUNC_THREADS = 0x4
};

typedef struct FISHEYE_CreatParam {
    int32_t platform;  // FISHEYE_PLATFORM_X
    FISHEYE_YuvFormat yuvFormat;  // FISHEYE_YUV_X
    int32_t srcWidth, srcHeight;        // 1..9999
    int32_t maxOutWidth, maxOutHeight;  // largest output served
    int32_t memTabNum;                  // output
    int32_t startType;                  // FISHEYE_START_X
    uint32_t funcType;                  // FISHEYE_FUNC_X bits
    MHFPTZ_INITPARAM* ptzChannelParam;
    int32_t ptzChannelNum;
    int32_t threadNum;
    FISHEYE_MemTab memTab[5];
    // The options the handle starts from. The handle starts without a
    // layout: they take effect only when Fisheye_SetParam is called with
    // them (or other options), whose first call builds the layout; until
    // then Fisheye_DeWarp answers FISHEYE_NOTHING_TO_DEWARP. A caller
    // without options passes zeros.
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
// Carves the handle out of the caller's records; nothing is allocated. The
// handle has no layout yet (see initOptParam).
STROVIN_API int Fisheye_CreateHandle(void** handle, FISHEYE_CreatParam* param);
// Invalidates the handle; the caller frees its records afterwards.
STROVIN_API int Fisheye_DeleteHandle(void* handle);
// Does nothing; 0.
STROVIN_API int Fisheye_resetSrcDst(void*, void*, void*, void*);
// The library keeps no maps on a graphics processor: null, after a warning on
// standard error.
STROVIN_API void* Fisheye_GetCPUMapBufferFromGPU(void* handle);
// Sets the options (the caller's outputFormat record, never the one
// Fisheye_GetParam hands back); the first call builds the handle's layout.
STROVIN_API int Fisheye_SetParam(void* handle, FISHEYE_OptParam* param);
STROVIN_API int Fisheye_GetParam(void* handle, FISHEYE_OptParam* param);
// Dewarps src into dst (and the floating window of the layouts that have one
// into dst2, which may be null): FISHEYE_OK, or FISHEYE_NOTHING_TO_DEWARP
// before the first Fisheye_SetParam, with FISHEYE_CALIB_ORIGINAL and on a
// FISHEYE_START_PTZ_ONLY handle.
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
