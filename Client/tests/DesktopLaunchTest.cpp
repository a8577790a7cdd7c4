// Programs started for the desktop: their arguments arrive as they are,
// they are detached from this process, what cannot run is refused, and this
// process is never forked to start them (a forked copy of a process with
// threads can wait for ever on a lock another thread held).
#include "ClientTestSupport.h"
#include "DesktopLaunch.h"

#include <QProcess>
#include <QUrl>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;

// A program that writes its parent and its arguments, one a line, to `out`,
// then "end". It needs nothing from PATH.
std::string recorder(const std::string& dir, const std::string& out) {
    const std::string path = dir + "/record";
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$PPID\" \"$@\" end > " << out << "\n";
    runCommand("chmod +x " + path);
    return path;
}

// The lines of `path` before "end", once it is written (empty after a
// generous bound).
std::string awaited(const std::string& path) {
    const std::string end = "end\n";
    for (int i = 0; i < 600; ++i) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string got = text.str();
        if (got.size() >= end.size() && got.compare(got.size() - end.size(), end.size(), end) == 0)
            return got.substr(0, got.size() - end.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::string();
}

TEST(DesktopLaunchTest, ArgumentsArriveAsTheyAreAndTheProgramIsNotOurChild) {
    clienttest::ensureCoreApplication();
    const std::string dir = makeTempDir("launch");
    const std::string out = dir + "/out";
    const QStringList arguments{"plain", "two words", QString::fromStdString("$(touch " + dir + "/injected)"),
                                "'\"`;|&*", ""};
    ASSERT_TRUE(desktoplaunch::startDetached(QString::fromStdString(recorder(dir, out)), arguments));
    std::string expected;
    for (const QString& argument : arguments)
        expected += argument.toStdString() + "\n";
    const std::string got = awaited(out);
    ASSERT_FALSE(got.empty()) << "the program did not run";
    const std::string parent = got.substr(0, got.find('\n'));
    EXPECT_NE(parent, std::to_string(getpid()));
    EXPECT_EQ(got.substr(got.find('\n') + 1), expected);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir + "/injected")));
}

// The started program's signal dispositions (ignored, blocked) and its open
// descriptors, while this process ignores SIGINT and SIGQUIT, blocks SIGUSR1
// and holds a descriptor that is not close-on-exec, over many launches at
// once: the program is the shell the stand-in ends as. It reads its own
// status with its built-ins, before it starts any command: the shell blocks
// every signal while it starts one and unblocks them once the command runs,
// so a command that reads the shell's status (grep of /proc/$$/status) sees
// that passing mask at times, not the one the shell was started with. The
// descriptors are listed by a command, without a pipe or a redirection the
// shell would hold open meanwhile.
TEST(DesktopLaunchTest, TheProgramStartsWithDefaultSignalsAndOnlyTheStandardDescriptors) {
    clienttest::ensureCoreApplication();
    const std::string dir = makeTempDir("launch");
    const std::string path = dir + "/inherited";
    std::ofstream(path) << R"(#!/bin/sh
exec /bin/sh -c 'while read -r key value; do case $key in SigBlk:|SigIgn:) printf "%s\t%s\n" "$key" "$value";; esac; done < /proc/$$/status; ls /proc/$$/fd; printf "end\n"' > "$1"
)";
    runCommand("chmod +x " + path);
    struct sigaction ignored = {}, oldInt = {}, oldQuit = {};
    ignored.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignored, &oldInt);
    sigaction(SIGQUIT, &ignored, &oldQuit);
    sigset_t usr1, oldMask;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &usr1, &oldMask);
    const int leaked = open("/dev/null", O_RDONLY);
    const int kLaunches = 24;
    int started = 0;
    for (int i = 0; i < kLaunches; ++i)
        started += desktoplaunch::startDetached(QString::fromStdString(path),
                                                {QString::fromStdString(dir + "/out" + std::to_string(i))});
    close(leaked);
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    ASSERT_EQ(started, kLaunches);
    for (int i = 0; i < kLaunches; ++i)
        EXPECT_EQ(awaited(dir + "/out" + std::to_string(i)), "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n0\n1\n2\n")
            << "launch " << i;
}

TEST(DesktopLaunchTest, WhatCannotRunIsRefused) {
    clienttest::ensureCoreApplication();
    const std::string dir = makeTempDir("launch");
    std::ofstream(dir + "/plain") << "#!/bin/sh\n";
    for (const std::string& program : {dir + "/missing", dir + "/plain", dir, std::string("no-such-program-here")})
        EXPECT_FALSE(desktoplaunch::startDetached(QString::fromStdString(program), {})) << program;
}

int forkProbe[2] = {-1, -1};
void forkedChild() {
    const char byte = 1;
    (void)!write(forkProbe[1], &byte, 1);
}

bool wasForked() {
    char byte;
    bool any = false;
    while (read(forkProbe[0], &byte, 1) == 1)
        any = true;
    return any;
}

TEST(DesktopLaunchTest, ThisProcessIsNeverForked) {
    clienttest::ensureCoreApplication();
    ASSERT_EQ(pipe2(forkProbe, O_NONBLOCK | O_CLOEXEC), 0);
    ASSERT_EQ(pthread_atfork(nullptr, nullptr, forkedChild), 0);
    const std::string dir = makeTempDir("launch");
    ASSERT_TRUE(desktoplaunch::startDetached(QString::fromStdString(recorder(dir, dir + "/out")), {"x"}));
    EXPECT_FALSE(awaited(dir + "/out").empty());
    EXPECT_FALSE(wasForked());
    // The probe sees what Qt's detached start does.
    ASSERT_TRUE(QProcess::startDetached("/bin/true", {}));
    EXPECT_TRUE(wasForked());
}

TEST(DesktopLaunchTest, AWebAddressWithoutXdgOpenGoesToTheNamedBrowser) {
    clienttest::ensureCoreApplication();
    const std::string dir = makeTempDir("launch");
    const std::string out = dir + "/out";
    const std::string browser = recorder(dir, out);
    const std::string path = getenv("PATH");
    setenv("PATH", (dir + "/empty").c_str(), 1);
    setenv("BROWSER", browser.c_str(), 1);
    const QUrl url("https://example.test/a b/?q=$(x)&r='y'");
    EXPECT_TRUE(desktoplaunch::openUrl(url));
    // Only web addresses go to a browser.
    EXPECT_FALSE(desktoplaunch::openUrl(QUrl::fromLocalFile(QString::fromStdString(dir))));
    setenv("PATH", path.c_str(), 1);
    unsetenv("BROWSER");
    const std::string got = awaited(out);
    EXPECT_EQ(got.substr(got.find('\n') + 1), url.toEncoded().toStdString() + "\n");
}

}  // namespace
