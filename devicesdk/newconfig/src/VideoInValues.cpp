// Converters of the values that video-input and audio-input tables share.
#include <cstdio>
#include <cstring>

#include "newconfig/VideoInValues.h"


#include "NewConfigLog.h"
#include "rpc/LegacyTimeSection.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/WhiteBalanceModes.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

const char* const kAudioSources[] = {"",         "Coaxial", "BNC",  "HDCVI_BNC", "LineIn",  "LineIn1",
                                     "LineIn2",  "LineIn3", "Mic",  "Mic1",      "Mic2",    "Mic3",
                                     "MicOut",   "Remote",  "Remote1", "Remote2", "Remote3"};

const char* const kRegionMembers = "BacklightRegion";

// The four backlight members every mode writes, with their values.
void setBacklightMembers(Value& object, int backlight, int wideMode, int wide, int glare)
{
    object["Backlight"] = backlight;
    object["WideDynamicRangeMode"] = wideMode;
    object["WideDynamicRange"] = wide;
    object["GlareInhibition"] = glare;
}

} // namespace

void get_exposure_normal_value(const Value& object, tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO& info)
{
    info.nExposureMode = CheckedJson::IntOr(object["ExposureMode"]);
    info.nAntiFlicker = CheckedJson::IntOr(object["AntiFlicker"]);
    info.nCompensation = CheckedJson::IntOr(object["Compensation"]);
    info.nGain = CheckedJson::IntOr(object["Gain"]);
    info.nGainMin = CheckedJson::IntOr(object["GainMin"]);
    info.nGainMax = CheckedJson::IntOr(object["GainMax"]);
    info.nExposureIris = CheckedJson::IntOr(object["ExposureIris"]);
    info.dbExposureValue1 = CheckedJson::DoubleOr(object["ExposureValue1"]);
    info.dbExposureValue2 = CheckedJson::DoubleOr(object["ExposureValue2"]);
}

void set_exposure_normal_value(Value& object, const tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO& info)
{
    object["ExposureMode"] = info.nExposureMode;
    object["AntiFlicker"] = info.nAntiFlicker;
    object["Compensation"] = info.nCompensation;
    object["Gain"] = info.nGain;
    object["GainMin"] = info.nGainMin;
    object["GainMax"] = info.nGainMax;
    object["ExposureIris"] = info.nExposureIris;
    object["ExposureValue1"] = info.dbExposureValue1;
    object["ExposureValue2"] = info.dbExposureValue2;
}

void get_backlight_value(const Value& object, tagNET_VIDEOIN_BACKLIGHT_INFO& info)
{
    // Later members win: glare inhibition over wide dynamic range over backlight.
    auto mode = [&info](int m, int type) {
        info.emBacklightMode = m;
        info.emBacklightType = type;
    };
    mode(0, 0);
    switch (CheckedJson::IntOr(object["Backlight"])) {
    case 0: mode(1, 0); break;
    case 1: mode(2, 1); break;
    case 2: {
        mode(2, 2);
        const Value& region = object[kRegionMembers];
        info.stuBacklightRegion.nLeft = CheckedJson::IntOr(region[0u]);
        info.stuBacklightRegion.nTop = CheckedJson::IntOr(region[1u]);
        info.stuBacklightRegion.nRight = CheckedJson::IntOr(region[2u]);
        info.stuBacklightRegion.nBottom = CheckedJson::IntOr(region[3u]);
        break;
    }
    default: break;
    }
    switch (CheckedJson::IntOr(object["WideDynamicRangeMode"])) {
    case 1:
        mode(3, 0);
        info.nWideDynamicRange = CheckedJson::IntOr(object["WideDynamicRange"]);
        break;
    case 2: mode(5, 0); break;
    default: break;
    }
    info.nGlareInhibition = CheckedJson::IntOr(object["GlareInhibition"]);
    if (info.nGlareInhibition > 0) mode(4, 0);
}

void set_backlight_value(Value& object, const tagNET_VIDEOIN_BACKLIGHT_INFO& info)
{
    switch (info.emBacklightMode) {
    case 1:
        if (info.emBacklightType == 0) setBacklightMembers(object, 0, 0, 0, 0);
        break;
    case 2:
        if (info.emBacklightType == 1) setBacklightMembers(object, 1, 0, 0, 0);
        if (info.emBacklightType == 2) {
            setBacklightMembers(object, 2, 0, 0, 0);
            Value& region = object[kRegionMembers];
            region[0u] = info.stuBacklightRegion.nLeft;
            region[1u] = info.stuBacklightRegion.nTop;
            region[2u] = info.stuBacklightRegion.nRight;
            region[3u] = info.stuBacklightRegion.nBottom;
        }
        break;
    case 3: setBacklightMembers(object, 0, 1, info.nWideDynamicRange, 0); break;
    case 4: setBacklightMembers(object, 0, 0, 0, info.nGlareInhibition); break;
    case 5:
        // The second wide-dynamic mode keeps the device's level.
        object["Backlight"] = 0;
        object["GlareInhibition"] = 0;
        object["WideDynamicRangeMode"] = 2;
        break;
    default: break;
    }
}

void get_white_balance_value(const Value& object, tagNET_VIDEOIN_WHITEBALANCE_INFO& info)
{
    const int at = nametable::find(videoin::kWhiteBalanceModes, CheckedJson::StringOrBoolText(object["WhiteBalance"]));
    info.emWhiteBalance = at > 0 ? at : 0;
    info.nGainRed = CheckedJson::IntOr(object["GainRed"]);
    info.nGainBlue = CheckedJson::IntOr(object["GainBlue"]);
    info.nGainGreen = CheckedJson::IntOr(object["GainGreen"]);
    info.nColorTemperatureLevel = CheckedJson::IntOr(object["ColorTemperatureLevel"]);
}

void set_white_balance_value(Value& object, const tagNET_VIDEOIN_WHITEBALANCE_INFO& info)
{
    object["WhiteBalance"] = nametable::at(videoin::kWhiteBalanceModes, info.emWhiteBalance);
    object["GainRed"] = info.nGainRed;
    object["GainBlue"] = info.nGainBlue;
    object["GainGreen"] = info.nGainGreen;
    object["ColorTemperatureLevel"] = info.nColorTemperatureLevel;
}

void get_videoin_stable_value(const Value& object, tagNET_VIDEOIN_STABLE_INFO& info)
{
    const bool enabled = jsonread::truthy(object["ImageStabilizationEnable"]);
    const Value& level = object["ImageStabilization"];
    info.nStable = !enabled ? 0 : level.isNull() ? 1 : CheckedJson::IntOr(level);
}

void set_videoin_stable_value(Value& object, const tagNET_VIDEOIN_STABLE_INFO& info)
{
    object["ImageStabilizationEnable"] = info.nStable != 0;
    if (info.nStable != 0) object["ImageStabilization"] = info.nStable;
}

template <>
bool TimeSection::parse<tagQX_TSECT>(const Value& value, tagQX_TSECT& section)
{
    const char* text = CheckedJson::TextPtr(value);
    if (!text || !*text) return false;
    return sscanf(text, "%d %2d:%2d:%2d-%2d:%2d:%2d", &section.iEnable, &section.iBeginHour, &section.iBeginMin,
                  &section.iBeginSec, &section.iEndHour, &section.iEndMin, &section.iEndSec) == 7;
}

template <>
bool TimeSection::pack<tagQX_TSECT>(Value& value, const tagQX_TSECT& section)
{
    char text[96];
    snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", section.iEnable, section.iBeginHour,
             section.iBeginMin, section.iBeginSec, section.iEndHour, section.iEndMin, section.iEndSec);
    value = text;
    return true;
}

tagNET_EM_AUDIOIN_SOURCE_TYPE StringToAudioInSourceType(const char* text)
{
    if (!text || !*text) return tagNET_EM_AUDIOIN_SOURCE_TYPE(0);
    const int at = nametable::find(kAudioSources, text);
    return tagNET_EM_AUDIOIN_SOURCE_TYPE(at > 0 ? at : 0);
}

int AudioInSourceTypeToString(tagNET_EM_AUDIOIN_SOURCE_TYPE type, char* buffer, int length)
{
    const int value = static_cast<int>(type);
    if (value < 1 || value > 16) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "invalid audio in source type");
        return 0;
    }
    const int needed = static_cast<int>(strlen(kAudioSources[value])) + 1;
    if (!buffer || length < needed) return 0;
    memcpy(buffer, kAudioSources[value], static_cast<size_t>(needed));
    return needed;
}
