/*
 * Supplies frames and log evidence to tests of code that works on its own threads. A test feeds in
 * frames from frame(), polls with eventually() until the threads have acted, and counts the lines
 * a LogCapture has gathered. Those lines and their mutex are static, shared by all LogCapture
 * objects, so captures must not overlap: a second one would empty the first.
 */
#pragma once
// A plain frame for the adaptation engine's tests, a capture of the
// engine's log lines, and a wait for what its threads do.

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Infra/PrintLog.h"
#include "Memory/SharedPtr.h"
#include "NetAutoAdaptor/NAATypes.h"

namespace NaaTest {

// Waits up to 20 s (the suite runs in parallel under load) for done().
template <class F>
bool eventually(F done)
{
    for (int i = 0; i < 2000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asked once more after the loop, so a condition met during the last sleep still counts.
    // done() therefore runs again right after it succeeds and must hold its answer.
    return done();
}

using Velkor::NetAutoAdaptor::IMediaFrame;

class TestFrame : public IMediaFrame {
public:
    TestFrame(int level, int length, uint64_t pts = 0, int sequence = 0)
        : m_data(static_cast<size_t>(length), 0), m_level(level), m_sequence(sequence), m_pts(pts) {}
    const uint8_t* buffer() override { return m_data.data() + m_pos; }
    int length() override { return static_cast<int>(m_data.size()); }
    void setLevel(int level) override { m_level = level; }
    void setSequence(int sequence) override { m_sequence = sequence; }
    void setChannel(int channel) override { m_channel = channel; }
    void setStreamType(int type) override { m_streamType = type; }
    void setUtc(uint64_t utc) override { m_utc = utc; }
    void setPts(uint64_t pts) override { m_pts = pts; }
    int getLevel() override { return m_level; }
    int getSequence() override { return m_sequence; }
    int getChannel() override { return m_channel; }
    int getStreamType() override { return m_streamType; }
    uint64_t getUtc() override { return m_utc; }
    uint64_t getPts() override { return m_pts; }
    // Moves on from the current position and stops at the end: with 10 bytes, seek(4) returns 4
    // and a following seek(8) returns 10. buffer() follows the position, while length() stays 10.
    int seek(int n) override {
        m_pos = std::min(m_pos + n, length());
        return m_pos;
    }
    bool valid() override { return !m_data.empty(); }

private:
    std::vector<uint8_t> m_data;
    int m_level;
    int m_sequence;
    uint64_t m_pts;
    int m_channel = 0;
    int m_streamType = 0;
    uint64_t m_utc = 0;
    int m_pos = 0;
};

inline Velkor::Memory::TSharedPtr<IMediaFrame> frame(int level, int length, uint64_t pts = 0, int sequence = 0) {
    return Velkor::Memory::TSharedPtr<IMediaFrame>(new TestFrame(level, length, pts, sequence));
}

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        // Emptied before the hook is attached, so count() sees nothing from an earlier capture.
        lines().clear();
        Velkor::Infra::setPrintLogLevel(6);
        Velkor::Infra::setLogPrinter(Velkor::Infra::LogPrinterProc(&discard));
        Velkor::Infra::attachPrint(Velkor::Infra::PrintHookProc(&collect));
    }
    // Level 3 and an empty printer are set whatever was in force before the capture.
    ~LogCapture() {
        Velkor::Infra::detachPrint(Velkor::Infra::PrintHookProc(&collect));
        Velkor::Infra::setLogPrinter(Velkor::Infra::LogPrinterProc());
        Velkor::Infra::setPrintLogLevel(3);
    }
    size_t count(const std::string& text) const {
        // Other threads may still be logging while a test counts.
        std::lock_guard<std::mutex> lock(mutex());
        size_t n = 0;
        // Counts lines, not occurrences: a line holding the text twice adds one.
        for (const std::string& line : lines())
            n += line.find(text) != std::string::npos;
        return n;
    }

private:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> all;
        return all;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static bool collect(const char* text) {
        std::lock_guard<std::mutex> lock(mutex());
        lines().emplace_back(text);
        return true;
    }
    static void discard(const char*) {}
};

} // namespace NaaTest
