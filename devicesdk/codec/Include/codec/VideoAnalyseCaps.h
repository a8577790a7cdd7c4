// What a device's video analysis can do ("devVideoAnalyse.getCaps" and
// "devVideoAnalyse.getCapsEx"): scenes, the rules of each with their object,
// action, detect and face types, limits, calibration types and switches. The
// plain reply keeps a rule's type lists as texts; the Ex reply as positions
// in fixed tables, which makes it far smaller. Parse only.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/SpecialDetectProperty.h"
#include "devicesdk/AnalyseConfigSdk.h"

enum EM_CAMERA_ANGLE_DISPLAY { EM_CAMERA_ANGLE_DISPLAY_UNKNOWN, EM_CAMERA_ANGLE_DISPLAY_NUM, EM_CAMERA_ANGLE_DISPLAY_MODE };
enum EM_CALIBRATE_TYPE { EM_CALIBRATE_UNKNOWN, EM_CALIBRATE_GROUD, EM_CALIBRATE_HORIZONTAL, EM_CALIBRATE_VERTICAL, EM_CALIBRATE_ANY };
// Flags of the video channel types a device analyses.
enum { EM_VIDEO_CHANNEL_DIGITAL = 1, EM_VIDEO_CHANNEL_ANALOG = 2, EM_VIDEO_CHANNEL_BOTH = 4 };

// Position tables of the Ex reply (0 the empty text, or a text not known).
extern const char* const g_arVideoAnalyseObjectType[14];
extern const char* const g_arVideoAnalyseActionType[5];
extern const char* const g_arVideoAnalyseDetectType[17];
extern const char* const g_arVideoAnalyseHumanFaceType[7];

// The entries of CLIENT_ParseData: 0 for a null text or output, a buffer
// smaller than the structure, text that is no JSON or a false "result" (the
// whole buffer then zeroed). A "result" that is true but not the text "true"
// delivers the structure and answers 0, as devices have always seen it.
int VideoAnalyse_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyse_Caps_ParseEx(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int ParseVideoAnalyseCaps(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int ParseVideoAnalyseCapsEx(const char* json, void* out, unsigned int outSize, unsigned int* retLen);

// Fields 2 to 9 of one rule record; 0 in every case.
template <class Rule>
int ParseVideoAnalyseRule(const DuzADE::Json::Value& rule, Rule& out);
template <>
int ParseVideoAnalyseRule<SCENE_SUPPORT_RULE>(const DuzADE::Json::Value& rule, SCENE_SUPPORT_RULE& out);
template <>
int ParseVideoAnalyseRule<SCENE_SUPPORT_RULE_EX>(const DuzADE::Json::Value& rule, SCENE_SUPPORT_RULE_EX& out);

// Up to 16 texts; 1 when at least one was stored.
int ParseObjectType(const DuzADE::Json::Value& array, char (*texts)[128], int& count);
int ParseActionsType(const DuzADE::Json::Value& array, char (*texts)[128], int& count);
