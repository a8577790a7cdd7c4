#include "codec/VideoDiagnosis.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::present;

namespace videodiagnosis {

bool resultFlag(const Value& root)
{
    const Value& result = CheckedJson::Member(root, "result");
    return result.isNull() || jsonread::truthy(result);
}

void readSection(const Value& value, tagCFG_TIME_SECTION& section)
{
    if (!value.isString()) return;
    tagCFG_TIME_SECTION read = section;
    if (getTimeScheduleFromStr(read, CheckedJson::TextPtr(value))) section = read;
}

} // namespace videodiagnosis

namespace {

using configtext::readBool;
using configtext::readCopied;
using configtext::readInt;
using videodiagnosis::readSection;
using videodiagnosis::resultFlag;

bool readRoot(const char* json, Value& root)
{
    return json && DuzADE::Json::ReadText(json, strlen(json), root);
}

// Thresholds keep the low eight bits of the device's integer.
void readByte(const Value& object, const char* name, uint8_t& field)
{
    if (present(object, name)) field = static_cast<uint8_t>(CheckedJson::IntOr(CheckedJson::Member(object, name)) & 0xff);
}

// The threshold and striation detections share their first four members.
template <class Detection>
void readThresholds(const Value& v, Detection& d)
{
    readBool(v, "Enable", d.bEnable);
    readInt(v, "MinDuration", d.nMinDuration);
    readByte(v, "Threshold1", d.byThreshold1);
    readByte(v, "Threshold2", d.byThreshold2);
}

void readDetection(const Value& v, CFG_DIAGNOSIS_THRESHOLD_DETECTION& d)
{
    readThresholds(v, d);
}

void readDetection(const Value& v, CFG_DIAGNOSIS_STRIATION_DETECTION& d)
{
    readThresholds(v, d);
    readBool(v, "UVDetection", d.bUVDetection);
}

void readDetection(const Value& v, CFG_DIAGNOSIS_RANGE_DETECTION& d)
{
    readBool(v, "Enable", d.bEnable);
    readInt(v, "MinDuration", d.nMinDuration);
    readByte(v, "LowerThreshold1", d.byLowerThreshold1);
    readByte(v, "LowerThreshold2", d.byLowerThreshold2);
    readByte(v, "UpperThreshold1", d.byUpperThreshold1);
    readByte(v, "UpperThreshold2", d.byUpperThreshold2);
}

void readDetection(const Value& v, CFG_DIAGNOSIS_DURATION_DETECTION& d)
{
    readBool(v, "Enable", d.bEnable);
    readInt(v, "MinDuration", d.nMinDuration);
}

void readDetection(const Value& v, CFG_DIAGNOSIS_SWITCH_DETECTION& d)
{
    readBool(v, "Enable", d.bEnable);
}

template <class Detection>
void writeThresholds(Value& v, const Detection& d)
{
    v["Enable"] = d.bEnable != 0;
    v["MinDuration"] = d.nMinDuration;
    v["Threshold1"] = d.byThreshold1;
    v["Threshold2"] = d.byThreshold2;
}

void writeDetection(Value& v, const CFG_DIAGNOSIS_THRESHOLD_DETECTION& d)
{
    writeThresholds(v, d);
}

// The device takes the UV switch as a number.
void writeDetection(Value& v, const CFG_DIAGNOSIS_STRIATION_DETECTION& d)
{
    writeThresholds(v, d);
    v["UVDetection"] = static_cast<unsigned int>(d.bUVDetection);
}

void writeDetection(Value& v, const CFG_DIAGNOSIS_RANGE_DETECTION& d)
{
    v["Enable"] = d.bEnable != 0;
    v["MinDuration"] = d.nMinDuration;
    v["LowerThreshold1"] = d.byLowerThreshold1;
    v["LowerThreshold2"] = d.byLowerThreshold2;
    v["UpperThreshold1"] = d.byUpperThreshold1;
    v["UpperThreshold2"] = d.byUpperThreshold2;
}

void writeDetection(Value& v, const CFG_DIAGNOSIS_DURATION_DETECTION& d)
{
    v["Enable"] = d.bEnable != 0;
    v["MinDuration"] = d.nMinDuration;
}

void writeDetection(Value& v, const CFG_DIAGNOSIS_SWITCH_DETECTION& d)
{
    v["Enable"] = d.bEnable != 0;
}

// Every detection of a profile with its member name, in structure order.
template <class Profile, class Visit>
void forEachDetection(Profile& p, Visit visit)
{
    visit("VideoDitherDetection", p.pstDither);
    visit("VideoStriationDetection", p.pstStriation);
    visit("VideoLossDetection", p.pstLoss);
    visit("VideoCoverDetection", p.pstCover);
    visit("VideoFrozenDetection", p.pstFrozen);
    visit("VideoBrightnessDetection", p.pstBrightness);
    visit("VideoContrastDetection", p.pstContrast);
    visit("VideoUnbalanceDetection", p.pstUnbalance);
    visit("VideoNoiseDetection", p.pstNoise);
    visit("VideoBlurDetection", p.pstBlur);
    visit("VideoSceneChangeDetection", p.pstSceneChange);
    visit("VideoDelay", p.pstVideoDelay);
    visit("PTZMoving", p.pstPTZMoving);
}

// A member name (UTF-8) as a local name field.
template <size_t N>
void readName(const std::string& name, char (&field)[N])
{
    memset(field, 0, N);
    GetJsonString(Value(name), field, static_cast<int>(N), true);
}

void writeSections(Value& target, const tagCFG_TIME_SECTION (&sections)[7][6])
{
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 6; ++s) {
            const tagCFG_TIME_SECTION& t = sections[d][s];
            char text[96];
            snprintf(text, sizeof text, "%d %d:%d:%d-%d:%d:%d", t.dwRecordMask, t.nBeginHour, t.nBeginMin, t.nBeginSec,
                     t.nEndHour, t.nEndMin, t.nEndSec);
            target.subscript(d).subscript(s) = text;
        }
}

int finishWithHeader(bool flag, unsigned int* retLen, size_t size)
{
    if (retLen) *retLen = static_cast<unsigned int>(size);
    return flag ? 1 : 0;
}

} // namespace

void ParseVideoDiagnosisState(Value& node, tagCFG_VIDEODIAGNOSIS_STATE_INFO* out)
{
    if (!out || node.isNull()) return;
    readBool(node, "Enable", out->bEnable);
    readBool(node, "Running", out->bRunning);
    readCopied(node, "CurrentProject", out->szCurrentProject);
    readCopied(node, "CurrentTask", out->szCurrentTask);
    readCopied(node, "CurrentProfile", out->szCurrentProfile);
    readInt(node, "SourceCountOfCurrentTask", out->nCurrentSourceCount);
    readInt(node, "IndexOfCurrentSource", out->nCurrentSourceIndex);
    readInt(node, "TaskCountOfCurrentProject", out->nCurrentTaskCount);
    readInt(node, "IndexOfCurrentTask", out->nCurrentTaskIndex);
    readSection(CheckedJson::Member(node, "CurrentTimeSection"), out->stCurrentTimeSection);
}

int VideoDiagnosis_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize != sizeof(CFG_VIDEODIAGNOSIS_CAPS_INFO)) return 0;
    Value root;
    if (!readRoot(json, root)) return 0;
    // The capability service answers "result" in any letter case.
    const Value& result = CheckedJson::Member(root, "result");
    const bool flag = result.isNull() || _stricmp(CheckedJson::StringOrBoolText(result).c_str(), "true") == 0;
    CFG_VIDEODIAGNOSIS_CAPS_INFO caps{};
    const Value& found = CheckedJson::Member(CheckedJson::Member(root, "params"), "caps");
    if (!found.isNull()) {
        const Value& types = CheckedJson::Member(found, "SupportedType");
        caps.nTypeCount = types.isArray() ? static_cast<int>(std::min(types.size(), 11u)) : 0;
        for (int i = 0; i < caps.nTypeCount; ++i)
            GetJsonString(types[i], caps.szSupportedType[i], sizeof caps.szSupportedType[i], false);
        readInt(found, "MaxProfiles", caps.nMaxProfiles);
        readInt(found, "MaxTasks", caps.nMaxTasks);
        readInt(found, "MaxSourcesOfTask", caps.nMaxSourcesOfTask);
        readInt(found, "MaxProjects", caps.nMaxProjects);
    }
    memcpy(out, &caps, sizeof caps);
    return finishWithHeader(flag, retLen, sizeof caps);
}

int VideoDiagnosis_Caps_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize != sizeof(CFG_VIDEODIAGNOSIS_CAPS_INFO)) return 0;
    const auto& caps = *static_cast<const CFG_VIDEODIAGNOSIS_CAPS_INFO*>(in);
    Value root;
    root["MaxProjects"] = caps.nMaxProjects;
    root["MaxSourcesOfTask"] = caps.nMaxSourcesOfTask;
    root["MaxTasks"] = caps.nMaxTasks;
    root["MaxProfiles"] = caps.nMaxProfiles;
    const int count = configtext::bounded(caps.nTypeCount, 11);
    for (int i = 0; i < count; ++i) setText(root["SupportedType"][i], caps.szSupportedType[i], false);
    return configtext::finish(root, json, outSize);
}

int VideoDiagnosis_Profile_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize != sizeof(CFG_VIDEODIAGNOSIS_PROFILE_INFO)) return 0;
    auto& info = *static_cast<CFG_VIDEODIAGNOSIS_PROFILE_INFO*>(out);
    if (!info.pstProfiles || info.nTotalProfileNum <= 0) return 0;
    Value root;
    if (!readRoot(json, root)) return 0;
    const bool flag = resultFlag(root);
    info.nReturnProfileNum = 0;
    const Value& table = CheckedJson::Member(CheckedJson::Member(root, "params"), "table");
    if (table.isNull()) return finishWithHeader(flag, retLen, sizeof info);
    const auto names = table.isObject() ? table.getMemberNames() : std::vector<std::string>();
    if (names.size() > static_cast<size_t>(info.nTotalProfileNum)) return 0;
    info.nReturnProfileNum = static_cast<int>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        CFG_VIDEODIAGNOSIS_PROFILE& profile = info.pstProfiles[i];
        readName(names[i], profile.szProfileName);
        const Value& entry = table[names[i]];
        forEachDetection(profile, [&](const char* name, auto* detection) {
            if (detection && present(entry, name)) readDetection(CheckedJson::Member(entry, name), *detection);
        });
    }
    return finishWithHeader(flag, retLen, sizeof info);
}

int VideoDiagnosis_Profile_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize != sizeof(CFG_VIDEODIAGNOSIS_PROFILE_INFO)) return 0;
    const auto& info = *static_cast<const CFG_VIDEODIAGNOSIS_PROFILE_INFO*>(in);
    if (!info.pstProfiles || info.nTotalProfileNum <= 0) return 0;
    Value root(DuzADE::Json::objectValue);
    for (int i = 0; i < info.nTotalProfileNum; ++i) {
        const CFG_VIDEODIAGNOSIS_PROFILE& profile = info.pstProfiles[i];
        if (profile.szProfileName[0] == 0) continue;
        Value& entry = root[boundedtext::keyText(profile.szProfileName)];
        forEachDetection(profile, [&](const char* name, const auto* detection) {
            if (detection) writeDetection(entry[name], *detection);
        });
    }
    return configtext::finish(root, json, outSize);
}

int VideoDiagnosis_Project_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize != sizeof(CFG_VIDEODIAGNOSIS_PROJECT_INFO)) return 0;
    auto& info = *static_cast<CFG_VIDEODIAGNOSIS_PROJECT_INFO*>(out);
    if (!info.pstProjects || info.nTotalProjectNum <= 0 || info.pstProjects[0].nTotalTaskNum == 0 ||
        !info.pstProjects[0].pstTasks)
        return 0;
    Value root;
    if (!readRoot(json, root)) return 0;
    const bool flag = resultFlag(root);
    const Value& table = CheckedJson::Member(CheckedJson::Member(root, "params"), "table");
    if (table.isNull()) return finishWithHeader(flag, retLen, sizeof info);
    const auto names = table.isObject() ? table.getMemberNames() : std::vector<std::string>();
    if (names.size() > static_cast<size_t>(info.nTotalProjectNum)) return 0;
    // Every project that will take tasks needs an array for them.
    for (size_t i = 0; i < names.size(); ++i)
        if (info.pstProjects[i].nTotalTaskNum > 0 && !info.pstProjects[i].pstTasks) return 0;
    info.nReturnProjectNum = static_cast<int>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        CFG_VIDEODIAGNOSIS_PROJECT& project = info.pstProjects[i];
        readName(names[i], project.szProjectName);
        const Value& tasks = CheckedJson::Member(table[names[i]], "Tasks");
        const unsigned int capacity = static_cast<unsigned int>(std::max(project.nTotalTaskNum, 0));
        project.nReturnTaskNum = static_cast<int>(std::min(tasks.isArray() ? tasks.size() : 0u, capacity));
        for (int j = 0; project.pstTasks && j < project.nReturnTaskNum; ++j) {
            CFG_PROJECT_TASK& task = project.pstTasks[j];
            const Value& entry = tasks[j];
            memset(task.szTaskName, 0, sizeof task.szTaskName);
            GetJsonString(CheckedJson::Member(entry, "Name"), task.szTaskName, sizeof task.szTaskName, true);
            readBool(entry, "Enable", task.bEnable);
            readBool(entry, "IsCycle", task.bIsCycle);
            const Value& days = CheckedJson::Member(entry, "TimeSection");
            if (days.isNull()) continue;
            for (int d = 0; d < 7; ++d)
                for (int s = 0; s < 6; ++s)
                    readSection(days.isArray() && days[d].isArray() ? days[d][s] : Value(), task.stTimeSection[d][s]);
        }
    }
    return finishWithHeader(flag, retLen, sizeof info);
}

int VideoDiagnosis_Project_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize != sizeof(CFG_VIDEODIAGNOSIS_PROJECT_INFO)) return 0;
    const auto& info = *static_cast<const CFG_VIDEODIAGNOSIS_PROJECT_INFO*>(in);
    if (!info.pstProjects) return 0;
    Value root(DuzADE::Json::objectValue);
    for (int i = 0; i < info.nTotalProjectNum; ++i) {
        const CFG_VIDEODIAGNOSIS_PROJECT& project = info.pstProjects[i];
        if (project.szProjectName[0] == 0) continue;
        if (project.nTotalTaskNum > 0 && !project.pstTasks) return 0;
        Value& entry = root[boundedtext::keyText(project.szProjectName)];
        for (int j = 0; project.pstTasks && j < project.nTotalTaskNum; ++j) {
            const CFG_PROJECT_TASK& task = project.pstTasks[j];
            if (task.szTaskName[0] == 0) continue;
            Value& element = entry["Tasks"].subscript(j);
            element["Enable"] = task.bEnable != 0;
            element["IsCycle"] = task.bIsCycle == 1;
            setText(element["Name"], task.szTaskName);
            writeSections(element["TimeSection"], task.stTimeSection);
        }
    }
    return configtext::finish(root, json, outSize);
}

int VideoDiagnosis_Global_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize != sizeof(CFG_VIDEODIAGNOSIS_GLOBAL_INFO)) return 0;
    auto& info = *static_cast<CFG_VIDEODIAGNOSIS_GLOBAL_INFO*>(out);
    if (!info.pstChannels || info.nTotalChannelNum <= 0) return 0;
    Value root;
    if (!readRoot(json, root)) return 0;
    const bool flag = resultFlag(root);
    const Value& table = CheckedJson::Member(CheckedJson::Member(root, "params"), "table");
    if (!table.isArray()) return flag ? 1 : 0;
    info.nReturnChannelNum = static_cast<int>(std::min(table.size(), static_cast<unsigned int>(info.nTotalChannelNum)));
    for (int i = 0; i < info.nReturnChannelNum; ++i) {
        CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL& channel = info.pstChannels[i];
        if (present(table[i], "TourProject")) {
            channel.bTourProject = 1;
            configtext::read(CheckedJson::Member(table[i], "TourProject"), channel.szTourProject);
        }
        if (present(table[i], "RealTimeProject")) {
            channel.bRealTimeProject = 1;
            configtext::read(CheckedJson::Member(table[i], "RealTimeProject"), channel.szRealTimeProject);
        }
    }
    return finishWithHeader(flag, retLen, sizeof info);
}

int VideoDiagnosis_Global_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize != sizeof(CFG_VIDEODIAGNOSIS_GLOBAL_INFO)) return 0;
    const auto& info = *static_cast<const CFG_VIDEODIAGNOSIS_GLOBAL_INFO*>(in);
    if (!info.pstChannels || info.nTotalChannelNum <= 0) return 0;
    Value root(DuzADE::Json::arrayValue);
    for (int i = 0; i < info.nTotalChannelNum; ++i) {
        const CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL& channel = info.pstChannels[i];
        Value& element = root.subscript(i);
        if (channel.bRealTimeProject == 1) setText(element["RealTimeProject"], channel.szRealTimeProject);
        if (channel.bTourProject == 1) setText(element["TourProject"], channel.szTourProject);
    }
    return configtext::finish(root, json, outSize);
}

int VideoDiagnosis_GetCollect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize != sizeof(CFG_VIDEODIAGNOSIS_COLLECT_INFO)) return 0;
    Value root;
    if (!readRoot(json, root)) return 0;
    static_cast<CFG_VIDEODIAGNOSIS_COLLECT_INFO*>(out)->nChannelCount =
        CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "channels"));
    return finishWithHeader(resultFlag(root), retLen, sizeof(CFG_VIDEODIAGNOSIS_COLLECT_INFO));
}

int VideoDiagnosis_GetState_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_VIDEODIAGNOSIS_STATE_INFO)) return 0;
    Value root;
    if (!readRoot(json, root)) return 0;
    const bool flag = resultFlag(root);
    Value state = CheckedJson::Member(CheckedJson::Member(root, "params"), "state");
    auto* records = static_cast<tagCFG_VIDEODIAGNOSIS_STATE_INFO*>(out);
    if (state.isObject()) {
        memset(out, 0, outSize);
        ParseVideoDiagnosisState(state, &records[0]);
        if (retLen) *retLen = sizeof(tagCFG_VIDEODIAGNOSIS_STATE_INFO);
    } else if (state.isArray()) {
        memset(out, 0, outSize);
        const unsigned int n = std::min<unsigned int>(state.size(), outSize / sizeof(tagCFG_VIDEODIAGNOSIS_STATE_INFO));
        for (unsigned int i = 0; i < n; ++i) ParseVideoDiagnosisState(state[i], &records[i]);
        if (retLen) *retLen = static_cast<unsigned int>(n * sizeof(tagCFG_VIDEODIAGNOSIS_STATE_INFO));
    }
    return flag ? 1 : 0;
}
