// The print log: level and module filtering, the line prefix, lines built
// from several calls, the "logfilter" command, hooks, the size-limited log
// file and the hex dump.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

using namespace Velkor::Infra;

namespace {

std::vector<std::string> s_printed;
void capturePrinter(const char* text) {
    s_printed.push_back(text);
}

std::vector<std::string> s_hooked;
bool captureHook(const char* text) {
    s_hooked.push_back(text);
    return true;
}

void logfilter(std::vector<const char*> args) {
    setLogFilter(static_cast<int>(args.size()), args.data());
}

size_t count(const std::string& haystack, const std::string& needle) {
    size_t n = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

// What `write` puts on standard output while that is a terminal, a pipe or
// a file: the log decides about colour by what its output is.
enum class Console { terminal, pipe, file };
std::string onStandardOutput(Console kind, const std::function<void()>& write) {
    int reader = -1, writer = -1;
    if (kind == Console::terminal) {
        if (openpty(&reader, &writer, nullptr, nullptr, nullptr) != 0)
            return "<no terminal>";
    } else if (kind == Console::pipe) {
        int ends[2];
        if (pipe(ends) != 0)
            return "<no pipe>";
        reader = ends[0];
        writer = ends[1];
    } else {
        char name[] = "/tmp/printlog_consoleXXXXXX";
        writer = mkstemp(name);
        reader = open(name, O_RDONLY);
        unlink(name);
    }
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(writer, STDERR_FILENO);
    write();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(writer);
    std::string out;
    fcntl(reader, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
        out.append(buffer, size_t(n));
    close(reader);
    return out;
}

// Sends the log to a capturing printer and puts every setting back after
// each test: level 3, all prefix items, all modules, no file, the console.
class PrintLog : public ::testing::Test {
protected:
    void SetUp() override {
        s_printed.clear();
        s_hooked.clear();
        setLogPrinter(LogPrinterProc(&capturePrinter));
        PrintOptions noColor = {};
        noColor.noColor = true;
        setPrintOptions(noColor);
    }
    void TearDown() override {
        // End any half-built line so that the next test starts with a prefix.
        setLogPrinter(LogPrinterProc(&capturePrinter));
        setPrintLogLevel(6);
        logDebug("\n");
        setPrintLogLevel(3);
        setPrintOptions(PrintOptions{});
        logfilter({"-logmodule", "on"});
        logfilter({"-logpath", ""});
        logfilter({"-logsize", "0"});
        setLogPrinter(LogPrinterProc());
        logCleanup();
    }
    static std::string tid() { return "tid:" + std::to_string(CThread::getCurrentThreadID()) + " "; }
    // The line after its "HH:MM:SS|" time; a marker when the time is missing.
    static std::string withoutTime(const std::string& line) {
        unsigned h, m, s;
        char bar;
        if (line.size() < 9 || std::sscanf(line.c_str(), "%2u:%2u:%2u%c", &h, &m, &s, &bar) != 4 || bar != '|' ||
            h > 23 || m > 59 || s > 59)
            return "<no time> " + line;
        return line.substr(9);
    }
};

}  // namespace

TEST_F(PrintLog, DefaultLevelFiltersBeforeFormatting) {
    EXPECT_EQ(logInfo("info %d\n", 1), 0);
    EXPECT_EQ(logDebug("debug\n"), 0);
    EXPECT_EQ(logTrace("trace\n"), 0);
    EXPECT_EQ(logLibName(4, "lib", "x\n"), 0);
    EXPECT_EQ(logLibName(7, "lib", "x\n"), 0);
    EXPECT_EQ(logFilter(4, "lib", "f.c", "fn", 1, "v", "x\n"), 0);
    EXPECT_TRUE(s_printed.empty());

    EXPECT_GT(logWarn("careful\n"), 0);
    EXPECT_GT(logError("bad\n"), 0);
    EXPECT_GT(logFatal("worse\n"), 0);
    ASSERT_EQ(s_printed.size(), 3u);
    EXPECT_EQ(withoutTime(s_printed[0]), "[] [ver:] warn  " + tid() + "careful\n");
    EXPECT_EQ(withoutTime(s_printed[1]), "[] [ver:] error  " + tid() + "bad\n");
    EXPECT_EQ(withoutTime(s_printed[2]), "[] [ver:] fatal  " + tid() + "worse\n");

    logfilter({"-loglevel", "0"});
    EXPECT_EQ(logFatal("nothing\n"), 0);
    logfilter({"-loglevel", "6"});
    EXPECT_GT(logDebug("now\n"), 0);
    EXPECT_EQ(logFilter(7, "lib", "f.c", "fn", 1, "v", "no colour or word for 7\n"), 0);
    EXPECT_EQ(logFilter(-1, "lib", "f.c", "fn", 1, "v", "nor for -1\n"), 0);
    EXPECT_GT(logFilter(0, "lib", "f.c", "fn", 1, "v", "level 0 has no word\n"), 0);
    EXPECT_NE(s_printed.back().find("[ver:v] f.c fn 1 "), std::string::npos) << s_printed.back();
}

TEST_F(PrintLog, MacroEvaluatesItsArgumentsOnlyWhenTheLevelPasses) {
    int evaluated = 0;
    auto argument = [&] { return ++evaluated; };
    EXPECT_EQ(INFRA_LOG(6, "debug %d\n", argument()), 0);  // the default threshold shows warnings
    EXPECT_EQ(evaluated, 0);
    EXPECT_GT(INFRA_LOG(3, "warning %d\n", argument()), 0);
    EXPECT_EQ(evaluated, 1);
    ASSERT_EQ(s_printed.size(), 1u);
    EXPECT_NE(s_printed[0].find("warning 1"), std::string::npos);
}

TEST_F(PrintLog, PrefixOfPlainAndFullWriters) {
    setPrintLogLevel(6);
    const int n = logDebug("hello %s\n", "world");
    ASSERT_EQ(s_printed.size(), 1u);
    EXPECT_EQ(withoutTime(s_printed[0]), "[] [ver:] debug  " + tid() + "hello world\n");
    EXPECT_EQ(n, static_cast<int>(s_printed[0].size()));

    logFilter(3, "duvUvuri", "/src/dir/f", "g", 598, "v", "text\n");
    EXPECT_EQ(withoutTime(s_printed[1]), "[duvUvuri] [ver:v] warn f g 598 " + tid() + "text\n");

    // Line 0 leaves out file and line; a null version is empty.
    logFilter(3, "lib", "/src/f", "g", 0, nullptr, "x\n");
    EXPECT_NE(s_printed[2].find("[lib] [ver:] warn g tid:"), std::string::npos) << s_printed[2];

    PrintOptions bare = {};
    bare.noColor = bare.noTime = bare.noLibName = bare.noLevel = bare.noThreadId = true;
    bare.noVersion = bare.noFunction = bare.noFile = bare.noLine = true;
    setPrintOptions(bare);
    logFilter(3, "lib", "/src/f", "g", 12, "v", "x\n");
    EXPECT_EQ(s_printed[3], "[ver:] x\n");
}

TEST_F(PrintLog, OneLineFromSeveralCallsHasOnePrefixAndOneColourReset) {
    setPrintOptions(PrintOptions{});  // with colour
    setPrintLogLevel(4);
    const std::string console = onStandardOutput(Console::terminal, [] {
        logInfo("a");
        logInfo("b\n");
        logWarn("c\n");
    });

    ASSERT_EQ(s_printed.size(), 3u);
    EXPECT_EQ(s_printed[1], "b\n");
    EXPECT_EQ(count(s_printed[0] + s_printed[1], "tid:"), 1u);
    EXPECT_EQ((s_printed[0] + s_printed[1]).substr(s_printed[0].size() - 1), "ab\n");
    EXPECT_EQ(console, "\033[32;40m\33[0m\033[33;40m\33[0m");  // text goes to the printer

    // An empty text continues the line without a prefix.
    s_printed.clear();
    const int n = logInfo("%s", "");
    ASSERT_EQ(s_printed.size(), 1u);
    EXPECT_EQ(n, static_cast<int>(s_printed[0].size()));
    logInfo("tail\n");
    EXPECT_EQ(s_printed[1], "tail\n");
}

TEST_F(PrintLog, OverlongTextIsCutButCounted) {
    const std::string big(9000, 'x');
    const int n = logWarn("%s", big.c_str());
    ASSERT_EQ(s_printed.size(), 1u);
    EXPECT_EQ(s_printed[0].size(), 8190u);
    EXPECT_GT(n, 9000);
    logWarn("next\n");  // the cut text counted as a complete line
    EXPECT_NE(s_printed[1].find(tid()), std::string::npos);
}

TEST_F(PrintLog, ModuleTableAndSwitchesOfTheLogfilterCommand) {
    logfilter({"-logmodule", "X", "off"});
    EXPECT_EQ(logFilter(3, "X", "f", "g", 1, "v", "x\n"), 0);
    EXPECT_GT(logFilter(3, "Y", "f", "g", 1, "v", "y\n"), 0);
    EXPECT_GT(logFilter(3, nullptr, "f", "g", 1, "v", "null lib\n"), 0);
    EXPECT_GT(logLibName(3, "X", "libname\n"), 0);
    logfilter({"-logmodule", "X", "ON"});
    EXPECT_GT(logFilter(3, "X", "f", "g", 1, "v", "x again\n"), 0);

    logfilter({"-logmodule", "OFF"});
    EXPECT_EQ(logFilter(3, "Y", "f", "g", 1, "v", "y\n"), 0);
    EXPECT_GT(logWarn("plain writers ignore modules\n"), 0);
    logfilter({"-logmodule", "on"});
    EXPECT_GT(logFilter(3, "Y", "f", "g", 1, "v", "y\n"), 0);
    logfilter({"-logmodule"});  // no value: nothing changes
    EXPECT_GT(logFilter(3, "Y", "f", "g", 1, "v", "y\n"), 0);

    struct Switch {
        const char* option;
        const char* item;
    } switches[] = {{"-logtime", "|"}, {"-logthread", "tid:"}, {"-logversion", "[ver:v]"}, {"-logfunction", " g "}};
    for (const Switch& s : switches) {
        logfilter({s.option, "off"});
        s_printed.clear();
        logFilter(3, "lib", "/f", "g", 0, "v", "x\n");
        EXPECT_EQ(s_printed[0].find(s.item), std::string::npos) << s.option << ": " << s_printed[0];
        logfilter({s.option, "ON"});
        s_printed.clear();
        logFilter(3, "lib", "/f", "g", 0, "v", "x\n");
        EXPECT_NE(s_printed[0].find(s.item), std::string::npos) << s.option << ": " << s_printed[0];
    }

    ::testing::internal::CaptureStderr();
    logfilter({"-h"});
    logfilter({});
    const std::string usage = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(usage, "logfilter command usage:\n"), 2u);
    EXPECT_NE(usage.find("logfiter -logsize [logsize] #log file max size limited to logsize Kbytes\n"),
              std::string::npos);
}

TEST_F(PrintLog, HooksSeeEveryTextAndAttachOnlyOnce) {
    const PrintHookProc hook(&captureHook);
    EXPECT_FALSE(detachPrint(hook));
    EXPECT_TRUE(attachPrint(hook));
    EXPECT_FALSE(attachPrint(hook));
    logWarn("to the hook\n");
    ASSERT_EQ(s_hooked.size(), 1u);
    EXPECT_EQ(s_hooked[0], s_printed[0]);
    EXPECT_TRUE(detachPrint(hook));
    EXPECT_FALSE(detachPrint(hook));
    logWarn("not to the hook\n");
    EXPECT_EQ(s_hooked.size(), 1u);

    // Without a printer the text goes to standard output.
    setLogPrinter(LogPrinterProc());
    ::testing::internal::CaptureStderr();
    logWarn("console\n");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(" console\n"), std::string::npos);
}

// A terminal shows each line in its level's colour; a pipe or a file that
// keeps the output gets the words without a single escape code.
TEST_F(PrintLog, ColourOnlyOnATerminal) {
    setPrintOptions(PrintOptions{});  // colour not switched off
    setLogPrinter(LogPrinterProc());
    for (const Console kind : {Console::terminal, Console::pipe, Console::file}) {
        SCOPED_TRACE(int(kind));
        const std::string out = onStandardOutput(kind, [] {
            logWarn("one ");
            logWarn("line\n");
            logError("two\n");
        });
        EXPECT_EQ(count(out, "one line"), 1u) << out;
        EXPECT_EQ(count(out, "two"), 1u) << out;
        EXPECT_EQ(count(out, "\033"), kind == Console::terminal ? 4u : 0u) << out;
        if (kind == Console::terminal) {
            EXPECT_EQ(out.find("\033[33;40m"), 0u) << out;
            EXPECT_NE(out.find("\033[31;40m"), std::string::npos) << out;
        }
    }
}

namespace {

std::string tempDir() {
    char pattern[] = "/tmp/printlog_testXXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? dir : "";
}

off_t fileSize(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST_F(PrintLog, LogFileIsEmptiedWhenItReachesTheLimit) {
    const std::string dir = tempDir();
    ASSERT_FALSE(dir.empty());
    const std::string path = dir + "/log.txt";
    {
        std::ofstream(path) << std::string(700, 'o');  // counted on the first write
    }
    logfilter({"-logpath", path.c_str()});
    logfilter({"-logsize", "1"});

    logWarn("%s\n", std::string(400, 'a').c_str());
    const off_t afterFirst = fileSize(path);
    EXPECT_GT(afterFirst, 1100);  // 700 + one line: below the limit before it was written
    logWarn("%s\n", std::string(10, 'b').c_str());
    EXPECT_LT(fileSize(path), 100);  // emptied first: only the new line
    EXPECT_EQ(fileText(path).find("aaaa"), std::string::npos);

    off_t largest = 0;
    for (int i = 0; i < 50; ++i) {
        logWarn("line %d %s\n", i, std::string(60, 'c').c_str());
        largest = std::max(largest, fileSize(path));
    }
    EXPECT_LT(largest, 1024 + 200);
    EXPECT_GT(largest, 900);

    // Without a limit each write first empties the file.
    logfilter({"-logsize", "0"});
    logWarn("only this\n");
    logWarn("and now this\n");
    EXPECT_EQ(fileText(path).find("only this"), std::string::npos);
    EXPECT_NE(fileText(path).find("and now this"), std::string::npos);

    // Negative sizes count as no limit.
    logfilter({"-logsize", "-5"});
    logWarn("x\n");
    logWarn("y\n");
    EXPECT_EQ(fileText(path).find("x\n"), std::string::npos);

    // A new path takes effect at once; the old file is left alone.
    const std::string other = dir + "/other.txt";
    logfilter({"-logsize", "64"});
    logfilter({"-logpath", other.c_str()});
    logWarn("moved\n");
    EXPECT_NE(fileText(other).find("moved"), std::string::npos);
    EXPECT_EQ(fileText(path).find("moved"), std::string::npos);

    logfilter({"-logpath", ""});
    logCleanup();
    unlink(path.c_str());
    unlink(other.c_str());
    rmdir(dir.c_str());
}

TEST_F(PrintLog, UnopenableLogFileReportsEveryText) {
    logfilter({"-logpath", "/nonexistent-dir-for-log/x.log"});
    ::testing::internal::CaptureStderr();
    logWarn("one\n");
    logWarn("two\n");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "fopen: No such file or directory"), 2u) << err;
    EXPECT_EQ(s_printed.size(), 2u);
}

TEST_F(PrintLog, DumpHexRows) {
    std::vector<unsigned char> bytes(32);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 9);
    dumpHex(bytes.data(), bytes.size());
    EXPECT_TRUE(s_printed.empty());  // level 5 is above the default

    setPrintLogLevel(5);
    dumpHex(bytes.data(), bytes.size());
    ASSERT_EQ(s_printed.size(), 2u);
    EXPECT_NE(s_printed[0].find("[duvUvuri] "), std::string::npos);
    EXPECT_NE(s_printed[0].find("00 09 12 1b 24 2d 36 3f 48 51 5a 63 6c 75 7e 87   ....$-6?HQZclu.."), std::string::npos)
        << s_printed[0];
    EXPECT_EQ(s_printed[0].substr(s_printed[0].size() - 2), "\n\n");  // an empty line after row 0
    EXPECT_EQ(s_printed[1].substr(s_printed[1].size() - 3), "..\n");

    // A partial last row stops at the end of the data (the sanitizer guards the read).
    s_printed.clear();
    std::unique_ptr<unsigned char[]> odd(new unsigned char[20]);
    std::memset(odd.get(), 'A', 20);
    DumpHex(odd.get(), 20);
    ASSERT_EQ(s_printed.size(), 2u);
    EXPECT_NE(s_printed[1].find("41 41 41 41 " + std::string(36, ' ') + "  AAAA\n"), std::string::npos)
        << s_printed[1];
}

TEST(PrintLogHelpers, AddLibNameStaysInsideTheBuffer) {
    char buf[8];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(addLibName("", buf, sizeof buf), 3);
    EXPECT_EQ(std::string(buf, 3), "[] ");
    EXPECT_EQ(addLibName("duvUvuri", buf, sizeof buf), 8);
    EXPECT_EQ(std::string(buf, 8), "[duvUv] ");
    EXPECT_EQ(addLibName("x", buf, 2), 0);
}
