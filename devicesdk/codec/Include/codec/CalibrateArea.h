// Calibration areas: a reference line with its length, an outline, up to
// twenty measuring staffs, the area's orientation and the calibration
// method, as arrays of area objects under "CalibrateArea" or
// "CalibrateArea%d".
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"

// One measuring staff: a segment, its length and its orientation
// (1 "Horizontal", 2 "Vertical", 3 "Any", 4 "Cross").
struct tagCFG_STAFF {
    tagCFG_POLYLINE stuStartLocation;
    tagCFG_POLYLINE stuEndLocation;
    float nLenth;
    int emType;
};

struct tagCFG_CALIBRATEAREA_INFO {
    int nLinePoint;
    tagCFG_POLYLINE stuLine[20];
    float fLenth;
    int nAreaPoint;
    tagCFG_POLYGON stuArea[20];
    int nStaffNum;
    tagCFG_STAFF stuStaffs[20];
    int emType;    // "Groud", "Horizontal", "Vertical", "Any"
    int emMethod;  // "Scene", "Lane", "Plate"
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
