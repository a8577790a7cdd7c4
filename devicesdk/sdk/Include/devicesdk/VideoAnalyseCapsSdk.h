/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOANALYSECAPSSDK_H
#define STROVIN_DEVICESDK_VIDEOANALYSECAPSSDK_H

#include "devicesdk/SdkBase.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct CFG_SUPPORT_COMP_INFO {
    int nSupportCompositeNum;
    char szSupportComposites[8][16];
} CFG_SUPPORT_COMP_INFO;

typedef struct CFG_SUPPORT_CALIBRATE_INFO {
    int emType;  /* EM_CALIBRATE_TYPE */
    uint8_t byHorizontalStaffSecond;
    uint8_t byHorizontalStaffFirst;
    uint8_t byVerticalStaffSecond;
    uint8_t byVerticalStaffFirst;
} CFG_SUPPORT_CALIBRATE_INFO;

typedef struct SCENE_SUPPORT_RULE {
    uint32_t dwSupportedRule;
    int nSupportedObjectTypeNum;
    char szObjectTypeName[16][128];
    int nSupportedActionsNum;
    char szSupportedActions[16][128];
    int nSupportedDetectTypeNum;
    char szSupportedDetectTypes[16][128];
    int nSupportFaceTypeNum;
    char szSupportFaceTypes[8][128];
    int bTriggerPosition;
    int bTriggerTrack;
} SCENE_SUPPORT_RULE;

typedef struct SCENE_SUPPORT_RULE_EX {
    uint32_t dwSupportedRule;
    int nSupportedObjectTypeNum;
    int emObjectType[16];
    int nSupportedActionsNum;
    int emSupportedAction[16];
    int nSupportedDetectTypeNum;
    int emSupportedDetectType[16];
    int nSupportFaceTypeNum;
    int emSupportFaceType[8];
    int bTriggerPosition;
    int bTriggerTrack;
} SCENE_SUPPORT_RULE_EX;

/* The plain and the Ex records differ only in their rule type. */
#define CFG_SUPPORT_SCENE_FIELDS(Rule)         \
    char szSceneName[260];                     \
    int nSupportedObjectTypeNum;               \
    char szObjectTypeName[16][128];            \
    int nSupportRules;                         \
    Rule stSpportRules[128];                   \
    bool bSupportedDisturbance;                \
    bool bSupportedAntiDisturbance;            \
    bool bSupportedBacklight;                  \
    bool bSupportedShadow;                     \
    bool bSupportedAccuracy;                   \
    bool bSupportedMovingStep;                 \
    bool bSupportedScalingFactor;              \
    bool bSupportedThresholdY;                 \
    bool bSupportedThresholdUV;                \
    bool bSupportedThresholdEdge;              \
    bool bSupportedDetectBalance;              \
    bool bSupportedAlgorithmIndex;             \
    bool bSupportedHighlight;                  \
    bool bSupportedSnapshot;                   \
    bool bSupportedDetectRegion;               \
    bool bSupportedExcludeRegion;              \
    bool bSupportedContourAssistantTrack;      \
    bool bSupportedCameraAspect;               \
    bool bSupportedJitter;                     \
    bool bSupportedDejitter;                   \
    uint32_t nMaxCalibrateAreaNum;             \
    int nCalibrateAreaNum;                     \
    CFG_SUPPORT_CALIBRATE_INFO stCalibrateAreaInfo[4]; \
    bool bPixel;                               \
    bool bMetric;                              \
    bool bCalibratedPixel;                     \
    char szSubType[32][64];                    \
    int nSubTypeNum;                           \
    int nMaxRules;                             \
    int bSupportedSetModule;

typedef struct CFG_SUPPORT_SCENE_INFO {
    CFG_SUPPORT_SCENE_FIELDS(SCENE_SUPPORT_RULE)
} CFG_SUPPORT_SCENE_INFO;
typedef struct CFG_SUPPORT_SCENE_EX_INFO {
    CFG_SUPPORT_SCENE_FIELDS(SCENE_SUPPORT_RULE_EX)
} CFG_SUPPORT_SCENE_EX_INFO;
#undef CFG_SUPPORT_SCENE_FIELDS

#define CFG_VIDEOANALYSE_CAPS_FIELDS(Scene) \
    int nSupportedSceneNum;                 \
    char szSceneName[32][128];              \
    int nMaxMoudles;                        \
    int nSupportedObjectTypeNum;            \
    char szObjectTypeName[16][128];         \
    int nMaxRules;                          \
    int nSupportedRulesNum;                 \
    uint32_t dwRulesType[128];              \
    int nMaxStaffs;                         \
    int nMaxPointOfLine;                    \
    int nMaxPointOfRegion;                  \
    int nMaxInternalOptions;                \
    bool bComplexSizeFilter;                \
    bool bSpecifiedObjectFilter;            \
    int nMaxExcludeRegionNum;               \
    int nMaxExcludeRegionSecond;            \
    int nMaxExcludeRegionFirst;             \
    int nMaxSpecialDetectRegions;           \
    int nSupportedTimeSectionNum;           \
    int nSpecialDetectPropertyNum;          \
    int nSupportedSpecialDetectPropertys[4]; \
    uint32_t nSupportedVideoChannelType;    \
    bool bSupportMultiSceneSwitch;          \
    int nSupportScenes;                     \
    Scene stScene[32];                      \
    int nSupportCompositeNum;               \
    CFG_SUPPORT_COMP_INFO stSupportComposites[4]; \
    uint8_t byFilterMask;                   \
    int emDisCameraAngle;

typedef struct CFG_VIDEOANALYSE_CAPS_INFO {
    CFG_VIDEOANALYSE_CAPS_FIELDS(CFG_SUPPORT_SCENE_INFO)
} CFG_VIDEOANALYSE_CAPS_INFO;
typedef struct CFG_VIDEOANALYSE_CAPS_EX_INFO {
    CFG_VIDEOANALYSE_CAPS_FIELDS(CFG_SUPPORT_SCENE_EX_INFO)
} CFG_VIDEOANALYSE_CAPS_EX_INFO;
#undef CFG_VIDEOANALYSE_CAPS_FIELDS

#endif /* STROVIN_DEVICESDK_VIDEOANALYSECAPSSDK_H */
