// The developer script tools/run-demo under a private Xvfb, as a user would
// drive it: its login page loads from nginx under the test root, a click on
// "Sign in" reaches the main window, whose page gets the bridge's replies and
// finds the stand-in cameras playable (ffprobe); "Logout" brings the login
// back and the first program's web engine helpers end, "Quit" ends the
// script with status 0 and every stand-in with it. A second run in the same
// folder works too, and a signal stops it cleanly;
// while one runs, a second run in its folder refuses with a message, and a
// second program in its home hands over to the first and ends with 0.
#include "DemoRun.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace demotest;

using DemoScriptTest = DemoRun;

TEST_F(DemoScriptTest, SignsInCallsTheBridgeLogsOutAndQuits) {
    auto script = start();
    const std::string main = signIn(1, 1);
    const std::string out = log();
    // Each call with its reply, as the main page logged it.
    for (const char* line :
         {"call SetPushMsgAddress {\"host\":\"127.0.0.1\",\"port\":", "call NotifyGetDevlistFinished  -> \"\"",
          "call ShowRealPlay  -> \"\"", "call SetWndNum 4 -> \"\"", "call StartVideo {\"rtspUrl\":\"rtsp://127.0.0.1:",
          "call GetDeviceInfoByIndex 0 -> \"{\\n   \\\"ChannelName\\\" : \\\"Test pattern\\\",",
          "call GetSelectWinState  -> \"{\\n   \\\"AudioState\\\" : 1,"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(count(out, "call StartVideo "), 2) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("call GetCurLanIndex  -> \"-?\\d+\""))) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("call AddDevices \\[\\{\"Sn\":\"DEMO-RTSP-1\".* -> \"\""))) << out;
    // The cameras the page plays are live H.264 test patterns.
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    for (const char* mount : {"test", "test1"})
        EXPECT_EQ(runCommand("timeout 60 ffprobe -v error -rtsp_transport tcp -show_entries stream=codec_name,width -of "
                             "csv=p=0 rtsp://127.0.0.1:" + std::to_string(used[kRtspPort]) + "/" + mount),
                  "h264,640\n")
            << mount;

    // The first program's web engine helpers go with it: the program
    // started again holds none of their sockets.
    const std::vector<int> first = programs();
    ASSERT_EQ(first.size(), 1u);
    const std::vector<int> helpers = webEngineHelpers(first[0]);
    EXPECT_FALSE(helpers.empty());
    click(main, kLogout);
    // The restarted program writes on into the same output.
    signIn(2, 2);
    for (int helper : helpers)
        EXPECT_TRUE(waitFor([&] { return !isWebEngineHelper(helper); }, 30))
            << "web engine helper " << helper << " of the first program stays";
    quitAndExpectStopped(main, script, used);
}

TEST_F(DemoScriptTest, RunsAgainInItsFolderAndStopsOnASignal) {
    for (int run = 0; run < 2; ++run) {
        // The second run reaches its folder through a symbolic link: the
        // program's output, which the signal's stop looks for, is found by
        // its real path.
        std::string environment;
        if (run == 1) {
            const std::string link = state + "-link";
            ASSERT_EQ(symlink(state.c_str(), link.c_str()), 0);
            environment = "DEMO_STATE=" + link;
        }
        auto script = start(environment);
        signIn(1 + run, 1);  // nginx's log is kept between runs, the program's is not
        const std::vector<int> used = ports();
        script.stop();
        // The program's shut-down waits for its sessions and web engine; a
        // loaded machine has taken minutes.
        ASSERT_EQ(script.wait_for(std::chrono::seconds(240)), std::future_status::ready) << log();
        const auto [output, status] = script.get();
        EXPECT_NE(WEXITSTATUS(status), 0) << output;
        expectStopped(used);
    }
}

TEST_F(DemoScriptTest, ASecondRunAndASecondProgramLeaveTheFirstAlone) {
    auto script = start();
    const std::string main = signIn(1, 1);
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    // The folder through a symbolic link is the same folder.
    const std::string link = state + "-link";
    ASSERT_EQ(symlink(state.c_str(), link.c_str()), 0);

    int status = -1;
    const std::string refused =
        runCommand("DEMO_STATE=" + link + " QUENTOR=" + QUENTOR_PROGRAM + " timeout 120 " + sourceDir() +
                       "/tools/run-demo " + binaryDir() + " 2>&1",
                   &status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << refused;
    EXPECT_NE(refused.find("a demo is already running in " + state), std::string::npos) << refused;
    for (int port : used)
        EXPECT_TRUE(accepts(port)) << port;

    // The program started again in the demo's home knocks on the first one's
    // socket and ends at once.
    const std::string second = runCommand(
        "cd " + state + " && HOME=" + state + "/home XDG_CONFIG_HOME=" + state + "/config XDG_DATA_HOME=" + state +
            "/data XDG_CACHE_HOME=" + state + "/cache XDG_RUNTIME_DIR=" + state +
            "/run QTWEBENGINE_DISABLE_SANDBOX=1 ASAN_OPTIONS=detect_leaks=0 timeout 120 " + QUENTOR_PROGRAM + " 2>&1",
        &status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << second;
    EXPECT_NE(second.find("quentor already running."), std::string::npos) << second;

    // The first is still there and answers.
    EXPECT_TRUE(clickFor(main, kMessage, "OpenMessageBox")) << log();
    quitAndExpectStopped(main, script, used);
}

// The program installed into a prefix (with the files it reads beside it)
// signs in and quits like the one in the build tree.
TEST_F(DemoScriptTest, TheInstalledProgramRunsFromItsPrefix) {
    const std::string prefix = makeTempDir("prefix");
    int status = -1;
    const std::string installed = runCommand("cmake --install " + binaryDir() + " --prefix " + prefix + " 2>&1", &status);
    ASSERT_EQ(status, 0) << installed;
    auto script = start("QUENTOR=" + prefix + "/bin/quentor");
    const std::string main = signIn(1, 1);
    const std::vector<int> running = programs();
    ASSERT_EQ(running.size(), 1u);
    const std::string program = runCommand("readlink /proc/" + std::to_string(running[0]) + "/exe");
    EXPECT_EQ(program.rfind(prefix + "/", 0), 0u) << program;
    quitAndExpectStopped(main, script, ports());
}

}  // namespace
