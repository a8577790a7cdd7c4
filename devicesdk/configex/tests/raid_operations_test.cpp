// RAID operations over the stand-in device (replies written by python3's
// json): the arrays sent, the per-array results of a partly accepted change,
// the SMART values of a disk, the RaidManager object made and destroyed, and
// the refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "configex/DevConfigEx.h"
#include "rpc/RaidRequests.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::pythonJson;

namespace {

using sdktest::kBadParam;
// The device's code of an invalid parameter.
const char kInvalidParameter[] = "285409281";

struct Raid : ::testing::Test {
    long login() const { return reinterpret_cast<long>(logged.device); }
    std::string sentText(const std::string& method)
    {
        const auto sent = device.sentOf(method);
        return sent.empty() ? std::string() : DuzADE::Json::WriteFastText(sent.back().first);
    }
    void answer(const char* method, const std::string& reply)
    {
        device.offer({method, "RaidManager.factory.instance", "RaidManager.destroy"});
        device.answerJson("RaidManager.factory.instance", pythonJson("{'result': 12}"));
        device.answerJson(method, pythonJson(reply));
        device.start();
    }
    mgrtest::LoggedIn logged;
    devsdktest::ScriptedDevice device{logged.fake};
    CDevConfigEx config{&logged.manager};
};

std::unique_ptr<tagNET_IN_RAID_ADD> arrays(int count)
{
    auto in = std::make_unique<tagNET_IN_RAID_ADD>();
    memset(static_cast<void*>(in.get()), 0, sizeof *in);
    in->dwSize = sizeof *in;
    in->nRaidNum = count;
    for (int i = 0; i < 16; ++i) {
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

tagNET_OUT_RAID_ADD addOutput()
{
    tagNET_OUT_RAID_ADD out{};
    out.dwSize = sizeof out;
    for (auto& result : out.stuResults) result.dwSize = sizeof result;
    return out;
}

} // namespace

TEST_F(Raid, AddOfTwoArraysWithOneAccepted)
{
    ASSERT_NE(nullptr, logged.device);
    answer("RaidManager.add", std::string("{'result': True, 'params': {'info': {'success': [1], 'names': ['md1'], "
                                          "'fail': [0], 'code': [") + kInvalidParameter + "]}}}");
    auto in = arrays(2);
    tagNET_OUT_RAID_ADD out = addOutput();
    EXPECT_EQ(0, config.RaidOperate(login(), 0, in.get(), &out, 5000));
    // No members are sent as null; the arrays keep their names and levels.
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RaidManager.add"), R"({"method":"RaidManager.add","object":12,"params":{"list":[
        {"Name":"md0","Level":"RAID5","Members":["/dev/sda","/dev/sdb"]},
        {"Name":"md1","Level":"RAID5","Members":null}]}})"))
        << sentText("RaidManager.add");
    ASSERT_EQ(2, out.nResultNum);
    EXPECT_EQ(0, out.stuResults[0].bResult);
    EXPECT_EQ(0x80000007u, out.stuResults[0].dwErrorCode);
    EXPECT_EQ(1, out.stuResults[1].bResult);
    EXPECT_STREQ("md1", out.stuResults[1].szName);
    EXPECT_TRUE(devsdktest::waitFor([&] { return !device.sentOf("RaidManager.destroy").empty(); }));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RaidManager.destroy"),
                                        R"({"method":"RaidManager.destroy","object":12,"params":null})"));
}

// The per-array results of answers that do not pair up or name positions
// beyond their own count.
TEST(RaidResults, AddAnswerTable)
{
    const struct {
        const char* info;
        int count;
        std::vector<std::pair<int, unsigned int>> results; // bResult, dwErrorCode per slot
    } cases[] = {
        {"{'success': [0, 1], 'names': ['md0']}", 0, {}},
        {"{'success': [0], 'names': ['md0'], 'fail': [1], 'code': []}", 0, {}},
        {"{'success': [5, 0], 'names': ['x', 'md0']}", 2, {{1, 0}, {0, 0}}},
        {"{'fail': [1, 0], 'code': [1, 16789511]}", 2, {{0, 0x80000096u}, {0, 0xFFFFFFFFu}}},
        {"{'success': ['1'], 'names': ['md1']}", 1, {{0, 0}}},
    };
    for (const auto& c : cases) {
        auto in = arrays(2);
        tagNET_OUT_RAID_ADD out = addOutput();
        CReqRaidManagerAdd request("RaidManager.add", *in, out);
        const std::string reply = pythonJson(std::string("{'result': True, 'params': {'info': ") + c.info + "}}");
        EXPECT_EQ(0, request.Deserialize(reply.c_str(), static_cast<int>(reply.size()))) << c.info;
        EXPECT_EQ(c.count, out.nResultNum) << c.info;
        for (size_t i = 0; i < c.results.size(); ++i) {
            EXPECT_EQ(c.results[i].first, out.stuResults[i].bResult) << c.info << " slot " << i;
            EXPECT_EQ(c.results[i].second, out.stuResults[i].dwErrorCode) << c.info << " slot " << i;
        }
    }
    // A false result still lists its results for the caller.
    auto in = arrays(1);
    tagNET_OUT_RAID_ADD out = addOutput();
    CReqRaidManagerAdd request("RaidManager.add", *in, out);
    const std::string reply = pythonJson("{'result': False, 'params': {'info': {'fail': [0], 'code': [5]}}}");
    EXPECT_EQ(static_cast<int>(0x80000015), request.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
    EXPECT_EQ(1, out.nResultNum);
}

TEST_F(Raid, RemoveSendsTheNamesAndRefusalsSendNothing)
{
    ASSERT_NE(nullptr, logged.device);
    answer("RaidManager.remove", "{'result': True, 'params': {'info': {'success': [0, 1, 7]}}}");
    tagNET_IN_RAID_REMOVE in{};
    in.dwSize = sizeof in;
    in.nRaidNum = 2;
    strcpy(in.szNames[0], "md0");
    strcpy(in.szNames[1], "md1");
    tagNET_OUT_RAID_REMOVE out{};
    out.dwSize = sizeof out;
    for (auto& result : out.stuResults) result.dwSize = sizeof result;
    EXPECT_EQ(0, config.RaidOperate(login(), 1, &in, &out, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RaidManager.remove"),
                                        R"({"method":"RaidManager.remove","object":12,"params":{"names":["md0","md1"]}})"));
    EXPECT_EQ(3, out.nResultNum);
    EXPECT_EQ(1, out.stuResults[0].bResult);
    EXPECT_EQ(1, out.stuResults[1].bResult);
    EXPECT_EQ(0, out.stuResults[2].bResult); // position 7 lies past the three listed

    ASSERT_TRUE(devsdktest::waitFor([&] { return !device.sentOf("RaidManager.destroy").empty(); }));
    const size_t sent = device.jsonRequests().size();
    auto add = arrays(0);
    tagNET_OUT_RAID_ADD added = addOutput();
    for (int count : {0, 17, -1}) {
        in.nRaidNum = count;
        add->nRaidNum = count;
        EXPECT_EQ(kBadParam, config.RaidOperate(login(), 1, &in, &out, 5000)) << count;
        EXPECT_EQ(kBadParam, config.RaidOperate(login(), 0, add.get(), &added, 5000)) << count;
    }
    in.nRaidNum = 1;
    in.dwSize = 0;
    EXPECT_EQ(kBadParam, config.RaidOperate(login(), 1, &in, &out, 5000));
    EXPECT_EQ(kBadParam, config.RaidOperate(login(), 5, &in, &out, 5000));
    EXPECT_EQ(kBadParam, config.RaidOperate(login(), 0, nullptr, &out, 5000));
    EXPECT_EQ(static_cast<int>(0x80000004), config.RaidOperate(0, 1, &in, &out, 5000));
    tagNET_IN_RAID_GET_SUBDEVICE sub{0, "md0"};
    EXPECT_EQ(kBadParam, config.RaidOperate(login(), 2, &sub, &out, 5000));
    EXPECT_EQ(sent, device.jsonRequests().size());
}

TEST_F(Raid, SmartValuesKeepThirty)
{
    ASSERT_NE(nullptr, logged.device);
    std::string values = "None";
    for (int i = 0; i < 30; ++i)
        values += ", {'ID': " + std::to_string(190 + i) + ", 'Name': '" + std::string(70, 'T') + "', 'Current': " +
                  std::to_string(70 - i) + ", 'Worst': 60, 'Threshold': 45, 'Predict': 1, 'Raw': '0123456789abcdefXYZ'}";
    answer("RaidManager.getSubSmartInfos", "{'result': True, 'params': {'values': [" + values + "]}}");
    tagNET_IN_RAID_GET_SUBSMART in{sizeof in, "/dev/sda"};
    auto out = std::make_unique<tagNET_OUT_RAID_GET_SUBSMART>();
    memset(static_cast<void*>(out.get()), 0x5A, sizeof *out);
    out->dwSize = sizeof *out;
    for (auto& info : out->stuSmartInfos) info.dwSize = sizeof info;
    EXPECT_EQ(0, config.RaidOperate(login(), 3, &in, out.get(), 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RaidManager.getSubSmartInfos"),
                                        R"({"method":"RaidManager.getSubSmartInfos","object":12,"params":{"sub":"/dev/sda"}})"));
    ASSERT_EQ(30, out->nSmartNum) << "31 values keep 30";
    EXPECT_EQ(0u, out->stuSmartInfos[0].dwID) << "the null value gives an empty record";
    EXPECT_STREQ("", out->stuSmartInfos[0].szName);
    const tagNET_RAID_SMART_INFO& first = out->stuSmartInfos[1];
    EXPECT_EQ(190u, first.dwID);
    EXPECT_EQ(70, first.nCurrent);
    EXPECT_EQ(60, first.nWorst);
    EXPECT_EQ(45, first.nThreshold);
    EXPECT_EQ(1, first.nPredict);
    EXPECT_EQ(63u, strlen(first.szName)) << "names keep 63 characters";
    EXPECT_STREQ("0123456789abcde", first.szRaw);
    EXPECT_EQ(218u, out->stuSmartInfos[29].dwID);
}

// An older caller's results, smaller than ours, come back at its own stride.
TEST(RaidResults, CopiesStepByEachSidesElementSize)
{
    tagNET_OUT_RAID_ADD ours = addOutput();
    ours.nResultNum = 2;
    ours.stuResults[1].bResult = 1;
    strcpy(ours.stuResults[1].szName, "md1");
    // A caller whose results end after the error code: 12 bytes each.
    std::vector<unsigned char> caller(8 + 16 * 12, 0);
    const uint32_t size = static_cast<uint32_t>(caller.size()), step = 12;
    memcpy(caller.data(), &size, 4);
    memcpy(caller.data() + 8, &step, 4);
    auto* theirs = reinterpret_cast<tagNET_OUT_RAID_ADD*>(caller.data());
    ASSERT_TRUE(InterfaceParamConvert(&ours, theirs));
    int count = 0, second = 0;
    uint32_t secondStep = 0;
    memcpy(&count, caller.data() + 4, 4);
    memcpy(&secondStep, caller.data() + 8 + 12, 4);
    memcpy(&second, caller.data() + 8 + 12 + 4, 4);
    EXPECT_EQ(2, count);
    EXPECT_EQ(12u, secondStep) << "each element keeps the caller's size";
    EXPECT_EQ(1, second);
}

TEST_F(Raid, MemberDisksAsStorageDeviceRecords)
{
    ASSERT_NE(nullptr, logged.device);
    answer("RaidManager.getSubDeviceInfos",
           "{'result': True, 'params': {'device': [{'Name': '/dev/sda', 'State': 'RaidSub', 'Capacity': 4000787030016, "
           "'Partitions': [{'Name': 'p1', 'Remain': 7}, {'Name': 'p2', 'Remain': 5}]}, {'Name': '/dev/sdb', "
           "'State': 'Spare', 'Tank': {'Slot': 3}}]}}");
    tagNET_IN_RAID_GET_SUBDEVICE in{sizeof in, "md0"};
    auto out = std::make_unique<tagNET_OUT_RAID_GET_SUBDEVICE>();
    out->dwSize = sizeof *out;
    for (auto& device : out->stuSubDevices) SizeStorageDevice(device);
    EXPECT_EQ(0, config.RaidOperate(login(), 2, &in, out.get(), 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("RaidManager.getSubDeviceInfos"),
                                        R"({"method":"RaidManager.getSubDeviceInfos","object":12,"params":{"raid":"md0"}})"));
    ASSERT_EQ(2, out->nSubDeviceNum);
    const tagQX_STORAGE_DEVICE& first = out->stuSubDevices[0];
    EXPECT_STREQ("/dev/sda", first.szName);
    EXPECT_EQ(13, first.byState);
    EXPECT_EQ(4000787030016LL, first.nTotalSpace);
    EXPECT_EQ(12, first.nFreeSpace);
    EXPECT_EQ(2, first.nPartitionNum);
    EXPECT_STREQ("p2", first.stuPartitions[1].szName);
    EXPECT_EQ(4, out->stuSubDevices[1].byState);
    EXPECT_EQ(1, out->stuSubDevices[1].bTank);
    EXPECT_EQ(3, out->stuSubDevices[1].stuTank.nSlot);
    ASSERT_TRUE(devsdktest::waitFor([&] { return !device.sentOf("RaidManager.destroy").empty(); }));
}
