/* Drones: flight state, parameters and missions. */
#ifndef STROVIN_DEVICESDK_UAVSDK_H
#define STROVIN_DEVICESDK_UAVSDK_H

#include "devicesdk/SdkBase.h"

CLIENT_SDK_API LLONG CLIENT_AttachUavFly(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachUavFly(LLONG lAttachHandle);

/* The commands of CLIENT_SendCommandToUAV and of mission items. */
typedef CLIENT_SDK_INT_ENUM(tagENUM_UAVCMD_TYPE) {
    ENUM_UAVCMD_NAV_TAKEOFF = 0,
    ENUM_UAVCMD_NAV_LOITER_UNLIM,
    ENUM_UAVCMD_NAV_RETURN_TO_LAUNCH,
    ENUM_UAVCMD_NAV_LAND,
    ENUM_UAVCMD_CONDITION_YAW,
    ENUM_UAVCMD_DO_CHANGE_SPEED,
    ENUM_UAVCMD_DO_SET_HOME,
    ENUM_UAVCMD_DO_FLIGHTTERMINATION,
    ENUM_UAVCMD_MISSION_START,
    ENUM_UAVCMD_COMPONENT_ARM_DISARM,
    ENUM_UAVCMD_PREFLIGHT_REBOOT_SHUTDOWN,
    ENUM_UAVCMD_DO_SET_RELAY,
    ENUM_UAVCMD_DO_REPEAT_RELAY,
    ENUM_UAVCMD_DO_FENCE_ENABLE,
    ENUM_UAVCMD_MOUNT_CONFIGURE,
    ENUM_UAVCMD_GET_HOME_POSITION,
    ENUM_UAVCMD_IMAGE_START_CAPTURE,
    ENUM_UAVCMD_IMAGE_STOP_CAPTURE,
    ENUM_UAVCMD_VIDEO_START_CAPTURE,
    ENUM_UAVCMD_VIDEO_STOP_CAPTURE,
    ENUM_UAVCMD_NAV_WAYPOINT,
    ENUM_UAVCMD_NAV_LOITER_TURNS,
    ENUM_UAVCMD_NAV_LOITER_TIME,
    ENUM_UAVCMD_NAV_SPLINE_WAYPOINT,
    ENUM_UAVCMD_NAV_GUIDED_ENABLE,
    ENUM_UAVCMD_DO_JUMP,
    ENUM_UAVCMD_DO_GUIDED_LIMITS,
    ENUM_UAVCMD_CONDITION_DELAY,
    ENUM_UAVCMD_CONDITION_DISTANCE,
    ENUM_UAVCMD_DO_SET_ROI,
    ENUM_UAVCMD_DO_DIGICAM_CONTROL,
    ENUM_UAVCMD_MOUNT_CONTROL,
    ENUM_UAVCMD_DO_SET_CAM_TRIGG_DIST,
    ENUM_UAVCMD_SET_MODE,
    ENUM_UAVCMD_NAV_GUIDED,
} tagENUM_UAVCMD_TYPE;

/* One parameter slot of a drone command: a float, a signed or an unsigned
 * integer, as the command reads it. */
typedef union tagUAVCMD_PARAM_SLOT {
    float fValue;
    int32_t nValue;
    uint32_t uValue;
} tagUAVCMD_PARAM_SLOT;

/* The parameters of every command type; the low bytes of the three head
 * fields travel. */
typedef struct tagNET_UAVCMD_PARAM_BUFFER {
    int nTargetSystem;
    int nTargetComponent;
    int nConfirmation;
    int nReserved;
    tagUAVCMD_PARAM_SLOT stuParam[7];
} tagNET_UAVCMD_PARAM_BUFFER;
typedef struct tagNET_IN_UAVMISSION_COUNT {
    uint32_t dwSize;
} tagNET_IN_UAVMISSION_COUNT;
typedef struct tagNET_OUT_UAVMISSION_COUNT {
    uint32_t dwSize;
    int nCount;
} tagNET_OUT_UAVMISSION_COUNT;

/* One mission waypoint: the command it runs (emCommand, as for
 * CLIENT_SendCommandToUAV) with its parameters. */
typedef struct tagNET_UAVMISSION_ITEM {
    int nCurrent;
    int nAutoContinue;
    int nSequence;
    tagENUM_UAVCMD_TYPE emCommand;
    tagNET_UAVCMD_PARAM_BUFFER stuParam;
} tagNET_UAVMISSION_ITEM;

/* One named parameter: emParamType 0-21 ("RTL_ALT" is 17), -1 for a name
 * the table does not hold. */
typedef int tagENUM_UAVPARAM_TYPE;
typedef struct tagNET_UAVPARAM_VALUE {
    tagENUM_UAVPARAM_TYPE emParamType;
    float fValue;
    char byReserved[32];
} tagNET_UAVPARAM_VALUE;
typedef struct tagNET_IN_GET_UAVPARAM {
    uint32_t dwSize;
    int nTargetSystem;
    int nTargetComponent;
    tagENUM_UAVPARAM_TYPE* pemParamTypeList;
    int nParamCount;
} tagNET_IN_GET_UAVPARAM;
typedef struct tagNET_OUT_GET_UAVPARAM {
    uint32_t dwSize;
    tagNET_UAVPARAM_VALUE* pstValueList;
    int nValueCount;
} tagNET_OUT_GET_UAVPARAM;
typedef struct tagNET_IN_SET_UAVPARAM {
    uint32_t dwSize;
    int nTargetSystem;
    int nTargetComponent;
    tagNET_UAVPARAM_VALUE* pstValueList;
    int nValueCount;
} tagNET_IN_SET_UAVPARAM;
typedef struct tagNET_OUT_READ_UAVMISSION {
    uint32_t dwSize;
    int nMaxItem;
    tagNET_UAVMISSION_ITEM* pstuItems;
} tagNET_OUT_READ_UAVMISSION;
typedef struct tagNET_IN_WRITE_UAVMISSION {
    uint32_t dwSize;
    int nItemCount;
    tagNET_UAVMISSION_ITEM* pstuItems;
} tagNET_IN_WRITE_UAVMISSION;

/* A flight mode of the three vehicle kinds folded into one value:
 * fixed-wing modes are their custom mode 0-15, multicopter modes 100 plus
 * theirs (100-117), ground-rover modes 200 plus theirs (200-216). */
typedef int tagENUM_UAV_MODE;

/* Which record a telemetry push decoded to (0 none). */
typedef CLIENT_SDK_INT_ENUM(tagEM_UAVINFO_TYPE) {
    EM_UAVINFO_TYPE_UNKNOWN = 0,
    EM_UAVINFO_TYPE_HEARTBEAT,
    EM_UAVINFO_TYPE_SYS_STATUS,
    EM_UAVINFO_TYPE_GPS_STATUS,
    EM_UAVINFO_TYPE_ATTITUDE,
    EM_UAVINFO_TYPE_RC_CHANNELS,
    EM_UAVINFO_TYPE_VFR_HUD,
    EM_UAVINFO_TYPE_STATUSTEXT,
    EM_UAVINFO_TYPE_GLOBAL_POSITION,
    EM_UAVINFO_TYPE_GPS_RAW,
    EM_UAVINFO_TYPE_SYS_TIME,
    EM_UAVINFO_TYPE_MISSION_CURRENT,
    EM_UAVINFO_TYPE_MOUNT_STATUS,
} tagEM_UAVINFO_TYPE;

/* One drone telemetry message: emType names the record pInfo points to
 * (1 heartbeat .. 12 mount status, 0 none), which lives during the call. */
typedef struct tagNET_UAVINFO {
    tagEM_UAVINFO_TYPE emType;
    void* pInfo;
    int nInfoSize;
    char byReserved[1024];
} tagNET_UAVINFO;

/* The twelve telemetry records, by emType in that order (the satellite and
 * sensor entries are parts of two of them). A field past the bytes the
 * frame carried reads 0. */
typedef struct NET_UAV_HEARTBEAT {
    tagENUM_UAV_MODE emUAVMode;
    int nVehicleType;
    int nSystemStatus;
    int bArmed;
    int bManualInput;
    int bHILEnabled;
    int bStabilizeEnabled;
    int bGuidedEnabled;
    int bAutoEnabled;
    int bTestEnabled;
    char byReserved[64];
} NET_UAV_HEARTBEAT;
typedef struct NET_UAV_SENSOR {
    int nSensorNumber; /* bit index + 1 */
    int bEnabled;
    int bHealthy;
} NET_UAV_SENSOR;
typedef struct NET_UAV_SYS_STATUS {
    int nSensorCount;
    NET_UAV_SENSOR stuSensors[32];
    int nBatteryVoltage; /* millivolts */
    int nBatteryCurrent; /* 10 mA */
    int nErrorCount[3];
    int nBatteryRemaining; /* percent */
    char byReserved[64];
} NET_UAV_SYS_STATUS;
typedef struct NET_UAV_SATELLITE {
    int bUsed;
    int nPRN;
    int nElevation;
    int nAzimuth;
    int nSNR;
} NET_UAV_SATELLITE;
typedef struct NET_UAV_GPS_STATUS {
    int nVisibleSatellites;
    NET_UAV_SATELLITE stuSatellites[20];
    char byReserved[64];
} NET_UAV_GPS_STATUS;
typedef struct NET_UAV_ATTITUDE {
    float fRoll; /* degrees */
    float fPitch;
    float fYaw;
    char byReserved[64];
} NET_UAV_ATTITUDE;
typedef struct NET_UAV_RC_CHANNELS {
    int nRSSI;
    char byReserved[64];
} NET_UAV_RC_CHANNELS;
typedef struct NET_UAV_VFR_HUD {
    float fGroundSpeed;
    float fAltitude;
    float fClimbRate;
    char byReserved[64];
} NET_UAV_VFR_HUD;
typedef struct NET_UAV_STATUSTEXT {
    int nSeverity;
    char szText[64];
    char byReserved[64];
} NET_UAV_STATUSTEXT;
typedef struct NET_UAV_GLOBAL_POSITION {
    float fLatitude; /* degrees */
    float fLongitude;
    int nAltitude; /* centimetres */
    int nRelativeAltitude;
    int nVx;
    int nVy;
    int nVz;
    char byReserved[64];
} NET_UAV_GLOBAL_POSITION;
typedef struct NET_UAV_GPS_RAW {
    int nEph; /* 65535 (unknown) arrives as -1 */
    int nVel;
    int nVisibleSatellites;
    char byReserved[64];
} NET_UAV_GPS_RAW;
typedef struct NET_UAV_SYS_TIME {
    NET_TIME_EX stuUTC;
    uint32_t nBootTime; /* milliseconds */
    char byReserved[64];
} NET_UAV_SYS_TIME;
typedef struct NET_UAV_MISSION_CURRENT {
    int nSequence;
    char byReserved[64];
} NET_UAV_MISSION_CURRENT;
typedef struct NET_UAV_MOUNT_STATUS {
    float fPointingB; /* degrees */
    float fPointingA;
    float fPointingC;
    int nValue[3]; /* the bytes at payload offsets 13, 14 and 15 */
    char byReserved[64];
} NET_UAV_MOUNT_STATUS;

CLIENT_SDK_ASSERT(sizeof(tagNET_UAVCMD_PARAM_BUFFER) == 44, "tagNET_UAVCMD_PARAM_BUFFER");
CLIENT_SDK_ASSERT(sizeof(tagNET_UAVMISSION_ITEM) == 60, "tagNET_UAVMISSION_ITEM");

/* Read through pointers only: nothing is read from them or written into them. */
typedef struct tagNET_OUT_SET_UAVPARAM tagNET_OUT_SET_UAVPARAM;
typedef struct tagNET_IN_READ_UAVMISSION tagNET_IN_READ_UAVMISSION;
typedef struct tagNET_OUT_WRITE_UAVMISSION tagNET_OUT_WRITE_UAVMISSION;

/* pParam points to the command kind's own structure. */
CLIENT_SDK_API BOOL CLIENT_SendCommandToUAV(LLONG lLoginID, int emCmdType, void* pParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetUAVParam(LLONG lLoginID, tagNET_IN_GET_UAVPARAM* pstuInParam,
                                       tagNET_OUT_GET_UAVPARAM* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetUAVParam(LLONG lLoginID, tagNET_IN_SET_UAVPARAM* pstuInParam,
                                       tagNET_OUT_SET_UAVPARAM* pstuOutParam, int nWaitTime);

/* 0 with the count in pstuOutParam; -1 for an invalid login, another
 * negative error code otherwise (also the last error). */
CLIENT_SDK_API int CLIENT_GetUAVMissonCount(LLONG lLoginID, tagNET_IN_UAVMISSION_COUNT* pstuInParam,
                                            tagNET_OUT_UAVMISSION_COUNT* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ReadUAVMissions(LLONG lLoginID, tagNET_IN_READ_UAVMISSION* pstuInParam,
                                           tagNET_OUT_READ_UAVMISSION* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_WriteUAVMissions(LLONG lLoginID, tagNET_IN_WRITE_UAVMISSION* pstuInParam,
                                            tagNET_OUT_WRITE_UAVMISSION* pstuOutParam, int nWaitTime);

typedef struct tagNET_OUT_ATTACH_UAVINFO {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_UAVINFO;
typedef struct tagNET_OUT_ATTACH_UAVPARAM {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_UAVPARAM;
typedef struct tagNET_OUT_ATTACH_UAVMISSION_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_UAVMISSION_STATE;

/* A waypoint event: type 1 upload, 2 download; state 1 begin, 2 underway,
 * 3 success, 4 fail; 0 for a text not known. */
typedef struct tagNET_UAVMISSION_STATE {
    int emType;
    int emState;
    int nCount;
    int nIndex;
} tagNET_UAVMISSION_STATE;

/* The drone callbacks: the attach handle, the pushed record(s), the record's
 * size (for parameters the number of values), the caller's value. */
typedef void (*fUAVInfoCallBack)(long lAttachHandle, struct tagNET_UAVINFO* pstuUAVInfo, unsigned int nBufLen,
                                 long long dwUser);
typedef void (*fUAVParamCallBack)(long lAttachHandle, struct tagNET_UAVPARAM_VALUE* pstuValues, unsigned int nCount,
                                  long long dwUser);
typedef void (*fUAVMissionStateCallBack)(long lAttachHandle, struct tagNET_UAVMISSION_STATE* pstuState,
                                         unsigned int nBufLen, long long dwUser);
typedef struct tagNET_IN_ATTACH_UAVINFO {
    uint32_t dwSize;
    fUAVInfoCallBack cbNotify;
    long long dwUser;
} tagNET_IN_ATTACH_UAVINFO;
typedef struct tagNET_IN_ATTACH_UAVPARAM {
    uint32_t dwSize;
    fUAVParamCallBack cbNotify;
    long long dwUser;
} tagNET_IN_ATTACH_UAVPARAM;
typedef struct tagNET_IN_ATTACH_UAVMISSION_STATE {
    uint32_t dwSize;
    fUAVMissionStateCallBack cbNotify;
    long long dwUser;
} tagNET_IN_ATTACH_UAVMISSION_STATE;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_UAVINFO) == 24, "tagNET_IN_ATTACH_UAVINFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_UAVMISSION_STATE) == 16, "tagNET_UAVMISSION_STATE");

CLIENT_SDK_API LLONG CLIENT_AttachUAVInfo(LLONG lLoginID, const struct tagNET_IN_ATTACH_UAVINFO* pstuInParam,
                                          struct tagNET_OUT_ATTACH_UAVINFO* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachUAVInfo(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachUAVParam(LLONG lLoginID, const struct tagNET_IN_ATTACH_UAVPARAM* pstuInParam,
                                           struct tagNET_OUT_ATTACH_UAVPARAM* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachUAVParam(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachUAVMissonState(LLONG lLoginID,
                                                 const struct tagNET_IN_ATTACH_UAVMISSION_STATE* pstuInParam,
                                                 struct tagNET_OUT_ATTACH_UAVMISSION_STATE* pstuOutParam,
                                                 int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DettachUAVMissonState(LLONG lAttachHandle);

#endif /* STROVIN_DEVICESDK_UAVSDK_H */
