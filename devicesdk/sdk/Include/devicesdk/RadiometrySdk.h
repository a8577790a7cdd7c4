/* Thermal imaging: radiometry data and pictures, thermography requests and thermal alarms and
 * events. */
#ifndef STROVIN_DEVICESDK_RADIOMETRYSDK_H
#define STROVIN_DEVICESDK_RADIOMETRYSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/EventBlocksSdk.h"
#include "devicesdk/ShapesSdk.h"

CLIENT_SDK_API BOOL CLIENT_GetRadiometryYImage(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);

/* What the camera says of one picture. */
typedef struct tagNET_RADIOMETRY_METADATA {
    int nHeight; /* pixels */
    int nWidth;
    int nChannel;
    NET_TIME stTime;
    int nLength; /* bytes of compressed data the camera announced */
    char szSensorType[64];
    int nUnzipParamR; /* calibration: R as is, B, F and O in thousandths */
    int nUnzipParamB;
    int nUnzipParamF;
    int nUnzipParamO;
    char reserved[256];
} tagNET_RADIOMETRY_METADATA;

/* One picture as a subscriber receives it: the data lies in the SDK's
 * buffer for the duration of the callback only. */
typedef struct tagNET_RADIOMETRY_DATA {
    tagNET_RADIOMETRY_METADATA stMetaData;
    unsigned char* pbDataBuf;
    uint32_t dwBufSize;
    char reserved[252];
} tagNET_RADIOMETRY_DATA;

/* On an SDK thread, one call per pushed picture; nBufLen is the record's size. */
typedef void (*fRadiometryAttachCB)(LLONG lAttachHandle, tagNET_RADIOMETRY_DATA* pBuf, int nBufLen, LLONG dwUser);
typedef struct tagNET_IN_RADIOMETRY_ATTACH {
    uint32_t dwSize;
    int nChannel;
    fRadiometryAttachCB cbNotify;
    LLONG dwUser;
} tagNET_IN_RADIOMETRY_ATTACH;
typedef struct tagNET_OUT_RADIOMETRY_ATTACH {
    uint32_t dwSize;
} tagNET_OUT_RADIOMETRY_ATTACH;
typedef struct tagNET_IN_RADIOMETRY_FETCH {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_RADIOMETRY_FETCH;
typedef struct tagNET_OUT_RADIOMETRY_FETCH {
    uint32_t dwSize;
    int emStatus; /* 0 unknown, 1 ready, 2 busy */
} tagNET_OUT_RADIOMETRY_FETCH;

CLIENT_SDK_ASSERT(sizeof(tagNET_RADIOMETRY_METADATA) == 376, "tagNET_RADIOMETRY_METADATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_RADIOMETRY_DATA) == 640, "tagNET_RADIOMETRY_DATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RADIOMETRY_ATTACH) == 24, "tagNET_IN_RADIOMETRY_ATTACH");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RADIOMETRY_FETCH) == 8, "tagNET_IN_RADIOMETRY_FETCH");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_RADIOMETRY_FETCH) == 8, "tagNET_OUT_RADIOMETRY_FETCH");

/* The attach handle, or 0 with the last error. */
CLIENT_SDK_API LLONG CLIENT_RadiometryAttach(LLONG lLoginID, const tagNET_IN_RADIOMETRY_ATTACH* pInParam,
                                             tagNET_OUT_RADIOMETRY_ATTACH* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RadiometryDetach(LLONG lAttachHandle);

/* Asks the camera to push a picture to its subscribers. */
CLIENT_SDK_API BOOL CLIENT_RadiometryFetch(LLONG lLoginID, const tagNET_IN_RADIOMETRY_FETCH* pInParam,
                                           tagNET_OUT_RADIOMETRY_FETCH* pOutParam, int nWaitTime);

/* Decodes a received picture into whichever of the two buffers is given,
 * each of nWidth x nHeight elements, row by row: the counts, and the
 * temperatures in degrees Celsius. FALSE with CLIENT_ERR_INVALID_PARAM when the picture
 * has no data, with CLIENT_ERR_BAD_REPLY when its size is not positive or too large.
 * Decoding never reads past dwBufSize. Runs in the caller's thread. */
CLIENT_SDK_API BOOL CLIENT_RadiometryDataParse(const tagNET_RADIOMETRY_DATA* pData, unsigned short* pCounts,
                                               float* pTemperatures);

typedef struct tagNET_RAWSTREAM_NOTIFY_INFO {
    int nWidth;
    int nHeight;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    unsigned char* pRawData; /* the bytes behind the push, valid during the callback */
    uint32_t nRawDataLen;
    char reserved[516];
} tagNET_RAWSTREAM_NOTIFY_INFO;
typedef struct tagNET_OUT_RAWSTREAM_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_RAWSTREAM_ATTACH_INFO;

/* (attach handle, the push's information with its raw data, its size, user value). */
typedef void (*fHeatMapRawStreamCallBack)(long lAttachHandle, tagNET_RAWSTREAM_NOTIFY_INFO* pInfo,
                                          unsigned int nBufLen, long long dwUser);
typedef struct tagNET_IN_RAWSTREAM_ATTACH_INFO {
    uint32_t dwSize;
    int nChannel;
    fHeatMapRawStreamCallBack cbNotify;
    long long dwUser;
} tagNET_IN_RAWSTREAM_ATTACH_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_RAWSTREAM_NOTIFY_INFO) == 584, "tagNET_RAWSTREAM_NOTIFY_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RAWSTREAM_ATTACH_INFO) == 24, "tagNET_IN_RAWSTREAM_ATTACH_INFO");

CLIENT_SDK_API LLONG CLIENT_AttachHeatMapRawStream(LLONG lLoginID,
                                                   const struct tagNET_IN_RAWSTREAM_ATTACH_INFO* pInParam,
                                                   struct tagNET_OUT_RAWSTREAM_ATTACH_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachHeatMapRawStream(LLONG lAttachHandle);

typedef struct tagNET_THERMO_GRAPHY_OPT_REGION {
    int bOptimizedRegion;
    int nOptimizedROIType; /* region-of-interest table */
    int nCustomRegion;     /* at most 80 */
    int nCustomRegions[80][4];
} tagNET_THERMO_GRAPHY_OPT_REGION;
typedef struct tagCFG_RADIOMETRY_POINT {
    uint32_t nX;
    uint32_t nY;
} tagCFG_RADIOMETRY_POINT;

/* Result and condition hold positions in the result-type and
 * alarm-condition tables. */
typedef struct tagCFG_RADIOMETRY_ALARMSETTING {
    int nId;
    int bEnable;
    int nResultType;
    int nAlarmCondition;
    float fThreshold;
    float fHysteresis;
    int nDuration;
} tagCFG_RADIOMETRY_ALARMSETTING;
typedef struct tagCFG_RADIOMETRY_LOCALPARAM {
    int bEnable;
    float fObjectEmissivity;
    int nObjectDistance;
    int nRefalectedTemp;
} tagCFG_RADIOMETRY_LOCALPARAM;
typedef struct tagCFG_RADIOMETRY_RULE {
    int bEnable;
    int nPresetId;
    int nRuleId;
    char szName[128];
    int nMeterType;
    tagCFG_RADIOMETRY_POINT stCoordinates[64];
    int nCoordinateCnt;
    int nSamplePeriod; /* "T" */
    tagCFG_RADIOMETRY_ALARMSETTING stAlarmSetting[64];
    int nAlarmSettingCnt;
    tagCFG_RADIOMETRY_LOCALPARAM stLocalParameters;
} tagCFG_RADIOMETRY_RULE;

/* "ThermometryRule": one channel's rules. */
typedef struct tagCFG_RADIOMETRY_RULE_INFO {
    int nCount;
    tagCFG_RADIOMETRY_RULE stRule[512];
} tagCFG_RADIOMETRY_RULE_INFO;
typedef struct tagCFG_TEMP_STATISTICS {
    int bEnable;
    char szName[128];
    int nMeterType;
    int nPeriod;
} tagCFG_TEMP_STATISTICS;

/* "TemperatureStatistics": one channel's entries. */
typedef struct tagCFG_TEMP_STATISTICS_INFO {
    int nCount;
    tagCFG_TEMP_STATISTICS stStatistics[64];
} tagCFG_TEMP_STATISTICS_INFO;
typedef struct tagCFG_THERMO_AUTO_GAIN {
    int nLowToHigh;
    int nLHROI;
    int nHighToLow;
    int nHLROI;
} tagCFG_THERMO_AUTO_GAIN;
typedef struct tagCFG_THERMOGRAPHY_OPTION {
    int nEZoom;
    int nThermographyGamma;
    int nColorization;
    int nSmartOptimizer;
    tagNET_THERMO_GRAPHY_OPT_REGION stOptimizedRegion;
    int nAgc;
    int nAgcMaxGain;
    int nAgcPlateau;
    int nGainMode; /* gain-mode table */
    tagCFG_THERMO_AUTO_GAIN stAutoGainInfo;
} tagCFG_THERMOGRAPHY_OPTION;

/* "ThermographyOptions": one channel's modes. */
typedef struct tagCFG_THERMOGRAPHY_INFO {
    int nModeCount;
    tagCFG_THERMOGRAPHY_OPTION stOptions[16];
} tagCFG_THERMOGRAPHY_INFO;

/* Meter type: 1 spot, 2 line, 3 area. Unit: 1 Centigrade, 2 Fahrenheit. */
typedef struct tagNET_RADIOMETRYINFO {
    int nMeterType;
    int nTemperUnit;
    float fTemperAver;
    float fTemperMax;
    float fTemperMin;
    float fTemperMid;
    float fTemperStd;
} tagNET_RADIOMETRYINFO;
typedef struct tagNET_RADIOMETRY_CONDITION {
    int nPresetId;
    int nRuleId;
    int nMeterType;
    char szName[64];
    int nChannel;
} tagNET_RADIOMETRY_CONDITION;
typedef struct tagNET_IN_RADIOMETRY_GETCAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_RADIOMETRY_GETCAPS;
typedef struct tagNET_OUT_RADIOMETRY_GETCAPS {
    uint32_t dwSize;
    uint32_t nMaxNum;
    uint32_t nSpots;
    uint32_t nLines;
    uint32_t nAreas;
    uint32_t nMaxPresets;
    uint32_t dwMeterTypeMask;
    tagRANGE stObjectEmissivity;
    tagRANGE stObjectDistance;
    tagRANGE stReflectedTemperature;
    tagRANGE stRelativeHumidity;
    tagRANGE stAtmosphericTemperature;
    int nStatisticsMinPeriod;
    float fIsothermMaxTemp;
    float fIsothermMinTemp;
} tagNET_OUT_RADIOMETRY_GETCAPS;
typedef struct tagNET_OUT_RADIOMETRY_GETPOINTTEMPER {
    uint32_t dwSize;
    tagNET_RADIOMETRYINFO stPointTempInfo;
} tagNET_OUT_RADIOMETRY_GETPOINTTEMPER;
typedef struct tagNET_IN_RADIOMETRY_GETTEMPER {
    uint32_t dwSize;
    tagNET_RADIOMETRY_CONDITION stCondition;
} tagNET_IN_RADIOMETRY_GETTEMPER;
typedef struct tagNET_OUT_RADIOMETRY_GETTEMPER {
    uint32_t dwSize;
    tagNET_RADIOMETRYINFO stTempInfo;
} tagNET_OUT_RADIOMETRY_GETTEMPER;

/* The request's own versions carry reserved space after the named fields:
 * a caller's record of this size, or of the shorter field list, converts. */
typedef struct tagNET_IN_RADIOMETRY_SETOSDMARK {
    uint32_t dwSize;
    tagNET_RADIOMETRY_CONDITION stCondition;
    uint8_t byReserved[256];
} tagNET_IN_RADIOMETRY_SETOSDMARK;
typedef struct tagNET_OUT_RADIOMETRY_SETOSDMARK {
    uint32_t dwSize;
} tagNET_OUT_RADIOMETRY_SETOSDMARK;
typedef struct tagNET_IN_RADIOMETRY_STARTFIND {
    uint32_t dwSize;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    int nMeterType;
    int nChannel;
    int emPeriod;
} tagNET_IN_RADIOMETRY_STARTFIND;
typedef struct tagNET_OUT_RADIOMETRY_STARTFIND {
    uint32_t dwSize;
    int nToken;
    int nTotalCount;
} tagNET_OUT_RADIOMETRY_STARTFIND;
typedef struct tagNET_IN_RADIOMETRY_DOFIND {
    uint32_t dwSize;
    int nToken;
    int nBeginNumber;
    int nCount;
} tagNET_IN_RADIOMETRY_DOFIND;
typedef struct tagNET_IN_RADIOMETRY_STOPFIND {
    uint32_t dwSize;
    int nToken;
} tagNET_IN_RADIOMETRY_STOPFIND;
typedef struct tagNET_OUT_RADIOMETRY_STOPFIND {
    uint32_t dwSize;
} tagNET_OUT_RADIOMETRY_STOPFIND;
typedef struct tagNET_RADIOMETRY_QUERY {
    NET_TIME stTime;
    int nPresetId;
    int nRuleId;
    char szName[64];
    QX_POINT stCoordinate;
    int nChannel;
    int nMeterType;
    float fTemperAve;
    float fTemperMax;
    float fTemperMin;
} tagNET_RADIOMETRY_QUERY;
typedef struct tagNET_IN_RADIOMETRY_GETPOINTTEMPER {
    uint32_t dwSize;
    int nChannel;
    QX_POINT stCoordinate;
} tagNET_IN_RADIOMETRY_GETPOINTTEMPER;
typedef struct tagNET_OUT_RADIOMETRY_DOFIND {
    uint32_t dwSize;
    int nFound;
    tagNET_RADIOMETRY_QUERY stInfo[32];
    uint8_t byReserved[10624];
} tagNET_OUT_RADIOMETRY_DOFIND;

/* Brightness and sharpness hold 0x80000000 when not set. */
typedef struct tagNET_THERMO_GRAPHY_INFO {
    int nBrightness;
    int nSharpness;
    int nEZoom;
    int nThermographyGamma;
    int nColorization; /* colorization table */
    int nSmartOptimizer;
    tagNET_THERMO_GRAPHY_OPT_REGION stOptRegion;
    int nAgc;
    int nAgcMaxGain;
    int nAgcPlateau;
} tagNET_THERMO_GRAPHY_INFO;
typedef struct tagNET_IN_THERMO_GET_PRESETINFO {
    uint32_t dwSize;
    int nChannel;
    int emMode; /* preset-mode table */
} tagNET_IN_THERMO_GET_PRESETINFO;
typedef struct tagNET_OUT_THERMO_GET_PRESETINFO {
    uint32_t dwSize;
    tagNET_THERMO_GRAPHY_INFO stInfo;
} tagNET_OUT_THERMO_GET_PRESETINFO;
typedef struct tagNET_IN_THERMO_GET_OPTREGION {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_THERMO_GET_OPTREGION;
typedef struct tagNET_OUT_THERMO_GET_OPTREGION {
    uint32_t dwSize;
    tagNET_THERMO_GRAPHY_OPT_REGION stOptRegion;
} tagNET_OUT_THERMO_GET_OPTREGION;
typedef struct tagNET_IN_THERMO_GET_EXTSYSINFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_THERMO_GET_EXTSYSINFO;
typedef struct tagNET_OUT_THERMO_GET_EXTSYSINFO {
    uint32_t dwSize;
    char szSerialNumber[64];
    char szSoftwareVersion[64];
    char szFirmwareVersion[64];
    char szLibVersion[64];
} tagNET_OUT_THERMO_GET_EXTSYSINFO;
typedef struct tagNET_IN_THERMO_EN_SHUTTER {
    uint32_t dwSize;
    int nChannel;
    int bEnable;
} tagNET_IN_THERMO_EN_SHUTTER;
typedef struct tagNET_OUT_THERMO_EN_SHUTTER {
    uint32_t dwSize;
} tagNET_OUT_THERMO_EN_SHUTTER;
typedef struct tagNET_IN_THERMO_GETCAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_THERMO_GETCAPS;
typedef struct tagNET_OUT_THERMO_GETCAPS {
    uint32_t dwSize;
    uint32_t dwPresetModeMask;
    uint32_t dwColorizationMask;
    uint32_t dwROIModeMask;
    tagRANGE stBrightness;
    tagRANGE stSharpness;
    tagRANGE stEZoom;
    tagRANGE stThermographyGamma;
    tagRANGE stSmartOptimizer;
} tagNET_OUT_THERMO_GETCAPS;
typedef struct tagALARM_HEATIMG_TEMPER_INFO {
    char szName[64];
    int nAlarmId;
    int nResult; /* "Value" 1, "Max" 2, "Min" 3, "Aver" 4, "Std" 5, "Mid" 6, "ISO" 7, "Diff" 8, "Slope" 9 */
    int nAlarmContion; /* "Below" 1, "Match" 2, "Above" 3 */
    float fTemperatureValue;
    int nTemperatureUnit; /* "Centigrade" 1, "Fahrenheit" 2 */
    QX_POINT stCoordinate;
    int nPresetID;
    int nChannel;
    int nAction; /* set by the event stream before the payload is read */
} tagALARM_HEATIMG_TEMPER_INFO;
typedef struct tagALARM_FIREWARNING_INFO {
    int nPresetId;
    QX_RECT stBoundingBox;
    int nTemperatureUnit;
    float fTemperature;
    unsigned int nDistance;
    unsigned int nLongitude;
    unsigned int nLatitude;
    int nAction; /* these two set by the event stream before the payload is read */
    int nChannel;
} tagALARM_FIREWARNING_INFO;
typedef struct tagNET_BULLET_HOLES_INFO {
    int nObjectID;
    char szObjectType[128];
    QX_RECT stuBoundingBox;
    QX_POINT stuCenter;
    int nSequence;
    int nScore;
    char byReserved[64];
} tagNET_BULLET_HOLES_INFO;
typedef struct tagNET_FIREWARNING_ENTRY {
    int nPresetId;
    tagNET_RECT stuBoundingBox;
    int emTemperatureUnit;
    float fTemperature;
    unsigned int nDistance;
    unsigned int nLongitude;
    unsigned int nLatitude;
    int nPosition[3]; /* "Postion" */
    uint8_t byReserved1[32];
    float fAltitude;
    uint8_t byReserved2[208];
} tagNET_FIREWARNING_ENTRY;
typedef struct tagNET_MAN_STAND_ENTRY {
    int16_t nCenter[2];
    uint8_t byReserved[128];
} tagNET_MAN_STAND_ENTRY;
typedef struct tagNET_MAN_NUM_ENTRY {
    QX_RECT stuBoundingBox;
    int nStature;
    uint8_t byReserved[132];
} tagNET_MAN_NUM_ENTRY;
typedef struct tagALARM_AUDIO_DETECT_INFO { /* 0x31BA */
    int nAction;
    int nChannelID;
    uint8_t byReserved[512];
} tagALARM_AUDIO_DETECT_INFO;
typedef struct tagALARM_PTZ_DIAGNOSES_INFO { /* 0x31C9 */
    int nChannelID;
    NET_TIME_EX UTC;
    int emResult; /* "Normal" 1 .. "OCFailed" 4 */
    uint8_t byReserved[512];
} tagALARM_PTZ_DIAGNOSES_INFO;
typedef struct tagALARM_LIGHT_FAULT_INFO { /* 0x31CA "FlashLightFault", 0x31CB "StroboscopicLightFault" */
    double PTS;
    NET_TIME_EX UTC;
    int nAction;
    int nDevCount;
    int nDevIDs[8];
    int nLane;
    uint8_t byReserved[512];
} tagALARM_LIGHT_FAULT_INFO;
typedef struct tagALARM_NUMBER_STAT_INFO { /* 0x31CC */
    double PTS;
    NET_TIME_EX UTC;
    int nAction;
    int nNumber;
    int nEnteredNumber;
    int nExitedNumber;
    int emType; /* "EnterOver" 1, "ExitOver" 2, "InsideOver" 3 */
    uint8_t byReserved[512];
} tagALARM_NUMBER_STAT_INFO;
typedef struct tagALARM_VIDEO_UNFOCUS_INFO { /* 0x31CE */
    int nAction;
    uint8_t byReserved[64];
} tagALARM_VIDEO_UNFOCUS_INFO;
typedef struct tagALARM_RULES_TEMPER_DIFF_INFO { /* 0x31D6 */
    int bStopped;
    int nChannelID;
    int nChannel; /* "Channel" */
    int emAlarmCondition; /* "Below" 1, "Match" 2, "Above" 3 */
    int nRuleID1;
    int nRuleID2;
    float fDiffValue;
    int emTemperatureUnit; /* "Centigrade" 1, "Fahrenheit" 2 */
    unsigned int nPresetID;
    uint8_t byReserved[128];
} tagALARM_RULES_TEMPER_DIFF_INFO;
typedef struct tagALARM_SPOT_WARNING_INFO { /* 0x31D8 "HotSpotWarning", 0x31D9 "ColdSpotWarning" */
    int bStopped;
    int nChannelID;
    QX_POINT stuPoint;
    float fValue;
    int emTemperatureUnit;
} tagALARM_SPOT_WARNING_INFO;
typedef struct tagALARM_FIREWARNING_INFO_DETAIL { /* 0x31DA "FireWarningInfo" */
    int nChannelID;
    int nWarningInfoCount;
    tagNET_FIREWARNING_ENTRY stuWarningInfo[4];
    uint8_t byReserved[256];
} tagALARM_FIREWARNING_INFO_DETAIL;
typedef struct tagALARM_FACE_OVERHEATING_INFO { /* 0x31DB */
    int nRelativeID;
    int emTemperatureUnit;
    float fTemperatureValue;
    int nChannelID;
    uint8_t byReserved[124];
} tagALARM_FACE_OVERHEATING_INFO;
typedef struct tagALARM_SENSOR_ABNORMAL_INFO { /* 0x31DC */
    int bStopped;
    int nChannelID;
    NET_TIME_EX UTC;
    int emStatus; /* "Short" 1, "Break" 2, "Intruded" 3 */
    uint8_t byReserved[128];
} tagALARM_SENSOR_ABNORMAL_INFO;
typedef struct tagALARM_PATIENT_DETECTION_INFO { /* 0x31DE */
    int nAction;
    NET_TIME stuTime;
    int emBehavior; /* "Data"."Action": "CrossRegion" 1 .. "EscapeRelease" 6 */
    uint8_t byReserved[256];
} tagALARM_PATIENT_DETECTION_INFO;
typedef struct tagALARM_PASTE_DETECTION_INFO { /* 0x31E4 */
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    QX_MSG_OBJECT stuObject; /* its picture path: the library's until fMessCallBack returns */
    int nDetectRegionNum;
    QX_POINT stuDetectRegion[20];
    QX_MSG_HANDLE_EX stuEventHandler;
    uint8_t bEventAction;
    uint8_t byReserved[1023];
} tagALARM_PASTE_DETECTION_INFO;
typedef struct tagALARM_SHOOTING_SCORE_INFO { /* 0x31E5 */
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    char szFilePath[260];
    int16_t nDetectRegion[2];
    unsigned int nBulletHolesNum;
    tagNET_BULLET_HOLES_INFO stuBulletHolesInfo[10];
    uint8_t byReserved[1024];
} tagALARM_SHOOTING_SCORE_INFO;
typedef struct tagALARM_SCENE_CHANGE_INFO { /* 0x31ED */
    int nChannelID;
    int nAction;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t byReserved[1024];
} tagALARM_SCENE_CHANGE_INFO;
typedef struct tagALARM_WIDE_VIEW_REGION_INFO { /* 0x320D */
    int dwSize;
    int nAction;
} tagALARM_WIDE_VIEW_REGION_INFO;
typedef struct tagALARM_CHANNEL_ACTION_TIME_INFO { /* 0x320E "FibreOpticAbort", 0x3212 "HighDecibel" */
    int nChannelID;
    int nAction;
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_CHANNEL_ACTION_TIME_INFO;
typedef struct tagALARM_TUMBLE_DETECTION_INFO { /* 0x3214 */
    int nAction;
    int nChannelID;
    double PTS; /* left 0 */
    NET_TIME_EX UTC;
    int nEventID; /* left 0 */
    int nUTCMS;
    int emClassType; /* position in the event-class table */
    unsigned int nObjectID;
    char szObjectType[16];
    tagNET_RECT stuBoundingBox;
    uint8_t byReserved[1024];
} tagALARM_TUMBLE_DETECTION_INFO;

/* Head C: channel, action, event ID, PTS, event time. */
typedef struct tagALARM_HEAD_C_INFO { /* 0x3221 "NearDistanceDetection" */
    int nChannelID;
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_HEAD_C_INFO;
typedef struct tagALARM_MAN_STAND_INFO { /* 0x3222 */
    int nChannelID;
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    int nManListCount;
    tagNET_MAN_STAND_ENTRY stuManList[64];
    uint8_t byReserved[1024];
} tagALARM_MAN_STAND_INFO;
typedef struct tagALARM_MAN_NUM_INFO { /* 0x3223 */
    int nChannelID;
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    int nManListCount;
    tagNET_MAN_NUM_ENTRY stuManList[64];
    uint8_t byReserved[1024];
} tagALARM_MAN_NUM_INFO;
typedef struct tagALARM_RETROGRADE_DETECTION_INFO { /* 0x31FA */
    tagEVENT_STREAM_HEAD_A stuHead;
    int nCount;
    uint8_t byReserved[1024];
} tagALARM_RETROGRADE_DETECTION_INFO;
typedef struct tagALARM_HEAD_D_INFO { /* 0x3213 "ShakeDetection" */
    tagEVENT_STREAM_HEAD_D stuHead;
    uint8_t byReserved[1024];
} tagALARM_HEAD_D_INFO;

/* "HeatImagingThermometry". */
typedef struct tagCFG_THERMOMETRY_INFO {
    int nRelativeHumidity;
    float fAtmosphericTemperature;
    float fObjectEmissivity;
    int nObjectDistance;
    float fReflectedTemperature;
    int nTemperatureUnit;
    int bIsothermEnable;
    int nMinLimitTemp;
    int nMediumTemp;
    int nMaxLimitTemp;
    int nSaturationTemp;
    tagCFG_RECT stIsothermRect;
    int bColorBarDisplay;
    int bHotSpotFollow;
    int bTemperEnable;
    tagCFG_RGBA stHighCTMakerColor;
    tagCFG_RGBA stLowCTMakerColor;
} tagCFG_THERMOMETRY_INFO;

#endif /* STROVIN_DEVICESDK_RADIOMETRYSDK_H */
