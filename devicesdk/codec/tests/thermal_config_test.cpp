// The thermal camera's configuration tables through the exported parse and
// pack: hand-written tables of one and of several channels read and written
// back to the same value (jq compares), the cuts, and the refused shapes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/ThermalConfig.h"

namespace {

// jq's verdict: both texts are the same JSON value.
bool jqSame(const std::string& a, const std::string& b)
{
    int status = -1;
    codectest::runTool("jq -e -s '.[0] == .[1]' > /dev/null 2>&1", a + "\n" + b, &status);
    return status == 0;
}

template <class T>
std::string thermalRoundTrip(const char* name, const std::string& table, int structures, int* parsed = nullptr)
{
    std::vector<T> out(structures);
    std::string text = codectest::reply(table);
    unsigned int length = 0;
    EXPECT_EQ(1, CLIENT_ParseData(name, &text[0], out.data(), static_cast<unsigned int>(sizeof(T) * structures),
                                  &length))
        << name;
    if (parsed) *parsed = static_cast<int>(length / sizeof(T));
    std::vector<char> packed(1 << 22);
    EXPECT_EQ(1, CLIENT_PacketData(name, out.data(), static_cast<unsigned int>(sizeof(T) * structures), packed.data(),
                                   static_cast<unsigned int>(packed.size())))
        << name;
    return packed.data();
}

const std::string kRule =
    R"({"Enable": true, "MeterRegion": {"Coordinates": [[10, 20], [30, 40]]},)"
    R"( "AlarmSetting": [{"Enable": true, "Hysteresis": 0.5, "Threshold": 40.5, "AlarmCondition": "Above",)"
    R"( "Duration": 30, "Id": 1, "Result": "Max"}], "Type": "Area", "PresetId": 2, "RuleId": 3, "T": 5,)"
    R"( "Name": "kiln", "LocalParameters": {"Enable": false, "ObjectDistance": 12, "ReflectedTemp": 25,)"
    R"( "ObjectEmissivity": 0.75}})";

} // namespace

TEST(ThermalConfig, RuleTablesOfOneAndOfSeveralChannelsPackToTheSameValue)
{
    const std::string one = "[" + kRule + "]";
    EXPECT_TRUE(jqSame(one, thermalRoundTrip<tagCFG_RADIOMETRY_RULE_INFO>("ThermometryRule", one, 1)));
    const std::string two = "[[" + kRule + "], [" + kRule + ", " + kRule + "]]";
    int parsed = 0;
    EXPECT_TRUE(jqSame(two, thermalRoundTrip<tagCFG_RADIOMETRY_RULE_INFO>("ThermometryRule", two, 2, &parsed)));
    EXPECT_EQ(2, parsed);

    const std::string statistics = R"([[{"Enable": true, "Type": "Spot", "Period": 60, "Name": "a"}],)"
                                   R"( [{"Enable": false, "Type": "Line", "Period": 5, "Name": "b"}]])";
    EXPECT_TRUE(
        jqSame(statistics, thermalRoundTrip<tagCFG_TEMP_STATISTICS_INFO>("TemperatureStatistics", statistics, 2)));

    const std::string options = R"([{"Colorization": "Ironbow2", "EZoom": 2, "SmartOptimizer": 1,)"
                                R"( "ThermographyGamma": 3, "Agc": 1, "AgcMaxGain": 9, "AgcPlateau": 4,)"
                                R"( "OptimizedRegion": {"Type": "Custom", "Enable": true, "Regions": [[1, 2, 3, 4]]},)"
                                R"( "Mode": "Auto", "Auto": {"LowToHigh": 1, "LHROI": 2, "HighToLow": 3, "HLROI": 4}}])";
    EXPECT_TRUE(jqSame(options, thermalRoundTrip<tagCFG_THERMOGRAPHY_INFO>("ThermographyOptions", options, 1)));
}

TEST(ThermalConfig, HeatImagingThermometryKeepsItsRectangleUnwritten)
{
    const std::string table =
        R"({"RelativeHumidity": 40, "AtmosphericTemperature": 20.5, "ObjectEmissivity": 0.5, "ObjectDistance": 3,)"
        R"( "ReflectedTemperature": 21.25, "TemperatureUnit": "Fahrenheit", "Isotherm": {"Enable": true,)"
        R"( "MinLimitTemp": 1, "MediumTemp": 2, "MaxLimitTemp": 3, "SaturationTemp": 4, "ColorBarDisplay": true,)"
        R"( "Rect": [1, 2, 3, 4]}, "HotSpotFollow": true, "TemperEnable": false,)"
        R"( "HighCTMakerColor": [255, 0, 0, 128], "LowCTMakerColor": [0, 0, 255, 64]})";
    std::unique_ptr<tagCFG_THERMOMETRY_INFO> info(new tagCFG_THERMOMETRY_INFO{});
    std::string text = codectest::reply(table);
    ASSERT_EQ(1, CLIENT_ParseData("HeatImagingThermometry", &text[0], info.get(), sizeof *info, nullptr));
    EXPECT_EQ(2, info->nTemperatureUnit);
    EXPECT_EQ(3, info->stIsothermRect.nRight);
    EXPECT_EQ(128, info->stHighCTMakerColor.nAlpha);
    char packed[4096];
    ASSERT_EQ(1, CLIENT_PacketData("HeatImagingThermometry", info.get(), sizeof *info, packed, sizeof packed));
    const std::string expected = codectest::runTool("jq -c 'del(.Isotherm.Rect)'", table);
    EXPECT_TRUE(jqSame(expected, packed)) << packed;
}

TEST(ThermalConfig, CutsAndRefusedShapes)
{
    std::string points;
    for (int i = 0; i < 70; ++i) points += std::string(i ? "," : "") + "[" + std::to_string(i) + ", 1]";
    const std::string table = R"([{"MeterRegion": {"Coordinates": [)" + points + "]}}]";
    std::unique_ptr<tagCFG_RADIOMETRY_RULE_INFO> rules(new tagCFG_RADIOMETRY_RULE_INFO{});
    ASSERT_TRUE(deserialize(codectest::jsonOf(table), *rules));
    EXPECT_EQ(64, rules->stRule[0].nCoordinateCnt);
    EXPECT_EQ(63u, rules->stRule[0].stCoordinates[63].nX);
    DuzADE::Json::Value written;
    serialize(*rules, written);
    EXPECT_EQ(64u, written[0u]["MeterRegion"]["Coordinates"].size());

    EXPECT_TRUE(deserialize(codectest::jsonOf("[]"), *rules));
    EXPECT_EQ(0, rules->nCount);
    EXPECT_FALSE(deserialize(codectest::jsonOf(R"({"Enable": true})"), *rules));
    tagCFG_TEMP_STATISTICS_INFO statistics{};
    EXPECT_FALSE(deserialize(codectest::jsonOf(R"({"Enable": true})"), statistics));

    std::string modes;
    for (int i = 0; i < 20; ++i) modes += std::string(i ? "," : "") + R"({"Mode": "LowTemperature"})";
    std::unique_ptr<tagCFG_THERMOGRAPHY_INFO> options(new tagCFG_THERMOGRAPHY_INFO{});
    ASSERT_TRUE(deserialize(codectest::jsonOf("[" + modes + "]"), *options));
    EXPECT_EQ(16, options->nModeCount);
    EXPECT_EQ(2, options->stOptions[15].nGainMode);
    written = DuzADE::Json::Value();
    serialize(*options, written);
    EXPECT_FALSE(written[0u].isMember("Brightness")) << "the modes carry neither brightness nor sharpness";
    EXPECT_FALSE(written[0u].isMember("Sharpness"));
}
