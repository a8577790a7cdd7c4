#include "rpc/ThermographyRequests.h"

#include "rpc/ThermalTables.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

int integerOrBoolAsInt(const Value& value)
{
    if (value.isInt()) return CheckedJson::IntOr(value);
    if (value.isUInt()) return static_cast<int>(CheckedJson::UIntOr(value));
    return value.isBool() ? (CheckedJson::BoolOr(value) ? 1 : 0) : 0;
}

} // namespace

bool deserialize(const Value& value, tagNET_THERMO_GRAPHY_OPT_REGION& out)
{
    if (value.isNull()) return true;
    out.bOptimizedRegion = value["Enable"].isBool() && CheckedJson::BoolOr(value["Enable"]) ? 1 : 0;
    out.nOptimizedROIType = ThermalWordToIndex(thermal::kRegionOfInterest, value["Type"]);
    const Value& regions = value["Regions"];
    const unsigned int count = regions.isArray() ? regions.size() : 0;
    out.nCustomRegion = static_cast<int>(count < 80 ? count : 80);
    for (int i = 0; i < out.nCustomRegion; ++i)
        for (unsigned int j = 0; j < 4; ++j) out.nCustomRegions[i][j] = integerOrBoolAsInt(regions[static_cast<unsigned int>(i)][j]);
    return true;
}

bool serialize(const tagNET_THERMO_GRAPHY_OPT_REGION& region, Value& value)
{
    value["Type"] = ThermalIndexToWord(thermal::kRegionOfInterest, region.nOptimizedROIType);
    value["Enable"] = region.bOptimizedRegion != 0;
    const int count = region.nCustomRegion < 0 ? 0 : (region.nCustomRegion > 80 ? 80 : region.nCustomRegion);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < 4; ++j) value["Regions"][static_cast<unsigned int>(i)][static_cast<unsigned int>(j)] =
                region.nCustomRegions[i][j];
    return true;
}

bool deserialize(const Value& value, tagNET_THERMO_GRAPHY_INFO& out)
{
    out.nBrightness = integerOrBoolAsInt(value["Brightness"]);
    out.nSharpness = integerOrBoolAsInt(value["Sharpness"]);
    out.nEZoom = integerOrBoolAsInt(value["EZoom"]);
    out.nThermographyGamma = integerOrBoolAsInt(value["ThermographyGamma"]);
    out.nColorization = ThermalWordToIndex(thermal::kColorization, value["Colorization"]);
    out.nSmartOptimizer = integerOrBoolAsInt(value["SmartOptimizer"]);
    deserialize(value["OptimizedRegion"], out.stOptRegion);
    out.nAgc = integerOrBoolAsInt(value["Agc"]);
    out.nAgcMaxGain = integerOrBoolAsInt(value["AgcMaxGain"]);
    out.nAgcPlateau = integerOrBoolAsInt(value["AgcPlateau"]);
    return true;
}

bool serialize(const tagNET_THERMO_GRAPHY_INFO& info, Value& value)
{
    value["Colorization"] = ThermalIndexToWord(thermal::kColorization, info.nColorization);
    if (info.nBrightness != kThermalValueUnset) value["Brightness"] = info.nBrightness;
    if (info.nSharpness != kThermalValueUnset) value["Sharpness"] = info.nSharpness;
    value["EZoom"] = info.nEZoom;
    value["SmartOptimizer"] = info.nSmartOptimizer;
    value["ThermographyGamma"] = info.nThermographyGamma;
    value["Agc"] = info.nAgc;
    value["AgcMaxGain"] = info.nAgcMaxGain;
    value["AgcPlateau"] = info.nAgcPlateau;
    return serialize(info.stOptRegion, value["OptimizedRegion"]);
}

bool serialize(const tagNET_IN_THERMO_GET_PRESETINFO& in, Value& params)
{
    params["mode"] = ThermalIndexToWord(thermal::kPresetMode, in.emMode);
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_THERMO_GET_PRESETINFO& out)
{
    return deserialize(params["presetInfo"], out.stInfo);
}

bool deserialize(const Value& params, tagNET_OUT_THERMO_GET_OPTREGION& out)
{
    return deserialize(params["optimizedRegion"], out.stOptRegion);
}

bool deserialize(const Value& params, tagNET_OUT_THERMO_GET_EXTSYSINFO& out)
{
    const Value& info = params["sysInfo"];
    parseUtf8JasonToAssic(info["SerialNumber"], out.szSerialNumber, sizeof out.szSerialNumber);
    parseUtf8JasonToAssic(info["SoftwareVersion"], out.szSoftwareVersion, sizeof out.szSoftwareVersion);
    parseUtf8JasonToAssic(info["FirmwareVersion"], out.szFirmwareVersion, sizeof out.szFirmwareVersion);
    parseUtf8JasonToAssic(info["LibVersion"], out.szLibVersion, sizeof out.szLibVersion);
    return true;
}

bool serialize(const tagNET_IN_THERMO_EN_SHUTTER& in, Value& params)
{
    params["enable"] = in.bEnable != 0;
    return true;
}

bool serialize(const tagNET_IN_THERMO_GETCAPS&, Value& params)
{
    params["name"] = "All";
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_THERMO_GETCAPS& out)
{
    const Value& caps = params["caps"];
    out.dwPresetModeMask = ThermalCapMask(thermal::kPresetMode, caps["PresetModes"]);
    out.dwColorizationMask = ThermalCapMask(thermal::kColorization, caps["PresetColorization"]);
    out.dwROIModeMask = ThermalCapMask(thermal::kRegionOfInterest, caps["PresetROIModes"]);
    deserialize_range(caps["Brightness"], out.stBrightness);
    deserialize_range(caps["Sharpness"], out.stSharpness);
    deserialize_range(caps["EZoom"], out.stEZoom);
    deserialize_range(caps["ThermographyGamma"], out.stThermographyGamma);
    deserialize_range(caps["SmartOptimizer"], out.stSmartOptimizer);
    return true;
}
