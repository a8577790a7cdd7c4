// The records of structured-object analysis: persons and vehicles found in
// a picture, searches of the device's object database and their progress.
// The in and out structures begin with their size, by which callers copy
// between versions.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/JsonShapes.h"

// Person attributes, of a search condition and of a result.
struct tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO {
    int emSex; // 1 "Male", 2 "Female"
    uint8_t byReserved1;
    uint8_t byPhoneCall;
    uint8_t byHat;
    uint8_t byBag;
    uint8_t byUmbrella;
    uint8_t byGlasses;
    int emEmotion; // 1 "WearGlasses" ... 10 "NoGlasses"
    tagQX_COLOR_RGBA stuUpperBodyColor;
    tagQX_COLOR_RGBA stuLowerBodyColor;
    uint8_t byReserved[256];
};

struct tagDEV_VEHICLE_RESULT_FEATURE_INFO {
    char szPlateNumber[32];
    int emPlateType;
    tagQX_COLOR_RGBA stuPlateColor;
    tagQX_COLOR_RGBA stuVehicleColor;
    char szVehicleLogo[32];
    uint16_t nVehicleSubBrand;
    uint16_t nVehicleYearModel;
    int nVehicleWindowNum;
    tagNET_RECT stuVehicleWindow[4];
    int emDirection; // 0 unknown, 1 head, 2 tail
    int emMasterBelt; // 0-2
    int emSlaveBelt;
    tagNET_RECT stuMasterSunShield;
    tagNET_RECT stuSlaveSunShield;
    int nTagNum;
    tagNET_RECT stuTag[8];
    int nDropNum;
    tagNET_RECT stuDrop[4];
    int nPaperBoxNum;
    tagNET_RECT stuPaperBox[4];
    uint8_t byReserved[256];
};

struct tagDEV_VEHICLE_CONDITION_FEATURE_INFO {
    char szPlateNumber[32];
    int emPlateType;
    tagQX_COLOR_RGBA stuPlateColor;
    int nReserved1;
    tagQX_COLOR_RGBA stuVehicleColor;
    char szVehicleLogo[32];
    uint16_t nVehicleSubBrand;
    uint16_t nVehicleYearModel;
    int emDirection;
    int emMasterBelt;
    int emSlaveBelt;
    uint8_t bySunShieldMode; // 1: the range is sent; 2: the two seats' values
    int nSunShieldRange[2];
    int nMasterSunShield;
    int nSlaveSunShield;
    int bDropSearch;
    int nDropRange[2];
    int bPaperBoxSearch;
    int nPaperBoxRange[2];
    int bTagSearch;
    int nTagRange[2];
    uint8_t byReserved[256];
};

// The search picture the condition describes.
struct tagDEV_IMAGE_REQUEST_FEATURE_INFO {
    int emImageType; // 1 "GlobalSence", 2 "Small"
    uint32_t nOffset; // in the request's binary part
    uint32_t nLength;
    uint32_t nWidth;
    uint32_t nHeight;
    int bObjectRect;
    tagNET_RECT stuObjectRect;
    uint8_t byReserved[256];
};

// One picture of a found object, its bytes in the reply's binary part.
struct tagDEV_IMAGE_RESULT_FEATURE_INFO {
    uint32_t nSimilarity;
    NET_TIME stuTime;
    uint32_t nObjectOffset;
    uint32_t nObjectLength;
    char szObjectFilePath[260];
    uint32_t nSceneOffset;
    uint32_t nSceneLength;
    char szSceneFilePath[260];
    tagNET_RECT stuObjectRect;
    uint8_t byReserved[256];
};

struct tagNET_OBJECT_DETECTED_INFO {
    QX_POINT stuPoint;
    uint32_t nWidth;
    uint32_t nHeight;
    char szObjectType[16];
    char szCategory[32];
    tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO stuPersonInfo;
    tagDEV_VEHICLE_RESULT_FEATURE_INFO stuVehicleInfo;
    uint8_t byReserved[512];
};

struct tagNET_DODBFIND_OBJECT_DETECTED_INFO {
    uint32_t nChannel;
    char szObjectType[16];
    char szCategory[32];
    tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO stuPersonInfo;
    tagDEV_VEHICLE_RESULT_FEATURE_INFO stuVehicleInfo;
    int nImageNum;
    tagDEV_IMAGE_RESULT_FEATURE_INFO stuImage[4];
    uint8_t byReserved[512];
};

struct tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC {
    uint32_t dwSize;
    uint32_t nWidth;
    uint32_t nHeight;
    char* pBuffer;
    uint32_t nBufferLen;
};

struct tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC {
    uint32_t dwSize;
    int nObjectNum;
    tagNET_OBJECT_DETECTED_INFO stuObjects[16];
};

struct tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE {
    uint32_t dwSize;
    int nChannelNum;
    int nChannelID[16];
    int bTimeEnable;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szObjectType[16];
    char szCategory[32];
    int nSimilarity;
    tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO stuPersonCondition;
    tagDEV_VEHICLE_CONDITION_FEATURE_INFO stuVehicleCondition;
    tagDEV_IMAGE_REQUEST_FEATURE_INFO stuImageInfo;
    int nFeatureRectNum;
    tagNET_RECT stuFeatureRect[4];
    char* pBuffer; // the search picture, optional
    uint32_t nBufferLen;
};

struct tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE {
    uint32_t dwSize;
    int64_t lFindHandle;
    uint32_t nToken;
    int nTotalCount;
};

struct tagNET_IN_DOFIND_OBJECTSTRUCTLIZE {
    uint32_t dwSize;
    int64_t lFindHandle;
    int nBeginNumber;
    int nCount;
    int nNeedData; // 1-3, passed on
};

struct tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE {
    uint32_t dwSize;
    int nFound;
    int nObjectNum;
    tagNET_DODBFIND_OBJECT_DETECTED_INFO stuObjects[16];
    char* pBuffer; // the caller's room for the pictures
    uint32_t nBufferLen;
    uint32_t nRetBufferLen;
};

// One search's progress, as the find-state callback receives it.
struct tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO {
    uint32_t dwSize; // always 16
    int nToken;
    int nProgress;
    int nCurrentCount;
};

typedef void (*fObjectStructlizeFindState)(long long lLoginID, long long lAttachHandle,
                                           tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO* pstStates, int nStateNum,
                                           long long dwUser);

struct tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int nTokens[8];
    fObjectStructlizeFindState cbFindState;
    long long dwUser;
};

struct tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE {
    uint32_t dwSize;
};
