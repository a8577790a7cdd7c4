// Real clients log in: ffprobe with user:password for Basic, Digest and the
// alternative scheme, curl's view of the challenges, channel rights, and a
// log that never holds a credential nor warns of a login (its first 401 is
// routine).
#include "PlayServer.h"

#include "DeviceStandIns.h"
#include "../DigestChallenge.h"

#include "StreamRuv/PrintLog.h"
#include "../Base64Text.h"

#include <mutex>

namespace {
using PlayTest::PlayServer;
using PlayTest::RunTool;

// Guards g_log: the server's threads append through collect while a test's own thread reads or
// clears the text.
std::mutex g_logMutex;
// Grows across the test cases of one process. Only ALoginAndItsChallengeWarnOfNothing empties it,
// so the search for secrets may cover the lines of earlier cases as well.
std::string g_log;

// Adds the text as it comes, with no separator, so splitting g_log into lines later relies on the
// line ends the log itself supplies.
int collect(const char* line)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log += line;
    return 0;
}

// The parameter is the authentication type, set alike for plain RTSP and RTSP over HTTP: 1 offers
// Basic, 2 Digest, 3 both.
class AuthServer : public PlayServer, public ::testing::WithParamInterface<int> {
protected:
    void configure() override
    {
        StandIn::install();
        StandIn::UserManager::instance().addUser("admin", "s3cretPass", {"Monitor_01", "Monitor_02"});
        // Without Monitor_02, guest is expected to get 403 on channel 2 and the stream on channel
        // 1.
        StandIn::UserManager::instance().addUser("guest", "gu3stPass", {"Monitor_01"});
        for (auto item : {Velkor::StreamApp::RtspRuvConfigRtspAuthType,
                          Velkor::StreamApp::RtspRuvConfigRtspOverHttpAuthType}) {
            int type = GetParam();
            ASSERT_EQ(loader->setConfig(item, &type), 0);
        }
        bool channelAuth = true;
        ASSERT_EQ(loader->setConfig(Velkor::StreamApp::RtspRuvConfigChannelAuth, &channelAuth), 0);
        Velkor::StreamRuv::CPrintLog::instance()->setLevel(2);
        Velkor::StreamRuv::CPrintLog::instance()->attachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&collect));
    }
    void TearDown() override
    {
        PlayServer::TearDown();
        Velkor::StreamRuv::CPrintLog::instance()->detachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&collect));
        StandIn::UserManager::instance().clear();
        StandIn::uninstall();
    }
    // The credentials go in as "user:password" without escaping, so one holding '@' or '/' would
    // change how the URL is parsed.
    std::string UserUrl(const std::string& credentials, int channel = 1) const
    {
        return "rtsp://" + credentials + "@127.0.0.1:" + std::to_string(port) +
               "/cam/realmonitor?channel=" + std::to_string(channel) + "&subtype=0";
    }
    // Standard error is merged into the returned text, which is where the tests find ffprobe's 401
    // or 403. The quoting keeps the shell from acting on the '&' in the URL.
    std::string Probe(const std::string& url, int* status) const
    {
        return RunTool("ffprobe -v error -rtsp_transport tcp -show_entries stream=codec_name -of compact " +
                           MediaTools::Quote(url) + " 2>&1",
                       60, status);
    }
};

TEST_P(AuthServer, FfprobeLogsInAndIsRefusedWithoutTheRight)
{
    int status = 0;
    std::string out = Probe(UserUrl("admin:s3cretPass"), &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("codec_name=h264"), std::string::npos) << out;
    // A wrong password must end in 401, while a good login without the channel's right must end in
    // 403.
    out = Probe(UserUrl("admin:wrongPass"), &status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("401"), std::string::npos) << out;
    out = Probe(UserUrl("guest:gu3stPass", 2), &status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("403"), std::string::npos) << out;
    out = Probe(UserUrl("guest:gu3stPass", 1), &status);
    EXPECT_EQ(status, 0) << out;

    std::lock_guard<std::mutex> lock(g_logMutex);
    // An empty log would let each search below succeed without proving anything.
    EXPECT_FALSE(g_log.empty());
    // Besides the plain passwords, the refused one included, this looks for the base64 pairs that
    // Basic sends and for the start of Digest's response field, whatever its value.
    for (const std::string& secret : {std::string("s3cretPass"), std::string("gu3stPass"), std::string("wrongPass"),
                                     base64("admin:s3cretPass"), base64("guest:gu3stPass"), std::string("response=\"")}) {
        EXPECT_EQ(g_log.find(secret), std::string::npos) << secret;
    }
}

TEST_P(AuthServer, ALoginAndItsChallengeWarnOfNothing)
{
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        // Drops what earlier cases and this server's start logged, so that only this login is
        // judged.
        g_log.clear();
    }
    int status = 0;
    const std::string out = Probe(UserUrl("admin:s3cretPass"), &status);
    EXPECT_EQ(status, 0) << out;
    std::lock_guard<std::mutex> lock(g_logMutex);
    // Shows that a 401 really was logged; without one, finding no warning would say nothing about
    // challenges.
    EXPECT_NE(g_log.find("status code=401"), std::string::npos) << "the challenge was sent";
    std::istringstream lines(g_log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[StreamApp@413073]") != std::string::npos) {
            EXPECT_EQ(line.find("|WARN "), std::string::npos) << line;
            EXPECT_EQ(line.find("|ERR "), std::string::npos) << line;
        }
    }
}

TEST_P(AuthServer, CurlSeesTheChallenges)
{
    int status = 0;
    const std::string out =
        RunTool("curl -sv --max-time 20 " + MediaTools::Quote(Url()) + " 2>&1", 30, &status);
    EXPECT_NE(out.find("< RTSP/1.0 401 Unauthorized"), std::string::npos) << out;
    std::vector<std::string> challenges;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("< WWW-Authenticate: ", 0) == 0) {
            // The prefix is 20 characters long, so the length is the last index before the line's
            // CR, minus 19. For the Basic challenge that index is 47, which gives 28 characters.
            challenges.push_back(line.substr(20, line.find_last_not_of("\r") - 19));
        }
    }
    // The number of challenges is asserted before any is indexed. With both schemes on offer,
    // Digest has to come first and Basic second.
    switch (GetParam()) {
    case 1:
        ASSERT_EQ(challenges.size(), 1u) << out;
        EXPECT_EQ(challenges[0], "Basic realm=\"MediaServer3.0\"");
        EXPECT_EQ(challenges[0].size(), 28u);
        break;
    case 2:
        ASSERT_EQ(challenges.size(), 1u) << out;
        EXPECT_TRUE(IsStandInDigestChallenge(challenges[0])) << challenges[0];
        break;
    default:
        ASSERT_EQ(challenges.size(), 2u) << out;
        EXPECT_TRUE(IsStandInDigestChallenge(challenges[0])) << challenges[0];
        EXPECT_EQ(challenges[1], "Basic realm=\"MediaServer3.0\"");
    }
}

// The suffix names the scheme in the test's name instead of a bare index; googletest needs these
// suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(Schemes, AuthServer, ::testing::Values(1, 2, 3), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(info.param == 1 ? "Basic" : info.param == 2 ? "Digest" : "Alter");
});
} // namespace
