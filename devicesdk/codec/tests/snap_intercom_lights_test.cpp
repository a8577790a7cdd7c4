// Timed snapshots, intercom stations, scene-moved detection, the controller
// modes and the global lights: hand-written tables back byte for byte, the
// one-way words, and the bounds of each structure.
#include <cstring>
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "codec/SnapIntercomLights.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

template <class Record>
std::string snapRoundTrip(const char* name, const std::string& table)
{
    auto record = std::make_unique<Record>();
    EXPECT_EQ(parse(name, reply(table), record.get(), sizeof(Record)), 1) << name;
    return pack(name, record.get(), sizeof(Record));
}

TEST(SnapIntercomLights, HandWrittenTablesPackBackByteForByte)
{
    const std::string snap = "{ \"TimeSection\" : " + codectest::zeroSectionRows() + " }\n";
    EXPECT_EQ(snapRoundTrip<tagCFG_TIME_SCHEDULE>("Snap", snap), snap);
    const std::string vto = "{ \"gate\" : { \"Address\" : \"10.0.0.9\", \"Enable\" : true, \"MachineAddress\" : "
                            "\"north door\", \"MiddleNumber\" : \"0101\", \"Port\" : 5000, \"Type\" : \"Vto\" }, "
                            "\"lobby\" : { \"Address\" : \"\", \"Enable\" : false, \"MachineAddress\" : \"\", "
                            "\"MiddleNumber\" : \"\", \"Port\" : 0, \"Type\" : \"Wall\" } }\n";
    EXPECT_EQ(snapRoundTrip<tagCFG_VTO_INFO_ALL>("VTOInfo", vto), vto);
    for (const char* mode : {"Close", "Open", "Linkage"}) {
        const std::string table = std::string("{ \"Mode\" : \"") + mode + "\" }\n";
        EXPECT_EQ(snapRoundTrip<tagCFG_ATM_CONTROLLER_INFO>("Floodlight", table), table);
        EXPECT_EQ(snapRoundTrip<tagCFG_ATM_CONTROLLER_INFO>("AirFan", table), table);
    }
    const std::string lights = "[ { \"Enable\" : true }, { \"Enable\" : false }, { \"Enable\" : true } ]\n";
    EXPECT_EQ(snapRoundTrip<tagCFG_LIGHT_GLOBAL>("LightGlobal", lights), lights);
    // The event handler's form is the legacy handler's: once read, its
    // members are present and the text comes back as it was.
    tagCFG_SCENE_MOVE_DETECT detect{};
    detect.bEnable = 1;
    detect.nSensitivity = 6;
    const std::string moved = pack("MovedDetect", &detect, sizeof detect);
    EXPECT_EQ(moved.find("{ \"Enable\" : true, \"EventHandler\" : {"), 0u) << moved;
    EXPECT_NE(moved.find("\"Sensitivity\" : 6 }\n"), std::string::npos) << moved;
    const std::string read = snapRoundTrip<tagCFG_SCENE_MOVE_DETECT>("MovedDetect", moved);
    EXPECT_NE(read.find("\"RecordEnable\" : false"), std::string::npos) << read;
    EXPECT_EQ(snapRoundTrip<tagCFG_SCENE_MOVE_DETECT>("MovedDetect", read), read);
}

TEST(SnapIntercomLights, StationsBoundsAndOneWayWords)
{
    std::string table = "{";
    for (int i = 129; i >= 0; --i) {
        char name[8];
        snprintf(name, sizeof name, "s%03d", i);
        table += std::string(i == 129 ? "" : ",") + "\"" + name + "\":" +
                 (i == 1 ? std::string("null") : "{\"Type\":\"VTO\",\"Port\":-1}");
    }
    table += "}";
    auto all = std::make_unique<tagCFG_VTO_INFO_ALL>();
    memset(all.get(), 0x55, sizeof *all);
    unsigned retLen = 0;
    ASSERT_EQ(parse("VTOInfo", reply(table), all.get(), sizeof *all, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *all);
    EXPECT_EQ(all->nVTOCount, 128);
    EXPECT_STREQ(all->stuVTOInfo[0].szName, "s000");
    EXPECT_STREQ(all->stuVTOInfo[1].szName, ""); // null: counted, left cleared
    EXPECT_STREQ(all->stuVTOInfo[127].szName, "s127");
    EXPECT_EQ(all->stuVTOInfo[0].emType, 0); // "VTO" is not "Vto"
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("VTOInfo", all.get(), sizeof *all, 1 << 20));
    EXPECT_EQ(packed.size(), 127u); // the empty name is left out
    EXPECT_EQ(packed["s000"]["Type"].asString(), "");
    EXPECT_EQ(packed["s000"]["Port"].asUInt(), 4294967295u);
    memset(all.get(), 0, sizeof *all);
    all->nVTOCount = -1; // a count beyond the array is not trusted
    EXPECT_EQ(pack("VTOInfo", all.get(), sizeof *all), "null\n");
    // The structure is cleared before a reply is refused.
    all->nVTOCount = 3;
    EXPECT_EQ(parse("VTOInfo", reply("{}", "false"), all.get(), sizeof *all), 0);
    EXPECT_EQ(all->nVTOCount, 0);
}

TEST(SnapIntercomLights, ControllersLightsAndSchedules)
{
    tagCFG_ATM_CONTROLLER_INFO mode{2};
    ASSERT_EQ(parse("Floodlight", reply(R"({"Mode":"close"})"), &mode, sizeof mode), 1);
    EXPECT_EQ(mode.emMode, 0);
    EXPECT_EQ(pack("Floodlight", &mode, sizeof mode), "null\n");
    mode.emMode = 2;
    EXPECT_EQ(parse("AirFan", "", &mode, sizeof mode), 0); // empty text: unparsable
    tagCFG_LIGHT_GLOBAL lights{};
    ASSERT_EQ(parse("LightGlobal", reply(codectest::arrayOf(R"({"Enable":1})", 20)), &lights, sizeof lights), 1);
    EXPECT_EQ(lights.nCount, 16);
    EXPECT_EQ(lights.bEnable[15], 1);
    EXPECT_EQ(parse("LightGlobal", reply("null"), &lights, sizeof lights), 0);
    lights.nCount = 0;
    EXPECT_EQ(pack("LightGlobal", &lights, sizeof lights), "null\n");
    lights.nCount = 1000;
    EXPECT_EQ(codectest::jsonOf(pack("LightGlobal", &lights, sizeof lights)).size(), 16u);
    tagCFG_TIME_SCHEDULE schedule{};
    unsigned retLen = 0;
    ASSERT_EQ(parse("Snap", reply("{\"TimeSection\":" + codectest::zeroSectionRows(5) + "}"), &schedule,
                    sizeof schedule, &retLen),
              1);
    EXPECT_EQ(retLen, sizeof schedule);
    tagCFG_SCENE_MOVE_DETECT detect{};
    ASSERT_EQ(parse("MovedDetect", reply(R"({"Enable":true,"Sensitivity":3})"), &detect, sizeof detect), 1);
    const tagCFG_ALARM_MSG_HANDLE cleared{};
    EXPECT_EQ(memcmp(&detect.stuEventHandler, &cleared, sizeof cleared), 0);
    // A text exactly as long as the buffer has no room for its terminator.
    const std::string text = pack("LightGlobal", &lights, sizeof lights);
    EXPECT_EQ(pack("LightGlobal", &lights, sizeof lights, text.size()), "<failed>");
    EXPECT_TRUE(codectest::jqAccepts(text));
}

} // namespace
