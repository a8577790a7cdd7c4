#include <algorithm>
#include <atomic>
#include <cstring>

#include "ListCounts.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/LegacyOperationTypes.h"
#include "CheckedJson.h"

namespace {

// Index 1 is the only event either record control names.
const char* eventText(int event) { return event == 1 ? "Alarm" : ""; }

const char* const kPlanLightColors[] = {"", "Red", "Yellow", "Green"};
const char* const kMediaTypes[] = {"", "jpg", "kav"};

std::atomic<const SplitModeNames*> g_splitModeNames{nullptr};
std::atomic<const StreamTypeNames*> g_streamTypeNames{nullptr};

} // namespace

bool serialize(const tagNET_IN_REC_MNG_CTRL_ZLW418& in, DuzADE::Json::Value& params)
{
    if (in.nAction == 1) {
        params["channel"] = in.nChannel;
    } else if (in.nAction == 0) {
        params["info"]["Channel"] = in.nChannel;
        params["info"]["Event"] = eventText(in.emRecordEvent);
    }
    return true;
}

bool serialize(const tagNET_IN_LINK_RECORD_CTRL& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    params["type"] = eventText(in.emEventType);
    params["length"] = in.nRecordLen;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_HADT_STATUS& out)
{
    const DuzADE::Json::Value& info = params["info"];
    out.nLevelSignal1 = CheckedJson::IntOr(info["LevelSignal1"]);
    out.nLevelSignal2 = CheckedJson::IntOr(info["LevelSignal2"]);
    out.nLevelSignal3 = CheckedJson::IntOr(info["LevelSignal3"]);
    out.nLiftStatus = CheckedJson::IntOr(info["LiftStatus"]);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_RINGFILELIST& out)
{
    const DuzADE::Json::Value& list = params["list"];
    if (!list.isArray()) return false;
    out.nRingFileNum = listcounts::arrayCount(list, 64);
    for (int i = 0; i < out.nRingFileNum; ++i)
        GetJsonString(list.subscript(i), out.szRingFile[i], sizeof out.szRingFile[i], true);
    return true;
}

bool serialize(const tagNET_IN_SET_TEMP_SOURCE& in, DuzADE::Json::Value& params)
{
    params["ComposeChannel"] = in.nComposeChannel;
    for (int i = 0; i < listcounts::bounded(in.nWindowNum, 36); ++i) {
        DuzADE::Json::Value& window = params["Windows"].subscript(i);
        window["WindowId"] = in.stuWindows[i].nWindowId;
        window["UniqueChannel"] = in.stuWindows[i].nUniqueChannel;
    }
    return true;
}

bool serialize(const tagNET_IN_SET_TEMP_SPLIT& in, DuzADE::Json::Value& params)
{
    const SplitModeNames* names = RegisteredSplitModeNames();
    std::string split;
    if (!names || !names->ToText(in.emSplitMode, split)) return false;
    params["ComposeChannel"] = in.nComposeChannel;
    params["Split"] = split;
    for (int i = 0; i < listcounts::bounded(in.nWindowNum, 36); ++i) {
        DuzADE::Json::Value& window = params["Windows"].subscript(i);
        window["Channel"] = in.stuWindows[i].nChannel;
        window["Audio"] = in.stuWindows[i].bAudio != 0;
        SetJsonRect(window["Position"], in.stuWindows[i].stuPosition);
    }
    return true;
}

bool serialize(const tagNET_IN_GET_TEMP_SPLIT& in, DuzADE::Json::Value& params)
{
    params["ComposeChannel"] = in.nComposeChannel;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_TEMP_SPLIT& out)
{
    const SplitModeNames* names = RegisteredSplitModeNames();
    if (!names) return false;
    int mode = 0;
    if (params["Split"].isString() && names->ToMode(CheckedJson::TextOr(params["Split"]), mode)) out.emSplitMode = mode;
    const DuzADE::Json::Value& windows = params["Windows"];
    out.nWindowNum = listcounts::arrayCount(windows, 36);
    for (int i = 0; i < out.nWindowNum; ++i) {
        const DuzADE::Json::Value& window = windows.subscript(i);
        out.stuWindows[i].nChannel = CheckedJson::IntOr(window["Channel"]);
        out.stuWindows[i].bAudio = jsonread::truthy(window["Audio"]) ? 1 : 0;
        GetJsonRect(window["Position"], out.stuWindows[i].stuPosition);
    }
    return true;
}

bool serialize(const tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN& in, DuzADE::Json::Value& params)
{
    if (in.nPhysicalLane > 255) return false;
    if (in.nPhysicalLane >= 0) params["PhysicalLane"] = in.nPhysicalLane;
    SetJsonString(params["CustomParkNo"], std::string(in.szCustomParkNo, strnlen(in.szCustomParkNo, 32)).c_str(),
                  true);
    if (!in.pstuLightPlan || in.nLightPlanNum <= 0) return true;
    for (int i = 0; i < in.nLightPlanNum; ++i) {
        const tagNET_PARKING_SPACE_LIGHT_PLAN_INFO& entry = in.pstuLightPlan[i];
        if (entry.emLightState > 3) continue;
        DuzADE::Json::Value plan;
        plan["Color"] = entry.emLightColor >= 1 && entry.emLightColor <= 3 ? kPlanLightColors[entry.emLightColor] : "";
        plan["State"] = entry.emLightState;
        plan["KeepTime"] = entry.nKeepTime;
        params["LightPlan"].append(plan);
    }
    return true;
}

bool serialize(const tagNET_IN_GET_MPT_STATUS& in, DuzADE::Json::Value& params)
{
    params["offset"] = in.nOffset;
    params["count"] = in.nCount;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_MPT_STATUS& out)
{
    out.nTotal = CheckedJson::IntOr(params["total"]);
    const DuzADE::Json::Value& list = params["list"];
    out.nCount = listcounts::arrayCount(list, 64);
    for (int i = 0; i < out.nCount; ++i) {
        out.stuStates[i].nState = CheckedJson::IntOr(list.subscript(i)["State"]);
        GetJsonString(list.subscript(i)["SN"], out.stuStates[i].szSN, sizeof out.stuStates[i].szSN, true);
    }
    return true;
}

bool serialize(const tagNET_IN_WRITE_POLICE_ID& in, DuzADE::Json::Value& params)
{
    for (int i = 0; i < listcounts::bounded(in.nSlotNum, 64); ++i) {
        const tagNET_POLICE_ID_SLOT& slot = in.stuSlots[i];
        DuzADE::Json::Value& entry = params["list"].subscript(i);
        entry["Slot"] = slot.nSlot;
        for (int j = 0; j < listcounts::bounded(slot.nPoliceIDNum, 32); ++j)
            SetJsonString(entry["PoliceID"].subscript(j),
                          std::string(slot.szPoliceID[j], strnlen(slot.szPoliceID[j], 32)).c_str(), true);
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WRITE_POLICE_ID& out)
{
    const DuzADE::Json::Value& list = params["list"];
    out.nCount = listcounts::arrayCount(list, 64);
    for (int i = 0; i < out.nCount; ++i) out.bResult[i] = jsonread::truthy(list.subscript(i)) ? 1 : 0;
    return true;
}

bool serialize(const tagNET_IN_MARK_MPT_RECORD_FILE& in, DuzADE::Json::Value& params)
{
    params["Channel"] = in.nChannel;
    JsonTime::pack(params["StartTime"], in.stuStartTime);
    JsonTime::pack(params["EndTime"], in.stuEndTime);
    for (int i = 0; i < listcounts::bounded(in.nMediaTypeNum, 64); ++i) {
        const int type = in.emMediaType[i];
        // A type outside the table leaves its place empty.
        if (type >= 0 && type <= 2) params["Types"][i] = kMediaTypes[type];
    }
    SetJsonString(params["Comment"], std::string(in.szComment, strnlen(in.szComment, 256)).c_str(), true);
    params["Custom"]["CrimeType"] = in.nCrimeType;
    params["Custom"]["CrimeTag"] = in.nCrimeTag;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_OPERATOR_NAME& out)
{
    memset(out.szOperatorName, 0, sizeof out.szOperatorName);
    const DuzADE::Json::Value& name = params["operator"];
    if (name.isString()) GetJsonString(name, out.szOperatorName, sizeof out.szOperatorName, true);
    return true;
}

const SplitModeNames* RegisteredSplitModeNames() { return g_splitModeNames.load(); }
void RegisterSplitModeNames(const SplitModeNames* names) { g_splitModeNames.store(names); }
const StreamTypeNames* RegisteredStreamTypeNames() { return g_streamTypeNames.load(); }
void RegisterStreamTypeNames(const StreamTypeNames* names) { g_streamTypeNames.store(names); }
