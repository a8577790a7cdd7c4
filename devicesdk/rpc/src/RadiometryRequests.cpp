#include "rpc/RadiometryRequests.h"

#include <cstring>

#include "rpc/ThermalTables.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

unsigned int asUnsigned(const Value& value)
{
    if (value.isUInt()) return CheckedJson::UIntOr(value);
    if (value.isInt()) return static_cast<unsigned int>(CheckedJson::IntOr(value));
    return 0;
}
int integerAsInt(const Value& value) { return value.isInt() ? CheckedJson::IntOr(value) : static_cast<int>(asUnsigned(value)); }
float asFloat(const Value& value) { return value.isNumeric() ? static_cast<float>(CheckedJson::DoubleOr(value)) : 0.0f; }

void writeCondition(const tagNET_RADIOMETRY_CONDITION& condition, Value& out)
{
    out["channel"] = condition.nChannel;
    out["Type"] = ThermalIndexToWord(thermal::kMeterType, condition.nMeterType);
    out["PresetId"] = condition.nPresetId;
    out["RuleId"] = condition.nRuleId;
    out["Name"] = std::string(condition.szName, strnlen(condition.szName, sizeof condition.szName));
}

} // namespace

bool serialize(const tagNET_IN_RADIOMETRY_GETCAPS&, Value& params)
{
    params["name"] = "All";
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_RADIOMETRY_GETCAPS& out)
{
    const Value& total = params["TotalNum"];
    out.nMaxNum = asUnsigned(total["MaxNum"]);
    out.nSpots = asUnsigned(total["Spots"]);
    out.nLines = asUnsigned(total["Lines"]);
    out.nAreas = asUnsigned(total["MaxAreas"]);
    out.nMaxPresets = asUnsigned(params["TemperPresets"]["MaxPresets"]);
    const Value& meter = params["MeterInfo"];
    out.dwMeterTypeMask = ThermalCapMask(thermal::kMeterType, meter["Type"]);
    deserialize_range(meter["ObjectEmissivity"], out.stObjectEmissivity);
    deserialize_range(meter["ObjectDistanceMeter"], out.stObjectDistance);
    deserialize_range(meter["ReflectedTemperature"], out.stReflectedTemperature);
    deserialize_range(meter["RelativeHumidity"], out.stRelativeHumidity);
    deserialize_range(meter["AtmosphericTemperature"], out.stAtmosphericTemperature);
    out.nStatisticsMinPeriod = integerAsInt(params["Statistics"]["MinPeriod"]);
    out.fIsothermMaxTemp = asFloat(params["Isotherm"]["MaxTemp"]);
    out.fIsothermMinTemp = asFloat(params["Isotherm"]["MinTemp"]);
    return true;
}

bool deserialize(const Value& value, tagNET_RADIOMETRYINFO& out)
{
    out.nMeterType = ThermalWordToIndex(thermal::kMeterType, value["Type"]);
    out.nTemperUnit = ThermalWordToIndex(thermal::kTemperUnit, value["TemperatureUnit"]);
    out.fTemperAver = asFloat(value["TemperAver"]);
    out.fTemperMax = asFloat(value["TemperMax"]);
    out.fTemperMin = asFloat(value["TemperMin"]);
    out.fTemperMid = asFloat(value["TemperMid"]);
    out.fTemperStd = asFloat(value["TemperStd"]);
    return true;
}

bool serialize(const tagNET_IN_RADIOMETRY_GETPOINTTEMPER& in, Value& params)
{
    SetJsonPoint(params["coordinate"], in.stCoordinate);
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_RADIOMETRY_GETPOINTTEMPER& out)
{
    return deserialize(params["pointTempInfo"], out.stPointTempInfo);
}

bool serialize(const tagNET_IN_RADIOMETRY_GETTEMPER& in, Value& params)
{
    writeCondition(in.stCondition, params["condition"]);
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_RADIOMETRY_GETTEMPER& out)
{
    return deserialize(params["TempInfo"], out.stTempInfo);
}

bool serialize(const tagNET_IN_RADIOMETRY_SETOSDMARK& in, Value& params)
{
    writeCondition(in.stCondition, params["condition"]);
    return true;
}

bool serialize(const tagNET_IN_RADIOMETRY_STARTFIND& in, Value& params)
{
    Value& condition = params["condition"];
    JsonTime::pack(condition["StartTime"], in.stStartTime);
    JsonTime::pack(condition["EndTime"], in.stEndTime);
    condition["channel"] = in.nChannel;
    condition["Type"] = ThermalIndexToWord(thermal::kMeterType, in.nMeterType);
    condition["Period"] = in.emPeriod;
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_RADIOMETRY_STARTFIND& out)
{
    out.nToken = integerAsInt(params["token"]);
    out.nTotalCount = integerAsInt(params["totalCount"]);
    return true;
}

bool serialize(const tagNET_IN_RADIOMETRY_DOFIND& in, Value& params)
{
    params["token"] = in.nToken;
    params["beginNumber"] = in.nBeginNumber;
    params["count"] = in.nCount;
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_RADIOMETRY_DOFIND& out)
{
    out.nFound = integerAsInt(params["found"]);
    const int filled = out.nFound < 32 ? out.nFound : 32;
    const Value& info = params["info"];
    for (int i = 0; i < filled; ++i) {
        const Value& element = info[static_cast<unsigned int>(i)];
        tagNET_RADIOMETRY_QUERY& query = out.stInfo[i];
        query.nChannel = integerAsInt(element["channel"]);
        query.nPresetId = integerAsInt(element["PresetId"]);
        query.nRuleId = integerAsInt(element["RuleId"]);
        GetJsonPoint(element["Coordinate"], query.stCoordinate);
        JsonTime::parse(element["Time"], query.stTime);
        parseUtf8JasonToAssic(element["Name"], query.szName, sizeof query.szName);
        query.nMeterType = ThermalWordToIndex(thermal::kMeterType, element["Type"]);
        const Value& temper = element["QueryTemperInfo"];
        query.fTemperAve = asFloat(temper["TemperAve"]);
        query.fTemperMax = asFloat(temper["TemperMax"]);
        query.fTemperMin = asFloat(temper["TemperMin"]);
    }
    return true;
}

bool serialize(const tagNET_IN_RADIOMETRY_STOPFIND& in, Value& params)
{
    params["token"] = in.nToken;
    return true;
}
