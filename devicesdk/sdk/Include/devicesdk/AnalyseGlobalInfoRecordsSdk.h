/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSEGLOBALINFORECORDSSDK_H
#define STROVIN_DEVICESDK_ANALYSEGLOBALINFORECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CalibrateAreaSdk.h"
#include "devicesdk/AdjustLightColorSdk.h"
#include "devicesdk/AnalyseGlobalInfoSdk.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/AnalyseScenesRecordsSdk.h"
#include "devicesdk/CfgShapesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_CALIBRATEAREA_GROUP_INFO {
    unsigned int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stuCalibrateArea[10];
} tagCFG_CALIBRATEAREA_GROUP_INFO;

typedef struct tagCFG_ANALYSEGLOBAL_INFO {
    char szSceneType[128];
    double CameraHeight;
    double CameraDistance;
    /* The traffic family, with the members of a numbered scene's traffic
     * details under the same names. */
    tagCFG_POLYGON stuNearDetectPoint;
    tagCFG_POLYGON stuFarDetectPoint;
    int nNearDistance;
    int nFarDistance;
    char szSubType[128];
    int nLaneNum;
    CFG_LANE_INFO stuLanes[8];
    int nPlateHintNum;  /* shared by the traffic-patrol family */
    char szPlateHints[8][128];
    int nLightGroupNum;
    CFG_LIGHT_GROUP_INFO stLightGroups[8];
    int bHangingWordPlate;
    int bNonStdPolicePlate;
    int bYellowPlateLetter;
    int emReportMode;
    int nPlateMatch;
    int emJudgment;
    int nLeftDivisionPtNum;
    tagCFG_POLYLINE stuLeftDivisionLine[20];
    int nRightDivisionPtNum;
    tagCFG_POLYLINE stuRightDivisionLine[20];
    tagCFG_ADJUST_LIGHT_COLOR stuAdjustLightColor;
    int nParkingSpaceNum;
    CFG_PARKING_SPACE_INFO stuParkingSpaceInfo[6];

    int nStaffCount;
    tagCFG_STAFF stuStaffs[20];
    unsigned int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stuCalibrateArea[10];
    int bFaceRecognition;
    CFG_FACE_SCENE_INFO stuFaceRecognitionScene;
    bool abJitter;
    bool abDejitter;
    int nJitter;
    int bDejitter;
    int abCompatibleMode;
    int nCompatibleMode;
    int nCustomDataLen;
    unsigned char byCustomData[1024];
    double CameraAngle;
    tagCFG_POLYGON stuLandLineStart;
    tagCFG_POLYGON stuLandLineEnd;
    int bFaceDetection;
    CFG_FACE_SCENE_INFO stuFaceDetectionScene;
    tagCFG_TIME stuDayTimeBegin;
    tagCFG_TIME stuDayTimeEnd;
    tagCFG_TIME stuNightTimeBegin;
    tagCFG_TIME stuNightTimeEnd;
    /* The caller's arrays behind the numbered members, with their capacities. */
    unsigned int nTimePeriodNum;
    unsigned int nRetTimePeriodNum;
    tagCFG_TIME_PERIOD_INFO* pstuTimePeriod;
    unsigned int nCalibrateAreaGroupNum;
    unsigned int nRetCalibrateAreaGroupNum;
    tagCFG_CALIBRATEAREA_GROUP_INFO* pstuCalibrateAreaGroup;
    int emSwitchMode;
    int nSceneNum;
    tagCFG_ANALYSEGLOBAL_SCENE stuMultiScene[32];
    int nSceneCount;
    char szSceneTypeList[8][16];
    int emDepthType;
    int nPtzPresetId;
    int nLongitude;
    int nLatitude;
} tagCFG_ANALYSEGLOBAL_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSEGLOBALINFORECORDSSDK_H */
