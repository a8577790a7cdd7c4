// The C caller of tests/client/client_replay.c against the stand-in devices:
// it sees only the exported header and libstrovin. This side plays the
// devices in the order the program walks its road and checks what reached
// them; the live bytes the program wrote must be the stream served, as
// ffprobe reads both.
#include "ApiTestSupport.h"
#include "FakeDeviceMedia.h"
#include "MediaTools.h"
#include "SpawnedProcess.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;

namespace {

std::string readFile(const std::string& path)
{
    const MediaTools::Bytes bytes = MediaTools::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Two seconds of H.264 and AAC in a transport stream, made once per build.
std::string liveStream()
{
    return MediaTools::MakeOnce(MediaTools::FixtureDir("devicesdk_api") + "/live.ts",
                                MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                                   "sine=frequency=440:sample_rate=48000 -t 2 -pix_fmt yuv420p "
                                                   "-c:v libx264 -preset ultrafast -g 25 -bf 0 -c:a aac -b:a 64k "
                                                   "-f mpegts {out}"));
}

// The stream lines of ffprobe that describe what was served.
std::string streams(const std::string& path)
{
    return MediaTools::RunOutput("ffprobe -v error -show_entries "
                                 "stream=index,codec_name,codec_type,width,height,sample_rate,channels -of compact " +
                                 MediaTools::Quote(path));
}

std::string nextOf(FakeDevice& device, unsigned char command)
{
    for (int i = 0; i < 30; ++i) {
        const std::string packet = device.readPacket(10000);
        if (packet.empty() || static_cast<unsigned char>(packet[0]) == command) return packet;
    }
    return std::string();
}

int at(const std::string& packet, size_t i)
{
    return i < packet.size() ? static_cast<unsigned char>(packet[i]) : -1;
}

} // namespace

TEST(DevSdkApiCProgram, ReplaysTheClientsRoadAgainstTheStandInDevices)
{
    const std::string served = liveStream();
    ASSERT_FALSE(served.empty()) << "ffmpeg made no stream";
    const std::string stream = readFile(served);
    const std::string received = MediaTools::FixtureDir("devicesdk_api") + "/received.ts";
    std::remove(received.c_str());

    FakeDevice deviceA, media, deviceB;
    const std::string log = MediaTools::FixtureDir("devicesdk_api") + "/client_replay.log";
    MediaTools::SpawnedProcess program({CLIENT_REPLAY_PATH, std::to_string(deviceA.port()),
                                        std::to_string(deviceB.port()), std::to_string(stream.size()), received},
                                       log);
    ASSERT_TRUE(program.running());

    // Login A (blocking), then its live view, fed the stream in packets.
    ASSERT_FALSE(deviceA.serveLogin(apitest::newerDeviceLogin()).empty()) << readFile(log);
    const std::string start = devsdktest::serveLiveStart(deviceA, media, 5);
    ASSERT_NE(std::string::npos, start.find("Monitor.General")) << start << readFile(log);
    for (size_t offset = 0; offset < stream.size(); offset += 4096)
        ASSERT_TRUE(media.sendBytes(devsdktest::mediaPacket(0, stream.substr(offset, 4096))));

    // PTZ: left-up at speeds 3 and 5, then its stop.
    std::string ptz = nextOf(deviceA, 0x12);
    EXPECT_EQ(7, at(ptz, 10)) << readFile(log);
    EXPECT_EQ(3, at(ptz, 11));
    EXPECT_EQ(5, at(ptz, 12));
    ptz = nextOf(deviceA, 0x12);
    EXPECT_EQ(7, at(ptz, 10));
    EXPECT_EQ(1, at(ptz, 8));

    // Login B (not blocking) to an older device, and talk with it.
    ASSERT_FALSE(deviceB.serveLogin(makePacket(0xB0, "", {{1, 1}, {3, 0x40}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}))
                     .empty())
        << readFile(log);
    const std::string talkStart = nextOf(deviceB, 0x1D);
    EXPECT_EQ(2, at(talkStart, 8)) << readFile(log);
    const std::string audio = nextOf(deviceB, 0x1D);
    ASSERT_EQ(32u + 808u, audio.size()) << readFile(log);
    EXPECT_EQ(std::string("\x00\x00\x01\xF0\x07\x02\x20\x03", 8), audio.substr(32, 8));
    deviceB.sendBytes(makePacket(0x1D, "device says hi", {{8, 2}, {12, 0}}));
    EXPECT_EQ(3, at(nextOf(deviceB, 0x1D), 8)); // the talk's stop

    EXPECT_EQ(0, program.waitExit(60)) << readFile(log);
    const std::string output = readFile(log);
    EXPECT_NE(std::string::npos, output.find("step cleanup: done")) << output;

    // What the live-data callback delivered is the stream served.
    EXPECT_EQ(stream, readFile(received));
    const std::string probed = streams(received);
    EXPECT_NE(std::string::npos, probed.find("codec_name=h264")) << probed;
    EXPECT_NE(std::string::npos, probed.find("codec_name=aac")) << probed;
    EXPECT_EQ(streams(served), probed);
}
