/* Intelligent analysis: the picture subscriptions that deliver intelligent events, their event
 * records, offline analysis and object analysis. */
#ifndef STROVIN_DEVICESDK_INTELLIGENTSDK_H
#define STROVIN_DEVICESDK_INTELLIGENTSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/EventBlocksSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/RadiometrySdk.h"
#include "devicesdk/ShapesSdk.h"
#include "devicesdk/StatisticsSdk.h"

/* Whether the client stored a picture the device uploaded (bResult non-zero). */
typedef struct tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD {
    uint32_t dwSize;
    char szFilePath[256];
    int bResult;
} tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD;
typedef struct tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD {
    uint32_t dwSize;
} tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD;

/* The operate blocks: insert and update carry the record, remove its
 * number. */
typedef struct NET_INSERT_RECORD_INFO {
    uint32_t dwSize;
    tagNET_TRAFFIC_LIST_RECORD* pRecordInfo;
} NET_INSERT_RECORD_INFO;
typedef struct NET_UPDATE_RECORD_INFO {
    uint32_t dwSize;
    tagNET_TRAFFIC_LIST_RECORD* pRecordInfo;
} NET_UPDATE_RECORD_INFO;
typedef struct NET_REMOVE_RECORD_INFO {
    uint32_t dwSize;
    int nRecordNo;
} NET_REMOVE_RECORD_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD) == 264, "tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD");

/* dwAlarmType is an EVENT_IVS_* type (SdkCodes.h), EVENT_IVS_ALL for every
 * type; the callback receives each event with its type, whose comment names
 * the record at pAlarmInfo. Live pictures ask for the picture files of every
 * event. */
CLIENT_SDK_API LLONG CLIENT_RealLoadPicture(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                            fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser);
CLIENT_SDK_API LLONG CLIENT_RealLoadPictureEx(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                              BOOL bNeedPicFile, fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser,
                                              void* Reserved);
CLIENT_SDK_API BOOL CLIENT_StopLoadPic(LLONG lAnalyzerHandle);
CLIENT_SDK_API BOOL CLIENT_PauseLoadPic(LLONG lLoadHadle, BOOL bPause);
CLIENT_SDK_API LLONG CLIENT_LoadOffLineFile(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                            NET_TIME_EX* lpStartTime, NET_TIME_EX* lpEndTime,
                                            fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SnapManagerConfirmUpload(LLONG lLoginID,
                                                    const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* pstInParam,
                                                    tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* pstOutParam,
                                                    int waittime);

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

CLIENT_SDK_API BOOL CLIENT_DetectObjectStructlize(LLONG lLoginID, const tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC* pstInParam,
                                                  tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC* pstOutParam, int nWaitTime);

/* The search's handle and token come back in the output; pages are read by
 * the handle inside the input of CLIENT_DoFindObjectStructlize. */
CLIENT_SDK_API BOOL CLIENT_StartFindObjectStructlize(LLONG lLoginID,
                                                     const tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE* pstInParam,
                                                     tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFindObjectStructlize(const tagNET_IN_DOFIND_OBJECTSTRUCTLIZE* pstInParam,
                                                  tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindObjectStructlize(LLONG lFindHandle);
CLIENT_SDK_API LLONG CLIENT_StartFindExternalSensor(LLONG lLoginID,
                                                    const tagNET_IN_STARTFIND_EXTERNALSENSOR* pstInParam,
                                                    tagNET_OUT_STARTFIND_EXTERNALSENSOR* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFindExternalSensor(LLONG lFindHandle, const tagNET_IN_DOFIND_EXTERNALSENSOR* pstInParam,
                                                tagNET_OUT_DOFIND_EXTERNALSENSOR* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindExternalSensor(LLONG lFindHandle);

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PYRN_LIST_INFO) == 264, "tagNET_IN_PYRN_LIST_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_PYRN_INFO) == 88, "tagNET_PYRN_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_PYRN_LIST_INFO) == 5640, "tagNET_OUT_PYRN_LIST_INFO");
CLIENT_SDK_ASSERT(sizeof(tagCFG_PYRN_CAPS) == 52, "tagCFG_PYRN_CAPS");

CLIENT_SDK_API BOOL CLIENT_SetIVSServerAnalyseResult(LLONG lLoginID, const struct tagNET_IN_SET_ANALYSERESULT_INFO* pInBuf,
                                                     struct tagNET_OUT_SET_ANALYSERESULT_INFO* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetPYRNInfo(LLONG lLoginID, const struct tagNET_IN_PYRN_LIST_INFO* pInParam,
                                       struct tagNET_OUT_PYRN_LIST_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetPYRNCaps(LLONG lLoginID, const struct tagNET_IN_PYRN_CAPS* pInParam,
                                       struct tagCFG_PYRN_CAPS* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetHADTStatus(LLONG lLoginID, const struct tagNET_IN_HADT_STATUS* pInBuf,
                                         struct tagNET_OUT_HADT_STATUS* pOutBuf, int nWaitTime);

typedef struct tagNET_VIDEOANALYSE_STATE {
    uint32_t dwSize;
    int nProgress;
    char szState[64];
    char szFailedCode[64];
} tagNET_VIDEOANALYSE_STATE;
typedef struct __NET_OUT_ATTACH_VIDEOANALYSE_STATE {
    uint32_t dwSize;
    long lAttachHandle;
} __NET_OUT_ATTACH_VIDEOANALYSE_STATE;
typedef int (*fVideoAnalyseState)(long lAttachHandle, tagNET_VIDEOANALYSE_STATE* pAnalyseStateInfos, long dwUser);
typedef struct __NET_IN_ATTACH_VIDEOANALYSE_STATE {
    uint32_t dwSize;
    int nChannelID;
    fVideoAnalyseState cbVideoAnalyseState;
    long dwUser;
} __NET_IN_ATTACH_VIDEOANALYSE_STATE;

CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEOANALYSE_STATE) == 136, "tagNET_VIDEOANALYSE_STATE");

CLIENT_SDK_API BOOL CLIENT_AttachVideoAnalyseState(LLONG lLoginID,
                                                   const struct __NET_IN_ATTACH_VIDEOANALYSE_STATE* pstInParam,
                                                   struct __NET_OUT_ATTACH_VIDEOANALYSE_STATE* pstOutParam,
                                                   int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachVideoAnalyseState(LLONG lAttachHandle);

typedef struct tagCFG_TRAFFIC_SNAP_MOSAIC_INFO {
    int bEnable;
    int nPicCompressRate;
    int bUploadNormalSnap;
} tagCFG_TRAFFIC_SNAP_MOSAIC_INFO;
typedef struct tagCFG_SNAPSHOT_RULE {
    uint32_t dwRuleType; /* an EVENT_IVS_* type (SdkCodes.h) */
    int nRepeatInterval;
    int emSnapShotType[4]; /* 1 "Near", 2 "Far" */
    int nSingleInterval[4];
} tagCFG_SNAPSHOT_RULE;
typedef struct tagCFG_PRESET_SNAPSHOT {
    int nPresetID;
    int nRetSnapShotRuleNum;
    tagCFG_SNAPSHOT_RULE stuSnapShotRule[32];
} tagCFG_PRESET_SNAPSHOT;
typedef struct tagCFG_SCENE_SNAPSHOT_RULE_INFO {
    int nPresetNum;
    tagCFG_PRESET_SNAPSHOT stuPreset[32];
} tagCFG_SCENE_SNAPSHOT_RULE_INFO;
typedef struct tagNET_IN_VIDEO_DETECT_CAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_VIDEO_DETECT_CAPS;
typedef struct tagNET_OUT_VIDEO_DETECT_CAPS {
    uint32_t dwSize;
    int bSupportBlind;
    int bSupportLoss;
    int bSupportMotion;
    int nMotionResult;
    uint32_t nMotionColumns;
    uint32_t nMotionRows;
    uint32_t nMotionDetectWindow;
    uint32_t nBlindColumns;
    uint32_t nBlindRows;
    uint32_t nBlindDetectWindow;
    int nPositionDetect;
    int nDetectVersionNum;
    int emDetectVersion[64];      /* 1 "V1.0", 2 "V3.0" */
    int nBlindDetectVersionNum;
    int emBlindDetectVersion[64]; /* 1 full screen, 2 multiple windows */
    int nMotionLinkPtzPreset;
    int nMotionLinkPtzTour;
    int nMotionLinkPtzPattern;
    uint32_t nUnFocusDetect;
    uint32_t nAlarmDetect;
    int nSupportMovedDetect;
} tagNET_OUT_VIDEO_DETECT_CAPS;

/* One track: its point count, then its points. */
typedef struct tagNET_TRACK_LINE {
    int nPointNum;
    QX_POINT stuPoints[20];
} tagNET_TRACK_LINE;

/* Records but wander start with a copy of the whole general information. */
typedef struct tagDEV_EVENT_CROSSLINEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_POINT DetectLine[20];
    int nDetectLineNum;
    QX_POINT TrackLine[20];
    int nTrackLineNum;
    uint8_t bEventAction;
    uint8_t bDirection; /* 0 "LeftToRight", 1 "RightToLeft" */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_CROSSLINEDETECTION_INFO;

/* A crossing by several objects (or a person). The objects array is the
 * library's until fRealLoadPicCallBack returns. */
typedef struct tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO {
    uint32_t dwSize;
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    tagQX_MSG_OBJECT_EX stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_POINT DetectLine[20];
    int nDetectLineNum;
    QX_POINT TrackLine[20];
    int nTrackLineNum;
    uint8_t bEventAction;
    uint8_t bDirection;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    int nObjectNum;
    tagQX_MSG_OBJECT_EX* pstuObjects;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO;
typedef struct tagDEV_EVENT_CROSSREGIONDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_POINT DetectRegion[20];
    int nDetectRegionNum;
    QX_POINT TrackLine[20];
    int nTrackLineNum;
    uint8_t bEventAction;
    uint8_t bDirection; /* "Enter", "Leave", "Appear", "Disappear" */
    uint8_t bActionType; /* "Appear", "Disappear", "Inside", "Cross" */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    int nTrackNum;
    tagNET_TRACK_LINE stuTrackInfo[16];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_CROSSREGIONDETECTION_INFO;
typedef struct tagDEV_EVENT_PASTEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    unsigned int nOccurrenceCount;
    int bSpecialRegion; /* 1 "Highlight", 2 "RegularBlink", 3 "IrregularBlink" */
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_PASTEDETECTION_INFO;

/* Stay, preservation, tail and fire. */
typedef struct tagDEV_EVENT_STAYDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_STAYDETECTION_INFO;
typedef tagDEV_EVENT_STAYDETECTION_INFO tagDEV_EVENT_TAILDETECTION_INFO;
typedef tagDEV_EVENT_STAYDETECTION_INFO tagDEV_EVENT_PRESERVATION_INFO;
typedef tagDEV_EVENT_STAYDETECTION_INFO tagDEV_EVENT_FIREDETECTION_INFO;
typedef struct tagDEV_EVENT_LEFTDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint16_t nPresetID;
    char szPresetName[64];
} tagDEV_EVENT_LEFTDETECTION_INFO;

/* The head alone: no copy of the general information's tail. */
typedef struct tagDEV_EVENT_WANDERDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    int nTrackNum;
    tagNET_TRACK_LINE stuTrackInfo[16];
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint16_t nPresetID;
    char szPresetName[64];
} tagDEV_EVENT_WANDERDETECTION_INFO;
typedef struct tagDEV_EVENT_MOVEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    int nTrackLineNum;
    QX_POINT stuTrackLine[20];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_MOVEDETECTION_INFO;

/* Rioter and fight. */
typedef struct tagDEV_EVENT_RIOTERDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_RIOTERDETECTION_INFO;
typedef tagDEV_EVENT_RIOTERDETECTION_INFO tagDEV_EVENT_FIGHTDETECTION_INFO;
typedef struct tagDEV_EVENT_SMOKEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    int nPosition[3];
} tagDEV_EVENT_SMOKEDETECTION_INFO;

#define QX_BEHAVIOUR_EVENT_HEAD \
    int nChannelID;             \
    char szName[128];           \
    double PTS;                 \
    NET_TIME_EX UTC;            \
    int nEventID

/* Where the event came from and how often it occurred. */
#define QX_BEHAVIOUR_EVENT_SOURCE \
    int nSourceIndex;             \
    char szSourceDevice[260];     \
    unsigned int nOccurrenceCount

/* A point list: how many points were kept, then the points in their
 * elements' places. */
typedef struct tagNET_POLY_POINTS {
    int nPointNum;
    QX_POINT stuPoints[20];
} tagNET_POLY_POINTS;
typedef struct tagDEV_EVENT_ELECTROSPARKDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_ELECTROSPARKDETECTION_INFO;
typedef struct tagDEV_EVENT_RUNDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    double dSpeed;
    double dTriggerSpeed;
    tagNET_POLY_POINTS stuDetectRegion;
    tagNET_POLY_POINTS stuTrack;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bRunType; /* 0 fast run, 1 abrupt speed-up, 2 abrupt slow-down */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_RUNDETECTION_INFO;
typedef struct tagDEV_EVENT_RETROGRADEDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuTrack;
    tagNET_POLY_POINTS stuDirection;
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_RETROGRADEDETECTION_INFO;
typedef struct tagDEV_EVENT_INREGIONDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    int nTrackNum;
    tagNET_TRACK_LINE stuTrackInfo[16];
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_INREGIONDETECTION_INFO;
typedef struct tagDEV_EVENT_PARKINGDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_PARKINGDETECTION_INFO;
typedef struct tagDEV_EVENT_TAKENAWAYDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    int16_t nPresetID;
    char szPresetName[64];
} tagDEV_EVENT_TAKENAWAYDETECTION_INFO;
typedef struct tagDEV_EVENT_PRISONERRISEDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    double dInitialUTC;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_PRISONERRISEDETECTION_INFO;
typedef struct tagDEV_EVENT_CROSSFENCEDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuUpstairsLine;
    tagNET_POLY_POINTS stuDownstairsLine;
    tagNET_POLY_POINTS stuTrack;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bDirection; /* 0 left to right, 1 right to left */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_CROSSFENCEDETECTION_INFO;
typedef struct tagDEV_EVENT_QUEUEDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    QX_POINT stuDetectLine[2];
    unsigned int nOccurrenceCount;
} tagDEV_EVENT_QUEUEDETECTION_INFO;
/* A crowd density event: the objects, the detected region, and the density
 * as a value in its unit. */
typedef struct DEV_EVENT_DENSITYDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    tagNET_POLY_POINTS stuDetectRegion; /* 20 points, as every region */
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    int nUnit;
    int nValue;
} DEV_EVENT_DENSITYDETECTION_INFO;

/* The device's place in its cluster: 0 not recognised, 1 "idle", 2 "master", 3 "slave". */
typedef struct tagNET_CLUSTER_STATE_INFO {
    uint32_t dwSize;
    int emState;
} tagNET_CLUSTER_STATE_INFO;

/* The caller's heat-map query and answer in one record. */
typedef struct tagNET_QUERY_HEAT_MAP {
    uint32_t dwSize;
    int nChannel;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    uint32_t nPlanID;
    char byReserved1[1024];
    int nWidth;
    int nHeight;
    char* pBufData;      /* the caller's picture buffer */
    uint32_t nBufLen;    /* its size */
    uint32_t nBufRet;    /* picture bytes received */
    int nAverage;
    uint32_t nPlanIDOut;
    char byReserved2[1024];
} tagNET_QUERY_HEAT_MAP;

/* A call to the device (the event stream's "Invite") and who may answer it. */
typedef struct tagALARM_TALKING_INVITE_INFO {
    int dwSize;
    int emCaller; /* 0 other, 1 platform */
    NET_TIME stuTime;
    char szCallID[64];
    int nLevel;
    char szAddress[128];
    int nPort;
    int emProtocol; /* 1 for the one named protocol, else 0 */
    char szUserName[128];
    char szPassword[128];
    uint8_t byReserved[1024];
} tagALARM_TALKING_INVITE_INFO;
typedef struct tagDEV_TRAFFIC_PARKING_INFO {
    int nFeaturePicAreaPointNum;
    QX_POINT stFeaturePicArea[16];
} tagDEV_TRAFFIC_PARKING_INFO;

/* Starts with a copy of the whole general information. */
typedef struct tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLightState;
    int nSpeed;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    NET_TIME_EX stRedLightUTC;
    int nYellowLightPeriod;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bRedLightMargin;
    char szSourceDevice[260];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO;

/* Climb and leave share one layout; the leave event leaves the count zero.
 * Two records all the same, so that each event code has a type of its own. */
#define QX_IVS_CLIMB_LEAVE_MEMBERS    \
    int nChannelID;                   \
    char szName[128];                 \
    double PTS;                       \
    NET_TIME_EX UTC;                  \
    int nEventID;                     \
    QX_MSG_OBJECT stuObject;          \
    QX_EVENT_FILE_INFO stuFileInfo;   \
    QX_RESOLUTION_INFO stuResolution; \
    int nDetectLineNum;               \
    QX_POINT DetectLine[20];          \
    uint8_t bEventAction;             \
    uint8_t byImageIndex;             \
    unsigned int nEventCount;         \
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo

typedef struct tagDEV_EVENT_IVS_CLIMB_INFO {
    QX_IVS_CLIMB_LEAVE_MEMBERS;
} tagDEV_EVENT_IVS_CLIMB_INFO;
typedef struct tagDEV_EVENT_IVS_LEAVE_INFO {
    QX_IVS_CLIMB_LEAVE_MEMBERS;
} tagDEV_EVENT_IVS_LEAVE_INFO;
typedef struct tagDEV_EVENT_ALARM_ANALOGALRM_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nIndex;
    int emSensorType; /* StrToSenseType's value, -1 for a word it does not know */
    int nStatus; /* -1 absent or unknown, 0 normal, 1 invalid, 2-5 upper, 6-9 lower */
    float fValue;
    NET_TIME stuCollectTime;
    uint32_t dwSnapFlagMask;
    uint8_t bEventAction;
} tagDEV_EVENT_ALARM_ANALOGALRM_INFO;
typedef struct tagDEV_EVENT_ALARM_PIC_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuTime;
    int nAlarmType;
    int nSpeed;
    int nSpeedHighLine;
    int nDisk;
    int nCluster;
    int nPartition;
    char szHappenAddress[128];
    char szPicID[32];
    char szPlate[16];
} tagDEV_EVENT_ALARM_PIC_INFO;
typedef struct tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuTime;
    char szIC[32];
    char szNetBarName[32];
    char szNetBarID[32];
    char szAddress[64];
} tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO;
typedef struct tagDEV_EVENT_ALARM_PTZ_PRESET_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    float fPosition[3];
    int nPresetID;
} tagDEV_EVENT_ALARM_PTZ_PRESET_INFO;
typedef struct tagDEV_EVENT_ALARM_RFID_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int emState; /* 0 when the event started, else 1 */
    int nRFIDCount;
    char szRFID[10][12];
} tagDEV_EVENT_ALARM_RFID_INFO;

/* Starts with a copy of the whole general information. */
typedef struct tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    unsigned int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    QX_MSG_OBJECT stuObject;
    QX_MSG_OBJECT stuVehicle;
    int nMark;
    int nSource;
    int nFrameSequence;
    int nLane;
    int nSequence;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nParkingSpaceStatus;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO;

/* The three parking-space events start with a copy of the whole general
 * information (its PTS in the given type) and the vehicle's details. */
#define QX_PARKINGSPACE_EVENT_START(pts_type)         \
    int nChannelID;                                   \
    char szName[128];                                 \
    pts_type PTS;                                     \
    NET_TIME_EX UTC;                                  \
    int nEventID;                                     \
    int nLane;                                        \
    QX_MSG_OBJECT stuObject;                          \
    QX_MSG_OBJECT stuVehicle;                         \
    QX_EVENT_FILE_INFO stuFileInfo;                   \
    int nSequence;                                    \
    uint8_t bEventAction;                             \
    uint8_t byImageIndex;                             \
    uint32_t dwSnapFlagMask;                          \
    QX_RESOLUTION_INFO stuResolution;                 \
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar

typedef struct tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO {
    QX_PARKINGSPACE_EVENT_START(double);
    int nParkingSpaceStatus;
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    uint8_t bTextSource;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO;

/* The same without the parking-space status. */
typedef struct tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO {
    QX_PARKINGSPACE_EVENT_START(double);
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    uint8_t bTextSource;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO;

/* The PTS as a whole number, and no text source. */
typedef struct tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO {
    QX_PARKINGSPACE_EVENT_START(int);
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO;
typedef struct tagDEV_EVENT_PERSONFEATURE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nAction;
    char szPicturePath[260];
    int emSex; /* 1 "Male", 2 "Female", 0 otherwise */
    uint8_t nAge;
    uint8_t nCall;
    uint8_t nHat;
    uint8_t nBag;
    uint8_t nUmbrella;
    uint8_t nGlasses;
    int emEmotion; /* position in the feature table, 0 for none */
    tagQX_COLOR_RGBA stuUpperBodyColor;
    tagQX_COLOR_RGBA stuLowerBodyColor;
    tagNET_RECT stuBoundingBox;
    char szImageFilePath[260];
    int nImageWidth;
    int nImageHeight;
    int nRepeat;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_PERSONFEATURE_INFO;
typedef struct tagDEV_EVENT_NONMOTORFEATURE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nAction;
    char szPicturePath[260];
    char szPlateNumber[32];
    int emSex; /* 1 "Male", 2 "Female", 0 otherwise */
    uint8_t nAge;
    uint8_t nCall;
    uint8_t nHat;
    uint8_t nBag;
    uint8_t nUmbrella;
    uint8_t nGlasses;
    int emEmotion; /* position in the feature table, 0 for none */
    tagQX_COLOR_RGBA stuUpperBodyColor;
    tagQX_COLOR_RGBA stuLowerBodyColor;
    tagNET_RECT stuBoundingBox;
    char szImageFilePath[260];
    int nImageWidth;
    int nImageHeight;
    int nRepeat;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_NONMOTORFEATURE_INFO;
typedef struct tagNET_TRAFFICFLOWSTATINFO {
    tagQX_TRAFFICFLOWSTAT stuTrafficFlowStat;
    double dBackOfQueue;
    int nReserved;
    int emRank; /* 1 "Rapid" .. 4 "Branch" */
    int nState;
} tagNET_TRAFFICFLOWSTATINFO;
typedef struct tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nDecibel;
    int nFrequency;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
} tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO;
typedef struct tagDEV_EVENT_MULTISCENESWITCH_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bEventAction;
} tagDEV_EVENT_MULTISCENESWITCH_INFO;

/* Its object array (nObjectNum elements, or none) is the library's until
 * fRealLoadPicCallBack returns. */
typedef struct tagDEV_EVENT_OBJECTDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    int nObjectNum;
    tagQX_MSG_OBJECT_EX* pObjects;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_OBJECTDETECTION_INFO;

/* Out of bed; the patrol and on-duty checks have the same record. */
typedef struct tagDEV_EVENT_GETOUTBEDDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_GETOUTBEDDETECTION_INFO;
typedef struct tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    QX_POINT stuDetectPoint;
    int nBulletHolesNum;
    tagNET_BULLET_HOLES_INFO stuBulletHolesInfo[10];
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO;

/* No name field. */
typedef struct tagDEV_EVENT_SCENECHANGE_INFO {
    int nChannelID;
    int nEventAction;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_SCENECHANGE_INFO;
typedef struct tagDEV_EVENT_NEARDISTANCEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_NEARDISTANCEDETECTION_INFO;
typedef struct tagDEV_EVENT_TUMBLEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    unsigned int nUTCMS;
    int emClassType; /* position in the event-class table, 0 for none */
    unsigned int nObjectID;
    char szObjectType[16];
    tagNET_RECT stuBoundingBox;
} tagDEV_EVENT_TUMBLEDETECTION_INFO;

/* The general information without its reserved tail. */
#define QX_VEHICLE_EVENT_HEAD \
    int nChannelID;           \
    char szName[128];         \
    double PTS;               \
    NET_TIME_EX UTC;          \
    int nEventID

typedef struct tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    double dInitialUTC;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO;

/* Its own head: the PTS is whole seconds and the milliseconds come twice. */
typedef struct tagDEV_EVENT_TRAFFIC_NOPASSING_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int UTCMS;
    int nMark;
    int nSequence;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t byImageIndex;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nFrameSequence;
    int nSource;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_NOPASSING_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO {
    QX_VEHICLE_EVENT_HEAD;
    int nLane;
    char szSerialNo[64];
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_STAY_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    int nSequence;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_STAY_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    int nSequence;
    int nSpeed;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO;

/* Video motion and local alarms share this record; the node's code tells
 * them apart. */
typedef struct tagDEV_EVENT_ALARM_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_EVENT_FILE_INFO stuFileInfo;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_ALARM_INFO;
typedef struct tagALARM_TAKENAWAY_DETECTION_INFO { /* 0x218D */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int nOccurrenceCount;
    int nLevel;
    int16_t nPresetID;
    char szPresetName[64];
} tagALARM_TAKENAWAY_DETECTION_INFO;
typedef struct tagALARM_VIDEOABNORMAL_DETECTION_INFO { /* 0x218E */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int nType; /* position in the detect-type table, "Loss" 0 */
    int nValue;
    int nOccurrenceCount;
} tagALARM_VIDEOABNORMAL_DETECTION_INFO;
typedef struct tagALARM_MOTIONDETECT_INFO { /* 0x218F */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
} tagALARM_MOTIONDETECT_INFO;
typedef struct tagALARM_CROSSLINE_DETECTION_INFO { /* 0x2188 */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int emDirection; /* 1 "LeftToRight", 2 "RightToLeft", 3 "Any" */
    int nOccurrenceCount;
    int nLevel;
} tagALARM_CROSSLINE_DETECTION_INFO;
typedef struct tagALARM_CROSSREGION_DETECTION_INFO { /* 0x2189 */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int emDirection; /* 1 "Enter", 2 "Leave", 3 "Appear", 4 "Disappear" */
    int emActionType; /* "Data"."Action": 1 "Inside", 2 "Cross", 3 "Appear", 4 "Disappear" */
    int nOccurrenceCount;
    int nLevel;
} tagALARM_CROSSREGION_DETECTION_INFO;
typedef struct tagALARM_LEFT_DETECTION_INFO { /* 0x218A */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    int nOccurrenceCount;
    int nLevel;
    int16_t nPresetID;
    char szPresetName[64];
} tagALARM_LEFT_DETECTION_INFO;
typedef struct tagALARM_FACE_DETECTION_INFO { /* 0x218B */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
} tagALARM_FACE_DETECTION_INFO;
typedef struct tagALARM_IPC_INFO { /* 0x218C */
    int dwSize;
    int nChannelID;
    int nEventAction;
} tagALARM_IPC_INFO;

/* 0x2193 "MoveDetection", 0x2196 "ParkingDetection", 0x2197 "RioterDetection":
 * one shape, told apart by the event code. */
typedef struct tagALARM_DETECTION_COUNT_INFO {
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nOccurrenceCount;
    uint8_t bReserved[1024];
} tagALARM_DETECTION_COUNT_INFO;
typedef struct tagALARM_WANDER_DETECTION_INFO { /* 0x2194 */
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nOccurrenceCount;
    int nLevel;
    int16_t nPresetID;
    char szPresetName[64];
    uint8_t bReserved[1022];
} tagALARM_WANDER_DETECTION_INFO;
typedef struct tagALARM_CROSSFENCE_DETECTION_INFO { /* 0x2195 */
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int emDirection; /* as the tripwire's */
    int nOccurrenceCount;
    uint8_t bReserved[1020];
} tagALARM_CROSSFENCE_DETECTION_INFO;

/* The picture to acknowledge and the subscription it came on. */
typedef struct QX_ACK_PICID {
    uint32_t nPicID[2];
    char szClientID[64];
    char szClientIP[32];
} QX_ACK_PICID;
typedef struct tagDEV_TRAFFIC_SNAPSHOT_SIGNAL {
    int16_t nSpeed;
    int16_t nCarLength;
    float fRedTime;
    float fCapTime;
    uint8_t bSigSequence;
    uint8_t bType;
    uint8_t bDirection;
    uint8_t bLightColor;
    char szSnapFlag[16]; /* 16 characters fill it without a terminator */
} tagDEV_TRAFFIC_SNAPSHOT_SIGNAL;
typedef struct tagDEV_TRAFFIC_SNAPSHOT_LANE {
    uint8_t bCarWayID; /* the lane's position among the event's lanes */
    uint8_t bReserved1[2];
    uint8_t bSigCount;
    tagDEV_TRAFFIC_SNAPSHOT_SIGNAL stSig[3];
    uint8_t bReserved[32];
} tagDEV_TRAFFIC_SNAPSHOT_LANE;
/* Lanes with signals only, packed from the first entry. */
typedef struct tagDEV_EVENT_TRAFFICSNAPSHOT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bReserv[3];
    uint8_t bCarWayCount;
    tagDEV_TRAFFIC_SNAPSHOT_LANE stCarWayInfo[8];
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    uint8_t bReserved[1024];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFICSNAPSHOT_INFO;
typedef struct tagDEV_EVENT_TRAFFICJAM_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bJamLenght;
    uint8_t byImageIndex;
    NET_TIME_EX stuStartJamTime;
    int nSequence;
    int nAlarmIntervalTime;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    int nJamRealLength;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFICJAM_INFO;
typedef struct tagDEV_FACE_DETECT_FACE {
    int nObjectID;
    char szObjectType[128];
    int nRelativeID;
    QX_RECT BoundingBox;
    QX_POINT Center;
} tagDEV_FACE_DETECT_FACE;
typedef struct tagDEV_EVENT_FACEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    char szSnapDevAddress[260];
    unsigned int nOccurrenceCount;
    int emSex; /* position in strSexType */
    int nAge; /* -1 when not given as a whole number */
    int nFeatureValidNum;
    int emFeature[32]; /* positions in strFeatureType */
    int nFacesNum;
    tagDEV_FACE_DETECT_FACE stuFaces[10];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_FACEDETECTION_INFO;

#endif /* STROVIN_DEVICESDK_INTELLIGENTSDK_H */
