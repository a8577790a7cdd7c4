// The program's entry as a process under a private Xvfb, on doubles of its
// web windows: a login page that never loads ends at the network box with a
// failure status; however it is started, its whole log goes to its state
// folder and standard error shows only its warnings and words to the user;
// a second start while one runs prints its notice and ends with 0; with the
// web engine running, a lost display ends it at once, and so does SIGTERM at
// every step of start-up, leaving no socket.
#include "HangWatchdog.h"
#include "NginxStandIn.h"
#include "XvfbDisplay.h"
#include "cloud/CloudStandIn.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <thread>

namespace {

using namespace cloudtest;

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::armHangWatchdog(std::chrono::seconds(110), "EntryTest");
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        ASSERT_TRUE(display.Start());
        dir = makeTempDir("entry");
        mkdir((dir + "/run").c_str(), 0700);
        environment = "QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=" + dir + "/run XDG_CONFIG_HOME=" + dir +
                      "/config XDG_DATA_HOME=" + dir + "/data XDG_CACHE_HOME=" + dir +
                      "/cache XDG_STATE_HOME=" + dir + "/state PROBE_SCALE=0.05 ";
    }
    // Runs the probe in the background, its process id in "pid"; its output
    // and exit status. With `into` standard output and error go to the files
    // `into`.out and `into`.err, and the output given back is empty.
    // `streams` in place of both gives the probe's standard streams.
    // With `mounts` set, the probe runs in a mount namespace of its own
    // after those commands, and `after` runs there once it has ended.
    std::future<std::pair<std::string, int>> start(const std::string& settings, const std::string& into = "",
                                                   const std::string& streams = "") {
        std::remove((dir + "/pid").c_str());
        return std::async(std::launch::async, [this, settings, into, streams] {
            int status = -1;
            const std::string output = !streams.empty() ? " " + streams
                                       : into.empty()   ? " < /dev/null 2>&1"
                                                        : " < /dev/null > " + into + ".out 2> " + into + ".err";
            const std::string probe = "env " + environment + settings + " " + QUENTOR_ENTRY_PROBE + output;
            const std::string command =
                mounts.empty() ? "exec " + probe
                               : "exec unshare -m --propagation private sh -c '" + mounts + " && " +
                                     (after.empty() ? "exec " + probe : probe + "; status=$?; " + after + "; exit $status") + "'";
            std::string out = runCommand("echo $$ > " + dir + "/pid; " + command, &status);
            return std::make_pair(out, status);
        });
    }
    // The tests that change what the probe sees of the file system mount in
    // a namespace of their own, which only root may make.
    static bool mountNamespaces() {
        int status = -1;
        runCommand("unshare -m --propagation private true 2>&1", &status);
        return geteuid() == 0 && status == 0;
    }
    // A copy of the password database in which this user's home is `home`,
    // and the mount that shows it to the probe.
    std::string passwordDatabaseWithHome(const std::string& home) {
        const std::string copy = dir + "/passwd";
        std::ofstream out(copy);
        std::ifstream in("/etc/passwd");
        const std::string uid = ":" + std::to_string(geteuid()) + ":";
        for (std::string line; std::getline(in, line);) {
            const size_t name = line.find(':');
            if (name != std::string::npos && line.compare(line.find(':', name + 1), uid.size(), uid) == 0)
                line = line.substr(0, name) + ":x" + uid + std::to_string(getegid()) + "::" + home + ":/bin/sh";
            out << line << "\n";
        }
        return "mount --bind " + copy + " /etc/passwd";
    }
    // The probe's environment without `variable`.
    void without(const std::string& variable) {
        std::istringstream words(environment);
        environment = "-u " + variable + " ";
        for (std::string word; words >> word;)
            if (word.rfind(variable + "=", 0) != 0)
                environment += word + " ";
    }
    std::string settingsWithServer(const std::string& server) {
        mkdir((dir + "/config").c_str(), 0700);
        mkdir((dir + "/config/quentor").c_str(), 0700);
        std::ofstream(dir + "/config/quentor/LocalSetting.json") << R"({"url": {"Domain": ")" << server << "\"}}";
        return dir + "/config/quentor/LocalSetting.json";
    }
    pid_t pid() {
        for (int i = 0; i < 200 && readText(dir + "/pid").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string text = readText(dir + "/pid");
        return text.empty() ? -1 : pid_t(std::stoi(text));
    }
    std::string socket() const { return dir + "/run/quentor_entry_probe"; }
    bool exists(const std::string& path) const {
        struct stat st {};
        return stat(path.c_str(), &st) == 0;
    }
    std::string stateLog() const { return readText(dir + "/state/quentor/quentor.log"); }
    // The box waits for the user: a key press on it ends it. A press that
    // comes before the box takes input is lost, so it is repeated.
    bool closeNetworkBox(std::future<std::pair<std::string, int>>& program) {
        if (runCommand("timeout 40 xdotool search --sync --name '^Prompt$' 2>&1").empty())
            return false;
        for (int i = 0; i < 30; ++i) {
            runCommand("xdotool search --name '^Prompt$' key --window %1 Return 2>&1");
            if (program.wait_for(std::chrono::seconds(1)) == std::future_status::ready)
                return true;
        }
        return false;
    }

    // Cuts the X connection of the window's client, as a window manager's
    // kill does, until the program ends or 30 s pass; what xdotool said.
    // A kill now and then leaves the program's connection standing (seen
    // under load, the cause not found), so it is repeated.
    static std::string killWindowClient(std::future<std::pair<std::string, int>>& program, const std::string& search) {
        std::string said;
        for (int i = 0; i < 10; ++i) {
            said += runCommand("xdotool search " + search + " windowkill 2>&1; echo \"xdotool: $?\"");
            if (program.wait_for(std::chrono::seconds(3)) == std::future_status::ready)
                break;
        }
        return said;
    }

    videotest::XvfbDisplay display;
    std::string dir, environment, mounts, after;
};

// The network box after the login page's wait, and without a server set the
// box that says so before any page: either ends the start with status 2.
// Started as a menu starts it (output to files, no runtime folder set), its
// whole log, Qt's word on the missing runtime folder from before the log was
// set up included, is in the state folder; standard output stays empty and
// standard error shows only its words to the user.
TEST_F(EntryTest, NetworkBoxEndsTheProgramWithAFailureStatus) {
    environment = "-u XDG_RUNTIME_DIR " + environment.substr(environment.find("XDG_CONFIG_HOME"));
    const std::string socketWithoutRuntime = dir + "/config/quentor/quentor_entry_probe";
    for (const bool serverSet : {true, false}) {
        SCOPED_TRACE(serverSet ? "server set" : "no server set");
        // Each start on a display of its own: on the same server the second
        // program's box gets the first one's window id, and a Return pressed
        // for the first box while it closed reached the second under load.
        if (!serverSet) {
            display.Stop();
            ASSERT_TRUE(display.Start());
        }
        mkdir((dir + "/config").c_str(), 0700);
        mkdir((dir + "/config/quentor").c_str(), 0700);
        std::ofstream(dir + "/config/quentor/LocalSetting.json")
            << (serverSet ? R"({"url": {"Domain": "127.0.0.1:1"}})" : "{}");
        auto program = start("", dir + "/program");
        if (!closeNetworkBox(program)) {
            FAIL() << "no box closed; the program said:\n" << readText(dir + "/program.err") << stateLog()
                   << "\nwindows: " << runCommand("xdotool search --name '.' getwindowname %@ 2>&1");
        }
        const int status = program.get().second;
        const std::string out = readText(dir + "/program.out"), err = readText(dir + "/program.err");
        const std::string log = stateLog();
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << err << log;
        EXPECT_EQ(out, "");
        // One line, the box's words to the user.
        EXPECT_EQ(err.rfind(serverSet ? "quentor: Network is not good" : "quentor: No cloud server is set", 0), 0u)
            << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(log.find("Login Dialog Url") != std::string::npos, serverSet) << log;
        EXPECT_EQ(log.find("No cloud server is set") != std::string::npos, !serverSet) << log;
        EXPECT_NE(log.find("XDG_RUNTIME_DIR not set"), std::string::npos) << log;
        EXPECT_FALSE(exists(socketWithoutRuntime));
    }
}

// Started with a standard stream closed, as a launcher may start it, the
// program starts as with all three open: its box comes and its words reach
// its log (the display's connection took the closed number, and the
// program waited on its own requests).
TEST_F(EntryTest, StartedWithAStandardStreamClosedItStartsAsUsual) {
    mkdir((dir + "/config").c_str(), 0700);
    mkdir((dir + "/config/quentor").c_str(), 0700);
    std::ofstream(dir + "/config/quentor/LocalSetting.json") << R"({"url": {"Domain": "127.0.0.1:1"}})";
    for (const char* closed : {"<&- > /dev/null 2>&1", "< /dev/null >&- 2> /dev/null", "< /dev/null > /dev/null 2>&-",
                               "<&- >&- 2>&-"}) {
        SCOPED_TRACE(closed);
        display.Stop();
        ASSERT_TRUE(display.Start());
        auto program = start("", "", closed);
        ASSERT_TRUE(closeNetworkBox(program)) << stateLog();
        const int status = program.get().second;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << stateLog();
        EXPECT_NE(stateLog().find("quentor: Network is not good"), std::string::npos) << stateLog();
    }
}

// Both starts without a runtime folder: Qt's word on it from the second,
// which ends before it splits its output, goes on in the first one's log.
TEST_F(EntryTest, SecondStartWhileOneRunsEndsWithZero) {
    environment = "-u XDG_RUNTIME_DIR " + environment.substr(environment.find("XDG_CONFIG_HOME"));
    auto first = start("PROBE_LOAD_MS=0");
    // The first shows its login window (the double has no title).
    const auto shown = [] { return !runCommand("xdotool search --onlyvisible --class quentor_entry_probe 2>/dev/null").empty(); };
    // Generous: the browser starts slowly while the suite loads the machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!shown() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(shown());
    auto second = start("");
    ASSERT_EQ(second.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const auto [out, status] = second.get();
    EXPECT_EQ(out, "quentor_entry_probe already running.\n");
    EXPECT_EQ(status, 0);
    const std::string log = stateLog();
    size_t said = 0;
    for (size_t at = log.find("XDG_RUNTIME_DIR not set"); at != std::string::npos;
         at = log.find("XDG_RUNTIME_DIR not set", at + 1))
        ++said;
    EXPECT_EQ(said, 2u) << log;
    // The first is still there; its loop ends when its last window closes.
    ASSERT_NE(first.wait_for(std::chrono::milliseconds(100)), std::future_status::ready);
    const std::string killed = killWindowClient(first, "--class quentor_entry_probe");
    ASSERT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::ready) << killed;
}

// Started without HOME, the program takes the home the password database
// gives (its settings go there); where that home cannot be written it says
// so and ends, making nothing.
TEST_F(EntryTest, WithoutHomeItTakesThePasswordDatabasesHomeOrRefuses) {
    if (!mountNamespaces())
        GTEST_SKIP() << "needs root and mount namespaces";
    without("HOME");
    without("XDG_CONFIG_HOME");
    mkdir((dir + "/home").c_str(), 0700);
    for (const std::string& home : {dir + "/home", dir + "/missing"}) {
        SCOPED_TRACE(home);
        mounts = passwordDatabaseWithHome(home);
        const bool usable = home == dir + "/home";
        auto program = start("", dir + "/program");
        if (usable) {
            ASSERT_TRUE(closeNetworkBox(program)) << readText(dir + "/program.err");
        }
        ASSERT_EQ(program.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        const int status = program.get().second;
        const std::string err = readText(dir + "/program.err");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << err;
        if (usable) {
            EXPECT_EQ(err.rfind("quentor: No cloud server is set", 0), 0u) << err;
            EXPECT_NE(err.find(" in " + home + "/.config/quentor/LocalSetting.json, "), std::string::npos) << err;
            EXPECT_TRUE(exists(home + "/.config/quentor/LocalSetting.json"));
        } else {
            EXPECT_EQ(err, "quentor: HOME is not set, and the home folder the password database gives, " + home +
                               ", cannot be used (No such file or directory). Start quentor with HOME set to a folder "
                               "it can write in.\n");
            EXPECT_FALSE(exists(home));
        }
    }
}

// A state folder it cannot write in (a file in its place, a read-only
// file system) is said once, with why; standard output still gets nothing
// and standard error only the program's words.
TEST_F(EntryTest, AStateFolderItCannotUseIsSaidOnce) {
    if (!mountNamespaces())
        GTEST_SKIP() << "needs root and mount namespaces";
    settingsWithServer("127.0.0.1:1");
    const std::string state = dir + "/state";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string mounts, why;
    };
    const Case cases[] = {
        {"a file", [&] { std::ofstream(state) << "x"; }, "true", state + " is not a folder"},
        {"read-only", [&] { mkdir(state.c_str(), 0700); }, "mount --bind -o ro " + state + " " + state,
         state + ": Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A box of its own display each time (see above).
        display.Stop();
        ASSERT_TRUE(display.Start());
        runCommand("rm -rf " + state);
        c.make();
        mounts = c.mounts;
        auto program = start("", dir + "/program");
        ASSERT_TRUE(closeNetworkBox(program)) << readText(dir + "/program.err");
        const int status = program.get().second;
        const std::string out = readText(dir + "/program.out"), err = readText(dir + "/program.err");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << err;
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "quentor: cannot use its state folder " + state + "/quentor (" + c.why +
                           "): its logs are not kept\n" + "quentor: Network is not good, please check network! No "
                           "sign-in page came from the cloud server 127.0.0.1:1 (\"Domain\" under \"url\" in " +
                           dir + "/config/quentor/LocalSetting.json).\n");
    }
}

// On a full disk the log says once that it cannot be written; packing the
// last run's log fails and leaves it for the next start, with no broken
// archive beside it.
TEST_F(EntryTest, OnAFullDiskTheLogSaysSoAndNoBrokenArchiveIsLeft) {
    if (!mountNamespaces())
        GTEST_SKIP() << "needs root and mount namespaces";
    settingsWithServer("127.0.0.1:1");
    const std::string state = dir + "/state", logs = state + "/quentor/log";
    mkdir(state.c_str(), 0700);
    // The last run's log, then the disk filled up.
    mounts = "mount -t tmpfs -o size=256k tmpfs " + state + " && mkdir -p " + logs + " && seq 1 5000 > " + logs +
             "/quentor_2026-01-01_09_00_01.log && { dd if=/dev/zero of=" + state + "/filler bs=4k 2>/dev/null; true; }";
    after = "ls -s " + logs + " > " + dir + "/logs";
    // Its first check of the log folder comes a second after the start,
    // well before the box, which comes after the full wait of 10 s.
    auto program = start("PROBE_SCALE=1", dir + "/program");
    ASSERT_TRUE(closeNetworkBox(program)) << readText(dir + "/program.err");
    const int status = program.get().second;
    const std::string err = readText(dir + "/program.err"), left = readText(dir + "/logs");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << err;
    EXPECT_EQ(err.rfind("quentor: cannot write its log " + state + "/quentor/quentor.log: No space left on device\n", 0),
              0u)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(left.find("quentor_2026-01-01_09_00_01.log"), std::string::npos) << left;
    EXPECT_EQ(left.find(".tar.gz"), std::string::npos) << left;
}

// A runtime folder it cannot use (read-only): the single-instance socket
// goes to the config folder, which it says, and a second start finds the
// first there.
TEST_F(EntryTest, ARuntimeFolderItCannotUseMovesTheSocketToTheConfigFolder) {
    if (!mountNamespaces())
        GTEST_SKIP() << "needs root and mount namespaces";
    settingsWithServer("127.0.0.1:1");
    const std::string socket = dir + "/config/quentor/quentor_entry_probe";
    const std::string probe = "env " + environment + "PROBE_LOAD_MS=0 " + QUENTOR_ENTRY_PROBE + " < /dev/null";
    // Both in the one namespace that shows the runtime folder read-only.
    const std::string script =
        "mount --bind -o ro " + dir + "/run " + dir + "/run && { " + probe + " > " + dir + "/first.out 2> " + dir +
        "/first.err & first=$!; for i in $(seq 300); do [ -S " + socket + " ] && break; sleep 0.1; done; timeout 30 " +
        probe + " > " + dir + "/second.out 2> " + dir + "/second.err; echo $? > " + dir +
        "/second.status; kill -TERM $first; wait $first; }";
    int status = -1;
    runCommand("unshare -m --propagation private sh -c '" + script + "' 2>&1", &status);
    EXPECT_EQ(readText(dir + "/second.out") + readText(dir + "/second.err"), "quentor_entry_probe already running.\n");
    EXPECT_EQ(readText(dir + "/second.status"), "0\n");
    EXPECT_EQ(readText(dir + "/first.out"), "");
    EXPECT_EQ(readText(dir + "/first.err"), "quentor: cannot use the runtime folder " + dir +
                                                "/run (Read-only file system): its single-instance socket is in " +
                                                dir + "/config/quentor\n");
    EXPECT_FALSE(exists(socket));
}

// Two that run at once (a runtime folder whose path is too long for a
// socket: neither finds the other): the second writes on in the first
// one's log, and neither rotates nor packs the log the other writes.
TEST_F(EntryTest, TwoRunningAtOnceLeaveEachOthersLogsInPlace) {
    const std::string run = dir + "/run/" + std::string(120, 'r');
    mkdir(run.c_str(), 0700);
    environment.replace(environment.find(dir + "/run "), dir.size() + 5, run + " ");
    settingsWithServer("cloud.test");
    const std::string logs = dir + "/state/quentor/log";
    runCommand("mkdir -p " + logs + " && echo old > " + logs + "/quentor_2026-01-01_09_00_01.log");
    const auto packed = [&](const std::string& base) {
        // Generous: the first check comes a second after the start.
        for (int i = 0; i < 600 && !exists(logs + "/" + base + ".tar.gz"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return exists(logs + "/" + base + ".tar.gz");
    };
    auto first = start("PROBE_LOAD_MS=0", dir + "/first");
    const pid_t firstPid = pid();
    ASSERT_TRUE(packed("quentor_2026-01-01_09_00_01")) << runCommand("ls " + logs);
    const std::string firstLogs = runCommand("cd " + logs + " && ls quentor_*.log");
    ASSERT_NE(firstLogs, "");
    // A second later at least, so that its log's name is its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    runCommand("echo old > " + logs + "/quentor_2026-01-02_09_00_01.log");
    auto second = start("PROBE_LOAD_MS=0", dir + "/second");
    const pid_t secondPid = pid();
    EXPECT_TRUE(packed("quentor_2026-01-02_09_00_01")) << runCommand("ls " + logs);
    std::istringstream names(firstLogs);
    for (std::string name; std::getline(names, name);)
        EXPECT_TRUE(exists(logs + "/" + name)) << name << " was packed: " << runCommand("ls " + logs);
    EXPECT_FALSE(exists(dir + "/state/quentor/quentor.log.1"));
    kill(secondPid, SIGTERM);
    kill(firstPid, SIGTERM);
    EXPECT_EQ(second.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(first.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // Both wrote their lines into the one log.
    const std::string log = stateLog();
    size_t starts = 0;
    for (size_t at = log.find("Login Dialog Url"); at != std::string::npos; at = log.find("Login Dialog Url", at + 1))
        ++starts;
    EXPECT_EQ(starts, 2u) << log;
}

// The real sign-in dialog: the login page from nginx under the test root
// (trusted through an NSS database in HOME) is shown; with nothing listening
// the network box ends the start.
class RealLoginTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        ASSERT_TRUE(testPki().error.empty()) << testPki().error;
        int status = -1;
        const std::string db = "sql:" + dir + "/home/.pki/nssdb";
        const std::string out = runCommand("mkdir -p " + dir + "/home/.pki/nssdb " + dir + "/www/online/mac1.0 " + dir +
                                               "/nginx " + dir + "/config/quentor && certutil -N -d " + db +
                                               " --empty-password && certutil -A -d " + db +
                                               " -n testroot -t C,, -i " + testPki().path("ca.pem") + " 2>&1",
                                           &status);
        ASSERT_EQ(status, 0) << "certutil (libnss3-tools): " << out;
        std::ofstream(dir + "/www/online/mac1.0/login.html") << "<!doctype html><html><body>login</body></html>";
        environment += "HOME=" + dir + "/home PROBE_REAL_LOGIN=1 QTWEBENGINE_DISABLE_SANDBOX=1 "
                       "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu ";
    }
    // With the web engine running, a lost display ends the program at once:
    // not by a crash or a hang in its exit handlers.
    static void expectEndedOnALostDisplay(const std::pair<std::string, int>& ended) {
        const auto& [out, status] = ended;
        EXPECT_TRUE(WIFEXITED(status)) << status << ": " << out;
        EXPECT_EQ(WEXITSTATUS(status), 1) << out;
        EXPECT_NE(out.find("the connection to the display is lost"), std::string::npos) << out;
    }
    void settings(int port) {
        std::ofstream(dir + "/config/quentor/LocalSetting.json")
            << "{\"url\": {\"Domain\": \"127.0.0.1:" << port << "\"}, \"config\": {\"firstinstall\": false}}";
    }
};

TEST_F(RealLoginTest, LoginPageIsShown) {
    NginxStandIn server(dir + "/www", testPki().path("server.pem"), testPki().path("server.key"), dir + "/nginx");
    ASSERT_TRUE(server.ready()) << server.error();
    settings(server.port());
    auto program = start("PROBE_SCALE=1");
    EXPECT_NE(runCommand("timeout 40 xdotool search --sync --onlyvisible --name '^quentor$' 2>&1"), "");
    EXPECT_NE(server.accessLog().find("/online/mac1.0/login.html"), std::string::npos) << server.accessLog();
    const std::string killed = killWindowClient(program, "--name '^quentor$'");
    ASSERT_EQ(program.wait_for(std::chrono::seconds(0)), std::future_status::ready) << killed;
    expectEndedOnALostDisplay(program.get());
}

// Without HOME the web engine keeps its certificates in the home the
// password database gives, whose store trusts the test root: the login page
// is shown.
TEST_F(RealLoginTest, WithoutHomeTheWebEngineTrustsWhatThePasswordDatabasesHomeTrusts) {
    if (!mountNamespaces())
        GTEST_SKIP() << "needs root and mount namespaces";
    NginxStandIn server(dir + "/www", testPki().path("server.pem"), testPki().path("server.key"), dir + "/nginx");
    ASSERT_TRUE(server.ready()) << server.error();
    settings(server.port());
    without("HOME");
    mounts = passwordDatabaseWithHome(dir + "/home");
    auto program = start("PROBE_SCALE=1", dir + "/program");
    EXPECT_NE(runCommand("timeout 40 xdotool search --sync --onlyvisible --name '^quentor$' 2>&1"), "")
        << readText(dir + "/program.err");
    const std::string killed = killWindowClient(program, "--name '^quentor$'");
    ASSERT_EQ(program.wait_for(std::chrono::seconds(0)), std::future_status::ready) << killed;
    EXPECT_EQ(readText(dir + "/program.err").find("certificate"), std::string::npos) << readText(dir + "/program.err");
}

// A server whose certificate the user's store does not trust: the box names
// a certificate error, not the network.
TEST_F(RealLoginTest, ARefusedCertificateIsNamedAsOne) {
    NginxStandIn server(dir + "/www", testPki().path("server.pem"), testPki().path("server.key"), dir + "/nginx");
    ASSERT_TRUE(server.ready()) << server.error();
    settings(server.port());
    mkdir((dir + "/untrusting").c_str(), 0700);
    without("HOME");
    environment += "HOME=" + dir + "/untrusting ";
    auto program = start("PROBE_SCALE=1", dir + "/program");
    ASSERT_TRUE(closeNetworkBox(program)) << readText(dir + "/program.err");
    const int status = program.get().second;
    const std::string err = readText(dir + "/program.err");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << err;
    EXPECT_EQ(err.rfind("quentor: The cloud server 127.0.0.1:" + std::to_string(server.port()) +
                            " showed a certificate that is not trusted (",
                        0),
              0u)
        << err;
    EXPECT_EQ(err.find("Network is not good"), std::string::npos) << err;
}

// The box waits in an event loop: the platform's own exit on the broken
// connection comes from there rather than from a request.
TEST_F(RealLoginTest, ALostDisplayAtTheNetworkBoxEndsTheProgram) {
    settings(1);
    auto program = start("PROBE_SCALE=0.3");
    ASSERT_NE(runCommand("timeout 40 xdotool search --sync --onlyvisible --name '^Prompt$' 2>&1"), "");
    const std::string killed = killWindowClient(program, "--name '^Prompt$'");
    ASSERT_EQ(program.wait_for(std::chrono::seconds(0)), std::future_status::ready) << killed;
    expectEndedOnALostDisplay(program.get());
}

// The refused connection ends the wait as it comes: with the wait made
// 100 s long, the box still comes within closeNetworkBox's 40 s.
TEST_F(RealLoginTest, NetworkBoxWhenTheCloudIsDown) {
    settings(1);  // nothing listens on port 1
    auto program = start("PROBE_SCALE=10");
    ASSERT_TRUE(closeNetworkBox(program));
    const auto [out, status] = program.get();
    EXPECT_EQ(WEXITSTATUS(status), 2) << out;
}

// As root the web engine runs only with its sandbox turned off, a choice
// the program leaves to its user: without it, it says so and what to do
// (the tests, run as root, turn it off) and ends as a failed start.
TEST_F(RealLoginTest, AsRootWithTheSandboxOnItSaysWhatToDoAndEnds) {
    if (geteuid() != 0)
        GTEST_SKIP() << "runs as root only";
    const std::string off = "QTWEBENGINE_DISABLE_SANDBOX=1 ";
    environment.erase(environment.find(off), off.size());
    settings(1);
    auto program = start("PROBE_SCALE=0.3", dir + "/program");
    ASSERT_EQ(program.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const int status = program.get().second;
    const std::string err = readText(dir + "/program.err");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << err << stateLog();
    EXPECT_EQ(readText(dir + "/program.out"), "");
    EXPECT_EQ(err.rfind("quentor: it runs as root", 0), 0u) << err;
    EXPECT_NE(err.find("QTWEBENGINE_DISABLE_SANDBOX=1"), std::string::npos) << err;
    EXPECT_NE(stateLog().find("quentor: it runs as root"), std::string::npos) << stateLog();
    EXPECT_FALSE(exists(socket()));
}

// SIGTERM at each step of start-up, with and without a server that answers,
// ends the program by that signal at once and leaves no socket behind.
TEST_F(RealLoginTest, SigtermAtEveryStepOfStartUpEndsItAndLeavesNoSocket) {
    NginxStandIn server(dir + "/www", testPki().path("server.pem"), testPki().path("server.key"), dir + "/nginx");
    ASSERT_TRUE(server.ready()) << server.error();
    struct Step {
        const char* name;
        int port;  // 0: no server set
        std::string reached;  // a shell command that ends once the step is reached
    };
    const std::string socketMade = "while [ ! -S " + socket() + " ]; do sleep 0.001; done";
    const Step steps[] = {
        {"the socket just made", 1, socketMade},
        {"waiting for a server that does not answer", 1, socketMade + "; sleep 2"},
        {"the network box", 1, "xdotool search --sync --onlyvisible --name '^Prompt$'"},
        {"no server set: its box", 0, "xdotool search --sync --onlyvisible --name '^Prompt$'"},
        {"the login page shown", server.port(), "xdotool search --sync --onlyvisible --name '^quentor$'"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.port != 0)
            settings(step.port);
        else
            std::ofstream(dir + "/config/quentor/LocalSetting.json") << "{}";
        auto program = start("PROBE_SCALE=1", dir + "/program");
        const pid_t probe = pid();
        ASSERT_GT(probe, 0);
        runCommand("timeout 60 sh -c \"" + step.reached + "\" > /dev/null 2>&1");
        ASSERT_NE(program.wait_for(std::chrono::seconds(0)), std::future_status::ready) << readText(dir + "/program.err");
        kill(probe, SIGTERM);
        // Ended by the signal itself (the status below), at once; the wait
        // only leaves a loaded machine the time to reap it.
        ASSERT_EQ(program.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "still running";
        const int status = program.get().second;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << readText(dir + "/program.err");
        EXPECT_FALSE(exists(socket()));
    }
}

}  // namespace
