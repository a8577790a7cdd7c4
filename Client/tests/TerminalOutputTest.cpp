// What the terminal shows of the program's output: lines as the program, the
// cloud SDK, the runtime, the web engine and the page write them.
#include "TerminalOutput.h"

#include "LogInUse.h"
#include "RecordLockedFlock.h"

#include "ScratchFolder.h"
#include "cloud/CloudStandIn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// What a relay passed on to the log and to the terminal.
struct Relayed {
    std::vector<std::string> log, terminal;
    TerminalOutput::Relay relay{[this](const std::string& line) { log.push_back(line); },
                                [this](const std::string& line) { terminal.push_back(line); }};
    void take(const std::string& text) { relay.Take(text.data(), text.size()); }
};

// A text of `size` bytes in which no piece repeats at a short distance.
std::string varied(size_t size) {
    std::string text;
    for (size_t i = 0; i < size; ++i)
        text += char('a' + (i * 7 + i / 26) % 26);
    return text;
}

TEST(TerminalOutputTest, ALineWithALevelCountsByItAnotherByItsWords) {
    const struct {
        const char* line;
        bool shown;
    } cases[] = {
        // The cloud SDK's levels, whatever the words.
        {"HLSClient|INFOF|12-30 18:13:53|27591|<HLSClient.cpp:115>easy_perform error[http://127.0.0.1:1/seg14.ts]", false},
        {"LOG_KQSDK|INFOF|12-30 18:25:33|21742|<KQSDK_CallTag.cpp:6>setLogInfo start to be called!", false},
        {"RTSP|DEBUG|12-30 18:13:28|22578|<RTSPPlayers.cpp:90>|[MediaSession.cpp:565]|INFO playMedia failed", false},
        {"LoginManager|WARNF|12-30 18:13:27|21235|<DeviceListJson.cpp:47>addDevices[x]", true},
        {"LoginManager|ERROR|12-30 18:13:27|21235|<LoginManager.cpp:84>Invalid parameter.", true},
        {"Player|FATAL|12-30 18:13:27|1|<Player.cpp:1>out of memory", true},
        // The runtime's, and its copies behind "Infra|".
        {"18:13:28|[libNATTraver.a] [ver:] info  tid:21477 <ProxyClientImpl:196>can't find channel/link:[0]", false},
        {"Infra|18:13:23|[duvUvuri] [ver:509776M] debug Thread.cpp body 75 tid:1 ThreadBody Enter", false},
        {"18:13:56|[DudEzevorovu] [ver:Unknown] trace NTimer.cpp Stop 66 failed", false},
        {"18:13:28|[libNATTraver.a] [ver:] warn  tid:21477 <P2PLinkThrough:212>set Local Value T: 268435455", true},
        {"18:13:28|[duvUvuri] [ver:509776M] error Thread.cpp body 80 create failed", true},
        // The web engine's diagnostics: only a fatal one, whatever the words.
        {"[12375:12605:1231/073106.481030:ERROR:simple_index_file_posix.cc(61)] Could not get file info for /x/d3_0",
         false},
        {"[1231/073106.481030:WARNING:dns_config_service_linux.cc(429)] Failed to read DnsConfig.", false},
        {"[3:4:1231/073106.481030:FATAL:gpu_data_manager_impl_private.cc(439)] GPU process isn't usable. Goodbye.",
         true},
        {"[ERROR] a line of another program that names a level in brackets", true},
        // Lines without a level: by their words.
        {"semaphore_timedwait ret=11", false},
        {"js: demo call StartVideo {} -> \"\"", false},
        {"js: Uncaught TypeError: x is not a function", true},
        {"qt.qpa.xcb: QXcbConnection: XCB error: 3 (BadWindow)", true},
        {"Failed to play", true},
        // The program's own words to its user.
        {"quentor: No cloud server is set. Set \"Domain\" under \"url\" in x, then start quentor again.", true},
        {"quentor: Network is not good, please check network! No sign-in page came from 127.0.0.1:1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalOutput::Shown(c.line), c.shown) << c.line;
}

TEST(TerminalOutputTest, LinesThatDifferOnlyInNumbersAreOneMessage) {
    const std::string a = TerminalOutput::MessageKey(
        "18:13:28|[libNATTraver.a] [ver:] warn  tid:21477 <PhonyTcp:392>State: TCP_ESTABLISHED, this:0x7ff2bc0017e8");
    EXPECT_EQ(a, TerminalOutput::MessageKey(
                     "Infra|18:14:02|[libNATTraver.a] [ver:] warn  tid:3 <PhonyTcp:392>State: TCP_ESTABLISHED, this:0x55"));
    EXPECT_NE(a, TerminalOutput::MessageKey(
                     "18:13:28|[libNATTraver.a] [ver:] warn  tid:21477 <PhonyTcp:392>State: TCP_CLOSED, this:0x7ff2"));
}

TEST(TerminalOutputTest, ALineThatNeverEndsGoesOnInPiecesWithEveryByte) {
    const size_t piece = TerminalOutput::Relay::kLongestLine;
    const std::string endless = varied(2 * piece + 100);
    Relayed out;
    // In reads of the pipe's size, as the program's output arrives.
    const std::string text = endless + "\nerror after it\r\n";
    for (size_t at = 0; at < text.size(); at += 8192)
        out.take(text.substr(at, 8192));
    ASSERT_EQ(out.log.size(), 4u);
    EXPECT_EQ(out.log[0].size(), piece);
    EXPECT_EQ(out.log[1].size(), piece);
    EXPECT_EQ(out.log[0] + out.log[1] + out.log[2], endless);
    EXPECT_EQ(out.log[3], "error after it");
    EXPECT_EQ(out.terminal, std::vector<std::string>{"error after it"});
}

// A long run shows ever new messages: what it remembers of them stays
// bounded, the message not seen for longest forgotten first.
TEST(TerminalOutputTest, ShownMessagesAreRememberedWithinABound) {
    Relayed out;
    out.take("warn first\nwarn repeated\n");
    const std::string filler(1000, 'x');
    const size_t others = 2 * TerminalOutput::Relay::kRememberedBytes / filler.size();
    for (size_t i = 0; i < others; ++i) {
        // Distinct by letters: numbers alone make lines one message.
        std::string name;
        for (size_t n = i; n > 0 || name.empty(); n /= 26)
            name += char('a' + n % 26);
        out.take("warn " + name + " " + filler + "\n");
        if (i % 100 == 0)
            out.take("warn repeated\n");
    }
    ASSERT_EQ(out.terminal.size(), others + 2);
    out.take("warn first\nwarn repeated\n");
    EXPECT_EQ(out.terminal.size(), others + 3);
    EXPECT_EQ(out.terminal.back(), "warn first");
    EXPECT_EQ(out.log.size(), others + 2 + others / 100 + 1 + 2);
}

// After a "Logout" the program started again writes on in the log while the
// first one may still write its last lines: each line lands after the
// other's, none over them.
TEST(TerminalOutputTest, TheFirstProgramsLastLinesGoAfterTheNextOnesFirst) {
    const std::string log = testsupport::scratchPath("appended.log");
    std::remove(log.c_str());
    const pid_t child = fork();
    if (child == 0) {
        if (!TerminalOutput::SplitOutput(log))
            _exit(2);
        std::printf("first program\n");
        TerminalOutput::Flush();
        // The next program's first line, as its own split appends it.
        FILE* next = std::fopen(log.c_str(), "a");
        std::fputs("next program\n", next);
        std::fclose(next);
        std::printf("first program's last line\n");
        TerminalOutput::Flush();
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(cloudtest::readText(log), "first program\nnext program\nfirst program's last line\n");
}

// A program started again (after a "Logout") gets the output the first one
// found, while the first one's threads go on writing into its split: none
// of their lines reaches that output unfiltered.
TEST(TerminalOutputTest, AProgramStartedAgainTakesTheOriginalOutputAndNoThreadsLinesGoWithIt) {
    const std::string log = testsupport::scratchPath("started-again.log");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (!TerminalOutput::SplitOutput(log))
            _exit(2);
        std::thread([] {
            static const char routine[] = "12:00:00|[Infra] [ver:1] info NTimer.cpp Stop 66 routine line\n";
            for (;; usleep(50))
                (void)!write(STDOUT_FILENO, routine, sizeof routine - 1);
        }).detach();
        for (int i = 0; i < 20; ++i)
            if (!TerminalOutput::StartWithOriginalOutput("/bin/true"))
                _exit(3);
        if (!TerminalOutput::StartWithOriginalOutput("/bin/sh -c"))
            TerminalOutput::LastWords("quentor: started again");
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        shown.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(shown, "quentor: started again\n");
}

// The split log is marked as this program's while it runs, also where flock
// is emulated by record locks: another start then leaves it where it is.
TEST(TerminalOutputTest, TheSplitLogIsMarkedWhereFlockIsARecordLock) {
    const std::string log = testsupport::scratchPath("marked.log");
    std::remove(log.c_str());
    const pid_t child = fork();
    if (child == 0) {
        LogInUse::SetLockCall(&clienttest::recordLockedFlock);
        if (!TerminalOutput::SplitOutput(log))
            _exit(2);
        std::printf("a line\n");
        TerminalOutput::Flush();
        // Another start's look, on a descriptor of its own.
        _exit(LogInUse::ByAnother(log) ? 0 : 3);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(cloudtest::readText(log), "a line\n");
}

}  // namespace
