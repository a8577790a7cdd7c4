#include "codec/CameraExposure.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "ConfigText.h"
#include "FixedForm.h"
#include "WordTables.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "codec/VideoInOptions.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::bounded;
using configtext::given;
using configtext::intWhenPresent;
using wordtables::valueToWord;
using wordtables::wordToValue;

namespace {

const char* const g_arrDefogMode[] = {"", "Off", "Auto", "Manul"};
const char* const g_arrLightIntensityMode[] = {"", "Auto", "Manul"};
const char* const kBacklightKinds[] = {"", "Off", "Backlight", "GlareInhibition", "WideDynamic", "SSA"};
const char* const kBacklightSubModes[] = {"", "Default", "Region"};
const char* const kIntensityModes[] = {"", "Disable", "AutoIntensity", "ManualIntensity"};

enum BacklightKind { KindBacklight = 2, KindGlareInhibition = 3, KindWideDynamic = 4, KindSsa = 5 };

unsigned char lowByte(const Value& value)
{
    return static_cast<unsigned char>(CfgAsInt(value) & 0xff);
}

template <size_t N>
void wordWhenPresent(const Value& value, const char* const (&words)[N], int& field)
{
    if (given(value)) field = wordToValue(words, CheckedJson::StringOrBoolText(value));
}

// [left, top, right, bottom] from the first four elements.
void readRegion(const Value& value, tagCFG_RECT& rect)
{
    rect = {CfgAsInt(value[0u]), CfgAsInt(value[1u]), CfgAsInt(value[2u]), CfgAsInt(value[3u])};
}

bool equalsIgnoringCase(const Value& value, const char* word)
{
    return strcasecmp(CheckedJson::StringOrBoolText(value).c_str(), word) == 0;
}

// The fixed-form checks every parser here starts with.
bool parseArguments(const char* json, const void* out, unsigned int outSize, unsigned int size)
{
    return json && out && outSize >= size;
}

bool packArguments(const void* in, unsigned int inSize, const char* out, unsigned int outSize, unsigned int size)
{
    return in && out && inSize >= size && outSize != 0;
}

void parseMetering(const Value& entry, tagCFG_VIDEOIN_METERING_INFO& info)
{
    if (given(entry["Mode"])) {
        info.bModeValid = true;
        info.byMode = equalsIgnoringCase(entry["Mode"], "Average") ? 0 : 1;
    }
    const Value& regions = entry["Regions"];
    if (regions.size() > 0) {
        info.bRegionValid = true;
        info.nRegionNum = static_cast<int>(std::min(regions.size(), 8u));
        for (int j = 0; j < info.nRegionNum; ++j)
            for (int k = 0; k < 4; ++k) info.dwRegions[j][k] = CheckedJson::UIntOr(regions.subscript(j).subscript(k));
    }
}

// The entry's flags are the caller's bytes: any but 0 counts as set.
void packMetering(const tagCFG_VIDEOIN_METERING_INFO& info, Value& root, int index)
{
    unsigned char modeValid = 0;
    unsigned char regionValid = 0;
    memcpy(&modeValid, &info.bModeValid, 1);
    memcpy(&regionValid, &info.bRegionValid, 1);
    if (modeValid) root.subscript(index)["Mode"] = info.byMode ? "Partial" : "Average";
    if (regionValid && info.nRegionNum > 0) {
        Value& regions = root.subscript(index)["Regions"];
        for (int j = 0; j < bounded(info.nRegionNum, 8); ++j)
            for (int k = 0; k < 4; ++k) regions.subscript(j).subscript(k) = static_cast<int>(info.dwRegions[j][k]);
    }
}

// Byte members of an exposure entry, in the order of the record.
const struct {
    const char* name;
    unsigned char tagCFG_VIDEOIN_EXPOSURE_INFO::*field;
} kExposureBytes[] = {
    {"Mode", &tagCFG_VIDEOIN_EXPOSURE_INFO::byMode},
    {"AntiFlicker", &tagCFG_VIDEOIN_EXPOSURE_INFO::byAntiFlicker},
    {"Compensation", &tagCFG_VIDEOIN_EXPOSURE_INFO::byCompensation},
    {"AutoGainMax", &tagCFG_VIDEOIN_EXPOSURE_INFO::byAutoGainMax},
    {"Gain", &tagCFG_VIDEOIN_EXPOSURE_INFO::byGain},
    {"SlowAutoExposure", &tagCFG_VIDEOIN_EXPOSURE_INFO::bySlowAutoExposure},
    {"SlowSpeed", &tagCFG_VIDEOIN_EXPOSURE_INFO::bySlowSpeed},
    {"Iris", &tagCFG_VIDEOIN_EXPOSURE_INFO::byIris},
    {"Backlight", &tagCFG_VIDEOIN_EXPOSURE_INFO::byBacklight},
    {"WideDynamicRange", &tagCFG_VIDEOIN_EXPOSURE_INFO::byWideDynamicRange},
    {"WideDynamicRangeMode", &tagCFG_VIDEOIN_EXPOSURE_INFO::byWideDynamicRangeMode},
    {"GlareInhibition", &tagCFG_VIDEOIN_EXPOSURE_INFO::byGlareInhibition},
    {"DoubleExposure", &tagCFG_VIDEOIN_EXPOSURE_INFO::byDoubleExposure},
    {"IrisMin", &tagCFG_VIDEOIN_EXPOSURE_INFO::byIrisMin},
    {"IrisMax", &tagCFG_VIDEOIN_EXPOSURE_INFO::byIrisMax},
    {"GainMin", &tagCFG_VIDEOIN_EXPOSURE_INFO::byGainMin},
    {"GainMax", &tagCFG_VIDEOIN_EXPOSURE_INFO::byGainMax},
};

void parseExposure(const Value& entry, tagCFG_VIDEOIN_EXPOSURE_INFO& info)
{
    if (given(entry["SlowShutter"])) info.bSlowShutter = jsonread::truthy(entry["SlowShutter"]) ? 1 : 0;
    for (const auto& member : kExposureBytes)
        if (given(entry[member.name])) info.*member.field = lowByte(entry[member.name]);
    intWhenPresent(entry["Speed"], info.nSpeed);
    intWhenPresent(entry["RecoveryTime"], info.nRecoveryTime);
    if (given(entry["Value1"])) info.fValue1 = static_cast<float>(CheckedJson::DoubleOr(entry["Value1"]));
    if (given(entry["Value2"])) info.fValue2 = static_cast<float>(CheckedJson::DoubleOr(entry["Value2"]));
    if (given(entry["BacklightRegion"]) && entry["BacklightRegion"].size() >= 4)
        readRegion(entry["BacklightRegion"], info.stuBacklightRegion);
}

void packExposure(const tagCFG_VIDEOIN_EXPOSURE_INFO& info, Value& entry)
{
    entry["SlowShutter"] = info.bSlowShutter == 1;
    for (const auto& member : kExposureBytes) entry[member.name] = static_cast<int>(info.*member.field);
    entry["Speed"] = info.nSpeed;
    entry["RecoveryTime"] = info.nRecoveryTime;
    entry["Value1"] = static_cast<double>(info.fValue1);
    entry["Value2"] = static_cast<double>(info.fValue2);
    JsonRect::pack(entry["BacklightRegion"], info.stuBacklightRegion);
}

const struct {
    const char* name;
    int tagCFG_FISHEYE_WINDOW::*field;
} kWindowMembers[] = {
    {"WinID", &tagCFG_FISHEYE_WINDOW::nWinID},
    {"X", &tagCFG_FISHEYE_WINDOW::nX},
    {"Y", &tagCFG_FISHEYE_WINDOW::nY},
    {"HorizontalAngle", &tagCFG_FISHEYE_WINDOW::nHorizontalAngle},
    {"VerticalAngle", &tagCFG_FISHEYE_WINDOW::nVerticalAngle},
};

void ParseFishEyeInfo(const Value& value, tagCFG_FISHEYE_DETAIL_INFO& record)
{
    const Value& positions = value["Position"];
    if (positions.isNull()) return;
    record.nPositionNum = static_cast<int>(std::min(positions.size(), 8u));
    if (record.nPositionNum == 0 || !positions.isObject()) return;
    // The library keeps object members in byte order of their names.
    const std::vector<std::string> names = positions.getMemberNames();
    for (int k = 0; k < record.nPositionNum && k < static_cast<int>(names.size()); ++k) {
        tagCFG_FISHEYE_POSITION& position = record.stuPosition[k];
        const Value& windows = positions[names[k]];
        position.emCalibrateMode = ConvertCalibrateModeStrToInt(names[k]);
        position.nWindowNum = static_cast<int>(std::min(windows.size(), 8u));
        for (int j = 0; j < position.nWindowNum; ++j)
            for (const auto& member : kWindowMembers)
                intWhenPresent(windows.subscript(j)[member.name], position.stuWindows[j].*member.field);
    }
}

void PacketFishEyeInfo(Value& value, const tagCFG_FISHEYE_DETAIL_INFO& record)
{
    for (int k = 0; k < bounded(record.nPositionNum, 8); ++k) {
        const tagCFG_FISHEYE_POSITION& position = record.stuPosition[k];
        Value& windows = value["Position"][ConvertCalibrateModeIntToStr(position.emCalibrateMode)];
        for (int j = 0; j < bounded(position.nWindowNum, 8); ++j) {
            const tagCFG_FISHEYE_WINDOW& window = position.stuWindows[j];
            Value& entry = windows.subscript(j);
            entry["WinID"] = static_cast<unsigned int>(window.nWinID);
            for (const auto& member : kWindowMembers)
                if (member.field != &tagCFG_FISHEYE_WINDOW::nWinID) entry[member.name] = window.*member.field;
        }
    }
}

void ParseDefogConfig(const Value& value, tagCFG_VIDEOINDEFOG_LIST& list)
{
    memset(&list, 0, sizeof list);
    if (!value.isArray()) return;
    list.nDefogNum = static_cast<int>(std::min(value.size(), 3u));
    for (int i = 0; i < list.nDefogNum; ++i) {
        const Value& entry = value.subscript(i);
        tagCFG_VIDEOINDEFOG_INFO& info = list.stuDefog[i];
        wordWhenPresent(entry["Mode"], g_arrDefogMode, info.emDefogMode);
        intWhenPresent(entry["Intensity"], info.nIntensity);
        wordWhenPresent(entry["LightIntensityMode"], g_arrLightIntensityMode, info.emLightIntensityMode);
        intWhenPresent(entry["LightIntensityLevel"], info.nLightIntensityLevel);
        if (given(entry["CamDefogEnable"])) info.bCamDefogEnable = jsonread::truthy(entry["CamDefogEnable"]) ? 1 : 0;
    }
}

void PackageDefogConfig(const tagCFG_VIDEOINDEFOG_LIST& list, Value& value)
{
    for (int i = 0; i < bounded(list.nDefogNum, 3); ++i) {
        const tagCFG_VIDEOINDEFOG_INFO& info = list.stuDefog[i];
        Value& entry = value.subscript(i);
        entry["Mode"] = ConvertDefogModeIntToStr(info.emDefogMode);
        entry["Intensity"] = info.nIntensity;
        entry["LightIntensityMode"] = ConvertLightIntensityModeIntToStr(info.emLightIntensityMode);
        entry["LightIntensityLevel"] = info.nLightIntensityLevel;
        entry["CamDefogEnable"] = info.bCamDefogEnable ? 1u : 0u;
    }
}

using BacklightTriple = tagCFG_VIDEOIN_BACKLIGHT_INFO[3];

void ParseBackLightConfig(const Value& value, BacklightTriple& triple)
{
    memset(triple, 0, sizeof triple);
    if (!value.isArray()) return;
    for (int i = 0; i < static_cast<int>(std::min(value.size(), 3u)); ++i) {
        const Value& entry = value.subscript(i);
        tagCFG_VIDEOIN_BACKLIGHT_INFO& info = triple[i];
        wordWhenPresent(entry["Mode"], kBacklightKinds, info.emMode);
        wordWhenPresent(entry["BacklightMode"], kBacklightSubModes, info.emBacklightMode);
        if (given(entry["BacklightRegion"])) readRegion(entry["BacklightRegion"], info.stuBacklightRegion);
        intWhenPresent(entry["WideDynamicRange"], info.nWideDynamicRange);
        intWhenPresent(entry["GlareInhibition"], info.nGlareInhibition);
        wordWhenPresent(entry["IntensityMode"], kIntensityModes, info.emIntensityMode);
        intWhenPresent(entry["Intensity"], info.nIntensity);
    }
}

void PackageBackLightConfig(const BacklightTriple& triple, Value& value)
{
    for (int i = 0; i < 3; ++i) {
        const tagCFG_VIDEOIN_BACKLIGHT_INFO& info = triple[i];
        Value& entry = value.subscript(i);
        entry["Mode"] = valueToWord(kBacklightKinds, info.emMode);
        switch (info.emMode) {
        case KindBacklight:
            entry["BacklightMode"] = valueToWord(kBacklightSubModes, info.emBacklightMode);
            if (info.emBacklightMode == 2) JsonRect::pack(entry["BacklightRegion"], info.stuBacklightRegion);
            break;
        case KindGlareInhibition: entry["GlareInhibition"] = info.nGlareInhibition; break;
        case KindWideDynamic: entry["WideDynamicRange"] = info.nWideDynamicRange; break;
        case KindSsa:
            entry["IntensityMode"] = valueToWord(kIntensityModes, info.emIntensityMode);
            if (info.emIntensityMode == 3) entry["Intensity"] = info.nIntensity;
            break;
        default: break;
        }
    }
}

// The two per-channel tables: an array of arrays is one unit per channel,
// an array of objects the one channel's unit. `several` answers false to
// refuse the table; `retLen` is as each configuration reports it.
enum class ChannelShape { Missing, Several, One, Other };

ChannelShape channelShape(const Value& table)
{
    if (table.isNull()) return ChannelShape::Missing;
    if (!table.isArray() || table.size() == 0) return ChannelShape::Other;
    if (table.subscript(0).isArray()) return ChannelShape::Several;
    if (table.subscript(0).isObject()) return ChannelShape::One;
    return ChannelShape::Other;
}

// One unit packs below two units' bytes; from two on, an array of units.
template <class Unit, class Write>
int packUnits(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    constexpr unsigned int S = sizeof(Unit);
    if (!packArguments(in, inSize, out, outSize, S)) return 0;
    Value root;
    fixedform::pack<Unit>(in, inSize, 2 * S, root, write);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

} // namespace

std::string ConvertDefogModeIntToStr(int value)
{
    return valueToWord(g_arrDefogMode, value);
}

std::string ConvertLightIntensityModeIntToStr(int value)
{
    return valueToWord(g_arrLightIntensityMode, value);
}

int Camera_VideoInMetering_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!parseArguments(json, out, outSize, sizeof(tagCFG_VIDEOIN_METERING_LIST))) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_VIDEOIN_METERING_LIST* list = static_cast<tagCFG_VIDEOIN_METERING_LIST*>(out);
    list->nCount = static_cast<int>(std::min(table.size(), 256u));
    for (int i = 0; i < list->nCount; ++i) parseMetering(table.subscript(i), list->stuMetering[i]);
    if (retLen) *retLen = sizeof *list;
    return 1;
}

int Camera_VideoInMetering_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!packArguments(in, inSize, out, outSize, sizeof(tagCFG_VIDEOIN_METERING_LIST))) return 0;
    const tagCFG_VIDEOIN_METERING_LIST* list = static_cast<const tagCFG_VIDEOIN_METERING_LIST*>(in);
    Value root;
    for (int i = 0; i < bounded(list->nCount, 256); ++i) packMetering(list->stuMetering[i], root, i);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Camera_VideoInPut_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!parseArguments(json, out, outSize, sizeof(tagCFG_VIDEOINPUT_CAPS))) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent)) return 0;
    const Value& caps = root["params"]["caps"];
    tagCFG_VIDEOINPUT_CAPS* info = static_cast<tagCFG_VIDEOINPUT_CAPS*>(out);
    info->nMeteringRegionCount = CfgAsInt(caps["MeteringRegionCount"]);
    info->nFishEye = CfgAsInt(caps["FishEye"]);
    info->nElectricFocus = CfgAsInt(caps["ElectricFocus"]);
    info->nExposureMode = CfgAsInt(caps["ExposureMode"]);
    info->nWideDynamicRange = CfgAsInt(caps["WideDynamicRange"]);
    info->nGlareInhibition = CfgAsInt(caps["GlareInhibition"]);
    if (retLen) *retLen = sizeof *info;
    return 1;
}

int Camera_VideoInPutEx_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!parseArguments(json, out, outSize, sizeof(tagCFG_VIDEOINPUT_CAPS_EX))) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent)) return 0;
    const Value& caps = root["params"]["caps"];
    tagCFG_VIDEOINPUT_CAPS_EX* info = static_cast<tagCFG_VIDEOINPUT_CAPS_EX*>(out);
    const auto supported = [&](const char* name, int& field) {
        const Value& support = caps[name]["Support"];
        if (!given(caps[name]) || !given(support)) return false;
        field = jsonread::truthy(support) ? 1 : 0;
        return true;
    };
    supported("Defog", info->bSupportDefog);
    supported("ABFFunction", info->bSupportABFFunction);
    supported("ImageStabilization", info->bSupportImageStabilization);
    if (supported("KillShutLine", info->bSupportKillShutLine)) {
        info->nMaxKillShutLine = CfgAsInt(caps["KillShutLine"]["MaxKillShutLine"]);
        info->nMinKillShutLine = CfgAsInt(caps["KillShutLine"]["MinKillShutLine"]);
    }
    supported("VideoInFocus", info->bSupportVideoInFocus);
    supported("LightingControl", info->bSupportLightingControl);
    // Colour adjustment takes only true and false, never a number.
    const Value& color = caps["VideoInColor"];
    if (given(color) && color["Support"].isBool()) info->bSupportVideoInColor = CheckedJson::BoolOr(color["Support"]) ? 1 : 0;
    if (info->bSupportVideoInColor) {
        const struct {
            const char* name;
            int& field;
        } flags[] = {{"Brightness", info->bSupportBrightness},
                     {"Contrast", info->bSupportContrast},
                     {"Saturation", info->bSupportSaturation},
                     {"Hue", info->bSupportHue}};
        for (const auto& flag : flags)
            if (color[flag.name].isBool()) flag.field = CheckedJson::BoolOr(color[flag.name]) ? 1 : 0;
    }
    if (retLen) *retLen = sizeof *info;
    return 1;
}

int Camera_FocusState_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!parseArguments(json, out, outSize, sizeof(tagCFG_VIDEOIN_FOCUS_STATUS))) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& status = root["params"]["status"];
    tagCFG_VIDEOIN_FOCUS_STATUS* info = static_cast<tagCFG_VIDEOIN_FOCUS_STATUS*>(out);
    if (given(status)) {
        info->nAutofocusPeak = CfgAsInt(status["AutofocusPeak"]);
        info->dFocus = CheckedJson::DoubleOr(status["Focus"]);
        info->dZoom = CheckedJson::DoubleOr(status["Zoom"]);
        info->emStatus = equalsIgnoringCase(status["Status"], "Autofocus") ? 1 : 0;
    }
    if (retLen) *retLen = sizeof *info;
    return 1;
}

int Camera_VideoInExposure_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!parseArguments(json, out, outSize, sizeof(tagCFG_VIDEOIN_EXPOSURE_LIST))) return 0;
    tagCFG_VIDEOIN_EXPOSURE_LIST* list = static_cast<tagCFG_VIDEOIN_EXPOSURE_LIST*>(out);
    if (list->nMaxExposureNum == 0 || !list->pstuExposure) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isArray()) {
        list->nRetExposureNum = std::min(table.size(), list->nMaxExposureNum);
        for (unsigned int i = 0; i < list->nRetExposureNum; ++i)
            parseExposure(table.subscript(static_cast<int>(i)), list->pstuExposure[i]);
    }
    if (retLen) *retLen = sizeof *list;
    return 1;
}

int Camera_VideoInExposure_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!packArguments(in, inSize, out, outSize, sizeof(tagCFG_VIDEOIN_EXPOSURE_LIST))) return 0;
    const tagCFG_VIDEOIN_EXPOSURE_LIST* list = static_cast<const tagCFG_VIDEOIN_EXPOSURE_LIST*>(in);
    if (list->nRetExposureNum == 0 || list->nRetExposureNum > list->nMaxExposureNum || !list->pstuExposure) return 0;
    Value root;
    for (unsigned int i = 0; i < list->nRetExposureNum; ++i)
        packExposure(list->pstuExposure[i], root.subscript(static_cast<int>(i)));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Camera_FishEye_Detail_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_FISHEYE_DETAIL_INFO);
    if (!parseArguments(json, out, outSize, S)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    fixedform::fill<tagCFG_FISHEYE_DETAIL_INFO>(codecframe::table(root), out, outSize, ParseFishEyeInfo);
    if (retLen) *retLen = S;
    return 1;
}

int Camera_FishEye_Detail_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!packArguments(in, inSize, out, outSize, sizeof(tagCFG_FISHEYE_DETAIL_INFO))) return 0;
    Value root;
    PacketFishEyeInfo(root, *static_cast<const tagCFG_FISHEYE_DETAIL_INFO*>(in));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Video_In_Defog_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_VIDEOINDEFOG_LIST);
    if (!parseArguments(json, out, outSize, S)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_VIDEOINDEFOG_LIST* lists = static_cast<tagCFG_VIDEOINDEFOG_LIST*>(out);
    unsigned int reported = 0;
    switch (channelShape(table)) {
    case ChannelShape::Missing: return 1;
    case ChannelShape::Several:
        // Every channel or none: a buffer too small for all is refused.
        if (outSize / S < table.size()) return 0;
        for (unsigned int i = 0; i < table.size(); ++i) ParseDefogConfig(table.subscript(static_cast<int>(i)), lists[i]);
        break;
    case ChannelShape::One:
        ParseDefogConfig(table, lists[0]);
        reported = S;
        break;
    case ChannelShape::Other: break;
    }
    if (retLen) *retLen = reported;
    return 1;
}

int Video_In_Defog_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packUnits<tagCFG_VIDEOINDEFOG_LIST>(in, inSize, out, outSize, PackageDefogConfig);
}

int Video_In_BackLight_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(BacklightTriple);
    if (!parseArguments(json, out, outSize, S)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    BacklightTriple* triples = static_cast<BacklightTriple*>(out);
    unsigned int reported = 0;
    switch (channelShape(table)) {
    case ChannelShape::Missing: return 1;
    case ChannelShape::Several: {
        // A short buffer only lowers the count.
        const unsigned int count = std::min(outSize / S, table.size());
        for (unsigned int i = 0; i < count; ++i) ParseBackLightConfig(table.subscript(static_cast<int>(i)), triples[i]);
        break;
    }
    case ChannelShape::One:
        ParseBackLightConfig(table, triples[0]);
        reported = S;
        break;
    case ChannelShape::Other: break;
    }
    if (retLen) *retLen = reported;
    return 1;
}

int Video_In_BackLight_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    struct Triple {
        BacklightTriple entries;
    };
    return packUnits<Triple>(in, inSize, out, outSize,
                             [](const Triple& triple, Value& value) { PackageBackLightConfig(triple.entries, value); });
}
