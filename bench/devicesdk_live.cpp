// Sixteen live views of a stand-in device on loopback, each on its own media
// sub-link, streamed at full speed by sender threads into counting data
// callbacks; then the same bytes moved by sixteen socat processes from TCP to
// /dev/null. Prints MB/s and CPU seconds of each road (the sender threads
// are in both), and the allocations made per media packet while streaming.
//
// Usage: devicesdk_live_bench [MiB per view, default 64] [payload bytes per packet, default 8192]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "FakeDeviceMedia.h"
#include "LoopbackConnect.h"
#include "ResourceUsage.h"
#include "manager/Manager.h"
#include "configex/DevConfigEx.h"
#include "media/RealPlay.h"
#include "media/RenderManager.h"

namespace {

std::atomic<long> g_allocations{0};

const int kViews = 16;

struct View {
    std::atomic<unsigned long long> bytes{0};
    std::atomic<unsigned long long> packets{0};
};

void onData(long, unsigned int, unsigned char*, unsigned int size, int, long user)
{
    auto* view = reinterpret_cast<View*>(user);
    view->bytes.fetch_add(size, std::memory_order_relaxed);
    view->packets.fetch_add(1, std::memory_order_relaxed);
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Writes `total` bytes of whole packets to a socket.
void pump(int fd, const std::string& packet, unsigned long long total)
{
    for (unsigned long long sent = 0; sent < total; sent += packet.size() - 32) {
        size_t at = 0;
        while (at < packet.size()) {
            const ssize_t n = send(fd, packet.data() + at, packet.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }
}

} // namespace

void* operator new(size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }
#pragma GCC diagnostic pop

int main(int argc, char** argv)
{
    const unsigned long long perView = (argc > 1 ? std::atoll(argv[1]) : 64) << 20;
    const size_t payload = argc > 2 ? static_cast<size_t>(std::atoll(argv[2])) : 8192;
    const std::string packet = devsdktest::mediaPacket(0, std::string(payload, 'v'));

    CManager manager;
    manager.ReplaceModule(ModuleSlot::RealPlay, std::make_unique<CRealPlay>(&manager));
    manager.ReplaceModule(ModuleSlot::RenderManager, std::make_unique<CRenderManager>(&manager));
    manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&manager));
    manager.Init(nullptr, 0, 4);
    devsdktest::FakeDevice fake;
    auto login = std::async(std::launch::async, [&] {
        return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
    });
    fake.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 16}, {12, 5}, {16, 9}, {20, 1}}));
    afk_device_s* device = login.get();
    if (!device) {
        fprintf(stderr, "login to the stand-in device failed\n");
        return 1;
    }
    auto* realPlay = dynamic_cast<CRealPlay*>(manager.Module(ModuleSlot::RealPlay));
    std::vector<std::unique_ptr<devsdktest::FakeDevice>> media;
    View views[kViews];
    long handles[kViews] = {};
    for (int i = 0; i < kViews; ++i) {
        media.push_back(std::make_unique<devsdktest::FakeDevice>());
        auto started = std::async(std::launch::async, [&, i] {
            return realPlay->StartRealPlay(reinterpret_cast<long>(device), i, nullptr, 0, &onData, nullptr,
                                           reinterpret_cast<long>(&views[i]), 10000);
        });
        devsdktest::serveLiveStart(fake, *media[static_cast<size_t>(i)], 100 + i);
        media[static_cast<size_t>(i)]->sendBytes(devsdktest::mediaPacket(i, ""));
        handles[i] = started.get();
        if (!handles[i]) {
            fprintf(stderr, "view %d did not start\n", i);
            return 1;
        }
    }

    // The device's side: one sender thread per view on its media link.
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    const long allocationsBefore = g_allocations.load();
    auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::thread> senders;
        for (int i = 0; i < kViews; ++i) {
            std::string own = devsdktest::mediaPacket(i, std::string(payload, 'v'));
            senders.emplace_back([&, i, own] {
                unsigned long long sent = 0;
                while (sent < perView) {
                    media[static_cast<size_t>(i)]->sendBytes(own);
                    sent += payload;
                }
            });
        }
        for (std::thread& t : senders) t.join();
    }
    const unsigned long long expected = perView / payload * payload + (perView % payload ? payload : 0);
    for (int i = 0; i < kViews; ++i)
        while (views[i].bytes.load() < expected) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double sdkSeconds = seconds(start);
    const double sdkCpu = CpuSeconds(RUSAGE_SELF) - cpuBefore;
    unsigned long long packets = 0;
    for (View& view : views) packets += view.packets.load();
    const long allocations = g_allocations.load() - allocationsBefore;
    for (long handle : handles) realPlay->StopRealPlay(handle);

    // The same bytes through socat, TCP to /dev/null.
    const double socatCpuBefore = CpuSeconds(RUSAGE_CHILDREN);
    const double selfBefore = CpuSeconds(RUSAGE_SELF);
    std::vector<pid_t> children;
    std::vector<int> fds;
    for (int i = 0; i < kViews; ++i) {
        const int port = 42000 + static_cast<int>(getpid() % 1000) * 16 + i;
        const pid_t child = fork();
        if (child == 0) {
            const std::string listen = "TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr";
            execlp("socat", "socat", "-u", listen.c_str(), "OPEN:/dev/null", static_cast<char*>(nullptr));
            _exit(127);
        }
        children.push_back(child);
        fds.push_back(ConnectLoopback(port));
    }
    start = std::chrono::steady_clock::now();
    {
        std::vector<std::thread> senders;
        for (int i = 0; i < kViews; ++i)
            if (fds[static_cast<size_t>(i)] >= 0)
                senders.emplace_back([&, i] { pump(fds[static_cast<size_t>(i)], packet, perView); });
        for (std::thread& t : senders) t.join();
    }
    for (int fd : fds)
        if (fd >= 0) close(fd);
    for (pid_t child : children) waitpid(child, nullptr, 0);
    const double socatSeconds = seconds(start);
    const double socatCpu = CpuSeconds(RUSAGE_CHILDREN) - socatCpuBefore + CpuSeconds(RUSAGE_SELF) - selfBefore;

    const double mib = static_cast<double>(perView) * kViews / (1 << 20);
    printf("live views: %d x %llu MiB in %zu-byte payloads\n", kViews, perView >> 20, payload);
    printf("SDK live view:  %8.1f MB/s  %6.2f CPU s  (%llu packets, %.3f allocations per packet)\n",
           mib / sdkSeconds, sdkCpu, packets, static_cast<double>(allocations) / static_cast<double>(packets));
    printf("socat loopback: %8.1f MB/s  %6.2f CPU s%s\n", mib / socatSeconds, socatCpu,
           fds.empty() || fds[0] < 0 ? "  (socat did not listen)" : "");
    manager.Uninit();
    return 0;
}
