// One calibration area of the analysis configurations: a reference line
// with its length, an outline, measuring staffs, the area's orientation and
// the calibration method.
#pragma once

#include "codec/CfgStructures.h"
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
