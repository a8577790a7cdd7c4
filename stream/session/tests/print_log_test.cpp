// The streaming log: level and module filters, line format, daily file with
// its size limit, and the host procedure.

#include "SessionFixtures.h"
#include "StreamRuv/PrintLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <regex>
#include <sstream>
#include <thread>

using namespace Velkor::StreamRuv;

namespace {

std::vector<std::string> g_lines;
int Collect(const char* line)
{
    g_lines.push_back(line);
    return 0;
}
int Other(const char*) { return 0; }

Velkor::Infra::CTime g_now(2024, 3, 9, 23, 59, 58);
Velkor::Infra::CTime Now() { return g_now; }

class PrintLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log.setConsoleLog(false);
        log.attachLogproc(CPrintLog::LogProc(&Collect));
        log.setClock(CPrintLog::ClockProc(&Now));
        g_lines.clear();
        g_now = Velkor::Infra::CTime(2024, 3, 9, 23, 59, 58);  // a test before may have moved it
    }
    CPrintLog log;
};

TEST_F(PrintLogTest, LevelsAndModuleTable)
{
    log.log("a/b/file.cpp", 7, nullptr, 2, "dropped\n");
    log.log("a/b/file.cpp", 7, nullptr, 0, "circuit\n");
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "|23:59:58|[][file.cpp:7]|CIRCUIT circuit\n");

    log.setModuleLevel("modA", 5);
    log.setModuleLevel("modB", 2);
    log.setModuleLevel("modC", 3);
    log.log("f", 1, "modA", 4, "x\n");
    log.log("f", 1, "modB", 2, "b2\n");
    log.log("f", 1, "modC", 0, "c0\n");
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_NE(g_lines[1].find("[modB][f:1]|DEBUG b2"), std::string::npos);
    log.setModuleLevel("modA", -1);  // modC moves into its place
    log.log("f", 1, "modA", 4, "a4\n");
    log.log("f", 1, "modC", 0, "c0\n");
    EXPECT_EQ(g_lines.size(), 3u);

    int object = 0;
    log.log2(&object, 42, "f", 2, "m", 6, "obj\n");
    log.log2(nullptr, 42, "f", 2, "m", 6, "none\n");
    EXPECT_NE(g_lines[3].find("|ERR [" ), std::string::npos);
    EXPECT_NE(g_lines[3].find("], tid:42, obj"), std::string::npos);
    EXPECT_EQ(g_lines[4].find("tid:"), std::string::npos);

    log.detachLogproc(CPrintLog::LogProc(&Other));  // still stops the attached one
    log.log("f", 1, nullptr, 6, "after detach\n");
    EXPECT_EQ(g_lines.size(), 5u);
    EXPECT_EQ(log.setLogSize(-1), -1);
}

// Credentials in a line (a URL's user and password, an authbasic parameter,
// an Authorization header of a logged request) never reach an output,
// whichever code wrote the line; the rest of the line stays as it was.
TEST_F(PrintLogTest, CredentialsAreMaskedInEveryLine)
{
    struct Case {
        const char* text;
        const char* secret;
        const char* kept;
    } cases[] = {
        {"url:rtsp://admin:Sekr1t@10.0.0.1:554/cam\n", "Sekr1t", "@10.0.0.1:554/cam"},
        {"stream id:cam/realmonitor?authbasic=YWRtaW46eA==&channel=1\n", "YWRtaW46eA==", "&channel=1"},
        {"recv req:DESCRIBE rtsp://h/a RTSP/1.0\r\nAuthorization: Basic YWRtaW46eA==\r\n\r\n", "YWRtaW46eA==",
         "DESCRIBE rtsp://h/a"},
    };
    for (const Case& c : cases) {
        g_lines.clear();
        log.log("f", 1, "m", 6, "%s", c.text);
        ASSERT_EQ(g_lines.size(), 1u) << c.text;
        EXPECT_EQ(g_lines[0].find(c.secret), std::string::npos) << g_lines[0];
        EXPECT_NE(g_lines[0].find(c.kept), std::string::npos) << g_lines[0];
    }
}

TEST_F(PrintLogTest, DailyFileWithSizeLimit)
{
    const std::string base = SessionTest::Dir() + "/log_" + std::to_string(::getpid());
    const std::string prefix = base + "/a/b/log";
    ASSERT_EQ(log.setFile(prefix.c_str(), 1), 0);
    struct stat st;
    EXPECT_EQ(::stat((base + "/a/b").c_str(), &st), 0);
    const std::string day1 = prefix + "-2024-03-09.log", day2 = prefix + "-2024-03-10.log";
    EXPECT_FALSE(MediaTools::FileExists(day1));
    const std::string big(300, 'x');
    for (int i = 0; i < 4; ++i)
        log.log("f", 1, nullptr, 6, "%s\n", big.c_str());
    ASSERT_TRUE(MediaTools::FileExists(day1));
    log.log("f", 1, nullptr, 6, "%s\n", big.c_str());  // the file passed 1 KB: it starts again
    EXPECT_LT(MediaTools::ReadFile(day1).size(), 400u);
    g_now = Velkor::Infra::CTime(2024, 3, 10, 0, 0, 1);
    log.log("f", 1, nullptr, 6, "next day\n");
    EXPECT_TRUE(MediaTools::FileExists(day2));
    EXPECT_FALSE(MediaTools::FileExists(day1));  // with a size limit only the current file stays
    log.setFile(nullptr, 0);
    std::system(("rm -rf " + MediaTools::Quote(base)).c_str());
}

// A log set again, to the same file or to another and back, appends to it:
// only a file grown past its limit starts again.
TEST_F(PrintLogTest, LogSetAgainAppends)
{
    const std::string base = SessionTest::Dir() + "/log_again_" + std::to_string(::getpid());
    const std::string first = base + "/first", second = base + "/second";
    const std::string day = "-2024-03-09.log";
    g_now = Velkor::Infra::CTime(2024, 3, 9, 12, 0, 0);
    auto text = [](const std::string& path) {
        const MediaTools::Bytes bytes = MediaTools::ReadFile(path);
        return std::string(bytes.begin(), bytes.end());
    };
    struct {
        const char* name;
        int sizeKB;
    } limits[] = {{"with a size limit", 100}, {"without one", 0}};
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.name);
        std::system(("rm -rf " + MediaTools::Quote(base)).c_str());
        ASSERT_EQ(log.setFile(first.c_str(), limit.sizeKB), 0);
        log.log("f", 1, nullptr, 6, "one\n");
        ASSERT_EQ(log.setFile(first.c_str(), limit.sizeKB), 0);
        log.log("f", 1, nullptr, 6, "two\n");
        ASSERT_EQ(log.setFile(second.c_str(), limit.sizeKB), 0);
        log.log("f", 1, nullptr, 6, "three\n");
        ASSERT_EQ(log.setFile(first.c_str(), limit.sizeKB), 0);
        log.log("f", 1, nullptr, 6, "four\n");
        EXPECT_EQ(text(first + day), "|12:00:00|[][f:1]|ERR one\n|12:00:00|[][f:1]|ERR two\n"
                                     "|12:00:00|[][f:1]|ERR four\n");
        EXPECT_EQ(text(second + day), "|12:00:00|[][f:1]|ERR three\n");
    }
    // Past its limit the file still starts again.
    ASSERT_EQ(log.setFile(first.c_str(), 1), 0);
    const std::string big(600, 'x');
    log.log("f", 1, nullptr, 6, "%s\n", big.c_str());
    log.log("f", 1, nullptr, 6, "%s\n", big.c_str());
    log.log("f", 1, nullptr, 6, "after\n");
    EXPECT_EQ(text(first + day), "|12:00:00|[][f:1]|ERR after\n");
    log.setFile(nullptr, 0);
    std::system(("rm -rf " + MediaTools::Quote(base)).c_str());
}

// Stress test: one thread sets the level (as each new session does) while
// another writes lines, every one of which reads it.
std::atomic<int> g_counted{0};
int Count(const char*)
{
    ++g_counted;
    return 0;
}

TEST(PrintLogStress, LevelSetWhileAnotherThreadWritesLines)
{
    g_counted = 0;
    CPrintLog log;
    log.setConsoleLog(false);
    log.attachLogproc(CPrintLog::LogProc(&Count));
    std::thread writer([&log] {
        for (int i = 0; i < 2000; ++i)
            log.log("f", 1, nullptr, 5, "warning\n");
    });
    for (int i = 0; i < 2000; ++i)
        log.setLevel(i % 2 == 0 ? 6 : 2);
    writer.join();
    EXPECT_LE(g_counted.load(), 2000);
    log.setLevel(6);
    const int before = g_counted.load();
    log.log("f", 1, nullptr, 5, "below the level\n");
    log.setLevel(5);
    log.log("f", 1, nullptr, 5, "at the level\n");
    EXPECT_EQ(g_counted.load(), before + 1);
}

// Stress test: lines written by two threads while a third moves the log
// between two files and back to none, changes its size limit, its module
// table and the switches, as a host's settings may at any time: every line
// that reaches a file arrives whole.
Velkor::Infra::CTime FixedNow() { return Velkor::Infra::CTime(2024, 5, 1, 12, 0, 0); }

TEST(PrintLogStress, FileMovedWhileOtherThreadsWriteLines)
{
    CPrintLog log;
    log.setConsoleLog(false);
    log.setClock(CPrintLog::ClockProc(&FixedNow));
    const std::string base = SessionTest::Dir() + "/log_moved_" + std::to_string(::getpid());
    const std::string prefixes[] = {base + "/a/log", base + "/b/log"};
    std::atomic<bool> writing{true};
    const auto writer = [&](char tag) {
        for (int i = 0; writing; ++i)
            log.log("f", 1, i % 2 ? "modA" : nullptr, 6, "%c%d\n", tag, i);
    };
    std::thread first(writer, 'x'), second(writer, 'y');
    for (int i = 0; i < 300; ++i) {
        log.setFile(i % 3 == 2 ? nullptr : prefixes[i % 3].c_str(), 4);
        log.setLogSize(i % 2 == 0 ? 4 : 0);
        log.setSyslog(false);
        log.setConsoleLog(false);
        log.setModuleLevel(i % 5 == 4 ? nullptr : i % 2 ? "modB" : "modA", i % 2 ? 3 : -1);
    }
    // The last file has no size limit and keeps what the writers add to it.
    log.setFile(prefixes[0].c_str(), 0);
    const std::string last = prefixes[0] + "-2024-05-01.log";
    struct stat st;
    for (int i = 0; i < 1000 && (::stat(last.c_str(), &st) != 0 || st.st_size < 1000); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    writing = false;
    first.join();
    second.join();
    log.setFile(nullptr, 0);
    std::string text;
    for (const auto& prefix : prefixes) {
        const MediaTools::Bytes file = MediaTools::ReadFile(prefix + "-2024-05-01.log");
        text.append(file.begin(), file.end());
    }
    std::istringstream lines(text);
    const std::regex whole(R"(\|12:00:00\|\[(modA)?\]\[f:1\]\|\w+ [xy][0-9]+)");
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        ASSERT_TRUE(std::regex_match(line, whole)) << "line " << count << ": " << line;
    EXPECT_GT(count, 0);
    std::system(("rm -rf " + MediaTools::Quote(base)).c_str());
}

} // namespace
