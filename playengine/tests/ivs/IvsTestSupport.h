#pragma once
// Helpers of the overlay tests: the stand-in drawing library's record of
// calls, the engine's log lines, and streams of pictures and IVS data frames.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../video/VideoTestSupport.h"
#include "FakeIvsDraw.h"
#include "Logger.h"
#include "QxavBuilder.h"

namespace ivstest {

// The stand-in library as the engine loads it: the same file next to the
// test program, so dlopen hands back the engine's own copy.
class FakeDrawLibrary {
public:
    // A library next to the test program, where the engine looks for it.
    static std::string Path(const char* name)
    {
        char exe[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string dir = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string("./x");
        dir.erase(dir.find_last_of('/') + 1);
        return dir + name;
    }

    FakeDrawLibrary()
    {
        m_handle = dlopen(Path("libqxivsdraw.so").c_str(), RTLD_NOW);
        if (m_handle == nullptr) return;
        m_count = reinterpret_cast<FakeIvsDraw_CallCountFn>(dlsym(m_handle, "FakeIvsDraw_CallCount"));
        m_get = reinterpret_cast<FakeIvsDraw_GetCallFn>(dlsym(m_handle, "FakeIvsDraw_GetCall"));
        m_reset = reinterpret_cast<FakeIvsDraw_ResetFn>(dlsym(m_handle, "FakeIvsDraw_Reset"));
        m_results = reinterpret_cast<FakeIvsDraw_SetResultsFn>(dlsym(m_handle, "FakeIvsDraw_SetResults"));
    }
    ~FakeDrawLibrary()
    {
        if (m_handle) dlclose(m_handle);
    }
    FakeDrawLibrary(const FakeDrawLibrary&) = delete;
    FakeDrawLibrary& operator=(const FakeDrawLibrary&) = delete;

    bool Loaded() const { return m_count && m_get && m_reset && m_results; }
    void Reset() { m_reset(); }
    void SetResults(int startup, int open) { m_results(startup, open); }

    std::vector<FakeDrawCall> Calls(int port = -2) const
    {
        std::vector<FakeDrawCall> calls;
        const int n = m_count();
        for (int i = 0; i < n; ++i) {
            FakeDrawCall call;
            if (m_get(i, &call) && (port == -2 || call.port == port)) calls.push_back(call);
        }
        return calls;
    }
    std::vector<FakeDrawCall> Named(const char* name, int port = -2) const
    {
        std::vector<FakeDrawCall> named;
        for (const FakeDrawCall& call : Calls(port))
            if (std::strcmp(call.name, name) == 0) named.push_back(call);
        return named;
    }
    std::vector<std::string> Names(int port) const
    {
        std::vector<std::string> names;
        for (const FakeDrawCall& call : Calls(port)) names.push_back(call.name);
        return names;
    }
    // Waits (generously) until the port has received a call of that name.
    bool WaitFor(const char* name, int port, size_t count = 1, int seconds = 60) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (Named(name, port).size() < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    void* m_handle = nullptr;
    FakeIvsDraw_CallCountFn m_count = nullptr;
    FakeIvsDraw_GetCallFn m_get = nullptr;
    FakeIvsDraw_ResetFn m_reset = nullptr;
    FakeIvsDraw_SetResultsFn m_results = nullptr;
};

// Collects the engine's log lines while it lives.
class LogLines {
public:
    LogLines()
    {
        s_lines().clear();
        qxplay::CLogger::GetInstance()->SetLogFunction(&Collect);
    }
    ~LogLines() { qxplay::CLogger::GetInstance()->SetLogFunction(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Lines of the level whose text is exactly `text`.
    int Count(int level, const std::string& text) const
    {
        std::lock_guard<std::mutex> guard(s_lock());
        int n = 0;
        for (const auto& line : s_lines()) n += line.first == level && line.second == text;
        return n;
    }
    size_t Size() const
    {
        std::lock_guard<std::mutex> guard(s_lock());
        return s_lines().size();
    }

private:
    static std::mutex& s_lock()
    {
        static std::mutex lock;
        return lock;
    }
    static std::vector<std::pair<int, std::string>>& s_lines()
    {
        static std::vector<std::pair<int, std::string>> lines;
        return lines;
    }
    static void Collect(const char*, int level, const char*, int, const char*, const char* text)
    {
        if (std::getenv("PLAY_TEST_LOG")) std::fprintf(stderr, "[%d] %s\n", level, text);
        std::lock_guard<std::mutex> guard(s_lock());
        s_lines().emplace_back(level, text);
    }
};

inline void Le16(ParserTest::Bytes& b, unsigned v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Le32(ParserTest::Bytes& b, uint32_t v)
{
    Le16(b, v & 0xFFFF);
    Le16(b, v >> 16);
}

// Object tracks in the extended track format: one object with two points.
inline ParserTest::Bytes TrackExData()
{
    ParserTest::Bytes b = {2, 0, 1, 0x33};
    Le32(b, 7);
    b.insert(b.end(), {1, 2, 6, 0, 0, 0, 10, 11});
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) Le16(b, static_cast<unsigned>(i * 10 + k));
    return b;
}

// One segment of common objects holding one person.
inline ParserTest::Bytes SegmentData()
{
    ParserTest::Bytes person = {2, 0, 0, 0, 5, 0, 0, 0};
    ParserTest::Bytes object = {1, 0};
    Le16(object, static_cast<unsigned>(person.size() + 4));
    object.insert(object.end(), person.begin(), person.end());
    ParserTest::Bytes s = {0x40, 0, 0, 0, 1};
    s.resize(32, 0);
    Le32(s, 99);
    s.insert(s.end(), {1, 0, 0, 0});
    s.insert(s.end(), object.begin(), object.end());
    s[2] = static_cast<uint8_t>(s.size());
    s[3] = static_cast<uint8_t>(s.size() >> 8);
    return s;
}

inline ParserTest::Bytes DataFrame(uint8_t sub, uint32_t seq, const ParserTest::Bytes& body)
{
    ParserTest::QxavFrame f;
    f.type = 0xF1;
    f.sub = sub;
    f.seq = seq;
    f.body = body;
    return ParserTest::BuildFrame(f);
}

// H.264 colour bars made by ffmpeg, one access unit per picture.
inline std::vector<std::vector<uint8_t>> BarsPictures(int count)
{
    const std::string path = videotest::MakeStream(
        "ivs_bars_" + std::to_string(count) + ".264",
        "-f lavfi -i smptebars=size=160x120:rate=25 -frames:v " + std::to_string(count) +
            " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 0 -f h264");
    return videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
}

// A private-format frame of picture i (numbered i + 1), dated `second`
// seconds after the given minute, 25 frames per second.
inline ParserTest::Bytes PictureFrame(const std::vector<std::vector<uint8_t>>& pictures, size_t i,
                                      uint32_t packedTime = 0)
{
    ParserTest::QxavFrame f;
    const bool key = i % 25 == 0;
    f.type = key ? 0xFD : 0xFC;
    f.seq = static_cast<uint32_t>(i + 1);
    f.timeStamp = static_cast<uint16_t>(i * 40);
    f.packedTime = packedTime;
    if (key) f.heads = ParserTest::Concat({ParserTest::HeadSize(2, 160, 120), ParserTest::HeadVideo(2, 25)});
    f.body = pictures[i];
    return ParserTest::BuildFrame(f);
}

}  // namespace ivstest
