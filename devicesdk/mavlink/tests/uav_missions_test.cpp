// Missions and parameters over the stand-in device: the frames sent are read
// back by python's struct and crcmod, the frames answered are made by them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "UavTestSupport.h"
#include "mavlink/ReqUAVMission.h"
#include "mavlink/ReqUAVParam.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kWait;

struct UAVService : ::testing::Test {
    UAVService() : scripted(device.fake) {}
    void start() { scripted.start(); }
    tagReqPublicParam header() { return {9, ++sequence * 256 + 43, 0}; }
    int call(IREQ& request, unsigned char* binIn, int binInLength, tagNET_JSON_PRC_BIN_OUT* binOut = nullptr)
    {
        return device.manager.JsonRpcCall(device.device, &request, kWait, binIn, static_cast<unsigned>(binInLength),
                                          binOut, 0);
    }
    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    int sequence = 0;
};

tagNET_UAVMISSION_ITEM waypoint(int sequence, float x, float y, float z)
{
    tagNET_UAVMISSION_ITEM item{};
    item.nSequence = sequence;
    item.nAutoContinue = 1;
    item.emCommand = ENUM_UAVCMD_NAV_WAYPOINT;
    item.stuParam.nTargetSystem = 1;
    item.stuParam.nTargetComponent = 2;
    item.stuParam.stuParam[1].fValue = 2.5f;
    item.stuParam.stuParam[2].fValue = x;
    item.stuParam.stuParam[3].fValue = y;
    item.stuParam.stuParam[4].fValue = z;
    return item;
}

// A MISSION_ITEM as the device answers it: params 1-4, x, y, z, seq,
// command, target system and component, frame, current, autocontinue.
std::string missionItem(const std::string& values)
{
    return uavtest::frame(39, "<7fHHBBBBB", values);
}

std::string paramValue(float value, const std::string& name)
{
    return uavtest::frame(22, "<fHH16sB", "[" + std::to_string(value) + ", 22, 17, \"" + name + "\", 9]");
}

} // namespace

TEST_F(UAVService, WritingWaypointsLeavesOtherCommandsZero)
{
    scripted.answerJson("uavMission.writeWaypoints", R"({"result": true})");
    start();
    tagNET_UAVMISSION_ITEM items[3] = {waypoint(4, 30.1f, 120.2f, 50.0f), waypoint(5, 1, 2, 3),
                                       waypoint(6, 31.5f, 121.5f, 60.0f)};
    items[1].emCommand = ENUM_UAVCMD_SET_MODE;
    CReqWriteUAVMission write;
    write.SetRequest(header(), tagNET_IN_WRITE_UAVMISSION{sizeof(tagNET_IN_WRITE_UAVMISSION), 3, items});
    ASSERT_EQ(135, write.GetBufferLength());
    ASSERT_EQ(0, call(write, write.GetBufferAddr(), write.GetBufferLength()));

    const auto sent = scripted.sentOf("uavMission.writeWaypoints");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(sent[0].first), ".params == {\"length\": 135}"));
    const std::string& block = sent[0].second;
    ASSERT_EQ(135u, block.size());
    EXPECT_EQ(std::string(45, '\0'), block.substr(45, 45));
    EXPECT_EQ("[0.0, 2.5, 0.0, 0.0, 30.100000381469727, 120.19999694824219, 50.0, 4, 16, 1, 2, 3, 0, 1]",
              uavtest::unpack("<7fHHBBBBB", block.substr(0, 45)));
    EXPECT_EQ("ok\nok", uavtest::helper("check " + devsdktest::hexOf(block.substr(0, 45)) + " " +
                                        devsdktest::hexOf(block.substr(90))));

    uavtest::ScratchLog log;
    CReqWriteUAVMission none;
    none.SetRequest(header(), tagNET_IN_WRITE_UAVMISSION{sizeof(tagNET_IN_WRITE_UAVMISSION), 0, items});
    EXPECT_TRUE(log.says("m_stuWrite.pstuItems is NULL or m_stuWrite.nItemCount <= 0. "));
    EXPECT_EQ(nullptr, none.GetBufferAddr());
    ASSERT_EQ(0, call(none, none.GetBufferAddr(), none.GetBufferLength()));
    const auto again = scripted.sentOf("uavMission.writeWaypoints");
    ASSERT_EQ(2u, again.size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(again[1].first), ".params == {\"length\": 0}"));
    EXPECT_EQ("", again[1].second);

    EXPECT_FALSE(CReqWriteUAVMission::PacketMissionItem(tagUAVMissionItem{}, nullptr, 45));
    unsigned char small[44];
    EXPECT_FALSE(CReqWriteUAVMission::PacketMissionItem(tagUAVMissionItem{}, small, 44));
}

TEST_F(UAVService, ReadingFillsOnlyTheItemsThatCame)
{
    const std::string two = missionItem("[0, 2.5, 0, 0, 30.1, 120.2, 50, 0, 16, 1, 2, 3, 1, 1]") +
                            missionItem("[7, 0, 0, 0, 0, 0, 0, 1, 115, 1, 2, 3, 0, 1]");
    scripted.answerJson("uavMission.readWaypoints", R"({"result": true, "params": {"count": 2}})", two);
    start();
    tagNET_UAVMISSION_ITEM items[5];
    memset(items, 0x5A, sizeof items);
    tagNET_OUT_READ_UAVMISSION out{sizeof out, 5, items};
    CReqReadUAVMission read;
    read.SetRequest(header(), out);
    ASSERT_EQ(226, read.GetBufferLength());
    tagNET_JSON_PRC_BIN_OUT binOut{read.GetBufferAddr(), static_cast<unsigned>(read.GetBufferLength()), 0, 0};
    ASSERT_EQ(0, call(read, nullptr, 0, &binOut));
    EXPECT_TRUE(devsdktest::jqHolds(scripted.lastSent("uavMission.readWaypoints"), ".params == null"));
    read.SetRespondRetLen(static_cast<int>(binOut.nBinLen));
    read.GetMissionInfo(out);

    EXPECT_EQ(ENUM_UAVCMD_NAV_WAYPOINT, items[0].emCommand);
    EXPECT_EQ(1, items[0].nCurrent);
    EXPECT_EQ(0, items[0].nSequence);
    EXPECT_FLOAT_EQ(2.5f, items[0].stuParam.stuParam[1].fValue);
    EXPECT_FLOAT_EQ(30.1f, items[0].stuParam.stuParam[2].fValue);
    EXPECT_FLOAT_EQ(50.0f, items[0].stuParam.stuParam[4].fValue);
    EXPECT_EQ(2, items[0].stuParam.nTargetComponent);
    EXPECT_EQ(ENUM_UAVCMD_CONDITION_YAW, items[1].emCommand);
    EXPECT_FLOAT_EQ(7.0f, items[1].stuParam.stuParam[0].fValue);
    EXPECT_EQ(1, items[1].nSequence);
    tagNET_UAVMISSION_ITEM untouched;
    memset(&untouched, 0x5A, sizeof untouched);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(0, memcmp(&untouched, &items[i], sizeof untouched)) << i;
}

TEST_F(UAVService, ParametersByName)
{
    scripted.answerJson("uavParams.get", R"({"result": true})", paramValue(15.0f, "RTL_ALT"));
    scripted.answerJson("uavParams.set", R"({"result": true})");
    start();
    tagENUM_UAVPARAM_TYPE types[2] = {17, 30};
    CReqGetUAVParam get;
    get.SetRequestInfo(header(), tagNET_IN_GET_UAVPARAM{sizeof(tagNET_IN_GET_UAVPARAM), 1, 1, types, 2});
    ASSERT_EQ(56, get.RequestBufLen());
    ASSERT_EQ(66, get.RespondBufLen());
    tagNET_JSON_PRC_BIN_OUT binOut{get.RespondBufAddr(), static_cast<unsigned>(get.RespondBufLen()), 0, 0};
    ASSERT_EQ(0, call(get, get.RequestBufAddr(), get.RequestBufLen(), &binOut));
    const auto sent = scripted.sentOf("uavParams.get");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(sent[0].first), ".params == {\"length\": 56}"));
    ASSERT_EQ(56u, sent[0].second.size());
    const std::string zeros16 = std::string(16, '\0');
    EXPECT_EQ("[0, 1, 1, \"RTL_ALT\"]", uavtest::unpack("<hBB16s", sent[0].second.substr(0, 28)));
    EXPECT_EQ(std::string(9, '\0'), sent[0].second.substr(10 + 7, 9)) << "the name zero-padded";
    EXPECT_EQ(zeros16, sent[0].second.substr(28 + 10, 16)) << "a type outside the table sends an all-zero id";
    EXPECT_EQ(std::string::npos, uavtest::helper("check " + devsdktest::hexOf(sent[0].second.substr(0, 28)) + " " +
                                                 devsdktest::hexOf(sent[0].second.substr(28)))
                                     .find("bad"));

    get.SetRespondRetLen(static_cast<int>(binOut.nBinLen));
    tagNET_UAVPARAM_VALUE values[2] = {};
    values[1].emParamType = 99;
    tagNET_OUT_GET_UAVPARAM out{sizeof out, values, 0};
    get.GetResponseInfo(out);
    EXPECT_EQ(1, out.nValueCount);
    EXPECT_EQ(17, values[0].emParamType);
    EXPECT_FLOAT_EQ(15.0f, values[0].fValue);
    EXPECT_EQ(99, values[1].emParamType);

    const std::string foreign = paramValue(1.0f, "NOT_OURS");
    tagNET_UAVPARAM_VALUE value{};
    ASSERT_TRUE(CReqGetUAVParam::GetParamValue(reinterpret_cast<const unsigned char*>(foreign.data()), 33, value));
    EXPECT_EQ(-1, value.emParamType);

    tagNET_UAVPARAM_VALUE set[1] = {{19, 5.5f, {}}};
    CReqSetUAVParam write;
    write.SetRequestInfo(header(), tagNET_IN_SET_UAVPARAM{sizeof(tagNET_IN_SET_UAVPARAM), 1, 1, set, 1});
    ASSERT_EQ(0, call(write, write.RequestBufAddr(), write.RequestBufLen()));
    const auto setSent = scripted.sentOf("uavParams.set");
    ASSERT_EQ(1u, setSent.size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(setSent[0].first), ".params == {\"length\": 31}"));
    const std::string setFrame = setSent[0].second;
    ASSERT_EQ(31u, setFrame.size());
    EXPECT_EQ("ok", uavtest::helper("check " + devsdktest::hexOf(setFrame)));
    EXPECT_EQ("[5.5, 1, 1, \"WPNAV_SPEED\", 0]", uavtest::unpack("<fBB16sB", setFrame));
}

TEST(UAVPushes, ParameterAndWaypointEvents)
{
    const std::string frame = paramValue(15.0f, "RTL_ALT");
    auto push = [](const std::string& binary, int length, int* count) {
        CReqNotifyUAVParam parser;
        const std::string json =
            R"({"method":"client.notifyUAVParams","params":{"length":)" + std::to_string(length) + "}}";
        EXPECT_EQ(0, parser.Deserialize(json.c_str(), static_cast<int>(json.size())));
        const bool ok = parser.OnDesUAVParam(reinterpret_cast<const unsigned char*>(binary.data()),
                                             static_cast<int>(binary.size()));
        const tagNET_UAVPARAM_VALUE* values = parser.GetResponse(*count);
        return ok && values && *count > 0 ? values[*count - 1].emParamType : -100;
    };
    int count = 0;
    EXPECT_EQ(17, push(frame, 33, &count));
    EXPECT_EQ(1, count);
    EXPECT_EQ(-100, push(frame, 32, &count)) << "a length other than the JSON's is dropped";
    EXPECT_EQ(17, push(paramValue(2.0f, "LAND_SPEED") + frame, 66, &count));
    EXPECT_EQ(2, count) << "two frames give two values";
    const std::string other = uavtest::frame(24, "<QiiiHHHHBB", "[0, 1, 2, 3, 4, 5, 6, 7, 3, 11]");
    EXPECT_EQ(-100, push(other, static_cast<int>(other.size()), &count)) << "another message is dropped";
    EXPECT_EQ(-100, push(frame.substr(0, 30), 30, &count));
    EXPECT_EQ(-100, push(std::string(10, '\0'), 10, &count));
    EXPECT_EQ(0, count) << "shorter than one value: nothing to call back with";

    struct Case {
        const char* params;
        tagNET_UAVMISSION_STATE want;
    };
    const Case cases[] = {
        {R"({"State":"Success","Type":"WP_UPLOAD","Index":2,"Count":5})", {1, 3, 5, 2}},
        {R"({"State":"Done","Type":"WP_DOWNLOAD"})", {2, 0, 0, 0}},
        {R"([1, 2])", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CReqNotifyUAVMission parser;
        const std::string json = std::string(R"({"method":"client.notifyWaypointEvent","params":)") + c.params + "}";
        ASSERT_EQ(0, parser.Deserialize(json.c_str(), static_cast<int>(json.size()))) << c.params;
        tagNET_UAVMISSION_STATE state{};
        parser.GetState(state);
        EXPECT_EQ(0, memcmp(&c.want, &state, sizeof state)) << c.params;
    }
    uavtest::ScratchLog log;
    CReqNotifyUAVMission wrong;
    const std::string json = R"({"method":"client.notifyUAVInfo","params":{}})";
    EXPECT_NE(0, wrong.Deserialize(json.c_str(), static_cast<int>(json.size())));
    EXPECT_TRUE(log.says("the method is error."));
}
