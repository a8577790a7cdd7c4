// The scene records of the analysis global configuration: one numbered scene
// ("Scene%d") with the details of its family (face, traffic patrol, normal,
// traffic) and the uniform scene of its type list, and the lanes, light
// groups and parking spaces that traffic details hold.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "rpc/AdjustLightColor.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AnalyseConfigSdk.h"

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
