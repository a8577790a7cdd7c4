#include "codec/PtzCapsReplies.h"

#include <algorithm>
#include <cstring>

#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using Caps = tagCFG_PTZ_PROTOCOL_CAPS_INFO;
using configtext::present;
using configtext::readBool;
using configtext::succeed;

namespace {

const struct {
    const char* name;
    int Caps::*field;
} kFlags[] = {
    {"SupportPresetTimeSection", &Caps::bSupportPresetTimeSection},
    {"Alarm", &Caps::bAlarm}, {"AutoPan", &Caps::bAutoPan}, {"AutoScan", &Caps::bAutoScan}, {"Aux", &Caps::bAux},
    {"Flip", &Caps::bFlip}, {"GetStatus", &Caps::bGetStatus}, {"Focus", &Caps::bFocus}, {"Iris", &Caps::bIris},
    {"Menu", &Caps::bMenu}, {"Pan", &Caps::bPan}, {"Pattern", &Caps::bPattern}, {"Preset", &Caps::bPreset},
    {"PtzDevice", &Caps::bPtzDevice}, {"RemovePreset", &Caps::bRemovePreset}, {"RemoveTour", &Caps::bRemoveTour},
    {"Reset", &Caps::bReset}, {"SupportLimit", &Caps::bSupportLimit}, {"Tile", &Caps::bTile}, {"Tour", &Caps::bTour},
    {"Wiper", &Caps::bWiper}, {"Zoom", &Caps::bZoom},
};
const struct {
    const char* name;
    uint32_t Caps::*field;
} kWords[] = {
    {"AlarmLen", &Caps::dwAlarmLen}, {"FarLightNumber", &Caps::dwFarLightNumber}, {"Interval", &Caps::dwInterval},
    {"NearLightNumber", &Caps::dwNearLightNumber}, {"Type", &Caps::dwType},
};
const struct {
    const char* name;
    uint16_t Caps::*field;
} kShorts[] = {
    {"AutoScanMax", &Caps::wAutoScanMax}, {"AutoScanMin", &Caps::wAutoScanMin}, {"AuxMax", &Caps::wAuxMax},
    {"AuxMin", &Caps::wAuxMin}, {"CamAddrMax", &Caps::wCamAddrMax}, {"CamAddrMin", &Caps::wCamAddrMin},
    {"MonAddrMax", &Caps::wMonAddrMax}, {"MonAddrMin", &Caps::wMonAddrMin}, {"PanSpeedMax", &Caps::wPanSpeedMax},
    {"PanSpeedMin", &Caps::wPanSpeedMin}, {"PatternMax", &Caps::wPatternMax}, {"PatternMin", &Caps::wPatternMin},
    {"PresetMax", &Caps::wPresetMax}, {"PresetMin", &Caps::wPresetMin}, {"TileSpeedMax", &Caps::wTileSpeedMax},
    {"TileSpeedMin", &Caps::wTileSpeedMin}, {"TourMax", &Caps::wTourMax}, {"TourMin", &Caps::wTourMin},
};
const struct {
    const char* name;
    int Caps::*field;
} kLateFlags[] = {
    {"SupportPtzPatternOSD", &Caps::bSupportPtzPatternOSD},
    {"SupportPtzRS485DetectOSD", &Caps::bSupportPtzRS485DetectOSD},
    {"SupportPTZCoordinates", &Caps::bSupportPTZCoordinates},
    {"SupportPTZZoom", &Caps::bSupportPTZZoom},
    {"DirectionDisplay ", &Caps::bDirectionDisplay},
};

// [lower, upper] only from an array of exactly two.
void readRange(const Value& value, int& lower, int& upper)
{
    if (!value.isArray() || value.size() != 2) return;
    lower = CfgAsInt(value.subscript(0));
    upper = CfgAsInt(value.subscript(1));
}

void readMoves(const Value& caps, Caps& out)
{
    if (!CheckedJson::Has(caps, "Move")) {
        out.bMoveRelatively = out.bMoveAbsolutely = out.bMoveDirectly = 1;
        return;
    }
    const Value& moves = caps["Move"];
    if (!moves.isArray()) return;
    for (unsigned int i = 0; i < moves.size(); ++i) {
        const std::string move = CheckedJson::StringOrBoolText(moves.subscript(static_cast<int>(i)));
        if (move == "Relatively") out.bMoveRelatively = 1;
        if (move == "Absolutely") out.bMoveAbsolutely = 1;
        if (move == "Directly") out.bMoveDirectly = 1;
    }
}

void readPrivacyMasking(const Value& masking, tagCFG_PTZ_PRIVACY_MASKING_CAPS& caps)
{
    static const char* const szMaskType[] = {"", "Rect", "Polygon"};
    caps = tagCFG_PTZ_PRIVACY_MASKING_CAPS{};
    caps.bSupport = jsonread::truthy(CheckedJson::Member(masking, "Support")) ? 1 : 0;
    caps.bSetColorSupport = jsonread::truthy(CheckedJson::Member(masking, "SetColorSupport")) ? 1 : 0;
    caps.bSetMosaicSupport = jsonread::truthy(CheckedJson::Member(masking, "SetMosaicSupport")) ? 1 : 0;
    caps.bSetColorIndependent = jsonread::truthy(CheckedJson::Member(masking, "SetColorIndependent")) ? 1 : 0;
    if (present(masking, "SupportType")) {
        const Value& types = masking["SupportType"];
        caps.abMaskType = 1;
        caps.nMaskTypeNum = std::min(static_cast<int>(types.size()), 8);
        for (int j = 0; j < caps.nMaskTypeNum; ++j) {
            const std::string type = CheckedJson::StringOrBoolText(types.subscript(j));
            for (int k = 1; k < 3; ++k)
                if (type == szMaskType[k]) caps.emMaskType[j] = k;
        }
    }
    if (present(masking, "SupportMosaicType")) {
        const Value& types = masking["SupportMosaicType"];
        caps.abMosaicType = 1;
        caps.nMosaicTypeNum = std::min(static_cast<int>(types.size()), 8);
        for (int j = 0; j < caps.nMosaicTypeNum; ++j) caps.nMosaicType[j] = CfgAsInt(types.subscript(j));
    }
}

void readCaps(const Value& caps, Caps& out)
{
    for (const auto& flag : kFlags) readBool(caps, flag.name, out.*flag.field);
    for (const auto& word : kWords)
        if (present(caps, word.name)) out.*word.field = CheckedJson::UIntOr(caps[word.name]);
    for (const auto& half : kShorts)
        if (present(caps, half.name)) out.*half.field = static_cast<uint16_t>(CheckedJson::UIntOr(caps[half.name]));
    if (present(caps, "Name")) GetJsonString(caps["Name"], out.szName, sizeof out.szName, true);
    readMoves(caps, out);
    const Value& auxs = CheckedJson::Member(caps, "Auxs");
    const int auxCount = auxs.isArray() ? std::min(static_cast<int>(auxs.size()), 32) : 0;
    for (int i = 0; i < auxCount && !auxs.subscript(i).isNull(); ++i)
        GetJsonString(auxs.subscript(i), out.szAuxs[i], sizeof out.szAuxs[i], true);
    const Value& motion = CheckedJson::Member(caps, "PtzMotionRange");
    readRange(CheckedJson::Member(motion, "HorizontalAngle"), out.nHorizontalAngleMin, out.nHorizontalAngleMax);
    readRange(CheckedJson::Member(motion, "VerticalAngle"), out.nVerticalAngleMin, out.nVerticalAngleMax);
    const Value& viewRange = CheckedJson::Member(caps, "SupportViewRangeType");
    out.bIsSupportViewRange = viewRange.isArray() && viewRange.size() > 0 ? 1 : 0;
    if (out.bIsSupportViewRange && CheckedJson::StringOrBoolText(viewRange.subscript(0)) == "ElectronicCompass")
        out.dwSupportViewRangeType |= 1u;
    const Value& focus = CheckedJson::Member(caps, "SupportFocusMode");
    if (focus.isArray() && focus.size() > 0) {
        static const char* const modes[] = {"Car", "Plate", "People", "Face"};
        const std::string first = CheckedJson::StringOrBoolText(focus.subscript(0));
        for (int i = 0; i < 4; ++i)
            if (first == modes[i]) out.dwSupportFocusMode |= 1u << i;
    }
    const Value& areaScan = CheckedJson::Member(caps, "AutoAreaScan");
    readBool(areaScan, "Support", out.bAutoAreaScan);
    if (present(areaScan, "ScanNum")) out.wScanNum = static_cast<uint16_t>(CheckedJson::UIntOr(areaScan["ScanNum"]));
    if (present(caps, "PrivacyMasking")) readPrivacyMasking(caps["PrivacyMasking"], out.stuPrivacyMasking);
    if (present(caps, "SDMeasureDistance")) {
        const Value& measure = caps["SDMeasureDistance"];
        out.bSDMeasureDistance = out.bSDMeasureOsdEnable = 1;
        readBool(measure, "Support", out.bSDMeasureDistance);
        readBool(measure, "OsdEnable", out.bSDMeasureOsdEnable);
        const Value& duration = CheckedJson::Member(measure, "DisplayDurationRange");
        out.nDisplayDurationMin = CfgAsInt(duration.subscript(0));
        out.nDisplayDurationMax = CfgAsInt(duration.subscript(1));
    }
    for (const auto& flag : kLateFlags) readBool(caps, flag.name, out.*flag.field);
}

// Names into fixed slots; the count is the device's, beyond the slots too.
void readNames(const Value& list, int& count, char (*names)[32])
{
    if (!list.isArray() || list.size() == 0) return;
    count = static_cast<int>(list.size());
    for (int i = 0; i < std::min(count, 32); ++i)
        if (!list.subscript(i).isNull()) GetJsonString(list.subscript(i), names[i], 32, true);
}

} // namespace

int PtzCapsParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(Caps)) return 0;
    auto& caps = *static_cast<Caps*>(out);
    std::memset(&caps, 0, sizeof caps);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& reply = root["params"]["caps"];
    if (reply.isNull()) return 1;
    readCaps(reply, caps);
    return succeed(retLen, sizeof caps) ? 1 : 0;
}

int PtzProtocolParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_PTZ_PROTOCOL_INFO)) return 0;
    succeed(retLen, 0);
    auto& info = *static_cast<tagCFG_PTZ_PROTOCOL_INFO*>(out);
    std::memset(&info, 0, sizeof info);
    Value root;
    if (!DuzADE::Json::ReadText(json, strlen(json), root)) return 0;
    const Value& result = root["result"];
    if (!result.isBool() || !CheckedJson::BoolOr(result)) return 0;
    const Value& protocols = root["params"]["info"];
    readNames(CheckedJson::Member(protocols, "RS"), info.nRSCount, info.szRSProtocols);
    readNames(CheckedJson::Member(protocols, "Coaxial"), info.nCoaxialCount, info.szCoaxialProtocols);
    return succeed(retLen, sizeof info) ? 1 : 0;
}

int PTZ_Enable_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_PTZ_ENABLE_INFO)) return 0;
    std::memset(out, 0, outSize);
    Value root;
    if (!DuzADE::Json::ReadText(json, strlen(json), root)) return 0;
    static_cast<tagCFG_PTZ_ENABLE_INFO*>(out)->bEnable = CfgAsInt(root["result"]) != 0 ? 1 : 0;
    return succeed(retLen, sizeof(tagCFG_PTZ_ENABLE_INFO)) ? 1 : 0;
}
