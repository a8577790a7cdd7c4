#include "rpc/PositionSerializers.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "rpc/JsonRead.h"
#include "rpc/PersonReaders.h"

using DuzADE::Json::Value;

namespace {

int flagOf(const Value& value)
{
    return value.isNull() ? 2 : (jsonread::truthy(value) ? 1 : 0);
}

int workStatusOf(const Value& value)
{
    if (value.isNull()) return 0;
    const int status = CheckedJson::IntOr(value);
    if (status >= 0 && status <= 3) return status + 1;
    return status == 6 ? 5 : 0;
}

} // namespace

bool serialize(const tagNET_IN_SET_DEVICE_POSITION& in, Value& params)
{
    SetJsonString(params["position"]["Address"], std::string(in.szAddress, strnlen(in.szAddress, sizeof in.szAddress)).c_str(),
                  true);
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_GET_DEVICE_POSITION& out)
{
    GetJsonString(params["position"]["Address"], out.szAddress, sizeof out.szAddress, true);
    return true;
}

bool serialize(const tagNET_IN_DEV_GPS_INFO& in, Value& params)
{
    params["channel"] = in.nChannel;
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_DEV_GPS_INFO& out)
{
    const Value& status = params["status"];
    const Value& time = status["Time"];
    if (time.isArray() && time.size() >= 6) {
        uint32_t* fields[] = {&out.stuTime.dwYear, &out.stuTime.dwMonth,  &out.stuTime.dwDay,
                              &out.stuTime.dwHour, &out.stuTime.dwMinute, &out.stuTime.dwSecond};
        for (unsigned i = 0; i < 6; ++i) *fields[i] = static_cast<uint32_t>(CheckedJson::IntOr(time[i]));
    }
    if (!status["Longitude"].isNull()) out.dLongitude = static_cast<double>(TransLongitudetoUInt(status["Longitude"]));
    if (!status["Latitude"].isNull()) out.dLatitude = static_cast<double>(TransLongitudetoUInt(status["Latitude"]));
    if (!status["Speed"].isNull()) out.dSpeed = CheckedJson::DoubleOr(status["Speed"]);
    if (!status["Bearing"].isNull()) out.dBearing = CheckedJson::DoubleOr(status["Bearing"]);
    if (!status["Altitude"].isNull()) out.dAltitude = CheckedJson::DoubleOr(status["Altitude"]);
    out.emAntennasStatus = flagOf(status["AntennasStatus"]);
    out.emPositioningResult = flagOf(status["PositioningResult"]);
    out.emWorkStatus = workStatusOf(status["WorkStatus"]);
    if (!status["SatelliteCount"].isNull()) out.nSatelliteCount = CheckedJson::IntOr(status["SatelliteCount"]);
    const Value& alarms = status["AlarmPoints"];
    if (!alarms.isNull()) {
        out.nAlarmCount = static_cast<int>(std::min<Value::ArrayIndex>(alarms.isArray() ? alarms.size() : 0,
                                                                        kGpsAlarmPointsMax));
        for (int i = 0; i < out.nAlarmCount; ++i)
            out.anAlarmType[i] =
                static_cast<int>(TranslateAlarmType(CheckedJson::IntOr(alarms[static_cast<Value::ArrayIndex>(i)])));
    }
    if (!status["HDOP"].isNull()) out.fHDOP = CheckedJson::FloatOr(status["HDOP"]);
    return true;
}
