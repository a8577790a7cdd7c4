// A relayed drone through the control module on the stand-in device: the
// frames attached to each request (checked and unpacked by python's struct
// and crcmod), the values and waypoints read back from the frames that
// came, and the refusals that send nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "SizedCallerRecord.h"
#include "UavTestSupport.h"
#include "mavlink/ReqUAVMission.h"
#include "mavlink/ReqUAVParam.h"

namespace {

std::string uavParamValue(float value, const char* name)
{
    return uavtest::frame(22, "<fHH16sB", "[" + std::to_string(value) + ", 22, 0, \"" + name + "\", 9]");
}

std::string missionItem(const std::string& values) { return uavtest::frame(39, "<7fHHBBBBB", values); }

struct Drone : ::testing::Test {
    void SetUp() override
    {
        ASSERT_NE(nullptr, c.device);
        for (const char* method : {"uavService.command", "uavParams.set", "uavMission.writeWaypoints",
                                   "uavMission.readWaypoints"})
            c.script.answerJson(method, R"({"result":true})");
        c.script.start();
    }
    ctltest::Controlled c;
};

} // namespace

TEST_F(Drone, ParameterValuesAreCountedFromTheWholeFramesThatCame)
{
    const std::string three = uavParamValue(15.0f, "RTL_ALT") + uavParamValue(2.5f, "WPNAV_SPEED") + uavParamValue(1, "XX_UNKNOWN");
    ASSERT_EQ(99u, three.size());
    tagENUM_UAVPARAM_TYPE types[3] = {17, 25, 0};
    tagNET_IN_GET_UAVPARAM in{sizeof in, 1, 1, types, 3};
    struct Case {
        size_t bytes;
        int values;
    } cases[] = {{99, 3}, {80, 2}};
    for (const Case& t : cases) {
        c.script.answerJson("uavParams.get", R"({"result":true})", three.substr(0, t.bytes));
        tagNET_UAVPARAM_VALUE values[3] = {};
        values[2].emParamType = 77;
        tagNET_OUT_GET_UAVPARAM out{sizeof out, values, 0};
        ASSERT_EQ(0, c.control->GetUAVParam(c.login(), &in, &out, 3000)) << t.bytes;
        EXPECT_EQ(t.values, out.nValueCount) << t.bytes;
        EXPECT_EQ(17, values[0].emParamType);
        EXPECT_FLOAT_EQ(15.0f, values[0].fValue);
        EXPECT_EQ(19, values[1].emParamType);
        EXPECT_EQ(t.values == 3 ? -1 : 77, values[2].emParamType) << "an id outside the table is -1";
    }
    const auto sent = c.script.sentOf("uavParams.get");
    ASSERT_EQ(2u, sent.size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(sent[0].first), ".params == {\"length\": 84}"));
    const std::string& frames = sent[0].second;
    ASSERT_EQ(84u, frames.size());
    EXPECT_EQ("ok\nok\nok", uavtest::helper("check " + devsdktest::hexOf(frames.substr(0, 28)) + " " +
                                            devsdktest::hexOf(frames.substr(28, 28)) + " " +
                                            devsdktest::hexOf(frames.substr(56))));
    EXPECT_EQ("[0, 1, 1, \"RTL_ALT\"]", uavtest::unpack("<hBB16s", frames.substr(0, 28)));
    EXPECT_EQ("[0, 1, 1, \"\"]", uavtest::unpack("<hBB16s", frames.substr(28, 28))) << "type 25 has no id";
}

TEST_F(Drone, CommandsParametersAndWaypointsGoAsFrames)
{
    tagNET_UAVCMD_PARAM_BUFFER takeoff{};
    takeoff.nTargetSystem = 1;
    takeoff.nTargetComponent = 1;
    ASSERT_EQ(0, c.control->SendCommandToUAV(c.login(), ENUM_UAVCMD_NAV_TAKEOFF, &takeoff, 3000));
    auto sent = c.script.sentOf("uavService.command");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("ok", uavtest::helper("check " + devsdktest::hexOf(sent[0].second)));
    EXPECT_EQ(sent[0].second.size(), sent[0].first["params"]["length"].asUInt());
    // COMMAND_LONG: the take-off's command id and the target the caller named.
    EXPECT_NE(std::string::npos, uavtest::unpack("<7fHBBB", sent[0].second).find("22, 1, 1, 0]"))
        << uavtest::unpack("<7fHBBB", sent[0].second);

    tagNET_UAVPARAM_VALUE set[2] = {{19, 5.5f, {}}, {16, 1.25f, {}}};
    tagNET_IN_SET_UAVPARAM setIn{sizeof setIn, 1, 1, set, 2};
    int unused = 0;
    ASSERT_EQ(0, c.control->SetUAVParam(c.login(), &setIn, &unused, 3000));
    sent = c.script.sentOf("uavParams.set");
    ASSERT_EQ(1u, sent.size());
    ASSERT_EQ(62u, sent[0].second.size());
    EXPECT_EQ("[1.25, 1, 1, \"LAND_SPEED\", 0]", uavtest::unpack("<fBB16sB", sent[0].second.substr(31)));

    tagNET_UAVMISSION_ITEM items[2] = {};
    items[0].emCommand = ENUM_UAVCMD_NAV_WAYPOINT;
    items[1].nSequence = 1;
    items[1].emCommand = ENUM_UAVCMD_NAV_LAND;
    tagNET_IN_WRITE_UAVMISSION write{sizeof write, 2, items};
    ASSERT_EQ(0, c.control->WriteUAVMissions(c.login(), &write, &unused, 3000));
    write.nItemCount = 0;
    ASSERT_EQ(0, c.control->WriteUAVMissions(c.login(), &write, &unused, 3000));
    sent = c.script.sentOf("uavMission.writeWaypoints");
    ASSERT_EQ(2u, sent.size());
    ASSERT_EQ(90u, sent[0].second.size());
    EXPECT_EQ(90u, sent[0].first["params"]["length"].asUInt());
    EXPECT_EQ("ok\nok", uavtest::helper("check " + devsdktest::hexOf(sent[0].second.substr(0, 45)) + " " +
                                        devsdktest::hexOf(sent[0].second.substr(45))));
    EXPECT_EQ(0u, sent[1].first["params"]["length"].asUInt());
    EXPECT_EQ("", sent[1].second);
}

TEST_F(Drone, WaypointsReadIntoTheirSlots)
{
    c.script.answerJson("uavMission.readWaypoints", R"({"result":true})",
                        missionItem("[0, 2.5, 0, 0, 30.1, 120.2, 50, 0, 16, 1, 2, 3, 1, 1]") + std::string(45, '\x55'));
    tagNET_UAVMISSION_ITEM items[2] = {};
    items[1].nSequence = 42;
    int unused = 0;
    tagNET_OUT_READ_UAVMISSION out{sizeof out, 2, items};
    ASSERT_EQ(0, c.control->ReadUAVMissions(c.login(), &unused, &out, 3000));
    EXPECT_EQ(ENUM_UAVCMD_NAV_WAYPOINT, items[0].emCommand);
    EXPECT_EQ(1, items[0].stuParam.nTargetSystem);
    EXPECT_EQ(2, items[0].stuParam.nTargetComponent);
    EXPECT_EQ(42, items[1].nSequence) << "an invalid frame leaves its item";

    tagNET_OUT_READ_UAVMISSION none{sizeof none, 0, items};
    ASSERT_EQ(0, c.control->ReadUAVMissions(c.login(), &unused, &none, 3000));
    EXPECT_EQ(0, none.nMaxItem);
    EXPECT_EQ(items, none.pstuItems);
}

TEST_F(Drone, NullStructuresSendNothing)
{
    tagENUM_UAVPARAM_TYPE types[1] = {17};
    tagNET_IN_GET_UAVPARAM in{sizeof in, 1, 1, types, 1};
    tagNET_IN_GET_UAVPARAM noList{sizeof noList, 1, 1, nullptr, 1};
    tagNET_UAVPARAM_VALUE values[1] = {};
    tagNET_OUT_GET_UAVPARAM out{sizeof out, values, 0};
    tagNET_OUT_GET_UAVPARAM noRoom{sizeof noRoom, nullptr, 0};
    tagNET_IN_SET_UAVPARAM setIn{sizeof setIn, 1, 1, values, 1};
    tagNET_IN_WRITE_UAVMISSION write{sizeof write, 0, nullptr};
    tagNET_OUT_READ_UAVMISSION read{sizeof read, 0, nullptr};
    const long login = c.login();
    const int codes[] = {
        c.control->SendCommandToUAV(login, ENUM_UAVCMD_NAV_TAKEOFF, nullptr, 100),
        c.control->GetUAVParam(login, nullptr, &out, 100),
        c.control->GetUAVParam(login, &noList, &out, 100),
        c.control->GetUAVParam(login, &in, &noRoom, 100),
        c.control->SetUAVParam(login, &setIn, nullptr, 100),
        c.control->ReadUAVMissions(login, nullptr, &read, 100),
        c.control->WriteUAVMissions(login, &write, nullptr, 100),
    };
    for (int code : codes) EXPECT_EQ(0x80000007u, static_cast<unsigned int>(code));
    EXPECT_TRUE(c.script.jsonRequests().empty());
}

// Records whose declared size stops short of the lists a call reads (an
// older caller's, or one cut inside the list's pointer) are refused without
// a request, and nothing is read past that size; a record that holds the
// lists, one byte short of its end or far larger, is served.
TEST_F(Drone, RecordsShortOfTheirListsSendNothing)
{
    using devsdktest::SizedCallerRecord;
    using In = tagNET_IN_GET_UAVPARAM;
    using Out = tagNET_OUT_GET_UAVPARAM;
    c.script.answerJson("uavParams.get", R"({"result":true})", uavParamValue(15.0f, "RTL_ALT"));
    tagENUM_UAVPARAM_TYPE types[1] = {17};
    tagNET_UAVPARAM_VALUE values[1] = {};
    const In in{sizeof in, 1, 1, types, 1};
    const Out out{sizeof out, values, 0};
    const uint32_t cutIn = offsetof(In, pemParamTypeList) + sizeof(void*) - 1;
    const uint32_t cutOut = offsetof(Out, pstValueList) + sizeof(void*) - 1;
    for (uint32_t size : {0u, 4u, cutIn}) {
        SizedCallerRecord<In> sized(in, size);
        Out room = out;
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(c.control->GetUAVParam(c.login(), sized.get(), &room, 100)))
            << size;
    }
    for (uint32_t size : {0u, 4u, cutOut}) {
        SizedCallerRecord<Out> sized(out, size);
        EXPECT_EQ(0x80000007u, static_cast<unsigned int>(c.control->GetUAVParam(c.login(), &in, sized.get(), 100)))
            << size;
    }
    tagNET_OUT_READ_UAVMISSION unsized{0, 1, nullptr};
    int unused = 0;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(c.control->ReadUAVMissions(c.login(), &unused, &unsized, 100)));
    const tagNET_IN_UAVMISSION_COUNT countIn{sizeof countIn};
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(sizeof(tagNET_OUT_UAVMISSION_COUNT) - 1)}) {
        SizedCallerRecord<tagNET_OUT_UAVMISSION_COUNT> count(tagNET_OUT_UAVMISSION_COUNT{}, size);
        EXPECT_EQ(0x80000007u,
                  static_cast<unsigned int>(c.control->GetUAVMissonCount(c.login(), &countIn, count.get(), 100)))
            << "an output without room for the count: " << size;
    }
    EXPECT_TRUE(c.script.sentOf("uavParams.get").empty());
    EXPECT_TRUE(c.script.sentOf("uavMission.readWaypoints").empty());
    EXPECT_TRUE(c.script.sentOf("uavMission.getWaypointCount").empty());

    for (int beyond : {-1, 4096}) {
        SizedCallerRecord<In> sizedIn(in, static_cast<uint32_t>(static_cast<int>(sizeof(In)) + beyond));
        SizedCallerRecord<Out> sizedOut(out, static_cast<uint32_t>(static_cast<int>(sizeof(Out)) + beyond));
        ASSERT_EQ(0, c.control->GetUAVParam(c.login(), sizedIn.get(), sizedOut.get(), 3000)) << beyond;
        EXPECT_EQ(1, sizedOut.value().nValueCount) << beyond;
        EXPECT_FLOAT_EQ(15.0f, values[0].fValue);
    }
}
