// What intelligent-analysis events and traffic reports say they saw: a
// detected object, a vehicle at a traffic camera and a traffic-flow record,
// read from their JSON objects into the SDK's structures. Each reader clears
// its structure first (where said), reads what it knows and ignores the rest.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonTime.h"
#include "rpc/PersonReaders.h"

#pragma pack(push, 4)
struct QX_MSG_OBJECT {
    int nObjectID;
    char szObjectType[128];
    int nConfidence;
    int nAction;
    QX_RECT BoundingBox;
    QX_POINT Center;
    int nPolygonNum;
    QX_POINT Contour[16];
    uint32_t rgbaMainColor;
    char szText[128];
    char szObjectSubType[64];
    uint16_t wSubBrand;
    uint8_t byReserved1;
    uint8_t bPicEnble;
    QX_PIC_INFO stPicInfo;
    uint8_t bShotFrame;
    uint8_t bColor;
    uint8_t byReserved2;
    uint8_t byTimeType; // 0 "Absolute", 1 "Relative"
    NET_TIME_EX stuCurrentTime;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    QX_RECT stuOriginalBoundingBox;
    QX_RECT stuSignBoundingBox;
    uint32_t dwCurrentSequence;
    uint32_t dwBeginSequence;
    uint32_t dwEndSequence;
    int64_t nBeginFileOffse;
    int64_t nEndFileOffse;
    uint8_t byColorSimilar[8];
    uint8_t byUpperBodyColorSimilar[8];
    uint8_t byLowerBodyColorSimilar[8];
    int nRelativeID;
    char szSubText[20];
    uint16_t wBrandYear;
};

// The object of the extended events: a size member the caller sets, no
// sub-brand or brand year, and the person's build after the sub-text.
struct tagQX_MSG_OBJECT_EX {
    uint32_t dwSize;
    int nObjectID;
    char szObjectType[128];
    int nConfidence;
    int nAction;
    QX_RECT BoundingBox;
    QX_POINT Center;
    int nPolygonNum;
    QX_POINT Contour[16];
    uint32_t rgbaMainColor;
    char szText[128];
    char szObjectSubType[64];
    uint8_t byReserved1[3];
    uint8_t bPicEnble;
    QX_PIC_INFO stPicInfo;
    uint8_t bShotFrame;
    uint8_t bColor;
    uint8_t bLowerBodyColor;
    uint8_t byTimeType;
    NET_TIME_EX stuCurrentTime;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    QX_RECT stuOriginalBoundingBox;
    QX_RECT stuSignBoundingBox;
    uint32_t dwCurrentSequence;
    uint32_t dwBeginSequence;
    uint32_t dwEndSequence;
    int64_t nBeginFileOffse;
    int64_t nEndFileOffse;
    uint8_t byColorSimilar[8];
    uint8_t byUpperBodyColorSimilar[8];
    uint8_t byLowerBodyColorSimilar[8];
    int nRelativeID;
    char szSubText[20];
    int nPersonStature;
    int emPersonDirection; // 1 "LeftToRight", 2 "RightToLeft"
    uint32_t rgbaLowerBodyColor;
};

struct tagQX_MSG_OBJECT_EX2 : tagQX_MSG_OBJECT_EX {
    int nSynopsisSpeed;
    int nSynopsisSize;
    int bEnableDirection;
    QX_POINT stuSynopsisStartLocation;
    QX_POINT stuSynopsisEndLocation;
    uint8_t byReserved[32];
};
#pragma pack(pop)
static_assert(sizeof(QX_MSG_OBJECT) == 740, "the object record's layout");

struct tagNET_BULLET_HOLES_INFO {
    int nObjectID;
    char szObjectType[128];
    QX_RECT stuBoundingBox;
    QX_POINT stuCenter;
    int nSequence;
    int nScore;
    char byReserved[64];
};

struct tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO {
    char szPlateNumber[32];
    char szPlateType[32];
    char szPlateColor[32];
    char szVehicleColor[32];
    int nSpeed;
    char szEvent[64];
    char szViolationCode[32];
    char szViolationDesc[64];
    int nLowerSpeedLimit;
    int nUpperSpeedLimit;
    int nOverSpeedMargin;
    int nUnderSpeedMargin;
    int nLane;
    int nVehicleSize; // bit set; -1 when unknown
    float fVehicleLength;
    int nSnapshotMode;
    char szChannelName[32];
    char szMachineName[256];
    char szMachineGroup[256];
    char szRoadwayNo[64];
    char szDrivingDirection[3][256];
    char* szDeviceAddress; // owned by the consumer (delete[])
    char szVehicleSign[32];
    uint8_t byRedundance[8];
    uint8_t byReserved0[8];
    char* szMachineAddress; // owned by the consumer (delete[])
    float fActualShutter;
    uint8_t byActualGain;
    uint8_t byDirection; // 8 when the device does not say
    uint8_t byReserved1[2];
    char* szDetailedAddress; // owned by the consumer (delete[])
    char szDefendCode[64];
    int nTrafficBlackListID;
    uint32_t stuRGBA[4];
    NET_TIME stuSnapTime;
    uint32_t nRecNo;
    char szCustomParkNo[33];
    uint8_t byReserved2[3];
    int nDeckNo;
    int nFreeDeckCount;
    int nFullDeckCount;
    int nTotalDeckCount;
    char szViolationName[64];
    int nWeight;
    char szCustomRoadwayDirection[32];
    uint8_t byPhysicalLane;
    uint8_t byReserved3[3];
    uint32_t emMovingDirection;
    NET_TIME stuEleTagInfoUTC;
    uint8_t bReserved[256];
};

struct tagQX_TRAFFICFLOWSTAT {
    char szMachineAddress[256];
    char szMachineName[256];
    char szDrivingDirection[3][32];
    int nLane;
    NET_TIME_EX UTC;
    int nPeriod;
    int nVehicles;
    float fAverageSpeed;
    float fAverageLength;
    float fTimeOccupyRatio;
    float fSpaceOccupyRatio;
    float fSpaceHeadway;
    float fTimeHeadway;
    float fDensity;
    int nOverSpeedVehicles;
    int nUnderSpeedVehicles;
    int nLargeVehicles;
    int nMediumVehicles;
    int nSmallVehicles;
    int nMotoVehicles;
    int nLongVehicles;
};

struct tagNET_TRAFFICFLOWSTATINFO {
    tagQX_TRAFFICFLOWSTAT stuTrafficFlowStat;
    double dBackOfQueue;
    int nReserved;
    int emRank; // 1 "Rapid" .. 4 "Branch"
    int nState;
};

// -1 for a null structure, else 0.
int ParseStrtoObject(const DuzADE::Json::Value& value, QX_MSG_OBJECT* object);
int ParseStrtoObject(const DuzADE::Json::Value& value, tagQX_MSG_OBJECT_EX* object);
// 0 for a null structure, else 1.
int ParseStrtoObject(const DuzADE::Json::Value& value, tagQX_MSG_OBJECT_EX2* object);
// Up to `count` bytes from "Red", "Yellow", ... "White"; missing ones untouched.
void ParseColorsimilar(const DuzADE::Json::Value& value, unsigned char* out, int count);
int ParseBulletHolesInfo(const DuzADE::Json::Value& value, tagNET_BULLET_HOLES_INFO* info);
int ParseStrtoTrafficCar(DuzADE::Json::Value& value, tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO* car);
// The value's position in its name table (any case); unchanged otherwise.
void GetJsonPlateColorType(const DuzADE::Json::Value& value, int& type);
void GetJsonVehicleType(const DuzADE::Json::Value& value, int& type);
void GetJsonVehicleColorType(const DuzADE::Json::Value& value, int& type);
void GetJsonPlateType(const DuzADE::Json::Value& value, int& type);
// Not cleared first.
int ParseTrafficStatInfo(const DuzADE::Json::Value& value, tagQX_TRAFFICFLOWSTAT* stat);
int ParseTrafficStatInfoEx(const DuzADE::Json::Value& value, tagNET_TRAFFICFLOWSTATINFO* info);
