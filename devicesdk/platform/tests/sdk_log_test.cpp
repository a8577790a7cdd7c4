// The SDK log: line format, levels, per-thread source positions, rotation into
// numbered backups, hexadecimal dumps and the fallbacks of opening.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Platform/log_interface.h"

namespace fs = std::filesystem;

namespace {

// Made before the log manager, so it ends after it at exit, as a module of
// the program that logs from its destructor would.
struct LogsAfterTheLogManager {
    // Stays false in ordinary runs, so the destructor logs nothing there; the child process of the
    // death test sets it just before it exits.
    bool armed = false;
    ~LogsAfterTheLogManager()
    {
        if (!armed) return;
        // Source positions are kept per thread and a record without one is dropped. Setting it
        // here makes sure that the ended log manager, not a missing position, is what drops the
        // record.
        SetBasicInfo("late.cpp", 1, LOG_LEVEL_ERROR);
        SDKLogTraceOut(0, "after the log manager");
    }
};
// Lower priorities are constructed earlier and destroyed later, and 101 is the lowest number open
// to programs, as those up to 100 are reserved for the implementation.
__attribute__((init_priority(101))) LogsAfterTheLogManager g_lastWords;

// The log is shared by the whole process, so each test opens it in a temporary folder of its own
// and closes it at the end.
class DevSdkLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/devsdk_log_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        // Closing comes first, so the log no longer has its file open when the folder is removed.
        Log_CloseFn();
        fs::remove_all(m_dir);
    }
    // Returns the result of Log_OpenFn, 0 on success. The tests use strategy 1 for a log file and
    // 2 for the console; maxKB and files set the size at which the log rotates and the number of
    // backups.
    int open(const std::string& name, int maxKB = 0, int files = 0, int strategy = 1)
    {
        tagLogSetInfo info{};
        snprintf(info.path, sizeof info.path, "%s/%s", m_dir.c_str(), name.c_str());
        info.maxSizeKB = maxKB;
        info.fileCount = files;
        info.strategy = strategy;
        return Log_OpenFn(&info);
    }
    // Binary mode keeps the "\r\n" line ends that lines() looks for. A file that cannot be opened
    // reads as an empty string, so searching it finds nothing.
    std::string read(const std::string& name) const
    {
        std::ifstream in(m_dir + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Splits at "\r\n" alone, so a single "\n" inside a message stays part of its line. Text after
    // the last "\r\n" is left out.
    std::vector<std::string> lines(const std::string& name) const
    {
        std::vector<std::string> out;
        const std::string text = read(name);
        size_t start = 0;
        // For "a\r\nb\r\n" the ends are found at 1 and 4 and start moves from 0 to 3 to 6, where
        // the search fails and the loop stops.
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            out.push_back(text.substr(start, end - start));
        return out;
    }
    std::string m_dir;
};

// The shape of a record's time: '#' stands for one digit.
const std::string kTime = "####-##-## ##:##:##.######";

// True when text has the shape: '#' in the shape matches one digit, every
// other character itself.
bool hasShape(const std::string& text, const std::string& shape)
{
    // Equal lengths are settled first, which keeps text[i] in range in the loop.
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        // The cast matters because isdigit is undefined for negative char values.
        if (shape[i] == '#' ? !isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    }
    return true;
}

bool startsWithShape(const std::string& text, const std::string& shape)
{
    // substr returns less when text is shorter than the shape, and the length check in hasShape
    // then gives false.
    return hasShape(text.substr(0, shape.size()), shape);
}

TEST_F(DevSdkLog, RecordLineHasTheExactFormat)
{
    ASSERT_EQ(open("sdk.log"), 0);
    SetBasicInfo("/src/devicesdk/dvrdevice.cpp", 321, LOG_LEVEL_INFO);
    SDKLogTraceOut(0x90000003, "login %s", "failed");
    // The record should carry the bare file name whether the path uses slashes or, as here,
    // backslashes.
    SetBasicInfo("C:\\work\\Net\\TcpSocket.cpp", 7, LOG_LEVEL_ERROR);
    SDKLogTraceOut(0, "line two\n");

    const auto all = lines("sdk.log");
    ASSERT_EQ(all.size(), 2u);
    const std::string pid = std::to_string(getpid());
    const std::string tid = std::to_string(static_cast<unsigned long>(pthread_self()));
    // The code is printed in hexadecimal without a prefix, so 0x90000003 appears as 90000003.
    EXPECT_TRUE(hasShape(all[0], "[" + kTime + "][P:" + pid + "/T:" + tid + "][dvrdevice.cpp:321][Info][90000003] login failed"))
        << all[0];
    // A message with its own line break still gets the record's "\r\n".
    EXPECT_TRUE(hasShape(all[1], "[" + kTime + "][P:" + pid + "/T:" + tid + "][TcpSocket.cpp:7][Error][0] line two\n"))
        << all[1];
}

TEST_F(DevSdkLog, DebugRecordsNeedAHigherPrintLevelAndThreadsWithoutBasicInfoWriteNothing)
{
    ASSERT_EQ(open("levels.log"), 0);
    SetBasicInfo("a.cpp", 1, LOG_LEVEL_DEBUG);
    SDKLogTraceOut(0, "hidden");
    // The new level affects records written from now on. The position and debug level set above
    // still hold, so "shown" needs no second SetBasicInfo.
    LogOne_SetPrintLevel(3);
    SDKLogTraceOut(0, "shown");
    // A new thread starts without the position set on the test's thread, so its record is dropped.
    // The join makes sure the attempt is over before the file is read.
    std::thread silent([] { SDKLogTraceOut(0, "no basic info"); });
    silent.join();

    const std::string text = read("levels.log");
    EXPECT_EQ(text.find("hidden"), std::string::npos);
    EXPECT_NE(text.find("[Debug][0] shown"), std::string::npos);
    EXPECT_EQ(text.find("no basic info"), std::string::npos);
}

TEST_F(DevSdkLog, LongMessagesAreCutAndHexDumpsShowTheFirst256Bytes)
{
    ASSERT_EQ(open("cut.log"), 0);
    SetBasicInfo("cut.cpp", 5, LOG_LEVEL_WARNING);
    SDKLogTraceOut(0, "%s", std::string(60000, 'x').c_str());
    std::vector<unsigned char> data(300, 0xAB);
    SDKLogTraceOutBin(0, data.data(), static_cast<int>(data.size()));

    const auto all = lines("cut.log");
    ASSERT_EQ(all.size(), 2u);
    // The search finds the bracket before the message; subtracting its position and the two
    // characters "] " leaves the message length. Of 60000 characters 51199 remain.
    EXPECT_EQ(all[0].size() - all[0].find("] x") - 2, 51199u);
    std::string dump;
    for (int i = 0; i < 256; ++i) dump += "AB ";
    // "[Warning][0] " is 13 characters long. After it come 256 groups of "AB ", 768 characters
    // with the trailing space, although 300 bytes were passed.
    EXPECT_EQ(all[1].substr(all[1].find("[Warning][0] ") + 13), dump);
}

TEST_F(DevSdkLog, RotationWritesNumberedBackupsInTurn)
{
    ASSERT_EQ(open("rot.log", 1, 2), 0);
    SetBasicInfo("rot.cpp", 9, LOG_LEVEL_INFO);
    const std::string filler(300, 'r');
    // Writes records until the given condition sees the rotation. A hundred records of over 300
    // characters far exceed the 1 KB limit, so a rotation that fails to happen ends the test
    // instead of looping on. The phase number in the text later tells which records a backup
    // holds.
    auto writeUntil = [&](int phase, auto rotated) {
        for (int i = 0; i < 100 && !rotated(); ++i) SDKLogTraceOut(0, "phase %d %s", phase, filler.c_str());
        return rotated();
    };
    ASSERT_TRUE(writeUntil(1, [&] { return fs::exists(m_dir + "/1_rot.log"); }));
    ASSERT_TRUE(writeUntil(2, [&] { return fs::exists(m_dir + "/2_rot.log"); }));
    // Backup 1 exists since the first phase, so its presence proves nothing here; finding phase 3
    // text in it shows that it was replaced.
    ASSERT_TRUE(writeUntil(3, [&] { return read("1_rot.log").find("phase 3") != std::string::npos; }));

    // The third rotation replaced backup 1 and left backup 2; there is no third backup.
    EXPECT_FALSE(fs::exists(m_dir + "/3_rot.log"));
    EXPECT_NE(read("2_rot.log").find("phase 2"), std::string::npos);
    EXPECT_EQ(read("2_rot.log").find("phase 3"), std::string::npos);
    for (const char* name : {"1_rot.log", "2_rot.log"}) {
        // A file is rotated once it has reached the limit, so a backup holds at least 1024 bytes.
        EXPECT_GE(fs::file_size(m_dir + "/" + name), 1024u) << name;
        EXPECT_TRUE(startsWithShape(read(name), "Begin Time:" + kTime + "\r\n")) << name;
    }
    EXPECT_TRUE(startsWithShape(read("rot.log"), "Begin Time:" + kTime + "\r\n"));
}

TEST_F(DevSdkLog, OpeningChecksItsArgumentAndFallsBack)
{
    ASSERT_EQ(open("keep.log"), 0);
    // A null argument is refused before the current log is touched, so the next record still
    // reaches keep.log.
    EXPECT_EQ(Log_OpenFn(nullptr), -1);
    SetBasicInfo("k.cpp", 1, LOG_LEVEL_INFO);
    SDKLogTraceOut(0, "still open");
    EXPECT_NE(read("keep.log").find("still open"), std::string::npos);

    // A directory that cannot be made: "MyLog.log" in "Log/" beside the executable.
    tagLogSetInfo blocked{};
    const std::string file = m_dir + "/plain";
    // The temporary stream closes at the end of the statement, leaving a plain file where the log
    // would need a directory. Making "plain/sub" then fails whatever the user's rights.
    std::ofstream(file) << "x";
    snprintf(blocked.path, sizeof blocked.path, "%s/sub/x.log", file.c_str());
    ASSERT_EQ(Log_OpenFn(&blocked), 0);
    SetBasicInfo("k.cpp", 2, LOG_LEVEL_INFO);
    SDKLogTraceOut(0, "fallback");
    const fs::path fallback = fs::read_symlink("/proc/self/exe").parent_path() / "Log" / "MyLog.log";
    std::ifstream in(fallback);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("fallback"), std::string::npos);
    // The fallback file lies outside m_dir, so TearDown would not remove it; it is closed and
    // deleted here.
    Log_CloseFn();
    fs::remove(fallback);
}

TEST_F(DevSdkLog, ConsoleStrategyWritesNoFile)
{
    ASSERT_EQ(open("none.log", 0, 0, 2), 0);
    testing::internal::CaptureStderr();
    SetBasicInfo("/x/out.cpp", 12, LOG_LEVEL_INFO);
    SDKLogTraceOut(0x1f, "to the console");
    const std::string out = testing::internal::GetCapturedStderr();
    const std::string ids = "[P:" + std::to_string(getpid()) + "/T:" + std::to_string(static_cast<unsigned long>(pthread_self())) + "]";
    // Console records differ from file records: no space follows the code, and the line ends in
    // "\n" instead of "\r\n".
    EXPECT_TRUE(hasShape(out, "[" + kTime + "]" + ids + "[out.cpp:12][Info][1f]to the console\n")) << out;
    EXPECT_FALSE(fs::exists(m_dir + "/none.log"));
}

TEST_F(DevSdkLog, FunctionTracesAndWideRecordsAtDebugLevel)
{
    ASSERT_EQ(open("trace.log"), 0);
    {
        FunctionTrace hidden(LogOne_Current(), "Quiet", 1);
    }
    LogOne_SetPrintLevel(3);
    {
        // The trace writes "Enter" when constructed and "Leave" when destroyed, so the inner block
        // has to end before the file is read. "Leave" still shows CLIENT_Login:42 although
        // SetBasicInfo changed the thread's position in between.
        FunctionTrace trace(LogOne_Current(), "CLIENT_Login", 42);
        SetBasicInfo("wide.cpp", 3, LOG_LEVEL_INFO);
        LogOne_Current()->TraceOut(7, L"wide %ls %d", L"text", 5);
    }
    const auto all = lines("trace.log");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(all[0].find("[CLIENT_Login:42][Enter][0]"), std::string::npos) << all[0];
    EXPECT_NE(all[1].find("[wide.cpp:3][Info][7] wide text 5"), std::string::npos) << all[1];
    EXPECT_NE(all[2].find("[CLIENT_Login:42][Leave][0]"), std::string::npos) << all[2];
    EXPECT_EQ(read("trace.log").find("Quiet"), std::string::npos);
}

TEST_F(DevSdkLog, RecordsBeforeOpeningAreDropped)
{
    // With a position and the error level set, the closed log is the one reason left for dropping
    // the record. Opening later does not bring it back.
    SetBasicInfo("early.cpp", 1, LOG_LEVEL_ERROR);
    SDKLogTraceOut(0, "before open");
    ASSERT_EQ(open("late.log"), 0);
    EXPECT_EQ(read("late.log").find("before open"), std::string::npos);
}

} // namespace

// The sanitizers see a record written through a writer the log manager freed.
TEST(DevSdkLogDeathTest, RecordsAfterTheLogManagerEndedAreDropped)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test again from its start, so the folder it logs
    // in comes from the parent: the parent removes it afterwards.
    const char* kFolderVariable = "DEVSDK_LOG_EXIT_FOLDER";
    char pattern[] = "/tmp/devsdk_log_XXXXXX";
    // The parent finds no variable and makes the folder; the child inherits the variable and takes
    // the same folder.
    if (const char* given = getenv(kFolderVariable)) snprintf(pattern, sizeof pattern, "%s", given);
    else ASSERT_NE(mkdtemp(pattern), nullptr);
    setenv(kFolderVariable, pattern, 1);
    tagLogSetInfo info{};
    snprintf(info.path, sizeof info.path, "%s/exit.log", pattern);
    // The child arms g_lastWords in its own process, so the parent's copy stays quiet. std::exit
    // runs the static destructors, where the late record is written, while _Exit skips them and
    // its code 3 marks a failed open.
    EXPECT_EXIT(
        {
            if (Log_OpenFn(&info) != 0) std::_Exit(3);
            g_lastWords.armed = true;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Left set, the variable would send a repeated run in this process to the folder removed
    // below.
    unsetenv(kFolderVariable);
    fs::remove_all(pattern);
}
