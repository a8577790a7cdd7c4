#pragma once
// Helpers of the file-source tests: fixtures made by ffmpeg or built as QXAV
// files, and what a file port's callbacks received.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "../video/VideoTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "SFPlatform.h"

namespace filetest {

// A QXAV file of H.264 pictures (one key frame every `group`), 25 frames a
// second, dated from 2024-03-01 12:00:00 on, one second per 25 frames.
inline std::string MakeKav(const std::string& name, int frames, int group)
{
    const std::string path = videotest::BinaryDir() + "/filesource_" + name + ".kav";
    if (std::ifstream(path, std::ios::binary | std::ios::ate).tellg() > 0) return path;
    const std::string es = videotest::MakeStream(
        name + ".264", "-f lavfi -i testsrc=size=352x288:rate=25 -frames:v " + std::to_string(frames) +
                           " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g " + std::to_string(group) +
                           " -keyint_min " + std::to_string(group) + " -sc_threshold 0 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(es), AV_CODEC_ID_H264);
    // Without pictures nothing is written, so a later run makes the file again
    // instead of reusing an empty one (MakeStream has reported the failure).
    if (units.empty()) return path;
    ParserTest::Bytes file;
    for (size_t i = 0; i < units.size(); ++i) {
        ParserTest::QxavFrame f;
        const bool key = i % static_cast<size_t>(group) == 0;
        f.type = key ? 0xFD : 0xFC;
        f.seq = static_cast<uint32_t>(i + 1);
        f.timeStamp = static_cast<uint16_t>(i * 40);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12, 0, static_cast<int>(i / 25));
        if (key) f.heads = ParserTest::Concat({ParserTest::HeadSize(2, 352, 288), ParserTest::HeadVideo(2, 25)});
        f.body = units[i];
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        file.insert(file.end(), frame.begin(), frame.end());
    }
    // Tests run in parallel: each writes its own temporary file and renames it.
    const std::string tmp = path + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    std::rename(tmp.c_str(), path.c_str());
    return path;
}

// What a file port's callbacks received, beside the decoded pictures.
struct FileEvents {
    playtest::Received received;
    std::atomic<int> indexResult{-1};
    std::atomic<int> indexCalls{0};
    std::atomic<int> fileTimeCalls{0};
    std::atomic<unsigned int> fileBegin{0}, fileEnd{0};
    std::atomic<float> lastProgress{0.0f};
    std::mutex displayLock;
    std::vector<std::string> displayed;  // consecutive repeats folded
    std::atomic<int> lastPercent{-1};
    std::atomic<int> positions{0};
    std::atomic<unsigned int> lastPositionSecond{0};
    std::atomic<int> closeOnEnd{0};
    std::atomic<int> closeAnswer{-1};
    std::atomic<int> closeError{-1};
};

inline void OnFileRef(int, int result, void* user)
{
    auto* e = static_cast<FileEvents*>(user);
    std::lock_guard<std::mutex> guard(e->received.lock);
    e->indexResult = result;
    ++e->indexCalls;
    e->received.changed.notify_all();
}

inline void OnFileTime(int, unsigned int begin, unsigned int end, void* user)
{
    auto* e = static_cast<FileEvents*>(user);
    e->fileBegin = begin;
    e->fileEnd = end;
    ++e->fileTimeCalls;
}

inline void OnProgress(int, float progress, void* user) { static_cast<FileEvents*>(user)->lastProgress = progress; }

inline void OnPercent(int, int percent, void* user) { static_cast<FileEvents*>(user)->lastPercent = percent; }

inline void OnPosition(int, void* datetime, void* user)
{
    auto* e = static_cast<FileEvents*>(user);
    e->lastPositionSecond = static_cast<__DATETIME_INFO*>(datetime)->nSecond;
    ++e->positions;
}

inline void OnDisplay(int, char* data, int size, int, int, int, int, void* user)
{
    auto* e = static_cast<FileEvents*>(user);
    const std::string md5 = playtest::Md5Hex(data, static_cast<size_t>(size));
    std::lock_guard<std::mutex> guard(e->displayLock);
    if (e->displayed.empty() || e->displayed.back() != md5) e->displayed.push_back(md5);
}

// The file-end callback; closes the port from there when asked to.
inline void OnFileEnd(int port, void* user)
{
    auto* e = static_cast<FileEvents*>(user);
    if (e->closeOnEnd) {
        e->closeAnswer = PLAY_CloseFile(port);
        if (e->closeAnswer == 0) e->closeError = PLAY_GetLastError(port);
    }
    playtest::OnFileEnd(port, &e->received);
}

// Takes a port, registers every callback the tests read and opens the file.
inline int OpenFilePort(const std::string& path, FileEvents& events)
{
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return -1;
    const int p = static_cast<int>(port);
    PLAY_SetDecCallBackEx(p, &playtest::OnDecode, &events.received);
    PLAY_SetFileEndCallBack(p, &OnFileEnd, &events);
    PLAY_SetFileRefCallBackEx(p, &OnFileRef, &events);
    PLAY_SetFileTimeDoneCallBack(p, &OnFileTime, &events);
    PLAY_SetFileIndexProgressCallBack(p, &OnProgress, &events);
    PLAY_SetAnalyzePositionCallback(p, &OnPosition, &events);
    if (!PLAY_OpenFile(p, const_cast<char*>(path.c_str()))) return -1;
    return p;
}

inline void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

inline bool WaitForIndex(FileEvents& events, int seconds = 60)
{
    return events.received.WaitFor([&](playtest::Received&) { return events.indexCalls.load() > 0; }, seconds);
}

}  // namespace filetest
