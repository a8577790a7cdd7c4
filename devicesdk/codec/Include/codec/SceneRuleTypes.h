// The rule structures of the object, scene, crowd, face, audio, custody and
// tracking rule types. Each carries its own copy of the common rule fields
// where its layout puts them; sister types share one structure. Like every
// rule structure they embed a whole event handler: keep them off the stack.
#pragma once

#include "codec/AnalyseRuleTypes.h"
#include "devicesdk/AnalyseRulesSdk.h"

constexpr int kMaxRuleDetectTypes = 4;

typedef tagCFG_FIRE_INFO tagCFG_PASTE_INFO;

static_assert(sizeof(tagCFG_MOVE_INFO::bDetectType) ==
                  sizeof(tagCFG_MOVE_INFO::bDetectType[0]) * kMaxRuleDetectTypes,
              "tagCFG_MOVE_INFO::bDetectType holds kMaxRuleDetectTypes");

typedef tagCFG_IVS_HEATMAP_INFO tagCFG_IVS_VEHICLEANALYSE_INFO;

constexpr int kMaxFaceAreas = 8;
constexpr int kMaxHumanFaceTypes = 8;
constexpr int kMaxVideoAbnormalTypes = 32;

static_assert(sizeof(tagCFG_FACERECOGNITION_INFO::byAreas) ==
                  sizeof(tagCFG_FACERECOGNITION_INFO::byAreas[0]) * kMaxFaceAreas,
              "tagCFG_FACERECOGNITION_INFO::byAreas holds kMaxFaceAreas");

static_assert(sizeof(tagCFG_FACEDETECT_INFO::szHumanFacetype) ==
                  sizeof(tagCFG_FACEDETECT_INFO::szHumanFacetype[0][0]) * kMaxHumanFaceTypes * 128,
              "tagCFG_FACEDETECT_INFO::szHumanFacetype holds kMaxHumanFaceTypes x 128");

static_assert(sizeof(tagCFG_VIDEOABNORMALDETECTION_INFO::bDetectType) ==
                  sizeof(tagCFG_VIDEOABNORMALDETECTION_INFO::bDetectType[0]) * kMaxVideoAbnormalTypes,
              "tagCFG_VIDEOABNORMALDETECTION_INFO::bDetectType holds kMaxVideoAbnormalTypes");

constexpr int kMaxTemplateRegions = 32;

static_assert(sizeof(tagCFG_IVS_ONDUTYDETECTION_INFO::stuTemplateRegion) ==
                  sizeof(tagCFG_IVS_ONDUTYDETECTION_INFO::stuTemplateRegion[0][0][0]) * kMaxTemplateRegions * 2 * 2,
              "tagCFG_IVS_ONDUTYDETECTION_INFO::stuTemplateRegion holds kMaxTemplateRegions x 2 x 2");

constexpr int kMaxLeaveTriggerModes = 64;

static_assert(sizeof(tagCFG_IVS_LEAVEDETECTION_INFO::emTriggerMode) ==
                  sizeof(tagCFG_IVS_LEAVEDETECTION_INFO::emTriggerMode[0]) * kMaxLeaveTriggerModes,
              "tagCFG_IVS_LEAVEDETECTION_INFO::emTriggerMode holds kMaxLeaveTriggerModes");

// The device's own structure-size table holds these sizes for the codes.
static_assert(sizeof(tagCFG_FIRE_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_PRESERVATION_INFO) == 341440, "rule record size");
static_assert(sizeof(tagCFG_FIGHT_INFO) == 341448, "rule record size");
static_assert(sizeof(tagCFG_MOVE_INFO) == 341960, "rule record size");
static_assert(sizeof(tagCFG_STAY_INFO) == 341952, "rule record size");
static_assert(sizeof(tagCFG_LEFT_INFO) == 341944, "rule record size");
static_assert(sizeof(tagCFG_RETROGRADEDETECTION_INFO) == 342096, "rule record size");
static_assert(sizeof(tagCFG_ABNORMALRUNDETECTION_INFO) == 341952, "rule record size");
static_assert(sizeof(tagCFG_IVS_HEATMAP_INFO) == 341920, "rule record size");
static_assert(sizeof(tagCFG_STEREO_VISION_INFO) == 342136, "rule record size");
static_assert(sizeof(tagCFG_RIOTER_INFO) == 341468, "rule record size");
static_assert(sizeof(tagCFG_FLOWSTAT_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_NUMBERSTAT_INFO) == 341480, "rule record size");
static_assert(sizeof(tagCFG_DENSITYDETECTION_INFO) == 341440, "rule record size");
static_assert(sizeof(tagCFG_IVS_QUEUEDETECTION_INFO) == 341296, "rule record size");
static_assert(sizeof(tagCFG_FACERECOGNITION_INFO) == 341292, "rule record size");
static_assert(sizeof(tagCFG_FACEDETECT_INFO) == 342960, "rule record size");
static_assert(sizeof(tagCFG_VIDEOABNORMALDETECTION_INFO) == 341608, "rule record size");
static_assert(sizeof(tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO) == 339228, "rule record size");
static_assert(sizeof(tagCFG_PRISONRISEDETECTION_INFO) == 341888, "rule record size");
static_assert(sizeof(tagCFG_IVS_GETOUTBEDDETECTION_INFO) == 341608, "rule record size");
static_assert(sizeof(tagCFG_IVS_PATROLDETECTION_INFO) == 341936, "rule record size");
static_assert(sizeof(tagCFG_IVS_ONDUTYDETECTION_INFO) == 341960, "rule record size");
static_assert(sizeof(tagCFG_IVS_LEAVEDETECTION_INFO) == 342192, "rule record size");
static_assert(sizeof(tagCFG_IVS_STANDUPDETECTION_INFO) == 341632, "rule record size");
static_assert(sizeof(tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_IVS_ZOTRACK_INFO) == 341784, "rule record size");
