// The members every analysis rule carries, and the scene classes a rule's
// record header names by index.
#include <cstring>

#include "Platform/StringFunctions.h"
#include "RuleCommon.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonSchedule.h"

const char* const g_szSceneClassType[kSceneClassCount] = {
    "",           "Normal",      "Traffic",    "TrafficPatrol",  "FaceDetection",    "ATM",
    "Indoor",     "FaceRecognition", "Prison", "NumberStat",     "HeatMap",          "VideoDiagnosis",
    "VehicleAnalyse", "CourseRecord", "Vehicle", "StandUpDetection", "Gate",         "SDFaceDetect",
    "HeatMapPlan", "NumberStatPlan", "ATMFD",  "Highway",        "City",             "ZoTrack",
    "SCR",        "StereoVision"};

int SceneClassIndex(const char* text)
{
    if (!text) return 0;
    for (int i = 1; i < kSceneClassCount; ++i)
        if (strcmp(text, g_szSceneClassType[i]) == 0) return i;
    return 0;
}

int ParseAnalyseRuleGeneral(const DuzADE::Json::Value& rule, tagCFG_RULE_GENERAL_INFO& general)
{
    memset(&general, 0, sizeof general);
    GetJsonString(CheckedJson::Member(rule, "Name"), general.szRuleName, sizeof general.szRuleName, true);
    general.bRuleEnable = jsonread::truthy(CheckedJson::Member(rule, "Enable"));
    general.nPtzPresetId = CheckedJson::IntOr(CheckedJson::Member(rule, "PtzPresetId"));
    general.bTrackEnable = jsonread::truthy(CheckedJson::Member(rule, "TrackEnable"));
    const DuzADE::Json::Value& handler = CheckedJson::Member(rule, "EventHandler");
    ParseF6StrtoEventHandle(handler, &general.stuEventHandler);
    const DuzADE::Json::Value& objectTypes = CheckedJson::Member(rule, "ObjectTypes");
    const int types = objectTypes.isArray() ? std::min<int>(static_cast<int>(objectTypes.size()), kMaxObjectTypes) : 0;
    for (int i = 0; i < types; ++i)
        GetJsonString(objectTypes.subscript(i), general.szObjectTypes[i], sizeof general.szObjectTypes[i], true);
    general.nObjectTypeNum = types;
    GetJsonTimeSchedule<tagCFG_TIME_SECTION>(CheckedJson::Member(handler, "TimeSection"), &general.stuTimeSection[0][0],
                                             kRuleDays, kRuleSectionsPerDay, nullptr);
    return 1;
}

namespace rulecommon {

std::string ruleTypeText(unsigned int code)
{
    char name[128] = {0};
    // The flag writes code 270 under its older name, "TrafficYellowInRoute".
    CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(code, name, sizeof name, 1);
    name[sizeof name - 1] = 0;
    return name;
}

const char* sceneClassText(int index)
{
    return index >= 1 && index < kSceneClassCount ? g_szSceneClassType[index] : "";
}

} // namespace rulecommon
