// Calibration areas: a reference line with its length, an outline, up to
// twenty measuring staffs, the area's orientation and the calibration
// method, as arrays of area objects under "CalibrateArea" or
// "CalibrateArea%d".
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"

constexpr int kCalibratePoints = 20;
constexpr int kMaxStaffs = 20;

// One measuring staff: a segment, its length and orientation (0 none,
// 1 "Horizontal", 2 "Vertical", 3 "Any", 4 "Cross").
struct tagCFG_STAFF {
    int nStartX;
    int nStartY;
    int nEndX;
    int nEndY;
    float fLength;
    int emType;
};

struct tagCFG_CALIBRATEAREA_INFO {
    int nLinePoint;
    tagCFG_POLYLINE stuLine[kCalibratePoints];
    float fLength;
    int nAreaPoint;
    tagCFG_POLYGON stuArea[kCalibratePoints];
    int nStaffNum;
    tagCFG_STAFF stuStaffs[kMaxStaffs];
    int emType;       // 0 none, 1 "Groud", 2 "Horizontal", 3 "Vertical", 4 "Any"
    int emMethodType; // 0 none, 1 "Scene", 2 "Lane", 3 "Plate"
};

// Reads at most `capacity` areas into the first records; `count` is the
// number of elements that are not null. Records are never cleared: a member
// that is absent leaves its fields. Bad arguments change nothing.
CFGCODEC_API void parseCalibrateArea(const DuzADE::Json::Value& areas, tagCFG_CALIBRATEAREA_INFO* out, int capacity,
                                     unsigned int* count);
// Writes `count` records as "CalibrateArea" (number 0) or "CalibrateArea%d"
// of `parent`; nothing for no records.
CFGCODEC_API void PacketCalibrateArea(DuzADE::Json::Value& parent, const tagCFG_CALIBRATEAREA_INFO* areas, int count,
                                      unsigned int number);
