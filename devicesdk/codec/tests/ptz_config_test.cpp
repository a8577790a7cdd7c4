// PTZ configurations through the codec's entry points: the head with its
// serial attributes, automatic movements, presets (positions scaled both
// ways), tours, idle motion and standing time.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/PtzConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;
using DuzADE::Json::Value;

TEST(PtzCodec, HeadRoundTripAndOneWayValues)
{
    const char table[] = "{ \"Address\" : 1, \"Attribute\" : [ 9600, 8, \"Even\", \"2\" ], \"ControlMode\" : "
                         "\"Coaxial\", \"Enable\" : true, \"Homing\" : [ 3, 30 ], \"NumberInMatrixs\" : 4, "
                         "\"PTZType\" : 1, \"Port\" : 2, \"ProtocolName\" : \"PELCOD\" }\n";
    tagCFG_PTZ_INFO ptz{};
    unsigned retLen = 0;
    ASSERT_EQ(parse("Ptz", reply(table), &ptz, sizeof ptz, &retLen), 1);
    EXPECT_EQ(retLen, sizeof ptz);
    EXPECT_EQ(ptz.stuCommAttr.byBaudRate, 5);
    EXPECT_EQ(ptz.stuCommAttr.byDataBit, 3);
    EXPECT_EQ(ptz.stuCommAttr.byParity, 2);
    EXPECT_EQ(ptz.stuCommAttr.byStopBit, 2);
    EXPECT_EQ(pack("Ptz", &ptz, sizeof ptz), table);
    EXPECT_TRUE(codectest::jqAccepts(table));

    ASSERT_EQ(parse("Ptz", reply("{\"PTZType\":5,\"ControlMode\":\"coaxIAL\",\"Attribute\":[9601,8,\"even\",\"2\"]}"),
                    &ptz, sizeof ptz), 1);
    EXPECT_EQ(ptz.nHoming[0], -1);
    EXPECT_EQ(ptz.nPtzType, 1);
    EXPECT_EQ(ptz.emControlMode, 1);
    EXPECT_EQ(ptz.stuCommAttr.byBaudRate, 0);
    EXPECT_EQ(ptz.stuCommAttr.byParity, 0);
    ptz.nHoming[0] = -5;
    ptz.emControlMode = 2;
    ptz.abPtzType = 0;
    ptz.stuCommAttr.byParity = 7;
    const Value packed = codectest::jsonOf(pack("Ptz", &ptz, sizeof ptz));
    EXPECT_EQ(packed["Homing"][0u], Value(-1));
    EXPECT_FALSE(packed.isMember("ControlMode"));
    EXPECT_FALSE(packed.isMember("PTZType"));
    EXPECT_EQ(packed["Attribute"], codectest::jsonOf("[300, 8, null, \"2\"]"));

    tagCFG_COMM_PROP prop{1, 1, 1, 1};
    EXPECT_FALSE(ParseCommAttr(codectest::jsonOf("[9600, 8, \"Even\"]"), prop));
    EXPECT_EQ(prop.byBaudRate + prop.byDataBit + prop.byParity + prop.byStopBit, 0);

    EXPECT_EQ(parse("Ptz", reply("null"), &ptz, sizeof ptz), 0);
    EXPECT_EQ(parse("Ptz", reply("{}", "false"), &ptz, sizeof ptz), 0);
    const std::string text = pack("Ptz", &ptz, sizeof ptz);
    std::vector<char> exact(text.size());
    EXPECT_EQ(CLIENT_PacketData("Ptz", &ptz, sizeof ptz, exact.data(), exact.size()), 0);
}

TEST(PtzCodec, AutoMovementForms)
{
    std::string rows = "[ ";
    for (int d = 0; d < 7; ++d) {
        rows += std::string(d ? ", " : "") + "[ ";
        for (int s = 0; s < 6; ++s) rows += std::string(s ? ", " : "") + "\"1 00:00:00-23:59:59\"";
        rows += " ]";
    }
    rows += " ]";
    const std::string entry = "{ \"AutoHoming\" : { \"Enable\" : 1, \"Time\" : 30 }, \"Enable\" : 1, \"Function\" : "
                              "\"Preset\", \"PatternId\" : 0, \"PresetId\" : 3, \"ScanId\" : 0, \"SnapshotDelayTime\" "
                              ": 2, \"SnapshotEnable\" : 0, \"TimeSection\" : " + rows + ", \"TourId\" : 0 }";
    auto blocks = std::make_unique<tagCFG_PTZ_AUTOMOVE_INFO[]>(2);
    tagCFG_PTZ_AUTOMOVE_LIST list{blocks.get(), 2, 0};
    const std::string perChannel = "[ [ " + entry + " ], [ " + entry + ", " + entry + " ] ]\n";
    ASSERT_EQ(parse("PtzAutoMovement", reply(perChannel), &list, sizeof list), 1);
    EXPECT_EQ(list.nRetPtzNum, 2);
    EXPECT_EQ(blocks[1].nConfigNum, 2);
    EXPECT_EQ(blocks[0].stuPerInfo[0].emFunction, EM_CFG_AUTOMOVE_PRESET);
    EXPECT_EQ(pack("PtzAutoMovement", &list, sizeof list, 1 << 20), perChannel);

    // Five channels into two blocks; forty entries of one channel keep 32.
    std::string five = "[", forty = "[";
    for (int i = 0; i < 5; ++i) five += std::string(i ? "," : "") + "[{\"Function\":\"home\"}]";
    for (int i = 0; i < 40; ++i) forty += std::string(i ? "," : "") + "{\"Function\":\"preset\"}";
    ASSERT_EQ(parse("PtzAutoMovement", reply(five + "]"), &list, sizeof list), 1);
    EXPECT_EQ(list.nRetPtzNum, 5);
    EXPECT_EQ(blocks[1].stuPerInfo[0].emFunction, EM_CFG_AUTOMOVE_NONE);
    ASSERT_EQ(parse("PtzAutoMovement", reply(forty + "]"), &list, sizeof list), 1);
    EXPECT_EQ(list.nRetPtzNum, 1);
    EXPECT_EQ(blocks[0].nConfigNum, 32);
    EXPECT_EQ(parse("PtzAutoMovement", reply("[]"), &list, sizeof list), 0);

    // Packing: a channel without entries becomes "none"; a count beyond the
    // capacity, or a single channel without entries, fails.
    blocks[0].stuPerInfo[0].emFunction = 9;
    blocks[1].nConfigNum = 0;
    list.nRetPtzNum = 2;
    const Value packed = codectest::jsonOf(pack("PtzAutoMovement", &list, sizeof list, 1 << 20));
    EXPECT_EQ(packed[1u], Value("none"));
    EXPECT_EQ(packed[0u][0u]["Function"], Value("None"));
    list.nRetPtzNum = 3;
    EXPECT_EQ(pack("PtzAutoMovement", &list, sizeof list), "<failed>");
    list.nRetPtzNum = 1;
    blocks[0].nConfigNum = 0;
    EXPECT_EQ(pack("PtzAutoMovement", &list, sizeof list), "<failed>");
}

TEST(PtzCodec, PresetPositions)
{
    tagCFG_PTZ_PRESET_INFO presets[3] = {};
    tagCFG_PTZ_PRESET_LIST list{3, 0, presets};
    const char table[] = "[ { \"Enable\" : true, \"Name\" : \"door\", \"Position\" : [ 0.5000000000000000, "
                         "-0.5000000000000000, 0.5000000000000000 ] } ]\n";
    ASSERT_EQ(parse("PtzPreset", reply(table), &list, sizeof list), 1);
    EXPECT_EQ(presets[0].nPan, 900);
    EXPECT_EQ(presets[0].nTilt, 900);
    EXPECT_EQ(presets[0].nZoom, 64);
    EXPECT_EQ(pack("PtzPreset", &list, sizeof list), table);

    const struct {
        const char* position;
        int pan, tilt, zoom;
    } cases[] = {
        {"[-0.5, 0.25, 1.0]", 2700, -450, 128},
        {"[0.5, 2.0, 0.5]", 900, 0, 64},
        {"[0.5, 0.5]", 0, 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(parse("PtzPreset", reply(std::string("[{\"Position\":") + c.position + "}]"), &list, sizeof list), 1);
        EXPECT_EQ(presets[0].nPan, c.pan) << c.position;
        EXPECT_EQ(presets[0].nTilt, c.tilt) << c.position;
        EXPECT_EQ(presets[0].nZoom, c.zoom) << c.position;
    }
    presets[0] = tagCFG_PTZ_PRESET_INFO{1, "", 2700, -450, 128};
    list.nRetCount = 1;
    EXPECT_EQ(codectest::jsonOf(pack("PtzPreset", &list, sizeof list))[0u]["Position"], codectest::jsonOf("[-0.5, 0.25, 1.0]"));
    presets[0].nPan = 4000;
    presets[0].nZoom = 0;
    EXPECT_NE(pack("PtzPreset", &list, sizeof list).find("\"Position\" : [ 0, 0.2500000000000000, 0 ]"),
              std::string::npos);

    // The text that does not read answers true and keeps the caller's count.
    list.nRetCount = 2;
    EXPECT_EQ(parse("PtzPreset", "{not json", &list, sizeof list), 1);
    EXPECT_EQ(list.nRetCount, 2);
    EXPECT_EQ(parse("PtzPreset", reply("[]", "false"), &list, sizeof list), 0);
    list.nRetCount = 4;
    EXPECT_EQ(pack("PtzPreset", &list, sizeof list), "<failed>");

    // Copied only with two bytes to spare.
    list.nRetCount = 1;
    const std::string text = pack("PtzPreset", &list, sizeof list);
    std::vector<char> out(text.size() + 1);
    EXPECT_EQ(CLIENT_PacketData("PtzPreset", &list, sizeof list, out.data(), out.size()), 0);
    out.resize(text.size() + 2);
    EXPECT_EQ(CLIENT_PacketData("PtzPreset", &list, sizeof list, out.data(), out.size()), 1);
}

TEST(PtzCodec, ToursIdleMotionAndStandingTime)
{
    auto tours = std::make_unique<tagCFG_PTZ_TOUR_INFO>();
    const char table[] = "[ { \"Enable\" : true, \"Name\" : \"round\", \"Presets\" : [ [ 1, 10, 2 ], [ 4, 5, 0 ] ] }, "
                         "{ \"Enable\" : false, \"Name\" : \"\" } ]\n";
    ASSERT_EQ(parse("PtzTour", reply(table), tours.get(), sizeof *tours), 1);
    EXPECT_EQ(pack("PtzTour", tours.get(), sizeof *tours), table);
    std::string many = "[", presets = "[";
    for (int i = 0; i < 80; ++i) presets += std::string(i ? "," : "") + "[1,2,3]";
    for (int i = 0; i < 70; ++i) many += std::string(i ? "," : "") + "{\"Presets\":" + presets + "]}";
    ASSERT_EQ(parse("PtzTour", reply(many + "]"), tours.get(), sizeof *tours), 1);
    EXPECT_EQ(tours->nTourCount, 64);
    EXPECT_EQ(tours->stuTours[63].nPresetCount, 64);
    tours->nTourCount = 0;
    EXPECT_EQ(pack("PtzTour", tours.get(), sizeof *tours), "null\n");

    const char idle[] = "{ \"Enable\" : true, \"Function\" : \"Scan\", \"PatternId\" : 0, \"PresetId\" : 1, "
                        "\"ScanId\" : 2, \"Timer\" : 60, \"TourId\" : 0 }\n";
    tagCFG_IDLE_MOTION_INFO motions[3] = {};
    unsigned retLen = 0;
    ASSERT_EQ(parse("IdleMotion", reply(idle), motions, sizeof motions, &retLen), 1);
    EXPECT_EQ(retLen, sizeof motions[0]);
    EXPECT_EQ(pack("IdleMotion", motions, sizeof motions[0]), idle);
    ASSERT_EQ(parse("IdleMotion", reply("[{},{},{\"Function\":\"tour\"}]"), motions, 2 * sizeof motions[0], &retLen), 1);
    EXPECT_EQ(retLen, 2 * sizeof motions[0]);
    EXPECT_EQ(codectest::jsonOf(pack("IdleMotion", motions, 2 * sizeof motions[0] + 10)).size(), 2u);
    motions[0].emFunction = 8;
    EXPECT_EQ(codectest::jsonOf(pack("IdleMotion", motions, sizeof motions[0]))["Function"], Value(""));

    const char standing[] = "[ { \"Enable\" : true, \"Interval\" : 5, \"Upperlimit\" : 60 }, { \"Enable\" : false, "
                            "\"Interval\" : 0, \"Upperlimit\" : 0 }, { \"Enable\" : false, \"Interval\" : 1, "
                            "\"Upperlimit\" : 2 } ]\n";
    tagCFG_STANDING_TIME_INFO times[3] = {};
    ASSERT_EQ(parse("StandingTime", reply(standing), times, sizeof times, &retLen), 1);
    EXPECT_EQ(retLen, sizeof times);
    EXPECT_EQ(pack("StandingTime", times, sizeof times), standing);
    EXPECT_EQ(parse("StandingTime", reply("7"), times, sizeof times), 0);
}

} // namespace
