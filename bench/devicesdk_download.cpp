// One recording downloaded from a stand-in device on loopback at full speed
// into a local file, then the same bytes moved by socat from TCP into a
// file. Prints MB/s and CPU seconds of each road (the device's sender is in
// both).
//
// Usage: devicesdk_download_bench [MiB, default 200] [directory, default /tmp]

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
#include <string>
#include <thread>

#include "FakeDeviceRecords.h"
#include "LoopbackConnect.h"
#include "ResourceUsage.h"
#include "manager/Manager.h"
#include "configex/DevConfigEx.h"
#include "media/RenderManager.h"
#include "media/record/FileOPerate.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrinterface.h"

namespace {

std::atomic<bool> g_ended{false};

void onPosition(long, uint32_t, uint32_t done, long)
{
    if (done == 0xFFFFFFFF) g_ended = true;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long fileSize(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return -1;
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fclose(file);
    return size;
}

} // namespace

int main(int argc, char** argv)
{
    const size_t bytes = static_cast<size_t>(argc > 1 ? std::atoll(argv[1]) : 200) << 20;
    const std::string dir = argc > 2 ? argv[2] : "/tmp";
    const std::string content(bytes, 'r');

    CManager manager;
    manager.ReplaceModule(ModuleSlot::SearchRecordAndPlayBack, std::make_unique<CSearchRecordAndPlayBack>(&manager));
    manager.ReplaceModule(ModuleSlot::FileOPerate, std::make_unique<CFileOPerate>(&manager));
    manager.ReplaceModule(ModuleSlot::RenderManager, std::make_unique<CRenderManager>(&manager));
    manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&manager));
    manager.Init(nullptr, 0, 4);
    devsdktest::FakeDevice fake;
    auto login = std::async(std::launch::async, [&] {
        return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
    });
    fake.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
    afk_device_s* device = login.get();
    if (!device) {
        fprintf(stderr, "login to the stand-in device failed\n");
        return 1;
    }
    unsigned char ability[2048] = {1};
    device->set_info(device, 59, ability);
    devsdktest::FakeRecorder recorder(fake, devsdktest::recordingsOf({content}, 600));
    recorder.setChunk(32768);
    auto* records = dynamic_cast<CSearchRecordAndPlayBack*>(manager.Module(ModuleSlot::SearchRecordAndPlayBack));
    NET_RECORDFILE_INFO file{};
    file.starttime = NET_TIME{2026, 12, 17, 8, 0, 0};
    file.endtime = NET_TIME{2026, 12, 17, 8, 10, 0};
    file.size = static_cast<uint32_t>(bytes >> 10);
    std::string saved = dir + "/strovin_download_bench.bin";

    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    auto start = std::chrono::steady_clock::now();
    const long handle = records->DownloadByRecordFile(reinterpret_cast<long>(device), &file, &saved[0], &onPosition, 0,
                                                      nullptr, 0);
    if (!handle) {
        fprintf(stderr, "download did not start: %x\n", manager.GetLastError());
        return 1;
    }
    while (!g_ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double sdkSeconds = seconds(start);
    const double sdkCpu = CpuSeconds(RUSAGE_SELF) - cpuBefore;
    records->StopDownload(handle);
    const long written = fileSize(saved);
    remove(saved.c_str());

    // The same bytes through socat, TCP into a file.
    const std::string copied = dir + "/strovin_download_bench_socat.bin";
    const int port = 43000 + static_cast<int>(getpid() % 1000);
    const double childBefore = CpuSeconds(RUSAGE_CHILDREN);
    const double selfBefore = CpuSeconds(RUSAGE_SELF);
    const pid_t child = fork();
    if (child == 0) {
        const std::string listen = "TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr";
        const std::string target = "CREATE:" + copied;
        execlp("socat", "socat", "-u", listen.c_str(), target.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const int fd = ConnectLoopback(port);
    start = std::chrono::steady_clock::now();
    for (size_t at = 0; fd >= 0 && at < content.size();) {
        const ssize_t n = send(fd, content.data() + at, std::min<size_t>(32768 + 32, content.size() - at), MSG_NOSIGNAL);
        if (n <= 0) break;
        at += static_cast<size_t>(n);
    }
    if (fd >= 0) close(fd);
    waitpid(child, nullptr, 0);
    const double socatSeconds = seconds(start);
    const double socatCpu = CpuSeconds(RUSAGE_CHILDREN) - childBefore + CpuSeconds(RUSAGE_SELF) - selfBefore;
    const long socatWritten = fileSize(copied);
    remove(copied.c_str());

    const double mb = static_cast<double>(bytes) / 1e6;
    printf("download: %zu MiB in 32 KiB packets\n", bytes >> 20);
    printf("SDK download:  %8.1f MB/s  %6.2f CPU s  (file %ld bytes)\n", mb / sdkSeconds, sdkCpu, written);
    printf("socat to file: %8.1f MB/s  %6.2f CPU s  (file %ld bytes)\n", mb / socatSeconds, socatCpu, socatWritten);
    manager.Uninit();
    return written == static_cast<long>(bytes) ? 0 : 1;
}
