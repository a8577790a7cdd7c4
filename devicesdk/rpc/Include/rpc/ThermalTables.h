// The word tables of thermal cameras and the two ways their words become
// numbers: an enumeration field holds the position of its word (exact
// match, 0 when absent), and a list of words becomes a mask with the bit of
// each word's position set (an unknown word sets bit 0).
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"

struct ThermalTable {
    const char* const* words; // position 0 is the empty word
    int count;
};

namespace thermal {
extern const ThermalTable kMeterType;   // "Spot", "Line", "Area"
extern const ThermalTable kTemperUnit;  // "Centigrade", "Fahrenheit"
extern const ThermalTable kAlarmCondition; // "Below", "Match", "Above"
extern const ThermalTable kResultType;  // "Value" .. "Slope"
extern const ThermalTable kPresetMode;  // "Default", "Indoor", "Outdoor"
extern const ThermalTable kColorization; // "White Hot" .. "Green Hot"
extern const ThermalTable kRegionOfInterest; // "Full Screen" .. "Custom"
extern const ThermalTable kGainMode;    // "HighTemperature", "LowTemperature", "Auto"
} // namespace thermal

// The position of the value's word; 0 for a word not in the table or no word.
int ThermalWordToIndex(const ThermalTable& table, const DuzADE::Json::Value& value);
// The word of positions 1 to the last, "" for any other.
const char* ThermalIndexToWord(const ThermalTable& table, int index);
// 0 for a value that is not a non-empty array.
uint32_t ThermalCapMask(const ThermalTable& table, const DuzADE::Json::Value& value);
