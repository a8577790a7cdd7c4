// GStreamer's ONVIF back channel: the A-law it sends reaches the device's
// loudspeaker with its payload unchanged.
#include "PlayServer.h"

#include "FakeMedia.h"

namespace {
using PlayTest::PlayServer;
using PlayTest::RunTool;

TEST_F(PlayServer, OnvifBackChannelAudioReachesTheLoudspeaker)
{
    FakeMedia::Device device(1, 1);
    const std::string script = std::string(getenv("STROVIN_SOURCE_DIR")) + "/tests/support/gst_backchannel.py";
    int status = 0;
    const int frames = 10;
    // The receiving side hands a packet on when the next one arrives: one more is sent.
    const std::string out = RunTool("/usr/bin/python3 " + MediaTools::Quote(script) + " " + MediaTools::Quote(Url()) +
                                        " " + std::to_string(frames + 1) + " 2>&1",
                                    60, &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("pushed=" + std::to_string(frames + 1)), std::string::npos) << out;
    std::vector<uint8_t> decoded;
    for (int i = 0; i < 50 && decoded.size() < size_t(frames) * 160; ++i) {
        usleep(100000);
        decoded = device.decoded();
    }
    const std::string played(decoded.begin(), decoded.end());
    for (int i = 0; i < frames; ++i) {
        EXPECT_NE(played.find(std::string(160, char(i + 1))), std::string::npos) << "frame " << i;
    }
}
} // namespace
