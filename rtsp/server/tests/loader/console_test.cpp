// The server's console command "rtsp" as the device's console runs it, the
// configuration dump, and the restart on another port.
#include "DeviceStandIns.h"

#include "StreamApp/RtspServiceLoader.h"
#include "StreamRuv/StreamDebugPoint.h"

#include "../../StreamSource/StreamSourceBase.h"

#include "../LoopbackPorts.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Velkor::StreamApp;

namespace {
std::string run(const std::string& line)
{
    testing::internal::CaptureStderr();
    StandIn::Console::instance().run(line);
    return testing::internal::GetCapturedStderr();
}

struct ServerConsole : ::testing::Test {
    void SetUp() override
    {
        StandIn::install();
        StandIn::putServerTables();
        loader = CRtspServiceLoader::instance();
        int basic = 1;
        for (auto item : {RtspRuvConfigRtspAuthType, RtspRuvConfigRtspOverHttpAuthType, RtspRuvConfigOnvifAuthType}) {
            ASSERT_EQ(loader->setConfig(item, &basic), 0);
        }
        port = LoopbackPorts::FreePort();
        ASSERT_EQ(loader->startRtspRuv(port), 0);
        ASSERT_TRUE(StandIn::Console::instance().has("rtsp"));
    }
    void TearDown() override { loader->stop(true); }

    CRtspServiceLoader* loader = nullptr;
    unsigned short port = 0;
};
} // namespace

TEST_F(ServerConsole, UsageWithoutAnOption)
{
    const std::string out = run("rtsp");
    EXPECT_EQ(out.rfind(std::string(89, '-') + "\nrtsp command usage:\n", 0), 0u) << out;
    EXPECT_NE(out.find("rtsp -c                   : Dump rtsp config  \n"), std::string::npos);
}

TEST_F(ServerConsole, DumpShowsTheSettingsButNeverTheKey)
{
    QXEncryptConfig encrypt{};
    encrypt.encryptLevel = 2;
    strcpy(encrypt.psk, "TopSecretStreamKey");
    encrypt.pskLen = int(strlen(encrypt.psk));
    ASSERT_EQ(loader->setConfig(RtspRuvConfigKOVREncrypt, &encrypt), 0);
    const std::string out = run("rtsp -c");
    EXPECT_NE(out.find("RtspRuvConfigRtspAuthType        (None-0, Basic-1, Digest-2, Alter-3) : 1 \n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("keyLen:18"), std::string::npos) << out;
    EXPECT_NE(out.find("sndbuf_len[0]:"), std::string::npos);
    EXPECT_EQ(out.find("TopSecret"), std::string::npos);
}

TEST_F(ServerConsole, OptionsSetTheDebugPointAndTheUdpStrategy)
{
    EXPECT_NE(run("rtsp -p Rtsp/Server handleEvent").find("Debugfile=Rtsp/Server, Debugproc=handleEvent \n"),
              std::string::npos);
    EXPECT_STREQ(Velkor::gStreamDebugPoint.file, "Rtsp/Server");
    run("rtsp -s live");
    EXPECT_STREQ(Velkor::gStreamDebugPoint.file, "LocalLiveStreamSource");
    EXPECT_NE(run("rtsp -s").find("close stream print. "), std::string::npos);
    EXPECT_STREQ(Velkor::gStreamDebugPoint.file, "");
    run("rtsp -p");
    EXPECT_STREQ(Velkor::gStreamDebugPoint.function, "");

    EXPECT_NE(run("rtsp -u 3").find("error config = 3 (config must be 0 or 1)"), std::string::npos);
    EXPECT_NE(run("rtsp -u 1").find("StrategyUniform  config = 1"), std::string::npos);
    EXPECT_NE(run("rtsp -c").find("RtspRuvConfigUdpSendStrategy(StrategyNone-0, StrategyUniform-1): 1 \n"),
              std::string::npos);
    EXPECT_NE(run("rtsp -n 1").find("dumpsessions session count:0 end"), std::string::npos);
}

TEST_F(ServerConsole, RestartMovesTheListener)
{
    ASSERT_TRUE(LoopbackPorts::Connects(port));
    const unsigned short other = LoopbackPorts::FreePort();
    ASSERT_EQ(loader->restart_rtspsvr(other), 0);
    EXPECT_TRUE(LoopbackPorts::Connects(other));
    EXPECT_FALSE(LoopbackPorts::Connects(port));
}

TEST_F(ServerConsole, StreamDumpIsConfiguredAndSwitched)
{
    run("rtsp -w cam/realmonitor?channel=1&subtype=0 /tmp/strovin_dump");
    run("rtsp -b 1");
    std::string content, direct;
    bool option = false;
    CStreamSource::GetWriteSettings(content, direct, option);
    EXPECT_EQ(content, "cam/realmonitor?channel=1&subtype=0");
    EXPECT_EQ(direct, "/tmp/strovin_dump");
    EXPECT_TRUE(option);
    run("rtsp -b 2");
    CStreamSource::GetWriteSettings(content, direct, option);
    EXPECT_FALSE(option) << "anything but 1 ends the dump";
    run("rtsp -w cam/realmonitor?channel=1&subtype=0");
    CStreamSource::GetWriteSettings(content, direct, option);
    EXPECT_EQ(content, "") << "a dump without a folder is no dump";
}
