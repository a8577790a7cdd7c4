// The print log: lines land in logName + ".log", and switching or closing the
// file while other threads log neither loses the process nor races (run under
// ThreadSanitizer as well).
#include <gtest/gtest.h>


#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "kesto/DBaseLib.h"
#include "kesto/DPrintLog.h"
#include "ScratchFolder.h"

namespace {

// A file that cannot be opened reads as an empty string.
std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The name carries no extension, because SetFile appends ".log" itself; readers of the file must
// add it.
std::string scratchName(const char* word)
{
    return testsupport::scratchPath(std::string("log/") + word);
}

TEST(PrintLog, InitWritesLinesWithPositionLevelAndText)
{
    const std::string name = scratchName("quentor_14_05_09");
    ASSERT_TRUE(kesto::DBaseLib::Init(name.c_str()));
    kesto::DPrintLog::instance()->Log("grid.cpp", 12, "SetWndDivision", "", 6, "%s() failed, [%s], code[%u]",
                                      "CLIENT_Login", "abc", 7u);
    // A null name closes the log and counts as success. Init and instance() work on the same
    // logger, so this closes the file Init opened.
    ASSERT_TRUE(kesto::DPrintLog::instance()->SetFile(nullptr));
    const std::string text = readAll(name + ".log");
    EXPECT_NE(text.find("grid.cpp:12 SetWndDivision"), std::string::npos) << text;
    EXPECT_NE(text.find("[6]"), std::string::npos);
    EXPECT_NE(text.find("CLIENT_Login() failed, [abc], code[7]"), std::string::npos);
    kesto::DPrintLog::instance()->Log("a.cpp", 1, "f", "", 4, "after close");
    EXPECT_EQ(readAll(name + ".log"), text) << "a closed log writes nothing";
}

// Four writers log without pause while the main thread closes and reopens the log 50 times,
// alternating between two files. Files are opened for appending, so returning to one keeps its
// earlier lines.
TEST(PrintLog, SwitchingTheFileWhileThreadsLog)
{
    const std::string first = scratchName("first"), second = scratchName("second");
    ASSERT_TRUE(kesto::DPrintLog::instance()->SetFile(first.c_str()));
    std::atomic<bool> stop{false};
    std::atomic<long> logged{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&, t] {
            while (!stop) {
                kesto::DPrintLog::instance()->Log(__FILE__, __LINE__, "writer", "", 4, "thread %d", t);
                // Calls are counted even when the log is closed at that moment, so this is not a
                // count of written lines.
                ++logged;
            }
        });
    for (int i = 0; i < 50; ++i) {
        kesto::DPrintLog::instance()->SetFile(nullptr);
        kesto::DPrintLog::instance()->SetFile(i % 2 ? first.c_str() : second.c_str());
        // Let the writers reach each file, however slowly they run.
        const long seen = logged;
        // Each round waits for four more calls, but at most 5000 sleeps of 1 ms, so a stuck writer
        // cannot hang the test.
        for (int wait = 0; wait < 5000 && logged < seen + 4; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stop = true;
    // The writers are joined before the last close, so the files are complete when they are read.
    for (auto& w : writers) w.join();
    kesto::DPrintLog::instance()->SetFile(nullptr);
    // Every line is whole: the file never changed in the middle of one.
    for (const std::string& path : {first + ".log", second + ".log"}) {
        std::ifstream in(path);
        std::string line;
        int lines = 0;
        while (std::getline(in, line)) {
            ++lines;
            // With an empty module a line ends like "writer | thread 2"; a torn line would leave a
            // piece without this marker.
            ASSERT_NE(line.find("| thread "), std::string::npos) << line;
        }
        EXPECT_GT(lines, 0) << path;
    }
}

TEST(PrintLog, UnopenableFileIsReported)
{
    // Folders cannot be created under /proc, so the open fails whatever rights the test runs with.
    EXPECT_FALSE(kesto::DPrintLog::instance()->SetFile("/proc/no/such/place/log"));
}

}  // namespace
