// The cloud SDK log: record text byte for byte, thresholds, file naming and
// rolling with the "logNo" counter, runtime texts under "Infra".
#include <gtest/gtest.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ChildAtConsoleLevel.h"
#include "Infra/PrintLog.h"
#include "Infra/Time.h"
#include "KQCommon/LogInfo.h"
#include "KQCommon/MobileLog.h"

namespace fs = std::filesystem;
using Velkor::KQCommon::CLogInfo;

namespace {

// A file that can't be opened reads as empty text, so a missing log shows up as a failed
// comparison.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk when
// the function returns.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Must keep the same format as the time in MobileLogPrintFull(), since the expected records are
// built with it.
std::string timeText(const Velkor::Infra::CTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d", t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

// Every case works in a fresh folder of its own, which is also the current
// folder, so that "./log" lands there.
class MobileLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp() puts the real name in place of the X characters.
        char pattern[] = "/tmp/cloudlogXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_oldDir = fs::current_path();
        fs::current_path(m_dir);
    }
    void TearDown() override {
        // Park the log on a file of its own so the next case starts clean.
        setMobileLogFile("", 0, 99);
        // Resets the default alone. A threshold set for a named tag stays for the rest of the
        // process, so a case should use a tag of its own when it sets one.
        setMobileLogLevel(5, "");
        // Leaves the folder before it is removed, so that the process isn't left in a directory
        // that no longer exists.
        fs::current_path(m_oldDir);
        fs::remove_all(m_dir);
    }
    // Closes the current file (flushing it) and returns its text.
    std::string flushAndRead(const std::string& path) {
        // Mode 99 opens no file, but still replaces the writer, and the old one closes its file as
        // it goes.
        setMobileLogFile("", 0, 99);
        return readFile(path);
    }
    fs::path m_dir, m_oldDir;
};

TEST_F(MobileLogTest, RecordTextIsByteForByte) {
    // The folder is fresh and has no counter, so the rolling mode starts with number 0.
    setMobileLogFile("KQSDK", 1 << 20, 1);
    const std::string path = CLogInfo::instance()->currentFilePath();
    ASSERT_EQ(path, "./log/KQSDK_0.log");

    // The time is taken on both sides of the calls, because the second may change in between; a
    // match with either is enough.
    const auto before = Velkor::Infra::CTime::getCurrentTime();
    // The path mixes both separators, and only "Client.cpp" may remain of it. The function name
    // "fn" must not appear at all.
    MobileLogPrintFull("/src/a\\cloud\\Client.cpp", 42, "fn", 1, "ClientInterface", "sent %s [%d]\n", "x", 7);
    // Without a file there is no position part. The text ends in a line feed already, so its
    // "\r\n" stays as it is and nothing is added.
    MobileLogPrintFull(nullptr, 9, "fn", 4, "ClientInterface", "%s", "no position\r\n");
    const auto after = Velkor::Infra::CTime::getCurrentTime();
    const std::string tid = std::to_string(getCurrentThreadId());

    const std::string text = flushAndRead(path);
    bool matched = false;
    for (const auto& t : {before, after}) {
        const std::string expected = "ClientInterface|ERROR|" + timeText(t) + "|" + tid + "|<Client.cpp:42>sent x [7]\n" +
                                     "ClientInterface|DEBUG|" + timeText(t) + "|" + tid + "|no position\r\n";
        matched = matched || text == expected;
    }
    EXPECT_TRUE(matched) << text;
}

// A session's end sends SIGTERM, which ends the program without closing the
// file: every entry written before it is in the file.
TEST_F(MobileLogTest, AProgramEndedByASignalLeavesEveryEntry) {
    setMobileLogFile("ended", 1 << 20, 1);
    const std::string path = CLogInfo::instance()->currentFilePath();
    // The child inherits the open log file and writes to it through its own copy of the stream, so
    // what it leaves unflushed would be lost with it.
    const pid_t child = fork();
    if (child == 0) {
        for (int i = 0; i < 3; ++i)
            MobileLogPrintFull(nullptr, 0, "", 1, "T", "entry %d\n", i);
        // The default action of SIGTERM ends the process without running exit handlers or flushing
        // streams, so only a flush after each entry can save them.
        raise(SIGTERM);
        // Reached only if the signal didn't end the child. It keeps the child from running on as a
        // second test program, and the parent then sees a normal exit and fails.
        _exit(0);
    }
    int status = 0;
    // Waiting first makes sure that the child has written everything before the file is read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    const std::string text = readFile(path);
    for (const char* entry : {"|entry 0\n", "|entry 1\n", "|entry 2\n"})
        EXPECT_NE(text.find(entry), std::string::npos) << entry << " in:\n" << text;
}

TEST_F(MobileLogTest, MessageAndRecordAreCut) {
    setMobileLogFile("cut", 1 << 20, 1);
    const std::string path = CLogInfo::instance()->currentFilePath();
    const std::string longText(3000, 'm');
    MobileLogPrintFull(nullptr, 0, "", 2, "T", "%s", longText.c_str());
    // A name of 1004 characters and a message of 1535 together exceed the record's 2047, so this
    // line meets the second cut as well.
    const std::string longFile = std::string(1000, 'f') + ".cpp";
    MobileLogPrintFull(longFile.c_str(), 1, "", 2, "T", "%s", longText.c_str());
    std::string text = flushAndRead(path);

    // The search starts at 2 to step over the first record's own tag, so it finds where the second
    // record begins.
    const size_t firstEnd = text.find("T|", 2);
    ASSERT_NE(firstEnd, std::string::npos);
    const std::string first = text.substr(0, firstEnd), second = text.substr(firstEnd);
    // The message cut at 1535 and the record at 2047, each still ending its line.
    EXPECT_EQ(first.size() - first.find_last_of('|') - 1, 1535u + 1);
    // "T|" is written in front of the record and isn't part of its 2047 characters.
    EXPECT_EQ(second.size(), 2u + 2047u);
    EXPECT_EQ(first.back(), '\n');
    EXPECT_EQ(second.back(), '\n');
}

TEST_F(MobileLogTest, ALineWithoutItsLineFeedDoesNotRunIntoTheNext) {
    setMobileLogFile("glued", 1 << 20, 1);
    const std::string path = CLogInfo::instance()->currentFilePath();
    MobileLogPrintFull("a.cpp", 1, "", 1, "T", "addDevices[%s] can't be null.", "SN");
    // An empty message still has its header, so the record ends in a bar, and the line feed goes
    // right behind it.
    MobileLogPrintFull(nullptr, 0, "", 1, "T", "%s", "");
    MobileLogPrintFull("b.cpp", 2, "", 1, "T", "next\n");
    const std::string text = flushAndRead(path);
    EXPECT_NE(text.find("<a.cpp:1>addDevices[SN] can't be null.\nT|"), std::string::npos) << text;
    EXPECT_NE(text.find("|\nT|"), std::string::npos) << text;  // the empty message
    EXPECT_NE(text.find("<b.cpp:2>next\n"), std::string::npos) << text;
    // "next\n" brings its own line feed. A second one would leave an empty line in the file.
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << text;
}

TEST_F(MobileLogTest, ThresholdsByTagAndDefault) {
    setMobileLogFile("levels", 1 << 20, 1);
    const std::string path = CLogInfo::instance()->currentFilePath();
    for (int level = 0; level <= 4; ++level)
        MobileLogPrintFull(nullptr, 0, "", level, "Any", "L%d\n", level);
    // No level is below 0, so this silences even the fatal level, but for this tag alone: "Other"
    // still goes by the default.
    setMobileLogLevel(0, "Quiet");
    MobileLogPrintFull(nullptr, 0, "", 0, "Quiet", "silenced\n");
    MobileLogPrintFull(nullptr, 0, "", 1, "Other", "still here\n");
    // Lowers the default to 2. "Any" has no threshold of its own and follows it, so M0 and M1 pass
    // and M2 to M4 don't, while "Quiet" keeps its 0.
    setMobileLogLevel(2, "");
    EXPECT_EQ(getLevel("Unknown"), 2);
    EXPECT_EQ(getLevel("Quiet"), 0);
    for (int level = 0; level <= 4; ++level)
        MobileLogPrintFull(nullptr, 0, "", level, "Any", "M%d\n", level);
    const std::string text = flushAndRead(path);
    for (const char* present : {"L0", "L1", "L2", "L3", "L4", "still here", "M0", "M1"})
        EXPECT_NE(text.find(present), std::string::npos) << present;
    for (const char* absent : {"silenced", "M2", "M3", "M4"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(MobileLogTest, RollingFilesAlternateWithTheCounter) {
    // A limit of 10 bytes: every file ends with its first record.
    setMobileLogFile("KQSDK", 10, 1);
    // The opening took number 0 and has already stored 1 for the next one.
    EXPECT_EQ(readFile("log/logNo"), "1");
    // Goes into file 0, which is still empty when its size is checked.
    MobileLogPrintFull(nullptr, 0, "", 1, "T", "one\n");
    // File 0 is now past 10 bytes, so this record opens file 1, and the counter turns back to 0.
    MobileLogPrintFull(nullptr, 0, "", 1, "T", "two\n");
    EXPECT_EQ(readFile("log/logNo"), "0");
    // File 1 is full in turn. File 0 is opened again and emptied, which is why "one" is gone
    // below.
    MobileLogPrintFull(nullptr, 0, "", 1, "T", "three\n");
    EXPECT_EQ(CLogInfo::instance()->currentFilePath(), "./log/KQSDK_0.log");
    // Closes the current file before both are read.
    setMobileLogFile("", 0, 99);
    const std::string zero = readFile("log/KQSDK_0.log"), one = readFile("log/KQSDK_1.log");
    EXPECT_NE(zero.find("three"), std::string::npos);
    EXPECT_EQ(zero.find("one"), std::string::npos);  // truncated when reused
    EXPECT_NE(one.find("two"), std::string::npos);

    struct stat info {};
    ASSERT_EQ(stat("log/KQSDK_0.log", &info), 0);
    // Neither the log nor the counter may be readable by the group or others, whatever the umask
    // is.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat("log/logNo", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    writeFile("log/logNo", "7");  // out of range counts as 0
    setMobileLogFile("KQSDK", 10, 1);
    EXPECT_EQ(CLogInfo::instance()->currentFilePath(), "./log/KQSDK_0.log");
}

TEST_F(MobileLogTest, NewFileModeNumbersEachOpening) {
    fs::create_directory("log");
    // The new-file mode adds one to what it finds, so 4 leads to a file numbered 5, and 5 is
    // stored.
    writeFile("log/logNo", "4");
    const auto before = Velkor::Infra::CTime::getCurrentTime();
    setMobileLogFile("KQSDK", 1 << 20, 0);
    const auto after = Velkor::Infra::CTime::getCurrentTime();
    const std::string path = CLogInfo::instance()->currentFilePath();
    bool matched = false;
    // The name holds the time of opening to the second, so both times taken around the call are
    // tried.
    for (const auto& t : {before, after}) {
        char expected[128];
        std::snprintf(expected, sizeof expected, "./log/KQSDK_5(%04d-%02d-%02d %02d:%02d:%02d).log", t.year, t.month,
                      t.day, t.hour, t.minute, t.second);
        matched = matched || path == expected;
    }
    EXPECT_TRUE(matched) << path;
    EXPECT_EQ(readFile("log/logNo"), "5");
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(MobileLogTest, NamesWithDirectories) {
    // Neither "logs" nor "logs/app" exists yet; both are made on the way. The counter is kept
    // beside the log files, so each directory counts for itself.
    setMobileLogFile("logs/app/KQSDK", 1 << 20, 1);
    EXPECT_EQ(CLogInfo::instance()->currentFilePath(), "logs/app/KQSDK_0.log");
    EXPECT_EQ(readFile("logs/app/logNo"), "1");
    struct stat info {};
    ASSERT_EQ(stat("logs/app", &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);  // directories are the owner's too

    // The only separator being the first character puts the file under ./log.
    setMobileLogFile("/KQSDK", 1 << 20, 1);
    // The name keeps its leading slash when it is put behind "./log/", hence the two slashes in a
    // row.
    EXPECT_EQ(CLogInfo::instance()->currentFilePath(), "./log//KQSDK_0.log");
}

TEST_F(MobileLogTest, RuntimeTextsGoUnderInfra) {
    setMobileLogFile("infra", 1 << 20, 1);
    const std::string path = CLogInfo::instance()->currentFilePath();
    // A null text is turned down and writes nothing.
    EXPECT_FALSE(CLogInfo::instance()->infraLogCallBack(nullptr));
    const std::string longText(3000, 'i');
    // The hook cuts at 2047 characters and, unlike MobileLogPrintFull(), adds no line feed, so the
    // next entry follows directly on the last character.
    EXPECT_TRUE(CLogInfo::instance()->infraLogCallBack(longText.c_str()));
    // Reaches the file through the hook that the router attached when it was built.
    logError("runtime said %d\n", 5);  // through the runtime's own print log
    const std::string text = flushAndRead(path);
    EXPECT_EQ(text.substr(0, 6 + 2047), "Infra|" + std::string(2047, 'i'));
    // The first and last place of the tag differ, so there are at least two entries.
    EXPECT_NE(text.find("Infra|"), text.rfind("Infra|"));
    EXPECT_NE(text.find("runtime said 5"), std::string::npos);
}

// Standard error while `write` runs.
template <typename Write>
std::string standardErrorOf(Write write) {
    // Flushes text already waiting, so that it goes to the real standard error and not into the
    // capture.
    fflush(stderr);
    // Keeps a second descriptor for the real standard error, from which it is restored after the
    // call.
    const int saved = dup(2);
    FILE* capture = tmpfile();
    if (capture == nullptr)
        return "no capture";
    dup2(fileno(capture), 2);
    write();
    // Must come before the restore: text still in the buffer would otherwise miss the capture.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // The writes went through a duplicate that shares the file position, so reading has to go back
    // to the start.
    rewind(capture);
    std::string text;
    // An int, so that EOF stays distinct from every byte value.
    for (int c; (c = fgetc(capture)) != EOF;)
        text += char(c);
    fclose(capture);
    return text;
}

TEST_F(MobileLogTest, DetailGoesToTheFileAloneOnceThereIsOne) {
    setMobileLogFile("detail", 1 << 20, 1);
    const std::string path = CLogInfo::instance()->currentFilePath();
    const std::string shown = standardErrorOf([] {
        MobileLogPrintFull("d.cpp", 1, "", 4, "T", "detail\n");
        MobileLogPrintFull("d.cpp", 2, "", 3, "T", "info\n");
        MobileLogPrintFull("d.cpp", 3, "", 1, "T", "failure\n");
        // Calls the hook directly; such a text goes to the file and never to the console from
        // here.
        CLogInfo::instance()->infraLogCallBack("runtime copy\n");
    });
    const std::string kept = flushAndRead(path);
    // The file has all four texts, whatever the console shows: its writer looks at neither the
    // console level nor the detail rule.
    for (const char* text : {"detail", "info", "failure", "runtime copy"})
        EXPECT_NE(kept.find(text), std::string::npos) << text << " in\n" << kept;
    EXPECT_EQ(shown.find("detail"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("runtime copy"), std::string::npos) << shown;
    // The routine line stays off the console at the default level.
    EXPECT_EQ(shown.find("T|INFOF|"), std::string::npos) << shown;
    EXPECT_NE(shown.find("T|ERROR|"), std::string::npos) << shown;
}

TEST_F(MobileLogTest, StandardErrorOnlyBeforeAFileIsSet) {
    fflush(stderr);
    const int saved = dup(2);
    FILE* capture = tmpfile();
    ASSERT_NE(capture, nullptr);
    dup2(fileno(capture), 2);
    // Level 1 is shown at the default console level, so the line must come out with its full
    // header.
    MobileLogPrintFull("x/y.cpp", 3, "", 1, "Std", "to stderr\n");
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    rewind(capture);
    char line[256] = {0};
    ASSERT_NE(fgets(line, sizeof line, capture), nullptr);
    fclose(capture);
    EXPECT_EQ(std::string(line).substr(0, 10), "Std|ERROR|");
    EXPECT_NE(std::string(line).find("|<y.cpp:3>to stderr\n"), std::string::npos);
    // Logging alone must not create the log folder; that happens when a file is opened.
    EXPECT_FALSE(fs::exists("log"));
}

// Run only by TheCallersConsoleLevelHoldsForEveryLine, in a child: no
// file is set, so every line would go to standard error.
TEST(MobileLogConsole, DISABLED_OneLineOfEachLevel) {
    MobileLogPrintFull("c.cpp", 1, "", 1, "T", "cloud-error\n");
    MobileLogPrintFull("c.cpp", 2, "", 2, "T", "cloud-warn\n");
    MobileLogPrintFull("c.cpp", 3, "", 3, "T", "cloud-info\n");
    MobileLogPrintFull("c.cpp", 4, "", 4, "T", "cloud-debug\n");
    CLogInfo::instance()->infraLogCallBack("cloud-runtime\n");
}

// Each line shows at the caller's level and above, as the runtime's; the
// runtime's own lines given to this log never reach the console from it (the
// runtime wrote them there itself).
TEST(MobileLogConsole, TheCallersConsoleLevelHoldsForEveryLine) {
    // Ordered from the most to the least severe, so one number per case says how many show. The
    // runtime's text stands last and no case counts that far.
    const std::string all[] = {"cloud-error", "cloud-warn", "cloud-info", "cloud-debug", "cloud-runtime"};
    const struct {
        const char* level;
        size_t shown;  // how many of `all`, from the first
    } cases[] = {{"none", 0}, {"error", 1}, {"", 2}, {"warn", 2}, {"info", 3}, {"debug", 4}};
    // An empty level gives the same two lines as "warn", the default. "none" hides even the
    // errors.
    for (const auto& c : cases) {
        const ConsoleLevel::ChildRun run = ConsoleLevel::RunCaseAt("MobileLogConsole.DISABLED_OneLineOfEachLevel", c.level);
        // A child that crashed or failed would print too little and could pass for a quiet one, so
        // its exit is checked first.
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << c.level << "\n" << run.standardError;
        // Checks both ways: the first `shown` texts must be there and the others must not. At
        // "info" that means error, warning and info, but neither debug nor the runtime's text.
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(run.standardError.find(all[i]) != std::string::npos, i < c.shown)
                << "at \"" << c.level << "\": " << all[i] << "\n" << run.standardError;
    }
}

}  // namespace
