#include "rpc/ThermalTables.h"

#include <iterator>
#include <string>
#include "CheckedJson.h"

namespace {

const char* const kMeterTypes[] = {"", "Spot", "Line", "Area"};
const char* const kTemperUnits[] = {"", "Centigrade", "Fahrenheit"};
const char* const kAlarmConditions[] = {"", "Below", "Match", "Above"};
const char* const kResultTypes[] = {"", "Value", "Max", "Min", "Aver", "Std", "Mid", "ISO", "Diff", "Slope"};
const char* const kPresetModes[] = {"", "Default", "Indoor", "Outdoor"};
const char* const kColorizations[] = {"",        "White Hot", "Black Hot", "Ironbow2", "IceFire",
                                      "Fusion",  "Rainbow",   "Globow",    "Ironbow1", "Sepia",
                                      "Color1",  "Color2",    "Rain",      "Red Hot",  "Green Hot"};
const char* const kRegions[] = {"",           "Full Screen", "Sky",        "Ground",    "Horizontal",
                                "Center 75%", "Center 50%",  "Center 25%", "Custom"};
const char* const kGainModes[] = {"", "HighTemperature", "LowTemperature", "Auto"};

template <size_t N>
constexpr ThermalTable table(const char* const (&words)[N])
{
    return {words, static_cast<int>(N)};
}

} // namespace

namespace thermal {
const ThermalTable kMeterType = table(kMeterTypes);
const ThermalTable kTemperUnit = table(kTemperUnits);
const ThermalTable kAlarmCondition = table(kAlarmConditions);
const ThermalTable kResultType = table(kResultTypes);
const ThermalTable kPresetMode = table(kPresetModes);
const ThermalTable kColorization = table(kColorizations);
const ThermalTable kRegionOfInterest = table(kRegions);
const ThermalTable kGainMode = table(kGainModes);
} // namespace thermal

int ThermalWordToIndex(const ThermalTable& table, const DuzADE::Json::Value& value)
{
    if (!value.isString()) return 0;
    const std::string word = CheckedJson::TextOr(value);
    for (int i = 1; i < table.count; ++i)
        if (word == table.words[i]) return i;
    return 0;
}

const char* ThermalIndexToWord(const ThermalTable& table, int index)
{
    return index >= 1 && index < table.count ? table.words[index] : "";
}

uint32_t ThermalCapMask(const ThermalTable& table, const DuzADE::Json::Value& value)
{
    if (!value.isArray() || value.size() == 0) return 0;
    uint32_t mask = 0;
    for (unsigned int i = 0; i < value.size(); ++i) mask |= 1u << ThermalWordToIndex(table, value[i]);
    return mask;
}
