// Asynchronous logins started and stopped on a caller's thread while others
// connect: each call returns at once, however many logins are connecting.
#include <atomic>
#include <chrono>
#include <vector>

#include "ApiTestSupport.h"
#include "SilentPeer.h"

namespace {

// Connects that outlast the test: no login ends, and reports, before it is stopped.
class LongConnects {
public:
    LongConnects()
    {
        NET_PARAM now{};
        g_Manager.GetNetParameter(&now);
        m_saved = now.nConnectTime;
        set(60000);
    }
    ~LongConnects() { set(m_saved); }
    LongConnects(const LongConnects&) = delete;
    LongConnects& operator=(const LongConnects&) = delete;

private:
    static void set(int ms)
    {
        NET_PARAM change{};
        change.nConnectTime = ms;
        CLIENT_SetNetworkParam(&change);
    }
    int m_saved = 0;
};

void countReport(LLONG, char*, int, unsigned int, NET_DEVICEINFO_Ex, int, LLONG user, void*)
{
    ++*reinterpret_cast<std::atomic<int>*>(user);
}

template <class Call>
double secondsOf(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What "at once" means here, with room for a loaded machine: a call that
// waited for another login's connect step took 0.3 s and more.
const double kAtOnceSeconds = 0.5;

} // namespace

TEST(LoginStartStop, NoStartOrStopWaitsForTheConnectsOfOthers)
{
    apitest::Session sdk;
    LongConnects connects;
    devsdktest::SilentPeer silent;
    ASSERT_NE(0, silent.port());
    std::atomic<int> reports{0};
    std::vector<LLONG> pending;
    for (int i = 0; i < 16; ++i) {
        LLONG login = 0;
        const double seconds = secondsOf([&] {
            login = CLIENT_StartLogin("127.0.0.1", silent.port(), "admin", "secret", CLIENT_LOGIN_TYPE_TCP, nullptr,
                                      &countReport, reinterpret_cast<LLONG>(&reports));
        });
        ASSERT_NE(0, login) << "start " << i << ", last error " << apitest::hex(CLIENT_GetLastError());
        EXPECT_LT(seconds, kAtOnceSeconds) << "start " << i;
        pending.push_back(login);
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        BOOL stopped = FALSE;
        const double seconds = secondsOf([&] { stopped = CLIENT_StopLogin(pending[i]); });
        EXPECT_TRUE(stopped) << "stop " << i;
        EXPECT_LT(seconds, kAtOnceSeconds) << "stop " << i;
    }
    EXPECT_EQ(0, reports.load());
}
