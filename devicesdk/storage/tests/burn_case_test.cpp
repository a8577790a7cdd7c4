// Case subscriptions on the device's "BurnerSessionManager" object against
// the scripted stand-in device: every case of a push reaches the callback at
// once, and the object ends with the subscription.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "SizedCallerRecord.h"
#include "manager/Manager.h"
#include "storage/Burn.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kWait;

struct CasesSeen {
    std::mutex mutex;
    std::vector<unsigned int> lengths;
    std::vector<std::string> names;
    int police = 0;
};

void onCases(long, tagNET_BURN_CASE_INFO* cases, unsigned int length, void* reserved, long user)
{
    auto* seen = reinterpret_cast<CasesSeen*>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    seen->lengths.push_back(length);
    EXPECT_EQ(nullptr, reserved);
    for (unsigned int i = 0; i < length / cases[0].dwSize; ++i) seen->names.push_back(cases[i].szName);
    for (const auto& name : cases[0].szPolice) seen->police += name[0] != '\0';
}

std::vector<std::string> methodsOf(const devsdktest::ScriptedDevice& device)
{
    std::vector<std::string> methods;
    for (const std::string& method : device.methods())
        if (method.find("listMethod") == std::string::npos) methods.push_back(method);
    return methods;
}

} // namespace

TEST(BurnCase, ThreeCasesArriveAsOneArray)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    const long login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
    device.offer({"BurnerSessionManager.factory.instance", "BurnerSessionManager.attachCase",
                  "BurnerSessionManager.detachCase", "BurnerSessionManager.destroy"});
    device.answerJson("BurnerSessionManager.factory.instance", "{\"result\": 44}");
    for (const char* method : {"BurnerSessionManager.attachCase", "BurnerSessionManager.detachCase",
                               "BurnerSessionManager.destroy"})
        device.answerJson(method, "{\"result\": true}");
    device.start();
    CBurn burn(&g_Manager);

    CasesSeen seen;
    tagNET_IN_ATTACH_BURN_CASE in{sizeof in, nullptr, reinterpret_cast<long>(&seen)};
    EXPECT_EQ(0, burn.AttachCase(login, &in, nullptr, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    EXPECT_EQ(0, burn.AttachCase(0, &in, nullptr, kWait));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    in.cbBurnCase = &onCases;
    const long handle = burn.AttachCase(login, &in, nullptr, kWait);
    ASSERT_NE(0, handle);

    std::string police;
    for (int i = 0; i < 40; ++i) police += (i ? ",\"p" : "\"p") + std::to_string(i) + "\"";
    ASSERT_TRUE(device.push("BurnerSessionManager.attachCase",
                            "{\"method\": \"client.notifyBurnSessionCase\", \"params\": {\"recordList\": ["
                            "{\"Channel\": 1, \"TitleInfo\": {\"name\": \"" + std::string(200, 'n') +
                                "\", \"police\": [" + police + "], \"memo\": 5}}, null, {\"Channel\": 2}, "
                            "{\"Channel\": 3, \"TitleInfo\": {\"name\": \"third\"}}]}}"));
    // An empty list reaches nobody.
    ASSERT_TRUE(device.push("BurnerSessionManager.attachCase",
                            "{\"method\": \"client.notifyBurnSessionCase\", \"params\": {\"recordList\": []}}"));
    for (int i = 0; i < 2000; ++i) {
        {
            std::lock_guard<std::mutex> lock(seen.mutex);
            if (!seen.lengths.empty()) break;
        }
        usleep(10000);
    }
    usleep(200000);
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(std::vector<unsigned int>{3 * static_cast<unsigned int>(sizeof(tagNET_BURN_CASE_INFO))},
                  seen.lengths);
        EXPECT_EQ((std::vector<std::string>{std::string(127, 'n'), "", "third"}), seen.names);
        EXPECT_EQ(32, seen.police);
    }

    EXPECT_EQ(0, burn.DetachCase(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), burn.DetachCase(handle));
    for (int i = 0; i < 500 && methodsOf(device).back() != "BurnerSessionManager.destroy"; ++i) usleep(10000);
    EXPECT_EQ((std::vector<std::string>{"BurnerSessionManager.factory.instance", "BurnerSessionManager.attachCase",
                                        "BurnerSessionManager.detachCase", "BurnerSessionManager.destroy"}),
              methodsOf(device));
    g_Manager.Uninit();
}

namespace {

struct BurnersSeen {
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<int> trays;
};

void onBurners(long, const tagNET_BURN_DEV_STATE_INFO_LIST* list, unsigned int size, void*, long user)
{
    auto* seen = reinterpret_cast<BurnersSeen*>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    EXPECT_EQ(sizeof *list, size);
    for (int i = 0; i < list->nCount; ++i) {
        seen->names.push_back(list->pstuInfo[i].szName);
        seen->trays.push_back(list->pstuInfo[i].emTray);
    }
}

} // namespace

TEST(BurnCase, BurnerStatesOnTheBurnerManagerObject)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    const long login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
    device.answerJson("BurnerManager.factory.instance", "{\"result\": 51}");
    for (const char* method : {"BurnerManager.attachBurnDevState", "BurnerManager.detachBurnDevState",
                               "BurnerManager.destroy"})
        device.answerJson(method, "{\"result\": true}");
    device.start();
    CBurn burn(&g_Manager);

    BurnersSeen seen;
    tagNET_IN_ATTACH_BURN_DEV_STATE in{sizeof in, &onBurners, reinterpret_cast<long>(&seen)};
    // A size that does not hold the callback whole is refused before the
    // callback is read.
    using In = tagNET_IN_ATTACH_BURN_DEV_STATE;
    for (uint32_t size : {0u, 2u, 4u, static_cast<uint32_t>(offsetof(In, cbBurnDevState) + sizeof(void*) - 1)}) {
        devsdktest::SizedCallerRecord<In> sized(in, size);
        g_Manager.SetLastError(0);
        EXPECT_EQ(0, burn.AttachBurnDevState(login, sized.get(), nullptr, kWait)) << size;
        EXPECT_EQ(0x80000007u, g_Manager.GetLastError()) << size;
    }
    EXPECT_TRUE(device.sentOf("BurnerManager.attachBurnDevState").empty());
    const long handle = burn.AttachBurnDevState(login, &in, nullptr, kWait);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(device.push("BurnerManager.attachBurnDevState",
                            "{\"method\": \"client.notifyBurnDevState\", \"params\": {\"list\": ["
                            "{\"Name\": \"sr0\", \"Tray\": \"Open\"}, {\"Name\": \"sr1\", \"Tray\": \"open\"}]}}"));
    for (int i = 0; i < 2000; ++i) {
        {
            std::lock_guard<std::mutex> lock(seen.mutex);
            if (!seen.names.empty()) break;
        }
        usleep(10000);
    }
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ((std::vector<std::string>{"sr0", "sr1"}), seen.names);
        EXPECT_EQ((std::vector<int>{2, 0}), seen.trays);
    }
    EXPECT_EQ(0, burn.DetachBurnDevState(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), burn.DetachBurnDevState(handle));
    for (int i = 0; i < 500 && methodsOf(device).back() != "BurnerManager.destroy"; ++i) usleep(10000);
    EXPECT_EQ((std::vector<std::string>{"BurnerManager.factory.instance", "BurnerManager.attachBurnDevState",
                                        "BurnerManager.detachBurnDevState", "BurnerManager.destroy"}),
              methodsOf(device));
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
    g_Manager.Uninit();
}
