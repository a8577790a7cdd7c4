// A complete "VideoInOptions" table written by hand in the packer's form
// (members in byte order, reals as "%#.16g"): every member the packer
// writes, with values that survive the trip through the record.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace videoinoptions {

using Members = std::vector<std::pair<const char*, std::string>>;

// An object in the writer's form, its members given in byte order.
inline std::string object(const Members& members)
{
    std::string text = "{ ";
    for (size_t i = 0; i < members.size(); ++i)
        text += std::string(i ? ", " : "") + "\"" + members[i].first + "\" : " + members[i].second;
    return text + " }";
}

inline std::string optionsTable()
{
    const std::string night = object({{"AntiFlicker", "2"}, {"Backlight", "3"}, {"BacklightRegion", "[ 5, 6, 7, 8 ]"},
                                      {"BrightnessThreshold", "50"}, {"DayNightColor", "1"}, {"ExposureMode", "4"},
                                      {"ExposureSpeed", "9"}, {"ExposureValue1", "0.5000000000000000"},
                                      {"ExposureValue2", "1.250000000000000"}, {"ExternalSyncPhase", "3.500000000000000"},
                                      {"Flip", "true"}, {"FocusMode", "2"}, {"Gain", "60"}, {"GainAuto", "false"},
                                      {"GainBlue", "11"}, {"GainGreen", "12"}, {"GainMax", "90"}, {"GainMin", "10"},
                                      {"GainRed", "13"}, {"GlareInhibition", "1"}, {"IrisAuto", "true"},
                                      {"Mirror", "false"}, {"Profile", "1"}, {"Rotate90", "0"}, {"SunriseHour", "6"},
                                      {"SunriseMinute", "30"}, {"SunriseSecond", "15"}, {"SunsetHour", "18"},
                                      {"SunsetMinute", "45"}, {"SunsetSecond", "5"}, {"SwitchMode", "3"},
                                      {"WhiteBalance", "\"Night\""}, {"WideDynamicRange", "20"}});
    // Its phase is written but never read: 0 after a parse.
    const std::string normal = object({{"AntiFlicker", "0"}, {"Backlight", "1"}, {"BacklightRegion", "[ 0, 0, 0, 0 ]"},
                                       {"DayNightColor", "0"}, {"ExposureMode", "1"}, {"ExposureSpeed", "2"},
                                       {"ExposureValue1", "-2.750000000000000"}, {"ExposureValue2", "0.000000000000000"},
                                       {"ExternalSyncPhase", "0.000000000000000"}, {"Flip", "false"}, {"FocusMode", "0"},
                                       {"Gain", "40"}, {"GainAuto", "true"}, {"GainBlue", "21"}, {"GainGreen", "22"},
                                       {"GainMax", "80"}, {"GainMin", "5"}, {"GainRed", "23"}, {"GlareInhibition", "0"},
                                       {"IrisAuto", "false"}, {"Mirror", "true"}, {"Rotate90", "1"},
                                       {"WhiteBalance", "\"Sunny\""}, {"WideDynamicRange", "0"}});
    const std::string snapshot = object({{"ColorTemperatureLevel", "2"}, {"ExposureSpeed", "3"},
                                         {"ExposureValue1", "90.50000000000000"}, {"ExposureValue2", "0.000000000000000"},
                                         {"Gain", "70"}, {"GainAuto", "true"}, {"GainBlue", "31"}, {"GainGreen", "32"},
                                         {"GainRed", "33"}, {"WhiteBalance", "\"CustomColorTemperature\""}});
    const std::string fishEye = object({{"CalibrateMode", "\"DoublePanorama\""}, {"Center", "[ 960, -540 ]"},
                                        {"Direction", "0.2500000000000000"}, {"PlaceHolder", "2"},
                                        {"Radius", "4000000000"}});
    const std::string flash = object({{"DutyCycle", "40"}, {"FrequencyMultiple", "2"}, {"Mode", "2"}, {"Pole", "1"},
                                      {"PreValue", "7"}, {"Value", "99"}});
    return object({{"AntiFlicker", "1"}, {"Backlight", "2"}, {"BacklightRegion", "[ 1, 2, 3, 4 ]"},
                   {"ColorTemperatureLevel", "3"}, {"DayNightColor", "2"}, {"DoubleExposure", "1"},
                   {"ExposureMode", "3"}, {"ExposureSpeed", "4"}, {"ExposureValue1", "0.5000000000000000"},
                   {"ExposureValue2", "-1.250000000000000"}, {"ExternalSync", "1"},
                   {"ExternalSyncPhase", "180.0000000000000"}, {"FishEye", fishEye}, {"FlashControl", flash},
                   {"Flip", "true"}, {"FocusMode", "1"}, {"Gain", "50"}, {"GainAuto", "true"}, {"GainBlue", "51"},
                   {"GainGreen", "52"}, {"GainMax", "100"}, {"GainMin", "0"}, {"GainRed", "53"},
                   {"GlareInhibition", "2"}, {"InfraRed", "true"}, {"IrisAuto", "false"}, {"Mirror", "true"},
                   {"NightOptions", night}, {"NormalOptions", normal}, {"Rotate90", "1"},
                   {"SignalFormat", "\"1080sF\""}, {"Snapshot", snapshot}, {"WhiteBalance", "\"Auto\""},
                   {"WideDynamicRange", "64"}});
}

} // namespace videoinoptions
