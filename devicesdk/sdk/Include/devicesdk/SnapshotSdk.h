/* Snapshots and GPS: picture snapshots, GPS and temperature-humidity subscriptions. */
#ifndef STROVIN_DEVICESDK_SNAPSHOTSDK_H
#define STROVIN_DEVICESDK_SNAPSHOTSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/EventBlocksSdk.h"
#include "devicesdk/ShapesSdk.h"

/* The vehicle of a traffic report. The three address texts are the
 * library's: in a report a callback delivers they are valid until it
 * returns, in the lanes' and parking spaces' states as those calls say, and
 * in the junction car (tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO) until the
 * calling thread's next query of one. */
typedef struct tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO {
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
    int nVehicleSize; /* bits: 1 light-duty, 2 medium, 4 oversize, 8 minisize, 16 largesize; -1 unknown */
    float fVehicleLength;
    int nSnapshotMode;
    char szChannelName[32];
    char szMachineName[256];
    char szMachineGroup[256];
    char szRoadwayNo[64];
    char szDrivingDirection[3][256];
    char* szDeviceAddress;
    char szVehicleSign[32];
    uint8_t byRedundance[8];
    uint8_t byReserved0[8];
    char* szMachineAddress;
    float fActualShutter;
    uint8_t byActualGain;
    uint8_t byDirection; /* 8 when the device does not say */
    uint8_t byReserved1[2];
    char* szDetailedAddress;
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
} tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO;

CLIENT_SDK_API BOOL CLIENT_QueryGPSLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                       int* pRecLogNum, BOOL* bContinue, int waittime);

CLIENT_SDK_ASSERT(sizeof(tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO) == 2336, "tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO");

/* The snapshot request, sent to the device as it is. A mode of 0xFFFFFFFF
 * stops a timed capture. */
typedef struct _snap_param {
    uint32_t Channel;
    uint32_t Quality;
    uint32_t ImageSize;
    uint32_t mode;
    uint32_t InterSnap;
    uint32_t CmdSerial;
    uint32_t Reserved[4];
} _snap_param;
typedef struct tagNET_IN_SNAP_PIC_TO_FILE_PARAM {
    uint32_t dwSize;
    _snap_param stuParam;
    char szFilePath[260];
} tagNET_IN_SNAP_PIC_TO_FILE_PARAM;
typedef struct tagNET_OUT_SNAP_PIC_TO_FILE_PARAM {
    uint32_t dwSize;
    char* szPicBuf;
    int32_t dwPicBufLen;
    int32_t dwPicBufRetLen;
} tagNET_OUT_SNAP_PIC_TO_FILE_PARAM;
typedef struct _GPS_Info {
    int revTime_year;
    int revTime_month;
    int revTime_day;
    int revTime_hour;
    int revTime_minute;
    int revTime_second;
    char byUnfilled[56];
    double dLongitude;
    double dLatitude;
    double dAltitude;
    double dBearing;
    double dSpeed;
    uint16_t wCount;
    int bFirstFlag;
    int bSecondFlag;
} _GPS_Info;
typedef struct ALARM_STATE_INFO {
    int nAlarmCount;
    int nAlarmState[160];
} ALARM_STATE_INFO;
typedef struct _GPS_TEMP_HUMIDITY_INFO {
    double dTemperature;
    double dHumidity;
    double dReserved[16];
} _GPS_TEMP_HUMIDITY_INFO;

CLIENT_SDK_ASSERT(sizeof(_snap_param) == 40, "_snap_param");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SNAP_PIC_TO_FILE_PARAM) == 304, "tagNET_IN_SNAP_PIC_TO_FILE_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SNAP_PIC_TO_FILE_PARAM) == 24, "tagNET_OUT_SNAP_PIC_TO_FILE_PARAM");
CLIENT_SDK_ASSERT(sizeof(_GPS_Info) == 136, "_GPS_Info");
CLIENT_SDK_ASSERT(sizeof(ALARM_STATE_INFO) == 644, "ALARM_STATE_INFO");
CLIENT_SDK_ASSERT(sizeof(_GPS_TEMP_HUMIDITY_INFO) == 144, "_GPS_TEMP_HUMIDITY_INFO");

/* Called on an SDK thread for every picture a device sends: login handle,
 * picture, its length, encode type, the request's command serial, user value. */
typedef void (*fSnapRev)(LLONG lLoginID, unsigned char* pBuf, unsigned int RevLen, unsigned int EncodeType,
                         unsigned int CmdSerial, LLONG dwUser);
typedef void (*fGPSRev)(LLONG lLoginID, _GPS_Info GpsInfo, LLONG dwUserData);
typedef void (*fGPSRevEx)(LLONG lLoginID, _GPS_Info GpsInfo, ALARM_STATE_INFO stAlarmInfo, LLONG dwUserData,
                          void* reserved);
typedef void (*fGPSTempHumidityRev)(LLONG lLoginID, _GPS_TEMP_HUMIDITY_INFO Epidemic, LLONG dwUserData);

/* One callback and user value serve every device; a new call replaces both. */
CLIENT_SDK_API void CLIENT_SetSnapRevCallBack(fSnapRev OnSnapRevMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SnapPicture(LLONG lLoginID, _snap_param par);
CLIENT_SDK_API BOOL CLIENT_SnapPictureEx(LLONG lLoginID, _snap_param* par, int* reserved);
CLIENT_SDK_API BOOL CLIENT_SnapPictureToFile(LLONG lLoginID, const tagNET_IN_SNAP_PIC_TO_FILE_PARAM* pInParam,
                                             tagNET_OUT_SNAP_PIC_TO_FILE_PARAM* pOutParam, int nWaitTime);

/* Three separate callback slots; setting one leaves the others. */
CLIENT_SDK_API void CLIENT_SetSubcribeGPSCallBack(fGPSRev OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API void CLIENT_SetSubcribeGPSCallBackEX(fGPSRevEx OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SubcribeGPS(LLONG lLoginID, BOOL bStart, int KeepTime, int InterTime);
CLIENT_SDK_API void CLIENT_SetSubcribeGPSTHCallBack(fGPSTempHumidityRev OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SubcribeGPSTempHumidity(LLONG lLoginID, BOOL bStart, int InterTime, void* Reserved);

typedef struct tagNET_IN_SNAP_BY_EVENT {
    uint32_t dwSize;
    int nChannel;
    int nEventCode;
} tagNET_IN_SNAP_BY_EVENT;
typedef struct tagNET_OUT_SNAP_BY_EVENT {
    uint32_t dwSize;
} tagNET_OUT_SNAP_BY_EVENT;

CLIENT_SDK_API BOOL CLIENT_SnapPictureByEvent(LLONG lLoginID, const struct tagNET_IN_SNAP_BY_EVENT* pInParam,
                                              struct tagNET_OUT_SNAP_BY_EVENT* pOutParam, int nWaitTime);

typedef struct NEW_CAPTURE_COLOR {
    uint8_t byRed;
    uint8_t byGreen;
    uint8_t byBlue;
    uint8_t byAlpha;
} NEW_CAPTURE_COLOR;
typedef struct CONFIG_OSD_TITLE {
    NEW_CAPTURE_COLOR stFrontColor;
    NEW_CAPTURE_COLOR stBackColor;
    int32_t nRect[4]; /* left, top, right, bottom */
    int32_t bPreviewBlend;
    int32_t bEncodeBlend;
    char szText[64]; /* UTF-8, terminated within the field */
} CONFIG_OSD_TITLE;

/* Command 44, 960 bytes. */
typedef struct tagCONFIG_VIDEOOSD {
    uint8_t byReserved[192];
    CONFIG_OSD_TITLE stTitle[8];
} tagCONFIG_VIDEOOSD;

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

#endif /* STROVIN_DEVICESDK_SNAPSHOTSDK_H */
