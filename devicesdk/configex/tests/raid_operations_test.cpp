// RAID operations over the stand-in device (replies written by python3's
// json): the arrays sent, the per-array results of a partly accepted change,
// the RaidManager object made and destroyed, and the refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "configex/DevConfigEx.h"
#include "rpc/RaidRequests.h"

using devsdktest::pythonJson;

namespace {

struct Raid : ::testing::Test {
    long login() const { return reinterpret_cast<long>(logged.device); }
    std::string sentText(const std::string& method)
    {
        const auto sent = device.sentOf(method);
        return sent.empty() ? std::string() : DuzADE::Json::WriteFastText(sent.back().first);
    }
    mgrtest::LoggedIn logged;
    devsdktest::ScriptedDevice device{logged.fake};
    CDevConfigEx config{&logged.manager};
};

std::unique_ptr<tagNET_IN_RAID_ADD> threeArrays()
{
    auto in = std::make_unique<tagNET_IN_RAID_ADD>();
    memset(static_cast<void*>(in.get()), 0, sizeof *in);
    in->dwSize = sizeof *in;
    in->nRaidNum = 3;
    for (int i = 0; i < 3; ++i) {
        tagNET_RAID_INFO& raid = in->stuRaids[i];
        raid.dwSize = sizeof raid;
        snprintf(raid.szName, sizeof raid.szName, "md%d", i);
        snprintf(raid.szLevel, sizeof raid.szLevel, "RAID5");
        raid.nMemberNum = i == 0 ? 2 : 0;
        snprintf(raid.szMembers[0], sizeof raid.szMembers[0], "/dev/sda");
        snprintf(raid.szMembers[1], sizeof raid.szMembers[1], "/dev/sdb");
    }
    return in;
}

} // namespace

TEST_F(Raid, AddOfThreeArraysWithOneAccepted)
{
    ASSERT_NE(nullptr, logged.device);
    device.offer({"RaidManager.add", "RaidManager.factory.instance", "RaidManager.destroy"});
    device.answerJson("RaidManager.factory.instance", pythonJson("{'result': 12}"));
    device.answerJson("RaidManager.add", pythonJson("{'result': True, 'params': {'info': {'success': [1], "
                                                    "'names': ['md1'], 'fail': [0, 2], 'code': [285409281, 5]}}}"));
    device.start();
    auto in = threeArrays();
    tagNET_OUT_RAID_ADD out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0, config.RaidOperate(login(), 0, in.get(), &out, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RaidManager.add"), R"({"method":"RaidManager.add","object":12,"params":{"list":[
        {"Name":"md0","Level":"RAID5","Members":["/dev/sda","/dev/sdb"]},
        {"Name":"md1","Level":"RAID5","Members":[]},
        {"Name":"md2","Level":"RAID5","Members":[]}]}})"))
        << sentText("RaidManager.add");
    ASSERT_EQ(3, out.nResultNum);
    EXPECT_EQ(0, out.stuResults[0].bSuccess);
    EXPECT_EQ(0x80000007u, out.stuResults[0].dwErrorCode);
    EXPECT_EQ(1, out.stuResults[1].bSuccess);
    EXPECT_STREQ("md1", out.stuResults[1].szName);
    EXPECT_EQ(0, out.stuResults[2].bSuccess);
    EXPECT_EQ(0xFFFFFFFFu, out.stuResults[2].dwErrorCode);
    EXPECT_TRUE(devsdktest::waitFor([&] { return !device.sentOf("RaidManager.destroy").empty(); }));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RaidManager.destroy"),
                                        R"({"method":"RaidManager.destroy","object":12,"params":null})"));
}

TEST_F(Raid, RemoveSendsTheNamesAndRefusalsSendNothing)
{
    ASSERT_NE(nullptr, logged.device);
    device.offer({"RaidManager.remove", "RaidManager.factory.instance", "RaidManager.destroy"});
    device.answerJson("RaidManager.factory.instance", pythonJson("{'result': 3}"));
    device.answerJson("RaidManager.remove", pythonJson("{'result': True, 'params': {'info': {'success': [0, 1, 7]}}}"));
    device.start();
    tagNET_IN_RAID_REMOVE in{};
    in.dwSize = sizeof in;
    in.nRaidNum = 2;
    strcpy(in.szRaidNames[0], "md0");
    strcpy(in.szRaidNames[1], "md1");
    tagNET_OUT_RAID_REMOVE out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0, config.RaidOperate(login(), 1, &in, &out, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RaidManager.remove"),
                                        R"({"method":"RaidManager.remove","object":3,"params":{"names":["md0","md1"]}})"));
    EXPECT_EQ(3, out.nResultNum);
    EXPECT_EQ(1, out.stuResults[0].bSuccess);
    EXPECT_EQ(1, out.stuResults[1].bSuccess);
    EXPECT_EQ(0, out.stuResults[2].bSuccess); // index 7 lies past the three listed

    ASSERT_TRUE(devsdktest::waitFor([&] { return !device.sentOf("RaidManager.destroy").empty(); }));
    const size_t sent = device.jsonRequests().size();
    for (int count : {0, 17}) {
        in.nRaidNum = count;
        EXPECT_EQ(static_cast<int>(0x80000007), config.RaidOperate(login(), 1, &in, &out, 5000)) << count;
    }
    in.nRaidNum = 1;
    in.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), config.RaidOperate(login(), 1, &in, &out, 5000));
    EXPECT_EQ(static_cast<int>(0x80000007), config.RaidOperate(login(), 5, &in, &out, 5000));
    EXPECT_EQ(static_cast<int>(0x80000007), config.RaidOperate(login(), 0, nullptr, &out, 5000));
    EXPECT_EQ(static_cast<int>(0x80000004), config.RaidOperate(0, 1, &in, &out, 5000));
    tagNET_IN_RAID_GET_SUBDEVICE sub{sizeof sub, ""};
    EXPECT_EQ(static_cast<int>(0x80000007), config.RaidOperate(login(), 2, &sub, &out, 5000));
    EXPECT_EQ(sent, device.jsonRequests().size());
}
