/*
 * Translates video-analysis settings between JSON and the caller's structures, along two separate
 * paths. For template replies, VideoInAnalyseParse builds a request around a scene type and
 * Deserialize picks a reader by command text; the module and rule readers use that scene type to
 * choose the member of "params" to read. For the configuration table, VideoInAnalyseRule_Parse
 * resets the structure and then reads the global, module and rule parts per analyser, and
 * VideoInAnalyseRule_Packet writes them back. Rules go into buffers the caller owns, so their
 * pointers and lengths must be set in the structure before a parse.
 */
#include "codec/VideoInAnalyse.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ConfigText.h"
#include "Utils/NameTables.h"
#include "codec/AnalyseGlobal.h"
#include "codec/AnalyseModule.h"
#include "codec/AnalyseRules.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

// The position in this table is the scene class number, so the order matters: "FaceDetection" is
// 4, the value GlobalTempDeserialize tests to pick the face scene. Slot 0 stands for no known
// class. The assertion below notices an added or dropped entry, but not two that are swapped.
const char* const g_strClassType[] = {
    "",           "Normal",     "Traffic",      "TrafficPatrol",  "FaceDetection", "ATM",
    "Indoor",     "FaceRecognition", "Prison",  "NumberStat",     "HeatMap",       "VideoDiagnosis",
    "VehicleAnalyse", "CourseRecord", "Vehicle", "StandUpDetection", "Gate",      "SDFaceDetect",
    "HeatMapPlan", "NumberStatPlan", "ATMFD",   "Highway",        "City",          "ZoTrack",
    "SCR",        "StereoVision",
};
constexpr int kClassTypes = sizeof g_strClassType / sizeof g_strClassType[0];
static_assert(kClassTypes == 26, "26 scene classes");

// Upper bounds for stRuleTypes and, below, stAnalysers, whether a count comes from JSON or from
// the caller. Both arrays must be at least this long.
constexpr int kRuleTypes = 8;
constexpr int kAnalysers = 3;

// The search starts at 1 so that 0 can mean "not found"; a value that is not a string and an
// unknown word both end there. "Traffic" gives 2.
int classIndex(const Value& value)
{
    if (!value.isString()) return 0;
    for (int i = 1; i < kClassTypes; ++i)
        if (CheckedJson::TextOr(value) == g_strClassType[i]) return i;
    return 0;
}

// The reply read; false for no JSON or a "result" that is false.
bool readTemplate(const char* json, Value& root)
{
    return codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent);
}

// Reads the same table the other way, for use as a JSON member name. Class 0 and values outside 1
// to 25 give empty text rather than a null pointer.
const char* classTextOf(tagEM_SCENE_TYPE type)
{
    const int index = static_cast<int>(type);
    return index >= 1 && index < kClassTypes ? g_strClassType[index] : "";
}

} // namespace

// Unlike classTextOf, this returns nullptr outside 0 to 25, so a caller must check before using
// the text.
const char* VideoInAnalyseClassText(int index)
{
    return index >= 0 && index < kClassTypes ? g_strClassType[index] : nullptr;
}

int CReqVideoInAnalyse::Deserialize(char* command, const char* json, void* out, unsigned int outSize)
{
    if (!command || !json || !out || outSize == 0) return 0;
    // The size check belongs to the matched command, because out is cast to a different structure
    // in each branch. A buffer shorter than that structure gives 0 and is not touched.
    if (strcmp(command, "VideoInAnalyse.getTemplateGlobal") == 0)
        return outSize >= sizeof(tagCFG_VIDEOINANALYSE_GLOBAL_INFO)
                   ? GlobalTempDeserialize(json, *static_cast<tagCFG_VIDEOINANALYSE_GLOBAL_INFO*>(out))
                   : 0;
    if (strcmp(command, "VideoInAnalyse.getTemplateModule") == 0)
        return outSize >= sizeof(tagCFG_VIDEOINANALYSE_MODULE_INFO)
                   ? ModuleTempDeserialize(json, *static_cast<tagCFG_VIDEOINANALYSE_MODULE_INFO*>(out))
                   : 0;
    if (strcmp(command, "VideoInAnalyse.getTemplateRule") == 0)
        return outSize >= sizeof(tagCFG_ANALYSERULES_INFO)
                   ? RuleTempDeserialize(json, *static_cast<tagCFG_ANALYSERULES_INFO*>(out))
                   : 0;
    // A command matching none of the three counts as success, and out is left as it was.
    return 1;
}

int CReqVideoInAnalyse::GlobalTempDeserialize(const char* json, tagCFG_VIDEOINANALYSE_GLOBAL_INFO& out)
{
    Value root;
    if (!readTemplate(json, root)) return 0;
    const Value& params = CheckedJson::Member(root, "params");
    // Handled before the scene, so the areas are delivered even when the reply has no "Scene" or
    // the scene parser refuses it; both of those cases still return 1.
    if (CheckedJson::Has(params, "CalibrateArea"))
        parseCalibrateArea(CheckedJson::Member(params, "CalibrateArea"), out.stCalibrateArea, 10, &out.nCalibrateAreaNum);
    if (!CheckedJson::Has(params, "Scene")) return 1;
    const Value& sceneJson = CheckedJson::Member(params, "Scene");
    // The trailing parentheses zero the scene, so members the parser leaves alone are copied to
    // the caller as zero. The nothrow form turns a lack of memory into a return of 0.
    std::unique_ptr<tagCFG_ANALYSEGLOBAL_SCENE> scene(new (std::nothrow) tagCFG_ANALYSEGLOBAL_SCENE());
    if (!scene) return 0;
    if (!VideoAnalyse_Global_Scene_Parse(sceneJson, *scene)) return 1;
    // Without "Type", the value already in out.nClassType decides the switch below: if the caller
    // left 2 there, the traffic scene is copied.
    if (CheckedJson::Has(sceneJson, "Type")) out.nClassType = classIndex(CheckedJson::Member(sceneJson, "Type"));
    out.nPtzPresetId = scene->nPtzPresetId;
    switch (out.nClassType) {
    // Classes 1 and 9, "Normal" and "NumberStat", share one scene layout. A class without a case
    // here still delivers its number and the preset, but no scene detail.
    case 1:
    case 9: out.stSceneDetail.stNormalScene = scene->stuNormalScene; break;
    case 2: out.stSceneDetail.stTrafficScene = scene->stuTrafficScene; break;
    case 3: out.stSceneDetail.stTrafficPatrolScene = scene->stuTrafficPatrolScene; break;
    case 4: out.stSceneDetail.stFaceScene = scene->stuFaceDetectionScene; break;
    default: break;
    }
    return 1;
}

int CReqVideoInAnalyse::ModuleTempDeserialize(const char* json, tagCFG_VIDEOINANALYSE_MODULE_INFO& out)
{
    Value root;
    if (!readTemplate(json, root)) return 0;
    // m_emSceneType picks the member, so type 2 reads "Traffic" under "params". A reply without
    // that member gives 0 and leaves out unchanged.
    const Value& module = CheckedJson::Member(CheckedJson::Member(root, "params"), classTextOf(m_emSceneType));
    if (module.isNull()) return 0;
    ParseSingleModule(module, out.stModuleInfo);
    return 1;
}

// Works in two passes over the same names: the first finds the codes and adds up the space, the
// second writes the records. The caller's buffer is therefore not touched until the result is
// known to fit.
int CReqVideoInAnalyse::RuleTempDeserialize(const char* json, tagCFG_ANALYSERULES_INFO& out)
{
    Value root;
    if (!readTemplate(json, root)) return 0;
    const Value& rules = CheckedJson::Member(CheckedJson::Member(root, "params"), classTextOf(m_emSceneType));
    if (rules.isNull()) return 0;
    const auto names = rules.isObject() ? rules.getMemberNames() : std::vector<std::string>();
    const int count = static_cast<int>(std::min<size_t>(names.size(), 32));
    // Set before the space check, so it holds the count, capped at 32, even when the call then
    // returns 0.
    out.nRuleCount = count;
    std::vector<unsigned int> codes(count, 0);
    std::vector<tagCFG_RULE_COMM_INFO> comms(count);
    // One fixed header per rule, to which the loop adds the body sizes. Two rules with bodies of
    // 100 and 300 bytes need 2 * sizeof(tagCFG_RULE_INFO) + 400 bytes.
    long needed = static_cast<long>(count) * static_cast<long>(sizeof(tagCFG_RULE_INFO));
    for (int i = 0; i < count; ++i) {
        memset(&comms[i], 0, sizeof comms[i]);
        const Value& rule = rules[names[i].substr(0, 127)];
        // Such a rule keeps code 0 and adds no body size, yet its header space stays counted and
        // the second pass still visits it.
        if (!CheckedJson::Has(rule, "Type") || !CheckedJson::Has(rule, "Class")) continue;
        codes[i] = AlarmTypeToInt(CheckedJson::StringOrBoolText(CheckedJson::Member(rule, "Type")).c_str());
        const unsigned int size = GetAlarmTypeSize(codes[i]);
        if (size == 0) return 0;
        comms[i].emClassType = classIndex(CheckedJson::Member(rule, "Class"));
        needed += size;
    }
    if (!out.pRuleBuf || out.nRuleLen < needed) return 0;
    memset(out.pRuleBuf, 0, static_cast<size_t>(out.nRuleLen));
    int position = 0;
    for (int i = 0; i < count; ++i) {
        const Value& rule = rules[names[i].substr(0, 127)];
        if (rule.isNull()) continue;
        // The returned length is the space used, and the next rule starts right behind it. A
        // length of 0 or less ends the call with the earlier rules already in the buffer.
        const int length = ParsePerRuleInfo(rule, codes[i], position, comms[i], out);
        if (length <= 0) return 0;
        position += length;
    }
    return 1;
}

int VideoInAnalyseParse(char* command, tagEM_SCENE_TYPE sceneType, char* json, void* out, unsigned int outSize)
{
    std::unique_ptr<CReqVideoInAnalyse> request(new (std::nothrow) CReqVideoInAnalyse(sceneType));
    if (!request) return 0;
    return request->Deserialize(command, json, out, outSize);
}

void InitVideoInAnalyseRule(tagCFG_VIDEO_IN_ANALYSE_RULE_INFO& info)
{
    info.nAnalyserNum = 0;
    for (tagCFG_VIDEO_IN_ANALYSER_INFO& analyser : info.stAnalysers) {
        tagCFG_ANALYSEGLOBAL_INFO& global = analyser.stGlobal;
        // The pointers and capacities belong to the caller but live inside the structures being
        // cleared, so they are saved around each memset. Without them the parsers would have no
        // buffer to fill. The memory they point to is not cleared.
        const unsigned int periods = global.nTimePeriodNum;
        tagCFG_TIME_PERIOD_INFO* periodArray = global.pstuTimePeriod;
        const unsigned int groups = global.nCalibrateAreaGroupNum;
        tagCFG_CALIBRATEAREA_GROUP_INFO* groupArray = global.pstuCalibrateAreaGroup;
        memset(&global, 0, sizeof global);
        global.nTimePeriodNum = periods;
        global.pstuTimePeriod = periodArray;
        global.nCalibrateAreaGroupNum = groups;
        global.pstuCalibrateAreaGroup = groupArray;
        memset(&analyser.stModules, 0, sizeof analyser.stModules);
        analyser.nRuleTypeNum = 0;
        for (CFG_VIDEO_IN_RULE_TYPE_INFO& type : analyser.stRuleTypes) {
            char* buffer = type.pRuleBuf;
            const int length = type.nRuleBufLen;
            memset(&type, 0, sizeof type);
            type.pRuleBuf = buffer;
            type.nRuleBufLen = length;
        }
    }
}

int ParseAnalyseRules(const Value& rules, tagCFG_VIDEO_IN_ANALYSER_INFO& info)
{
    int filled = 0;
    const auto names = rules.isObject() ? rules.getMemberNames() : std::vector<std::string>();
    for (const std::string& name : names) {
        if (filled >= kRuleTypes) break;
        const unsigned int code = AlarmTypeToInt(name.c_str());
        const int size = static_cast<int>(GetAlarmTypeSize(code));
        // A name without an alarm code or a rule size takes no slot, so filled slots stay
        // contiguous: an unknown name followed by a known one puts the known one in slot 0.
        if (code == 0 || size <= 0) continue;
        CFG_VIDEO_IN_RULE_TYPE_INFO& type = info.stRuleTypes[filled++];
        const Value& entry = rules[name];
        type.dwRuleType = code;
        type.nRuleSize = size;
        type.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
        type.bEventHandler = CheckedJson::Has(entry, "EventHandler") ? 1 : 0;
        if (type.bEventHandler) {
            ParseF6StrtoEventHandle(CheckedJson::Member(entry, "EventHandler"), &type.stEventHandler);
            GetJsonTimeSchedule(CheckedJson::Member(CheckedJson::Member(entry, "EventHandler"), "TimeSection"), type.stTimeSection);
        }
        // Zeroed before the early exit below, so a type without a buffer or a "Rule" array is
        // still reported, with no rules.
        type.nRuleNum = 0;
        const Value& list = CheckedJson::Member(entry, "Rule");
        if (!type.pRuleBuf || type.nRuleBufLen <= 0 || !list.isArray()) continue;
        // The buffer limits how many rules are taken: 1000 bytes hold 3 rules of 300 bytes, so a
        // list of 5 is cut to 3. The check above guarantees a positive length, which keeps the
        // unsigned comparison valid.
        type.nRuleNum = static_cast<int>(std::min<unsigned int>(list.size(), type.nRuleBufLen / size));
        for (int i = 0; i < type.nRuleNum; ++i)
            ParseAnalyseRuleDetail(code, list[i], type.pRuleBuf + static_cast<size_t>(i) * size);
    }
    info.nRuleTypeNum = filled;
    return 1;
}

int PacketAnalyseRules(Value& rules, const tagCFG_VIDEO_IN_ANALYSER_INFO& info)
{
    rules = Value(DuzADE::Json::arrayValue);
    const int count = configtext::bounded(info.nRuleTypeNum, kRuleTypes);
    for (int t = 0; t < count; ++t) {
        const CFG_VIDEO_IN_RULE_TYPE_INFO& type = info.stRuleTypes[t];
        char name[128] = {};
        CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(type.dwRuleType, name, sizeof name, 1);
        // With no rule types the result stays an empty array. The first type switches it to an
        // object, which has to happen before the lookup by name.
        if (rules.isArray()) rules = Value(DuzADE::Json::objectValue);
        Value& entry = rules[name];
        // Set up front, so a type whose records fail the check below still carries an empty list.
        entry["Rule"] = Value(DuzADE::Json::arrayValue);
        entry["Enable"] = type.bEnable != 0;
        if (type.bEventHandler) {
            BuildEventHandletoF6Str(&type.stEventHandler, entry["EventHandler"]);
            SetJsonTimeSchedule(entry["EventHandler"]["TimeSection"], type.stTimeSection);
        }
        // Each record must hold the whole rule structure its packer reads.
        const long records = static_cast<long>(type.nRuleNum) * type.nRuleSize;
        if (!type.pRuleBuf || type.nRuleNum <= 0 || type.nRuleSize <= 0 || type.nRuleBufLen < records ||
            static_cast<unsigned int>(type.nRuleSize) < GetAlarmTypeSize(type.dwRuleType))
            continue;
        for (int i = 0; i < type.nRuleNum; ++i) {
            tagCFG_RULE_COMM_INFO comm;
            memset(&comm, 0, sizeof comm);
            Value& element = entry["Rule"].subscript(i);
            // The caller's nRuleSize is the step between records and may exceed the structure the
            // packer reads. The last argument is 1 when the type has no event handler of its own.
            PacketAnalyseRuleDetail(type.dwRuleType, comm, element, type.pRuleBuf + static_cast<size_t>(i) * type.nRuleSize,
                                    type.bEventHandler == 0 ? 1 : 0);
        }
    }
    return 1;
}

// A part missing from the JSON keeps the state InitVideoInAnalyseRule gave it, so that function
// has to run first.
int ParseVideoInAnalyser(const Value& value, tagCFG_VIDEO_IN_ANALYSER_INFO& info)
{
    if (!CheckedJson::Member(value, "Global").isNull()) ParseAnalyseGlobal(CheckedJson::Member(value, "Global"), info.stGlobal);
    if (!CheckedJson::Member(value, "Module").isNull()) ParseAnalyseModules(CheckedJson::Member(value, "Module"), info.stModules);
    if (!CheckedJson::Member(value, "Rules").isNull()) ParseAnalyseRules(CheckedJson::Member(value, "Rules"), info);
    return 1;
}

int PacketVideoInAnalyser(Value& value, const tagCFG_VIDEO_IN_ANALYSER_INFO& info)
{
    PacketAnalyseGlobal(value["Global"], info.stGlobal);
    PacketAnalyseModules(value["Module"], info.stModules);
    PacketAnalyseRules(value["Rules"], info);
    return 1;
}

int VideoInAnalyseRule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_VIDEO_IN_ANALYSE_RULE_INFO)) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(json, strlen(json), root)) return 0;
    auto& info = *static_cast<tagCFG_VIDEO_IN_ANALYSE_RULE_INFO*>(out);
    InitVideoInAnalyseRule(info);
    const Value& table = CheckedJson::Member(CheckedJson::Member(root, "params"), "table");
    // A missing table is an empty configuration rather than an error, and the reset above has
    // already set the analyser count to 0. A table that is present but not an array fails.
    if (table.isNull()) return configtext::succeed(retLen, 0);
    if (!table.isArray()) return 0;
    info.nAnalyserNum = static_cast<int>(std::min(table.size(), static_cast<unsigned int>(kAnalysers)));
    for (int i = 0; i < info.nAnalyserNum; ++i) ParseVideoInAnalyser(table[i], info.stAnalysers[i]);
    return configtext::succeed(retLen, sizeof info);
}

int VideoInAnalyseRule_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize < sizeof(tagCFG_VIDEO_IN_ANALYSE_RULE_INFO)) return 0;
    const auto& info = *static_cast<const tagCFG_VIDEO_IN_ANALYSE_RULE_INFO*>(in);
    Value root(DuzADE::Json::arrayValue);
    const int count = configtext::bounded(info.nAnalyserNum, kAnalysers);
    for (int i = 0; i < count; ++i) PacketVideoInAnalyser(root.subscript(i), info.stAnalysers[i]);
    return configtext::finish(root, json, outSize);
}
