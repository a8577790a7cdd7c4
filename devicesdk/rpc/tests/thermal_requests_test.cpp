// The thermal camera's radiometry and thermography requests: their rows of
// the control and find tables against the stand-in device, and the word
// tables, capability masks and cuts of their readers and writers.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "JsonText.h"
#include "RpcTestSupport.h"
#include "rpc/ReqresInvoke.h"
#include "rpc/ThermalTables.h"
#include "rpc/ThermographyRequests.h"

using rpctest::json;
using DuzADE::Json::Value;
using rpctest::invokeAsync;
using rpctest::LoggedInSdk;

TEST(DevSdkThermalRequests, RadiometrySearchAndShutterRows)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    tagNET_IN_RADIOMETRY_STARTFIND start{sizeof start, {2024, 1, 2, 3, 4, 5}, {2024, 1, 3, 0, 0, 0}, 3, 2, 60};
    tagNET_OUT_RADIOMETRY_STARTFIND started{sizeof started, 0, 0};
    auto find = invokeAsync<NET_STARTFIND>(d.device, 0, &start, &started, 5000);
    const Value sent = d.answer("RadiometryManager.startFind",
                                R"({"result": true, "params": {"token": 9, "totalCount": 40}})");
    EXPECT_EQ(R"({"EndTime":"2024-01-03 00:00:00","Period":60,"StartTime":"2024-01-02 03:04:05","Type":"Area","channel":2})",
              DuzADE::Json::WriteText(sent["params"]["condition"]));
    EXPECT_EQ(1, find.get().first);
    EXPECT_EQ(9, started.nToken);
    EXPECT_EQ(40, started.nTotalCount);

    std::string info;
    for (int i = 0; i < 40; ++i) info += std::string(i ? "," : "") + R"({"PresetId": )" + std::to_string(i) + "}";
    tagNET_IN_RADIOMETRY_DOFIND step{sizeof step, 9, 0, 40};
    auto found = std::make_unique<tagNET_OUT_RADIOMETRY_DOFIND>();
    memset(found.get(), 0, sizeof *found);
    found->dwSize = sizeof *found;
    auto next = invokeAsync<NET_DOFIND>(d.device, 0, &step, found.get(), 5000);
    const Value asked = d.answer("RadiometryManager.doFind",
                                 R"({"result": true, "params": {"found": 40, "info": [)" + info + "]}}");
    EXPECT_EQ(R"({"beginNumber":0,"count":40,"token":9})", DuzADE::Json::WriteText(asked["params"]));
    EXPECT_EQ(1, next.get().first);
    EXPECT_EQ(40, found->nFound) << "found as the device says";
    EXPECT_EQ(31, found->stInfo[31].nPresetId) << "32 results filled";

    tagNET_IN_THERMO_EN_SHUTTER shutter{sizeof shutter, 1, 1};
    tagNET_OUT_THERMO_EN_SHUTTER done{sizeof done};
    auto enable = invokeAsync<_CtrlType>(d.device, 0x10000, &shutter, &done, 5000);
    EXPECT_EQ(R"({"channel":1,"enable":true})",
              DuzADE::Json::WriteText(d.answer("ThermographyManager.enableShutter", R"({"result": true})")["params"]));
    EXPECT_EQ(1, enable.get().first);

    tagNET_IN_RADIOMETRY_SETOSDMARK mark{sizeof mark, {4, 5, 4, "spot-a", 1}, {}};
    tagNET_OUT_RADIOMETRY_SETOSDMARK marked{sizeof marked};
    auto osd = invokeAsync<_CtrlType>(d.device, 0x10001, &mark, &marked, 5000);
    EXPECT_EQ(R"({"Name":"spot-a","PresetId":4,"RuleId":5,"Type":"","channel":1})",
              DuzADE::Json::WriteText(
                  d.answer("RadiometryManager.setOsdMark", R"({"result": true})")["params"]["condition"]))
        << "a meter type past the table is written as the empty word";
    EXPECT_EQ(1, osd.get().first);
}

// A caller that lays the records out with the named fields only (the OSD
// mark's 84 bytes, the page's 3848) is served as one with the reserved tails.
TEST(DevSdkThermalRequests, RecordsWithoutTheReservedTailsConvert)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    tagNET_IN_RADIOMETRY_SETOSDMARK mark{offsetof(tagNET_IN_RADIOMETRY_SETOSDMARK, byReserved),
                                         {4, 5, 1, "spot-b", 2}, {}};
    tagNET_OUT_RADIOMETRY_SETOSDMARK marked{sizeof marked};
    auto osd = invokeAsync<_CtrlType>(d.device, 0x10001, &mark, &marked, 5000);
    EXPECT_EQ(R"({"Name":"spot-b","PresetId":4,"RuleId":5,"Type":"Spot","channel":2})",
              DuzADE::Json::WriteText(
                  d.answer("RadiometryManager.setOsdMark", R"({"result": true})")["params"]["condition"]));
    EXPECT_EQ(1, osd.get().first);

    tagNET_IN_RADIOMETRY_DOFIND step{sizeof step, 9, 0, 2};
    auto found = std::make_unique<tagNET_OUT_RADIOMETRY_DOFIND>();
    memset(found.get(), 0x5a, sizeof *found);
    found->dwSize = offsetof(tagNET_OUT_RADIOMETRY_DOFIND, byReserved);
    auto next = invokeAsync<NET_DOFIND>(d.device, 0, &step, found.get(), 5000);
    d.answer("RadiometryManager.doFind", R"({"result": true, "params": {"found": 2, "info": [{"PresetId": 7}]}})");
    EXPECT_EQ(1, next.get().first);
    EXPECT_EQ(2, found->nFound);
    EXPECT_EQ(7, found->stInfo[0].nPresetId);
    EXPECT_EQ(0x5a, found->byReserved[0]) << "nothing written past the caller's size";
}

TEST(DevSdkThermalRequests, WordTablesAndMasks)
{
    EXPECT_EQ(3, ThermalWordToIndex(thermal::kMeterType, Value("Area")));
    EXPECT_EQ(0, ThermalWordToIndex(thermal::kMeterType, Value("area")));
    EXPECT_STREQ("", ThermalIndexToWord(thermal::kMeterType, 4));
    EXPECT_EQ(3, ThermalWordToIndex(thermal::kColorization, Value("Ironbow2")));
    EXPECT_EQ(0, ThermalWordToIndex(thermal::kColorization, Value("ironbow2")));
    EXPECT_STREQ("", ThermalIndexToWord(thermal::kColorization, 15));

    tagNET_OUT_RADIOMETRY_GETCAPS caps{};
    deserialize(json(R"({"MeterInfo": {"Type": ["Spot", "Area", "Ellipse"], "ObjectEmissivity": {"Max": 1.0}}})"), caps);
    EXPECT_EQ(11u, caps.dwMeterTypeMask) << "a word not in the table sets bit 0";
    EXPECT_FLOAT_EQ(1.0f, caps.stObjectEmissivity.fMax);
    tagNET_OUT_THERMO_GETCAPS thermo{};
    deserialize(json(R"({"caps": {"PresetModes": ["Indoor", "Outdoor"]}})"), thermo);
    EXPECT_EQ(12u, thermo.dwPresetModeMask);
    EXPECT_EQ(0u, thermo.dwColorizationMask);
}

TEST(DevSdkThermalRequests, PictureSettingsAndRegions)
{
    tagNET_THERMO_GRAPHY_INFO info{};
    info.nBrightness = kThermalValueUnset;
    info.nSharpness = 7;
    info.nColorization = 2;
    info.stOptRegion.nCustomRegion = 90;
    info.stOptRegion.nCustomRegions[79][3] = 5;
    Value written;
    serialize(info, written);
    EXPECT_FALSE(written.isMember("Brightness"));
    EXPECT_EQ(7, written["Sharpness"].asInt());
    EXPECT_EQ("Black Hot", written["Colorization"].asString());
    EXPECT_EQ(80u, written["OptimizedRegion"]["Regions"].size());
    EXPECT_EQ(5, written["OptimizedRegion"]["Regions"][79u][3u].asInt());

    tagNET_THERMO_GRAPHY_INFO read{};
    read.stOptRegion.nOptimizedROIType = 4;
    deserialize(json(R"({"OptimizedRegion": null, "Agc": 3})"), read);
    EXPECT_EQ(4, read.stOptRegion.nOptimizedROIType) << "a null region leaves it as it was";
    EXPECT_EQ(3, read.nAgc);
}
