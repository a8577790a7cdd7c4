// The scene records of the analysis global configuration: one numbered scene
// ("Scene%d") with the details of its family (face, traffic patrol, normal,
// traffic) and the uniform scene of its type list, and the lanes, light
// groups and parking spaces that traffic details hold.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgStructures.h"
#include "rpc/AdjustLightColor.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AnalyseScenesSdk.h"

// Depth: "", "Normal", "Far", "Middle", "Near".
enum EM_SCENE_DEPTH { EM_DEPTH_UNKNOWN, EM_DEPTH_NORMAL, EM_DEPTH_FAR, EM_DEPTH_MIDDLE, EM_DEPTH_NEAR };
// 1 "NewTrafficRule", 0 "OldTrafficRule", -1 any other text.
enum EM_TRAFFIC_RULE_MODE { EM_TRAFFIC_RULE_UNKNOWN = -1, EM_TRAFFIC_RULE_OLD = 0, EM_TRAFFIC_RULE_NEW = 1 };
enum EM_DRIVING_DIRECTION { EM_DRIVING_DIR_APPROACH, EM_DRIVING_DIR_LEAVE };
enum EM_LANE_LINE_TYPE { EM_LANE_LINE_UNKNOWN, EM_LANE_LINE_WHITE_SOLID, EM_LANE_LINE_WHITE_DOTTED, EM_LANE_LINE_YELLOW };
enum EM_ROAD_RANK { EM_ROAD_RANK_UNKNOWN, EM_ROAD_RANK_RAPID, EM_ROAD_RANK_TRUNK, EM_ROAD_RANK_SUBTRUNK, EM_ROAD_RANK_BRANCH };
enum EM_LIGHT_GROUP_DIRECTION { EM_LIGHT_GROUP_DIR_UNKNOWN, EM_LIGHT_GROUP_DIR_HORIZONTAL, EM_LIGHT_GROUP_DIR_VERTICAL };
enum EM_FACE_DETECT_TYPE { EM_FACE_DETECT_UNKNOWN, EM_FACE_DETECT_SMALL, EM_FACE_DETECT_LARGE, EM_FACE_DETECT_BOTH };

constexpr int kScenePointMax = 20;
constexpr int kSceneTextMax = 8;  // plate hints, lanes, light groups, attributes, direction texts, type list

struct CFG_LANE_INFO {
    int nLaneId;
    int nDirection;
    tagCFG_POLYLINE stuLeftLine[20];
    int nLeftLineNum;
    tagCFG_POLYLINE stuRightLine[20];
    int nRightLineNum;
    int nLeftLineType;   // EM_LANE_LINE_TYPE
    int nRightLineType;  // EM_LANE_LINE_TYPE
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
    int emDriveDirection;  // EM_DRIVING_DIRECTION
    char szDriveDirectionFirst[16];
    char szDriveDirectionSecond[16];
    int emRank;  // EM_ROAD_RANK
};

struct CFG_LIGHT_GROUP_INFO {
    int nLightGroupNo;
    tagCFG_RECT stuLightLocation;
    int emLightDirection;  // EM_LIGHT_GROUP_DIRECTION
    int bExternalDetection;
    int bSwingDetection;
    int nLightNum;
    CFG_LIGHT_ATTRIBUTE_INFO stuLightAtrributes[8];
};

struct CFG_SHIELD_AREA_INFO {
    int nPointNum;
    tagCFG_POLYGON stuPoints[20];
};

struct CFG_PARKING_SPACE_INFO {
    int nNumber;
    int nAreaPointNum;
    tagCFG_POLYGON stuArea[20];
    int nShieldAreaNum;
    CFG_SHIELD_AREA_INFO stuShieldArea[16];
};

struct CFG_FACE_SCENE_INFO {
    double dbCameraHeight;
    double dbCameraDistance;
    int nMainDirection;
    tagCFG_POLYLINE stuMainDirection[20];
    int8_t bFaceAngleDown;
    int8_t bFaceAngleUp;
    int8_t bFaceAngleLeft;
    int8_t bFaceAngleRight;
    int emDetectType;  // EM_FACE_DETECT_TYPE
};

struct CFG_NORMAL_SCENE_INFO {
    float fCameraHeight;
    float fCameraAngle;
    float fCameraDistance;
    tagCFG_POLYGON stuLandLineStart;
    tagCFG_POLYGON stuLandLineEnd;
};

struct tagCFG_TRAFFIC_SCENE_INFO {
    int abCompatibleMode;
    int nCompatibleMode;  // EM_TRAFFIC_RULE_MODE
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
    int emReportMode;  // VideoAnalyse::s_strReportMode
    int nPlateMatch;
    int emJudgment;  // VideoAnalyse::s_strJudgment
    int nLeftDivisionPtNum;
    tagCFG_POLYLINE stuLeftDivisionLine[20];
    int nRightDivisionPtNum;
    tagCFG_POLYLINE stuRightDivisionLine[20];
    tagCFG_ADJUST_LIGHT_COLOR stuAdjustLightColor;
    int nParkingSpaceNum;
    CFG_PARKING_SPACE_INFO stuParkingSpaceInfo[6];
};

struct tagCFG_INTELLI_UNIFORM_SCENE {
    char szSceneType[128];
    int nPlateHintsNum;
    char szPlateHints[8][128];
    int nLaneNum;
    CFG_LANE_INFO stuLanes[8];
};

struct tagCFG_ANALYSEGLOBAL_SCENE {
    char szSceneType[128];
    // One family's details, chosen by the scene type.
    union {
        CFG_FACE_SCENE_INFO stuFaceDetectionScene;
        CFG_TRAFFIC_PATROL_INFO stuTrafficPatrolScene;
        CFG_NORMAL_SCENE_INFO stuNormalScene;
        tagCFG_TRAFFIC_SCENE_INFO stuTrafficScene;
    };
    int emDepthType;  // EM_SCENE_DEPTH
    int nPtzPresetId;
    int nSceneListCount;
    char szSceneTypeList[8][16];
    tagCFG_INTELLI_UNIFORM_SCENE stuUniformScene;
};

// One numbered scene object; true in every case. The record is not cleared:
// members not given keep the caller's values.
bool VideoAnalyse_Global_Scene_Parse(const DuzADE::Json::Value& scene, tagCFG_ANALYSEGLOBAL_SCENE& info);
// Writes one numbered scene object; the answer (0) carries nothing.
int VideoAnalyse_Global_Scene_Packet(DuzADE::Json::Value& scene, const tagCFG_ANALYSEGLOBAL_SCENE& info);

// The details of one family, chosen by the scene type.
void VideoAnalyse_Single_Scene_Parse(const DuzADE::Json::Value& detail, std::string type,
                                     tagCFG_ANALYSEGLOBAL_SCENE& info);
void VideoAnalyse_Signal_Scene_Packet(const char* type, DuzADE::Json::Value& detail,
                                      const tagCFG_ANALYSEGLOBAL_SCENE& info);

void VideoAnalyse_UniformScene_Parse(const DuzADE::Json::Value& detail, tagCFG_INTELLI_UNIFORM_SCENE& scene);
void VideoAnalyse_UniformScene_Packet(DuzADE::Json::Value& detail, const tagCFG_INTELLI_UNIFORM_SCENE& scene);

bool deserialize(const DuzADE::Json::Value& detail, tagCFG_TRAFFIC_SCENE_INFO& info);
bool serialize(const tagCFG_TRAFFIC_SCENE_INFO& info, DuzADE::Json::Value& detail);
