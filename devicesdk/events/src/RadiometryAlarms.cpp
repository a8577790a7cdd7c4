#include "events/RadiometryAlarms.h"

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace {

using JValue = DuzADE::Json::Value;

const char* const kResultTypes[] = {"", "Value", "Max", "Min", "Aver", "Std", "Mid", "ISO", "Diff", "Slope"};
const char* const kAlarmConditions[] = {"", "Below", "Match", "Above"};
const char* const kTemperatureUnits[] = {"", "Centigrade", "Fahrenheit"};

// The exact position of a member's text; 0 for another text or none.
template <size_t N>
int position(const char* const (&names)[N], const JValue& value)
{
    return nametable::codeOfName(names, CheckedJson::TextOr(value));
}

const JValue& at(const JValue& data, const char* name)
{
    return CheckedJson::Member(data, name);
}

} // namespace

bool deserialize(const DuzADE::Json::Value& data, tagALARM_HEATIMG_TEMPER_INFO& info)
{
    info.nAlarmContion = position(kAlarmConditions, at(data, "AlarmContion"));
    info.nAlarmId = CheckedJson::IntOr(at(data, "AlarmId"));
    info.nResult = position(kResultTypes, at(data, "Result"));
    info.fTemperatureValue = CheckedJson::FloatOr(at(data, "Value"));
    info.nTemperatureUnit = position(kTemperatureUnits, at(data, "TemperatureUnit"));
    GetJsonPoint(at(data, "Coordinate"), info.stCoordinate);
    GetJsonString(at(data, "Name"), info.szName, sizeof info.szName, true);
    info.nPresetID = CheckedJson::IntOr(at(data, "PresetID"));
    info.nChannel = CheckedJson::IntOr(at(data, "Channel"));
    return true;
}

bool deserialize(const DuzADE::Json::Value& data, tagALARM_FIREWARNING_INFO& info)
{
    info.nPresetId = CheckedJson::IntOr(at(data, "PresetId"));
    info.nDistance = CheckedJson::UIntOr(at(data, "Distance"));
    info.nTemperatureUnit = position(kTemperatureUnits, at(data, "TemperatureUnit"));
    info.fTemperature = CheckedJson::FloatOr(at(data, "Temperature"));
    GetJsonRect(at(data, "BoundingBox"), info.stBoundingBox);
    const JValue& gps = at(data, "GPS");
    info.nLatitude = CheckedJson::UIntOr(at(gps, "Latitude"));
    info.nLongitude = CheckedJson::UIntOr(at(gps, "Longitude"));
    return true;
}
