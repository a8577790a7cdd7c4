// Device control through the exported interface: the module in the
// manager's slot answers the control exports, and the upgrade state reaches
// it through the device-state query.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "storage/BurnerDeviceRequests.h"
#include "storage/DeliverySerializers.h"
#include "rpc/AlarmRecords.h"
#include "devicesdk/ClientSdk.h"

TEST(FamilyControl, ExportsReachTheControlModule)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    unsigned char answer = 1;
    script.answerBinary(0x60, [&](const std::string& packet) {
        return std::vector<std::string>{
            devsdktest::makePacket(0x60, "", {{8, static_cast<unsigned char>(packet[8])}, {12, answer}})};
    });
    script.start();
    EXPECT_FALSE(CLIENT_RebootDev(login));
    EXPECT_EQ(0x80000019u, CLIENT_GetLastError());
    answer = 0;
    EXPECT_TRUE(CLIENT_ControlDevice(login, 0, nullptr, 3000));
    EXPECT_FALSE(CLIENT_ControlDevice(login, 48, nullptr, 3000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_SendUpgrade(1234));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    // The upgrade state: a short buffer is refused by the control module.
    char state[8] = {};
    int returned = 0;
    EXPECT_FALSE(CLIENT_QueryDevState(login, 89, state, sizeof state, &returned, 1000));
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyControl, BurnerDoorsThroughTheStorageFamily)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"DevBurner.close", "BurnerManager.safeEject"});
    script.answerJson("DevBurner.factory.instance", R"({"result":51})");
    script.answerJson("DevBurner.close", R"({"result":true})");
    script.answerJson("DevBurner.destroy", R"({"result":true})");
    script.answerJson("BurnerManager.factory.instance", R"({"result":52})");
    script.answerJson("BurnerManager.safeEject", R"({"result":true})");
    script.answerJson("BurnerManager.destroy", R"({"result":true})");
    script.start();
    tagNET_CTRL_BURNERDOOR close{sizeof close, "/dev/sr0", 0, 0};
    EXPECT_TRUE(CLIENT_ControlDevice(login, 234, &close, 3000));
    EXPECT_EQ(1, close.bResult);
    tagNET_CTRL_BURNERDOOR safe{sizeof safe, nullptr, 0, 1};
    EXPECT_TRUE(CLIENT_ControlDevice(login, 235, &safe, 3000));
    EXPECT_EQ(1, safe.bResult);
    // Ejecting without the safe road needs a name, and "DevBurner.eject" is not listed.
    tagNET_CTRL_BURNERDOOR unnamed{sizeof unnamed, nullptr, 0, 0};
    EXPECT_FALSE(CLIENT_ControlDevice(login, 235, &unnamed, 3000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    tagNET_CTRL_BURNERDOOR eject{sizeof eject, "/dev/sr0", 0, 0};
    EXPECT_FALSE(CLIENT_ControlDevice(login, 235, &eject, 3000));
    EXPECT_EQ(0x8000004fu, CLIENT_GetLastError());
    EXPECT_EQ(0, eject.bResult);
    ASSERT_TRUE(devsdktest::waitFor([&] {
        return script.sentOf("DevBurner.destroy").size() == 1 && script.sentOf("BurnerManager.destroy").size() == 1;
    }));
    EXPECT_EQ("/dev/sr0", script.sentOf("DevBurner.factory.instance")[0].first["params"]["name"].asString());
    EXPECT_EQ(51u, script.sentOf("DevBurner.close")[0].first["object"].asUInt());
    EXPECT_EQ(51u, script.sentOf("DevBurner.destroy")[0].first["object"].asUInt());
    EXPECT_EQ(52u, script.sentOf("BurnerManager.safeEject")[0].first["object"].asUInt());
    EXPECT_EQ(52u, script.sentOf("BurnerManager.destroy")[0].first["object"].asUInt());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyControl, FilesDeliveredToAVideoOutput)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("VideoOutput.deliveryFile", R"({"result":true})");
    script.start();
    auto delivery = std::make_unique<tagNET_CTRL_DELIVERY_FILE>();
    memset(delivery.get(), 0, sizeof *delivery);
    delivery->dwSize = sizeof *delivery;
    delivery->nPort = 2;
    delivery->emPlayMode = 1;
    delivery->nFileCount = 1;
    delivery->stuFileInfo[0].emFileType = 2;
    strcpy(delivery->stuFileInfo[0].szFileURL, "http://10.0.0.5/a.jpg");
    EXPECT_TRUE(CLIENT_ControlDevice(login, 433, delivery.get(), 3000));
    const auto sent = script.sentOf("VideoOutput.deliveryFile");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(2, sent[0].first["params"]["Port"].asInt());
    EXPECT_EQ("http://10.0.0.5/a.jpg", sent[0].first["params"]["FileList"][0u]["URL"].asString());
    EXPECT_FALSE(CLIENT_ControlDevice(login, 433, nullptr, 3000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyControl, ArmingThroughTheAlarmModuleWhenTheDeviceListsIt)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"alarm.setArmMode", "alarm.factory.instance", "alarm.destroy"});
    script.answerJson("alarm.factory.instance", R"({"result":71})");
    script.answerJson("alarm.setArmMode", R"({"result":true})");
    script.answerJson("alarm.destroy", R"({"result":true})");
    script.start();
    __CTRL_ARM_DISARM_PARAM arm{};
    arm.bState = 1;
    arm.szDevPwd = "secret";
    EXPECT_TRUE(CLIENT_ControlDevice(login, 228, &arm, 3000)) << apitest::hex(CLIENT_GetLastError());
    const auto sent = script.sentOf("alarm.setArmMode");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(71u, sent[0].first["object"].asUInt());
    // The extended record needs all three sizes; nothing goes out without them.
    tagCTRL_ARM_DISARM_PARAM_EX ex{};
    ex.dwSize = sizeof ex;
    ex.stuIn.dwSize = sizeof ex.stuIn;
    EXPECT_FALSE(CLIENT_ControlDevice(login, 265, &ex, 3000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_EQ(1u, script.sentOf("alarm.setArmMode").size());
    ex.stuOut.dwSize = sizeof ex.stuOut;
    ex.stuIn.emState = 2;
    EXPECT_TRUE(CLIENT_ControlDevice(login, 265, &ex, 3000)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(2u, script.sentOf("alarm.setArmMode").size());
    // Inner sizes past the record's own size are not its: a record declared
    // too short for its output part is refused, whatever lies beyond it.
    for (const uint32_t shortSize : {uint32_t{4}, uint32_t(offsetof(tagCTRL_ARM_DISARM_PARAM_EX, stuOut))}) {
        ex.dwSize = shortSize;
        EXPECT_FALSE(CLIENT_ControlDevice(login, QX_CTRL_ARM_DISARM_EX, &ex, 3000)) << shortSize;
        EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << shortSize;
    }
    EXPECT_EQ(2u, script.sentOf("alarm.setArmMode").size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyControl, StorageCommandsReadTheNameOnlyWithinTheRecordsSize)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"devStorage.eject", "devStorage.load", "devStorage.factory.instance", "devStorage.destroy"});
    script.answerJson("devStorage.factory.instance", R"({"result":5})");
    script.answerJson("devStorage.eject", R"({"result":true})");
    script.answerJson("devStorage.load", R"({"result":true})");
    script.answerJson("devStorage.destroy", R"({"result":true})");
    script.start();
    QXCTRL_STORAGE_DEVICE storage{};
    storage.pszStorageName = "/dev/sda";
    for (const int type : {QX_CTRL_STORAGE_EJECT, QX_CTRL_STORAGE_LOAD}) {
        storage.dwSize = sizeof storage.dwSize;
        EXPECT_FALSE(CLIENT_ControlDevice(login, type, &storage, 3000)) << type;
        EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << type;
        storage.dwSize = offsetof(QXCTRL_STORAGE_DEVICE, pszPartitionName);
        EXPECT_TRUE(CLIENT_ControlDevice(login, type, &storage, 3000)) << type << apitest::hex(CLIENT_GetLastError());
    }
    EXPECT_EQ(1u, script.sentOf("devStorage.eject").size());
    EXPECT_EQ(1u, script.sentOf("devStorage.load").size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

// A one-byte parameter ends where a page that may not be read starts: a
// read of four bytes at it faults. Only the sanitizer build shows the fault:
// the optimised build's compiler moves such a load past the type's branch,
// where it is never made.
TEST(FamilyControl, OneByteParametersAreReadAsOneByteUnderTheSanitizers)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.start();
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* span = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(MAP_FAILED, span);
    ASSERT_EQ(0, mprotect(static_cast<char*>(span) + page, page, PROT_NONE));
    char* lastByte = static_cast<char*>(span) + page - 1;
    for (const int type : {QX_CTRL_CLEAR_LOG, QX_CTRL_CODE14, QX_CTRL_TEXT_COMMAND}) {
        *lastByte = type == QX_CTRL_TEXT_COMMAND ? '\0' : 1;
        CLIENT_ControlDevice(login, type, lastByte, 300);
    }
    munmap(span, 2 * page);
    EXPECT_TRUE(CLIENT_Logout(login));
}

// A record a caller placed at an address its type may not have (aligned to 4
// where the record's pointers want 8) is read by its bytes, and what the
// device says kept it from arming reaches the record where it lies. Only
// the sanitizer build tells a read through a misaligned reference; this
// build checks the answer.
TEST(FamilyControl, ArmingRecordAtAnAddressItsTypeMayNotHaveIsReadAndFilled)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"alarm.setArmMode", "alarm.factory.instance", "alarm.destroy"});
    script.answerJson("alarm.factory.instance", R"({"result":71})");
    script.answerJson("alarm.setArmMode", R"({"result":true,"params":{"detail":{"AlarmSource":[3,5],"AlarmLink":[]}}})");
    script.answerJson("alarm.destroy", R"({"result":true})");
    script.start();
    tagCTRL_ARM_DISARM_PARAM_EX ex{};
    ex.dwSize = sizeof ex;
    ex.stuIn.dwSize = sizeof ex.stuIn;
    ex.stuIn.emState = 1;
    ex.stuIn.szDevPwd = "secret";
    ex.stuOut.dwSize = sizeof ex.stuOut;
    alignas(8) unsigned char storage[sizeof ex + 4];
    unsigned char* misaligned = storage + 4;
    memcpy(misaligned, &ex, sizeof ex);
    EXPECT_FALSE(CLIENT_ControlDevice(login, QX_CTRL_ARM_DISARM_EX, misaligned, 3000));
    const auto sent = script.sentOf("alarm.setArmMode");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("Arming", sent[0].first["params"]["mode"].asString());
    memcpy(&ex, misaligned, sizeof ex);
    EXPECT_EQ(sizeof ex, ex.dwSize);
    ASSERT_EQ(2, ex.stuOut.nSourceCount);
    EXPECT_EQ(3, ex.stuOut.anSource[0]);
    EXPECT_EQ(5, ex.stuOut.anSource[1]);
    EXPECT_TRUE(CLIENT_Logout(login));
}
