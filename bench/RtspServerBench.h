#pragma once
// What the RTSP server benchmarks share: our server started in this process
// on the fake live camera, the peer's CPU and peak memory read from /proc,
// pinning to a core range, and the median of a side's rounds.
#include "FakeLiveSource.h"
#include "MediaTools.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamSenderCreater.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <sched.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace rtsp_bench {

// A whole file under /proc, empty when the process has gone meanwhile.
inline std::string ReadProcFile(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

struct ProcessUsage {
    double cpu = -1;  // seconds, user + system of all its threads
    long peakKiB = 0;
    int threads = 0;
};

// The usage of the process /proc/<pid> (pid "self" for this one).
inline ProcessUsage UsageOfPid(const std::string& pid)
{
    ProcessUsage usage;
    const std::string dir = "/proc/" + pid;
    const std::string line = ReadProcFile(dir + "/stat");
    if (line.rfind(')') == std::string::npos)
        return usage;
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    usage.cpu = double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    std::istringstream status(ReadProcFile(dir + "/status"));
    for (std::string entry; std::getline(status, entry);) {
        if (entry.compare(0, 6, "VmHWM:") == 0)
            usage.peakKiB = std::stol(entry.substr(6));
        if (entry.compare(0, 8, "Threads:") == 0)
            usage.threads = std::stoi(entry.substr(8));
    }
    return usage;
}

// The process whose command line holds `marker` (not a shell).
inline ProcessUsage UsageOf(const std::string& marker)
{
    ProcessUsage usage;
    DIR* proc = opendir("/proc");
    for (dirent* entry; proc != nullptr && (entry = readdir(proc)) != nullptr;) {
        const std::string text = ReadProcFile(std::string("/proc/") + entry->d_name + "/cmdline");
        if (text.find(marker) != std::string::npos && text.compare(0, 2, "sh") != 0)
            usage = UsageOfPid(entry->d_name);
    }
    if (proc != nullptr)
        closedir(proc);
    return usage;
}

// The camera's pictures and sound `loops` times over in one QuickTime file
// for GStreamer's server to play; its path, or empty. The raw H.264 reader
// cannot seek back to loop, so the pictures are read as the file `loops`
// times end to end.
inline std::string LoopedMovie(const FakeLive::Media& media, int loops)
{
    std::string pictures = "concat:" + media.h264Path;
    for (int i = 1; i < loops; ++i)
        pictures += "|" + media.h264Path;
    return MediaTools::MakeOnce(
        media.h264Path.substr(0, media.h264Path.rfind('.')) + "_loop" + std::to_string(loops) + ".mov",
        MediaTools::Ffmpeg("-fflags +genpts -r 25 -f h264 -i " + MediaTools::Quote(pictures) + " -stream_loop " +
                           std::to_string(loops - 1) + " -f mulaw -ar 8000 -i " + MediaTools::Quote(media.mulawPath) +
                           " -map 0:v -map 1:a -c copy -shortest -f mov {out}"));
}

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Pins this process (and what it starts later) to a core range such as "0-1".
inline bool PinTo(const char* cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    int first = 0, last = 0;
    if (std::sscanf(cores, "%d-%d", &first, &last) != 2)
        return false;
    for (int c = first; c <= last; ++c)
        CPU_SET(c, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// The fake camera's 720p media, its pictures `loops` times over as GStreamer's
// movie, and this process pinned to `serverCores` (both servers inherit
// them); the movie's path, or empty with the reason printed.
inline std::string CameraMovieOnCores(int loops, const char* serverCores)
{
    setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE, 0);
    setenv("STROVIN_FAKE_LIVE_SIZE", "1280x720", 0);
    const FakeLive::Media& media = FakeLive::TheMedia();
    if (!media.ok) {
        std::printf("no camera media\n");
        return "";
    }
    const std::string movie = LoopedMovie(media, loops);
    if (movie.empty() || !PinTo(serverCores)) {
        std::printf("no QuickTime file, or the cores %s cannot be had\n", serverCores);
        return "";
    }
    return movie;
}

// The cores of the servers and of the clients, when given as the first two
// arguments; otherwise the defaults stay.
inline void TakeCores(int argc, char** argv, const char*& serverCores, const char*& clientCores)
{
    if (argc > 1)
        serverCores = argv[1];
    if (argc > 2)
        clientCores = argv[2];
}

// GStreamer's pipeline for the camera's movie: the same pictures and sound
// our server sends, paid for by the stream's parsing and payloading only.
inline std::string PeerLaunch(const std::string& movie)
{
    return "filesrc location=" + movie + " ! qtdemux name=d d.video_0 ! queue ! "
           "h264parse ! rtph264pay name=pay0 pt=96 config-interval=-1 d.audio_0 ! queue ! rtppcmupay name=pay1";
}

// Rounds of both servers, the order flipped each round so that a change in
// the machine's load falls on both.
template <typename Ours, typename Peer>
void AlternateRounds(int rounds, Ours runOurs, Peer runPeer)
{
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 1)
            runPeer();
        runOurs();
        if (round % 2 == 0)
            runPeer();
    }
}

// Our server on the fake live camera, without authentication; its URL, or
// empty when it did not start.
inline std::string StartOurServer()
{
    Velkor::StreamRuv::CPrintLog::instance()->setLevel(Velkor::StreamRuv::SRLOG_ERR);
    Velkor::DudEzevorovu::CNetThread::CreateThreadPool(4, false);
    Velkor::StreamApp::initStreamAppComponentLibrary();
    Velkor::StreamRuv::initStreamSenderCreaterComponent();
    auto* loader = Velkor::StreamApp::CRtspServiceLoader::instance();
    int none = 0;
    for (auto item : {Velkor::StreamApp::RtspRuvConfigRtspAuthType, Velkor::StreamApp::RtspRuvConfigRtspOverHttpAuthType,
                      Velkor::StreamApp::RtspRuvConfigOnvifAuthType})
        loader->setConfig(item, &none);
    static Velkor::Infra::TFunction1<Velkor::StreamRuv::ILiveStreamSource*, const char*> create(&FakeLive::Create);
    loader->setConfig(Velkor::StreamApp::RtspRuvConfigLiveSrcCreateProc, &create);
    const int port = 20000 + getpid() % 20000;
    if (loader->startRtspRuv(port) != 0)
        return "";
    return "rtsp://127.0.0.1:" + std::to_string(port) + "/cam/realmonitor?channel=1&subtype=0";
}

} // namespace rtsp_bench
