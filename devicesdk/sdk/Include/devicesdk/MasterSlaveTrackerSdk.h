/* Records of the configurations "masterSlaveTracker.factory.getCollect",
 * "capsManager.get&MasterSlaveTracker", "CalibrateMatrix", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_MASTERSLAVETRACKERSDK_H
#define STROVIN_DEVICESDK_MASTERSLAVETRACKERSDK_H

#include "devicesdk/SdkBase.h"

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

#endif /* STROVIN_DEVICESDK_MASTERSLAVETRACKERSDK_H */
