#include "codec/ThermalConfig.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "rpc/JsonRead.h"
#include "rpc/JsonValueTables.h"
#include "rpc/ThermalTables.h"

using DuzADE::Json::Value;

namespace {

template <size_t N>
std::string text(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

int cut(int count, int limit) { return std::max(0, std::min(count, limit)); }

// Four numbers into a rectangle; anything else leaves it as it was.
void readRect(const Value& value, tagCFG_RECT& rect)
{
    if (!value.isArray() || value.size() != 4) return;
    for (unsigned int i = 0; i < 4; ++i)
        if (!value[i].isNumeric()) return;
    rect = {CheckedJson::IntOr(value[0u]), CheckedJson::IntOr(value[1u]), CheckedJson::IntOr(value[2u]), CheckedJson::IntOr(value[3u])};
}

void readColor(const Value& value, tagCFG_RGBA& color)
{
    tagCFG_RECT four{color.nRed, color.nGreen, color.nBlue, color.nAlpha};
    readRect(value, four);
    color = {four.nLeft, four.nTop, four.nRight, four.nBottom};
}

void readRule(const Value& value, tagCFG_RADIOMETRY_RULE& rule)
{
    rule.bEnable = jsonread::truthy(value["Enable"]) ? 1 : 0;
    const Value& points = value["MeterRegion"]["Coordinates"];
    rule.nCoordinateCnt = points.isArray() ? cut(static_cast<int>(points.size()), 64) : 0;
    for (int i = 0; i < rule.nCoordinateCnt; ++i) {
        const Value& point = points[static_cast<unsigned int>(i)];
        rule.stCoordinates[i] = {CheckedJson::UIntOr(point[0u]), CheckedJson::UIntOr(point[1u])};
    }
    const Value& alarms = value["AlarmSetting"];
    rule.nAlarmSettingCnt = alarms.isArray() ? cut(static_cast<int>(alarms.size()), 64) : 0;
    for (int i = 0; i < rule.nAlarmSettingCnt; ++i) {
        const Value& alarm = alarms[static_cast<unsigned int>(i)];
        tagCFG_RADIOMETRY_ALARMSETTING& setting = rule.stAlarmSetting[i];
        setting.bEnable = jsonread::truthy(alarm["Enable"]) ? 1 : 0;
        setting.fHysteresis = CheckedJson::FloatOr(alarm["Hysteresis"]);
        setting.fThreshold = CheckedJson::FloatOr(alarm["Threshold"]);
        setting.nAlarmCondition = ThermalWordToIndex(thermal::kAlarmCondition, alarm["AlarmCondition"]);
        setting.nDuration = CheckedJson::IntOr(alarm["Duration"]);
        setting.nId = CheckedJson::IntOr(alarm["Id"]);
        setting.nResultType = ThermalWordToIndex(thermal::kResultType, alarm["Result"]);
    }
    rule.nMeterType = ThermalWordToIndex(thermal::kMeterType, value["Type"]);
    rule.nPresetId = CheckedJson::IntOr(value["PresetId"]);
    rule.nRuleId = CheckedJson::IntOr(value["RuleId"]);
    rule.nSamplePeriod = CheckedJson::IntOr(value["T"]);
    parseUtf8JasonToAssic(value["Name"], rule.szName, sizeof rule.szName);
    const Value& local = value["LocalParameters"];
    rule.stLocalParameters.bEnable = jsonread::truthy(local["Enable"]) ? 1 : 0;
    rule.stLocalParameters.fObjectEmissivity = CheckedJson::FloatOr(local["ObjectEmissivity"]);
    rule.stLocalParameters.nObjectDistance = CheckedJson::IntOr(local["ObjectDistance"]);
    rule.stLocalParameters.nRefalectedTemp = CheckedJson::IntOr(local["ReflectedTemp"]);
}

void writeRule(const tagCFG_RADIOMETRY_RULE& rule, Value& value)
{
    value["Enable"] = rule.bEnable != 0;
    Value& points = value["MeterRegion"]["Coordinates"];
    points = Value(::Json::arrayValue);
    for (int i = 0; i < cut(rule.nCoordinateCnt, 64); ++i) {
        Value point(::Json::arrayValue);
        point.append(static_cast<int>(rule.stCoordinates[i].nX));
        point.append(static_cast<int>(rule.stCoordinates[i].nY));
        points.append(point);
    }
    Value& alarms = value["AlarmSetting"];
    alarms = Value(::Json::arrayValue);
    for (int i = 0; i < cut(rule.nAlarmSettingCnt, 64); ++i) {
        const tagCFG_RADIOMETRY_ALARMSETTING& setting = rule.stAlarmSetting[i];
        Value alarm;
        alarm["Enable"] = setting.bEnable != 0;
        alarm["Hysteresis"] = static_cast<double>(setting.fHysteresis);
        alarm["Threshold"] = static_cast<double>(setting.fThreshold);
        alarm["AlarmCondition"] = ThermalIndexToWord(thermal::kAlarmCondition, setting.nAlarmCondition);
        alarm["Duration"] = setting.nDuration;
        alarm["Id"] = setting.nId;
        alarm["Result"] = ThermalIndexToWord(thermal::kResultType, setting.nResultType);
        alarms.append(alarm);
    }
    value["Type"] = ThermalIndexToWord(thermal::kMeterType, rule.nMeterType);
    value["PresetId"] = rule.nPresetId;
    value["RuleId"] = rule.nRuleId;
    value["T"] = rule.nSamplePeriod;
    value["Name"] = text(rule.szName);
    Value& local = value["LocalParameters"];
    local["Enable"] = rule.stLocalParameters.bEnable != 0;
    local["ObjectDistance"] = rule.stLocalParameters.nObjectDistance;
    local["ReflectedTemp"] = rule.stLocalParameters.nRefalectedTemp;
    local["ObjectEmissivity"] = static_cast<double>(rule.stLocalParameters.fObjectEmissivity);
}

void readAutoGain(const Value& value, tagCFG_THERMO_AUTO_GAIN& gain)
{
    gain.nLowToHigh = CheckedJson::IntOr(value["LowToHigh"]);
    gain.nLHROI = CheckedJson::IntOr(value["LHROI"]);
    gain.nHighToLow = CheckedJson::IntOr(value["HighToLow"]);
    gain.nHLROI = CheckedJson::IntOr(value["HLROI"]);
}

void writeAutoGain(const tagCFG_THERMO_AUTO_GAIN& gain, Value& value)
{
    value["LowToHigh"] = gain.nLowToHigh;
    value["LHROI"] = gain.nLHROI;
    value["HighToLow"] = gain.nHighToLow;
    value["HLROI"] = gain.nHLROI;
}

} // namespace

bool deserialize(const Value& value, tagCFG_RADIOMETRY_RULE_INFO& info)
{
    if (!value.isArray()) return false;
    info.nCount = cut(static_cast<int>(value.size()), 512);
    for (int i = 0; i < info.nCount; ++i) readRule(value[static_cast<unsigned int>(i)], info.stRule[i]);
    return true;
}

bool serialize(const tagCFG_RADIOMETRY_RULE_INFO& info, Value& value)
{
    for (int i = 0; i < cut(info.nCount, 512); ++i) writeRule(info.stRule[i], value[static_cast<unsigned int>(i)]);
    return true;
}

bool deserialize(const Value& value, tagCFG_TEMP_STATISTICS_INFO& info)
{
    if (!value.isArray()) return false;
    info.nCount = cut(static_cast<int>(value.size()), 64);
    for (int i = 0; i < info.nCount; ++i) {
        const Value& element = value[static_cast<unsigned int>(i)];
        tagCFG_TEMP_STATISTICS& entry = info.stStatistics[i];
        entry.bEnable = jsonread::truthy(element["Enable"]) ? 1 : 0;
        entry.nMeterType = ThermalWordToIndex(thermal::kMeterType, element["Type"]);
        entry.nPeriod = CheckedJson::IntOr(element["Period"]);
        parseUtf8JasonToAssic(element["Name"], entry.szName, sizeof entry.szName);
    }
    return true;
}

bool serialize(const tagCFG_TEMP_STATISTICS_INFO& info, Value& value)
{
    for (int i = 0; i < cut(info.nCount, 64); ++i) {
        const tagCFG_TEMP_STATISTICS& entry = info.stStatistics[i];
        Value& element = value[static_cast<unsigned int>(i)];
        element["Enable"] = entry.bEnable != 0;
        element["Type"] = ThermalIndexToWord(thermal::kMeterType, entry.nMeterType);
        element["Period"] = entry.nPeriod;
        element["Name"] = text(entry.szName);
    }
    return true;
}

bool deserialize(const Value& value, tagCFG_THERMOMETRY_INFO& info)
{
    info.nRelativeHumidity = CheckedJson::IntOr(value["RelativeHumidity"]);
    info.fAtmosphericTemperature = CheckedJson::FloatOr(value["AtmosphericTemperature"]);
    info.fObjectEmissivity = CheckedJson::FloatOr(value["ObjectEmissivity"]);
    info.nObjectDistance = CheckedJson::IntOr(value["ObjectDistance"]);
    info.fReflectedTemperature = CheckedJson::FloatOr(value["ReflectedTemperature"]);
    info.nTemperatureUnit = ThermalWordToIndex(thermal::kTemperUnit, value["TemperatureUnit"]);
    const Value& isotherm = value["Isotherm"];
    info.bIsothermEnable = jsonread::truthy(isotherm["Enable"]) ? 1 : 0;
    info.nMinLimitTemp = CheckedJson::IntOr(isotherm["MinLimitTemp"]);
    info.nMediumTemp = CheckedJson::IntOr(isotherm["MediumTemp"]);
    info.nMaxLimitTemp = CheckedJson::IntOr(isotherm["MaxLimitTemp"]);
    info.nSaturationTemp = CheckedJson::IntOr(isotherm["SaturationTemp"]);
    readRect(isotherm["Rect"], info.stIsothermRect);
    info.bColorBarDisplay = jsonread::truthy(isotherm["ColorBarDisplay"]) ? 1 : 0;
    info.bHotSpotFollow = jsonread::truthy(value["HotSpotFollow"]) ? 1 : 0;
    info.bTemperEnable = jsonread::truthy(value["TemperEnable"]) ? 1 : 0;
    readColor(value["HighCTMakerColor"], info.stHighCTMakerColor);
    readColor(value["LowCTMakerColor"], info.stLowCTMakerColor);
    return true;
}

bool serialize(const tagCFG_THERMOMETRY_INFO& info, Value& value)
{
    value["RelativeHumidity"] = info.nRelativeHumidity;
    value["AtmosphericTemperature"] = static_cast<double>(info.fAtmosphericTemperature);
    value["ObjectEmissivity"] = static_cast<double>(info.fObjectEmissivity);
    value["ObjectDistance"] = info.nObjectDistance;
    value["ReflectedTemperature"] = static_cast<double>(info.fReflectedTemperature);
    value["TemperatureUnit"] = ThermalIndexToWord(thermal::kTemperUnit, info.nTemperatureUnit);
    Value& isotherm = value["Isotherm"];
    isotherm["Enable"] = info.bIsothermEnable != 0;
    isotherm["MinLimitTemp"] = info.nMinLimitTemp;
    isotherm["MediumTemp"] = info.nMediumTemp;
    isotherm["MaxLimitTemp"] = info.nMaxLimitTemp;
    isotherm["SaturationTemp"] = info.nSaturationTemp;
    isotherm["ColorBarDisplay"] = info.bColorBarDisplay != 0;
    value["HotSpotFollow"] = info.bHotSpotFollow != 0;
    value["TemperEnable"] = info.bTemperEnable != 0;
    JsonColor::pack(value["HighCTMakerColor"], info.stHighCTMakerColor);
    JsonColor::pack(value["LowCTMakerColor"], info.stLowCTMakerColor);
    return true;
}

bool deserialize(const Value& value, tagCFG_THERMOGRAPHY_INFO& info)
{
    if (!value.isArray()) return false;
    info.nModeCount = cut(static_cast<int>(value.size()), 16);
    for (int i = 0; i < info.nModeCount; ++i) {
        const Value& element = value[static_cast<unsigned int>(i)];
        tagNET_THERMO_GRAPHY_INFO scratch{};
        deserialize(element, scratch);
        tagCFG_THERMOGRAPHY_OPTION& option = info.stOptions[i];
        option.nEZoom = scratch.nEZoom;
        option.nThermographyGamma = scratch.nThermographyGamma;
        option.nColorization = scratch.nColorization;
        option.nSmartOptimizer = scratch.nSmartOptimizer;
        option.stOptimizedRegion = scratch.stOptRegion;
        option.nAgc = scratch.nAgc;
        option.nAgcMaxGain = scratch.nAgcMaxGain;
        option.nAgcPlateau = scratch.nAgcPlateau;
        option.nGainMode = ThermalWordToIndex(thermal::kGainMode, element["Mode"]);
        readAutoGain(element["Auto"], option.stAutoGainInfo);
    }
    return true;
}

bool serialize(const tagCFG_THERMOGRAPHY_INFO& info, Value& value)
{
    for (int i = 0; i < cut(info.nModeCount, 16); ++i) {
        const tagCFG_THERMOGRAPHY_OPTION& option = info.stOptions[i];
        tagNET_THERMO_GRAPHY_INFO scratch{};
        scratch.nBrightness = kThermalValueUnset;
        scratch.nSharpness = kThermalValueUnset;
        scratch.nEZoom = option.nEZoom;
        scratch.nThermographyGamma = option.nThermographyGamma;
        scratch.nColorization = option.nColorization;
        scratch.nSmartOptimizer = option.nSmartOptimizer;
        scratch.stOptRegion = option.stOptimizedRegion;
        scratch.nAgc = option.nAgc;
        scratch.nAgcMaxGain = option.nAgcMaxGain;
        scratch.nAgcPlateau = option.nAgcPlateau;
        Value& element = value[static_cast<unsigned int>(i)];
        serialize(scratch, element);
        element["Mode"] = ThermalIndexToWord(thermal::kGainMode, option.nGainMode);
        writeAutoGain(option.stAutoGainInfo, element["Auto"]);
    }
    return true;
}
