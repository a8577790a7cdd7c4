// Burn-state subscriptions of a session against the scripted stand-in
// device: the attach on channel kind 62, pushes reaching both callbacks in
// order, and the failure table.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "RecordTestSupport.h"
#include "DetachProbe.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "storage/Burn.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::ScriptedDevice;

namespace {

using recordtest::lastOf;
using sdktest::kWait;

struct Calls {
    std::mutex mutex;
    std::vector<std::string> seen;
    void add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(call);
    }
    std::vector<std::string> waitFor(size_t count)
    {
        for (int i = 0; i < 2000; ++i) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (seen.size() >= count) return seen;
            }
            usleep(10000);
        }
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
};

void onPlain(long, long, tagNET_CB_BURNSTATE* record, int size, long user)
{
    tagNET_CB_BURNSTATE zero{};
    zero.dwSize = sizeof zero;
    const bool allZero = record->dwSize == sizeof zero && !record->szType && !record->szFileName &&
                         !record->dwTotalSpace && !record->dwRemainSpace && !record->szDeviceName && !record->nRemainTime;
    reinterpret_cast<Calls*>(user)->add("plain " + std::to_string(size) + (allZero ? " zero" : " filled"));
}

void onSession(long, long, tagNET_OUT_BURN_GET_STATE* state, int size, long user)
{
    reinterpret_cast<Calls*>(user)->add("session " + std::to_string(size == static_cast<int>(state->dwSize)) + " " +
                                        std::to_string(state->emState) + " " + std::to_string(state->nRemainTime));
}

struct Subscriber {
    explicit Subscriber(bool listAttach) : device(fake)
    {
        login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
        std::vector<std::string> methods = {"BurnerSession.factory.instance", "BurnerSession.destroy",
                                            "BurnerSession.detach"};
        if (listAttach) methods.push_back("BurnerSession.attach");
        device.offer(methods);
        device.answerJson("BurnerSession.factory.instance", "{\"result\": 33}");
        device.answerJson("BurnerSession.attach", "{\"result\": true}");
        device.answerJson("BurnerSession.detach", "{\"result\": true}");
        device.answerJson("BurnerSession.destroy", "{\"result\": true}");
        device.start();
        tagNET_IN_START_BURN_SESSION in{sizeof in, 0};
        session = burn.StartBurnSession(login, &in, nullptr, kWait);
    }
    ~Subscriber()
    {
        burn.Uninit();
        g_Manager.Uninit();
    }
    tagNET_IN_ATTACH_STATE input(Calls* calls)
    {
        tagNET_IN_ATTACH_STATE in{};
        in.dwSize = sizeof in;
        in.cbAttachState = &onPlain;
        in.dwUser = reinterpret_cast<long>(calls);
        in.lBurnSession = session;
        in.cbBurnSessionState = &onSession;
        in.dwSessionUser = reinterpret_cast<long>(calls);
        return in;
    }

    devsdktest::FakeDevice fake;
    ScriptedDevice device;
    CBurn burn{&g_Manager};
    long login = 0;
    long session = 0;
};

} // namespace

TEST(BurnState, PushesReachBothCallbacksInOrder)
{
    Subscriber s(true);
    ASSERT_NE(0, s.session);
    Calls calls;
    tagNET_IN_ATTACH_STATE in = s.input(&calls);
    tagNET_OUT_ATTACH_STATE out{sizeof out};
    const long handle = s.burn.AttachState(s.login, &in, &out, kWait);
    ASSERT_NE(0, handle);
    const DuzADE::Json::Value attach = lastOf(s.device, "BurnerSession.attach");
    EXPECT_EQ(33u, attach["object"].asUInt());
    EXPECT_EQ(62, attach["id"].asInt() & 0xff);

    // Another method is not a session state: no callback.
    ASSERT_TRUE(s.device.push("BurnerSession.attach", "{\"method\": \"client.notifyOther\", \"params\": {}}"));
    ASSERT_TRUE(s.device.push("BurnerSession.attach", "{\"method\": \"client.notifyBurnerSessionState\", \"params\": "
                                                      "{\"Info\": {\"state\": \"Burning\", \"remaintime\": 0}}}"));
    EXPECT_EQ((std::vector<std::string>{"plain " + std::to_string(sizeof(tagNET_CB_BURNSTATE)) + " zero",
                                        "session 1 3 0"}),
              calls.waitFor(2));

    EXPECT_EQ(0, s.burn.DetachState(handle));
    for (int i = 0; i < 500 && lastOf(s.device, "BurnerSession.detach").isNull(); ++i) usleep(10000);
    EXPECT_EQ(33u, lastOf(s.device, "BurnerSession.detach")["object"].asUInt());
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(s.device.jsonRequests(), &failed)) << failed;
    // Not ours any more: the device-control module's, not registered here.
    EXPECT_EQ(0, s.burn.DetachState(handle));
    EXPECT_EQ(0x80000017u, g_Manager.GetLastError());
}

TEST(BurnState, FailureTable)
{
    Subscriber s(false);
    ASSERT_NE(0, s.session);
    Calls calls;
    tagNET_OUT_ATTACH_STATE out{sizeof out};
    tagNET_IN_ATTACH_STATE in = s.input(&calls);
    // Unlisted attach: a bad parameter, not an unsupported method.
    EXPECT_EQ(0, s.burn.AttachState(s.login, &in, &out, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());

    in.cbAttachState = nullptr;
    in.cbBurnSessionState = nullptr;
    EXPECT_EQ(0, s.burn.AttachState(s.login, &in, &out, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    in = s.input(&calls);
    in.lBurnSession = s.session + 8;
    EXPECT_EQ(0, s.burn.AttachState(s.login, &in, &out, kWait));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    in.lBurnSession = 0;
    EXPECT_EQ(0, s.burn.AttachState(s.login, &in, &out, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    in.szBurnerName = "/dev/sr0";
    EXPECT_EQ(0, s.burn.AttachState(s.login, &in, &out, kWait));
    EXPECT_EQ(0x80000017u, g_Manager.GetLastError());
    EXPECT_EQ(0, s.burn.AttachState(s.login, nullptr, &out, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
}

namespace {

// A burn-state subscriber whose callback reports to its probe.
struct Detaching : devsdktest::DetachProbe {
    CBurn* burn = nullptr;
    static void on(long, long attach, tagNET_CB_BURNSTATE*, int, long user)
    {
        auto* d = reinterpret_cast<Detaching*>(user);
        d->called([&] { return d->burn->DetachState(attach); });
    }
    long attach(Subscriber& s)
    {
        burn = &s.burn;
        tagNET_IN_ATTACH_STATE in = s.input(nullptr);
        in.cbAttachState = &Detaching::on;
        in.dwUser = reinterpret_cast<long>(this);
        in.cbBurnSessionState = nullptr;
        tagNET_OUT_ATTACH_STATE out{sizeof out};
        return s.burn.AttachState(s.login, &in, &out, kWait);
    }
};

const char* const kBurnPush =
    "{\"method\": \"client.notifyBurnerSessionState\", \"params\": {\"Info\": {\"state\": \"Burning\"}}}";

} // namespace

// The detach made inside the subscription's own callback returns on the
// receiving thread; the holder outlives that callback (address sanitizer).
TEST(BurnState, ACallbackDetachingItsOwnSubscription)
{
    Subscriber s(true);
    ASSERT_NE(0, s.session);
    Detaching d;
    d.selfDetach = true;
    const long handle = d.attach(s);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(s.device.push("BurnerSession.attach", kBurnPush));
    ASSERT_TRUE(devsdktest::waitFor([&] { return d.ownDetach.load() != 1; }));
    EXPECT_EQ(0, d.ownDetach.load());
    EXPECT_EQ(1, d.calls.load());
    ASSERT_TRUE(devsdktest::waitFor([&] { return !lastOf(s.device, "BurnerSession.detach").isNull(); }));
    EXPECT_EQ(33u, lastOf(s.device, "BurnerSession.detach")["object"].asUInt());
}

// Pushes keep coming while a detach or the shut-down ends the subscription:
// no callback runs once that call returned.
TEST(BurnState, PushesRacingTheirEnd)
{
    Subscriber s(true);
    ASSERT_NE(0, s.session);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Detaching d;
        const long handle = d.attach(s);
        ASSERT_NE(0, handle);
        EXPECT_TRUE(d.endWhilePushing([&] { s.device.push("BurnerSession.attach", kBurnPush); },
                                      [&] {
                                          if (round == 0)
                                              EXPECT_EQ(0, s.burn.DetachState(handle));
                                          else
                                              s.burn.Uninit();
                                      }));
        EXPECT_EQ(0, d.late.load());
    }
}
