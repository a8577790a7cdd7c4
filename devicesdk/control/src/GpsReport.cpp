// The two kinds of position-device reports: a comma-separated text of GPS
// values and a small binary temperature/humidity record. Reports carry no
// terminator, so everything works on a copy bounded by the length received.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/NameTables.h"
#include "control/GPSSubcrible.h"

namespace {

const size_t kValuesMax = 50;
const size_t kValuesNeeded = 10;
const size_t kClimateReportMin = 128;

// The non-empty pieces of `text` between `separator`s, at most `most` of them.
std::vector<std::string> pieces(const std::string& text, char separator, size_t most)
{
    std::vector<std::string> values;
    size_t start = 0;
    while (start <= text.size() && values.size() < most) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) values.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return values;
}

// Characters [from, from + count) of the value as a base-10 number; 0 past its end.
int digits(const std::string& value, size_t from, size_t count)
{
    if (from >= value.size()) return 0;
    return static_cast<int>(strtol(value.substr(from, count).c_str(), nullptr, 10));
}

bool beginsWithOne(const std::string& value) { return !value.empty() && value[0] == '1'; }

} // namespace

bool ParseGpsReport(const char* text, size_t length, _GPS_Info& gps, ALARM_STATE_INFO& alarms)
{
    if (!text) return false;
    // Up to the first NUL, as the C conversions would read it.
    const std::string report(text, strnlen(text, length));
    const std::vector<std::string> values = pieces(report, ',', kValuesMax);
    if (values.size() < kValuesNeeded) return false;
    gps = _GPS_Info{};
    alarms = ALARM_STATE_INFO{};
    const auto number = [&](size_t i) { return strtod(values[i].c_str(), nullptr); };
    gps.dLongitude = number(1);
    gps.dLatitude = number(0);
    gps.dAltitude = number(3);
    gps.dBearing = number(4);
    gps.dSpeed = number(2);
    const std::string& when = values[5];
    gps.revTime_year = digits(when, 0, 4);
    gps.revTime_month = digits(when, 4, 2);
    gps.revTime_day = digits(when, 6, 2);
    gps.revTime_hour = digits(when, 8, 2);
    gps.revTime_minute = digits(when, 10, 2);
    gps.revTime_second = digits(when, 12, 2);
    gps.bFirstFlag = beginsWithOne(values[6]) ? 1 : 0;
    gps.bSecondFlag = beginsWithOne(values[7]) ? 1 : 0;
    gps.wCount = static_cast<uint16_t>(strtol(values[8].c_str(), nullptr, 10));
    if (values.size() > kValuesNeeded) {
        for (const std::string& code : pieces(values[10], '|', kGpsAlarmCodesMax))
            alarms.nAlarmState[alarms.nAlarmCount++] =
                static_cast<int>(TranslateAlarmType(static_cast<int>(strtol(code.c_str(), nullptr, 10))));
    }
    return true;
}

bool ParseGpsClimateReport(const unsigned char* data, size_t length, _GPS_TEMP_HUMIDITY_INFO& climate)
{
    if (!data || length < kClimateReportMin) return false;
    const auto le32 = [&](size_t at) {
        return static_cast<int32_t>(static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
                                    static_cast<uint32_t>(data[at + 2]) << 16 |
                                    static_cast<uint32_t>(data[at + 3]) << 24);
    };
    climate = _GPS_TEMP_HUMIDITY_INFO{};
    climate.dTemperature = le32(0);
    climate.dHumidity = le32(4);
    return true;
}
