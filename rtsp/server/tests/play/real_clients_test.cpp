#include "PlayServer.h"

#include <json/json.h>

namespace {
using PlayTest::PlayServer;
using PlayTest::RunTool;

TEST_F(PlayServer, FfprobeReportsTheCameraStreamsOverTcpAndUdp)
{
    for (const char* transport : {"tcp", "udp"}) {
        int status = 0;
        const std::string out = RunTool("ffprobe -v error -rtsp_transport " + std::string(transport) +
                                        " -show_entries stream=codec_name,width,height,sample_rate -of compact " +
                                        MediaTools::Quote(Url()),
                                    60, &status);
        EXPECT_EQ(status, 0) << transport << ": " << out;
        EXPECT_NE(out.find("codec_name=h264|width=320|height=240"), std::string::npos) << transport << ": " << out;
        EXPECT_NE(out.find("codec_name=pcm_mulaw"), std::string::npos) << transport << ": " << out;
        EXPECT_NE(out.find("sample_rate=8000"), std::string::npos) << transport << ": " << out;
    }
}

} // namespace
