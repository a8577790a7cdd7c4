#include "codec/PtzConfig.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "FixedForm.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using configtext::present;
using configtext::readBool;
using configtext::readInt;
using configtext::succeed;

namespace {

const char* const g_szFunction[] = {"Tour", "Pattern", "Preset", "Scan", "None"};
const char* const kIdleFunctions[] = {"None", "Preset", "Scan", "Tour", "Pattern"};

void parsePtz(const Value& table, tagCFG_PTZ_INFO& ptz)
{
    readBool(table, "Enable", ptz.bEnable);
    readInt(table, "Port", ptz.nPort);
    if (present(table, "ProtocolName"))
        GetJsonString(table["ProtocolName"], ptz.szProtocolName, sizeof ptz.szProtocolName, true);
    readInt(table, "Address", ptz.nAddress);
    if (present(table, "NumberInMatrixs")) {
        ptz.abNumberInMatrix = 1;
        ptz.nNumberInMatrix = CfgAsInt(table["NumberInMatrixs"]);
    }
    if (present(table, "PTZType")) {
        ptz.abPtzType = 1;
        ptz.nPtzType = CfgAsInt(table["PTZType"]) > 0 ? 1 : 0;
    }
    if (present(table, "Attribute")) ParseCommAttr(table["Attribute"], ptz.stuCommAttr);
    const Value& homing = CheckedJson::Member(table, "Homing");
    ptz.nHoming[0] = homing.isNull() ? -1 : CfgAsInt(homing.subscript(0));
    ptz.nHoming[1] = homing.isNull() ? 0 : CfgAsInt(homing.subscript(1));
    if (present(table, "ControlMode")) {
        char mode[32] = {};
        GetJsonString(table["ControlMode"], mode, sizeof mode, true);
        ptz.emControlMode = strcasecmp(mode, "Coaxial") == 0 ? 1 : 0;
    }
}

void packPtz(const tagCFG_PTZ_INFO& ptz, Value& table)
{
    table["Enable"] = ptz.bEnable != 0;
    table["Port"] = ptz.nPort;
    setText(table["ProtocolName"], ptz.szProtocolName, true);
    table["Address"] = ptz.nAddress;
    if (ptz.abNumberInMatrix) table["NumberInMatrixs"] = ptz.nNumberInMatrix;
    if (ptz.abPtzType) table["PTZType"] = ptz.nPtzType > 0 ? 1 : 0;
    PacketCommAttr(ptz.stuCommAttr, table["Attribute"]);
    table["Homing"].subscript(0) = std::max(ptz.nHoming[0], -1);
    table["Homing"].subscript(1) = ptz.nHoming[1];
    if (ptz.emControlMode == 0 || ptz.emControlMode == 1)
        table["ControlMode"] = ptz.emControlMode == 1 ? "Coaxial" : "RS485";
}

void fillEntries(const Value& list, tagCFG_PTZ_AUTOMOVE_INFO& block)
{
    block.nConfigNum = std::min(static_cast<int>(list.size()), 32);
    for (int j = 0; j < block.nConfigNum; ++j) {
        std::memset(&block.stuPerInfo[j], 0, sizeof block.stuPerInfo[j]);
        ParseAutoMoveInfo(list.subscript(j), &block.stuPerInfo[j]);
    }
}

bool packEntries(const tagCFG_PTZ_AUTOMOVE_INFO& block, Value& list)
{
    if (block.nConfigNum < 1 || block.nConfigNum > 32) return false;
    for (int j = 0; j < block.nConfigNum; ++j) PacketAutoMoveInfo(&block.stuPerInfo[j], list.subscript(j));
    return true;
}

// Pan and zoom from 0..1 (pan -1..0 the far half of the circle), tilt from
// -1..1 with up negative; values outside give 0.
void parsePosition(const Value& position, tagCFG_PTZ_PRESET_INFO& preset)
{
    if (!position.isArray() || position.size() != 3) return;
    const double x = CheckedJson::DoubleOr(position.subscript(0));
    const double y = CheckedJson::DoubleOr(position.subscript(1));
    const double z = CheckedJson::DoubleOr(position.subscript(2));
    if (x >= 0 && x <= 1)
        preset.nPan = static_cast<int>(std::trunc(x * 1800 + 0.5));
    else if (x >= -1 && x < 0)
        preset.nPan = static_cast<int>(std::trunc(x * 1800 + 3600));
    if (y >= -1 && y <= 1) {
        const double v = -1800 * y;
        preset.nTilt = static_cast<int>(std::trunc(v >= 0 ? v + 0.5 : v - 0.5));
    }
    if (z >= 0 && z <= 1) preset.nZoom = static_cast<int>(std::trunc(z * 128 + 0.5));
}

void packPosition(const tagCFG_PTZ_PRESET_INFO& preset, Value& position)
{
    const int pan = preset.nPan;
    if (pan >= 0 && pan <= 1799)
        position.subscript(0) = pan / 1800.0;
    else if (pan >= 1800 && pan <= 3600)
        position.subscript(0) = (pan - 3600) / 1800.0;
    else
        position.subscript(0) = 0;
    if (preset.nTilt >= -1800 && preset.nTilt <= 1800)
        position.subscript(1) = preset.nTilt / -1800.0;
    else
        position.subscript(1) = 0;
    if (preset.nZoom >= 1 && preset.nZoom <= 128)
        position.subscript(2) = preset.nZoom * 0.0078125;
    else
        position.subscript(2) = 0;
}

template <class Record, class ParseOne>
int parseFixedRecords(const char* json, void* out, unsigned int outSize, unsigned int* retLen, ParseOne parseOne)
{
    if (!json || json[0] == 0 || !out || outSize < sizeof(Record)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    const long filled = fixedform::fill<Record>(table, out, outSize, parseOne);
    if (filled < 0) return 0;
    return succeed(retLen, static_cast<unsigned int>(filled)) ? 1 : 0;
}

template <class Record, class PackOne>
int packFixedRecords(const void* in, unsigned int inSize, char* out, unsigned int outSize, PackOne packOne)
{
    if (!in || !out || inSize < sizeof(Record) || outSize == 0) return 0;
    std::memset(out, 0, outSize);
    Value root;
    fixedform::pack<Record>(in, inSize, sizeof(Record) + 1, root, packOne);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// Callers' records may hold any number where the function belongs.
std::string idleFunctionName(int index)
{
    return index >= 0 && index <= 4 ? kIdleFunctions[index] : "";
}

} // namespace

void ParseAutoMoveInfo(const Value& value, tagCFG_PTZ_PER_AUTOMOVE_INFO* info)
{
    if (!info) return;
    readBool(value, "Enable", info->bEnable);
    if (present(value, "TimeSection")) GetJsonTimeSchedule(value["TimeSection"], info->stuTimeSchedule);
    readInt(value, "ScanId", info->nScanId);
    readInt(value, "PresetId", info->nPresetId);
    readInt(value, "PatternId", info->nPatternId);
    readInt(value, "TourId", info->nTourId);
    readBool(value, "SnapshotEnable", info->bSnapshotEnable);
    readInt(value, "SnapshotDelayTime", info->nSnapshotDelayTime);
    if (present(value, "Function")) {
        const std::string function = CheckedJson::StringOrBoolText(value["Function"]);
        int index = EM_CFG_AUTOMOVE_NONE;
        for (int i = 3; i >= 0; --i)
            if (strcasecmp(function.c_str(), g_szFunction[i]) == 0) index = i;
        info->emFunction = index;
    }
    const Value& homing = CheckedJson::Member(value, "AutoHoming");
    readBool(homing, "Enable", info->bAutoHoming);
    readInt(homing, "Time", info->nAutoHomingTime);
}

void PacketAutoMoveInfo(const tagCFG_PTZ_PER_AUTOMOVE_INFO* info, Value& value)
{
    if (!info) return;
    value["Enable"] = static_cast<unsigned int>(info->bEnable);
    SetJsonTimeSchedule(value["TimeSection"], info->stuTimeSchedule);
    value["ScanId"] = info->nScanId;
    value["PresetId"] = info->nPresetId;
    value["PatternId"] = info->nPatternId;
    value["TourId"] = info->nTourId;
    value["SnapshotEnable"] = static_cast<unsigned int>(info->bSnapshotEnable);
    value["SnapshotDelayTime"] = info->nSnapshotDelayTime;
    const int function = info->emFunction;
    value["Function"] = g_szFunction[function >= 0 && function <= 3 ? function : EM_CFG_AUTOMOVE_NONE];
    value["AutoHoming"]["Enable"] = static_cast<unsigned int>(info->bAutoHoming);
    value["AutoHoming"]["Time"] = info->nAutoHomingTime;
}

tagEM_CFG_IDLEMOTION_FUNCTION TransIdleFunctionStr2EM(const Value& value)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (int i = 0; i < 5; ++i)
        if (strcasecmp(text.c_str(), kIdleFunctions[i]) == 0) return static_cast<tagEM_CFG_IDLEMOTION_FUNCTION>(i);
    return EM_CFG_IDLEMOTION_FUNCTION_NONE;
}

std::string TransIdleFunctionEM2Str(const tagEM_CFG_IDLEMOTION_FUNCTION& function)
{
    return idleFunctionName(function);
}

void IdleMotionParse_Single(const Value& value, tagCFG_IDLE_MOTION_INFO& info)
{
    readBool(value, "Enable", info.bEnable);
    readInt(value, "Timer", info.nTimer);
    if (present(value, "Function")) info.emFunction = TransIdleFunctionStr2EM(value["Function"]);
    readInt(value, "PresetId", info.nPresetId);
    readInt(value, "ScanId", info.nScanId);
    readInt(value, "TourId", info.nTourId);
    readInt(value, "PatternId", info.nPatternId);
}

void IdleMotionPacket_Single(const tagCFG_IDLE_MOTION_INFO& info, Value& value)
{
    value["Enable"] = info.bEnable == 1;
    value["Timer"] = info.nTimer;
    value["Function"] = idleFunctionName(info.emFunction);
    value["PresetId"] = info.nPresetId;
    value["ScanId"] = info.nScanId;
    value["TourId"] = info.nTourId;
    value["PatternId"] = info.nPatternId;
}

void StandingTimeParse_Single(const Value& value, tagCFG_STANDING_TIME_INFO& info)
{
    readBool(value, "Enable", info.bEnable);
    readInt(value, "Upperlimit", info.nUpperLimit);
    readInt(value, "Interval", info.nInterval);
}

void StandingTimePacket_Single(const tagCFG_STANDING_TIME_INFO& info, Value& value)
{
    value["Enable"] = info.bEnable == 1;
    value["Upperlimit"] = info.nUpperLimit;
    value["Interval"] = info.nInterval;
}

int Comm_PTZ_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_PTZ_INFO)) return 0;
    std::memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    tagCFG_PTZ_INFO local{};
    parsePtz(table, local);
    std::memcpy(out, &local, sizeof local);
    return succeed(retLen, sizeof local) ? 1 : 0;
}

int Comm_PTZ_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (inSize < sizeof(tagCFG_PTZ_INFO) || !in || !out) return 0;
    std::memset(out, 0, outSize);
    Value root;
    packPtz(*static_cast<const tagCFG_PTZ_INFO*>(in), root);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int PTZ_AUTO_MOVE_Parse(const char* json, void* out, unsigned int outSize, unsigned int* /*retLen*/)
{
    if (!json || !out || outSize < sizeof(tagCFG_PTZ_AUTOMOVE_LIST)) return 0;
    auto& list = *static_cast<tagCFG_PTZ_AUTOMOVE_LIST*>(out);
    if (!list.pstuPtzAutoMove) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent)) return 0;
    const Value& table = codecframe::table(root);
    if (!table.isArray() || table.size() == 0) return 0;
    const int capacity = std::max(list.nMaxPtzNum, 0);
    if (table.subscript(0).isArray()) {
        list.nRetPtzNum = static_cast<int>(table.size());
        for (int i = 0; i < std::min(list.nRetPtzNum, capacity); ++i)
            fillEntries(table.subscript(i), list.pstuPtzAutoMove[i]);
    } else {
        list.nRetPtzNum = 1;
        // Never past the caller's capacity, not even for the one block.
        if (capacity >= 1) fillEntries(table, list.pstuPtzAutoMove[0]);
    }
    return 1;
}

int PTZ_AUTO_MOVE_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (inSize < sizeof(tagCFG_PTZ_AUTOMOVE_LIST) || !in || !out) return 0;
    const auto& list = *static_cast<const tagCFG_PTZ_AUTOMOVE_LIST*>(in);
    if (!list.pstuPtzAutoMove || list.nRetPtzNum < 1 || list.nRetPtzNum > list.nMaxPtzNum) return 0;
    Value root;
    if (list.nRetPtzNum == 1) {
        if (!packEntries(list.pstuPtzAutoMove[0], root)) return 0;
    } else {
        for (int i = 0; i < list.nRetPtzNum; ++i)
            if (!packEntries(list.pstuPtzAutoMove[i], root.subscript(i))) root.subscript(i) = "none";
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int PtzPresetParse(const char* json, void* out, unsigned int outSize, unsigned int* /*retLen*/)
{
    if (!json || !out || outSize < sizeof(tagCFG_PTZ_PRESET_LIST)) return 0;
    auto& list = *static_cast<tagCFG_PTZ_PRESET_LIST*>(out);
    if (!list.pstuPresets) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(json, strlen(json), root)) return 1;
    if (!jsonread::truthy(root["result"])) return 0;
    const Value& table = codecframe::table(root);
    if (!table.isArray()) return 1;
    list.nRetCount = std::min(static_cast<int>(table.size()), std::max(list.nMaxCount, 0));
    for (int i = 0; i < list.nRetCount; ++i) {
        tagCFG_PTZ_PRESET_INFO& preset = list.pstuPresets[i];
        std::memset(&preset, 0, sizeof preset);
        const Value& entry = table.subscript(i);
        readBool(entry, "Enable", preset.bEnable);
        if (present(entry, "Name")) GetJsonString(entry["Name"], preset.szName, sizeof preset.szName, true);
        parsePosition(CheckedJson::Member(entry, "Position"), preset);
    }
    return 1;
}

int PtzPresetPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (inSize == 0 || !in || !out || outSize == 0) return 0;
    std::memset(out, 0, outSize);
    if (inSize < sizeof(tagCFG_PTZ_PRESET_LIST)) return 0;
    const auto& list = *static_cast<const tagCFG_PTZ_PRESET_LIST*>(in);
    if (list.nMaxCount == 0 || !list.pstuPresets) return 1;
    if (static_cast<unsigned int>(list.nRetCount) > static_cast<unsigned int>(list.nMaxCount)) return 0;
    Value root;
    for (int i = 0; i < list.nRetCount; ++i) {
        const tagCFG_PTZ_PRESET_INFO& preset = list.pstuPresets[i];
        Value& entry = root.subscript(i);
        entry["Enable"] = preset.bEnable == 1;
        setText(entry["Name"], preset.szName, true);
        packPosition(preset, entry["Position"]);
    }
    return codecframe::copyText(root, out, outSize, codecframe::Copy::Short) ? 1 : 0;
}

int PtzTourParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || json[0] == 0 || outSize < sizeof(tagCFG_PTZ_TOUR_INFO) || !out) return 0;
    auto& tours = *static_cast<tagCFG_PTZ_TOUR_INFO*>(out);
    std::memset(&tours, 0, sizeof tours);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tours.nTourCount = table.isArray() ? std::min(static_cast<int>(table.size()), 64) : 0;
    for (int b = 0; b < tours.nTourCount; ++b) {
        const Value& entry = table.subscript(b);
        tagCFG_PTZ_TOUR_SINGLE& tour = tours.stuTours[b];
        tour.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
        GetJsonString(CheckedJson::Member(entry, "Name"), tour.szName, sizeof tour.szName, true);
        const Value& presets = CheckedJson::Member(entry, "Presets");
        tour.nPresetCount = presets.isArray() ? std::min(static_cast<int>(presets.size()), 64) : 0;
        for (int j = 0; j < tour.nPresetCount; ++j)
            for (int k = 0; k < 3; ++k) tour.nPresets[j][k] = CfgAsInt(presets.subscript(j).subscript(k));
    }
    return succeed(retLen, sizeof tours) ? 1 : 0;
}

int PtzTourPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    if (in && inSize >= sizeof(tagCFG_PTZ_TOUR_INFO)) {
        const auto& tours = *static_cast<const tagCFG_PTZ_TOUR_INFO*>(in);
        for (int b = 0; b < std::min(tours.nTourCount, 64); ++b) {
            const tagCFG_PTZ_TOUR_SINGLE& tour = tours.stuTours[b];
            Value& entry = root.subscript(b);
            entry["Enable"] = tour.bEnable != 0;
            setText(entry["Name"], tour.szName, true);
            for (int j = 0; j < std::min(tour.nPresetCount, 64); ++j)
                for (int k = 0; k < 3; ++k) entry["Presets"].subscript(j).subscript(k) = tour.nPresets[j][k];
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int IdleMotionParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseFixedRecords<tagCFG_IDLE_MOTION_INFO>(json, out, outSize, retLen, IdleMotionParse_Single);
}

int IdleMotionPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packFixedRecords<tagCFG_IDLE_MOTION_INFO>(in, inSize, out, outSize, IdleMotionPacket_Single);
}

int StandingTimeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseFixedRecords<tagCFG_STANDING_TIME_INFO>(json, out, outSize, retLen, StandingTimeParse_Single);
}

int StandingTimePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packFixedRecords<tagCFG_STANDING_TIME_INFO>(in, inSize, out, outSize, StandingTimePacket_Single);
}
