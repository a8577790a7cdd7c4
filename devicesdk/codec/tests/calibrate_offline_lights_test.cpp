// Calibration scenes with their camera positions, offline transfer and
// parking-space lights through CLIENT_ParseData and CLIENT_PacketData.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/CalibrateOfflineLights.h"

using codectest::pack;
using codectest::parse;
using codectest::reply;

namespace {

// Hand-written tables in the packers' compact form.
const char* const kCalibrateText = R"json([ { "CalibrateArea" : [ { "Area" : [ [ 0, 0 ], [ 10, 0 ], [ 10, 10 ] ], "Length" : 2.500000000000000, "Line" : [ [ 1, 1 ], [ 2, 2 ] ], "Method" : "Lane", "Staffs" : [ { "End" : [ 5, 6 ], "Length" : 1.500000000000000, "Start" : [ 3, 4 ], "Type" : "Vertical" } ], "Type" : "Groud" } ], "Position" : [ 0.5000000000000000, -0.5000000000000000, 0.5000000000000000 ], "PtzPresetID" : 3, "SceneID" : 1 }, { "Position" : [ -0.5000000000000000, 0.2500000000000000, 1.000000000000000 ], "PtzPresetID" : 0, "SceneID" : 2 } ]
)json";
const char* const kOfflineText = R"json({ "Addresses" : [ "192.0.2.1", "2001:db8::1" ], "ClientID" : [ "cé1" ], "Enable" : true, "Type" : "MAC" }
)json";
const char* const kLightsText = R"json({ "NetworkException" : { "NetPortAbort" : [ { "Blue" : 52, "Green" : 53, "Pink" : 56, "Purple" : 54, "Red" : 50, "White" : 55, "Yellow" : 51 }, { "Blue" : 62, "Green" : 63, "Pink" : 66, "Purple" : 64, "Red" : 60, "White" : 65, "Yellow" : 61 } ] }, "SpaceFree" : { "Blue" : 3, "Green" : 4, "Pink" : 7, "Purple" : 5, "Red" : 1, "White" : 6, "Yellow" : 2 }, "SpaceFull" : { "Blue" : 12, "Green" : 13, "Pink" : 16, "Purple" : 14, "Red" : 10, "White" : 15, "Yellow" : 11 }, "SpaceOrder" : { "Blue" : 32, "Green" : 33, "Pink" : 36, "Purple" : 34, "Red" : 30, "White" : 35, "Yellow" : 31 }, "SpaceOverLine" : { "Blue" : 22, "Green" : 23, "Pink" : 26, "Purple" : 24, "Red" : 20, "White" : 25, "Yellow" : 21 }, "SpaceSpecial" : { "Blue" : 42, "Green" : 43, "Pink" : 46, "Purple" : 44, "Red" : 40, "White" : 45, "Yellow" : 41 } }
)json";

struct Scenes {
    explicit Scenes(int capacity) : scenes(capacity > 0 ? capacity : 1)
    {
        memset(scenes.data(), 0, scenes.size() * sizeof scenes[0]);
        header.nMaxSceneNum = capacity;
        header.pstuScene = scenes.data();
    }
    std::vector<CFG_ANALYSECALIBRATE_SCENE_INFO> scenes;
    CFG_ANALYSECALIBRATE_INFO header{};
};

template <class T>
void expectCalibrateRoundTrip(const char* name, const std::string& table)
{
    EXPECT_TRUE(codectest::jqAccepts(table)) << name;
    for (const std::string& text : {reply(table), codectest::pythonRewritten(reply(table))}) {
        std::unique_ptr<T> record(new T());
        ASSERT_EQ(parse(name, text, record.get(), sizeof(T)), 1) << name;
        EXPECT_EQ(pack(name, record.get(), sizeof(T)), table) << name;
    }
}

} // namespace

TEST(CalibrateOfflineLights, HandWrittenTablesPackToTheSameBytes)
{
    EXPECT_TRUE(codectest::jqAccepts(kCalibrateText));
    for (const std::string& text : {reply(kCalibrateText), codectest::pythonRewritten(reply(kCalibrateText))}) {
        Scenes scenes(4);
        ASSERT_EQ(parse("VideoAnalyseCalibrate", text, &scenes.header, sizeof scenes.header), 1);
        EXPECT_EQ(scenes.header.nRetSceneNum, 2);
        EXPECT_EQ(pack("VideoAnalyseCalibrate", &scenes.header, sizeof scenes.header), kCalibrateText);
    }
    expectCalibrateRoundTrip<CFG_TRAFFIC_TRANSFER_OFFLINE_INFO>("TrafficTransferOffline", kOfflineText);
    expectCalibrateRoundTrip<CFG_PARKINGSPACE_LIGHT_STATE_INFO>("ParkingSpaceLightState", kLightsText);
}

TEST(CalibrateOfflineLights, PositionsFollowTheFormula)
{
    const std::vector<std::vector<double>> positions = {{0.5, 0.5, 0.5},     {-0.5, -1, 1},     {0.25, 2, 0.5},
                                                        {1, 1, 0},           {-1, -0.3333, 0.999},
                                                        {0.0001, 0.0003, 0.0039}, {-0.0001, -0.0003, 1.5},
                                                        {-1.5, -2, -0.1}};
    std::string table = "[", input;
    for (const auto& p : positions) {
        std::ostringstream line;
        line.precision(17);
        line << p[0] << " " << p[1] << " " << p[2];
        input += line.str() + "\n";
        table += std::string(table.size() > 1 ? ", " : "") + "{\"Position\": [" +
                 line.str().replace(line.str().find(' '), 1, ", ").replace(line.str().rfind(' ') + 1, 1, ", ") + "]}";
    }
    table += "]";
    // The device's formula, run by python3 over the same numbers.
    const std::string expected = codectest::runTool(
        "/usr/bin/python3 -c '\n"
        "import sys\n"
        "def pan(p): return int(p*1800+0.5) if 0<=p<=1 else (int(p*1800+3600) if -1<=p<0 else 0)\n"
        "def tilt(t):\n"
        "    g=t*-1800\n"
        "    return 0 if not -1<=t<=1 else (int(g+0.5) if g>=0 else int(g-0.5))\n"
        "def zoom(z): return int(z*128+0.5) if 0<=z<=1 else 0\n"
        "for l in sys.stdin:\n"
        "    p,t,z=map(float,l.split()); print(pan(p),tilt(t),zoom(z))\n'",
        input);
    Scenes scenes(static_cast<int>(positions.size()));
    ASSERT_EQ(parse("VideoAnalyseCalibrate", reply(table), &scenes.header, sizeof scenes.header), 1) << table;
    std::string got;
    for (const auto& scene : scenes.scenes)
        got += std::to_string(scene.nPan) + " " + std::to_string(scene.nTilt) + " " + std::to_string(scene.nZoom) + "\n";
    EXPECT_EQ(got, expected);
    EXPECT_EQ(scenes.scenes[0].nPan, 900);
    EXPECT_EQ(scenes.scenes[0].nTilt, -900);
    EXPECT_EQ(scenes.scenes[0].nZoom, 64);

    Scenes one(1);
    one.scenes[0] = {};
    one.scenes[0].nPan = 2700;
    one.scenes[0].nTilt = -900;
    one.scenes[0].nZoom = 64;
    one.header.nRetSceneNum = 1;
    EXPECT_NE(pack("VideoAnalyseCalibrate", &one.header, sizeof one.header)
                  .find(R"("Position" : [ -0.5000000000000000, 0.5000000000000000, 0.5000000000000000 ])"),
              std::string::npos);
    one.scenes[0].nPan = 4000;
    one.scenes[0].nTilt = -5000;
    one.scenes[0].nZoom = 0;
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("VideoAnalyseCalibrate", &one.header, sizeof one.header));
    EXPECT_TRUE(packed[0u]["Position"][0u].isIntegral());
    EXPECT_NEAR(packed[0u]["Position"][1u].asDouble(), 2.78, 0.01);
    EXPECT_TRUE(packed[0u]["Position"][2u].isIntegral());

    // Two elements leave the position as it was.
    one.scenes[0].nPan = 5;
    ASSERT_EQ(parse("VideoAnalyseCalibrate", reply(R"([{"Position": [0.5, 0.5]}])"), &one.header, sizeof one.header), 1);
    EXPECT_EQ(one.scenes[0].nPan, 5);
}

TEST(CalibrateOfflineLights, SceneCountsAndCallerArrays)
{
    const std::string five = codectest::arrayOf(R"({"SceneID": 7})", 5);
    Scenes three(3);
    ASSERT_EQ(parse("VideoAnalyseCalibrate", reply(five), &three.header, sizeof three.header), 1);
    EXPECT_EQ(three.header.nRetSceneNum, 3);
    EXPECT_EQ(three.scenes[2].nSceneID, 7);
    Scenes none(0);
    none.header.nRetSceneNum = 9;
    EXPECT_EQ(parse("VideoAnalyseCalibrate", reply(five), &none.header, sizeof none.header), 1);
    EXPECT_EQ(none.header.nRetSceneNum, 0);

    // A missing array fails, and so does an element that is an array.
    Scenes missing(2);
    missing.header.pstuScene = nullptr;
    EXPECT_EQ(parse("VideoAnalyseCalibrate", reply(five), &missing.header, sizeof missing.header), 0);
    missing.header.nRetSceneNum = 1;
    EXPECT_EQ(pack("VideoAnalyseCalibrate", &missing.header, sizeof missing.header), "<failed>");
    Scenes nested(2);
    EXPECT_EQ(parse("VideoAnalyseCalibrate", reply(R"([{"SceneID": 1}, [1]])"), &nested.header, sizeof nested.header), 0);
    EXPECT_EQ(nested.scenes[0].nSceneID, 1);
    EXPECT_EQ(parse("VideoAnalyseCalibrate", reply("{}"), &nested.header, sizeof nested.header), 0);

    // The flag follows "CalibrateArea"; an object keeps the area count.
    Scenes flags(1);
    flags.scenes[0].nCalibrateAreaNum = 4;
    flags.scenes[0].bCalibrateAreaEnable = 1;
    parse("VideoAnalyseCalibrate", reply(R"([{"CalibrateArea": {}}])"), &flags.header, sizeof flags.header);
    EXPECT_EQ(flags.scenes[0].bCalibrateAreaEnable, 1);
    EXPECT_EQ(flags.scenes[0].nCalibrateAreaNum, 4);
    parse("VideoAnalyseCalibrate", reply("[{}]"), &flags.header, sizeof flags.header);
    EXPECT_EQ(flags.scenes[0].bCalibrateAreaEnable, 0);
    EXPECT_EQ(flags.scenes[0].nCalibrateAreaNum, 0);

    // A count beyond the caller's array packs what the array holds.
    Scenes over(2);
    over.header.nRetSceneNum = 50;
    EXPECT_EQ(codectest::jsonOf(pack("VideoAnalyseCalibrate", &over.header, sizeof over.header)).size(), 2u);
    over.header.nRetSceneNum = 0;
    EXPECT_EQ(pack("VideoAnalyseCalibrate", &over.header, sizeof over.header), "null\n");
}

TEST(CalibrateOfflineLights, OfflineTransfer)
{
    std::unique_ptr<CFG_TRAFFIC_TRANSFER_OFFLINE_INFO> info(new CFG_TRAFFIC_TRANSFER_OFFLINE_INFO());
    info->emType = 1;
    ASSERT_EQ(parse("TrafficTransferOffline", reply(R"({"Type": "mac", "Addresses": )" +
                                                    codectest::arrayOf(R"("a")", 12) + "}"),
                    info.get(), sizeof *info),
              1);
    EXPECT_EQ(info->emType, 0);
    EXPECT_EQ(info->nAddressNum, 10);
    EXPECT_EQ(parse("TrafficTransferOffline", R"({"result": true, "params": {}})", info.get(), sizeof *info), 0);

    info->nAddressNum = 0;
    info->nClientIDNum = -1;  // taken as unsigned: every slot
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("TrafficTransferOffline", info.get(), sizeof *info));
    EXPECT_FALSE(packed.isMember("Addresses"));
    EXPECT_EQ(packed["ClientID"].size(), 10u);
}

TEST(CalibrateOfflineLights, LightGroups)
{
    std::unique_ptr<CFG_PARKINGSPACE_LIGHT_STATE_INFO> info(new CFG_PARKINGSPACE_LIGHT_STATE_INFO());
    memset(info.get(), 0x5A, sizeof *info);
    ASSERT_EQ(parse("ParkingSpaceLightState",
                    reply(R"({"SpaceFree": {"red": 2, "Amber": 1, "Green": null}, "NetworkException": {"NetPortAbort": )" +
                          codectest::arrayOf(R"({"Blue": 3})", 6) + "}}"),
                    info.get(), sizeof *info),
              1);
    const unsigned char free[8] = {2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(memcmp(info->stuSpaceFreeInfo, free, 8), 0);
    EXPECT_EQ(info->nNetPortAbortNum, 4);
    EXPECT_EQ(info->stuNetPortAbortInfo[3][EM_LIGHT_BLUE], 3);

    // Ten members, one null: eight count and the last is not reached.
    ASSERT_EQ(parse("ParkingSpaceLightState",
                    reply(R"({"SpaceFull": {"A": 1, "B": 1, "Blue": 4, "C": null, "D": 1, "E": 1, "F": 1, "G": 1, "H": 1, "Red": 9}})"),
                    info.get(), sizeof *info),
              1);
    EXPECT_EQ(info->stuSpaceFullInfo[EM_LIGHT_BLUE], 4);
    EXPECT_EQ(info->stuSpaceFullInfo[EM_LIGHT_RED], 0);

    info->nNetPortAbortNum = 6;
    DuzADE::Json::Value packed = codectest::jsonOf(pack("ParkingSpaceLightState", info.get(), sizeof *info));
    EXPECT_EQ(packed["NetworkException"]["NetPortAbort"].size(), 4u);
    EXPECT_EQ(info->nNetPortAbortNum, 4);
    info->nNetPortAbortNum = 0;
    packed = codectest::jsonOf(pack("ParkingSpaceLightState", info.get(), sizeof *info));
    EXPECT_FALSE(packed.isMember("NetworkException"));
    EXPECT_EQ(packed["SpaceOrder"].size(), 7u);

    int colour = 5;
    ConvertStrToEmColor(nullptr, colour);
    EXPECT_EQ(colour, 5);
    ConvertStrToEmColor("PINK", colour);
    EXPECT_EQ(colour, EM_LIGHT_PINK);
    ConvertStrToEmColor("Black", colour);
    EXPECT_EQ(colour, -1);
    char text[8] = "x";
    EXPECT_EQ(ConvertEmColorToStr(text, 7), 0);
    EXPECT_STREQ(text, "x");
}
