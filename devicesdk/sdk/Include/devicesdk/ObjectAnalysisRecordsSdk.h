/* The records of ObjectAnalysisSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_OBJECTANALYSISRECORDSSDK_H
#define STROVIN_DEVICESDK_OBJECTANALYSISRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct tagNET_RECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
} tagNET_RECT;
/* Person attributes, of a search condition and of a result. */
typedef struct tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO {
    int emSex; /* 1 "Male", 2 "Female" */
    uint8_t byReserved1;
    uint8_t byPhoneCall;
    uint8_t byHat;
    uint8_t byBag;
    uint8_t byUmbrella;
    uint8_t byGlasses;
    int emEmotion; /* 1 "WearGlasses" ... 10 "NoGlasses" */
    tagQX_COLOR_RGBA stuUpperBodyColor;
    tagQX_COLOR_RGBA stuLowerBodyColor;
    uint8_t byReserved[256];
} tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO;
typedef struct tagDEV_VEHICLE_RESULT_FEATURE_INFO {
    char szPlateNumber[32];
    int emPlateType;
    tagQX_COLOR_RGBA stuPlateColor;
    tagQX_COLOR_RGBA stuVehicleColor;
    char szVehicleLogo[32];
    uint16_t nVehicleSubBrand;
    uint16_t nVehicleYearModel;
    int nVehicleWindowNum;
    tagNET_RECT stuVehicleWindow[4];
    int emDirection; /* 0 unknown, 1 head, 2 tail */
    int emMasterBelt; /* 0-2 */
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
} tagDEV_VEHICLE_RESULT_FEATURE_INFO;
typedef struct tagDEV_VEHICLE_CONDITION_FEATURE_INFO {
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
    uint8_t bySunShieldMode; /* 1: the range is sent; 2: the two seats' values */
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
} tagDEV_VEHICLE_CONDITION_FEATURE_INFO;
/* The search picture the condition describes. */
typedef struct tagDEV_IMAGE_REQUEST_FEATURE_INFO {
    int emImageType; /* 1 "GlobalSence", 2 "Small" */
    uint32_t nOffset; /* in the request's binary part */
    uint32_t nLength;
    uint32_t nWidth;
    uint32_t nHeight;
    int bObjectRect;
    tagNET_RECT stuObjectRect;
    uint8_t byReserved[256];
} tagDEV_IMAGE_REQUEST_FEATURE_INFO;
/* One picture of a found object, its bytes in the reply's binary part. */
typedef struct tagDEV_IMAGE_RESULT_FEATURE_INFO {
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
} tagDEV_IMAGE_RESULT_FEATURE_INFO;
typedef struct tagNET_OBJECT_DETECTED_INFO {
    QX_POINT stuPoint;
    uint32_t nWidth;
    uint32_t nHeight;
    char szObjectType[16];
    char szCategory[32];
    tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO stuPersonInfo;
    tagDEV_VEHICLE_RESULT_FEATURE_INFO stuVehicleInfo;
    uint8_t byReserved[512];
} tagNET_OBJECT_DETECTED_INFO;
typedef struct tagNET_DODBFIND_OBJECT_DETECTED_INFO {
    uint32_t nChannel;
    char szObjectType[16];
    char szCategory[32];
    tagDEV_PERSON_CONDITION_RESULT_FEATURE_INFO stuPersonInfo;
    tagDEV_VEHICLE_RESULT_FEATURE_INFO stuVehicleInfo;
    int nImageNum;
    tagDEV_IMAGE_RESULT_FEATURE_INFO stuImage[4];
    uint8_t byReserved[512];
} tagNET_DODBFIND_OBJECT_DETECTED_INFO;
typedef struct tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC {
    uint32_t dwSize;
    uint32_t nWidth;
    uint32_t nHeight;
    char* pBuffer;
    uint32_t nBufferLen;
} tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC;
typedef struct tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC {
    uint32_t dwSize;
    int nObjectNum;
    tagNET_OBJECT_DETECTED_INFO stuObjects[16];
} tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC;
typedef struct tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE {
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
    char* pBuffer; /* the search picture, optional */
    uint32_t nBufferLen;
} tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE;
typedef struct tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE {
    uint32_t dwSize;
    int64_t lFindHandle;
    uint32_t nToken;
    int nTotalCount;
} tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE;
typedef struct tagNET_IN_DOFIND_OBJECTSTRUCTLIZE {
    uint32_t dwSize;
    int64_t lFindHandle;
    int nBeginNumber;
    int nCount;
    int nNeedData; /* 1-3, passed on */
} tagNET_IN_DOFIND_OBJECTSTRUCTLIZE;
typedef struct tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE {
    uint32_t dwSize;
    int nFound;
    int nObjectNum;
    tagNET_DODBFIND_OBJECT_DETECTED_INFO stuObjects[16];
    char* pBuffer; /* the caller's room for the pictures */
    uint32_t nBufferLen;
    uint32_t nRetBufferLen;
} tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE;
/* One search's progress, as the find-state callback receives it. */
typedef struct tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO {
    uint32_t dwSize; /* always 16 */
    int nToken;
    int nProgress;
    int nCurrentCount;
} tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO;
typedef struct tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE {
    uint32_t dwSize;
} tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE;
typedef struct tagNET_IN_STARTFIND_EXTERNALSENSOR {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int emGranularity; /* 1 hour, 2 day, 3 month */
    uint32_t nVideoChannel;
    uint32_t nIndex;
    uint32_t nRecordHour;
} tagNET_IN_STARTFIND_EXTERNALSENSOR;
typedef struct tagNET_OUT_STARTFIND_EXTERNALSENSOR {
    uint32_t dwSize;
    uint32_t nToken;
    int nTotalCount;
} tagNET_OUT_STARTFIND_EXTERNALSENSOR;
typedef struct tagNET_IN_DOFIND_EXTERNALSENSOR {
    uint32_t dwSize;
    uint32_t nToken;
    uint32_t nBeginNumber;
    uint32_t nCount;
} tagNET_IN_DOFIND_EXTERNALSENSOR;
/* One match; consecutive in the caller's array. */
typedef struct tagNET_EXTERNALSENSOR_INFO {
    int nVideoChannel;
    int nIndex;
    NET_TIME stuRecordTime;
    double dbData;
    uint8_t byReserved[1024];
} tagNET_EXTERNALSENSOR_INFO;
typedef struct tagNET_OUT_DOFIND_EXTERNALSENSOR {
    uint32_t dwSize;
    int nFound;
    int nMaxNum; /* entries the caller's array holds */
    tagNET_EXTERNALSENSOR_INFO* pstuInfo;
} tagNET_OUT_DOFIND_EXTERNALSENSOR;
typedef struct tagNET_IN_HADT_STATUS {
    uint32_t dwSize;
} tagNET_IN_HADT_STATUS;
typedef struct tagNET_OUT_HADT_STATUS {
    uint32_t dwSize;
    int nLevelSignal1;
    int nLevelSignal2;
    int nLevelSignal3;
    int nLiftStatus;
} tagNET_OUT_HADT_STATUS;
/* One plate the analysis server found; the tail bytes are not sent. */
typedef struct tagNET_ANALYSE_RESULT_INFO {
    char szPlateNumber[64];
    tagNET_RECT stuBoundingBox;
    char byReserved[128];
} tagNET_ANALYSE_RESULT_INFO;
typedef struct tagNET_IN_SET_ANALYSERESULT_INFO {
    uint32_t dwSize;
    int nChannel;
    int nResultCount;
    tagNET_ANALYSE_RESULT_INFO stuResult[64];
    uint32_t nFrameSequence;
} tagNET_IN_SET_ANALYSERESULT_INFO;
typedef struct tagNET_OUT_SET_ANALYSERESULT_INFO {
    uint32_t dwSize;
} tagNET_OUT_SET_ANALYSERESULT_INFO;
/* The PYRN channels to read: at most 64 indexes. */
typedef struct tagNET_IN_PYRN_LIST_INFO {
    uint32_t dwSize;
    uint32_t nIndexNum;
    uint32_t nIndex[64];
} tagNET_IN_PYRN_LIST_INFO;
/* One PYRN channel's current values. */
typedef struct tagNET_PYRN_INFO {
    uint32_t nIndex;
    uint32_t nAIMode;
    uint32_t nAIO;
    uint32_t nAINum;
    uint32_t nAI[8];
    uint32_t nDINum;
    uint32_t nDI[4];
    uint32_t nDONum;
    uint32_t nDO[4];
} tagNET_PYRN_INFO;
typedef struct tagNET_OUT_PYRN_LIST_INFO {
    uint32_t dwSize;
    uint32_t nRetNum;
    tagNET_PYRN_INFO stuInfo[64];
} tagNET_OUT_PYRN_LIST_INFO;
typedef struct tagNET_IN_PYRN_CAPS {
    uint32_t dwSize;
} tagNET_IN_PYRN_CAPS;
typedef struct tagCFG_PYRN_CAPS {
    uint32_t dwSize;
    char szMod[32];
    uint32_t nVer;
    uint32_t nAnalogs;
    uint32_t nDI;
    uint32_t nDO;
} tagCFG_PYRN_CAPS;

typedef void (*fObjectStructlizeFindState)(long long lLoginID, long long lAttachHandle,
                                           tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO* pstStates, int nStateNum,
                                           long long dwUser);
typedef struct tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int nTokens[8];
    fObjectStructlizeFindState cbFindState;
    long long dwUser;
} tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE;

#endif /* STROVIN_DEVICESDK_OBJECTANALYSISRECORDSSDK_H */
