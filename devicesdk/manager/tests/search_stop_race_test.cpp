// A device search stopped from its own callback and from another thread at
// the same moment, round after round, with answers coming in on loopback all
// the while: whichever side stops first, neither waits for the other.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "FreePort.h"
#include "SearchReplyFixtures.h"
#include "devicesdk/CoreManager.h"
#include "manager/DevInit.h"
#include "manager/Manager.h"

namespace {

// Ends the process with a message when the work it guards makes no progress
// (no new round) for `limit`: a deadlock fails the test instead of hanging the
// suite, while a slow machine (a sanitizer, a loaded core) only takes longer.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, const char* what)
        : m_thread([this, limit, what] {
              std::unique_lock<std::mutex> lock(m_mutex);
              for (int seen = -1; !m_done.wait_for(lock, limit, [this] { return m_over; });) {
                  const int now = round.load();
                  if (now != seen) {
                      seen = now;
                      continue;
                  }
                  std::fprintf(stderr, "%s: round %d made no progress in %llds, a deadlock\n", what, now,
                               static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::_Exit(124);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_over = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    std::atomic<int> round{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_over = false;
    std::thread m_thread;
};

// A stand-in device that answers the broadcast search without being asked,
// as fast as loopback takes it, at the port the search listens on.
class Answering {
public:
    explicit Answering(unsigned short port) : m_fd(socket(AF_INET, SOCK_DGRAM, 0))
    {
        const std::string reply = searchfix::broadcastReply(std::string(searchfix::kMac) + "IPC", "");
        m_thread = std::thread([this, port, reply] {
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            to.sin_port = htons(port);
            while (!m_stop) {
                sendto(m_fd, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
    }
    ~Answering()
    {
        m_stop = true;
        m_thread.join();
        close(m_fd);
    }

private:
    int m_fd;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The caller's side of one round: the callback raises a flag and stops the
// search; the test's thread spins on that flag and stops it too.
struct Round {
    CDevInit* devInit = nullptr;
    std::atomic<long> handle{0};
    std::atomic<bool> raised{false}, callbackStopped{false};
    std::atomic<int> fromCallback{1};
    static void found(const DEVICE_NET_INFO_EX*, void* user)
    {
        auto* self = static_cast<Round*>(user);
        if (self->raised.exchange(true)) return;
        while (self->handle.load() == 0) std::this_thread::yield();
        self->fromCallback = self->devInit->StopSearchDevice(self->handle.load());
        self->callbackStopped = true;
    }
};

} // namespace

TEST(DeviceSearchStops, FromItsCallbackAndAnotherThreadAtOnceInManyRounds)
{
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    auto* devInit = dynamic_cast<CDevInit*>(manager.Module(ModuleSlot::DevInit));
    ASSERT_NE(nullptr, devInit);
    const unsigned short local = TestPorts::FreePort(SOCK_DGRAM);
    const unsigned short remote = TestPorts::FreePort(SOCK_DGRAM);
    ASSERT_NE(0, local);
    tagNET_DEVICE_SEARCH_PARAM param{sizeof param, 0, local, remote, remote};
    ASSERT_EQ(0, manager.SetDeviceSearchParam(&param));
    Answering device(local);

    Watchdog watchdog(std::chrono::seconds(60), "search stopped from both sides");
    int callbackFirst = 0, outsideFirst = 0;
    const int kRounds = 20000;
    for (int i = 0; i < kRounds && !HasFailure(); ++i) {
        watchdog.round = i;
        Round round;
        round.devInit = devInit;
        const long handle = devInit->StartSearchDevice(&Round::found, &round, "127.0.0.1");
        ASSERT_NE(0, handle) << "round " << i;
        round.handle = handle;
        while (!round.raised.load()) std::this_thread::yield();
        const int outside = devInit->StopSearchDevice(handle);
        while (!round.callbackStopped.load()) std::this_thread::yield();
        // One of the two stops ended the search; the other found it stopped.
        const int inside = round.fromCallback.load();
        EXPECT_TRUE((outside == 0) != (inside == 0)) << "round " << i << ": " << outside << ", " << inside;
        (inside == 0 ? callbackFirst : outsideFirst)++;
    }
    std::printf("[ rounds   ] %d stopped first from the callback, %d from outside\n", callbackFirst, outsideFirst);
    EXPECT_EQ(0, manager.Uninit());
}
