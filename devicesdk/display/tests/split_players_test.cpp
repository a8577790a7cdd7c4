#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "DisplayFixture.h"
#include "display/SplitPlayers.h"

using disptest::OnStandIn;
using disptest::textOf;

TEST(SplitPlayers, RequestTexts)
{
    CReqSplitGetPlayer get;
    get.SetRequestInfo({1, 2, 3}, tagNET_IN_SPLIT_GET_PLAYER{sizeof(tagNET_IN_SPLIT_GET_PLAYER), 0, nullptr,
                                                             static_cast<tagNET_SPLIT_PLAYER_TYPE>(0), 4});
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(get), R"({"method":"split.getPlayer","object":3,"params":{"type":"","window":4}})"));
    EXPECT_EQ(0, get.Deserialize(R"({"result":true,"params":{"player":4294967295}})", 0));
    EXPECT_EQ(4294967295L, get.GetResult().lPlayer);

    // Pause 2 resumes.
    EXPECT_TRUE(PlayerPauses({sizeof(tagNET_IN_PLAYER_PAUSE), 9, 1}));
    EXPECT_FALSE(PlayerPauses({sizeof(tagNET_IN_PLAYER_PAUSE), 9, 2}));
    CReqSplitPlayerOperateResume resume;
    resume.SetRequestInfo({1, 2, 9}, {sizeof(tagNET_IN_PLAYER_PAUSE), 9, 2});
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(resume), R"({"method":"player.resume","object":9,"params":null})"));

    CReqSplitPlayerOperateStepFrame step;
    step.SetRequestInfo({1, 2, 9}, {sizeof(tagNET_IN_PLAYER_STEP_FRAME), 9, -1});
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(step), R"({"method":"player.stepFrame","object":9,"params":{"forward":true}})"));
    CReqSplitPlayerOperateSetSpeed speed;
    speed.SetRequestInfo({1, 2, 9}, {sizeof(tagNET_IN_PLAYER_SET_SPEED), 9, 0.5f});
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(speed), R"({"method":"player.setSpeed","object":9,"params":{"speed":0.5}})"));
    CReqSplitPlayerOperateSeekTime seek;
    seek.SetRequestInfo({1, 2, 9}, {sizeof(tagNET_IN_PLAYER_SEEK_TIME), 9, {2026, 12, 19, 8, 5, 3}});
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(seek),
                                        R"({"method":"player.seekTime","object":9,"params":{"time":"2026-12-19 08:05:03"}})"));

    // No remote device and no device: "Device" null, the search whole.
    auto open = disptest::zeroed<tagNET_IN_PLAYER_OPEN>();
    open->stuCondition.nChannel = 2;
    open->stuCondition.emStreamType = 0;
    open->stuCondition.stuStartTime = {2026, 1, 2, 3, 4, 5};
    open->stuCondition.stuEndTime = {2026, 1, 2, 4, 4, 5};
    CReqSplitPlayerOperateOpen opener;
    opener.SetRequestInfo({1, 2, 9}, *open);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(opener), R"({"method":"player.open","object":9,"params":{"condition":{
        "Device":null,"SearchCondition":{"Channel":2,"Device":"","StartTime":"2026-01-02 03:04:05",
        "EndTime":"2026-01-02 04:04:05","VideoStream":"","Events":[]}}}})"))
        << textOf(opener);
    open->stuCondition.emStreamType = 2;
    open->stuCondition.nEventCount = 300;
    opener.SetRequestInfo({1, 2, 9}, *open);
    EXPECT_TRUE(devsdktest::jqHolds(textOf(opener), R"(.params.condition.SearchCondition | .VideoStream == "Extra1" and (.Events | length) == 256)"));
    open->bRemoteDevice = 1;
    open->stuRemoteDevice.dwSize = sizeof open->stuRemoteDevice;
    snprintf(open->stuRemoteDevice.szIP, sizeof open->stuRemoteDevice.szIP, "10.1.1.1");
    opener.SetRequestInfo({1, 2, 9}, *open);
    EXPECT_TRUE(devsdktest::jqHolds(textOf(opener), R"(.params.condition | (has("Device") | not) and .DeviceInfo.Address == "10.1.1.1")"));
}

TEST(SplitPlayers, ReadersOnTheStandIn)
{
    OnStandIn d;
    d.script.answerJson("player.getState", R"({"result":true,"params":{"state":"Closed"}})");
    d.script.answerJson("player.getPlaylist", R"({"result":true,"params":{"playlist":[
        {"FilePath":"/a","Url":"u1","UrlProtocol":"Private","StartTime":"2026-01-01 00:00:01"},
        {"Url":"u2","UrlProtocol":"Onvif"},{"FilePath":"/c","UrlProtocol":"onvif"},{"UrlProtocol":"x"},{},{},{},{},{},{}]}})");
    d.script.start();

    CReqSplitPlayerOperateGetState state;
    state.SetRequestInfo({}, {sizeof(tagNET_IN_PLAYER_GET_STATE), 9});
    ASSERT_EQ(0, d.send(state, 9));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"player.getState","object":9,"params":null})"));
    EXPECT_EQ(6, state.GetResult().emState);
    EXPECT_EQ(0, CReqSplitPlayerOperateGetState::StateTransfStr2Em("closed"));

    std::vector<tagNET_PLAYER_PLAYLIST_ITEM> items(4, tagNET_PLAYER_PLAYLIST_ITEM{});
    snprintf(items[1].szFilePath, sizeof items[1].szFilePath, "kept");
    CReqSplitPlayerOperateGetPlayList list;
    list.SetRequestInfo({}, {sizeof(tagNET_IN_PLAYER_GET_PLAYLIST), 9, {2026, 1, 1, 0, 0, 0}, {2026, 1, 2, 0, 0, 0}, 10},
                        {sizeof(tagNET_OUT_PLAYER_GET_PLAYLIST), items.data(), 4, 0});
    ASSERT_EQ(0, d.send(list, 9));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"player.getPlaylist","object":9,"params":{
        "start":"2026-01-01 00:00:00","end":"2026-01-02 00:00:00","limit":10}})"));
    EXPECT_EQ(4, list.GetResult().nRetCount);
    struct Row {
        const char* path;
        int protocol;
    } const rows[] = {{"/a", 100}, {"kept", 2}, {"/c", 148}, {"", 148}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(rows[i].path, items[i].szFilePath) << i;
        EXPECT_EQ(rows[i].protocol, items[i].emProtocol) << i;
    }
    EXPECT_EQ(1u, items[0].stuStartTime.dwSecond);
}

TEST(SplitPlayers, TimeSectionGroups)
{
    std::string reply = R"({"result":true,"params":{"timeSection":[)";
    for (int i = 0; i < 300; ++i)
        reply += std::string(i ? "," : "") +
                 R"({"Event":"VideoMotion","TimeSections":["1 08:00:00-09:30:15","1 10:00-11:00","0 12:00:00-13:00:00"]})";
    reply += "]}}";
    auto out = disptest::zeroed<tagNET_OUT_PLAYER_GET_PLAYLIST_TS>();
    tagQX_TSECT sections[2]{};
    out->stuTimeSections[0] = {sizeof(tagNET_PLAYLIST_TIMESECTION), 0, sections, 2, 0};
    out->stuTimeSections[1] = {sizeof(tagNET_PLAYLIST_TIMESECTION), 0, nullptr, 5, 0};
    CReqSplitPlayerOperateGetPlayListTS ts;
    ts.SetRequestInfo({1, 2, 9}, *out);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(ts), R"({"method":"player.getPlaylistTimeSection","object":9,"params":null})"));
    ASSERT_EQ(0, ts.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
    const auto& result = ts.GetResult();
    EXPECT_EQ(256, result.nCount);
    EXPECT_EQ(2, result.stuTimeSections[0].nRetCount);
    EXPECT_EQ(3, result.stuTimeSections[1].nRetCount) << "no array: the count only";
    EXPECT_EQ(0, result.stuTimeSections[2].nRetCount);
    EXPECT_NE(0, result.stuTimeSections[0].nEvent);
    EXPECT_EQ(15, sections[0].iEndSec);
    EXPECT_EQ(30, sections[0].iEndMin);
    EXPECT_FALSE(CReqSplitPlayerOperateGetPlayListTS::GetJsonTimeSection("1 10:00-11:00", sections[1]));
    EXPECT_FALSE(CReqSplitPlayerOperateGetPlayListTS::GetJsonTimeSection("", sections[1]));
}

// An older caller whose search stops before its event codes: the flag and
// the remote device after it sit that much earlier on its side.
TEST(SplitPlayers, OpenInputCopiedAcrossVersions)
{
    const size_t search = offsetof(tagNET_PLAYER_OPEN_CONDITION, nEvents);
    const size_t shift = sizeof(tagNET_PLAYER_OPEN_CONDITION) - search;
    std::vector<char> caller(sizeof(tagNET_IN_PLAYER_OPEN) - shift, 0);
    auto* in = reinterpret_cast<tagNET_IN_PLAYER_OPEN*>(caller.data());
    in->dwSize = static_cast<uint32_t>(caller.size());
    in->lPlayer = 77;
    in->stuCondition.dwSize = static_cast<uint32_t>(search);
    in->stuCondition.nChannel = 3;
    const size_t flag = offsetof(tagNET_IN_PLAYER_OPEN, bRemoteDevice) - shift;
    const int one = 1;
    memcpy(caller.data() + flag, &one, sizeof one);
    tagQX_REMOTE_DEVICE device{};
    device.dwSize = sizeof device;
    snprintf(device.szIP, sizeof device.szIP, "10.2.2.2");
    memcpy(caller.data() + offsetof(tagNET_IN_PLAYER_OPEN, stuRemoteDevice) - shift, &device, sizeof device);

    auto full = disptest::zeroed<tagNET_IN_PLAYER_OPEN>();
    CReqSplitPlayerOperateOpen::InterfaceParamConvert(in, full.get());
    EXPECT_EQ(77, full->lPlayer);
    EXPECT_EQ(3, full->stuCondition.nChannel);
    EXPECT_EQ(1, full->bRemoteDevice);
    EXPECT_STREQ("10.2.2.2", full->stuRemoteDevice.szIP);
}
