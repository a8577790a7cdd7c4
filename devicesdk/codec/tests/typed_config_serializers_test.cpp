// The fifteen typed configurations through the codec's entry points: parse a
// reply into the caller's structure, pack it back, and the edge cases of
// their tables.
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "codec/TypedConfigSerializers.h"

namespace {

template <class T>
std::unique_ptr<T> parsedTyped(const char* name, const std::string& table, int expected = 1)
{
    auto out = std::make_unique<T>();
    std::string text = codectest::reply(table);
    unsigned int retLen = 0;
    EXPECT_EQ(CLIENT_ParseData(name, &text[0], out.get(), sizeof(T), &retLen), expected) << name;
    return out;
}

template <class T>
std::string packedTyped(const char* name, const T& config)
{
    std::string out(256 * 1024, '\0');
    EXPECT_EQ(CLIENT_PacketData(name, const_cast<T*>(&config), sizeof config, &out[0],
                                static_cast<unsigned int>(out.size())),
              1)
        << name;
    out.resize(strlen(out.c_str()));
    return out;
}

} // namespace

TEST(TypedConfigSerializers, ListsKeepTheirCapacity)
{
    auto arm = parsedTyped<tagCFG_ARMLINK_INFO>(
        "ArmLink", R"({"EventLink":{"MMSEnable":true,"PSTNAlarmServer":{"Destination":[300,1,2,3,4,5,6,7,8]}}})");
    EXPECT_EQ(arm->nDestinationNum, 8);
    EXPECT_EQ(arm->byDestination[0], 44);
    EXPECT_TRUE(codectest::jqHolds(packedTyped("ArmLink", *arm), ".EventLink.PSTNAlarmServer.Destination | length == 8"));

    std::string trust = "[";
    for (int i = 0; i < 1030; ++i) trust += std::string(i ? "," : "") + "\"p" + std::to_string(i) + "\"";
    auto filter = parsedTyped<tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO>("ParkingSpaceAccessFilter",
                                                                  R"({"Enable":true,"TrustList":)" + trust + "]}");
    EXPECT_EQ(filter->nTrustListNum, 1024);
    EXPECT_TRUE(codectest::jqHolds(packedTyped("ParkingSpaceAccessFilter", *filter), R"(.Type == "TrustList" and (.TrustList | length) == 1024)"));

    auto lights = parsedTyped<tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL>("ParkingSpaceLightGroup",
                                                                     R"([{"Enable":true,"Lanes":[1,2,0]}])");
    EXPECT_EQ(lights->stuLightGroupInfo[0].bLanes[1], -1);
    EXPECT_TRUE(codectest::jqHolds(packedTyped("ParkingSpaceLightGroup", *lights), R"(.[0].Lanes == [1,0,0] and .[0].Enable == 1)"));
}

TEST(TypedConfigSerializers, AudioTouchAndMosaic)
{
    auto touch = parsedTyped<tagCFG_AUDIO_TOUCH_INFO_ALL>("AudioTouch", R"({"Info":[null,{"Pitch":20}]})");
    EXPECT_EQ(touch->nPitch[0], -999);
    EXPECT_EQ(touch->nPitch[1], 20);
    EXPECT_TRUE(codectest::jqHolds(packedTyped("AudioTouch", *touch), R"(.Info == [null,{"Pitch":20}])"));
    touch->nPitch[1] = 51;
    EXPECT_TRUE(codectest::jqHolds(packedTyped("AudioTouch", *touch), R"(.Info == [null,null])"));

    auto mosaic = parsedTyped<tagCFG_VIDEO_MOSAIC_INFO>("VideoMosaic", R"({"Enable":true,"Mosaic":8})");
    EXPECT_EQ(mosaic->nMosaic, 0); // no "Regions": "Mosaic" is not read
    mosaic = parsedTyped<tagCFG_VIDEO_MOSAIC_INFO>("VideoMosaic", R"({"Mosaic":8,"Regions":[[1,2,3]]})");
    EXPECT_EQ(mosaic->nMosaic * 100 + mosaic->nRegionNum * 10 + mosaic->stuRegion[0][3], 810);
}

TEST(TypedConfigSerializers, MasterSlaveGroupCounts)
{
    std::string region = "[";
    for (int i = 0; i < 25; ++i) region += std::string(i ? "," : "") + "[" + std::to_string(i) + ",1]";
    auto group = parsedTyped<tagCFG_MASTERSLAVE_GROUP_INFO>(
        "MasterSlaveGroup", R"({"Type":23,"MasterType":"Camera","Master":[{"Channel":1},{"Channel":2}],"Slaver":[{"Region":)" +
                                region + "]}]}");
    EXPECT_EQ(group->nMasterNum * 10 + group->nSlaverNum, 23);
    EXPECT_EQ(group->emMasterType, 2);
    EXPECT_EQ(group->stuSlaver[0].nPointNum, 20);
    EXPECT_EQ(group->stuSlaver[0].stuRegion[19].nX, 19);
    group->nMasterNum = 7;
    group->nSlaverNum = 9;
    EXPECT_TRUE(codectest::jqHolds(packedTyped("MasterSlaveGroup", *group), R"(.Type == 55 and .MasterType == "Camera" and (.Slaver[0].Region | length) == 20)"));
}

TEST(TypedConfigSerializers, RemoteIpcsByMemberName)
{
    auto ipcs = parsedTyped<tagCFG_VTH_REMOTE_IPC_INFO>(
        "VTHRemoteIPCInfo", R"({"Ipc00":{"ProtocolType":"Velkor3","Address":"a"},"Ipc05":{"ProtocolType":"hikvision","StreamType":"extra1"}})");
    EXPECT_EQ(ipcs->nRemoteIPCNum, 2);
    EXPECT_EQ(ipcs->stuCfg[0].emProtocolType, 2);
    EXPECT_EQ(ipcs->stuCfg[5].emProtocolType, 1);
    EXPECT_EQ(ipcs->stuCfg[5].emStreamType, 2);
    EXPECT_TRUE(codectest::jqHolds(packedTyped("VTHRemoteIPCInfo", *ipcs), R"(keys == ["Ipc00","Ipc01"] and .Ipc00.ProtocolType == "Velkor3" and (.Ipc01 | has("ProtocolType") | not))"));

    auto monitor = parsedTyped<tagCFG_PLATFORMMONITORIPC_INFO>("PlatformMonitorIPC", R"({"ProtocolType":"Onvif","StreamType":"Extra1"})");
    EXPECT_EQ(monitor->emProtocol * 10 + monitor->emStreamType, 12);
    monitor = parsedTyped<tagCFG_PLATFORMMONITORIPC_INFO>("PlatformMonitorIPC", R"({"ProtocolType":"Onvif"})");
    EXPECT_EQ(monitor->emStreamType, 1);
}

TEST(TypedConfigSerializers, SmallTablesPackAsTheyParse)
{
    const struct {
        const char* name;
        const char* table;
        const char* packedFilter;
    } cases[] = {
        {"CheckCode", R"({"Enable":true,"Code":["a","b"]})", R"(. == {"Enable":true,"Code":["a","b"]})"},
        {"G3G4AutoChange", R"({"Enable":true})", R"(. == {"Enable":true})"},
        {"PSTNPersonServer", R"({"Enable":true,"Servers":[{"Name":"n","Number":"1"}]})", R"(.Servers == [{"Name":"n","Number":"1"}])"},
        {"PSTNTestPlan", R"({"Enable":true,"Period":3,"AlarmServer":[4,5]})", R"(.AlarmServer == [4,5] and .Period == 3)"},
        {"VSP_SCYDKD", R"({"ServerIP":"h","ServerPort":9})", R"(.ServerIP == "h" and .ServerPort == 9 and .DeviceID == "")"},
        {"MasterSlaveGlobal", R"({"AutoTrackTime":[1,2],"PriorityArea":[[1,2,3,4],[5]]})", R"(.PriorityArea == [[1,2,3,4],[0,0,0,0]] and .AutoTrackTime == [1,2])"},
        {"AudioMixChannel", R"([{"Combination":[1,2]},{"Combination":[3]}])", R"(. == [{"Combination":[1,2]},{"Combination":[3]}])"},
    };
    for (const auto& c : cases) {
        std::vector<char> out(128 * 1024);
        std::string text = codectest::reply(c.table);
        unsigned int retLen = 0;
        EXPECT_EQ(CLIENT_ParseData(c.name, &text[0], out.data(), static_cast<unsigned int>(out.size()), &retLen), 1) << c.name;
        std::string again(64 * 1024, '\0');
        // Pack what the parse filled: one structure, or the list it read.
        EXPECT_EQ(CLIENT_PacketData(c.name, out.data(), retLen, &again[0],
                                    static_cast<unsigned int>(again.size())),
                  1)
            << c.name;
        again.resize(strlen(again.c_str()));
        EXPECT_TRUE(codectest::jqHolds(again, c.packedFilter)) << c.name << ": " << again;
    }
}
