// What the disconnect and reconnect callbacks tell a caller: only logins it
// holds (returned by a login call, or reported online by the asynchronous
// login's callback), each loss of the link and its return in turn, and a
// login lost before it was handed over fails without touching the caller's
// record.
#include <atomic>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "ApiTestSupport.h"

using apitest::hex;
using devsdktest::FakeDevice;
using devsdktest::waitFor;

namespace {

// The callbacks' reports in the order they came: 'L' lost, 'B' back.
class LinkReports {
public:
    using Report = std::pair<char, LLONG>;

    static void onLost(LLONG login, char*, int, LDWORD user) { reportsOf(user).add('L', login); }
    static void onBack(LLONG login, char*, int, LDWORD user) { reportsOf(user).add('B', login); }

    LDWORD user() { return reinterpret_cast<LDWORD>(this); }
    std::vector<Report> snapshot()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

private:
    static LinkReports& reportsOf(LDWORD user) { return *reinterpret_cast<LinkReports*>(user); }
    void add(char what, LLONG login)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.emplace_back(what, login);
    }

    std::mutex m_mutex;
    std::vector<Report> m_reports;
};

// The disconnect queue keeps its order: once the loss of a login lost after
// all the others is told, whatever was queued for those has been told too.
void tellsTheLossOfALoginLostLast(apitest::Session& sdk, FakeDevice& device, LinkReports& reports)
{
    const LLONG last = sdk.Login(device);
    ASSERT_NE(0, last);
    device.dropClient();
    ASSERT_TRUE(waitFor([&] { return !reports.snapshot().empty() && reports.snapshot().back().second == last; }));
    EXPECT_EQ((std::vector<LinkReports::Report>{{'L', last}}), reports.snapshot());
    EXPECT_TRUE(CLIENT_Logout(last));
}

struct AsyncOutcome {
    LLONG login = 0;
    unsigned int online = 0;
    int error = 0;
};

} // namespace

TEST(LoginLinkReports, ALoginLostRightAfterItsReplyFailsAndIsToldToNobody)
{
    LinkReports reports;
    apitest::Session sdk(&LinkReports::onLost, reports.user());
    FakeDevice device;
    for (int round = 0; round < 20; ++round) {
        NET_DEVICEINFO_Ex info;
        memset(&info, 0x5A, sizeof info);
        const NET_DEVICEINFO_Ex before = info;
        int error = 0;
        auto login = std::async(std::launch::async, [&] {
            const LLONG handle = CLIENT_LoginEx2("127.0.0.1", device.port(), "admin", "secret",
                                                 CLIENT_LOGIN_TYPE_TCP, nullptr, &info, &error);
            return std::make_pair(handle, CLIENT_GetLastError());
        });
        // A correct login reply, then the device hangs up.
        ASSERT_FALSE(device.serveLoginOnly(apitest::newerDeviceLogin()).empty()) << "round " << round;
        device.dropClient();
        const auto [handle, lastError] = login.get();
        EXPECT_EQ(0, handle) << "round " << round;
        EXPECT_EQ(CLIENT_LOGIN_FAIL_DISCONNECTED, error) << "round " << round;
        EXPECT_EQ(hex(CLIENT_ERR_LOGIN_DISCONNECTED), hex(lastError)) << "round " << round;
        EXPECT_EQ(0, memcmp(&before, &info, sizeof info)) << "the failed login wrote the caller's record, round "
                                                          << round;
    }
    tellsTheLossOfALoginLostLast(sdk, device, reports);
}

TEST(LoginLinkReports, AnAsynchronousLoginLostWhileItsCallbackRunsIsToldLostAfterIt)
{
    LinkReports reports;
    apitest::Session sdk(&LinkReports::onLost, reports.user());
    FakeDevice device;
    std::string disks(144, '\0');
    device.setDescription({std::string(32, '\0'), "SN-196", disks});
    // The callback sees the link lost before it returns; the loss is told
    // only after it, to the caller that holds the login from then on.
    struct Callback {
        explicit Callback(LinkReports* r) : reports(r) {}
        LinkReports* reports;
        std::atomic<bool> dropNow{false};
        std::promise<AsyncOutcome> done;
        std::vector<LinkReports::Report> toldDuringIt;
    } callback(&reports);
    const auto onLogin = [](LLONG login, char*, int, unsigned int online, NET_DEVICEINFO_Ex, int error, LLONG user,
                            void*) {
        auto* self = reinterpret_cast<Callback*>(user);
        if (online) {
            self->dropNow = true;
            auto* handle = reinterpret_cast<afk_device_s*>(login);
            waitFor([&] {
                int linked = 1;
                handle->get_info(handle, 19, &linked);
                return linked == 0;
            });
            // Time for a loss already queued to be delivered.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            self->toldDuringIt = self->reports->snapshot();
        }
        self->done.set_value(AsyncOutcome{login, online, error});
    };
    std::future<AsyncOutcome> outcome = callback.done.get_future();
    std::thread script([&] {
        if (device.serveLoginOnly(apitest::newerDeviceLogin()).empty()) return;
        device.serveDescription();
        waitFor([&] { return callback.dropNow.load(); });
        device.dropClient();
    });
    const LLONG pending = CLIENT_StartLogin("127.0.0.1", device.port(), "admin", "secret", CLIENT_LOGIN_TYPE_TCP,
                                            nullptr, onLogin, reinterpret_cast<LLONG>(&callback));
    ASSERT_NE(0, pending);
    ASSERT_EQ(std::future_status::ready, outcome.wait_for(std::chrono::seconds(30)));
    script.join();
    const AsyncOutcome got = outcome.get();
    ASSERT_EQ(1u, got.online) << "error " << got.error;
    EXPECT_TRUE(callback.toldDuringIt.empty()) << "a loss was told before the callback handed the login over";
    ASSERT_TRUE(waitFor([&] { return !reports.snapshot().empty(); }));
    EXPECT_EQ((std::vector<LinkReports::Report>{{'L', got.login}}), reports.snapshot());
    EXPECT_TRUE(CLIENT_Logout(got.login));
}

TEST(LoginLinkReports, LossesAndReconnectsAreToldInTurn)
{
    LinkReports reports;
    apitest::Session sdk(&LinkReports::onLost, reports.user());
    CLIENT_SetAutoReconnect(&LinkReports::onBack, reports.user());
    FakeDevice device;
    const LLONG login = sdk.Login(device);
    ASSERT_NE(0, login);
    // A device that drops each link this long after its login was answered;
    // then it keeps its links.
    const int kHoldsMs[] = {0, 20, 50, 0, 5, 35, 0, 10};
    std::atomic<bool> dropping{true}, stop{false};
    std::thread script([&] {
        for (int hold : kHoldsMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(hold));
            device.dropClient();
            if (device.serveRelogin(apitest::newerDeviceLogin()).empty()) break;
        }
        dropping = false;
        // A re-login answered late is given up and sent again on a new link.
        while (!stop) device.serveRelogin(apitest::newerDeviceLogin(), 100);
    });
    // The heartbeat thread's reconnection and re-login, at a quicker pace
    // than its ticks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool back = false;
    while (!back && std::chrono::steady_clock::now() < deadline) {
        g_Manager.AllSendHeartBeat();
        g_Manager.AllDevExecuteTask();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto told = reports.snapshot();
        back = !dropping && !told.empty() && told.back().first == 'B';
    }
    stop = true;
    script.join();
    EXPECT_TRUE(back) << "the device's return was never told";
    const auto told = reports.snapshot();
    std::string order;
    for (const auto& report : told) {
        order += report.first;
        EXPECT_EQ(login, report.second);
    }
    ASSERT_FALSE(order.empty());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(i % 2 == 0 ? 'L' : 'B', order[i]) << order;
    EXPECT_TRUE(CLIENT_Logout(login));
}

namespace {

// A disconnect callback that holds the first report of one login until it
// is let go, so that the reports of others queue up behind it.
class HeldReports {
public:
    static void onLost(LLONG login, char*, int, LDWORD user)
    {
        auto* self = reinterpret_cast<HeldReports*>(user);
        std::unique_lock<std::mutex> lock(self->m_mutex);
        self->m_told.push_back(login);
        if (login != self->m_holdFor) return;
        self->m_holdFor = 0;
        self->m_holding = true;
        self->m_changed.notify_all();
        self->m_changed.wait(lock, [self] { return !self->m_holding; });
    }
    LDWORD user() { return reinterpret_cast<LDWORD>(this); }
    void holdFor(LLONG login)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holdFor = login;
    }
    bool waitHolding()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_holding; });
    }
    void letGo()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }
    // What was told since the previous call.
    std::vector<LLONG> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<LLONG> told;
        told.swap(m_told);
        return told;
    }
    bool toldOf(LLONG login)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::find(m_told.begin(), m_told.end(), login) != m_told.end();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<LLONG> m_told;
    LLONG m_holdFor = 0;
    bool m_holding = false;
};

} // namespace

// A loss queued behind a slow callback belongs to the login it was made
// for: its logout drops it, and the next login, which the allocator often
// gives the same handle value, is never told of it.
TEST(LoginLinkReports, ALossQueuedForALoginLoggedOutIsToldToNoOther)
{
    HeldReports reports;
    apitest::Session sdk(&HeldReports::onLost, reports.user());
    FakeDevice slow, dropped, marker;
    int sameValue = 0;
    for (int round = 0; round < 6; ++round) {
        const LLONG held = sdk.Login(slow);
        const LLONG lost = sdk.Login(dropped);
        ASSERT_TRUE(held && lost) << "round " << round;
        reports.holdFor(held);
        slow.dropClient();
        ASSERT_TRUE(reports.waitHolding()) << "round " << round;
        // Queued behind the held report: the SDK reads the hang-up at once.
        dropped.dropClient();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_TRUE(CLIENT_Logout(lost)) << "round " << round;
        const LLONG next = sdk.Login(dropped);
        ASSERT_NE(0, next) << "round " << round;
        if (next == lost) ++sameValue;
        reports.letGo();
        // The queue keeps its order: once the marker's loss is told, so is
        // whatever was queued before it.
        const LLONG last = sdk.Login(marker);
        ASSERT_NE(0, last);
        marker.dropClient();
        ASSERT_TRUE(waitFor([&] { return reports.toldOf(last); })) << "round " << round;
        EXPECT_EQ((std::vector<LLONG>{held, last}), reports.take())
            << "round " << round << (next == lost ? " (the next login got the lost one's handle value)" : "");
        EXPECT_TRUE(CLIENT_Logout(next));
        EXPECT_TRUE(CLIENT_Logout(held));
        EXPECT_TRUE(CLIENT_Logout(last));
    }
    RecordProperty("RoundsWithTheSameHandleValue", sameValue);
}
