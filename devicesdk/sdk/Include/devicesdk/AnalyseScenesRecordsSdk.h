/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSESCENESRECORDSSDK_H
#define STROVIN_DEVICESDK_ANALYSESCENESRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AdjustLightColorSdk.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/AnalyseScenesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct CFG_LANE_INFO {
    int nLaneId;
    int nDirection;
    tagCFG_POLYLINE stuLeftLine[20];
    int nLeftLineNum;
    tagCFG_POLYLINE stuRightLine[20];
    int nRightLineNum;
    int nLeftLineType;   /* EM_LANE_LINE_TYPE */
    int nRightLineType;  /* EM_LANE_LINE_TYPE */
    int bDirectionStr;
    int nDirectionNum;
    char szDirection[8][128];
    int nStopLineNum;
    tagCFG_POLYLINE stuStopLine[20];
    int nTrafficLightNumber;
    bool abDetectLine;
    bool abPreLine;
    bool abPostLine;
    int nDetectLine;
    tagCFG_POLYLINE stuDetectLine[20];
    int nPreLine;
    tagCFG_POLYLINE stuPreLine[20];
    int nPostLine;
    tagCFG_POLYLINE stuPostLine[20];
    int emDriveDirection;  /* EM_DRIVING_DIRECTION */
    char szDriveDirectionFirst[16];
    char szDriveDirectionSecond[16];
    int emRank;  /* EM_ROAD_RANK */
} CFG_LANE_INFO;

typedef struct CFG_LIGHT_GROUP_INFO {
    int nLightGroupNo;
    tagCFG_RECT stuLightLocation;
    int emLightDirection;  /* EM_LIGHT_GROUP_DIRECTION */
    int bExternalDetection;
    int bSwingDetection;
    int nLightNum;
    CFG_LIGHT_ATTRIBUTE_INFO stuLightAtrributes[8];
} CFG_LIGHT_GROUP_INFO;

typedef struct CFG_SHIELD_AREA_INFO {
    int nPointNum;
    tagCFG_POLYGON stuPoints[20];
} CFG_SHIELD_AREA_INFO;

typedef struct CFG_PARKING_SPACE_INFO {
    int nNumber;
    int nAreaPointNum;
    tagCFG_POLYGON stuArea[20];
    int nShieldAreaNum;
    CFG_SHIELD_AREA_INFO stuShieldArea[16];
} CFG_PARKING_SPACE_INFO;

typedef struct CFG_FACE_SCENE_INFO {
    double dbCameraHeight;
    double dbCameraDistance;
    int nMainDirection;
    tagCFG_POLYLINE stuMainDirection[20];
    int8_t bFaceAngleDown;
    int8_t bFaceAngleUp;
    int8_t bFaceAngleLeft;
    int8_t bFaceAngleRight;
    int emDetectType;  /* EM_FACE_DETECT_TYPE */
} CFG_FACE_SCENE_INFO;

typedef struct CFG_NORMAL_SCENE_INFO {
    float fCameraHeight;
    float fCameraAngle;
    float fCameraDistance;
    tagCFG_POLYGON stuLandLineStart;
    tagCFG_POLYGON stuLandLineEnd;
} CFG_NORMAL_SCENE_INFO;

typedef struct tagCFG_TRAFFIC_SCENE_INFO {
    int abCompatibleMode;
    int nCompatibleMode;  /* EM_TRAFFIC_RULE_MODE */
    float fCameraHeight;
    float fCameraDistance;
    char szSubType[128];
    tagCFG_POLYGON stuNearDetectPoint;
    tagCFG_POLYGON stuFarDetectPoint;
    int nNearDistance;
    int nFarDistance;
    int nPlateHintNum;
    char szPlateHints[8][128];
    int nLaneNum;
    CFG_LANE_INFO stuLanes[8];
    int nLightGroupNum;
    CFG_LIGHT_GROUP_INFO stLightGroups[8];
    int bHangingWordPlate;
    int bNonStdPolicePlate;
    int bYellowPlateLetter;
    int emReportMode;  /* VideoAnalyse::s_strReportMode */
    int nPlateMatch;
    int emJudgment;  /* VideoAnalyse::s_strJudgment */
    int nLeftDivisionPtNum;
    tagCFG_POLYLINE stuLeftDivisionLine[20];
    int nRightDivisionPtNum;
    tagCFG_POLYLINE stuRightDivisionLine[20];
    tagCFG_ADJUST_LIGHT_COLOR stuAdjustLightColor;
    int nParkingSpaceNum;
    CFG_PARKING_SPACE_INFO stuParkingSpaceInfo[6];
} tagCFG_TRAFFIC_SCENE_INFO;

typedef struct tagCFG_INTELLI_UNIFORM_SCENE {
    char szSceneType[128];
    int nPlateHintsNum;
    char szPlateHints[8][128];
    int nLaneNum;
    CFG_LANE_INFO stuLanes[8];
} tagCFG_INTELLI_UNIFORM_SCENE;

typedef struct tagCFG_ANALYSEGLOBAL_SCENE {
    char szSceneType[128];
    /* One family's details, chosen by the scene type. */
    union {
        CFG_FACE_SCENE_INFO stuFaceDetectionScene;
        CFG_TRAFFIC_PATROL_INFO stuTrafficPatrolScene;
        CFG_NORMAL_SCENE_INFO stuNormalScene;
        tagCFG_TRAFFIC_SCENE_INFO stuTrafficScene;
    };
    int emDepthType;  /* EM_SCENE_DEPTH */
    int nPtzPresetId;
    int nSceneListCount;
    char szSceneTypeList[8][16];
    tagCFG_INTELLI_UNIFORM_SCENE stuUniformScene;
} tagCFG_ANALYSEGLOBAL_SCENE;

#endif /* STROVIN_DEVICESDK_ANALYSESCENESRECORDSSDK_H */
