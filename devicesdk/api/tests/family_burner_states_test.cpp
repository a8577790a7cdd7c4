// The burner states of the device-state query and the RAID operation
// through the C interface on the scripted device: the burner list, a
// burner's tray and its data check (a failed check still tells its state),
// and an array added with its per-array results.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "devicesdk/BurnSdk.h"
#include "rpc/RaidRequests.h"

namespace {

const int kStateWaitMs = 5000;

struct BurnerRaidDevice {
    BurnerRaidDevice() : script(fake)
    {
        login = sdk.Login(fake);
        script.offer({"BurnerManager.getDeviceList", "BurnerManager.factory.instance", "BurnerManager.destroy",
                      "DevBurner.factory.instance", "DevBurner.isEjected", "DevBurner.getDataCheck",
                      "DevBurner.destroy", "RaidManager.factory.instance", "RaidManager.add", "RaidManager.destroy"});
        script.answerJson("BurnerManager.factory.instance", R"({"result": 4})");
        script.answerJson("BurnerManager.getDeviceList",
                          R"({"result": true, "params": {"list": [{"name": "dvd-0", "type": "CDRW", "bus": "USB",
                             "Tray": "Ready", "Operate": "Write", "totalSpace": 4700, "remainSpace": 100}]}})");
        script.answerJson("DevBurner.factory.instance", R"({"result": 31})");
        script.answerJson("DevBurner.isEjected", R"({"result": true, "params": {"isEjected": true}})");
        script.answerJson("DevBurner.getDataCheck", R"({"result": false, "params": {"state": "Checking", "Percent": 40}})");
        script.answerJson("RaidManager.factory.instance", R"({"result": 9})");
        script.answerJson("RaidManager.add", R"({"result": true, "params": {"info": {"success": [1], "names": ["md1"],
                             "fail": [0], "code": [285409281]}}})");
        for (const char* method : {"BurnerManager.destroy", "DevBurner.destroy", "RaidManager.destroy"})
            script.answerJson(method, R"({"result": true})");
        script.start();
    }
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script;
    LLONG login = 0;
};

} // namespace

TEST(FamilyBurnerStates, BurnerListTrayAndDataCheck)
{
    BurnerRaidDevice f;
    ASSERT_NE(0, f.login);
    auto list = std::make_unique<QX_BURNING_DEVINFO>();
    int returned = 0;
    ASSERT_TRUE(CLIENT_QueryDevState(f.login, 11, reinterpret_cast<char*>(list.get()), sizeof *list, &returned, kStateWaitMs))
        << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(static_cast<int>(sizeof *list), returned);
    ASSERT_EQ(1, list->nDevNum);
    EXPECT_STREQ("dvd-0", list->stuDevices[0].szName);
    EXPECT_EQ(2, list->stuDevices[0].emType);
    EXPECT_EQ(0, list->stuDevices[0].emBus);
    EXPECT_EQ(1, list->stuDevices[0].emTray);
    EXPECT_EQ(1, list->stuDevices[0].emOperate);

    tagNET_DEVSTATE_BURNERDOOR door{sizeof door, "/dev/sr0", false};
    ASSERT_TRUE(CLIENT_QueryDevState(f.login, 75, reinterpret_cast<char*>(&door), sizeof door, &returned, kStateWaitMs))
        << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(door.bEjected);

    tagNET_DEVSTATE_DATA_CHECK check{};
    check.dwSize = sizeof check;
    check.szBurnerName = "/dev/sr0";
    EXPECT_FALSE(CLIENT_QueryDevState(f.login, 76, reinterpret_cast<char*>(&check), sizeof check, &returned, kStateWaitMs));
    EXPECT_EQ(0x80000015u, CLIENT_GetLastError());
    EXPECT_STREQ("Checking", check.szState);
    EXPECT_EQ(40, check.nPercent);
    const auto made = f.script.sentOf("DevBurner.factory.instance");
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(made.back().first),
                                        R"({"method":"DevBurner.factory.instance","params":{"name":"/dev/sr0"}})"));
}

TEST(FamilyBurnerStates, RaidAddThroughTheExport)
{
    BurnerRaidDevice f;
    ASSERT_NE(0, f.login);
    auto in = std::make_unique<tagNET_IN_RAID_ADD>();
    memset(static_cast<void*>(in.get()), 0, sizeof *in);
    in->dwSize = sizeof *in;
    in->nRaidNum = 2;
    for (int i = 0; i < 16; ++i) in->stuRaids[i].dwSize = sizeof in->stuRaids[i];
    strcpy(in->stuRaids[0].szName, "md0");
    strcpy(in->stuRaids[1].szName, "md1");
    tagNET_OUT_RAID_ADD out{};
    out.dwSize = sizeof out;
    for (auto& result : out.stuResults) result.dwSize = sizeof result;
    ASSERT_TRUE(CLIENT_OperateRaid(f.login, 0, in.get(), &out, kStateWaitMs)) << apitest::hex(CLIENT_GetLastError());
    ASSERT_EQ(2, out.nResultNum);
    EXPECT_EQ(0, out.stuResults[0].bResult);
    EXPECT_EQ(0x80000007u, out.stuResults[0].dwErrorCode);
    EXPECT_EQ(1, out.stuResults[1].bResult);
    EXPECT_STREQ("md1", out.stuResults[1].szName);
    in->nRaidNum = 17;
    EXPECT_FALSE(CLIENT_OperateRaid(f.login, 0, in.get(), &out, kStateWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
}
