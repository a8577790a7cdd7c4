// Member mappings of the per-subject video-input tables: switching mode,
// colour, image, stabilisation, iris, enhancement, exposure, backlight,
// intensity, lighting, defog, focus, white balance, day/night, the infrared
// cut filter, sharpness and noise reduction. Members not named stay as the
// device has them.
#include <cstddef>
#include <cstdint>

#include "JsonMapping.h"
#include "JsonValueRules.h"
#include "NewConfigLog.h"
#include "rpc/LegacyTimeSection.h"
#include "newconfig/OperateType.h"
#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "rpc/WhiteBalanceModes.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using jsonrules::readEnum;
using jsonrules::writeBool;
using jsonrules::writeEnum;

namespace {

const char* const kBacklightModes[] = {"", "Off", "Backlight", "WideDynamic", "GlareInhibition", "SSA"};
const char* const kBacklightTypes[] = {"", "Default", "Region"};
const char* const kIntensityModes[] = {"", "Disable", "AutoIntensity", "ManualIntensity"};
const char* const kLightingModes[] = {"", "Manual", "Auto", "Off", "ZoomPrio", "Timing", "SmartLight"};
const char* const kDefogModes[] = {"", "Off", "Auto", "Manul"};
const char* const kLightIntensityModes[] = {"", "Auto", "Manul"};
const char* const kFocusLimitModes[] = {"", "Manual", "Auto"};
const char* const kDayNightColors[] = {"Color", "Brightness", "BlackWhite"};
const char* const kIcrTypes[] = {"", "Electron", "Mechanism"};
const char* const kOffManual[] = {"", "Off", "Manual"};
const char* const kOffAuto[] = {"", "Off", "Auto"};

// ---- switching mode: "Mode" with the sets in "Config", times in "TimeSection"

void setConfigSets(Value& entry, int set)
{
    Value& config = entry["Config"];
    config = Value(DuzADE::Json::arrayValue);
    config[0u] = set;
}

void encodeSwitchMode(Value& entry, const tagNET_VIDEOIN_SWITCH_MODE_INFO& info)
{
    switch (info.emSwitchMode) {
    case 0:
    case 3:
    case 4:
        entry["Mode"] = 0;
        setConfigSets(entry, info.emSwitchMode == 0 ? 0 : info.emSwitchMode - 2);
        break;
    case 2: {
        entry["Mode"] = 1;
        Value& config = entry["Config"];
        config[0u] = 0;
        config[1u] = 1;
        const tagQX_TSECT day = {1,
                                 info.nSunriseHour,
                                 info.nSunriseMinute,
                                 info.nSunriseSecond,
                                 info.nSunsetHour,
                                 info.nSunsetMinute,
                                 info.nSunsetSecond};
        TimeSection::pack(entry["TimeSection"][0u][0u], day);
        break;
    }
    default:
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "The device is not support this switch mode.");
        break;
    }
}

void decodeSwitchMode(const Value& entry, tagNET_VIDEOIN_SWITCH_MODE_INFO& info)
{
    const int mode = CheckedJson::IntOr(entry["Mode"]);
    if (mode == 0) {
        const int set = CheckedJson::IntOr(entry["Config"][0u]);
        info.emSwitchMode = set == 1 ? 3 : set == 2 ? 4 : 0;
        return;
    }
    if (mode != 1) return;
    info.emSwitchMode = 2;
    const Value& sections = entry["TimeSection"];
    if (sections.isNull()) return;
    tagQX_TSECT day = {};
    TimeSection::parse(sections[0u][0u], day);
    info.nSunriseHour = day.iBeginHour;
    info.nSunriseMinute = day.iBeginMin;
    info.nSunriseSecond = day.iBeginSec;
    info.nSunsetHour = day.iEndHour;
    info.nSunsetMinute = day.iEndMin;
    info.nSunsetSecond = day.iEndSec;
}

// ---- plain members, one table per structure

// One 32-bit field of a structure and its member: an integer, a boolean, a
// real or an enumerated text.
template <class T>
struct Member {
    enum Kind { Int, Bool, Real, Enum } kind;
    const char* name;
    size_t offset;
    const char* const* names = nullptr; // Enum: the table, position 0 the empty text
    int count = 0;
};

template <class T, size_t N>
constexpr Member<T> enumMember(const char* name, size_t offset, const char* const (&names)[N])
{
    return {Member<T>::Enum, name, offset, names, static_cast<int>(N)};
}

template <class T>
int& intAt(T& info, size_t offset)
{
    return *reinterpret_cast<int*>(reinterpret_cast<char*>(&info) + offset);
}
template <class T>
const int& intAt(const T& info, size_t offset)
{
    return *reinterpret_cast<const int*>(reinterpret_cast<const char*>(&info) + offset);
}

template <class T>
void readMember(const Value& object, const Member<T>& m, T& info)
{
    char* field = reinterpret_cast<char*>(&info) + m.offset;
    switch (m.kind) {
    case Member<T>::Int: intAt(info, m.offset) = CheckedJson::IntOr(object[m.name]); break;
    case Member<T>::Bool: intAt(info, m.offset) = CheckedJson::BoolOr(object[m.name]); break;
    case Member<T>::Real: *reinterpret_cast<double*>(field) = CheckedJson::DoubleOr(object[m.name]); break;
    case Member<T>::Enum: {
        const std::string text = CheckedJson::TextOr(object[m.name]);
        int at = 0;
        for (int i = 1; i < m.count && !at; ++i)
            if (text == m.names[i]) at = i;
        intAt(info, m.offset) = at;
        break;
    }
    }
}

template <class T>
void writeMember(Value& object, const Member<T>& m, const T& info)
{
    const char* field = reinterpret_cast<const char*>(&info) + m.offset;
    const int value = m.kind == Member<T>::Real ? 0 : intAt(info, m.offset);
    switch (m.kind) {
    case Member<T>::Int: object[m.name] = value; break;
    case Member<T>::Bool: writeBool(object[m.name], value); break;
    case Member<T>::Real: object[m.name] = *reinterpret_cast<const double*>(field); break;
    case Member<T>::Enum: object[m.name] = value >= 1 && value < m.count ? m.names[value] : ""; break;
    }
}

template <class T>
struct Members;

#define NCFG_INT(T, f, name) Member<T>{Member<T>::Int, name, offsetof(T, f)}
#define NCFG_BOOL(T, f, name) Member<T>{Member<T>::Bool, name, offsetof(T, f)}
#define NCFG_REAL(T, f, name) Member<T>{Member<T>::Real, name, offsetof(T, f)}
#define NCFG_ENUM(T, f, name, ...) enumMember<T>(name, offsetof(T, f), __VA_ARGS__)

template <>
struct Members<tagNET_VIDEOIN_COLOR_INFO> {
    using T = tagNET_VIDEOIN_COLOR_INFO;
    static constexpr Member<T> list[] = {NCFG_INT(T, nBrightness, "Brightness"), NCFG_INT(T, nContrast, "Contrast"),
                                         NCFG_INT(T, nSaturation, "Saturation"), NCFG_INT(T, nGamma, "Gamma")};
};
template <>
struct Members<tagNET_VIDEOIN_IMAGE_INFO> {
    using T = tagNET_VIDEOIN_IMAGE_INFO;
    static constexpr Member<T> list[] = {NCFG_BOOL(T, bMirror, "Mirror"), NCFG_BOOL(T, bFlip, "Flip"),
                                         NCFG_INT(T, nRotate90, "Rotate90")};
};
template <>
struct Members<tagNET_VIDEOIN_STABLE_INFO> {
    using T = tagNET_VIDEOIN_STABLE_INFO;
    static constexpr Member<T> list[] = {NCFG_INT(T, nStable, "Stable")};
};
template <>
struct Members<tagNET_VIDEOIN_IRISAUTO_INFO> {
    using T = tagNET_VIDEOIN_IRISAUTO_INFO;
    static constexpr Member<T> list[] = {NCFG_BOOL(T, bIrisAuto, "IrisAuto")};
};
template <>
struct Members<tagNET_VIDEOIN_IMAGEENHANCEMENT_INFO> {
    using T = tagNET_VIDEOIN_IMAGEENHANCEMENT_INFO;
    static constexpr Member<T> list[] = {NCFG_BOOL(T, bEnable, "Enable"), NCFG_INT(T, nLevel, "Level")};
};
template <>
struct Members<tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO> {
    using T = tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO;
    static constexpr Member<T> list[] = {
        NCFG_INT(T, nExposureMode, "Mode"),     NCFG_INT(T, nAntiFlicker, "AntiFlicker"),
        NCFG_INT(T, nCompensation, "Compensation"), NCFG_INT(T, nGain, "Gain"),
        NCFG_INT(T, nGainMin, "GainMin"),       NCFG_INT(T, nGainMax, "GainMax"),
        NCFG_INT(T, nExposureIris, "Iris"),     NCFG_REAL(T, dbExposureValue1, "Value1"),
        NCFG_REAL(T, dbExposureValue2, "Value2")};
};
template <>
struct Members<tagNET_VIDEOIN_EXPOSURE_OTHER_INFO> {
    using T = tagNET_VIDEOIN_EXPOSURE_OTHER_INFO;
    static constexpr Member<T> list[] = {
        NCFG_BOOL(T, bSlowShutter, "SlowShutter"), NCFG_INT(T, nSlowSpeed, "SlowSpeed"),
        NCFG_INT(T, nSlowAutoExposure, "SlowAutoExposure"), NCFG_INT(T, nRecoveryTime, "RecoveryTime"),
        NCFG_INT(T, nIrisMin, "IrisMin"), NCFG_INT(T, nIrisMax, "IrisMax")};
};
template <>
struct Members<tagNET_VIDEOIN_DEFOG_INFO> {
    using T = tagNET_VIDEOIN_DEFOG_INFO;
    static constexpr Member<T> list[] = {
        NCFG_ENUM(T, emDefogMode, "Mode", kDefogModes), NCFG_INT(T, nIntensity, "Intensity"),
        NCFG_ENUM(T, emLightIntensityMode, "LightIntensityMode", kLightIntensityModes),
        NCFG_INT(T, nLightIntensityLevel, "LightIntensityLevel"), NCFG_BOOL(T, bCamDefogEnable, "CamDefogEnable")};
};
template <>
struct Members<tagNET_VIDEOIN_FOCUSMODE_INFO> {
    using T = tagNET_VIDEOIN_FOCUSMODE_INFO;
    static constexpr Member<T> list[] = {NCFG_INT(T, emFocusMode, "Mode")};
};
template <>
struct Members<tagNET_VIDEOIN_WHITEBALANCE_INFO> {
    using T = tagNET_VIDEOIN_WHITEBALANCE_INFO;
    static constexpr Member<T> list[] = {
        NCFG_ENUM(T, emWhiteBalance, "Mode", videoin::kWhiteBalanceModes), NCFG_INT(T, nGainRed, "GainRed"),
        NCFG_INT(T, nGainBlue, "GainBlue"), NCFG_INT(T, nGainGreen, "GainGreen"),
        NCFG_INT(T, nColorTemperatureLevel, "ColorTemperatureLevel")};
};
template <>
struct Members<tagNET_VIDEOIN_DAYNIGHT_ICR_INFO> {
    using T = tagNET_VIDEOIN_DAYNIGHT_ICR_INFO;
    static constexpr Member<T> list[] = {NCFG_ENUM(T, emICRType, "Type", kIcrTypes)};
};
template <>
struct Members<tagNET_VIDEOIN_SHARPNESS_INFO> {
    using T = tagNET_VIDEOIN_SHARPNESS_INFO;
    static constexpr Member<T> list[] = {NCFG_INT(T, emSharpnessMode, "Mode"), NCFG_INT(T, nSharpness, "Sharpness"),
                                         NCFG_INT(T, nLevel, "Level")};
};

template <class T>
void decodeMembers(const Value& object, T& info)
{
    for (const Member<T>& m : Members<T>::list) readMember(object, m, info);
}
template <class T>
void encodeMembers(Value& object, const T& info)
{
    for (const Member<T>& m : Members<T>::list) writeMember(object, m, info);
}

// ---- members with conditions or nested objects

void decodeBacklight(const Value& set, tagNET_VIDEOIN_BACKLIGHT_INFO& info)
{
    info.emBacklightMode = readEnum(set["Mode"], kBacklightModes);
    info.emBacklightType = readEnum(set["BacklightMode"], kBacklightTypes);
    const Value& region = set["BacklightRegion"];
    info.stuBacklightRegion = {CheckedJson::IntOr(region[0u]), CheckedJson::IntOr(region[1u]), CheckedJson::IntOr(region[2u]), CheckedJson::IntOr(region[3u])};
    info.nWideDynamicRange = CheckedJson::IntOr(set["WideDynamicRange"]);
    info.nGlareInhibition = CheckedJson::IntOr(set["GlareInhibition"]);
}
void encodeBacklight(Value& set, const tagNET_VIDEOIN_BACKLIGHT_INFO& info)
{
    writeEnum(set["Mode"], kBacklightModes, info.emBacklightMode);
    writeEnum(set["BacklightMode"], kBacklightTypes, info.emBacklightType);
    Value& region = set["BacklightRegion"];
    region[0u] = info.stuBacklightRegion.nLeft;
    region[1u] = info.stuBacklightRegion.nTop;
    region[2u] = info.stuBacklightRegion.nRight;
    region[3u] = info.stuBacklightRegion.nBottom;
    set["WideDynamicRange"] = info.nWideDynamicRange;
    set["GlareInhibition"] = info.nGlareInhibition;
}

const int kManualIntensity = 3;
void decodeIntensity(const Value& set, tagNET_VIDEOIN_INTENSITY_INFO& info)
{
    info.emIntensityMode = readEnum(set["IntensityMode"], kIntensityModes);
    if (info.emIntensityMode == kManualIntensity) info.nIntensity = CheckedJson::IntOr(set["Intensity"]);
}
void encodeIntensity(Value& set, const tagNET_VIDEOIN_INTENSITY_INFO& info)
{
    writeEnum(set["IntensityMode"], kIntensityModes, info.emIntensityMode);
    if (info.emIntensityMode == kManualIntensity) set["Intensity"] = info.nIntensity;
}

void decodeLighting(const Value& set, tagNET_VIDEOIN_LIGHTING_INFO& info)
{
    info.emLightingMode = readEnum(set["Mode"], kLightingModes);
    info.nCorrection = CheckedJson::IntOr(set["Correction"]);
    info.nSensitive = CheckedJson::IntOr(set["Sensitive"]);
    info.nNearLight = CheckedJson::IntOr(set["NearLight"][0u]["Light"]);
    info.nFarLight = CheckedJson::IntOr(set["FarLight"][0u]["Light"]);
}
void encodeLighting(Value& set, const tagNET_VIDEOIN_LIGHTING_INFO& info)
{
    writeEnum(set["Mode"], kLightingModes, info.emLightingMode);
    set["Correction"] = info.nCorrection;
    set["Sensitive"] = info.nSensitive;
    set["NearLight"][0u]["Light"] = info.nNearLight;
    set["FarLight"][0u]["Light"] = info.nFarLight;
}

// "AutoFocusTrace" is an integer flag, not a boolean.
void decodeFocusValue(const Value& set, tagNET_VIDEOIN_FOCUSVALUE_INFO& info)
{
    info.nSensitivity = CheckedJson::IntOr(set["Sensitivity"]);
    info.nIRCorrection = CheckedJson::IntOr(set["IRCorrection"]);
    info.emFocusLimitSelectMode = readEnum(set["FocusLimitSelectMode"], kFocusLimitModes);
    info.nFocusLimit = CheckedJson::IntOr(set["FocusLimit"]);
    info.bAutoFocusTrace = CheckedJson::IntOr(set["AutoFocusTrace"]) != 0 ? 1 : 0;
}
void encodeFocusValue(Value& set, const tagNET_VIDEOIN_FOCUSVALUE_INFO& info)
{
    set["Sensitivity"] = info.nSensitivity;
    set["IRCorrection"] = info.nIRCorrection;
    writeEnum(set["FocusLimitSelectMode"], kFocusLimitModes, info.emFocusLimitSelectMode);
    set["FocusLimit"] = info.nFocusLimit;
    set["AutoFocusTrace"] = info.bAutoFocusTrace != 0 ? 1 : 0;
}

// No empty position: a text outside the table reads as 3.
void decodeDayNight(const Value& set, tagNET_VIDEOIN_DAYNIGHT_INFO& info)
{
    const Value& text = set["Mode"];
    const int at = nametable::find(kDayNightColors, CheckedJson::TextOr(text));
    info.emDayNightColor = at >= 0 ? at : 3;
    info.nDayNightSensitivity = CheckedJson::IntOr(set["Sensitivity"]);
    info.nDayNightSwitchDelay = CheckedJson::IntOr(set["Delay"]);
}
void encodeDayNight(Value& set, const tagNET_VIDEOIN_DAYNIGHT_INFO& info)
{
    writeEnum(set["Mode"], kDayNightColors, info.emDayNightColor, 0);
    set["Sensitivity"] = info.nDayNightSensitivity;
    set["Delay"] = info.nDayNightSwitchDelay;
}

const int kManual = 2;
void decodeDenoise(const Value& set, tagNET_VIDEOIN_DENOISE_INFO& info)
{
    info.b2DEnable = CheckedJson::BoolOr(set["2DEnable"]);
    info.n2DLevel = CheckedJson::IntOr(set["2DLevel"]);
    const Value& algorithm = set["DenoiseAlgorithm1"];
    info.emAlgorithmType = readEnum(algorithm["Type"], kOffManual);
    if (info.emAlgorithmType != kManual) return;
    info.nTnfLevel = CheckedJson::IntOr(algorithm["TnfLevel"]);
    info.nSnfLevel = CheckedJson::IntOr(algorithm["SnfLevel"]);
}
void encodeDenoise(Value& set, const tagNET_VIDEOIN_DENOISE_INFO& info)
{
    writeBool(set["2DEnable"], info.b2DEnable);
    if (info.b2DEnable == 1) set["2DLevel"] = info.n2DLevel;
    Value& algorithm = set["DenoiseAlgorithm1"];
    writeEnum(algorithm["Type"], kOffManual, info.emAlgorithmType);
    if (info.emAlgorithmType != kManual) return;
    algorithm["TnfLevel"] = info.nTnfLevel;
    algorithm["SnfLevel"] = info.nSnfLevel;
}

const int kAuto = 2;
void decode3dDenoise(const Value& set, tagNET_VIDEOIN_3D_DENOISE_INFO& info)
{
    info.emDenoiseMode = readEnum(set["3DType"], kOffAuto);
    info.nDenoiseLevel = CheckedJson::IntOr(set["3DAutoType"]["AutoLevel"]);
}
void encode3dDenoise(Value& set, const tagNET_VIDEOIN_3D_DENOISE_INFO& info)
{
    writeEnum(set["3DType"], kOffAuto, info.emDenoiseMode);
    if (info.emDenoiseMode == kAuto) set["3DAutoType"]["AutoLevel"] = info.nDenoiseLevel;
}

template <class T>
constexpr JsonMapping bySet(uint32_t type)
{
    return makeJsonMapping<T, decodeMembers<T>, encodeMembers<T>>(type, EntryShape::Sets, true);
}

const JsonMapping kVideoInRows[] = {
    makeJsonMapping<tagNET_VIDEOIN_SWITCH_MODE_INFO, decodeSwitchMode, encodeSwitchMode>(
        NET_EM_CFG_VIDEOIN_SWITCH_MODE, EntryShape::Object, true),
    bySet<tagNET_VIDEOIN_COLOR_INFO>(NET_EM_CFG_VIDEOIN_COLOR),
    makeJsonMapping<tagNET_VIDEOIN_IMAGE_INFO, decodeMembers, encodeMembers>(NET_EM_CFG_VIDEOIN_IMAGE,
                                                                             EntryShape::Object, true,
                                                                             GetStart::KeepIndex),
    makeJsonMapping<tagNET_VIDEOIN_STABLE_INFO, decodeMembers, encodeMembers>(NET_EM_CFG_VIDEOIN_STABLE,
                                                                              EntryShape::Object, true),
    bySet<tagNET_VIDEOIN_IRISAUTO_INFO>(NET_EM_CFG_VIDEOIN_IRISAUTO),
    makeJsonMapping<tagNET_VIDEOIN_IMAGEENHANCEMENT_INFO, decodeMembers, encodeMembers>(
        NET_EM_CFG_VIDEOIN_IMAGEENHANCEMENT, EntryShape::Object, true),
    bySet<tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO>(NET_EM_CFG_VIDEOIN_EXPOSURE_NORMAL),
    bySet<tagNET_VIDEOIN_EXPOSURE_OTHER_INFO>(NET_EM_CFG_VIDEOIN_EXPOSURE_OTHER),
    makeJsonMapping<tagNET_VIDEOIN_BACKLIGHT_INFO, decodeBacklight, encodeBacklight>(NET_EM_CFG_VIDEOIN_BACKLIGHT,
                                                                                     EntryShape::Sets, true),
    makeJsonMapping<tagNET_VIDEOIN_INTENSITY_INFO, decodeIntensity, encodeIntensity>(NET_EM_CFG_VIDEOIN_INTENSITY,
                                                                                     EntryShape::Sets, true),
    makeJsonMapping<tagNET_VIDEOIN_LIGHTING_INFO, decodeLighting, encodeLighting>(NET_EM_CFG_VIDEOIN_LIGHTING,
                                                                                  EntryShape::FirstSet, true),
    bySet<tagNET_VIDEOIN_DEFOG_INFO>(NET_EM_CFG_VIDEOIN_DEFOG),
    bySet<tagNET_VIDEOIN_FOCUSMODE_INFO>(NET_EM_CFG_VIDEOIN_FOCUSMODE),
    makeJsonMapping<tagNET_VIDEOIN_FOCUSVALUE_INFO, decodeFocusValue, encodeFocusValue>(
        NET_EM_CFG_VIDEOIN_FOCUSVALUE, EntryShape::Sets, true),
    bySet<tagNET_VIDEOIN_WHITEBALANCE_INFO>(NET_EM_CFG_VIDEOIN_WHITEBALANCE),
    makeJsonMapping<tagNET_VIDEOIN_DAYNIGHT_INFO, decodeDayNight, encodeDayNight>(NET_EM_CFG_VIDEOIN_DAYNIGHT,
                                                                                  EntryShape::Sets, true),
    bySet<tagNET_VIDEOIN_DAYNIGHT_ICR_INFO>(NET_EM_CFG_VIDEOIN_DAYNIGHT_ICR),
    bySet<tagNET_VIDEOIN_SHARPNESS_INFO>(NET_EM_CFG_VIDEOIN_SHARPNESS),
    makeJsonMapping<tagNET_VIDEOIN_DENOISE_INFO, decodeDenoise, encodeDenoise>(NET_EM_CFG_VIDEOIN_DENOISE,
                                                                               EntryShape::Sets, true),
    makeJsonMapping<tagNET_VIDEOIN_3D_DENOISE_INFO, decode3dDenoise, encode3dDenoise>(NET_EM_CFG_VIDEOIN_3D_DENOISE,
                                                                                      EntryShape::Sets, true),
};

} // namespace

JsonMappingList videoInMappings() { return {kVideoInRows, sizeof kVideoInRows / sizeof kVideoInRows[0]}; }

#undef NCFG_BOOL
#undef NCFG_ENUM
#undef NCFG_INT
#undef NCFG_REAL
