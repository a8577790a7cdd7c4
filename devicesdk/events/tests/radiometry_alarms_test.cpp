// The thermal alarm payloads: table words compared exactly, numbers as the
// JSON holds them.
#include <gtest/gtest.h>

#include "EventStreamTestSupport.h"
#include "events/RadiometryAlarms.h"

namespace {

DuzADE::Json::Value parsedPy(const std::string& literal)
{
    DuzADE::Json::Value value;
    const std::string text = eventtest::py(literal);
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << literal;
    return value;
}

} // namespace

TEST(RadiometryAlarms, HeatImageTemperature)
{
    tagALARM_HEATIMG_TEMPER_INFO info{};
    EXPECT_TRUE(deserialize(parsedPy("{'AlarmContion': 'Above', 'AlarmId': 4, 'Result': 'Max', 'Value': 61.5,"
                                   " 'TemperatureUnit': 'Fahrenheit', 'Coordinate': [3, 70000], 'Name': '" +
                                   std::string(70, 'n') + "', 'PresetID': 2, 'Channel': 1}"),
                            info));
    EXPECT_EQ(3, info.nAlarmContion);
    EXPECT_EQ(4, info.nAlarmId);
    EXPECT_EQ(2, info.nResult);
    EXPECT_FLOAT_EQ(61.5f, info.fTemperatureValue);
    EXPECT_EQ(2, info.nTemperatureUnit);
    EXPECT_EQ(3, info.stCoordinate.nx);
    EXPECT_EQ(static_cast<int16_t>(70000), info.stCoordinate.ny);
    EXPECT_EQ(std::string(63, 'n'), info.szName);
    EXPECT_EQ(2, info.nPresetID);
    EXPECT_EQ(1, info.nChannel);

    tagALARM_HEATIMG_TEMPER_INFO other{};
    deserialize(parsedPy("{'AlarmCondition': 'Above', 'Result': 'max', 'TemperatureUnit': 3}"), other);
    EXPECT_EQ(0, other.nAlarmContion); // only the device's own spelling
    EXPECT_EQ(0, other.nResult);
    EXPECT_EQ(0, other.nTemperatureUnit);
}

TEST(RadiometryAlarms, FireWarning)
{
    tagALARM_FIREWARNING_INFO info{};
    EXPECT_TRUE(deserialize(parsedPy("{'PresetId': 5, 'Distance': 120, 'TemperatureUnit': 'Centigrade',"
                                   " 'Temperature': 410.25, 'BoundingBox': [1, 2, 3, 4],"
                                   " 'GPS': {'Latitude': 30123456, 'Longitude': 120654321}}"),
                            info));
    EXPECT_EQ(5, info.nPresetId);
    EXPECT_EQ(120u, info.nDistance);
    EXPECT_EQ(1, info.nTemperatureUnit);
    EXPECT_FLOAT_EQ(410.25f, info.fTemperature);
    EXPECT_EQ(3, info.stBoundingBox.nRight);
    EXPECT_EQ(30123456u, info.nLatitude);
    EXPECT_EQ(120654321u, info.nLongitude);

    tagALARM_FIREWARNING_INFO odd{};
    deserialize(parsedPy("{'Distance': -1, 'BoundingBox': [1, 2, 3], 'GPS': 'here'}"), odd);
    EXPECT_EQ(0u, odd.nDistance);
    EXPECT_EQ(0, odd.stBoundingBox.nLeft);
    EXPECT_EQ(0u, odd.nLatitude);
}
