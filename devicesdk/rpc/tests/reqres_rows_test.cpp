// The table rows filled for the point-of-sale, notice, master-slave group
// and family-owned requests against the stand-in device, and the login a
// refused code gives back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>

#include "RpcTestSupport.h"
#include "rpc/ArmModeSerializers.h"
#include "rpc/MasterSlaveGroupRequests.h"
#include "rpc/ReqResInstances.h"
#include "rpc/ReqresHandlers.h"
#include "rpc/ReqresInvoke.h"

using rpctest::invoke;
using rpctest::invokeAsync;
using rpctest::LoggedInSdk;
using rpctest::Outcome;

TEST(DevSdkReqresInvoke, PointOfSaleAndNoticeRows)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    // Add and modify carry the same source; the reply's "posID" comes back.
    auto source = std::make_unique<tagNET_IN_POS_ADD>();
    memset(source.get(), 0, sizeof *source);
    source->dwSize = sizeof *source;
    source->stuPosInfo.emConnectType = 2;
    source->stuEventLink.dwRecordChannels[0] = 4;
    for (int code : {0x10007, 0x1000a}) {
        tagNET_OUT_POS_ADD added{12, 0, 0};
        auto call = invokeAsync<_CtrlType>(d.device, code, source.get(), &added, 5000);
        DuzADE::Json::Value sent = d.answer(code == 0x10007 ? "POS.add" : "POS.modify",
                                            R"({ "result" : true, "params" : { "posID" : 6, "status" : 1 } })");
        EXPECT_EQ("RS232", sent["params"]["pos"]["ConnectType"].asString());
        EXPECT_EQ("[2]", DuzADE::Json::WriteText(sent["params"]["EventLink"]["RecordChannels"]));
        EXPECT_FALSE(sent.isMember("object"));
        EXPECT_EQ(1, call.get().first);
        EXPECT_EQ(6u, added.nPosID);
    }

    tagNET_IN_POSEXCHANGE_STARTFIND start{};
    start.dwSize = sizeof start;
    tagNET_OUT_POSEXCHANGE_STARTFIND started{12, 0, 0};
    auto find = invokeAsync<NET_STARTFIND>(d.device, 1, &start, &started, 5000);
    d.answer("POS.startFind", R"({ "result" : true, "params" : { "token" : 3, "totalCount" : 2 } })");
    EXPECT_EQ(1, find.get().first);
    EXPECT_EQ(3u, started.nToken);
    tagNET_IN_POSEXCHANGE_DOFIND step{16, 3, 0, 2};
    auto found = std::make_unique<tagNET_OUT_POSEXCHANGE_DOFIND>();
    memset(found.get(), 0, sizeof *found);
    found->dwSize = sizeof *found;
    auto next = invokeAsync<NET_DOFIND>(d.device, 1, &step, found.get(), 5000);
    EXPECT_EQ(3u, d.answer("POS.doFind", R"({ "result" : true, "params" : { "found" : 1,
        "info" : [ { "PosID" : 4, "Time" : "2018-02-03 04:05:06", "detail" : "AAEC" } ] } })")["params"]["token"]
                      .asUInt());
    EXPECT_EQ(1, next.get().first);
    EXPECT_EQ(3, found->stuInfo[0].nDetailLen);
    tagNET_IN_POSEXCHANGE_STOPFIND stop{8, 3};
    tagNET_OUT_POSEXCHANGE_STOPFIND stopped{4};
    auto end = invokeAsync<NET_STOPFIND>(d.device, 1, &stop, &stopped, 5000);
    d.answer("POS.stopFind", R"({ "result" : true })");
    EXPECT_EQ(1, end.get().first);

    tagNET_IN_PATROL_STATUS_INFO patrol{8, 1};
    tagNET_OUT_PATROL_STATUS_INFO patrolOut{4};
    auto notify = invokeAsync<tagNET_EM_NOTIFY_TYPE>(d.device, 1, &patrol, &patrolOut, 5000);
    EXPECT_EQ("Start", d.answer("eventManager.notify", R"({ "result" : true })")["params"]["data"]["Status"].asString());
    EXPECT_EQ(1, notify.get().first);

    // The defence-mode rows are plain: no instance before them.
    tagNET_IN_GET_SUBSYSTEMMODE subIn{};
    subIn.dwSize = sizeof subIn;
    auto subOut = std::make_unique<tagNET_OUT_GET_SUBSYSTEMMODE>();
    memset(subOut.get(), 0, sizeof *subOut);
    subOut->dwSize = sizeof *subOut;
    auto sub = invokeAsync<tagARMCTRLTYPE_GET>(d.device, 1, &subIn, subOut.get(), 5000);
    EXPECT_FALSE(d.answer("alarm.getSubSystem", R"({ "result" : true })").isMember("object"));
    EXPECT_EQ(1, sub.get().first);
}

namespace {

struct FamilyIn {
    uint32_t dwSize;
    int nValue;
};
struct FamilyOut {
    uint32_t dwSize;
};
bool serialize(const FamilyIn& in, DuzADE::Json::Value& params)
{
    params["value"] = in.nValue;
    return true;
}
bool deserialize(const DuzADE::Json::Value&, FamilyOut&)
{
    return true;
}

} // namespace

TEST(DevSdkReqresInvoke, FamilyRowsAnswerNotSupportedUntilRegistered)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    FamilyIn in{8, 41};
    FamilyOut out{4};
    for (int code : {0, 6})
        EXPECT_EQ(Outcome(0, 0x80000017u), invoke<tagEM_TESTOSD_OPERATE_TYPE>(d.device, code, &in, &out, 5000));

    RegisterReqResHandler<tagEM_TESTOSD_OPERATE_TYPE, 6>(&Request_response<FamilyIn, FamilyOut>::imp);
    auto call = invokeAsync<tagEM_TESTOSD_OPERATE_TYPE>(d.device, 6, &in, &out, 5000);
    // Nothing went out before: this is the first request the device sees.
    EXPECT_EQ(41, d.answer("DrivingTestOSD.deletePicture", R"({ "result" : true })")["params"]["value"].asInt());
    EXPECT_EQ(1, call.get().first);
    RegisterReqResHandler<tagEM_TESTOSD_OPERATE_TYPE, 6>(nullptr);
}

TEST(DevSdkReqresInvoke, ARefusedCodeGivesTheLoginBack)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    tagNET_IN_TEST_MAIL in{4};
    tagNET_OUT_TEST_MAIL out{4};
    EXPECT_EQ(Outcome(0, 0x80000007u), invoke<_CtrlType>(d.device, 0x10016, &in, &out, 0));
    // Logout waits for every reference but the list's own: none is left behind.
    auto logout = std::async(std::launch::async, [&] { return g_Manager.Logout_Dev(d.device); });
    ASSERT_EQ(std::future_status::ready, logout.wait_for(std::chrono::seconds(20)));
    EXPECT_LE(0, logout.get());
}

// The master-slave group rows are plain: each goes out at once on the
// group object, carries the caller's token and reads its reply back.
TEST(DevSdkReqresInvoke, MasterSlaveGroupRows)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    tagNET_IN_MSGROUP_OPEN_INFO open{sizeof open, 1, 3};
    tagNET_OUT_MSGROUP_OPEN_INFO opened{sizeof opened, 0};
    auto call = invokeAsync<tagEM_MSGROUP_OPERATE_TYPE>(d.device, 0, &open, &opened, 5000);
    DuzADE::Json::Value sent = d.answer("masterSlaveGroup.open", R"({ "result" : true, "params" : { "token" : 9 } })");
    EXPECT_EQ("{\"group\":1,\"slave\":3}", DuzADE::Json::WriteText(sent["params"]));
    EXPECT_FALSE(sent.isMember("object"));
    EXPECT_EQ(1, call.get().first);
    EXPECT_EQ(9u, opened.nToken);

    tagNET_IN_MSGROUP_LOCATE_INFO locate{sizeof locate, 9, {100, -20}, {1, 2, 3}};
    tagNET_OUT_MSGROUP_LOCATE_INTO located{sizeof located, {}};
    tagNET_IN_MSGROUP_TRACK_INFO track{sizeof track, 9, "Human", 77};
    tagNET_OUT_MSGROUP_TRACK_INFO tracked{sizeof tracked};
    tagNET_IN_MSGROUP_CLOSE_INFO close{sizeof close, 9};
    tagNET_OUT_MSGROUP_CLOSE_INFO closed{sizeof closed};
    tagNET_IN_MSGROUP_RECTLOCATE_INFO rect{sizeof rect, 9, {1, 2, 3, 4}, 1};
    tagNET_OUT_MSGROUP_RECTLOCATE_INFO rectLocated{sizeof rectLocated, {}};
    const struct {
        int code;
        const void* in;
        void* out;
        const char* method;
        const char* reply;
    } rows[] = {
        {1, &locate, &located, "masterSlaveGroup.locate", R"({ "result" : true, "params" : { "ptz" : [10, 20, 30] } })"},
        {2, &track, &tracked, "masterSlaveGroup.track", R"({ "result" : true })"},
        {3, &close, &closed, "masterSlaveGroup.close", R"({ "result" : true })"},
        {4, &rect, &rectLocated, "masterSlaveGroup.rectLocate",
         R"({ "result" : true, "params" : { "ptz" : [7, 8, 9] } })"},
    };
    for (const auto& row : rows) {
        auto step = invokeAsync<tagEM_MSGROUP_OPERATE_TYPE>(d.device, row.code, row.in, row.out, 5000);
        sent = d.answer(row.method, row.reply);
        EXPECT_EQ(9u, sent["params"]["token"].asUInt()) << row.method;
        EXPECT_FALSE(sent.isMember("object")) << row.method;
        EXPECT_EQ(1, step.get().first) << row.method;
    }
    EXPECT_EQ(30, located.anPtz[2]);
    EXPECT_EQ(7, rectLocated.anPtz[0]);

    // A locate answer without its position is a failed reply, not a success.
    auto bare = invokeAsync<tagEM_MSGROUP_OPERATE_TYPE>(d.device, 1, &locate, &located, 5000);
    d.answer("masterSlaveGroup.locate", R"({ "result" : true })");
    EXPECT_EQ(Outcome(0, 0x80000015u), bare.get());
    EXPECT_EQ(Outcome(0, 0x80000007u), invoke<tagEM_MSGROUP_OPERATE_TYPE>(d.device, 5, &close, &closed, 0));
}
