// 50 slices of 2 s (ffmpeg -f hls) served by nginx over loopback HTTP:
// the download component's raw download of the playlist into a file,
// against `curl` fetching the 50 slices into /dev/null in one process.
// Counters give throughput in slice bytes per second.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "CloudStandIn.h"
#include "KQCommon/MobileLog.h"
#include "KQDownload/WinDownloadManager.h"
#include "NginxStandIn.h"

namespace {

struct Setup {
    std::string dir, urls, playlist;
    long long bytes = 0;
    std::unique_ptr<NginxStandIn> nginx;
};

Setup& setup() {
    static Setup s = [] {
        Setup made;
        setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE, 0);
        char cwd[4096];
        setenv("STROVIN_BINARY_DIR", getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/tmp", 0);
        setMobileLogLevel(2, "");  // errors and warnings only
        made.dir = cloudtest::makeTempDir("download-bench");
        mkdir((made.dir + "/www").c_str(), 0755);
        mkdir((made.dir + "/nginx").c_str(), 0755);
        int status = 0;
        cloudtest::runCommand("cd '" + made.dir + "/www' && ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                              "testsrc2=size=640x360:rate=25 -t 100 -c:v libx264 -preset ultrafast -g 50 -f hls "
                              "-hls_time 2 -hls_list_size 0 -hls_segment_filename 's%d.ts' list.m3u8", &status);
        const cloudtest::TestPki& pki = cloudtest::testPki();
        if (status != 0 || !pki.error.empty())
            return made;
        made.nginx.reset(new NginxStandIn(made.dir + "/www", pki.path("server.pem"), pki.path("server.key"),
                                          made.dir + "/nginx", true, std::string()));
        const std::string base = "http://127.0.0.1:" + std::to_string(made.nginx->httpPort()) + "/";
        made.playlist = base + "list.m3u8";
        for (int i = 0; i < 50; ++i) {
            const std::string name = "s" + std::to_string(i) + ".ts";
            struct stat st;
            if (stat((made.dir + "/www/" + name).c_str(), &st) == 0)
                made.bytes += st.st_size;
            made.urls += " " + base + name;
        }
        return made;
    }();
    return s;
}

class EndWaiter : public Velkor::KQCommon::IWinDownloadListener {
public:
    void onDownloadReceiveData(int, int) override {}
    void onDownloadState(int, int code, int) override {
        if (code != 0 && code != 2)
            return;
        std::lock_guard<std::mutex> guard(m_lock);
        m_code = code;
        m_done.notify_all();
    }
    int wait() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_done.wait(lock, [&] { return m_code >= 0; });
        const int code = m_code;
        m_code = -1;
        return code;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    int m_code = -1;
};

void BM_DownloadComponentRaw(benchmark::State& state) {
    Setup& s = setup();
    if (!s.nginx || !s.nginx->ready()) {
        state.SkipWithError("no slices or no nginx");
        return;
    }
    auto* manager = Velkor::KQCommon::WinDownloadManager::getInstance();
    EndWaiter waiter;
    manager->setListener(&waiter);
    const std::string out = s.dir + "/out.ts";
    for (auto _ : state) {
        if (!manager->startDownload(1, out.c_str(), s.playlist.c_str(), "", 1, false, "", 0, 600) ||
            waiter.wait() != 2) {
            state.SkipWithError("the download failed");
            break;
        }
    }
    manager->setListener(nullptr);
    state.counters["bytes_per_second"] =
        benchmark::Counter(double(s.bytes) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CurlFetch(benchmark::State& state) {
    Setup& s = setup();
    if (!s.nginx || !s.nginx->ready()) {
        state.SkipWithError("no slices or no nginx");
        return;
    }
    std::string command = "curl -s -f";
    for (int i = 0; i < 50; ++i)
        command += " -o /dev/null";
    command += s.urls;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    state.counters["bytes_per_second"] =
        benchmark::Counter(double(s.bytes) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_DownloadComponentRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlFetch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
