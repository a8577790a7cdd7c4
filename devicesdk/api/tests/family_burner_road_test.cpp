// The burner-object road of the burning exports: burn-state pushes of a
// burner's own object reach the caller, the detach sends its pair, and the
// upload entry points of that road start nothing.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "devicesdk/ClientSdk.h"

namespace {

struct BurnStates {
    std::mutex mutex;
    std::vector<std::string> files;
    std::vector<int> remain;
    static void onState(long, long, tagNET_CB_BURNSTATE* state, int, long user)
    {
        auto* s = reinterpret_cast<BurnStates*>(user);
        std::lock_guard<std::mutex> lock(s->mutex);
        s->files.push_back(state->szFileName ? state->szFileName : "(none)");
        s->remain.push_back(state->nRemainTime);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return files.size();
    }
};

} // namespace

TEST(FamilyBurnerRoad, BurnStateOfABurnerObject)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("DevBurner.factory.instance", R"({"result":61})");
    script.answerJson("DevBurner.attach", R"({"result":true})");
    script.answerJson("DevBurner.detach", R"({"result":true})");
    script.answerJson("DevBurner.destroy", R"({"result":true})");
    script.start();
    BurnStates states;
    tagNET_IN_ATTACH_STATE in{};
    in.dwSize = sizeof in;
    in.szBurnerName = "/dev/sr0";
    in.cbAttachState = &BurnStates::onState;
    in.dwUser = reinterpret_cast<long>(&states);
    tagNET_OUT_ATTACH_STATE out{sizeof out};
    const LLONG handle = CLIENT_AttachBurnState(login, &in, &out, 3000);
    ASSERT_NE(0, handle) << std::hex << CLIENT_GetLastError();
    const auto made = script.sentOf("DevBurner.factory.instance");
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ("/dev/sr0", made[0].first["params"]["name"].asString());
    const auto attach = script.sentOf("DevBurner.attach");
    ASSERT_EQ(1u, attach.size());
    EXPECT_EQ(61u, attach[0].first["object"].asUInt());
    EXPECT_EQ(40u, attach[0].first["id"].asUInt() & 0xFF);

    ASSERT_TRUE(script.push("DevBurner.attach", R"({"method":"client.notifyBurnState","params":{"type":"Burning",)"
                                                R"("info":{"filename":"a.dav","totalSpace":100,"remainSpace":40}}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return states.count() == 1; }));
    {
        std::lock_guard<std::mutex> lock(states.mutex);
        EXPECT_EQ("a.dav", states.files[0]);
        EXPECT_EQ(-1, states.remain[0]); // no "remaintime"
    }

    EXPECT_TRUE(CLIENT_DetachBurnState(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("DevBurner.destroy").size() == 1; }));
    EXPECT_EQ(61u, script.sentOf("DevBurner.detach")[0].first["object"].asUInt());
    EXPECT_EQ(61u, script.sentOf("DevBurner.destroy")[0].first["object"].asUInt());

    // The road announces no file, and a handle it never gave starts nothing.
    tagNET_IN_FILEBURNED_START start{};
    start.dwSize = sizeof start;
    start.szFileName = "/tmp/none";
    start.szBurnerName = "/dev/sr0";
    tagNET_OUT_FILEBURNED_START started{};
    started.dwSize = sizeof started;
    EXPECT_EQ(0, CLIENT_StartUploadFileBurned(login, &start, &started, 1000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());

    // A subscription still open when its device logs out ends without a request.
    ASSERT_NE(0, CLIENT_AttachBurnState(login, &in, &out, 3000));
    EXPECT_TRUE(CLIENT_Logout(login));
    EXPECT_EQ(1u, script.sentOf("DevBurner.detach").size());
}

TEST(FamilyBurnerRoad, ARefusedAttachSendsNoDestroy)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("DevBurner.factory.instance", R"({"result":62})");
    script.start(); // "DevBurner.attach" answers false
    tagNET_IN_ATTACH_STATE in{};
    in.dwSize = sizeof in;
    in.szBurnerName = "/dev/sr0";
    in.cbAttachState = [](long, long, tagNET_CB_BURNSTATE*, int, long) {};
    tagNET_OUT_ATTACH_STATE out{sizeof out};
    EXPECT_EQ(0, CLIENT_AttachBurnState(login, &in, &out, 1000));
    EXPECT_EQ(1u, script.sentOf("DevBurner.attach").size());
    EXPECT_TRUE(script.sentOf("DevBurner.destroy").empty());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyBurnerRoad, DiscChecksOfTheBurnerManager)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("BurnerManager.factory.instance", R"({"result":63})");
    script.answerJson("BurnerManager.attach", R"({"result":true})");
    script.start();
    static std::mutex mutex;
    static std::vector<int> results;
    tagNET_IN_ATTACH_BURN_CHECK in{sizeof in, [](long, long, tagNET_CB_BURN_CHECK_STATE* state, int, long) {
                                       std::lock_guard<std::mutex> lock(mutex);
                                       results.push_back(state->nResult);
                                   },
                                   0};
    tagNET_OUT_ATTACH_BURN_CHECK out{sizeof out};
    EXPECT_EQ(0, CLIENT_AttachBurnCheckState(login, nullptr, &out, 3000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    const LLONG handle = CLIENT_AttachBurnCheckState(login, &in, &out, 3000);
    ASSERT_NE(0, handle);
    EXPECT_EQ(63u, script.sentOf("BurnerManager.attach")[0].first["object"].asUInt());
    ASSERT_TRUE(script.push("BurnerManager.attach",
                            R"({"method":"client.notifyCheckState","params":{"info":{"result":7,"processing":1}}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return results.size() == 1;
    }));
    EXPECT_EQ(7, results[0]);
    // Another road's handle is not this one's.
    EXPECT_FALSE(CLIENT_DetachBurnState(handle));
    EXPECT_TRUE(CLIENT_DetachBurnCheckState(handle));
    EXPECT_FALSE(CLIENT_DetachBurnCheckState(handle));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("BurnerManager.destroy").size() == 1; }));
    EXPECT_EQ(63u, script.sentOf("BurnerManager.detach")[0].first["object"].asUInt());
    EXPECT_EQ(63u, script.sentOf("BurnerManager.destroy")[0].first["object"].asUInt());

    // A refused attach releases the manager object it made.
    script.answerJson("BurnerManager.attach", R"({"result":false,"error":{"code":268959743}})");
    EXPECT_EQ(0, CLIENT_AttachBurnCheckState(login, &in, &out, 1000));
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("BurnerManager.destroy").size() == 2; }));
    EXPECT_TRUE(CLIENT_Logout(login));
}
