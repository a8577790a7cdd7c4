// RTSP URLs of device streams against loopback stand-ins: the statistics
// server decides, the scripted tunnel maps the device's RTSP port to a
// scripted RTSP peer that ffmpeg reaches with the URL, and the cloud REST
// stand-in answers the transfer server's relay URL.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <memory>
#include <string>

#include "CloudRestStandIn.h"
#include "Infra/Time.h"
#include "KQCommon/MobileLog.h"
#include "KQReport/LibcurlEx.h"
#include "KQReport/Reporter.h"
#include "KQReport/ReporterManager.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "KQSDK/KQSDK_RestThread.h"
#include "RequestOwner.h"
#include "ScriptedLogins.h"
#include "ScriptedRtspServer.h"
#include "TrelviClient/TrelviClientSdk.h"
#include "Utils/Base64.h"

using namespace Velkor::KQCommon;
using cloudtest::CloudRestStandIn;

namespace {

const char kStatSecret[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
const unsigned kStatMask = 0x5A3C96E1u;

// Everything a URL decision talks to, inside the test's network namespace.
struct StandIns {
    CloudRestStandIn cloud;
    std::unique_ptr<cloudtest::PythonStandIn> statistics;
    ScriptedLogins logins;
    std::unique_ptr<MediaTools::ScriptedRtspServer> rtsp;
    std::string statisticsLog;

    // `limits`: the statistics server's P2P viewer limit per device; every
    // device has one viewer now.
    bool start(const std::string& cloudScript, const std::string& limits) {
        EXPECT_TRUE(cloud.start(cloudScript)) << cloud.error();
        const cloudtest::TestPki& pki = cloudtest::testPki();
        const std::string dir = cloudtest::makeTempDir("urlautomatic");
        const std::string answers = dir + "/answers.json";
        statisticsLog = dir + "/statistics.jsonl";
        auto ok = [](const std::string& data) { return "{\"id\":1,\"code\":0,\"msg\":\"success\",\"data\":" + data + "}"; };
        Json::Value root;
        root[URL_GET_P2P_LIMIT][0]["status"] = 200;
        root[URL_GET_P2P_LIMIT][0]["body"] = ok(limits);
        root[URL_GET_P2P_COUNT][0]["status"] = 200;
        root[URL_GET_P2P_COUNT][0]["body"] = ok("{\"online\":1}");
        std::ofstream(answers) << Json::writeString(Json::StreamWriterBuilder(), root);
        statistics.reset(new cloudtest::PythonStandIn(
            "statistics_standin.py", {"--cert", pki.path("server.pem"), "--key", pki.path("server.key"), "--secret",
                                      kStatSecret, "--mask", std::to_string(kStatMask), "--user", "u", "--password",
                                      "p", "--answers", answers, "--log", statisticsLog}));
        EXPECT_TRUE(statistics->ready()) << statistics->error();
        if (!statistics->ready())
            return false;
        CLibcurlEx::setTrustedRoots(cloudtest::readText(pki.path("ca.pem")));
        CReporter::setAppSecret(kStatSecret);
        CReporter::setIpEncodeMask(kStatMask);
        CReporterManager::getInstance()->init("127.0.0.1", statistics->port(), PROTOCOL_HTTPS, 3000);
        EXPECT_TRUE(logins.started);

        KQSDK_RestApiParameter parameter;
        parameter.host = "127.0.0.1";
        parameter.port = 443;
        parameter.userName = CloudRestStandIn::kUser;
        parameter.password = CloudRestStandIn::kKey;
        return KQSDK_RestManager::shareInstance()->initRestApi(&parameter);
    }
    // The tunnel maps the device to the scripted RTSP peer.
    void mapToRtspPeer(const std::string& device, MediaTools::ScriptedRtspServer::Script script) {
        rtsp.reset(new MediaTools::ScriptedRtspServer(std::move(script)));
        logins.mapTo(device, rtsp->port());
    }
    ~StandIns() {
        KQSDK_RestManager::shareInstance()->unintRestApi();
        CReporterManager::getInstance()->uninit();
        CLibcurlEx::setTrustedRoots("");
        CReporter::clearSettings();
    }
};

std::string localTimeText(int32_t utc) {
    char text[32] = {0};
    Velkor::Infra::CTime(static_cast<uint64_t>(utc)).format(text, "yyyy_MM_dd_HH_mm_ss");
    return text;
}

void decisions() {
    StandIns peers;
    ASSERT_TRUE(peers.start(R"({"dms.base.GetTransferStream": {"resource": "rtsp://relay.cloud.test:554/{device}/{path}"}})",
                            R"({"P2PDEV": 2, "FULLDEV": 1, "UNMAPPED": 5})"));
    peers.mapToRtspPeer("P2PDEV", [](const MediaTools::ScriptedRtspServer::Request&, int) { return std::string(); });
    const std::string tunnelPort = std::to_string(peers.rtsp->port());
    const int32_t begin = 1700000000, end = 1700003600;

    struct Case {
        const char* name;
        int type;
        const char* sn;
        int channel, streamType;
        bool encrypt, tryP2P;
        std::string rtspPath, transferPath;
        int mode;
        std::string url;
    } cases[] = {
        {"p2p live", 0, "P2PDEV", 0, 0, false, true, "cam/realmonitor?channel=1&subtype=0", "real/0/0", 0,
         "rtsp://tavrin:qm7391@127.0.0.1:" + tunnelPort + "/cam/realmonitor?channel=1&subtype=0"},
        {"p2p live encrypted", 0, "P2PDEV", 3, 1, true, true, "cam/realmonitor?channel=4&subtype=1&encrypt=1",
         "real/3/1/encrypt", 0,
         "rtsp://tavrin:qm7391@127.0.0.1:" + tunnelPort + "/cam/realmonitor?channel=4&subtype=1&encrypt=1"},
        {"viewers full", 0, "FULLDEV", 0, 1, true, true, "cam/realmonitor?channel=1&subtype=1&encrypt=1",
         "real/0/1/encrypt", 1, "rtsp://relay.cloud.test:554/FULLDEV/real/0/1/encrypt"},
        {"undecided", 2, "NOLIMIT", 2, 0, false, true,
         "cam/playback?channel=3&starttime=" + localTimeText(begin) + "&endtime=" + localTimeText(end),
         "playback/2/" + localTimeText(begin) + "-" + localTimeText(end), 1,
         "rtsp://relay.cloud.test:554/NOLIMIT/playback/2/" + localTimeText(begin) + "-" + localTimeText(end)},
        {"no tunnel port", 0, "UNMAPPED", 1, 0, false, true, "cam/realmonitor?channel=2&subtype=0", "real/1/0", 1,
         "rtsp://relay.cloud.test:554/UNMAPPED/real/1/0"},
        {"file without p2p", 3, "P2PDEV", 0, 0, true, false, "file-17.dav&encrypt=1", "playback/file-17.dav/encrypt",
         1, "rtsp://relay.cloud.test:554/P2PDEV/playback/file-17.dav/encrypt"},
    };
    for (const Case& c : cases) {
        KQSDK_RTSPPBPlayerParams record;
        record.type = c.type;
        record.serialNumber = c.sn;
        record.channel = c.channel;
        record.streamType = c.streamType;
        record.encrypt = c.encrypt;
        record.tryP2P = c.tryP2P;
        record.beginTime = begin;
        record.endTime = end;
        record.fileId = "file-17.dav";
        record.rtspUrl = "stale";
        EXPECT_EQ(getUrlAutomatic(&record), 0) << c.name;
        EXPECT_EQ(std::string(record.rtspPath), c.rtspPath) << c.name;
        EXPECT_EQ(std::string(record.transferPath), c.transferPath) << c.name;
        EXPECT_EQ(int(record.streamMode), c.mode) << c.name;
        EXPECT_EQ(record.rtspUrl, c.url) << c.name;
    }
    // The statistics server was asked for every device but the one that was
    // to skip P2P; the transfer server was asked exactly for the relayed ones.
    size_t transfers = 0;
    for (const auto& request : peers.cloud.requests())
        transfers += request.path.find("/transfer-stream/") != std::string::npos;
    EXPECT_EQ(transfers, 4u);

    KQSDK_RTSPPlayerParams wrongClass;
    wrongClass.type = 2;
    EXPECT_EQ(getUrlAutomatic(&wrongClass), -1);
    wrongClass.type = 5;
    EXPECT_EQ(getUrlAutomatic(&wrongClass), -98);
    EXPECT_EQ(getUrlAutomatic(nullptr), -1);
}

TEST(UrlAutomatic, PathsModesAndUrlsAgainstTheStandIns) {
    setMobileLogLevel(5, "");
    Velkor::KQSDK::TrelviClientApi::trelvi_client_set_logger([](int, const char*) {});
    CLOUD_IN_OWN_NAMESPACE(decisions();)
}

// ffmpeg opens the tunnel URL: the request line reaches the device's RTSP
// port byte for byte, and the tunnel credential answers its challenge.
void tunnelUrlReachesTheRtspPeer() {
    StandIns peers;
    ASSERT_TRUE(peers.start("", R"({"P2PDEV": 2})"));
    peers.mapToRtspPeer("P2PDEV", [](const MediaTools::ScriptedRtspServer::Request& request, int count) {
        if (request.method == "OPTIONS")
            return std::string("RTSP/1.0 200 OK\r\nCSeq: $CSEQ\r\nPublic: DESCRIBE, SETUP, PLAY\r\n\r\n");
        if (request.method == "DESCRIBE" && request.text.find("Authorization:") == std::string::npos)
            return std::string("RTSP/1.0 401 Unauthorized\r\nCSeq: $CSEQ\r\nWWW-Authenticate: Basic realm=\"dev\"\r\n\r\n");
        (void)count;
        return std::string("RTSP/1.0 404 Not Found\r\nCSeq: $CSEQ\r\n\r\n");
    });
    OwnerGuard owner;
    auto* record = new KQSDK_RTSPPlayerParams;
    record->serialNumber = "P2PDEV";
    record->streamType = 1;
    ASSERT_TRUE(owner->start(record, 0));
    const RequestOwner::Report report = owner->next();
    ASSERT_TRUE(report.success);
    const std::string url = record->rtspUrl;

    int status = 0;
    cloudtest::runCommand("ffprobe -v error -rtsp_transport tcp -timeout 10000000 '" + url + "' 2>&1", &status);
    EXPECT_NE(status, 0);  // the peer refuses to describe anything
    std::string described;
    for (const auto& request : peers.rtsp->requests())
        if (request.method == "DESCRIBE" && request.text.find("Authorization:") != std::string::npos)
            described = request.text;
    ASSERT_FALSE(described.empty()) << "ffprobe never answered the challenge";
    const std::string target = "rtsp://127.0.0.1:" + std::to_string(peers.rtsp->port()) +
                               "/cam/realmonitor?channel=1&subtype=1";
    EXPECT_EQ(described.substr(0, described.find("\r\n")), "DESCRIBE " + target + " RTSP/1.0") << described;
    char credential[64] = {0};
    Velkor::Utils::base64Encode(credential, "tavrin:qm7391", 13);
    EXPECT_NE(described.find(std::string("Authorization: Basic ") + credential + "\r\n"), std::string::npos)
        << described;
}

TEST(UrlAutomatic, TheTunnelUrlReachesTheRtspPeerByteForByte) {
    setMobileLogLevel(3, "");
    Velkor::KQSDK::TrelviClientApi::trelvi_client_set_logger([](int, const char*) {});
    CLOUD_IN_OWN_NAMESPACE(tunnelUrlReachesTheRtspPeer();)
}

}  // namespace
