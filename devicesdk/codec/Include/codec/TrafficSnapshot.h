// The traffic snapshot configuration of an intelligent traffic camera: how
// many pictures each violation takes, the radar, six lane detectors with
// their coils and speed limits, vehicle length classes, the overlays of the
// snapshot and of the merged picture, and the event handler. One record
// ("TrafficSnapshot"), a group of eight, or a caller's array of any length
// ("TrafficSnapshotNew"; a buffer size of exactly 16 selects the array).
// The records embed the event handler and are far too large for the stack.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AlarmEventHandler.h"
#include "codec/CfgStructures.h"
#include "devicesdk/TrafficSnapshotSdk.h"

// "TOP", "BOTTOM" (any case; 0 none).
enum EM_OSD_POSITION { EM_OSD_POSITION_UNKNOWN, EM_OSD_POSITION_TOP, EM_OSD_POSITION_BOTTOM };
// "Whole", "Every Item" (any case; 0 none).
enum EM_OSD_ATTR_SCHEME { EM_OSD_ATTR_SCHEME_UNKNOWN, EM_OSD_ATTR_SCHEME_WHOLE, EM_OSD_ATTR_SCHEME_EVERYITEM };
// "Mask", "CustomizeSort" (any case; 0 none).
enum EM_OSD_CONTENT_SCHEME { EM_OSD_CONTENT_SCHEME_UNKNOWN, EM_OSD_CONTENT_SCHEME_MASK,
                             EM_OSD_CONTENT_SCHEME_CUSTOMIZESORT };
// "Last", "All" (any case; 0 none).
enum EM_REDLIGHT_TIME_DISPLAY { EM_REDLIGHT_TIME_DISPLAY_UNKNOWN, EM_REDLIGHT_TIME_DISPLAY_LAST,
                                EM_REDLIGHT_TIME_DISPLAY_ALL };

// The overlay of a snapshot picture ("OSD") or of the merged picture ("MergeOSD").
struct tagOSD_INFO {
    int nOSDBlackRegionHeight;
    int emOSDBlackRegionPosition; // EM_OSD_POSITION
    int emOSDAttrScheme;          // EM_OSD_ATTR_SCHEME
    int bPositionAsBlackRegion;
    tagCFG_RECT stuPosition;
    int bNewLine;
    int bLoneVehicle;
    OSD_CUSTOMSORT_INFO stuOSDCustomSorts[8];
    int nOSDCustomSortNum;       // 0..8
    int emRedLightTimeDisplay;   // EM_REDLIGHT_TIME_DISPLAY
    char cSeperater;             // the separator character; 0 none
    char szOSDOrder[256];
    int emOSDContentScheme;      // EM_OSD_CONTENT_SCHEME
    int bOSDCustomGeneral[8];
    int nOSDCustomGeneralNum;    // 0..8
};

struct tagCFG_TRAFFICSNAPSHOT_INFO {
    char szDeviceAddress[256];
    uint32_t nVideoTitleMask;
    int nRedLightMargin;
    float fLongVehicleLengthLevel;
    float arfLargeVehicleLengthLevel[2];
    float arfMediumVehicleLengthLevel[2];
    float arfSmallVehicleLengthLevel[2];
    float fMotoVehicleLengthLevel;
    tagBREAKINGSNAPTIMES_INFO stBreakingSnapTimes;
    tagDETECTOR_INFO arstDetector[6];
    int nCarType;
    int nMaxSpeed;
    int nFrameMode;
    int arnAdaptiveSpeed[2];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    // Set by the reader while no detector carries its own schemes: the
    // writer then gives every detector the first detector's schemes.
    int abSchemeRange;
    uint32_t nVideoTitleMask1;
    uint32_t nMergeVideoTitleMask;
    uint32_t nMergeVideoTitleMask1;
    int nTriggerSource;
    int nSnapMode;
    int nWorkMode;
    int nCarThreShold;
    int nSnapType;
    int nCustomFrameInterval[3];
    int nKeepAlive;
    tagOSD_INFO stOSD;
    tagOSD_INFO stMergeOSD;
    // Read and written only while its nStructSize holds its size (28).
    tagCFG_NET_TIME stValidUntilTime;
    tagRADAR_INFO stRadar;
    char szRoadwayCode[128];
    uint32_t nVideoTitleMask2;
    uint32_t nMergeVideoTitleMask2;
    int nParkType;
};

// "TrafficSnapshotNew" with a buffer of the group's size: up to eight records.
struct CFG_TRAFFICSNAPSHOT_GROUP_INFO {
    int nInfoCount; // 0..8
    tagCFG_TRAFFICSNAPSHOT_INFO stInfo[8];
};

// "TrafficSnapshotNew" with a buffer of exactly 16 bytes: the caller's array.
struct CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO {
    tagCFG_TRAFFICSNAPSHOT_INFO* pstInfo;
    int nMaxInfoNum; // records in the array: the capacity, or the number to write
    int nRetInfoNum; // records the parser filled
};
static_assert(sizeof(CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO) == 16, "a size of 16 selects the caller's array");

// One record from one table object, and back. The reader leaves fields whose
// member is absent as they were (callers of the array form rely on it).
void TrafficSnapShot_Parse(tagCFG_TRAFFICSNAPSHOT_INFO& info, const DuzADE::Json::Value& table);
void TrafficSnapShot_Packet(const tagCFG_TRAFFICSNAPSHOT_INFO& info, DuzADE::Json::Value& table);

int VideoAnalyze_IntellectiveTrafficSnapShot_Parse(const char* json, void* out, unsigned int outSize,
                                                   unsigned int* retLen);
int VideoAnalyze_IntellectiveTrafficSnapShot_Packet(const void* in, unsigned int inSize, char* out,
                                                    unsigned int outSize);
// A size of exactly 16 goes to the Ex forms below.
int VideoAnalyze_TrafficSnapShot_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyze_TrafficSnapShot_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
int VideoAnalyze_TrafficSnapShotEx_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyze_TrafficSnapShotEx_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
