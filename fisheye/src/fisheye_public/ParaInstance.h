#pragma once
// The state of one fisheye handle. A handle is the address of its record;
// the record and every buffer it names are carved out of the caller's memory
// at creation, and nothing is freed by the library.
//
// Units: option angles 1/128 degree, sphere angles 1/1024 degree, fine
// angles 1/16384 degree, map coordinates 1/8 source pixel; cosines and sines
// 1/16384, aspect factors 1/1024, unit-vector components 1/1024.
#include <cstddef>
#include <cstdint>

#include "fisheye.h"

namespace fisheye {

using ::CoordinateMap;
using ::MapRect;

struct RegionView {
    int32_t tilt;  // sphere angle from the lens axis
    int32_t pan;   // sphere angle, azimuth
    int32_t hfov;
    int32_t vfov;
    int16_t axisX[3];
    uint8_t mapReady;
    uint8_t enabled;
    int16_t axisY[3];
    uint8_t saved;
    uint8_t savedAux;
    int16_t eptzX, eptzY;
    uint8_t eptzFlag;
    int32_t eptzA, eptzB;
};

struct PresetTable {
    RegionView region[9];
    int32_t origRotation;
    int32_t panoAppliedShift;
    int32_t panoShift;
    int32_t panoUpper;  // fine angle
    int32_t panoLower;  // fine angle
    int32_t lens180Upper;
    int32_t lens180Lower;
    int32_t lens180Hfov;  // sphere angle
};

struct MapSLiRect;

struct ParaInstance {
    ParaInstance* self;  // a handle whose self differs from it is refused
    int16_t srcWidth, srcHeight;
    int16_t radius;
    int16_t clipHalfHeight;
    int16_t rotCos, rotSin;
    int16_t centerX, centerY;
    int32_t rotation;  // option angle
    int16_t aspectX, aspectY;
    RegionView* views;  // nine
    int16_t outWidth, outHeight;
    int16_t outStrideY, outStrideU, outStrideV;
    int32_t outPlaneHeight;
    int32_t outOffsetX, outOffsetY;
    int32_t eptzCommand;
    int16_t activeView;
    uint8_t mountKind;  // 0 wall, 1 ceiling, 2 floor
    int32_t showMode;
    FISHEYE_Point2D* chain;  // 160 points
    int32_t savedAngles[9][2];  // one slot per window
    int32_t savedHfov[9];
    int32_t savedVfov[9];
    int32_t origRotation;
    int16_t origRotCos, origRotSin;
    int32_t panoAppliedShift;
    int32_t panoShift;
    int32_t panoUpper, panoLower;  // fine angles
    int32_t scaledWidth, scaledHeight;
    int32_t phoneRadius;
    int32_t phoneTilt;
    int32_t phoneZoomed;
    CoordinateMap map;
    CoordinateMap gridMap;
    CoordinateMap floatMap;
    MapSLiRect* lineTable;
    int32_t lineCount;
    int32_t mapCapacity;
    FISHEYE_CreatParam* createParam;
    FISHEYE_OptParam* optParam;
    PresetTable* presets;
    uint8_t scaledOutput;
    int16_t overviewWindow;
    uint8_t panoBaseReady;
    uint8_t mapsBuilt;
    uint8_t paramsReady;
    uint8_t paramsChanged;
    uint8_t busy;
    uint8_t zoomStepsLeft;
    void* dspWork;
    uint8_t blockShiftX, blockShiftY;
    uint8_t remapParamA, remapParamB;
    void* ivsCalMem;
    int32_t ivsCalSize;
    void* ivsWriteMem;
    int32_t ivsWriteSize;
    int32_t trackBuffers[4][256];
};

// The layout window k of the instance's own output format.
inline const FISHEYE_WinInfo& LayoutWindow(const ParaInstance* p, int k)
{
    return p->optParam->outputFormat->windows[k];
}

// The handle as an instance; null for none or one whose self differs.
inline ParaInstance* Valid(void* handle)
{
    auto* p = static_cast<ParaInstance*>(handle);
    return p != nullptr && p->self == p ? p : nullptr;
}

// Bytes of a creation's record that an instance keeps a copy of.
constexpr size_t kCreateCopyBytes = offsetof(FISHEYE_CreatParam, initOptParam);

}  // namespace fisheye
