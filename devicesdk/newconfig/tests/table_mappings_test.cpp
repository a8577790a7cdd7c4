// The member mappings of the generic JSON route on the stand-in device: each
// type's table is read into structures and written back, and the written
// table equals the read one but for the mapped members (jq); the edge cases
// of the value tables, the switching modes, conditional members, the
// access points, the calibration matrices and the statistics plans.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "JsonMapping.h"
#include "TableDevice.h"
#include "TypedConfigTestSupport.h"
#include "newconfig/AccessPointReader.h"
#include "newconfig/CalibrationPlanConverters.h"
#include "rpc/LegacyTimeSection.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonValueTables.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "newconfig/OperateType.h"
#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "devicesdk/SdkTestCodes.h"

using ncfgtest::configRequests;
using ncfgtest::jqEqual;
using ncfgtest::parse;
using ncfgtest::sized;

namespace {

using sdktest::kBadParam;

// Couples the table store with a device that answers from it. The device's handler comes from t,
// so t must be declared first: it is then built before d and destroyed after it.
struct Bench {
    ncfgtest::TableDevice t;
    ncfgtest::Device d{t.handler()};

    template <class T>
    int run(tagNET_EM_CFG_OPERATE_TYPE type, int channel, T* structs, unsigned int count, bool set)
    {
        // One call serves both directions, with the last flag choosing the write. Channel -1
        // stands for all channels, with one structure per channel.
        return d.module.ConfigJsonInfo(d.sdk.device, channel, type, structs, count, set ? 1u : 0u, 3000, nullptr);
    }

    // Reads `table` (kept under `name`) into one structure carrying `period`,
    // lets `change` check and alter it, writes it back and tells whether the
    // written table is `expected`.
    template <class T>
    void roundTrip(tagNET_EM_CFG_OPERATE_TYPE type, const char* name, const std::string& table, int period,
                   const std::function<void(T&)>& change, const std::string& expected, int channel = 0)
    {
        // The structure filled by the read is the one written back, so fields that `change` leaves
        // alone return with the values just read. Differences in the written table therefore come
        // from `change` or from the mapping itself.
        t.tables[name] = table;
        T s = sized<T>(period);
        // A failing ASSERT in this helper returns from the helper only; the calling test carries
        // on with its next case.
        ASSERT_EQ(0, run(type, channel, &s, 1, false)) << name;
        change(s);
        ASSERT_EQ(0, run(type, channel, &s, 1, true)) << name;
        const std::string written = ncfgtest::tableWritten(*d.responder);
        EXPECT_TRUE(jqEqual(expected, written)) << name << "\n" << written;
    }
};

} // namespace

TEST(DevNewConfigVideoInMappings, SwitchModes)
{
    Bench b;
    using T = tagNET_VIDEOIN_SWITCH_MODE_INFO;
    // Night only: "Config" emptied to [1]; the other members stay.
    b.roundTrip<T>(NET_EM_CFG_VIDEOIN_SWITCH_MODE, "VideoInMode", R"({"Mode":0,"Config":[0,1],"Keep":"k"})", 0,
                   [](T& s) {
                       EXPECT_EQ(0, s.emSwitchMode);
                       // Mode 3 is stored as "Mode":0 with 1 as the sole item of "Config", so the
                       // two-item array has to shrink.
                       s.emSwitchMode = 3;
                   },
                   R"({"Mode":0,"Config":[1],"Keep":"k"})");
    // By time: items 0 and 1 set, further items stay; the day's section text.
    b.roundTrip<T>(NET_EM_CFG_VIDEOIN_SWITCH_MODE, "VideoInMode",
                   R"({"Mode":0,"Config":[2,2,2],"TimeSection":[["0 00:00:00-00:00:00","x"]]})", 0,
                   [](T& s) {
                       // A first "Config" item of 2 under "Mode":0 reads as 4.
                       EXPECT_EQ(4, s.emSwitchMode);
                       // The whole structure is replaced in member order: size, mode 2, sunrise
                       // 8:00:00, sunset 20:00:00. On writing, the section's leading 0 becomes 1,
                       // and the "x" beside it stays.
                       s = {sizeof(T), 2, 8, 0, 0, 20, 0, 0};
                   },
                   R"({"Mode":1,"Config":[0,1,2],"TimeSection":[["1 08:00:00-20:00:00","x"]]})");
    // Mode 1 of the structure is not supported: the entry stays, the write goes out.
    ncfgtest::SdkLogFile log;
    b.roundTrip<T>(NET_EM_CFG_VIDEOIN_SWITCH_MODE, "VideoInMode",
                   R"({"Mode":1,"Config":[0,1],"TimeSection":[["1 06:30:15-19:45:00"]]})", 0,
                   [](T& s) {
                       // "Mode":1 reads as 2, and the section text is split into sunrise 6:30:15
                       // and sunset 19:45:00.
                       EXPECT_EQ(2, s.emSwitchMode);
                       EXPECT_EQ(6, s.nSunriseHour);
                       EXPECT_EQ(30, s.nSunriseMinute);
                       EXPECT_EQ(15, s.nSunriseSecond);
                       EXPECT_EQ(19, s.nSunsetHour);
                       EXPECT_EQ(45, s.nSunsetMinute);
                       // This value has no table form. The write still returns 0 and sends the
                       // device's own table back unchanged, so the log line checked below is the
                       // one sign of it.
                       s.emSwitchMode = 1;
                   },
                   R"({"Mode":1,"Config":[0,1],"TimeSection":[["1 06:30:15-19:45:00"]]})");
    EXPECT_NE(std::string::npos, log.fresh().find("The device is not support this switch mode."));

    struct Read {
        const char* table;
        int mode;
    } reads[] = {{R"({"Mode":0,"Config":[2]})", 4}, {R"({"Mode":0,"Config":[5]})", 0},
                 {R"({"Mode":0,"Config":[1]})", 3}, {R"({"Mode":7,"Config":[1]})", 0},
                 {R"({"Mode":1})", 2}};
    // Under "Mode":0 the first "Config" item decides: 2 gives 4, 1 gives 3, and 5 gives 0.
    // "Mode":1 gives 2 even without "Config", and the unknown "Mode":7 gives 0 although its item
    // is 1.
    for (const Read& r : reads) {
        b.t.tables["VideoInMode"] = r.table;
        T s = sized<T>();
        // A stale hour, planted to show that the read clears the time even though none of these
        // tables has a "TimeSection".
        s.nSunriseHour = 9;
        ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_SWITCH_MODE, 0, &s, 1, false));
        EXPECT_EQ(r.mode, s.emSwitchMode) << r.table;
        EXPECT_EQ(0, s.nSunriseHour) << r.table;
    }
}

TEST(DevNewConfigVideoInMappings, SetsAndPlainMembers)
{
    Bench b;
    const std::string sets = R"([{"Brightness":1,"Contrast":2,"Saturation":3,"Gamma":4,"Hue":9},)"
                             R"({"Brightness":11,"Contrast":12,"Saturation":13,"Gamma":14},{"Brightness":21}])";
    // Period 1 picks the second of the three sets. The first keeps its unmapped "Hue", and the
    // third is not padded with the members it lacks.
    b.roundTrip<tagNET_VIDEOIN_COLOR_INFO>(
        NET_EM_CFG_VIDEOIN_COLOR, "VideoColor", sets, 1,
        [](tagNET_VIDEOIN_COLOR_INFO& s) {
            // The read leaves the caller's period in place, which the write needs to find the same
            // set again.
            EXPECT_EQ(1, s.emCfgType);
            EXPECT_EQ(12, s.nContrast);
            s.nBrightness = 50;
        },
        R"([{"Brightness":1,"Contrast":2,"Saturation":3,"Gamma":4,"Hue":9},)"
        R"({"Brightness":50,"Contrast":12,"Saturation":13,"Gamma":14},{"Brightness":21}])");

    // The three exposure views share one table; reals stay reals.
    const std::string exposure =
        R"([{"Mode":1,"Gain":5,"Value1":0.25,"SlowShutter":true,"SlowSpeed":3,"IrisAuto":false,"Other":0}])";
    // The write puts out all members of this view, so those the device's table lacks appear as 0.
    // 0.25 and 0.5 have exact binary forms, so plain equality is enough here.
    b.roundTrip<tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO>(
        NET_EM_CFG_VIDEOIN_EXPOSURE_NORMAL, "VideoInExposure", exposure, 0,
        [](tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO& s) {
            EXPECT_EQ(0.25, s.dbExposureValue1);
            s.dbExposureValue1 = 0.5;
        },
        R"([{"Mode":1,"AntiFlicker":0,"Compensation":0,"Gain":5,"GainMin":0,"GainMax":0,"Iris":0,"Value1":0.5,)"
        R"("Value2":0.0,"SlowShutter":true,"SlowSpeed":3,"IrisAuto":false,"Other":0}])");
    const std::string written = ncfgtest::tableWritten(*b.d.responder);
    // The raw text is searched as well, to pin how the real number is spelled and not only its
    // value.
    EXPECT_NE(std::string::npos, written.find("\"Value1\":0.5")) << written;
    b.roundTrip<tagNET_VIDEOIN_IRISAUTO_INFO>(
        NET_EM_CFG_VIDEOIN_IRISAUTO, "VideoInExposure", exposure, 0,
        [](tagNET_VIDEOIN_IRISAUTO_INFO& s) { s.bIrisAuto = 3; },
        R"([{"Mode":1,"Gain":5,"Value1":0.25,"SlowShutter":true,"SlowSpeed":3,"IrisAuto":true,"Other":0}])");

    // 1302 echoes the caller's period, 1303 gives 0 there.
    b.t.tables["VideoImageControl"] = R"({"Mirror":true,"Flip":false,"Rotate90":1,"Stable":2})";
    auto image = sized<tagNET_VIDEOIN_IMAGE_INFO>();
    image.emCfgType = 2;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_IMAGE, 0, &image, 1, false));
    EXPECT_EQ(2, image.emCfgType);
    EXPECT_EQ(1, image.bMirror);
    EXPECT_EQ(1, image.nRotate90);
    auto stable = sized<tagNET_VIDEOIN_STABLE_INFO>();
    stable.emCfgType = 2;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_STABLE, 0, &stable, 1, false));
    EXPECT_EQ(0, stable.emCfgType);
    EXPECT_EQ(2, stable.nStable);

    // All channels: entry i's set goes with element i.
    b.t.tables["VideoInSharpness"] = R"([[{"Mode":1,"Sharpness":5}],[{"Mode":0},{"Mode":2,"Level":7,"X":1}]])";
    tagNET_VIDEOIN_SHARPNESS_INFO two[2] = {sized<tagNET_VIDEOIN_SHARPNESS_INFO>(),
                                            sized<tagNET_VIDEOIN_SHARPNESS_INFO>()};
    // The period is chosen per entry: entry 0 reads the first set of channel 0, entry 1 the second
    // set of channel 1, whose "Level" is 7.
    two[1].emCfgType = 1;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_SHARPNESS, -1, two, 2, false));
    EXPECT_EQ(5, two[0].nSharpness);
    EXPECT_EQ(7, two[1].nLevel);
    two[1].nLevel = 8;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_SHARPNESS, -1, two, 2, true));
    // Members missing from the two chosen sets are added as 0, while the unchosen {"Mode":0} of
    // channel 1 stays bare and "X" survives.
    EXPECT_TRUE(jqEqual(R"([[{"Mode":1,"Sharpness":5,"Level":0}],[{"Mode":0},{"Mode":2,"Sharpness":0,"Level":8,"X":1}]])",
                        ncfgtest::tableWritten(*b.d.responder)))
        << ncfgtest::tableWritten(*b.d.responder);
    b.d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigVideoInMappings, NameTablesAndConditionalMembers)
{
    Bench b;
    using WB = tagNET_VIDEOIN_WHITEBALANCE_INFO;
    // Each row holds the name read, the number expected for it, the number written back and the
    // name expected for that.
    struct Balance {
        const char* read;
        int mode;
        int write;
        const char* written;
    } balances[] = {{"ATW", 15, 15, "ATW"}, {"atw", 0, 24, ""}, {"StreetLamp", 23, 0, ""}, {"Auto", 2, 1, "Disable"}};
    // Names match by exact case, so "atw" reads as 0. Numbers without a name, here 24 and 0, are
    // written as an empty string, and 1 is written as "Disable".
    for (const Balance& c : balances) {
        b.roundTrip<WB>(NET_EM_CFG_VIDEOIN_WHITEBALANCE, "VideoInWhiteBalance",
                        std::string(R"([{"Mode":")") + c.read + R"(","GainRed":3,"Keep":1}])", 0,
                        [&](WB& s) {
                            EXPECT_EQ(c.mode, s.emWhiteBalance) << c.read;
                            s.emWhiteBalance = c.write;
                        },
                        std::string(R"([{"Mode":")") + c.written +
                            R"(","GainRed":3,"GainBlue":0,"GainGreen":0,"ColorTemperatureLevel":0,"Keep":1}])");
    }

    using DN = tagNET_VIDEOIN_DAYNIGHT_INFO;
    b.roundTrip<DN>(NET_EM_CFG_VIDEOIN_DAYNIGHT, "VideoInDayNight", R"([{"Mode":"Auto","Type":"Electron"}])", 0,
                    [](DN& s) {
                        // In this table 0 is a real entry: it writes "Color", where the white
                        // balance table writes an empty name.
                        EXPECT_EQ(3, s.emDayNightColor);
                        s.emDayNightColor = 0;
                    },
                    R"([{"Mode":"Color","Sensitivity":0,"Delay":0,"Type":"Electron"}])");

    using IN = tagNET_VIDEOIN_INTENSITY_INFO;
    b.roundTrip<IN>(NET_EM_CFG_VIDEOIN_INTENSITY, "VideoInBacklight",
                    R"([{"IntensityMode":"AutoIntensity","Intensity":40,"Mode":"Off"}])", 0,
                    [](IN& s) {
                        EXPECT_EQ(2, s.emIntensityMode);
                        // Under "AutoIntensity" the level is not read, so the 40 in the table
                        // shows as 0.
                        EXPECT_EQ(0, s.nIntensity);
                        // For the same reason the 70 is not written: the device's 40 stays, as
                        // does "Mode", which belongs to another type sharing this table.
                        s.nIntensity = 70;
                    },
                    R"([{"IntensityMode":"AutoIntensity","Intensity":40,"Mode":"Off"}])");

    using DE = tagNET_VIDEOIN_DENOISE_INFO;
    b.roundTrip<DE>(NET_EM_CFG_VIDEOIN_DENOISE, "VideoInDenoise",
                    R"([{"2DEnable":false,"2DLevel":4,"DenoiseAlgorithm1":{"Type":"Manual","TnfLevel":1,"SnfLevel":2},)"
                    R"("3DType":"Auto","3DAutoType":{"AutoLevel":6}}])",
                    0,
                    [](DE& s) {
                        EXPECT_EQ(2, s.emAlgorithmType);
                        EXPECT_EQ(2, s.nSnfLevel);
                        // 2 is written as true, yet "2DLevel" keeps the device's 4 and the 9 set
                        // next is dropped.
                        s.b2DEnable = 2;
                        s.n2DLevel = 9;
                        // Type 1 is written as "Off"; the two levels under it stay as the device
                        // had them.
                        s.emAlgorithmType = 1;
                    },
                    R"([{"2DEnable":true,"2DLevel":4,"DenoiseAlgorithm1":{"Type":"Off","TnfLevel":1,"SnfLevel":2},)"
                    R"("3DType":"Auto","3DAutoType":{"AutoLevel":6}}])");
    using D3 = tagNET_VIDEOIN_3D_DENOISE_INFO;
    // Shares "VideoInDenoise" with the type above but maps only its 3D members.
    b.roundTrip<D3>(NET_EM_CFG_VIDEOIN_3D_DENOISE, "VideoInDenoise", R"([{"3DType":"Off","3DAutoType":{"AutoLevel":6}}])",
                    0,
                    [](D3& s) {
                        EXPECT_EQ(1, s.emDenoiseMode);
                        EXPECT_EQ(6, s.nDenoiseLevel);
                        // The level is read even when the mode is "Off", but in that mode it is
                        // not written, so 6 stays in the table.
                        s.nDenoiseLevel = 1;
                    },
                    R"([{"3DType":"Off","3DAutoType":{"AutoLevel":6}}])");

    // Lighting: only the first of three sets, whatever the caller holds.
    using LI = tagNET_VIDEOIN_LIGHTING_INFO;
    b.roundTrip<LI>(NET_EM_CFG_VIDEOIN_LIGHTING, "Lighting",
                    R"([{"Mode":"Timing","NearLight":[{"Light":3,"Angle":1}]},{"Mode":"Off"},{"Mode":"Auto"}])", 0,
                    [](LI& s) {
                        EXPECT_EQ(5, s.emLightingMode);
                        // The light value comes from the first item of "NearLight"; its "Angle" is
                        // not mapped and has to survive the write.
                        EXPECT_EQ(3, s.nNearLight);
                        // 7 has no name, so the mode is written as an empty string.
                        s.emLightingMode = 7;
                        // The table has no "FarLight", so the write must create the array with one
                        // item holding 8.
                        s.nFarLight = 8;
                    },
                    R"([{"Mode":"","Correction":0,"Sensitive":0,"NearLight":[{"Light":3,"Angle":1}],)"
                    R"("FarLight":[{"Light":8}]},{"Mode":"Off"},{"Mode":"Auto"}])");

    using FV = tagNET_VIDEOIN_FOCUSVALUE_INFO;
    // The number 5 is taken as a flag: it reads as 1 and is written back as 1.
    b.roundTrip<FV>(NET_EM_CFG_VIDEOIN_FOCUSVALUE, "VideoInFocus", R"([{"AutoFocusTrace":5,"Mode":2}])", 0,
                    [](FV& s) { EXPECT_EQ(1, s.bAutoFocusTrace); },
                    R"([{"AutoFocusTrace":1,"Mode":2,"Sensitivity":0,"IRCorrection":0,"FocusLimitSelectMode":"",)"
                    R"("FocusLimit":0}])");
    EXPECT_NE(std::string::npos, ncfgtest::tableWritten(*b.d.responder).find("\"AutoFocusTrace\":1")) << "an integer, not true";

    using DF = tagNET_VIDEOIN_DEFOG_INFO;
    // The name exchanged with the device is spelled "Manul". "Manual" is unknown and reads as 0,
    // so correcting the spelling in the value table would break the match.
    b.roundTrip<DF>(NET_EM_CFG_VIDEOIN_DEFOG, "VideoInDefog", R"([{"Mode":"Manual","LightIntensityMode":"Manul"}])", 0,
                    [](DF& s) {
                        EXPECT_EQ(0, s.emDefogMode);
                        EXPECT_EQ(2, s.emLightIntensityMode);
                        // The two members number the same name differently: "Manul" is 3 for the
                        // defog mode but 2 for the light intensity mode.
                        s.emDefogMode = 3;
                    },
                    R"([{"Mode":"Manul","Intensity":0,"LightIntensityMode":"Manul","LightIntensityLevel":0,)"
                    R"("CamDefogEnable":false}])");

    using BL = tagNET_VIDEOIN_BACKLIGHT_INFO;
    b.roundTrip<BL>(NET_EM_CFG_VIDEOIN_BACKLIGHT, "VideoInBacklight",
                    R"([{"Mode":"SSA","BacklightMode":"Region","BacklightRegion":[1,2,3,4,5],"IntensityMode":"Disable"}])",
                    0,
                    [](BL& s) {
                        EXPECT_EQ(5, s.emBacklightMode);
                        // The region's first four items map to left, top, right and bottom.
                        EXPECT_EQ(4, s.stuBacklightRegion.nBottom);
                        // Only item 0 changes from 1 to 10. The fifth item has no field in the
                        // rectangle and must not be cut off by the write.
                        s.stuBacklightRegion.nLeft = 10;
                    },
                    R"([{"Mode":"SSA","BacklightMode":"Region","BacklightRegion":[10,2,3,4,5],"IntensityMode":"Disable",)"
                    R"("WideDynamicRange":0,"GlareInhibition":0}])");
}

TEST(DevNewConfigDeviceMappings, MediaLightingRadarAndUser)
{
    Bench b;
    using MG = tagNET_MEDIA_GLOBAL_INFO;
    b.roundTrip<MG>(NET_EM_CFG_MEDIA_GLOBAL, "MediaGlobal",
                    R"({"PacketLength":300,"PacketSize":4294967295,"LogEncode":true,"SnapFormatAs":"ExtraFormat","Z":1})",
                    0,
                    [](MG& s) {
                        // The field is one byte wide: 300 - 256 = 44, and 44 is also what the
                        // write sends back.
                        EXPECT_EQ(44, s.byPacketLength);
                        // The largest 32-bit unsigned value must pass through in both directions
                        // without turning negative.
                        EXPECT_EQ(4294967295u, s.nPacketSize);
                        EXPECT_EQ(1, s.bLogEncode);
                        EXPECT_EQ(2, s.emSnapFormatAs);
                        s.bLogEncode = 0;
                        // A number without a name is written as an empty string.
                        s.emSnapFormatAs = 5;
                    },
                    R"({"PacketType":0,"PacketLength":44,"PacketSize":4294967295,"LogRecord":false,"LogEncode":true,)"
                    R"("SnapFormatAs":"","Z":1})");

    // Seven schedule rows read, the eighth stays zero; a write sends all 48.
    std::string rows = "[";
    // Adds a comma before each row but the first; each of the seven rows holds a single section.
    for (int r = 0; r < 7; ++r) rows += std::string(r ? "," : "") + R"(["1 01:02:03-04:05:06"])";
    rows += "]";
    b.t.tables["YueQingSupplyLighting"] = R"({"TimeEnable":true,"RecordEnable":false,"TimeSection":)" + rows + "}";
    auto light = sized<tagNET_YUEQING_SUPPLYLIGHTING_INFO>();
    // A stale value in the row the device does not send, to show that the read clears it.
    light.stuTimeSection[7][0].iBeginHour = 9;
    ASSERT_EQ(0, b.run(NET_EM_CFG_YUEQING_SUPPLYLIGHTING, 0, &light, 1, false));
    EXPECT_EQ(1, light.bTimeEnable);
    EXPECT_EQ(4, light.stuTimeSection[6][0].iEndHour);
    EXPECT_EQ(0, light.stuTimeSection[7][0].iBeginHour);
    light.bManualEnable = 1;
    ASSERT_EQ(0, b.run(NET_EM_CFG_YUEQING_SUPPLYLIGHTING, 0, &light, 1, true));
    const DuzADE::Json::Value lighting = parse(ncfgtest::tableWritten(*b.d.responder));
    EXPECT_TRUE(lighting["RecordCloudEnable"].asBool());
    EXPECT_TRUE(lighting["TimeEnable"].asBool()) << "read name kept as the device has it";
    // The device sent seven rows of one section each; the write fills them up to 8 rows of 6.
    ASSERT_EQ(8u, lighting["TimeSection"].size());
    for (unsigned int r = 0; r < 8; ++r) EXPECT_EQ(6u, lighting["TimeSection"][r].size()) << r;
    // The last section was never set, and an empty section is written as full text with zeros, not
    // left out.
    EXPECT_EQ("0 00:00:00-00:00:00", lighting["TimeSection"][7u][5u].asString());

    using RA = tagDEV_RADAR_CONFIG;
    const std::string radar = R"({"Enable":true,"Port":2,"ProtocolName":"velkor","Attribute":[9600,8,"None",1],)"
                              R"("Config":{"Angle":30,"SmallCarTriggerSpeed":[11,12],"Other":1}})";
    // The protocol name differs in case from the known "Velkor", so it reads as 0 and the
    // structure does not count as a known protocol.
    b.roundTrip<RA>(NET_EM_CFG_RADAR, "Radar", radar, 0,
                    [](RA& s) {
                        EXPECT_EQ(0, s.nProtocol) << "other case";
                        // "DetectMode" is absent from the table, which reads as -1 and not as 0.
                        EXPECT_EQ(-1, s.nDetectMode);
                        EXPECT_EQ(12, s.nSmallCarTriggerSpeed[1]);
                        EXPECT_EQ(0, s.nSmallCarTriggerSpeed[0]) << "item 0 only with the low-speed trigger";
                        s.nPort = 3;
                        // With the protocol still 0 and the detect mode still -1, "Config" is sent
                        // back as it came, so the 45 is dropped while the port outside it changes
                        // to 3. The last "Attribute" item turns from the number 1 into the text
                        // "1".
                        s.nAngle = 45;
                    },
                    R"({"Enable":true,"Port":3,"ProtocolName":"velkor","Attribute":[9600,8,"None","1"],"Address":0,)"
                    R"("PreSpeedWait":0,"DelaySpeedWait":0,"Config":{"Angle":30,"SmallCarTriggerSpeed":[11,12],"Other":1}})");
    b.roundTrip<RA>(NET_EM_CFG_RADAR, "Radar", radar, 0,
                    [](RA& s) {
                        s.nProtocol = 1;
                        // Item 0 is written only with the low-speed trigger, which is off here: 99
                        // is dropped and 11 stays, while 13 replaces 12 in item 1.
                        s.nSmallCarTriggerSpeed[0] = 99;
                        s.nSmallCarTriggerSpeed[1] = 13;
                        // With a known protocol and a detect mode set, the members of "Config" are
                        // written. "SmallCarSpeedLimit" was missing, and setting its item 1 alone
                        // leaves null in item 0.
                        s.nDetectMode = 2;
                    },
                    R"({"Enable":true,"Port":2,"ProtocolName":"Velkor","Attribute":[9600,8,"None","1"],"Address":0,)"
                    R"("PreSpeedWait":0,"DelaySpeedWait":0,"Config":{"Angle":30,"SmallCarTriggerSpeed":[11,13],)"
                    R"("SmallCarSpeedLimit":[null,0],"DetectMode":2,"Sensitivity":0,"Name":"","LowSpeedTrigger":false,)"
                    R"("SpeedLimitForSize":false,"Other":1}})");

    ncfgtest::SdkLogFile log;
    using VU = tagNET_CFG_VTH_PASSWORD_INFO;
    b.roundTrip<VU>(NET_EM_CFG_VTH_PASSWORD, "QRMVwqwuato", R"({"User":"abcdefghij","Password":"secret"})", 0,
                    [](VU& s) {
                        // The field holds eight bytes, so ten characters are cut to seven and a
                        // terminator.
                        EXPECT_STREQ("abcdefg", s.szUser);
                        // Fills all eight bytes and leaves no terminator; the write has to stop at
                        // the field's end and still send the eight characters.
                        memcpy(s.szUser, "12345678", 8);
                    },
                    R"({"User":"12345678","Password":"secret"})");
    EXPECT_EQ(std::string::npos, log.fresh().find("secret"));

    // -1 lands in an unsigned field as 0xffffffff and is written back as 4294967295, so the sign
    // is not kept.
    b.roundTrip<tagNET_SNAP_MODE>(NET_EM_CFG_SNAP_MODE, "SnapMode", R"({"Mode":2,"DirectStorageMode":-1})", 0,
                                  [](tagNET_SNAP_MODE& s) { EXPECT_EQ(0xffffffffu, s.nDirectStorageMode); },
                                  R"({"Mode":2,"DirectStorageMode":4294967295})");
    // "CarNo" and the unmapped "X" stay while the missing "CoachNo" is added.
    b.roundTrip<tagNET_DEV_CAR_COACH_INFO>(NET_EM_CFG_DEV_CAR_COACH, "DevCarCoach", R"({"CarNo":"A1","X":[]})", 0,
                                           [](tagNET_DEV_CAR_COACH_INFO& s) { strcpy(s.szCoachNo, "C7"); },
                                           R"({"CarNo":"A1","CoachNo":"C7","X":[]})");

    // All channels of smaller elements: each filled only as far as its size
    // (exactly sized buffer: ASan watches), never given the current size.
    b.t.tables["SnapMode"] = R"([{"Mode":3,"DirectStorageMode":5},{"Mode":4}])";
    // Two elements of 8 bytes, each a size followed by the mode. The direct storage mode would
    // start at byte 8, past the element, so the 5 in the table must not be stored.
    std::unique_ptr<uint32_t[]> small(new uint32_t[4]{8, 0, 8, 0});
    ASSERT_EQ(0, b.run(NET_EM_CFG_SNAP_MODE, -1, small.get(), 2, false));
    EXPECT_EQ(8u, small[0]);
    EXPECT_EQ(3u, small[1]);
    // The second mode sits at index 3, which shows that the caller's size of 8 is used as the step
    // between elements.
    EXPECT_EQ(4u, small[3]);

    // Stereo calibration is only read; a real angle narrowed to a float.
    b.t.tables["StereoCalibrate"] = R"([{"CameraHeight":120,"CameraAngle":12.5},{"CameraHeight":7}])";
    tagNET_STEREO_CALIBRATE_INFO stereo[2] = {sized<tagNET_STEREO_CALIBRATE_INFO>(),
                                              sized<tagNET_STEREO_CALIBRATE_INFO>()};
    ASSERT_EQ(0, b.run(NET_EM_CFG_STEREO_CALIBRATE, -1, stereo, 2, false));
    // 12.5 is exact in a float as well, so the narrowed value can be compared directly.
    EXPECT_EQ(12.5f, stereo[0].fCameraAngle);
    EXPECT_EQ(7, stereo[1].nCameraHeight);
    b.d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigDeviceMappings, CalibrationMatrices)
{
    Bench b;
    b.t.tables["CalibrateMatrix"] = R"([{"MasterSN":"m0","ExpectRatio":[1,2]},{"MasterSN":"m1"},{"MasterSN":"m2"}])";
    // The caller owns this array and the structure only points at it; it has room for two of the
    // device's three matrices.
    std::vector<tagNET_CALIBRATE_MATRIX_ELEMENT_EX> elements(2);
    memset(elements.data(), 0, elements.size() * sizeof elements[0]);
    // Three structures are passed, but the elements go through the array of the first one.
    tagNET_MULTI_SENSOR_INFO three[3] = {sized<tagNET_MULTI_SENSOR_INFO>(), sized<tagNET_MULTI_SENSOR_INFO>(),
                                         sized<tagNET_MULTI_SENSOR_INFO>()};
    three[0].nMaxNum = 2;
    three[0].pstuMatrixElement = elements.data();
    ASSERT_EQ(0, b.run(NET_EM_CFG_CALIBRATE_MATRIX, -1, three, 3, false));
    // The device has three matrices; the count returned stops at the room of two.
    EXPECT_EQ(2, three[0].nRetNum);
    // The read clears nMaxNum but keeps the pointer, so a caller who reuses the structure has to
    // set the size again.
    EXPECT_EQ(0, three[0].nMaxNum);
    EXPECT_EQ(elements.data(), three[0].pstuMatrixElement);
    EXPECT_STREQ("m1", elements[1].szMasterSN);
    EXPECT_EQ(2, elements[0].nExpectRatio[1]);
    EXPECT_EQ(0, elements[0].nExpectRatio[2]) << "past the array's end";

    // Without this the write would find the 0 left by the read and no room for elements.
    three[0].nMaxNum = 2;
    strcpy(elements[1].szMasterSN, "n1");
    // This 5 is not sent, because the second matrix has no "ExpectRatio" in the device's table.
    elements[1].nExpectRatio[0] = 5;
    ASSERT_EQ(0, b.run(NET_EM_CFG_CALIBRATE_MATRIX, -1, three, 3, true));
    // The first ratio array grows to three items, the third being the 0 read past its end. "m2"
    // lies beyond the two elements and goes back untouched.
    EXPECT_TRUE(jqEqual(R"([{"MasterSN":"m0","SlaveSN":"","ExpectRatio":[1,2,0]},{"MasterSN":"n1","SlaveSN":""},)"
                        R"({"MasterSN":"m2"}])",
                        ncfgtest::tableWritten(*b.d.responder)))
        << ncfgtest::tableWritten(*b.d.responder) << " no ExpectRatio where the device has none";

    // A null element array is refused after the read, before any conversion.
    const size_t before = configRequests(*b.d.responder).size();
    three[0].pstuMatrixElement = nullptr;
    for (bool set : {false, true}) EXPECT_EQ(kBadParam, b.run(NET_EM_CFG_CALIBRATE_MATRIX, -1, three, 3, set));
    // Each of the two refused calls, the read and the write alike, asks the device once first,
    // hence 2 more requests.
    EXPECT_EQ(before + 2, configRequests(*b.d.responder).size()) << "two reads, no write";

    // Scenes and points are capped at 8 and 16.
    DuzADE::Json::Value element;
    // Builds 10 scenes of 20 points, past both limits. Each point p is (p, -p), so a value also
    // tells which index it came from.
    for (int c = 0; c < 10; ++c) {
        DuzADE::Json::Value& scene = element["pointPairEx"][static_cast<unsigned int>(c)];
        scene["caliSceneID"] = c;
        for (int p = 0; p < 20; ++p) {
            scene["point"][static_cast<unsigned int>(p)]["masterPoint"][0u] = p;
            scene["point"][static_cast<unsigned int>(p)]["masterPoint"][1u] = -p;
        }
    }
    tagNET_CALIBRATE_MATRIX_ELEMENT_EX read{};
    GetCalibrateMatrixJsonInfo(element, &read);
    EXPECT_EQ(8, read.nPointPairNum);
    EXPECT_EQ(16, read.stuPointPairEx[7].nPointNum);
    // The last point kept is index 15 of scene 7, so its y is -15.
    EXPECT_EQ(-15, read.stuPointPairEx[7].stuPoint[15].stuMasterPoint.ny);
}

TEST(DevNewConfigDeviceMappings, StatisticsPlans)
{
    Bench b;
    // A single channel's plan array is that channel's plans.
    b.t.tables["VideoWidgetNumberPlan"] =
        R"([{"PlanID":1,"TextAlign":17,"Rect":[1,2,3,4],"FrontColor":[1,2,3],"Keep":1},{"TextAlign":3},{"PlanID":3},)"
        R"({"PlanID":4},{"PlanID":5}])";
    auto plans = sized<tagNET_OSD_NUMBER_STATPLAN>();
    // Planted to show that the plan is cleared before it is filled: the three-item "FrontColor" is
    // not accepted, and 0 is left, not 77.
    plans.stuPlan[0].stuFrontColor.nRed = 77;
    ASSERT_EQ(0, b.run(NET_EM_CFG_OSD_NUMBER_STATPLAN, 2, &plans, 1, false));
    EXPECT_EQ(5, plans.nPlanNum);
    // Alignment codes are translated: the device's 17 becomes 4, while its 3 has no counterpart
    // and becomes 0.
    EXPECT_EQ(4, plans.stuPlan[0].emTextAlign);
    EXPECT_EQ(0, plans.stuPlan[1].emTextAlign);
    EXPECT_EQ(3, plans.stuPlan[0].stuRect.nRight);
    EXPECT_EQ(0, plans.stuPlan[0].stuFrontColor.nRed) << "three numbers are no colour; the cleared plan keeps 0";
    // Limits the write to the first three of the five plans read.
    plans.nPlanNum = 3;
    plans.stuPlan[1].emTextAlign = 0;
    // 9 has no code of its own and is sent as 256, unlike 0, which leaves the device's code alone.
    plans.stuPlan[2].emTextAlign = 9;
    ASSERT_EQ(0, b.run(NET_EM_CFG_OSD_NUMBER_STATPLAN, 2, &plans, 1, true));
    const DuzADE::Json::Value written = parse(ncfgtest::tableWritten(*b.d.responder));
    ASSERT_EQ(5u, written.size());
    EXPECT_EQ(17, written[0u]["TextAlign"].asInt());
    EXPECT_EQ(1, written[0u]["Keep"].asInt());
    EXPECT_EQ(3, written[1u]["TextAlign"].asInt()) << "0 keeps the device's code";
    EXPECT_EQ(256, written[2u]["TextAlign"].asInt());
    // Plans past nPlanNum go back exactly as read, without added members.
    EXPECT_TRUE(jqEqual(R"({"PlanID":4})", DuzADE::Json::WriteText(written[3u])));
    EXPECT_TRUE(jqEqual(R"({"PlanID":5})", DuzADE::Json::WriteText(written[4u])));

    // All channels: channel i's plans with element i.
    b.t.tables["VideoWidgetNumberPlan"] = R"([[{"PlanID":1}],[{"PlanID":2},{"PlanID":3}]])";
    tagNET_OSD_NUMBER_STATPLAN two[2] = {sized<tagNET_OSD_NUMBER_STATPLAN>(), sized<tagNET_OSD_NUMBER_STATPLAN>()};
    ASSERT_EQ(0, b.run(NET_EM_CFG_OSD_NUMBER_STATPLAN, -1, two, 2, false));
    // The counts differ per channel, 1 and 2, so a mix-up of channels and elements would show.
    EXPECT_EQ(1, two[0].nPlanNum);
    EXPECT_EQ(2, two[1].nPlanNum);
    EXPECT_EQ(3, two[1].stuPlan[1].nPlanID);
}

TEST(DevNewConfigAccessPoints, WriteOnlyTheNamedPatterns)
{
    Bench b;
    b.t.tables["AccessPoint"] =
        R"({"eth2":{"ssid":{"SSID":"wired"}},"apra0":{"x":1},"wlan0":{"ssid":{"SSID":"old","WPS":{"Pin":"1234"},)"
        R"("Filter":{"List":[{"MAC":"a"},{"MAC":"b"},{"MAC":"c"},{"MAC":"d"},{"MAC":"e"}]}},"ssid1":{"SSID":"other"}}})";
    auto info = sized<tagNET_NETAPP_ACCESSPOINT>();
    info.nAccessPointNum = 1;
    // A reference into info, as is p below; later changes through either take effect in the next
    // write without copying.
    tagNET_ACCESSPOINT_INFO& ap = info.stuAccessPoint[0];
    // Type 2 selects the "wlan0" entry, and the pattern's SSID type 1 selects "ssid" inside it.
    ap.emAccessPointType = 2;
    ap.nWorkPatternNum = 1;
    tagNET_AP_WORKPATTERN& p = ap.stuWorkPattern[0];
    p.emSSIDType = 1;
    strcpy(p.szSSID, "new");
    p.emAuthentication = 3;
    // 7 has no name, so the encryption is written as an empty string, whereas authentication 3
    // becomes "WPA PSK".
    p.emDataEncryption = 7;
    p.emWPSConnType = 1;
    strcpy(p.szPin, "9999");
    strcpy(p.szKeys[0], "k0");
    std::vector<tagNET_AP_FILTER_ENTRY> filters(3);
    memset(filters.data(), 0, filters.size() * sizeof filters[0]);
    // The entries were zeroed above, so each one-letter address is already terminated.
    for (int i = 0; i < 3; ++i) filters[i].szMAC[0] = static_cast<char>('x' + i);
    p.pstuFilterList = filters.data();
    // Three entries are written over a device list of five, to see what becomes of the rest.
    p.nMaxListNum = 3;
    ASSERT_EQ(0, b.run(NET_EM_CFG_NETAPP_ACCESSPOINT, 0, &info, 1, true));
    const DuzADE::Json::Value table = parse(ncfgtest::tableWritten(*b.d.responder));
    const DuzADE::Json::Value& ssid = table["wlan0"]["ssid"];
    EXPECT_EQ("new", ssid["SSID"].asString());
    EXPECT_EQ("WPA PSK", ssid["Authentication"].asString());
    EXPECT_EQ("", ssid["DataEncryption"].asString());
    EXPECT_EQ("PushButton", ssid["WPS"]["ConnType"].asString());
    EXPECT_EQ("1234", ssid["WPS"]["Pin"].asString()) << "no PIN for a push-button connection";
    // The keys are written as all four slots although one was filled.
    EXPECT_EQ(4u, ssid["WEP"]["Keys"].size());
    // The first three addresses are replaced in place; "d" and "e" remain because the list is not
    // cut to the caller's length.
    const char* macs[] = {"x", "y", "z", "d", "e"};
    for (unsigned int i = 0; i < 5; ++i) EXPECT_EQ(macs[i], ssid["Filter"]["List"][i]["MAC"].asString()) << i;
    // Neither the other interfaces nor the sibling "ssid1" were named in the structure, so they
    // must return as they were.
    EXPECT_TRUE(jqEqual(R"({"ssid":{"SSID":"wired"}})", DuzADE::Json::WriteText(table["eth2"])));
    EXPECT_TRUE(jqEqual(R"({"x":1})", DuzADE::Json::WriteText(table["apra0"])));
    EXPECT_TRUE(jqEqual(R"({"SSID":"other"})", DuzADE::Json::WriteText(table["wlan0"]["ssid1"])));

    // With connection type 2 the same PIN is written, which shows that the type alone held it back
    // before.
    p.emWPSConnType = 2;
    ASSERT_EQ(0, b.run(NET_EM_CFG_NETAPP_ACCESSPOINT, 0, &info, 1, true));
    EXPECT_EQ("9999", parse(ncfgtest::tableWritten(*b.d.responder))["wlan0"]["ssid"]["WPS"]["Pin"].asString());
}

TEST(DevNewConfigAccessPoints, ReadIntoTheCallersFilterArrays)
{
    Bench b;
    ncfgtest::SdkLogFile log;
    b.t.tables["AccessPoint"] =
        R"({"wlan0":{"ssid1":{"SSID":"only1","Authentication":"wpa psk","WEP":{"Keys":["a","b"]},)"
        R"("WPS":{"ConnType":"PushButton","Pin":"4321"},"WPA PSK":{"Password":"hunter22"},)"
        R"("Filter":{"List":[{"MAC":"m0","Effective":1},{"MAC":"m1"},{"MAC":"m2"},{"MAC":"m3"}]}}},)"
        R"("apra0":{"ssid":{"SSID":"ap","WPS":{"ConnType":"PinEnrollee","Pin":"7777"}}}})";
    std::vector<tagNET_AP_FILTER_ENTRY> filters(10);
    memset(filters.data(), 0, filters.size() * sizeof filters[0]);
    auto info = sized<tagNET_NETAPP_ACCESSPOINT>();
    // Offers room for three access points; the read replaces this with the number found, 2.
    info.nAccessPointNum = 3;
    // The array and its size are the caller's input inside a record that is otherwise cleared, so
    // the read has to carry both across the clearing.
    info.stuAccessPoint[0].stuWorkPattern[0].pstuFilterList = filters.data();
    info.stuAccessPoint[0].stuWorkPattern[0].nMaxListNum = 10;
    strcpy(info.stuAccessPoint[0].stuWorkPattern[0].szKeys[2], "kept?");
    // Stale text in the second access point, which must give way to the "ap" read there.
    strcpy(info.stuAccessPoint[1].stuWorkPattern[0].szSSID, "stale");
    ASSERT_EQ(0, b.run(NET_EM_CFG_NETAPP_ACCESSPOINT, 0, &info, 1, false));
    EXPECT_EQ(2, info.nAccessPointNum);
    EXPECT_EQ(2, info.stuAccessPoint[0].emAccessPointType);
    // "apra0" is type 3 and comes second, after "wlan0".
    EXPECT_EQ(3, info.stuAccessPoint[1].emAccessPointType);
    const tagNET_AP_WORKPATTERN& w = info.stuAccessPoint[0].stuWorkPattern[0];
    EXPECT_EQ(1, info.stuAccessPoint[0].nWorkPatternNum);
    // The device has no "ssid" here, so "ssid1" takes slot 0; the type, not the slot, tells which
    // one it is.
    EXPECT_EQ(2, w.emSSIDType);
    EXPECT_EQ(0, w.emAuthentication) << "letter case differs";
    EXPECT_STREQ("b", w.szKeys[1]);
    EXPECT_STREQ("", w.szKeys[2]) << "a cleared record";
    // The table does have a PIN, but it is not read for a push-button connection; the
    // "PinEnrollee" entry below does get its PIN.
    EXPECT_STREQ("", w.szPin);
    // Four entries were found and fit into the room for ten.
    EXPECT_EQ(4, w.nRetListNum);
    EXPECT_EQ(filters.data(), w.pstuFilterList);
    EXPECT_STREQ("m3", filters[3].szMAC);
    EXPECT_EQ(1, filters[0].bEffective);
    EXPECT_STREQ("7777", info.stuAccessPoint[1].stuWorkPattern[0].szPin);
    EXPECT_STREQ("ap", info.stuAccessPoint[1].stuWorkPattern[0].szSSID);
    const std::string logged = log.fresh();
    // "4321" is included although it is not handed to the caller: a value that is skipped must not
    // be logged either.
    for (const char* secret : {"hunter22", "4321", "7777"}) EXPECT_EQ(std::string::npos, logged.find(secret)) << secret;

    // Six keys fill four; a record with both slots taken gets nothing more.
    DuzADE::Json::Value iface = parse(R"({"ssid":{"WEP":{"Keys":["1","2","3","4","5","6"]}},"ssid1":{"SSID":"s"}})");
    tagNET_ACCESSPOINT_INFO full{};
    // A count of 2 on entry means both slots are in use, so new patterns find no place and the
    // empty key shows that slot 0 was not touched.
    full.nWorkPatternNum = 2;
    ParseAccessPointInfo(iface, full);
    EXPECT_EQ(2, full.nWorkPatternNum);
    EXPECT_STREQ("", full.stuWorkPattern[0].szKeys[0]);
    tagNET_ACCESSPOINT_INFO one{};
    ParseAccessPointInfo(iface, one);
    // Keys five and six are dropped, leaving "4" in the last slot.
    EXPECT_STREQ("4", one.stuWorkPattern[0].szKeys[3]);
    // Starting from a count of 0, "ssid" takes slot 0 and "ssid1" slot 1.
    EXPECT_STREQ("s", one.stuWorkPattern[1].szSSID);
}
