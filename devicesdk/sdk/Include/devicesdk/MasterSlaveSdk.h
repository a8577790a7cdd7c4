/* Master-slave devices and groups: tracking and linking between cameras. */
#ifndef STROVIN_DEVICESDK_MASTERSLAVESDK_H
#define STROVIN_DEVICESDK_MASTERSLAVESDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ShapesSdk.h"

// Objects a master-slave group's master camera sees, pushed to the input's
// callback until the detach (a handle, 0 on failure; the output is not written).
struct tagNET_IN_MSGROUP_ATTACH_INFO;
struct tagNET_OUT_MSGROUP_ATTACH_INFO;

CLIENT_SDK_API LLONG CLIENT_AttachMasterSlaveGroup(LLONG lLoginID, const struct tagNET_IN_MSGROUP_ATTACH_INFO* pInParam,
                                                   struct tagNET_OUT_MSGROUP_ATTACH_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachMasterSlaveGroup(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_OperateMasterSlaveDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                                    void* pstOutParam, int waittime);

/* 0-4: open, locate, track, close, locate a rectangle. */
CLIENT_SDK_API BOOL CLIENT_OperateMasterSlaveGroup(LLONG lLoginID, int emOperateType, void* pInParam,
                                                   void* pOutParam, int nWaitTime);

/* The leading word is never filled; a push of another kind arrives as a
 * record of zeros. */
typedef struct tagNET_MSGROUP_NOTIFY_INFO {
    int nLeading;
    int nSlave;
    char szClass[16];
    uint32_t nObjectID;
    tagNET_RECT stuBoundingBox;
    char byReserved[512];
} tagNET_MSGROUP_NOTIFY_INFO;
typedef struct tagNET_OUT_MSGROUP_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_MSGROUP_ATTACH_INFO;

/* (attach handle, the pushed object, the record's size, the caller's
 * value), on the SDK thread that receives the push; the record lives only
 * during the call. */
typedef void (*fMSGroupNotifyCallBack)(LLONG lAttachHandle, tagNET_MSGROUP_NOTIFY_INFO* pstuNotifyInfo,
                                       unsigned int nBufLen, LDWORD dwUser);
typedef struct tagNET_IN_MSGROUP_ATTACH_INFO {
    uint32_t dwSize;
    int nGroupID;
    fMSGroupNotifyCallBack cbNotify;
    LDWORD dwUser;
} tagNET_IN_MSGROUP_ATTACH_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_MSGROUP_NOTIFY_INFO) == 556, "tagNET_MSGROUP_NOTIFY_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MSGROUP_ATTACH_INFO) == 24, "tagNET_IN_MSGROUP_ATTACH_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_MSGROUP_ATTACH_INFO) == 4, "tagNET_OUT_MSGROUP_ATTACH_INFO");

typedef struct tagCFG_CAMERA_TYPE_ENTRY {
    char szType[64];
    char szSceneType[64];
} tagCFG_CAMERA_TYPE_ENTRY;
typedef struct tagCFG_CAMERA_TYPE_INFO {
    int nCameraTypeNum; /* at most 64 */
    tagCFG_CAMERA_TYPE_ENTRY stuCameraType[64];
} tagCFG_CAMERA_TYPE_INFO;
typedef struct tagCFG_MASTERSLAVETRACKER_INFO {
    int nStructSize;
    int nNum;
} tagCFG_MASTERSLAVETRACKER_INFO;
typedef struct tagCFG_CAP_MASTERSLAVE_INFO {
    int nStructSize;
    unsigned char bySupportedTrackingMode[6]; /* entry m: tracking mode m supported */
    tagCFG_CAMERA_TYPE_INFO stuCameraInfo;
    tagCFG_CAMERA_TYPE_INFO stuDomeInfo;
} tagCFG_CAP_MASTERSLAVE_INFO;
typedef struct tagCFG_CALIBRATE_MATRIX_INFO {
    char szSlaveSN[128];
    int nMatrixNum; /* at most 8 */
    uint32_t dwMatrix[8];
} tagCFG_CALIBRATE_MATRIX_INFO;
typedef struct tagCFG_CALIBRATE_POINT_PAIR {
    int nMasterPoint[2];
    float fSlavePoint[3];
} tagCFG_CALIBRATE_POINT_PAIR;
typedef struct tagCFG_CALIBRATE_MATRIX_ELEMENT {
    char szMasterSN[128];
    char szSlaveSN[128];
    int nMatrixNum; /* at most 32 */
    uint32_t dwMatrix[32];
    int nPointPairNum; /* at most 10 */
    tagCFG_CALIBRATE_POINT_PAIR stuPointPair[10];
    int bExpectRatio;
    float fExpectRatio[2];
} tagCFG_CALIBRATE_MATRIX_ELEMENT;

/* The list form: a buffer of exactly this size selects it, so its size is
 * part of the interface. */
typedef struct tagCFG_CALIBRATE_MATRIX_EX_INFO {
    int nMaxNum;
    int nRetNum;
    tagCFG_CALIBRATE_MATRIX_ELEMENT* pstuElements;
} tagCFG_CALIBRATE_MATRIX_EX_INFO;
typedef struct tagCFG_MASTERSLAVE_GLOBAL_INFO {
    int nStructSize;
    float fMaxZoom;
    float fMinZoom;
    float fExpectMultiple;
    float fPollTrackTime;
    float fSelectPointTrackTime;
    float fManualSelectObjectTrackTime;
    float fExpectMultipleAngleX;
    float fExpectMultipleAngleY;
    float fTargetFaceSize[2];
    float fMinFocus;
    float fMaxFocus;
    int emZoomType; /* tagCFG_ZOOM_TYPE */
    int emTrackingMode; /* tagCFG_TRACKING_MODE */
    tagCFG_CAMERA_TYPE_INFO stuCameraInfo;
    tagCFG_CAMERA_TYPE_INFO stuDomeInfo;
    int nTrackZoomLevel;
    int bReturnPtzPreset;
} tagCFG_MASTERSLAVE_GLOBAL_INFO;
typedef struct __NET_IN_MS_START { uint32_t dwSize; } __NET_IN_MS_START;
typedef struct __NET_OUT_MS_START { uint32_t dwSize; } __NET_OUT_MS_START;
typedef struct __NET_IN_MS_STOP { uint32_t dwSize; } __NET_IN_MS_STOP;
typedef struct __NET_OUT_MS_STOP { uint32_t dwSize; } __NET_OUT_MS_STOP;
typedef struct __NET_OUT_MS_POINTTRACK { uint32_t dwSize; } __NET_OUT_MS_POINTTRACK;
typedef struct __NET_IN_MS_MANUALTRACK {
    uint32_t dwSize;
    int nObjectID;
} __NET_IN_MS_MANUALTRACK;
typedef struct __NET_OUT_MS_MANUALTRACK { uint32_t dwSize; } __NET_OUT_MS_MANUALTRACK;
typedef struct __NET_IN_MS_GETCALIBPOINTS { uint32_t dwSize; } __NET_IN_MS_GETCALIBPOINTS;
typedef struct __NET_IN_MS_CALIBRATE { uint32_t dwSize; } __NET_IN_MS_CALIBRATE;
typedef struct __NET_OUT_MS_CALIBRATE { uint32_t dwSize; } __NET_OUT_MS_CALIBRATE;
typedef struct __NET_OUT_MS_REMOVECALIBPOINT { uint32_t dwSize; } __NET_OUT_MS_REMOVECALIBPOINT;
typedef struct __NET_IN_MS_MARKMAXZOOM { uint32_t dwSize; } __NET_IN_MS_MARKMAXZOOM;
typedef struct __NET_OUT_MS_MARKMAXZOOM { uint32_t dwSize; } __NET_OUT_MS_MARKMAXZOOM;
typedef struct __NET_MS_PAIRPOINTS {
    uint32_t dwSize;
    QX_POINT stuMasterPoint;
    QX_POINT stuSlavePoint;
} __NET_MS_PAIRPOINTS;
typedef struct __NET_IN_MS_POINTTRACK {
    uint32_t dwSize;
    QX_POINT stuPoint;
} __NET_IN_MS_POINTTRACK;
typedef struct __NET_OUT_MS_GETCALIBPOINTS {
    uint32_t dwSize;
    int nPointNum;
    __NET_MS_PAIRPOINTS stuPointPairs[256];
} __NET_OUT_MS_GETCALIBPOINTS;
typedef struct __NET_IN_MS_ADDCALIBPOINT {
    uint32_t dwSize;
    int bSlavePointEn;
    __NET_MS_PAIRPOINTS stuPointPair;
} __NET_IN_MS_ADDCALIBPOINT;
typedef struct __NET_OUT_MS_ADDCALIBPOINT {
    uint32_t dwSize;
    QX_POINT stuSlavePoint;
} __NET_OUT_MS_ADDCALIBPOINT;
typedef struct __NET_IN_MS_REMOVECALIBPOINT {
    uint32_t dwSize;
    QX_POINT stuMasterPoint;
} __NET_IN_MS_REMOVECALIBPOINT;
typedef struct tagNET_IN_MSGROUP_OPEN_INFO {
    uint32_t dwSize;
    int nGroup;
    int nSlave;
} tagNET_IN_MSGROUP_OPEN_INFO;
typedef struct tagNET_OUT_MSGROUP_OPEN_INFO {
    uint32_t dwSize;
    uint32_t nToken;
} tagNET_OUT_MSGROUP_OPEN_INFO;
typedef struct tagNET_OUT_MSGROUP_LOCATE_INTO {
    uint32_t dwSize;
    int anPtz[3];
} tagNET_OUT_MSGROUP_LOCATE_INTO;
typedef struct tagNET_IN_MSGROUP_TRACK_INFO {
    uint32_t dwSize;
    uint32_t nToken;
    char szClass[16];
    uint32_t nObjectID;
} tagNET_IN_MSGROUP_TRACK_INFO;
typedef struct tagNET_OUT_MSGROUP_TRACK_INFO {
    uint32_t dwSize;
} tagNET_OUT_MSGROUP_TRACK_INFO;
typedef struct tagNET_IN_MSGROUP_CLOSE_INFO {
    uint32_t dwSize;
    uint32_t nToken;
} tagNET_IN_MSGROUP_CLOSE_INFO;
typedef struct tagNET_OUT_MSGROUP_CLOSE_INFO {
    uint32_t dwSize;
} tagNET_OUT_MSGROUP_CLOSE_INFO;
typedef struct tagNET_OUT_MSGROUP_RECTLOCATE_INFO {
    uint32_t dwSize;
    int anPtz[3];
} tagNET_OUT_MSGROUP_RECTLOCATE_INFO;
typedef struct tagNET_IN_GET_MASTERSLAVEGROUP_CAPS {
    uint32_t dwSize;
} tagNET_IN_GET_MASTERSLAVEGROUP_CAPS;

/* Roles: 0 not recognised, 1 "Commander", 2 "Proposer", 3 "Judge",
 * 4 "HawkEye", 5 "MultiSensor". */
typedef struct tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS {
    uint32_t dwSize;
    int emRole;
} tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS;
typedef struct tagNET_IN_MSGROUP_RECTLOCATE_INFO {
    uint32_t dwSize;
    uint32_t nToken;
    tagNET_RECT stuRect;
    int nDirection;
} tagNET_IN_MSGROUP_RECTLOCATE_INFO;
typedef struct tagNET_IN_MSGROUP_LOCATE_INFO {
    uint32_t dwSize;
    uint32_t nToken;
    QX_POINT stuPoint;
    int anMasterInfo[3];
} tagNET_IN_MSGROUP_LOCATE_INFO;

#endif /* STROVIN_DEVICESDK_MASTERSLAVESDK_H */
