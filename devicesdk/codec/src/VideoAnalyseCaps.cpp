#include "codec/VideoAnalyseCaps.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Platform/StringFunctions.h"
#include "Platform/log_interface.h"
#include "Utils/NameTables.h"
#include "Utils/PasswordUtils.h"
#include "rpc/JsonRead.h"
#include "ReplyFields.h"
#include "WordTables.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using namespace replyfields;

const char* const g_arVideoAnalyseObjectType[14] = {"",          "Unknown",      "Human",      "Vehicle", "Fire",
                                                    "Smoke",     "Plate",        "HumanFace",  "Container",
                                                    "Animal",    "TrafficLight", "PastePaper", "HumanHead", "Entity"};
const char* const g_arVideoAnalyseActionType[5] = {"", "Appear", "Disappear", "Inside", "Cross"};
const char* const g_arVideoAnalyseDetectType[17] = {"",      "Loss",      "Cover",       "Frozen", "Light",   "Dark",
                                                    "SceneChange", "Striation", "Noise", "Unbalance", "Blur",
                                                    "Contrast",    "Motion",    "Filckering", "Color", "UnFocus",
                                                    "OverExposure"};
const char* const g_arVideoAnalyseHumanFaceType[7] = {"",          "Normal",       "HideEye",     "HideNose",
                                                      "HideMouth", "AdjacentFace", "AbnormalFace"};

namespace {

int upTo(const Value& array, int bound)
{
    return array.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(array.size(), bound)) : 0;
}

using replyfields::storeText;
template <size_t N>
void storeText(const Value& value, char (&slot)[N])
{
    storeText(CheckedJson::StringOrBoolText(value), slot, N);
}

// Present elements below the count go to their own slots; every position
// below the count is counted.
template <size_t N>
void readTexts(const Value& array, int bound, char (*slots)[N], int& count)
{
    if (!given(array)) return;
    count = upTo(array, bound);
    for (int i = 0; i < count; ++i)
        if (given(array.subscript(i))) storeText(array.subscript(i), slots[i]);
}

template <size_t N>
void readPositions(const Value& array, int bound, const char* const (&table)[N], int* positions, int& count)
{
    if (!given(array)) return;
    count = upTo(array, bound);
    for (int i = 0; i < count; ++i) positions[i] = wordtables::wordToValue(table, CheckedJson::StringOrBoolText(array.subscript(i)));
}

// Names as the JSON library enumerates them: ascending byte order.
uint32_t ruleCode(const std::string& name)
{
    char code[260] = {};
    storeText(name, code, sizeof code);
    return AlarmTypeToInt(code);
}

void readBools(const Value& object, std::initializer_list<std::pair<const char*, bool*>> members)
{
    for (const auto& member : members)
        if (given(object[member.first])) *member.second = jsonread::truthy(object[member.first]);
}

template <class Scene>
void readCalibrateTypes(const Value& params, Scene& scene)
{
    const char* const types[] = {"Groud", "Horizontal", "Vertical", "Any"};
    for (int type = 0; type < 4; ++type) {
        const Value& entry = params[types[type]];
        if (!given(entry)) continue;
        CFG_SUPPORT_CALIBRATE_INFO& info = scene.stCalibrateAreaInfo[scene.nCalibrateAreaNum++];
        info.emType = type + 1;
        const auto staffs = [](const Value& pair, uint8_t& second, uint8_t& first) {
            if (!given(pair) || !pair.isArray() || pair.size() < 2) return;
            second = static_cast<uint8_t>(CheckedJson::IntOr(pair.subscript(1)));
            first = static_cast<uint8_t>(CheckedJson::IntOr(pair.subscript(0)));
        };
        staffs(entry["HorizontalStaffs"], info.byHorizontalStaffSecond, info.byHorizontalStaffFirst);
        staffs(entry["VerticalStaffs"], info.byVerticalStaffSecond, info.byVerticalStaffFirst);
    }
    if (given(params["MaxCelibateAreas"])) scene.nMaxCalibrateAreaNum = CheckedJson::UIntOr(params["MaxCelibateAreas"]);
}

template <class Scene>
void readScene(const Value& object, const Value& subTypes, Scene& scene)
{
    if (given(object["SupportedObjectTypes"]))
        ParseObjectType(object["SupportedObjectTypes"], scene.szObjectTypeName, scene.nSupportedObjectTypeNum);
    const Value& rules = object["SupportedRules"];
    if (given(rules) && rules.isObject()) {
        const std::vector<std::string> names = rules.getMemberNames();
        scene.nSupportRules = static_cast<int>(std::min<size_t>(names.size(), 128));
        for (int i = 0; i < scene.nSupportRules; ++i) {
            const Value& rule = rules[names[i]];
            auto& out = scene.stSpportRules[i];
            out.dwSupportedRule = ruleCode(names[i]);
            ParseVideoAnalyseRule(rule, out);
            if (given(rule["TriggerPosition"])) out.bTriggerPosition = jsonread::truthy(rule["TriggerPosition"]);
            if (given(rule["TriggerTrack"])) out.bTriggerTrack = jsonread::truthy(rule["TriggerTrack"]);
        }
    }
    readCalibrateTypes(object["SupportedCalibrateParams"], scene);
    const Value& module = object["SupportedModuleParams"];
    readBools(module, {{"Disturbance", &scene.bSupportedDisturbance},
                       {"AntiDisturbance", &scene.bSupportedAntiDisturbance},
                       {"Backlight", &scene.bSupportedBacklight},
                       {"Shadow", &scene.bSupportedShadow},
                       {"Accuracy", &scene.bSupportedAccuracy},
                       {"MovingStep", &scene.bSupportedMovingStep},
                       {"ScalingFactor", &scene.bSupportedScalingFactor},
                       {"ThresholdY", &scene.bSupportedThresholdY},
                       {"ThresholdUV", &scene.bSupportedThresholdUV},
                       {"ThresholdEdge", &scene.bSupportedThresholdEdge},
                       {"DetectBalance", &scene.bSupportedDetectBalance},
                       {"AlgorithmIndex", &scene.bSupportedAlgorithmIndex},
                       {"Highlight", &scene.bSupportedHighlight},
                       {"Snapshot", &scene.bSupportedSnapshot},
                       {"DetectRegion", &scene.bSupportedDetectRegion},
                       {"ExcludeRegion", &scene.bSupportedExcludeRegion},
                       {"ContourAssistantTrack", &scene.bSupportedContourAssistantTrack}});
    readBools(object["SupportedSceneParams"], {{"CameraAspect", &scene.bSupportedCameraAspect},
                                               {"Jitter", &scene.bSupportedJitter},
                                               {"Dejitter", &scene.bSupportedDejitter}});
    readBools(module["SizeFilter"]["MeasureMode"],
              {{"Pixel", &scene.bPixel}, {"Metric", &scene.bMetric}, {"CalibratedPixel", &scene.bCalibratedPixel}});
    if (given(object["MaxRules"])) scene.nMaxRules = CheckedJson::IntOr(object["MaxRules"]);
    scene.bSupportedSetModule = 0;
    if (given(object["SupportedSetModule"])) scene.bSupportedSetModule = jsonread::truthy(object["SupportedSetModule"]);
    const Value& sub = subTypes[scene.szSceneName];
    if (given(subTypes) && sub.isArray()) {
        scene.nSubTypeNum = upTo(sub, 32);
        for (int i = 0; i < scene.nSubTypeNum; ++i) parseJsonNodeToStr(sub.subscript(i), scene.szSubType[i], 64);
    }
}

template <class Caps>
void readCaps(const Value& caps, Caps& out)
{
    readTexts(caps["SupportedScene"], 32, out.szSceneName, out.nSupportedSceneNum);
    const Value& comps = caps["SupportedComp"];
    if (given(comps)) {
        out.nSupportCompositeNum = upTo(comps, 4);
        for (int i = 0; i < out.nSupportCompositeNum; ++i) {
            CFG_SUPPORT_COMP_INFO& comp = out.stSupportComposites[i];
            if (given(comps.subscript(i)))
                readTexts(comps.subscript(i), 8, comp.szSupportComposites, comp.nSupportCompositeNum);
        }
    }
    readTexts(caps["SupportedObjectType"], 16, out.szObjectTypeName, out.nSupportedObjectTypeNum);
    const Value& rules = caps["SupportedRules"];
    if (given(rules)) {
        out.nSupportedRulesNum = upTo(rules, 128);
        for (int i = 0; i < out.nSupportedRulesNum; ++i)
            if (given(rules.subscript(i))) out.dwRulesType[i] = ruleCode(CheckedJson::StringOrBoolText(rules.subscript(i)));
    }
    const auto readInt = [&caps](const char* name, int& field) {
        if (given(caps[name])) field = CheckedJson::IntOr(caps[name]);
    };
    readInt("MaxModules", out.nMaxMoudles);
    readInt("MaxRules", out.nMaxRules);
    readInt("MaxStaffs", out.nMaxStaffs);
    readInt("MaxPointOfLine", out.nMaxPointOfLine);
    readInt("MaxPointOfRegion", out.nMaxPointOfRegion);
    readInt("MaxInternalOptions", out.nMaxInternalOptions);
    readInt("MaxSpecialDetectRegions", out.nMaxSpecialDetectRegions);
    readBools(caps, {{"ComplexSizeFilter", &out.bComplexSizeFilter},
                     {"SpecifiedObjectFilter", &out.bSpecifiedObjectFilter},
                     {"SupportMultiSceneSwitch", &out.bSupportMultiSceneSwitch}});
    if (given(caps["FilterMask"])) out.byFilterMask = static_cast<uint8_t>(CheckedJson::IntOr(caps["FilterMask"]));
    const Value& excluded = caps["MaxExcludeRegions"];
    readInt("MaxExcludeRegions", out.nMaxExcludeRegionNum);
    if (excluded.isArray() && excluded.size() >= 2) {
        out.nMaxExcludeRegionFirst = CheckedJson::IntOr(excluded.subscript(0));
        out.nMaxExcludeRegionSecond = CheckedJson::IntOr(excluded.subscript(1));
    }
    out.nSupportedTimeSectionNum = 6;
    readInt("SupportedTimeSectionNum", out.nSupportedTimeSectionNum);
    const Value& properties = caps["SupportedSpecialDetectRegionProperty"];
    if (given(properties))
        ParseSpecialDetectPropertys(properties, upTo(properties, 4), out.nSupportedSpecialDetectPropertys,
                                    &out.nSpecialDetectPropertyNum);
    const Value& channels = caps["SupportedVideoChannelType"];
    const char* const channelTypes[] = {"Digital", "Anolog", "Both"};
    for (Value::ArrayIndex i = 0; channels.isArray() && i < channels.size(); ++i) {
        const std::string text = CheckedJson::StringOrBoolText(channels[i]);
        for (int bit = 0; bit < 3; ++bit)
            if (_stricmp(text.c_str(), channelTypes[bit]) == 0) out.nSupportedVideoChannelType |= 1u << bit;
    }
    if (given(caps["DisplayCameraAngle"])) {
        const char* const displays[] = {"", "Num", "Mode"};
        out.emDisCameraAngle = wordtables::wordToValue(displays, CheckedJson::StringOrBoolText(caps["DisplayCameraAngle"]));
        if (out.emDisCameraAngle == EM_CAMERA_ANGLE_DISPLAY_UNKNOWN) {
            SetBasicInfo("VideoAnalyseConfig", __LINE__, LOG_LEVEL_INFO);
            SDKLogTraceOut(0, "This display type of the camera angle is unknoen.");
        }
    }
    const Value& scenes = caps["SupportedScenes"];
    if (given(scenes) && scenes.isObject()) {
        const std::vector<std::string> names = scenes.getMemberNames();
        out.nSupportScenes = static_cast<int>(std::min<size_t>(names.size(), 32));
        for (int i = 0; i < out.nSupportScenes; ++i) {
            auto& scene = out.stScene[i];
            storeText(names[i], scene.szSceneName, sizeof scene.szSceneName);
            readScene(scenes[scene.szSceneName], caps["SupportedSceneSubType"], scene);
        }
    }
}

template <class Caps>
int parseCaps(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // The plain record is tens of MiB: one heap block, never the stack.
    std::unique_ptr<Caps> work(new (std::nothrow) Caps());
    if (!work) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!DuzADE::Json::ReadText(json, strlen(json), root) || !jsonread::truthy(root["result"])) return 0;
    readCaps(root["params"]["caps"], *work);
    if (retLen) *retLen = sizeof(Caps);
    memcpy(out, work.get(), sizeof(Caps));
    // Only the text "true" (any case) reports success, as devices have
    // always been answered; a 1 delivers the record and answers 0.
    return _stricmp(CheckedJson::StringOrBoolText(root["result"]).c_str(), "true") == 0 ? 1 : 0;
}

template <class Rule>
void readRuleTexts(const Value& rule, Rule& out)
{
    if (given(rule["SupportedObjectTypes"]))
        ParseObjectType(rule["SupportedObjectTypes"], out.szObjectTypeName, out.nSupportedObjectTypeNum);
    if (given(rule["SupportedActions"]))
        ParseActionsType(rule["SupportedActions"], out.szSupportedActions, out.nSupportedActionsNum);
    if (given(rule["SupportedDetectTypes"]))
        ParseActionsType(rule["SupportedDetectTypes"], out.szSupportedDetectTypes, out.nSupportedDetectTypeNum);
    const Value& faces = rule["SupportedHumanFaceTypes"];
    if (given(faces)) {
        out.nSupportFaceTypeNum = upTo(faces, 8);
        for (int i = 0; i < out.nSupportFaceTypeNum; ++i) {
            const Value& face = faces.subscript(i);
            storeText(CheckedJson::StringOrBoolText(face), out.szSupportFaceTypes[i], 128);
        }
    }
}

} // namespace

int ParseObjectType(const Value& array, char (*texts)[128], int& count)
{
    count = upTo(array, 16);
    if (count == 0) return 0;
    for (int i = 0; i < count; ++i) {
        const Value& element = array.subscript(i);
        storeText(CheckedJson::StringOrBoolText(element), texts[i], 128);
    }
    return 1;
}

int ParseActionsType(const Value& array, char (*texts)[128], int& count)
{
    return ParseObjectType(array, texts, count);
}

template <>
int ParseVideoAnalyseRule<SCENE_SUPPORT_RULE>(const Value& rule, SCENE_SUPPORT_RULE& out)
{
    readRuleTexts(rule, out);
    return 0;
}

template <>
int ParseVideoAnalyseRule<SCENE_SUPPORT_RULE_EX>(const Value& rule, SCENE_SUPPORT_RULE_EX& out)
{
    readPositions(rule["SupportedObjectTypes"], 16, g_arVideoAnalyseObjectType, out.emObjectType,
                  out.nSupportedObjectTypeNum);
    readPositions(rule["SupportedActions"], 16, g_arVideoAnalyseActionType, out.emSupportedAction,
                  out.nSupportedActionsNum);
    readPositions(rule["SupportedDetectTypes"], 16, g_arVideoAnalyseDetectType, out.emSupportedDetectType,
                  out.nSupportedDetectTypeNum);
    readPositions(rule["SupportedHumanFaceTypes"], 8, g_arVideoAnalyseHumanFaceType, out.emSupportFaceType,
                  out.nSupportFaceTypeNum);
    return 0;
}

int ParseVideoAnalyseCaps(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseCaps<CFG_VIDEOANALYSE_CAPS_INFO>(json, out, outSize, retLen);
}

int ParseVideoAnalyseCapsEx(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseCaps<CFG_VIDEOANALYSE_CAPS_EX_INFO>(json, out, outSize, retLen);
}

int VideoAnalyse_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_VIDEOANALYSE_CAPS_INFO)) return 0;
    return ParseVideoAnalyseCaps(json, out, outSize, retLen);
}

int VideoAnalyse_Caps_ParseEx(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_VIDEOANALYSE_CAPS_EX_INFO)) return 0;
    return ParseVideoAnalyseCapsEx(json, out, outSize, retLen);
}
